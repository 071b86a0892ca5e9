// The module state of the print module, the error entry and the choice of a
// declaration's model class.
#include "print-module/core/principal.h"

#include "periods/control_partidas.h"
#include "periods/control_periodo.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/progreso.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "vat/headings/control_epigrafes.h"

#include <cerrno>
#include <system_error>

namespace tormik::Principal {

std::shared_ptr<kovel::db::Database> dtbLectura;
std::shared_ptr<kovel::periods::clsControlPartidas> objControlPartidas;
std::shared_ptr<clsControlEpigrafes> objControlEpigrafes;
std::shared_ptr<kovel::periods::clsControlPeriodo> objControlPeriodo;
std::shared_ptr<Progreso> objProgreso;
std::string strIdioma = "C";
bool booModelo310 = false;
bool booPartidasSegundoSemestre = false;

std::string strRutaBDLectura() { return kovel::paths::installFolder() + "/KOVELR09.MDB"; }

std::string strCarpetaCopias() { return kovel::paths::dataFolder(); }

void AlmacenarError(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                    std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes, const std::string& p_strCodigo,
                    const std::string& p_strTipo, std::int32_t p_lngNumeroDeclaracion,
                    const std::string& p_strReferencia, kovel::CollectionPtr& p_colErrores,
                    const std::string& p_strTextoAdicional)
{
    kovel::ErrorTrap trap;
    trap.step("Almacenar Error", [&] {
        if (!p_objGestorErrores || !p_objGestorMensajes || !p_colErrores)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Se requiere un objeto");
        const std::string texto = p_objGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma);
        p_objGestorErrores->booActualizarColeccionErrores(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo,
                                                          texto + " " + p_strTextoAdicional, p_strReferencia,
                                                          p_colErrores);
    });
}

void AlmacenarFalloImpresion(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                             std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes,
                             std::int32_t p_lngNumeroDeclaracion, const std::string& p_strReferencia,
                             kovel::CollectionPtr& p_colErrores, const FalloImpresion& p_fallo)
{
    // The reason in the user's words for the failures a user can mend; any
    // other in the system's own.
    std::string razon;
    kovel::ErrorTrap trap;
    trap.step("Almacenar Error", [&] {
        const char* codigo = nullptr;
        switch (p_fallo.lngErrno) {
        case EACCES: case EPERM: case EROFS: codigo = "122"; break;
        case ENOSPC: case EDQUOT: codigo = "123"; break;
        case ENOENT: case ENOTDIR: codigo = "125"; break;
        case 0: codigo = "126"; break;
        default: break;
        }
        if (codigo && p_objGestorMensajes)
            razon = p_objGestorMensajes->strMensaje(codigo, "MEN", strIdioma);
        else
            razon = std::error_code(p_fallo.lngErrno, std::generic_category()).message();
    });
    AlmacenarError(p_objGestorErrores, p_objGestorMensajes, "120", "GRV", p_lngNumeroDeclaracion, p_strReferencia,
                   p_colErrores, "'" + p_fallo.strDestino + "': " + razon);
}

bool booEstablecerDeclaracion(const std::string& p_strModelo, std::shared_ptr<clsDeclaracionModelo>& p_objDeclaracion)
{
    for (const char* modelo : {"303", "322", "353", "310", "390", "391"}) {
        if (p_strModelo != modelo) continue;
        kovel::ErrorTrap trap;
        trap.step("Establecer declaración", [&] { p_objDeclaracion = CrearDeclaracion(modelo); });
        return true;
    }
    p_objDeclaracion.reset();
    return false;
}

} // namespace tormik::Principal
