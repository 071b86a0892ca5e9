// The whole-return chain: every screen calculation of a return in its
// model's fixed order, each followed by that screen's validation when the
// caller gives an error list. Validations only add to the list; their
// results never stop the chain, and the chain adds nothing of its own.
#include "vat/gestor_iva.h"

#include "vat/calculos_310.h"
#include "vat/calculos_391.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_pantalla.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"

#include <functional>

using kovel::CollectionPtr;
using namespace CalculosIVA;

namespace {

class Cadena {
public:
    Cadena(const CollectionPtr& colDatos, const std::shared_ptr<clsListaErrores>& lista,
           const std::string& tipoPresentacion, const CollectionPtr& prorratas, bool flag, std::string modelo)
        : m_colDatos(colDatos), m_lista(lista), m_tipoPresentacion(tipoPresentacion), m_prorratas(prorratas),
          m_flag(flag), m_modelo(std::move(modelo))
    {
    }

    const CollectionPtr& datos() const { return m_colDatos; }
    bool flag() const { return m_flag; }
    const std::string& modelo() const { return m_modelo; }

    // The calculation of one step under the chain's trap.
    void calcular(const std::function<void()>& calculo)
    {
        m_trap.step(kTitulo, calculo);
    }

    // The validation of one step, only when a list was given. `objetoModelo`
    // and `prorratas` reach only the additional-information validations.
    void validar(const char* procedimiento, const std::string& objetoModelo = "", bool conProrratas = false,
                 const CollectionPtr& datos = nullptr, std::int32_t entidad = 0)
    {
        if (!m_lista)
            return;
        m_trap.step(kTitulo, [&] {
            const auto& validacion = validacionIVA(procedimiento);
            if (!validacion)
                return;
            ArgumentosValidacion a;
            a.colDatos = datos ? datos : m_colDatos;
            a.lngEntidad = entidad;
            a.objListaErrores = m_lista;
            a.boo2Semestre2010 = m_flag;
            a.strModelo = m_modelo;
            a.strObjetoModelo = objetoModelo;
            if (conProrratas)
                a.colProrrata = m_prorratas;
            a.strTipoPresentacion = m_tipoPresentacion;
            validacion(a);
        });
    }

    // Each entity of LISTA_ENTIDADES (none when the list is missing) in a
    // collection of its own under ENTIDAD_353, with its position from 1.
    void validarEntidades()
    {
        if (!m_lista)
            return;
        CollectionPtr lista;
        m_trap.step(kTitulo, [&] {
            if (m_colDatos->contains(estadoIVA().strListaEntidades))
                lista = m_colDatos->collection(estadoIVA().strListaEntidades);
        });
        if (!lista)
            return;
        for (int i = 1; i <= lista->count(); ++i) {
            CollectionPtr sola;
            m_trap.step(kTitulo, [&] {
                sola = kovel::Collection::create();
                sola->add(lista->collection(i), estadoIVA().strEntidad_353);
            });
            if (sola)
                validar("booValidar_F353_ENTIDAD", "", false, sola, i);
        }
    }

private:
    static constexpr const char* kTitulo = "Actualizar cálculos en memoria";

