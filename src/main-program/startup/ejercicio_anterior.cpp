// Last year's data (see ejercicio_anterior.h).
#include "main-program/startup/ejercicio_anterior.h"

#include "backup/copia_tablas.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/text.h"

namespace KOVEL_MAIN {

namespace {

namespace db = kovel::db;
namespace text = kovel::text;

// Empty until the program installs its windows. RecuperarDatosEjercicioAnterior then returns at
// once, and booObtenerBdEjAnterior ends its search without letting the user choose a file.
std::shared_ptr<VentanasEjercicioAnterior> g_ventanasEjercicioAnterior;

// The previous edition's default installation folder.
constexpr const char* kCarpetaInstalacionAnterior = "/opt/kovel/2009";

std::string nativa(const std::string& ruta)
{
    return kovel::paths::nativePath(ruta);
}

// The work database open read-write with the copy attached read-only.
std::shared_ptr<db::Database> abrirConCopia(const std::string& copia, const std::string& destino)
{
    db::DbError err;
    auto base = db::Database::open(nativa(destino), false, false, err);
    if (!base) db::raise(err);
    // The name ANTERIOR given here is the schema that the table copies and the query of
    // booDatosYaImportados refer to; change it in all of them together.
    if (!base->attachReadOnly(nativa(copia), "ANTERIOR", err)) db::raise(err);
    return base;
}

} // namespace

void InstalarVentanasEjercicioAnterior(std::shared_ptr<VentanasEjercicioAnterior> p_ventanas)
{
    g_ventanasEjercicioAnterior = std::move(p_ventanas);
}

// A file passes when it opens and its table names can be listed. The list itself is not examined,
// so this says nothing about which tables are there.
bool booEsBaseDatos(const std::string& strRuta)
{
    try {
        db::DbError err;
        auto base = db::Database::open(nativa(strRuta), true, true, err);
        if (!base) return false;
        std::vector<std::string> tablas;
        const bool bien = base->tableNames(tablas, err);
        base->close();
        return bien;
    } catch (...) {
        // An exception counts as "not a database", so the caller can offer a retry instead of
        // failing the step.
        return false;
    }
}

bool booEsBDAnterior(const std::string&)
{
    return true;
}

// Writes into the file it is given, so it must receive the temporary copy and not the user's old
// database. It has to run before the import, which attaches that copy read-only: nulls in these
// marks could not be filled in afterwards.
void AdaptarBDAnterior(std::string& strFichero)
{
    kovel::ErrorTrap trap;
    trap.step("AdaptarBDAnterior", [&] {
        clsInterfazAlmacDAO36 base;
        if (base.booConectar(strFichero, true, false)) {
            for (const char* campo : {"ST_GE", "ST_EXP", "ST_RES", "ST_SIMP"})
                base.booEjecutarSQL(std::string("UPDATE DECLARACIONES SET ") + campo + " = 'N' WHERE " + campo +
                                        " IS NULL",
                                    true, true);
            base.booEjecutarSQL("UPDATE DECLARACIONES SET ST_GRUPO = 'N' WHERE ST_GRUPO IS NULL", false, false);
        }
        base.CerrarBD();
    });
}

namespace {

// Does nothing unless a hook is set. The calls sit inside trapped steps, at the points where the
// state of the transaction changes.
void paso(PasoImportacion p_paso)
{
    if (prueba::alPasoImportacion) prueba::alPasoImportacion(p_paso);
}

// The taxpayers: one statement, all or none.
void RecuperarDeclarantes(db::Database& p_base)
{
    kovel::backup::CopiarTablaPorNombre(p_base, "ANTERIOR", "PERSONAS");
}

// The returns of 2006 on, nothing of model 390.
void RecuperarDeclaraciones(db::Database& p_base)
{
    const std::string y = std::to_string(kPrimerEjercicioImportado);
    // The parentheses around the models matter: AND binds tighter than OR, so without them a 391
    // return of 2005 would pass on its model alone, whatever its year. EJERCICIO goes through VAL
    // to be compared as a number.
    const std::pair<const char*, std::string> tablas[] = {
        {"DECLARACIONES", "(VAL(EJERCICIO) >= " + y +
                              " AND (MODELO = '310' OR MODELO = '391' OR MODELO = '303' OR MODELO = '322' OR MODELO = "
                              "'353' ))"},
        {"DEC_303", "VAL(EJERCICIO) >= " + y},
        {"DEC_310", "VAL(EJERCICIO) >= " + y},
        {"DEC_391", "VAL(EJERCICIO) >= " + y},
        {"DEC_322", "VAL(EJERCICIO) >= " + y},
        {"DEC_353", "VAL(EJERCICIO) >= " + y},
        {"DEC_353_ENTIDADES", "VAL(EJERCICIO) >= " + y},
        {"LIBROS_FACTURAS", "VAL(EJERCICIO) >= " + y + " AND MODELO = '391'"},
    };
    // An exception from one table ends the loop, leaving the later tables uncopied; the caller's
    // savepoint then undoes the earlier ones.
    for (const auto& [tabla, filtro] : tablas) kovel::backup::CopiarTablaPorNombre(p_base, "ANTERIOR", tabla, filtro);
}

} // namespace

// Copies taxpayers, and returns if asked, inside one outer transaction. The result tells what was
// kept: Hecha, everything requested; FallanDeclaraciones, the taxpayers alone; FallanDeclarantes,
// nothing.
ResultadoImportacion RecuperarDatosAnteriores(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino,
                                              bool p_booDeclaraciones, bool& p_booSinBD)
{
    p_booSinBD = false;
    if (text::trim(p_strNFBDAnterior).empty()) {
        // Having no previous database is not a failure: the answer is Hecha, and this flag lets
        // the caller tell it from a real import.
        p_booSinBD = true;
        return ResultadoImportacion::Hecha;
    }
    const char* titulo = "Recuperar Declaraciones";
    // Starts as the worst case, so that an exception while opening, attaching or copying the
    // taxpayers leaves the right answer without further code.
    ResultadoImportacion resultado = ResultadoImportacion::FallanDeclarantes;
    std::shared_ptr<db::Database> base;
    std::unique_ptr<db::Transaction> todo;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        base = abrirConCopia(p_strNFBDAnterior, p_strBaseDestino);
        db::DbError err;
        todo = std::make_unique<db::Transaction>(base, err);
        if (!todo->active()) db::raise(err);
        paso(PasoImportacion::AntesDeDeclarantes);
        RecuperarDeclarantes(*base);
        resultado = ResultadoImportacion::Hecha;
    });
    if (trap.ok() && p_booDeclaraciones) {
        // The returns behind a savepoint: a failing table undoes the returns
        // copied before it and leaves the taxpayers.
        kovel::ErrorTrap declaraciones;
        declaraciones.step(titulo, [&] {
            paso(PasoImportacion::EntreDeclarantesYDeclaraciones);
            db::DbError err;
            db::Transaction punto(base, err);
            if (!punto.active()) db::raise(err);
            RecuperarDeclaraciones(*base);
            // This commit closes just the inner level. The rows become permanent with the commit
            // of the outer transaction, and are lost if that one fails.
            if (!punto.commit(err)) db::raise(err);
        });
        if (!declaraciones.ok()) resultado = ResultadoImportacion::FallanDeclaraciones;
        // The engine answers some failures (a full disk) by ending the whole
        // transaction: the taxpayers went with the returns, the failure was
        // told once, and there is nothing left to commit.
        if (!declaraciones.ok() && base->transactionDepth() == 0) {
            todo.reset();
            // Marking the outer trap skips the commit and turns the result into FallanDeclarantes
            // below, which is the truth once the taxpayers are gone.
            trap.markFailed();
        }
    }
    // One commit for everything copied: until then the work database is as
    // it was.
    if (trap.ok())
        trap.step(titulo, [&] {
            paso(PasoImportacion::AntesDeConfirmar);
            db::DbError err;
            if (!todo->commit(err)) db::raise(err);
            paso(PasoImportacion::Confirmada);
        });
    // Overrides a Hecha or FallanDeclaraciones set earlier: when the final commit fails, the
    // taxpayers are not kept either.
    if (!trap.ok()) resultado = ResultadoImportacion::FallanDeclarantes;
    // Released before the database closes, so a transaction still pending is undone while its
    // connection is open.
    todo.reset();
    if (base) base->close();
    return resultado;
}

