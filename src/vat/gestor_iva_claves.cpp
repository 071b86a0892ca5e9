// The key of a return (NIF, EJERCICIO, MODELO, PERIODO, SECUENCIA) taken out
// of its objects and put back, the model code turned into the model's object
// and connection names, the period description and the copy of one
// taxpayer text into the return.
#include "vat/gestor_iva.h"

#include "vat/calculos_comun.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"

#include <array>
#include <string_view>

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using objetos_detalle::exigir;

namespace {

// The six models and their object and connection names, independent of the
// names the engine was given.
constexpr std::array<std::string_view, 6> kModelos{"303", "310", "322", "353", "390", "391"};

// The match is exact, with no trimming, so "303" is known while "303 " is not. strConexionMod and
// strObjetoMod both rest on this test, so a model added to the array is accepted by both at once.
bool modeloConocido(const std::string& p_strModelo)
{
    for (auto m : kModelos)
        if (m == p_strModelo)
            return true;
    return false;
}

} // namespace

// The NIF is read from the declarant's collection and the other four keys from the return's. Each
// key has a trap step of its own, so the keys are filled one by one rather than as a unit. The
// order of the steps matters, because texto passes from NIF to MODELO to PERIODO and numero from
// EJERCICIO to SECUENCIA.
void clsGestorIVA::RecuperarClaves(const CollectionPtr& p_colDeclarante, const CollectionPtr& p_colDeclaracion,
                                   const CollectionPtr& p_colClaves)
{
    const char* t = "Recuperar claves";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    // One text and one number variable serve every read, so a read that
    // fails leaves the previous value in place.
    std::string texto;
    std::int32_t numero = 0;
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(e.strDecl, "NIF", texto, p_colDeclarante);
        exigir(p_colClaves)->add(Value(texto), "NIF");
    });
    trap.step(t, [&] {
        // The year is stored as text, 2010 becoming "2010", while SECUENCIA below is stored as a
        // number. AsignarClaves accepts both forms because it takes each key through toText.
        gestorObjetosIVA().RecuperarValor(e.strComun, "EJERCICIO", numero, p_colDeclaracion);
        exigir(p_colClaves)->add(Value(std::to_string(numero)), "EJERCICIO");
    });
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(e.strComun, "MODELO", texto, p_colDeclaracion);
        exigir(p_colClaves)->add(Value(texto), "MODELO");
    });
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(e.strComun, "PERIODO", texto, p_colDeclaracion);
        exigir(p_colClaves)->add(Value(texto), "PERIODO");
    });
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(e.strComun, "SECUENCIA", numero, p_colDeclaracion);
        exigir(p_colClaves)->add(Value(numero), "SECUENCIA");
    });
}

// The way back from RecuperarClaves: the five keys are first read into locals and then written
// twice, once to the declarant and common objects and once to the header, so both places get the
// same values. A key that cannot be read keeps its initial "" or 0, and that is the value the
// later steps write.
void clsGestorIVA::AsignarClaves(const CollectionPtr& p_colDatos, const CollectionPtr& p_colClaves)
{
    using calculos_detalle::asignar;
    const char* t = "Asignar Claves";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string nif, modelo, periodo;
    std::int32_t ejercicio = 0, secuencia = 0;
    trap.step(t, [&] { nif = exigir(p_colClaves)->item("NIF").toText(); });
    // Going through text lets the same conversion serve a year held as "2010" or as a number.
    trap.step(t, [&] { ejercicio = FCC::lngPAN_MEM(exigir(p_colClaves)->item("EJERCICIO").toText()); });
    trap.step(t, [&] { modelo = exigir(p_colClaves)->item("MODELO").toText(); });
    trap.step(t, [&] { periodo = exigir(p_colClaves)->item("PERIODO").toText(); });
    trap.step(t, [&] { secuencia = FCC::lngPAN_MEM(exigir(p_colClaves)->item("SECUENCIA").toText()); });

    // Only the NIF belongs to the declarant object; the other four go to the common one. The
    // header further down takes all five.
    trap.step(t, [&] { asignar(p_colDatos, e.strDecl, "NIF", Value(nif)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "EJERCICIO", Value(ejercicio)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "MODELO", Value(modelo)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "PERIODO", Value(periodo)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "SECUENCIA", Value(secuencia)); });
    // EJERCICIO is a text in the header.
    trap.step(t, [&] { asignar(p_colDatos, e.strCab, "NIF", Value(nif)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strCab, "EJERCICIO", Value(std::to_string(ejercicio))); });
    trap.step(t, [&] { asignar(p_colDatos, e.strCab, "MODELO", Value(modelo)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strCab, "PERIODO", Value(periodo)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strCab, "SECUENCIA", Value(secuencia)); });
}

// "303" gives "DEC_303". An unknown code, the empty one included, shows the message and gives "",
// so the caller must check for an empty name.
std::string clsGestorIVA::strConexionMod(const std::string& p_strModelo)
{
    if (modeloConocido(p_strModelo))
        return "DEC_" + p_strModelo;
    kovel::showInformation("", "No se encuentra la conexión de base de datos para el modelo '" + p_strModelo + "'.");
    return "";
}

// Builds the same name as strConexionMod but treats an empty code differently: it returns ""
// without a message, and only a non-empty unknown code is reported.
std::string clsGestorIVA::strObjetoMod(const std::string& p_strModelo)
{
    if (modeloConocido(p_strModelo))
        return "DEC_" + p_strModelo;
    if (!p_strModelo.empty())
        kovel::showInformation("strObjetoMod", "Modelo no tratado");
    return "";
}

// The language is read from the shared state at each call, so a change there takes effect on the
// next description.
std::string clsGestorIVA::strDesPeriodo(const std::string& p_strCodPer)
{
    return strDesPeriodo(p_strCodPer, estadoIVA().strIdioma);
}

// Scans the period rows in order and takes the first whose CODIGO equals the code exactly. When no
// row matches, the result is "" and nothing is shown here.
std::string clsGestorIVA::strDesPeriodo(const std::string& p_strCodPer, const std::string& p_strIdioma)
{
    std::string descripcion;
    const auto& e = estadoIVA();
    ErrorTrap trap;
    trap.step("strDesPeriodo", [&] {
        // Only an upper-case "C" selects DES_CAS; every other value, "c" and "" among them, falls
        // to DES_EUS.
        const char* columna = p_strIdioma == "C" ? "DES_CAS" : "DES_EUS";
        for (const auto& entrada : *exigir(e.colPeriodos)) {
            auto fila = entrada.value.objectAs<kovel::Collection>();
            // An entry that is not a collection is passed over rather than ending the search.
            if (fila && fila->item("CODIGO").toText() == p_strCodPer) {
                descripcion = fila->item(columna).toText();
                // Leaves only the lambda, which ends the scan; the method itself returns at its
                // last line.
                return;
            }
        }
    });
    return descripcion;
}

// Nothing is returned, so a caller cannot tell from the call whether the copy was made.
void clsGestorIVA::TraspasarDeclarante_Declaracion(const std::string& p_strCampoDte,
                                                   const std::string& p_strCampoDcion,
                                                   const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    trap.step("Traspasar Declarante Declaración",
              [&] { CalculosIVA::TraspasarDeclaranteDeclaracion(p_strCampoDte, p_strCampoDcion, p_colDatos); });
}
