// The manager's dialogs of a presentation run: the progress windows and the
// print and file options shown, the payment notices, the print module's
// start and wait, the return to the selection window, the internet file's
// name, the online-office offer and the printed list. Each operation is
// short and skips a failing step silently (a dialog released by Cerrar, an
// empty member); only the print module's start reports a failure.
#include "filing/gestor_presentacion.h"

#include "common/widgets/cls_ges_msg.h"
#include "filing/listado_seleccion.h"
#include "filing/nombre_fichero_internet.h"
#include "filing/operaciones_presentacion.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QCoreApplication>
#include <QWidget>

namespace gpre {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Runs each step on its own, a failure skipped without a message.
template <class F>
void paso(F&& f)
{
    kovel::ErrorTrap::silent().step("", std::forward<F>(f));
}

// More records than this, and the printed list asks first.
constexpr long kRegistrosSinPregunta = 500;

} // namespace

std::string clsGesPresentacion::strMensajeDe(const std::string& p_strCodigo) const
{
    return m_objGestorMensajes ? m_objGestorMensajes->strMensaje(p_strCodigo) : std::string();
}

// The two progress windows are shown alike: titled, the Cancel caption
// set, shown without waiting.
template <class Ventana>
void clsGesPresentacion::MostrarVentanaProgreso(Ventana* p_Ventana) const
{
    if (!p_Ventana)
        return;
    paso([&] { p_Ventana->strTitulo(strMensajeDe("M_TRANSMISION")); });
    paso([&] { p_Ventana->strCancelar(strMensajeDe("M_CANCELAR")); });
    paso([&] { p_Ventana->Mostrar(); });
}

void clsGesPresentacion::MostrarFormularioAvance() { MostrarVentanaProgreso(m_frmAvance.get()); }

void clsGesPresentacion::MostrarFormularioProgreso() { MostrarVentanaProgreso(m_frmProgreso.get()); }

void clsGesPresentacion::MostrarFormularioImpresion()
{
    if (m_frmImpresora)
        paso([&] { m_frmImpresora->Mostrar(); });
}

// The calling window is out of sight while the notice is up, and back
// whatever the notice did.
void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario)
{
    if (p_Formulario)
        paso([&] { p_Formulario->setVisible(false); });
    if (m_frmAvisoCartaPago)
        paso([&] { m_frmAvisoCartaPago->Mostrar(); });
    if (p_Formulario)
        paso([&] { p_Formulario->setVisible(true); });
}

void clsGesPresentacion::MostrarFormularioCambiarFP()
{
    if (m_frmCambiarFP)
        paso([&] { m_frmCambiarFP->Mostrar(); });
}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario)
{
    if (p_Formulario)
        paso([&] { p_Formulario->setVisible(false); });
    p_booCancelado = false;
    std::string titulo, texto;
    paso([&] { titulo = strMensajeDe("M_MENTITULO"); });
    paso([&] {
        texto = strAvisoDomiciliacionCartaPago(p_intDomi > 0 ? strMensajeDe("M_MENSAJE1") : std::string(),
                                               p_intCP > 0 ? strMensajeDe("M_MENSAJE2") : std::string(), p_intDomi,
                                               p_intCP);
    });
    if (p_intDomi != 0 || p_intCP != 0)
        paso([&] {
            const auto r = kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OKCancel, titulo, texto);
            p_booCancelado = r == kovel::MsgAnswer::Cancel;
        });
    if (p_Formulario)
        paso([&] { p_Formulario->setVisible(true); });
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const std::string& p_strMensaje)
{
    std::string titulo, texto;
    paso([&] { titulo = strMensajeDe("M_MENTITULO2"); });
    paso([&] { texto = strMensajeDe(kovel::text::trim(p_strMensaje)); });
    paso([&] { kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo, texto); });
}

bool clsGesPresentacion::booLlamarModuloImpresion(const std::string& p_strComando)
{
    return gpre::booLlamarModuloImpresion(p_strComando);
}

