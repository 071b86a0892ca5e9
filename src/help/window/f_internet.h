// F_INTERNET: the help library's browser window. A QTextBrowser shows the
// help pages; around it a toolbar with Back and Forward (each with a
// drop-down list of up to nine pages), Print, back to the first page and
// Exit; a status bar with the link under the mouse and a progress bar; a
// caption that follows the page title; and the fixed-layout resizing of the
// window's design.
//
// The window keeps its own Back and Forward histories of the pages reached by
// clicking links; the browser's built-in history is not used. The states:
//   booPrimeraActivacion  true from load until the first page is opened;
//   booNavegacionInterna  true while a navigation started by the window
//                         itself (toolbar, drop-down list) runs, so that it
//                         is not recorded; the end of every navigation
//                         clears it;
//   strURLActual...       the page shown as the histories know it (empty
//                         until the first link click);
//   strURLInicio...       the first page, for the back-to-first-page button.
// Loading a local page is synchronous, so a navigation has ended when
// Navegar returns; nothing waits or polls.
#pragma once

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <string>

class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QToolButton;
class QUrl;

class F_INTERNET : public QDialog {
    Q_OBJECT

public:
    explicit F_INTERNET(QWidget* parent = nullptr);
    ~F_INTERNET() override;

    // Set by the help manager before the window is shown.
    std::string strURL;     // address of the first page (a path or a URL, with "#" and bookmark)
    std::string strIdioma;  // a first character "E" selects the Basque captions

    // Asks the user for the printer of the Print button (the print dialog);
    // false when the user cancels. Replaceable, so that a run without a user
    // can print to a PDF file.
    std::function<bool(QPrinter& printer, QWidget* parent)> fnElegirImpresora;

    // Prints the page shown on the given printer.
    void ImprimirEn(QPrinter& printer);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct EntradaHistorial {
        QString strTitulo;  // "TITULO": the text of the drop-down item
        QString strTag;     // "TAG": the address
        QString strFrame;   // "FRAME": the target frame name
    };
    using Historial = std::deque<EntradaHistorial>;

    void Form_Load();
    void Form_Activate();
    void Resize();

    // The browser's events.
    void Explorador_BeforeNavigate2(const QString& strDireccion, const QString& strMarco);
    void Explorador_NavigateComplete2();
    void Explorador_StatusTextChange(const QString& strTexto);
    void ProgressChange(int lngProgreso, int lngMaximo);
    void Explorador_AnchorClicked(const QUrl& url);

    // The toolbar's events, by button key and by drop-down item.
    void tlbBotonera_ButtonClick(const QString& strClave);
    void tlbBotonera_ButtonMenuClick(const QString& strClave, int n);

    void ActualizarTitulo();
    void Navegar(const QString& strDireccion, const QString& strMarco);
    void AgregarHistorialAtras(const QString& strDireccion, const QString& strTitulo, const QString& strMarco);
    void AgregarHistorialAdelante(const QString& strDireccion, const QString& strTitulo, const QString& strMarco);
    void AgregarHistorial(Historial& historial, QToolButton* boton, QMenu* menu, const QString& strDireccion,
                          const QString& strTitulo, const QString& strMarco);
    void RellenarMenu(QMenu* menu, const Historial& historial);
    bool booNavegacionDeUsuario();
    bool booElementoActivoConContenido();
    void InicializarBotonera();
    QString strFormatearURL(const QString& strDireccion);

    // What the browser control answered by its location and active element.
    QString strDireccionUbicacion() const;
    QString strNombreUbicacionActual() const;
    void LeerElementoActivo(const QString& strHref, QString& strTexto, QString& strImagen) const;
    QUrl urlDeDireccion(const QString& strDireccion) const;

    int twipsX(int twips) const;
    int twipsY(int twips) const;

    // Controls.
    QToolBar* tlbBotonera = nullptr;
    QToolButton* cmdAtras = nullptr;
    QToolButton* cmdAdelante = nullptr;
    QToolButton* cmdImprimir = nullptr;
    QToolButton* cmdActualizar = nullptr;
    QToolButton* cmdSalir = nullptr;
    QMenu* mnuAtras = nullptr;
    QMenu* mnuAdelante = nullptr;
    QTextBrowser* Explorador = nullptr;
    QStatusBar* stbBarra = nullptr;
    QLabel* lblPanel1 = nullptr;
    QLabel* lblPanel2 = nullptr;
    QProgressBar* pgb = nullptr;

    // Sizes at load, in pixels.
    int lngAnchoFormulario = 0;
    int lngAltoFormulario = 0;
    int lngAnchoExplorador = 0;
    int lngAltoExplorador = 0;
    int lngTopBarra = 0;
    bool booCargado = false;

    bool booPrimeraActivacion = false;
    Historial colAtras;
    Historial colAdelante;
    bool booNavegacionInterna = false;
    bool booDescargando = false;
    QString strURLActual;
    QString strTituloActual;
    QString strMarcoActual;
    QString strNombreUbicacion;
    QString strURLInicio;
    QString strNombreInicio;
    QString strMarcoInicio;
    QString strTituloInicio;

    // The link being followed (its address as written in the page) and
    // where the last mouse press on the page was, to tell which element of
    // the page was activated.
    QString strHrefActivo;
    int lngPosicionPulsada = -1;
};
