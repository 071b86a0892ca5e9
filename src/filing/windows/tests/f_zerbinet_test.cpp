// The online-office offer: its settings file and defaults, the language,
// the texts, the check box (also through its caption), Yes opening the
// page of the language as one argument, only web addresses, "Mostrar"
// written as the box says, the offer skipped when switched off; a picture.
#include "filing/windows/f_zerbinet.h"

#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace t = kovel::testing;

class OfertaZerbinet : public ::testing::Test {
protected:
    // The handler stands in for the system's opener, so a Yes records its address in abiertas and
    // starts no browser. It captures this, so TearDown has to put the earlier handler back before
    // the fixture object goes.
    void SetUp() override
    {
        anterior = kovel::process::installShellOpenHandler([this](const std::string& d) {
            abiertas.push_back(d);
            return abrirBien;
        });
    }
    void TearDown() override { kovel::process::installShellOpenHandler(anterior); }

    std::string ini(const char* clave) { return ZEG_FINI::strLeerINI(fichero, "Zerbinet", clave, "?"); }
    void ponerIni(const char* clave, const std::string& valor) { ZEG_FINI::booEscribirINI(fichero, "Zerbinet", clave, valor); }

    // Shows the offer and answers it with `pasos`.
    bool ofrecer(const std::string& idioma, std::function<void(gpre::F_ZERBINET&)> pasos,
                 const std::string& preg = "", const std::string& check = "", const std::string& aviso = "",
                 std::string configuracion = "-")
    {
        gpre::F_ZERBINET f;
        f.alMostrar = [&](gpre::F_ZERBINET& v) {
            mostrada = true;
            pasos(v);
        };
        // Cleared before the call because the hook above sets it when the window comes up. After a
        // skipped offer it is still false, which is how a test tells "not shown" from "answered
        // No": both return false.
        mostrada = false;
        return f.booConectarZerbinet(idioma, preg, check, aviso, configuracion == "-" ? fichero : configuracion);
    }

    // Declared first because datos and fichero are initialised from its path; being first, it is
    // also destroyed last, after the environment setting that points into it.
    t::ScratchFolder carpeta;
    t::ScopedEnv datos{"KOVEL_DATA_DIR", carpeta.path()};
    std::string fichero = carpeta / "KOVEL09.INI";
    std::vector<std::string> abiertas;
    // A false here makes the opener report failure after the address has been recorded, so
    // abiertas lists attempts, not pages that opened.
    bool abrirBien = true;
    bool mostrada = false;
    kovel::process::ShellOpenHandler anterior;
    t::RecordingMessageBoxes cajas;
};

