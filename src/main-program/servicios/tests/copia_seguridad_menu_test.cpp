// End to end, in the real program offscreen: a backup made through the main
// window's "Hacer copia" item, a taxpayer added afterwards, and the restore
// through "Recuperar copia" (file window, contents report, Yes to its
// question) taking the work database back to the backup: the taxpayer is
// gone and the program says so with its "PAN" 34 text. Backups that lack a
// table, a column or a view the program needs are refused on the way, each
// with one box that names what is missing, and the work database stays as
// it was to the byte.
#include "build_paths.h"
#include "main-program/shell/tests/ventana_principal_prueba.h"
#include "main-program/commands/componentes.h"
#include "main-program/servicios/servicios_copia_seguridad.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"

#include "backup/tests/copia_prueba.h"
#include "backup/ventanas_copia.h"
#include "backup/windows/f_elegir.h"
#include "backup/windows/f_guardar.h"
#include "backup/windows/f_informe_cs.h"
#include "backup/windows/unidades_carpetas.h"
#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QClipboard>
#include <QTest>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

bool esperarCopia(const std::function<bool()>& hecho)
{
    return ventana_principal_prueba::esperarHasta(hecho, 10000);
}

class MenuCopiaSeguridad : public ::testing::Test {
protected:
    MenuCopiaSeguridad()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER))
    {
        // Every backup window that opens goes to the test's action.
        m_vigia.setInterval(10);
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            // The start-up notice is closed with Enter.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && std::string(modal->metaObject()->className()) == "F_ESCUDO" &&
                !modal->property("visto").isValid()) {
                modal->setProperty("visto", true);
                ventana_principal_prueba::cerrarEscudo(modal);
                ++m_escudos;
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const std::string clase = w->metaObject()->className();
                if (!w->isVisible() || w->property("visto").isValid() ||
                    (clase != "F_GUARDAR" && clase != "F_ELEGIR" && clase != "F_INFORME_CS"))
                    continue;
                w->setProperty("visto", true);
                m_vistas.push_back(clase);
                if (m_accion) m_accion(w);
            }
        });
    }
    ~MenuCopiaSeguridad() override
    {
        ventana_principal_prueba::cerrarPrograma(m_vigia);
        kovel::backup::Ventanas() = {};
        KOVEL_MAIN::InstalarVentanaPrincipal({});
    }

    // The program started with its main window and the backup services,
    // watched by the test, in `idioma`.
    bool arrancar(const std::string& idioma = "C")
    {
        comandos_mdi::Vaciar();
        shell::InstalarVentanas();
        servicios_copia_seguridad::Registrar();
        m_vigia.start();
        ZEG_FINI::booEscribirINI(m_carpeta / "KOVEL09.INI", "Instalacion", "Mostrar", "N");
        ZEG_FINI::booEscribirINI(m_carpeta / "KOVEL09.INI", "Opciones", "Idioma", idioma);
        const bool arrancado = KOVEL_MAIN::Main("");
        EXPECT_TRUE(arrancado) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        return arrancado && Mdi::principal();
    }

    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    kovel::testing::RecordingMessageBoxes m_cajas;
    QTimer m_vigia;
    std::vector<std::string> m_vistas;
    std::function<void(QWidget*)> m_accion;
    int m_escudos = 0;   // start-up notices closed
};

