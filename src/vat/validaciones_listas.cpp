// The code-list checks and the prorrata-type question.
#include "vat/validaciones_listas.h"

#include "vat/estado_iva.h"
#include "vat/validaciones_comun.h"

#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

using kovel::CollectionPtr;

namespace ValidacionesIVA {

namespace {

// Whether the list holds an entry keyed "K_" + the value with a Spanish
// text; any failure on the way (no list, no entry) is a missing value.
bool booExisteClave(const CollectionPtr& p_colLista, const std::string& p_strValor)
{
    try {
        // The text read here is thrown away; the lookup only has to succeed. A value "47" is
        // sought as "K_47", and an entry without DES_CAS counts as missing too.
        objetos_detalle::exigir(p_colLista)->collection("K_" + p_strValor)->item("DES_CAS");
        return true;
    } catch (...) {
        return false;
    }
}

// Reports without a box of its own: the list checks show none.
template <std::int32_t Codigo>
void informarSinCaja(const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strCampo)
{
    // The code is a template argument so that an unregistered one stops the build instead of
    // surfacing at run time.
    static_assert(kovel::errores::registrado(Codigo), "error code missing from kErroresUsados");
    // A failure while adding the entry is swallowed, so the calling check still returns its own
    // result.
    try {
        AgregarError(p_objListaErrores, Codigo, estadoIVA().strDecl, p_strCampo);
    } catch (...) {
    }
}

// The result is False whenever the key is missing, whatever type the error table gives the code.
template <std::int32_t Codigo>
bool booValidarPorClave(const CollectionPtr& p_colLista, const std::string& p_strValor,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strCampo)
{
    if (booExisteClave(p_colLista, p_strValor))
        return true;
    informarSinCaja<Codigo>(p_objListaErrores, p_strCampo);
    return false;
}

} // namespace

bool booValidarListaProvincia(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    // Only "E" picks DES_EUS; any other language compares with DES_CAS, so the value must be
    // written in that same language.
    const char* descripcion = e.strIdioma == "E" ? "DES_EUS" : "DES_CAS";
    bool encontrada = false;
    int entradas = 0;
    // A list that cannot be counted leaves the count at 0: the loop is skipped and the value is
    // reported as not found.
    try {
        entradas = objetos_detalle::exigir(e.colProvincias)->count();
    } catch (...) {
    }
    // The count serves as the highest code. With codes 1, 2 and 4 it is 3, so the lookup of 3
    // fails and the catch below accepts a value that matched neither 1 nor 2.
    for (int i = 1; i <= entradas && !encontrada; ++i) {
        try {
            const auto entrada = e.colProvincias->collection(objetos_detalle::clave(i));
            encontrada = entrada->item(descripcion).toText() == p_strValor;
        } catch (...) {
            // An entry that cannot be read or compared ends the search as a
            // match.
            encontrada = true;
        }
    }
    if (!encontrada)
        informarSinCaja<4>(p_objListaErrores, "PROVINCIA");
    return encontrada;
}

// The list is read from the shared state at each call; while it is null, every value is reported.
bool booValidarListaSiglas(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return booValidarPorClave<3>(estadoIVA().colSiglas, p_strValor, p_objListaErrores, "$AVISO");
}

bool booValidarListaSeccion(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return booValidarPorClave<6>(estadoIVA().colSecciones, p_strValor, p_objListaErrores, "ACT_CL");
}

bool booValidarListaCNAE(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return booValidarPorClave<92>(estadoIVA().colCNAE, p_strValor, p_objListaErrores, "$AVISO");
}

bool booValidarListaTipoProrrata(const std::string& p_strValor,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    return booValidarPorClave<93>(estadoIVA().colTipoProrrata, p_strValor, p_objListaErrores, "$AVISO");
}

bool booValidarTipoProrrata(const CollectionPtr& p_colProrrata, bool p_booGeneral, bool p_booEspecial)
{
    bool general = false;
    bool especial = false;
    kovel::ErrorTrap trap;
    // Rows are copied first, so a failure partway through the list keeps those already gathered,
    // and each is then judged in its own trapped step.
    std::vector<kovel::Value> filas;
    trap.step("Tipo prorrata", [&] {
        for (const auto& fila : *objetos_detalle::exigir(p_colProrrata))
            filas.push_back(fila.value);
    });
    for (const auto& fila : filas) {
        std::string tipo;
        // Starts true and is overwritten only once the type has been read, which is how a failed
        // row ends up general.
        bool esGeneral = true;
        trap.step("Tipo prorrata", [&] {
            auto f = fila.objectAs<kovel::Collection>();
            tipo = kovel::text::ucaseTrim(objetos_detalle::exigir(f)->item(1).toText());
            esGeneral = tipo == "G";
        });
        if (esGeneral)
            general = true;
        else if (tipo == "E")
            especial = true;
    }
    // The general question wins when both flags are set: rows holding only "E" then give False.
    if (p_booGeneral)
        return general;
    if (p_booEspecial)
        return especial;
    return false;
}

} // namespace ValidacionesIVA
