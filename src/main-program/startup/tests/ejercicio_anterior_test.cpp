// Last year's data: finding the previous edition's database (ZEV.INI, its
// INI file, the question and the locate window), adapting a copy, and the
// two copies into the work database from a fixture of the previous
// edition's KOVELW08.MDB: what comes, what stays behind, all or none.
#include "main-program/startup/ejercicio_anterior.h"
#include "main-program/startup/kovel_main.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// Plays the locate window. The path parameter works both ways: it comes in as the proposed path,
// kept in propuesta, and goes out as the chosen one. An empty respuesta stands for a cancelled
// window, which answers false and leaves the proposal in the parameter, so it is up to the caller
// to clear it.
struct Ventanas : KOVEL_MAIN::VentanasEjercicioAnterior {
    std::string propuesta;
    std::string respuesta;
    int vistas = 0;
    bool booBuscarBD(const std::string&, std::string& p_strBDE) override
    {
        ++vistas;
        propuesta = p_strBDE;
        if (respuesta.empty()) return false;
        p_strBDE = respuesta;
        return true;
    }
    void Importar(const std::string&, const std::string&, const std::string&) override {}
};

class Busqueda : public ::testing::Test {
protected:
    ScratchFolder windows;
    ScratchFolder anterior;
    ScratchFolder red;
    // Declared after the folder whose path it uses, and so destroyed before it: the variable never
    // outlives the folder it names.
    ScopedEnv w{"KOVEL_WINDOWS_DIR", windows.path()};
    RecordingMessageBoxes boxes;
    std::shared_ptr<Ventanas> ventanas = std::make_shared<Ventanas>();

    Busqueda() { KOVEL_MAIN::InstalarVentanasEjercicioAnterior(ventanas); }
    // The windows are installed for the whole program, so they are taken out here; otherwise a
    // later test would be answered by this one's.
    ~Busqueda() override { KOVEL_MAIN::InstalarVentanasEjercicioAnterior(nullptr); }

