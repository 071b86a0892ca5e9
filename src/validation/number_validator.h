// clsValNumero: parses a text as a signed decimal number (optional sign, an
// integer part, optionally one accepted decimal-separator character and a
// decimal part) and reports every component: sign, digits of each part,
// their counts, the zeros on the left, the values and the integer part with
// thousands separators. A thousands separator in the input is not accepted.
// Follows the held-text protocol of clsValidacion; changing the accepted
// separators analyses the held text again. The result readers answer only
// while the format is correct. A text may start with its decimal separator
// (",5" is 0.5, with an empty integer part).
#pragma once

#include "platform/value.h"
#include "validation/validator_state.h"

#include <string>

class clsValNumero {
public:
    clsValNumero();

    // The integer part with thousands separators: "." without an argument,
    // else the first character of the argument's text.
    std::string strEntero_con_miles();
    std::string strEntero_con_miles(const kovel::Value& p_strSeparador_de_miles);

    short intError() const;
    bool booVal_Correcto() const;
    bool booFmt_Correcto() const;
    std::string strValor() const;
    bool booEs_Cero();
    bool booEs_Decimal();
    std::string strSeparador_Decimal();
    double dblValor_Entero();
    double dblValor_Numerico();
    double dblValor_Decimal();
    std::string strValor_Entero();
    std::string strValor_Decimal();
    short intNum_Enteros();
    short intNum_Decimales();
    std::string strSigno();
    bool booNegativo();
    bool booPositivo();
    short intNum_Ceros_Izquierda();
    bool booTiene_Signo();
    void strValor(const std::string& value);
    void strSeparadores_Decimales_Validos(const std::string& value);
    std::string strSeparadores_Decimales_Validos();

private:
    bool booEstado_Iniciado() const { return m_estado.booValor_Iniciado(); }
    void Asignar_Error(short code) { m_estado.intError(code); }
    bool Analizar();
    void Iniciar_Propiedades();

    clsValidacion m_estado;
    std::string m_strSeparadores_Decimales_Validos = ".,";
    bool m_booTiene_Signo = false;
    std::string m_strSigno = " ";
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    short m_intNum_Ceros_Izquierda = 0;
    short m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    std::string m_strValor_Entero;
    bool m_booEs_Decimal = false;
    std::string m_strSeparador_Decimal = " ";
    short m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    std::string m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};
