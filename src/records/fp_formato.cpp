#include "records/fp_formato.h"

#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/value.h"

namespace kovel::registros {

namespace {
std::int32_t leerEnteroFpFormato(const std::string& p_strClave, const std::string& p_str)
{
    const auto n = Value(p_str).toLong();
    if (p_str.empty() || !n) throw RuntimeError(13, "Type mismatch: " + p_strClave + "=" + p_str);
    return *n;
}
} // namespace

std::string clsFPFormato::strClaveFormatoINI() const
{
    return "Formato" + strNumeroSeccion(lngNumero);
}

std::shared_ptr<clsFPCampo> clsFPFormato::campo(const std::string& p_strNombre) const
{
    const Value* v = colCampos ? colCampos->find(p_strNombre) : nullptr;
    return v ? v->objectAs<clsFPCampo>() : nullptr;
}

bool clsFPFormato::booGuardar(const std::string& p_strFichero, std::int32_t p_lngNumero)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Guardar Formato Personalizado";
    lngNumero = p_lngNumero;
    const std::string seccion = strClaveFormatoINI();
    trap.step(titulo, [&] { ZEG_FINI::EscribirINIAvisando(p_strFichero, seccion, "NOMBRE", strNombre); });
    trap.step(titulo, [&] { ZEG_FINI::EscribirINIAvisando(p_strFichero, seccion, "DES_CAS", strDescripcionCAS); });
    trap.step(titulo, [&] { ZEG_FINI::EscribirINIAvisando(p_strFichero, seccion, "DES_EUS", strDescripcionEUS); });
    trap.step(titulo, [&] {
        ZEG_FINI::EscribirINIAvisando(p_strFichero, seccion, "NUM_CAMPOS", std::to_string(colCampos->count()));
    });
    bool campos = true;
    trap.step(titulo, [&] {
        for (int i = 1; i <= colCampos->count(); ++i) {
            const auto c = colCampos->item(i).objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            if (!c->booGuardar(p_strFichero, seccion, i)) campos = false;
        }
    });
    return trap.ok() && campos;
}

bool clsFPFormato::booGuardarCampo(const std::string& p_strFichero, const std::shared_ptr<clsFPCampo>& p_objCampo)
{
    bool resultado = false;
    const bool ok = ErrorTrap().step("Guardar Campo", [&] {
        if (!p_objCampo) throw RuntimeError(91, "Object variable or With block variable not set");
        resultado = p_objCampo->booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo->lngNumero);
    });
    return ok && resultado;
}

bool clsFPFormato::booCargar(const std::string& p_strFichero, std::int32_t p_lngNumero)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Cargar Formato Personalizado";
    lngNumero = p_lngNumero;
    const std::string seccion = strClaveFormatoINI();
    colCampos = Collection::create();
    const auto leer = [&](const char* clave, const char* defecto) {
        return ZEG_FINI::strLeerINI(p_strFichero, seccion, clave, defecto);
    };
    std::int32_t numCampos = 0;
    trap.step(titulo, [&] { strNombre = leer("NOMBRE", ""); });
    trap.step(titulo, [&] { strDescripcionCAS = leer("DES_CAS", ""); });
    trap.step(titulo, [&] { strDescripcionEUS = leer("DES_EUS", "@"); });
    trap.step(titulo, [&] { numCampos = leerEnteroFpFormato("NUM_CAMPOS", leer("NUM_CAMPOS", "0")); });
    bool campos = true;
    for (std::int32_t i = 1; i <= numCampos; ++i) {
        auto c = std::make_shared<clsFPCampo>();
        if (!c->booCargar(p_strFichero, seccion, i)) {
            campos = false;
            continue;
        }
        // A name already present leaves the field out, with the box.
        trap.step(titulo, [&] { colCampos->add(Value::object(c), c->strNombre); });
    }
    GenerarDatosCalculados();
    return trap.ok() && campos;
}

