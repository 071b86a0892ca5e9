#include "records/fp_fichero.h"

#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"

#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kovel::registros {

namespace {

void cajaSimple(const std::string& p_strTexto)
{
    showMessage(MsgIcon::None, MsgButtons::OK, "", p_strTexto);
}

std::shared_ptr<clsFPCampo> campoDe(const clsFPFormato& p_objFormato, const std::string& p_strCampo)
{
    const auto c = p_objFormato.colCampos->item(p_strCampo).objectAs<clsFPCampo>();
    if (!c) throw RuntimeError(13, "Type mismatch");
    return c;
}

} // namespace

std::shared_ptr<clsFPFormato> clsFPFichero::formato(const std::string& p_strFormato) const
{
    const auto f = colFormatos->item(p_strFormato).objectAs<clsFPFormato>();
    if (!f) throw RuntimeError(13, "Type mismatch");
    return f;
}

bool clsFPFichero::booCargar(const std::string& p_strFichero)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Cargar Formato";
    colFormatos = Collection::create();
    std::int32_t numero = 0;
    trap.step(titulo, [&] {
        strDescripcionCAS = ZEG_FINI::strLeerINI(p_strFichero, "General", "DES_CAS", "");
        strDescripcionEUS = ZEG_FINI::strLeerINI(p_strFichero, "General", "DES_EUS", "");
    });
    const bool contado = trap.step(titulo, [&] {
        const std::string texto = ZEG_FINI::strLeerINI(p_strFichero, "General", "NUM_FORMATOS", "");
        const auto n = Value(texto).toLong();
        if (texto.empty() || !n) throw RuntimeError(13, "Type mismatch: NUM_FORMATOS=" + texto);
        numero = *n;
    });
    bool formatos = contado;
    for (std::int32_t i = 1; contado && i <= numero; ++i) {
        auto f = std::make_shared<clsFPFormato>();
        if (!f->booCargar(p_strFichero, i)) {
            formatos = false;
            continue;
        }
        if (!trap.step(titulo, [&] { colFormatos->add(Value::object(f), f->strNombre); })) formatos = false;
    }
    if (!trap.ok() || !formatos) return false;
    GenerarDatosCalculados();
    m_strFichero = p_strFichero;
    return true;
}

bool clsFPFichero::booGuardar(const std::string& p_strFichero)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Guardar Formato";
    trap.step(titulo, [&] {
        ZEG_FINI::EscribirINIAvisando(p_strFichero, "General", "DES_CAS", strDescripcionCAS);
        ZEG_FINI::EscribirINIAvisando(p_strFichero, "General", "DES_EUS", strDescripcionEUS);
        ZEG_FINI::EscribirINIAvisando(p_strFichero, "General", "NUM_FORMATOS", std::to_string(colFormatos->count()));
    });
    bool formatos = true;
    for (int i = 1; i <= colFormatos->count(); ++i) {
        trap.step(titulo, [&] {
            const auto f = colFormatos->item(i).objectAs<clsFPFormato>();
            if (!f) throw RuntimeError(13, "Type mismatch");
            if (!f->booGuardar(p_strFichero, i)) formatos = false;
        });
    }
    return trap.ok() && formatos;
}

bool clsFPFichero::booGuardarCampo(const std::string& p_strFormato, const std::string& p_strCampo)
{
    ErrorTrap trap;
    const std::string titulo = "Guadar Campo: '" + p_strCampo + "' del Formato '" + p_strFormato + "'.";
    if (m_strFichero.empty()) {
        showInformation(titulo, "No se puede guardar un campo sin haber cargado antes el fichero.");
        return false;
    }
    GenerarDatosCalculados();
    bool guardado = false;
    trap.step(titulo, [&] {
        const auto f = formato(p_strFormato);
        const auto c = campoDe(*f, p_strCampo);
        guardado = c->booGuardar(m_strFichero, f->strClaveFormatoINI(), c->lngNumero);
    });
    return trap.ok() && guardado;
}

bool clsFPFichero::booModificarCampo(const std::string& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Modificar Campo";
    std::shared_ptr<clsFPFormato> f;
    if (!trap.step(titulo, [&] { f = formato(p_strFormato); })) {
        cajaSimple("No se pudo hallar el formato '" + p_strFormato + "'.");
        return false;
    }
    const std::string nombre = p_objCampo ? p_objCampo->strNombre : std::string();
    std::optional<int> posicion;
    if (!trap.step(titulo, [&] {
            if (!p_objCampo) throw RuntimeError(91, "Object variable or With block variable not set");
            posicion = f->colCampos->indexOf(nombre);
            if (!posicion) throw RuntimeError(5, "Invalid procedure call or argument");
        })) {
        cajaSimple("No se pudo encontrar el campo '" + nombre + "' del formato '" + p_strFormato + "'.");
        return false;
    }
    const bool puesto = trap.step(titulo, [&] {
        const std::string clave = f->colCampos->keyAt(*posicion);
        f->colCampos->remove(*posicion);
        // The last field has no element after it to go before.
        if (*posicion > f->colCampos->count())
            f->colCampos->add(Value::object(p_objCampo), clave);
        else
            f->colCampos->addBefore(Value::object(p_objCampo), *posicion, clave);
    });
    if (!puesto) return false;
    f->GenerarDatosCalculados();
    if (m_strFichero.empty()) return trap.ok();
    return f->booGuardarCampo(m_strFichero, p_objCampo) && trap.ok();
}

