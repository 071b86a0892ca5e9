// The update descriptor reader: any text is read without a crash; a
// descriptor that passes carries the mark, two reports, a version other
// than 0.0 and a date, and one that fails always says why.
#include "external_fuzz_support.h"

#include "external/cls_actualizacion.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::scratchFolder();
    const std::string in = fuzz::input(data, size);
    clsActualizacion a;
    a.strMarcaEsperada = "4821";
    const bool ok = a.booLeerTexto(in);
    if (ok) {
        fuzz::check(a.strCheck == "4821", "a descriptor without the mark passed");
        fuzz::check(a.colInforme("C").has_value() && a.colInforme("E").has_value(), "a report is missing");
        fuzz::check(a.lngAppMajor != 0 || a.lngAppMinor != 0, "version 0.0 passed");
        fuzz::check(!a.strDate.empty(), "a descriptor without a date passed");
    } else {
        fuzz::check(!a.strMensajeError.empty(), "a refusal without its reason");
    }
    a.strDescripcionVersion();
    a.lngVersionUnica();
    return 0;
}
