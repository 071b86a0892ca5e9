// An error list's entry and its records (see reg_error.h): the message text
// of an entry in one language, its parts, its property record, and the key
// values of clsIdentificacion.
#include "errors/reg_error.h"

#include "errors/errores_detalle.h"
#include "errors/gestor_errores.h"

#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace text = kovel::text;
using namespace errores_detalle;

namespace {

// The labels of a message text in one language.
struct Etiquetas {
    const char* aviso;
    const char* campo;
    const char* error;
};

constexpr Etiquetas kEtiquetasCastellano{"Aviso:", "Campo:", "Error:"};
constexpr Etiquetas kEtiquetasEuskera{"Oharra:", "Eremua:", "Razozo:"};

// Only an exact "E" is Basque.
bool esEuskera(const std::string& idioma)
{
    // The test is exact: "e", " E" or an empty text all give Spanish.
    return idioma == "E";
}

// Serves the definitions of errors, fields and objects alike, as long as they offer both
// descriptions. The result may refer into def, so use or copy it while def is still held.
template <class T>
const std::string& textoIdioma(const T& def, bool euskera)
{
    return euskera ? def.strDesEus() : def.strDesCas();
}

} // namespace

// ---------------------------------------------------------------------------
// clsRegError

clsRegError::clsRegError()
    : m_objCampo(std::make_shared<clsCampoRegError>()), m_objCampoAdicional(std::make_shared<clsCampoRegError>())
{
}

// Builds the text in separate steps, so a missing error definition does not keep the field from
// being looked up. p_strCampo is written only for a field that is neither generic nor blank;
// otherwise it keeps what the caller had in it, so pass it empty.
std::string clsRegError::strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores,
                                   const std::string& p_strIdioma, std::string& p_strCampo) const
{
    const char* titulo = "strMsgBox";
    const bool euskera = esEuskera(p_strIdioma);
    const Etiquetas& etiquetas = euskera ? kEtiquetasEuskera : kEtiquetasCastellano;
    kovel::ErrorTrap trap;

    std::string error;
    std::string campo;
    std::string descripcionCampo;
    bool generico = false;

    trap.step(titulo, [&] {
        const auto def = gestor(p_objGestorErrores).objDefError(m_lngCodigo);
        if (!def)
            sinObjeto();
        error = textoIdioma(*def, euskera);
    });
    trap.step(titulo, [&] {
        campo = m_objCampo ? m_objCampo->strNombre() : std::string();
        generico = gestor(p_objGestorErrores).booCampoGenerico(campo);
    });
    // Generic and blank names have no definition to look up, and skipping them keeps the text from
    // failing. generico is also false when the step above failed.
    if (!generico && !text::trim(campo).empty()) {
        trap.step(titulo, [&] {
            std::string objeto = m_strObjeto;
            std::string nombre = campo;
            const auto def = gestor(p_objGestorErrores).objDefCampo(objeto, nombre);
            if (!def)
                sinObjeto();
            descripcionCampo = textoIdioma(*def, euskera);
        });
        // Outside the step on purpose of order: the name reaches the caller even if its definition
        // was not found, so GestionMensaje can still focus the field when the text comes back
        // empty.
        p_strCampo = campo;
    }
    // With "Dato obligatorio" and the extra text "línea 3" the error becomes "Dato obligatorio.
    // línea 3". The test trims, but the text is added as it was recorded.
    if (!text::trim(m_strTextoComplementario).empty())
        error += ". " + m_strTextoComplementario;

    std::string resultado;
    // The name decides the layout. The two generic names give one line, such as "Aviso: " and the
    // error. Anything else, a blank name included, gives the field layout: with the field
    // described as "Fecha", "Campo: Fecha\rDato obligatorio". For a blank name the description
    // between label and break is empty.
    const std::string clave = text::ucaseTrim(campo);
    if (clave == clsGestorErrores::kCampoGenericoAviso)
        resultado = std::string(etiquetas.aviso) + " " + error;
    else if (clave == clsGestorErrores::kCampoGenericoError)
        resultado = std::string(etiquetas.error) + " " + error;
    else
        resultado = std::string(etiquetas.campo) + " " + descripcionCampo + "\r" + error;
    // One failed step empties the whole text, so a half-built message is never returned. Callers
    // cannot tell the cause from the result.
    return trap.ok() ? resultado : std::string();
}

