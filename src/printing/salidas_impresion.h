// The outputs the print engine draws on, as the engine sees them: the page
// generator of file mode (records every page in a page-record file), the
// process-wide printer output of printer mode (module B_PRINTER), the
// watermark pictures, the preview window, and the services that print or
// join a finished page-record file. Their real forms live beside the engine
// and are installed by the program; tests install recording doubles. With
// nothing installed, file mode cannot start, no printer is installed, there
// is no preview, and printing or joining a page-record file fails with a box.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ClsProcesadorImpresion;
class clsGesDocZEV;

namespace impresion {

// A watermark picture held by a print processor ("picBorrador": copy not
// valid for filing; "picDesarrollo": development build).
struct Imagen {
    std::string strNombre;
};

// The page generator of file mode (the hidden form F_PROCESADOR_DOC).
class GeneradorPaginas {
public:
    virtual ~GeneradorPaginas() = default;
    virtual bool booModoGeneracionFicXML() const = 0;
    virtual std::string strFicheroDOC() const = 0;
    virtual bool booIniciarDOC(const std::string& p_strCarpeta, const std::string& p_strTipoEjemplar,
                               const std::string& p_strReferencia, std::int32_t p_lngModo,
                               ClsProcesadorImpresion* p_objPi, const std::string& p_strFicheroXML,
                               const kovel::CollectionPtr& p_colValoresObjetoPropiedad) = 0;
    virtual void NuevaPagina() = 0;
    virtual void FinDocumento() = 0;
    virtual bool booCargarPreimpreso(const std::string& p_strRuta, const std::string& p_strNumHoja,
                                     const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                                     const std::string& p_strEspecial, const std::string& p_strCodigo,
                                     const std::string& p_strIdPagFtoComun) = 0;
    virtual bool booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strValor,
                                  const std::string& p_strTipo, const std::string& p_strContador,
                                  std::int32_t p_lngSecuencia, bool p_booPrueba, std::int32_t p_lngPartidaNumero,
                                  const std::string& p_strPartidaTipo, const std::string& p_strListaMarca,
                                  const std::string& p_strListaId, const std::string& p_strListaTipo,
                                  const std::string& p_strListaFtoComun, bool p_booRegistrarXML) = 0;
    virtual void Cerrar() = 0;
};

using FabricaGeneradorPaginas = std::function<std::unique_ptr<GeneradorPaginas>()>;
// Installs the maker of page generators; returns the previous one.
FabricaGeneradorPaginas installFabricaGeneradorPaginas(FabricaGeneradorPaginas p_fabrica);
std::unique_ptr<GeneradorPaginas> nuevoGeneradorPaginas();

// Why the printer's document could not be made: the file (or folder) or the
// printer it was for, and the system's error number (0 when the system gave
// none, as when a printer refuses a job).
struct FalloDocumento {
    std::string strDestino;
    int lngErrno = 0;
};

// The printer output: the one current printer of the process.
//
// A document that cannot be made (its file cannot be created or written,
// the printer refuses it) fails as a whole: the output shows one box, draws
// nothing more of it, and reports the failure from then until the next
// document starts, so that whoever printed it learns that it was not
// printed, also after it was ended.
class SalidaImpresora {
public:
    virtual ~SalidaImpresora() = default;
    virtual bool booSeleccionarImpresora(const std::string& p_strImpresora) = 0;
    virtual bool booInicializarImpresora(const std::string& p_strImpresora, std::int32_t p_lngOrientacion) = 0;
    virtual void EstablecerOrientacion(std::int32_t p_lngOrientacion) = 0;
    virtual void Impresora_ImprimirPreimpreso(const std::string& p_strRuta) = 0;
    virtual void Impresora_ImprimirPictureConTransparencia(const Imagen& p_pic, std::int32_t p_lngX,
                                                          std::int32_t p_lngY) = 0;
    virtual void Impresora_ImprimirValor(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngX, std::int32_t p_lngY,
                                         const std::string& p_strTipo, const std::string& p_strValor) = 0;
    virtual void Impresora_NuevaPagina() = 0;
    virtual void Impresora_FinDocumento() = 0;
    // The failure of the current document, or of the last one ended.
    virtual std::optional<FalloDocumento> falloDocumento() const { return std::nullopt; }
    // The name the next documents take (a PDF file's name) until another is
    // given; empty: the printer's own.
    virtual void NombreDocumento(const std::string& /*p_strNombre*/) {}
};

