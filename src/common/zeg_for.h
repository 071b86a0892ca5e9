// ZEG_FOR: the main program's own procedures for number and amount texts. It
// takes a typed or stored number text apart into sign, integer digits and
// decimal digits, normalises it, rounds decimal digits on the digits
// themselves (half up, the sign kept apart, so half away from zero), and
// builds the database text (BAS), the screen text (PAN) and the
// fixed-format file text (FIC) of an amount.
//
// These rules are this module's own and differ on purpose from the value-form
// conversions of FCC: a zero amount shows as an empty screen text, the
// decimal separator of a typed text is chosen from the text itself, and the
// file text carries no sign (records hold the sign in a field of their own).
// Nothing is shared between the two sets.
//
// The currency code passed with every amount conversion decides two things:
// "E" rounds to 2 decimal places (any other code to 0), and "P" shows 0
// places on screen (any other code 2). Every caller passes "E".
//
// Where the system read the machine's regional settings (the plain text of
// an amount, lngBAS_VAL) the injected kovel::regionalSettings() are used,
// never the process locale. Failures are shown in a box titled with the
// module description and the procedure's name; no failure reaches the caller.
#pragma once

#include "platform/currency.h"

#include <cstdint>
#include <string>

namespace ZEG_FOR {

inline constexpr const char* kDescripcionModulo = "Funciones generales de conversión de formatos";

// Splitting with a given decimal separator (its last occurrence counts).
// The parts are never empty: sign "+" or "-", digits without leading zeros,
// decimals without trailing zeros, "0" for a zero part.
void voidTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno, std::string& p_strEntero,
                       std::string& p_strDecimal, const std::string& p_strSeparadorDecimal);
// Splitting a typed text: the decimal separator is "," when the text holds a
// comma, "." when it holds exactly one point, else ",". No zeros are
// removed; any part may come back empty.
void booTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno, std::string& p_strEntero,
                      std::string& p_strDecimal);

std::string strEliminarCerosDerecha(const std::string& p_strDigitos);
std::string strEliminarCerosIzquierda(const std::string& p_strDigitos);

kovel::Currency curCrearCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                                 const std::string& p_strDecimal, const std::string& p_strMoneda);
// The decimal digits rounded to p_intDecimales places, as a fraction (a
// carry gives 1.0, which the caller adds to the integer part).
double strRedondearDecimales(const std::string& p_strDecimal, std::int16_t p_intDecimales);
double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente);

std::string strFormalizarValorBaseDatos(const std::string& p_strNumero);
std::string strEliminarCaracteresNoNumericos(const std::string& p_strTexto);
std::string strEliminarSeparadoresDeMiles(const std::string& p_strTexto, const std::string& p_strSeparador);

kovel::Currency curBAS_VAL(const std::string& p_strTexto, const std::string& p_strMoneda);
std::int32_t lngBAS_VAL(const std::string& p_strTexto);
std::string strCurrencyVAL_BAS(kovel::Currency p_curValor, const std::string& p_strMoneda);
std::string strLongVAL_BAS(std::int32_t p_lngValor);
std::string strCurrencyVAL_PAN(kovel::Currency p_curValor, const std::string& p_strMoneda);
std::string strCurrencyBAS_PAN(const std::string& p_strTexto, const std::string& p_strMoneda);
std::string StrValorPantalla(const std::string& p_strSigno, const std::string& p_strEntero,
                             const std::string& p_strDecimal, std::int16_t p_intDecimales, bool p_booMiles);
std::string strCeroSiVacio(const std::string& p_strTexto);
std::string strIncorporarSeparadoresDeMiles(const std::string& p_strTexto, const std::string& p_strSeparador);
std::string strCurrencyVAL_FIC(kovel::Currency p_curValor, const std::string& p_strMoneda);

// Amounts of the print module's files (utilidades_impresion.cpp).
// The trimmed text with the separator put before its last p_intDecimales
// characters, every character counting as a digit position; a shorter text
// gets "0", the separator and the missing zeros in front ("5" -> "0.05").
std::string insertarseparadordecimales(const std::string& p_strNumero, const std::string& p_strSeparador,
                                       std::int16_t p_intDecimales);
// A file amount: with the code "E" its last two characters are the cents.
kovel::Currency curFic_VAL(const std::string& p_strTexto, const std::string& p_strMoneda);

} // namespace ZEG_FOR
