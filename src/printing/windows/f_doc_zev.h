// F_DOC_ZEV: the document viewer. It shows a document container file
// (".zev") page by page, opens another one, saves the document shown as a
// new container file, prints chosen pages and closes. Only the container
// manager creates it (clsGesDocZEV::PrevisualizarDocumento, through the
// maker instalarVisorDocumentos installs): the manager hands itself over,
// has a file loaded silently, shows the window modeless and waits while
// booActivo is True. Everything besides the document (print processor and
// its messages, pre-print library, settings file, database, FTP job) is read
// from the manager.
//
// The top strip, page area, move pad, page bar and key handling are the
// preview's (VistaPagina); a toolbar above them carries Open, Save, Find,
// Print and Exit, which run their commands whatever the state of the
// window's own buttons.
//
// The folders the open and save dialogs offer are remembered under
// "CarpetaAbrir" and "CarpetaGuardar" in section "Opciones" of the
// manager's settings file, written only when they name an existing folder;
// a missing or stale value reads as the user's home folder.
//
// Failures: load, activation and toolbar show a box titled with their
// name; a page's failures a box titled "CargarPagina", after which the page
// still ends in its settled state; print, find and paging a box without a
// title; open, save and close fail silently (a cancelled dialog included)
// but for the boxes they show on purpose. A failed open leaves the document
// shown as it was.
#pragma once

#include "printing/fun_imagen.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QToolBar;
class QToolButton;
class clsDocZEV;
class clsFTP;
class clsGesDocZEV;
class clsGesMSG;
class clsManejadorControles;
class ClsProcesadorImpresion;
namespace kovel::db {
class Database;
}

namespace impresion {

class VistaPagina;

// The document chosen from a file of several: the leading number of the
// answer (a lenient reading, halves to even) when it lies within 1..count;
// nothing for an empty answer, a cancel or a number out of range (past 32
// bits included).
std::optional<std::int32_t> lngDocumentoElegido(const std::string& p_strRespuesta, bool p_booCancelada,
                                                std::int32_t p_lngNumDocumentos);
// The question asked for a file of several documents.
std::string strPreguntaDocumento(std::int32_t p_lngNumDocumentos);

class F_DOC_ZEV : public QWidget {
    Q_OBJECT
public:
    explicit F_DOC_ZEV(QWidget* p_padre = nullptr);
    ~F_DOC_ZEV() override;

    // 1-3: plain stored values.
    clsGesDocZEV* objGesDoc = nullptr;
    std::string strImpresora;
    bool booActivo = false;

    // 4, 5: the remembered folders.
    std::string strCarpetaGuardar() const;
    void strCarpetaGuardar(const std::string& p_strCarpeta);
    std::string strCarpetaAbrir() const;
    void strCarpetaAbrir(const std::string& p_strCarpeta);

    // 6: loads a container file (empty: the user picks one) and chooses the
    // document to show; p_booMostrar False loads without showing anything.
    bool booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar);

    // 7-12: forwarded from the manager; null or "" without one.
    ClsProcesadorImpresion* objPI() const;
    std::shared_ptr<clsFTP> objFTP() const;
    std::shared_ptr<kovel::db::Database> objDTB() const;
    clsDocZEV* objDocZEV() const;
    std::string strArchivoINI() const;
    std::string strBiblioteca() const;

    // Page display and navigation.
    void CargarPagina(std::int32_t p_lngPagina, bool p_booPosicionar);
    std::int32_t lngNumPaginas() const;
    void MostrarNumeroPagina();
    B_FUN_IMAGEN::IndicePaginas colPropiedadesPaginas() const;

    // Commands, as the controls run them.
    void cmd_Click(int p_intIndex);
    void cmdPaginacion_Click(int p_intIndex);
    void Toolbar1_ButtonClick(const std::string& p_strClave);
    void imgMover_Click(int p_intIndex);

    // What the window shows, for whoever drives it.
    std::int32_t lngPaginaMostrada() const { return m_lngPaginaMostrada; }
    std::int32_t lngDocumento() const { return m_lngDocumento; }
    std::size_t lngNumDocumentos() const { return m_colDocumentos.size(); }
    std::int32_t lngIzquierdaPagina() const;
    std::int32_t lngArribaPagina() const;
    bool booCargandoPagina() const { return m_booCargandoPagina; }

    // The window's design size, in pixels.
    static QSize tamanoDiseno();

signals:
    // The window has unloaded (booActivo is False from then on).
    void descargada();

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    void Form_Load();
    void Form_Activate();
    void Guardar();
    void Cerrar();
    void Imprimir();
    void BuscarPagina();
    void txtPagina_Enter();
    std::string strMensaje(const std::string& p_strCodigo) const;
    std::string strCarpeta(const char* p_strClave) const;
    void strCarpeta(const char* p_strClave, const std::string& p_strCarpeta);
    void Descargar();

    bool m_booCargado = false;
    bool m_booPrimeraActivacion = false;
    bool m_booCargandoPagina = false;
    bool m_booDescargado = false;
    std::vector<std::shared_ptr<clsDocZEV>> m_colDocumentos;
    std::int32_t m_lngDocumento = 0;
    std::int32_t m_lngPaginaMostrada = 0;
    std::unique_ptr<clsManejadorControles> m_objManejadorControles;

    QToolBar* m_toolbar = nullptr;
    VistaPagina* m_vista = nullptr;
    QLabel* m_picIcono = nullptr;
};

// Makes F_DOC_ZEV the viewer that container managers open.
void instalarVisorDocumentos();

} // namespace impresion
