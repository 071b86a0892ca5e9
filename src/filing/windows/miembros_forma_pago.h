// The members both payment-method windows publish alike: the method and the
// four account parts, the tax number, the manager they take the language
// and the bank-data object from (not owned), and booAceptar.
#pragma once

#include "filing/forma_pago.h"
#include "main-program/commands/ventanas_presentacion.h"

#include <string>

namespace gpre {

// Sits between an interface and the window that implements it. Interfaz must declare these methods
// virtual, or override does not compile; whatever else it leaves pure is for the window to supply.
// Setters store what they are given unchanged.
template <class Interfaz>
class MiembrosFormaPago : public Interfaz {
public:
    bool booDomiciliacion() const override { return m_booDomiciliacion; }
    void booDomiciliacion(bool p_boo) override { m_booDomiciliacion = p_boo; }
    std::string strEntidad() const override { return m_strEntidad; }
    void strEntidad(const std::string& p_str) override { m_strEntidad = p_str; }
    std::string strSucursal() const override { return m_strSucursal; }
    void strSucursal(const std::string& p_str) override { m_strSucursal = p_str; }
    std::string strDC() const override { return m_strDC; }
    void strDC(const std::string& p_str) override { m_strDC = p_str; }
    std::string strCuenta() const override { return m_strCuenta; }
    void strCuenta(const std::string& p_str) override { m_strCuenta = p_str; }
    std::string strNif() const override { return m_strNif; }
    void strNif(const std::string& p_str) override { m_strNif = p_str; }
    componentes::GesPresentacion* objGesPresentacion() const override { return m_objGesPresentacion; }
    void objGesPresentacion(componentes::GesPresentacion* p_obj) override { m_objGesPresentacion = p_obj; }
    // Asked of the manager at each call and not stored, so a change of manager takes effect at
    // once. The pointer is passed on even while it is still null.
    std::string strIdioma() const override { return strIdiomaFormaPago(m_objGesPresentacion); }
    bool booAceptar() const override { return m_booAceptar; }
    void booAceptar(bool p_boo) override { m_booAceptar = p_boo; }

protected:
    // The deriving window can use these fields directly, without going through the virtual
    // setters.
    bool m_booDomiciliacion = false;
    std::string m_strEntidad;
    std::string m_strSucursal;
    std::string m_strDC;
    std::string m_strCuenta;
    std::string m_strNif;
    // Borrowed: the manager has to outlive its use here, and nothing in this class deletes it.
    componentes::GesPresentacion* m_objGesPresentacion = nullptr;
    bool m_booAceptar = false;
};

} // namespace gpre
