// Editing formats in place: deleting and renaming formats of the set, and
// the one empty placeholder field of a format. Nothing here computes
// positions: the other fields keep the starts they were loaded with.
#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace kovel::registros {

namespace {
constexpr const char* kCampoVacio = "CPO_KKK";
} // namespace

void ClsFormato::AgregarCampoVacio(const std::string& p_strCampoPosterior)
{
    try {
        auto campo = std::make_shared<ClsCampo>();
        const auto posicion = m_colCampos->indexOf(p_strCampoPosterior);
        if (p_strCampoPosterior.empty() || !posicion) throw RuntimeError(5, "Invalid procedure call or argument");
        m_colCampos->addBefore(Value::object<ElementoFormato>(campo), *posicion, kCampoVacio);
    } catch (const std::exception&) {
        showInformation("Agregar Vacío", "No puede insertar dos Campos vacíos a la vez");
    }
    ++m_intCamposVacios;
}

bool ClsFormato::booBorrarCampo(const std::string& p_strNombre)
{
    const std::string nombre = p_strNombre.empty() && m_intCamposVacios > 0 ? std::string(kCampoVacio) : p_strNombre;
    if (!m_colCampos->contains(nombre)) {
        showInformation("Error del Campo", "No existe ' " + nombre + "' en la Colección de Formato");
        return false;
    }
    m_colCampos->remove(nombre);
    return true;
}

bool clsProcesadorFicheros::booBorrarFormato(const std::string& p_strFormato)
{
    if (!m_colFormatos->contains(p_strFormato)) {
        showInformation("Error del Formato", "No existe " + p_strFormato + "' en la Colección de Formatos");
        return false;
    }
    m_colFormatos->remove(p_strFormato);
    return true;
}

bool clsProcesadorFicheros::booModificarFormato(const std::string& p_strViejo, const std::string& p_strNuevo)
{
    std::shared_ptr<ClsFormato> formato;
    if (!ErrorTrap().step("Modificar Formato", [&] { formato = objFormatoCodigo(p_strViejo); }))
        return false;
    // A blank code would name no format (the set refuses one on loading too).
    if (text::trim(p_strNuevo).empty()) {
        showInformation("Error del Formato", "El Formato debe tener un código");
        return false;
    }
    const std::string anterior = formato->strNombre();
    const int posicion = *m_colFormatos->indexOf(p_strViejo);
    formato->strNombre(p_strNuevo);
    const bool anadido = ErrorTrap().step("Modificar Formato", [&] {
        m_colFormatos->addBefore(Value::object(formato), posicion, formato->strNombre());
    });
    if (!anadido) {
        formato->strNombre(anterior);
        showInformation("Error del Formato", "El Formato " + p_strNuevo + " definido existe");
        return false;
    }
    m_colFormatos->remove(p_strViejo);
    return true;
}

void clsProcesadorFicheros::InsertarCampoVacio(const std::string& p_strFormato, const std::string& p_strCampo)
{
    std::shared_ptr<ClsFormato> formato;
    if (!ErrorTrap().step("Insertar Campo Vacio", [&] { formato = objFormatoCodigo(p_strFormato); })) {
        showMessage(MsgIcon::None, MsgButtons::OK, "", "No se encuentra el formato '" + p_strFormato + "'");
        return;
    }
    formato->AgregarCampoVacio(p_strCampo);
}

} // namespace kovel::registros
