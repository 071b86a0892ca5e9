// clsValidacion: the held text and verdicts of a validator (see
// validator_state.h).
#include "validation/validator_state.h"

#include "platform/message_box.h"
#include "validation/text_chars.h"

void clsValidacion::Iniciar_Estado()
{
    m_strValor.clear();
    m_booValor_Iniciado = false;
    m_booValor_Cambiado = false;
    m_booFormato_Correcto = false;
    m_booValor_Correcto = false;
    m_booProvincia_Correcto = false;
    m_intTag = 0;
    m_strTag.clear();
}

void clsValidacion::strValor(const std::string& value)
{
    // All three conditions matter: a pending change lets the same text through for a new analysis,
    // and a value not held is never taken as unchanged.
    if (value == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
    m_strValor = value;
    // Going through the setter clears the value verdict as well as the format.
    booFormato_Correcto(false);
    m_intError = 0;
    if (!value.empty()) {
        m_booValor_Iniciado = true;
        m_booValor_Cambiado = true;
    } else {
        m_booValor_Iniciado = false;
    }
}

void clsValidacion::booFormato_Correcto(bool value)
{
    m_booFormato_Correcto = value;
    // The link runs one way: a true format leaves the value verdict as it was.
    if (!value) m_booValor_Correcto = false;
}

void clsValidacion::booValor_Correcto(bool value)
{
    m_booValor_Correcto = value;
    if (value) m_intError = 0;
}

void clsValidacion::booProvincia_Correcto(bool value)
{
    m_booProvincia_Correcto = value;
    if (value) m_intError = 0;
}

void clsValidacion::Mostrar_Error(const std::string& caption) const
{
    validation_detail::showTrappedError(caption);
}

void clsValidacion::Mostrar_Fallo(const std::string& caption)
{
    Mostrar_Error(caption);
    // Set after the report, 100 replaces whatever code was held, while Mostrar_Error alone keeps
    // it.
    m_intError = 100;
}

namespace validation_detail {

void showTrappedError(const std::string& caption)
{
    try {
        // Entering this try block does not change which exception is being handled, so
        // currentError still sees the caller's. It sits inside because building the strings can
        // itself throw.
        const TrappedError e = currentError();
        kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, caption,
                           "[" + std::to_string(e.number) + "]:" + e.description);
    } catch (...) {
        // A failure while reporting a failure is ignored.
    }
}

} // namespace validation_detail