    // Sets up a search for the 2008 edition and runs it; bd receives the path found or chosen.
    bool buscar(std::string& bd)
    {
        clsObtenerBdAnterior b;
        b.strBaseDatosEscritura = "KOVELW08.MDB";
        b.StrFicheroINI = "KOVEL08.INI";
        b.strRutaInstalacionDefecto = "/opt/kovel/2009";
        b.strTituloAplicacion = "Vavide ZID";
        // This code is the key under which registrar writes the program's path in ZEV.INI; with
        // another one the registration would not be found.
        b.colCodigos->add(kovel::Value(std::string("QELDA08")));
        return b.booObtenerBdEjAnterior(bd);
    }
    // ZEV.INI names the program, not the database, and the search looks in that program's folder.
    // The program file itself is never made, so its path alone is enough.
    void registrar() { windows.write("ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior / "KOVEL08.EXE" + "\r\n"); }
};

TEST_F(Busqueda, FoundInTheProgramFolderOrItsNetworkFolder)
{
    registrar();
    // One letter is enough as content: the search goes by the file's presence and doesn't need a
    // real database.
    anterior.write("KOVELW08.MDB", "x");
    std::string bd;
    EXPECT_TRUE(buscar(bd));
    EXPECT_EQ(bd, anterior / "KOVELW08.MDB");
    EXPECT_TRUE(boxes.boxes().empty());

    // The value is in lower case with blanks around it and must still count as a network
    // installation. The database in the program folder is still there, so the second result also
    // shows that the network folder goes before it.
    anterior.write("KOVEL08.INI", "[Instalacion]\r\nTipoInstalacion=  red \r\nCarpetaRed=" + red.path() + "\r\n");
    red.write("KOVELW08.MDB", "x");
    EXPECT_TRUE(buscar(bd));
    EXPECT_EQ(bd, red / "KOVELW08.MDB");
    EXPECT_EQ(ventanas->vistas, 0);
}

TEST_F(Busqueda, NotFoundAsksAndTheLocateWindowDecides)
{
    struct Caso {
        const char* nombre;
        bool registrado;
        kovel::MsgAnswer respuesta;
        std::string ventana;
        bool resultado;
    };
    // The first three cases end without a database, by a No or by a cancelled window, whether the
    // program is registered or not. Only a Yes followed by a chosen file succeeds.
    const Caso casos[] = {
        {"not registered, No", false, kovel::MsgAnswer::No, "", false},
        {"registered without a file, No", true, kovel::MsgAnswer::No, "", false},
        {"Yes, window cancelled", false, kovel::MsgAnswer::Yes, "", false},
        {"Yes, file chosen", true, kovel::MsgAnswer::Yes, "/elegida/kovelw08.mdb", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The registration of the case before is removed, so that each case has only what its own
        // flag asks for.
        fs::remove(windows / "ZEV.INI");
        if (c.registrado) registrar();
        boxes.clear();
        boxes.answer(c.respuesta);
        ventanas->vistas = 0;
        ventanas->respuesta = c.ventana;
        // The variable starts with rubbish, so the check below proves that a failed search empties
        // it rather than leaving it alone.
        std::string bd = "basura";
        EXPECT_EQ(buscar(bd), c.resultado);
        EXPECT_EQ(bd, c.ventana);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "Norvelako Zudu Rudaveda");
        EXPECT_EQ(ventanas->vistas, c.respuesta == kovel::MsgAnswer::Yes ? 1 : 0);
        // The window is offered the default installation folder joined to the database's name.
        if (ventanas->vistas) EXPECT_EQ(ventanas->propuesta, "/opt/kovel/2009/KOVELW08.MDB");
    }
}

// The previous edition's database: the current design, two taxpayers,
// returns of several models and years, NULL flags.
void crearAnterior(const std::string& bd)
{
    fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), bd);
    auto base = openOrFail(bd);
    // The taxpayers go in before the returns, because the design refuses a return whose taxpayer
    // does not exist.
    run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana'), ('22222222J', 'Bea')");
    // Each row tries one rule of the import: 303 of 2007 and 391 of 2008 come, 390 stays behind
    // for its model and 303 of 2005 for its year. The year ' 2009' has a leading blank and must
    // still be read as 2009.
    const char* devoluciones[][3] = {{"303", "2007", "1T"}, {"390", "2008", "0A"}, {"391", "2008", "0A"},
                                     {"303", "2005", "2T"}, {"353", " 2009", "01"}};
    for (auto& d : devoluciones) {
        // One key text serves the three inserts, so the return, its model's table and its invoice
        // book belong together.
        const std::string clave = std::string("'11111111H', '") + d[0] + "', '" + d[1] + "', '" + d[2] + "', 1";
        run(*base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
        const std::string tabla = std::string("DEC_") + d[0];
        run(*base, "INSERT INTO " + tabla + " (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
        // Every return gets an invoice book, five in all, yet kTraidas expects one in the work
        // database: these rows follow a narrower rule than the returns, of which three come.
        run(*base, "INSERT INTO LIBROS_FACTURAS (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
    }
    // The entity's key repeats the blank in ' 2009'; without it the row would not match its
    // return.
    run(*base, "INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF) VALUES "
               "('11111111H', '353', ' 2009', '01', 1, '33333333P')");
}

// What the copy of crearAnterior brings, table by table.
const std::pair<const char*, long> kTraidas[] = {
    {"PERSONAS", 2}, {"DECLARACIONES", 3}, {"DEC_303", 1},           {"DEC_390", 0},
    {"DEC_391", 1},  {"DEC_353", 1},       {"DEC_353_ENTIDADES", 1}, {"LIBROS_FACTURAS", 1}};

using KOVEL_MAIN::ResultadoImportacion;

// Each test imports from copia, a filled database of the previous edition, into destino, an empty
// work database. Both are real files in a scratch folder, so a test may damage either one.
class Importacion : public ::testing::Test {
protected:
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::string copia = dir / "RR1234.TMP";
    std::string destino = dir / "DEDIVE09.MDB";

    void SetUp() override
    {
        crearAnterior(copia);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), destino);
    }
    // Opens the work database afresh for each count, so it sees what the import left in the file
    // and not the state of a connection still open.
    long filas(const std::string& tabla) { return countRows(*openOrFail(destino, false, true), tabla); }
    ResultadoImportacion importar(bool declaraciones = true)
    {
        // Starts as true, so the check after the call proves that the import clears it when there
        // is a database to read.
        bool sinBD = true;
        const auto r = KOVEL_MAIN::RecuperarDatosAnteriores(copia, destino, declaraciones, sinBD);
        EXPECT_FALSE(sinBD);
        return r;
    }
};

TEST_F(Importacion, AdaptedCopyBringsTaxpayersAndReturnsFrom2006ButNothingOf390)
{
    // The adaptation gets a string of its own, so whatever it does to its argument, copia still
    // names the file read below.
    std::string f = copia;
    KOVEL_MAIN::AdaptarBDAnterior(f);
    // All five returns must have their flags filled, also the two that the import will leave
    // behind: the adaptation works on the whole copy and knows nothing of the import's rules.
    EXPECT_EQ(scalar(*openOrFail(copia, false, true),
                     "SELECT COUNT(*) FROM DECLARACIONES WHERE ST_GE = 'N' AND ST_EXP = 'N' AND ST_RES = 'N' AND "
                     "ST_SIMP = 'N' AND ST_GRUPO = 'N'")
                  .toText(),
              "5");
    ASSERT_EQ(importar(), ResultadoImportacion::Hecha);
    EXPECT_TRUE(boxes.boxes().empty());
    // DECLARACIONES: 303 2007, 391 2008, 353 " 2009".
    for (const auto& [tabla, n] : kTraidas) EXPECT_EQ(filas(tabla), n) << tabla;
    EXPECT_EQ(scalar(*openOrFail(destino, false, true), "SELECT ST_GRUPO FROM DECLARACIONES WHERE MODELO = '391'").toText(),
              "N");
}

// A returns' table that fails undoes the returns copied before it, and only
// them: the taxpayers stay (PAN 56). A column the work design lacks, and a
// row it refuses (a return whose taxpayer the previous edition lost).
TEST_F(Importacion, AFailingReturnsStepLeavesTheTaxpayersOnly)
{
    const char* casos[][3] = {
        {"a column the work design lacks", "ALTER TABLE DEC_391 ADD COLUMN VIEJA TEXT", "VIEJA"},
        {"a row the work design refuses",
         "INSERT INTO DEC_353 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
         "('99999999R', '353', '2009', '02', 1)",
         "because of a relationship with a record in another table"},
    };
    // Both files are kept as bytes and put back for each case. Otherwise the column added by the
    // first case would make the second fail for the wrong reason.
    const std::string limpia = readFile(copia);
    const std::string vacia = readFile(destino);
    for (const auto& c : casos) {
        SCOPED_TRACE(c[0]);
        writeFile(copia, limpia);
        writeFile(destino, vacia);
        // The copy has the same relationships as the work database and would itself refuse a
        // return of the unknown 99999999R, so they are off while the case is prepared.
        runWithoutForeignKeys(copia, c[1]);
        boxes.clear();
        EXPECT_EQ(importar(), ResultadoImportacion::FallanDeclaraciones);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "Recuperar Declaraciones");
        EXPECT_NE(boxes.boxes()[0].text.find(c[2]), std::string::npos) << boxes.boxes()[0].text;
        for (const char* t : {"DECLARACIONES", "DEC_303", "DEC_391", "DEC_353", "LIBROS_FACTURAS"})
            EXPECT_EQ(filas(t), 0) << t;
        // The taxpayers were complete before the failing step, so both remain while every returns'
        // table is back to zero.
        EXPECT_EQ(filas("PERSONAS"), 2);
    }
}

