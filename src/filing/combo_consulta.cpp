// One filter of the selection window: its row, its values and its box.
#include "filing/combo_consulta.h"

#include "filing/campo_consulta.h"
#include "filing/gestor_presentacion.h"
#include "filing/numeros.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/zeg_bas.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QComboBox>

namespace gpre {

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;

namespace {

std::string celdaCombo(const CollectionPtr& p_Valores, const char* p_strColumna)
{
    return p_Valores->item(p_strColumna).toText();
}

std::shared_ptr<clsCampoConsulta> campoDeCombo(const clsGesPresentacion* p_gestor, const std::string& p_strNombre)
{
    if (!p_gestor) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    const auto campos = p_gestor->colCampos();
    if (!campos) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    auto campo = campos->item(p_strNombre).objectAs<clsCampoConsulta>();   // 5 when missing
    if (!campo) throw kovel::RuntimeError(13, "Type mismatch");
    return campo;
}

} // namespace

bool clsComboConsulta::booCargar(const CollectionPtr& p_Valores)
{
    kovel::ErrorTrap trap;
    const auto paso = [&](auto&& f) { trap.step("Cargar Valores de Combo", f); };
    const bool cas = !objGesPresentacion || objGesPresentacion->strIdioma() == "C";
    paso([&] { strNombre = text::ucaseTrim(celdaCombo(p_Valores, "NOMBRE")); });
    paso([&] { strDescripcion = celdaCombo(p_Valores, cas ? "DES_CAS" : "DES_EUS"); });
    paso([&] { objCampoCodigo = campoDeCombo(objGesPresentacion, celdaCombo(p_Valores, "CAMPO_CODIGO")); });
    paso([&] { objCampoDescripcion = campoDeCombo(objGesPresentacion, celdaCombo(p_Valores, "CAMPO_DESCRIPCION")); });
    paso([&] { booOpcionTodos = text::ucaseTrim(celdaCombo(p_Valores, "OPCION_TODOS")) == "S"; });
    paso([&] { lngAnchura = numeros::lngRedondear(kovel::leadingNumber(celdaCombo(p_Valores, "ANCHURA"))); });
    return trap.ok();
}

std::string clsComboConsulta::strSQLValores() const
{
    const std::string codigo = objCampoCodigo->strCampoTabla();
    const std::string descripcion = objCampoDescripcion->strCampoTabla();
    // A filter that shows its own codes names the column once: the row of a
    // query result cannot hold two cells of one name.
    const std::string columnas =
        text::equalsNoCase(codigo, descripcion) ? codigo : codigo + "," + descripcion;
    return "SELECT DISTINCT " + columnas + " FROM " + objGesPresentacion->strConsulta() + " ORDER BY " + codigo;
}

void clsComboConsulta::CargarValores()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar";
    std::string sql;
    trap.step(titulo, [&] {
        if (!objGesPresentacion || !objCampoCodigo || !objCampoDescripcion)
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        sql = strSQLValores();
    });
    trap.step(titulo, [&] { colValores->clear(); });
    if (!sql.empty())
        trap.step(titulo, [&] {
            ZEG_BAS::booConsultaBaseDatos(objGesPresentacion->dtbW(), colValores, sql, 0, "", false, false);
        });
    trap.step(titulo, [&] {
        if (!booOpcionTodos) return;
        if (colValores->count() > 0) colValores->addBefore(kovel::Value::object(Collection::create()), 1);
        else colValores->add(Collection::create());
    });
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar Combo Box";
    trap.step(titulo, [&] { p_Cbo->setToolTip(QString::fromStdString(objCampoDescripcion->strDescripcion)); });
    trap.step(titulo, [&] { p_Cbo->clear(); });
    trap.step(titulo, [&] {
        const std::string filtro = text::ucaseTrim(objCampoCodigo->strValorSeleccion);
        const std::string codigo = objCampoCodigo->strCampoTabla();
        const std::string descripcion = objCampoDescripcion->strCampoTabla();
        int elegido = -1;
        for (int k = 1; k <= colValores->count(); ++k) {
            const CollectionPtr entrada = colValores->collection(k);
            if (entrada->empty()) {
                std::string todos;
                if (auto* mensajes = objGesPresentacion->objGestorMensajes()) todos = mensajes->strMensaje("(TODOS)");
                p_Cbo->addItem(QString::fromStdString(todos));
                if (filtro.empty()) elegido = p_Cbo->count() - 1;
            } else {
                p_Cbo->addItem(QString::fromStdString(entrada->item(descripcion).toText()));
                if (text::ucaseTrim(entrada->item(codigo).toText()) == filtro) elegido = p_Cbo->count() - 1;
            }
        }
        p_Cbo->setCurrentIndex(elegido);
    });
}

void clsComboConsulta::lngValorSeleccionado(std::int32_t p_lngIndice)
{
    kovel::ErrorTrap trap;
    std::string valor;
    trap.step("Property let Valor Seleccionado", [&] {
        if (p_lngIndice < 0) return;
        const CollectionPtr entrada = colValores->collection(p_lngIndice + 1);   // 9 when missing
        if (!entrada->empty()) valor = entrada->item(objCampoCodigo->strCampoTabla()).toText();
    });
    // An index without an entry has been reported: it removes the filter.
    trap.step("Property let Valor Seleccionado", [&] {
        objCampoCodigo->strValorSeleccion = trap.ok() ? valor : std::string();
    });
}

} // namespace gpre
