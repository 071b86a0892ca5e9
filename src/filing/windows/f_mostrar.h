// F_MOSTRAR: the viewer of a list of texts, those handed to it first and
// then the lines of a text file (the print module's error file), shown as
// one text (EstiloTexto, the style on creation) or as a list (EstiloLista),
// printed on the printer chosen in its list. It opens maximised, stays out
// of the task bar, and its controls keep their distance to the right and
// bottom edges whatever its size.
//
// The caller sets the members, shows it modally (Mostrar) and releases it.
// The display is built once, when the window loads: texts added later are
// kept for the next showing.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace gpre {

class F_MOSTRAR : public QDialog {
public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);
    ~F_MOSTRAR() override;

    std::string strTitulo;
    kovel::CollectionPtr colMensajes;
    std::string strFichero;

    void EstiloLista();
    void EstiloTexto();
    void Clear();
    void AddMensaje(const std::string& p_strMensaje);
    // Appends the lines of strFichero to colMensajes (a file that cannot be
    // opened adds nothing, silently).
    void CargarFichero();

    // Loads the window (display, caption, printers, file) and shows it
    // maximised and modal; returns when it has closed.
    void Mostrar();
    // Loads the window without showing it (tests and pictures).
    void Cargar();
    // The print button's work.
    void Imprimir();

    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* cmd() const { return m_cmd; }
    QPlainTextEdit* txtMensajes() const { return m_txtMensajes; }
    QListWidget* lstMensajes() const { return m_lstMensajes; }
    QFrame* Fra() const { return m_Fra; }

protected:
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    QFrame* m_Fra = nullptr;
    QComboBox* m_cboImpresoras = nullptr;
    QPushButton* m_cmd = nullptr;
    QPlainTextEdit* m_txtMensajes = nullptr;
    QListWidget* m_lstMensajes = nullptr;

    int m_intEstilo = 1;   // 1 text, 2 list
    // Sizes of the design, in pixels, taken when the window loads.
    struct Diseno {
        bool tomado = false;
        QSize ventana;
        QSize lista;
        int anchoImpresoras = 0;
        int izquierdaBoton = 0;
        QSize marco;
    } m_Diseno;
};

} // namespace gpre
