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
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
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
    std::vector<std::string> entorno(const std::string& p_strParada) const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + datos.path(), "KOVEL_WINDOWS_DIR=" + windows.path(),
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_SALIR_AL_MOSTRAR=1", "QT_QPA_PLATFORM=offscreen",
                                      "KOVEL_RESPUESTA_INSTALACION=LOCAL", "KOVEL_RESPUESTA_IMPORTAR=0"};
        if (!p_strParada.empty()) e.push_back("KOVEL_PARADA_IMPORTACION=" + p_strParada);
        return e;
    }
    // A start, its standard error written to `errores`.
    pid_t arrancar(const std::string& p_strParada)
    {
        fs::remove(errores);
        return kovel::process::start({"sh", "-c", "exec \"$0\" 2>\"$1\"", KOVEL_PROGRAMA, errores}, nullptr,
                                     entorno(p_strParada))
            .value_or(0);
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

} // namespace
