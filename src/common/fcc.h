// FCC: conversions of a property value between its four forms, used by every
// library that converts values (object instances, SQL connections, screens,
// files, the VAT engine, the print module). This is the one copy.
//
//   BAS  the text read from or written to a database column
//   MEM  the typed value in memory (long, currency, Boolean, string)
//   PAN  the text shown on a screen
//   FIC  the text written into a fixed-format file
//
// Amounts are BAS "1234.50" ("." as decimal point, no grouping, "" for zero)
// and PAN "1.234,50" ("," for decimals, "." for thousands), whatever the
// machine's locale: the decimal separator is module state that is set to ","
// on its first read and never to anything else. Booleans are "S" / "N".
// Database dates are YYYY-MM-DD, screen dates DD-MM-YYYY, times HH:MM:SS.
//
// Amount conversions go through digit strings, never through arithmetic on
// fractions: a value is written as its four-decimal text, split into sign,
// integer digits and decimal digits, and built again. Rounding is half away
// from zero (curRedondear); longs are read as the leading number of the text
// with halves to the even neighbour. These rules are FCC's own and differ on
// purpose from ZEG_FOR's.
//
// No procedure passes a failure to its caller: each one shows it in an
// information box under its own title and goes on, a result not yet computed
// staying at 0, "" or false.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <cstdint>
#include <string>

namespace FCC {

// Separators and number parts.
std::string strSeparadorDecimal();
std::string strSeparadorMiles();
void SepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparadorDecimal,
                           std::string& p_strSigno, std::string& p_strEntero, std::string& p_strDecimal,
                           std::int16_t p_intMaxDecimales);
kovel::Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                                  const std::string& p_strDecimal);
kovel::Currency curRedondear(kovel::Currency p_curValor, std::int16_t p_intDecimales);
std::string strPonerSeparadoresMiles(const std::string& p_strTexto);
bool booSoloDigitos(const std::string& p_strTexto);

// Memory to screen.
std::string strMEM_PAN(kovel::Currency p_curValor, bool p_booMiles, std::int16_t p_intDecimales,
                       bool p_booMostrarCero);
std::string strLngMEM_PAN(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                          bool p_booMiles, bool p_booRellenarCeros);
// The screens' edition: a code keeps its first digits, loses its sign and is
// filled with zeros on the left, or else on the right, up to the length.
std::string strLngMEM_PAN(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                          bool p_booMiles, bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ);
std::string strBooMEM_PAN(bool p_booValor);
std::string strTxtMEM_PAN(const std::string& p_strTexto, std::int32_t p_lngLongitud, const std::string& p_strFormato,
                          bool p_booRellenar, bool p_booCerosDerecha, bool p_booCerosIzquierda);

// Screen to memory.
kovel::Currency curPAN_MEM(const std::string& p_strTexto, std::int32_t p_lngDecimales);
std::int32_t lngPAN_MEM(const std::string& p_strTexto);
std::int32_t lngLeerPAN(const std::string& p_strTexto);
// A number written with "." as decimal point, read as an amount with two
// decimals: every "." becomes "," and the text goes through curPAN_MEM
// ("12.345" gives 12.35).
kovel::Currency curTextoConComa(const std::string& p_strTexto);
// True when the text, upper-cased and trimmed, is "S".
bool booPAN_MEM(const std::string& p_strTexto);

// Screen fields: the conversion chosen by the value's kind (to the screen) or
// by the property's memory type (from the screen), with the field's format.
// A kind or type the screens do not handle is shown under the screen
// library's title, QELDA09_DAVI.
std::string strVarMEM_PAN(const kovel::Value& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                          bool p_booMostrarCero, bool p_booCodigo, bool p_booMiles,
                          const std::string& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER);
// p_strTexto is trimmed in place. Without the sign flag a negative LNG or
// CUR becomes 0; an unknown memory type keeps the trimmed text.
kovel::Value varPAN_MEM(std::string& p_strTexto, const std::string& p_strTipoMemoria, std::int32_t p_lngLongitud,
                        std::int32_t p_lngDecimales, const std::string& p_strFormatoGenerico, bool p_booPuntoComa,
                        bool p_booSigno);
std::string strPAN_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud,
                       const std::string& p_strFormatoGenerico);
// A text with exactly one point and no comma gets the point as its comma.
std::string strCambiarSeparadorDecimal(const std::string& p_strTexto);

// Memory to database and file.
std::string strMEM_BAS(kovel::Currency p_curValor, std::int32_t p_lngDecimales);
std::string strVarMEM_BAS(const kovel::Value& p_varValor, std::int32_t p_lngNumero);
std::string strMEM_FIC(kovel::Currency p_curValor, std::int32_t p_lngDecimales);
std::string strQuitarPuntoDecimal(const std::string& p_strTexto);

// Database to memory.
std::string strBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud, const std::string& p_strTipoColumna);
std::int32_t lngBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud);
bool booBAS_MEM(const std::string& p_strTexto);
kovel::Currency curBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngDecimales);

// Dates and times.
void varDescomponerFecha(const std::string& p_strFecha, std::int32_t& p_lngDia, std::int32_t& p_lngMes,
                         std::int32_t& p_lngAnio);
std::string strFormatoFechaGuiones(const std::string& p_strFecha);
std::string strFormatearFecha(const std::string& p_strFecha);
std::string strFechaConGuiones(const std::string& p_strFecha);
std::string strNormalizarFecha10(const std::string& p_strFecha);
std::string strNormalizarFecha8(const std::string& p_strFecha);
void varDescomponerHora(const std::string& p_strHora, std::int32_t& p_lngHoras, std::int32_t& p_lngMinutos,
                        std::int32_t& p_lngSegundos);
std::string strFormatearHora(const std::string& p_strHora);

// Collections: true when the key is present (any failure answers true).
bool booExisteClave(const kovel::CollectionPtr& p_col, const std::string& p_strClave);

// The print module's reading of file values (utilidades_impresion.cpp).
// A mark: the text, trimmed and in capitals, is "S" or "X".
bool booValorMarcado(const std::string& p_strTexto);
std::string strRecortar(const std::string& p_strTexto);
// A path shortened for printing to at most p_lngMaximo characters: the
// first part, "\..." and the end of the path; the name alone when that does
// not fit; "#" characters when even the name is too long. A path exactly at
// the maximum is shortened too. Paths split at "\" and "/". Needs a path
// that is not empty.
std::string strAbreviarRuta(const std::string& p_strRuta, std::int32_t p_lngMaximo);

} // namespace FCC
