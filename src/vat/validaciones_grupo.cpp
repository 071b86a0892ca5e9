// The group-of-entities returns: the 353 result screen, one entity of the
// group, and the joint checks of a whole 322 or 353 return.
#include "vat/validaciones_grupo.h"

#include "vat/calculos_comun.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"

#include "common/zeg_adicionales.h"
#include "errors/lista_errores.h"
#include "objects/gestor_objetos.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"
#include "validation/tax_number_validator.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// The greatest amount of a result box, either sign: 999,999,999.99.
constexpr Currency kLimiteResultado = Currency::fromRaw(9'999'999'999'900LL);

bool sobreLimite(Currency p_importe)
{
    return calculos_detalle::absoluto(p_importe) > kLimiteResultado;
}

// The group returns take a mark as set when it reads "S", "X" or "Y" in any
// case, blanks aside.
bool marcaGrupo(const std::string& p_strMarca)
{
    const std::string m = kovel::text::ucaseTrim(p_strMarca);
    return m == "S" || m == "X" || m == "Y";
}

// A failing check that reported its own entries, or a trapped failure.
template <class Comprobacion>
void regla(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = true;
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto)
        r.fallar();
}

// Reads a property of an instance through the object manager; what cannot
// be read leaves the variable as it was (0 or empty) after the manager's box.
template <class T>
void recuperar(Reglas& r, const std::string& p_strObjeto, const CollectionPtr& p_colInstancia, const char* p_strCampo,
               T& p_valor)
{
    r.paso([&] { gestorObjetosIVA().RecuperarValor(p_strObjeto, p_strCampo, p_valor, p_colInstancia); });
}

template <class T>
void recuperar(Reglas& r, const CollectionPtr& p_colDatos, const std::string& p_strObjeto, const char* p_strCampo,
               T& p_valor)
{
    r.paso([&] {
        gestorObjetosIVA().RecuperarValor(p_strObjeto, p_strCampo, p_valor,
                                          calculos_detalle::instancia(p_colDatos, p_strObjeto));
    });
}

// An entity's entry: the entity's position as object index and its
// complementary text.
class InformesEntidad {
public:
    InformesEntidad(Reglas& r, std::int32_t p_lngEntidad) : m_r(r), m_lngEntidad(p_lngEntidad) {}

    void nif(const std::string& p_strNIF)
    {
        m_strTexto = m_lngEntidad > 0 ? "(" + p_strNIF + ")" : "";
    }

    template <std::int32_t Codigo>
    void informar(const char* p_strCampo, bool p_booFalla = true)
    {
        static_assert(kovel::errores::registrado(Codigo), "error code missing from kErroresUsados");
        const bool hecho = m_r.paso([&] {
            if (!m_r.lista())
                throw kovel::RuntimeError(91, "Object variable or With block variable not set");
            std::string objeto = estadoIVA().strEntidad_353;
            std::string campo = p_strCampo;
            std::string adicional, valor, valorAdicional;
            std::string texto = m_strTexto;
            m_r.lista()->booAgregarError(Codigo, objeto, m_lngEntidad, campo, adicional, 0, 0, valor,
                                         valorAdicional, texto, nullptr);
        });
        if (p_booFalla || !hecho)
            m_r.fallar();
    }

private:
    Reglas& m_r;
    std::int32_t m_lngEntidad;
    std::string m_strTexto;
};

} // namespace

