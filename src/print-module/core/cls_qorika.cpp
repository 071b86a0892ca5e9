// The declaration chain of clsQORIKA. Every step runs only while none before
// it failed, except the renewal of the period rules (step 9), the barcode
// object (15, 19) and the closing entries (20, 21). A run-time error in a
// step shows a box titled "Procesar Declaración" and fails the declaration;
// a step that no library plugged in is such an error.
#include "print-module/core/cls_qorika.h"

#include "external/cls_pdf.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "periods/control_periodo.h"
#include "periods/exercise.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/core/progreso.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "records/procesador_ficheros.h"

namespace tormik {

using kovel::CollectionPtr;
using kovel::Currency;

namespace {

// Title that paso hands to the trap for each step of booProcesarDeclaracion, so their error boxes
// look alike whichever step failed.
const char* const kTitulo = "Procesar Declaración";

// Creates the progress object on first use and keeps it in Principal::objProgreso, so later calls,
// from this declaration or the next, work on the same one.
Progreso& progresoQorika()
{
    if (!Principal::objProgreso) Principal::objProgreso = CrearProgreso();
    return *Principal::objProgreso;
}

void sumarProgresoQorika(long p_lngCantidad)
{
    // Currency holds a scaled integer, so whole points are multiplied by kScale before being added
    // to the raw value: 15 points add 15 * kScale. Adding the bare 15 would move the bar by a tiny
    // fraction.
    progresoQorika().curProgreso(Currency::fromRaw(progresoQorika().curProgreso().raw() + p_lngCantidad * Currency::kScale));
}

// The plugged step, or a run-time error naming it.
template <class F>
const F& requerido(const F& p_paso, const char* p_strNombre)
{
    // An unplugged step is empty and tests false. Raising an error here, instead of calling it,
    // lets paso turn the gap into a failed declaration with a message that names the step.
    if (!p_paso)
        throw kovel::RuntimeError(438, std::string("El paso '") + p_strNombre +
                                           "' no está disponible en este programa");
    return p_paso;
}

// Null check for use in the middle of an expression: it returns the same pointer it was given, so
// the call can follow directly. A null pointer becomes run-time error 91, which the trap can
// catch, instead of a null dereference.
template <class P>
const P& objeto(const P& p)
{
    if (!p) throw kovel::RuntimeError(91, "Variable de objeto o bloque With no establecida");
    return p;
}

// True only for plain digits once the outer blanks are trimmed: " 2 " passes, while "0A", "-1" and
// blank text do not.
bool booEsNumero(const std::string& p_strTexto)
{
    const std::string t = kovel::text::trim(p_strTexto);
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

clsQORIKA::clsQORIKA() = default;

clsQORIKA::~clsQORIKA()
{
    // The managers go first, so the LiberarImpresion step below receives this object with them
    // already released and cannot count on them.
    objGestorObjetos.reset();
    objProcesadorFicheros.reset();
    objGestorParametros.reset();
    objGestorXML.reset();
    objGestorErrores.reset();
    objGestorMensajes.reset();
    m_objDeclaracion.reset();
    if (Pasos().LiberarImpresion) {
        // A destructor must not let an exception out, since that would end the program, so the
        // step runs inside a trap.
        kovel::ErrorTrap trap;
        trap.step("Liberar Impresión", [&] { Pasos().LiberarImpresion(*this); });
    }
    // Released last because the LiberarImpresion step may still need it.
    objProcesadorImpresion.reset();
}

// Has to be called before booProcesarDeclaracion, which reads the number once at its start. A
// number above 1 also makes the chain renew the period rules.
void clsQORIKA::lngNumeroDeclaracionProceso(std::int32_t p_lngNumero) { m_lngNumeroDeclaracionProceso = p_lngNumero; }

// Runs the chain on shared locals: fallo gates the steps, while referencia, trimestral, internet,
// zev and impresion carry results from one step to later ones. Failures come back as false plus
// entries in p_colErrores, and the print file path is handed back in either case.
bool clsQORIKA::booProcesarDeclaracion(CollectionPtr& p_colRegistros, CollectionPtr& p_colValores,
                                       CollectionPtr& p_colErrores, const std::string& p_strReferencia,
                                       std::string& p_strFicheroImpresion, const std::string& p_strModelo,
                                       const std::string& p_strPeriodo, const std::string& p_strEjercicio)
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    // A step can fail in two ways: it sets fallo itself after a refusal, or it raises an error and
    // the trap returns false. paso does not look at fallo beforehand, so each call site decides
    // whether its step may run after a failure.
    auto paso = [&](auto&& f) {
        if (!trap.step(kTitulo, f)) fallo = true;
    };
    auto texto = [&](const char* p_strCodigo) {
        progresoQorika().strProcesoEnCurso(objeto(objGestorMensajes)->strMensaje(p_strCodigo, "MEN", Principal::strIdioma));
    };
    auto& pasos = Pasos();
    const std::int32_t numero = m_lngNumeroDeclaracionProceso;
    // Starts as the caller's reference and may be replaced in step 2, so entries filed before and
    // after that step can carry different references.
    std::string referencia = p_strReferencia;
    std::string impresion;
    bool trimestral = false;
    bool internet = false;
    bool zev = false;
    std::shared_ptr<clsPDF> objPDF;
    CollectionPtr colBloques;

    // 0
    paso([&] {
        progresoQorika().curProgreso(Currency());
        DoEvents();
    });
    // 1
    if (!fallo)
        paso([&] {
            texto("150");
            if (!requerido(pasos.booComprobarFormatoRegistros, "booComprobarFormatoRegistros")(
                    *this, p_colRegistros, p_colErrores, referencia))
                fallo = true;
            else
                sumarProgresoQorika(15);
        });
    // 2
    if (!fallo)
        paso([&] {
            // This step has a fallback, so a missing plug-in is no error here: the method's own
            // search of the records is used instead.
            const std::string r04 = pasos.strExtraerValorCampo
                                        ? pasos.strExtraerValorCampo(*this, p_colRegistros, "R04", "REFERENCIA")
                                        : strReferenciaDeclaracion(p_colRegistros, "R04", "REFERENCIA");
            // A blank field keeps the caller's reference. Trimming serves the test only; the value
            // is stored as it was read.
            if (!kovel::text::trim(r04).empty()) referencia = r04;
        });
    // 3
    if (!fallo)
        paso([&] {
            texto("116");
            if (!requerido(pasos.booComprobarCondicionesRegistros, "booComprobarCondicionesRegistros")(
                    *this, p_colRegistros, p_colErrores, referencia))
                fallo = true;
            else
                sumarProgresoQorika(15);
        });
    // 4
    if (!fallo)
        paso([&] {
            // Dropped first so that a model that cannot be established does not leave the previous
            // declaration's object in place.
            m_objDeclaracion.reset();
            if (!Principal::booEstablecerDeclaracion(p_strModelo, m_objDeclaracion)) {
                fallo = true;
                Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "005", "GRV", numero, referencia,
                                          p_colErrores, "");
            }
        });
    // 5
    if (!fallo)
        paso([&] {
            // The declaration object gets its managers before booNuevo starts work on the values.
            objeto(m_objDeclaracion)->Inicializar(objGestorErrores, objGestorMensajes, objGestorParametros,
                                                  objGestorObjetos);
            if (!m_objDeclaracion->booNuevo(p_colValores)) fallo = true;
        });
    // 6
    if (!fallo) {
        paso([&] {
            texto("117");
            // From the second declaration on, the rules start from a new object, so nothing set
            // for the previous one carries over. The first uses the object already in Principal,
            // and error 91 follows if there is none.
            if (numero > 1) Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
            // A period of digits only counts as quarterly here: "2" gives true, "0A" gives false.
            // Steps 7 and 9 reuse the result.
            trimestral = booEsNumero(p_strPeriodo);
            objeto(Principal::objControlPeriodo)
                ->Inicializar(kovel::periods::kEjercicioVigente, Principal::booModelo310, Principal::dtbLectura, "", trimestral);
            const auto ejercicio = static_cast<std::int32_t>(kovel::leadingNumber(p_strEjercicio));
            if (Principal::objControlPeriodo->boo2Semestre2010(p_strModelo, ejercicio, kovel::text::ucaseTrim(p_strPeriodo))) {
                m_booNuevosPorcentajes = true;
                if (!objeto(Principal::objControlPartidas)->booCargar2Semestre(Principal::dtbLectura)) fallo = true;
                // Remembers across declarations which boxes are loaded. It is set even when the
                // load returned false, so the next first-half return loads its own boxes again.
                Principal::booPartidasSegundoSemestre = true;
            } else {
                m_booNuevosPorcentajes = false;
                // A first-half return after a second-half one loads and
                // barcodes through the first-half boxes again.
                if (Principal::booPartidasSegundoSemestre) {
                    // Reloads only on the change back. For a second-half return followed by two
                    // first-half ones, the second return comes through here and the third finds
                    // the flag cleared.
                    if (!objeto(Principal::objControlPartidas)
                             ->booCargar(Principal::dtbLectura, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD",
                                         "MODELO_PARTIDAS"))
                        fallo = true;
                    Principal::booPartidasSegundoSemestre = false;
                }
            }
        });
        paso([&] {
            if (!requerido(pasos.booCargarDeclaracion, "booCargarDeclaracion")(*this, p_colRegistros, p_colValores,
                                                                            referencia, p_colErrores, p_strModelo))
                fallo = true;
        });
    }
    // 7
    if (!fallo)
        paso([&] {
            if (!requerido(pasos.booConvertirPeriodo, "booConvertirPeriodo")(*this, p_colValores, trimestral))
                fallo = true;
        });
    // 8
    bool marcaRDM = false;
    if (!fallo)
        paso([&] {
            objeto(objGestorObjetos)->RecuperarValor("DECLARACION", "RDM", marcaRDM, p_colValores->collection("DECLARACION"));
        });
    // Builds the text from a repeat count: "S" when the mark is set, an empty string when it is
    // not or when step 8 was skipped.
    const std::string rdm(marcaRDM ? 1 : 0, 'S');
    // 9
    if (numero > 1)
        paso([&] {
            // The mark is known only once the values are loaded, so step 6 initialised the rules
            // with an empty one and they are rebuilt here with rdm. After a failure the object is
            // still replaced but left uninitialised; the next declaration makes its own in step 6.
            Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
            if (!fallo)
                Principal::objControlPeriodo->Inicializar(kovel::periods::kEjercicioVigente, Principal::booModelo310, Principal::dtbLectura, rdm,
                                                          trimestral);
        });
    // 10
    if (!fallo) paso([&] { sumarProgresoQorika(15); });
    // 11
    if (!fallo)
        paso([&] {
            objeto(m_objDeclaracion)->lngNumeroDeclaracionProceso(numero);
            texto("118");
            // A local copy, so whatever booValidar does with its argument leaves
            // m_booNuevosPorcentajes as step 6 set it.
            bool nuevos = m_booNuevosPorcentajes;
            if (!m_objDeclaracion->booValidar(p_colValores, p_colErrores, nuevos))
                fallo = true;
            else
                sumarProgresoQorika(15);
        });
    // 12
    if (!fallo)
        paso([&] {
            zev = objeto(objGestorParametros)->BooZev();
            // A non-empty F_INTERNET parameter turns on internet mode, which enables steps 14 and
            // 17 and is passed to steps 13, 16 and 18. It must therefore be read before step 13.
            internet = !objGestorParametros->strParametro("F_INTERNET").empty();
        });
    // 13
    if (!fallo)
        paso([&] {
            if (!requerido(pasos.booObtenerValoresCalculados, "booObtenerValoresCalculados")(*this, p_colValores,
                                                                                          internet, zev, p_strModelo))
                fallo = true;
        });
    // 14
    if (!fallo && internet)
        paso([&] {
            if (!requerido(pasos.booValidarImpMaxIngresar, "booValidarImpMaxIngresar")(*this, p_colValores)) {
                fallo = true;
                // Entry "378" is filed only when the step returns false; an error raised inside it
                // goes to the trap and leaves no such entry.
                Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "378", "GRV", numero, referencia,
                                          p_colErrores, "");
            }
        });
    // 15
    paso([&] {
        objPDF = std::make_shared<clsPDF>();
        colBloques = kovel::Collection::create();
    });
    // 16
    if (!fallo)
        paso([&] {
            texto("119");
            if (!requerido(pasos.booObtenerFicheroPDF, "booObtenerFicheroPDF")(*this, p_colValores, internet, zev,
                                                                            objPDF, colBloques, p_strModelo))
                fallo = true;
            else
                sumarProgresoQorika(15);
        });
    // 17
    if (!fallo && internet)
        paso([&] {
            texto("156");
            // Takes the blocks handed to step 16, so it cannot run before it. It also receives
            // impresion, which step 18 is then given in turn.
            if (!requerido(pasos.booAcumularDeclaracionInternet, "booAcumularDeclaracionInternet")(
                    *this, p_colValores, colBloques, impresion, p_strModelo))
                fallo = true;
            else
                sumarProgresoQorika(30);
        });
    // 18
    if (!fallo)
        paso([&] {
            texto("121");
            // Clears any earlier print failure, so what is found after this step belongs to this
            // declaration.
            falloImpresion.reset();
            if (!requerido(pasos.booImprimirDeclaracion, "booImprimirDeclaracion")(*this, p_colValores, referencia,
                                                                                internet, impresion, p_strModelo))
                fallo = true;
            else
                sumarProgresoQorika(30);
        });
    // A document the printer could not make: the declaration was not
    // printed, and its entries say where and why.
    if (falloImpresion) {
        // Counts as a failure even if the print step itself returned true.
        fallo = true;
        Principal::AlmacenarFalloImpresion(objGestorErrores, objGestorMensajes, numero, referencia, p_colErrores,
                                           *falloImpresion);
        // Cleared once filed. The check above also runs for declarations that fail before step 18,
        // and they would otherwise be charged with this failure again.
        falloImpresion.reset();
    }
    // 19
    paso([&] {
        objPDF.reset();
        colBloques.reset();
        // Lets pending window events be handled before step 20 reads the cancel flag.
        DoEvents();
    });
    // 20
    paso([&] {
        // Success files "098" and a failure files "099". A cancelled run, or a print the user
        // declined, files "111" and then "099", even if no step failed.
        const bool cancelado = progresoQorika().booCancelado() || booImpresionDeclinada;
        if (cancelado)
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "111", "MEN", numero, referencia,
                                      p_colErrores, "");
        Principal::AlmacenarError(objGestorErrores, objGestorMensajes, !cancelado && !fallo ? "098" : "099", "MEN",
                                  numero, referencia, p_colErrores, "");
    });
    // 21
    p_strFicheroImpresion = impresion;
    // Follows fallo alone: cancelling changes the closing entries, not this result.
    return !fallo;
}

