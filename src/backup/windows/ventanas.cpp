// The backup library's windows, installed (see ventanas.h).
#include "backup/windows/ventanas.h"

#include "backup/ventanas_copia.h"
#include "backup/windows/f_elegir.h"
#include "backup/windows/f_guardar.h"
#include "backup/windows/f_informe_cs.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace kovel::backup::ventanas {

// Hands the backup library its dialogs and its wait cursor by storing four handlers in the object
// that Ventanas() returns by reference. Each dialog handler builds its window on the stack, fills
// in the texts and defaults, waits until it closes and only then reads the result from it.
void InstalarVentanas()
{
    auto& v = Ventanas();
    v.guardar = [](const std::string& idioma, const std::string& carpeta, const std::string& nombre) {
        F_GUARDAR f(QApplication::activeWindow());
        f.strIdioma = idioma;
        f.strPathDefecto = carpeta;
        f.strArchivoDefecto = nombre;
        f.exec();
        return EleccionFichero{f.booAceptar, f.strArchivoEscogido()};
    };
    v.elegir = [](const std::string& idioma, const std::string& carpeta, const std::vector<ExtensionFichero>& ext) {
        F_ELEGIR f(QApplication::activeWindow());
        f.strIdioma = idioma;
        f.strPathDefecto = carpeta;
        for (const auto& e : ext) f.AddExtension(e.EXT, e.CAS, e.EUS);
        f.exec();
        return EleccionFichero{f.booAceptar, f.strArchivoEscogido()};
    };
    v.informe = [](const DatosInforme& d) {
        // Shown without being modal; the restore waits until it has closed
        // while the program's other windows keep being painted.
        F_INFORME_CS f;
        f.strBDE = d.strBDE;
        f.strBDL = d.strBDL;
        f.strConfiguracion = d.strConfiguracion;
        f.strRutaCs = d.strRutaCs;
        f.strIdioma(d.strIdioma);
        f.colConsultas = d.colConsultas;
        f.strTituloListaElementos = d.strTituloListaElementos;
        f.strTituloNumElementos = d.strTituloNumElementos;
        QEventLoop espera;
        QObject::connect(&f, &QDialog::finished, &espera, &QEventLoop::quit);
        f.show();
        // A window that closed while being shown has already emitted finished, and quit does
        // nothing on a loop that is not yet running, so entering the loop then would wait forever.
        if (f.BooActivo && f.isVisible()) espera.exec();
        return f.booAceptar;
    };
    v.relojArena = [](bool espera) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        // Override cursors stack in Qt, so each call with true needs its own call with false.
        if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
}

} // namespace kovel::backup::ventanas
