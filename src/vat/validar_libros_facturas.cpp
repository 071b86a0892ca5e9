// The invoice books of the annual summaries.
#include "vat/validaciones_libros.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <cstdio>

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// Rows per book, numbered from 1 to 12 in the property names.
constexpr int kFilas = 12;
// Highest invoice number admitted, at either end of a row's range.
constexpr long long kNumeroMaximo = 999'999'999;

// "EMI_SERIE_03" and its like.
std::string propiedad(const std::string& p_strLibro, const char* p_strColumna, int p_intFila)
{
    // Two digits and the terminator fit with room to spare for rows 1 to 12; snprintf would cut a
    // longer number rather than write past the end.
    char fila[8];
    std::snprintf(fila, sizeof fila, "%02d", p_intFila);
    return p_strLibro + "_" + p_strColumna + "_" + fila;
}

// Gives the series as stored, spaces included. Callers choose between blanco, for which spaces are
// nothing, and empty(), for which they are a series.
std::string serie(const CollectionPtr& p_colDatos, const std::string& p_strLibro, int p_intFila)
{
    return FuncionesIVA::strValor(estadoIVA().strFact, p_colDatos, propiedad(p_strLibro, "SERIE", p_intFila));
}

// The value arrives as text, and stoll throws when it doesn't begin with a number or doesn't fit,
// so callers run this inside a step that traps the failure.
long long numero(const CollectionPtr& p_colDatos, const std::string& p_strPropiedad)
{
    return std::stoll(FuncionesIVA::lngValor(estadoIVA().strFact, p_colDatos, p_strPropiedad));
}

bool blanco(const std::string& p_strTexto)
{
    return kovel::text::trim(p_strTexto).empty();
}

// The user's mark that there are no books; only an exact "S" counts.
bool sinLibros(const CollectionPtr& p_colDatos)
{
    return FuncionesIVA::strValor(estadoIVA().strFact, p_colDatos, "MARCA_NO_EXISTEN") == "S";
}

// The first later row of the book that repeats an earlier series, or 0.
int filaRepetida(const CollectionPtr& p_colDatos, const std::string& p_strLibro)
{
    // One slot more than the rows, so that the index is the row number; slot 0 is unused. Reading
    // all the series first avoids fetching them again for each pair.
    std::string series[kFilas + 1];
    for (int f = 1; f <= kFilas; ++f)
        series[f] = serie(p_colDatos, p_strLibro, f);
    for (int f = 1; f <= kFilas; ++f) {
        // Unused rows are all empty and would otherwise repeat one another. A series of spaces is
        // not skipped, so two identical ones count as a repetition.
        if (series[f].empty())
            continue;
        // The earliest series that has a repeat decides. With A, B, B, A in rows 1 to 4 the result
        // is 4, since A is looked for before B. The comparison is exact, in case and in spaces.
        for (int t = f + 1; t <= kFilas; ++t)
            if (series[t] == series[f])
                return t;
    }
    return 0;
}

} // namespace

// Accepts "X" or "S" in either case and with spaces around. It doesn't throw: an absent property,
// or any failure in reaching it, counts as not marked.
bool booCampoMarcado(const CollectionPtr& p_colDatos, const std::string& p_strObjeto,
                     const std::string& p_strPropiedad)
{
    bool marcado = false;
    try {
        const kovel::Value* v = calculos_detalle::instancia(p_colDatos, p_strObjeto)->find(p_strPropiedad);
        if (v) {
            const std::string t = kovel::text::ucaseTrim(v->toText());
            marcado = t == "X" || t == "S";
        }
    } catch (...) {
        marcado = false;
    }
    return marcado;
}

bool booExisteFilaFactura(int p_intFila, const std::string& p_strLibro, const CollectionPtr& p_colDatos)
{
    // Built without an error list, since this only asks a question; Reglas serves here to trap a
    // failed read.
    Reglas r("Existe Fila Factura", nullptr, false);
    return r.si([&] {
        // A number alone makes the row exist, so that booValidarFilaFactura can then ask for the
        // missing series. The numbers are read only when the series is blank.
        return !blanco(serie(p_colDatos, p_strLibro, p_intFila)) ||
               numero(p_colDatos, propiedad(p_strLibro, "INICIO", p_intFila)) > 0 ||
               numero(p_colDatos, propiedad(p_strLibro, "FIN", p_intFila)) > 0;
    });
}