bool booValidar_F353_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                           const std::string& p_strTipoPresentacion, bool p_boo2Semestre2010)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str353;
    Reglas r("booValidar_F353_RESUL", p_objListaErrores);
    const Currency cero;
    Currency ingresar, devolver, ingAnterior, devAnterior, rdoIngresar, totalDeuda;
    std::string aut, sinAct, rdm, periodo;
    recuperar(r, p_colDatos, o, "INGRESAR", ingresar);
    recuperar(r, p_colDatos, o, "DEVOLVER", devolver);
    recuperar(r, p_colDatos, o, "INGRESADO_ANTERIOR", ingAnterior);
    recuperar(r, p_colDatos, o, "DEVUELTO_ANTERIOR", devAnterior);
    if (!p_boo2Semestre2010)
        recuperar(r, p_colDatos, o, "RDO_INGRESAR", rdoIngresar);
    recuperar(r, p_colDatos, o, "TOTAL_DEUDA", totalDeuda);
    recuperar(r, p_colDatos, o, "AUT_COMP", aut);
    recuperar(r, p_colDatos, o, "SIN_ACT", sinAct);
    recuperar(r, p_colDatos, e.strComun, "RDM", rdm);
    recuperar(r, p_colDatos, e.strComun, "PERIODO", periodo);
    const bool complementaria = marcaGrupo(aut);
    const bool sinActividad = marcaGrupo(sinAct);
    const bool registrada = rdm == "S";
    const bool diciembre = periodo == "D";

    regla(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    regla(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });

    // Nothing to pay: no earlier payment, and before the mid-2010 change no
    // surcharge or interest either.
    if (r.si([&] { return ingresar <= cero; })) {
        static_assert(kovel::errores::registrado(141));
        const std::vector<std::string> prohibidos = p_boo2Semestre2010
            ? std::vector<std::string>{"INGRESADO_ANTERIOR"}
            : std::vector<std::string>{"INGRESADO_ANTERIOR", "RECARGO", "INTERESES"};
        bool existen = false;
        r.paso([&] {
            existen = booExistenImportesProhibidos(o, calculos_detalle::instancia(p_colDatos, o), p_objListaErrores,
                                                   141, prohibidos);
        });
        if (existen)
            r.fallar();
    }

    if (r.si([&] { return sinActividad && complementaria; }))
        r.informar<155>(o, "AUT_COMP");
    if (r.si([&] { return ingAnterior != cero && !complementaria; }))
        r.informar<79>(o, "INGRESADO_ANTERIOR");
    if (r.si([&] { return devAnterior != cero && !complementaria; }))
        r.informar<79>(o, "DEVUELTO_ANTERIOR");
    if (r.si([&] { return ingresar > cero && complementaria && ingAnterior == cero; }))
        r.informar<145>(o, "INGRESADO_ANTERIOR", "", false);
    if (r.si([&] { return calculos_detalle::absoluto(ingAnterior) > calculos_detalle::absoluto(ingresar); }))
        r.informar<143>(o, "INGRESADO_ANTERIOR");

    if (r.si([&] {
            return FuncionesIVA::curValor(o, p_colDatos, "RESULTADO") < cero
                && FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES") == "C" && (registrada || diciembre);
        }))
        r.informar<158>(o, "RESULTADO", "", false);
    // A refund only inside the monthly refund register or in the last month.
    if (r.si([&] { return devolver != cero && !registrada && !diciembre; }))
        r.informar<76>(o, "DEVOLVER");
    if (r.si([&] {
            return kovel::leadingNumber(FuncionesIVA::strValor(e.strDecl, p_colDatos, "CODENT")) == 0
                && devolver != cero && totalDeuda == cero;
        }))
        r.informar<67>(e.strDecl, "CODENT");

    for (const char* campo : {"COMPENSAR", "TOTAL_DEUDA", "DEVOLVER"}) {
        Currency importe;
        recuperar(r, p_colDatos, o, campo, importe);
        if (r.si([&] { return sobreLimite(importe); }))
            r.informar<83>(o, campo);
    }

    // Surcharge and interest, before the mid-2010 change only: they stop an
    // internet filing and draw a warning anywhere else.
    if (!p_boo2Semestre2010) {
        for (const char* campo : {"RECARGO", "INTERESES"}) {
            Currency importe;
            recuperar(r, p_colDatos, o, campo, importe);
            if (r.si([&] { return importe != cero && p_strTipoPresentacion == "I"; }))
                r.informar<157>(o, campo);
            else if (r.si([&] { return importe != cero; }))
                r.informar<156>(o, campo, "", false);
        }
    }

    if (!complementaria)
        return r.ok();
    // The amounts of a supplementary return against the earlier one. The
    // warning on the total debt comes with either flag, so before the change
    // it can come twice (total debt and result to pay).
    const bool aPagarODevuelto = ingresar != cero || (devolver != cero && devAnterior != cero);
    if (r.si([&] { return totalDeuda <= cero && devolver != cero && devAnterior == cero; }))
        r.informar<111>(o, "$AVISO", "", false);
    if (p_boo2Semestre2010) {
        if (r.si([&] { return totalDeuda <= cero && aPagarODevuelto; }))
            r.informar<182>(o, "TOTAL_DEUDA");
    } else {
        if (r.si([&] { return rdoIngresar <= cero && devolver != cero && devAnterior == cero; }))
            r.informar<111>(o, "$AVISO", "", false);
        if (r.si([&] { return rdoIngresar <= cero && aPagarODevuelto; }))
            r.informar<183>(o, "RDO_INGRESAR");
    }
    return r.ok();
}

