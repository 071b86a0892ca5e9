// Every accelerator letter of the screen definitions opens one thing: no two
// controls of one window, and no two items of the menus of one window, share
// their letter in one language (the key would only move the focus between
// them and press neither). The windows whose buttons take their captions
// from the message table are read with them, per window and language.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace db = kovel::db;

// The letter a caption marks with "&" ("&&" is a plain "&"), lower case; ""
// for none.
std::string letraDe(const std::string& rotulo)
{
    const QString t = QString::fromStdString(rotulo);
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != QLatin1Char('&')) continue;
        if (t[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return t.mid(i + 1, 1).toLower().toStdString();
    }
    return {};
}

struct Control {
    std::string nombre, rotulo;
};

// Buttons captioned with a message: the window (with its mode when one
// window serves two), the control, the message, and what the window puts
// before the message's text.
struct RotuloMensaje {
    const char* ventana;
    const char* control;
    const char* objeto;
    int codigo;
    const char* prefijo;
};
const RotuloMensaje kRotulosMensajes[] = {
    {"F_PROC_DEC exportar", "cmd(10)", "IE", 15, "&"},
    {"F_PROC_DEC exportar", "cmd(11)", "IE", 47, ""},
    {"F_PROC_DEC importar", "cmd(10)", "IE", 18, "&"},
    {"F_PROC_DEC importar", "cmd(11)", "IE", 47, ""},
};

} // namespace

TEST(LetrasAcceso, EachLetterOfAWindowOrItsMenusOpensOneThing)
{
    EXPECT_EQ(letraDe("&Aceptar"), "a");
    EXPECT_EQ(letraDe("< A&nterior"), "n");
    EXPECT_EQ(letraDe("Pérdidas && ganancias"), "");
    EXPECT_EQ(letraDe("&Ñ"), "ñ");

    kovel::testing::ScratchFolder carpeta;
    auto lectura = kovel::testing::openOrFail(kovel::testing::copyOfReadDatabase(carpeta), false, true);
    db::DbError err;
    auto rs = lectura->openRecordset("SELECT PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL "
                                     "FROM DEFINICIONES_PAN ORDER BY PANTALLA, CONTROL, INDICE",
                                     db::RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs) << err.description;
    // Window (upper case), language, menu or not, letter -> the controls.
    std::map<std::string, std::vector<Control>> grupos;
    int conLetra = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const std::string pantalla = QString::fromStdString(rs->field(0).toText()).toUpper().toStdString();
        const std::string control = rs->field(1).toText() + "(" + rs->field(2).toText() + ")";
        const bool menu = QString::fromStdString(rs->field(5).toText()).toUpper() == QLatin1String("MENU");
        for (const auto& [idioma, campo] : {std::pair{"C", 3}, std::pair{"E", 4}}) {
            const std::string rotulo = rs->field(campo).toText();
            const std::string letra = letraDe(rotulo);
            if (letra.empty()) continue;
            ++conLetra;
            grupos[pantalla + (menu ? " menu " : " ") + idioma + " " + letra].push_back({control, rotulo});
        }
    }
    EXPECT_GT(conLetra, 100) << "the screen definitions carry their letters";
    for (const RotuloMensaje& r : kRotulosMensajes) {
        const std::string sql = "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '" + std::string(r.objeto) +
                                "' AND CODIGO = " + std::to_string(r.codigo);
        auto m = lectura->openRecordset(sql, db::RecordsetType::ForwardOnly, err);
        ASSERT_TRUE(m) << err.description;
        ASSERT_FALSE(m->eof()) << r.objeto << " " << r.codigo;
        for (const auto& [idioma, campo] : {std::pair{"C", 0}, std::pair{"E", 1}}) {
            const std::string rotulo = r.prefijo + m->field(campo).toText();
            const std::string letra = letraDe(rotulo);
            EXPECT_FALSE(letra.empty()) << r.ventana << " " << r.control << " " << idioma << ": " << rotulo;
            if (!letra.empty())
                grupos[std::string(r.ventana) + " " + idioma + " " + letra].push_back({r.control, rotulo});
        }
    }
    std::set<std::string> choques;
    for (const auto& [clave, controles] : grupos) {
        if (controles.size() < 2) continue;
        std::string c = clave + ":";
        for (std::size_t i = 0; i < controles.size(); ++i)
            c += (i ? ", " : " ") + controles[i].nombre + " " + controles[i].rotulo;
        choques.insert(c);
    }
    EXPECT_TRUE(choques.empty()) << ::testing::PrintToString(choques);
}
