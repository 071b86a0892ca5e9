// Files another program of the user hands this one, read as an account
// other than root: accepted in every folder no other account can change (the
// user's own or root's, closed to group and others or sticky) when they are
// the user's own with one link; refused otherwise, saying why in Spanish and
// in Basque, and a fifo at the name refused without waiting for a writer.
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"
#include "platform/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ficheros_entregados {

namespace fs = std::filesystem;
namespace t = kovel::testing;
namespace paths = kovel::paths;
using paths::HandedRefusal;

constexpr uid_t kRoot = 0;
const t::Account& kUsuario = t::kFirstAccount;
const t::Account& kOtro = t::kSecondAccount;

// What stands at the file's name.
enum class Fichero { Propio, DeOtro, DosNombres, Enlace, Fifo };

// What the account sees when it opens the file, in both languages: "" when
// accepted.
struct Visto {
    std::string castellano, vasco;
};

Visto AbrirComo(const std::string& p_strRuta)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return {"pipe", "pipe"};
    const bool hecho = t::runAsAccount(kUsuario, [&] {
        // A working folder an earlier test of this process lost is no
        // concern of this account's.
        paths::resetTempFolderForTests();
        std::string salida;
        for (const char* idioma : {"C", "E"}) {
            kovel::setMessageLanguage(idioma);
            const paths::CheckedFile f(p_strRuta);
            salida += (f.path().empty() ? f.error() : std::string()) + '\0';
        }
        return ::write(tubo[1], salida.data(), salida.size()) == static_cast<ssize_t>(salida.size());
    });
    ::close(tubo[1]);
    std::string leido;
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) leido.append(bloque, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    const std::size_t corte = leido.find('\0');
    if (!hecho || corte == std::string::npos) return {"no answer", "no answer"};
    return {leido.substr(0, corte), leido.substr(corte + 1, leido.size() - corte - 2)};
}

