// The pre-print library's path rules and unpacking; see b_doczev.h.
#include "printing/b_doczev.h"

#include "common/zeg_fic.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/f_ftp.h"
#include "printing/traza.h"

namespace text = kovel::text;

namespace B_DOCZEV {

namespace {

template <class F>
std::string regla(F&& f)
{
    try {
        return f();
    } catch (...) {
        return std::string();
    }
}

} // namespace

std::string strNombreFicheroBiblioteca(const std::string& p_strCodigo, const std::string& p_strVersion)
{
    return regla([&] { return text::ucaseTrim(p_strCodigo) + "_" + text::ucaseTrim(p_strVersion) + ".ZEL"; });
}

std::string strRutaCarpetaAplicacion(const std::string& p_strBiblioteca, const std::string& p_strCodigo)
{
    return regla([&] { return ZEG_FIC::strComponerRuta(p_strBiblioteca, p_strCodigo); });
}

std::string strSubCarpetaFTP(const std::string& p_strCodigo)
{
    return regla([&] { return text::ucaseTrim(p_strCodigo); });
}

std::string strRutaCarpetaVersion(const std::string& p_strBiblioteca, const std::string& p_strCodigo,
                                  const std::string& p_strVersion)
{
    return regla([&] { return ZEG_FIC::strComponerRuta(strRutaCarpetaAplicacion(p_strBiblioteca, p_strCodigo), p_strVersion); });
}

std::string strRutaFicheroBiblioteca(const std::string& p_strBiblioteca, const std::string& p_strCodigo,
                                     const std::string& p_strVersion)
{
    return regla([&] {
        return ZEG_FIC::strComponerRuta(strRutaCarpetaAplicacion(p_strBiblioteca, p_strCodigo),
                                        strNombreFicheroBiblioteca(p_strCodigo, p_strVersion));
    });
}

bool booNombresBiblioteca(const std::string& p_strBiblioteca, const std::vector<std::string>& p_colNombres,
                          const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colErrores)
{
    std::string ruta = p_strBiblioteca;
    for (const auto& n : p_colNombres) {
        const std::string nombre = text::trim(n);
        if (!F_FTP::booNombreSimple(nombre)) {
            B_FUN_IMAGEN::LogAgregarError("El nombre '" + nombre + "' no es válido.", p_strProcedimiento, p_colErrores,
                                          false);
            return false;
        }
        ruta = ZEG_FIC::strComponerRuta(ruta, nombre);
    }
    if (text::trim(p_strBiblioteca).empty() ||
        !kovel::paths::writeStaysInside(kovel::paths::nativePath(text::trim(p_strBiblioteca)),
                                        kovel::paths::nativePath(ruta))) {
        B_FUN_IMAGEN::LogAgregarError("La ruta '" + ruta + "' queda fuera de la biblioteca.", p_strProcedimiento,
                                      p_colErrores, false);
        return false;
    }
    return true;
}

bool booGestionarComprimidoBiblioteca(bool p_booDescomprimir, const std::string& p_strBiblioteca,
                                      const std::string& p_strCodigo, const std::string& p_strVersion,
                                      kovel::CollectionPtr& p_colErrores, clsGesDocZEV& p_objGesDoc)
{
    static const char* proc = "booGestionarComprimidoBiblioteca";
    try {
        if (!p_booDescomprimir)
            return true;
        if (!booNombresBiblioteca(p_strBiblioteca, {p_strCodigo, p_strVersion}, proc, p_colErrores) ||
            !booNombresBiblioteca(p_strBiblioteca, {p_strCodigo, strNombreFicheroBiblioteca(p_strCodigo, p_strVersion)},
                                  proc, p_colErrores))
            return false;
        return p_objGesDoc.booDescomprimirCarpeta(strRutaFicheroBiblioteca(p_strBiblioteca, p_strCodigo, p_strVersion),
                                                  strRutaCarpetaVersion(p_strBiblioteca, p_strCodigo, p_strVersion),
                                                  p_colErrores);
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
        return false;
    }
}

} // namespace B_DOCZEV
