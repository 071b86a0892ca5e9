// What the six declaration classes share: the four managers the run lends
// them, their own common-services object, the return's number in the run,
// the delegating operations (new objects, value maps, the debugging dump),
// and the one skeleton of booValidar, which each class drives with its rows
// of the opening table (gate phase) and its list of full-phase steps.
//
// booValidar keeps one failure flag. Gate steps run only while the flag is
// clear; after the gate a set flag ends the validation with False; every
// full-phase step then runs whatever the others found. A serious finding
// ("GRV") or a run-time error fails a step; a warning ("AVI") never does.
#pragma once
#include "print-module/comun/cls_comun.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/modelos/mensajes_modelos.h"

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace modelos {

// When a model refuses a return that is not filed by internet.
enum class PuertaPapel {
    Ninguna,   // never
    Siempre,   // every paper run
    SoloRDM,   // only when RDM of DECLARACION is True (303)
};

// When a model checks the surcharge and interest boxes of an internet filing.
enum class RecargoInternet {
    Ninguno,
    SoloFormulariosAntiguos,   // only when p_booNuevosPorcentajes is False
    Siempre,
};

// The full-phase steps, in the order a model lists them.
enum class PasoCompleto {
    DatosBanco,
    Marcas,
    IVADevengado,        // second-half variant when p_booNuevosPorcentajes (unless the model says otherwise)
    IVADeducible,
    EjercicioPeriodo,
    SinActividad,
    ReglasModelo,
    ResultadoPDF,
};

// One model's row of the opening table and its full phase.
struct DescripcionValidar {
    std::string strObjetoModelo;          // "DEC_303", ...
    PuertaPapel puerta = PuertaPapel::Ninguna;
    mensajes::Mensaje msgPuerta{};        // the gate's refusal
    RecargoInternet recargo = RecargoInternet::Ninguno;
    std::string strRecargo1, strRecargo2; // the two properties of the model object
    bool booSimplificado = false;         // the declarant's heading must be a simplified one
    bool booNoNegativosDeclaracion = true;// DECLARACION before the model object
    bool booSoloIVAAntiguo = false;       // 390: always the older VAT checks
    std::vector<PasoCompleto> pasos;
};

// The five properties of the model object that classify the result for the
// internet filing file.
struct PropiedadesResultado {
    std::string strObjeto;
    std::string strCompensar;
    std::string strDevolver;
    std::string strPagar;
    std::string strSinActividad;
    std::string strResultado;
};

// Result categories of the internet filing file and their codes.
enum class CategoriaResultado { Compensar, Ingresar, Devolver, SinActividad, Cero };

class clsDeclaracionBase : public tormik::clsDeclaracionModelo {
public:
    explicit clsDeclaracionBase(DescripcionValidar p_descripcion);

    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                     std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes,
                     std::shared_ptr<gmi::clsGestorParametros>& p_objGestorParametros,
                     std::shared_ptr<clsgestorObjetos>& p_objGestorObjetos) override;
    bool booNuevo(kovel::CollectionPtr& p_colValores) override;
    void lngNumeroDeclaracionProceso(std::int32_t p_lngNumero) override;
    bool booValidar(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                    bool& p_booNuevosPorcentajes) override;
    bool booObtenerMAC_FIC(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_MAC_FIC) override;
    bool booObtenerMAC_IMP(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_MAC_IMP) override;
    void DebugValores(const std::string& p_strCarpeta, kovel::CollectionPtr& p_colValores) override;

    const DescripcionValidar& descripcion() const { return m_descripcion; }
    tormik::clsComun& comun() { return objComun; }

protected:
    // The model's no-activity check and own rules (full phase). The frame's
    // answer is True: a model without rules of its own adds nothing.
    virtual bool booValidarSinActividad(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                        bool p_booNuevosPorcentajes);
    virtual bool booValidarReglasModelo(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                        bool p_booNuevosPorcentajes);

    // Typed reads of one property of the return (the object store reports a
    // missing property or a type mismatch itself; the value then stays 0,
    // False or empty).
    kovel::Currency curValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad);
    bool booValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad);
    std::string strValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                         const std::string& p_strPropiedad);
    std::int32_t lngValor(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad);
    // Sum of the leading numbers of the declarant's four bank-account texts.
    double dblSumaCuentaBancaria(const kovel::CollectionPtr& p_colValores);

    // Stores a finding of the return with an empty extra text unless given.
    void Almacenar(const mensajes::Mensaje& p_msg, kovel::CollectionPtr& p_colValores,
                   kovel::CollectionPtr& p_colErrores, const std::string& p_strTextoAdicional = "");
    // Stores the finding; true when it is a serious one (the rule failed).
    bool booHallazgo(const mensajes::Mensaje& p_msg, kovel::CollectionPtr& p_colValores,
                     kovel::CollectionPtr& p_colErrores);

    // The no-activity check over the listed (object, property) boxes of the
    // model object's SIN_ACT mark.
    bool booSinActividadCajas(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                              const std::vector<std::pair<std::string, std::string>>& p_cajas);

    // The payment form and result of the models with a compensate, refund,
    // pay, no-activity and result box (303, 353, 390, 391); p_strTitulo
    // titles its run-time error box.
    bool booFormaPagoGeneral(const PropiedadesResultado& p_prop, const std::string& p_strTitulo,
                             kovel::CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                             std::int32_t& p_lngFormaPago, std::string& p_strMensaje, std::int32_t& p_lngResultado,
                             std::string& p_strTipoResultado, std::string& p_strImporteResultado,
                             std::string& p_strImporte);
    // Code and letter of a category.
    static void CodigoCategoria(CategoriaResultado p_cat, std::int32_t& p_lngResultado,
                                std::string& p_strTipoResultado);
    // The amount as the filing file shows it ("1.234,50"; empty for zero),
    // and the same with "0,00" for an empty text.
    static void FormatearImporte(kovel::Currency p_curImporte, std::string& p_strImporteResultado,
                                 std::string& p_strImporte);
    // Text of payment without bank data (message "387") in the run's language.
    std::string strTextoPagoSinDomiciliacion();

    // Simplified regime (310, 391): the seasonal mark of activity row
    // p_strFila ("T" + the season, or empty) written into OTROS.TEMPn;
    // p_booTemporada set when the row is seasonal. Then, once any row was,
    // the text of "388" into OTROS.EX_ACT_TEMP.
    void MarcarTemporada(kovel::CollectionPtr& p_colDeclaracion, const std::string& p_strFila,
                         bool& p_booTemporada);
    void AsignarTextoTemporada(kovel::CollectionPtr& p_colDeclaracion);
    // The corrector indexes a module row may carry.
    static bool booIndiceValido(kovel::Currency p_curIndice);

    std::shared_ptr<gmi::ClsGestorErrores> objGestorErrores;
    std::shared_ptr<gmi::clsGestorMensajes> objGestorMensajes;
    std::shared_ptr<gmi::clsGestorParametros> objGestorParametros;
    std::shared_ptr<clsgestorObjetos> objGestorObjetos;
    tormik::clsComun objComun;
    std::int32_t m_lngNumeroDeclaracionProceso = 0;

private:
    bool booPasoCompleto(PasoCompleto p_paso, kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                         bool p_booNuevosPorcentajes);
    DescripcionValidar m_descripcion;
};

// Checked Currency arithmetic of the rules: an overflow is run-time error 6,
// which the procedure's trap shows and counts as a failure.
kovel::Currency curSumar(kovel::Currency p_a, kovel::Currency p_b);
kovel::Currency curRestar(kovel::Currency p_a, kovel::Currency p_b);
kovel::Currency curAbs(kovel::Currency p_a);
// The whole percentage.
inline constexpr kovel::Currency kCien = kovel::Currency::fromRaw(100 * kovel::Currency::kScale);

} // namespace modelos
