// A backup of an earlier design whose rows the work design cannot take (a
// return without its taxpayer, a return without its model, a column the
// work design lacks) is not restored: the one box that says why reads in the
// user's language, Spanish or Basque, and the work database stays as it was.
#include "backup/conversion_bd.h"
#include "copia_prueba.h"

#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace copia_prueba;
using kovel::testing::readFile;
using kovel::testing::run;

// The returns' table made again with the changes `cambios` asks of its
// definition.
void declaracionesCambiadas(kovel::db::Database& base, const std::vector<std::pair<std::string, std::string>>& cambios)
{
    cambiarTabla(base, [&] {
        std::string ddl =
            kovel::testing::scalar(base, "SELECT sql FROM sqlite_master WHERE name = 'DECLARACIONES'").toText();
        for (const auto& [de, a] : cambios) {
            const auto p = ddl.find(de);
            ASSERT_NE(p, std::string::npos) << de;
            ddl.replace(p, de.size(), a);
        }
        const std::string nueva = "CREATE TABLE DECLARACIONES_NUEVA";
        ddl.replace(0, std::string("CREATE TABLE DECLARACIONES").size(), nueva);
        run(base, ddl);
        run(base, "DROP TABLE DECLARACIONES");
        run(base, "ALTER TABLE DECLARACIONES_NUEVA RENAME TO DECLARACIONES");
    });
}

// A return without its model, in a design that let MODELO be Null.
void declaracionSinModelo(kovel::db::Database& base)
{
    declaracionesCambiadas(base, {{"MODELO       TEXT COLLATE NOCASE NOT NULL", "MODELO TEXT"}});
    run(base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000002W', 'Sin modelo')");
    run(base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
              "VALUES ('00000002W', NULL, '2010', '1T', 1)");
}

// A return whose taxpayer is gone, in a design that did not tie returns to
// their taxpayers.
void declaracionSinDeclarante(kovel::db::Database& base)
{
    declaracionesCambiadas(base, {{",\n    FOREIGN KEY (DEC_NIF) REFERENCES PERSONAS (NIF) ON UPDATE CASCADE ON DELETE CASCADE",
                                   ""}});
    run(base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
              "VALUES ('00000003A', '303', '2010', '1T', 1)");
    EXPECT_EQ(kovel::testing::scalar(base, "SELECT COUNT(*) FROM PERSONAS").toText(), "0");
}

// A column the work design does not have.
void columnaNueva(kovel::db::Database& base)
{
    cambiarTabla(base, [&] { run(base, "ALTER TABLE PERSONAS ADD COLUMN NUEVA TEXT"); });
    run(base, "INSERT INTO PERSONAS (NIF, NOMBRE, NUEVA) VALUES ('00000004G', 'Con columna', 'x')");
}

TEST(RestauracionTextos, ABackupWhoseRowsTheWorkDesignRefusesSaysWhyInTheUsersLanguage)
{
    const struct {
        const char* caso;
        void (*cambio)(kovel::db::Database&);
        const char* es;
        const char* eu;
    } casos[] = {
        {"a return without its taxpayer", declaracionSinDeclarante,
         "No se puede agregar, cambiar ni eliminar un registro porque está relacionado con un registro de otra tabla.",
         "Ezin da erregistro bat gehitu, aldatu edo ezabatu, beste taula bateko erregistro batekin erlazionatuta "
         "dagoelako."},
        {"a return without its model", declaracionSinModelo,
         "El campo 'DECLARACIONES.MODELO' no puede contener un valor nulo. Escriba un valor en este campo.",
         "'DECLARACIONES.MODELO' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."},
        {"a column the work design lacks", columnaNueva,
         "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NUEVA'.",
         "INSERT INTO instrukzioak eremu-izen ezezagun hau dauka: 'NUEVA'."},
    };
    for (const auto& c : casos)
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.caso) + " " + idioma);
            CarpetaTrabajo carpeta;
            VentanasRespondidas ventanas;
            kovel::testing::RecordingMessageBoxes cajas;
            const std::string vieja = carpeta.dir / "vieja.mdb", copia = carpeta.dir / "copia.ZEV";
            fs::copy_file(carpeta.bd, vieja);
            {
                auto base = kovel::testing::openOrFail(vieja);
                anterior(*base);
                c.cambio(*base);
                base->close();
            }
            escribirCopiaDe(vieja, copia);
            {
                auto base = kovel::testing::openOrFail(carpeta.bd);
                run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Contribuyente')");
                base->close();
            }
            const std::string antes = readFile(carpeta.bd);

            clsGestorCopiaSeguridad g;
            carpeta.preparar(g, true);
            g.strIdioma = idioma;
            g.strFIni = carpeta.dir / "KOVEL09.INI";
            g.objConversorBD = conversorDelPrograma();
            ventanas.fichero = copia;
            bool cancelado = false;
            EXPECT_FALSE(g.booRestaurar(cancelado, true));
            ASSERT_EQ(cajas.boxes().size(), 1u) << cajas.boxes().back().text;
            // The box as the user reads it.
            const std::string shown = kovel::runTimeTextForUser(cajas.boxes()[0].text, idioma == "E");
            EXPECT_EQ(shown, idioma == "E" ? c.eu : c.es) << cajas.boxes()[0].text;
            EXPECT_TRUE(readFile(carpeta.bd) == antes) << "the work database changed";
            EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
        }
}

} // namespace
