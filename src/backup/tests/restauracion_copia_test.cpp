// The restore: a saved work database comes back (by the swap or through the
// converter), the contents report decides, and every hostile or damaged
// backup is refused with its message, nothing written outside _TMPCS and
// the work database byte for byte as it was.
#include "backup/conversion_bd.h"
#include "backup/indice_copia.h"
#include "backup/lectura_copia.h"
#include "copia_prueba.h"

#include "external/cls_compresor_pkware.h"
#include "platform/end_request.h"
#include "platform/testing/databases.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace copia_prueba;
using kovel::testing::readFile;
using kovel::testing::writeFile;
namespace backup = kovel::backup;

struct RestauracionCopia : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";

    // A backup of the work database as it is now.
    void guardar()
    {
        ASSERT_TRUE(salvarCopia(carpeta, ventanas, copia));
        ASSERT_TRUE(cajas.boxes().empty());
    }

    void anadirDeclarante(const std::string& nif)
    {
        auto base = kovel::testing::openOrFail(carpeta.bd);
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', 'Contribuyente')");
        base->close();
    }

    long declarantes()
    {
        auto base = kovel::testing::openOrFail(carpeta.bd, false, true);
        return kovel::testing::countRows(*base, "PERSONAS");
    }

    bool restaurar(clsGestorCopiaSeguridad& g, bool& cancelado, bool conversor = false)
    {
        ventanas.fichero = copia;
        return g.booRestaurar(cancelado, conversor);
    }

    // The restore as the menu runs it: with the contents report and the
    // program's converter, in `idioma`; the boxes of this restore alone.
    bool restaurarComoElMenu(bool& cancelado, const std::string& idioma = "C")
    {
        cajas.clear();
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, true);
        g.strIdioma = idioma;
        g.strFIni = carpeta.dir / "KOVEL09.INI";
        g.objConversorBD = conversorDelPrograma();
        return restaurar(g, cancelado, true);
    }

    // A backup file built here: index and blocks as given.
    void escribirCopia(const std::vector<backup::EntradaCopia>& entradas, const std::string& bloques,
                       const std::string& clave = "IFE_KSD_2010")
    {
        writeFile(copia, *backup::TextoIndice(clave, "d", "h", entradas) + bloques);
    }

    static std::string comprimir(const std::string& datos)
    {
        std::string salida;
        EXPECT_EQ(kovel::pkware::comprimir(datos, salida), 0u);
        return salida;
    }
};

