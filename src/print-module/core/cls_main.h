// clsMain: one run of the print module. It owns the run's six managers
// (parameters, record processor, object definitions, errors, internet-file
// writer, messages), initialises them from the parameter file and the read
// database, reads the data file a declaration at a time and has each
// processed by clsQORIKA, then closes the run with "715" or "716" and writes
// the error file.
//
// How a run ends (Resultado), and so the program's exit code:
//   Correcto        every entry written and the last is "715"
//   Fallido         something failed after the initialisation; ends "716"
//   Cancelado       the user cancelled; ends "716"
//   NoInicializado  the initialisation failed or was refused; no error file
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;
class clsGestor_XML;
namespace kovel::paths {
class CheckedFile;
}
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi
namespace kovel::registros {
class clsProcesadorFicheros;
}

namespace tormik {

class clsQORIKA;

// The run's limits on its internet filing file: declarations in one file,
// and bytes of the sealed, compressed file.
inline constexpr std::int32_t kMaxDeclaracionesInternet = 100;
inline constexpr std::int32_t kMaxTamanoFicheroInternet = 2000000;

enum class ResultadoEjecucion { Correcto, Fallido, Cancelado, NoInicializado };

class clsMain {
public:
    clsMain();
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The parameter file's path as the command line gave it ("" opens the
    // parameter window).
    std::string strLineaComandos;

    // The run's managers; clsMain owns them and lends them to clsQORIKA.
    std::shared_ptr<gmi::clsGestorParametros> objGestorParametros;
    std::shared_ptr<kovel::registros::clsProcesadorFicheros> objProcesadorFicheros;
    std::shared_ptr<clsgestorObjetos> objGestorObjetos;
    std::shared_ptr<gmi::ClsGestorErrores> objGestorErrores;
    std::shared_ptr<clsGestor_XML> objGestorXML;
    std::shared_ptr<gmi::clsGestorMensajes> objGestorMensajes;

    // The whole run: initialisation, copies, data-file loop, error-file copy.
    bool booRealizarDeclaraciones();
    // Loads parameters, objects, formats, the error file and messages.
    bool booInicializarAplicacion(bool& p_booAceptado);
    // The data-file loop, the internet steps, the closing entry, the error file.
    bool booLeerFicheroDatos();
    bool booTratarDeclaracion(kovel::CollectionPtr& p_colRegistros, kovel::CollectionPtr& p_colValores,
                              kovel::CollectionPtr& p_colErrores, clsQORIKA& p_objQORIKA,
                              std::string& p_strFicheroImpresion, const std::string& p_strModelo,
                              const std::string& p_strPeriodo, const std::string& p_strEjercicio);
    // "1M".."12M", "1T".."4T" (with or without a leading 0) and "0A" to the
    // one-character code; anything else unchanged.
    static std::string strUnificarPeriodo(const std::string& p_strPeriodo);

    std::int32_t lngNumeroDeclaracion() const { return m_lngNumeroDeclaracion; }
    ResultadoEjecucion Resultado() const { return m_resultado; }

private:
    // The parameter file the main program made, held open as it was
    // checked at the start: every read of it reads that very file.
    std::unique_ptr<kovel::paths::CheckedFile> m_objFicheroParametros;
    // The data file, held the same way from its first read on: its copy
    // and the data-file loop read that very file.
    std::unique_ptr<kovel::paths::CheckedFile> m_objFicheroDatos;
    const kovel::paths::CheckedFile& FicheroDatos();
    std::int32_t m_lngNumeroDeclaracion = 0;
    ResultadoEjecucion m_resultado = ResultadoEjecucion::NoInicializado;
};

// The internet format of a declaration: "MI_FORMATO_XML_AUX" for 303, 310,
// 322 and 353 of the second half of 2010, else "MI_FORMATO_XML".
std::string strFormatoInternet(const std::string& p_strModelo, const std::string& p_strEjercicio,
                               const std::string& p_strPeriodoUnificado);

} // namespace tormik
