// Mdi: the main window, the program's first form. Every list and data-entry
// window opens as its child or as a dialog above it, and its menus are the
// program's commands. Start-up gives it the language and the result of the
// update check before showing it.
//
// Its life: created and shown once by the start-up; loaded on its first
// showing (captions of the screen definition "MDI" in the language, version
// and network folder in the title, language marks); on its first activation
// it greets the user with the start-up notice, then the information window
// when the settings ask for it, then the update question when one was
// found; it refuses to close while a child window is open; closing it runs
// the program end, which releases every manager.
//
// Other windows reach two operations by name through the program's first
// form (QMetaObject::invokeMethod on Mdi::principal()): ListaDeclarantes
// and MostrarAyuda.
//
// The title is the window's own (caption, version, network folder) in the
// language, followed by " - [child]" while a maximised child window shows
// its title there. A child window keeps the title it found when it was
// maximised and puts it back when it goes: after a language switch that
// would be the other language's title, so any title that is not the own
// one (alone or with a child's) is put right at once.
//
// A child window that owns the menu (the dynamic property "MenuPropio" set
// True) takes it while it is the active child: the menu bar then shows no
// entry and every entry of the main window is disabled, so none of its
// commands can run (by click, key or shortcut) until another child, or
// none, is active; the entries then come back as they were.
#pragma once

#include "platform/collection.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
namespace Ui { class Mdi; }

class Mdi : public QMainWindow {
    Q_OBJECT
public:
    explicit Mdi(QWidget* parent = nullptr);
    ~Mdi() override;

    // The program's first form while it exists; nullptr otherwise.
    static Mdi* principal();

    // The let upper-cases and trims: "E" stays "E", anything else is "C".
    const std::string& strIdioma() const { return m_strIdioma; }
    void strIdioma(const std::string& p_strValor);
    void strMensajeActualizacion(const std::string& p_strValor) { m_strMensajeActualizacion = p_strValor; }
    void booNuevaActualizacion(bool p_booValor) { m_booNuevaActualizacion = p_booValor; }

    QMdiArea* mdiArea() const;
    // The name of the property by which a child window owns the menu.
    static constexpr const char* kMenuPropio = "MenuPropio";

    Q_INVOKABLE void ListaDeclarantes(bool p_booNuevo, const QString& p_strNif,
                                      const kovel::CollectionPtr& p_colAcotacion = nullptr);
    Q_INVOKABLE void MostrarAyuda(const QString& p_strDocumento, const QString& p_strMarcador);

    // The language switch of the language menu.
    void MenuCastellano();
    void MenuEuskera();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void PrimeraActivacion();
    void CambiarIdioma(const std::string& p_strNuevo);
    void EnlazarMenus();
    // Gives the menu to the active child window when it owns it, and takes
    // it back otherwise.
    void MenusSegunVentana();
    QAction* entrada(const char* nombre, long indice) const;
    // Takes the title just set as the window's own.
    void FijarTitulo();
    // Puts the own title back when something else set another.
    void MantenerTitulo();

    std::unique_ptr<Ui::Mdi> ui;
    std::string m_strIdioma = "C";
    std::string m_strMensajeActualizacion;
    bool m_booNuevaActualizacion = false;
    bool m_booCargado = false;
    bool m_booActivado = false;
    bool m_booDescargado = false;
    // The entries disabled while a child owns the menu, to enable again.
    std::vector<QPointer<QAction>> m_menusRetirados;
    bool m_booMenuCedido = false;
    QString m_strTitulo;
    bool m_booPoniendoTitulo = false;
};

Q_DECLARE_METATYPE(kovel::CollectionPtr)
