// The built program's first run copying last year's taxpayers and returns,
// stopped for real at each moment of the copy (killed outright, or asked to
// end), then started again: whatever the moment, the work database ends
// with every taxpayer and return of last year exactly once, the next start
// shows no failure for it, and the first run is marked over only by a start
// that got to its end.
#include "build_paths.h"
#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/window_picture.h"
#include "platform/run_time_texts.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using t::ScratchFolder;

// Last year's work database: three taxpayers, returns of two models.
void crearAnterior(const std::string& bd)
{
    fs::copy_file(t::builtDatabase("DEDIVE09VB.MDB"), bd);
    t::run(*t::openOrFail(bd),
           "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana Núñez'), ('22222222J', 'Bea'), "
           "('33333333P', 'Koldo');"
           "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
           "('11111111H', '303', '2009', '4T', 1), ('22222222J', '303', '2009', '1T', 1), "
           "('22222222J', '391', '2009', '0A', 1);"
           "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
           "('11111111H', '303', '2009', '4T', 1), ('22222222J', '303', '2009', '1T', 1);"
           "INSERT INTO DEC_391 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
           "('22222222J', '391', '2009', '0A', 1);");
}

// Last year's work database with so many taxpayers that the copy's one
// transaction outgrows the engine's page cache: changed pages are written
// into the work database before the commit, so a kill leaves its journal.
constexpr int kMuchosDeclarantes = 30000;
void crearAnteriorGrande(const std::string& bd)
{
    crearAnterior(bd);
    t::run(*t::openOrFail(bd),
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(kMuchosDeclarantes - 3) +
               ") INSERT INTO PERSONAS (NIF, NOMBRE, VIA, MUN_DES, PROVINCIA) SELECT printf('%08dA', i), "
               "'CONTRIBUYENTE NUMERO ' || i || ' ' || hex(randomblob(40)), 'KALE NAGUSIA ' || i, 'GASTEIZ', 'NORVELA' "
               "FROM n");
}

class ImportacionInterrumpida : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScratchFolder windows;
    ScratchFolder anterior;
    std::string errores = datos / "stderr.txt";
    pid_t pid = 0;

    void SetUp() override
    {
        windows.write("ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior / "KOVEL08.EXE" + "\r\n");
        crearAnterior(anterior / "KOVELW08.MDB");
    }
    void TearDown() override
    {
        if (pid && kovel::process::isRunning(pid)) {
            ::kill(pid, SIGKILL);
            kovel::process::waitFor(pid);
        }
    }
    // `p_strBoton`: the import window's button pressed (0 taxpayers and
    // returns, 2 nothing).
    std::vector<std::string> entorno(const std::string& p_strParada, const std::string& p_strBoton = "0") const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + datos.path(), "KOVEL_WINDOWS_DIR=" + windows.path(),
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_SALIR_AL_MOSTRAR=1", "QT_QPA_PLATFORM=offscreen",
                                      "KOVEL_RESPUESTA_INSTALACION=LOCAL", "KOVEL_RESPUESTA_IMPORTAR=" + p_strBoton};
        if (!p_strParada.empty()) e.push_back("KOVEL_PARADA_IMPORTACION=" + p_strParada);
        return e;
    }
    // A start, its standard error written to `errores`.
    pid_t arrancar(const std::string& p_strParada, const std::string& p_strBoton = "0")
    {
        fs::remove(errores);
        return kovel::process::start({"sh", "-c", "exec \"$0\" 2>\"$1\"", KOVEL_PROGRAMA, errores}, nullptr,
                                     entorno(p_strParada, p_strBoton))
            .value_or(0);
    }
    // A start to its end: its exit code, and what it wrote on standard
    // error (where an unattended run writes every box).
    int arrancarHastaElFinal(const std::string& p_strBoton)
    {
        pid = arrancar("", p_strBoton);
        EXPECT_GT(pid, 0);
        const int codigo = pid > 0 ? kovel::process::waitFor(pid).value_or(-1) : -1;
        pid = 0;
        return codigo;
    }
    // Stopped for real at `p_intMomento` of the copy by `p_intSenal`; how
    // long it took to end after the signal goes to `p_duracion`.
    void pararEn(int p_intMomento, int p_intSenal, std::chrono::milliseconds* p_duracion = nullptr)
    {
        pid = arrancar(std::to_string(p_intMomento));
        ASSERT_GT(pid, 0);
        const std::string marca = "Importación parada en el momento " + std::to_string(p_intMomento);
        ASSERT_TRUE(t::eventually([&] { return t::readFile(errores).find(marca) != std::string::npos; },
                                  std::chrono::seconds(120)))
            << t::readFile(errores);
        const auto enviada = std::chrono::steady_clock::now();
        ASSERT_EQ(::kill(pid, p_intSenal), 0);
        EXPECT_EQ(kovel::process::waitFor(pid).value_or(-1), 128 + p_intSenal);
        pid = 0;
        if (p_duracion)
            *p_duracion =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - enviada);
    }
    long filas(const std::string& tabla)
    {
        return t::countRows(*t::openOrFail(datos / "DEDIVE09.MDB", false, true), tabla);
    }
    std::string primeraVez() { return ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "S"); }
};