// The same lookups as strMsgBox, but the parts are kept apart and trap.ok() is not asked: whatever
// was obtained before or after a failed step stays in its parameter.
void clsRegError::ObtenerPartesError(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores,
                                     std::string p_strIdioma, std::string& p_strDescripcionCampo,
                                     std::string& p_strDescripcionError, std::string& p_strTipo) const
{
    const char* titulo = "ObtenerPartesError";
    const bool euskera = esEuskera(p_strIdioma);
    kovel::ErrorTrap trap;
    p_strDescripcionCampo.clear();
    p_strDescripcionError.clear();
    p_strTipo.clear();

    // Declared outside the steps because the first one finds it and the second one uses it.
    std::shared_ptr<clsDefError> def;
    trap.step(titulo, [&] {
        def = gestor(p_objGestorErrores).objDefError(m_lngCodigo);
        if (!def)
            sinObjeto();
        p_strTipo = def->strTipo();
    });
    trap.step(titulo, [&] {
        // The step above may have failed and left def null; without this test the description
        // would be read through a null pointer. An undefined code therefore fails both steps.
        if (!def)
            sinObjeto();
        p_strDescripcionError = textoIdioma(*def, euskera);
        if (!text::trim(m_strTextoComplementario).empty())
            p_strDescripcionError += ". " + m_strTextoComplementario;
    });
    trap.step(titulo, [&] {
        if (!m_objCampo)
            return;
        std::string nombre = m_objCampo->strNombre();
        // A generic or blank field is a normal case and leaves its description empty without a
        // failure. A named field that has no definition does fail the step.
        if (gestor(p_objGestorErrores).booCampoGenerico(nombre) || text::trim(nombre).empty())
            return;
        std::string objeto = m_strObjeto;
        const auto defCampo = gestor(p_objGestorErrores).objDefCampo(objeto, nombre);
        if (!defCampo)
            sinObjeto();
        p_strDescripcionCampo = textoIdioma(*defCampo, euskera);
    });
}

// Fills a record as far as it can and always tries each group of properties. Failures are
// swallowed by paso and not told, unlike in strMsgBox, so a gap in the record is the only sign of
// them.
std::shared_ptr<clsPropiedadesError> clsRegError::objPropiedades(const std::shared_ptr<clsGestorErrores>& p_GE,
                                                                 std::string p_strIdioma) const
{
    auto p = std::make_shared<clsPropiedadesError>();
    const bool euskera = esEuskera(p_strIdioma);
    // Each step on its own: one that fails leaves its properties empty.
    auto paso = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };

    paso([&] {
        // Within a step the plain values are set before the description is sought, so they stay in
        // the record should a later line of the step fail.
        p->strObjeto_Nombre(m_strObjeto);
        p->strObjeto_Index(std::to_string(m_lngObjetoNdx));
        p->strObjeto_Descripcion(strObtenerDescripcionObjeto(m_strObjeto, p_GE, p_strIdioma));
    });
    if (m_objCampo) {
        paso([&] {
            p->strCampo_Nombre(m_objCampo->strNombre());
            p->strCampo_Index(std::to_string(m_objCampo->lngNdx()));
            p->strCampo_Valor(m_objCampo->strValor());
            p->strCampo_Descripcion(strObtenerDescripcionCampo(m_strObjeto, m_objCampo->strNombre(), p_GE, p_strIdioma));
        });
    }
    if (m_objCampoAdicional) {
        paso([&] {
            p->strCampoAdicional_Nombre(m_objCampoAdicional->strNombre());
            p->strCampoAdicional_Index(std::to_string(m_objCampoAdicional->lngNdx()));
            p->strCampoAdicional_Valor(m_objCampoAdicional->strValor());
            // The additional field has no object of its own here: its description is looked up
            // under the object of the entry, like that of the main field.
            p->strCampoAdicional_Descripcion(
                strObtenerDescripcionCampo(m_strObjeto, m_objCampoAdicional->strNombre(), p_GE, p_strIdioma));
        });
    }
    paso([&] {
        p->strError_Codigo(m_lngCodigo);
        const auto def = gestor(p_GE).objDefError(m_lngCodigo);
        // The code is already in the record by now. If it has no definition, type and description
        // are left unset and the step still ends well.
        if (def) {
            p->strError_Tipo(def->strTipo());
            p->strError_Descripcion(textoIdioma(*def, euskera));
        }
    });
    paso([&] {
        p->strTextoComplementario(m_strTextoComplementario);
        p->colValoresAdicionales(m_colValoresAdicionales);
    });
    return p;
}