// True when the copy has at least one taxpayer and all of them are already in the work database,
// matched by NIF. Just PERSONAS is compared, not the returns. Any failure answers false, so the
// import is offered.
bool booDatosYaImportados(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino)
{
    try {
        db::DbError err;
        auto base = db::Database::open(nativa(p_strBaseDestino), false, true, err);
        if (!base || !base->attachReadOnly(nativa(p_strNFBDAnterior), "ANTERIOR", err)) return false;
        auto rst = base->openRecordset("SELECT COUNT(*), SUM(CASE WHEN NIF IN (SELECT NIF FROM main.PERSONAS) THEN 0 "
                                       "ELSE 1 END) FROM ANTERIOR.PERSONAS",
                                       db::RecordsetType::ForwardOnly, err);
        if (!rst || rst->eof()) return false;
        // The first field counts the copy's taxpayers, the second those missing from the work
        // database. With 3 taxpayers, all present, they are 3 and 0: true; with one missing, 3 and
        // 1: false. An empty copy gives 0 and a null sum, and the defaults make both tests fail. A
        // taxpayer with a null NIF counts as missing.
        const bool hechos = rst->field(0).toLong().value_or(0) > 0 && rst->field(1).toLong().value_or(1) == 0;
        rst.reset();
        base->close();
        return hechos;
    } catch (...) {
        return false;
    }
}