TEST_F(MenuCopiaSeguridad, SaveAddRestoreTakesTheWorkDatabaseBack)
{
    ASSERT_TRUE(arrancar());
    Mdi* mdi = Mdi::principal();
    auto* hacer = kovel::controls::findAction(mdi, "mnuHacerCop", 0);
    auto* recuperar = kovel::controls::findAction(mdi, "mnuRecuperarCop", 0);
    ASSERT_TRUE(hacer->isEnabled());
    ASSERT_TRUE(recuperar->isEnabled());
    const std::string trabajo = KOVEL_MAIN::strCarpetaTrabajo;

    // The save: the proposed name in the work folder.
    std::string propuesto;
    m_accion = [&](QWidget* w) {
        auto* f = static_cast<F_GUARDAR*>(w);
        propuesto = f->txtArchivo->text().toStdString();
        f->cmdAceptar->click();
    };
    m_cajas.clear();
    hacer->trigger();
    ASSERT_TRUE(esperarCopia([&] { return !m_cajas.boxes().empty(); }));
    EXPECT_EQ(propuesto, "Copia Seguridad IVA 2010");
    const std::string copia = trabajo + "/Copia Seguridad IVA 2010.ZEV";
    EXPECT_EQ(m_cajas.boxes().back().text, "Se ha realizado la copia de seguridad en el fichero: " + copia);
    ASSERT_TRUE(std::filesystem::exists(copia));

    // A taxpayer added after the backup.
    const std::string bd = trabajo + "/DEDIVE09.MDB";
    {
        auto base = kovel::testing::openOrFail(bd);
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Después de la copia')");
        base->close();
    }

    // The restore: the file, the report (pictured), Yes. The folder the
    // restore expands into is there while the file is chosen, and is not
    // offered.
    std::vector<std::string> carpetas;
    m_accion = [&](QWidget* w) {
        if (auto* e = qobject_cast<F_ELEGIR*>(w)) {
            EXPECT_TRUE(std::filesystem::is_directory(trabajo + "/_TMPCS"));
            EXPECT_EQ(e->Carpeta->strPath().toStdString(), trabajo);
            for (int i = 0; i < e->Carpeta->count(); ++i)
                carpetas.push_back(e->Carpeta->item(i)->text().trimmed().toStdString());
            kovel::testing::saveWindowPicture(e, "F_ELEGIR_desde_menu");
            for (int i = 0; i < e->Archivo->count(); ++i)
                if (e->Archivo->item(i)->text() == "Copia Seguridad IVA 2010.ZEV") {
                    e->Archivo->setCurrentRow(i);
                    emit e->Archivo->itemClicked(e->Archivo->item(i));
                }
            e->cmdAceptar->click();
        } else if (auto* r = qobject_cast<F_INFORME_CS*>(w)) {
            kovel::testing::saveWindowPicture(r, "F_INFORME_CS_desde_menu");
            m_cajas.answer(kovel::MsgAnswer::Yes);
            r->Cmd[0]->click();
        }
    };
    m_cajas.clear();
    m_vistas.clear();
    recuperar->trigger();
    ASSERT_TRUE(esperarCopia([&] { return m_cajas.boxes().size() >= 2; }));
    EXPECT_EQ(m_vistas, (std::vector<std::string>{"F_ELEGIR", "F_INFORME_CS"}));
    ASSERT_FALSE(carpetas.empty());
    EXPECT_EQ(std::count(carpetas.begin(), carpetas.end(), "_TMPCS"), 0) << ::testing::PrintToString(carpetas);
    EXPECT_EQ(m_cajas.boxes().back().text, "La copia de seguridad se ha recuperado correctamente.");
    auto base = kovel::testing::openOrFail(bd, false, true);
    EXPECT_EQ(kovel::testing::countRows(*base, "PERSONAS"), 0);
    EXPECT_FALSE(std::filesystem::exists(trabajo + "/_TMPCS"));
    EXPECT_TRUE(mdi->isEnabled());
}

// A key sent where the keyboard sends it: to the focused control of the
// active window.
void pulsar(QWidget* ventana, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    QApplication::processEvents();
    QWidget* destino = QApplication::focusWidget();
    QTest::keyClick(destino ? destino : ventana, tecla, mod);
    QApplication::processEvents();
}

