// What every screen validation of the VAT library has in common, and the
// checks they share.
//
// A validation takes the return's data collection and the caller's error
// list, reads the return through FuncionesIVA and the object manager, adds
// one entry per broken rule (code, object, field) to the list and returns
// whether the screen passed. It never writes to the return. Whether a rule
// that reports also fails the screen is the validation's own business: a
// warning may be reported while the result stays True; the error table's
// type of the code decides what the user sees.
//
// Run-time failures: every statement of a validation runs under the
// validation's trap (title: the procedure's name); a failure is shown in an
// information box and the next statement runs. A failure while a rule's
// condition is evaluated counts as the condition holding, so the rule's
// report (or whatever the condition guards) runs. Most validations also
// fail the screen on a trapped failure; the shared checks below say where
// they do not.
//
// Every error code a validation reports is listed in errors/errores_usados.h
// (so its LISTA_ERRORES row is held by a data test) and reported through
// Reglas::informar<code>, which checks that at compile time.
#pragma once

#include "errors/errores_usados.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/error_trap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsListaErrores;

namespace ValidacionesIVA {

// Adds one entry to the list as every validation does: object index 0, the
// given field and extra field, every value and the complementary text empty
// unless given, no additional values. The list's answer is ignored; the
// texts are copied, since the list normalises its arguments in place. A
// missing list adds nothing.
void AgregarError(const std::shared_ptr<clsListaErrores>& p_objListaErrores, std::int32_t p_lngCodigo,
                  const std::string& p_strObjeto, const std::string& p_strCampo,
                  const std::string& p_strCampoAdicional = "", const std::string& p_strTextoComplementario = "");

// The rules of one validation run: its trap, its failure flag and its
// reports.
//
//   Reglas r("Validar_F_EJEMPLO", p_objListaErrores);
//   std::string nif;
//   r.paso([&] { nif = FuncionesIVA::strValor(e.strDecl, p_colDatos, "NIF"); });
//   if (r.si([&] { return nif.empty(); }))
//       r.informar<2>(e.strDecl, "NIF");             // fails the screen
//   if (r.si([&] { return aviso(); }))
//       r.informar<8>(e.strComun, "PERIODO", "", false);   // a warning only
//   return r.ok();
class Reglas {
public:
    // `p_booFallaAlAtrapar`: a trapped failure makes the result False.
    Reglas(std::string p_strTitulo, std::shared_ptr<clsListaErrores> p_objListaErrores,
           bool p_booFallaAlAtrapar = true);

    // Runs one statement under the trap; true when it ran through.
    bool paso(const std::function<void()>& p_sentencia);
    // Evaluates a condition under the trap; a failure makes it hold.
    bool si(const std::function<bool()>& p_condicion);

    // Reports the code on the object and field; with `p_booFalla` the
    // result becomes False (also when the report itself fails).
    template <std::int32_t Codigo>
    void informar(const std::string& p_strObjeto, const std::string& p_strCampo,
                  const std::string& p_strCampoAdicional = "", bool p_booFalla = true,
                  const std::string& p_strTextoComplementario = "")
    {
        static_assert(kovel::errores::registrado(Codigo), "error code missing from kErroresUsados");
        informarCodigo(Codigo, p_strObjeto, p_strCampo, p_strCampoAdicional, p_booFalla, p_strTextoComplementario);
    }

    // A rule failed without a report of its own (a check that reported).
    void fallar() { m_booFallo = true; }
    bool booFallo() const { return m_booFallo; }
    // True when no failing rule fired and, for a run that fails on trapped
    // failures, none was trapped.
    bool ok() const;
    const std::shared_ptr<clsListaErrores>& lista() const { return m_objListaErrores; }

private:
    void informarCodigo(std::int32_t p_lngCodigo, const std::string& p_strObjeto, const std::string& p_strCampo,
                        const std::string& p_strCampoAdicional, bool p_booFalla,
                        const std::string& p_strTextoComplementario);

    std::string m_strTitulo;
    std::shared_ptr<clsListaErrores> m_objListaErrores;
    bool m_booFallaAlAtrapar;
    bool m_booFallo = false;
    kovel::ErrorTrap m_trap;
};

// The greatest amount a box may hold: 9 999 999 999 999.9902 (for amounts of
// two decimals, 9 999 999 999 999.99).
inline constexpr kovel::Currency kImporteMaximo = kovel::Currency::fromRaw(99'999'999'999'999'902LL);

// Every amount ("IMPORTE") property of the object above kImporteMaximo is
// reported with code 21 (the property as field and as extra field); False
// when one was. A trapped failure alone does not change the result.
bool booLimiteImportes(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                       const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Every negative amount property whose definition does not admit negatives
// (ADMITE_NEG) is reported with code 43; False when one was.
bool booNegativoImportes(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The first empty mandatory property (OBLIGATORIO) in definition order is
// reported with code 1 (the property as field and extra field); False when
// one was, or on a trapped failure. Takes the object's instance.
bool booValidarObligatorios(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colObjeto,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Each named property (trimmed, upper case) holding a non-zero amount is
// reported with the given code; True when one was. Items are read straight
// from the instance: a missing or unreadable one counts as zero.
bool booExistenImportesProhibidos(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colObjeto,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  std::int32_t p_lngCodigo, const std::vector<std::string>& p_vecPropiedades);
// True at the first named property holding a non-zero amount; reports
// nothing. The object name is not used.
bool booHayAlgunImporte(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colObjeto,
                        const std::vector<std::string>& p_vecPropiedades);

} // namespace ValidacionesIVA
