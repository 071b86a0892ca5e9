// The Qt side of the platform, driven for real on the offscreen platform:
// boxes shown by QtMessageBoxHandler are found while they wait for the user,
// checked, pictured and answered by clicking, and the answer comes back.
// Asked to end while a box waits, the program gets the answer that changes
// nothing from it and from every later box.
#include "platform/end_request.h"
#include "platform/gui/qt_message_box.h"

#include "platform/box_in_both_languages.h"
#include "platform/gui/qt_platform.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <unistd.h>

namespace kovel {
namespace {

// What the test saw of the box before answering it.
struct SeenBox {
    // Stays false when no box came up. The other fields then keep their defaults, so a test checks
    // this one before it relies on them.
    bool found = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The whole set of standard buttons the box was built with, compared as flags, so a button too
    // many fails a test as surely as one missing.
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool staysOnTop = false;
    QSize size;
};

// Shows the box through `show` and, once it is up, records it and then
// clicks the button that `pick` chooses (the default when it chooses none).
MsgAnswer answerBox(const std::function<MsgAnswer()>& show, SeenBox& seen,
                    std::function<QAbstractButton*(QMessageBox&)> pick = {}, const char* picture = nullptr)
{
    // The box blocks its caller until it is answered, so the answer has to come from inside the
    // box's own event loop. This timer fires there. Its slot captures locals by reference, which
    // holds because the timer is destroyed with them when the function returns.
    QTimer timer;
    int tries = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Never wait for ever: a box that does not appear fails the test.
            if (++tries > 500) timer.stop();
            // Not up yet: look again at the next tick. With a tick each 10 ms, the polling gives
            // up at the 501st miss, after about five seconds.
            return;
        }
        // Stopped before anything else, so that a tick arriving while the picture is taken or the
        // click is handled cannot record and answer the box a second time.
        timer.stop();
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // A box may have no default button. The pointer is then null and NoButton is recorded,
        // instead of asking the box about a null button.
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // The size with the window's frame, since it is the whole window that has to fit on the
        // screen.
        seen.size = box->frameGeometry().size();
        if (picture) {
            // EXPECT and not ASSERT: a fatal assertion would return from this lambda before the
            // click, and with the timer already stopped nothing would close the box.
            EXPECT_TRUE(testing::saveWindowPicture(box, picture));
        }
        // An empty `pick` means the default button. A `pick` that returns null means no button at
        // all: the box is rejected, as when the user closes it with Escape.
        QAbstractButton* button = pick ? pick(*box) : static_cast<QAbstractButton*>(box->defaultButton());
        if (button) button->click();
        else box->reject();
    });
    // Started before the box is asked for, because show() below comes back only with the answer.
    timer.start(10);
    return show();
}

// One request and what the box made from it must look like. No button is picked in this test, so
// expectedAnswer is the answer of the default button.
struct BoxCase {
    MsgButtons buttons;
    MsgDefault which;
    MsgIcon icon;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::StandardButton expectedDefault;
    QMessageBox::Icon expectedIcon;
    MsgAnswer expectedAnswer;
};

