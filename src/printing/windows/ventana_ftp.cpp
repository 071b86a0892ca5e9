// The FTP transfer window; see ventana_ftp.h.
#include "printing/windows/ventana_ftp.h"

#include "printing/f_ftp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <memory>

namespace impresion {

namespace {

// Image 0: a folder waiting; image 1: a folder receiving (an arrow in).
QPixmap imagenProceso(bool p_booTransfiriendo)
{
    // The pixmap has the same 32 by 32 size that the constructor fixes for both picture labels, so
    // swapping one label for the other leaves the text where it is.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(120, 90, 20), 1));
    g.setBrush(QColor(240, 200, 90));
    g.drawRect(3, 12, 26, 17);
    g.drawRect(3, 9, 11, 4);
    // The arrow is painted after the folder so that it lies over it: its tip at y 19 falls inside
    // the body, which spans y 12 to 29.
    if (p_booTransfiriendo) {
        QPainterPath flecha;
        flecha.moveTo(13, 0);
        flecha.lineTo(19, 0);
        flecha.lineTo(19, 10);
        flecha.lineTo(24, 10);
        flecha.lineTo(16, 19);
        flecha.lineTo(8, 10);
        flecha.lineTo(13, 10);
        flecha.closeSubpath();
        g.setPen(QPen(QColor(20, 90, 30), 1));
        g.setBrush(QColor(60, 170, 70));
        g.drawPath(flecha);
    }
    return p;
}

// Adapter that lets code knowing just the VistaFTP interface drive the Qt window. It owns the
// window, so destroying the view destroys the window too.
class VistaFTPQt : public VistaFTP {
public:
    VistaFTPQt() : m_v(std::make_unique<VentanaFTP>()) {}
    void Mostrar() override { m_v->show(); }
    void MostrarEstado(const std::string& p_strTexto) override { m_v->MostrarEstado(QString::fromStdString(p_strTexto)); }
    void MostrarTransferencia() override { m_v->MostrarTransferencia(); }
    // With Qt::WA_DeleteOnClose not set, close() hides the window without deleting it; m_v frees
    // it later.
    void Descargar() override { m_v->close(); }

private:
    std::unique_ptr<VentanaFTP> m_v;
};

} // namespace

VentanaFTP::VentanaFTP(QWidget* p_padre) : QWidget(p_padre, Qt::Dialog)
{
    setObjectName("F_FTP");
    setWindowTitle("Recuperación de archivos");
    auto* fila = new QHBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        m_imgProceso[i] = new QLabel(this);
        m_imgProceso[i]->setObjectName(QString("imgProceso_%1").arg(i));
        m_imgProceso[i]->setPixmap(imagenProceso(i == 1));
        m_imgProceso[i]->setFixedSize(32, 32);
        fila->addWidget(m_imgProceso[i]);
    }
    m_imgProceso[1]->hide();
    m_lblMensaje = new QLabel(this);
    m_lblMensaje->setObjectName("lblMensaje");
    QFont letra = m_lblMensaje->font();
    // A 10 point font becomes 8.5 points.
    letra.setPointSizeF(letra.pointSizeF() * 0.85);
    m_lblMensaje->setFont(letra);
    m_lblMensaje->setMinimumWidth(300);
    fila->addWidget(m_lblMensaje, 1);
    // Taken once the layout holds every control, so the hint covers them all. The width stays
    // free, because MostrarEstado may need to widen the window.
    setFixedHeight(sizeHint().height());
}

void VentanaFTP::MostrarEstado(const QString& p_strTexto)
{
    m_lblMensaje->setText(p_strTexto);
    // A long name widens the window rather than being cut.
    if (m_lblMensaje->sizeHint().width() > m_lblMensaje->width())
        resize(sizeHint().width(), height());
    // repaint() paints at once instead of waiting for the event loop, so the text shows even if
    // the caller goes straight on with blocking work.
    m_lblMensaje->repaint();
}

void VentanaFTP::MostrarTransferencia()
{
    m_imgProceso[0]->hide();
    m_imgProceso[1]->show();
    m_imgProceso[1]->repaint();
}

void instalarVentanaFTP()
{
    // Each call of the factory builds a new view with its own window.
    instalarFabricaVistaFTP([] { return std::make_unique<VistaFTPQt>(); });
}

} // namespace impresion
