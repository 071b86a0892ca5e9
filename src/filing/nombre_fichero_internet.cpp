/*
 * Composes the path of the internet filing file from the return's data. Each part is normalised
 * first, and a year, periodicity or period that does not fit is replaced by a fallback after a
 * message, so these never stop the operation. Characters unfit for a file name in the tax number
 * or the model do stop it, with an empty result. A single return gets its name directly, while
 * several returns make the code probe the folder for a free counter; no file is created here.
 */
#include "filing/nombre_fichero_internet.h"

#include "common/zeg_fic.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QDate>

#include <cstdio>

namespace gpre {

using namespace kovel;

namespace {

void aviso(const std::string& p_strTexto)
{
    showMessage(MsgIcon::None, MsgButtons::OK, std::string(), p_strTexto);
}

std::string conCeros(long p_lngValor, int p_intAncho)
{
    char buffer[32];
    // The width is a minimum: 7 in width 2 gives "07", but 12345 in width 4 keeps its five digits.
    std::snprintf(buffer, sizeof buffer, "%0*ld", p_intAncho, p_lngValor);
    return buffer;
}

// A text that would change the folder the name lands in, or break the line
// the name is written on, cannot be part of it.
bool booValidoEnNombre(const std::string& p_strTexto)
{
    // Read as unsigned: with a signed char, the bytes of an accented letter would be negative and
    // count as control characters.
    for (unsigned char c : p_strTexto)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// The text as a box can show it: control characters become "?".
std::string visible(const std::string& p_strTexto)
{
    std::string r = p_strTexto;
    for (char& c : r)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return r;
}

} // namespace

std::string strNombreFicheroInternet(std::int16_t p_intEjercicio, const std::string& p_strPeriodicidad,
                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                     const std::string& p_strNif, const std::string& p_strModelo,
                                     const std::string& p_strRuta, const RelojAnual& p_reloj)
{
    std::string letra = text::ucaseTrim(p_strPeriodicidad);

    int ejercicio = p_intEjercicio;
    if (ejercicio < 0 || ejercicio > 9999) {
        const int actual = p_reloj ? p_reloj() : QDate::currentDate().year();
        aviso("Ejercicio incorrecto '" + std::to_string(ejercicio) + "' se asume '" + std::to_string(actual) + "'");
        ejercicio = actual;
    }

    // Any count other than 1, 0 included, takes the form with the counter, where the tax number is
    // neither used nor checked.
    const bool individual = p_lngNumDeclaraciones == 1;
    const std::string clase = individual ? "i" : "c";
    std::string contribuyente;
    if (individual) {
        contribuyente = text::ucaseTrim(p_strNif);
        if (text::len(contribuyente) >= 9)
            contribuyente = text::left(contribuyente, 8);
    }

    const std::string modelo = text::ucaseTrim(p_strModelo);

    // Settled before the period, whose limit depends on the letter. With "X" only the general
    // range 0 to 12 applies: "Q" with period 7 ends as "X07".
    if (letra != "M" && letra != "T" && letra != "S" && letra != "A") {
        aviso("Periodicidad para el nombre del fichero de internet incorrecta: '" + letra + "'");
        letra = "X";
    }

    int periodo = p_intNumeroPeriodo;
    if (periodo < 0 || periodo > 12) {
        aviso("Número de periodo erróneo '" + std::to_string(periodo) + "' se asume 0");
        periodo = 0;
    } else if (letra == "A") {
        periodo = 0;
    } else if (letra != "X") {
        // Period 5 with "T" exceeds 4, so it is told and written as "00"; period 0 is told as
        // well, except for "A" and "X".
        const int maximo = letra == "M" ? 12 : letra == "T" ? 4 : 2;
        if (periodo < 1 || periodo > maximo) {
            aviso("Número de periodo erróneo '" + std::to_string(periodo) + "' " + "para una periodicidad '" + letra +
                  "'.(Se asume 0).");
            periodo = 0;
        }
    }

    for (const std::string* parte : std::initializer_list<const std::string*>{&contribuyente, &modelo}) {
        if (!booValidoEnNombre(*parte)) {
            showMessage(MsgIcon::Information, MsgButtons::OK, std::string(),
                        "El NIF o el modelo contiene caracteres que no pueden formar parte del nombre del fichero de "
                        "internet: '" + visible(*parte) + "'");
            return std::string();
        }
    }

    const std::string raiz = conCeros(ejercicio, 4) + letra + conCeros(periodo, 2) + clase;
    if (individual)
        return ZEG_FIC::strComponerRuta(p_strRuta, raiz + contribuyente + "." + modelo);

    std::string candidato;
    // Takes the first free number, gaps included: with E000001 and E000003 present, the result
    // carries E000002.
    for (long contador = 1; contador < 5000; ++contador) {
        candidato = ZEG_FIC::strComponerRuta(p_strRuta, raiz + "E" + conCeros(contador, 6) + "." + modelo);
        if (!ZEG_FIC::booExisteFichero(candidato))
            break;
    }
    return candidato;
}

} // namespace gpre