TEST(QtMessageBoxHandler, ShowsTheRequestedBoxAndGivesTheDefaultButtonsAnswer)
{
    // The default is given by position, not by button: Second is Cancel in OKCancel but No in
    // YesNoCancel, and Third in AbortRetryIgnore is Ignore. The rows cover each set of buttons
    // once, with First, Second and Third all used.
    const BoxCase cases[] = {
        {MsgButtons::OK, MsgDefault::First, MsgIcon::Information, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Information, MsgAnswer::OK},
        {MsgButtons::OKCancel, MsgDefault::Second, MsgIcon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, QMessageBox::Warning, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgDefault::Third, MsgIcon::Critical,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Ignore, QMessageBox::Critical,
         MsgAnswer::Ignore},
        {MsgButtons::YesNoCancel, MsgDefault::Second, MsgIcon::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, QMessageBox::Question,
         MsgAnswer::No},
        {MsgButtons::YesNo, MsgDefault::First, MsgIcon::None, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         QMessageBox::NoIcon, MsgAnswer::Yes},
        {MsgButtons::RetryCancel, MsgDefault::First, MsgIcon::Exclamation, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Retry, QMessageBox::Warning, MsgAnswer::Retry},
    };
    QtMessageBoxHandler handler;
    for (const auto& c : cases) {
        MessageRequest r;
        r.buttons = c.buttons;
        r.defaultButton = c.which;
        r.icon = c.icon;
        r.title = "Gestor Ayuda";
        // Holds a tag and an ampersand on purpose. QMessageBox::text() returns the string as it
        // was set whatever the format, so it is the check of the format, not that of the text,
        // that shows the tag is not interpreted.
        r.text = "Declaración <b>303</b> & más";
        SeenBox seen;
        MsgAnswer a = answerBox([&] { return handler.show(r); }, seen);
        // Fatal, because the comparisons below would otherwise be made against a SeenBox nobody
        // filled in. The number printed tells which set of buttons it was.
        ASSERT_TRUE(seen.found) << static_cast<int>(c.buttons);
        EXPECT_EQ(a, c.expectedAnswer);
        EXPECT_EQ(seen.buttons, c.expectedButtons);
        EXPECT_EQ(seen.defaultButton, c.expectedDefault);
        EXPECT_EQ(seen.icon, c.expectedIcon);
        EXPECT_EQ(seen.title, QStringLiteral("Gestor Ayuda"));
        EXPECT_EQ(seen.text, QStringLiteral("Declaración <b>303</b> & más"));
        EXPECT_EQ(seen.format, Qt::PlainText);   // shown as written, never as markup
    }
}

