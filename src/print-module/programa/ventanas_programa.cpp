// The progress window, event processing, boxes and parameter window of the
// program.
#include "print-module/programa/ventanas_programa.h"

#include "platform/end_request.h"
#include "platform/gui/printer_list.h"
#include "platform/gui/qt_platform.h"
#include "platform/message_box.h"
#include "platform/gui/qt_translations.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/core/progreso.h"
#include "print-support/gmi/window/frm_cargar_parametros.h"
#include "print-support/progreso/gestor_progreso.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_doc.h"
#include "printing/windows/f_doc_zev.h"
#include "printing/windows/f_preview.h"

#include <QApplication>
#include <QGuiApplication>

namespace tormik::programa {

namespace {

class ProgresoVentana : public Progreso {
public:
    void strIdioma(const std::string& p_str) override
    {
        m_ventana.strIdioma(p_str);
        // Qt's own dialogs (a printer's, a file's) speak the run's language.
        kovel::installQtTranslations(p_str);
    }
    void strTituloProceso(const std::string& p_str) override { m_ventana.strTituloProceso(p_str); }
    void strProcesoGeneral(const std::string& p_str) override { m_ventana.strProcesoGeneral(p_str); }
    void strProcesoEnCurso(const std::string& p_str) override { m_ventana.strProcesoEnCurso(p_str); }
    void strMensajeCancelacion(const std::string& p_str) override { m_ventana.strMensajeCancelacion(p_str); }
    void curProgreso(kovel::Currency p_cur) override { m_ventana.curProgreso(p_cur); }
    kovel::Currency curProgreso() override { return m_ventana.curProgreso(); }
    void Mostrar() override { m_ventana.Mostrar(); }
    // A request to end the program, or the end of the main program that
    // started it and waits for its error file, cancels the run as the
    // window's button does: nothing of it can then be stamped.
    bool booCancelado() const override
    {
        return m_ventana.booCancelado() || kovel::ending::endRequested() != 0 || kovel::ending::parentGone();
    }

private:
    gpro::clsGestorProgreso m_ventana;
};

std::shared_ptr<Progreso> crearProgresoVentana() { return std::make_shared<ProgresoVentana>(); }

void procesarEventos() { QCoreApplication::processEvents(); }

} // namespace

bool booHayPantalla()
{
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != "offscreen" && plataforma != "minimal";
}

void InstalarVentanas(bool p_booPantalla)
{
    InstalarFabricaProgreso(crearProgresoVentana);
    InstalarProcesarEventos(procesarEventos);
    // The print engine's outputs: page-record files, the printers ("PDF"
    // always among them) and, with a screen, the preview and the document
    // viewer that container managers open.
    impresion::instalarImpresionFichero();
    impresion::instalarImpresoraQt();
    // A run's PDFs: each flushed as it is named, their folder once at the
    // end of the run, before the entries the main program stamps by.
    kovel::printers::deferFolderSyncs(true);
    auto asegurar = Pasos().booAsegurarSalidas;
    Pasos().booAsegurarSalidas = [asegurar] {
        const bool antes = !asegurar || asegurar();
        std::string error;
        if (kovel::printers::syncPdfFolders(&error)) return antes;
        const std::string carpeta = kovel::printers::pdfFolder();
        if (Principal::strIdioma == "E")
            kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, "PDF inprimagailua",
                               "Ezin izan da PDFen '" + carpeta + "' karpeta diskoan ziurtatu: " + error);
        else
            kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, "Impresora PDF",
                               "No se pudo asegurar en el disco la carpeta de los PDF '" + carpeta + "': " + error);
        return false;
    };
    if (p_booPantalla) {
        impresion::instalarVentanaPreview();
        impresion::instalarVisorDocumentos();
    }
    if (p_booPantalla) {
        kovel::installQtPlatform();
        // Spanish until a run's parameters give its language.
        kovel::installQtTranslations("C");
        gmi::instalarVentanasParametros();
    }
}

} // namespace tormik::programa
