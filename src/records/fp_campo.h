// clsFPCampo: one field of a record type that a user defines in a
// definition file (an INI file, one section per field, named after its
// record type's section: Formato01_Campo01). A field is "TXT" or "NUM" at a
// fixed position of the record; its default value is held in key form once
// loaded (upper-cased and trimmed text, a number without leading zeros).
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

class clsFPCampo {
public:
    std::string strNombre;
    std::string strDescripcionCAS;
    std::string strDescripcionEUS = "@";
    std::string strTipo = "TXT";
    std::int32_t lngPosicionInicial = 0;
    std::int32_t lnglongitud = 0;
    std::int32_t lngLongitudMaxima = -1;
    std::string strValorDefecto;
    std::string strTag;
    bool booImportable = false;
    bool booModificable = true;
    bool booObligatorio = false;
    bool booClave = false;
    std::int32_t lngContador = 0;
    std::int32_t lngNumero = 0;

    // Writes the field as field p_lngNumero of the record-type section. A
    // value the file cannot hold is left unwritten with the write's box.
    bool booGuardar(const std::string& p_strFichero, const std::string& p_strClaveFormato, std::int32_t p_lngNumero);
    // Reads the field's section; a key that fails keeps its earlier value
    // and the others are still read. False when any key failed.
    bool booCargar(const std::string& p_strFichero, const std::string& p_strClaveFormatoINI, std::int32_t p_lngNumero);
    // The key form of a value for this field's type.
    std::string strValorClave(const std::string& p_strValor) const;
    // --- records ---
    // The field's text in the record, as it stands; empty when the field
    // has no length or position or starts beyond the record's end.
    std::string strExtraerValor(const std::string& p_strRegistro) const;
    // A "NUM" value holds digits only (zeros only count as empty); a "TXT"
    // value is empty only when it is the empty text.
    bool booValidar(const std::string& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The field's output text from values by name: "NUM" keeps its digits
    // (a box when it had others), zero-filled in front or its rightmost
    // digits; "TXT" blank-filled behind or its leftmost characters.
    std::string strObtenerValorSalida(const CollectionPtr& p_colValores) const;

    // Appends the field's eleven listing items.
    void ObtenerDatosCampo(const CollectionPtr& p_colValores) const;
    // The field's last position; 0 when it lies beyond 32 bits.
    std::int32_t lngPosicionFinal() const;

private:
    bool booComprobarValorNumerico(const std::string& p_strValor, std::string& p_strDigitos, bool& p_booCeros) const;
    static std::string strObtenerValorColeccion(const CollectionPtr& p_colValores, const std::string& p_strNombre);
    static std::string strClaveCampoINI(const std::string& p_strClaveFormato, std::int32_t p_lngNumero);
};

// A number in at least two digits, as section names carry it.
std::string strNumeroSeccion(std::int32_t p_lngNumero);

} // namespace kovel::registros
