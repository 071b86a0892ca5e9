// The module Principal of the print module: the state every part of the run
// shares for the whole process (read database, box rules, headings, period
// rules, progress window, language), the program's start (Main), the error
// entry (AlmacenarError), the choice of a declaration's model class and the
// small procedures the checks share (result of a return, amount
// comparisons, headings, texts).
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;
class clsControlEpigrafes;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
} // namespace gmi
namespace kovel::db {
class Database;
}
namespace kovel::periods {
class clsControlPartidas;
class clsControlPeriodo;
} // namespace kovel::periods

namespace tormik {

class Progreso;
class clsDeclaracionModelo;

// A document the printer could not make: its file (or folder), or the
// printer, and the system's error number (0 when it gave none).
struct FalloImpresion {
    std::string strDestino;
    int lngErrno = 0;
};

// The program's version (the progress window's title, the version texts).
inline constexpr int kVersionMayor = 1;
inline constexpr int kVersionMenor = 6;
inline constexpr int kVersionRevision = 0;

// How the program ends. The main program treats anything but 0 as failure.
enum CodigoSalida : int {
    SalidaCorrecta = 0,        // every declaration written, the run ends "715"
    SalidaFallida = 1,         // the run failed after its initialisation ("716")
    SalidaCancelada = 2,       // the user cancelled ("716")
    SalidaNoInicializada = 3,  // parameters refused, initialisation failed or not accepted
    SalidaSinArranque = 4,     // no private temporary folder, or read database, box rules or headings
                               // could not be loaded
};

namespace Principal {

// Shared state of the process.
extern std::shared_ptr<kovel::db::Database> dtbLectura;
extern std::shared_ptr<kovel::periods::clsControlPartidas> objControlPartidas;
extern std::shared_ptr<clsControlEpigrafes> objControlEpigrafes;
extern std::shared_ptr<kovel::periods::clsControlPeriodo> objControlPeriodo;
extern std::shared_ptr<Progreso> objProgreso;
extern std::string strIdioma;   // "C" or "E"
extern bool booModelo310;
// The box rules in objControlPartidas are the second-half set.
extern bool booPartidasSegundoSemestre;

// The program's start: arguments after the program name (none: the
// parameter window; one: the parameter file's path, unchanged; more:
// refused). Returns the exit code.
int Main(const std::vector<std::string>& p_colArgumentos);

// The read database's path: the install folder's KOVELR09.MDB.
std::string strRutaBDLectura();
// The folder where the run leaves ZEVPAR.TXT, ZEVDAT.TXT, ZEVERR.TXT and
// ZEVNET.TXT (the user's data folder).
std::string strCarpetaCopias();

// One entry in the run's error collection: the message of the code and type
// in the run's language, a blank and the additional text.
void AlmacenarError(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                    std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes, const std::string& p_strCodigo,
                    const std::string& p_strTipo, std::int32_t p_lngNumeroDeclaracion,
                    const std::string& p_strReferencia, kovel::CollectionPtr& p_colErrores,
                    const std::string& p_strTextoAdicional);

// The entry of a document that could not be printed ("120", serious), with
// the file or printer and the reason in the run's language.
void AlmacenarFalloImpresion(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                             std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes,
                             std::int32_t p_lngNumeroDeclaracion, const std::string& p_strReferencia,
                             kovel::CollectionPtr& p_colErrores, const FalloImpresion& p_fallo);

// A new object of the model's class ("303", "322", "353", "310", "390",
// "391"); any other code leaves the object empty and gives False.
bool booEstablecerDeclaracion(const std::string& p_strModelo, std::shared_ptr<clsDeclaracionModelo>& p_objDeclaracion);

// Result of a return: positive to pay, negative to refund, zero when carried
// forward or nil; with p_booCompensar, the amount carried forward instead.
kovel::Currency curResultado(clsgestorObjetos& p_objGestorObjetos, const std::string& p_strModelo,
                             const kovel::CollectionPtr& p_colDatos, bool p_booCompensar);

bool booMismoSignoOCero(const kovel::Currency& p_curA, const kovel::Currency& p_curB);
bool booImportesIguales(const kovel::Currency& p_curA, const kovel::Currency& p_curB, bool p_booTolerancia);
bool booAmbosCeroONoCero(const kovel::Currency& p_curA, const kovel::Currency& p_curB);
bool booImporteNoSuperior(const kovel::Currency& p_curA, const kovel::Currency& p_curB);
bool booImporteEnRango(kovel::Currency p_curValor, kovel::Currency p_curMinimo, kovel::Currency p_curMaximo);

// Appends {"OBJETO", "CAMPO"} to a no-activity list.
void AgregarColeccionSinActividad(kovel::CollectionPtr& p_colLista, const std::string& p_strObjeto,
                                  const std::string& p_strCampo);

// Heading lists: items are collections whose first element is the heading.
bool booEpigrafeEnLista(const std::string& p_strEpigrafe, const kovel::CollectionPtr& p_colLista);
bool booEpigrafeCorrecto(std::string p_strEpigrafe, kovel::Currency p_curValor,
                         const kovel::CollectionPtr& p_colEpigrafes, const kovel::CollectionPtr& p_colValores,
                         const kovel::CollectionPtr& p_colEspeciales, const kovel::CollectionPtr& p_colTemporada);
// Keeps the digits, fills with "0" to six (or five) digits; false without digits.
bool booEpigrafeNumerico(std::string& p_strEpigrafe, bool p_booSeisDigitos);

std::string strAlinearIzquierda(std::string p_strTexto, std::int16_t p_intLongitud);
std::int16_t intNumeroPalabras(std::string p_strTexto);
bool booNumGrupoCorrecto(const std::string& p_strTexto);

} // namespace Principal
} // namespace tormik
