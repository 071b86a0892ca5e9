/*
 * Runs the validation that the declaration classes have in common and gives their rules typed
 * reads, checked arithmetic and a way to store findings. Inicializar must come first, because the
 * reads and the stored findings go through the managers it hands over, and the run number should
 * be set before validating, since each finding carries it. booValidar then takes the return's
 * values through the gate and the listed steps, calling either objComun or the virtual methods of
 * the derived class. Run-time errors raised in helpers such as curSumar or curValor are not caught
 * there; they travel up to the error trap around the step that called them.
 */
#include "print-module/modelos/cls_declaracion_base.h"

#include "print-module/core/principal.h"
#include "print-module/modelos/interruptor_desarrollo.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;

namespace {

// Being noreturn, it lets the callers dereference their result straight after the check: past that
// line the value exists.
[[noreturn]] void desbordamiento() { throw kovel::RuntimeError(kovel::err::Overflow, "Overflow"); }

} // namespace

// Adds through plus, which yields no value when the sum does not fit. The error is thrown instead
// of returning a wrapped amount that a later comparison would accept.
Currency curSumar(Currency p_a, Currency p_b)
{
    auto r = p_a.plus(p_b);
    if (!r) desbordamiento();
    return *r;
}

Currency curRestar(Currency p_a, Currency p_b)
{
    auto r = p_a.minus(p_b);
    if (!r) desbordamiento();
    return *r;
}

// Negates only amounts below zero: -12.50 gives 12.50, while 0 and 12.50 come back untouched.
// Negation has its own overflow check, so a result that cannot be represented raises the error
// rather than staying negative.
Currency curAbs(Currency p_a)
{
    if (p_a >= Currency()) return p_a;
    auto r = p_a.negated();
    if (!r) desbordamiento();
    return *r;
}

clsDeclaracionBase::clsDeclaracionBase(DescripcionValidar p_descripcion) : m_descripcion(std::move(p_descripcion)) {}

// Hands the same four managers to this object and to objComun. Both sets are needed: the typed
// reads use this object's own pointers, while the delegated checks run inside objComun. Each
// assignment is a separate trapped step, and the method returns nothing, so a caller gets no sign
// of a failure from it.
void clsDeclaracionBase::Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                                     std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes,
                                     std::shared_ptr<gmi::clsGestorParametros>& p_objGestorParametros,
                                     std::shared_ptr<clsgestorObjetos>& p_objGestorObjetos)
{
    kovel::ErrorTrap trap;
    trap.step("Inicializar", [&] { objGestorErrores = p_objGestorErrores; });
    trap.step("Inicializar", [&] { objGestorMensajes = p_objGestorMensajes; });
    trap.step("Inicializar", [&] { objGestorParametros = p_objGestorParametros; });
    trap.step("Inicializar", [&] { objGestorObjetos = p_objGestorObjetos; });
    trap.step("Inicializar", [&] { objComun.objGestorErrores = p_objGestorErrores; });
    trap.step("Inicializar", [&] { objComun.objGestorMensajes = p_objGestorMensajes; });
    trap.step("Inicializar", [&] { objComun.objGestorParametros = p_objGestorParametros; });
    trap.step("Inicializar", [&] { objComun.objGestorObjetos = p_objGestorObjetos; });
}

bool clsDeclaracionBase::booNuevo(CollectionPtr& p_colValores)
{
    bool booResultado = false;
    kovel::ErrorTrap trap;
    trap.step("Nuevo", [&] {
        std::string strModelo;
        booResultado = objComun.booNuevo(p_colValores, strModelo);
    });
    // A run-time error and a plain False from objComun look the same to the caller.
    return trap.ok() && booResultado;
}

// Kept until the next call. Every finding stored through Almacenar and every numbered check of
// objComun uses it, so a run over several returns has to set it before each one; otherwise
// findings would be filed under the previous return's number.
void clsDeclaracionBase::lngNumeroDeclaracionProceso(std::int32_t p_lngNumero)
{
    m_lngNumeroDeclaracionProceso = p_lngNumero;
}