TEST_F(ImportacionInterrumpida, StoppedAtAnyMomentTheNextStartHasEverythingExactlyOnce)
{
    const struct {
        int momento;
        int senal;
    } casos[] = {{1, SIGKILL}, {2, SIGKILL}, {3, SIGKILL}, {4, SIGKILL},
                 {1, SIGTERM}, {2, SIGTERM}, {3, SIGTERM}, {4, SIGTERM}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(strsignal(c.senal)) + " at moment " + std::to_string(c.momento));
        fs::remove_all(datos.path());
        fs::create_directories(datos.path());
        pid = arrancar(std::to_string(c.momento));
        ASSERT_GT(pid, 0);
        const std::string marca = "Importación parada en el momento " + std::to_string(c.momento);
        ASSERT_TRUE(t::eventually([&] { return t::readFile(errores).find(marca) != std::string::npos; },
                                  std::chrono::seconds(60)))
            << t::readFile(errores);
        ASSERT_EQ(::kill(pid, c.senal), 0);
        const int codigo = kovel::process::waitFor(pid).value_or(-1);
        pid = 0;
        EXPECT_EQ(codigo, 128 + c.senal);
        // Killed before the commit, nothing of the copy is there; killed
        // after it, or asked to end (the copy runs to its end first),
        // everything is. Either way the first run is not over.
        const bool entera = c.momento == 4 || c.senal == SIGTERM;
        EXPECT_EQ(filas("PERSONAS"), entera ? 3 : 0);
        EXPECT_EQ(filas("DECLARACIONES"), entera ? 3 : 0);
        EXPECT_EQ(primeraVez(), "S");

        pid = arrancar("");
        ASSERT_GT(pid, 0);
        EXPECT_EQ(kovel::process::waitFor(pid).value_or(-1), 0) << t::readFile(errores);
        pid = 0;
        const std::string salida = t::readFile(errores);
        EXPECT_EQ(salida.find("No se han podido recuperar"), std::string::npos) << salida;
        EXPECT_EQ(salida.find("Recuperar Declaraciones"), std::string::npos) << salida;
        EXPECT_EQ(filas("PERSONAS"), 3);
        EXPECT_EQ(filas("DECLARACIONES"), 3);
        EXPECT_EQ(filas("DEC_303"), 2);
        EXPECT_EQ(filas("DEC_391"), 1);
        EXPECT_EQ(primeraVez(), "N");
    }
}

