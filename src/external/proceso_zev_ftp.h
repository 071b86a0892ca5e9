// ProcesoZevFtp: what the update window F_ZEV_FTP does, apart from drawing
// it: the search (fetch the descriptor, check it, compare versions), the
// download of the installer with its size and digest checks, and the start
// of the installer. The window shows it through a VistaZevFtp; the silent
// start-up check runs the search with no view at all.
//
// Steps: 1 search, 2 release notes and download, 3 installer details and
// start. lngProcesoActivo tells what long operation runs (0 none, 1 a
// download, 2 a digest check); while it runs the exit button cancels and
// the window cannot be closed.
//
// Downloaded code never runs unchecked: the installer's address must lie on
// the descriptor's own server (scheme, host and port), the descriptor must
// carry its digest, and right before the start the saved installer's size
// and digest are checked again on that very file, which is then made
// executable for the user alone and started without a shell. In a shared
// work folder, which other accounts write, that file is a copy of the saved
// installer in the user's own data folder. The file digest of this system
// leaves part of the last block out when the length is a positive multiple
// of 64, or above 64 with 57 to 63 bytes left over; such
// an installer cannot be checked and is refused.
#pragma once

#include "digest/cls_md5.h"
#include "external/cls_actualizacion.h"
#include "external/cls_ges_msg_dll.h"
#include "external/cls_zev_ftp.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class clsGesActualiz;

// What the window does for the process.
class VistaZevFtp {
public:
    virtual ~VistaZevFtp() = default;
    // Status line: a text (with the blinking picture when `animar`), or
    // cleared; the window yields to pending events after it.
    virtual void MostrarEstado(const std::string& texto, bool animar, bool limpiar) = 0;
    // Shows the current step (panels, buttons, details).
    virtual void EstablecerEstado() = 0;
    virtual void MostrarNotas(const std::string& texto) = 0;
    virtual void HabilitarSalir(bool habilitado) = 0;
    virtual void Cerrar() = 0;
};

class ProcesoZevFtp : public ControlProcesoReceptor {
public:
    ProcesoZevFtp();
    ~ProcesoZevFtp() override;

    std::string strArchivoINI;
    std::string strArchivoActualizaciones;
    std::string strCarpetaTrabajo;
    // The work folder is the network folder the office's accounts share:
    // "Descargas" there, and what it keeps between runs, take the folder's
    // group access, and the installer starts from a private copy.
    bool booCarpetaCompartida = false;
    bool booLogActivado = false;
    std::int32_t lngAppMajor = 0;
    std::int32_t lngAppMinor = 0;
    std::int32_t lngAppRevision = 0;
    std::shared_ptr<clsGesMsgDll> objGesMsg;
    bool booPruebas = false;
    clsGesActualiz* objGesActualiz = nullptr;
    VistaZevFtp* vista = nullptr;

    bool booLanzarCopiaSeguridad() const { return m_booLanzarCopiaSeguridad; }
    bool booTerminarAplicacion() const { return m_booTerminarAplicacion; }
    std::string strCarpetaDescargas() const;
    std::string strFicheroMemorizado() const;
    std::string strIdioma() const;
    std::int32_t lngPaso() const { return m_lngPaso; }
    std::int32_t lngProcesoActivo() const { return m_lngProcesoActivo; }
    const clsActualizacion* objActualizacion() const { return m_objActualizacion.get(); }
    std::string strFicheroLog() const { return m_strFicheroLog; }

    void ControlProceso(kovel::CollectionPtr& p_colParametros) override;
    void ProcesoBusqueda(bool p_booModoSilecioso, bool& p_booHayNuevaVersion, std::string& p_strMensaje);

    // The buttons of the window.
    void Siguiente();
    void Anterior();
    void CopiaSeguridad();
    void Salir();
    // Closing is refused while a long operation runs or the exit button is
    // disabled.
    bool booPuedeCerrar() const { return m_lngProcesoActivo == 0 && m_booSalirHabilitado; }

    // The window's opening: the log header.
    void EscribirCabeceraLog();
    // The text of a message code ("" without a message table).
    std::string strTexto(std::int32_t p_lngCodigo, const std::string& p_strDefecto) const;

    // One row of the installer details of step 3.
    struct Detalle {
        std::string strCaption, strValor, strTag;
        bool booNegrita = false;
    };
    std::vector<Detalle> Detalles() const;

    // True when the digest of a file of that length covers every byte.
    static bool booLongitudComprobable(std::int64_t p_lngLongitud);

private:
    void IrAPaso(std::int32_t paso);
    void Estado(const std::string& texto, bool animar = false);
    void LimpiarEstado();
    void Salir(bool habilitado);
    void Aviso(const std::string& texto) const;
    void EscribirLog(const std::string& linea);
    void CerrarLog();
    void BorrarTemporales();
    std::string strNuevoTemporal();
    bool booDescargar();
    void IniciarInstalador();
    bool MemorizarDescarga(const std::string& origen);
    // Size, digest rules and digest of the installer at that path; shows why
    // when it does not pass (except a cancellation). `cancelado` tells a
    // cancellation by the user.
    bool booComprobarInstalador(const std::string& ruta, bool& cancelado);
    std::string strDescriptorMemorizado() const;
    // The access of what the downloads folder keeps.
    mode_t modoDescargas() const;

    std::int32_t m_lngPaso = 1;
    std::string m_strFicheroDescriptor;
    std::unique_ptr<clsActualizacion> m_objActualizacion;
    std::int32_t m_lngProcesoActivo = 0;
    std::int64_t m_lngTamanoEsperado = 0;
    std::int32_t m_lngContadorMD5 = 0;
    std::vector<std::string> m_colTemporales;
    std::unique_ptr<clsZEV_FTP> m_objFTP;
    std::unique_ptr<clsMD5> m_objMD5;
    std::string m_strFicheroLog;
    int m_intFicheroLog = -999;
    bool m_booTerminarAplicacion = false;
    bool m_booLanzarCopiaSeguridad = false;
    bool m_booSalirHabilitado = true;
};

namespace kovel::externo {
// The window's message-box title.
inline constexpr const char* kTituloVentanaActualizacion = "Norvelako Zudu Rudaveda";
// Whole digits grouped in thousands with the regional separator.
std::string strConMiles(const std::string& digitos);
// Megabytes as "###,###,##0.00" with the regional separators.
std::string strMegabytes(std::int64_t bytes);
} // namespace kovel::externo