// A progress window stays above every other window: a box asked for while
// one is up must come above it, not under it; without one, a box is an
// ordinary window.
TEST(QtMessageBoxHandler, ABoxShownWhileAWindowStaysOnTopStaysOnTopToo)
{
    QtMessageBoxHandler handler;
    MessageRequest r;
    r.title = "Aviso";
    r.text = "Compruebe que la impresora tiene papel: la declaración ocupa varias hojas.";
    SeenBox seen;
    answerBox([&] { return handler.show(r); }, seen);
    ASSERT_TRUE(seen.found);
    EXPECT_FALSE(seen.staysOnTop);

    // A top-level window without a parent, shown without being modal: answerBox looks at the
    // active modal widget, so it still finds the box and not this window.
    QWidget encima(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    encima.resize(349, 124);
    encima.show();
    SeenBox conVentana;
    answerBox([&] { return handler.show(r); }, conVentana, {}, "caja_sobre_ventana_encima");
    ASSERT_TRUE(conVentana.found);
    EXPECT_TRUE(conVentana.staysOnTop);

    // Hidden, not destroyed: the window still exists and still has its flag, so the next box must
    // come out ordinary because the window is no longer visible.
    encima.hide();
    SeenBox despues;
    answerBox([&] { return handler.show(r); }, despues);
    EXPECT_FALSE(despues.staysOnTop);
}

TEST(QtMessageBoxHandler, GivesTheAnswerOfTheButtonClicked)
{
    QtMessageBoxHandler handler;
    MessageRequest r;
    r.buttons = MsgButtons::YesNoCancel;
    r.text = "¿Guardar los cambios?";
    SeenBox seen;
    // No is clicked because a box of these buttons closed without one answers Cancel. Had the
    // click been lost and the box rejected, the answer would differ.
    MsgAnswer a = answerBox([&] { return handler.show(r); }, seen,
                            [](QMessageBox& box) { return box.button(QMessageBox::No); });
    EXPECT_EQ(a, MsgAnswer::No);
}

TEST(QtMessageBoxHandler, ABoxClosedWithoutAButtonAnswersCancelWhenItHasOne)
{
    QtMessageBoxHandler handler;
    MessageRequest r;
    r.buttons = MsgButtons::OKCancel;
    r.text = "¿Continuar?";
    SeenBox seen;
    // The null returned here makes answerBox call reject() on the box instead of clicking.
    MsgAnswer a = answerBox([&] { return handler.show(r); }, seen, [](QMessageBox&) { return nullptr; });
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(a, MsgAnswer::Cancel);
}

TEST(QtMessageBoxHandler, ButtonsSpeakTheProgramsLanguage)
{
    // The labels are listed in the order in which the loop over Yes, No and Cancel reads them from
    // the box; the two lists are compared whole, so the orders must agree.
    struct LanguageCase {
        const char* code;
        QStringList labels;   // Yes, No, Cancel
    };
    const LanguageCase cases[] = {
        {"C", {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}},
        {"E", {QStringLiteral("Bai"), QStringLiteral("Ez"), QStringLiteral("Utzi")}},
    };
    QtMessageBoxHandler handler;
    for (const auto& c : cases) {
        // The language is a setting of the whole process, not of the request or the handler, so it
        // is set before each box is asked for.
        setMessageLanguage(c.code);
        MessageRequest r;
        r.buttons = MsgButtons::YesNoCancel;
        r.text = "¿Guardar los cambios?";
        QStringList seenLabels;
        SeenBox seen;
        answerBox([&] { return handler.show(r); }, seen, [&](QMessageBox& box) {
            // Read from inside the pick, while the box is up: SeenBox records which buttons there
            // are but not their labels.
            for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                seenLabels << box.button(which)->text();
            return box.button(QMessageBox::Cancel);
        });
        EXPECT_EQ(seenLabels, c.labels) << c.code;
    }
    // Put back to Spanish, since the tests that follow in this process would otherwise inherit the
    // last case's Basque.
    setMessageLanguage("C");
}

// A box worded in both languages (asked before the program knows its
// user's) has buttons that read in both, whatever language was set: each
// half of its text names buttons it has.
TEST(QtMessageBoxHandler, ABoxInBothLanguagesHasButtonsInBoth)
{
    // Here the box is asked for through the free functions, which reach whichever handler is
    // installed, so one has to be installed. The one it replaces is kept and put back at the end.
    auto previous = installMessageBoxHandler(std::make_shared<QtMessageBoxHandler>());
    for (const char* code : {"C", "E"}) {
        setMessageLanguage(code);
        MessageRequest r;
        r.icon = MsgIcon::Exclamation;
        r.buttons = MsgButtons::YesNo;
        r.defaultButton = MsgDefault::Second;
        r.text = "¿Desea empezar de nuevo? Si no, responda No.\n\nBerriro hasi nahi duzu? Bestela, erantzun Ez.";
        // The box in both languages goes first and the ordinary one second, so that a wording in
        // two languages outlasting its own box would show up in the labels of the next.
        for (bool ambos : {true, false}) {
            SCOPED_TRACE(std::string(code) + (ambos ? " both" : " one"));
            QStringList seenLabels;
            SeenBox seen;
            const MsgAnswer answer = answerBox(
                [&] { return ambos ? showMessageInBothLanguages(r) : showMessage(r); }, seen,
                [&](QMessageBox& box) {
                    for (auto which : {QMessageBox::Yes, QMessageBox::No}) seenLabels << box.button(which)->text();
                    // One picture is enough: the labels in both languages are the same under
                    // either code.
                    if (ambos && std::string(code) == "E")
                        EXPECT_TRUE(testing::saveWindowPicture(&box, "caja_dos_idiomas"));
                    return box.button(QMessageBox::No);
                });
            // In both languages the expected labels do not depend on the code; in one language
            // they follow it. Under "E", for example, Yes reads "Sí / Bai" in the first box and
            // "Bai" in the second.
            const QStringList esperadas =
                ambos ? QStringList{QStringLiteral("Sí / Bai"), QStringLiteral("No / Ez")}
                      : (std::string(code) == "E" ? QStringList{QStringLiteral("Bai"), QStringLiteral("Ez")}
                                                  : QStringList{QStringLiteral("Sí"), QStringLiteral("No")});
            EXPECT_EQ(seenLabels, esperadas);
            EXPECT_EQ(answer, MsgAnswer::No);
            // Once the box is answered, the state that asked for two languages must be off again,
            // for the ordinary box of the next round and for the next code.
            EXPECT_FALSE(boxInBothLanguages());
        }
    }
    installMessageBoxHandler(previous);
    setMessageLanguage("C");
}

// A run-time failure's description ("Overflow") is shown in the program's
// language, its details kept; the title is the step's own.
TEST(QtMessageBoxHandler, RunTimeDescriptionsAreShownInTheProgramsLanguage)
{
    // `raised` is the text as the failing step hands it over, `shown` what the user must read once
    // it has been put into the language of `code`.
    struct DescriptionCase {
        const char* code;
        const char* raised;
        QString shown;
    };
    // The rows cover a description that gains an explanation, one translated whole, one followed
    // by a detail (the path after the colon must come through untouched), and a text already in
    // Spanish that must be left as it is.
    const DescriptionCase cases[] = {
        {"C", "Overflow", QStringLiteral("Desbordamiento: el valor es demasiado grande")},
        {"E", "Division by zero", QStringLiteral("Zeroz zatitzea")},
        {"E", "File not found: /tmp/a.txt", QStringLiteral("Ez da fitxategia aurkitu: /tmp/a.txt")},
        {"C", "El importe no es válido.", QStringLiteral("El importe no es válido.")},
    };
    QtMessageBoxHandler handler;
    for (const auto& c : cases) {
        setMessageLanguage(c.code);
        MessageRequest r;
        r.title = "Tipo";
        r.text = c.raised;
        SeenBox seen;
        answerBox([&] { return handler.show(r); }, seen);
        EXPECT_TRUE(seen.found) << c.raised;
        EXPECT_EQ(seen.text, c.shown) << c.raised;
        // The title is not translated, even under "E", where the text beside it is.
        EXPECT_EQ(seen.title, QStringLiteral("Tipo"));
    }
    setMessageLanguage("C");
}

// The database's refusals met by a restore and an import, a restore's folder
// of another account or that cannot be read, and a file that is no program,
// read in the program's language (pictured).
TEST(QtMessageBoxHandler, DatabaseAndSystemTextsAreShownInTheProgramsLanguage)
{
    struct DescriptionCase {
        const char* code;
        const char* title;
        const char* raised;
        QString shown;
        const char* picture;
    };
    // These texts are used under both codes, or are long enough to hide the row they belong to.
    // The quoted names and paths inside them are data and must appear unchanged in every
    // translation.
    const char* const relacion =
        "You cannot add, change or delete a record because of a relationship with a record in another table.";
    const char* const nulo = "The field 'DECLARACIONES.MODELO' cannot contain a Null value. Enter a value in this field.";
    // Raised in Spanish already, so it is tried only under "E": the translation has to recognise
    // Spanish originals as well as English ones.
    const char* const campo = "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NUEVA'.";
    const char* const ini = "Cannot write \"/home/ane/.local/share/kovel/KOVEL09.INI\": No space left on device";
    // Also Spanish at the source. Under "C" the expected text is this same string, which shows
    // that nothing is altered when no translation is needed.
    const char* const otra = "La carpeta '/red/oficina/64102_TMPCS' es de otra cuenta de usuario: no se usa.";
    // A Spanish sentence ending in the system's English reason. Under "C" only the reason changes,
    // to "Permiso denegado"; under "E" both parts do, so the two are translated each on its own.
    const char* const ilegible = "No se puede leer la carpeta '/red/oficina/64102_TMPCS': Permission denied";
    // Each row also names its picture, ending in the code so that the Spanish and Basque boxes of
    // one text do not overwrite each other. In the copy's row the labels of the three lines are
    // translated while the paths and the CR LF line ends stay.
    const DescriptionCase cases[] = {
        {"C", "Copia Registro de Tablas", relacion,
         QStringLiteral("No se puede agregar, cambiar ni eliminar un registro porque está relacionado con un registro "
                        "de otra tabla."),
         "caja_relacion_C"},
        {"E", "Copia Registro de Tablas", relacion,
         QStringLiteral("Ezin da erregistro bat gehitu, aldatu edo ezabatu, beste taula bateko erregistro batekin "
                        "erlazionatuta dagoelako."),
         "caja_relacion_E"},
        {"C", "Copia Registro de Tablas", nulo,
         QStringLiteral("El campo 'DECLARACIONES.MODELO' no puede contener un valor nulo. Escriba un valor en este "
                        "campo."),
         "caja_nulo_C"},
        {"E", "Copia Registro de Tablas", nulo,
         QStringLiteral("'DECLARACIONES.MODELO' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."),
         "caja_nulo_E"},
        {"E", "Copia Registro de Tablas", campo,
         QStringLiteral("INSERT INTO instrukzioak eremu-izen ezezagun hau dauka: 'NUEVA'."), "caja_campo_E"},
        {"E", "booLanzarProceso", "Exec format error", QStringLiteral("Fitxategiak ez dauka programa baten formaturik"),
         "caja_no_programa_E"},
        // a setting a step relies on, on a full disk
        {"C", "Completar Instalacion", ini,
         QStringLiteral("No se puede escribir en \"/home/ane/.local/share/kovel/KOVEL09.INI\": No queda espacio en el "
                        "dispositivo"),
         "caja_ini_lleno_C"},
        {"E", "Completar Instalacion", ini,
         QStringLiteral("Ezin da \"/home/ane/.local/share/kovel/KOVEL09.INI\" fitxategian idatzi: Ez dago lekurik "
                        "gailuan"),
         "caja_ini_lleno_E"},
        // the reason after a copy's source and target
        {"E", "booCopiarFichero", "Origen: /D/ZEV1A2B.TMP\r\nDestino: /D/DEDIVE09.MDB\r\nError: Disk full",
         QStringLiteral("Jatorria: /D/ZEV1A2B.TMP\r\nHelmuga: /D/DEDIVE09.MDB\r\nErrorea: Diskoa beteta dago"),
         "caja_copia_E"},
        {"E", "Fichero INI",
         "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada 'COPIAS' de la "
         "sección 'PARAMETROS'",
         QStringLiteral("Errorea parametroen fitxategian. 0 baino handiagoa den zenbaki bat espero da 'PARAMETROS' "
                        "ataleko 'COPIAS' sarreran"),
         "caja_parametros_E"},
        // a restore's own expansion folder in the office's shared folder
        {"C", "Restaurar", otra, QString::fromUtf8(otra), "caja_carpeta_otra_cuenta_C"},
        {"E", "Restaurar", otra,
         QStringLiteral("'/red/oficina/64102_TMPCS' karpeta beste erabiltzaile-kontu batena da: ez da erabiltzen."),
         "caja_carpeta_otra_cuenta_E"},
        {"C", "Recomponer ficheros", ilegible,
         QStringLiteral("No se puede leer la carpeta '/red/oficina/64102_TMPCS': Permiso denegado"),
         "caja_carpeta_ilegible_C"},
        {"E", "Recomponer ficheros", ilegible,
         QStringLiteral("Ezin da '/red/oficina/64102_TMPCS' karpeta irakurri: Baimena ukatu da"),
         "caja_carpeta_ilegible_E"},
    };
    QtMessageBoxHandler handler;
    for (const auto& c : cases) {
        setMessageLanguage(c.code);
        MessageRequest r;
        r.title = c.title;
        r.text = c.raised;
        SeenBox seen;
        // The empty braces stand for no pick, so the default button closes the box after the
        // picture is taken.
        answerBox([&] { return handler.show(r); }, seen, {}, c.picture);
        EXPECT_TRUE(seen.found) << c.raised;
        EXPECT_EQ(seen.text, c.shown) << c.raised;
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
    }
    setMessageLanguage("C");
}

// A database path longer than the system allows is told as such, in the
// program's language, and the box wraps the path instead of growing past
// the screen (pictured).
TEST(QtMessageBoxHandler, APathTooLongIsToldSoAndTheBoxWrapsIt)
{
    // The loop adds 201 characters at a time to these 9 and stops at 3828; with the file name the
    // path has 3841, far over the 511 bytes named in the message. It holds no space, which the
    // search for its end below relies on.
    std::string ruta = "/home/ane";
    while (ruta.size() < 3800) ruta += "/" + std::string(200, 'D');
    ruta += "/DEDIVE09.MDB";
    const std::string dicho =
        "Cannot open the file '" + ruta + "': its path is longer than the system allows (at most 511 bytes).";
    // `shown` is the full translation with the whole path in it; the shortening that the box
    // applies is worked out from it further down.
    const struct {
        const char* code;
        std::string shown;
        const char* picture;
    } cases[] = {
        {"C", "No se puede abrir el archivo '" + ruta + "': su ruta es más larga de lo que admite el sistema (como "
              "mucho 511 bytes).", "caja_ruta_larga_C"},
        {"E", "Ezin da '" + ruta + "' fitxategia ireki: haren bidea sistemak onartzen duena baino luzeagoa da "
              "(gehienez 511 byte).", "caja_ruta_larga_E"},
    };
    // The available area leaves out what the desktop reserves, such as panels, so it is the room a
    // window really has.
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    QtMessageBoxHandler handler;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setMessageLanguage(c.code);
        MessageRequest r;
        r.title = "Nueva Versión";
        r.text = dicho;
        SeenBox seen;
        answerBox([&] { return handler.show(r); }, seen, {}, c.picture);
        ASSERT_TRUE(seen.found);
        // The places where the box may break the path are not letters; the
        // path, too long to be shown whole, keeps its beginning and its end.
        const QString shown = QString(seen.text).remove(QChar(0x200B));
        const QString whole = QString::fromStdString(c.shown);
        // Finds the path together with its opening quote. Were it missing, the positions taken
        // from it would mean nothing, hence the fatal check that follows.
        const qsizetype desde = whole.indexOf(QString::fromStdString("'" + ruta));
        ASSERT_GE(desde, 0);
        // The word runs to the next space, so it takes in the closing quote and, in Spanish, the
        // colon: 3844 characters there, 3843 in Basque.
        const qsizetype hasta = whole.indexOf(u' ', desde);
        const QString palabra = whole.mid(desde, hasta - desde);
        // Of that word the box keeps the first 160 characters, opening quote included, and the
        // last 300, closing punctuation included, joined by an ellipsis: 461 in all. The sentence
        // around it must be complete.
        EXPECT_EQ(shown, whole.left(desde) + palabra.left(160) + QChar(0x2026) + palabra.right(300) + whole.mid(hasta));
        EXPECT_LE(seen.size.width(), pantalla.width());
        EXPECT_LE(seen.size.height(), pantalla.height());
    }
    setMessageLanguage("C");
}

