// The accrued and deductible VAT screens of 303, 322 and 390: amount limits,
// intra-group boxes outside the group's special regime, bases with their
// quotas, and each quota at its rate.
#include "vat/validaciones_regimen_general.h"

#include "vat/calculos_comun.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"
#include "vat/validaciones_importes.h"

#include "objects/gestor_objetos.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

constexpr Currency pc(std::int64_t diezmilesimas)
{
    return Currency::fromRaw(diezmilesimas);
}

// A box of one rate: base, quota, nominal rate and window.
struct Casilla {
    const char* base;
    const char* cuota;
    Currency tipo;
    Currency inferior;
    Currency superior;
};

// The rate set of one half of 2010: the middle and standard rates.
struct Juego {
    const char* titulo;
    Casilla bajo;
    Casilla medio;
    Casilla general;
    Casilla oiBajo;
    Casilla oiMedio;
    Casilla oiGeneral;
};

constexpr Juego kAntes2010{"Validar_F_DEVEN",
                           {"RG_BI4", "RG_CT4", pc(40000), pc(39000), pc(41000)},
                           {"RG_BI7", "RG_CT7", pc(70000), pc(69000), pc(71000)},
                           {"RG_BI16", "RG_CT16", pc(160000), pc(159000), pc(161000)},
                           {"OI_BI4", "OI_CT4", pc(40000), pc(39000), pc(41000)},
                           {"OI_BI7", "OI_CT7", pc(70000), pc(69000), pc(71000)},
                           {"OI_BI16", "OI_CT16", pc(160000), pc(159000), pc(161000)}};
constexpr Juego kDespues2010{"Validar_F_DEVENGADO",
                             {"RG_BI4", "RG_CT4", pc(40000), pc(39000), pc(41000)},
                             {"RG_BI8", "RG_CT8", pc(80000), pc(79000), pc(81000)},
                             {"RG_BI18", "RG_CT18", pc(180000), pc(179000), pc(181000)},
                             {"OI_BI4", "OI_CT4", pc(40000), pc(39000), pc(41000)},
                             {"OI_BI8", "OI_CT8", pc(80000), pc(79000), pc(81000)},
                             {"OI_BI18", "OI_CT18", pc(180000), pc(179000), pc(181000)}};

// The equivalence surcharges: 0.5, 1 (a narrower window), 4 and 1.75 %.
constexpr Casilla kRecargos[] = {
    {"RE_BI05", "RE_CT05", pc(5000), pc(4900), pc(5100)},
    {"RE_BI1", "RE_CT1", pc(10000), pc(9910), pc(10090)},
    {"RE_BI4", "RE_CT4", pc(40000), pc(39000), pc(41000)},
    {"RE_BI175", "RE_CT175", pc(17500), pc(16500), pc(18500)},
};

// Boxes that mix rates: the quota only lies between the lowest and the
// highest rate in force. Rate -1 marks them.
constexpr Currency kSinTipo = pc(-10000);
constexpr Casilla kTiposMixtos[] = {
    {"AI_BI", "AI_CT", kSinTipo, pc(39000), pc(201000)},
    {"ISP_BI", "ISP_CT", kSinTipo, pc(39000), pc(201000)},
    {"MBC_BI", "MBC_CT", kSinTipo, pc(39000), pc(201000)},
};

// The objects of a screen chosen by the model.
struct Objetos {
    std::string modelo;
    std::string importes;   // DEC_390 for a 390, else DECLARACION
    std::string grupo;      // DEC_322 or DEC_390; empty for other models
};

Objetos objetos(const CollectionPtr& p_colDatos)
{
    const EstadoIVA& e = estadoIVA();
    Objetos o;
    o.modelo = FuncionesIVA::strValor(e.strComun, p_colDatos, "MODELO");
    o.importes = o.modelo == "390" ? e.str390 : e.strComun;
    if (o.modelo == "322")
        o.grupo = e.str322;
    else if (o.modelo == "390")
        o.grupo = e.str390;
    return o;
}

// Runs a shared check as one rule: it fails when the check answers False
// or its call fails.
template <class Comprobacion>
void reglaDevengado(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = true;
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto)
        r.fallar();
}

// Amount limits and negative amounts of the amounts object, and of DEC_322
// for a 322.
void importes(Reglas& r, const Objetos& o, const CollectionPtr& p_colDatos,
              const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& dec322 = estadoIVA().str322;
    reglaDevengado(r, [&] { return booLimiteImportes(o.importes, p_colDatos, p_objListaErrores); });
    if (o.modelo == "322")
        reglaDevengado(r, [&] { return booLimiteImportes(dec322, p_colDatos, p_objListaErrores); });
    reglaDevengado(r, [&] { return booNegativoImportes(o.importes, p_colDatos, p_objListaErrores); });
    if (o.modelo == "322")
        reglaDevengado(r, [&] { return booNegativoImportes(dec322, p_colDatos, p_objListaErrores); });
}