// Killed outright while the copy of many taxpayers is written into the
// work database, the program starts again by itself: no box, nothing of the
// half-made copy in the file (its pages are kept until the commit, so none
// reaches the file before it and no journal is left to play back), the rows
// as they were before it (nothing imported at that start), or everything
// exactly once (imported again).
TEST_F(ImportacionInterrumpida, KilledInTheMiddleOfALargeCopyTheNextStartUndoesItWithoutABox)
{
    fs::remove(anterior / "KOVELW08.MDB");
    crearAnteriorGrande(anterior / "KOVELW08.MDB");
    const std::string bd = datos / "DEDIVE09.MDB";
    const struct {
        int momento;
        const char* boton;   // pressed at the next start: 0 import, 2 nothing
        long declarantes, declaraciones;
    } casos[] = {{2, "2", 0, 0}, {3, "2", 0, 0}, {2, "0", kMuchosDeclarantes, 3}, {3, "0", kMuchosDeclarantes, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE("killed at moment " + std::to_string(c.momento) + ", then button " + c.boton);
        fs::remove_all(datos.path());
        fs::create_directories(datos.path());
        pararEn(c.momento, SIGKILL);
        EXPECT_FALSE(t::hasHotJournal(bd)) << "a page of the copy reached the file before its commit";

        // The very next start, with nothing else touching the files.
        EXPECT_EQ(arrancarHastaElFinal(c.boton), 0) << t::readFile(errores);
        const std::string salida = t::readFile(errores);
        for (const char* caja : {"solo lectura", "read-only", "No se pudo iniciar", "Nueva Versión", "Copia Registro",
                                 "Recuperar Declaraciones", "No se han podido recuperar"})
            EXPECT_EQ(salida.find(caja), std::string::npos) << salida;
        EXPECT_FALSE(fs::exists(bd + "-journal"));
        EXPECT_EQ(filas("PERSONAS"), c.declarantes);
        EXPECT_EQ(filas("DECLARACIONES"), c.declaraciones);
        EXPECT_EQ(t::scalar(*t::openOrFail(bd, false, true), "PRAGMA integrity_check").toText(), "ok");
        EXPECT_EQ(primeraVez(), "N");
    }
}

// Asked to end during a large copy, the program ends within seconds, with
// the copy whole or not at all.
TEST_F(ImportacionInterrumpida, AskedToEndDuringALargeCopyItEndsWithinSecondsWholeOrNotAtAll)
{
    fs::remove(anterior / "KOVELW08.MDB");
    crearAnteriorGrande(anterior / "KOVELW08.MDB");
    for (int momento : {1, 2, 3}) {
        SCOPED_TRACE("asked to end at moment " + std::to_string(momento));
        fs::remove_all(datos.path());
        fs::create_directories(datos.path());
        std::chrono::milliseconds duracion{0};
        pararEn(momento, SIGTERM, &duracion);
        std::fprintf(stderr, "moment %d: ended %lld ms after the request\n", momento,
                     static_cast<long long>(duracion.count()));
        EXPECT_LT(duracion, std::chrono::seconds(10));
        const long personas = filas("PERSONAS");
        EXPECT_TRUE(personas == 0 || personas == kMuchosDeclarantes) << personas;
        EXPECT_EQ(filas("DECLARACIONES"), personas == 0 ? 0 : 3);
        EXPECT_FALSE(t::hasHotJournal(datos / "DEDIVE09.MDB"));
    }
}

// A network installation whose shared folder holds a work database whose
// last write was cut short (a workstation's crash), the shared folder then
// mounted read-only (the superuser is not stopped by modes, a read-only
// file system stops everybody): the change cannot be undone, and the start
// says so in one box naming the folder and the reason, in the user's
// language, before the start-up's own closing box.
TEST_F(ImportacionInterrumpida, ACutShortChangeOnAReadOnlySharedFolderIsToldInOneBoxNamingTheFolder)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        ScratchFolder otra;
        t::FullDisk disco(otra / "red", 64 << 20);
        if (!disco.usable()) GTEST_SKIP() << t::kFullDiskSkipped;
        fs::remove_all(datos.path());
        fs::create_directories(datos.path());
        std::vector<std::string> e = entorno("", "2");
        for (auto& v : e)
            if (v.rfind("KOVEL_RESPUESTA_INSTALACION=", 0) == 0) v = "KOVEL_RESPUESTA_INSTALACION=RED:" + disco.folder();
        ASSERT_EQ(kovel::process::run({KOVEL_PROGRAMA}, nullptr, e).value_or(-1), 0);
        ZEG_FINI::booEscribirINI(datos / "KOVEL09.INI", "Opciones", "Idioma", idioma);
        const std::string bd = disco.folder() + "/DEDIVE09.MDB";
        ASSERT_TRUE(t::leaveCutShortChange(
            bd, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dA', i), hex(randomblob(150)) FROM n;"));
        ASSERT_TRUE(disco.makeReadOnly());

        fs::remove(errores);
        EXPECT_EQ(kovel::process::run({"sh", "-c", "exec \"$0\" 2>\"$1\"", KOVEL_PROGRAMA, errores}, nullptr, e)
                      .value_or(-1),
                  1);
        // Each box an unattended run shows is a line "title: text".
        std::vector<kovel::MessageRequest> cajas;
        std::istringstream lineas(t::readFile(errores));
        for (std::string linea; std::getline(lineas, linea);)
            for (const char* titulo : {"Nueva Versión: ", "Copia Registro de Tablas: ", "Norvelako Zudu Rudaveda: ",
                                       "booCopiarFichero: ", "ZEV: "})
                if (linea.rfind(titulo, 0) == 0) {
                    kovel::MessageRequest caja;
                    caja.icon = kovel::MsgIcon::Information;
                    caja.title = std::string(titulo, std::strlen(titulo) - 2);
                    caja.text = linea.substr(std::strlen(titulo));
                    cajas.push_back(caja);
                }
        ASSERT_EQ(cajas.size(), 2u) << t::readFile(errores);
        EXPECT_EQ(cajas[0].title, "Nueva Versión");
        EXPECT_EQ(cajas[0].text, "Cannot open the database '" + bd +
                                     "': a change cut short in it must be undone first, and its folder '" +
                                     disco.folder() + "' cannot be written (Read-only file system).");
        EXPECT_NE(cajas[1].text.find("No se pudo iniciar correctamente"), std::string::npos);
        const std::string mostrado = kovel::runTimeTextForUser(cajas[0].text, std::string(idioma) == "E");
        EXPECT_NE(mostrado.find(std::string(idioma) == "E" ? "'" + disco.folder() + "' karpetan"
                                                           : "su carpeta '" + disco.folder() + "'"),
                  std::string::npos)
            << mostrado;
        EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(cajas[0], idioma,
                                                          std::string("arranque_red_solo_lectura_") + idioma));
        // Nothing was undone by hand: the change is still there to undo
        // once the folder can be written.
        EXPECT_TRUE(t::hasHotJournal(bd));
    }
}

} // namespace