TEST_F(RestauracionCopia, SavedDatabaseComesBackAndTheFoldersAreTidied)
{
    guardar();
    const std::string guardada = readFile(carpeta.bd);
    anadirDeclarante("00000001R");
    ASSERT_EQ(declarantes(), 1);

    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    bool cancelado = true;
    EXPECT_TRUE(restaurar(g, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(readFile(carpeta.bd), guardada);
    EXPECT_EQ(kovel::testing::fileMode(carpeta.bd), 0600u);
    EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
    ASSERT_EQ(ventanas.extensiones.size(), 1u);
    EXPECT_EQ(ventanas.extensiones[0].EXT, "*.ZEV");
    EXPECT_EQ(ventanas.extensiones[0].EUS, "Segurtasun kopia");
    // Without queries there is no report.
    EXPECT_EQ(ventanas.informes, 0);
}

TEST_F(RestauracionCopia, ThroughTheConverterTheRowsAreTransferred)
{
    guardar();
    anadirDeclarante("00000001R");
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    g.objConversorBD = conversorDelPrograma();
    bool cancelado = true;
    EXPECT_TRUE(restaurar(g, cancelado, true));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(declarantes(), 0);
}

TEST_F(RestauracionCopia, TheReportDecidesAndTheNumberedCopyStays)
{
    guardar();
    anadirDeclarante("00000001R");
    const std::string actual = readFile(carpeta.bd);
    for (bool acepta : {false, true}) {
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, true);
        g.strFIni = carpeta.dir / "KOVEL09.INI";
        ventanas.aceptarInforme = acepta;
        bool cancelado = false;
        EXPECT_TRUE(restaurar(g, cancelado));
        EXPECT_EQ(cancelado, !acepta);
        EXPECT_EQ(ventanas.ultimoInforme.strRutaCs, copia);
        EXPECT_EQ(ventanas.ultimoInforme.strBDL, g.strBDLectura);
        EXPECT_EQ(ventanas.ultimoInforme.strConfiguracion, g.strFIni);
        EXPECT_TRUE(ventanas.ultimoInforme.colConsultas->contains("RESUMEN_DECLARANTES"));
        // The numbered copy holds the backup's database, refused or not.
        const std::string bak = carpeta.trabajo + "/_bak/DEDIVE09" + (acepta ? "2" : "1") + ".BAK";
        EXPECT_EQ(g.strFicheroBAK, bak);
        EXPECT_EQ(kovel::testing::fileMode(bak), 0600u);
        EXPECT_EQ(declarantes(), acepta ? 0 : 1);
        if (!acepta) EXPECT_EQ(readFile(carpeta.bd), actual);
    }
    EXPECT_EQ(ventanas.informes, 2);
    EXPECT_TRUE(cajas.boxes().empty());
}

// Outside a network installation the numbered copies stay private, also
// in a work folder open to its group; in one they take the work folder's
// group access, its set-group-ID bit kept on their folder.
TEST_F(RestauracionCopia, TheNumberedCopiesTakeTheSharedFoldersGroupAccessOnly)
{
    guardar();
    ASSERT_EQ(::chmod(carpeta.trabajo.c_str(), 02770), 0);
    const mode_t mascara = ::umask(022);
    for (bool compartida : {false, true}) {
        SCOPED_TRACE(compartida);
        fs::remove_all(carpeta.trabajo + "/_bak");
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g);
        g.booCarpetaCompartida = compartida;
        bool cancelado = true;
        EXPECT_TRUE(restaurar(g, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(g.strFicheroBAK, carpeta.trabajo + "/_bak/DEDIVE091.BAK");
        EXPECT_EQ(kovel::testing::fileMode(carpeta.trabajo + "/_bak"), compartida ? 02770u : 0700u);
        EXPECT_EQ(kovel::testing::fileMode(g.strFicheroBAK), compartida ? 0660u : 0600u);
    }
    ::umask(mascara);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RestauracionCopia, CancellingTheWindowChangesNothing)
{
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    ventanas.fichero.reset();
    const auto antes = contenido(carpeta.trabajo);
    bool cancelado = false;
    EXPECT_TRUE(g.booRestaurar(cancelado, false));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(contenido(carpeta.trabajo), antes);
}

TEST_F(RestauracionCopia, ABackupWithoutTheQueryIsNotOfThisYear)
{
    // A one-file backup of a database that lacks the summary query, as the
    // Jet databases of the other system's backups do (this build cannot even
    // open those).
    const std::string otra = carpeta.dir / "otra.mdb";
    kovel::testing::makeDatabase(otra, "CREATE TABLE PERSONAS (NIF TEXT);")->close();
    for (const std::string& bloque : {comprimir(readFile(otra)), comprimir("Standard Jet DB\0\0\0 no es SQLite")}) {
        escribirCopia({{"", "DEDIVE09.MDB", std::to_string(bloque.size()), "1"}}, bloque);
        cajas.clear();
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, true);
        const std::string antes = readFile(carpeta.bd);
        bool cancelado = false;
        EXPECT_TRUE(restaurar(g, cancelado));
        EXPECT_TRUE(cancelado);
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_EQ(cajas.boxes().back().text,
                  "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio");
        EXPECT_EQ(readFile(carpeta.bd), antes);
    }
}

TEST_F(RestauracionCopia, HostileAndDamagedBackupsAreRefusedLeavingEverythingAsItWas)
{
    guardar();
    const std::string buena = readFile(copia);
    const std::string bloque = buena.substr(185);
    const std::string tam = std::to_string(bloque.size());
    std::mt19937 azar(7);
    std::string aleatorio(4000, '\0');
    for (auto& c : aleatorio) c = static_cast<char>(azar());
    // Ten megabytes of zeros squeeze into a few kilobytes.
    const std::string bomba = comprimir(std::string(10 << 20, '\0'));
    const std::string noBase = comprimir(std::string(3000, 'x'));

    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* texto;   // part of a box shown
        bool unoSolo = false; // a one-file backup that cannot be expanded for its check: refused as a cancel
    } casos[] = {
        {"otra clave", [&] { escribirCopia({{"", "DEDIVE09.MDB", tam, "1"}}, bloque, "OTRA"); },
         "La clave no coincide"},
        {"cortada en el índice", [&] { writeFile(copia, buena.substr(0, 150)); }, "faltan líneas"},
        {"cortada en la cabecera", [&] { writeFile(copia, buena.substr(0, 60)); }, "cabecera"},
        {"cortada en los datos", [&] { writeFile(copia, buena.substr(0, buena.size() - 100)); }, "incompleto"},
        {"cortada tras el índice", [&] { writeFile(copia, buena.substr(0, 185)); }, "incompleto"},
        {"bloque aleatorio",
         [&] { escribirCopia({{"", "DEDIVE09.MDB", std::to_string(aleatorio.size()), "1"}}, aleatorio); },
         "No se ha podido descomprimir el fichero", true},
        {"cuenta mayor que las líneas",
         [&] {
             std::string b = buena;
             b.replace(112, 6, "2     ");
             writeFile(copia, b);
         },
         "faltan líneas"},
        {"tamaño incorrecto",
         [&] { escribirCopia({{"", "DEDIVE09.MDB", "12x", "1"}}, bloque); }, "tamaño"},
        {"sube de carpeta", [&] { escribirCopia({{"..\\..", "x", tam, "1"}}, bloque); }, "nombre"},
        {"ruta absoluta", [&] { escribirCopia({{"/tmp", "x", tam, "1"}}, bloque); }, "nombre"},
        {"no es una base de datos",
         [&] {
             escribirCopia({{"", "A.MDB", std::to_string(noBase.size()), "1"}, {"", "DEDIVE09.MDB",
                                                                                 std::to_string(noBase.size()), "1"}},
                           noBase + noBase);
         },
         "dañada"},
        {"bomba",
         [&] {
             escribirCopia({{"", "DEDIVE09.MDB", std::to_string(bomba.size()), "1"}}, bomba);
         },
         "No se ha podido descomprimir el fichero", true},
    };
    const std::string antes = readFile(carpeta.bd);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar();
        const auto fuera = contenido(carpeta.dir.path());
        cajas.clear();
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g);
        bool cancelado = false;
        if (std::string(c.caso) == "bomba") {
            // A limit of one megabyte for this case, set where the setting lives.
            fs::create_directories(carpeta.dir / "win");
            writeFile(carpeta.dir / "win/ZEV.INI", "[COPIA SEGURIDAD]\r\nLimiteBytes=1048576\r\n");
        }
        kovel::testing::ScopedEnv windows("KOVEL_WINDOWS_DIR", carpeta.dir / "win");
        EXPECT_EQ(restaurar(g, cancelado), c.unoSolo);
        EXPECT_EQ(cancelado, c.unoSolo);
        ASSERT_FALSE(cajas.boxes().empty());
        bool encontrado = false;
        for (const auto& b : cajas.boxes()) encontrado = encontrado || b.text.find(c.texto) != std::string::npos;
        EXPECT_TRUE(encontrado) << cajas.boxes().back().text;
        EXPECT_EQ(readFile(carpeta.bd), antes);
        EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
        // Nothing new anywhere but the numbered copies and the lock files.
        auto despues = contenido(carpeta.dir.path());
        for (auto it = despues.begin(); it != despues.end();) {
            const bool propio = it->first.find("/_bak") != std::string::npos ||
                                it->first.size() > 4 && it->first.substr(it->first.size() - 4) == ".ldb" ||
                                it->first.find("/win") != std::string::npos;
            it = propio ? despues.erase(it) : std::next(it);
        }
        auto previo = fuera;
        for (auto it = previo.begin(); it != previo.end();) {
            const bool propio = it->first.find("/_bak") != std::string::npos ||
                                it->first.size() > 4 && it->first.substr(it->first.size() - 4) == ".ldb" ||
                                it->first.find("/win") != std::string::npos;
            it = propio ? previo.erase(it) : std::next(it);
        }
        EXPECT_EQ(despues, previo);
    }
}

