// The container manager's loading of document files and its viewer; see
// cls_ges_doc_zev.h.
#include "printing/cls_ges_doc_zev.h"

#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"
#include "digest/cls_b64.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ftp.h"
#include "printing/fic_imp.h"
#include "printing/fichero_trabajo.h"
#include "printing/salidas_impresion.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

namespace text = kovel::text;

namespace {

std::int64_t longitudFicheroCarga(const std::string& p_strRuta)
{
    return kovel::files::fileLength(kovel::paths::nativePath(p_strRuta)).value_or(-1);
}

} // namespace

bool clsGesDocZEV::booDescomprimir(const std::string& p_strArchivo, const std::string& p_strDestino,
                                   kovel::CollectionPtr& p_colErrores)
{
    try {
        if (!objInterfaz)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object variable or With block variable not set");
        auto parametros = kovel::Collection::create();
        parametros->add(kovel::Value(p_strArchivo), "FIC_ZIP");
        parametros->add(kovel::Value(p_strDestino), "FICHERO");
        return objInterfaz->booEjecutarServicio("ZIP", "DESCOMPRIMIR", parametros, p_colErrores);
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), "booDescomprimir", p_colErrores, true);
        return false;
    }
}

bool clsGesDocZEV::booCargar(const std::string& p_strArchivo, Documentos& p_colDocumentos)
{
    static const char* proc = "booCargar";
    kovel::CollectionPtr traza = kovel::Collection::create();
    p_colDocumentos.clear();
    bool bien = true;
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, traza, false);
        bien = false;
    };
    // Each step traps its own run-time failure and the next one runs.
    auto paso = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            B_FUN_IMAGEN::LogAgregarError(e.what(), proc, traza, true);
            bien = false;
        }
    };
    {
        // A: the unpacked member; B: its decoded bytes.
        impresion::FicheroTrabajo A, B;
        paso([&] {
            A.ruta() = ZEG_FIC::strNombreFicheroTemporal("ZE1");
            B.ruta() = ZEG_FIC::strNombreFicheroTemporal("ZE2");
            if (A.ruta().empty() || B.ruta().empty())
                error("No se pudo crear un archivo temporal.");
        });
        paso([&] { B_FUN_IMAGEN::LogAgregarInfo("Descompresión " + A.ruta(), proc, traza); });
        if (bien)
            paso([&] {
                if (!booDescomprimir(p_strArchivo, A.ruta(), traza))
                    bien = false;
            });
        if (bien)
            paso([&] {
                B_FUN_IMAGEN::LogAgregarInfo("Decodificación B64", proc, traza);
                clsB64 decodificador;
                if (!decodificador.booInicializarModoKorvan())
                    error("Error de inicialización");
                else if (!decodificador.booDecodificarFichero(kovel::paths::nativePath(A.ruta()),
                                                              kovel::paths::nativePath(B.ruta())))
                    error("Error de decodificación");
            });
        if (bien)
            paso([&] {
                bool cargado = false;
                if (text::ucaseTrim(ZEG_FIC::strExtraerExtension(p_strArchivo)) == "ZEX") {
                    B_FUN_IMAGEN::LogAgregarInfo("Carga ZEX", proc, traza);
                    cargado = booCargarDeFicheroXML(B.ruta(), p_colDocumentos, traza);
                } else {
                    B_FUN_IMAGEN::LogAgregarInfo("Carga ZEV", proc, traza);
                    cargado = booCargarDeFicheroZEV(B.ruta(), p_colDocumentos, traza);
                }
                if (!cargado)
                    error("Error al cargar");
            });
    }
    B_FUN_IMAGEN::booLogGuardar(traza, "ZEV-LOAD");
    return bien;
}

bool clsGesDocZEV::booCargarDeFicheroZEV(const std::string& p_strFichero, Documentos& p_colDocumentos,
                                         kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "booCargarDeFicheroZEV";
    bool bien = true;
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, p_colErrores, false);
        bien = false;
    };
    try {
        clsFicIMP fic;
        if (!fic.booCargarFormato(objDTB, p_colErrores, "FORMATO_ZEV"))
            error("Error al cargar el formato.");
        bool guardar = false;
        if (bien && !fic.booCargar(p_strFichero, *this, guardar, p_colErrores))
            error("Error al cargar " + p_strFichero);
        const std::size_t primero = p_colDocumentos.size();
        if (bien && !booCargarDeColeccionZEV(fic.colRegsRIM, p_colDocumentos, strBiblioteca, fic.colArchivosWMF,
                                             fic.colVariables, p_colErrores))
            bien = false;
        if (bien)
            for (std::size_t i = primero; i < p_colDocumentos.size(); ++i)
                if (!booLocalizarPreimpresos(*p_colDocumentos[i], fic.objFTP, p_colErrores))
                    bien = false;
        // A second-form container is saved again in the first form; the
        // copy goes over the working file it was read from, never over the
        // caller's own container.
        // A save that fails has told why in its own trace ("ZEV-SAVE") and
        // leaves the working file as it was; only a failed copy fails the
        // load.
        if (bien && guardar && p_colDocumentos.size() > primero) {
            impresion::FicheroTrabajo temporal(ZEG_FIC::strNombreFicheroTemporal("ZEV"));
            if (temporal.ruta().empty() || !p_colDocumentos[primero]->booGuardar(temporal.ruta(), *this))
                B_FUN_IMAGEN::LogAgregarError("No se pudo guardar de nuevo el documento cargado.", proc, p_colErrores,
                                              false);
            else if (!ZEG_FIC::booCopiarFichero(temporal.ruta(), p_strFichero))
                error("Error al copiar '" + temporal.ruta() + "' a '" + p_strFichero + "'");
        }
    } catch (const std::exception& e) {
        kovel::showInformation(proc, e.what());
        bien = false;
    }
    return bien;
}

