// F_ARBOL_ERRORES: the findings of a filing run as a tree, one node per
// group of the error tree and under each group one line per error, with a
// printer list and a print button for the paged listing of every node.
// Made, filled and shown modally by the error tree (clsArbolErrores::
// MostrarVentana) and released when it closes; it never changes the tree.
//
// Loading builds the nodes behind a bar window, at most 1000 groups (all
// the error lines of those shown); a group whose parent has no node costs
// "Form Load" boxes and is left out. Printing lists the nodes in the order
// they were added, indented by depth, on the printer chosen in the list,
// which stays the library's current printer afterwards.
#pragma once

#include "filing/listado_errores.h"
#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class QComboBox;
class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsGesMSG;

namespace gpre {

inline constexpr int kMaximoGruposArbol = 1000;

class F_ARBOL_ERRORES : public QDialog {
public:
    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);
    ~F_ARBOL_ERRORES() override;

    kovel::CollectionPtr colErrores;
    clsGesMSG* objGestorMensajes = nullptr;
    void strModelo(const std::string& p_str) { m_strModelo = p_str; }
    std::int32_t lngTamaLetraListado = 8;

    // Loads the window (texts, printers, nodes) and shows it modally;
    // returns when it has closed.
    void Mostrar();
    // Loads the window without showing it (tests and pictures).
    void Cargar();
    void CargarComboImpresoras();
    void SeleccionarImpresora();
    // The print button's work: the listing on the chosen printer.
    void cmdImprimir_Click();

    // The nodes in the order they were added, with their depth and text.
    std::vector<NodoListado> NodosListado() const;
    // The node's depth plus n, as decimal text.
    static std::string strNivelNodo(const QTreeWidgetItem* p_Nodo, std::int16_t p_intNivel);

    QTreeWidget* Arbol() const { return m_Arbol; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* cmdImprimir() const { return m_cmdImprimir; }
    QPushButton* cmd(int p_intIndice) const { return p_intIndice == 4 ? m_cmdSalir : nullptr; }
    QFrame* Fra() const { return m_Fra; }
    // The picture number a node shows (0 none).
    static int intImagenNodo(const QTreeWidgetItem* p_Nodo);

protected:
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    std::string strMensaje(const std::string& p_strCodigo) const;
    QTreeWidgetItem* nodo(const std::string& p_strClave) const;
    void ponerImagen(QTreeWidgetItem* p_Nodo, int p_intImagen);

    QFrame* m_Fra = nullptr;
    QTreeWidget* m_Arbol = nullptr;
    QComboBox* m_cboImpresoras = nullptr;
    QPushButton* m_cmdImprimir = nullptr;
    QPushButton* m_cmdSalir = nullptr;

    std::string m_strModelo;
    std::vector<QTreeWidgetItem*> m_Nodos;
    std::unordered_map<std::string, QTreeWidgetItem*> m_NodosPorClave;

    // Sizes and places taken at the end of loading, in pixels.
    struct Medidas {
        bool tomadas = false;
        QSize ventana, arbol, marco;
        QPoint salir, imprimir;
        int arribaImpresoras = 0, anchoImpresoras = 0;
    } m_Medidas;
};

} // namespace gpre
