// ClsValNifIntra: the country rules of EU VAT numbers (see eu_vat_validator.h).
#include "validation/eu_vat_validator.h"

#include "platform/collection.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "validation/text_chars.h"

#include <vector>

using namespace validation_detail;

namespace {

struct Regla {
    const char* codigos;       // country codes, separated by blanks
    bool soloDigitos;
    std::vector<int> longitudes;
};

const std::vector<Regla>& reglas()
{
    static const std::vector<Regla> r = {
        {"DK FI LU SI HU MT", true, {8}},
        {"CZ", true, {8, 9, 10}},
        {"IE", false, {8}},
        {"AT CY", false, {9}},
        {"DE EL PT EE", true, {9}},
        {"BG", true, {9, 10}},
        {"LT", true, {9, 12}},
        {"PL SK BE", true, {10}},
        {"RO", true, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"FR", false, {11}},
        {"IT LV", true, {11}},
        {"NL", false, {12}},
        {"SE", true, {12}},
        {"GB", false, {5, 9, 12}},
    };
    return r;
}

void informar(const std::string& titulo)
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo, currentError().description);
}

} // namespace

void ClsValNifIntra::strCodPais(const std::string& value)
{
    try {
        m_strCodPais = value;
    } catch (...) {
        informar("strCodPais");
    }
}

std::string ClsValNifIntra::strCodPais() const
{
    try {
        return m_strCodPais;
    } catch (...) {
        informar("strCodPais");
        return {};
    }
}

void ClsValNifIntra::strNifIntraComunitario(const std::string& value)
{
    try {
        m_strNifIntraComunitario = value;
    } catch (...) {
        informar("strNifIntracomunitario ");
    }
}

std::string ClsValNifIntra::strNifIntraComunitario() const
{
    try {
        return m_strNifIntraComunitario;
    } catch (...) {
        informar("strNifIntraComunitario ");
        return {};
    }
}

bool ClsValNifIntra::booValidarNifIntracomunitario()
{
    try {
        const std::string numero = kovel::text::trim(m_strNifIntraComunitario);
        const std::string codigo = kovel::text::trim(m_strCodPais);
        for (const Regla& r : reglas()) {
            for (const std::string& c : kovel::text::split(r.codigos, " ")) {
                if (c != codigo) continue;
                // The row's lengths, kept under the code as it is stored.
                std::string longitudes;
                for (int l : r.longitudes) longitudes += std::to_string(l) + " ";
                return booComprobarFormatoPais(numero, r.soloDigitos, m_strCodPais, longitudes);
            }
        }
        return false;
    } catch (...) {
        informar("Validar nif intracomunitario");
        return false;
    }
}

bool ClsValNifIntra::booComprobarFormatoPais(const std::string& numero, bool soloDigitos, const std::string& codigo,
                                             const std::string& longitudes)
{
    try {
        auto tabla = kovel::Collection::create();
        tabla->add(kovel::Value(longitudes), codigo);
        const std::string permitidas = tabla->item(std::string_view(codigo)).toText();
        if (soloDigitos && !booComprobarNumeroNif(numero)) return false;
        const long largo = kovel::text::len(numero);
        for (const std::string& l : kovel::text::split(kovel::text::trim(permitidas), " "))
            if (std::stol(l) == largo) return true;
        return false;
    } catch (...) {
        informar("");
        return false;
    }
}

bool ClsValNifIntra::booComprobarNumeroNif(const std::string& numero)
{
    try {
        for (const std::string& c : chars(numero))
            if (!isDigit(c)) return false;
        return true;
    } catch (...) {
        informar("ComprobarNumeroNif");
        return false;
    }
}
