// The document container manager: what it holds, the unpacking of a
// library file and the location of backgrounds; see cls_ges_doc_zev.h.
#include "printing/cls_ges_doc_zev.h"

#include "common/zeg_fic.h"
#include "digest/cls_b64.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/b_doczev.h"
#include "printing/carpeta_temporal.h"
#include "printing/cls_ftp.h"
#include "printing/procesador_impresion.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

#include <cstdio>

namespace text = kovel::text;

clsGesDocZEV::clsGesDocZEV() : colSecciones{"R0", "IMPRESOS"} {}

clsGesDocZEV::~clsGesDocZEV() = default;

bool clsGesDocZEV::booDescomprimirCarpeta(const std::string& p_strArchivo, const std::string& p_strCarpetaDestino,
                                          kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "booDescomprimirCarpeta";
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colErrores, false); };
    try {
        if (!objInterfaz) {
            error("Error al descomprimir los archivos.");
            return false;
        }
        const std::string carpeta = text::trim(p_strCarpetaDestino);
        if (!ZEG_FIC::booEsCarpeta(carpeta) && !ZEG_FIC::booCrearRuta(carpeta)) {
            error("Error al descomprimir los archivos.");
            return false;
        }
        const impresion::CarpetaTemporal preparacion(kovel::paths::nativePath(carpeta));
        auto parametros = kovel::Collection::create();
        parametros->add(kovel::Value(p_strArchivo), "FIC_ZIP");
        parametros->add(kovel::Value(preparacion.ruta()), "CARPETA");
        if (preparacion.ruta().empty() ||
            !objInterfaz->booEjecutarServicio("ZIP", "DESCOMPRIMIR_CARPETA", parametros, p_colErrores)) {
            error("Error al descomprimir los archivos.");
            return false;
        }
        auto nombres = kovel::Collection::create();
        if (!ZEG_FIC::booObtenerListaArchivos(preparacion.ruta(), "*.*", nombres, false, 0, true)) {
            error("Error al obtener los archivos de " + carpeta);
            return false;
        }
        bool bien = true;
        for (int i = 1; i <= nombres->count() && bien; ++i) {
            const std::string temporal = ZEG_FIC::strNombreFicheroTemporal("ZEV");
            const std::string fichero = ZEG_FIC::strComponerRuta(preparacion.ruta(), nombres->item(i).toText());
            clsB64 b64;
            if (!b64.booInicializarModoKorvan()) {
                error("Error al inicializar B64");
                bien = false;
            }
            if (bien && !b64.booDecodificarFichero(kovel::paths::nativePath(fichero), kovel::paths::nativePath(temporal))) {
                error("Error al decodificar B64");
                bien = false;
            }
            if (bien) {
                ZEG_FIC::booBorrarFichero(fichero);
                if (!ZEG_FIC::booCopiarFichero(temporal, fichero)) {
                    error("Error al copiar '" + temporal + "' a '" + fichero + "'");
                    bien = false;
                }
            }
            ZEG_FIC::booBorrarFichero(temporal);
        }
        // Every member decoded: they take their places in the folder.
        for (int i = 1; i <= nombres->count() && bien; ++i) {
            const std::string nombre = nombres->item(i).toText();
            const std::string origen = ZEG_FIC::strComponerRuta(preparacion.ruta(), nombre);
            const std::string destino = ZEG_FIC::strComponerRuta(carpeta, nombre);
            if (std::rename(kovel::paths::nativePath(origen).c_str(), kovel::paths::nativePath(destino).c_str()) != 0) {
                error("Error al copiar '" + origen + "' a '" + destino + "'");
                bien = false;
            }
        }
        if (!bien) {
            error("Error al decodificar archivos.");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
        return false;
    }
}

bool clsGesDocZEV::booLocalizarPreimpresos(const B_FUN_IMAGEN::ListaPropiedades& p_colPropiedades,
                                           const std::vector<B_FUN_IMAGEN::PaginaRegistroPtr>& p_colPaginas,
                                           std::shared_ptr<clsFTP> p_objFTP, kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "booLocalizarPreimpresos";
    bool bien = true;
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, p_colErrores, false);
        bien = false;
    };
    try {
        std::shared_ptr<clsFTP> ftp = p_objFTP ? std::move(p_objFTP) : objFTP;
        if (!ftp) {
            error("No hay trabajo FTP para localizar los preimpresos.");
            return false;
        }
        ftp->NuevaTransferencia();
        const std::string codigo = text::ucaseTrim(B_FUN_IMAGEN::strPropiedadObjeto(&p_colPropiedades, "CODIGO_APLICACION"));
        const std::string version = text::ucaseTrim(B_FUN_IMAGEN::strPropiedadObjeto(&p_colPropiedades, "VERSION_APLICACION"));
        // Names from the container are checked before anything is listed.
        if (!B_DOCZEV::booNombresBiblioteca(strBiblioteca, {codigo, version}, proc, p_colErrores) ||
            !B_DOCZEV::booNombresBiblioteca(strBiblioteca, {codigo, B_DOCZEV::strNombreFicheroBiblioteca(codigo, version)},
                                            proc, p_colErrores)) {
            bien = false;
        }
        std::vector<std::string> subrutas;
        for (const auto& pagina : p_colPaginas) {
            if (!bien)
                break;
            const std::string subruta = B_FUN_IMAGEN::strSubRutaFicheroImagen(&p_colPropiedades, pagina.get());
            if (!B_DOCZEV::booNombresBiblioteca(strBiblioteca, {codigo, version, ZEG_FIC::strExtraerNombreFichero(subruta)},
                                                proc, p_colErrores))
                bien = false;
            subrutas.push_back(subruta);
        }
        if (!bien)
            return false;
        for (const auto& subruta : subrutas) {
            const std::string local = ZEG_FIC::strComponerRuta(strBiblioteca, subruta);
            if (!ZEG_FIC::booExisteFichero(local))
                ftp->AgregarArchivo(ZEG_FIC::strExtraerNombreFichero(subruta), ZEG_FIC::strExtraerRuta(subruta, true),
                                    ZEG_FIC::strExtraerRuta(local, true), false);
            ftp->AgregarArchivo(B_DOCZEV::strNombreFicheroBiblioteca(codigo, version), B_DOCZEV::strSubCarpetaFTP(codigo),
                                B_DOCZEV::strRutaCarpetaAplicacion(strBiblioteca, codigo), true);
        }
        if (ftp->lngNumArchivos() >= 1) {
            bool realizado = false;
            // Both write their own lines.
            if (!ftp->booRecuperarArchivos(false, realizado, codigo, p_colErrores))
                bien = false;
            if (bien && !B_DOCZEV::booGestionarComprimidoBiblioteca(realizado, strBiblioteca, codigo, version,
                                                                    p_colErrores, *this))
                bien = false;
        }
    } catch (const std::exception& e) {
        error(e.what());
    }
    return bien;
}
