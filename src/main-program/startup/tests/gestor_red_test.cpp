// The network manager across real processes: copies of the helper program
// started at once on one shared folder, driven over pipes; a copy killed
// with SIGKILL; exclusive access against connected copies; the switch off;
// two user accounts of one office group sharing a network installation.
#include "main-program/startup/gestor_red.h"

#include "platform/ini_file.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// One helper process; every answer is awaited at most five seconds. Given
// an account, the copy runs under it, its temporary files in `temporal`.
class Copia {
public:
    // `equipo`, when given, is the machine it runs as (another workstation).
    explicit Copia(const Account* cuenta = nullptr, const std::string& temporal = "", const char* equipo = nullptr)
    {
        int a[2], b[2];
        if (::pipe(a) != 0 || ::pipe(b) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(a[0], 0);
            ::dup2(b[1], 1);
            ::close(a[1]);
            ::close(b[0]);
            if (cuenta) {
                if (!switchToAccount(*cuenta)) ::_exit(126);
                ::setenv("TMPDIR", temporal.c_str(), 1);
                // Its own record of its runs, as the account's own on a machine.
                ::setenv("KOVEL_RUNS_DIR", (temporal + "/registro").c_str(), 1);
            }
            if (equipo) ::setenv("KOVEL_MACHINE_ID", equipo, 1);
            ::execl(KOVEL_AYUDANTE_RED, KOVEL_AYUDANTE_RED, nullptr);
            ::_exit(127);
        }
        ::close(a[0]);
        ::close(b[1]);
        m_in = a[1];
        m_out = b[0];
    }
    ~Copia()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_in >= 0) ::close(m_in);
        if (m_out >= 0) ::close(m_out);
    }
    void enviar(const std::string& orden)
    {
        const std::string l = orden + "\n";
        ASSERT_EQ(::write(m_in, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }
    std::string leer()
    {
        std::string l;
        char c;
        while (true) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return "TIEMPO";
            if (::read(m_out, &c, 1) != 1) return "CERRADO";
            if (c == '\n') return l;
            l += c;
        }
    }
    std::string orden(const std::string& o)
    {
        enviar(o);
        return leer();
    }
    void matar()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

// Two copies asking for exclusive access at the same moment (each waits
// between letting go of its shared connection and asking, as a slow lock
// call does, so both have let go before either asks): neither is granted
// it while the other runs, each is back in shared mode with its own locks,
// and once the other copy is gone the request is granted.
void DosPeticionesExclusivasALaVez(Copia& a, Copia& b, const std::string& iniciar, const std::string& bd)
{
    ASSERT_EQ(a.orden(iniciar), "OK Usuario_0001.TXT");
    ASSERT_EQ(b.orden(iniciar), "OK Usuario_0002.TXT");
    ASSERT_EQ(a.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(b.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(a.orden("PAUSA 400"), "OK");
    ASSERT_EQ(b.orden("PAUSA 400"), "OK");
    a.enviar("EXCLUSIVO");
    b.enviar("EXCLUSIVO");
    EXPECT_EQ(a.leer(), "NO") << "granted while the other copy runs";
    EXPECT_EQ(b.leer(), "NO") << "granted while the other copy runs";
    EXPECT_EQ(a.orden("BLOQUEAR DECLARANTE 1"), "SI");
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 2"), "SI");
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 1"), "NO Usuario_0001.TXT");
    EXPECT_EQ(countRows(*openOrFail(bd, false, true), "BLOQUEOS"), 2);
    EXPECT_EQ(b.orden("FIN"), "OK");
    ASSERT_EQ(a.orden("PAUSA 0"), "OK");
    EXPECT_EQ(a.orden("EXCLUSIVO"), "SI");
    EXPECT_EQ(openErrorInOtherProcess(bd, false, true), 3356);
    EXPECT_EQ(a.orden("COMPARTIDO"), "SI");
}

class Red : public ::testing::Test {
protected:
    ScratchFolder dir;
    ScratchFolder maquina;   // this machine's own disk, where its runs are recorded
    ScopedEnv registro{"KOVEL_RUNS_DIR", maquina / "registro"};
    std::string ini = dir / "ini";
    std::string usuarios = dir / "_Usuarios";
    std::string bd = dir / "KOVELN09.MDB";
    void SetUp() override
    {
        fs::create_directories(ini);
        std::remove(bd.c_str());
        fs::copy_file(builtDatabase("KOVELN09.MDB"), bd);
    }
    std::string iniciar(Copia& c) { return c.orden("INICIAR " + ini + " " + usuarios + " " + bd); }
    long filas() { return countRows(*openOrFail(bd, false, true), "BLOQUEOS"); }
};

TEST_F(Red, SimultaneousStartsGetDistinctNumbers)
{
    Copia copias[4];
    for (auto& c : copias) c.enviar("INICIAR " + ini + " " + usuarios + " " + bd);
    std::set<std::string> nombres;
    for (auto& c : copias) nombres.insert(c.leer());
    EXPECT_EQ(nombres, (std::set<std::string>{"OK Usuario_0001.TXT", "OK Usuario_0002.TXT", "OK Usuario_0003.TXT",
                                              "OK Usuario_0004.TXT"}));
}

TEST_F(Red, LockRefusedToAnotherCopyThenTakenOverAfterACrash)
{
    Copia a, b;
    ASSERT_EQ(iniciar(a), "OK Usuario_0001.TXT");
    ASSERT_EQ(iniciar(b), "OK Usuario_0002.TXT");
    ASSERT_EQ(a.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(b.orden("COMPARTIDO"), "SI");
    EXPECT_EQ(a.orden("BLOQUEAR declarante  11111111h"), "SI");
    EXPECT_EQ(a.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");   // own lock again: one row
    EXPECT_EQ(a.orden("BLOQUEAR DECLARANTE 22222222J"), "SI");
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "NO Usuario_0001.TXT");
    EXPECT_EQ(filas(), 2);

    a.matar();
    ASSERT_TRUE(fs::exists(usuarios + "/Usuario_0001.TXT"));
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");
    EXPECT_FALSE(fs::exists(usuarios + "/Usuario_0001.TXT"));
    // Both of the dead copy's rows are gone; only the new lock stays.
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(scalar(*openOrFail(bd, false, true), "SELECT USUARIO FROM BLOQUEOS").toText(), "Usuario_0002.TXT");

    // A new copy takes over the free number 1.
    Copia c;
    EXPECT_EQ(iniciar(c), "OK Usuario_0001.TXT");
}

// A presence file that nobody holds is taken, and removed by the liveness
// test, only when it is the very file that a run of this machine held and
// that run has ended. Any other may be a live workstation's on a share
// whose locks this machine does not see: registration makes a new name
// beside it, a lock it holds stays refused, and it stays.
TEST_F(Red, APresenceFileNobodyHoldsIsTakenOnlyWhenThisMachinesEndedRunHeldIt)
{
    const struct {
        const char* caso;
        std::function<void()> dejar;
        bool propio;
    } casos[] = {
        {"a file of another workstation whose lock is not seen",
         [this] {
             fs::create_directories(usuarios);
             writeFile(usuarios + "/Usuario_0001.TXT", "");
         },
         false},
        {"another machine's copy that died",
         [this] {
             Copia otra(nullptr, "", "otra-maquina");
             ASSERT_EQ(iniciar(otra), "OK Usuario_0001.TXT");
             otra.matar();
         },
         false},
        {"this machine's copy that died, its file since made anew by another",
         [this] {
             Copia muerta;
             ASSERT_EQ(iniciar(muerta), "OK Usuario_0001.TXT");
             muerta.matar();
             fs::remove(usuarios + "/Usuario_0001.TXT");
             writeFile(usuarios + "/Usuario_0001.TXT", "");
         },
         false},
        {"this machine's copy that died",
         [this] {
             Copia muerta;
             ASSERT_EQ(iniciar(muerta), "OK Usuario_0001.TXT");
             muerta.matar();
         },
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(usuarios);
        c.dejar();
        {
            auto base = openOrFail(bd);
            run(*base, "DELETE FROM BLOQUEOS");
            run(*base, "INSERT INTO BLOQUEOS VALUES ('DECLARANTE', '9', 'Usuario_0001.TXT')");
        }
        Copia nueva;
        if (c.propio) {
            EXPECT_EQ(iniciar(nueva), "OK Usuario_0001.TXT");
            continue;
        }
        EXPECT_EQ(iniciar(nueva), "OK Usuario_0002.TXT");
        ASSERT_EQ(nueva.orden("COMPARTIDO"), "SI");
        EXPECT_EQ(nueva.orden("BLOQUEAR DECLARANTE 9"), "NO Usuario_0001.TXT");
        EXPECT_TRUE(fs::exists(usuarios + "/Usuario_0001.TXT"));
        // And its own file is the only one it removes when it ends.
        EXPECT_EQ(nueva.orden("FIN"), "OK");
        EXPECT_TRUE(fs::exists(usuarios + "/Usuario_0001.TXT"));
        EXPECT_FALSE(fs::exists(usuarios + "/Usuario_0002.TXT"));
    }
    // This machine's dead copy's file goes with the liveness test.
    Copia muerta;
    fs::remove_all(usuarios);
    ASSERT_EQ(iniciar(muerta), "OK Usuario_0001.TXT");
    ASSERT_EQ(muerta.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(muerta.orden("BLOQUEAR DECLARANTE 9"), "SI");
    muerta.matar();
    Copia otra(nullptr, "", "otra-maquina");
    ASSERT_EQ(iniciar(otra), "OK Usuario_0002.TXT");
    ASSERT_EQ(otra.orden("COMPARTIDO"), "SI");
    EXPECT_EQ(otra.orden("BLOQUEAR DECLARANTE 9"), "NO Usuario_0001.TXT") << "another machine's test removed it";
    Copia esta;
    ASSERT_EQ(iniciar(esta), "OK Usuario_0001.TXT");
}

// This machine's record of its runs is kept only in a folder of the user's
// own closed to others: another account able to write there could plant an
// entry naming a live workstation's file as ours. Any other is told in one
// box, in both languages, and not used: the copy registers all the same,
// under a new name, and the file it leaves when killed is nobody's it knows.
TEST_F(Red, ARecordFolderOpenToOthersIsToldAndNeverUsed)
{
    const std::string abierta = maquina / "abierta";
    fs::create_directories(abierta);
    ASSERT_EQ(::chmod(abierta.c_str(), 0777), 0);
    ScopedEnv env("KOVEL_RUNS_DIR", abierta);
    for (const bool vasco : {false, true}) {
        SCOPED_TRACE(vasco ? "E" : "C");
        fs::remove_all(usuarios);
        RecordingMessageBoxes cajas;
        {
            clsGestorRed red(ini);
            std::string carpeta = usuarios;
            ASSERT_TRUE(red.booInicializar(carpeta));
            EXPECT_EQ(red.strUsuario(), "Usuario_0001.TXT");
        }
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const std::string visto = kovel::runTimeTextForUser(cajas.boxes()[0].text, vasco);
        EXPECT_NE(visto.find("'" + abierta + "'"), std::string::npos) << visto;
        EXPECT_NE(visto.find(vasco ? "presentzia-fitxategia" : "archivo de presencia"), std::string::npos) << visto;
        EXPECT_TRUE(fs::is_empty(abierta)) << "an entry was written in a folder open to others";
    }
}

// A network installation shared by two user accounts of the office's group,
// on a set-group-ID folder. What every account reaches: the scratch folder
// (entry only), the INI folder, the data folder's first-run copies and each
// one's own temporary folder; the shared folder belongs to the office group.
class Oficina : public Red {
protected:
    const Account ana = kFirstAccount, jon = kSecondAccount;
    std::string datos = dir / "datos", red = dir / "red";
    std::string tmpAna, tmpJon;
    std::string usuariosRed = red + "/_Usuarios", bdRed = red + "/KOVELN09.MDB", bdTrabajo = red + "/DEDIVE09.MDB";
    std::string iniciar = "INICIAR " + ini + " " + usuariosRed + " " + bdRed + " COMPARTIDA";
    std::string instalar = "INSTALAR " + red + " " + datos + "/DEDIVE09.MDB " + datos + "/KOVELN09.MDB";

    void SetUp() override
    {
        Red::SetUp();
        if (!canSwitchAccounts()) GTEST_SKIP() << "switching to other user accounts needs the superuser";
        ::chmod(dir.path().c_str(), 0711);
        ::chmod(ini.c_str(), 0755);
        fs::create_directories(datos);
        ::chmod(datos.c_str(), 0755);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), datos + "/DEDIVE09.MDB");
        fs::copy_file(builtDatabase("KOVELN09.MDB"), datos + "/KOVELN09.MDB");
        ::chmod((datos + "/DEDIVE09.MDB").c_str(), 0644);
        ::chmod((datos + "/KOVELN09.MDB").c_str(), 0644);
        tmpAna = temporal(ana);
        tmpJon = temporal(jon);
        fs::create_directories(red);
        ASSERT_EQ(::chown(red.c_str(), 0, kOfficeGroup), 0);
        ASSERT_EQ(::chmod(red.c_str(), 02770), 0);
        if (!runAsAccount(ana, [&] { return ::access(red.c_str(), W_OK | X_OK) == 0; }))
            GTEST_SKIP() << "the scratch folder is out of reach of other accounts";
    }
    std::string temporal(const Account& c)
    {
        const std::string t = dir / ("tmp" + std::to_string(c.uid));
        fs::create_directories(t);
        EXPECT_EQ(::chown(t.c_str(), c.uid, c.gid), 0);
        ::chmod(t.c_str(), 0700);
        return t;
    }
    static struct stat modo(const std::string& p)
    {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st;
    }
    // The folder an account's restore expands its backup in.
    std::string expansion(const Account& c) const { return red + "/" + std::to_string(c.uid) + "_TMPCS"; }
};

// The first account installs the shared files and joins; the second joins
// beside it, opens and saves, and takes over the first's lock once that copy
// is dead; a restore by the first leaves a numbered copy that both read, and
// a database the second still saves into.
TEST_F(Oficina, TwoAccountsOfTheOfficeGroupShareTheNetworkFolder)
{
    Copia a(&ana, tmpAna), b(&jon, tmpJon);
    ASSERT_EQ(a.orden(instalar), "SI");
    EXPECT_EQ(modo(bdTrabajo).st_mode & 0777, 0660u);
    ASSERT_EQ(a.orden(iniciar), "OK Usuario_0001.TXT");
    ASSERT_EQ(a.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(a.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");
    // The users folder and the presence file take the folder's group access.
    EXPECT_EQ(modo(usuariosRed).st_mode & 07777, 02770u);
    EXPECT_EQ(modo(usuariosRed).st_gid, kOfficeGroup);
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0001.TXT").st_mode & 0777, 0660u);
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0001.TXT").st_gid, kOfficeGroup);

    // The second account joins, opens both databases and saves.
    ASSERT_EQ(b.orden(iniciar), "OK Usuario_0002.TXT");
    ASSERT_EQ(b.orden("COMPARTIDO"), "SI");
    EXPECT_EQ(b.orden("GUARDAR " + bdTrabajo + " 22222222J"), "SI");
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "NO Usuario_0001.TXT");
    // The first copy dies. What this machine keeps of its runs is each
    // account's own, so to the second account the first one's file is
    // nobody's it knows, as a live workstation's on a share without locks
    // would be: kept, and its lock stays refused.
    a.matar();
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "NO Usuario_0001.TXT");
    EXPECT_TRUE(fs::exists(usuariosRed + "/Usuario_0001.TXT"));

    // The first account starts again: it takes its own file back, and its
    // dead copy's rows go with its shared connection; then the lock is free.
    Copia c(&ana, tmpAna);
    ASSERT_EQ(c.orden(iniciar), "OK Usuario_0001.TXT");
    ASSERT_EQ(c.orden("COMPARTIDO"), "SI");
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");
    EXPECT_EQ(scalar(*openOrFail(bdRed, false, true), "SELECT USUARIO FROM BLOQUEOS").toText(), "Usuario_0002.TXT");

    // It saves a backup and restores it; the numbered copy is read by
    // both, and both still save.
    EXPECT_EQ(c.orden("GUARDAR " + bdTrabajo + " 33333333P"), "SI");
    const std::string copia = tmpAna + "/copia.ZEV";
    ASSERT_EQ(c.orden("SALVAR " + red + " " + copia), "SI");
    const std::string restaurada = c.orden("RESTAURAR " + red + " " + copia + " " + builtDatabase("KOVELR09.MDB") + " " +
                                              datos + "/DEDIVE09.MDB");
    ASSERT_EQ(restaurada, "SI " + red + "/_bak/DEDIVE091.BAK");
    const std::string bak = restaurada.substr(3);
    EXPECT_EQ(modo(red + "/_bak").st_mode & 07777, 02770u);
    EXPECT_EQ(modo(bak).st_mode & 0777, 0660u);
    EXPECT_EQ(modo(bak).st_gid, kOfficeGroup);
    const std::string bytes = "SI " + std::to_string(fs::file_size(bak));
    EXPECT_EQ(b.orden("LEER " + bak), bytes);
    EXPECT_EQ(c.orden("LEER " + bak), bytes);
    EXPECT_EQ(b.orden("GUARDAR " + bdTrabajo + " 44444444A"), "SI");
    EXPECT_EQ(c.orden("GUARDAR " + bdTrabajo + " 55555555K"), "SI");
    EXPECT_EQ(modo(bdTrabajo).st_mode & 0777, 0660u);
}

// A restore killed at one account (here while the backup is being chosen)
// leaves that account's expansion folder, private to it; the other account
// restores beside it, in a folder of its own that goes when it is done, and
// the first account's next restore empties and removes its own. A folder
// that another account made at an account's name is told as such, and the
// restore changes nothing.
TEST_F(Oficina, ARestoreKilledAtOneAccountLeavesTheOtherFreeToRestore)
{
    Copia a(&ana, tmpAna);
    ASSERT_EQ(a.orden(instalar), "SI");
    const std::string copia = tmpAna + "/copia.ZEV", comun = dir / "copia.ZEV";
    ASSERT_EQ(a.orden("SALVAR " + red + " " + copia), "SI");
    fs::copy_file(copia, comun);
    ::chmod(comun.c_str(), 0644);
    const std::string lectura = " " + builtDatabase("KOVELR09.MDB") + " " + datos + "/DEDIVE09.MDB";
    ASSERT_EQ(a.orden("RESTAURAR_PARADA " + red + " " + comun + lectura), "ELIGIENDO");
    a.matar();
    const std::string dejada = expansion(ana);
    ASSERT_TRUE(fs::is_directory(dejada));
    EXPECT_EQ(modo(dejada).st_uid, ana.uid);
    EXPECT_EQ(modo(dejada).st_mode & 0777, 0700u);
    EXPECT_FALSE(fs::exists(red + "/_TMPCS"));

    Copia b(&jon, tmpJon);
    EXPECT_EQ(b.orden("RESTAURAR " + red + " " + comun + lectura), "SI " + red + "/_bak/DEDIVE091.BAK");
    EXPECT_EQ(b.orden("CAJA"), "");
    EXPECT_FALSE(fs::exists(expansion(jon)));
    EXPECT_EQ(modo(dejada).st_mode & 0777, 0700u) << "the other account's folder is left as it was";
    EXPECT_EQ(b.orden("GUARDAR " + bdTrabajo + " 22222222J"), "SI");

    Copia c(&ana, tmpAna);
    EXPECT_EQ(c.orden("RESTAURAR " + red + " " + comun + lectura), "SI " + red + "/_bak/DEDIVE092.BAK");
    EXPECT_FALSE(fs::exists(dejada));

    // The first account makes a folder at the second's name.
    ASSERT_TRUE(runAsAccount(ana, [&] { return ::mkdir(expansion(jon).c_str(), 0700) == 0; }));
    const std::string antes = readFile(bdTrabajo);
    EXPECT_EQ(b.orden("RESTAURAR " + red + " " + comun + lectura), "NO");
    EXPECT_EQ(b.orden("CAJA"), "La carpeta '" + expansion(jon) + "' es de otra cuenta de usuario: no se usa.");
    EXPECT_EQ(readFile(bdTrabajo), antes);
    EXPECT_EQ(modo(expansion(jon)).st_uid, ana.uid);
}

// The expansion folder of a restore under way, renamed away by another
// account and replaced at its name by a folder of that account's, open to
// all and holding a database of its own: the restore goes on in its own
// folder, wherever it went, installs the backup's database, empties its
// folder there, and leaves the other account's folder as it was.
TEST_F(Oficina, AnExpansionFolderSwappedDuringTheRestoreIsNeitherUsedNorTouched)
{
    Copia a(&ana, tmpAna);
    ASSERT_EQ(a.orden(instalar), "SI");
    ASSERT_EQ(a.orden("GUARDAR " + bdTrabajo + " 11111111H"), "SI");
    const std::string copia = tmpAna + "/copia.ZEV", comun = dir / "copia.ZEV";
    ASSERT_EQ(a.orden("SALVAR " + red + " " + copia), "SI");
    fs::copy_file(copia, comun);
    ::chmod(comun.c_str(), 0644);
    ASSERT_EQ(a.orden("GUARDAR " + bdTrabajo + " 22222222J"), "SI");
    ASSERT_EQ(a.orden("RESTAURAR_ESPERA " + red + " " + comun + " " + builtDatabase("KOVELR09.MDB") + " " + datos +
                                "/DEDIVE09.MDB"), "ELIGIENDO");
    const std::string puesta = expansion(ana), apartada = red + "/apartada";
    ASSERT_TRUE(runAsAccount(jon, [&] {
        if (::rename(puesta.c_str(), apartada.c_str()) != 0 || ::mkdir(puesta.c_str(), 0777) != 0 ||
            ::chmod(puesta.c_str(), 0777) != 0)
            return false;
        const int fd = ::open((puesta + "/DEDIVE09.MDB").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        const bool bien = fd >= 0 && ::fchmod(fd, 0666) == 0 && ::write(fd, "ajena", 5) == 5;
        if (fd >= 0) ::close(fd);
        return bien;
    }));
    EXPECT_EQ(a.orden("SIGUE"), "SI " + red + "/_bak/DEDIVE091.BAK");
    EXPECT_EQ(a.orden("CAJA"), "");
    EXPECT_EQ(readFile(puesta + "/DEDIVE09.MDB"), "ajena");
    EXPECT_EQ(std::distance(fs::directory_iterator(puesta), fs::directory_iterator()), 1);
    EXPECT_EQ(modo(puesta).st_uid, jon.uid);
    EXPECT_TRUE(fs::is_directory(apartada));
    EXPECT_TRUE(fs::is_empty(apartada));
    auto base = openOrFail(bdTrabajo, false, true);
    EXPECT_EQ(scalar(*base, "SELECT COUNT(*) FROM PERSONAS WHERE NIF = '11111111H'").toText(), "1");
    EXPECT_EQ(scalar(*base, "SELECT COUNT(*) FROM PERSONAS WHERE NIF = '22222222J'").toText(), "0");
}

// A presence file's name that another account of the group made a link (to
// a private file of the starting account, or to a name not made yet) is
// passed over: the start takes the next number, and neither the link nor
// what it names is opened, made or changed. Another account's regular
// leftover is still taken over.
// The same with two accounts of the office's group on its shared folder.
TEST_F(Oficina, TwoExclusiveRequestsAtOnceLeaveNeitherAloneNorEitherCutOff)
{
    Copia a(&ana, tmpAna), b(&jon, tmpJon);
    ASSERT_EQ(a.orden(instalar), "SI");
    DosPeticionesExclusivasALaVez(a, b, iniciar, bdRed);
}

TEST_F(Oficina, APlantedPresenceLinkIsPassedOverAndNothingElseIsTouched)
{
    const std::string privado = tmpAna + "/privado.txt", nuevo = tmpAna + "/nuevo.txt";
    ASSERT_TRUE(runAsAccount(ana, [&] {
        const int fd = ::open(privado.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool bien = fd >= 0 && ::write(fd, "secreto", 7) == 7;
        if (fd >= 0) ::close(fd);
        return bien;
    }));
    const struct stat antes = modo(privado);
    ASSERT_TRUE(runAsAccount(jon, [&] {
        return ::mkdir(usuariosRed.c_str(), 02770) == 0 && ::chmod(usuariosRed.c_str(), 02770) == 0 &&
               ::symlink(privado.c_str(), (usuariosRed + "/Usuario_0001.TXT").c_str()) == 0 &&
               ::symlink(nuevo.c_str(), (usuariosRed + "/Usuario_0002.TXT").c_str()) == 0;
    }));
    Copia a(&ana, tmpAna);
    ASSERT_EQ(a.orden(instalar), "SI");
    ASSERT_EQ(a.orden(iniciar), "OK Usuario_0003.TXT");
    const struct stat despues = modo(privado);
    EXPECT_EQ(despues.st_mode, antes.st_mode);
    EXPECT_EQ(despues.st_ctim.tv_sec, antes.st_ctim.tv_sec);
    EXPECT_EQ(despues.st_ctim.tv_nsec, antes.st_ctim.tv_nsec);
    EXPECT_EQ(readFile(privado), "secreto");
    EXPECT_FALSE(fs::exists(fs::symlink_status(nuevo)));
    EXPECT_TRUE(fs::is_symlink(usuariosRed + "/Usuario_0001.TXT"));
    EXPECT_TRUE(fs::is_symlink(usuariosRed + "/Usuario_0002.TXT"));
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0003.TXT").st_mode & 0777, 0660u);
    // Its holder asked after: a link is no copy that is gone.
    ASSERT_EQ(a.orden("COMPARTIDO"), "SI");
    {
        auto base = openOrFail(bdRed);
        run(*base, "INSERT INTO BLOQUEOS VALUES ('DECLARANTE', '9', 'Usuario_0001.TXT')");
    }
    EXPECT_EQ(a.orden("BLOQUEAR DECLARANTE 9"), "NO Usuario_0001.TXT");
    EXPECT_EQ(modo(privado).st_mode, antes.st_mode);
    EXPECT_TRUE(fs::is_symlink(usuariosRed + "/Usuario_0001.TXT"));
    // The regular file that the other account's dead copy left is not
    // this account's to take: it stays as it is, and a new name is made.
    a.matar();
    Copia b(&jon, tmpJon);
    EXPECT_EQ(b.orden(iniciar), "OK Usuario_0004.TXT");
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0003.TXT").st_uid, ana.uid);
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0003.TXT").st_mode & 0777, 0660u);
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0004.TXT").st_uid, jon.uid);
    EXPECT_EQ(modo(usuariosRed + "/Usuario_0004.TXT").st_mode & 0777, 0660u);
}

TEST_F(Red, ExclusiveRefusedWhileAnotherIsConnectedAndEmptiesTheTableAlone)
{
    Copia a, b;
    iniciar(a);
    iniciar(b);
    ASSERT_EQ(a.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(b.orden("COMPARTIDO"), "SI");
    a.orden("BLOQUEAR DECLARANTE 1");
    b.orden("BLOQUEAR DECLARANTE 2");
    EXPECT_EQ(a.orden("EXCLUSIVO"), "NO");
    // Back in shared mode without its own locks; the other's remain.
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(a.orden("BLOQUEAR DECLARANTE 3"), "SI");
    EXPECT_EQ(b.orden("FIN"), "OK");
    EXPECT_FALSE(fs::exists(usuarios + "/Usuario_0002.TXT"));
    {
        auto base = openOrFail(bd);
        run(*base, "INSERT INTO BLOQUEOS VALUES ('DECLARANTE', '9', 'Usuario_0007.TXT')");
    }
    EXPECT_EQ(a.orden("EXCLUSIVO"), "SI");
    // Nobody else can open it meanwhile.
    EXPECT_EQ(openErrorInOtherProcess(bd, false, true), 3356);
    EXPECT_EQ(a.orden("COMPARTIDO"), "SI");
    // The crashed user's row went with the exclusive connection.
    EXPECT_EQ(filas(), 0);
}

TEST_F(Red, TwoExclusiveRequestsAtOnceLeaveNeitherAloneNorEitherCutOff)
{
    Copia a, b;
    DosPeticionesExclusivasALaVez(a, b, "INICIAR " + ini + " " + usuarios + " " + bd, bd);
}

// The INI file's users folder is read whole: up to 255 characters
// (accented ones past 254 bytes too) the presence file goes there, under
// its whole name; one more is refused with one box naming the key and its
// length, and nothing is made, neither under it nor under its first 255.
TEST_F(Red, TheUsersFolderOfTheIniFileIsUsedWholeOrRefusedNeverCut)
{
    struct Caso {
        long largo;
        const char* letra;
    } casos[] = {{250, "a"}, {255, "b"}, {256, "c"}, {255, "ñ"}, {256, "é"}};
    for (const Caso& c : casos) {
        // Folders of at most 100 letters, the last of at least 2.
        std::string carpeta = dir.path();
        for (long resto; (resto = c.largo - kovel::text::len(carpeta)) > 0;) {
            const long n = resto <= 101 ? resto - 1 : (resto - 101 == 1 ? 99 : 100);
            carpeta += "/";
            for (long i = 0; i < n; ++i) carpeta += c.letra;
        }
        SCOPED_TRACE(std::to_string(c.largo) + c.letra + " " + std::to_string(carpeta.size()) + " bytes");
        ASSERT_EQ(kovel::text::len(carpeta), c.largo);
        fs::create_directories(fs::path(carpeta).parent_path());
        writeFile(ini + "/A.INI", "[Configuracion Red]\r\nHabilitado=SI\r\n");
        ASSERT_TRUE(kovel::ini::write(ini + "/A.INI", "Configuracion Red", "Carpeta Usuarios", carpeta));
        RecordingMessageBoxes boxes;
        const std::string cortada = kovel::text::left(carpeta, 255);
        {
            clsGestorRed red(ini);
            std::string ninguna;
            const bool bien = red.booInicializar(ninguna);
            if (c.largo <= 255) {
                EXPECT_TRUE(bien);
                EXPECT_TRUE(boxes.boxes().empty());
                EXPECT_EQ(folderContents(carpeta), std::vector<std::string>{"Usuario_0001.TXT"});
            } else {
                EXPECT_FALSE(bien);
                ASSERT_EQ(boxes.boxes().size(), 1u);
                EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, false),
                          "El valor de 'Carpeta Usuarios' en '" + ini + "/A.INI' tiene 256 caracteres, y no puede "
                          "pasar de 255: no se usa.");
                EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, true),
                          "'" + ini + "/A.INI' fitxategiko 'Carpeta Usuarios' balioak 256 karaktere ditu, eta ezin "
                          "ditu 255 baino gehiago izan: ez da erabiltzen.");
                EXPECT_FALSE(fs::exists(carpeta));
                EXPECT_FALSE(fs::exists(cortada));
            }
        }
    }
}

TEST_F(Red, SwitchedOffEverythingSucceedsAndNothingIsTouched)
{
    writeFile(ini + "/A.INI", "[Configuracion Red]\r\nHabilitado=otro\r\n");
    writeFile(ini + "/B.INI", "[Configuracion Red]\r\nHabilitado= no \r\n");
    RecordingMessageBoxes boxes;
    clsGestorRed red(ini);
    std::string carpeta = " " + usuarios + " ";
    EXPECT_TRUE(red.booInicializar(carpeta));
    EXPECT_EQ(carpeta, usuarios);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("B.INI'."), std::string::npos);
    EXPECT_TRUE(fs::is_directory(usuarios));
    EXPECT_TRUE(fs::is_empty(usuarios));
    red.strBD_RED(dir / "NO_EXISTE.MDB");
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booBloquear("", ""));
    EXPECT_TRUE(red.booConectado());
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// Given the names its folder's listing read, the manager decides by those
// alone, as by its own listing: INI names in name order, of regular files
// (a link followed), whatever their case; any other name passed over.
TEST_F(Red, TheNamesOfTheStartsListingDecideAsTheManagersOwnListingWould)
{
    writeFile(ini + "/A.INI", "[Configuracion Red]\r\nHabilitado=otro\r\n");
    writeFile(ini + "/M.ini", "[Configuracion Red]\r\nHabilitado=NO\r\n");
    writeFile(ini + "/Z.INI", "[Configuracion Red]\r\nHabilitado=SI\r\n");
    writeFile(ini + "/D.TXT", "[Configuracion Red]\r\nHabilitado=SI\r\n");
    fs::create_directory(ini + "/B.INI");
    fs::create_symlink(ini + "/Z.INI", ini + "/b2.INI");
    const struct Caso {
        const char* como;
        std::vector<std::string> nombres;
        bool activa;
        const char* decide;   // the INI named by the switched-off warning
    } casos[] = {
        {"every name", {"D.TXT", "Z.INI", "M.ini", "B.INI", "A.INI", "b2.INI"}, false, "M.ini'."},
        {"a link to a file counts", {"b2.INI", "A.INI"}, true, ""},
        {"a folder and other names are passed over", {"B.INI", "D.TXT", "M.ini"}, false, "M.ini'."},
        {"only the names given are read", {"Z.INI", "D.TXT"}, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        RecordingMessageBoxes boxes;
        clsGestorRed red(ini, &c.nombres);
        std::string carpeta = usuarios;
        EXPECT_TRUE(red.booInicializar(carpeta));
        EXPECT_EQ(fs::is_empty(usuarios), !c.activa) << "switched on, the copy holds its presence file";
        if (*c.decide) {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_NE(boxes.boxes()[0].text.find(c.decide), std::string::npos) << boxes.boxes()[0].text;
        } else {
            EXPECT_TRUE(boxes.boxes().empty());
        }
    }
    // Its own listing decides as the first case.
    RecordingMessageBoxes boxes;
    clsGestorRed red(ini);
    std::string carpeta = usuarios;
    EXPECT_TRUE(red.booInicializar(carpeta));
    EXPECT_TRUE(fs::is_empty(usuarios));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("M.ini'."), std::string::npos);
}

TEST_F(Red, UnlockingForms)
{
    RecordingMessageBoxes boxes;
    clsGestorRed red(ini);
    ASSERT_TRUE(red.booInicializar(usuarios));
    red.strBD_RED(bd);
    ASSERT_TRUE(red.booConectarAccesoCompartido());
    EXPECT_TRUE(red.booBloquear("DECLARANTE", ""));
    EXPECT_EQ(scalar(*openOrFail(bd, false, true), "SELECT VALOR FROM BLOQUEOS").toText(), "-");
    EXPECT_TRUE(red.booBloquear("DECLARANTE", "A"));
    EXPECT_TRUE(red.booBloquear("OTRO", "B"));
    red.Desbloquear("declarante", " a ");
    EXPECT_EQ(filas(), 2);
    red.Desbloquear("DECLARANTE", "");
    EXPECT_EQ(filas(), 1);
    red.Desbloquear("", "");
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(red.booBloquear("", "X"));
    EXPECT_EQ(boxes.boxes().back().text, "Debe especificar el Objeto que desea bloquear.");
    EXPECT_EQ(filas(), 0);
}

} // namespace
