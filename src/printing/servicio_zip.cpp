// The "ZIP" service over clsCompresorZip; see servicio_zip.h.
#include "printing/servicio_zip.h"

#include "common/zeg_fic.h"
#include "external/cls_compresor_zip.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/carpeta_temporal.h"
#include "printing/traza.h"

#include <cstdio>
#include <filesystem>

namespace {

// Checks the service and operation names, reads the two parameters the operation needs and hands
// them to one of three private steps. Each step reports its own failure through anotar into the
// caller's error collection and returns false. The two operations that produce a single file build
// it under a temporary name in the destination's folder and rename it into place last, so a
// failure before that leaves an existing destination as it was.
constexpr const char* kProcedimiento = "booEjecutarServicio";

void anotar(const std::string& p_strTexto, kovel::CollectionPtr& p_colErrores)
{
    B_FUN_IMAGEN::LogAgregarError(p_strTexto, kProcedimiento, p_colErrores, false);
}

// A parameter's text, or nothing when the collection lacks it.
bool booParametro(const kovel::CollectionPtr& p_col, const char* p_strClave, std::string& p_strValor)
{
    // A null collection counts as lacking the parameter.
    const kovel::Value* v = p_col ? p_col->find(p_strClave) : nullptr;
    if (!v)
        return false;
    // The output is overwritten even when the result is false: a value of blanks only leaves it
    // empty and counts as missing.
    p_strValor = kovel::text::trim(v->toText());
    return !p_strValor.empty();
}

// Puts the finished file `p_strHecho` (native) in the place of `p_strDestino`
// (native) in one step; the finished file is removed when that fails.
bool booColocar(const std::string& p_strHecho, const std::string& p_strDestino)
{
    // A rename works only within one file system, which is why callers take the temporary name
    // from the destination's own folder.
    if (std::rename(p_strHecho.c_str(), p_strDestino.c_str()) == 0)
        return true;
    std::remove(p_strHecho.c_str());
    return false;
}

} // namespace

bool clsServicioZip::booEjecutarServicio(const std::string& p_strServicio, const std::string& p_strOperacion,
                                         kovel::CollectionPtr& p_colParametros, kovel::CollectionPtr& p_colErrores)
{
    try {
        // Comparisons use the normalised names, while the messages quote them as the caller gave
        // them.
        const std::string servicio = kovel::text::ucaseTrim(p_strServicio);
        const std::string operacion = kovel::text::ucaseTrim(p_strOperacion);
        if (servicio != "ZIP") {
            anotar("Servicio desconocido: '" + p_strServicio + "'.", p_colErrores);
            return false;
        }
        std::string zip, destino;
        // Only known operations have their parameters checked, so an unknown one falls through to
        // its own message instead of complaining of missing parameters.
        if (operacion == "COMPRIMIR" || operacion == "DESCOMPRIMIR" || operacion == "DESCOMPRIMIR_CARPETA") {
            const char* clave = operacion == "DESCOMPRIMIR_CARPETA" ? "CARPETA" : "FICHERO";
            if (!booParametro(p_colParametros, "FIC_ZIP", zip) || !booParametro(p_colParametros, clave, destino)) {
                anotar("Faltan los parámetros FIC_ZIP y " + std::string(clave) + ".", p_colErrores);
                return false;
            }
        }
        // The argument order differs: compressing takes source file then archive, the other two
        // take the archive first.
        if (operacion == "COMPRIMIR")
            return booComprimir(destino, zip, p_colErrores);
        if (operacion == "DESCOMPRIMIR")
            return booDescomprimir(zip, destino, p_colErrores);
        if (operacion == "DESCOMPRIMIR_CARPETA")
            return booDescomprimirCarpeta(zip, destino, p_colErrores);
        anotar("Operación desconocida del servicio ZIP: '" + p_strOperacion + "'.", p_colErrores);
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception stop here and become an error line and False, so
        // hosts see only the result.
        B_FUN_IMAGEN::LogAgregarError(e.what(), kProcedimiento, p_colErrores, true);
    }
    return false;
}

