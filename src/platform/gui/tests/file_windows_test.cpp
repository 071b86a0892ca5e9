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
#include "platform/testing/fuse_mount.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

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
        int apartadas;   // lists of files set aside by this window
    } casos[] = {
        // Qt lists the folders above the one it shows too, and those of
        // its history (from one window to the next): first a folder that
        // holds no such mount point, nor any above it.
        {"open, in a folder that answers", "C", false, aparte, 0},
        {"open, beside the mount", "C", false, junto, 1},
        {"save, beside the mount", "E", true, dir / "Nuevo.QMX", 1},
        {"open, in a folder that answers, the other in its history", "E", false, aparte, 1},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(kovel::installQtTranslations(c.idioma));
        const int antes = kovel::file_windows::keptAside();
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
        EXPECT_EQ(kovel::file_windows::keptAside() - antes, c.apartadas);
    }
    ASSERT_TRUE(kovel::installQtTranslations("C"));
}

} // namespace
