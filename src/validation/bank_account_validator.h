// clsValBanco: checks the two check digits of a Spanish domestic bank account
// code: bank (4 digits), branch (4), check digits (2) and account number
// (10). The caller assigns the four parts and calls booValidar; there is no
// held-text protocol, no error code and no message.
//
// Each part is stored zero-filled on the left to its width when it reads as
// a whole number (a longer number keeps all its digits); any other text is
// stored exactly as given, and in the check its non-digit characters count
// as 0. A bank code or an account number whose value is 0 is refused before
// any check, so a fresh object (all zeros) is never valid.
#pragma once

#include <cstdint>
#include <string>

class clsValBanco {
public:
    clsValBanco();

    void strEntidad(const std::string& value);
    void strSucursal(const std::string& value);
    void strDC(const std::string& value);
    void strCuenta(const std::string& value);
    std::string strEntidad() const { return m_strEntidad; }
    std::string strSucursal() const { return m_strSucursal; }
    std::string strDC() const { return m_strDC; }
    std::string strCuenta() const { return m_strCuenta; }

    // True when the stored check digits equal the computed ones.
    bool booValidar();

private:
    bool booCalcular_DC(std::string& digits) const;

    std::string m_strEntidad;
    std::string m_strSucursal;
    std::string m_strDC;
    std::string m_strCuenta;
    std::uint8_t m_pesos[10];
};