TEST(QtMessageBoxHandler, ABoxWithoutTitleTakesTheDefaultTitle)
{
    // The default title belongs to the whole process, so it is kept here and put back as soon as
    // the box is answered.
    std::string before = defaultMessageTitle();
    setDefaultMessageTitle("KOVEL09");
    QtMessageBoxHandler handler;
    MessageRequest r;
    r.text = "Sin título";
    SeenBox seen;
    answerBox([&] { return handler.show(r); }, seen);
    setDefaultMessageTitle(before);
    EXPECT_EQ(seen.title, QStringLiteral("KOVEL09"));
}

TEST(QtPlatform, InstallMakesShowMessageUseQtBoxesAndQtShellOpen)
{
    // Both handlers are taken out first, so that whatever answers below can only have been put
    // there by installQtPlatform(). Installing returns the handler that was in place, which is how
    // the earlier ones are kept.
    auto previousBoxes = installMessageBoxHandler(nullptr);
    auto previousShell = process::installShellOpenHandler(nullptr);
    installQtPlatform();

    SeenBox seen;
    MsgAnswer a = answerBox(
        [] { return showMessage(MsgIcon::Question, MsgButtons::YesNo, "Salir", "¿Desea salir del programa?"); },
        seen, {}, "qt_platform_question_box");
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(a, MsgAnswer::Yes);
    EXPECT_EQ(seen.title, QStringLiteral("Salir"));
    // Installing nothing hands back the current handler: one that is not empty proves that
    // installQtPlatform() had set it.
    EXPECT_TRUE(static_cast<bool>(process::installShellOpenHandler(nullptr)));

    installMessageBoxHandler(previousBoxes);
    process::installShellOpenHandler(previousShell);
}

