// FrmPantalla303: what the model 303 screens add to the model-screen frame:
// the screen manager's bound-field operations on the screen's own key, the
// values of the working copy read by object and property, the formatted
// boxes found by their index, and the interactive help line.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/model303/reglas_303.h"

#include "platform/currency.h"

#include <functional>
#include <string>

class ctlTextBox;
namespace kovel { class ErrorTrap; }
class QLabel;

class FrmPantalla303 : public FrmPantallaModelo {
    Q_OBJECT
public:
    using FrmPantallaModelo::FrmPantallaModelo;
    // A screen destroyed while shown loses the focus of its box on the way:
    // its boxes are cut off from the screen first.
    ~FrmPantalla303() override;

protected:
    void Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    void DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    void Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // What a result screen's refresh does to the box bound to the property,
    // each operation a step of the caller's trap (a failure is shown and
    // the refresh goes on).
    void Aplicar(kovel::ErrorTrap& p_trap, const std::string& p_strTitulo, const std::string& p_strObjeto,
                 const std::string& p_strPropiedad, reglas303::Accion p_Accion);
    // The control bound to the property on this screen, or nullptr (the
    // screen manager shows why).
    QWidget* Control(const std::string& p_strObjeto, const std::string& p_strPropiedad);

    std::string Texto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    kovel::Currency Importe(const std::string& p_strObjeto, const std::string& p_strPropiedad);

    // A formatted box of the txt array by its design index (before and
    // after the array is named).
    ctlTextBox* Caja(int p_intIndice) const;
    // Calls p_fn with the index of every formatted box when it gets or
    // loses the focus; connected before the frame's own handlers.
    void AlEntrarCaja(std::function<void(int)> p_fn);
    void AlSalirCaja(std::function<void(int)> p_fn);
    // Takes the box's value as a typed change would, then runs the leave of
    // the box: the values go into the data, the screen recalculates and
    // shows the result.
    void RecalcularDesde(int p_intIndice);

    // The interactive help line LblInformativa(0).
    void LineaInformativa(const std::string& p_strTexto);
    QLabel* Linea() const;
    // Message INF 0 in the screen's language.
    std::string strAyudaInteractiva() const;
};