void clsFPFormato::GenerarDatosCalculados()
{
    m_lngLongitud = 0;
    m_colCamposClave = Collection::create();
    ErrorTrap().step("Crear Indice Campos Clave", [&] {
        for (int i = 1; i <= colCampos->count(); ++i) {
            const auto c = colCampos->item(i).objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            c->lngNumero = i;
            if (c->lngPosicionFinal() > m_lngLongitud) m_lngLongitud = c->lngPosicionFinal();
            if (c->booClave) m_colCamposClave->add(Value::object(c), c->strNombre);
        }
    });
}

void clsFPFormato::ObtenerDatosFormato(const CollectionPtr& p_colDatos) const
{
    ErrorTrap().step("Obtener datos Formato", [&] {
        if (!p_colDatos) throw RuntimeError(91, "Object variable or With block variable not set");
        for (int i = 1; i <= colCampos->count(); ++i) {
            const auto c = colCampos->item(i).objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            const CollectionPtr fila = Collection::create();
            fila->add(Value(strNombre));
            fila->add(Value(static_cast<std::int32_t>(i)));
            c->ObtenerDatosCampo(fila);
            p_colDatos->add(fila);
        }
    });
}

} // namespace kovel::registros

namespace kovel::registros {

void clsFPFormato::ObtenerValores(const std::string& p_strRegistro, const CollectionPtr& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const
{
    constexpr const char* titulo = "Obtener Valores";
    if (!ErrorTrap().step(titulo, [&] {
            if (!p_colValores) throw RuntimeError(91, "Object variable or With block variable not set");
            p_colValores->clear();
        }))
        return;
    for (int i = 1; i <= colCampos->count(); ++i) {
        ErrorTrap().step(titulo, [&] {
            const auto c = colCampos->item(i).objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            const std::string valor =
                c->booImportable || p_booRecuperarNoImportables ? c->strExtraerValor(p_strRegistro) : std::string();
            if (p_booRecuperarConNombre)
                p_colValores->add(Value(valor), c->strNombre);
            else if (c->lngContador > 0)
                p_colValores->add(Value(valor), "K_" + std::to_string(c->lngContador));
        });
    }
}

bool clsFPFormato::booIdentificarRegistro(const std::string& p_strRegistro) const
{
    bool coincide = false;
    const bool ok = ErrorTrap().step("Identificar Registro", [&] {
        for (const auto& [clave, v] : *m_colCamposClave) {
            const auto c = v.objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            coincide = c->strValorClave(c->strExtraerValor(p_strRegistro)) == c->strValorClave(c->strValorDefecto);
            if (!coincide) break;
        }
    });
    return ok && coincide;
}

bool clsFPFormato::booValidar(const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores,
                              bool p_booValidarCamposNoImportables, bool p_booValidarCamposObligatorios) const
{
    ErrorTrap trap;
    const std::string titulo = "Validar Registro Tipo '" + strNombre + "'.";
    bool valido = true;
    for (int i = 1; i <= colCampos->count(); ++i) {
        trap.step(titulo, [&] {
            const auto c = colCampos->item(i).objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            if (!c->booImportable && !p_booValidarCamposNoImportables) return;
            if (!p_colDatos || !p_colErrores) throw RuntimeError(91, "Object variable or With block variable not set");
            const std::string valor = p_colDatos->item(c->strNombre).toText();
            bool obligatorio = false;
            bool tipo = false;
            if (c->booValidar(valor, obligatorio, tipo)) return;
            valido = false;
            if (p_booValidarCamposObligatorios && obligatorio)
                p_colErrores->add(Value("Campo obligatorio vacío: '" + c->strNombre + "'."));
            if (tipo)
                p_colErrores->add(Value("El campo '" + c->strNombre + "' es númerico, pero tiene contenido alfanumérico: '" +
                                        valor + "'."));
        });
    }
    return trap.ok() && valido;
}

} // namespace kovel::registros
