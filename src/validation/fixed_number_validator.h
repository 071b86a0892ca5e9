// clsValNumFijo: checks a fixed identifier of seven digits and a control
// letter, optionally preceded by a one-character kind ('X3141592K' or
// '3141592K'). The control letter comes from the digit sums of "1048"
// followed by the seven digits. Follows the held-text protocol of
// clsValidacion; the text is trimmed and upper-cased first, and with
// booAutoFormato a short text is completed with zeros. Changing
// booAutoFormato does not analyse the held text again. Shows no messages.
#pragma once

#include "validation/validator_state.h"

#include <string>

class clsValNumFijo {
public:
    clsValNumFijo();

    short intError() const;
    std::string strValor() const;
    bool booValCorrecto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool value);
    bool booFmtCorrecto() const;
    std::string strLetraControl() const;
    void strValor(const std::string& value);
    // The kind character of the last analysed value; empty when the value
    // begins with a digit.
    std::string strTipo() const;

private:
    void Asignar_Valor(const std::string& value);
    void Iniciar_Propiedades();
    bool Analizar();
    bool Validar();

    clsValidacion m_estado;
    bool m_booAutoFormato = false;
    std::string m_strTipo;
    std::string m_strLetraControl;
};