TEST(FicherosEntregados, AcceptedInEveryFolderNoOtherAccountCanChangeAndRefusedWithTheReasonElsewhere)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to run as other accounts";
    const struct {
        const char* caso;
        uid_t dueno;
        gid_t grupo;
        unsigned modo;
        Fichero fichero;
        HandedRefusal motivo;
    } casos[] = {
        {"a folder of the user's own, closed", kUsuario.uid, kUsuario.gid, 0700, Fichero::Propio, HandedRefusal::None},
        {"a folder of the user's own, readable", kUsuario.uid, kUsuario.gid, 0755, Fichero::Propio,
         HandedRefusal::None},
        {"a folder of root's, readable", kRoot, kRoot, 0755, Fichero::Propio, HandedRefusal::None},
        {"a folder of root's, sticky and open to all", kRoot, kRoot, 01777, Fichero::Propio, HandedRefusal::None},
        {"a folder of the user's, sticky and open to the group", kUsuario.uid, t::kOfficeGroup, 01770,
         Fichero::Propio, HandedRefusal::None},
        {"a folder of another account's, open to the group", kOtro.uid, t::kOfficeGroup, 0775, Fichero::Propio,
         HandedRefusal::FolderChangeable},
        {"a folder of another account's, readable", kOtro.uid, kOtro.gid, 0755, Fichero::Propio,
         HandedRefusal::FolderChangeable},
        {"a folder of another account's, sticky", kOtro.uid, kOtro.gid, 01777, Fichero::Propio,
         HandedRefusal::FolderChangeable},
        {"a folder of the user's own, open to the group", kUsuario.uid, t::kOfficeGroup, 0775, Fichero::Propio,
         HandedRefusal::FolderChangeable},
        {"a folder of root's, open to all", kRoot, kRoot, 0777, Fichero::Propio, HandedRefusal::FolderChangeable},
        {"a file of another account's", kRoot, kRoot, 0755, Fichero::DeOtro, HandedRefusal::NotOwnFile},
        {"a file of the user's with a second name", kRoot, kRoot, 0755, Fichero::DosNombres,
         HandedRefusal::SeveralNames},
        {"a link at the name", kRoot, kRoot, 0755, Fichero::Enlace, HandedRefusal::NotRegularFile},
        {"a fifo at the name", kRoot, kRoot, 0755, Fichero::Fifo, HandedRefusal::NotRegularFile},
    };
    t::ScratchFolder base;
    fs::permissions(base.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string propio = base / "propio.txt";
    t::writeFile(propio, "del usuario");
    ASSERT_EQ(::chown(propio.c_str(), kUsuario.uid, kUsuario.gid), 0);
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string carpeta = base / ("carpeta" + std::to_string(++n));
        const std::string ruta = carpeta + "/P.INI";
        fs::create_directory(carpeta);
        switch (c.fichero) {
        case Fichero::Propio:
        case Fichero::DeOtro:
        case Fichero::DosNombres: {
            t::writeFile(ruta, "[Parametros]\r\n");
            const t::Account& dueno = c.fichero == Fichero::DeOtro ? kOtro : kUsuario;
            ASSERT_EQ(::chown(ruta.c_str(), dueno.uid, dueno.gid), 0);
            ASSERT_EQ(::chmod(ruta.c_str(), 0644), 0);
            if (c.fichero == Fichero::DosNombres) fs::create_hard_link(ruta, carpeta + "/OTRO.INI");
            break;
        }
        case Fichero::Enlace: fs::create_symlink(propio, ruta); break;
        case Fichero::Fifo:
            ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
            ASSERT_EQ(::chown(ruta.c_str(), kUsuario.uid, kUsuario.gid), 0);
            break;
        }
        ASSERT_EQ(::chown(carpeta.c_str(), c.dueno, c.grupo), 0);
        ASSERT_EQ(::chmod(carpeta.c_str(), c.modo), 0);

        const Visto visto = AbrirComo(ruta);
        EXPECT_EQ(visto.castellano, paths::handedFileRefusal(c.motivo, ruta, carpeta, false));
        EXPECT_EQ(visto.vasco, paths::handedFileRefusal(c.motivo, ruta, carpeta, true));
        if (c.motivo != HandedRefusal::None) {
            EXPECT_FALSE(visto.castellano.empty());
            EXPECT_NE(visto.castellano, visto.vasco);
        }
    }
}

// Every folder above the one that holds the file is held to the same rule,
// or another account could exchange two folders of the user's under it; the
// office's sharing (a sticky folder open to the group) and steps of root's
// or of the user's own are accepted, and a refusal names the step.
TEST(FicherosEntregados, EveryFolderAboveIsHeldToTheSameRuleAndARefusalNamesIt)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to run as other accounts";
    const struct {
        const char* caso;
        uid_t dueno;
        gid_t grupo;
        unsigned modo;
        bool rechazada;
    } casos[] = {
        {"the user's own, closed", kUsuario.uid, kUsuario.gid, 0700, false},
        {"root's, readable", kRoot, kRoot, 0755, false},
        {"the office's, sticky and open to the group", kRoot, t::kOfficeGroup, 01770, false},
        {"the office's, open to the group, not sticky", kRoot, t::kOfficeGroup, 0770, true},
        {"another account's, readable", kOtro.uid, kOtro.gid, 0755, true},
    };
    t::ScratchFolder base;
    fs::permissions(base.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string arriba = base / ("arriba" + std::to_string(++n));
        const std::string carpeta = arriba + "/propia";
        const std::string ruta = carpeta + "/P.INI";
        fs::create_directories(carpeta);
        t::writeFile(ruta, "[Parametros]\r\n");
        for (const std::string& f : {ruta, carpeta}) ASSERT_EQ(::chown(f.c_str(), kUsuario.uid, kUsuario.gid), 0);
        ASSERT_EQ(::chmod(carpeta.c_str(), 0700), 0);
        ASSERT_EQ(::chown(arriba.c_str(), c.dueno, c.grupo), 0);
        ASSERT_EQ(::chmod(arriba.c_str(), c.modo), 0);
        const Visto visto = AbrirComo(ruta);
        const HandedRefusal motivo = c.rechazada ? HandedRefusal::FolderChangeable : HandedRefusal::None;
        EXPECT_EQ(visto.castellano, paths::handedFileRefusal(motivo, ruta, arriba, false));
        EXPECT_EQ(visto.vasco, paths::handedFileRefusal(motivo, ruta, arriba, true));
    }
}