// A web page that no program can open is told as a failure (xdg-open ends
// with an error at once); one that opens, or whose browser keeps xdg-open
// running, is opened.
TEST(QtPlatform, AWebPageNoProgramCanOpenIsAFailure)
{
    testing::ScratchFolder carpeta;
    const std::string bin = carpeta / "bin";
    std::filesystem::create_directories(bin);
    const char* pathAntes = std::getenv("PATH");
    // The test's folder goes first so that its xdg-open is found before a real one. The rest of
    // the path stays because the scripts themselves need dirname and sleep.
    const testing::ScopedEnv path("PATH", bin + ":" + (pathAntes ? pathAntes : "/usr/bin:/bin"));
    auto previousShell = process::installShellOpenHandler(nullptr);
    installQtPlatform();
    // Each script stands in for xdg-open: one fails at once, one succeeds after noting its
    // argument, and one is still running when the answer is due. The last counts as opened
    // although it would end with 4 later, so shellOpen cannot be waiting for it to finish.
    const struct {
        const char* guion;
        bool abierta;
    } casos[] = {
        {"#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n", false},
        {"#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/abierta\"\nexit 0\n", true},
        {"#!/bin/sh\nsleep 5\nexit 4\n", true},
    };
    for (const auto& c : casos) {
        testing::writeFile(bin + "/xdg-open", c.guion);
        // The script is run as a program by its name, so it needs the permission to execute as
        // well as its contents.
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        EXPECT_EQ(process::shellOpen("https://oficina.example/login?idioma=es"), c.abierta) << c.guion;
    }
    // Only the second script writes this file. It uses printf without a line end, so the
    // comparison is exact: the address arrived as a single argument, with its question mark and
    // equals sign intact.
    EXPECT_EQ(testing::readFile(bin + "/abierta"), "https://oficina.example/login?idioma=es");
    process::installShellOpenHandler(previousShell);
}

