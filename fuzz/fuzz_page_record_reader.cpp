// Fuzz target: a page-record file from outside (another machine, a document
// container) read by every reader of the print engine: lines split and
// parsed, the page index built and each page loaded by its position, the file
// appended to another, and printed whole on a printer that only records. No
// input may crash, hang or read outside the file.
#include "fuzz_support.h"
#include "printing/b_impresion.h"
#include "printing/fun_imagen.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class ImpresoraMuda : public impresion::SalidaImpresora {
public:
    bool booSeleccionarImpresora(const std::string&) override { return true; }
    bool booInicializarImpresora(const std::string&, std::int32_t) override { return true; }
    void EstablecerOrientacion(std::int32_t) override {}
    void Impresora_ImprimirPreimpreso(const std::string& p) override { n += p.size(); }
    void Impresora_ImprimirPictureConTransparencia(const impresion::Imagen&, std::int32_t x, std::int32_t y) override
    {
        n += static_cast<std::size_t>(x + y);
    }
    void Impresora_ImprimirValor(ClsProcesadorImpresion&, std::int32_t x, std::int32_t y, const std::string& t,
                                 const std::string& v) override
    {
        n += static_cast<std::size_t>(x) + static_cast<std::size_t>(y) + t.size() + v.size();
    }
    void Impresora_NuevaPagina() override {}
    void Impresora_FinDocumento() override {}
    std::size_t n = 0;
};

struct Entorno {
    std::string carpeta;
    std::string fichero;
    std::string destino;
    std::unique_ptr<ClsProcesadorImpresion> pi = std::make_unique<ClsProcesadorImpresion>();

    Entorno()
    {
        carpeta = kovel::fuzz::scratchFolder() + "/registros";
        std::filesystem::create_directories(carpeta);
        fichero = carpeta + "/ENTRADA.TXT";
        destino = carpeta + "/DESTINO.TXT";
        kovel::fuzz::silenceBoxes();
        impresion::installSalidaImpresora(std::make_shared<ImpresoraMuda>());
        // Backgrounds named in the input are looked up here: keep one real file.
        std::FILE* f = std::fopen((carpeta + "/F.SVG").c_str(), "wb");
        std::fputs("<svg/>", f);
        std::fclose(f);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static Entorno e;
    namespace fi = B_FUN_IMAGEN;
    std::FILE* f = std::fopen(e.fichero.c_str(), "wb");
    std::fwrite(datos, 1, tamano, f);
    std::fclose(f);
    std::remove(e.destino.c_str());

    const std::string texto = kovel::fuzz::input(datos, tamano);
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        std::string tipo;
        std::string resto;
        if (fi::booDescomponerRegistroImpresion(texto.substr(inicio, fin - inicio), tipo, resto))
            fi::colObtenerValoresRegistro(resto);
        inicio = fin + 1;
    }

    fi::ListaPropiedadesPtr doc;
    if (auto indice = fi::colCargarIndicePaginas(e.fichero, doc)) {
        int n = 0;
        for (const auto& entrada : *indice) {
            if (++n > 64)
                break;
            if (auto p = fi::colCargarPagina_PorIndice(e.fichero, *entrada)) {
                std::string ruta;
                fi::booObtenerPreimpreso(doc.get(), p.get(), e.carpeta, ruta, false);
            }
        }
    }
    fi::booAgregarFicImpresion(e.fichero, e.destino);
    B_Impresion::booImprimirDocumentoFichero(*e.pi, e.fichero, "", true);
    return 0;
}
