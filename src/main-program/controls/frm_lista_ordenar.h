// frmListaOrdenar: the modal dialog in which the user builds the sort order
// of a paged list from its visible columns. The left list holds the columns
// still available (sorted by text), the right list the columns to sort by,
// most significant first, each marked ascending (image 1) or descending
// (image 2). Columns move with the four arrow buttons (the first two ask for
// the direction in a menu), by dragging between the lists, and the order
// list is rearranged by dragging within it; a double click flips the
// direction of the selected rows, the right button sets it.
//
// The caller sets intIdioma, colDefinicion, CamposOrdenables and, when the
// list has an order, Orden with booOrdenEstablecido; after the dialog
// closes, booAceptar tells whether Orden holds an accepted order.
#pragma once

#include "common/widgets/controls.h"
#include "platform/collection.h"

#include <QDialog>
#include <QTreeWidget>

#include <string>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// A list of the dialog that hands drops to the dialog, whichever list the
// dragged row came from, and drags its row's text.
class ListaOrdenar : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

signals:
    void Soltado(const QString& p_strTexto, const QPoint& p_Punto);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class frmListaOrdenar : public QDialog {
    Q_OBJECT
public:
    explicit frmListaOrdenar(QWidget* parent = nullptr);

    int intIdioma = 0;
    kovel::CollectionPtr colDefinicion;
    kovel::CollectionPtr CamposOrdenables;
    kovel::CollectionPtr Orden;
    bool booOrdenEstablecido = false;
    bool booAceptar = false;

    // Prepares both lists from the properties above.
    void Form_Load();

    bool CampoOrdenable(const std::string& p_strEtiqueta);
    bool HaySeleccion(QTreeWidget* p_Lista);
    void EliminarSeleccion(QTreeWidget* p_Lista);
    void ReordenarLista(int p_intOrigen, int p_intDestino, QTreeWidget* p_Lista);

    // The direction mark of a row of the order list: 1 ascending, 2
    // descending, 0 none.
    static int intImagen(const QTreeWidgetItem* p_Item);
    // The four images: 1 ascending and 2 descending marks, 3 and 4 the
    // header marks of the available list sorted descending and ascending.
    static kovel::controls::ImageList ImgLst();

    QTreeWidget* lvCampos() const { return m_lvCampos; }
    QTreeWidget* lvOrden() const { return m_lvOrden; }
    QToolButton* cmdOrden(int p_intIndex) const { return m_cmdOrden[p_intIndex]; }
    QPushButton* cmdOrdenar(int p_intIndex) const { return m_cmdOrdenar[p_intIndex]; }
    QMenu* mnuOrden() const { return m_mnuOrden; }

private:
    int MostrarMenuOrden();
    void cmdOrden_Click(int p_intIndex);
    void Aceptar();
    void Cancelar();
    void Soltar(QTreeWidget* p_Destino, const QString& p_strTexto, const QPoint& p_Punto);
    QTreeWidgetItem* Buscar(QTreeWidget* p_Lista, const QString& p_strTexto) const;
    QTreeWidgetItem* AgregarOrden(const QString& p_strTexto, int p_intImagen);
    void AgregarCampo(const QString& p_strTexto);
    void PonerImagen(QTreeWidgetItem* p_Item, int p_intImagen);

    kovel::CollectionPtr m_colCampos;   // label -> {"DESCRIPCION", "CAMPO_BD"}
    int m_intMenu = 0;
    bool m_booOrdenDescendente = false;
    bool m_booSincronizando = false;
    QFrame* m_fra = nullptr;
    QLabel* m_lblOrdenar[2] = {};
    ListaOrdenar* m_lvCampos = nullptr;
    ListaOrdenar* m_lvOrden = nullptr;
    QToolButton* m_cmdOrden[4] = {};
    QPushButton* m_cmdOrdenar[2] = {};
    QMenu* m_mnuOrden = nullptr;
};
