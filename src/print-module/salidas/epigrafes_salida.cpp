// Activity headings of models 310 and 391 on the output (see
// epigrafes_salida.h).
#include "print-module/salidas/epigrafes_salida.h"

#include "print-module/salidas/acceso_valores.h"
#include "print-module/salidas/valores_pdf.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <initializer_list>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

namespace salidas {

namespace {

// Prepares the activity headings of two models in place, in the declaration's own collection. One
// Epigrafes object per call carries the context, the model's object name and a single trap, and
// each step runs through paso under the same title, so ok() at the end answers for the whole
// sequence. Blanking comes before splitting, because dividir derives the section, code and number
// from whatever EPIGRAFE_k holds by then.
class Epigrafes {
public:
    Epigrafes(Contexto& c, const CollectionPtr& v, const char* modelo, const char* titulo)
        : ctx(c), colValores(v), objeto(modelo), titulo(titulo) {}

    bool paso(const std::function<void()>& f) { return trap.step(titulo, f); }
    bool ok() const { return trap.ok(); }

    std::string texto(const std::string& o, const std::string& p) { return valores::texto(ctx, colValores, o, p); }
    Currency importe(const std::string& p) { return valores::importe(ctx, colValores, objeto, p); }
    // A text of blanks alone counts as no content.
    bool hayContenido(const std::string& o, const std::string& p) { return !text::trim(texto(o, p)).empty(); }
    bool noCero(const std::string& p) { return importe(p) != Currency(); }

    void vaciarTexto(const std::string& o, const std::string& p) { valores::asignar(ctx, colValores, o, p, Value("")); }
    void vaciarImporte(const std::string& p) { valores::asignar(ctx, colValores, objeto, p, Value(Currency())); }

    // The heading k split into section and code, and its whole number.
    void dividir(int k)
    {
        const std::string n = std::to_string(k);
        paso([&] {
            // The trimmed heading is written back first, so a leading blank cannot end up as the
            // section character.
            const std::string epigrafe = text::trim(texto(objeto, "EPIGRAFE_" + n));
            valores::asignar(ctx, colValores, objeto, "EPIGRAFE_" + n, Value(epigrafe));
            const bool lleno = !epigrafe.empty();
            valores::asignar(ctx, colValores, objeto, "EPI_SEC_" + n, Value(lleno ? text::left(epigrafe, 1) : ""));
            // The code is everything from the second character on: "16731" gives section "1" and
            // code "6731". An empty heading empties both parts, so no earlier split stays behind.
            valores::asignar(ctx, colValores, objeto, "EPI_COD_" + n, Value(lleno ? text::mid(epigrafe, 2) : ""));
        });
        // A step of its own, run after the split because it reads the EPI_COD_ value just stored.
        paso([&] { numero("EPI_COD_" + n, "EPIGRAFE_PDF_" + n); });
    }

    void numero(const std::string& origen, const std::string& destino)
    {
        // An empty source stores 0 directly and does not reach AsignarEpigrafePDF.
        if (text::trim(texto(objeto, origen)).empty())
            valores::asignar(ctx, colValores, objeto, destino, Value(std::int32_t(0)));
        else
            AsignarEpigrafePDF(ctx, objeto, origen, destino, colValores);
    }

    Contexto& ctx;
    CollectionPtr colValores;
    std::string objeto;

private:
    // Held as a pointer, not copied, so the text must outlive the object; both callers pass
    // literals.
    const char* titulo;
    kovel::ErrorTrap trap;
};

} // namespace

bool booObtenerEpigrafes391(Contexto& p_ctx, const CollectionPtr& p_colValores)
{
    Epigrafes e(p_ctx, p_colValores, "DEC_391", "Obtener Epigrafes 391");
    // 1. First heading without module amount.
    e.paso([&] {
        // The zero module amount is the condition; the other three tests only avoid writing when
        // there is nothing to blank.
        if (e.importe("MODULO_1_1") == Currency() &&
            (e.hayContenido("DEC_391", "EPIGRAFE_1") || e.noCero("IND_CORR_1") || e.noCero("PORCENT_CUOTA_MIN_1"))) {
            e.vaciarTexto("DEC_391", "EPIGRAFE_1");
            e.vaciarImporte("IND_CORR_1");
            e.vaciarImporte("PORCENT_CUOTA_MIN_1");
        }
    });
    // 2. First activity without income.
    e.paso([&] {
        if (e.importe("VOL_INGR_ACT_1") == Currency() &&
            (e.hayContenido("DECLARACION", "ACTIVIDAD_1") || e.noCero("IND_CUOTA_1") ||
             e.noCero("CUOTA_SOPORT_AG_1"))) {
            e.vaciarTexto("DECLARACION", "ACTIVIDAD_1");
            e.vaciarImporte("IND_CUOTA_1");
            e.vaciarImporte("CUOTA_SOPORT_AG_1");
        }
    });
    // 3. Headings split.
    for (int k = 1; k <= 5; ++k)
        e.dividir(k);
    // 4. Activity headings as numbers.
    for (int k = 1; k <= 3; ++k)
        e.paso([&] { e.numero("EPI_ACT_" + std::to_string(k), "EPI_ACT_PDF_" + std::to_string(k)); });
    return e.ok();
}

bool booObtenerEpigrafes310(Contexto& p_ctx, const CollectionPtr& p_colValores)
{
    Epigrafes e(p_ctx, p_colValores, "DEC_310", "Obtener Epigrafes 310");
    // 1. First heading without module amount.
    e.paso([&] {
        if (e.importe("MODULO_1_1") == Currency() &&
            (e.hayContenido("DEC_310", "EPIGRAFE_1") || e.noCero("IND_CORR_1") || e.noCero("PORCEN_EPI_1"))) {
            e.vaciarTexto("DEC_310", "EPIGRAFE_1");
            e.vaciarImporte("IND_CORR_1");
            e.vaciarImporte("PORCEN_EPI_1");
            e.vaciarImporte("INGR_EPI_1");
        }
    });
    // 2. The sixth heading is handed on as entered: which of its amounts
    // must be 0 for a blanking is not settled.
    // 3. Activities without quarterly income.
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        e.paso([&] {
            const bool sinActividad = valores::logico(p_ctx, p_colValores, "DEC_310", "SIN_ACT");
            // Income in the quarter leaves the row as entered; the return ends this row's step
            // only, and the loop goes on with the next.
            if (e.importe("INGR_TRIM_" + n) != Currency())
                return;
            // A row with no activity text and both amounts at zero is left alone, which in row 3
            // also keeps INGR_ACT_3.
            if (!(e.hayContenido("DECLARACION", "ACTIVIDAD_" + n) || e.noCero("IND_CUOTA_" + n) ||
                  e.noCero("PORCEN_ACT_" + n)))
                return;
            // Only row 1 can lose its activity text, and only with SIN_ACT set; the other rows
            // keep theirs while their amounts go to zero.
            if (k == 1 && sinActividad)
                e.vaciarTexto("DECLARACION", "ACTIVIDAD_1");
            e.vaciarImporte("IND_CUOTA_" + n);
            e.vaciarImporte("PORCEN_ACT_" + n);
            // The comparison ignores case and outer blanks, so " varias " also keeps INGR_ACT_3.
            if (k == 3 && text::ucaseTrim(e.texto("DECLARACION", "ACTIVIDAD_3")) != "VARIAS")
                e.vaciarImporte("INGR_ACT_3");
        });
    }
    // 4. Headings split.
    for (int k = 1; k <= 6; ++k)
        e.dividir(k);
    return e.ok();
}

} // namespace salidas
