// Fuzz target: an XRP field list from outside read by the print engine's
// reader. Any bytes read without a fault, and every field read has a name
// that is upper case and not empty, and a value without double quotes,
// apostrophes, tabs, CR or LF.
#include "external_fuzz_support.h"

#include "platform/text.h"
#include "printing/parser_xrp.h"
#include "printing/traza.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool traza = [] {
        B_FUN_IMAGEN::booLogActivo(true);
        return true;
    }();
    (void)traza;
    const std::string folder = fuzz::scratchFolder();
    const std::string fichero = folder + "/campos.xrp";
    fuzz::writeBytes(fichero, fuzz::input(data, size));
    CollectionPtr errores;
    const CollectionPtr campos = clsParserXML().colObtenerDatosXRP(fichero, errores);
    fuzz::check(campos != nullptr, "a readable file gives no collection");
    for (const auto& e : *campos) {
        const auto campo = e.value.objectAs<Collection>();
        fuzz::check(campo != nullptr, "a field is not a collection");
        const std::string nombre = campo->item("NOMBRE").toText();
        const std::string valor = campo->item("VALOR").toText();
        fuzz::check(!nombre.empty(), "a field without a name");
        fuzz::check(nombre == text::ucase(nombre), "a name not in upper case", nombre);
        fuzz::check(e.key == nombre, "a field under another key than its name", nombre);
        fuzz::check(valor.find_first_of("\"'\t\r\n") == std::string::npos, "a value keeps a forbidden character",
                    valor);
    }
    return 0;
}
