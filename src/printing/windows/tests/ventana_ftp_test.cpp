// The FTP transfer window, shown for real during a transfer that the
// loopback server never answers: its picture is taken mid-transfer.
#include "servidor_ftp_prueba.h"

#include "platform/testing/captions_fit.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "printing/cls_ftp.h"
#include "printing/f_ftp.h"
#include "printing/traza.h"
#include "printing/windows/ventana_ftp.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds the transfer window among the application's top-level widgets by object name, counting it
// only while visible. The test uses this twice: from a timer that fires while the transfer call is
// still waiting, and again after the call returns, when no such window may be left.
QWidget* ventanaFTPVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "F_FTP" && w->isVisible())
            return w;
    return nullptr;
}

TEST(VentanaFTPPrueba, ShowsTheFolderBeingFetchedAndTheTransferPictureMidTransfer)
{
    kovel::testing::ScratchFolder carpeta;
    ServidorFTPPrueba servidor(carpeta / "servidor");
    ASSERT_TRUE(servidor.enMarcha());
    servidor.publicar("FORMULARIOS/LENTO.ZEL", "nunca llega");
    kovel::testing::RecordingMessageBoxes cajas;
    // Passing null is how the factory in place is obtained; it is put back at the end so that
    // later tests do not open real windows.
    const auto anterior = instalarFabricaVistaFTP(nullptr);
    impresion::instalarVentanaFTP();

    clsFTP trabajo;
    trabajo.strURL = servidor.direccion();
    trabajo.strUsuario = ServidorFTPPrueba::kUsuario;
    trabajo.strPassword = ServidorFTPPrueba::kClave;
    // The wait must outlast the 1300 ms timer below, or the window could be gone before it is
    // looked at.
    trabajo.intSegundosEspera = 2;
    trabajo.AgregarArchivo("P1.WMF", "FORMULARIOS\\R2", carpeta / "local", false);
    trabajo.AgregarArchivo("LENTO.ZEL", "FORMULARIOS", carpeta / "local", true);

    // The starting values are the opposite of what is expected, so the checks fail if the timer
    // finds no window.
    QString texto;
    bool imagen0 = true, imagen1 = false, guardada = false;
    std::vector<std::string> cortados = {"no mirado"};
    // Set before the blocking call, because the look at the window has to happen from inside it.
    QTimer::singleShot(1300, [&] {
        QWidget* v = ventanaFTPVisible();
        if (!v)
            return;
        texto = v->findChild<QLabel*>("lblMensaje")->text();
        imagen0 = v->findChild<QLabel*>("imgProceso_0")->isVisible();
        imagen1 = v->findChild<QLabel*>("imgProceso_1")->isVisible();
        cortados = kovel::testing::captionsCut(v);
        guardada = kovel::testing::saveWindowPicture(v, "ventana_ftp_transfiriendo");
    });
    kovel::CollectionPtr traza;
    bool realizado = false;
    // The job reports failure because LENTO.ZEL never arrives.
    EXPECT_FALSE(trabajo.booRecuperarArchivos(false, realizado, "", traza));
    EXPECT_EQ(texto, "Recuperando \\FORMULARIOS ...");
    EXPECT_FALSE(imagen0);
    EXPECT_TRUE(imagen1);
    EXPECT_TRUE(cortados.empty());
    EXPECT_TRUE(guardada);
    // The window is gone once the job returns.
    EXPECT_EQ(ventanaFTPVisible(), nullptr);
    instalarFabricaVistaFTP(anterior);
}

} // namespace
