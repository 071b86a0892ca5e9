// The numbered copy of a restore on file systems that lack the kernel's rename
// that refuses to replace, or hard links, or both (played by making those
// calls fail as such file systems answer): the restore still numbers a whole
// copy, replaces nothing, and a restore killed between any two steps of the
// numbering leaves no cut copy under a number; the next one clears what it
// left and numbers its own.
#include "backup/copia_numerada.h"
#include "copia_prueba.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace numeracion_copias {

using namespace copia_prueba;
using kovel::backup::LlamadaNumeracion;
using kovel::backup::PasoNumeracion;
using kovel::testing::readFile;
using kovel::testing::writeFile;

namespace prueba = kovel::backup::prueba;

// The file system a restore meets: which calls fail, and with what.
struct SistemaFicheros {
    const char* nombre;
    int renombrarSinReemplazar;   // 0: the call is there
    int enlazar;
};

constexpr SistemaFicheros kSistemas[] = {
    {"local", 0, 0},
    {"sin rename sin reemplazo (EINVAL)", EINVAL, 0},
    {"sin rename sin reemplazo (ENOSYS)", ENOSYS, 0},
    {"sin rename sin reemplazo (ENOTSUP)", ENOTSUP, 0},
    {"sin ninguno (EINVAL, EPERM)", EINVAL, EPERM},
    {"sin ninguno (ENOSYS, EPERM)", ENOSYS, EPERM},
    {"sin ninguno (ENOTSUP, EPERM)", ENOTSUP, EPERM},
};

// Plays `s` for as long as it lives, counting the calls made.
class Jugado {
public:
    explicit Jugado(const SistemaFicheros& s)
    {
        prueba::falloNumeracion = [this, s](LlamadaNumeracion l) {
            ++llamadas[l];
            if (l == LlamadaNumeracion::RenombrarSinReemplazar) return s.renombrarSinReemplazar;
            if (l == LlamadaNumeracion::Enlazar) return s.enlazar;
            return 0;
        };
    }
    ~Jugado()
    {
        prueba::falloNumeracion = nullptr;
        prueba::alPasoNumeracion = nullptr;
    }
    std::map<LlamadaNumeracion, int> llamadas;
};

// The regular files of a folder, sorted.
std::vector<std::string> ficheros(const std::string& carpeta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec))
        if (e.is_regular_file()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

struct NumeracionCopias : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";
    std::string bak = carpeta.trabajo + "/_bak";
    std::string guardada;

    void SetUp() override
    {
        escribirCopiaDe(carpeta.bd, copia);
        guardada = readFile(carpeta.bd);
        // A numbered copy already there, of another account, in another case.
        fs::create_directories(bak);
        writeFile(bak + "/dedive091.bak", "de otra cuenta");
    }

    bool restaurar(std::string& numerada)
    {
        return restaurarSinConversor(carpeta, ventanas, copia, numerada);
    }

    // Every numbered file is the other account's, or a whole copy of the
    // saved database; a reservation (empty, or holding the name of the
    // temporary it was made for) only where `vacias` allows it.
    void expectSinCopiaCortada(bool vacias)
    {
        for (const std::string& f : ficheros(bak)) {
            if (f == "dedive091.bak") {
                EXPECT_EQ(readFile(bak + "/" + f), "de otra cuenta");
                continue;
            }
            if (kovel::files::isNewFileTemporary(f)) continue;   // a temporary: no number
            const std::string bytes = readFile(bak + "/" + f);
            if (vacias && (bytes.empty() || kovel::files::isNewFileTemporary(bytes))) continue;
            EXPECT_EQ(bytes, guardada) << f << ": " << bytes.size() << " bytes";
        }
    }
};

