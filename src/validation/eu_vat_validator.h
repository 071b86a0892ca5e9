// ClsValNifIntra: checks the form of the VAT number of a taxpayer of another
// EU member state: the characters allowed and the lengths its country's
// numbers have. No check digit is computed, and Spain is not among the
// countries (Spanish numbers go through clsValNIF). The setters store the
// texts as given; the check ignores blanks around the code and the number.
// There is no held-text protocol: each call of booValidarNifIntracomunitario
// checks the current pair afresh.
#pragma once

#include <string>

class ClsValNifIntra {
public:
    bool booValidarNifIntracomunitario();
    void strCodPais(const std::string& value);
    std::string strCodPais() const;
    void strNifIntraComunitario(const std::string& value);
    std::string strNifIntraComunitario() const;

private:
    bool booComprobarFormatoPais(const std::string& numero, bool soloDigitos, const std::string& codigo,
                                 const std::string& longitudes);
    bool booComprobarNumeroNif(const std::string& numero);

    std::string m_strCodPais = "DK";
    std::string m_strNifIntraComunitario;
};
