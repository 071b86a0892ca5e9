// The program's file windows beside a mounted volume that does not answer (a
// FUSE daemon stopped before the window opens, its mount point in the folder
// the window lists): the window opens, a file is chosen in it (typed: Qt
// lists none of that folder's files while its listing waits on the mount
// point) and the window goes within the bound, its list of files set aside
// rather than waited for (Qt's listing thread waits on the mount point, and
// destroying the window would wait for it); beside a folder that answers
// nothing is set aside. Pictured in both languages.
#include "platform/gui/file_windows.h"

#include "platform/gui/qt_translations.h"
#include "platform/testing/eventually.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "platform/volumes.h"

#include <QThreadPool>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using Reloj = std::chrono::steady_clock;

// Once the file window is up and has listed `p_strNombre` (or has had a
// second to, which Qt's listing of a folder that holds a mount point that
// does not answer never does: the name is typed then), it is pictured and
// the file chosen in it as the user does.
void elegirCuandoSeListe(const QString& p_strNombre, const std::string& p_strFoto, bool* p_booListado)
{
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(50);
    auto inicio = std::make_shared<Reloj::time_point>(Reloj::now());
    QObject::connect(reloj, &QTimer::timeout, reloj, [=] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        auto* vista = dialogo->findChild<QTreeView*>("treeView");
        bool listado = false;
        if (vista && vista->model())
            for (int i = 0; i < vista->model()->rowCount(vista->rootIndex()); ++i)
                listado = listado || vista->model()->index(i, 0, vista->rootIndex()).data().toString() == p_strNombre;
        if (!listado && Reloj::now() - *inicio < std::chrono::seconds(1)) return;
        *p_booListado = listado;
        t::saveWindowPicture(dialogo, p_strFoto);
        dialogo->selectFile(p_strNombre);
        if (auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(p_strNombre);
        QTimer::singleShot(0, dialogo, &QDialog::accept);
        reloj->deleteLater();
    });
    reloj->start();
}

TEST(VentanasFichero, AVolumeThatDoesNotAnswerNeverHoldsThemUp)
{
    t::ScratchFolder dir, otra;
    const std::string junto = dir.write("Intercambio.QMX", "x");
    const std::string aparte = otra.write("Intercambio.QMX", "x");
    t::FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << t::kFuseMountSkipped;
    montaje.stop();
    const struct {
        const char* caso;
        const char* idioma;
        bool guardar;
        std::string fichero;
        int apartadas;   // windows set aside after this one: one at most for the mount
    } casos[] = {
        // Qt lists the folders above the one it shows too, and those of
        // its history (from one window to the next): first a folder that
        // holds no such mount point, nor any above it.
        {"open, in a folder that answers", "C", false, aparte, 0},
        {"open, beside the mount", "C", false, junto, 1},
        // Each later window beside the mount, or listing it through the
        // folder the last one showed, is the one set aside, taken again.
        {"save, beside the mount", "E", true, dir / "Nuevo.QMX", 1},
        {"open, in a folder that answers, the other in its history", "E", false, aparte, 1},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(kovel::installQtTranslations(c.idioma));
        const QString carpeta = QString::fromStdString(fs::path(c.fichero).parent_path().string());
        bool listado = false;
        elegirCuandoSeListe(QString::fromStdString(fs::path(c.fichero).filename().string()), "ventana_fichero_sin_respuesta_" + std::to_string(++n) + "_" + c.idioma,
                            &listado);
        const auto inicio = Reloj::now();
        const QString elegido =
            c.guardar ? kovel::file_windows::saveFileName(nullptr, "Guardar", carpeta, "Intercambio (*.QMX)")
                      : kovel::file_windows::openFileName(nullptr, {}, carpeta, "Intercambio (*.QMX);;Todos (*)");
        const auto tardado = Reloj::now() - inicio;
        if (c.apartadas == 0) EXPECT_TRUE(listado) << "the folder was listed";
        EXPECT_EQ(elegido.toStdString(), (fs::canonical(carpeta.toStdString()) / fs::path(c.fichero).filename()).string());
        // Listing, then going: the bound of the question and a margin.
        EXPECT_LT(tardado, std::chrono::seconds(4));
        // A folder that answers, but later than the question's bound (a
        // loaded machine's disk), has its window set aside too, until the
        // next look finds it answering; the mount's stays.
        EXPECT_TRUE(t::eventually(
            [&] {
                QCoreApplication::processEvents();
                return kovel::file_windows::keptAside() == c.apartadas;
            },
            std::chrono::seconds(30)))
            << kovel::file_windows::keptAside() << " set aside";
    }
    ASSERT_TRUE(kovel::installQtTranslations("C"));
}

} // namespace

