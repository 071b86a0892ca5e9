// GeneradorFtoComun: the common transmission format generator. It turns a
// file of box data (the PAGINA/PARTIDA lines of the XML box file) into a
// complete transmission file: an envelope ENVIO with its header E_CABECERA,
// an empty E_PRIVADO, one declaration DECLAR NAME='1' with its header
// D_CABECERA, an empty D_PRIVADO and the data in D_DATOS, each level three
// spaces deeper, CR LF, Windows-1252 ("?" for a character it lacks), with no
// XML declaration. The file takes the data file's place.
//
// The shape is fixed when the generator is made: E_CABECERA's 9 fields and
// D_CABECERA's 39, each a literal, a coded value (today's date, the time
// now) or a property of the declaration's values (colValoresObjetoPropiedad,
// objects "CABECERA" and "XML"). MODELO, PERIODO, CONTROL, ADMON and both
// versions are constants whatever the return, and the fourth representative
// is always empty: readers of this file expect exactly these.
//
// Every value is written with &, < and > escaped, as the box file's values
// already are, so that a text is spelt one way in the whole file. The data
// lines are copied as they are (already escaped).
//
// A failure shows its box and leaves the data file as it was; the temporary
// file is always removed. Generating twice on one path wraps the file twice:
// the generator does not look at what it wraps.
//
// The box-number conversion of the print engine's box writer goes through
// the generator to its clsConversorPartidas.
#pragma once

#include "platform/collection.h"
#include "platform/date.h"
#include "printing/conversor_partidas.h"
#include "printing/registro_xml.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace impresion {

// The one-letter code the common format gives this territory's
// administration, written in ADMON of every file.
inline constexpr const char* kAdministracionFtoComun = "N";

class GeneradorFtoComun final : public clsGeneradorFtoComun {
public:
    // Kinds of a field's value.
    enum TipoValor : std::int32_t { ObjetoPropiedad = 1, Literal = 2, Codificado = 3 };

    GeneradorFtoComun();

    // Stored only: nothing the generator writes reads them.
    std::string strEjercicio() const override { return m_strEjercicio; }
    void strEjercicio(const std::string& p_str) override { m_strEjercicio = p_str; }
    std::string strPeriodo() const override { return m_strPeriodo; }
    void strPeriodo(const std::string& p_str) override { m_strPeriodo = p_str; }
    std::string strIdioma() const override { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }
    std::string strHash() const override { return m_strHash; }
    void strHash(const std::string& p_str) override { m_strHash = p_str; }

    // The declaration's values: one collection of property texts per object,
    // keyed by object name, each keyed by property name. Held by reference.
    kovel::CollectionPtr colValoresObjetoPropiedad() const override { return m_colValores; }
    void colValoresObjetoPropiedad(const kovel::CollectionPtr& p_col) override { m_colValores = p_col; }

    // Territory box to common box (see clsConversorPartidas); the last
    // argument receives the value to write when the value does not fit the
    // common type.
    void ConversionNorvela_Comun(std::int32_t p_lngNumParNorvela, std::int32_t p_lngNumSecNorvela,
                                 std::int32_t& p_lngNumParComun, std::int32_t& p_lngNumSecComun,
                                 std::string& p_strTipoComun, std::string& p_strValorErrorConversion) override;
    // Common box to territory box; whether the box is to be produced is not
    // given.
    void ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                 std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                 std::string& p_strTipoNorvela) override;

    // Adds an empty section to the definition (name upper-cased and
    // trimmed); false with a box for a name already there.
    bool booAgregarSeccion(const std::string& p_strNombre, const std::string& p_strDescripcion) override;

    // Wraps the data file into the transmission file, in its place. False,
    // with the data file as it was, when anything failed.
    bool booGenerarFichero(const std::string& p_strFicheroDatos) override;

    // The clock of the coded values CV_FECHA and CV_HORA (tests fix it).
    std::function<kovel::Date()> reloj = [] { return kovel::Date::now(); };

private:
    struct Campo {
        std::string nombre;
        std::string descripcion;
        std::int32_t tipoValor;
        std::string definicion;
    };
    struct Seccion {
        std::string nombre;
        std::string descripcion;
        std::vector<Campo> campos;
    };
    using Lineas = std::vector<std::string>;

    bool booDefinirFormato();
    bool booAgregarCampo(const std::string& p_strSeccion, const std::string& p_strNombre,
                         const std::string& p_strDescripcion, std::int32_t p_lngTipo, const std::string& p_strDefinicion);
    Seccion* colObtenerSeccion(const std::string& p_strNombre);
    bool booGenerarSeccion(const std::string& p_strNombre, Lineas& p_colLineas, int p_intNivel);
    void booGenerarSeccionVacia(const std::string& p_strNombre, Lineas& p_colLineas, int p_intNivel) const;
    bool booGenerarCampo(const Campo& p_colCampo, Lineas& p_colLineas, int p_intNivel);
    bool booValorCodificado(const std::string& p_strCodigo, std::string& p_strValor) const;
    bool booValorObjetoPropiedad(const std::string& p_strDefinicion, std::string& p_strValor) const;

    std::string m_strEjercicio = "2008";
    std::string m_strPeriodo = "Anual";
    std::string m_strIdioma = "C";
    std::string m_strHash = "TEST";
    kovel::CollectionPtr m_colValores;
    std::vector<Seccion> m_colSecciones;
    clsConversorPartidas m_objConversor;
};

} // namespace impresion
