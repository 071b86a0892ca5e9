// Last year's data: finding the previous edition's database (ZEV.INI, its
// INI file, the question and the locate window), adapting a copy, and the
// two copies into the work database from a fixture of the previous
// edition's KOVELW08.MDB: what comes, what stays behind, all or none.
#include "main-program/startup/ejercicio_anterior.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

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
    ScopedEnv w{"KOVEL_WINDOWS_DIR", windows.path()};
    RecordingMessageBoxes boxes;
    std::shared_ptr<Ventanas> ventanas = std::make_shared<Ventanas>();

    Busqueda() { KOVEL_MAIN::InstalarVentanasEjercicioAnterior(ventanas); }
    ~Busqueda() override { KOVEL_MAIN::InstalarVentanasEjercicioAnterior(nullptr); }

    bool buscar(std::string& bd)
    {
        clsObtenerBdAnterior b;
        b.strBaseDatosEscritura = "KOVELW08.MDB";
        b.StrFicheroINI = "KOVEL08.INI";
        b.strRutaInstalacionDefecto = "/opt/kovel/2009";
        b.strTituloAplicacion = "Vavide ZID";
        b.colCodigos->add(kovel::Value(std::string("QELDA08")));
        return b.booObtenerBdEjAnterior(bd);
    }
    void registrar() { windows.write("ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior / "KOVEL08.EXE" + "\r\n"); }
};

TEST_F(Busqueda, FoundInTheProgramFolderOrItsNetworkFolder)
{
    registrar();
    anterior.write("KOVELW08.MDB", "x");
    std::string bd;
    EXPECT_TRUE(buscar(bd));
    EXPECT_EQ(bd, anterior / "KOVELW08.MDB");
    EXPECT_TRUE(boxes.boxes().empty());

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
    const Caso casos[] = {
        {"not registered, No", false, kovel::MsgAnswer::No, "", false},
        {"registered without a file, No", true, kovel::MsgAnswer::No, "", false},
        {"Yes, window cancelled", false, kovel::MsgAnswer::Yes, "", false},
        {"Yes, file chosen", true, kovel::MsgAnswer::Yes, "/elegida/kovelw08.mdb", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(windows / "ZEV.INI");
        if (c.registrado) registrar();
        boxes.clear();
        boxes.answer(c.respuesta);
        ventanas->vistas = 0;
        ventanas->respuesta = c.ventana;
        std::string bd = "basura";
        EXPECT_EQ(buscar(bd), c.resultado);
        EXPECT_EQ(bd, c.ventana);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "Norvelako Zudu Rudaveda");
        EXPECT_EQ(ventanas->vistas, c.respuesta == kovel::MsgAnswer::Yes ? 1 : 0);
        if (ventanas->vistas) EXPECT_EQ(ventanas->propuesta, "/opt/kovel/2009/KOVELW08.MDB");
    }
}

// The previous edition's database: the current design, returns of several
// models and years, NULL flags.
class Importacion : public ::testing::Test {
protected:
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::string copia = dir / "RR1234.TMP";
    std::string destino = dir / "DEDIVE09.MDB";

    void SetUp() override
    {
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), copia);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), destino);
        auto base = openOrFail(copia);
        run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana'), ('22222222J', 'Bea')");
        const char* devoluciones[][3] = {{"303", "2007", "1T"}, {"390", "2008", "0A"}, {"391", "2008", "0A"},
                                         {"303", "2005", "2T"}, {"353", " 2009", "01"}};
        for (auto& d : devoluciones) {
            const std::string clave = std::string("'11111111H', '") + d[0] + "', '" + d[1] + "', '" + d[2] + "', 1";
            run(*base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
            const std::string tabla = std::string("DEC_") + d[0];
            run(*base, "INSERT INTO " + tabla + " (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
            run(*base, "INSERT INTO LIBROS_FACTURAS (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
        }
        run(*base, "INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF) VALUES "
                   "('11111111H', '353', ' 2009', '01', 1, '33333333P')");
    }
    long filas(const std::string& tabla) { return countRows(*openOrFail(destino, false, true), tabla); }
};

TEST_F(Importacion, AdaptedCopyBringsTaxpayersAndReturnsFrom2006ButNothingOf390)
{
    std::string f = copia;
    KOVEL_MAIN::AdaptarBDAnterior(f);
    EXPECT_EQ(scalar(*openOrFail(copia, false, true),
                     "SELECT COUNT(*) FROM DECLARACIONES WHERE ST_GE = 'N' AND ST_EXP = 'N' AND ST_RES = 'N' AND "
                     "ST_SIMP = 'N' AND ST_GRUPO = 'N'")
                  .toText(),
              "5");
    bool sinBD = true;
    ASSERT_TRUE(KOVEL_MAIN::booRecuperarDeclarantes(copia, destino, sinBD));
    EXPECT_FALSE(sinBD);
    ASSERT_TRUE(KOVEL_MAIN::booRecuperarDeclaraciones(copia, destino));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(filas("PERSONAS"), 2);
    EXPECT_EQ(filas("DECLARACIONES"), 3);   // 303 2007, 391 2008, 353 " 2009"
    EXPECT_EQ(filas("DEC_303"), 1);
    EXPECT_EQ(filas("DEC_390"), 0);
    EXPECT_EQ(filas("DEC_391"), 1);
    EXPECT_EQ(filas("DEC_353"), 1);
    EXPECT_EQ(filas("DEC_353_ENTIDADES"), 1);
    EXPECT_EQ(filas("LIBROS_FACTURAS"), 1);
    EXPECT_EQ(scalar(*openOrFail(destino, false, true), "SELECT ST_GRUPO FROM DECLARACIONES WHERE MODELO = '391'").toText(),
              "N");
}

TEST_F(Importacion, ReturnsAreAllOrNone)
{
    // The previous edition's DEC_391 has a column the work database lacks:
    // that table fails after DECLARACIONES, DEC_303 and DEC_310 were copied.
    run(*openOrFail(copia), "ALTER TABLE DEC_391 ADD COLUMN VIEJA TEXT");
    bool sinBD = false;
    ASSERT_TRUE(KOVEL_MAIN::booRecuperarDeclarantes(copia, destino, sinBD));
    EXPECT_FALSE(KOVEL_MAIN::booRecuperarDeclaraciones(copia, destino));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Recuperar Declaraciones");
    EXPECT_NE(boxes.boxes()[0].text.find("VIEJA"), std::string::npos);
    EXPECT_EQ(filas("DECLARACIONES"), 0);
    EXPECT_EQ(filas("DEC_303"), 0);
    EXPECT_EQ(filas("DEC_391"), 0);
    EXPECT_EQ(filas("PERSONAS"), 2);
}

TEST_F(Importacion, ADuplicateTaxpayerFailsTheWholeTaxpayerCopy)
{
    run(*openOrFail(destino), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ya estaba')");
    bool sinBD = false;
    EXPECT_FALSE(KOVEL_MAIN::booRecuperarDeclarantes(copia, destino, sinBD));
    EXPECT_EQ(filas("PERSONAS"), 1);
    EXPECT_EQ(boxes.boxes().size(), 1u);

    EXPECT_TRUE(KOVEL_MAIN::booRecuperarDeclarantes("  ", destino, sinBD));
    EXPECT_TRUE(sinBD);
}

TEST(BaseDatos, OpensOnlyADatabaseNobodyHolds)
{
    ScratchFolder dir;
    const std::string bd = copyOfWorkDatabase(dir);
    EXPECT_TRUE(KOVEL_MAIN::booEsBaseDatos(bd));
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(dir.write("texto.mdb", "esto no es una base de datos, solo texto......")));
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(dir / "no.mdb"));
    OtherProcess otro(bd, false, true);
    EXPECT_FALSE(KOVEL_MAIN::booEsBaseDatos(bd));
    EXPECT_TRUE(KOVEL_MAIN::booEsBDAnterior(dir / "cualquiera"));
}

} // namespace
