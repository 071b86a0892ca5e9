/*
 * Turns a window's error list into a state picture and decides which lines of the result block are
 * shown. The list is reduced to two flags, the flags to a key, and the key picks the icon, the tag
 * and the tool tip. The icons come from an image list that AsignarImagenes draws and attaches to
 * the window as a property, so it has to run before the picture is set. Failures inside a trapped
 * step are caught there, and the code after the step decides what remains.
 */
#include "main-program/declarations/window/estado_errores.h"

#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace KOVEL_MAIN {
namespace {

namespace ctl = kovel::controls;

// A null window, or one without the strIdioma property, gives language "C".
std::string idiomaDe(const QWidget* frm)
{
    const QVariant v = frm ? frm->property("strIdioma") : QVariant();
    return v.isValid() ? v.toString().toStdString() : std::string("C");
}

} // namespace

void ObtenerEstadoErrores(const std::shared_ptr<clsListaErrores>& listaErrores, bool& booGraves, bool& booAvisos)
{
    // The two tests run in separate steps, so a failure in one does not decide the other. With a
    // null list both steps throw and both flags end True.
    booGraves = false;
    booAvisos = false;
    auto trap = kovel::ErrorTrap::silent();
    // A test that cannot be made counts as met.
    if (!trap.step("ObtenerEstadoErrores", [&] {
            if (!listaErrores) throw kovel::RuntimeError(91, "Object variable not set");
            // Whatever is not serious counts as a warning: 5 entries of which 2 are serious leave
            // 3, so both flags are True; 2 entries, both serious, leave 0 and only booGraves is
            // True.
            booAvisos = listaErrores->lngNumElementosRegistrados() -
                            listaErrores->lngNumErroresGraves(objGestorErrores) > 0;
        }))
        booAvisos = true;
    if (!trap.step("ObtenerEstadoErrores", [&] {
            if (!listaErrores) throw kovel::RuntimeError(91, "Object variable not set");
            booGraves = listaErrores->lngNumErroresGraves(objGestorErrores) > 0;
        }))
        booGraves = true;
}

void MostrarImagenEstado(const std::shared_ptr<clsListaErrores>& listaErrores, QWidget* frm)
{
    auto trap = kovel::ErrorTrap::silent();
    std::string clave = "BIEN";
    bool graves = false, avisos = false;
    ObtenerEstadoErrores(listaErrores, graves, avisos);
    if (graves)
        clave = "MAL";
    else if (avisos)
        clave = "AVISOS";
    // The message follows the key: a list with only warnings gives "AVISOS" and 81, while serious
    // errors give "MAL" and 82 even if there are warnings too.
    const std::int32_t codigo = clave == "BIEN" ? 80 : clave == "AVISOS" ? 81 : 82;
    // Declared outside the steps because the second one works on the control the first one found;
    // it stays null if the search fails.
    QWidget* imagen = nullptr;
    // The picture is blanked and hidden before the new state is set, so a failure while fetching
    // the icon leaves no picture rather than the previous state's.
    trap.step("MostrarImagenEstado", [&] {
        imagen = ctl::find(frm, "imgEstado");
        imagen->setToolTip({});
        ctl::setTag(imagen, "");
        imagen->setVisible(false);
    });
    trap.step("MostrarImagenEstado", [&] {
        if (!imagen) throw kovel::RuntimeError(91, "Object variable not set");
        ctl::setTag(imagen, clave);
        // Only a QLabel can take the pixmap; another kind of widget still gets the tag and the
        // tool tip.
        if (auto* etiqueta = qobject_cast<QLabel*>(imagen)) {
            const QIcon icono = ctl::imageListOf(frm, "ImageList1").byKey(clave);
            etiqueta->setPixmap(icono.pixmap(etiqueta->size()));
        }
        imagen->setVisible(true);
        imagen->setToolTip(QString::fromStdString(strObtenerMensaje("PAN", codigo, idiomaDe(frm))));
    });
}

