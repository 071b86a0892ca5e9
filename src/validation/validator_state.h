// clsValidacion: the state that every text validator of the library owns
// (tax number, number, date, fixed number, vehicle registration). It keeps
// the text under analysis, the verdicts of the last analysis and the last
// error code, and decides when a text counts as new and must be analysed.
//
// States of the held value:
//   Empty        booValor_Iniciado False; every verdict reads False, the text "".
//   Assigned     a non-empty text was stored and not analysed yet:
//                booValor_Iniciado and booValor_Cambiado True, verdicts False,
//                intError 0.
//   Analysed     the owner set the verdicts and cleared booValor_Cambiado.
//                Assigning the same text again keeps this state untouched.
// Invariants kept by the setters: booFormato_Correcto False clears
// booValor_Correcto; booValor_Correcto or booProvincia_Correcto True clears
// intError.
#pragma once

#include <string>

class clsValidacion {
public:
    clsValidacion() { Iniciar_Estado(); }

    void Iniciar_Estado();

    short intError() const { return m_intError; }
    short intTag() const { return m_intTag; }
    const std::string& strTag() const { return m_strTag; }
    void intTag(short value) { m_intTag = value; }
    void strTag(const std::string& value) { m_strTag = value; }
    void intError(short value) { m_intError = value; }

    // Assignment of a new text: the same text with no pending change and a
    // value held does nothing; otherwise the text is stored, the verdicts
    // and the error code are cleared and the value marked held and changed
    // (an empty text marks it not held and leaves the changed mark).
    void strValor(const std::string& value);
    std::string strValor() const { return m_booValor_Iniciado ? m_strValor : std::string(); }

    void booValor_Iniciado(bool value) { m_booValor_Iniciado = value; }
    void booValor_Cambiado(bool value) { m_booValor_Cambiado = value; }
    void booFormato_Correcto(bool value);
    void booValor_Correcto(bool value);
    void booProvincia_Correcto(bool value);

    bool booValor_Correcto() const { return booFormato_Correcto() && m_booValor_Correcto; }
    bool booProvincia_Correcto() const { return booFormato_Correcto() && m_booProvincia_Correcto; }
    bool booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }
    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }

    // Shows the failure being handled (call inside a catch block): a box
    // whose text is "[", the number, "]:" and the description, titled with
    // the caption. Changes no field.
    void Mostrar_Error(const std::string& caption) const;
    // Mostrar_Error, then intError 100: how the number, date and
    // registration validators report a failure of their own.
    void Mostrar_Fallo(const std::string& caption);

    // Assignment of a text by the owning validator: strValor(value), and
    // when the text counts as new, the owner's `analizar` runs and the text
    // is marked analysed (a failure in `analizar` leaves it marked changed).
    template <class F>
    void Asignar(const std::string& value, F analizar)
    {
        strValor(value);
        if (m_booValor_Iniciado && m_booValor_Cambiado) {
            analizar();
            m_booValor_Cambiado = false;
        }
    }

    // After a setting of the owner changed: a held text is marked changed
    // and handed again to the owner's assignment `asignar`.
    template <class F>
    void Reanalizar(F asignar)
    {
        if (!m_booValor_Iniciado) return;
        m_booValor_Cambiado = true;
        asignar(strValor());
    }

    // A result reader of the owner: what `f` gives while the format is
    // correct, else `vacio`; a failure is reported by Mostrar_Fallo under
    // the caption and gives `vacio`.
    template <class T, class F>
    T Leer(const char* caption, T vacio, F f)
    {
        try {
            if (!booFormato_Correcto()) return vacio;
            return f();
        } catch (...) {
            Mostrar_Fallo(caption);
            return vacio;
        }
    }

private:
    std::string m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    bool m_booProvincia_Correcto = false;
    short m_intError = 0;
    short m_intTag = 0;
    std::string m_strTag;
};

namespace validation_detail {
// The report shared by the validators: "[", number, "]:", description.
void showTrappedError(const std::string& caption);
} // namespace validation_detail
