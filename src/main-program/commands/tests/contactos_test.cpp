// The addresses the contacts window opens for each of its value labels, and
// the texts the commands ask of the message table, in both languages.
#include "main-program/commands/contactos.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

TEST(Contactos, EachLabelOpensItsAddress)
{
    struct Caso {
        int indice;
        const char* texto;
        std::optional<std::string> direccion;
    };
    const Caso casos[] = {
        {3, "zergak@norvela.example (respuesta en 48 horas)", "mailto:zergak@norvela.example"},
        {7, "programas@norvela.example", "mailto:programas@norvela.example"},
        // A blank before the "@" does not cut; only the first after it does.
        {7, "Soporte programas@norvela.example y más", "mailto:Soporte programas@norvela.example"},
        {3, "sin arroba en el texto", "mailto:sin arroba en el texto"},
        {3, "   ", std::nullopt},
        {7, "", std::nullopt},
        {10, "www.norvela.example", "http://www.norvela.example"},
        {12, "www.norvela.example/zerbinet", "http://www.norvela.example/zerbinet"},
        // A web label without text opens the scheme alone.
        {12, "", "http://"},
        {0, "Lunes a viernes", std::nullopt},
        {2, "555 010 203", std::nullopt},
        {11, "www.norvela.example", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(comandos::strDireccionContacto(c.indice, c.texto), c.direccion) << c.indice << " " << c.texto;
}

TEST(MensajesComandos, EveryTextTheCommandsAskForExistsInBothLanguages)
{
    kovel::testing::RecordingMessageBoxes cajas;
    clsGestorMensajes mensajes;
    ASSERT_TRUE(mensajes.booInicializar(kovel::testing::builtDatabase("KOVELR09.MDB"), "CON", "CON")
                    .toBool()
                    .value_or(false));
    const std::pair<const char*, int> claves[] = {{"PAN", 6},       {"PAN", 33},      {"PAN", 34},
                                                  {"PAN", 35},      {"PAN", 36},      {"PAN", 37},
                                                  {"AYUDA_WEB", 1}, {"AYUDA_WEB", 2}, {"AYUDA_WEB", 3},
                                                  {"AYUDA_WEB", 5}};
    for (const auto& [objeto, codigo] : claves) {
        const std::string cas = mensajes.strMensaje(objeto, codigo, "C");
        const std::string eus = mensajes.strMensaje(objeto, codigo, "E");
        EXPECT_FALSE(cas.empty()) << objeto << " " << codigo;
        EXPECT_FALSE(eus.empty()) << objeto << " " << codigo;
        EXPECT_NE(cas, eus) << objeto << " " << codigo;
        // The web pages lie under the reserved example domain.
        if (std::string(objeto) == "AYUDA_WEB") {
            EXPECT_EQ(cas.rfind("https://www.norvela.example/", 0), 0u) << cas;
            EXPECT_EQ(eus.rfind("https://www.norvela.example/", 0), 0u) << eus;
        }
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