namespace more {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using Reloj = std::chrono::steady_clock;

int entradas(const char* p_strCarpeta)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(p_strCarpeta)) ++n;
    return n;
}
int hilos() { return entradas("/proc/self/task"); }
// Qt's type database maps its cache file once for the whole process, the
// first time a window asks a file's type: not the window's.
int descriptores()
{
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec).string().rfind("/usr/share/mime/", 0) != 0) ++n;
    }
    return n;
}

// Runs the events until `hecho` says yes, or `limite` has passed.
bool hastaQue(const std::function<bool()>& hecho, std::chrono::milliseconds limite)
{
    const auto fin = Reloj::now() + limite;
    while (!hecho()) {
        if (Reloj::now() > fin) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Once a file window is up, `p_accion` is done to it (once).
void alAbrirse(std::function<void(QFileDialog*)> p_accion)
{
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(20);
    QObject::connect(reloj, &QTimer::timeout, reloj, [=] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        p_accion(dialogo);
    });
    reloj->start();
}

// Nothing set aside from an earlier test: the mounts it stopped answer by
// now, and what it set aside goes within the check's interval.
void nadaApartado()
{
    ASSERT_TRUE(hastaQue([] { return kovel::file_windows::keptAside() == 0; }, std::chrono::seconds(5)));
}

// The name of a file inside a mount that does not answer, typed letter by
// letter into the file name box of each window: the typing goes on as it
// is typed, and then Escape and Cancelar close the window at once, while
// the window's OK (Return in the box, or accept()) answers within the bound
// with the box that tells the name does not answer, and the window stays.
TEST(VentanasFichero, TypingANameInsideAVolumeThatDoesNotAnswerNeverHoldsThemUp)
{
    nadaApartado();
    t::ScratchFolder dir;
    dir.write("Intercambio.QMX", "x");
    t::FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << t::kFuseMountSkipped;
    montaje.stop(std::chrono::seconds(15));
    const std::string muerto = (fs::canonical(dir.path()) / "red" / "COPIA.QMX").string();
    const struct {
        const char* caso;
        const char* idioma;
        bool guardar;
        const char* salida;   // "Escape", "Cancelar", "Aceptar" (then Escape), "accept()" (then Cancelar)
    } casos[] = {
        {"open, Escape", "C", false, "Escape"},
        {"save, Cancelar", "E", true, "Cancelar"},
        {"open, Return in the box", "C", false, "Aceptar"},
        {"save, accept()", "E", true, "accept()"},
        {"save, Return in the box", "C", true, "Aceptar"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(kovel::installQtTranslations(c.idioma));
        t::RecordingMessageBoxes cajas;
        std::chrono::nanoseconds tecleo{}, respuesta{}, cierre{};
        bool aunAbierta = false, okHabilitado = false;
        const std::string foto = "ventana_fichero_nombre_sin_respuesta_" + std::to_string(++n) + "_" + c.idioma;
        alAbrirse([&](QFileDialog* d) {
            auto* nombre = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nombre, nullptr);
            nombre->setFocus();
            auto inicio = Reloj::now();
            for (const QChar letra : QString::fromStdString(muerto)) QTest::keyClicks(nombre, QString(letra));
            tecleo = Reloj::now() - inicio;
            const std::string salida = c.salida;
            if (salida == "Aceptar" || salida == "accept()") {
                inicio = Reloj::now();
                if (salida == "Aceptar") QTest::keyClick(nombre, Qt::Key_Return);
                else static_cast<QDialog*>(d)->accept();
                respuesta = Reloj::now() - inicio;
                aunAbierta = d->isVisible();
                // OK stays there to be pressed, and tell it again.
                auto* caja = d->findChild<QDialogButtonBox*>("buttonBox");
                okHabilitado = caja->button(c.guardar ? QDialogButtonBox::Save : QDialogButtonBox::Open)->isEnabled();
                t::saveWindowPicture(d, foto);
            }
            inicio = Reloj::now();
            auto* botones = d->findChild<QDialogButtonBox*>("buttonBox");
            if (salida == "Cancelar" || salida == "accept()") botones->button(QDialogButtonBox::Cancel)->click();
            else QTest::keyClick(nombre, Qt::Key_Escape);
            cierre = Reloj::now() - inicio;
        });
        const auto inicio = Reloj::now();
        const QString elegido = c.guardar ? kovel::file_windows::saveFileName(nullptr, "Guardar", QString::fromStdString(dir.path()), "Intercambio (*.QMX)")
                                          : kovel::file_windows::openFileName(nullptr, {}, QString::fromStdString(dir.path()), "Intercambio (*.QMX)");
        const auto total = Reloj::now() - inicio;
        EXPECT_TRUE(elegido.isEmpty()) << elegido.toStdString();
        // Each letter at once; a question out is waited for on a thread of
        // its own. What each bound tells apart: a window held up by the
        // mount, for a question's bound at each of the name's letters (the
        // typing), for a question's bound (the close), or until the mount
        // answers again, 15 s after it stopped (the OK, the whole window).
        const auto letras = static_cast<int>(muerto.size());
        EXPECT_LT(tecleo, kovel::volumes::kBound * letras / 4);
        EXPECT_LT(cierre, kovel::volumes::kBound);
        EXPECT_LT(total, std::chrono::seconds(10));
        const std::string salida = c.salida;
        if (salida == "Aceptar" || salida == "accept()") {
            EXPECT_LT(respuesta, kovel::volumes::kBound + std::chrono::seconds(5));
            EXPECT_TRUE(aunAbierta);
            EXPECT_TRUE(okHabilitado);
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].text, std::string(kovel::volumes::kNotAnswering) + ": " + muerto);
        } else {
            EXPECT_TRUE(cajas.boxes().empty());
        }
    }
    ASSERT_TRUE(kovel::installQtTranslations("C"));
}