bool clsServicioZip::booComprimir(const std::string& p_strFichero, const std::string& p_strZip,
                                  kovel::CollectionPtr& p_colErrores)
{
    const std::string archivo = kovel::paths::nativePath(p_strZip);
    // Tested before any temporary name is made, so a missing source gets its own message.
    if (!ZEG_FIC::booExisteFichero(p_strFichero)) {
        anotar("No se encuentra '" + p_strFichero + "'.", p_colErrores);
        return false;
    }
    const std::string carpeta = std::filesystem::path(archivo).parent_path().string();
    // A bare name such as "a.zip" has an empty parent path; "." then stands for the current
    // folder.
    const auto temporal = kovel::files::uniqueTempName(carpeta.empty() ? "." : carpeta, ".ZIP", ".TMP");
    clsCompresorZip zip;
    zip.AddFile(p_strFichero);
    // The order matters: each part runs only if the one before succeeded, so the destination is
    // touched only once the archive is complete.
    if (!temporal || !zip.booComprimir(*temporal) || !booColocar(*temporal, archivo)) {
        // Compression may have left a partial file. After a failed booColocar the file is already
        // gone and this second removal does nothing.
        if (temporal)
            std::remove(temporal->c_str());
        anotar("No se pudo comprimir '" + p_strFichero + "' en '" + p_strZip + "'." +
                   (zip.strError.empty() ? "" : " " + zip.strError),
               p_colErrores);
        return false;
    }
    return true;
}

bool clsServicioZip::booDescomprimir(const std::string& p_strZip, const std::string& p_strFichero,
                                     kovel::CollectionPtr& p_colErrores)
{
    // Extraction goes to a temporary folder because the number of members is known only
    // afterwards; the folder object must outlive the copy below.
    impresion::CarpetaTemporal carpeta;
    clsCompresorZip zip;
    if (!carpeta.error().empty()) {
        anotar(carpeta.error(), p_colErrores);
        return false;
    }
    if (carpeta.ruta().empty() || !zip.booDescomprimir(p_strZip, carpeta.ruta())) {
        anotar("No se pudo descomprimir '" + p_strZip + "'." + (zip.strError.empty() ? "" : " " + zip.strError),
               p_colErrores);
        return false;
    }
    // Members count from 1. With none, or with two or more, the name stays empty and the archive
    // is refused below.
    const std::string miembro =
        zip.colFiles()->count() == 1 ? kovel::paths::nativePath(zip.strArchivo(1)) : std::string();
    // A single member that is a folder is refused too. The destination has not been touched yet.
    if (miembro.empty() || kovel::files::isFolder(miembro)) {
        anotar("El archivo '" + p_strZip + "' no contiene un único archivo.", p_colErrores);
        return false;
    }
    const std::string destino = kovel::paths::nativePath(p_strFichero);
    const std::string carpetaDestino = std::filesystem::path(destino).parent_path().string();
    const auto temporal = kovel::files::uniqueTempName(carpetaDestino.empty() ? "." : carpetaDestino, ".ZIP", ".TMP");
    // The member is copied beside the destination first, since the temporary folder may lie on
    // another file system, where the rename would fail.
    if (!temporal || !kovel::files::copyFile(miembro, *temporal, true) || !booColocar(*temporal, destino)) {
        if (temporal)
            std::remove(temporal->c_str());
        anotar("No se pudo escribir '" + p_strFichero + "'.", p_colErrores);
        return false;
    }
    return true;
}

bool clsServicioZip::booDescomprimirCarpeta(const std::string& p_strZip, const std::string& p_strCarpeta,
                                            kovel::CollectionPtr& p_colErrores)
{
    clsCompresorZip zip;
    // An existing folder is used as it is; creation is tried only when there is none.
    if (!ZEG_FIC::booEsCarpeta(p_strCarpeta) && !ZEG_FIC::booCrearRuta(p_strCarpeta)) {
        anotar("No se pudo crear la carpeta '" + p_strCarpeta + "'.", p_colErrores);
        return false;
    }
    // Extraction goes straight into the target folder, with no temporary stage, and a failure
    // removes nothing here.
    if (!zip.booDescomprimir(p_strZip, p_strCarpeta)) {
        anotar("No se pudo descomprimir '" + p_strZip + "' en '" + p_strCarpeta + "'." +
                   (zip.strError.empty() ? "" : " " + zip.strError),
               p_colErrores);
        return false;
    }
    return true;
}