// Intra-group amounts without the group's special regime: 136 on each.
void intragrupoProhibido(Reglas& r, const Objetos& o, const CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                         const std::vector<std::string>& p_vecPropiedades)
{
    if (o.grupo.empty())
        return;
    bool especial = false;
    r.paso([&] { especial = CalculosIVA::booRegimenEspecial(p_colDatos); });
    if (especial)
        return;
    static_assert(kovel::errores::registrado(136));
    reglaDevengado(r, [&] {
        return !booExistenImportesProhibidos(o.grupo, calculos_detalle::instancia(p_colDatos, o.grupo),
                                             p_objListaErrores, 136, p_vecPropiedades);
    });
}

bool ValidarDevengo(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                    const Juego& j)
{
    Reglas r(j.titulo, p_objListaErrores);
    Objetos o;
    r.paso([&] { o = objetos(p_colDatos); });
    const auto& lista = p_objListaErrores;

    auto baseCuota = [&](const std::string& objeto, const Casilla& c, bool especial) {
        reglaDevengado(r, [&] { return booValidarBaseCuota(objeto, c.base, c.cuota, p_colDatos, lista, especial); });
    };
    auto tipo = [&](const std::string& objeto, const Casilla& c) {
        reglaDevengado(r, [&] {
            return booValidarTipoImpositivo(objeto, c.base, c.cuota, c.inferior, c.superior, c.tipo, p_colDatos,
                                            lista, false, false);
        });
    };
    const Casilla generales[] = {j.bajo, j.medio, j.general};
    const Casilla intragrupo[] = {j.oiBajo, j.oiMedio, j.oiGeneral};

    importes(r, o, p_colDatos, lista);
    intragrupoProhibido(r, o, p_colDatos, lista,
                        {j.oiBajo.base, j.oiBajo.cuota, j.oiMedio.base, j.oiMedio.cuota, j.oiGeneral.base,
                         j.oiGeneral.cuota});
    if (!o.grupo.empty())
        for (const Casilla& c : intragrupo)
            baseCuota(o.grupo, c, false);
    for (const Casilla& c : generales)
        baseCuota(o.importes, c, false);
    for (const Casilla& c : kRecargos)
        baseCuota(o.importes, c, false);
    // Reverse charge, modification of bases and quotas, then intra-community
    // acquisitions.
    for (const Casilla* c : {&kTiposMixtos[1], &kTiposMixtos[2], &kTiposMixtos[0]})
        baseCuota(o.importes, *c, true);
    for (const Casilla& c : generales)
        tipo(o.importes, c);
    if (!o.grupo.empty())
        for (const Casilla& c : intragrupo)
            tipo(o.grupo, c);
    for (const Casilla& c : kRecargos)
        tipo(o.importes, c);

    // A quota outside the span of the rates in force is only a warning.
    Reglas aviso(j.titulo, lista, false);
    for (const Casilla& c : kTiposMixtos)
        aviso.paso([&] {
            booValidarTipoImpositivo(o.importes, c.base, c.cuota, c.inferior, c.superior, c.tipo, p_colDatos, lista,
                                     true, true);
        });
    return r.ok();
}

} // namespace

bool Validar_F_DEVEN(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return ValidarDevengo(p_colDatos, p_objListaErrores, kAntes2010);
}

bool Validar_F_DEVENGADO(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return ValidarDevengo(p_colDatos, p_objListaErrores, kDespues2010);
}

bool Validar_F_DEDU(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                    bool /*p_boo2Semestre2010*/)
{
    Reglas r("Validar_F_DEDU", p_objListaErrores);
    Objetos o;
    r.paso([&] { o = objetos(p_colDatos); });
    importes(r, o, p_colDatos, p_objListaErrores);
    intragrupoProhibido(r, o, p_colDatos, p_objListaErrores, {"ID_OGRP"});

    // Intra-community acquisitions on one screen and not on the other.
    auto vacio = [&](const char* propiedad) {
        return gestorObjetosIVA().booVacio(o.importes, propiedad, calculos_detalle::instancia(p_colDatos, o.importes));
    };
    if (r.si([&] { return vacio("ID_AI") && !vacio("AI_BI"); }))
        r.informar<22>(o.importes, "$AVISO", "", false);
    else if (r.si([&] { return !vacio("ID_AI") && vacio("AI_BI"); }))
        r.informar<26>(o.importes, "$AVISO", "", false);
    return r.ok();
}

} // namespace ValidacionesIVA