bool clsDeclaracionBase::booObtenerMAC_FIC(CollectionPtr& p_colValores, CollectionPtr& p_MAC_FIC)
{
    bool booResultado = false;
    kovel::ErrorTrap trap;
    trap.step("Obtener MAC FIC", [&] { booResultado = objComun.booObtenerMAC_FIC(p_colValores, p_MAC_FIC); });
    return trap.ok() && booResultado;
}

bool clsDeclaracionBase::booObtenerMAC_IMP(CollectionPtr& p_colValores, CollectionPtr& p_MAC_IMP)
{
    bool booResultado = false;
    kovel::ErrorTrap trap;
    trap.step("Obtener MAC IMP", [&] { booResultado = objComun.booObtenerMAC_IMP(p_colValores, p_MAC_IMP); });
    return trap.ok() && booResultado;
}

// Uses the silent kind of trap and returns nothing, so a dump that fails leaves the caller's own
// outcome unchanged.
void clsDeclaracionBase::DebugValores(const std::string& p_strCarpeta, CollectionPtr& p_colValores)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("DebugValores", [&] { objComun.DebugValores(p_strCarpeta, p_colValores); });
}

// The order of the gate steps decides what the user sees, because the first failure hides the
// later ones. For a model with puerta Ninguna, recargo Siempre and booNoNegativosDeclaracion
// False, an internet run checks surcharge and interest, then the declarant, then the required data
// of the model object, then its negative amounts. If the declarant fails, the last two are not run
// and neither is anything in d.pasos.
bool clsDeclaracionBase::booValidar(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                    bool& p_booNuevosPorcentajes)
{
    const DescripcionValidar& d = m_descripcion;
    bool booFallo = false;
    kovel::ErrorTrap trap;
    // A gate step runs only while nothing failed; a run-time error fails it.
    auto puerta = [&](auto&& p_paso) {
        // This test, not the trap, is what skips the remaining gate steps, so the flag must be set
        // on both ways of failing: a False answer and a run-time error.
        if (booFallo) return;
        if (!trap.step("Validar", [&] { booFallo = !p_paso() || booFallo; })) booFallo = true;
    };

    // Paper-filing gate. 303 reads its RDM mark first, whatever the run.
    if (d.puerta != PuertaPapel::Ninguna) {
        puerta([&] {
            bool booAplica = true;
            if (d.puerta == PuertaPapel::SoloRDM) booAplica = booValor(p_colValores, "DECLARACION", "RDM");
            // booHallazgo answers True for a serious finding, hence the negation: a "GRV" message
            // closes the gate, whereas an "AVI" one is stored and validation goes on.
            if (booAplica && !objComun.booInternet() && !booInterruptorDesarrollo())
                return !booHallazgo(d.msgPuerta, p_colValores, p_colErrores);
            return true;
        });
    }
    // Surcharge and interest of an internet filing.
    const bool booRecargo = d.recargo == RecargoInternet::Siempre ||
                            (d.recargo == RecargoInternet::SoloFormulariosAntiguos && !p_booNuevosPorcentajes);
    if (booRecargo) {
        puerta([&] {
            // A paper filing passes here without its surcharge and interest boxes being read.
            if (!objComun.booInternet()) return true;
            return objComun.booValidarIntRecInternet(p_colValores, p_colErrores, m_lngNumeroDeclaracionProceso,
                                                     d.strObjetoModelo, d.strRecargo1, d.strRecargo2) == true;
        });
    }
    puerta([&] {
        // A local copy, so the call works on its own variable and not on the model's description,
        // which d exposes as const.
        bool booSimplificado = d.booSimplificado;
        return objComun.booValidarDeclarante(p_colValores, p_colErrores, m_lngNumeroDeclaracionProceso,
                                             booSimplificado);
    });
    // Comes before the search for negative amounts, so those are examined only once the required
    // data has been accepted.
    puerta([&] {
        const std::string strReferencia = objComun.strReferencia(p_colValores);
        CollectionPtr colObjeto = p_colValores->collection(d.strObjetoModelo);
        return objComun.booValidarDatosObligatorios(colObjeto, p_colErrores,
                                                    d.strObjetoModelo, strReferencia,
                                                    m_lngNumeroDeclaracionProceso) == true;
    });
    if (d.booNoNegativosDeclaracion) {
        // A negative amount here stops the gate before the model object's own amounts are checked,
        // so one run reports only the first of the two groups.
        puerta([&] {
            const std::string strReferencia = objComun.strReferencia(p_colValores);
            CollectionPtr colObjeto = p_colValores->collection("DECLARACION");
            return objComun.booValidarCantidadesNoNegativas(colObjeto, p_colErrores,
                                                            "DECLARACION", strReferencia,
                                                            m_lngNumeroDeclaracionProceso) == true;
        });
    }
    puerta([&] {
        const std::string strReferencia = objComun.strReferencia(p_colValores);
        CollectionPtr colObjeto = p_colValores->collection(d.strObjetoModelo);
        return objComun.booValidarCantidadesNoNegativas(colObjeto, p_colErrores,
                                                        d.strObjetoModelo, strReferencia,
                                                        m_lngNumeroDeclaracionProceso) == true;
    });

    if (booFallo) return false;

    // Unlike the gate, this loop has no early exit. With three steps answering True, False, True,
    // all three run and leave their findings in p_colErrores, and the result is False. booPaso
    // starts at False for each step, so an answer cannot carry over from the one before.
    for (PasoCompleto paso : d.pasos) {
        bool booPaso = false;
        if (!trap.step("Validar", [&] {
                booPaso = booPasoCompleto(paso, p_colValores, p_colErrores, p_booNuevosPorcentajes);
            }))
            booPaso = false;
        if (!booPaso) booFallo = true;
    }
    return !booFallo;
}

