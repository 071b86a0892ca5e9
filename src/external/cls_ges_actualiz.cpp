// The update settings, the start-up check and the menu's update window.
#include "external/cls_ges_actualiz.h"

#include "common/zeg_fini.h"
#include "external/proceso_zev_ftp.h"
#include "external/textos_externos.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "common/regional_settings.h"
#include "platform/text.h"

#include <cstdio>

namespace kovel::externo {

namespace {
// Pads to two digits, so 5 gives "05" and 12 stays "12".
std::string dos(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}
} // namespace

// The separator comes from the regional settings, so with "/" the fifth of March 2024 gives
// "05/03/2024". fechaDMA can read the result back only when that separator is "/", "-" or ".".
std::string strHoy()
{
    const auto hoy = kovel::Date::today();
    const std::string& s = kovel::regionalSettings().dateSeparator;
    return dos(hoy.day()) + s + dos(hoy.month()) + s + std::to_string(hoy.year());
}

std::string strAhora()
{
    const auto ahora = kovel::Date::now();
    const std::string& s = kovel::regionalSettings().timeSeparator;
    return dos(ahora.hour()) + s + dos(ahora.minute()) + s + dos(ahora.second());
}

// Reads day, month and year in that order, in a single pass that gathers digits into partes[n] and
// moves to the next part at each separator. Separators may be mixed, as in "5-3/2024". Empty text,
// any other character or a number of parts other than three gives nullopt.
std::optional<kovel::Date> fechaDMA(const std::string& texto)
{
    const std::string t = kovel::text::trim(texto);
    int partes[3] = {0, 0, 0};
    int n = 0;
    std::size_t digitos = 0;
    // Runs one position past the end, so that the '\0' supplied there closes the last part under
    // the same checks as a separator.
    for (std::size_t i = 0; i <= t.size(); ++i) {
        const char c = i < t.size() ? t[i] : '\0';
        if (c >= '0' && c <= '9') {
            // At most four digits a part, leading zeros included, which also keeps the sum below
            // far from overflowing.
            if (++digitos > 4)
                return std::nullopt;
            partes[n] = partes[n] * 10 + (c - '0');
        } else if (c == '/' || c == '-' || c == '.' || c == '\0') {
            // Refuses an empty part ("5//2024") and a third separator ("5/3/2024/"). The second
            // test also keeps n from reaching 3, past the end of partes.
            if (digitos == 0 || (c != '\0' && n == 2))
                return std::nullopt;
            digitos = 0;
            if (c != '\0')
                ++n;
        } else {
            return std::nullopt;
        }
    }
    if (n != 2)
        return std::nullopt;
    // Years under 100 are given a century: 24 becomes 2024, 29 becomes 2029, 30 becomes 1930 and
    // 99 becomes 1999.
    int anio = partes[2];
    if (anio < 100)
        anio += anio < 30 ? 2000 : 1900;
    return kovel::Date::fromYmd(anio, partes[1], partes[0]);
}

} // namespace kovel::externo

namespace {
// One set of window callbacks shared by every clsGesActualiz, made on first use. A callback may be
// empty, so callers test it before calling.
clsGesActualiz::Ventanas& ventanas()
{
    static clsGesActualiz::Ventanas v;
    return v;
}
} // namespace

clsGesActualiz::clsGesActualiz() = default;
// Defined here, where proceso_zev_ftp.h is included, because destroying m_objFormFTP needs the
// complete type.
clsGesActualiz::~clsGesActualiz() = default;

// Replaces the whole set, for objects that already exist too.
void clsGesActualiz::InstalarVentanas(Ventanas p_ventanas)
{
    ventanas() = std::move(p_ventanas);
}

