// The header windows (see f_cab_req.h).
#include "attachments/windows/f_cab_req.h"

#include "ui_f_cab_rec.h"
#include "ui_f_cab_req.h"

#include "attachments/documento.h"
#include "attachments/gestor_periodos.h"
#include "attachments/principal.h"
#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QAbstractButton>
#include <QComboBox>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

void montarRequerimiento(QDialog* w) { Ui::F_CAB_REQ().setupUi(w); }
void montarRectificacion(QDialog* w) { Ui::F_CAB_REC().setupUi(w); }

const DescripcionCabecera kCabeceraRequerimiento{montarRequerimiento, "F_CAB_REQ", "CONTESTACION", "CONT_",
                                                 "CABECERA_REQUERIMIENTO", "Pasar Clase",
                                                 "(Cabecera requerimiento)MEM->PAN", "cbo_click"};
const DescripcionCabecera kCabeceraRectificacion{montarRectificacion, "F_CAB_REC", "RECTIFICACION", "RECT_",
                                                 "CABECERA_RECTIFICACION", "Inicializar",
                                                 "(Cabecera rectificación)MEM->PAN", "cbo_click"};

QComboBox* lista(const QWidget* w, int i) { return qobject_cast<QComboBox*>(kovel::controls::find(w, "cbo", i)); }

} // namespace

F_CAB_REQ::F_CAB_REQ(QWidget* parent) : F_CAB_REQ(kCabeceraRequerimiento, parent) {}

F_CAB_REC::F_CAB_REC(QWidget* parent) : F_CAB_REQ(kCabeceraRectificacion, parent) {}

F_CAB_REQ::F_CAB_REQ(const DescripcionCabecera& p_desc, QWidget* parent) : QDialog(parent), m_desc(p_desc)
{
    m_desc.montar(this);
    setObjectName(m_desc.strPantalla);
    PrepararVentana(this, true);
    for (int i : {0, 1})
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    for (int i : {0, 1, 2})
        connect(lista(this, i), &QComboBox::currentIndexChanged, this, [this, i](int n) {
            if (n >= 0) cbo_Click(i);
        });
    for (auto* t : findChildren<ctlTextBox*>()) connect(t, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
}

F_CAB_REQ::~F_CAB_REQ()
{
    // The dialog hides itself once this part is gone: a box losing the
    // focus then must not reach it.
    for (auto* t : findChildren<ctlTextBox*>()) t->disconnect(this);
}

void F_CAB_REQ::Inicializar(clsDocumento* p_objRequerimiento, const std::string& p_strIdioma,
                            const std::string& p_strModelo, bool p_booAlta)
{
    ErrorTrap trap;
    trap.step(m_desc.strTituloInicializar, [&] {
        objDocumento = p_objRequerimiento;
        strIdioma = p_strIdioma;
        strModelo = p_strModelo;
        booAlta = p_booAlta;
    });
}

void F_CAB_REQ::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_CAB_REQ::Cargar()
{
    ErrorTrap trap;
    const char* titulo = "Form load";
    const std::string pantalla = m_desc.strPantalla;
    trap.step(titulo, [&] { AplicarDefinicion(this, pantalla, strIdioma, false); });
    trap.step(titulo, [&] { objGestorPantallas->InicializarInterfaz(this, *objGestorObjetos, pantalla, strIdioma); });
    trap.step(titulo, [&] {
        auto datos = Collection::create();
        if (objDocumento->booBAS_MEM(datos)) MEM_PAN(datos);
    });
    trap.step(titulo, [&] { CargarOrgano(); });
    trap.step(titulo, [&] { objDocumento->objPeriodo->CargarListaConceptos(*objDocumento, this, strConcepto, strIdioma); });
    trap.step(titulo, [&] { cbo_Click(0); });
    trap.step(titulo, [&] {
        objDocumento->objPeriodo->CargarListaEjercicios(*objDocumento, this, strEjercicio, strConcepto, strModelo);
    });
    trap.step(titulo, [&] {
        objDocumento->objPeriodo->CargarListaPeriodos(*objDocumento, this, strPeriodo, strConcepto, strModelo,
                                                      strEjercicio);
    });
}

void F_CAB_REQ::CargarOrgano()
{
    ErrorTrap trap;
    trap.step("Form load", [&] {
        MostrarValor(this, p("ORGANO"), objDocumento->objPeriodo->strDescripcionOrgano(strIdioma), m_desc.strPantalla,
                     m_desc.strObjeto, false, false);
    });
    trap.step("Form load",
              [&] { objGestorPantallas->DesHabilitar(m_desc.strObjeto, p("ORGANO"), this, m_desc.strPantalla); });
}

void F_CAB_REQ::cbo_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step(m_desc.strTituloCombo, [&] {
        QComboBox* cbo = lista(this, p_intIndice);
        const std::string texto = cbo->currentText().toStdString();
        auto& periodo = *objDocumento->objPeriodo;
        if (p_intIndice == 0 && texto != strConcepto) {
            strConcepto = texto;
            periodo.CargarListaEjercicios(*objDocumento, this, strEjercicio, strConcepto, strModelo);
            periodo.CargarListaPeriodos(*objDocumento, this, strPeriodo, strConcepto, strModelo, strEjercicio);
        } else if (p_intIndice == 1 && texto != strEjercicio) {
            strEjercicio = texto;
            periodo.CargarListaPeriodos(*objDocumento, this, strPeriodo, strConcepto, strModelo, strEjercicio);
        } else if (p_intIndice == 2) {
            strPeriodo = cbo->currentData().toString().toStdString();
        }
    });
}