// A backup named with nothing before its first point ("..\copia" typed in
// Spanish, "../../KOPIA" pasted in Basque) is saved as ".ZEV", the name cut
// at its first point; the restore window lists that file, and keys alone
// restore it: Tab to the file list, which selects the file, Return, and
// Aceptar's letter on the contents report.
TEST_F(MenuCopiaSeguridad, ABackupSavedAsDotZevIsListedAndRestoredByKeys)
{
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = idioma == "E";
        if (eus) ventana_principal_prueba::cerrarPrograma(m_vigia);
        m_cajas.clear();
        ASSERT_TRUE(arrancar(idioma));
        Mdi* mdi = Mdi::principal();
        // The main window active, as the keys need, and the notice its
        // first activation shows closed first.
        const int escudos = m_escudos;
        mdi->activateWindow();
        QApplication::setActiveWindow(mdi);
        ASSERT_TRUE(esperarCopia([&] { return m_escudos > escudos && !QApplication::activeModalWidget(); }));
        auto* hacer = kovel::controls::findAction(mdi, "mnuHacerCop", 0);
        auto* recuperar = kovel::controls::findAction(mdi, "mnuRecuperarCop", 0);
        const std::string trabajo = KOVEL_MAIN::strCarpetaTrabajo;
        const std::string copia = trabajo + "/.ZEV";
        std::filesystem::remove(copia);

        // The save: the name box reached by Tab, its proposal replaced by
        // the name typed or pasted, Return.
        std::string enfocado;
        m_accion = [&](QWidget* w) {
            auto* f = static_cast<F_GUARDAR*>(w);
            pulsar(f, Qt::Key_Tab);
            pulsar(f, Qt::Key_Tab);
            enfocado = QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
            pulsar(f, Qt::Key_A, Qt::ControlModifier);
            if (eus) {
                QGuiApplication::clipboard()->setText("../../KOPIA");
                pulsar(f, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(QApplication::focusWidget(), "..\\copia");
            }
            pulsar(f, Qt::Key_Return);
            if (f->isVisible()) {
                ADD_FAILURE() << "the keys did not accept: " << f->txtArchivo->text().toStdString() << " focus "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                              : std::string("none"));
                f->cmdCancelar->click();
            }
        };
        hacer->trigger();
        ASSERT_TRUE(esperarCopia([&] { return !m_cajas.boxes().empty(); }));
        EXPECT_EQ(enfocado, "txtArchivo");
        ASSERT_EQ(m_cajas.boxes().size(), 1u) << m_cajas.boxes().back().text;
        EXPECT_EQ(m_cajas.boxes().back().text, (eus ? "Segurtasun-kopia fitxategi honetan egin da: "
                                                    : "Se ha realizado la copia de seguridad en el fichero: ") +
                                                   copia);
        ASSERT_TRUE(std::filesystem::is_regular_file(copia));

        // A taxpayer added after the backup.
        const std::string bd = trabajo + "/DEDIVE09.MDB";
        {
            auto base = kovel::testing::openOrFail(bd);
            kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Después de la copia')");
            base->close();
        }

        // The restore by keys: ".ZEV" listed, the list reached by Tab
        // selects it, Return accepts; the report's Aceptar by its letter.
        std::vector<std::string> listados;
        std::string seleccionado;
        m_accion = [&](QWidget* w) {
            if (auto* e = qobject_cast<F_ELEGIR*>(w)) {
                for (int i = 0; i < e->Archivo->count(); ++i) listados.push_back(e->Archivo->item(i)->text().toStdString());
                pulsar(e, Qt::Key_Tab);
                pulsar(e, Qt::Key_Tab);
                if (!e->Archivo->selectedItems().isEmpty())
                    seleccionado = e->Archivo->selectedItems().front()->text().toStdString();
                kovel::testing::saveWindowPicture(e, "F_ELEGIR_punto_ZEV_" + idioma);
                pulsar(e, Qt::Key_Return);
                if (e->isVisible()) {
                    ADD_FAILURE() << "Return did not accept";
                    e->cmdCancelar->click();
                }
            } else if (auto* r = qobject_cast<F_INFORME_CS*>(w)) {
                m_cajas.answer(kovel::MsgAnswer::Yes);
                pulsar(r, eus ? Qt::Key_O : Qt::Key_A, Qt::AltModifier);
                // The letter presses the button as a click shown for a moment.
                for (int i = 0; i < 100 && r->isVisible() && m_cajas.boxes().empty(); ++i) QTest::qWait(10);
                if (r->isVisible() && m_cajas.boxes().empty()) {
                    ADD_FAILURE() << "the letter did not press Aceptar";
                    r->Cmd[1]->click();
                }
            }
        };
        m_cajas.clear();
        m_vistas.clear();
        recuperar->trigger();
        ASSERT_TRUE(esperarCopia([&] { return m_cajas.boxes().size() >= 2 && mdi->isEnabled(); }))
            << ::testing::PrintToString(m_vistas);
        EXPECT_EQ(m_vistas, (std::vector<std::string>{"F_ELEGIR", "F_INFORME_CS"}));
        EXPECT_NE(std::find(listados.begin(), listados.end(), ".ZEV"), listados.end())
            << ::testing::PrintToString(listados);
        EXPECT_EQ(seleccionado, ".ZEV");
        EXPECT_EQ(m_cajas.boxes().back().text, eus ? "Segurtasun-kopia behar bezala berreskuratu da."
                                                   : "La copia de seguridad se ha recuperado correctamente.");
        auto base = kovel::testing::openOrFail(bd, false, true);
        EXPECT_EQ(kovel::testing::scalar(*base, "SELECT COUNT(*) FROM PERSONAS WHERE NIF = '00000001R'").toText(), "0");
        EXPECT_TRUE(mdi->isEnabled());
    }
}

