// ClsObjGrabarDatosBanco: the taxpayer's bank account as the filing lends
// it to the filing manager's payment windows. A small record of six texts
// with a load (booBAS_MEM) and a store (booMEM_BAS), both through the SQL
// connection DATOS_BANCARIOS on the work database. The payment decisions
// create one per payment window; the change window fills it and stores it;
// the completion of a filing loads it to copy the stored account back into
// the return.
//
// The account is never written into a log or a message box: a failed
// statement is reported without its text.
#pragma once

#include "main-program/commands/gestor_presentacion.h"

#include "platform/collection.h"

#include <string>

class ClsObjGrabarDatosBanco : public componentes::GrabDatosBanco {
public:
    const std::string& strNif() const { return m_strNif; }
    void strNif(const std::string& p_str) override { m_strNif = p_str; }
    const std::string& strCuenta() const { return m_strCuenta; }
    void strCuenta(const std::string& p_str) override { m_strCuenta = p_str; }
    const std::string& strDC() const { return m_strDC; }
    void strDC(const std::string& p_str) override { m_strDC = p_str; }
    const std::string& strEntidad() const { return m_strEntidad; }
    void strEntidad(const std::string& p_str) override { m_strEntidad = p_str; }
    const std::string& strSucursal() const { return m_strSucursal; }
    void strSucursal(const std::string& p_str) override { m_strSucursal = p_str; }
    // Set by the payment windows; nothing here reads it.
    const std::string& strIdioma() const { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }

    // Stores the four parts as the taxpayer's account. An account whose
    // parts all read as zero (or are empty) is not written: True without
    // writing, so choosing the payment letter keeps the stored account.
    bool booMEM_BAS() override;
    // Loads the four parts of the stored account of strNif. True when
    // exactly one row was found and read; otherwise the fields keep their
    // values.
    bool booBAS_MEM();

private:
    // A data collection holding one DECLARANTE with NIF and the account.
    kovel::CollectionPtr colDatos() const;

    std::string m_strNif;
    std::string m_strCuenta;
    std::string m_strDC;
    std::string m_strEntidad;
    std::string m_strSucursal;
    std::string m_strIdioma;
};
