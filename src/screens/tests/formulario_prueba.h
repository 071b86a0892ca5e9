// The sample data-entry window of the screen tests, laid out as a window of
// the program is: named controls bound by the rows of pantalla_prueba.sql.
#pragma once

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace pantallas_prueba {

// Builds a small data-entry window in its constructor and leaves its controls in public pointers,
// so that a test can read and drive them directly. A control is found by its object name, plus an
// index where two share one name. Labels, boxes and buttons start without a caption; the menu and
// the month list have their texts from here. caja() makes the text boxes and fila() sets a control
// beside its label in a two-column grid. Qt's parent links own the controls, so the pointers hold
// while the window lives.
class FormularioPrueba : public QWidget {
public:
    FormularioPrueba()
    {
        setObjectName("F_PRUEBA");
        auto* raiz = new QVBoxLayout(this);
        auto* barra = new QMenuBar(this);
        auto* archivo = barra->addMenu("Archivo");
        // The name goes on the menu's action, not on the QMenu, so a search for a QMenu of this
        // name finds none.
        archivo->menuAction()->setObjectName("mnuArchivo");
        archivo->addAction("Salir");
        raiz->setMenuBar(barra);

        fraDatos = new QGroupBox(this);
        fraDatos->setObjectName("fraDatos");
        auto* datos = new QGridLayout(fraDatos);
        txtNIF = caja("txtNIF");
        txtNombre = caja("txtNombre");
        txtCodPos = new QLineEdit(this);
        txtCodPos->setObjectName("txtCodPos");
        txtEmail = caja("txtEmail");
        fila(datos, 0, "lblNIF", txtNIF);
        fila(datos, 1, "lblNombre", txtNombre);
        fila(datos, 2, "lblCodPos", txtCodPos);
        fila(datos, 3, "lblEmail", txtEmail);
        chkRDM = new QCheckBox(this);
        chkRDM->setObjectName("chkRDM");
        datos->addWidget(chkRDM, 4, 0, 1, 2);
        for (int i = 0; i < 2; ++i) {
            // addWidget moves both buttons under fraDatos. Having one parent makes them exclude
            // each other: checking one unchecks the other.
            optRegimen[i] = new QRadioButton(this);
            optRegimen[i]->setObjectName("optRegimen");
            // Both buttons have the same object name, so the index, 0 or 1, is what tells them
            // apart.
            kovel::controls::setIndex(optRegimen[i], i);
            datos->addWidget(optRegimen[i], 5 + i, 0, 1, 2);
        }
        raiz->addWidget(fraDatos);

        auto* cabecera = new QGridLayout;
        txtResultado = caja("txtResultado");
        txtDesde = caja("txtDesde");
        cboHasta = new QComboBox(this);
        cboHasta->setObjectName("cboHasta");
        const char* meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                               "Septiembre", "Octubre", "Noviembre", "Diciembre"};
        for (int m = 0; m < 12; ++m)
            cboHasta->addItem(QString::fromUtf8(meses[m]), m + 1);
        // Filling an empty combo box selects its first item. Without this the window would open
        // showing Enero as if it had been chosen.
        cboHasta->setCurrentIndex(-1);
        lblModelo = new QLabel(this);
        lblModelo->setObjectName("lblModelo");
        fila(cabecera, 0, "lblResultado", txtResultado);
        fila(cabecera, 1, "lblDesde", txtDesde);
        fila(cabecera, 2, "lblHasta", cboHasta);
        fila(cabecera, 3, "lblModeloT", lblModelo);
        raiz->addLayout(cabecera);

        cmdAceptar = new QPushButton(this);
        cmdAceptar->setObjectName("cmdAceptar");
        raiz->addWidget(cmdAceptar, 0, Qt::AlignRight);
        resize(520, 420);
    }

    QGroupBox* fraDatos = nullptr;
    ctlTextBox* txtNIF = nullptr;
    ctlTextBox* txtNombre = nullptr;
    QLineEdit* txtCodPos = nullptr;
    ctlTextBox* txtEmail = nullptr;
    QCheckBox* chkRDM = nullptr;
    QRadioButton* optRegimen[2] = {};
    ctlTextBox* txtResultado = nullptr;
    ctlTextBox* txtDesde = nullptr;
    QComboBox* cboHasta = nullptr;
    QLabel* lblModelo = nullptr;
    QPushButton* cmdAceptar = nullptr;

    // Reaches the labels made by fila(), which no member keeps. Gives null for an unknown name.
    QLabel* etiqueta(const char* nombre) const { return findChild<QLabel*>(nombre); }

private:
    ctlTextBox* caja(const char* nombre)
    {
        auto* c = new ctlTextBox(this);
        c->setObjectName(nombre);
        return c;
    }

    void fila(QGridLayout* rejilla, int n, const char* etiqueta, QWidget* control)
    {
        auto* l = new QLabel(this);
        l->setObjectName(etiqueta);
        rejilla->addWidget(l, n, 0);
        rejilla->addWidget(control, n, 1);
    }
};

} // namespace pantallas_prueba
