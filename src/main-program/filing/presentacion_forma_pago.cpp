// The payment decisions of the presentation object: how many rows of a
// joint internet filing are paid by direct debit and how many by payment
// letter (CalcularFormaPago), the change of payment method of one selected
// row (booModificarFormaPago, called back by the selection window), and the
// bank-data notice before one return to pay is filed by internet, with the
// result checked again after a change (MostrarAvisoInternetDBancarios).
// Only rows of result type "I" (amount to pay) are paid; "Z" is taken like
// "C" and "S".
#include "main-program/filing/grabar_datos_banco.h"
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QWidget>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using presentacion::exigir;

// Both counters restart at 0, so totals from an earlier call never add up. They are raised
// directly in the caller's variables: a missing list raises error 91 inside the step and leaves 0
// and 0, while a row that fails leaves the counts of the rows before it. Two "I" rows, one with an
// ENTIDAD and one with blanks there, plus a "D" row give 1 and 1.
void ClsPresentacion::CalcularFormaPago(std::int16_t& p_intDomiciliaciones, std::int16_t& p_intCartasPago,
                                        const CollectionPtr& p_colFilas)
{
    const char* titulo = "Calculo Forma Pago";
    kovel::ErrorTrap trap;
    p_intDomiciliaciones = 0;
    p_intCartasPago = 0;
    trap.step(titulo, [&] {
        // Rows are numbered from 1 to count() inclusive.
        for (int i = 1; i <= exigir(p_colFilas).count(); ++i) {
            const CollectionPtr fila = p_colFilas->collection(i);
            if (fila->item("TIPO_RDO").toText() != "I")
                continue;
            // Only blankness is tested here, not the numeric value, so an ENTIDAD of "0000" counts
            // as a direct debit.
            if (!kovel::text::trim(fila->item("ENTIDAD").toText()).empty())
                ++p_intDomiciliaciones;
            else
                ++p_intCartasPago;
        }
    });
}

// Branches on the row's TIPO_RDO: "I" opens the change window, the other types handled here only
// show a message. False means the window was not accepted or the step failed.
bool ClsPresentacion::booModificarFormaPago(componentes::GesPresentacion* p_objPresentacion,
                                            CollectionPtr& p_colDatos)
{
    const char* titulo = "Modificar Forma  Pago";
    kovel::ErrorTrap trap;
    // Starts true because only the "I" branch asks the user; a row that just shows a message, or
    // has a type not listed below, returns true.
    bool aceptado = true;
    trap.step(titulo, [&] {
        auto& gestor = exigir(p_objPresentacion);
        // Checked before the first use, so a missing row becomes error 91 inside the step instead
        // of a null access.
        exigir(p_colDatos);
        const CollectionPtr& fila = p_colDatos;
        const std::string tipo = fila->item("TIPO_RDO").toText();
        if (tipo == "I") {
            auto& ventana = exigir(gestor.frmCambiarFP());
            // The bank code is read as a number: "0000" opens the window with direct debit off,
            // "2095" with it on.
            ventana.booDomiciliacion(kovel::leadingNumber(fila->item("ENTIDAD").toText()) != 0);
            ventana.strCuenta(fila->item("CUENTA").toText());
            ventana.strEntidad(fila->item("ENTIDAD").toText());
            ventana.strDC(fila->item("DC").toText());
            ventana.strSucursal(fila->item("SUCURSAL").toText());
            ventana.strNif(fila->item("NIF").toText());
            // The manager gets its bank-data object before the window is given the manager and
            // shown, so it is in place while the user works.
            gestor.objGrabDatosBanco(std::make_shared<ClsObjGrabarDatosBanco>());
            ventana.objGesPresentacion(&gestor);
            gestor.MostrarFormularioCambiarFP();
            // Meaningful only once the call that shows the window has returned.
            aceptado = ventana.booAceptar();
        } else if (tipo == "C" || tipo == "S" || tipo == "Z") {
            gestor.MostrarMensajeSinOpcionCambioFP("M_MENSAJE3");
        } else if (tipo == "D") {
            const std::string modelo = fila->item("MODELO").toText();
            if (modelo == "390" || modelo == "391" || modelo == "303" || modelo == "353") {
                // The column follows the language, and a blank text there selects M_MENSAJE5
                // instead of M_MENSAJE4.
                const std::string forma =
                    fila->item(strIdioma() == "E" ? "FORMA_PAGO_EUS" : "FORMA_PAGO_CAS").toText();
                gestor.MostrarMensajeSinOpcionCambioFP(kovel::text::trim(forma).empty() ? "M_MENSAJE5"
                                                                                        : "M_MENSAJE4");
            } else {
                kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
            }
        }
    });
    return trap.ok() && aceptado;
}