bool clsFPFichero::booFTO_MAC(const std::string& p_strRegistro, const CollectionPtr& p_colValores,
                              std::string& p_strFormato, bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                              const CollectionPtr& p_colErrores)
{
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

bool clsFPFichero::booRecuperarValoresRegistro(const std::string& p_strRegistro, const CollectionPtr& p_colValores,
                                               std::string& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables,
                                               const CollectionPtr& p_colErrores, bool p_booPorContador)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Validar Registro";
    const CollectionPtr errores = p_colErrores ? p_colErrores : Collection::create();
    if (p_strFormato.empty()) {
        std::string reconocido;
        trap.step(titulo, [&] {
            for (const auto& [clave, v] : *colFormatos) {
                const auto f = v.objectAs<clsFPFormato>();
                if (f && f->booIdentificarRegistro(p_strRegistro)) {
                    reconocido = f->strNombre;
                    return;
                }
            }
        });
        if (reconocido.empty()) {
            errores->add(Value("El registro no pertenece a ninguno de los formatos posibles"));
            return false;
        }
        p_strFormato = reconocido;
    }
    bool valido = true;
    trap.step(titulo, [&] {
        const auto f = formato(p_strFormato);
        if (!p_colValores) throw RuntimeError(91, "Object variable or With block variable not set");
        f->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
        if (p_booValidar) valido = f->booValidar(p_colValores, errores, false, true);
    });
    return trap.ok() && valido;
}

bool clsFPFichero::booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                                      const CollectionPtr& p_colFormatos)
{
    ErrorTrap trap;
    constexpr const char* titulo = "Importar Formato";
    const CollectionPtr origen = p_ProcesadorFicheros.colFormatos();
    std::vector<Value> lista;
    if (p_colFormatos) {
        for (const auto& [clave, v] : *p_colFormatos) lista.push_back(v);
    } else {
        for (int i = origen ? origen->count() : 0; i >= 1; --i) lista.push_back(Value(static_cast<std::int32_t>(i)));
    }
    for (const Value& entrada : lista) {
        trap.step(titulo, [&] {
            const Value& item = entrada.isNumeric() ? origen->item(static_cast<int>(entrada.toLong().value_or(0)))
                                                    : origen->item(entrada.toText());
            const auto objFormato = item.objectAs<ClsFormato>();
            if (!objFormato) throw RuntimeError(13, "Type mismatch");
            if (objFormato->booTieneTabla()) {
                cajaSimple("No se puede importar el formato '" + objFormato->strNombre() + "' ya que contiene tablas.");
                return;
            }
            auto nuevo = std::make_shared<clsFPFormato>();
            nuevo->strNombre = objFormato->strNombre();
            for (const auto& [clave, v] : *objFormato->colCampos()) {
                const auto c = comoCampo(v);
                auto fp = std::make_shared<clsFPCampo>();
                fp->strNombre = c->strNombreCampo();
                fp->booClave = c->booDefineTipo();
                fp->booObligatorio = c->booObligatorio();
                fp->lnglongitud = c->lngLongRealCampo();
                fp->lngPosicionInicial = c->lngPosicionInicial(1);
                fp->strDescripcionCAS = c->strCampoDescripcion();
                fp->strDescripcionEUS = "@";
                fp->booModificable = !c->booDefineTipo();
                fp->booImportable = c->booImportable();
                fp->strValorDefecto = c->strCampoCiego();
                fp->lngContador = c->lngContador();
                const std::string& tipo = c->strTipoCampo();
                if (tipo == "NUM" || tipo == "FTO_CENT") {
                    fp->strTipo = "NUM";
                } else {
                    fp->strTipo = "TXT";
                    if (tipo != "TXT")
                        cajaSimple("Campo de tipo no convertible '" + tipo + "' , se asume TEXTO.\r\n Formato: " +
                                   nuevo->strNombre + "\r\n Campo: " + fp->strNombre);
                }
                nuevo->colCampos->add(Value::object(fp), fp->strNombre);
            }
            nuevo->GenerarDatosCalculados();
            colFormatos->add(Value::object(nuevo), nuevo->strNombre);
        });
    }
    return trap.ok();
}

std::string clsFPFichero::strGenerarRegistro(const std::string& p_strFormato, const CollectionPtr& p_colValores) const
{
    std::string registro;
    const bool ok = ErrorTrap().step("Generar Registro", [&] {
        const auto f = formato(text::trim(p_strFormato));
        if (f->lnglongitud() > (1 << 20)) throw RuntimeError(7, "Out of memory");
        registro = std::string(static_cast<std::size_t>(std::max(f->lnglongitud(), 0)), ' ');
        const long largo = text::len(registro);
        for (const auto& [clave, v] : *f->colCampos) {
            const auto c = v.objectAs<clsFPCampo>();
            if (!c) throw RuntimeError(13, "Type mismatch");
            const std::string salida = c->strObtenerValorSalida(p_colValores);
            const long inicio = c->lngPosicionInicial;
            if (inicio < 1 || inicio > largo) throw RuntimeError(5, "Invalid procedure call or argument");
            const long n = std::max(0L, std::min({static_cast<long>(c->lnglongitud), text::len(salida), largo - inicio + 1}));
            registro = text::left(registro, inicio - 1) + text::left(salida, n) + text::mid(registro, inicio + n);
        }
    });
    return ok ? registro : std::string();
}

void clsFPFichero::GenerarDatosCalculados()
{
    ErrorTrap().step("Crear Indice Formatos", [&] {
        for (int i = 1; i <= colFormatos->count(); ++i) {
            const auto f = colFormatos->item(i).objectAs<clsFPFormato>();
            if (!f) throw RuntimeError(13, "Type mismatch");
            f->lngNumero = i;
            f->GenerarDatosCalculados();
        }
    });
}

void clsFPFichero::ObtenerDatosFormato(const std::string& p_strFormato, const CollectionPtr& p_colDatos) const
{
    ErrorTrap().step("Obtener datos Formato", [&] { formato(p_strFormato)->ObtenerDatosFormato(p_colDatos); });
}

} // namespace kovel::registros
