// A save and a restore on a small full file system: the step fails with its
// reason in the user's language, leaves no cut file that could be taken for
// a whole one (a backup, a numbered copy), the work database stays byte for
// byte as it was, and the step succeeds once room is freed. Also the
// temporary files of numbered copies that a killed restore left.
#include "copia_prueba.h"

#include "platform/files.h"

#include "platform/run_time_texts.h"
#include "platform/testing/full_disk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace copia_prueba;
using kovel::testing::FullDisk;
using kovel::testing::readFile;
using kovel::testing::writeFile;

constexpr std::int64_t kTamanoDisco = 4 << 20;

// The files of a folder (names only, no folders), sorted.
std::vector<std::string> ficheros(const std::string& carpeta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec))
        if (e.is_regular_file() && e.path().filename() != ".relleno") r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Every box told the full disk in the user's language, either of them,
// with no English word of the system left.
void expectLaFaltaDeSitio(const kovel::testing::RecordingMessageBoxes& cajas)
{
    ASSERT_FALSE(cajas.boxes().empty());
    bool dicha = false;
    for (const auto& caja : cajas.boxes()) {
        const std::string es = kovel::runTimeTextForUser(caja.text, false);
        const std::string eu = kovel::runTimeTextForUser(caja.text, true);
        EXPECT_EQ(es.find("No space left"), std::string::npos) << es;
        EXPECT_EQ(eu.find("No space left"), std::string::npos) << eu;
        if (es.find("No queda espacio en el dispositivo") != std::string::npos &&
            eu.find("Ez dago lekurik gailuan") != std::string::npos)
            dicha = true;
    }
    EXPECT_TRUE(dicha) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
}

struct DiscoLleno : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";

    // The work folder on a small file system of its own, its database in it.
    std::unique_ptr<FullDisk> trabajoEnDisco()
    {
        const std::string bd = readFile(carpeta.bd);
        auto disco = std::make_unique<FullDisk>(carpeta.trabajo, kTamanoDisco);
        if (disco->usable()) {
            writeFile(carpeta.bd, bd);
            fs::permissions(carpeta.bd, fs::perms::owner_read | fs::perms::owner_write);
        }
        return disco;
    }

    bool salvar(const std::string& destino, std::string& fichero)
    {
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g);
        g.booAgregarFichero("", "DEDIVE09.MDB");
        ventanas.fichero = destino;
        bool cancelado = false;
        const bool bien = g.booSalvar(fichero, cancelado);
        EXPECT_FALSE(cancelado);
        return bien;
    }

    // True only when the work database was replaced.
    bool restaurar(std::string& numerada)
    {
        return restaurarSinConversor(carpeta, ventanas, copia, numerada);
    }

    // A restore on the full disk: refused, its reason told, the work
    // database as it was and no numbered copy nor expansion folder left.
    void expectFallidaSinSitio(const std::string& actual)
    {
        cajas.clear();
        std::string numerada;
        EXPECT_FALSE(restaurar(numerada));
        EXPECT_EQ(numerada, "");
        expectLaFaltaDeSitio(cajas);
        EXPECT_EQ(readFile(carpeta.bd), actual);
        EXPECT_TRUE(ficheros(carpeta.trabajo + "/_bak").empty());
        EXPECT_FALSE(fs::exists(carpeta.trabajo + "/_TMPCS"));
    }

    // A restore with room: the work database is `bd`, and so is the one
    // numbered copy.
    void expectRestaurada(const std::string& bd)
    {
        cajas.clear();
        std::string numerada;
        EXPECT_TRUE(restaurar(numerada));
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_EQ(readFile(carpeta.bd), bd);
        EXPECT_EQ(numerada, carpeta.trabajo + "/_bak/DEDIVE091.BAK");
        EXPECT_EQ(ficheros(carpeta.trabajo + "/_bak"), std::vector<std::string>{"DEDIVE091.BAK"});
        EXPECT_EQ(readFile(numerada), bd);
    }

    void anadirDeclarante()
    {
        auto base = kovel::testing::openOrFail(carpeta.bd);
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Contribuyente')");
        base->close();
    }
};