bool clsDeclaracionBase::booPasoCompleto(PasoCompleto p_paso, CollectionPtr& p_colValores,
                                         CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes)
{
    // The model's setting wins over the run's: with p_booNuevosPorcentajes True and
    // booSoloIVAAntiguo True this is False, and the older VAT checks are called. Only the two VAT
    // steps use it; SinActividad and ReglasModelo still receive p_booNuevosPorcentajes unchanged.
    const bool booSemestre2 = p_booNuevosPorcentajes && !m_descripcion.booSoloIVAAntiguo;
    std::int32_t& lngNumero = m_lngNumeroDeclaracionProceso;
    switch (p_paso) {
    case PasoCompleto::DatosBanco:
        return objComun.booValidarDatosBanco(p_colValores, p_colErrores, lngNumero);
    case PasoCompleto::Marcas:
        return objComun.booValidarMarcas(p_colValores, p_colErrores, lngNumero);
    case PasoCompleto::IVADevengado:
        return booSemestre2 ? objComun.booValidarIVADevengado2Semestre(p_colValores, p_colErrores, lngNumero)
                            : objComun.booValidarIVADevengado(p_colValores, p_colErrores, lngNumero);
    case PasoCompleto::IVADeducible:
        return booSemestre2 ? objComun.booValidarIVADeducible2Semestre(p_colValores, p_colErrores, lngNumero)
                            : objComun.booValidarIVADeducible(p_colValores, p_colErrores, lngNumero);
    case PasoCompleto::EjercicioPeriodo:
        return objComun.booValidarEjercicioPeriodo(p_colValores, p_colErrores, lngNumero);
    case PasoCompleto::SinActividad:
        return booValidarSinActividad(p_colValores, p_colErrores, p_booNuevosPorcentajes) == true;
    case PasoCompleto::ReglasModelo:
        return booValidarReglasModelo(p_colValores, p_colErrores, p_booNuevosPorcentajes);
    case PasoCompleto::ResultadoPDF:
        return objComun.booValidarResultadoPDF(p_colValores, p_colErrores, lngNumero);
    }
    // Reached only by a value without a case above. A step added to the enumeration but not to the
    // switch would therefore fail every return whose model lists it.
    return false;
}

