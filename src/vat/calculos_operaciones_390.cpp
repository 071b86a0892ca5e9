// The 390 special operations (their total, the volume of operations the
// container window shows, the subsidy total and its notice) and the
// invoice-book marks and notice of the 390 and 391 returns.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "messages/mensajes_usados.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

// The build stops if one of the five notices used below is not registered: 19 for subsidies, 15
// and 16 for the EMI book, 17 and 18 for the REC book.
static_assert(kovel::mensajes::registrado("PAN", 15) && kovel::mensajes::registrado("PAN", 16)
              && kovel::mensajes::registrado("PAN", 17) && kovel::mensajes::registrado("PAN", 18)
              && kovel::mensajes::registrado("PAN", 19));

namespace CalculosIVA {

void Calculos_F390_OPER_ESP(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F390_OPER_ESP";
    const auto& e = estadoIVA();
    const std::string& o = e.str390;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    trap.step(t, [&] {
        asignar(p_colDatos, o, "OE_TOT",
                Value(suma({v("OE_EN_INT"), v("OE_RG_VI"), v("OE_EX_DEF"), v("OE_EN_DEF"), v("OE_AR_EX"),
                            v("OE_DER_DED"), v("OE_SIN_DER_DED"), v("OE_INV_SP")})));
    });
    // OE_TOT is read back from the return, so this step has to follow the one that stores it. With
    // OE_TOT 1000, OE_RE_AGR 200 and OE_RE_EQ 50 the window gets 1250, while OE_TOT stays 1000.
    trap.step(t, [&] {
        asignar(p_colDatos, e.strComun, "VOL_OPER_PAN", Value(suma({v("OE_TOT"), v("OE_RE_AGR"), v("OE_RE_EQ")})));
    });
    // Declared outside the step so that a failed sum leaves zero: 0 is then stored and no notice
    // is fetched.
    Currency subvenciones;
    trap.step(t, [&] { subvenciones = suma({v("OE_SB_PER"), v("OE_SB_EX")}); });
    trap.step(t, [&] { asignar(p_colDatos, o, "OE_TOT_SUB", Value(subvenciones)); });
    std::string aviso;
    // The test is on the net sum: 100 and -100 cancel out and give no notice, while a negative
    // total does give one.
    if (subvenciones != Currency())
        FuncionesIVA::ObtenerMensaje(aviso, "PAN", 19, e.strIdioma);
    // Written even when empty, which clears the notice of an earlier pass.
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "EX_SUB_PAN", Value(aviso)); });
}

void Calculos_F_FACTURAS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F_FACTURAS";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    // Only the first row of each book decides.
    auto libro = [&](const char* ultimo, const char* marca, std::int32_t conSerie, std::int32_t sinSerie) {
        // Stays false if the read fails, so the book then counts as having no series.
        bool tieneSerie = false;
        trap.step(t, [&] {
            // A last number of 25 in EMI_FIN_01 gives mark "X" and notice 15; 0 or a negative one
            // gives an empty mark and notice 16.
            tieneSerie = objetos_detalle::clng(Value(FuncionesIVA::lngValor(e.strFact, p_colDatos, ultimo))) > 0;
        });
        trap.step(t, [&] { asignar(p_colDatos, e.strFact, marca, Value(std::string(tieneSerie ? "X" : ""))); });
        std::string aviso;
        FuncionesIVA::ObtenerMensaje(aviso, "PAN", tieneSerie ? conSerie : sinSerie, e.strIdioma);
        return aviso;
    };
    const std::string emitidas = libro("EMI_FIN_01", "EX_EM", 15, 16);
    const std::string recibidas = libro("REC_FIN_01", "EX_REC", 17, 18);
    // The joining blank is there even if one of the texts is empty.
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "FACT_PAN", Value(emitidas + " " + recibidas)); });
}

} // namespace CalculosIVA
