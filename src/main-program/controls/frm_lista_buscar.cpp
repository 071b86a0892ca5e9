// frmListaBuscar (see frm_lista_buscar.h).
#include "main-program/controls/frm_lista_buscar.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_interno.h"
#include "main-program/controls/ctrl_lista_textos.h"
#include "platform/text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace interno = kovel::lista::interno;
using kovel::lista::interno::px;

// Builds the search window and turns its buttons into state changes that the owner listens for.
// The owner fills the public fields, calls Form_Load to move them into the controls, and then
// reads them back after each EstadoChanged. A click stores the inputs and raises its flag before
// changing the state, so a listener finds them ready. Closing by any route ends in state 6, which
// also stops the window from taking activation back.
frmListaBuscar::frmListaBuscar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaBuscar"));
    setModal(false);
    // Design sizes are in twips, 15 to a pixel: 6570 by 1425 becomes 438 by 95 pixels.
    setFixedSize(px(6570), px(1425));
    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra"));
    m_fra->setGeometry(0, 0, px(4845), px(1455));
    QPalette p = m_fra->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    m_fra->setPalette(p);
    // Without this a child widget does not paint its palette's window colour, and the grey would
    // not show.
    m_fra->setAutoFillBackground(true);
    m_txtBuscar = new QLineEdit(m_fra);
    m_txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    m_txtBuscar->setGeometry(px(1110), px(150), px(3585), px(285));
    m_cboCampo = new QComboBox(m_fra);
    m_cboCampo->setObjectName(QStringLiteral("cboBuscar"));
    kovel::controls::setIndex(m_cboCampo, 0);
    // The lists are as wide as the text box: the match modes' texts are
    // longer than the narrower design width takes in this font.
    m_cboCampo->setGeometry(px(1110), px(555), px(3585), px(315));
    m_cboCoincidir = new QComboBox(m_fra);
    m_cboCoincidir->setObjectName(QStringLiteral("cboBuscar"));
    kovel::controls::setIndex(m_cboCoincidir, 1);
    m_cboCoincidir->setGeometry(px(1110), px(975), px(3585), px(315));
    const int topsEtiqueta[3] = {195, 600, 1020};
    const int topsBoton[3] = {165, 585, 1005};
    for (int i = 0; i < 3; ++i) {
        m_lblBuscar[i] = new QLabel(m_fra);
        m_lblBuscar[i]->setObjectName(QStringLiteral("lblBuscar"));
        kovel::controls::setIndex(m_lblBuscar[i], i);
        m_lblBuscar[i]->setGeometry(px(60), px(topsEtiqueta[i]), px(960), px(225));
        m_cmdBuscar[i] = new QPushButton(this);
        m_cmdBuscar[i]->setObjectName(QStringLiteral("cmdBuscar"));
        kovel::controls::setIndex(m_cmdBuscar[i], i);
        m_cmdBuscar[i]->setGeometry(px(4965), px(topsBoton[i]), px(1530), px(315));
        // Keeps a focused button from becoming the default, so Enter goes to the first-search
        // button set below.
        m_cmdBuscar[i]->setAutoDefault(false);
        connect(m_cmdBuscar[i], &QPushButton::clicked, this, [this, i] { cmdBuscar_Click(i); });
    }
    m_cmdBuscar[0]->setDefault(true);
    connect(m_txtBuscar, &QLineEdit::textChanged, this, [this] { txtBuscar_Change(); });
}

void frmListaBuscar::setEstado(int p_intEstado)
{
    // Setting the same state again emits nothing. After a search the state therefore has to leave
    // 5 or 8 before the same button can announce another one.
    if (m_intEstado == p_intEstado)
        return;
    m_intEstado = p_intEstado;
    emit EstadoChanged();
}