// The tests form a single chain, so a row gives at most one message, for the first thing wrong
// with it. The property passed to informar is the field at fault.
bool booValidarFilaFactura(int p_intFila, const std::string& p_strLibro, const CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& f = estadoIVA().strFact;
    Reglas r("Validar Fila Factura", p_objListaErrores, false);
    const std::string propSerie = propiedad(p_strLibro, "SERIE", p_intFila);
    const std::string propInicio = propiedad(p_strLibro, "INICIO", p_intFila);
    const std::string propFin = propiedad(p_strLibro, "FIN", p_intFila);
    std::string s;
    // A number that can't be read stays at 0 and is reported with message 30, like one left out.
    long long inicio = 0;
    long long fin = 0;
    r.paso([&] { s = FuncionesIVA::strValor(f, p_colDatos, propSerie); });
    r.paso([&] { inicio = numero(p_colDatos, propInicio); });
    r.paso([&] { fin = numero(p_colDatos, propFin); });
    // Presence and limits come before the comparison of both ends, so a start of 5 with an end of
    // 0 gives 30 on the end and not 32. A start of 50 with an end of 20 gives 32; equal numbers
    // pass, as a range of one invoice.
    if (r.si([&] { return s.empty(); }))
        r.informar<28>(f, propSerie);
    else if (r.si([&] { return kovel::text::len(s) > 8; }))
        r.informar<29>(f, propSerie);
    else if (r.si([&] { return inicio == 0; }))
        r.informar<30>(f, propInicio);
    else if (r.si([&] { return inicio > kNumeroMaximo; }))
        r.informar<31>(f, propInicio);
    else if (r.si([&] { return fin == 0; }))
        r.informar<30>(f, propFin);
    else if (r.si([&] { return fin > kNumeroMaximo; }))
        r.informar<31>(f, propFin);
    else if (r.si([&] { return inicio > fin; }))
        r.informar<32>(f, propInicio);
    return r.ok();
}

// Returns true when there is a repetition, the opposite sense to booSerieUnica. If the search
// fails, fila stays at 0 and nothing is reported.
bool booSerieRepetida(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Serie repetida", p_objListaErrores, false);
    int fila = 0;
    r.paso([&] { fila = filaRepetida(p_colDatos, "EMI"); });
    if (fila == 0)
        return false;
    r.informar<27>(estadoIVA().strFact, propiedad("EMI", "SERIE", fila));
    return true;
}

// The same search for the received book, with message 78 and true when no series is repeated.
bool booSerieUnica(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("booSerieUnica", p_objListaErrores, false);
    int fila = 0;
    r.paso([&] { fila = filaRepetida(p_colDatos, "REC"); });
    if (fila == 0)
        return true;
    r.informar<78>(estadoIVA().strFact, propiedad("REC", "SERIE", fila));
    return false;
}

// Checks one book: first its series against each other, then its rows in order up to the first
// fault. Any book name other than "EMI" is treated as the received one.
bool booValidarFacturas(const std::string& p_strLibro, const CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Validar Facturas", p_objListaErrores, false);
    if (p_strLibro == "EMI") {
        // In the issued book a repeated series ends the check at once. In the received book it
        // only marks the failure, and the rows are still examined.
        if (booSerieRepetida(p_colDatos, p_objListaErrores))
            return false;
    } else if (!booSerieUnica(p_colDatos, p_objListaErrores)) {
        r.fallar();
    }
    // Filled rows must follow each other from row 1. With rows 1, 2 and 4 filled, row 3 sets hueco
    // and row 4 gives message 61; empty rows at the end are no fault.
    bool hueco = false;
    for (int fila = 1; fila <= kFilas; ++fila) {
        if (!booExisteFilaFactura(fila, p_strLibro, p_colDatos)) {
            hueco = true;
            continue;
        }
        if (hueco) {
            r.informar<61>(estadoIVA().strFact, "$GENERAL");
            break;
        }
        if (!booValidarFilaFactura(fila, p_strLibro, p_colDatos, p_objListaErrores)) {
            // The row has already reported its message through its own Reglas, so only the failure
            // is passed on here.
            r.fallar();
            break;
        }
    }
    return r.ok();
}

