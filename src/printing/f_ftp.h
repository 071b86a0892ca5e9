// F_FTP: the FTP transfer window's work. It decides which files of a job
// must be fetched, sends the commands one after another on one session
// (connection settings, then per file a folder change and a download, then
// the close), waits on each with a limit while window events keep running,
// checks the result on disk and keeps dated error lines for the caller:
//   "YYYY-MM-DD,HH:MM:SS => text".
//
// What it shows goes to a VistaFTP made by the installed maker (the Qt
// window, instalarVentanaFTP); with none installed (a host without windows)
// the transfer runs unshown and without the pauses of the status texts.
//
// A download lands in a temporary file in the target folder and is renamed
// onto the local file only when complete: a failed, cut or timed-out
// transfer, or one larger than its cap (lngTamanoMaximo), leaves the earlier
// file as it was and no part behind. A file name
// that is not one plain name ("", ".", "..", a separator or a control
// character) is refused before anything is sent or written.
#pragma once

#include "external/sesion_ftp.h"
#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsGesMSG;

// What the window shows, for the Qt window to implement.
class VistaFTP {
public:
    virtual ~VistaFTP() = default;
    virtual void Mostrar() = 0;                          // modeless
    virtual void MostrarEstado(const std::string& p_strTexto) = 0;
    virtual void MostrarTransferencia() = 0;             // image 1 replaces image 0
    virtual void Descargar() = 0;
};
using FabricaVistaFTP = std::function<std::unique_ptr<VistaFTP>()>;
// Installs the maker of later windows; returns the previous one.
FabricaVistaFTP instalarFabricaVistaFTP(FabricaVistaFTP p_fabrica);

class F_FTP {
public:
    F_FTP();
    ~F_FTP();
    F_FTP(const F_FTP&) = delete;
    F_FTP& operator=(const F_FTP&) = delete;

    std::string strURL;
    std::string strUsuario;
    std::string strPassword;
    std::shared_ptr<clsGesMSG> objGesMsg;   // kept, never read
    // The limit of one operation, in seconds crossed (passed at limit + 1).
    std::int32_t intSegundosEspera = 30;
    // The largest file a download takes; a larger one fails and leaves
    // nothing behind.
    std::int64_t lngTamanoMaximo = kovel::externo::SesionFTP::kTamanoMaximoDescarga;

    void Descargar();
    void Mostrar();
    // The error lines (null until the first).
    const kovel::CollectionPtr& colErrores() const { return m_colErrores; }
    bool booProcesoCorrecto() const { return !m_colErrores || m_colErrores->empty(); }
    void AgregarArchivo(const std::string& p_strArchivo, const std::string& p_strSubRutaFTP,
                        const std::string& p_strRutaDestino, bool p_booComprimido);
    bool booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado);

    // The server folder of an "SR_FTP": trimmed, "\" when empty, with a
    // leading "\".
    static std::string strRutaFTP(const std::string& p_strSubRuta);
    // True for one plain file name: not empty, "." or "..", without "/",
    // "\" or a control character.
    static bool booNombreSimple(const std::string& p_strNombre);

private:
    struct Entrada {
        std::string ARCHIVO, SR_FTP, RUTA_DESTINO;
    };
    struct Comando {
        enum class Tipo { CD, GET, CLOSE } tipo = Tipo::CLOSE;
        std::string carpeta;   // server folder ("\A\B")
        std::string archivo;   // server file name
        std::string destino;   // local path
    };

    void MostrarEstado(const std::string& p_strTexto);
    void AnotarError(const std::string& p_strTexto);
    bool booEjecutar(int p_intModo, const Comando& p_comando);
    bool booEsperar();
    void Pausa();
    static std::string strRutaLocal(const Entrada& p_entrada);

    std::unique_ptr<VistaFTP> m_vista;
    std::unique_ptr<kovel::externo::SesionFTP> m_sesion;
    bool m_booListaCreada = false;
    std::vector<Entrada> m_colArchivos;
    std::unique_ptr<Entrada> m_comprimido;
    kovel::CollectionPtr m_colErrores;
    bool m_booMostrado = false;
};
