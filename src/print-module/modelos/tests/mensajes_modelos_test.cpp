// Every (code, type) pair a declaration class stores has its row in the
// generated read database, with a Spanish and a Basque text.
#include "print-module/modelos/mensajes_modelos.h"

#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

using modelos::mensajes::Mensaje;

void comprobarLista(kovel::db::Database& db, std::span<const Mensaje> p_lista, const char* p_strClase)
{
    for (const Mensaje& msg : p_lista) {
        const std::string filtro = "FROM MI_MENSAJES WHERE CODIGO = '" + std::string(msg.codigo) + "' AND TIPO = '" +
                                   std::string(msg.tipo) + "'";
        SCOPED_TRACE(std::string(p_strClase) + " " + std::string(msg.codigo) + " " + std::string(msg.tipo));
        EXPECT_EQ(kovel::testing::scalar(db, "SELECT COUNT(*) " + filtro).toText(), "1");
        for (const char* columna : {"DES_CAS", "DES_EUS"}) {
            const std::string texto =
                kovel::text::trim(kovel::testing::scalar(db, std::string("SELECT ") + columna + " " + filtro).toText());
            EXPECT_FALSE(texto.empty()) << columna;
        }
    }
}

TEST(MensajesModelos, CadaParTieneSuFilaConAmbosTextos)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    namespace m = modelos::mensajes;
    comprobarLista(*db, m::kMensajes303, "303");
    comprobarLista(*db, m::kMensajes390, "390");
    comprobarLista(*db, m::kMensajes322, "322");
    comprobarLista(*db, m::kMensajes353, "353");
    comprobarLista(*db, m::kMensajes310, "310");
    comprobarLista(*db, m::kMensajes391, "391");
}

TEST(MensajesModelos, LosTextosDeUnaGraveYUnAvisoNoSeConfunden)
{
    // The same code never stands for two kinds in these lists: a rule's type
    // is the one its row carries.
    namespace m = modelos::mensajes;
    std::set<std::string> codigosGRV, codigosAVI;
    for (auto lista : {std::span<const Mensaje>(m::kMensajes303), std::span<const Mensaje>(m::kMensajes390),
                       std::span<const Mensaje>(m::kMensajes322)})
        for (const Mensaje& msg : lista)
            (msg.tipo == m::kGRV ? codigosGRV : codigosAVI).insert(std::string(msg.codigo));
    for (const auto& codigo : codigosAVI) EXPECT_EQ(codigosGRV.count(codigo), 0u) << codigo;
}

} // namespace
