// Fuzz target: the decoded text of a document file of the XML form (ZEX)
// read by the container manager: sections, REG and SUBREG lines, and the
// page-record lines they carry taken into documents. No input may crash or
// hang, and the reading writes nothing anywhere.
#include "fuzz_support.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/traza.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

class PruebasGesDocZEV {
public:
    static bool cargarXML(clsGesDocZEV& g, const std::string& fichero,
                          std::vector<std::shared_ptr<clsDocZEV>>& documentos, kovel::CollectionPtr& traza)
    {
        return g.booCargarDeFicheroXML(fichero, documentos, traza);
    }
};

namespace {

struct EntornoZEX {
    std::string carpeta;
    std::string fichero;
    clsGesDocZEV gestor;

    EntornoZEX()
    {
        carpeta = kovel::fuzz::scratchFolder() + "/zex";
        fichero = carpeta + "/DOCUMENTO.TXT";
        std::filesystem::create_directories(carpeta + "/biblioteca");
        gestor.strBiblioteca = carpeta + "/biblioteca";
        kovel::fuzz::silenceBoxes();
        B_FUN_IMAGEN::booLogActivo(true);
    }
    ~EntornoZEX()
    {
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
};

int ficherosBajo(const std::string& carpeta)
{
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
        n += e.is_regular_file() ? 1 : 0;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static EntornoZEX e;
    std::FILE* f = std::fopen(e.fichero.c_str(), "wb");
    std::fwrite(datos, 1, tamano, f);
    std::fclose(f);

    std::vector<std::shared_ptr<clsDocZEV>> documentos;
    kovel::CollectionPtr traza;
    PruebasGesDocZEV::cargarXML(e.gestor, e.fichero, documentos, traza);
    for (const auto& d : documentos) {
        kovel::fuzz::check(d != nullptr, "every document is made");
        kovel::fuzz::check(d->lngNumRegsRIM() >= 0, "the line count is whole");
        (void)d->strCodigoDocumento();
        (void)d->strVersionDocumento();
    }
    kovel::fuzz::check(ficherosBajo(e.carpeta) == 1, "reading a document file writes nothing");
    return 0;
}
