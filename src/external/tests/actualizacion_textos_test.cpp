// The library's message table and its two text tables.
#include "external/cls_ges_msg_dll.h"
#include "external/textos_externos.h"

#include "external_fixture.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <set>

using clsControl = clsGesMsgDll::ControlRotulado;

class TablaMensajes : public ExternalTest {};

TEST_F(TablaMensajes, KeysLanguageAndDefaults)
{
    // Text 7 is asked for before it is loaded, so the caller's default comes back with "$" in
    // front, the mark that the checks further down use to spot a missing text.
    clsGesMsgDll t;
    EXPECT_EQ(t.strMensaje(7, "uno"), "$uno");   // before any text
    t.strIdioma = "e";                            // only an exact "E" is Basque
    B_MAIN::CargarMensaje(t, "GESACTS", "7", "siete", "zazpi");
    EXPECT_EQ(t.strMensaje(7, "x"), "siete");
    // Keys are compared as numbers, so "07" collides with "7"; the first text stays and one box
    // reports the refusal.
    B_MAIN::CargarMensaje(t, "GESACTS", "07", "otro", "beste");   // the same number: refused
    EXPECT_EQ(t.strMensaje(7, "x"), "siete");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "CargarMensaje");
    EXPECT_EQ(t.strMensaje(8, "falta"), "$falta");

    clsGesMsgDll e;
    e.strIdioma = "E";
    // The half goes to the even number; rounding it up would file the text under 3, and the lookup
    // of 2 would give "$".
    B_MAIN::CargarMensaje(e, "PARSAPP", "2.5", "dos", "bi");   // 2.5 rounds to 2
    EXPECT_EQ(e.strMensaje(2, ""), "bi");
    B_MAIN::CargarMensaje(e, "PARSAPP", "x", "cero", "zero");  // no number: 0
    EXPECT_EQ(e.strMensaje(0, ""), "zero");
}

TEST_F(TablaMensajes, CaptionsByTag)
{
    clsGesMsgDll t;
    B_MAIN::CargarMensaje(t, "GESACTS", "7", "siete", "zazpi");
    struct Caso {
        std::string tag, caption, esperado;
    } casos[] = {
        {"m7 ", "antes", "siete"},   // case and blanks do not matter
        {"M", "antes", "antes"},      // the letter alone
        {"M7", "", ""},               // an empty caption stays
        {"MX", "antes", "$antes"},    // no number: text 0, missing
        {"X7", "antes", "antes"},     // another tag
        {"M8", "antes", "$antes"},
    };
    std::vector<clsControl> controles;
    // The controls keep the order of casos, because the check below pairs the two by index.
    for (const auto& c : casos)
        controles.push_back({c.tag, c.caption, nullptr});
    t.CargarMensajesFormulario(controles);
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(controles[i].strCaption, casos[i].esperado) << casos[i].tag;
    // A second captioning gives a missing text a second "$".
    t.CargarMensajesFormulario(controles);
    EXPECT_EQ(controles[0].strCaption, "siete");
    // A missing text is built from the current caption: "antes" gives "$antes", and that, taken as
    // the default again, gives "$$antes". A found text such as "siete" does not build up this way.
    EXPECT_EQ(controles[5].strCaption, "$$antes");
}

TEST_F(TablaMensajes, BothTablesCompleteInBothLanguages)
{
    struct Tabla {
        std::span<const kovel::externo::TextoTabla> textos;
        int n;
    } tablas[] = {{kovel::externo::textosGESACTS(), 70}, {kovel::externo::textosPARSAPP(), 32}};
    for (const auto& tabla : tablas) {
        // Fatal, because the loop below indexes textos up to n and would run past the end of a
        // shorter table.
        ASSERT_EQ(static_cast<int>(tabla.textos.size()), tabla.n);
        for (int i = 0; i < tabla.n; ++i) {
            // Codes run from 1 without gaps, so entry 0 is code 1 and entry 69 is code 70. A new
            // text goes at the end, and the expected counts and the loops up to 70 or 32 change
            // with it.
            EXPECT_EQ(tabla.textos[i].lngCodigo, i + 1);
            EXPECT_STRNE(tabla.textos[i].strCastellano, "");
            EXPECT_STRNE(tabla.textos[i].strEuskera, "");
        }
    }
    // Every code the windows, the download and the check ask for exists in
    // both languages.
    std::set<int> pedidos;
    for (int c = 1; c <= 70; ++c)
        pedidos.insert(c);
    for (const char* idioma : {"C", "E"}) {
        clsGesMsgDll g, p;
        g.strIdioma = p.strIdioma = idioma;
        kovel::externo::CargarMensajesGESACTS(g);
        kovel::externo::CargarMensajesPARSAPP(p);
        // With an empty default a missing text is just "$", so the first character tells it from a
        // loaded one.
        for (int c : pedidos)
            EXPECT_NE(g.strMensaje(c, "").substr(0, 1), "$") << idioma << c;
        for (int c = 1; c <= 32; ++c)
            EXPECT_NE(p.strMensaje(c, "").substr(0, 1), "$") << idioma << c;
    }
    // A code listed twice in a table would have been refused with a box while loading.
    EXPECT_TRUE(boxes.boxes().empty());
    clsGesMsgDll e;
    e.strIdioma = "E";
    kovel::externo::CargarMensajesGESACTS(e);
    EXPECT_EQ(e.strMensaje(54, ""), "Fitxategiaren osotasuna egiaztatzeko prozesua utzi nahi duzu? ");
    EXPECT_EQ(e.strMensaje(62, ""), "Aplikazioaren bertsio berria duzu erabilgarri.");
    clsGesMsgDll c;
    kovel::externo::CargarMensajesGESACTS(c);
    EXPECT_EQ(c.strMensaje(32, ""), "Si&guiente");
    EXPECT_EQ(c.strMensaje(57, ""), "Hacer copia de seguridad . . .");
}

// The update texts that send the user to a menu entry name it as the main
// window's menu does, in both languages.
TEST(TextosActualizacion, TheMenuPathTheyNameIsTheMenusOwn)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(lectura);
    auto caption = [&](const char* control, const char* columna) {
        kovel::db::DbError error;
        auto rs = lectura->openRecordset(std::string("SELECT ") + columna +
                                             " FROM DEFINICIONES_PAN WHERE PANTALLA = 'MDI' AND CONTROL = ?",
                                         kovel::db::RecordsetType::ForwardOnly, error, {kovel::Value(control)});
        return rs && !rs->eof() ? rs->field(0).toText() : std::string("<none>");
    };
    for (const auto& t : kovel::externo::textosGESACTS()) {
        for (const auto& [texto, columna] : {std::pair{std::string(t.strCastellano), "DES_CAS"},
                                             std::pair{std::string(t.strEuskera), "DES_EUS"}}) {
            // A text with a slash between blanks is taken for one that names a menu path; a new
            // text that has " / " for another reason would fail here.
            const auto barra = texto.find(" / ");
            if (barra == std::string::npos) continue;
            const std::string ruta = caption("mnuAyuda", columna) + " / " + caption("mnuBuscarAct", columna);
            EXPECT_NE(texto.find(ruta), std::string::npos) << t.lngCodigo << ": " << texto << "\nmenu: " << ruta;
        }
    }
}