// The result and p_booCancelado are separate answers: a cancelled notice still returns true, so
// the caller must look at both. False comes only from the check repeated after a change.
bool ClsPresentacion::MostrarAvisoInternetDBancarios(componentes::GesPresentacion* p_objPresentacion,
                                                     const CollectionPtr& p_colDatos, bool& p_booCancelado,
                                                     bool& p_booModificado, componentes::Progreso* p_frmProgreso)
{
    const char* titulo = "MostrarAvisoInternetDBancarios";
    kovel::ErrorTrap trap;
    p_booCancelado = false;
    bool resultado = true;

    std::string modelo;
    trap.step(titulo, [&] { modelo = p_colDatos->collection("DECLARACION")->item("MODELO").toText(); });
    bool aPagar = false;
    trap.step(titulo, [&] {
        std::string importe;
        aPagar = exigir(KOVEL_MAIN::objGestorIVA).booAIngresar(modelo, p_colDatos, importe);
    });
    // With nothing to pay no window is shown, and p_booModificado keeps the value the caller
    // passed in.
    if (!aPagar)
        return true;

    std::string nif, entidad, sucursal, dc, cuenta;
    trap.step(titulo, [&] {
        const CollectionPtr d = p_colDatos->collection("DECLARANTE");
        nif = d->item("NIF").toText();
        entidad = d->item("CODENT").toText();
        sucursal = d->item("CODSUC").toText();
        dc = d->item("DIGCON").toText();
        cuenta = d->item("NUMCTA").toText();
    });

    // Kept outside the steps because the later ones read the answers from the same window.
    componentes::AvisoFormaPago* aviso = nullptr;
    trap.step(titulo, [&] {
        auto& gestor = exigir(p_objPresentacion);
        gestor.objGrabDatosBanco(std::make_shared<ClsObjGrabarDatosBanco>());
        aviso = &exigir(gestor.frmAvisoCartaPago());
        aviso->strEntidad(entidad);
        aviso->strSucursal(sucursal);
        aviso->strDC(dc);
        aviso->strCuenta(cuenta);
        aviso->strNif(nif);
        // One non-zero part is enough: "0000", "0000", "00" and "0000000001" add up to 1 and
        // switch direct debit on, while all zeros give 0 and leave it off. Unlike
        // booModificarFormaPago, this does not look at the bank code alone.
        aviso->booDomiciliacion(kovel::leadingNumber(entidad) + kovel::leadingNumber(sucursal) +
                                    kovel::leadingNumber(dc) + kovel::leadingNumber(cuenta) !=
                                0);
        aviso->objGesPresentacion(&gestor);
    });
    trap.step(titulo, [&] {
        // The cast gives null when there is no progress window or it is not a widget.
        exigir(p_objPresentacion).MostrarFormularioAvisoCartaPago(dynamic_cast<QWidget*>(p_frmProgreso));
        // Lets Qt handle pending events, such as repaints, before the answers are read.
        QApplication::processEvents();
    });
    trap.step(titulo, [&] {
        p_booCancelado = !exigir(aviso).booAceptar();
        p_booModificado = aviso->booModificado();
    });

    if (!p_booCancelado && p_booModificado) {
        trap.step(titulo, [&] {
            // The new account must be in DECLARANTE before the check below, which is handed the
            // same p_colDatos. The NIF was passed to the window but is not written back.
            exigir(KOVEL_MAIN::objGestorObjetos)
                .AsignarValores("DECLARANTE",
                                {{"CODENT", Value(aviso->strEntidad())},
                                 {"CODSUC", Value(aviso->strSucursal())},
                                 {"DIGCON", Value(aviso->strDC())},
                                 {"NUMCTA", Value(aviso->strCuenta())}},
                                p_colDatos->collection("DECLARANTE"));
        });
        trap.step(titulo, [&] {
            auto errores = Collection::create();
            if (!exigir(KOVEL_MAIN::objGestorIVA).booValidarResultadoIngresarCP(modelo, p_colDatos, errores, "")) {
                // Only the first error is shown; a refusal without any gives an empty text.
                const std::string texto = errores->count() > 0 ? errores->item(1).toText() : std::string();
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                                   strIdioma() == "C" ? "ERROR" : "RAZOZO", texto);
                // The new bank data stay in p_colDatos even when the check refuses them; nothing
                // is rolled back.
                resultado = false;
            }
        });
    }
    return resultado;
}