TEST_F(NumeracionCopias, EveryFileSystemGetsAWholeNumberedCopyAndNothingIsReplaced)
{
    for (const auto& s : kSistemas) {
        SCOPED_TRACE(s.nombre);
        fs::remove_all(bak);
        fs::create_directories(bak);
        writeFile(bak + "/dedive091.bak", "de otra cuenta");
        writeFile(bak + "/DEDIVE092.BAK", "");   // an empty one a killed restore left
        cajas.clear();
        Jugado jugado(s);
        std::string numerada;
        EXPECT_TRUE(restaurar(numerada));
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_EQ(readFile(carpeta.bd), guardada);
        EXPECT_EQ(numerada, bak + "/DEDIVE092.BAK");
        EXPECT_EQ(ficheros(bak), (std::vector<std::string>{"DEDIVE092.BAK", "dedive091.bak"}));
        expectSinCopiaCortada(false);
        // The third way only where the first two are missing.
        EXPECT_EQ(jugado.llamadas[LlamadaNumeracion::Reservar] > 0, s.enlazar != 0);
    }
}

// A reservation another restore holds is passed over; what the third way
// cannot do is told with its reason and leaves nothing under a number.
TEST_F(NumeracionCopias, AHeldReservationIsPassedOverAndAFailedRenameLeavesNoNumber)
{
    Jugado jugado(kSistemas[4]);
    writeFile(bak + "/DEDIVE092.BAK", "");
    const int retenida = ::open((bak + "/DEDIVE092.BAK").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(retenida, 0);
    ASSERT_EQ(::flock(retenida, LOCK_EX | LOCK_NB), 0);
    std::string numerada;
    EXPECT_TRUE(restaurar(numerada));
    ::close(retenida);
    EXPECT_EQ(numerada, bak + "/DEDIVE093.BAK");
    EXPECT_EQ(readFile(numerada), guardada);
    EXPECT_EQ(readFile(bak + "/DEDIVE092.BAK"), "");

    fs::remove(bak + "/DEDIVE092.BAK");
    fs::remove(bak + "/DEDIVE093.BAK");
    prueba::falloNumeracion = [](LlamadaNumeracion l) {
        switch (l) {
        case LlamadaNumeracion::RenombrarSinReemplazar: return EINVAL;
        case LlamadaNumeracion::Enlazar: return EPERM;
        case LlamadaNumeracion::Renombrar: return EACCES;
        default: return 0;
        }
    };
    cajas.clear();
    EXPECT_FALSE(restaurar(numerada));
    EXPECT_EQ(numerada, "");
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_NE(cajas.boxes().front().text.find("DEDIVE092.BAK"), std::string::npos) << cajas.boxes().front().text;
    EXPECT_EQ(readFile(carpeta.bd), guardada);
    EXPECT_EQ(ficheros(bak), std::vector<std::string>{"dedive091.bak"});
}

// A restore killed after each step of the numbering, on a file system with
// neither call: nothing cut is under a number; the next restore clears the
// temporaries and empty reservations left, numbers a whole copy and
// replaces nothing.
TEST_F(NumeracionCopias, ARestoreKilledBetweenAnyTwoStepsLeavesNoCutNumberedCopy)
{
    int pasos = 0;
    for (int matar = 1;; ++matar) {
        SCOPED_TRACE(matar);
        fs::remove_all(bak);
        fs::create_directories(bak);
        writeFile(bak + "/dedive091.bak", "de otra cuenta");
        fflush(nullptr);
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            Jugado jugado(kSistemas[4]);
            int paso = 0;
            prueba::alPasoNumeracion = [&](PasoNumeracion) {
                if (++paso == matar) ::raise(SIGKILL);
            };
            std::string numerada;
            ::_exit(restaurar(numerada) ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        const bool matado = WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
        if (!matado) {
            ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
            break;
        }
        pasos = matar;
        expectSinCopiaCortada(true);

        Jugado jugado(kSistemas[4]);
        std::string numerada;
        cajas.clear();
        EXPECT_TRUE(restaurar(numerada));
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_EQ(readFile(carpeta.bd), guardada);
        // What was whole stays under its number; nothing else is left.
        for (const std::string& f : ficheros(bak)) EXPECT_FALSE(kovel::files::isNewFileTemporary(f)) << f;
        expectSinCopiaCortada(false);
        EXPECT_EQ(readFile(numerada), guardada);
        EXPECT_EQ(readFile(bak + "/dedive091.bak"), "de otra cuenta");
    }
    // Every step was reached: the temporaries made and written (the file as
    // it was and as expanded), the number reserved and held, numbered.
    EXPECT_GE(pasos, 5);
}

} // namespace numeracion_copias
