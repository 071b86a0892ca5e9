// The taxpayer list against a second running copy of the program, a real
// process sharing the work folder (the network side's helper program): while
// it holds a taxpayer's lock, modify and delete show "PAN" 7; while it is
// connected to the network database, the tax-number change shows "PAN" 6;
// once it has ended, the taxpayer opens.
#include "ventanas_prueba.h"

#include "main-program/startup/gestor_red.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/windows/f_declarante.h"

#include "common/zeg_fic.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One helper process answering one line per command.
class OtraCopia {
public:
    // Two pipes join the processes: a carries commands to the helper's standard input, b brings
    // its answers back. The parent closes the ends it does not use; with its copy of the writing
    // end gone, a helper that exits is seen as end of file. If the pipes cannot be made, the
    // members keep -1 and orden answers "ESCRITURA".
    OtraCopia()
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
    ~OtraCopia() { terminar(); }
    // Sends one line and reads the answer byte by byte up to the newline, which is dropped.
    // Failures come back as words, so a test comparing with "SI" shows which step failed.
    std::string orden(const std::string& o)
    {
        const std::string l = o + "\n";
        if (::write(m_in, l.data(), l.size()) != static_cast<ssize_t>(l.size())) return "ESCRITURA";
        std::string r;
        char c;
        while (true) {
            pollfd p{m_out, POLLIN, 0};
            // The limit of five seconds applies to each byte, not to the whole answer.
            if (::poll(&p, 1, 5000) <= 0) return "TIEMPO";
            if (::read(m_out, &c, 1) != 1) return "CERRADO";
            if (c == '\n') return r;
            r += c;
        }
    }
    // Can be called twice, by the test and then by the destructor: the members set to -1 make the
    // second call do nothing. Waiting for the process means it has really ended on return.
    void terminar()
    {
        if (m_pid > 0) {
            orden("FIN");
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_in >= 0) ::close(m_in);
        if (m_out >= 0) ::close(m_out);
        m_in = m_out = -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

class OtraCopiaAbierta : public pruebas_ventanas::ConPrograma {};

TEST_F(OtraCopiaAbierta, ATaxpayerLockedByAnotherCopyIsRefusedAndOpensOnceItEnds)
{
    ASSERT_TRUE(arrancar());
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARANA ZUBIA, MIREN')");
    OtraCopia otra;
    const std::string usuarios = programa::strRuta(KOVEL_MAIN::strCarpetaTrabajo, "_Usuarios");
    // Needs the program already started, since the folders and the database name come from it.
    // Only the first two characters of the answer are compared.
    ASSERT_EQ(otra.orden("INICIAR " + programa::strCarpetaDatos() + " " + usuarios + " " +
                         KOVEL_MAIN::objGestorRed->strBD_RED())
                  .substr(0, 2),
              "OK");
    ASSERT_EQ(otra.orden("COMPARTIDO"), "SI");
    ASSERT_EQ(otra.orden("BLOQUEAR DECLARANTE 11111111H"), "SI");

    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    bool abierta = false;
    // Stays registered through the three refusals and serves the last click, once the other copy
    // has ended.
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
        abierta = true;
        d->reject();
    });
    l->cmd_Click(1);
    l->cmd_Click(2);
    l->cmd_Click(5);
    ASSERT_EQ(m_cajas.boxes().size(), 3u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "Otro usuario tiene abierto este declarante. Inténtelo más tarde.");
    EXPECT_EQ(m_cajas.boxes()[1].text, "Otro usuario tiene abierto este declarante. Inténtelo más tarde.");
    EXPECT_NE(m_cajas.boxes()[2].text.find("Otro usuario está trabajando"), std::string::npos);
    EXPECT_FALSE(abierta);

    otra.terminar();
    l->cmd_Click(1);
    EXPECT_TRUE(esperar([&] { return abierta; }));
    // Still three: the final opening added no message.
    EXPECT_EQ(m_cajas.boxes().size(), 3u);
}

} // namespace
