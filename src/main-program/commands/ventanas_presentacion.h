// The filing manager's windows as the main program's filing run reaches
// them through the manager (componentes::GesPresentacion): the print and
// file options dialog, the bar window, the filing-run window and the two
// payment-method windows. Each holds
// only its published members, in the order the windows publish them; the
// filing manager's library implements them.
#pragma once

#include <cstdint>
#include <string>

namespace componentes {

class GesPresentacion;

// The print and file options dialog (frmImpresora). The caller sets the
// language, the mode, the enabling flags and "FIN", has the manager show it
// modally, then reads booAceptarPulsado and, when True, the result keys:
// "LOC", "FEC", "IMP", "INT", "ADM", "FIN", "APL", "DEU", "SUS", "COM",
// "PREV", "HJS".
class OpcionesImpresion {
public:
    virtual ~OpcionesImpresion() = default;
    virtual bool booAceptarPulsado() const = 0;
    virtual void booAceptarPulsado(bool p_boo) = 0;
    virtual std::string strIdioma() const = 0;
    virtual void strIdioma(const std::string& p_str) = 0;
    virtual bool booImpresion() const = 0;
    virtual void booImpresion(bool p_boo) = 0;
    virtual bool booHabilImpHojasInternas() const = 0;
    virtual void booHabilImpHojasInternas(bool p_boo) = 0;
    virtual bool booHabilDeudaAplaza() const = 0;
    virtual void booHabilDeudaAplaza(bool p_boo) = 0;
    virtual bool booHabilCompleSustit() const = 0;
    virtual void booHabilCompleSustit(bool p_boo) = 0;
    virtual bool booAdministracion() const = 0;
    virtual void booAdministracion(bool p_boo) = 0;
    virtual bool booHabilPrevisualizacion() const = 0;
    virtual void booHabilPrevisualizacion(bool p_boo) = 0;
    // One key of the parameter set; an unknown key is refused with a box.
    virtual std::string strValorParametro(const std::string& p_strParametro) const = 0;
    virtual void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor) = 0;
    // Shows the dialog modally; returns when it has closed.
    virtual void Mostrar() = 0;
};

// The text that, passed as a step's message, keeps the message shown.
inline constexpr const char* kMensajeSinCambio = "@@##~%";

// The bar window (frmAvance): a bar from lngMinimo to lngMaximo, optionally
// advancing by itself and wrapping around.
class Avance {
public:
    virtual ~Avance() = default;
    virtual std::int32_t lngMinimo() const = 0;
    virtual void lngMinimo(std::int32_t p_lng) = 0;
    virtual std::int32_t lngMaximo() const = 0;
    virtual void lngMaximo(std::int32_t p_lng) = 0;
    virtual std::int32_t lngIncremento() const = 0;
    virtual void lngIncremento(std::int32_t p_lng) = 0;
    virtual bool booHabilitarCancelar() const = 0;
    virtual void booHabilitarCancelar(bool p_boo) = 0;
    virtual bool booAutoReverse() const = 0;
    virtual void booAutoReverse(bool p_boo) = 0;
    virtual bool booAutoIncremento() const = 0;
    virtual void booAutoIncremento(bool p_boo) = 0;
    virtual double dblSegundos() const = 0;
    virtual void dblSegundos(double p_dbl) = 0;
    virtual bool booCancelarPulsado() const = 0;
    virtual void booCancelarPulsado(bool p_boo) = 0;
    virtual void strTitulo(const std::string& p_str) = 0;
    virtual void strCancelar(const std::string& p_str) = 0;
    virtual void strMensaje(const std::string& p_str) = 0;
    virtual void Avanzar(std::string& p_strMensaje) = 0;
    virtual void Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje) = 0;
    virtual void Descargar(bool& p_booAvanceRapido) = 0;
    virtual void Clear() = 0;
    // Shows the window without waiting.
    virtual void Mostrar() = 0;
};

// The filing-run window (frmProgreso): a bar whose length is a count out of
// lngTotal, a step text and a general-process text.
class Progreso {
public:
    virtual ~Progreso() = default;
    virtual bool booHabilitarCancelar() const = 0;
    virtual void booHabilitarCancelar(bool p_boo) = 0;
    virtual std::int32_t lngIncremento() const = 0;
    virtual void lngIncremento(std::int32_t p_lng) = 0;
    virtual bool booCancelarPulsado() const = 0;
    virtual void booCancelarPulsado(bool p_boo) = 0;
    virtual std::int32_t lngTotal() const = 0;
    virtual void lngTotal(std::int32_t p_lng) = 0;
    virtual void strTitulo(const std::string& p_str) = 0;
    virtual void strProceso(const std::string& p_str) = 0;
    virtual void strCancelar(const std::string& p_str) = 0;
    virtual void strMensaje(const std::string& p_str) = 0;
    virtual void Avanzar(std::string& p_strMensaje) = 0;
    virtual void Descargar() = 0;
    virtual void Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje) = 0;
    virtual void Clear() = 0;
    // Shows the window without waiting.
    virtual void Mostrar() = 0;
};

// The payment values both payment-method windows carry: direct debit
// (booDomiciliacion True) from the account of the four parts, or a payment
// letter. The parts are digit texts as handed in or typed, never padded.
class FormaPago {
public:
    virtual ~FormaPago() = default;
    virtual bool booDomiciliacion() const = 0;
    virtual void booDomiciliacion(bool p_boo) = 0;
    virtual std::string strEntidad() const = 0;
    virtual void strEntidad(const std::string& p_str) = 0;
    virtual std::string strSucursal() const = 0;
    virtual void strSucursal(const std::string& p_str) = 0;
    virtual std::string strDC() const = 0;
    virtual void strDC(const std::string& p_str) = 0;
    virtual std::string strCuenta() const = 0;
    virtual void strCuenta(const std::string& p_str) = 0;
    // The taxpayer's tax number, handed on to the bank-data object.
    virtual std::string strNif() const = 0;
    virtual void strNif(const std::string& p_str) = 0;
    // Gives the language and the bank-data object (objGrabDatosBanco); not
    // owned.
    virtual GesPresentacion* objGesPresentacion() const = 0;
    virtual void objGesPresentacion(GesPresentacion* p_obj) = 0;
    // The manager's language; "C" without a manager.
    virtual std::string strIdioma() const = 0;
    // True when the window was closed with Accept (the change window: and
    // the choice stored).
    virtual bool booAceptar() const = 0;
    virtual void booAceptar(bool p_boo) = 0;
    // Shows the window modally; returns when it has closed.
    virtual void Mostrar() = 0;
};

// The change window (frmCambiarFP): the user chooses the method and types
// the account, which is checked and stored at once through the manager's
// objGrabDatosBanco. After Accept the values hold the choice (four empty
// parts for a payment letter).
class CambiarFormaPago : public FormaPago {
public:
    // Shows the window read-only: only Cancel works.
    virtual bool BooDeshabilitado() const = 0;
    virtual void BooDeshabilitado(bool p_boo) = 0;
};

// The notice (frmAvisoCartaPago): the method a return will be filed with,
// with an offer to change it through a fresh change window.
class AvisoFormaPago : public FormaPago {
public:
    // Disables the change button.
    virtual bool booNoCambiarFP() const = 0;
    virtual void booNoCambiarFP(bool p_boo) = 0;
    // True once the method was changed through the change window.
    virtual bool booModificado() const = 0;
};

} // namespace componentes