// Overwrites the four settings in memory, each read in a step of its own. The defaults mean no
// automatic check, a period of 0 and a last check made just now.
void clsGesActualiz::CargarParametrosINI(const std::string& p_strINI)
{
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] {
        m_booAutomat = kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(p_strINI, "Actualizacion", "Automatica", "N")) == "S";
    });
    silencioso.step("", [&] {
        m_lngPeriodo = kovel::externo::lngNumeroInicial(ZEG_FINI::strLeerINI(p_strINI, "Actualizacion", "Periodo", "0"));
    });
    silencioso.step("", [&] {
        m_strUltimaF = ZEG_FINI::strLeerINI(p_strINI, "Actualizacion", "FechaUltimaComprobacion", kovel::externo::strHoy());
    });
    silencioso.step("", [&] {
        m_strUltimaH = ZEG_FINI::strLeerINI(p_strINI, "Actualizacion", "HoraUltimaComprobacion", kovel::externo::strAhora());
    });
}

void clsGesActualiz::GuardarParametrosINI(const std::string& p_strINI)
{
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] { ZEG_FINI::booEscribirINI(p_strINI, "Actualizacion", "Automatica", m_booAutomat ? "S" : "N"); });
    silencioso.step("", [&] { ZEG_FINI::booEscribirINI(p_strINI, "Actualizacion", "Periodo", std::to_string(m_lngPeriodo)); });
    silencioso.step("", [&] { ZEG_FINI::booEscribirINI(p_strINI, "Actualizacion", "FechaUltimaComprobacion", m_strUltimaF); });
    silencioso.step("", [&] { ZEG_FINI::booEscribirINI(p_strINI, "Actualizacion", "HoraUltimaComprobacion", m_strUltimaH); });
}

// A check is due when the stored date cannot be read or lies at least m_lngPeriodo days from
// `hoy`. With a period of 7 and a last check on day 100, day 106 is not due and day 107 is. The
// distance has no sign, so a stored date 7 days ahead, as after the clock is set back, is due as
// well. A period of 0 is due every time.
bool clsGesActualiz::booBusquedaPendiente(std::int32_t hoy) const
{
    const auto fecha = kovel::externo::fechaDMA(m_strUltimaF);
    if (!fecha)
        return true;
    const std::int64_t distancia = std::abs(static_cast<std::int64_t>(hoy) - fecha->serialDay());
    return !(distancia < m_lngPeriodo);
}

// Prepares m_objFormFTP for both the window and the start-up check. Settings are reloaded from the
// INI file, so unsaved changes in memory are lost, and booCarpetaCompartida must be set before the
// call.
void clsGesActualiz::CrearFormularioFTP(bool p_booPruebas, const std::string& p_strIdioma,
                                        const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                        std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                        const std::string& p_strCarpetaTrabajo)
{
    kovel::ErrorTrap trap;
    trap.step("objFormFTP", [&] {
        m_objGesMsg = std::make_shared<clsGesMsgDll>();
        m_objGesMsg->strIdioma = p_strIdioma;
    });
    trap.step("objFormFTP", [&] { kovel::externo::CargarMensajesGESACTS(*m_objGesMsg); });
    trap.step("objFormFTP", [&] { CargarParametrosINI(p_strArchivoINI); });
    trap.step("objFormFTP", [&] {
        // The old process is destroyed before its successor is built, and the pointer stays null
        // if building throws; callers test for that.
        m_objFormFTP.reset();
        m_objFormFTP = std::make_unique<ProcesoZevFtp>();
    });
    trap.step("objFormFTP", [&] {
        auto& f = *m_objFormFTP;
        f.strArchivoINI = p_strArchivoINI;
        f.lngAppMajor = p_lngAppMajor;
        f.lngAppMinor = p_lngAppMinor;
        f.lngAppRevision = p_lngAppRevision;
        f.strCarpetaTrabajo = p_strCarpetaTrabajo;
        f.booCarpetaCompartida = booCarpetaCompartida;
        f.strArchivoActualizaciones = ZEG_FINI::strLeerINI(p_strArchivoINI, "GesAct", "Archivo", "");
        f.booLogActivado = true;
        f.booPruebas = p_booPruebas;
        f.objGesMsg = m_objGesMsg;
        // The process refers back to this object, which owns it and resets it at the end of each
        // operation.
        f.objGesActualiz = this;
    });
}

