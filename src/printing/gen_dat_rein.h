// clsGenDatRein: the reinvestment boxes of the XML box file. The form's
// reinvestment section has one row per year: a label box holding the year,
// a coefficient box and four further boxes. The engine writes only the boxes
// that hold data, so a row's further boxes can reach the box file without
// the row's label and coefficient; for each such box (a trigger) this class
// produces the complete box elements of the row's label and coefficient, at
// most once per page. Box numbers are in the common numbering.
//
// States: a generator lives for one finishing pass of the box file: created
// with its table (26 rows of six boxes), told every box of the pages kept,
// cleared at each page end, released with the pass.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace impresion {

class clsGenDatRein {
public:
    // One box to generate for a trigger box.
    struct Conversion {
        std::int32_t PARTIDA_ORIGEN = 0;
        std::int32_t PARTIDA_A_GENERAR = 0;
        std::string VALOR;
        std::string TIPO;
    };

    clsGenDatRein();

    // Forgets the boxes generated on the current page.
    void ClearRegistroPagina();
    // p_colPartida: the trimmed inner lines of one box element. Appends to
    // p_colRegistrosExtras the eight lines of each box this box triggers and
    // that this page has not had yet. Silent: a box it cannot read adds none.
    void ControlDatosReinvesion(const std::vector<std::string>& p_colPartida,
                                std::vector<std::string>& p_colRegistrosExtras);

    // The conversions of a trigger box, in order (label, coefficient); empty
    // for any other box.
    const std::vector<Conversion>& conversiones(std::int32_t p_lngPartida) const;
    // The number of trigger boxes in the table.
    std::size_t lngNumDisparadores() const { return m_colConversiones.size(); }

private:
    void ConfigurarInfoGenerable();
    void AgregarCON(const std::string& p_strEtiqueta, std::int32_t p_lngPartidaEtiqueta,
                    const std::string& p_strTipoEtiqueta, const std::string& p_strCoeficiente,
                    std::int32_t p_lngPartidaCoeficiente, const std::string& p_strTipoCoeficiente,
                    const std::string& p_strDisparadores);
    void AgregarCONV(std::int32_t p_lngPartidaOrigen, std::int32_t p_lngPartidaAGenerar, const std::string& p_strValor,
                     const std::string& p_strTipo, bool p_booNuevaEntrada);
    void GenerarPartida(const Conversion& p_objConversion, std::vector<std::string>& p_colRegistrosExtras);

    std::map<std::int32_t, std::vector<Conversion>> m_colConversiones;   // by trigger box
    std::set<std::int32_t> m_colGeneradasPagina;                           // boxes generated on this page
};

// Splits one line of a box element into its tag (trimmed, upper-cased) and
// its content (as written): "<CODIGO>1815</CODIGO>" gives "CODIGO" and
// "1815"; a line that is not an element gives two empty texts, a line
// without a closing tag an empty content.
void SepararEtiquetaContenido(const std::string& p_strLinea, std::string& p_strEtiqueta, std::string& p_strContenido);

} // namespace impresion
