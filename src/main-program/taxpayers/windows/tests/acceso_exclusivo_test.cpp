// Exclusive access asked for a change of the work folder's databases (the
// taxpayer list's tax-number change): a work folder on a read-only file
// system is told as such in one box naming the folder, in the user's
// language, and exclusive access is not even asked; only a real refusal of
// the network database gives "PAN" 6 (another user is working).
#include "ventanas_prueba.h"

#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "main-program/taxpayers/windows/f_nif.h"
#include "platform/run_time_texts.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

namespace {

// A network that grants or refuses exclusive access and counts the asks.
class RedContada : public red_declarantes::Red {
public:
    explicit RedContada(bool p_booConcede) : m_concede(p_booConcede) {}
    bool booBloquear(const std::string&, const std::string&) override { return true; }
    void Desbloquear(const std::string&, const std::string&) override {}
    bool booConectarAccesoExclusivo() override
    {
        ++pedidos;
        return m_concede;
    }
    bool booConectarAccesoCompartido() override { return true; }
    int pedidos = 0;

private:
    bool m_concede;
};

class AccesoExclusivo : public pruebas_ventanas::ConPrograma {};

TEST_F(AccesoExclusivo, AReadOnlyWorkFolderIsToldAsSuchAndOnlyARealRefusalIsAnotherUser)
{
    ASSERT_TRUE(arrancar());
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARANA ZUBIA, MIREN')");
    kovel::testing::FullDisk disco(m_carpeta / "solo_lectura", 1 << 20);
    if (!disco.usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    ASSERT_TRUE(disco.makeReadOnly());
    const std::string trabajo = KOVEL_MAIN::strCarpetaTrabajo;

    const struct Caso {
        const char* nombre;
        bool soloLectura;
        bool concede;
        const char* idioma;
        int pedidos;          // how often exclusive access was asked
        const char* texto;    // the start of the one box; empty for none
    } casos[] = {
        {"read-only, Spanish", true, true, "C", 0, "La carpeta de trabajo '"},
        {"read-only, Basque", true, true, "E", 0, "La carpeta de trabajo '"},
        {"another user", false, false, "C", 1, "Otro usuario está trabajando"},
        {"granted", false, true, "C", 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto red = std::make_shared<RedContada>(c.concede);
        red_declarantes::Instalar(red);
        KOVEL_MAIN::strCarpetaTrabajo = c.soloLectura ? disco.folder() : trabajo;
        m_cajas.clear();
        F_DECLARANTE_LISTA* l = abrirLista(c.idioma);
        ASSERT_NE(l, nullptr);
        bool abierta = false;
        cuandoModal<F_NIF>([&](F_NIF* f) {
            abierta = true;
            f->reject();
        });
        l->cmd_Click(5);
        KOVEL_MAIN::strCarpetaTrabajo = trabajo;
        EXPECT_EQ(red->pedidos, c.pedidos);
        EXPECT_EQ(abierta, std::string(c.texto).empty());
        if (std::string(c.texto).empty()) {
            EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
        } else {
            ASSERT_EQ(m_cajas.boxes().size(), 1u);
            EXPECT_NE(m_cajas.boxes()[0].text.find(c.texto), std::string::npos) << m_cajas.boxes()[0].text;
        }
        if (c.soloLectura) {
            const std::string mostrado = kovel::runTimeTextForUser(m_cajas.boxes()[0].text, std::string(c.idioma) == "E");
            EXPECT_NE(mostrado.find("'" + disco.folder() + "'"), std::string::npos) << mostrado;
            EXPECT_NE(mostrado.find(std::string(c.idioma) == "E" ? "irakurtzeko soilik" : "solo lectura"),
                      std::string::npos)
                << mostrado;
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(m_cajas.boxes()[0], c.idioma,
                                                              std::string("carpeta_trabajo_solo_lectura_") + c.idioma));
        }
        l->cmd_Click(4);
        esperar([&] { return true; });
    }
    red_declarantes::Instalar(nullptr);
}

} // namespace