TEST(WindowPicture, SavesANonEmptyPngInTheArtifactsFolder)
{
    QMessageBox box(QMessageBox::Information, "Kovel", "Imagen de prueba");
    std::string path;
    // The name has a space and a slash on purpose: both must become underscores, as the file name
    // below shows, or the slash would lead into another folder. Fatal, since the checks after it
    // need the path.
    ASSERT_TRUE(testing::saveWindowPicture(&box, "window picture/test", &path));
    QFileInfo file(QString::fromStdString(path));
    EXPECT_TRUE(file.exists());
    EXPECT_GT(file.size(), 0);
    EXPECT_EQ(file.fileName(), QStringLiteral("window_picture_test.png"));
    // The folder is compared only when the environment names one; without it, the test checks just
    // that the picture exists, is not empty and has the right name.
    if (qEnvironmentVariableIsSet("KOVEL_TEST_ARTIFACTS")) {
        EXPECT_EQ(file.absolutePath(), QFileInfo(qEnvironmentVariable("KOVEL_TEST_ARTIFACTS")).absoluteFilePath());
    }
    QFile::remove(file.absoluteFilePath());
    EXPECT_FALSE(testing::saveWindowPicture(nullptr, "nada"));
}

// One box of each kind open when a request to end the program comes (the
// reaction of both programs: every event loop left), then the same box
// asked for again while the program unwinds: both get the answer that
// changes nothing, never the default button's. Exits 0 when they did.
struct EndCase {
    // One question and the single answer expected of it by every route: the box already open, a
    // later showMessage(), the handler called directly, and safeAnswer().
    MsgButtons buttons;
    MsgDefault which;
    bool asksToStop;
    MsgAnswer expected;
};

