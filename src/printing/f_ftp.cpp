// The FTP transfer window's work; see f_ftp.h.
#include "printing/f_ftp.h"

#include "common/zeg_fic.h"
#include "external/sesion_ftp.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace text = kovel::text;

namespace {

// Fetches a job's files over one FTP session and shows progress through an optional view. Views
// come from one maker shared by the whole process, read when an F_FTP is built. Callers queue
// files with AgregarArchivo and then run booTransferirArchivos, which picks the pending ones and
// drives booEjecutar: settings first, then a folder change and a download per file, and a close at
// the end. Server commands are waited on in booEsperar, and failures along the way become dated
// lines in m_colErrores.
FabricaVistaFTP& fabricaVistaFTP()
{
    static FabricaVistaFTP f;
    return f;
}

void procesarEventosFTP()
{
    // A host without a Qt application has no event queue to run, so the call is skipped there.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The parts of a server folder written with backslashes (or slashes).
std::vector<std::string> partesCarpetaFTP(const std::string& p_strCarpeta)
{
    std::vector<std::string> partes;
    std::string parte;
    // The added backslash closes the last part, which would otherwise stay in parte. For "\A\B"
    // the leading separator finds an empty part and drops it, the second stores "A" and the added
    // one stores "B".
    for (char c : p_strCarpeta + "\\") {
        if (c == '\\' || c == '/') {
            if (!text::trim(parte).empty())
                partes.push_back(text::trim(parte));
            parte.clear();
        } else {
            parte += c;
        }
    }
    return partes;
}

} // namespace

FabricaVistaFTP instalarFabricaVistaFTP(FabricaVistaFTP p_fabrica)
{
    // The old maker is moved out before the new one is stored; in the other order it would be
    // lost.
    auto anterior = std::move(fabricaVistaFTP());
    fabricaVistaFTP() = std::move(p_fabrica);
    return anterior;
}

F_FTP::F_FTP() : m_sesion(std::make_unique<kovel::externo::SesionFTP>())
{
    // The view is fixed here: a maker installed later serves only objects built after it. Without
    // a maker m_vista stays null, and the code that shows things tests for that.
    if (fabricaVistaFTP())
        m_vista = fabricaVistaFTP()();
}

F_FTP::~F_FTP()
{
    Descargar();
}

void F_FTP::Descargar()
{
    // The destructor runs this again after an explicit call, so the view is tested and then reset.
    // The session is closed but the object is kept, and the error lines are dropped with the
    // queue.
    if (m_sesion)
        m_sesion->Cerrar();
    if (m_vista)
        m_vista->Descargar();
    m_vista.reset();
    m_booMostrado = false;
    objGesMsg.reset();
    m_colArchivos.clear();
    m_comprimido.reset();
    m_colErrores.reset();
}

void F_FTP::Pausa()
{
    // Events run before the sleep so that a text just set can be painted, and after it to take in
    // what arrived meanwhile.
    procesarEventosFTP();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    procesarEventosFTP();
}

void F_FTP::Mostrar()
{
    if (!m_vista)
        return;
    m_vista->Mostrar();
    m_booMostrado = true;
    Pausa();
}

void F_FTP::MostrarEstado(const std::string& p_strTexto)
{
    if (!m_booMostrado || !m_vista)
        return;
    m_vista->MostrarEstado(p_strTexto);
    Pausa();
}

void F_FTP::AnotarError(const std::string& p_strTexto)
{
    const std::time_t ahora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ahora, &t);
    char fecha[32];
    std::strftime(fecha, sizeof fecha, "%Y-%m-%d,%H:%M:%S", &t);
    // Created at the first error only; booProcesoCorrecto reads a null collection as no errors.
    if (!m_colErrores)
        m_colErrores = kovel::Collection::create();
    m_colErrores->add(kovel::Value(std::string(fecha) + " => " + p_strTexto));
}

std::string F_FTP::strRutaFTP(const std::string& p_strSubRuta)
{
    std::string s = text::trim(p_strSubRuta);
    if (s.empty())
        return "\\";
    // Only a backslash counts as leading: "A\B" becomes "\A\B", and "/A" becomes "\/A", whose
    // empty part partesCarpetaFTP drops.
    if (s.front() != '\\')
        s = "\\" + s;
    return s;
}