TEST_F(RestauracionCopia, ABackupWhoseDatabaseCarriesAViewOfItsOwnIsRefusedWithoutRunningIt)
{
    // The backup's database is ours but for its summary view, an endless
    // recursive query: run, it would never end and its memory would grow.
    {
        auto base = kovel::testing::openOrFail(carpeta.bd);
        kovel::testing::run(*base, "DROP VIEW RESUMEN_DECLARANTES; CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE "
                                   "R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R) SELECT 'x' AS NIF, 'y' AS NOMBRE, "
                                   "N AS DECLARACIONES FROM R ORDER BY N");
        base->close();
    }
    guardar();
    const std::string bd = readFile(copia).substr(185);
    const std::string otra = comprimir("otro fichero");
    fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), carpeta.bd, fs::copy_options::overwrite_existing);
    const std::string antes = readFile(carpeta.bd);
    const struct {
        const char* caso;
        bool conInforme;
        bool variosFicheros;   // no report: the restore's own check refuses it
    } casos[] = {{"with the report", true, false}, {"without it", false, false}, {"among other files", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.variosFicheros)
            escribirCopia({{"", "OTRO.TXT", std::to_string(otra.size()), "1"},
                           {"", "DEDIVE09.MDB", std::to_string(bd.size()), "1"}},
                          otra + bd);
        cajas.clear();
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, c.conInforme);
        g.strFIni = carpeta.dir / "KOVEL09.INI";
        bool cancelado = false;
        const bool bien = restaurar(g, cancelado);
        EXPECT_TRUE(!bien || cancelado);
        EXPECT_EQ(ventanas.informes, 0);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        // Ours by its name, defined otherwise.
        EXPECT_EQ(cajas.boxes()[0].text, "La copia de seguridad no se ha restaurado: en su base de datos, la "
                                         "consulta 'RESUMEN_DECLARANTES' no está definida como la necesita el "
                                         "programa. Sus datos actuales siguen como estaban.");
        EXPECT_EQ(readFile(carpeta.bd), antes);
        EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
    }
}

