// The built program started on a work database of the first design: its
// rows are carried into the current design and the program reaches its main
// window; the same database without its taxpayers' table stops the start
// (exit code 1) after the start-up failure box, the file left as it was.
#include "build_paths.h"
#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/hidden_proc.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

class ArranqueDisenoUno : public ::testing::Test {
protected:
    t::ScratchFolder datos;
    std::string bd = datos / "DEDIVE09.MDB";
    std::string errores = datos / "stderr.txt";

    // sinProc: where /proc is hidden.
    int arrancar(bool sinProc = false)
    {
        const std::vector<std::string> orden{"sh", "-c", "exec \"$0\" 2>\"$1\"", KOVEL_PROGRAMA, errores};
        return kovel::process::run(sinProc ? t::withProcHidden(orden) : orden, nullptr,
                                   {"KOVEL_DATA_DIR=" + datos.path(),
                                    "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                    "KOVEL_SALIR_AL_MOSTRAR=1", "QT_QPA_PLATFORM=offscreen",
                                    "KOVEL_RESPUESTA_INSTALACION=LOCAL"})
            .value_or(-1);
    }
    // An installation whose work database is of the first design (without
    // the tables later designs added), holding a taxpayer and a return.
    void SetUp() override
    {
        ASSERT_EQ(arrancar(), 0) << t::readFile(errores);
        ASSERT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
        t::runWithoutForeignKeys(bd, "DROP TABLE CAMBIO_VERSION; DROP TABLE DEC_353_ENTIDADES; DROP TABLE PRORRATA;"
                                     "DROP TABLE T_IMPORTACION; UPDATE T_VERSION SET NUMERO = 1;"
                                     "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana Núñez');"
                                     "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, "
                                     "DESTINO) VALUES ('11111111H', '303', '2009', '4T', 1, 'I');");
    }
};

TEST_F(ArranqueDisenoUno, ItsRowsAreCarriedIntoTheCurrentDesign)
{
    EXPECT_EQ(arrancar(), 0) << t::readFile(errores);
    auto base = t::openOrFail(bd, false, true);
    EXPECT_EQ(t::scalar(*base, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
    EXPECT_EQ(t::scalar(*base, "SELECT NIF || ' ' || NOMBRE FROM PERSONAS").toText(), "11111111H Ana Núñez");
    EXPECT_EQ(t::scalar(*base, "SELECT MODELO || DESTINO FROM DECLARACIONES").toText(), "303I");
    EXPECT_EQ(t::countRows(*base, "PRORRATA"), 0);
    EXPECT_EQ(t::scalar(*base, "SELECT NOMBRE_BD FROM T_IMPORTACION").toText(), "DEDIVE09");
}

// The upgrade works on copies in the working folder, told from swapped
// files by the descriptors SQLite holds: without /proc they are asked one
// by one, and the upgrade goes through.
TEST_F(ArranqueDisenoUno, WithoutProcItsRowsAreCarriedIntoTheCurrentDesignToo)
{
    if (!t::canHideProc()) GTEST_SKIP() << t::kProcHiddenSkipped;
    EXPECT_EQ(arrancar(true), 0) << t::readFile(errores);
    auto base = t::openOrFail(bd, false, true);
    EXPECT_EQ(t::scalar(*base, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
    EXPECT_EQ(t::scalar(*base, "SELECT NIF || ' ' || NOMBRE FROM PERSONAS").toText(), "11111111H Ana Núñez");
}

TEST_F(ArranqueDisenoUno, WithoutItsTaxpayersTheStartStopsAndTheFileStaysAsItWas)
{
    t::runWithoutForeignKeys(bd, "DROP TABLE PERSONAS");
    const std::string antes = t::readFile(bd);
    EXPECT_EQ(arrancar(), 1);
    const std::string salida = t::readFile(errores);
    EXPECT_NE(salida.find("'PERSONAS'"), std::string::npos) << salida;
    EXPECT_NE(salida.find("No se pudo iniciar correctamente la carga de la aplicación 'I.V.A.-2006-2010'."),
              std::string::npos)
        << salida;
    EXPECT_EQ(t::readFile(bd), antes);
}

} // namespace
