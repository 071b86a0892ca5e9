// The registry of screen validations. Each validation procedure is wired
// here once, under its own name, with the arguments it takes; the engine's
// dispatch and chain name the procedures and never call them directly.
#include "vat/validaciones_pantalla.h"

#include "vat/validaciones_declarante.h"
#include "vat/validaciones_grupo.h"
#include "vat/validaciones_prorrata.h"
#include "vat/validaciones_libros.h"
#include "vat/validaciones_regimen_general.h"

#include <map>

namespace {

using Registro = std::map<std::string, ValidacionIVA, std::less<>>;

Registro crearRegistro()
{
    // One line per validation procedure, as it is built:
    //   r.emplace("Validar_F_DEDU", [](const ArgumentosValidacion& a) {
    //       return ValidacionesIVA::Validar_F_DEDU(a.colDatos, a.objListaErrores); });
    using namespace ValidacionesIVA;
    Registro r;
    r.emplace("Validar_F_DECLARANTE",
              [](const ArgumentosValidacion& a) { return Validar_F_DECLARANTE(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F_PERIODO", [](const ArgumentosValidacion& a) {
        return Validar_F_PERIODO(a.colDatos, a.objListaErrores, a.strModelo); });
    r.emplace("Validar_F_DEVEN", [](const ArgumentosValidacion& a) { return Validar_F_DEVEN(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F_DEVENGADO", [](const ArgumentosValidacion& a) { return Validar_F_DEVENGADO(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F_DEDU", [](const ArgumentosValidacion& a) { return Validar_F_DEDU(a.colDatos, a.objListaErrores, a.boo2Semestre2010); });
    r.emplace("booValidar_F303_OTROS_DATOS", [](const ArgumentosValidacion& a) { return booValidar_F303_OTROS_DATOS(a.colDatos, a.objListaErrores); });
    r.emplace("booValidar_F390_OTROS_DATOS", [](const ArgumentosValidacion& a) { return booValidar_F390_OTROS_DATOS(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F390_OPER_ESP", [](const ArgumentosValidacion& a) { return Validar_F390_OPER_ESP(a.colDatos, a.objListaErrores); });
    r.emplace("booValidar_F_INFA", [](const ArgumentosValidacion& a) { return booValidar_F_INFA(a.colDatos, a.objListaErrores, a.strObjetoModelo, a.colProrrata); });
    r.emplace("booValidar_F_INF_ADIC", [](const ArgumentosValidacion& a) { return booValidar_F_INF_ADIC(a.colDatos, a.objListaErrores, a.strObjetoModelo, a.colProrrata); });
    r.emplace("Validar_F303_RESUL", [](const ArgumentosValidacion& a) { return Validar_F303_RESUL(a.colDatos, a.objListaErrores, a.boo2Semestre2010); });
    r.emplace("Validar_F390_RESUL", [](const ArgumentosValidacion& a) { return Validar_F390_RESUL(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F_LIBFAC", [](const ArgumentosValidacion& a) { return Validar_F_LIBFAC(a.colDatos, a.objListaErrores); });
    // Group returns and the prorrata register.
    r.emplace("booValidar_F353_RESUL", [](const ArgumentosValidacion& a) {
        return booValidar_F353_RESUL(a.colDatos, a.objListaErrores, a.strTipoPresentacion, a.boo2Semestre2010); });
    r.emplace("booValidar_F353_ENTIDAD", [](const ArgumentosValidacion& a) {
        return booValidar_F353_ENTIDAD(a.colDatos, a.lngEntidad, a.objListaErrores); });
    r.emplace("booValidacionConjunto_Modelo322", [](const ArgumentosValidacion& a) {
        return booValidacionConjunto_Modelo322(a.colDatos, a.objListaErrores, a.strTipoPresentacion,
                                               a.boo2Semestre2010); });
    r.emplace("booValidacionConjunto_Modelo353", [](const ArgumentosValidacion& a) {
        return booValidacionConjunto_Modelo353(a.colDatos, a.objListaErrores, a.strTipoPresentacion); });
    r.emplace("Validar_F_PRORRATA",
              [](const ArgumentosValidacion& a) { return Validar_F_PRORRATA(a.colDatos, a.objListaErrores); });
    return r;
}

Registro& registro()
{
    static Registro r = crearRegistro();
    return r;
}

} // namespace

ValidacionIVA& validacionIVA(std::string_view p_strNombre)
{
    auto& r = registro();
    auto it = r.find(p_strNombre);
    if (it != r.end())
        return it->second;
    // A name that is no procedure's: an entry of its own that stays empty
    // unless a test fills it.
    return r.emplace(std::string(p_strNombre), ValidacionIVA()).first->second;
}
