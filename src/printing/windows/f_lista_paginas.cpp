// The page picker (see f_lista_paginas.h).
#include "printing/windows/f_lista_paginas.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace controls = kovel::controls;
using kovel::ErrorTrap;

namespace impresion {

namespace {
// Converts the layout's twips at 15 to the pixel, cutting off any remainder: 7650 gives 510 and
// 5745 gives 383.
constexpr int px(int p_lngTwips) { return p_lngTwips / 15; }
} // namespace

F_LISTA_PAGINAS::F_LISTA_PAGINAS(QWidget* p_padre) : QDialog(p_padre)
{
    setObjectName("F_LISTA_PAGINAS");
    resize(px(7650), px(5745));
    m_lvPaginas = new QTreeWidget(this);
    m_lvPaginas->setObjectName("lvPaginas");
    m_lvPaginas->setRootIsDecorated(false);
    // Several rows can be selected at once; outside check mode, cmd_Click takes the first of them
    // in list order.
    m_lvPaginas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lvPaginas->setSortingEnabled(false);
    m_lvPaginas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* textos[2] = {"&Aceptar _", "&Cancelar _"};
    const char* tags[2] = {"MSG:ACEPTAR_BOTON", "MSG:CANCELAR_BOTON"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        m_cmd[i]->setObjectName("cmd");
        // Both buttons share the object name "cmd", so the index tells them apart and the tag
        // carries each one's message code.
        controls::setIndex(m_cmd[i], i);
        controls::setTag(m_cmd[i], tags[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    m_cmd[0]->setDefault(true);
    // A double click accepts, but only with a row selected.
    connect(m_lvPaginas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_lvPaginas->selectedItems().isEmpty())
            cmd_Click(0);
    });
}

F_LISTA_PAGINAS::~F_LISTA_PAGINAS() = default;

std::string F_LISTA_PAGINAS::strMensaje(const std::string& p_strCodigo)
{
    // Without a message manager the code itself is shown, so headings and warnings are never blank
    // for that reason.
    return objGesMensajes ? objGesMensajes->strMensaje(p_strCodigo) : p_strCodigo;
}

void F_LISTA_PAGINAS::showEvent(QShowEvent* p_evento)
{
    QDialog::showEvent(p_evento);
    // Loading waits for the first showing because callers fill in the pages, messages and title
    // after construction. A second filling would lose the user's marks and selection.
    if (m_booCargada)
        return;
    m_booCargada = true;
    Form_Load();
    CargarPaginas();
}

void F_LISTA_PAGINAS::Form_Load()
{
    ErrorTrap trap;
    trap.step("Form_Load", [&] {
        m_lvPaginas->setColumnCount(3);
        m_lvPaginas->setHeaderLabels({QString::fromStdString(strMensaje("POS")),
                                      QString::fromStdString(strMensaje("PAG")),
                                      QString::fromStdString(strMensaje("DESCRIPCION"))});
        m_lvPaginas->setColumnWidth(0, px(800));
        m_lvPaginas->setColumnWidth(1, px(800));
        // The description column takes what the first two leave: 511 - 133 = 378 pixels.
        m_lvPaginas->setColumnWidth(2, std::max(0, px(7665) - px(2000)));
        m_lvPaginas->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    });
    trap.step("Form_Load", [&] {
        if (objGesMensajes)
            objGesMensajes->CargarMensajes(this, "TITULO_LISTA_PAGINAS", true);
    });
    // Applied after CargarMensajes, which receives the code of the standard title, so that the
    // caller's title prevails.
    if (!strTituloAlternativo.empty())
        setWindowTitle(QString::fromStdString(strTituloAlternativo));
}

void F_LISTA_PAGINAS::CargarPaginas()
{
    ErrorTrap trap;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step("CargarPaginas", [&] {
        m_lvPaginas->clear();
        // Leaves only the step's lambda; the pointer is still restored below.
        if (!colPaginas)
            return;
        int n = 0;
        for (const auto& entrada : *colPaginas) {
            ++n;
            auto* fila = new QTreeWidgetItem(m_lvPaginas);
            // Rows are numbered from 1, the same numbering lngPaginaSeleccionada uses, so page p
            // is row p - 1.
            fila->setText(0, QString::number(n));
            fila->setText(1, QString::fromStdString(B_FUN_IMAGEN::strPropiedadObjeto(entrada.get(), "NUM_HOJA")));
            fila->setTextAlignment(1, Qt::AlignCenter);
            fila->setText(2, QString::fromStdString(B_FUN_IMAGEN::strPropiedadObjeto(entrada.get(), "DESCRIPCION")));
            if (booModoSeleccion)
                fila->setCheckState(0, Qt::Unchecked);
        }
        if (!booModoSeleccion) {
            // Zero means no preference and marks the first row if there is one. A number beyond
            // the list, such as 5 of 3, marks nothing.
            std::int32_t p = lngPaginaSeleccionada;
            if (p == 0 && n > 0)
                p = 1;
            if (p >= 1 && p <= n) {
                QTreeWidgetItem* fila = m_lvPaginas->topLevelItem(p - 1);
                m_lvPaginas->setCurrentItem(fila);
                m_lvPaginas->scrollToItem(fila);
            }
        }
    });
    QApplication::restoreOverrideCursor();
}

void F_LISTA_PAGINAS::cmd_Click(int p_intIndex)
{
    // Cleared on each click, so a cancel or a refused acceptance never leaves an earlier True
    // behind.
    booAceptar = false;
    if (p_intIndex == 1) {
        reject();
        return;
    }
    ErrorTrap trap;
    bool cerrar = false;
    trap.step("", [&] {
        const int filas = m_lvPaginas->topLevelItemCount();
        if (booModoSeleccion) {
            // Emptied first, because a refused or failed attempt may be followed by another and
            // the pages must not pile up.
            colPaginasSeleccionadas.clear();
            for (int i = 0; i < filas; ++i)
                if (m_lvPaginas->topLevelItem(i)->checkState(0) == Qt::Checked)
                    colPaginasSeleccionadas.push_back(i + 1);
            if (colPaginasSeleccionadas.empty())
                kovel::showInformation("", strMensaje("DEBE_SELECCIONAR_PAGINAS"));
            else
                cerrar = true;
        } else {
            lngPaginaSeleccionada = 0;
            // Stops at the first selected row: with rows 3 and 5 selected the result is 3. Zero
            // afterwards means that none was selected.
            for (int i = 0; i < filas && lngPaginaSeleccionada == 0; ++i)
                if (m_lvPaginas->topLevelItem(i)->isSelected())
                    lngPaginaSeleccionada = i + 1;
            if (lngPaginaSeleccionada == 0)
                kovel::showInformation("", strMensaje("DEBE_SELECCIONAR_PAGINA"));
            else
                cerrar = true;
        }
    });
    // The dialog closes only when the step ran without failure and found a choice; otherwise it
    // stays open for another try.
    if (trap.ok() && cerrar) {
        booAceptar = true;
        accept();
    }
}

void F_LISTA_PAGINAS::resizeEvent(QResizeEvent* p_evento)
{
    QDialog::resizeEvent(p_evento);
    const int ancho = width(), alto = height();
    // The list leaves a strip of 40 pixels at the bottom for the buttons. These keep fixed
    // distances from the right and bottom edges: Aceptar starts 168 pixels from the right, which
    // is x = 342 at the design width of 510.
    m_lvPaginas->setGeometry(0, 0, ancho, alto - px(5745 - 5145));
    m_cmd[0]->setGeometry(ancho - px(7650 - 5130), alto - px(5745 - 5250), px(1245), px(465));
    m_cmd[1]->setGeometry(ancho - px(7650 - 6360), alto - px(5745 - 5250), px(1245), px(465));
}

} // namespace impresion