kovel::CollectionPtr clsGesDocZEV::colBuscarPreimpreso(const kovel::CollectionPtr& p_colArchivosWMF,
                                                       const std::string& p_strCodigo)
{
    try {
        if (!p_colArchivosWMF)
            return nullptr;
        const kovel::Value* v = p_colArchivosWMF->find(text::ucaseTrim(p_strCodigo));
        return v ? v->objectAs<kovel::Collection>() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

bool clsGesDocZEV::booCargarDeColeccionZEV(const kovel::CollectionPtr& p_colRegistros, Documentos& p_colDocumentos,
                                           const std::string& p_strBiblioteca,
                                           const kovel::CollectionPtr& p_colArchivosWMF,
                                           const kovel::CollectionPtr& p_colVariables,
                                           kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "booCargarDeColeccionZEV";
    bool bien = true;
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, p_colErrores, false);
        bien = false;
    };
    try {
        auto doc = std::make_shared<clsDocZEV>();
        if (p_colVariables)
            doc->colVariablesInternet = p_colVariables;
        if (p_colRegistros)
            for (const auto& e : *p_colRegistros) {
                const std::string linea = e.value.toText();
                if (!doc->booAgregarRegistroImpresion(linea))
                    error("Error al cargar el RIM " + linea);
            }
        if (bien)
            p_colDocumentos.push_back(doc);
        if (!p_colArchivosWMF || !bien)
            return bien;

        // Where each page's background goes. The names come from the
        // container: a place outside the library fails the load before
        // anything is copied.
        const std::string biblioteca = text::trim(p_strBiblioteca);
        struct Copia {
            std::string codigo, destino;
            kovel::CollectionPtr entrada;
        };
        std::vector<Copia> copias;
        for (const auto& pagina : doc->colPaginas) {
            Copia c;
            c.codigo = text::ucaseTrim(B_FUN_IMAGEN::strPropiedadPagina(pagina.get(), "COD_PAGINA"));
            c.destino = ZEG_FIC::strComponerRuta(biblioteca,
                                                 B_FUN_IMAGEN::strSubRutaFicheroImagen(doc->colPropiedades.get(), pagina.get()));
            c.entrada = colBuscarPreimpreso(p_colArchivosWMF, c.codigo);
            if (c.entrada && (biblioteca.empty() ||
                              !kovel::paths::writeStaysInside(kovel::paths::nativePath(biblioteca),
                                                              kovel::paths::nativePath(c.destino)))) {
                B_FUN_IMAGEN::LogAgregarError("No se pudo cargar el archivo '" + c.destino + "'.", proc, p_colErrores,
                                              false);
                bien = false;
            }
            copias.push_back(std::move(c));
        }
        if (!bien)
            return false;
        for (const auto& c : copias) {
            if (!c.entrada) {
                // Fetched later with the library file; not an error here.
                B_FUN_IMAGEN::LogAgregarError("El archivo no contiene el preimpreso de la página '" + c.codigo + "'.",
                                              proc, p_colErrores, false);
                continue;
            }
            const std::string archivo = c.entrada->item("ARCHIVO").toText();
            const std::int64_t longitud = longitudFicheroCarga(c.destino);
            if (longitud >= 0 && longitud == longitudFicheroCarga(archivo))
                continue;
            if (bien) {
                const std::string carpeta = ZEG_FIC::strExtraerRuta(c.destino, false);
                if (!ZEG_FIC::booEsCarpeta(carpeta) && !ZEG_FIC::booCrearRuta(carpeta))
                    bien = false;
                else if (!ZEG_FIC::booCopiarFichero(archivo, c.destino))
                    bien = false;
            }
            if (!bien)
                B_FUN_IMAGEN::LogAgregarError("No se pudo cargar el archivo '" + c.destino + "'.", proc, p_colErrores,
                                              false);
        }
    } catch (const std::exception& e) {
        error(e.what());
    }
    return bien;
}

bool clsGesDocZEV::booLocalizarPreimpresos(const clsDocZEV& p_objDoc, std::shared_ptr<clsFTP> p_objFTP,
                                           kovel::CollectionPtr& p_colErrores)
{
    static const B_FUN_IMAGEN::ListaPropiedades sinPropiedades;
    return booLocalizarPreimpresos(p_objDoc.colPropiedades ? *p_objDoc.colPropiedades : sinPropiedades,
                                   p_objDoc.colPaginas, std::move(p_objFTP), p_colErrores);
}

void clsGesDocZEV::PrevisualizarDocumento(const std::string& p_strDocumento, const std::string& p_strDocumentoBlanco)
{
    static const char* titulo = "PrevisualizarDocumento";
    kovel::ErrorTrap trap;
    std::unique_ptr<impresion::VentanaDocZEV> ventana;
    trap.step(titulo, [&] {
        B_FUN_IMAGEN::booLogActivo(booLogActivo);
        ventana = impresion::nuevaVentanaDocZEV();
        if (!ventana)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "No hay visor de documentos.");
        ventana->objGesDoc(this);
    });
    if (!ventana)
        return;
    trap.step(titulo, [&] {
        if (!ventana->booAbrirDocumento(p_strDocumento, false))
            ventana->booAbrirDocumento(p_strDocumentoBlanco, false);
    });
    trap.step(titulo, [&] { ventana->Mostrar(); });
    trap.step(titulo, [&] {
        kovel::ending::waitWhileOpen([&] { return ventana->booActivo(); });
    });
    trap.step(titulo, [&] { ventana.reset(); });
}