void F_CAB_REQ::PAN_MEM(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = "PAN->MEM";
    auto objeto = Collection::create();
    trap.step(titulo, [&] {
        objDocumento->booNuevo(objeto);
        p_colDatos->add(objeto, m_desc.strObjeto);
    });
    trap.step(titulo, [&] { interfaz(m_desc.strPantalla)->booPAN_MEM(this, p_colDatos, *objGestorObjetos, strIdioma); });
    trap.step(titulo, [&] {
        objGestorObjetos->AsignarValor(m_desc.strObjeto, p("CONC_IMP"), Value(strConcepto), objeto);
    });
    trap.step(titulo, [&] {
        const auto anio = Value(strEjercicio).toLong();
        if (!anio || strEjercicio.empty()) throw kovel::RuntimeError(13, "No coinciden los tipos");
        objGestorObjetos->AsignarValor(m_desc.strObjeto, p("EJERCICIO"), Value(*anio), objeto);
    });
    trap.step(titulo, [&] {
        objGestorObjetos->AsignarValor(m_desc.strObjeto, p("PERIODO"), Value(strPeriodo), objeto);
        objGestorObjetos->AsignarValor(m_desc.strObjeto, p("PER_DES"),
                                       Value(strDescripcionPeriodo(strPeriodo, strIdioma)), objeto);
    });
}

void F_CAB_REQ::MEM_PAN(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = m_desc.strTituloMEM_PAN;
    trap.step(titulo, [&] { interfaz(m_desc.strPantalla)->booMEM_PAN(this, p_colDatos, *objGestorObjetos, strIdioma); });
    trap.step(titulo, [&] {
        auto objeto = p_colDatos->collection(m_desc.strObjeto);
        objGestorObjetos->RecuperarValor(m_desc.strObjeto, p("CONC_IMP"), strConcepto, objeto);
        std::int32_t anio = 0;
        objGestorObjetos->RecuperarValor(m_desc.strObjeto, p("EJERCICIO"), anio, objeto);
        strEjercicio = std::to_string(anio);
        objGestorObjetos->RecuperarValor(m_desc.strObjeto, p("PERIODO"), strPeriodo, objeto);
    });
    trap.step(titulo, [&] {
        objDocumento->objPeriodo->MostrarValoresCombo(*objDocumento, this, strConcepto, strEjercicio, strPeriodo);
    });
}

void F_CAB_REQ::txt_LostFocus()
{
    auto trap = ErrorTrap::silent();
    trap.step("txt_LostFocus", [&] {
        auto datos = Collection::create();
        PAN_MEM(datos);
        MEM_PAN(datos);
    });
}

void F_CAB_REQ::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("cmd_click", [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        auto datos = Collection::create();
        PAN_MEM(datos);
        if (!booValidarPantalla(this, *objDocumento, datos, m_desc.strObjeto, m_desc.strPantalla, strIdioma)) return;
        if (objDocumento->booMEM_BAS(datos, strIdioma, m_desc.strConexion, booAlta, false)) {
            booAceptar = true;
            close();
        }
    });
}

} // namespace adjuntos