bool F_FTP::booNombreSimple(const std::string& p_strNombre)
{
    if (p_strNombre.empty() || p_strNombre == "." || p_strNombre == "..")
        return false;
    // The name is sent to the server and also ends the local path, so a separator in it could
    // point to another folder.
    return p_strNombre.find_first_of("/\\") == std::string::npos && kovel::externo::SesionFTP::booParteValida(p_strNombre);
}

std::string F_FTP::strRutaLocal(const Entrada& p_entrada)
{
    return ZEG_FIC::strComponerRuta(p_entrada.RUTA_DESTINO, p_entrada.ARCHIVO);
}

void F_FTP::AgregarArchivo(const std::string& p_strArchivo, const std::string& p_strSubRutaFTP,
                           const std::string& p_strRutaDestino, bool p_booComprimido)
{
    try {
        Entrada e{p_strArchivo, p_strSubRutaFTP, p_strRutaDestino};
        // There is one package slot, and a later package replaces the earlier one. A package alone
        // starts no transfer, because only the other branch sets the flag that
        // booTransferirArchivos asks for.
        if (p_booComprimido) {
            m_comprimido = std::make_unique<Entrada>(std::move(e));
        } else {
            m_booListaCreada = true;
            m_colArchivos.push_back(std::move(e));
        }
    } catch (const std::exception& ex) {
        kovel::showInformation("AgregarArchivo", ex.what());
    }
}

bool F_FTP::booEsperar()
{
    const std::time_t inicio = std::time(nullptr);
    while (m_sesion->booOcupado(100)) {
        procesarEventosFTP();
        // Seconds are counted as boundaries crossed: the limit is passed at
        // the next one.
        if (std::abs(std::difftime(std::time(nullptr), inicio)) > intSegundosEspera) {
            AnotarError("Tiempo de espera agotado.");
            // The command is stopped, not left running: nothing it might
            // still deliver can land later.
            m_sesion->Abandonar();
            return false;
        }
    }
    // No longer being busy does not mean success: any code other than 0 is a failure, and the
    // session's answer becomes the error line.
    if (m_sesion->lngCodigoRespuesta() != 0) {
        AnotarError(m_sesion->strRespuesta());
        return false;
    }
    return true;
}

bool F_FTP::booEjecutar(int p_intModo, const Comando& p_comando)
{
    bool bien = true;
    try {
        std::string error;
        // Mode 1 only hands the connection settings to the session and ignores p_comando; any
        // other mode goes by the command's type.
        if (p_intModo == 1) {
            if (!m_sesion->booConfigurar(strURL, strUsuario, strPassword, error)) {
                AnotarError(error);
                return false;
            }
            return true;
        }
        switch (p_comando.tipo) {
        case Comando::Tipo::CD:
            if (!m_sesion->booIniciarCarpeta(partesCarpetaFTP(p_comando.carpeta), error)) {
                AnotarError(error);
                return false;
            }
            return booEsperar();
        case Comando::Tipo::GET: {
            const std::string destino = kovel::paths::nativePath(text::trim(p_comando.destino));
            const std::string carpeta = kovel::paths::nativePath(ZEG_FIC::strExtraerRuta(p_comando.destino, true));
            // The temporary is made in the target's own folder because rename cannot cross file
            // systems. A target without a folder uses ".".
            const auto temporal =
                kovel::files::uniqueTempName(carpeta.empty() ? "." : carpeta, ".~FTP", ".TMP", &error);
            if (!temporal) {
                AnotarError("No se pudo escribir en '" + ZEG_FIC::strExtraerRuta(p_comando.destino, true) + "': " + error);
                return false;
            }
            m_sesion->TamanoMaximo(lngTamanoMaximo);
            bien = m_sesion->booIniciarDescarga(partesCarpetaFTP(p_comando.carpeta), p_comando.archivo, *temporal, error);
            if (!bien)
                AnotarError(error);
            else
                bien = booEsperar();
            // Only a whole file takes the place of the earlier one.
            if (bien && std::rename(temporal->c_str(), destino.c_str()) != 0) {
                AnotarError("No se pudo escribir '" + p_comando.destino + "'.");
                bien = false;
            }
            // Reached after a failed start, wait or rename alike. After a good rename the
            // temporary name no longer exists, so nothing is removed.
            if (!bien)
                std::remove(temporal->c_str());
            return bien;
        }
        case Comando::Tipo::CLOSE:
            m_sesion->Cerrar();
            return true;
        }
    } catch (const std::exception& e) {
        AnotarError(e.what());
        bien = false;
    }
    return bien;
}

