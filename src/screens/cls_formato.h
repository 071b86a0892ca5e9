// clsFormato: one named input format of screen fields (a row of
// INTERFACES_PAN_FORMATOS): the generic kind of field and the settings that
// decide its length, decimals, accepted characters and how a value shows.
// A record that no row loaded accepts any character, admits negatives,
// shows no zero and has no thousands separators.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class clsFormato {
public:
    std::string strFormato;            // upper-cased, trimmed: the key
    std::string strFormatoGenerico;    // FECHA, HORA, IMPORTE, NUMERO, CODIGO, TEXTO
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    std::int32_t lngNumeroMaximoDigitos = 0;   // set per field, never read from the table
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    std::string strOtrosCaracteres;
    std::string strProhibidos;
    std::int32_t lngLongitud = 0;      // 0: the property's size
    std::int32_t lngDecimales = 0;     // 0: the property's decimals
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Loads the record from one row keyed by column name. The columns each
    // generic format reads are its own; an unknown generic format is shown
    // and leaves the defaults. False only when a step failed at run time.
    bool booCargar(const kovel::CollectionPtr& p_Valores);

private:
    static bool booValorSN(const std::string& p_strValor);
};