// Returns the field from the first record whose TIPO_REG matches. With no match, a null collection
// or an error while reading, the result is empty, and step 2 then keeps the caller's reference.
std::string clsQORIKA::strReferenciaDeclaracion(CollectionPtr& p_colRegistros, const std::string& p_strTipoRegistro,
                                                const std::string& p_strCampo)
{
    std::string valor;
    kovel::ErrorTrap trap;
    trap.step("strReferenciaDeclaracion", [&] {
        for (const auto& e : *objeto(p_colRegistros)) {
            const std::string registro = e.value.toText();
            if (objeto(objProcesadorFicheros)->strFTO_ExtraerCampo(registro, "TIPO_REG", "", 0) == p_strTipoRegistro) {
                valor = objProcesadorFicheros->strFTO_ExtraerCampo(registro, p_strCampo, "", 0);
                // Leaves only the lambda, which ends the search at the first match.
                return;
            }
        }
    });
    return valor;
}

// Passes straight to the plugged step and returns its answer. Unlike the declaration chain, this
// method and the two below set no trap, so a missing step or an error inside one reaches the
// caller as an exception.
bool clsQORIKA::booValidarModeloEjercicioPeriodoXML(CollectionPtr& p_colDatosInternet, CollectionPtr& p_colErrores,
                                                    CollectionPtr& p_colRecogidos)
{
    return requerido(Pasos().booValidarModeloEjercicioPeriodoXML, "booValidarModeloEjercicioPeriodoXML")(
        *this, p_colDatosInternet, p_colErrores, p_colRecogidos);
}

bool clsQORIKA::booGenerarFicheroInternet(CollectionPtr& p_colDatosInternet, CollectionPtr& p_colErrores,
                                          CollectionPtr& p_colRecogidos)
{
    return requerido(Pasos().booGenerarFicheroInternet, "booGenerarFicheroInternet")(*this, p_colDatosInternet,
                                                                                    p_colErrores, p_colRecogidos);
}

bool clsQORIKA::booImprimirHojaInternet(CollectionPtr& p_colDatosInternet, std::string& p_strReferenciaGeneral,
                                        CollectionPtr& p_colFicherosImpresion, const std::string& p_strModelo)
{
    return requerido(Pasos().booImprimirHojaInternet, "booImprimirHojaInternet")(
        *this, p_colDatosInternet, p_strReferenciaGeneral, p_colFicherosImpresion, p_strModelo);
}

} // namespace tormik