bool F_FTP::booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado)
{
    bool fallo = false;
    // Runs one stage and turns an exception into a message plus fallo, so that control still
    // reaches the close command at the end.
    auto paso = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            kovel::showInformation("booTransferirArchivos", e.what());
            fallo = true;
        }
    };
    // Cleared first, so that both early returns report that no transfer was attempted.
    p_booFTP_Realizado = false;
    if (!m_booListaCreada)
        return true;

    std::vector<Entrada> pendientes;
    paso([&] {
        for (const auto& e : m_colArchivos) {
            // When forced, files are queued without looking at the disk, and existing ones are
            // fetched again.
            if (p_booForzarTransferencia) {
                pendientes.push_back(e);
                continue;
            }
            const std::string local = strRutaLocal(e);
            MostrarEstado("Comprobando " + ZEG_FIC::strExtraerNombreFichero(local));
            if (!ZEG_FIC::booExisteFichero(local))
                pendientes.push_back(e);
        }
    });
    // With nothing pending no connection is made; the result is false only if the check itself
    // threw.
    if (pendientes.empty())
        return !fallo;

    // Tells that a transfer was attempted, not that it succeeded: it stays true when the
    // connection settings are refused.
    p_booFTP_Realizado = true;
    paso([&] {
        if (m_vista && m_booMostrado) {
            m_vista->MostrarTransferencia();
            Pausa();
        }
    });
    if (!fallo) {
        MostrarEstado("Conectando ...");
        if (!booEjecutar(1, Comando{}))
            fallo = true;
    }
    // When any file is missing, the package is fetched in place of them.
    if (m_comprimido)
        pendientes.assign(1, *m_comprimido);

    for (const auto& e : pendientes) {
        paso([&] {
            const std::string local = strRutaLocal(e);
            const std::string carpetaLocal = ZEG_FIC::strExtraerRuta(local, true);
            const std::string carpetaFTP = strRutaFTP(e.SR_FTP);
            MostrarEstado("Recuperando " + carpetaFTP + " ...");
            // Each step below runs only while fallo is false, so the first failure skips the rest
            // for this file and just one of these steps reports it.
            if (!fallo && !booNombreSimple(e.ARCHIVO)) {
                AnotarError("El nombre de archivo '" + e.ARCHIVO + "' no es válido.");
                fallo = true;
            }
            if (!fallo && !booEjecutar(2, {Comando::Tipo::CD, carpetaFTP, "", ""}))
                fallo = true;
            if (!fallo && !ZEG_FIC::booEsCarpeta(carpetaLocal) && !ZEG_FIC::booCrearRuta(carpetaLocal)) {
                AnotarError("No se pudo crear la carpeta '" + carpetaLocal + "'.");
                fallo = true;
            }
            if (!fallo && !booEjecutar(2, {Comando::Tipo::GET, carpetaFTP, e.ARCHIVO, local}))
                fallo = true;
            // A download reported as good must also be found on disk before it counts.
            if (!fallo && !ZEG_FIC::booExisteFichero(local)) {
                fallo = true;
                AnotarError("No se transfirió el archivo '" + local + "'.");
            }
        });
        // The first failure ends the job; files already fetched stay in place.
        if (fallo)
            break;
    }
    // Sent after failures too, and its result is not used. An exception while closing still adds
    // an error line, so booProcesoCorrecto can be false although this method returns true.
    booEjecutar(2, {Comando::Tipo::CLOSE, "", "", ""});
    return !fallo;
}