// Goes through the properties the object manager lists for the invoice object and stops at the
// first one that isn't empty.
bool booExistenLibrosFacturas(const CollectionPtr& p_colDatos)
{
    const std::string& f = estadoIVA().strFact;
    kovel::ErrorTrap trap;
    bool existen = false;
    // A failure ends the search.
    trap.step("Existen libros de facturas", [&] {
        auto nombres = kovel::Collection::create();
        gestorObjetosIVA().ObtenerListaPropiedades(f, nombres);
        const auto instancia = calculos_detalle::instancia(p_colDatos, f);
        for (const auto& n : *nombres) {
            const std::string p = n.value.toText();
            // These two don't count as content: a value in them alone still leaves the books as
            // not existing.
            if (kovel::text::equalsNoCase(p, "EX_EM") || kovel::text::equalsNoCase(p, "EX_REC"))
                continue;
            if (!gestorObjetosIVA().booVacio(f, p, instancia)) {
                existen = true;
                // Leaves only the step, not the function; the result travels in existen. A failure
                // before this point leaves it false.
                return;
            }
        }
    });
    return existen;
}

// Compares the amounts of 390 with the books. Validar_F_LIBFAC calls it after the rows of both
// books have passed and only when the books hold something.
bool booFacturasCorrectas390(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& f = e.strFact;
    Reglas r("booFacturasCorrectas390", p_objListaErrores);
    auto v = [&](const char* p) { return FuncionesIVA::curValor(e.str390, p_colDatos, p); };
    auto emitidaEnBlanco = [&](int fila) { return blanco(serie(p_colDatos, "EMI", fila)); };
    const Currency cero;
    bool noLibros = false;
    r.paso([&] { noLibros = sinLibros(p_colDatos); });

    // Row 1 speaks for the whole book, because booValidarFacturas has already refused gaps between
    // rows.
    if (r.si([&] { return v("TOT_CT") != cero && !noLibros && emitidaEnBlanco(1); }))
        r.informar<53>(f, "$GENERAL");

    // At most one warning on the issued series against the kinds of bases.
    bool bases = false;
    bool especiales = false;
    bool isp = false;
    bool mbc = false;
    r.paso([&] {
        // These bases count only when positive, whereas ISP_BI and MBC_BI count with either sign.
        bases = v("RG_BI4") > cero || v("RG_BI7") > cero || v("RG_BI16") > cero;
        isp = v("ISP_BI") != cero;
        mbc = v("MBC_BI") != cero;
        // True only when both special kinds are present; one of them alone is handled by the last
        // two branches below.
        especiales = isp && mbc;
    });
    // One series is expected for each kind of base, so the case of three kinds comes first and
    // looks at three rows; the others look at two. With ordinary bases and ISP_BI, row 1 filled
    // and row 2 blank, the result is 88. The order matters: after this branch, 86 is left for the
    // two special kinds without ordinary bases.
    if (r.si([&] { return bases && especiales && (emitidaEnBlanco(1) || emitidaEnBlanco(2) || emitidaEnBlanco(3)); }))
        r.informar<90>(f, "$AVISO", "", false);
    else if (r.si([&] { return (emitidaEnBlanco(1) || emitidaEnBlanco(2)) && especiales; }))
        r.informar<86>(f, "$AVISO", "", false);
    else if (r.si([&] { return (emitidaEnBlanco(1) || emitidaEnBlanco(2)) && bases && isp; }))
        r.informar<88>(f, "$AVISO", "", false);
    else if (r.si([&] { return (emitidaEnBlanco(1) || emitidaEnBlanco(2)) && bases && mbc; }))
        r.informar<89>(f, "$AVISO", "", false);

    if (r.si([&] { return v("ID_TOT") != cero && !noLibros && blanco(serie(p_colDatos, "REC", 1)); }))
        r.informar<55>(f, "$AVISO", "", false);
    return r.ok();
}

