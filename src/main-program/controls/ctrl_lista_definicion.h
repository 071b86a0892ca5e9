// clsControlLista: one column of a paged list, as a row of the list
// definition table DefGListas describes it (field and table of the query,
// caption in the user's language, width in twips, alignment, maximum length,
// type code, key mark). A list's definitions are a keyed collection of these
// objects, in column order, keyed by their field name; item i describes
// field i of the list's query.
//
// Type codes and the class each belongs to (exact, case-sensitive):
//   "STR" "TXT" "TX" text (0); "NE" "NUM" "LNG" "CUR" "ND" "NB" number (1);
//   "FE" date (2); "IMP" "IM" amount (3); three characters starting "PR"
//   percentage (4), shown with as many decimals as the third character says;
//   "BO" and anything else text (0).
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class clsControlLista {
public:
    // The definition row being read (column name to value); look-ups by
    // column name ignore case.
    void colPropiedades(kovel::CollectionPtr p_colPropiedades) { m_colPropiedades = std::move(p_colPropiedades); }
    kovel::CollectionPtr colPropiedades() const { return m_colPropiedades; }

    // The raw value of a column; throws RuntimeError 5 for a column the row
    // does not have.
    kovel::Value Propiedad(const std::string& p_varClave) const;
    // The value converted; empty text or 0 for a missing, empty or null value.
    std::string strPropiedad(const std::string& p_varClave) const;
    std::int32_t lngPropiedad(const std::string& p_varClave) const;
    std::int16_t intPropiedad(const std::string& p_varClave) const;
    kovel::Currency curPropiedad(const std::string& p_varClave) const;
    double dblPropiedad(const std::string& p_varClave) const;
    bool booExiste(const std::string& p_varClave, kovel::Value* p_varValor = nullptr) const;
    bool booTieneValor(const std::string& p_varClave, kovel::Value* p_varValor = nullptr) const;

    // The fields; the setters are for the loading of a list's definitions.
    const std::string& strNombre() const { return m_strNombre; }
    std::int16_t intIndex() const { return m_intIndex; }
    void intIndex(std::int16_t v) { m_intIndex = v; }
    const std::string& strTabla() const { return m_strTabla; }
    void strTabla(std::string v) { m_strTabla = std::move(v); }
    const std::string& strOrigenDato() const { return m_strOrigenDato; }
    void strOrigenDato(std::string v) { m_strOrigenDato = std::move(v); }
    std::int32_t lngAncho() const { return m_lngAncho; }
    void lngAncho(std::int32_t v) { m_lngAncho = v; }
    bool booFijo() const { return false; }
    bool booIndice() const { return false; }
    const std::string& strEtiqueta() const { return m_strEtiqueta; }
    void strEtiqueta(std::string v) { m_strEtiqueta = std::move(v); }
    bool booCabecera() const { return m_booCabecera; }
    void booCabecera(bool v) { m_booCabecera = v; }
    const std::string& strAlineacion() const { return m_strAlineacion; }
    void strAlineacion(std::string v) { m_strAlineacion = std::move(v); }
    std::int16_t intMaxLong() const { return m_intMaxLong; }
    void intMaxLong(std::int16_t v) { m_intMaxLong = v > 0 ? v : 0; }
    const std::string& strTipoDato() const { return m_strTipoDato; }
    void strTipoDato(std::string v) { m_strTipoDato = std::move(v); }
    bool booEsClave() const { return m_booEsClave; }
    void booEsClave(bool v) { m_booEsClave = v; }

    bool booTexto() const;
    bool booNumerico() const;
    bool booNumericoEntero() const { return m_strTipoDato == "NE"; }
    bool booNumericoNum() const { return m_strTipoDato == "NUM"; }
    bool booNumericoLng() const { return m_strTipoDato == "LNG"; }
    bool booNumericoCur() const { return m_strTipoDato == "CUR"; }
    bool booNumericoDecimal() const { return m_strTipoDato == "ND"; }
    bool booNumericoDoble() const { return m_strTipoDato == "NB"; }
    bool booImporte() const { return m_strTipoDato == "IMP" || m_strTipoDato == "IM"; }
    bool booPorcentaje() const;
    bool booFecha() const { return m_strTipoDato == "FE"; }
    bool booBooleano() const { return m_strTipoDato == "BO"; }

    // Appends one sort-order entry {"CAMPO", "TIPO_ORDEN"} to p_colOrden.
    // False after a failure, which is shown titled "Establecer Orden".
    static bool booEstablecerOrden(const std::string& p_strCampo, const kovel::CollectionPtr& p_colOrden,
                                   const std::string& p_strTipoOrden);

private:
    kovel::CollectionPtr m_colPropiedades;
    std::string m_strNombre;
    std::int16_t m_intIndex = 0;
    std::string m_strOrigenDato;
    std::string m_strTabla;
    std::int32_t m_lngAncho = 0;
    std::string m_strAlineacion;
    std::int16_t m_intMaxLong = 0;
    std::string m_strEtiqueta;
    bool m_booCabecera = false;
    std::string m_strTipoDato;
    bool m_booEsClave = false;
};

using clsControlListaPtr = std::shared_ptr<clsControlLista>;

namespace kovel::lista {

// Classes of a column's values.
enum ClaseTipo : std::int32_t { kTexto = 0, kNumero = 1, kFecha = 2, kImporte = 3, kPorcentaje = 4 };

// The class of a type code: date, then amount, then percentage, then
// number, else text.
std::int32_t claseDeTipo(const std::string& p_strTipoDato);
// The decimals a percentage code shows (its third character); nothing when
// that character is not a digit.
std::optional<int> decimalesPorcentaje(const std::string& p_strTipoDato);

// The definition at a 1-based position of a definition collection, or
// nullptr.
clsControlListaPtr definicionEn(const kovel::CollectionPtr& p_colDefinicion, int p_intPosicion);

} // namespace kovel::lista