// Counts the message boxes shown while it lives.
class ShownBoxes : public QObject {
public:
    // A filter on the application object sees the events of every widget, so a box is counted
    // whoever creates it. Qt drops the filter when this object is destroyed.
    ShownBoxes() { QApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Counts the Show event itself, so even a box that appears and closes at once is noticed.
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) ++count;
        // Returning false lets each event go on to its receiver: the boxes are watched, not
        // altered.
        return false;
    }
    int count = 0;
};

// Runs in the death test's child process and ends it itself, so the handler it installs and the
// request it raises never reach the other tests.
[[noreturn]] void answerAfterEndRequest(const EndCase& c)
{
    ending::installEndRequest([](int signal) { QCoreApplication::exit(ending::exitCodeFor(signal)); });
    auto handler = std::make_shared<QtMessageBoxHandler>();
    installMessageBoxHandler(handler);
    MessageRequest r;
    r.buttons = c.buttons;
    r.defaultButton = c.which;
    r.asksToStop = c.asksToStop;
    r.text = "Se borrará el declarante y todas sus declaraciones. ¿Desea continuar?";
    QTimer timer;
    bool seen = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // `seen` is set before the signal is sent, so it goes out once however often the timer
        // fires. Nothing is clicked here: the open box can only be left through the request.
        if (!seen && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            ::kill(::getpid(), SIGTERM);
        }
    });
    timer.start(10);
    const MsgAnswer open = showMessage(r);
    timer.stop();
    // Created only now, after the first box has been answered, so that the count covers the later
    // request alone.
    ShownBoxes shown;
    const MsgAnswer later = showMessage(r);
    // Read before the handler is called directly, so it says whether showMessage() put up a box,
    // whatever that last call does.
    const int boxesShownAfter = shown.count;
    const MsgAnswer direct = handler->show(r);
    // The parent matches "seen 1" in this line, so a child in which no box ever came up fails even
    // before its answers are considered. The other numbers tell which route gave the wrong answer.
    std::cerr << "seen " << seen << ", open box " << static_cast<int>(open) << ", later box "
              << static_cast<int>(later) << ", shown after " << boxesShownAfter << ", handler after "
              << static_cast<int>(direct) << std::endl;
    // Ends the process at once, without running static destructors or exit handlers, so the code
    // the parent sees is the one decided here.
    std::_Exit(seen && open == c.expected && later == c.expected && direct == c.expected && boxesShownAfter == 0
                   ? 0
                   : 1);
}

