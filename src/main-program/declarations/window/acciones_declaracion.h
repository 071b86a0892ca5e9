// The actions of a container's buttons that other window groups supply:
// filing and printing (PresentarDeclaracion), the change of period
// (MostrarPeriodo) and the draft listing. Each group registers its action
// at start-up; until then the container's button is disabled.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;
class clsDeclaracion;

namespace acciones_declaracion {

// strModo "I" internet file, "P" print; frm the container; its screen key.
using Presentar = std::function<void(const std::string& strModo, QWidget* frm,
                                     const std::shared_ptr<clsDeclaracion>& objDeclaracion,
                                     const std::string& strPantalla)>;
// The change of period of the open return.
using CambiarPeriodo = std::function<void(QWidget* frm, const std::shared_ptr<clsDeclaracion>& objDeclaracion,
                                          const std::string& strIdioma)>;
// The draft listing of the return's collection, to the printer.
using Borrador = std::function<void(QWidget* frm, const std::string& strIdioma)>;

void RegistrarPresentar(Presentar p_fn);
void RegistrarCambiarPeriodo(CambiarPeriodo p_fn);
void RegistrarBorrador(Borrador p_fn);
const Presentar* PresentarDeclaracion();
const CambiarPeriodo* MostrarPeriodo();
const Borrador* GenerarBorrador();
// Forgets every registration (tests).
void Vaciar();

} // namespace acciones_declaracion