TEST_F(OfertaZerbinet, AnswersOpenThePageAndWriteTheSetting)
{
    // The query and the blank are there to show that the address arrives as one unchanged text,
    // neither split nor encoded.
    ponerIni("WWWCas", "https://oficina.example/cas?a=1 b");
    ponerIni("WWWEus", "https://oficina.example/eus");
    const struct {
        const char* idioma;
        int boton;
        bool marcar;
        bool resultado;
        const char* abierta;   // "" when nothing opens
        const char* mostrar;
        const char* si;
        const char* no;
    } casos[] = {
        {"C", 0, false, true, "https://oficina.example/cas?a=1 b", "S", "&Sí", "&No"},
        {" e", 0, true, true, "https://oficina.example/eus", "N", "&Bai", "&Ez"},
        {"C", 1, true, false, "", "N", "&Sí", "&No"},
        {"X", 1, false, false, "", "S", "&Sí", "&No"},
    };
    // Row two passes " e": the blank and the lower case still choose Basque, so "&Bai" and the
    // WWWEus page are expected. "X" is no known language and gets the Spanish buttons.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.boton));
        // Needed in each round, because a row that ticks the box leaves "N" behind and the next
        // offer would be skipped.
        ponerIni("Mostrar", "S");
        abiertas.clear();
        std::string si, no;
        const bool r = ofrecer(c.idioma, [&](gpre::F_ZERBINET& v) {
            si = v.boton(0)->text().toStdString();
            no = v.boton(1)->text().toStdString();
            EXPECT_TRUE(v.casilla()->isVisible());
            EXPECT_FALSE(v.casilla()->isChecked());
            if (c.marcar)
                v.casilla()->click();
            v.boton(c.boton)->click();
        });
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(si, c.si);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(abiertas, *c.abierta ? std::vector<std::string>{c.abierta} : std::vector<std::string>{});
        // The box decides this value whichever button is pressed: row three ticks it and answers
        // No, and "N" is written although ofrecer returns false.
        EXPECT_EQ(ini("Mostrar"), c.mostrar);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(OfertaZerbinet, SettingsDecideWhetherItShowsAndTheCheckBox)
{
    // "Mostrar" other than S: nothing shown, nothing written.
    for (const char* valor : {"N", "x", ""}) {
        ponerIni("Mostrar", valor);
        EXPECT_FALSE(ofrecer("C", [](gpre::F_ZERBINET& v) { v.boton(0)->click(); }));
        EXPECT_FALSE(mostrada) << valor;
        EXPECT_EQ(ini("Mostrar"), valor);
    }
    // Lower case counts; "MostrarCheck" N hides the box, so answering keeps it asking.
    ponerIni("Mostrar", "s");
    ponerIni("MostrarCheck", "N");
    EXPECT_TRUE(ofrecer("C", [](gpre::F_ZERBINET& v) {
        EXPECT_FALSE(v.casilla()->isVisible());
        EXPECT_FALSE(v.etiquetaCasilla()->isVisible());
        v.boton(0)->click();
    }));
    // A hidden box counts as not ticked, and the value is written again in capitals: "s" went in,
    // "S" comes out.
    EXPECT_EQ(ini("Mostrar"), "S");

    // No settings file at all: shown with the box, the built-in page; the
    // answer creates the section.
    std::filesystem::remove(fichero);
    abiertas.clear();
    EXPECT_TRUE(ofrecer("C", [](gpre::F_ZERBINET& v) {
        EXPECT_TRUE(v.casilla()->isVisible());
        // A click on the caption ticks the box.
        QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        // sendEvent delivers at once, so the tick can be checked on the next line. No press is
        // sent before the release, so the caption must react to the release alone.
        QApplication::sendEvent(v.etiquetaCasilla(), &suelta);
        EXPECT_TRUE(v.casilla()->isChecked());
        v.boton(0)->click();
    }));
    EXPECT_EQ(abiertas, std::vector<std::string>{gpre::kZerbinetCasPorDefecto});
    EXPECT_EQ(ini("Mostrar"), "N");
}

TEST_F(OfertaZerbinet, OnlyWebAddressesOpenAndAFailedOpenStillCountsAsYes)
{
    const struct {
        const char* direccion;
        bool abre;
    } casos[] = {{"", false}, {"file:///etc/passwd", false}, {"/usr/bin/xterm", false}, {"javascript:x", false},
                 {"HTTPS://oficina.example", true}, {"http://oficina.example/a", true}};
    // For "" the key exists but is empty, and nothing opens: the built-in page used when there is
    // no settings file does not step in. The result is true in all six rows, since it reports the
    // answer Yes and not an opened page.
    for (const auto& c : casos) {
        ponerIni("Mostrar", "S");
        ponerIni("WWWCas", c.direccion);
        abiertas.clear();
        EXPECT_TRUE(ofrecer("C", [](gpre::F_ZERBINET& v) { v.boton(0)->click(); })) << c.direccion;
        EXPECT_EQ(abiertas.size(), c.abre ? 1u : 0u) << c.direccion;
    }
    EXPECT_TRUE(cajas.boxes().empty());

    // A page that cannot be opened is said, naming it, in the user's language.
    abrirBien = false;
    ponerIni("Mostrar", "S");
    EXPECT_TRUE(ofrecer("C", [](gpre::F_ZERBINET& v) { v.boton(0)->click(); }));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Abrir con programa asociado");
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo abrir la dirección http://oficina.example/a");
    EXPECT_EQ(ini("Mostrar"), "S");
    ponerIni("WWWEus", "https://bulegoa.example/eu");
    EXPECT_TRUE(ofrecer("E", [](gpre::F_ZERBINET& v) { v.boton(0)->click(); }));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].text, "Ezin izan da helbide hau ireki: https://bulegoa.example/eu");
}

TEST_F(OfertaZerbinet, ClosingAnswersNothingAndTextsReplaceTheBuiltInOnes)
{
    ponerIni("Mostrar", "S");
    EXPECT_FALSE(ofrecer("C", [](gpre::F_ZERBINET& v) {
        v.casilla()->click();
        v.close();
    }));
    EXPECT_EQ(ini("Mostrar"), "S") << "closing writes nothing";

    std::string pregunta, check, aviso;
    ofrecer("E", [&](gpre::F_ZERBINET& v) {
        pregunta = v.findChild<QLabel*>("lblPregunta")->text().toStdString();
        check = v.etiquetaCasilla()->text().toStdString();
        aviso = v.findChild<QLabel*>("lblAviso")->text().toStdString();
        v.boton(1)->click();
    }, "Galdera?", "", "Oharra");
    EXPECT_EQ(pregunta, "Galdera?");
    EXPECT_EQ(check, "No volver a preguntar.") << "an empty text keeps the built-in one";
    EXPECT_EQ(aviso, "Oharra");
}

TEST_F(OfertaZerbinet, TheDataFolderFileWhenNoneIsGivenAndAPicture)
{
    gpre::F_ZERBINET f;
    f.alMostrar = [](gpre::F_ZERBINET& v) {
        EXPECT_TRUE(t::saveWindowPicture(&v, "F_ZERBINET"));
        v.boton(1)->click();
    };
    EXPECT_FALSE(f.booConectarZerbinet("C", "", "", "", ""));
    // The path is expected with a backslash before the file name, and the next check hands this
    // same text to ZEG_FINI, which must find the file the answer wrote. Reading "S" and not the
    // default "?" shows that it did.
    EXPECT_EQ(f.strFicheroINI(), carpeta.path() + "\\ZERBINET.INI");
    EXPECT_EQ(ZEG_FINI::strLeerINI(f.strFicheroINI(), "Zerbinet", "Mostrar", "?"), "S");
}

} // namespace
