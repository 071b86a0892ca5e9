// The definitions loaded ahead on worker threads: what a step takes is what
// its own load gives; another path, a file changed since, or a load that
// asked for a box leave the step to load itself, and no box is ever shown
// from a worker.
#include "main-program/startup/carga_adelantada.h"
#include "main-program/startup/tests/startup_test_support.h"

#include "records/procesador_ficheros.h"
#include "screens/cls_gestor_pantallas.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace pruebas_arranque {
namespace {

namespace adelantada = KOVEL_MAIN::carga_adelantada;

// Lists the keys in collection order, so comparing two results checks order as well as content. A
// null collection gives the same empty list as an empty one, so a test that needs data must also
// check that the list is not empty.
std::vector<std::string> claves(const kovel::CollectionPtr& c)
{
    std::vector<std::string> k;
    if (!c) return k;
    // Positions in a collection start at 1 and count() is the last valid one.
    for (int i = 1; i <= c->count(); ++i) k.push_back(c->keyAt(i));
    return k;
}

// Flattens the two-level design (tables, each holding its columns) into "table.column" entries, so
// one comparison covers both levels. A table PERSONAS with columns NIF and NOMBRE gives
// "PERSONAS.NIF" and "PERSONAS.NOMBRE"; a table without columns leaves no entry.
std::vector<std::string> diseño(clsGestorConexSQL& conexiones)
{
    auto d = kovel::Collection::create();
    conexiones.DiseñoBaseDatos(d);
    std::vector<std::string> tablas;
    for (int i = 1; i <= d->count(); ++i)
        for (const std::string& columna : claves(d->collection(i))) tablas.push_back(d->keyAt(i) + "." + columna);
    return tablas;
}

class CargaAdelantada : public ConGlobales {
protected:
    // Runs before the base fixture's destructor, and also when an ASSERT leaves the test early, so
    // the work started ahead is ended before the fixture is torn down. Some tests have already
    // called Terminar() themselves, so a repeated call has to be harmless.
    ~CargaAdelantada() override { adelantada::Terminar(); }
};

TEST_F(CargaAdelantada, EachStepTakesWhatItsOwnLoadWouldGiveOnce)
{
    Preparar();
    adelantada::Empezar(m_lectura);
    auto& bdl = *KOVEL_MAIN::objBDLectura;

    auto pantallas = adelantada::Pantallas(m_lectura);
    auto objetos = adelantada::Objetos(m_lectura);
    auto formatos = adelantada::Formatos(m_lectura);
    auto conexiones = adelantada::ConexionesSQL(m_lectura);
    auto listas = adelantada::Listas(m_lectura);
    auto errores = adelantada::Errores(m_lectura);
    // Stops here if any of the six is null, because everything below dereferences them.
    ASSERT_TRUE(pantallas && objetos && formatos && conexiones && listas && errores);
    // Checked before the step's own loads run, so a box here could only come from the loads made
    // ahead.
    EXPECT_TRUE(m_cajas.boxes().empty());

    const auto propias = KOVEL_MAIN::CargarPantallas(bdl);
    ASSERT_TRUE(propias.bien);
    EXPECT_EQ(claves(pantallas->Interfaces()), claves(propias.objeto->Interfaces()));
    EXPECT_EQ(claves(pantallas->Definiciones()), claves(propias.objeto->Definiciones()));
    EXPECT_EQ(claves(pantallas->Formatos()), claves(propias.objeto->Formatos()));
    const auto propios = KOVEL_MAIN::CargarObjetos(bdl);
    ASSERT_TRUE(propios.bien);
    ASSERT_EQ(claves(objetos->Objetos()), claves(propios.objeto->Objetos()));
    // Two empty lists would compare equal, and the loop below would then check nothing.
    EXPECT_FALSE(claves(objetos->Objetos()).empty());
    for (const std::string& objeto : claves(objetos->Objetos())) {
        auto a = kovel::Collection::create(), b = kovel::Collection::create();
        objetos->ObtenerListaPropiedades(objeto, a);
        propios.objeto->ObtenerListaPropiedades(objeto, b);
        // Compares how many properties each object has, not their values.
        EXPECT_EQ(a->count(), b->count()) << objeto;
    }
    const auto propiosFormatos = KOVEL_MAIN::CargarFormatos(bdl);
    ASSERT_TRUE(propiosFormatos.bien);
    EXPECT_EQ(claves(formatos->colFormatos()), claves(propiosFormatos.objeto->colFormatos()));
    const auto propiasConexiones = KOVEL_MAIN::CargarConexionesSQL(KOVEL_MAIN::objBDLectura);
    ASSERT_TRUE(propiasConexiones.bien);
    EXPECT_EQ(diseño(*conexiones), diseño(*propiasConexiones.objeto));
    const auto propiasListas = KOVEL_MAIN::CargarListas(bdl);
    ASSERT_TRUE(propiasListas.bien);
    // Fatal on a difference, since the loop looks up each key in both collections.
    ASSERT_EQ(claves(listas), claves(propiasListas.objeto));
    for (const std::string& lista : claves(listas))
        EXPECT_EQ(claves(listas->collection(lista)), claves(propiasListas.objeto->collection(lista))) << lista;
    const auto propiosErrores = KOVEL_MAIN::CargarErrores(bdl, m_lectura);
    ASSERT_TRUE(propiosErrores.bien);
    EXPECT_EQ(claves(errores->colErrores()), claves(propiosErrores.objeto->colErrores()));
    EXPECT_EQ(errores->strBDL(), propiosErrores.objeto->strBDL());

    // Handed out once.
    EXPECT_EQ(adelantada::Objetos(m_lectura), nullptr);
    EXPECT_EQ(adelantada::Pantallas(m_lectura), nullptr);
}

TEST_F(CargaAdelantada, AnotherPathOrAFileChangedSinceIsLeftToTheStep)
{
    Preparar();
    adelantada::Empezar(m_lectura);
    // The path must match the one given to Empezar. Asking with a different one returns null and
    // uses nothing up: the same definitions are still handed over below under the right path.
    EXPECT_EQ(adelantada::Pantallas(m_lectura + ".otra"), nullptr);
    // The file was rewritten after the workers opened it.
    adelantada::Objetos(m_lectura + ".otra");   // nothing taken by asking for another path
    ASSERT_NE(adelantada::Pantallas(m_lectura), nullptr);
    struct stat s {};
    ASSERT_EQ(::stat(m_lectura.c_str(), &s), 0);
    // Keeps the access time and moves the modification time forward 5 seconds. Content and size
    // stay the same, so the refusals that follow depend on the file's times alone.
    const timespec tiempos[2] = {s.st_atim, {s.st_mtim.tv_sec + 5, s.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, m_lectura.c_str(), tiempos, 0), 0);
    EXPECT_EQ(adelantada::Objetos(m_lectura), nullptr);
    EXPECT_EQ(adelantada::Listas(m_lectura), nullptr);
    // Nothing started: nothing to take.
    adelantada::Terminar();
    EXPECT_EQ(adelantada::Errores(m_lectura), nullptr);
}

TEST_F(CargaAdelantada, ALoadThatAsksForABoxIsLeftToItsStepWhichShowsIt)
{
    Preparar("DROP TABLE MI_FORMATO_ENTRADA;");
    adelantada::Empezar(m_lectura);
    EXPECT_EQ(adelantada::Formatos(m_lectura), nullptr);
    // One load that fails does not spoil the others: the objects are still handed over.
    EXPECT_NE(adelantada::Objetos(m_lectura), nullptr);
    // Ends the work before looking at the boxes, so no load still running can add one after the
    // check.
    adelantada::Terminar();
    EXPECT_TRUE(m_cajas.boxes().empty());
    // The step's own load fails where its boxes are seen.
    const auto propia = KOVEL_MAIN::CargarFormatos(*KOVEL_MAIN::objBDLectura);
    EXPECT_FALSE(propia.bien);
    EXPECT_FALSE(m_cajas.boxes().empty());
}

TEST_F(CargaAdelantada, AReadDatabaseThatCannotBeOpenedGivesNothing)
{
    // The fixture's own databases are prepared as usual; only the path handed to Empezar names a
    // file that does not exist.
    Preparar();
    adelantada::Empezar(m_carpeta / "NOHAY.MDB");
    EXPECT_EQ(adelantada::Objetos(m_carpeta / "NOHAY.MDB"), nullptr);
    EXPECT_EQ(adelantada::Pantallas(m_carpeta / "NOHAY.MDB"), nullptr);
    adelantada::Terminar();
    EXPECT_TRUE(m_cajas.boxes().empty());
}

// The work database opened ahead is the installed one, and none where the
// start is to make or copy it: on a first start, and where a network
// installation's folder is not given yet.
TEST(CargaAdelantadaTrabajo, OnlyAnInstalledWorkDatabaseIsOpenedAhead)
{
    kovel::testing::ScratchFolder datos;
    kovel::testing::ScopedEnv d{"KOVEL_DATA_DIR", datos.path()};
    const std::string ini = datos / "KOVEL09.INI";
    const std::string red = datos / "red";
    // Each case pairs an INI content with the path expected from it; an empty ruta means no
    // database is to be opened ahead.
    const struct {
        const char* caso;
        std::optional<std::string> contenido;   // none: no INI file
        std::string ruta;
    } casos[] = {
        {"a first start, no INI file yet", std::nullopt, ""},
        {"a first start", "[Instalacion]\r\nPrimeraVez=S\r\n", ""},
        {"a first start asked for the network", "[Instalacion]\r\nPrimeraVez=S\r\nTipoInstalacion=RED\r\n", ""},
        {"a local installation", "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n",
         datos / "DEDIVE09.MDB"},
        {"a network installation",
         "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\nCarpetaRed=" + red + "\r\n", red + "/DEDIVE09.MDB"},
        {"a network installation without its folder",
         "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\nCarpetaRed=\r\n", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears what the previous case wrote, so the case without contenido really runs with no
        // INI file. Removing a file that is not there is no error.
        std::filesystem::remove(ini);
        if (c.contenido) kovel::testing::writeFile(ini, *c.contenido);
        // Neither the databases nor the "red" folder are ever created here, so the path is worked
        // out from the INI and the data folder without the file having to exist.
        EXPECT_EQ(adelantada::RutaBDTrabajoInstalada(ini), c.ruta);
    }
}

} // namespace
} // namespace pruebas_arranque