// The viewer is made for one file and released when it closes; without a
// viewer the failure is told under the operation's title.
void clsGesPresentacion::booMostrarFichero(const std::string& p_strFichero)
{
    kovel::ErrorTrap trap;
    trap.step("Mostrar Fichero", [&] {
        const auto& mostrar = Ventanas().mostrarFichero;
        if (!mostrar)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        mostrar(p_strFichero);
    });
}

// Its answer was never set: callers that look at it read False.
bool clsGesPresentacion::booActivarFormularioSeleccion()
{
    ActivarFormularioSeleccion();
    return false;
}

std::string clsGesPresentacion::strNombreFicheroInternet(std::int16_t p_intEjercicio,
                                                         const std::string& p_strPeriodicidad,
                                                         std::int16_t p_intNumeroPeriodo,
                                                         std::int32_t p_lngNumDeclaraciones, const std::string& p_strNif,
                                                         const std::string& p_strModelo, const std::string& p_strRuta)
{
    return gpre::strNombreFicheroInternet(p_intEjercicio, p_strPeriodicidad, p_intNumeroPeriodo,
                                          p_lngNumDeclaraciones, p_strNif, p_strModelo, p_strRuta);
}

void clsGesPresentacion::ActivarFormularioSeleccion()
{
    if (m_frmPantallaSeleccion)
        m_frmPantallaSeleccion->Activar();
}

bool clsGesPresentacion::booMostrarConexionZerbinet()
{
    bool resultado = false;
    const auto& conectar = Ventanas().conectarZerbinet;
    if (conectar)
        paso([&] {
            resultado = conectar(m_strIdioma, m_strMensajePregunta, m_strMensajeCheck, m_strMensajeAviso,
                                 m_strFicConfiguracion);
        });
    return resultado;
}

// The printed list from a recordset over the current selection query,
// opened at the first print and kept: its records from the current one on,
// then the recordset put back where it stood.
void clsGesPresentacion::ImprimirLista()
{
    if (!m_rstLista)
        paso([&] {
            const std::string sql = strSQL_SELECT();
            if (sql.empty() || !m_dtbW)
                return;
            kovel::db::DbError error;
            m_rstLista = m_dtbW->openRecordset(sql, kovel::db::RecordsetType::Snapshot, error);
        });
    if (!m_rstLista)
        return;
    kovel::db::Recordset& rst = *m_rstLista;

    if (rst.recordCount() > kRegistrosSinPregunta) {
        QCoreApplication::processEvents();
        const std::string pregunta = m_strIdioma == "E" ? "Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"
                                                         : "Va a imprimir todos los registros. ¿Está Vd. seguro?";
        if (kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::YesNo, strMensajeDe("M_IMPRESO_TITULO"),
                               pregunta) != kovel::MsgAnswer::Yes)
            return;
    }
    const long posicion = rst.absolutePosition();

    kovel::ErrorTrap trap;
    std::vector<std::string> filas;
    trap.step("Imprimir Lista", [&] {
        while (!rst.eof()) {
            auto fila = Collection::create();
            for (int i = 0; i < rst.fieldCount(); ++i) {
                const Value v = rst.field(i);
                fila->add(Value(v.isNull() ? std::string() : v.toText()), kovel::text::ucaseTrim(rst.fieldName(i)));
            }
            filas.push_back(strLineaFila(*this, fila));
            rst.moveNext();
        }
    });
    if (trap.ok())
        ImprimirListado(LineasListado(strMensajeDe("M_IMPRESO_TITULO"), strMensajeDe("M_IMPRESO_NUMERO"),
                                      strLineaCabecera(*this), filas),
                        m_strIdioma);

    paso([&] {
        rst.moveFirst();
        if (posicion > 0)
            rst.setAbsolutePosition(posicion);
    });
}

} // namespace gpre