// Both tests only warn, and both can apply at once: ADQ_IMP_ACT_FIJOS and REG_BIENES_INV count as
// deductions in the second but are not looked at in the first.
bool booFacturasCorrectas391(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& f = e.strFact;
    Reglas r("booFacturasCorrectas391", p_objListaErrores);
    auto v = [&](const char* p) { return FuncionesIVA::curValor(e.str391, p_colDatos, p); };
    const Currency cero;
    // Issued books as stored (a series of spaces is present) without any
    // quota or deduction.
    if (r.si([&] {
            // Looks at all twelve rows, not just the first, and any stored text is enough.
            bool emitidas = false;
            for (int fila = 1; fila <= kFilas; ++fila)
                if (!serie(p_colDatos, "EMI", fila).empty())
                    emitidas = true;
            return emitidas && v("CUOTA_IVA_DEVENGADO") == cero && v("IVA_DED_OPER_INT") == cero &&
                   v("IVA_DED_IMPORT") == cero && v("IVA_DED_ADQ_INTR") == cero && v("REGUL_BIENES_INV") == cero;
        }))
        r.informar<59>(f, "$AVISO", "", false);
    // Deductions without a received book.
    if (r.si([&] {
            // Any amount other than zero counts, negative ones included, so that a regularisation
            // in either direction calls for a received book.
            const bool deducciones = v("ADQ_IMP_ACT_FIJOS") != cero || v("REG_BIENES_INV") != cero ||
                                     v("IVA_DED_OPER_INT") != cero || v("IVA_DED_IMPORT") != cero ||
                                     v("IVA_DED_ADQ_INTR") != cero || v("REGUL_BIENES_INV") != cero;
            return deducciones && !sinLibros(p_colDatos) && blanco(serie(p_colDatos, "REC", 1));
        }))
        r.informar<60>(f, "$AVISO", "", false);
    return r.ok();
}

// Each stage runs only if the one before lets it: the rows of both books, then, for 390 and 391
// alone, the books against the model's amounts. The books' own checks come before the "no books"
// mark is read, so that mark doesn't excuse faulty rows.
bool Validar_F_LIBFAC(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    Reglas r("Validar_F_LIBFAC", p_objListaErrores);
    // The issued book first; a failed one leaves the received book alone.
    for (const char* libro : {"EMI", "REC"}) {
        // Starts as true, so a step that throws is left to paso and doesn't end the loop as a
        // failed book would.
        bool correcto = true;
        r.paso([&] { correcto = booValidarFacturas(libro, p_colDatos, p_objListaErrores); });
        if (!correcto) {
            r.fallar();
            return false;
        }
    }
    std::string modelo;
    r.paso([&] { modelo = FuncionesIVA::strValor(e.strComun, p_colDatos, "MODELO"); });
    // Other models have nothing to compare the books with. A model that couldn't be read is empty
    // and also ends here.
    if (modelo != "390" && modelo != "391")
        return r.ok();
    const std::string& objeto = modelo == "390" ? e.str390 : e.str391;
    // Used only at the end, where it excuses a model without activity from having books.
    const bool sinActividad = booCampoMarcado(p_colDatos, objeto, "SIN_ACT");
    bool noLibros = false;
    r.paso([&] { noLibros = sinLibros(p_colDatos); });
    // With the mark set, neither missing books nor their relation to the amounts is examined.
    if (noLibros)
        return r.ok();
    if (booExistenLibrosFacturas(p_colDatos)) {
        bool correcto = true;
        r.paso([&] {
            correcto = modelo == "390" ? booFacturasCorrectas390(p_colDatos, p_objListaErrores)
                                       : booFacturasCorrectas391(p_colDatos, p_objListaErrores);
        });
        // The function called has its own Reglas, so its failure has to be repeated on this one.
        if (!correcto)
            r.fallar();
        return r.ok();
    }
    // Reached when the books are empty and the mark isn't set: the user must either fill them in,
    // set the mark or declare no activity.
    if (!sinActividad)
        r.informar<56>(objeto, "$GENERAL");
    return r.ok();
}

} // namespace ValidacionesIVA
