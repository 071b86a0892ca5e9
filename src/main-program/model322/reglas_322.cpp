/*
 * Decides from plain strings and flags how the 322 screens look and which boxes are open, without
 * touching a window or stored data. ObjetoIntragrupo and the two box lists work on the key that
 * ClavePorModelo returns, so they need the renamed key, not the form name.
 */
#include "main-program/model322/reglas_322.h"

namespace reglas322 {

// Three pairs are renamed; anything else, such as a 390 on F322_DEVENGADO, keeps its own key and
// object.
Clave ClavePorModelo(const std::string& p_strFormulario, const std::string& p_strModelo,
                     const std::string& p_strObjeto)
{
    if (p_strModelo == "390" && p_strFormulario == "F322_DEVEN") return {"F390_DEVEN", "DEC_390"};
    if (p_strModelo == "390" && p_strFormulario == "F322_DEDU") return {"F390_DEDU", "DEC_390"};
    if (p_strModelo == "303" && p_strFormulario == "F322_OPERESP") return {"F303_OPERESP", "DEC_303"};
    return {p_strFormulario, p_strObjeto};
}

bool booRegimenEspecial(const std::string& p_strRegEspecial)
{
    return p_strRegEspecial == "S" || p_strRegEspecial == "X";
}

// Not the opposite of booRegimenEspecial: a mark such as Y is neither, so it adds no intragroup
// quotas to the manual list and closes no intragroup box.
bool booSinRegimenEspecial(const std::string& p_strRegEspecial)
{
    return p_strRegEspecial == "N" || p_strRegEspecial.empty();
}

std::string ObjetoIntragrupo(const std::string& p_strPantalla)
{
    return p_strPantalla == "F390_DEVEN" ? "DEC_390" : "DEC_322";
}

namespace {

struct Tipos {
    std::string medio, alto;
};
Tipos tipos(const std::string& p_strPantalla)
{
    return reglas303::booTiposNuevos(p_strPantalla) ? Tipos{"8", "18"} : Tipos{"7", "16"};
}

} // namespace

std::vector<Casilla> CuotasManuales(const std::string& p_strRegEspecial, const std::string& p_strPantalla,
                                    const std::string& p_strObjetoDatos)
{
    std::vector<Casilla> v;
    const auto t = tipos(p_strPantalla);
    // Intragroup quotas go in ahead of the general ones: mark S with the new rates gives OI_CT4,
    // OI_CT8 and OI_CT18 first. Their object comes from the screen key, that of the general quotas
    // from the caller.
    if (booRegimenEspecial(p_strRegEspecial)) {
        const std::string modelo = ObjetoIntragrupo(p_strPantalla);
        for (const std::string& r : {std::string("4"), t.medio, t.alto}) v.push_back({modelo, "OI_CT" + r});
    }
    for (auto& c : reglas303::CuotasGenerales(reglas303::booTiposNuevos(p_strPantalla), p_strObjetoDatos))
        v.push_back(std::move(c));
    return v;
}

std::vector<Casilla> IntragrupoCerrado(const std::string& p_strRegEspecial, const std::string& p_strPantalla)
{
    std::vector<Casilla> v;
    if (!booSinRegimenEspecial(p_strRegEspecial)) return v;
    const auto t = tipos(p_strPantalla);
    const std::string modelo = ObjetoIntragrupo(p_strPantalla);
    // Bases come before quotas, three rates each, so a list that is not empty holds six boxes.
    for (const char* columna : {"OI_BI", "OI_CT"})
        for (const std::string& r : {std::string("4"), t.medio, t.alto}) v.push_back({modelo, columna + r});
    return v;
}

Deducible DisenoDeducible(const std::string& p_strModelo, const std::string& p_strPeriodo,
                          const std::string& p_strRegEspecial)
{
    Deducible d;
    d.booFila55 = p_strModelo != "390";
    // A 322 closes box 55 in every period but D; a 390 has no such row, so the answer there is
    // false.
    d.booCerrar55 = p_strPeriodo != "D" && p_strModelo != "390";
    d.booCerrar34 = booSinRegimenEspecial(p_strRegEspecial);
    d.strObjeto34 = p_strModelo == "322" ? "DEC_322" : "DEC_390";
    return d;
}

reglas303::Marca MarcaComplementaria(const std::string& p_strSinAct, bool p_booResultadoCero)
{
    // X with a zero result unticks and disables the mark; X with 25.00, or an empty value with
    // zero, leaves it enabled.
    if (p_strSinAct != "X" || !p_booResultadoCero) return reglas303::Marca::Habilitar;
    return reglas303::Marca::DesmarcarDeshabilitar;
}

OperacionesEspeciales DisenoOperaciones(const std::string& p_strModelo, bool p_boo2Semestre2010)
{
    OperacionesEspeciales o;
    o.booCabecera303 = p_strModelo == "303";
    o.booQuintaCasilla = p_boo2Semestre2010;
    if (o.booCabecera303) {
        // The periodic return numbers these boxes nowhere: they show none.
        o.numeros = {"", "", "", ""};
        o.strNumeroQuinta = "108";
    }
    return o;
}

} // namespace reglas322