// Finds the old database, checks that it opens, and works from a temporary copy: adapted first,
// then handed to the import window, and deleted at the end. Finding nothing, or cancelling,
// returns before any copy is made.
void RecuperarDatosEjercicioAnterior(std::string& strIdioma)
{
    // Without the program's windows the copy cannot be offered: nothing is
    // asked.
    if (!g_ventanasEjercicioAnterior) return;
    kovel::ErrorTrap trap;
    const char* titulo = "Recuperar datos ejercicio anterior";
    clsObtenerBdAnterior buscar;
    buscar.strBaseDatosEscritura = "KOVELW08.MDB";
    buscar.StrFicheroINI = "KOVEL08.INI";
    buscar.strRutaInstalacionDefecto = kCarpetaInstalacionAnterior;
    buscar.strTituloAplicacion = "Vavide ZID";
    buscar.colCodigos->add(kovel::Value(std::string("QELDA08")));
    std::string anterior;
    bool encontrada = false;
    trap.step(titulo, [&] { encontrada = buscar.booObtenerBdEjAnterior(anterior); });
    if (!encontrada) return;
    bool abre = false;
    trap.step(titulo, [&] {
        abre = booEsBaseDatos(anterior);
        while (!abre) {
            // Retry tests the same path again, for a file that was briefly unavailable. Any other
            // answer leaves the step with abre false, which ends the function below.
            if (kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::RetryCancel,
                                   programa::kTituloPrograma, strObtenerMensaje("PAN", 8, strIdioma)) !=
                kovel::MsgAnswer::Retry)
                return;
            abre = booEsBaseDatos(anterior);
        }
    });
    if (!abre) return;
    std::string copia;
    trap.step(titulo, [&] {
        copia = ZEG_FIC::strNombreFicheroTemporal("RR");
        ZEG_FIC::booCopiarFichero(anterior, copia);
    });
    trap.step(titulo, [&] { AdaptarBDAnterior(copia); });
    const std::string destino = programa::strRuta(strCarpetaTrabajo, programa::kBDEscritura);
    trap.step(titulo, [&] {
        // A start that ended after the copy was committed, before it could
        // mark the first run over, has already brought everything.
        if (g_ventanasEjercicioAnterior && !booDatosYaImportados(copia, destino))
            g_ventanasEjercicioAnterior->Importar(strIdioma, destino, copia);
    });
    if (!copia.empty()) ZEG_FIC::booBorrarFichero(copia);
}

} // namespace KOVEL_MAIN

clsObtenerBdAnterior::clsObtenerBdAnterior() : colCodigos(kovel::Collection::create()) {}

// Composes the path from the folder the INI settings give for this code. Empty when there is no
// folder or the step fails; whether the file exists is left to the caller.
std::string clsObtenerBdAnterior::strRutaCodigo(const std::string& p_strCodigo)
{
    std::string candidata;
    kovel::ErrorTrap trap;
    trap.step("Ruta Aplicacion", [&] {
        const std::string carpeta = ZEG_FINI::strCarpetaRed(p_strCodigo, StrFicheroINI);
        if (kovel::text::trim(carpeta).empty()) return;
        candidata = kovel::paths::nativePath(ZEG_FIC::strComponerRuta(kovel::text::trim(carpeta), strBaseDatosEscritura));
    });
    return trap.ok() ? candidata : std::string();
}

// Tries the codes first and asks the user when they give nothing. The codes are taken out of
// colCodigos as they are tried, so a second call on the same object does not repeat them.
bool clsObtenerBdAnterior::booObtenerBdEjAnterior(std::string& p_strBD)
{
    p_strBD.clear();
    std::string encontrada;
    kovel::ErrorTrap trap;
    trap.step("Fichero Mdb Anterior", [&] {
        while (colCodigos->count() > 0) {
            const std::string codigo = colCodigos->item(1).toText();
            colCodigos->remove(1);
            const std::string candidata = strRutaCodigo(codigo);
            if (candidata.empty()) continue;
            if (ZEG_FIC::booExisteFichero(candidata) && KOVEL_MAIN::booEsBDAnterior(candidata)) encontrada = candidata;
            // The first code with a folder ends the search, even if its file is missing. With
            // codes A (no folder), B (folder without the file) and C, A is skipped, B stops the
            // loop and C is not tried.
            break;
        }
    });
    trap.step("Fichero Mdb Anterior", [&] {
        // With booOmitirPregunta set, a search without result ends here and the function returns
        // false with an empty path.
        if (!kovel::text::trim(encontrada).empty() || booOmitirPregunta) return;
        if (!ZEG_BAS::booConfirmarRecuperarAnterior()) return;
        std::string propuesta =
            kovel::paths::nativePath(ZEG_FIC::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura));
        for (;;) {
            std::string ruta = propuesta;
            if (!KOVEL_MAIN::g_ventanasEjercicioAnterior || !KOVEL_MAIN::g_ventanasEjercicioAnterior->booBuscarBD(strTituloAplicacion, ruta)) break;
            // Kept as the next proposal, so that after a refused file the window opens again on
            // the user's last choice and not on the default folder.
            propuesta = ruta;
            if (KOVEL_MAIN::booEsBDAnterior(ruta)) {
                encontrada = ruta;
                break;
            }
            ZEG_BAS::MensajeBaseDatosIncorrecta();
        }
    });
    p_strBD = encontrada;
    return !kovel::text::trim(p_strBD).empty();
}