bool clsDeclaracionBase::booValidarSinActividad(CollectionPtr&, CollectionPtr&, bool) { return true; }

bool clsDeclaracionBase::booValidarReglasModelo(CollectionPtr&, CollectionPtr&, bool) { return true; }

// Gathers the listed boxes in a fresh collection and leaves the comparison with the no-activity
// mark to objComun. The derived class decides which boxes count; a box left out of p_cajas is not
// looked at.
bool clsDeclaracionBase::booSinActividadCajas(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                              const std::vector<std::pair<std::string, std::string>>& p_cajas)
{
    CollectionPtr colCajas = kovel::Collection::create();
    for (const auto& [strObjeto, strPropiedad] : p_cajas)
        tormik::Principal::AgregarColeccionSinActividad(colCajas, strObjeto, strPropiedad);
    CollectionPtr colTextos;
    return objComun.booValidarSinActividad(p_colValores, p_colErrores, m_lngNumeroDeclaracionProceso,
                                           m_descripcion.strObjetoModelo, colCajas, colTextos, "");
}

// The variable starts at zero and is returned even if the read did not fill it, so a rule cannot
// tell an absent amount from a real 0. The other typed reads work the same way with their own
// starting value.
Currency clsDeclaracionBase::curValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                      const std::string& p_strPropiedad)
{
    Currency cur;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, cur, p_colValores->collection(p_strObjeto));
    return cur;
}

bool clsDeclaracionBase::booValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                  const std::string& p_strPropiedad)
{
    bool boo = false;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, boo, p_colValores->collection(p_strObjeto));
    return boo;
}

std::string clsDeclaracionBase::strValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                         const std::string& p_strPropiedad)
{
    std::string str;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, str, p_colValores->collection(p_strObjeto));
    return str;
}

std::int32_t clsDeclaracionBase::lngValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                          const std::string& p_strPropiedad)
{
    std::int32_t lng = 0;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, lng, p_colValores->collection(p_strObjeto));
    return lng;
}

// Adds four separate numbers and does not join them into an account number: "0001", "0002", "03"
// and "0000000004" give 10. Different accounts can share a sum, so it must not be used to identify
// or compare them.
double clsDeclaracionBase::dblSumaCuentaBancaria(const CollectionPtr& p_colValores)
{
    double dblSuma = 0;
    for (const char* strPropiedad : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"})
        dblSuma += kovel::leadingNumber(strValor(p_colValores, "DECLARANTE", strPropiedad));
    return dblSuma;
}

// Combines the message's code and type with the run number and with the reference read from
// p_colValores at this moment, so the values passed must be those of the return at fault.
void clsDeclaracionBase::Almacenar(const mensajes::Mensaje& p_msg, CollectionPtr& p_colValores,
                                   CollectionPtr& p_colErrores, const std::string& p_strTextoAdicional)
{
    tormik::Principal::AlmacenarError(objGestorErrores, objGestorMensajes, std::string(p_msg.codigo),
                                      std::string(p_msg.tipo), m_lngNumeroDeclaracionProceso,
                                      objComun.strReferencia(p_colValores), p_colErrores, p_strTextoAdicional);
}

// Stores first and classifies afterwards, so warnings are recorded too. The answer means "failed",
// the opposite of the booValidar methods, where True means passed; a rule has to negate it before
// returning it.
bool clsDeclaracionBase::booHallazgo(const mensajes::Mensaje& p_msg, CollectionPtr& p_colValores,
                                     CollectionPtr& p_colErrores)
{
    Almacenar(p_msg, p_colValores, p_colErrores);
    return p_msg.tipo == mensajes::kGRV;
}

} // namespace modelos
