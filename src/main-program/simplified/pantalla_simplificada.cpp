#include "main-program/simplified/pantalla_simplificada.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"

namespace {

template <typename T>
T& globalPantallaSimplificada(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

} // namespace

FrmPantallaSimplificada::FrmPantallaSimplificada(const std::string& p_strFormulario, const std::string& p_strModelo,
                                                 QWidget* parent)
    : FrmPantallaModelo(p_strFormulario, parent)
    , m_strModelo(p_strModelo)
    , m_strObjeto("DEC_" + p_strModelo)
{
}

bool FrmPantallaSimplificada::booSemestreCalculos() const
{
    return m_strModelo == "310" && KOVEL_MAIN::boo2Semestre2010;
}

ctlTextBox* FrmPantallaSimplificada::CajaDe(const std::string& p_strPropiedad)
{
    return CajaDe(m_strObjeto, p_strPropiedad);
}

ctlTextBox* FrmPantallaSimplificada::CajaDe(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    return qobject_cast<ctlTextBox*>(Control(p_strObjeto, p_strPropiedad));
}

void FrmPantallaSimplificada::Asignar(const std::string& p_strPropiedad, const kovel::Value& p_Valor)
{
    if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    globalPantallaSimplificada(KOVEL_MAIN::objGestorObjetos)
        .AsignarValor(m_strObjeto, p_strPropiedad, p_Valor, colDatos->collection(m_strObjeto));
}

bool FrmPantallaSimplificada::booElegir(const kovel::CollectionPtr& p_Lista, const char* p_strTituloCas,
                                        const char* p_strTituloEus, std::string& p_strCodigo,
                                        std::string& p_strDescripcion)
{
    return globalPantallaSimplificada(KOVEL_MAIN::objGestorPantallas)
        .booDesplegarListaDescripciones(p_Lista, strIdioma, p_strCodigo, p_strDescripcion,
                                        strIdioma == "E" ? p_strTituloEus : p_strTituloCas, 0, 0, true, "", "");
}

kovel::CollectionPtr FrmPantallaSimplificada::Extensiones(const std::string& p_strCodigo, bool p_booAgricolas)
{
    auto& bd = globalPantallaSimplificada(KOVEL_MAIN::objBDLectura);
    if (!bd.Dtb) return nullptr;
    std::string sql = "SELECT EXTENSION, DESCRIC, DESCRIE FROM LISTA_EPIGRAFES_ESPECIALES WHERE EPIGRAFE = ?";
    if (p_booAgricolas) sql += " AND MARCA_SIMP_AGR = 'X'";
    kovel::db::DbError error;
    auto rs = bd.Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error,
                                    std::vector<kovel::Value>{kovel::Value(p_strCodigo)});
    if (!rs) return nullptr;
    auto lista = kovel::Collection::create();
    for (; !rs->eof(); rs->moveNext()) {
        auto fila = kovel::Collection::create();
        fila->add(kovel::Value(rs->field(0).toText()), "CODIGO");
        fila->add(kovel::Value(rs->field(1).toText()), "DES_CAS");
        fila->add(kovel::Value(rs->field(2).toText()), "DES_EUS");
        lista->add(fila);
    }
    return lista;
}

bool FrmPantallaSimplificada::booGuardarParaDetalle()
{
    if (!booGuardadoCorrectamente()) return false;
    if (booAceptar) {
        // The screen stays open on the collection it handed over: what is
        // typed next must not reach the window unless it is saved too.
        auto guardados = kovel::Collection::create();
        auto& objetos = globalPantallaSimplificada(KOVEL_MAIN::objGestorObjetos);
        for (int i = 1; i <= colDatos->count(); ++i) {
            const std::string clave = colDatos->keyAt(i);
            objetos.booAgregarObjeto_Col(clave, colDatos, guardados);
        }
        colDatosGuardados = guardados;
        booALTA = false;
    }
    return true;
}

void FrmPantallaSimplificada::Pasar(bool p_booSiguiente)
{
    if (!booGuardadoCorrectamente()) return;
    (p_booSiguiente ? booSiguiente : booAnterior) = true;
    accept();
}
