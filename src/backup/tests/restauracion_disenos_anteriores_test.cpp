// The restore of a whole backup of an earlier release, as the program runs
// it (the converter with its registered tables, the contents report
// accepted): a table that the backup's design never had, by the version
// rules the work database keeps, is no failure; a table its design had
// and the backup lacks is refused, the work database as it was.
#include "backup/conversion_bd.h"
#include "copia_prueba.h"

#include "platform/testing/databases.h"

#include <gtest/gtest.h>

namespace {

using namespace copia_prueba;
using kovel::testing::readFile;

struct RestauracionDisenoAnterior : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";
    std::string vieja = carpeta.dir / "vieja.mdb";


    // A backup of a version-2 work database (no T_IMPORTACION, no rules
    // table) holding a taxpayer with a return and its prorrata rows, less
    // what `quitar` takes away.
    void escribirCopiaVersion2(const std::string& quitar)
    {
        fs::copy_file(carpeta.bd, vieja, fs::copy_options::overwrite_existing);
        {
            auto base = kovel::testing::openOrFail(vieja);
            kovel::testing::run(*base, "UPDATE T_VERSION SET NUMERO = 2; DROP TABLE T_IMPORTACION;"
                                       "DROP TABLE CAMBIO_VERSION;");
            kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE, CODENT) VALUES ('00000002W', 'Iñaki Ibáñez', "
                                       "'2095');"
                                       "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, "
                                       "DESTINO) VALUES ('00000002W', '303', '2009', '4T', 1, 'I');"
                                       "INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, IMP_TOT) VALUES "
                                       "('00000002W', '2009', 1, 1, '922337203685477.5807');");
            base->close();
        }
        if (!quitar.empty()) kovel::testing::runWithoutForeignKeys(vieja, quitar);
        escribirCopiaDe(vieja, copia);
    }
    // The user already has a taxpayer of their own.
    void anadirDeclarante()
    {
        kovel::testing::run(*kovel::testing::openOrFail(carpeta.bd),
                            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Contribuyente')");
    }
    bool restaurar(const std::string& idioma, bool& cancelado)
    {
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, true);
        g.strIdioma = idioma;
        g.strFIni = carpeta.dir / "KOVEL09.INI";
        g.objConversorBD = conversorDelPrograma();
        ventanas.fichero = copia;
        return g.booRestaurar(cancelado, true);
    }
};

TEST_F(RestauracionDisenoAnterior, AVersionTwoBackupWithoutTheTableOfVersionThreeIsCarriedIn)
{
    escribirCopiaVersion2("");
    anadirDeclarante();
    bool cancelado = true;
    EXPECT_TRUE(restaurar("C", cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    EXPECT_EQ(ventanas.informes, 1);
    auto base = kovel::testing::openOrFail(carpeta.bd, false, true);
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(NIF || ' ' || NOMBRE || ' ' || CODENT) FROM PERSONAS")
                  .toText(),
              "00000002W Iñaki Ibáñez 2095");
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(MODELO || DESTINO) FROM DECLARACIONES").toText(),
              "303I");
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(IMP_TOT) FROM PRORRATA").toText(),
              "922337203685477.5807");
    // The work database keeps its design, its version and its own name.
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(NOMBRE_BD) FROM T_IMPORTACION").toText(), "DEDIVE09");
    EXPECT_EQ(kovel::testing::countRows(*base, "CAMBIO_VERSION"), 21);
}

TEST_F(RestauracionDisenoAnterior, AVersionTwoBackupWithoutItsTaxpayersIsRefused)
{
    escribirCopiaVersion2("DROP TABLE PERSONAS");
    anadirDeclarante();
    const std::string antes = readFile(carpeta.bd);
    const CopiaIncompleta caso{"without its taxpayers", nullptr, "la tabla 'PERSONAS'", "'PERSONAS' taula"};
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        cajas.clear();
        ventanas.informes = 0;
        bool cancelado = false;
        restaurar(idioma, cancelado);
        EXPECT_EQ(ventanas.informes, 0);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, textoIncompleta(caso, idioma));
        EXPECT_TRUE(readFile(carpeta.bd) == antes) << "the work database changed";
        EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
    }
}

} // namespace
