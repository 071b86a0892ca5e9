// clsValNumFijo: analysis and control letter of a fixed number (see
// fixed_number_validator.h).
#include "validation/fixed_number_validator.h"

#include "platform/text.h"
#include "validation/general.h"
#include "validation/text_chars.h"

using namespace validation_detail;

namespace {
// 23 letters: I is replaced by Y and O by X.
const std::string kAlfabeto = "ABCDEFGHYJKLMNXPQRSTUVW";
} // namespace

clsValNumFijo::clsValNumFijo() { Iniciar_Propiedades(); }

short clsValNumFijo::intError() const { return m_estado.intError(); }
std::string clsValNumFijo::strValor() const { return m_estado.strValor(); }
bool clsValNumFijo::booValCorrecto() const { return m_estado.booValor_Correcto(); }
bool clsValNumFijo::booAutoFormato() const { return m_booAutoFormato; }
void clsValNumFijo::booAutoFormato(bool value) { m_booAutoFormato = value; }
bool clsValNumFijo::booFmtCorrecto() const { return m_estado.booFormato_Correcto(); }
std::string clsValNumFijo::strTipo() const { return m_strTipo; }

std::string clsValNumFijo::strLetraControl() const
{
    return m_estado.booFormato_Correcto() ? m_strLetraControl : std::string();
}

void clsValNumFijo::strValor(const std::string& value) { Asignar_Valor(value); }

void clsValNumFijo::Asignar_Valor(const std::string& value)
{
    try {
        std::vector<std::string> s = chars(kovel::text::ucase(kovel::text::trim(value)));
        if (m_booAutoFormato && !s.empty() && s.size() <= 7) {
            if (isDigit(s.front())) {
                const std::size_t target = isDigit(s.back()) ? 7 : 8;
                s.insert(s.begin(), target - s.size(), "0");
            } else {
                s.insert(s.begin() + 1, 9 - s.size(), "0");
            }
        }
        m_estado.Asignar(join(s), [&] {
            Iniciar_Propiedades();
            if (Analizar()) Validar();
        });
    } catch (...) {
        // Unexpected failures are ignored: the verdicts stay as far as they were set.
    }
}

void clsValNumFijo::Iniciar_Propiedades()
{
    m_strTipo.clear();
    m_strLetraControl.clear();
}

bool clsValNumFijo::Analizar()
{
    try {
        const std::vector<std::string> v = chars(m_estado.strValor());
        if (v.empty()) return false;
        const std::size_t inicio = isDigit(v[0]) ? 0 : 1;   // 0-based
        const std::size_t resto = v.size() - inicio;
        if (resto > 8) { m_estado.intError(1); return false; }
        if (resto < 8) { m_estado.intError(2); return false; }
        std::string digitos;
        for (std::size_t i = inicio; i < inicio + 7; ++i) {
            if (!isDigit(v[i])) { m_estado.intError(5); return false; }
            digitos += v[i];
        }
        const std::string n11 = "1048" + digitos;
        int s1 = 0, s2 = 0;
        for (std::size_t i = 0; i < n11.size(); ++i) {
            if (i % 2 == 0) s1 += n11[i] - '0';   // positions 1, 3, ..., 11
            else s2 += n11[i] - '0';              // positions 2, 4, ..., 10
        }
        const std::string n = FuncionesBasicas::strAlinNumeroDer(std::to_string(s1), 2, "0")
                            + FuncionesBasicas::strAlinNumeroDer(std::to_string(s2), 2, "0");
        const long numero = std::stol(n);
        m_strLetraControl = kAlfabeto.substr(numero % 23, 1);
        m_strTipo = inicio == 1 ? v[0] : std::string();
        m_estado.booFormato_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsValNumFijo::Validar()
{
    try {
        if (!m_estado.booValor_Iniciado() || !m_estado.booFormato_Correcto()) return false;
        const std::vector<std::string> v = chars(m_estado.strValor());
        if (!v.empty() && v.back() == m_strLetraControl) m_estado.booValor_Correcto(true);
        return m_estado.booValor_Correcto();
    } catch (...) {
        return false;
    }
}