void frmListaBuscar::Form_Load()
{
    interno::paso("frmListaBuscar.Form_Load", [&] {
        setEstado(1);
        // Done before the window is shown, since changing a window flag hides a visible window.
        PonerEncima();
        if (QScreen* pantalla = QApplication::primaryScreen()) {
            const QRect r = pantalla->availableGeometry();
            move((r.width() - width()) / 2, (r.height() - height()) / 2 + px(150));
        }
        auto t = [&](int n) { return QString::fromStdString(kovel::lista::strTexto(n + intIdioma)); };
        setWindowTitle(t(105));
        m_lblBuscar[0]->setText(t(105));
        m_cmdBuscar[0]->setText(t(102));
        m_cmdBuscar[1]->setText(t(103));
        m_cmdBuscar[2]->setText(t(104));
        m_lblBuscar[1]->setText(t(106));
        m_lblBuscar[2]->setText(t(107));
        if (!kovel::text::trim(strTextoBusqueda).empty())
            m_txtBuscar->setText(QString::fromStdString(strTextoBusqueda));
        // Called directly because textChanged is not emitted when the text was left alone or set
        // to what it already was.
        txtBuscar_Change();

        m_cboCampo->clear();
        int elegido = 0;
        const int n = colCampos ? colCampos->count() : 0;
        for (int i = 1; i <= n; ++i) {
            const clsControlListaPtr d = kovel::lista::definicionEn(colCampos, i);
            // Skipped columns make drop-down positions differ from positions in colCampos, so the
            // two must never be exchanged directly.
            if (!d || kovel::text::trim(d->strEtiqueta()).empty() || d->lngAncho() <= 0)
                continue;
            // The count before adding is the position this entry will get: with the second of
            // three columns hidden, a stored index of 2 selects entry 1. A stored column that is
            // hidden leaves the first entry selected.
            if (i - 1 == intIndexCampo)
                elegido = m_cboCampo->count();
            m_cboCampo->addItem(QString::fromStdString(d->strEtiqueta()));
        }
        m_cboCampo->setCurrentIndex(m_cboCampo->count() > 0 ? elegido : -1);

        m_cboCoincidir->clear();
        // The order is the match mode itself: any part is 0, the whole field 1, the beginning 2,
        // as intBuscarCadena numbers them.
        for (int numero : {118, 116, 117})
            m_cboCoincidir->addItem(t(numero));
        m_cboCoincidir->setCurrentIndex(intIndexCoincidir >= 0 && intIndexCoincidir < 3 ? intIndexCoincidir : 0);
        // Runs after the texts are set and the lists filled, because the fitting depends on the
        // text each control holds.
        for (QWidget* w : {static_cast<QWidget*>(m_cmdBuscar[0]), static_cast<QWidget*>(m_cmdBuscar[1]),
                           static_cast<QWidget*>(m_cmdBuscar[2]), static_cast<QWidget*>(m_cboCampo),
                           static_cast<QWidget*>(m_cboCoincidir), static_cast<QWidget*>(m_lblBuscar[0]),
                           static_cast<QWidget*>(m_lblBuscar[1]), static_cast<QWidget*>(m_lblBuscar[2])})
            interno::encajarTexto(w);
        // Last, so that whoever is told of state 4 finds the controls complete; a failure earlier
        // leaves the state at 1.
        setEstado(4);
    });
}

void frmListaBuscar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    interno::paso("frmListaBuscar.Form_Activate", [&] { m_txtBuscar->setFocus(); });
}

void frmListaBuscar::txtBuscar_Change()
{
    interno::paso("frmListaBuscar.txtBuscar_Change", [&] {
        // Blanks alone count as no text, so neither search can be started with them; the close
        // button is not touched.
        const bool hay = !kovel::text::trim(m_txtBuscar->text().toStdString()).empty();
        m_cmdBuscar[0]->setEnabled(hay);
        m_cmdBuscar[1]->setEnabled(hay);
    });
}

int frmListaBuscar::intIndiceCampo(const std::string& p_strEtiqueta)
{
    int indice = 0;
    interno::paso("frmListaBuscar.intIndiceCampo", [&] {
        const int n = colCampos ? colCampos->count() : 0;
        for (int i = 1; i <= n; ++i) {
            const clsControlListaPtr d = kovel::lista::definicionEn(colCampos, i);
            if (d && d->strEtiqueta() == p_strEtiqueta) {
                indice = i - 1;
                // Leaves only the lambda; the index found is returned after the step ends.
                return;
            }
        }
    });
    return indice;
}

void frmListaBuscar::cmdBuscar_Click(int p_intIndex)
{
    interno::paso("frmListaBuscar.cmdBuscar_Click", [&] {
        if (p_intIndex == 2) {
            // Only announces the closing: the window is not hidden here, and the input fields keep
            // the values of the last search.
            setEstado(6);
            return;
        }
        // The fields and the flag are written before setEstado, since directly connected slots run
        // inside that call.
        strTextoBusqueda = m_txtBuscar->text().toStdString();
        intIndexCampo = intIndiceCampo(m_cboCampo->currentText().toStdString());
        intIndexCoincidir = m_cboCoincidir->currentIndex();
        if (p_intIndex == 0) {
            booBuscar = true;
            setEstado(5);
        } else {
            booBuscarSig = true;
            setEstado(8);
        }
    });
}

void frmListaBuscar::PonerEncima()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void frmListaBuscar::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The user stays in the dialog until closing it: a lost activation is
    // taken back, unless a modal window (a message box) is up.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && m_intEstado != 6
        && !QApplication::activeModalWidget())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && m_intEstado != 6 && !QApplication::activeModalWidget())
                activateWindow();
        });
}

void frmListaBuscar::closeEvent(QCloseEvent* e)
{
    // The window's close box closes the dialog as its close button does.
    setEstado(6);
    // The base class calls reject for a visible dialog, which sets state 6 again; setEstado
    // ignores the repeat, so the closing is announced once.
    QDialog::closeEvent(e);
}

void frmListaBuscar::reject()
{
    // The Escape key arrives here without a close event, so the state has to be set here too, and
    // before the window hides, or changeEvent could try to reactivate it.
    setEstado(6);
    QDialog::reject();
}
