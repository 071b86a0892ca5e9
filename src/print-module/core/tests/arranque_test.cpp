// The start and the initialisation of a run: refused parameter files, files
// of the run that the error or internet file may not name, a missing read
// database, and the arguments the program accepts.
#include "entorno_ejecucion.h"

#include "print-module/core/principal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tormik::pruebas {
namespace {

using E = EntornoEjecucion;

// A run refused before its start must leave none of the three copies behind. The file name is
// printed on failure because the loop shares one expectation.
void SinCopias(const EntornoEjecucion& e)
{
    for (const char* copia : {"ZEVPAR.TXT", "ZEVDAT.TXT", "ZEVERR.TXT"})
        EXPECT_FALSE(std::filesystem::exists(e.Copia(copia))) << copia;
}

TEST(Arranque, RefusedParametersEndTheRunBeforeTheLoopWithCode3)
{
    EntornoEjecucion e;
    // Removing the entry altogether, rather than emptying it, makes this the case of a missing
    // mandatory parameter.
    e.parametros.erase("FICHERODATOS");
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    e.carpeta.write("ZEVERRORES.TXT", "anterior");
    EXPECT_EQ(e.Ejecutar(), SalidaNoInicializada);
    // The whole list is compared, so order and number count too: first the box naming the entry,
    // then the general one.
    EXPECT_EQ(e.cajas.titles(), (std::vector<std::string>{"Fichero INI", "Inicializar Objetos"}));
    EXPECT_NE(e.cajas.boxes()[0].text.find("FICHERODATOS"), std::string::npos);
    EXPECT_EQ(e.cajas.boxes()[1].text, "Error en la inicialización de objetos");
    SinCopias(e);
    // No scripted step was called, which shows that the run ended before any declaration was
    // handled.
    EXPECT_TRUE(e.guion->llamadas.empty());
}

TEST(Arranque, TheErrorAndInternetFilesMayNameNoOtherFileOfTheRun)
{
    struct Caso {
        const char* clave;
        // A function rather than a text, because the paths belong to the environment, and that is
        // built anew for each case.
        std::function<std::string(const EntornoEjecucion&)> ruta;
        const char* nombrada = nullptr;   // the entry the box names, when not clave
    };
    // Besides the plain paths, the cases cover folders and a second spelling of the data file
    // through "instalacion/..", which a comparison of the bare texts would miss.
    const Caso casos[] = {
        {"FICHEROERRORES", [](const E& e) { return e.rutaDatos; }},
        {"FICHEROERRORES", [](const E& e) { return e.rutaParametros; }},
        {"FICHEROERRORES", [](const E& e) { return e.rutaBD; }},
        {"FICHEROERRORES", [](const E& e) { return e.carpeta.path(); }},
        {"FICHEROERRORES", [](const E& e) { return e.carpeta / "instalacion/../ZEVDATOS.TXT"; }},
        {"FICHEROINTERNET", [](const E& e) { return e.rutaErrores; }, "FICHEROERRORES"},
        {"FICHEROINTERNET", [](const E& e) { return e.rutaDatos; }},
        {"FICHEROINTERNET", [](const E& e) { return e.carpeta / "datos"; }},
    };
    for (const auto& c : casos) {
        EntornoEjecucion e;
        const std::string ruta = c.ruta(e);
        SCOPED_TRACE(std::string(c.clave) + " " + ruta);
        e.parametros[c.clave] = ruta;
        e.EscribirDatos({E::R01("303", "2010", "1T")});
        // The bytes are kept before the run, so the later comparison catches a data file that was
        // emptied or overwritten, not just one that was deleted.
        const std::string datos = kovel::testing::readFile(e.rutaDatos);
        EXPECT_EQ(e.Ejecutar(), SalidaNoInicializada);
        // Asserted, not merely expected, since the next check reads the first box by index.
        ASSERT_EQ(e.cajas.titles(), (std::vector<std::string>{"Fichero INI", "Inicializar Objetos"}));
        // When the internet file equals the error file, the box names FICHEROERRORES although the
        // case sets FICHEROINTERNET; nombrada covers that.
        EXPECT_NE(e.cajas.boxes()[0].text.find(c.nombrada ? c.nombrada : c.clave), std::string::npos);
        EXPECT_EQ(kovel::testing::readFile(e.rutaDatos), datos);
        EXPECT_TRUE(std::filesystem::exists(e.rutaBD));
        EXPECT_TRUE(std::filesystem::exists(e.rutaParametros));
        SinCopias(e);
    }
}

TEST(Arranque, AnErrorFileOfAnEarlierRunIsReplaced)
{
    EntornoEjecucion e;
    // The old file holds a serious entry, "005" of type GRV. Were it kept, its code would show up
    // among those of the new run.
    kovel::testing::writeFile(e.rutaErrores, "      1 REF0000001           005 GRV     anterior\r\n");
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "098", "715"}));
    // 0600 lets the owner alone read and write, even though the earlier file was created
    // separately by the test.
    EXPECT_EQ(kovel::testing::fileMode(e.rutaErrores), 0600u);
}

TEST(Arranque, AMissingReadDatabaseEndsWithCode4AndSaysWhy)
{
    EntornoEjecucion e;
    // The file goes after the environment is built, so the path in e.rutaBD stays set and can be
    // looked for in the box.
    std::filesystem::remove(e.rutaBD);
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaSinArranque);
    ASSERT_EQ(e.cajas.boxes().size(), 1u);
    EXPECT_NE(e.cajas.boxes()[0].text.find(e.rutaBD), std::string::npos);
    // At this exit no error file exists, so the box is the user's only explanation.
    EXPECT_FALSE(std::filesystem::exists(e.rutaErrores));
    SinCopias(e);
}

TEST(Arranque, AReadDatabaseWithoutBoxRulesEndsWithCode4)
{
    EntornoEjecucion e;
    // The file exists but holds plain text, so a check for mere existence would not be enough to
    // stop the run.
    kovel::testing::writeFile(e.rutaBD, "esto no es una base de datos");
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaSinArranque);
    EXPECT_FALSE(e.cajas.boxes().empty());
    SinCopias(e);
}

TEST(Arranque, MoreThanOneArgumentIsRefused)
{
    EntornoEjecucion e;
    e.EscribirParametros();
    // The first argument is the environment's own parameter path; the extra one is what gets the
    // command line refused.
    EXPECT_EQ(e.Ejecutar({e.rutaParametros, "otro"}), SalidaNoInicializada);
    EXPECT_EQ(e.cajas.boxes().size(), 1u);
    SinCopias(e);
}

TEST(Arranque, WithoutAParameterWindowAnEmptyCommandLineIsNotAccepted)
{
    EntornoEjecucion e;
    // An empty list of arguments is passed explicitly, unlike the plain Ejecutar() of the other
    // tests.
    EXPECT_EQ(e.Ejecutar({}), SalidaNoInicializada);
    SinCopias(e);
}

TEST(Arranque, AParameterPathWithBlanksIsTakenUnchanged)
{
    EntornoEjecucion e;
    // The path is changed before the run so that the run is started with the new name.
    e.rutaParametros = e.carpeta / "con blancos.ini";
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    // Equal contents show that the file was opened under its full name, not under a part cut at
    // the blank.
    EXPECT_EQ(kovel::testing::readFile(e.Copia("ZEVPAR.TXT")), kovel::testing::readFile(e.rutaParametros));
}

} // namespace
} // namespace tormik::pruebas