TEST(QtMessageBoxHandlerDeathTest, AnEndRequestAnswersEveryBoxWithWhatChangesNothing)
{
    // Each case in a process of its own started afresh: the request is the
    // process's for the rest of its life.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The default button must not matter: YesNo gives No whether Yes or No is the default, and
    // AbortRetryIgnore gives Abort although Ignore is. Only asksToStop turns the answer to Yes,
    // because there it is going on that would change something. A box with OK alone has no other
    // answer to give.
    const EndCase cases[] = {
        {MsgButtons::YesNo, MsgDefault::First, false, MsgAnswer::No},
        {MsgButtons::YesNo, MsgDefault::Second, false, MsgAnswer::No},
        {MsgButtons::YesNo, MsgDefault::Second, true, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, MsgDefault::First, false, MsgAnswer::Cancel},
        {MsgButtons::OKCancel, MsgDefault::First, false, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, MsgDefault::First, false, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgDefault::Third, false, MsgAnswer::Abort},
        {MsgButtons::OK, MsgDefault::First, false, MsgAnswer::OK},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(answerAfterEndRequest(c), ::testing::ExitedWithCode(0), "seen 1")
            << "buttons " << static_cast<int>(c.buttons) << ", default " << static_cast<int>(c.which)
            << (c.asksToStop ? ", asks to stop" : "");
        MessageRequest r;
        r.buttons = c.buttons;
        r.defaultButton = c.which;
        r.asksToStop = c.asksToStop;
        // Asked in the parent, where no request to end has come: safeAnswer() depends on the
        // question alone, and must agree with what the child got from its boxes.
        EXPECT_EQ(safeAnswer(r), c.expected);
    }
}

} // namespace
} // namespace kovel