// A failing taxpayer statement copies nothing and no return is tried
// (PAN 55); the taxpayers only are asked for with the second button.
TEST_F(Importacion, AFailingTaxpayerStepCopiesNothing)
{
    // This NIF collides with one of the two to be copied. The other would fit, so a count still at
    // 1 afterwards shows that the step is undone whole and not row by row.
    run(*openOrFail(destino), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ya estaba')");
    EXPECT_EQ(importar(), ResultadoImportacion::FallanDeclarantes);
    EXPECT_EQ(filas("PERSONAS"), 1);
    EXPECT_EQ(filas("DECLARACIONES"), 0);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    // One taxpayer in common is not enough to count as imported. Further down the answer becomes
    // yes with both taxpayers there, though no return was copied.
    EXPECT_FALSE(KOVEL_MAIN::booDatosYaImportados(copia, destino));

    run(*openOrFail(destino), "DELETE FROM PERSONAS");
    EXPECT_EQ(importar(false), ResultadoImportacion::Hecha);
    EXPECT_EQ(filas("PERSONAS"), 2);
    EXPECT_EQ(filas("DECLARACIONES"), 0);
    EXPECT_TRUE(KOVEL_MAIN::booDatosYaImportados(copia, destino));

    bool sinBD = false;
    // A blank path is not a failure: the result is the same as for a finished copy, and only sinBD
    // tells that there was nothing to copy from.
    EXPECT_EQ(KOVEL_MAIN::RecuperarDatosAnteriores("  ", destino, true, sinBD), ResultadoImportacion::Hecha);
    EXPECT_TRUE(sinBD);
}

// The first run's offer, the user pressing "taxpayers and returns".
struct VentanaImportar : KOVEL_MAIN::VentanasEjercicioAnterior {
    int ofrecida = 0;
    // Starts as done, so it still reads as done when the import is not offered at all, which is
    // what the case after the commit expects.
    ResultadoImportacion resultado = ResultadoImportacion::Hecha;
    bool booBuscarBD(const std::string&, std::string&) override { return false; }
    void Importar(const std::string&, const std::string& p_strBaseDestino, const std::string& p_strNFBDAnterior) override
    {
        ++ofrecida;
        bool sinBD = false;
        resultado = KOVEL_MAIN::RecuperarDatosAnteriores(p_strNFBDAnterior, p_strBaseDestino, true, sinBD);
    }
};

// The start's import killed (SIGKILL, in a process of its own) at each
// moment of the copy, then offered at the next start: a kill before the
// commit leaves the work database as it was and the next offer brings
// everything; one after it leaves everything there and nothing is offered
// again. Every row arrives exactly once.
class ImportacionInterrumpida : public ::testing::Test {
protected:
    ScratchFolder windows;
    ScratchFolder anterior;
    ScratchFolder trabajo;
    ScopedEnv w{"KOVEL_WINDOWS_DIR", windows.path()};
    RecordingMessageBoxes boxes;
    std::string destino = trabajo / "DEDIVE09.MDB";

    void SetUp() override
    {
        windows.write("ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior / "KOVEL08.EXE" + "\r\n");
        crearAnterior(anterior / "KOVELW08.MDB");
        // The start looks for the work database in this global folder, the same one in which
        // destino lies.
        KOVEL_MAIN::strCarpetaTrabajo = trabajo.path();
    }
    void TearDown() override
    {
        KOVEL_MAIN::InstalarVentanasEjercicioAnterior(nullptr);
        KOVEL_MAIN::prueba::alPasoImportacion = nullptr;
        KOVEL_MAIN::strCarpetaTrabajo.clear();
    }
    // One start's offer, with the window given.
    void ofrecer(const std::shared_ptr<VentanaImportar>& ventana)
    {
        KOVEL_MAIN::InstalarVentanasEjercicioAnterior(ventana);
        std::string idioma = "C";
        KOVEL_MAIN::RecuperarDatosEjercicioAnterior(idioma);
    }
    long filas(const std::string& tabla) { return countRows(*openOrFail(destino, false, true), tabla); }
};

TEST_F(ImportacionInterrumpida, KilledAtAnyMomentTheNextStartImportsEverythingExactlyOnce)
{
    using P = KOVEL_MAIN::PasoImportacion;
    const struct {
        P paso;
        const char* nombre;
    } casos[] = {{P::AntesDeDeclarantes, "before the taxpayers are written"},
                 {P::EntreDeclarantesYDeclaraciones, "between the taxpayers and the returns"},
                 {P::AntesDeConfirmar, "after the returns, before the commit"},
                 {P::Confirmada, "after the commit"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The case before leaves a filled work database, so each one starts again from an empty
        // copy.
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), destino, fs::copy_options::overwrite_existing);
        // The copy to be killed runs in a child process. The hook is set only there, so the
        // parent's own import further down runs to its end.
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            KOVEL_MAIN::prueba::alPasoImportacion = [&](P p) {
                // SIGKILL can't be caught: no destructor, rollback or closing of files runs in the
                // child, so the database is left just as a sudden end leaves it.
                if (p == c.paso) ::raise(SIGKILL);
            };
            // Should the chosen moment never come, the child gets past this call and must leave by
            // _exit: returning would run the rest of the test twice and delete the parent's
            // scratch folders. The parent then sees a normal end and reports it.
            ofrecer(std::make_shared<VentanaImportar>());
            ::_exit(0);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the import did not reach its moment";
        // Only a kill after the commit leaves rows. Between the taxpayers and the returns the
        // count is still 0, because the taxpayers already written wait for the same commit as the
        // returns.
        const bool confirmada = c.paso == P::Confirmada;
        EXPECT_EQ(filas("PERSONAS"), confirmada ? 2 : 0);
        EXPECT_EQ(filas("DECLARACIONES"), confirmada ? 3 : 0);

        // The next start: the first run is not marked over yet.
        auto ventana = std::make_shared<VentanaImportar>();
        // This offer runs in the parent on the file the dead child left, so it also has to cope
        // with whatever that process did not close.
        ofrecer(ventana);
        EXPECT_EQ(ventana->ofrecida, confirmada ? 0 : 1);
        EXPECT_EQ(ventana->resultado, ResultadoImportacion::Hecha);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
        // Exact counts tell both faults apart: a lost row gives fewer and a second import gives
        // more.
        for (const auto& [tabla, n] : kTraidas) EXPECT_EQ(filas(tabla), n) << tabla;
    }
}

TEST(BaseDatos, OpensOnlyADatabaseNobodyHolds)
{
    ScratchFolder dir;
    const std::string bd = copyOfWorkDatabase(dir);
    EXPECT_TRUE(KOVEL_MAIN::booEsBaseDatos(bd));
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(dir.write("texto.mdb", "esto no es una base de datos, solo texto......")));
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(dir / "no.mdb"));
    // Another process now holds the same file that was accepted above, so the refusal can come
    // only from its being in use.
    OtherProcess otro(bd, false, true);
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(bd));
    // No such file exists, and the answer is still yes: this function says nothing about whether
    // the database is there or can be opened.
    EXPECT_TRUE(KOVEL_MAIN::booEsBDAnterior(dir / "cualquiera"));
}

} // namespace
