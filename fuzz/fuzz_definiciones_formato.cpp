// Definition rows taken from the input (one row a line, columns split at
// "|"), loaded as a format set, then every format built in each mode and
// the built records read back: a built record is empty or exactly as long
// as its format, and nothing crashes or reads outside a record. Sets whose
// tables would repeat beyond 200 rows or whose records pass 20,000
// characters are left unbuilt: such rows are authored, not read from
// outside, and only make the run slow.
#include "fuzz_support.h"
#include "registros_fuzz_support.h"

#include "records/formato.h"
#include "records/tabla.h"

#include "platform/text.h"

using namespace kovel;
using registros::clsProcesadorFicheros;

namespace {

bool razonable(const registros::ClsFormato& f)
{
    if (f.lnglongitud() > 20000 || f.lnglongitud() < 0) return false;
    for (const auto& e : *f.colCampos()) {
        const auto t = std::dynamic_pointer_cast<registros::clsTabla>(registros::elemento(e.value));
        if (t && (t->lngFilas() > 200 || t->lngFilas() < -200)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    static fuzz::BaseDefiniciones base;
    std::vector<fuzz::FilaDefinicion> filas;
    for (const std::string& linea : text::split(fuzz::input(data, size), "\n")) {
        if (filas.size() >= 40) break;
        filas.push_back(text::split(linea, "|"));
    }
    clsProcesadorFicheros p;
    (void)base.cargar(filas, p);

    for (const auto& e : *p.colFormatos()) {
        const auto f = e.value.objectAs<registros::ClsFormato>();
        if (!f || !razonable(*f)) continue;
        const std::string tipo = f->strNombre();
        auto valores = Collection::create();
        for (int k = 0; k < 12; ++k) valores->add(Value(std::to_string(k * 7) + "ñ"), "K_" + std::to_string(k));
        auto lista = Collection::create();
        for (int k = 0; k < 12; ++k) lista->add(Value(std::to_string(k)));
        const std::string construidos[] = {p.strMAC_FTO(tipo, valores, Collection::create()),
                                           p.strCOL_FTO(tipo, lista), p.strMAO_FTO(tipo, valores),
                                           p.strMAVAC_FTO(tipo)};
        for (const std::string& r : construidos) {
            fuzz::check(r.empty() || text::len(r) == f->lnglongitud(), "a built record is not of its format's length",
                        tipo + ": " + r);
            auto datos = Collection::create();
            (void)p.booFTO_COL(r, datos);
            std::string nombre = tipo;
            (void)p.booFTO_MAO(r, datos, nombre);
            (void)p.booFTO_MAC(r, datos, nombre);
            (void)p.booFTO_MAP(r, datos);
            (void)p.strCorregirErroresFormato(r, tipo, Collection::create());
            for (const auto& c : *f->colCampos()) (void)p.strFTO_ExtraerCampo(r, c.key, "", 1, tipo);
        }
    }
    return 0;
}
