// The engine's services of the taxpayer windows (see servicios_motor.h).
#include "main-program/taxpayers/servicios_motor.h"

#include "main-program/startup/kovel_main.h"

#include "platform/error_trap.h"
#include "platform/text.h"

#include <cmath>

using kovel::Collection;
using kovel::CollectionPtr;

namespace servicios_motor {

namespace {

CollectionPtr lista(const char* nombre)
{
    if (!KOVEL_MAIN::colListas || !KOVEL_MAIN::colListas->contains(nombre)) return Collection::create();
    return KOVEL_MAIN::colListas->collection(nombre);
}

std::string campo(const CollectionPtr& fila, const char* nombre)
{
    const kovel::Value* v = fila->find(nombre);
    return v ? kovel::text::trim(v->toText()) : std::string();
}

bool booEsSimplificadoExcluido(const std::string& codigo)
{
    return codigo == "06910" || codigo == "06920" || codigo == "06930" || codigo == "06940";
}

} // namespace

bool booListaEpigrafes(const std::string& p_strSeccion, CollectionPtr& p_colDatos, bool p_booSinSeccion,
                       bool p_booSoloSimp)
{
    kovel::ErrorTrap trap;
    return trap.step("booListaEpigrafes", [&] {
        if (!p_colDatos) p_colDatos = Collection::create();
        const std::string seccion = kovel::text::trim(p_strSeccion);
        auto simplificados = lista("EPIGRAFES_SIMP");
        for (const auto& v : *lista("EPIGRAFES")) {
            auto fila = v.value.objectAs<Collection>();
            if (!fila) continue;
            const std::string codigo = campo(fila, "CODIGO");
            if (codigo.empty()) continue;
            const std::string sinSeccion = codigo.substr(1);
            if (p_booSoloSimp) {
                if (!simplificados->contains("K_" + sinSeccion) || booEsSimplificadoExcluido(sinSeccion)) continue;
            } else if (seccion.empty() || codigo.compare(0, seccion.size(), seccion) != 0) {
                continue;
            }
            auto item = Collection::create();
            item->add(kovel::Value(p_booSinSeccion ? sinSeccion : codigo), "CODIGO");
            item->add(kovel::Value(campo(fila, "DES_CAS")), "DES_CAS");
            item->add(kovel::Value(campo(fila, "DES_EUS")), "DES_EUS");
            if (!p_colDatos->contains("K_" + campo(item, "CODIGO"))) p_colDatos->add(item, "K_" + campo(item, "CODIGO"));
        }
    });
}

bool booValEpigrafe(const std::string& p_strSeccion, const std::string& p_strCodigo, std::string& p_strDes,
                    const std::string& p_strIdioma)
{
    CollectionPtr epigrafes;
    if (!booListaEpigrafes(p_strSeccion, epigrafes, false, false)) return false;
    const std::string clave = "K_" + kovel::text::ucaseTrim(p_strCodigo);
    if (!epigrafes->contains(clave)) return false;
    p_strDes = campo(epigrafes->collection(clave), p_strIdioma == "E" ? "DES_EUS" : "DES_CAS");
    return true;
}

bool booActPrincipalSimpl(const CollectionPtr& p_colDatos)
{
    bool simplificada = false;
    kovel::ErrorTrap trap;
    trap.step("booActPrincipalSimpl", [&] {
        auto declarante = p_colDatos->collection("DECLARANTE");
        const std::string epigrafe = kovel::text::trim(declarante->item("ACT_EPI").toText());
        simplificada = epigrafe == "000000" || lista("EPIGRAFES_SIMP")->contains("K_" + epigrafe);
    });
    return simplificada;
}

std::string strPorcentajeProrrataCalculado(kovel::Currency p_curImpTot, kovel::Currency p_curImpDed)
{
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step("Porcentaje Prorrata Calculado", [&] {
        if (p_curImpTot == kovel::Currency()) return;
        // The share as a four-decimal amount, as the engine computes it.
        const auto porcentaje =
            kovel::Currency::fromDouble(p_curImpDed.toDouble() / p_curImpTot.toDouble() * 100.0);
        if (!porcentaje) return;
        const double valor = porcentaje->toDouble();
        if (valor < 0 || valor > 100) return;
        long entero = static_cast<long>(std::floor(valor));
        if (valor > static_cast<double>(entero)) ++entero;
        if (entero == 0 && p_curImpTot > kovel::Currency() && p_curImpDed > kovel::Currency()) entero = 1;
        if (entero != 0) resultado = std::to_string(entero);
    });
    return resultado;
}

} // namespace servicios_motor
