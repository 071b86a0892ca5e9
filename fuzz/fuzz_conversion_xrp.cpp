// Fuzz target: bytes split into an XRP field list and four definition files
// (DOCS, PAGS, CPOS, FXML; at the first four NUL bytes), converted into page
// records for the form "M1". Any input converts or fails without a fault,
// and every record line produced parses back with the page-record readers:
// a DOC, PAG or CAM type and a property list.
#include "external_fuzz_support.h"

#include "printing/conversor_formatos.h"
#include "printing/fun_imagen.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    const std::string entrada = fuzz::input(data, size);
    std::vector<std::string> partes;
    std::size_t desde = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t nul = entrada.find('\0', desde);
        if (nul == std::string::npos)
            break;
        partes.push_back(entrada.substr(desde, nul - desde));
        desde = nul + 1;
    }
    partes.push_back(entrada.substr(std::min(desde, entrada.size())));
    while (partes.size() < 5)
        partes.push_back({});
    const char* nombres[] = {"/f.xrp", "/DOCS.TXT", "/PAGS.TXT", "/CPOS.TXT", "/FXML.TXT"};
    for (int i = 0; i < 5; ++i)
        fuzz::writeBytes(folder + nombres[i], partes[static_cast<std::size_t>(i)]);

    clsConversorFormatos conversor;
    conversor.booOmitirMsgCampoNoEncontrado = true;
    CollectionPtr registros = Collection::create();
    CollectionPtr errores;
    std::string rim;
    bool falta = false;
    conversor.booXRP_to_RIM(folder + nombres[0], folder + nombres[1], folder + nombres[2], folder + nombres[3],
                            folder + nombres[4], rim, "AB", "R2", "M1", "C", true, registros, errores, falta);
    for (const auto& r : *registros) {
        const std::string linea = r.value.toText();
        std::string tipo, datos;
        fuzz::check(B_FUN_IMAGEN::booDescomponerRegistroImpresion(linea, tipo, datos), "a line without a type", linea);
        fuzz::check(tipo == "DOC" || tipo == "PAG" || tipo == "CAM", "a line of another type", linea);
        fuzz::check(B_FUN_IMAGEN::colObtenerValoresRegistro(datos) != nullptr, "a line that does not parse back", linea);
    }
    return 0;
}