// The chosen folder full, or the work folder (where the backup goes by
// default), with nothing or a few pages left: no ".NUEVO" cut, no backup.
TEST_F(DiscoLleno, ASaveThatRunsOutOfRoomLeavesNoCutBackup)
{
    struct Caso {
        const char* donde;
        bool enTrabajo;   // the full disk holds the work folder; else the chosen folder only
        std::int64_t queda;
    };
    for (const Caso c : {Caso{"the chosen folder, nothing left", false, 0},
                         Caso{"the chosen folder, three pages left", false, 3 * 4096},
                         Caso{"the work folder, nothing left", true, 0},
                         Caso{"the work folder, three pages left", true, 3 * 4096}}) {
        SCOPED_TRACE(c.donde);
        const std::string destino = c.enTrabajo ? carpeta.trabajo : carpeta.dir / "destino";
        std::unique_ptr<FullDisk> disco =
            c.enTrabajo ? trabajoEnDisco() : std::make_unique<FullDisk>(destino, kTamanoDisco);
        if (!disco->usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
        const std::string bd = readFile(carpeta.bd);
        const std::string zev = destino + "/Copia Seguridad IVA 2010.ZEV";
        disco->fill(c.queda);
        cajas.clear();
        std::string fichero = "?";
        EXPECT_FALSE(salvar(zev, fichero));
        EXPECT_EQ(fichero, "");
        expectLaFaltaDeSitio(cajas);
        const auto quedan = ficheros(destino);
        EXPECT_EQ(std::count_if(quedan.begin(), quedan.end(),
                                [](const std::string& n) { return n.find(".ZEV") != std::string::npos; }),
                  0);
        EXPECT_EQ(readFile(carpeta.bd), bd);

        // With room again, the backup is made.
        disco->release();
        cajas.clear();
        EXPECT_TRUE(salvar(zev, fichero));
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_EQ(fichero, zev);
        EXPECT_TRUE(fs::exists(zev));
        EXPECT_FALSE(fs::exists(zev + ".NUEVO"));
        EXPECT_EQ(readFile(carpeta.bd), bd);
    }
}

// The work folder full at each retry: the work database stays as it was,
// no numbered copy is left cut (nor empty, nor one more at each retry), no
// temporary file stays; with room again the restore succeeds and its one
// numbered copy holds the backup's database whole.
TEST_F(DiscoLleno, ARestoreThatRunsOutOfRoomLeavesNoCutNumberedCopy)
{
    auto disco = trabajoEnDisco();
    if (!disco->usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    std::string fichero;
    ASSERT_TRUE(salvar(copia, fichero));
    const std::string guardada = readFile(carpeta.bd);
    anadirDeclarante();
    const std::string actual = readFile(carpeta.bd);
    for (const std::int64_t queda : {std::int64_t{0}, std::int64_t{3 * 4096}, std::int64_t{0}}) {
        SCOPED_TRACE(queda);
        disco->fill(queda);
        expectFallidaSinSitio(actual);
    }
    disco->release();
    expectRestaurada(guardada);
}

// A backup naming the work database twice: the second expansion finds the
// first in its place, so the copy of the file as it was is written first.
// When the disk fills during that copy, nothing is numbered (a cut copy is
// never kept) and the work database stays; with room, the one numbered copy
// is the expanded database, whole.
TEST_F(DiscoLleno, ACopyOfTheFileAsItWasIsNumberedOnlyWhole)
{
    auto disco = trabajoEnDisco();
    if (!disco->usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    const std::string datos = readFile(carpeta.bd);
    std::string bloque;
    ASSERT_EQ(kovel::pkware::comprimir(datos, bloque), 0u);
    const std::string tam = std::to_string(bloque.size()), orig = std::to_string(datos.size());
    writeFile(copia, *kovel::backup::TextoIndice("IFE_KSD_2010", "d", "h",
                                                 {{"", "DEDIVE09.MDB", tam, orig}, {"", "DEDIVE09.MDB", tam, orig}}) +
                         bloque + bloque);
    anadirDeclarante();
    const std::string actual = readFile(carpeta.bd);
    // Room for the first expansion and a part of the copy after it.
    disco->fill(static_cast<std::int64_t>(datos.size()) + 64 * 1024);
    expectFallidaSinSitio(actual);
    disco->release();
    expectRestaurada(datos);
}

// What a restore killed while writing a numbered copy left is removed by the
// next one; a file still held by a restore under way is passed over, and a
// numbered copy already there (of this account or another) is never
// replaced: the new one takes the next free number.
TEST_F(DiscoLleno, TheNextRestoreClearsWhatAKilledOneLeftAndReplacesNoCopy)
{
    std::string fichero;
    ASSERT_TRUE(salvar(copia, fichero));
    const std::string guardada = readFile(carpeta.bd);
    const std::string bak = carpeta.trabajo + "/_bak";
    fs::create_directories(bak);
    const std::string muerto = kovel::files::newFileTemporaryName("DEDIVE09.BAK");
    const std::string enCursoNombre = kovel::files::newFileTemporaryName("DEDIVE09.BAK");
    writeFile(bak + "/" + muerto, "medio escrito");
    writeFile(bak + "/" + enCursoNombre, "escribiendose");
    // An earlier build's temporary, unmarked: never removed.
    writeFile(bak + "/~DEDIVE09.Muerto.TMP", "medio escrito");
    writeFile(bak + "/dedive091.bak", "de otra cuenta");
    const int enCurso = ::open((bak + "/" + enCursoNombre).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(enCurso, 0);
    ASSERT_EQ(::flock(enCurso, LOCK_EX | LOCK_NB), 0);
    std::string numerada;
    EXPECT_TRUE(restaurar(numerada));
    ::close(enCurso);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
    EXPECT_EQ(numerada, bak + "/DEDIVE092.BAK");
    EXPECT_EQ(readFile(numerada), guardada);
    EXPECT_EQ(readFile(bak + "/dedive091.bak"), "de otra cuenta");
    std::vector<std::string> quedan{"DEDIVE092.BAK", "dedive091.bak", "~DEDIVE09.Muerto.TMP", enCursoNombre};
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(ficheros(bak), quedan);
}

} // namespace