// While a run's set lives, a folder of its handed files is opened once: a
// later file of that folder comes from the very folder opened first, though
// another folder stands at its name by then; without the set, the path is
// taken as it leads at each open.
TEST(FicherosEntregados, ARunsFoldersAreOpenedOnceAndHeld)
{
    t::ScratchFolder base;
    for (const bool run : {true, false}) {
        SCOPED_TRACE(run ? "with the run's set" : "without");
        const std::string carpeta = base / (run ? "con" : "sin");
        fs::create_directory(carpeta);
        t::writeFile(carpeta + "/P.INI", "primero");
        t::writeFile(carpeta + "/D.TXT", "el de la ejecución");
        std::optional<paths::HandedFolders> conjunto;
        if (run) conjunto.emplace();
        const paths::CheckedFile parametros(carpeta + "/P.INI");
        ASSERT_FALSE(parametros.path().empty()) << parametros.error();
        fs::rename(carpeta, carpeta + ".apartada");
        fs::create_directory(carpeta);
        t::writeFile(carpeta + "/D.TXT", "el de otra carpeta");
        const paths::CheckedFile datos(carpeta + "/D.TXT");
        ASSERT_FALSE(datos.path().empty()) << datos.error();
        EXPECT_EQ(t::readFile(datos.path()), run ? "el de la ejecución" : "el de otra carpeta");
        if (run) EXPECT_EQ(conjunto->count(), 1u);
    }
}

// The words of the refusals the user meets most: the folder another account
// can change, in both languages.
TEST(FicherosEntregados, AFolderAnotherAccountCanChangeIsNamedInBothLanguages)
{
    EXPECT_EQ(paths::handedFileRefusal(HandedRefusal::FolderChangeable, "/oficina/P.INI", "/oficina", false),
              "No se puede usar el fichero '/oficina/P.INI': la carpeta '/oficina' la puede modificar otra cuenta de "
              "usuario.");
    EXPECT_EQ(paths::handedFileRefusal(HandedRefusal::FolderChangeable, "/oficina/P.INI", "/oficina", true),
              "Ezin da '/oficina/P.INI' fitxategia erabili: '/oficina' karpeta beste erabiltzaile-kontu batek alda "
              "dezake.");
    EXPECT_EQ(paths::handedFileRefusal(HandedRefusal::None, "/oficina/P.INI", "/oficina", false), "");
}

// A folder reached through a link at its last step is refused as a link
// (the file is read from the folder itself), while a link further up the
// path is followed.
TEST(FicherosEntregados, TheFoldersLastStepALinkIsRefusedALinkFurtherUpIsFollowed)
{
    t::ScratchFolder base;
    fs::create_directories(base / "real/sub");
    t::writeFile(base / "real/sub/P.INI", "[Parametros]\r\n");
    fs::create_directory_symlink(base / "real/sub", base / "enlace");
    fs::create_directory_symlink(base / "real", base / "arriba");
    const paths::CheckedFile arriba(base / "arriba/sub/P.INI");
    EXPECT_FALSE(arriba.path().empty()) << arriba.error();
    const paths::CheckedFile enlace(base / "enlace/P.INI");
    EXPECT_TRUE(enlace.path().empty());
    EXPECT_EQ(enlace.error(false),
              paths::handedFileRefusal(HandedRefusal::FolderIsLink, base / "enlace/P.INI", base / "enlace", false));
}

} // namespace ficheros_entregados
