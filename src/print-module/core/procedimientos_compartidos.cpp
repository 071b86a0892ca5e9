// The small procedures the checks, the model classes and the barcode values
// share: the result of a return, the amount comparisons (exact on the
// currency's ten-thousandths, except the named 0.01 tolerance), the heading
// lists and a few text rules.
#include "print-module/core/principal.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <cstdlib>

namespace tormik::Principal {

using kovel::Currency;
using kovel::CollectionPtr;

namespace {

// The result properties of a model: carried forward, to pay, to refund.
struct PropiedadesResultado {
    const char* modelo;
    const char* objeto;
    // Null marks an amount the model lacks: curResultado then skips that read and the amount stays
    // zero. ingresar is read without such a test, so a row must always name it.
    const char* compensar;
    const char* ingresar;
    const char* devolver;
};

// The code in the first column selects the row. A model without a row gets zero from curResultado,
// so adding one here also means checking which branch of its sign rules the model falls into.
constexpr PropiedadesResultado kResultados[] = {
    {"310", "DEC_310", "RES_COMPENSAR", "TOTAL_DEUDA", nullptr},
    {"303", "DEC_303", "COMPENSAR", "TOTAL", "DEVOLVER"},
    {"322", "DEC_322", nullptr, "RDO_AUTOLIQ", nullptr},
    {"353", "DEC_353", "COMPENSAR", "TOTAL_DEUDA", "DEVOLVER"},
    {"390", "DEC_390", "A_COMP", "TOT_DT", "A_DEV"},
    {"391", "DEC_391", "A_COMPENSAR", "TOTAL_DEUDA_TRIBUTARIA", "A_DEVOLVER"},
};

// Number of UTF-8 characters.
std::size_t caracteres(const std::string& s)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "AÑB" is 4 bytes but
    // 3 characters.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Byte length of the first n UTF-8 characters.
std::size_t bytesDe(const std::string& s, std::size_t n)
{
    // Steps over a lead byte and then its continuation bytes, so a cut never splits a character:
    // for "AÑB" and n = 2 the result is 3. With n beyond the text's end it is the whole size.
    std::size_t p = 0;
    while (p < s.size() && n > 0) {
        ++p;
        while (p < s.size() && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) ++p;
        --n;
    }
    return p;
}

std::string recortar(const std::string& s)
{
    // Blanks alone are trimmed; tabs and line ends stay. After the npos test a non-blank character
    // exists, so the second search always finds one.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

// Reads the model's amounts from its object's collection and reduces them to one signed result:
// positive to pay, negative to refund, zero when something is carried forward. With p_booCompensar
// it returns the carried-forward amount instead.
Currency curResultado(clsgestorObjetos& p_objGestorObjetos, const std::string& p_strModelo,
                      const CollectionPtr& p_colDatos, bool p_booCompensar)
{
    Currency compensar, ingresar, devolver, resultado;
    const PropiedadesResultado* p = nullptr;
    for (const auto& r : kResultados)
        if (p_strModelo == r.modelo) p = &r;
    if (!p) return Currency();

    kovel::ErrorTrap trap;
    CollectionPtr instancia;
    trap.step("curResultado", [&] { instancia = p_colDatos->collection(p->objeto); });
    // Without the object's collection nothing is read, and the zero amounts lead to a zero result
    // in the branches below.
    if (instancia) {
        if (p->compensar)
            trap.step("curResultado",
                      [&] { p_objGestorObjetos.RecuperarValor(p->objeto, p->compensar, compensar, instancia); });
        if (p->devolver)
            trap.step("curResultado",
                      [&] { p_objGestorObjetos.RecuperarValor(p->objeto, p->devolver, devolver, instancia); });
        trap.step("curResultado",
                  [&] { p_objGestorObjetos.RecuperarValor(p->objeto, p->ingresar, ingresar, instancia); });
    }

    const std::string modelo = p->modelo;
    if (modelo == "310") {
        // This model has no refund property, so ingresar is returned with whatever sign it has,
        // unless an amount is carried forward.
        resultado = compensar > Currency() ? Currency() : ingresar;
    } else if (modelo == "322") {
        resultado = ingresar;
    } else if (compensar > Currency()) {
        // The order decides when several amounts are filled: a carry-forward of 20 beside 100 to
        // pay gives 0, not 100.
        resultado = Currency();
    } else if (ingresar > Currency()) {
        resultado = ingresar;
    } else if (devolver > Currency()) {
        // A refund is stored positive and returned negative: 150.00 is raw 1500000 and becomes
        // -1500000.
        resultado = Currency::fromRaw(-devolver.raw());
    }
    return p_booCompensar ? compensar : resultado;
}

// Zero agrees with either sign, so only a strictly negative amount against a strictly positive one
// fails.
bool booMismoSignoOCero(const Currency& p_curA, const Currency& p_curB)
{
    const Currency cero;
    if (p_curA < cero && p_curB > cero) return false;
    if (p_curA > cero && p_curB < cero) return false;
    return true;
}

bool booImportesIguales(const Currency& p_curA, const Currency& p_curB, bool p_booTolerancia)
{
    if (!p_booTolerancia) return p_curA == p_curB;
    // One cent in ten-thousandths, with both ends included: 10.00 equals 10.01 but not 10.0101.
    const std::int64_t centimo = 100;
    return p_curA.raw() >= p_curB.raw() - centimo && p_curA.raw() <= p_curB.raw() + centimo;
}

// Compares the two zero tests, not the amounts, so 5 and -3 agree while 5 and 0 do not.
bool booAmbosCeroONoCero(const Currency& p_curA, const Currency& p_curB)
{
    return (p_curA == Currency()) == (p_curB == Currency());
}

bool booImporteNoSuperior(const Currency& p_curA, const Currency& p_curB)
{
    // Two zeros are refused although neither exceeds the other. A zero first amount against a
    // non-zero second one still passes.
    if (p_curA == Currency() && p_curB == Currency()) return false;
    // Magnitudes compared as unsigned, so the most negative amount has one.
    auto magnitud = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
    // Signs are ignored: -3 against 5 passes, -5 against 3 does not.
    return magnitud(p_curA.raw()) <= magnitud(p_curB.raw());
}

bool booImporteEnRango(Currency p_curValor, Currency p_curMinimo, Currency p_curMaximo)
{
    // Zero passes even when it lies outside the limits, such as 0 for a range of 10 to 20. Other
    // values are checked with both limits included.
    if (p_curValor == Currency()) return true;
    return p_curMinimo <= p_curValor && p_curValor <= p_curMaximo;
}

void AgregarColeccionSinActividad(CollectionPtr& p_colLista, const std::string& p_strObjeto,
                                  const std::string& p_strCampo)
{
    kovel::ErrorTrap trap;
    auto item = kovel::Collection::create();
    trap.step("Add colección sin actividad", [&] { item->add(kovel::Value(p_strObjeto), "OBJETO"); });
    trap.step("Add colección sin actividad", [&] { item->add(kovel::Value(p_strCampo), "CAMPO"); });
    trap.step("Add colección sin actividad", [&] { p_colLista->add(item); });
}

bool booEpigrafeEnLista(const std::string& p_strEpigrafe, const CollectionPtr& p_colLista)
{
    bool encontrado = false;
    kovel::ErrorTrap trap;
    trap.step("Epígrafe", [&] {
        // Positions start at 1. Every entry is itself a collection whose first item holds the
        // heading, compared as exact text without trimming.
        for (int n = 1; n <= p_colLista->count() && !encontrado; ++n) {
            const auto item = p_colLista->collection(n);
            if (item->item(1).toText() == p_strEpigrafe) encontrado = true;
        }
    });
    // A list that fails while being read counts as not containing the heading.
    return trap.ok() && encontrado;
}

// Headings in p_colEspeciales, or absent from p_colEpigrafes, are accepted at once. A listed
// heading must also be in p_colTemporada, and then fails only if its own listed value equals
// p_curValor.
bool booEpigrafeCorrecto(std::string p_strEpigrafe, Currency p_curValor, const CollectionPtr& p_colEpigrafes,
                         const CollectionPtr& p_colValores, const CollectionPtr& p_colEspeciales,
                         const CollectionPtr& p_colTemporada)
{
    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step("booEpigrafeCorrecto", [&] {
        if (booEpigrafeEnLista(p_strEpigrafe, p_colEspeciales)) return;
        if (!booEpigrafeEnLista(p_strEpigrafe, p_colEpigrafes)) return;
        if (!booEpigrafeEnLista(p_strEpigrafe, p_colTemporada)) {
            correcto = false;
            return;
        }
        // The two lists run in parallel: value n belongs to heading n. If entry 3 is this heading
        // with value 1.20, an amount of 1.20 is refused and 1.30 passes.
        for (int n = 1; n <= p_colValores->count(); ++n) {
            // A value that does not convert to an amount is skipped rather than compared.
            const auto valor = p_colValores->item(n).toCurrency();
            if (valor && *valor == p_curValor && p_colEpigrafes->collection(n)->item(1).toText() == p_strEpigrafe) {
                correcto = false;
                return;
            }
        }
    });
    // An error in this step gives false, whereas one inside booEpigrafeEnLista arrives here merely
    // as "not in the list".
    return trap.ok() && correcto;
}

// Rewrites the heading as digits only, and leaves the caller's text untouched when it holds none.
bool booEpigrafeNumerico(std::string& p_strEpigrafe, bool p_booSeisDigitos)
{
    std::string digitos;
    for (char c : recortar(p_strEpigrafe))
        if (c >= '0' && c <= '9') digitos += c;
    if (digitos.empty()) return false;
    const std::size_t minimo = p_booSeisDigitos ? 6 : 5;
    // Zeros go on the right: "12.3" becomes "12300", or "123000" with six digits. Longer numbers
    // are not shortened.
    if (digitos.size() < 6 && digitos.size() < minimo) digitos.append(minimo - digitos.size(), '0');
    p_strEpigrafe = digitos;
    return true;
}

std::string strAlinearIzquierda(std::string p_strTexto, std::int16_t p_intLongitud)
{
    // A negative width would turn into a huge one when made unsigned, so it counts as 0 and gives
    // an empty text.
    const std::size_t ancho = p_intLongitud < 0 ? 0 : static_cast<std::size_t>(p_intLongitud);
    const std::size_t largo = caracteres(p_strTexto);
    // The width counts characters, so the cut goes through bytesDe: "ÑU" at width 1 keeps both
    // bytes of "Ñ".
    if (largo >= ancho) return p_strTexto.substr(0, bytesDe(p_strTexto, ancho));
    return p_strTexto + std::string(ancho - largo, ' ');
}

std::int16_t intNumeroPalabras(std::string p_strTexto)
{
    std::int16_t palabras = 0;
    bool dentro = false;
    for (char c : p_strTexto) {
        const bool separador = c == ' ' || c == ',';
        // A word is counted at its first character, so runs of separators add nothing: "a, b,c"
        // gives 3. The count stops at INT16_MAX instead of wrapping.
        if (!separador && !dentro && palabras < INT16_MAX) ++palabras;
        dentro = !separador;
    }
    return palabras;
}

bool booNumGrupoCorrecto(const std::string& p_strTexto)
{
    const std::string texto = recortar(p_strTexto);
    const std::size_t largo = caracteres(texto);
    // The length is taken after trimming and in characters, so "Ñ" uses one of the 10 places.
    if (largo < 6 || largo > 10) return false;
    for (std::size_t p = 0; p < texto.size(); ++p) {
        const char c = texto[p];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '/' || c == '-') continue;
        // "Ñ" takes two bytes in UTF-8; the extra step here and the loop's own pass over both.
        // Lower-case letters and inner blanks are refused.
        if (texto.compare(p, 2, "Ñ") == 0) {
            ++p;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace tormik::Principal