// Installs the printer output; returns the previous one.
std::shared_ptr<SalidaImpresora> installSalidaImpresora(std::shared_ptr<SalidaImpresora> p_salida);

// The preview window (F_PREVIEW) as the processor drives it.
class VentanaPreview {
public:
    virtual ~VentanaPreview() = default;
    virtual void Configurar(const std::string& p_strImpresora, const std::string& p_strReferencia,
                            bool p_booMostrarEjemplarNoValido, ClsProcesadorImpresion* p_objPI,
                            const std::string& p_strFichero, std::int32_t p_lngTipoPreview) = 0;
    virtual void Mostrar() = 0;          // not modal
    virtual bool booActivo() const = 0;
    virtual bool booImprimir() const = 0;
};
using FabricaVentanaPreview = std::function<std::unique_ptr<VentanaPreview>()>;
FabricaVentanaPreview installFabricaVentanaPreview(FabricaVentanaPreview p_fabrica);
std::unique_ptr<VentanaPreview> nuevaVentanaPreview();

// The document viewer (F_DOC_ZEV) as the container manager drives it: the
// manager hands itself over, has a file opened silently, shows the window
// modeless and waits while it is active.
class VentanaDocZEV {
public:
    virtual ~VentanaDocZEV() = default;
    virtual void objGesDoc(clsGesDocZEV* p_objGesDoc) = 0;
    // An empty name lets the user pick a file; p_booMostrar False loads
    // without showing anything.
    virtual bool booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar) = 0;
    virtual void Mostrar() = 0;          // not modal
    virtual bool booActivo() const = 0;
};
using FabricaVentanaDocZEV = std::function<std::unique_ptr<VentanaDocZEV>()>;
// Installs the maker of document viewers; returns the previous one.
FabricaVentanaDocZEV installFabricaVentanaDocZEV(FabricaVentanaDocZEV p_fabrica);
std::unique_ptr<VentanaDocZEV> nuevaVentanaDocZEV();

// Printing a whole page-record file and appending one to another.
struct ServiciosFicheroImpresion {
    std::function<bool(ClsProcesadorImpresion&, const std::string& p_strFichero, const std::string& p_strImpresora,
                       bool p_booEndDoc)>
        booImprimirDocumentoFichero;
    std::function<bool(const std::string& p_strDestino, const std::string& p_strOrigen)> booAgregarFicImpresion;
};
ServiciosFicheroImpresion installServiciosFicheroImpresion(ServiciosFicheroImpresion p_servicios);
const ServiciosFicheroImpresion& serviciosFicheroImpresion();

// The pseudo-random fraction in [0, 1) behind the temporary folder names.
using FuenteAleatoria = std::function<double()>;
FuenteAleatoria installFuenteAleatoria(FuenteAleatoria p_fuente);
double fraccionAleatoria();

} // namespace impresion

// The printer output procedures the engine calls; each forwards to the
// installed output. Without one there is no printer: the selection and the
// start fail, and drawing does nothing.
namespace B_PRINTER {
bool booSeleccionarImpresora(const std::string& p_strImpresora);
bool booInicializarImpresora(const std::string& p_strImpresora, std::int32_t p_lngOrientacion);
void EstablecerOrientacion(std::int32_t p_lngOrientacion);
void Impresora_ImprimirPreimpreso(const std::string& p_strRuta);
void Impresora_ImprimirPictureConTransparencia(const impresion::Imagen& p_pic, std::int32_t p_lngX, std::int32_t p_lngY);
void Impresora_ImprimirValor(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngX, std::int32_t p_lngY,
                             const std::string& p_strTipo, const std::string& p_strValor);
void Impresora_NuevaPagina();
void Impresora_FinDocumento();
// The failure of the printer's current document, or of the last one ended.
std::optional<impresion::FalloDocumento> FalloDocumento();
// The name the printer's next documents take (a PDF file's name).
void NombreDocumento(const std::string& p_strNombre);
} // namespace B_PRINTER