// On failure the error is trapped, the answer is empty and booVisible keeps the value the caller
// gave it, so callers should set it to False beforehand.
std::string strMsgDato(const std::string& strObjeto, const std::string& strPropiedad, std::int32_t intCodigo,
                       bool& booVisible, QWidget* frm, const std::string& strInterfaz)
{
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step("strMsgDato", [&] {
        if (!objGestorPantallas) throw kovel::RuntimeError(91, "Object variable not set");
        QObject* control = nullptr;
        if (!objGestorPantallas->booObtenerReferenciaControl(frm, strInterfaz, strObjeto, strPropiedad, control) ||
            !control)
            throw kovel::RuntimeError(91, "Object variable not set");
        auto* etiqueta = qobject_cast<QWidget*>(control);
        if (!etiqueta) throw kovel::RuntimeError(13, "Type mismatch");
        // The decision rests on the text already in the label, not on the return's data, so the
        // screen must have been filled before this is called.
        if (!ctl::caption(etiqueta).empty()) {
            resultado = strObtenerMensaje("PAN", intCodigo, idiomaDe(frm));
            booVisible = true;
            etiqueta->setVisible(true);
        } else {
            booVisible = false;
            etiqueta->setVisible(false);
        }
    });
    return resultado;
}

} // namespace KOVEL_MAIN

namespace imagenes_estado {
namespace {

QIcon dibujar(const QColor& fondo, const std::function<void(QPainter&)>& figura)
{
    QPixmap mapa(34, 28);
    // A new QPixmap has undefined contents; without this fill the corners around the disc could
    // show noise.
    mapa.fill(Qt::transparent);
    QPainter p(&mapa);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fondo.darker(140), 1.5));
    p.setBrush(fondo);
    p.drawEllipse(QRectF(3.5, 0.5, 27, 27));
    // The figure is drawn over the disc and inherits its pen and brush, so each figure sets its
    // own colours.
    figura(p);
    return QIcon(mapa);
}

} // namespace

void AsignarImagenes(QWidget* p_frm)
{
    kovel::controls::ImageList lista;
    QPen blanco(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    lista.images.emplace_back("BIEN", dibujar(QColor(46, 160, 67), [&](QPainter& p) {
        p.setPen(blanco);
        p.drawPolyline(QPolygonF({QPointF(10, 14.5), QPointF(15, 19.5), QPointF(24, 8.5)}));
    }));
    lista.images.emplace_back("AVISOS", dibujar(QColor(230, 162, 25), [&](QPainter& p) {
        p.setPen(blanco);
        p.drawLine(QPointF(17, 6.5), QPointF(17, 15.5));
        // With a round cap, a single point drawn by the 3.2 wide pen comes out as a dot, the foot
        // of the exclamation mark.
        p.drawPoint(QPointF(17, 21));
    }));
    lista.images.emplace_back("MAL", dibujar(QColor(200, 40, 40), [&](QPainter& p) {
        p.setPen(blanco);
        p.drawLine(QPointF(11.5, 8.5), QPointF(22.5, 19.5));
        p.drawLine(QPointF(22.5, 8.5), QPointF(11.5, 19.5));
    }));
    p_frm->setProperty("ImageList1", QVariant::fromValue(lista));
}

void AsignarImagenesEntidades(QWidget* p_lista)
{
    kovel::controls::ImageList lista;
    lista.images.emplace_back("DOMINANTE", dibujar(QColor(30, 90, 170), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Ten points alternating between outer tips and inner corners, which makes a five-pointed
        // star.
        p.drawPolygon(QPolygonF({QPointF(17, 5), QPointF(20, 12), QPointF(27, 12.5), QPointF(21.5, 17),
                                 QPointF(23.5, 24), QPointF(17, 20), QPointF(10.5, 24), QPointF(12.5, 17),
                                 QPointF(7, 12.5), QPointF(14, 12)}));
    }));
    lista.images.emplace_back("DEPENDIENTE", dibujar(QColor(120, 130, 140), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(17, 14.5), 5.5, 5.5);
    }));
    p_lista->setProperty("ImageList", QVariant::fromValue(lista));
}

} // namespace imagenes_estado