// p_booTerminarAplicacion is cleared at once, while p_booLanzarCopiaSeguridad keeps the caller's
// value unless a process exists to supply it.
void clsGesActualiz::GestionarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma,
                                              const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                              std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                              const std::string& p_strCarpetaTrabajo,
                                              bool& p_booTerminarAplicacion, bool& p_booLanzarCopiaSeguridad)
{
    kovel::ErrorTrap trap;
    p_booTerminarAplicacion = false;
    CrearFormularioFTP(p_booPruebas, p_strIdioma, p_strArchivoINI, p_lngAppMajor, p_lngAppMinor, p_lngAppRevision,
                       p_strCarpetaTrabajo);
    trap.step("GestionarActualizaciones", [&] {
        if (m_objFormFTP && ventanas().mostrarVentanaFTP)
            ventanas().mostrarVentanaFTP(*m_objFormFTP);
    });
    // The answers are read after the window callback has returned and before the process holding
    // them is destroyed.
    trap.step("GestionarActualizaciones", [&] {
        if (!m_objFormFTP)
            return;
        p_booTerminarAplicacion = m_objFormFTP->booTerminarAplicacion();
        p_booLanzarCopiaSeguridad = m_objFormFTP->booLanzarCopiaSeguridad();
    });
    m_objFormFTP.reset();
}

// Does nothing unless automatic checks are on and one is due. The INI key CheckAuto is a guard
// around the search: "N" is written before it and "S" after it, so finding "N" at the start means
// an earlier check did not get to its end, and the user is asked first.
void clsGesActualiz::ComprobarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma,
                                              const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                              std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                              const std::string& p_strCarpetaTrabajo, bool& p_booHayNuevaVersion,
                                              std::string& p_strMensajeVersion)
{
    const char* titulo = "ComprobarActualizaciones";
    kovel::ErrorTrap trap;
    p_booHayNuevaVersion = false;
    p_strMensajeVersion.clear();
    // Loaded here because both early returns depend on these settings.
    CargarParametrosINI(p_strArchivoINI);
    if (!m_booAutomat)
        return;
    if (!booBusquedaPendiente(kovel::Date::today().serialDay()))
        return;
    bool pendiente = true;
    CrearFormularioFTP(p_booPruebas, p_strIdioma, p_strArchivoINI, p_lngAppMajor, p_lngAppMinor, p_lngAppRevision,
                       p_strCarpetaTrabajo);
    std::string guarda;
    trap.step(titulo, [&] {
        guarda = kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(p_strArchivoINI, "Actualizacion", "CheckAuto", "S"));
    });
    trap.step(titulo, [&] {
        if (guarda == "N") {
            std::int16_t opcion = 0;
            // With no notice installed the option stays 0 and the search goes ahead.
            if (ventanas().mostrarAviso)
                opcion = ventanas().mostrarAviso(m_objGesMsg);
            if (kovel::ending::endRequested() != 0) {
                // Left by a request to end the program: nothing was chosen,
                // and no new step starts (the guard stays for next time).
                pendiente = false;
            } else if (opcion == 1) {
                // Option 1 turns automatic checks off, in memory and in the INI file, and skips
                // this search. CheckAuto stays "N", so the notice comes first if they are turned
                // on again.
                m_booAutomat = false;
                ZEG_FINI::booEscribirINI(p_strArchivoINI, "Actualizacion", "Automatica", "N");
                pendiente = false;
            }
        } else {
            // Written before the search starts, so that it is already in place if the program ends
            // during it.
            ZEG_FINI::booEscribirINI(p_strArchivoINI, "Actualizacion", "CheckAuto", "N");
        }
    });
    if (pendiente) {
        std::string mensaje;
        trap.step(titulo, [&] {
            if (m_objFormFTP)
                m_objFormFTP->ProcesoBusqueda(true, p_booHayNuevaVersion, mensaje);
        });
        // The text is put together whether or not a new version was found; p_booHayNuevaVersion is
        // what tells the caller.
        trap.step(titulo, [&] {
            p_strMensajeVersion = m_objGesMsg->strMensaje(62, "") + "\r\n\r\n" + mensaje + "\r\n\r\n" +
                                  m_objGesMsg->strMensaje(63, "");
        });
        trap.step(titulo, [&] { ZEG_FINI::booEscribirINI(p_strArchivoINI, "Actualizacion", "CheckAuto", "S"); });
    }
    m_objFormFTP.reset();
}
