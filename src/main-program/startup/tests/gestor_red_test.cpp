// The network manager across real processes: copies of the helper program
// started at once on one shared folder, driven over pipes; a copy killed
// with SIGKILL; exclusive access against connected copies; the switch off;
// two user accounts of one office group sharing a network installation.
#include "main-program/startup/gestor_red.h"

#include "platform/testing/databases.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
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
    explicit Copia(const Account* cuenta = nullptr, const std::string& temporal = "")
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
            }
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

class Red : public ::testing::Test {
protected:
    ScratchFolder dir;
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

// A network installation shared by two user accounts of the office's group,
// on a set-group-ID folder: the first installs the shared files and joins;
// the second joins beside it, opens and saves, and takes over the first's
// lock once that copy is dead; a restore by the first leaves a numbered copy
// that both read, and a database the second still saves into.
TEST_F(Red, TwoAccountsOfTheOfficeGroupShareTheNetworkFolder)
{
    if (!canSwitchAccounts()) GTEST_SKIP() << "switching to other user accounts needs the superuser";
    const Account ana = kFirstAccount, jon = kSecondAccount;
    // What every account reaches: the scratch folder (entry only), the INI
    // folder, the data folder's first-run copies and each one's own
    // temporary folder; the shared folder belongs to the office group.
    ::chmod(dir.path().c_str(), 0711);
    ::chmod(ini.c_str(), 0755);
    const std::string datos = dir / "datos";
    fs::create_directories(datos);
    ::chmod(datos.c_str(), 0755);
    // The empty work database, as the program ships it (also the design a
    // restored backup must have).
    fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), datos + "/DEDIVE09.MDB");
    fs::copy_file(builtDatabase("KOVELN09.MDB"), datos + "/KOVELN09.MDB");
    ::chmod((datos + "/DEDIVE09.MDB").c_str(), 0644);
    ::chmod((datos + "/KOVELN09.MDB").c_str(), 0644);
    const auto temporal = [&](const Account& c) {
        const std::string t = dir / ("tmp" + std::to_string(c.uid));
        fs::create_directories(t);
        EXPECT_EQ(::chown(t.c_str(), c.uid, c.gid), 0);
        ::chmod(t.c_str(), 0700);
        return t;
    };
    const std::string tmpAna = temporal(ana), tmpJon = temporal(jon);
    const std::string red = dir / "red";
    fs::create_directories(red);
    ASSERT_EQ(::chown(red.c_str(), 0, kOfficeGroup), 0);
    ASSERT_EQ(::chmod(red.c_str(), 02770), 0);
    if (!runAsAccount(ana, [&] { return ::access(red.c_str(), W_OK | X_OK) == 0; }))
        GTEST_SKIP() << "the scratch folder is out of reach of other accounts";
    const std::string usuariosRed = red + "/_Usuarios", bdRed = red + "/KOVELN09.MDB", bdTrabajo = red + "/DEDIVE09.MDB";
    const auto modo = [](const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st;
    };
    const std::string iniciar = "INICIAR " + ini + " " + usuariosRed + " " + bdRed + " COMPARTIDA";

    Copia a(&ana, tmpAna), b(&jon, tmpJon);
    ASSERT_EQ(a.orden("INSTALAR " + red + " " + datos + "/DEDIVE09.MDB " + datos + "/KOVELN09.MDB"), "SI");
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
    // The first copy dies: its lock is taken over, its presence file gone.
    a.matar();
    EXPECT_EQ(b.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");
    EXPECT_FALSE(fs::exists(usuariosRed + "/Usuario_0001.TXT"));
    EXPECT_EQ(scalar(*openOrFail(bdRed, false, true), "SELECT USUARIO FROM BLOQUEOS").toText(), "Usuario_0002.TXT");

    // The first account starts again, saves a backup and restores it; the
    // numbered copy is read by both, and both still save.
    Copia c(&ana, tmpAna);
    ASSERT_EQ(c.orden(iniciar), "OK Usuario_0001.TXT");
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