// Fifty windows opened and closed beside a mount that does not answer keep
// at most one window aside (one listing that waits for the mount: one
// thread, a few descriptors), and it goes as soon as the mount answers.
TEST(VentanasFichero, FiftyWindowsBesideAVolumeThatDoesNotAnswerKeepOneListingAside)
{
    nadaApartado();
    t::ScratchFolder dir;
    dir.write("Intercambio.QMX", "x");
    t::FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << t::kFuseMountSkipped;
    montaje.stop();
    // Qt's own pool of threads (file icons and types, asked beside the
    // window) keeps an idle thread for half a minute whoever started it:
    // at once here, so what stays is what the windows keep.
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    const int hilosAntes = hilos();
    const int descriptoresAntes = descriptores();
    const auto inicio = Reloj::now();
    for (int i = 0; i < 50; ++i) {
        alAbrirse([](QFileDialog* d) { d->reject(); });
        const QString elegido = i % 2 ? kovel::file_windows::saveFileName(nullptr, "Guardar", QString::fromStdString(dir.path()), "Intercambio (*.QMX)")
                                      : kovel::file_windows::openFileName(nullptr, {}, QString::fromStdString(dir.path()), "Intercambio (*.QMX)");
        EXPECT_TRUE(elegido.isEmpty());
        ASSERT_LE(kovel::file_windows::keptAside(), 1) << "window " << i;
    }
    EXPECT_LT(Reloj::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(kovel::file_windows::keptAside(), 1);
    // The window's listing and the question about the mount point, each
    // waiting for the mount.
    hastaQue([&] { return hilos() - hilosAntes <= 3 && descriptores() - descriptoresAntes <= 6; },
             std::chrono::seconds(1));
    EXPECT_LE(hilos() - hilosAntes, 3);
    EXPECT_LE(descriptores() - descriptoresAntes, 6);
    montaje.resume();
    EXPECT_TRUE(hastaQue([] { return kovel::file_windows::keptAside() == 0; }, std::chrono::seconds(4)));
    EXPECT_TRUE(hastaQue([&] { return hilos() <= hilosAntes && descriptores() <= descriptoresAntes; },
                         std::chrono::seconds(4)))
        << hilos() << " threads, " << descriptores() << " descriptors";
}

} // namespace more
