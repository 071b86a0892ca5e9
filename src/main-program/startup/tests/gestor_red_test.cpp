// The network manager across real processes: copies of the helper program
// started at once on one shared folder, driven over pipes; a copy killed
// with SIGKILL; exclusive access against connected copies; the switch off.
#include "main-program/startup/gestor_red.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// One helper process; every answer is awaited at most five seconds.
class Copia {
public:
    Copia()
    {
        int a[2], b[2];
        if (::pipe(a) != 0 || ::pipe(b) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(a[0], 0);
            ::dup2(b[1], 1);
            ::close(a[1]);
            ::close(b[0]);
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