bool booValidar_F353_ENTIDAD(const CollectionPtr& p_colEntidad, std::int32_t p_lngEntidad,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().strEntidad_353;
    Reglas r("booValidar_F353_ENTIDAD", p_objListaErrores);
    InformesEntidad informes(r, p_lngEntidad);
    CollectionPtr entidad;
    r.paso([&] { entidad = calculos_detalle::instancia(p_colEntidad, o); });
    Currency rdo, particip;
    std::string nif, numLiq;
    recuperar(r, o, entidad, "RDO_322", rdo);
    recuperar(r, o, entidad, "NIF", nif);
    recuperar(r, o, entidad, "NUM_LIQ", numLiq);
    recuperar(r, o, entidad, "PARTICIP", particip);
    informes.nif(nif);

    if (r.si([&] {
            clsValNIF validador;
            validador.strValor(nif);
            return !validador.booVal_Correcto();
        }))
        informes.informar<149>("NIF");

    const Currency cincuenta = Currency::fromRaw(50 * Currency::kScale);
    const Currency cien = Currency::fromRaw(100 * Currency::kScale);
    if (r.si([&] { return particip < cincuenta || particip > cien; }))
        informes.informar<152>("PARTICIP");

    // The settlement number of the entity's own 322 here ("W" and eight
    // digits, judged as typed), or the administration it files with.
    const std::string liquidacion = kovel::text::ucaseTrim(numLiq);
    bool otraAdministracion = false;
    if (r.si([&] { return liquidacion.empty(); })) {
        informes.informar<153>("NUM_LIQ", false);
    } else if (liquidacion == "ZELTA" || liquidacion == "KARDOBIA" || liquidacion == "OSMUNDIA"
               || liquidacion == "ESTADO") {
        otraAdministracion = true;
    } else if (r.si([&] {
                   return !(kovel::text::len(numLiq) == 9 && kovel::text::left(numLiq, 1) == "W"
                            && ZEG_STR::booTodoDigitos(kovel::text::right(numLiq, 8)).toBool().value_or(false));
               })) {
        informes.informar<150>("NUM_LIQ");
    }

    if (r.si([&] { return rdo != Currency() && otraAdministracion; }))
        informes.informar<151>("RDO_322");
    if (r.si([&] { return sobreLimite(rdo); }))
        informes.informar<83>("RDO_322");
    return r.ok();
}

namespace {

bool miembroGrupo(Reglas& r, const CollectionPtr& p_colDatos)
{
    std::string situacion;
    recuperar(r, p_colDatos, estadoIVA().strDecl, "SIT_TRIB_GRUPO", situacion);
    return kovel::text::ucaseTrim(situacion) == "S";
}

} // namespace

bool booValidacionConjunto_Modelo322(const CollectionPtr& p_colDatos,
                                     const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                     const std::string& p_strTipoPresentacion, bool p_boo2Semestre2010)
{
    const std::string& d = estadoIVA().strDecl;
    Reglas r("booValidacionConjunto_Modelo322", p_objListaErrores);
    if (r.si([&] { return !miembroGrupo(r, p_colDatos); }))
        r.informar<137>(d, "SIT_TRIB_GRUPO");

    // The contact: blanks count as a value. Warned when saving (empty type)
    // and before an internet filing, whose print module stops it anyway.
    std::string nombre, telefono;
    recuperar(r, p_colDatos, d, "CON_NOMBRE", nombre);
    recuperar(r, p_colDatos, d, "CON_TELEFONO", telefono);
    if (r.si([&] { return nombre.empty() || telefono.empty(); })) {
        if (p_strTipoPresentacion.empty())
            r.informar<138>(d, "CON_NOMBRE", "", false);
        else if (p_strTipoPresentacion == "I")
            r.informar<139>(d, "CON_NOMBRE", "", false);
    }

    if (r.si([&] { return CalculosIVA::booRegimenEspecial(p_colDatos); })) {
        const std::vector<std::string> intragrupo = p_boo2Semestre2010
            ? std::vector<std::string>{"OI_BI4", "OI_CT4", "OI_BI8", "OI_CT8", "OI_BI18", "OI_CT18", "ID_OGRP"}
            : std::vector<std::string>{"OI_BI4", "OI_CT4", "OI_BI7", "OI_CT7", "OI_BI16", "OI_CT16", "ID_OGRP"};
        if (r.si([&] {
                return !booHayAlgunImporte("DEC_322", calculos_detalle::instancia(p_colDatos, "DEC_322"), intragrupo);
            }))
            r.informar<140>(d, "REG_ESPECIAL", "", false);
    }
    return r.ok();
}

bool booValidacionConjunto_Modelo353(const CollectionPtr& p_colDatos,
                                     const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                     const std::string& /*p_strTipoPresentacion*/)
{
    const EstadoIVA& e = estadoIVA();
    Reglas r("booValidacionConjunto_Modelo353", p_objListaErrores);
    if (r.si([&] { return !miembroGrupo(r, p_colDatos); }))
        r.informar<137>(e.strDecl, "SIT_TRIB_GRUPO");
    if (r.si([&] { return !CalculosIVA::booValorMarcado(p_colDatos, e.strDecl, "MR_DOMINANTE"); }))
        r.informar<148>(e.strDecl, "MR_DOMINANTE");
    // A return without its entity list fails here into the trap, and so
    // reports the missing entities.
    if (r.si([&] { return calculos_detalle::instancia(p_colDatos, e.strListaEntidades)->count() < 2; }))
        r.informar<154>(e.strDecl, "$GENERAL");
    return r.ok();
}

} // namespace ValidacionesIVA