    kovel::ErrorTrap m_trap;
    CollectionPtr m_colDatos;
    std::shared_ptr<clsListaErrores> m_lista;
    std::string m_tipoPresentacion;
    CollectionPtr m_prorratas;
    bool m_flag;
    std::string m_modelo;
};

// Accrued VAT with the rates of the flag's half of 2010.
void PasoDevengado(Cadena& c)
{
    if (c.flag()) {
        c.calcular([&] { Calculos_F_DEVENGADO(c.datos()); });
        c.validar("Validar_F_DEVENGADO");
    } else {
        c.calcular([&] { Calculos_F_DEVEN(c.datos()); });
        c.validar("Validar_F_DEVEN");
    }
}

// Additional information with the rates of the flag's half of 2010; the 303
// and 322 chains give their validation no prorrata rows.
void PasoInfoAdicional(Cadena& c, const std::string& objetoModelo)
{
    if (c.flag()) {
        c.calcular([&] { Calculos_F_INF_ADIC(c.datos(), objetoModelo); });
        c.validar("booValidar_F_INF_ADIC", objetoModelo);
    } else {
        c.calcular([&] { Calculos_F_INFA(c.datos(), objetoModelo); });
        c.validar("booValidar_F_INFA", objetoModelo);
    }
}

void Cadena303(Cadena& c, const std::string& objetoModelo)
{
    c.calcular([&] { Calculos_F_DEDU(c.datos(), c.flag()); });
    c.validar("Validar_F_DEDU");
    PasoDevengado(c);
    c.calcular([&] { Calculos_F303_OTROS_DATOS(c.datos()); });
    c.validar("booValidar_F303_OTROS_DATOS");
    if (c.flag())
        c.calcular([&] { Calculos_F303_RESULTADO(c.datos()); });
    else
        c.calcular([&] { Calculos_F303_RESUL(c.datos()); });
    c.validar("Validar_F303_RESUL");
    PasoInfoAdicional(c, objetoModelo);
}

void Cadena322(Cadena& c, const std::string& objetoModelo)
{
    // The group member's chain never brings in the prorrata regularisation
    // of the second half: it passes False whatever the flag.
    c.calcular([&] { Calculos_F_DEDU(c.datos(), false); });
    c.validar("Validar_F_DEDU");
    PasoDevengado(c);
    c.calcular([&] { Calculos_F303_OTROS_DATOS(c.datos()); });
    c.validar("booValidar_F303_OTROS_DATOS");
    c.calcular([&] { Calculos_F322_RESUL(c.datos()); });
    c.validar("Validar_F322_RESUL");
    PasoInfoAdicional(c, objetoModelo);
    c.validar("booValidacionConjunto_Modelo322");
}

// The flag is not consulted: a 390 always runs the rates before the change.
void Cadena390(Cadena& c, const std::string& objetoModelo)
{
    c.calcular([&] { Calculos_F_DEDU(c.datos(), false); });
    c.validar("Validar_F_DEDU");
    c.calcular([&] { Calculos_F_DEVEN(c.datos()); });
    c.validar("Validar_F_DEVEN");
    c.calcular([&] { Calculos_F390_OTROS_DATOS(c.datos()); });
    c.validar("booValidar_F390_OTROS_DATOS");
    c.calcular([&] { Calculos_F390_RESUL(c.datos()); });
    c.validar("Validar_F390_RESUL");
    c.calcular([&] { Calculos_F_INFA(c.datos(), objetoModelo); });
    c.validar("booValidar_F_INFA", objetoModelo, true);
    c.calcular([&] { Calculos_F390_OPER_ESP(c.datos()); });
    c.validar("Validar_F390_OPER_ESP");
    c.calcular([&] { Calculos_F_FACTURAS(c.datos()); });
    c.validar("Validar_F_LIBFAC");
}

// The group return: the entity list pass, each entity validated alone
// (wrapped under ENTIDAD_353 with its position from 1), the result of the
// flag's layout and its validation, then the joint check.
void Cadena353(Cadena& c)
{
    c.calcular([&] { Calculos_M353_LISTA_ENTIDADES(c.datos()); });
    c.validarEntidades();
    if (c.flag())
        c.calcular([&] { Calculos_F353_RESULTADO(c.datos()); });
    else
        c.calcular([&] { Calculos_F353_RESUL(c.datos()); });
    c.validar("booValidar_F353_RESUL");
    c.validar("booValidacionConjunto_Modelo353");
}

// The simplified-regime returns: the activities, then the result. The
// general-regime activity is in neither chain: its boxes keep what its own
// screen computed. Their validations are registered by the simplified-regime
// validations.
void Cadena310(Cadena& c)
{
    c.calcular([&] { Calculos_F310_ACT_RS(c.datos()); });
    c.validar("Validar_F310_ACT_RS");
    c.calcular([&] { Calculos_F310_ACT_AG(c.datos()); });
    c.validar("Validar_F310_ACT_AG");
    c.calcular([&] { Calculos_F310_OTROS_DATOS(c.datos()); });
    c.validar("booValidar_F310_OTROS_DATOS");
    c.calcular([&] { Calculos_F310_RESUL(c.datos(), c.flag()); });
    c.validar("Validar_F310_RESUL");
}

// The flag is not consulted: the 391 has no mid-2010 variant.
void Cadena391(Cadena& c)
{
    c.calcular([&] { Calculos_F391_ACT_RS(c.datos()); });
    c.validar("booValidar_F391_ACT_RS");
    c.calcular([&] { Calculos_F391_ACT_AG(c.datos()); });
    c.validar("Validar_F391_ACT_AG");
    c.calcular([&] { Calculos_F391_RES_RS(c.datos()); });
    c.validar("Validar_F391_RES_RS");
    c.calcular([&] { Calculos_F391_OTROS_DATOS(c.datos()); });
    c.validar("Validar_F391_OTROS_DATOS");
    c.calcular([&] { Calculos_F391_RESUL(c.datos()); });
    c.validar("Validar_F391_RESUL");
    c.calcular([&] { Calculos_F_FACTURAS(c.datos()); });
    c.validar("Validar_F_LIBFAC");
}

} // namespace

void clsGestorIVA::ActualizarCalculos_MEM(const CollectionPtr& p_colDatos,
                                          const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                          std::string p_strTipoPresentacion, const CollectionPtr& p_colProrratas,
                                          bool p_boo2Semestre2010)
{
    const std::string modelo = FuncionesIVA::strValor(estadoIVA().strComun, p_colDatos, "MODELO");
    Cadena c(p_colDatos, p_objListaErrores, p_strTipoPresentacion, p_colProrratas, p_boo2Semestre2010, modelo);
    c.calcular([&] { Calculos_F_DECLARANTE(p_colDatos); });
    c.calcular([&] { Calculos_F_PERIODO(p_colDatos); });
    c.validar("Validar_F_PERIODO");

    if (modelo == "353") {
        Cadena353(c);
    } else if (modelo == "310") {
        Cadena310(c);
    } else if (modelo == "391") {
        Cadena391(c);
    } else if (modelo == "303" || modelo == "322" || modelo == "390") {
        std::string objetoModelo;
        c.calcular([&] { objetoModelo = strObjetoMod(modelo); });
        if (modelo == "303")
            Cadena303(c, objetoModelo);
        else if (modelo == "322")
            Cadena322(c, objetoModelo);
        else
            Cadena390(c, objetoModelo);
    } else {
        kovel::showInformation("Actualizar calculos en memoria", "Modelo no tratado");
    }
}