TEST_F(MenuCopiaSeguridad, ABackupLackingWhatTheProgramNeedsIsRefusedWithOneBoxAndNothingReplaced)
{
    ASSERT_TRUE(arrancar());
    Mdi* mdi = Mdi::principal();
    QAction* recuperar = kovel::controls::findAction(mdi, "mnuRecuperarCop", 0);
    ASSERT_TRUE(recuperar->isEnabled());
    const std::string trabajo = KOVEL_MAIN::strCarpetaTrabajo;
    const std::string bd = trabajo + "/DEDIVE09.MDB";

    // A good backup of the work database as the program left it, then a
    // taxpayer added.
    copia_prueba::escribirCopiaDe(bd, trabajo + "/Buena.ZEV");
    {
        auto base = kovel::testing::openOrFail(bd);
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Después de la copia')");
        base->close();
    }

    // The file chosen in F_ELEGIR; a report, were one shown, is accepted
    // with Yes, as a user who trusts the backup would.
    std::string elegida;
    m_accion = [&](QWidget* w) {
        if (auto* e = qobject_cast<F_ELEGIR*>(w)) {
            for (int i = 0; i < e->Archivo->count(); ++i)
                if (e->Archivo->item(i)->text().toStdString() == elegida) {
                    e->Archivo->setCurrentRow(i);
                    emit e->Archivo->itemClicked(e->Archivo->item(i));
                }
            e->cmdAceptar->click();
        } else if (auto* r = qobject_cast<F_INFORME_CS*>(w)) {
            m_cajas.answer(kovel::MsgAnswer::Yes);
            r->Cmd[0]->click();
        }
    };
    auto restaurar = [&](const std::string& fichero) {
        elegida = fichero;
        m_cajas.clear();
        m_vistas.clear();
        recuperar->trigger();
        EXPECT_TRUE(esperarCopia([&] { return !m_cajas.boxes().empty() && mdi->isEnabled(); }));
        // Time for a second box, were there one.
        ventana_principal_prueba::esperarHasta([] { return false; }, 300);
    };

    // The program started again in `idioma`, its work database as it is.
    std::string antes;
    const auto arrancarEn = [&](const std::string& idioma) {
        ventana_principal_prueba::cerrarPrograma(m_vigia);
        m_cajas.clear();
        ASSERT_TRUE(arrancar(idioma));
        mdi = Mdi::principal();
        recuperar = kovel::controls::findAction(mdi, "mnuRecuperarCop", 0);
        antes = kovel::testing::readFile(bd);
    };

    // Each refused with its one box (no report, no success after it), in
    // either language.
    std::set<std::string> retratadas;
    antes = kovel::testing::readFile(bd);
    for (const std::string idioma : {"C", "E"}) {
        if (idioma == "E") arrancarEn(idioma);
        ASSERT_NE(mdi, nullptr);
        for (const auto& c : copia_prueba::copiasIncompletas()) {
            SCOPED_TRACE(std::string(c.caso) + " " + idioma);
            copia_prueba::escribirCopiaIncompleta(c, bd, m_carpeta / "incompleta.mdb", trabajo + "/Incompleta.ZEV");
            restaurar("Incompleta.ZEV");
            EXPECT_EQ(m_vistas, std::vector<std::string>{"F_ELEGIR"});
            ASSERT_EQ(m_cajas.boxes().size(), 1u) << (m_cajas.boxes().empty() ? "no box" : m_cajas.boxes().back().text);
            EXPECT_EQ(m_cajas.boxes()[0].text, copia_prueba::textoIncompleta(c, idioma));
            EXPECT_EQ(m_cajas.boxes()[0].title, "ZEV");
            EXPECT_TRUE(kovel::testing::readFile(bd) == antes) << "the work database changed";
            EXPECT_FALSE(std::filesystem::exists(trabajo + "/_TMPCS"));
            EXPECT_TRUE(mdi->isEnabled());
            // One picture of a missing object's refusal, one of a column, one
            // of a table and one of a view declared otherwise, one of an
            // object of its own (and one whose name only looks like ours)
            // and one of a version's.
            const std::string retrato = c.objetos          ? "restaurar_copia_desmesurada"
                                        : !c.faltaC        ? "restaurar_copia_sin_version"
                                        : c.danada         ? "restaurar_copia_danada"
                                        : c.ajena          ? (std::strlen(c.faltaC) > 100 ? "restaurar_copia_nombre_largo"
                                                              : c.faltaC[0] == '\''          ? "restaurar_copia_ajena_parecida"
                                                                                             : "restaurar_copia_ajena")
                                        : c.otraDefinicion ? (std::string(c.faltaC).rfind("la tabla", 0) == 0
                                                                  ? "restaurar_copia_tabla_definida"
                                                              : std::string(c.faltaC).rfind("la consulta", 0) == 0
                                                                  ? "restaurar_copia_consulta_definida"
                                                                  : "restaurar_copia_columna_definida")
                                                           : "restaurar_copia_incompleta";
            if (idioma == "C" && retratadas.insert(retrato).second) {
                // Whole on the screen, its button within reach.
                const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
                const auto cabe = [&](const std::string& ruta) {
                    const QImage imagen(QString::fromStdString(ruta));
                    EXPECT_FALSE(imagen.isNull()) << ruta;
                    EXPECT_LE(imagen.width(), pantalla.width()) << ruta;
                    EXPECT_LE(imagen.height(), pantalla.height() / 2) << ruta;
                };
                kovel::MessageRequest caja = m_cajas.boxes()[0];
                std::string ruta;
                EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(caja, "C", retrato + "_C", &ruta));
                cabe(ruta);
                caja.text = copia_prueba::textoIncompleta(c, "E");
                EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(caja, "E", retrato + "_E", &ruta));
                cabe(ruta);
            }
        }
    }
    {
        auto base = kovel::testing::openOrFail(bd, false, true);
        EXPECT_EQ(kovel::testing::countRows(*base, "PERSONAS"), 1);
    }
    arrancarEn("C");

    // Good backups still come back: one of the work database's design, and
    // one of the design before it (without a column added since), its rows
    // carried into the work design.
    {
        const std::string vieja = m_carpeta / "anterior.mdb";
        std::filesystem::copy_file(bd, vieja);
        auto base = kovel::testing::openOrFail(vieja);
        copia_prueba::anterior(*base);
        kovel::testing::run(*base, "DELETE FROM PERSONAS");
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000002W', 'De la versión anterior')");
        copia_prueba::quitarColumna(*base, "PERSONAS", "EMAIL");
        base->close();
        copia_prueba::escribirCopiaDe(vieja, trabajo + "/Anterior.ZEV");
    }
    // And one of the program's design written in lower case.
    {
        const std::string otra = m_carpeta / "otra.mdb";
        std::filesystem::copy_file(bd, otra);
        auto base = kovel::testing::openOrFail(otra);
        kovel::testing::run(*base, "DELETE FROM PERSONAS");
        copia_prueba::reescribirDefinicion(*base, "PERSONAS", "NIF            TEXT COLLATE NOCASE NOT NULL PRIMARY KEY",
                                           "nif text collate nocase not null primary key");
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000003A', 'En minúsculas')");
        base->close();
        copia_prueba::escribirCopiaDe(otra, trabajo + "/Otra.ZEV");
    }
    // And one left in write-ahead mode whose bank details view carries a
    // comment of its own: the engine's journal mode is no part of the
    // design, nor is a comment.
    {
        const std::string wal = m_carpeta / "wal.mdb";
        std::filesystem::copy_file(bd, wal);
        auto base = kovel::testing::openOrFail(wal);
        kovel::testing::run(*base, "DELETE FROM PERSONAS");
        copia_prueba::reescribirDefinicion(*base, "DATOS_BANCARIOS", "DATOS_BANCARIOS AS",
                                           "DATOS_BANCARIOS AS -- los datos del banco\n");
        kovel::testing::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000004G', 'En otro modo')");
        base->close();
        std::string bytes = kovel::testing::readFile(wal);
        bytes[18] = bytes[19] = '\x02';
        kovel::testing::writeFile(wal, bytes);
        copia_prueba::escribirCopiaDe(wal, trabajo + "/Wal.ZEV");
    }
    const struct {
        const char* fichero;
        const char* declarantes;
    } buenas[] = {{"Buena.ZEV", ""}, {"Anterior.ZEV", "00000002W"}, {"Otra.ZEV", "00000003A"},
                  {"Wal.ZEV", "00000004G"}, {"Buena.ZEV", ""}};
    for (const auto& b : buenas) {
        SCOPED_TRACE(b.fichero);
        restaurar(b.fichero);
        EXPECT_EQ(m_vistas, (std::vector<std::string>{"F_ELEGIR", "F_INFORME_CS"}));
        ASSERT_EQ(m_cajas.boxes().size(), 2u) << m_cajas.boxes().front().text;
        EXPECT_EQ(m_cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
        EXPECT_EQ(m_cajas.boxes()[1].text, "La copia de seguridad se ha recuperado correctamente.");
        auto base = kovel::testing::openOrFail(bd, false, true);
        EXPECT_EQ(kovel::testing::scalar(*base, "SELECT COALESCE(GROUP_CONCAT(NIF), '') FROM PERSONAS").toText(),
                  b.declarantes);
        // The work database is never left in write-ahead mode.
        EXPECT_EQ(kovel::testing::readFile(bd).substr(18, 2), std::string("\x01\x01", 2));
    }

    // And the program starts again on it without a word.
    ventana_principal_prueba::cerrarPrograma(m_vigia);
    m_cajas.clear();
    ASSERT_TRUE(arrancar());
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
    ASSERT_NE(Mdi::principal(), nullptr);
    EXPECT_EQ(KOVEL_MAIN::strCarpetaTrabajo, trabajo);
}

} // namespace