TEST_F(RestauracionCopia, ATemporaryFolderThatIsALinkIsNotUsed)
{
    guardar();
    const std::string fuera = carpeta.dir / "fuera";
    fs::create_directories(fuera);
    fs::create_directory_symlink(fuera, carpeta.trabajo + "/_TMPCS");
    const std::string antes = readFile(carpeta.bd);
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    bool cancelado = false;
    EXPECT_FALSE(restaurar(g, cancelado));
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_NE(cajas.boxes()[0].text.find("_TMPCS"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(fuera));
    EXPECT_TRUE(fs::is_symlink(carpeta.trabajo + "/_TMPCS"));
    EXPECT_EQ(readFile(carpeta.bd), antes);
}

TEST_F(RestauracionCopia, AnEmptyBackupMissesItsTemporaryFile)
{
    escribirCopia({}, "");
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    bool cancelado = false;
    EXPECT_FALSE(restaurar(g, cancelado));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text,
              "No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: ''.");
}

TEST_F(RestauracionCopia, OnlyTheLastEntryOfSeveralReachesTheWorkFolder)
{
    guardar();
    const std::string bd = readFile(copia).substr(185);
    const std::string otra = comprimir("otro fichero");
    anadirDeclarante("00000001R");
    escribirCopia({{"", "OTRO.TXT", std::to_string(otra.size()), "1"},
                   {"", "dedive09.mdb", std::to_string(bd.size()), "1"}},
                  otra + bd);
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g, true);
    bool cancelado = false;
    EXPECT_TRUE(restaurar(g, cancelado));
    EXPECT_EQ(ventanas.informes, 0);
    // The name is found in the work folder without regard to case.
    EXPECT_EQ(declarantes(), 0);
    EXPECT_FALSE(fs::exists(carpeta.trabajo + "/OTRO.TXT"));
}

