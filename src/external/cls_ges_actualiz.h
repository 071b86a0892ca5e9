// clsGesActualiz: the automatic-update settings of the program's INI file
// (section Actualizacion) and the two uses of the update search: the
// start-up check, silent, and the update window opened from the menu.
//
// The start-up check guards itself with Actualizacion/CheckAuto:
//   "S" (or absent) -> "N" written before the silent search -> "S" after it.
// A search that never came back leaves "N"; the next due check then shows
// the notice (frmAviso) instead of searching straight away; a notice left
// by a request to end the program chose nothing and starts no search. The
// menu search does not touch the guard.
//
// The windows (the notice and the update window) live in the window
// library, which installs them here (InstalarVentanas); without them the
// notice counts as "try again" and the menu search does nothing.
#pragma once

#include "external/cls_ges_msg_dll.h"
#include "platform/date.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ProcesoZevFtp;

class clsGesActualiz {
public:
    // The work folder is the network folder the office's accounts share
    // (see ProcesoZevFtp).
    bool booCarpetaCompartida = false;

    bool booAutomat() const { return m_booAutomat; }
    void booAutomat(bool v) { m_booAutomat = v; }
    std::int32_t lngPeriodo() const { return m_lngPeriodo; }
    void lngPeriodo(std::int32_t v) { m_lngPeriodo = v; }
    const std::string& strUltimaF() const { return m_strUltimaF; }
    void strUltimaF(const std::string& v) { m_strUltimaF = v; }
    const std::string& strUltimaH() const { return m_strUltimaH; }
    void strUltimaH(const std::string& v) { m_strUltimaH = v; }

    void CargarParametrosINI(const std::string& p_strINI);
    void GuardarParametrosINI(const std::string& p_strINI);

    void GestionarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma, const std::string& p_strArchivoINI,
                                  std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor,
                                  std::int32_t p_lngAppRevision, const std::string& p_strCarpetaTrabajo,
                                  bool& p_booTerminarAplicacion, bool& p_booLanzarCopiaSeguridad);
    void ComprobarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma,
                                  const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                  std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                  const std::string& p_strCarpetaTrabajo, bool& p_booHayNuevaVersion,
                                  std::string& p_strMensajeVersion);

    // Whether the automatic search is due by the loaded settings on `hoy`
    // (a day serial): unless the recorded date reads as a date fewer than
    // lngPeriodo days away, either side.
    bool booBusquedaPendiente(std::int32_t hoy) const;

    // The windows of the window library.
    struct Ventanas {
        // Shows the notice modally; gives its intOpcion.
        std::function<std::int16_t(std::shared_ptr<clsGesMsgDll>)> mostrarAviso;
        // Shows the update window modally around the prepared process.
        std::function<void(ProcesoZevFtp&)> mostrarVentanaFTP;
    };
    static void InstalarVentanas(Ventanas p_ventanas);

private:
    void CrearFormularioFTP(bool p_booPruebas, const std::string& p_strIdioma, const std::string& p_strArchivoINI,
                            std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                            const std::string& p_strCarpetaTrabajo);

    bool m_booAutomat = false;
    std::int32_t m_lngPeriodo = 0;
    std::string m_strUltimaF;
    std::string m_strUltimaH;
    std::shared_ptr<clsGesMsgDll> m_objGesMsg;
    std::unique_ptr<ProcesoZevFtp> m_objFormFTP;

public:
    clsGesActualiz();
    ~clsGesActualiz();
};

namespace kovel::externo {
// Today as "DD/MM/YYYY" and now as "HH:MM:SS" (the regional separators).
std::string strHoy();
std::string strAhora();
// A text read as a date written day, month, year ("7/3/2026", "07-03-2026");
// nothing when it is no date.
std::optional<kovel::Date> fechaDMA(const std::string& texto);
} // namespace kovel::externo