std::string clsRegError::strObtenerDescripcionCampo(const std::string& strObjeto, const std::string& strCampo,
                                                    const std::shared_ptr<clsGestorErrores>& objGE,
                                                    const std::string& strIdioma) const
{
    // Blank names, a generic field, a missing definition and a failure all give the same empty
    // text, so objPropiedades can store the result without a test.
    try {
        if (text::trim(strObjeto).empty() || text::trim(strCampo).empty())
            return std::string();
        if (gestor(objGE).booCampoGenerico(strCampo))
            return std::string();
        // The parameters are const, so the lookup gets copies that it may change.
        std::string objeto = strObjeto;
        std::string campo = strCampo;
        const auto def = gestor(objGE).objDefCampo(objeto, campo);
        return def ? textoIdioma(*def, esEuskera(strIdioma)) : std::string();
    } catch (...) {
        return std::string();
    }
}

std::string clsRegError::strObtenerDescripcionObjeto(const std::string& strObjeto,
                                                     const std::shared_ptr<clsGestorErrores>& objGE,
                                                     const std::string& strIdioma) const
{
    try {
        // A blank object name is answered before the manager is used, so an entry without an
        // object needs no manager for this.
        if (text::trim(strObjeto).empty())
            return std::string();
        std::string objeto = strObjeto;
        const auto def = gestor(objGE).objDefObjeto(objeto);
        return def ? textoIdioma(*def, esEuskera(strIdioma)) : std::string();
    } catch (...) {
        return std::string();
    }
}

// ---------------------------------------------------------------------------
// clsIdentificacion

clsIdentificacion::clsIdentificacion() : m_colClaves(kovel::Collection::create()) {}

bool clsIdentificacion::booAgregarClave(std::string& p_strCampo, std::string& p_strValorCampo)
{
    const char* titulo = "Agregar Clave";
    bool agregada = false;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        // Both texts are changed in the caller's variables too: " dni " comes back as "DNI". The
        // value is put in upper case like the key, so its original case is lost.
        p_strCampo = text::ucaseTrim(p_strCampo);
        p_strValorCampo = text::ucaseTrim(p_strValorCampo);
        // A true result is taken to mean that the key is already there. The value stored first
        // then stays, and the new one is not added.
        if (ZEG_COL::booAgregarClave(p_strCampo, m_colClaves)) {
            kovel::showInformation(titulo, "La clave " + p_strCampo + " ya existe en la lista de claves");
            return;
        }
        m_colClaves->add(kovel::Value(p_strValorCampo), p_strCampo);
        agregada = true;
    });
    // Both conditions are needed: a repeated key ends its step without a failure, so trap.ok()
    // alone would report it as added.
    return trap.ok() && agregada;
}

std::string clsIdentificacion::strValorClave(std::string& p_strCampo)
{
    const char* titulo = "Valor Clave";
    std::string valor;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        // The same treatment booAgregarClave gives the key when storing it; without it "dni" would
        // not find "DNI". The caller's variable changes as well.
        p_strCampo = text::ucaseTrim(p_strCampo);
        // A missing collection is handled like a key that is not there: the user is informed and
        // the result is empty.
        const kovel::Value* v = m_colClaves ? m_colClaves->find(p_strCampo) : nullptr;
        if (!v) {
            kovel::showInformation(titulo, "La clave " + p_strCampo + " no existe en la lista de claves");
            return;
        }
        valor = v->toText();
    });
    // An empty result can mean a missing key, a failure or a key stored with an empty value, so it
    // does not prove that the key is absent.
    return trap.ok() ? valor : std::string();
}