TEST_F(RestauracionCopia, ABackupLackingWhatTheProgramNeedsIsRefusedNamingItAndNothingIsReplaced)
{
    // A good backup first, then the user's work goes on.
    guardar();
    const std::string buena = readFile(copia);
    anadirDeclarante("00000001R");
    const std::string antes = readFile(carpeta.bd);
    const std::string rota = carpeta.dir / "rota.mdb";
    for (const auto& c : copiasIncompletas())
        for (const std::string idioma : {"C", "E"})
            for (const bool variosFicheros : {false, true}) {
                SCOPED_TRACE(std::string(c.caso) + " " + idioma + (variosFicheros ? " among other files" : ""));
                escribirCopiaIncompleta(c, carpeta.bd, rota, copia);
                if (variosFicheros) {
                    // No contents report: the restore's own check refuses it.
                    const std::string bloque = readFile(copia).substr(185);
                    const std::string otra = comprimir("otro fichero");
                    escribirCopia({{"", "OTRO.TXT", std::to_string(otra.size()), "1"},
                                   {"", "DEDIVE09.MDB", std::to_string(bloque.size()), "1"}},
                                  otra + bloque);
                }
                ventanas.informes = 0;
                bool cancelado = false;
                const bool bien = restaurarComoElMenu(cancelado, idioma);
                // Refused before the report, as the user's own refusal of
                // it; among other files, as a failed restore.
                EXPECT_EQ(bien, !variosFicheros);
                EXPECT_EQ(cancelado, !variosFicheros);
                EXPECT_EQ(ventanas.informes, 0);
                ASSERT_EQ(cajas.boxes().size(), 1u)
                    << (cajas.boxes().empty() ? "no box" : cajas.boxes()[0].title + ": " + cajas.boxes()[0].text);
                EXPECT_EQ(cajas.boxes()[0].text, textoIncompleta(c, idioma));
                EXPECT_EQ(cajas.boxes()[0].title, "ZEV");
                EXPECT_TRUE(readFile(carpeta.bd) == antes) << "the work database changed";
                EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
            }

    // The good backup still comes back, through the report.
    writeFile(copia, buena);
    bool cancelado = true;
    EXPECT_TRUE(restaurarComoElMenu(cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(ventanas.informes, 1);
    EXPECT_EQ(declarantes(), 0);
}

TEST_F(RestauracionCopia, TheProgramsDesignSpelledOtherwiseIsRestored)
{
    // Words and names in lower case, blanks and comments of its own: the
    // engine reads the same design.
    const std::string otra = carpeta.dir / "otra.mdb";
    fs::copy_file(carpeta.bd, otra);
    {
        auto base = kovel::testing::openOrFail(otra);
        reescribirDefinicion(*base, "PERSONAS",
                             {{"NIF            TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,",
                               "nif text collate nocase not null primary key, -- el NIF\n"},
                              {"NOMBRE         TEXT COLLATE NOCASE,", "[Nombre]   text /* nombre */ collate nocase,"}});
        reescribirDefinicion(*base, "DECLARACIONES", "NOT NULL DEFAULT '-'", "not null default '-'");
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000002W', 'Escrita de otro modo')");
        base->close();
    }
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        escribirCopiaDe(otra, copia);
        anadirDeclarante("00000001R");
        bool cancelado = true;
        EXPECT_TRUE(restaurarComoElMenu(cancelado, idioma));
        EXPECT_FALSE(cancelado);
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_EQ(ventanas.informes, idioma == "C" ? 1 : 2);
        auto base = kovel::testing::openOrFail(carpeta.bd, false, true);
        EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(NIF) FROM PERSONAS").toText(), "00000002W");
    }
}

// A request to end the program ends the judgement of a backup where it is:
// nothing is restored, and no box tells of a fault the backup does not have.
// Without the request, the same backup is refused for its tables of its own.
TEST_F(RestauracionCopia, ARequestToEndTheProgramEndsTheJudgementOfABackup)
{
    const std::string otra = carpeta.dir / "otra.mdb";
    fs::copy_file(carpeta.bd, otra);
    {
        auto base = kovel::testing::openOrFail(otra);
        catalogoDe(*base, backup::kMaxObjetosCopia);
        base->close();
    }
    escribirCopiaDe(otra, copia);
    const std::string antes = readFile(carpeta.bd);
    bool cancelado = false;
    EXPECT_TRUE(restaurarComoElMenu(cancelado));
    EXPECT_TRUE(cancelado);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_NE(cajas.boxes()[0].text.find("'AJENA_RAIZ', que no es de este programa"), std::string::npos)
        << cajas.boxes()[0].text;
    const auto terminado = [&] {
        ::alarm(20);
        int argc = 1;
        char nombre[] = "prueba";
        char* argv[] = {nombre, nullptr};
        QCoreApplication app(argc, argv);
        kovel::ending::installEndRequest([](int) {});
        ::raise(SIGTERM);
        bool cancelado = true;
        const bool bien = restaurarComoElMenu(cancelado);
        return kovel::ending::endRequested() == SIGTERM && bien && cancelado && cajas.boxes().empty() &&
               ventanas.informes == 0 && readFile(carpeta.bd) == antes && !fs::exists(carpeta.trabajo + "/_TMPCS");
    };
    EXPECT_EXIT(std::_Exit(terminado() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Sound backups of the program's design restore whole, whatever the engine
// keeps of its own in them: the user's own backup, one in write-ahead mode
// (which the work database never takes), one whose bank details view
// carries a comment, one with the engine's statistics.
TEST_F(RestauracionCopia, SoundBackupsOfTheProgramsDesignAreRestored)
{
    const struct {
        const char* caso;
        std::function<void(kovel::db::Database&)> cambio;
        bool wal = false;   // left by the engine in write-ahead mode (header bytes 18 and 19 at 2), no log beside it
    } casos[] = {
        {"the user's own", nullptr},
        {"in write-ahead mode", [](kovel::db::Database&) {}, true},
        {"with a comment in the bank details view",
         [](kovel::db::Database& b) {
             reescribirDefinicion(b, "DATOS_BANCARIOS", "DATOS_BANCARIOS AS",
                                  "DATOS_BANCARIOS AS -- los datos del banco\n");
         }},
        {"with the engine's statistics", [](kovel::db::Database& b) { kovel::testing::run(b, "ANALYZE"); }},
        // The engine names the index of the tax number's key after the
        // table as its text spells it.
        {"with the taxpayers' table spelled in lower case in its text",
         [](kovel::db::Database& b) {
             kovel::testing::run(b, "PRAGMA writable_schema = ON");
             kovel::testing::run(b, "UPDATE sqlite_master SET sql = replace(sql, 'CREATE TABLE PERSONAS', "
                                    "'CREATE TABLE \"personas\"') WHERE name = 'PERSONAS'");
             kovel::testing::run(b, "PRAGMA writable_schema = OFF");
         }},
    };
    const std::string propia = carpeta.dir / "propia.mdb";
    for (const auto& c : casos)
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.caso) + " " + idioma);
            fs::copy_file(carpeta.bd, propia, fs::copy_options::overwrite_existing);
            {
                auto base = kovel::testing::openOrFail(propia);
                kovel::testing::run(*base, "DELETE FROM PERSONAS");
                kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000002W', 'De la copia')");
                if (c.cambio) c.cambio(*base);
                base->close();
            }
            if (c.wal) {
                std::string bytes = readFile(propia);
                bytes[18] = bytes[19] = '\x02';
                writeFile(propia, bytes);
            }
            fs::remove(copia);
            if (c.cambio) escribirCopiaDe(propia, copia);
            else {
                const std::string trabajo = readFile(carpeta.bd);
                fs::copy_file(propia, carpeta.bd, fs::copy_options::overwrite_existing);
                guardar();
                writeFile(carpeta.bd, trabajo);
            }
            anadirDeclarante("00000001R");
            bool cancelado = true;
            EXPECT_TRUE(restaurarComoElMenu(cancelado, idioma));
            EXPECT_FALSE(cancelado);
            EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
            auto base = kovel::testing::openOrFail(carpeta.bd, false, true);
            EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(NIF) FROM PERSONAS").toText(), "00000002W");
            EXPECT_FALSE(fs::exists(carpeta.bd + "-wal"));
            base->close();
            // Its header says rollback journal.
            EXPECT_EQ(readFile(carpeta.bd).substr(18, 2), std::string("\x01\x01", 2));
        }
}

// A backup without the summary query is not of this year, also when its
// stored-query catalogue is an endless view: that is never read, so the
// answer comes at once (the restore runs in a child process given a few
// seconds).
TEST_F(RestauracionCopia, AnEndlessStoredQueryCatalogueIsNotRunToAskForTheSummary)
{
    const std::string otra = carpeta.dir / "otra.mdb";
    fs::copy_file(carpeta.bd, otra);
    {
        auto base = kovel::testing::openOrFail(otra);
        kovel::testing::run(*base, "DROP VIEW RESUMEN_DECLARANTES; DROP TABLE KOVEL_CONSULTAS; CREATE VIEW "
                                   "KOVEL_CONSULTAS AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM "
                                   "N) SELECT 'Q' || I AS NOMBRE, 'SELECT 1' AS SQL FROM N");
        base->close();
    }
    escribirCopiaDe(otra, copia);
    const std::string antes = readFile(carpeta.bd);
    EXPECT_EXIT(
        {
            ::alarm(20);
            bool cancelado = false;
            const bool bien = restaurarComoElMenu(cancelado);
            std::_Exit(bien && cancelado && cajas.boxes().size() == 1 &&
                               cajas.boxes()[0].text == "No se recuperarán los datos por no ser una copia de "
                                                        "seguridad de este ejercicio" &&
                               readFile(carpeta.bd) == antes
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RestauracionCopia, TheDesignABackupMustHaveIsTheProgramsNotTheWorkDatabases)
{
    // A work database that holds a table of its own (as an earlier restore
    // could leave it): its backup does not bring that table back.
    {
        auto base = kovel::testing::openOrFail(carpeta.bd);
        kovel::testing::run(*base, "CREATE TABLE AJENA (A TEXT)");
        base->close();
    }
    guardar();
    const std::string antes = readFile(carpeta.bd);
    bool cancelado = false;
    EXPECT_TRUE(restaurarComoElMenu(cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(ventanas.informes, 0);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "La copia de seguridad no se ha restaurado: su base de datos contiene 'AJENA', "
                                     "que no es de este programa. Sus datos actuales siguen como estaban.");
    EXPECT_EQ(readFile(carpeta.bd), antes);
}

TEST_F(RestauracionCopia, ABackupOfAnEarlierDesignStillHasItsRowsCarriedIntoTheWorkDesign)
{
    // An earlier design lacked a column the work database has now: the
    // transfer carries the rows it has and the work database keeps its own
    // design.
    const std::string vieja = carpeta.dir / "vieja.mdb";
    fs::copy_file(carpeta.bd, vieja);
    {
        auto base = kovel::testing::openOrFail(vieja);
        kovel::testing::run(*base, "UPDATE T_VERSION SET NUMERO = NUMERO - 1");
        kovel::testing::run(*base,
                            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000002W', 'De la versión anterior')");
        quitarColumna(*base, "PERSONAS", "EMAIL");
        base->close();
    }
    escribirCopiaDe(vieja, copia);
    anadirDeclarante("00000001R");
    bool cancelado = true;
    EXPECT_TRUE(restaurarComoElMenu(cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
    auto base = kovel::testing::openOrFail(carpeta.bd, false, true);
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT GROUP_CONCAT(NIF) FROM PERSONAS").toText(), "00000002W");
    EXPECT_EQ(kovel::testing::scalar(*base, "SELECT COUNT(EMAIL) FROM PERSONAS").toText(), "0");
}

TEST_F(RestauracionCopia, ABackupThatExpandsPastTheLimitSaysWhichLimit)
{
    // Ten megabytes of zeros squeeze into a few kilobytes.
    const std::string bomba = comprimir(std::string(10 << 20, '\0'));
    // A block of no known compression type.
    const std::string danado = "\x05\x05" + std::string(3000, 'x');
    fs::create_directories(carpeta.dir / "win");
    writeFile(carpeta.dir / "win/ZEV.INI", "[COPIA SEGURIDAD]\r\nLimiteBytes=1048576\r\n");
    kovel::testing::ScopedEnv windows("KOVEL_WINDOWS_DIR", carpeta.dir / "win");
    const struct {
        const char* idioma;
        const std::string& bloque;
        const char* texto;
    } casos[] = {
        {"C", bomba, "No se ha podido descomprimir el fichero: su contenido pasa del límite de 1.048.576 bytes."},
        {"E", bomba, "Fitxategia ezin izan da deskonprimatu: bere edukiak 1.048.576 byteko muga gainditzen du."},
        // A block that fails for another reason keeps the bare text.
        {"C", danado, "No se ha podido descomprimir el fichero"},
        {"E", danado, "Fitxategia ezin izan da deskonprimatu"},
    };
    const std::string antes = readFile(carpeta.bd);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        escribirCopia({{"", "DEDIVE09.MDB", std::to_string(c.bloque.size()), "1"}}, c.bloque);
        cajas.clear();
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g, true);
        g.strIdioma = c.idioma;
        bool cancelado = false;
        EXPECT_TRUE(restaurar(g, cancelado));
        EXPECT_TRUE(cancelado);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, c.texto);
        EXPECT_EQ(readFile(carpeta.bd), antes);
    }
}

} // namespace
