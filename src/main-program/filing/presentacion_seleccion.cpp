// The check of a selection before it is presented (see presentacion.h), the
// duplicate check of an internet selection and the loading of a selected
// row's return. Nothing stored changes: the returns are recalculated in
// memory only.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "common/zeg_for.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/semestre.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "main-program/taxpayers/declarante.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "vat/gestor_iva.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using presentacion::exigir;
namespace dd = declaraciones_detalle;
namespace text = kovel::text;

namespace {

// The most returns one internet file carries.
constexpr int kMaximoDeclaracionesInternet = 100;

// The message followed, when there is an identification, by it in
// parentheses on a line of its own.
std::string strSufijado(const std::string& p_strTexto, const std::string& p_strIdentificacion)
{
    // The test trims but the appended text does not, so an identification made only of blanks
    // counts as none. Returns checked individually never get one, and their messages stand alone.
    if (text::trim(p_strIdentificacion).empty())
        return p_strTexto;
    return p_strTexto + "\r\n(" + p_strIdentificacion + ")";
}

// Interest and surcharge an internet file cannot carry: those of 303, 310
// and 391 (a 391's second interest box is its surcharge); none for the
// other models.
void LeerInteresesRecargo(const std::string& p_strModelo, const CollectionPtr& p_colDatos, Currency& p_curPrimero,
                          Currency& p_curSegundo)
{
    // Both amounts are zeroed before the model is looked at, because the caller reads zero as
    // nothing to refuse; for a model such as 390 these zeros are the answer.
    p_curPrimero = Currency();
    p_curSegundo = Currency();
    if (p_strModelo != "303" && p_strModelo != "310" && p_strModelo != "391")
        return;
    // A failed reading must not pass for zero interest, which would let the return through, so it
    // is thrown and fails the caller's step.
    if (!exigir(KOVEL_MAIN::objGestorIVA).booRecuperarIntereses_Recargo(p_colDatos, p_curPrimero, p_curSegundo))
        throw kovel::RuntimeError(5, "Invalid procedure call or argument");
}

} // namespace

// With p_booIndividual the elements of p_colDatos are returns already in memory; without it they
// are list rows whose returns are loaded one by one. The result is true when nothing refused the
// selection. p_colErrores may hold texts even then, and PresentarDeclaracion shows those as
// warnings that ask whether to go on.
bool ClsPresentacion::booValidarSeleccion(const CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                          const CollectionPtr& p_colErrores, bool p_booIndividual)
{
    const char* titulo = "Validar selección";
    ErrorTrap trap;
    // Set by a step that fails or by a refusal, and never cleared. Each later check looks at it
    // first, so the first refused return ends the run and the returns after it are not examined.
    bool fallo = false;
    auto mensaje = [&](std::int32_t codigo) { return KOVEL_MAIN::strObtenerMensaje("VAL", codigo, strIdioma()); };
    auto anotar = [&](const std::string& texto) { p_colErrores->add(kovel::Value(texto)); };
    // Covers only steps that break off with an error. A refusal is a step that ends well, which is
    // why the code that notes a message also sets fallo itself.
    auto paso = [&](auto&& f) {
        if (!trap.step(titulo, f))
            fallo = true;
    };

    int filas = 0;
    paso([&] { filas = exigir(p_colDatos).count(); });

    // These two checks need list rows. The duplicate check is for internet selections of two rows
    // or more, and it runs before any return is loaded, so a repeated row costs no recalculation.
    if (!p_booIndividual && !fallo) {
        if (filas == 0) {
            paso([&] { anotar(mensaje(10)); });
            fallo = true;
        } else if (filas >= 2 && p_strTipo == "I") {
            std::string repetida;
            if (!booComprobarDuplicados(p_colDatos, repetida)) {
                paso([&] { anotar(mensaje(22) + "\r\n(" + repetida + ")"); });
                fallo = true;
            }
        }
    }

    // Read once, since it holds for the whole selection. Without an options object the value is
    // false and the paper refusals below stay in force.
    const bool imprimirGrupo =
        KOVEL_MAIN::objOpcionesDesarrollo && KOVEL_MAIN::objOpcionesDesarrollo->booValorVariable("IMPRIMIR_GRUPO", false);

    for (int i = 1; i <= filas && !fallo; ++i) {
        CollectionPtr datos;
        std::string modelo, periodo, grupo, rdm, identificacion;
        if (p_booIndividual) {
            paso([&] {
                // The four texts read here are what the later model, period and group checks work
                // on; the branch for list rows must fill the same four.
                datos = p_colDatos->collection(i);
                modelo = dd::texto(datos, "DECLARACION", "MODELO");
                periodo = dd::texto(datos, "DECLARACION", "PERIODO");
                grupo = dd::texto(datos, "DECLARANTE", "NUM_GRP");
                rdm = dd::texto(datos, "DECLARACION", "RDM");
            });
        } else {
            CollectionPtr fila;
            paso([&] {
                fila = p_colDatos->collection(i);
                periodo = fila->item("PERIODO").toText();
                // Language "E" takes the DES_EUS column; any other language takes DES_CAS.
                const std::string descripcion = fila->item(strIdioma() == "E" ? "DES_EUS" : "DES_CAS").toText();
                modelo = fila->item("MODELO").toText();
                // Tells the user which row of a selection a message is about: NIF, year, model and
                // description joined by hyphens, as in NIF-2010-303-description.
                identificacion = fila->item("NIF").toText() + "-" + fila->item("EJERCICIO").toText() + "-" + modelo +
                                 "-" + descripcion;
            });
            if (!fallo) {
                // A new collection for each row, so that nothing of the return loaded before it
                // remains.
                datos = Collection::create();
                // The loading reports its own failures.
                if (!booRecuperarDeclaracion(fila, datos))
                    fallo = true;
            }
            if (!fallo)
                paso([&] {
                    // Model and period came from the row, but these two are read from the loaded
                    // return and so have to wait until the loading has succeeded.
                    grupo = dd::texto(datos, "DECLARANTE", "NUM_GRP");
                    rdm = dd::texto(datos, "DECLARACION", "RDM");
                });
        }

        // The return recalculated and validated as a whole, under its own
        // half of 2010: a paper selection may mix both halves.
        if (!fallo)
            paso([&] {
                // The list is new for each return, so the count of grave errors below belongs to
                // this return alone.
                auto lista = exigir(KOVEL_MAIN::objGestorErrores).objCrearListaErrores();
                exigir(KOVEL_MAIN::objGestorIVA)
                    .ActualizarCalculos_MEM(datos, lista, p_strTipo, KOVEL_MAIN::colCargarProrrata(datos),
                                            KOVEL_MAIN::booSegundoSemestre(datos));
                // Only grave errors refuse the return. When there are none, whatever else the list
                // holds is dropped and p_colErrores gets nothing from this step.
                if (exigir(lista).lngNumErroresGraves(KOVEL_MAIN::objGestorErrores) > 0) {
                    fallo = true;
                    auto registros = Collection::create();
                    std::string idioma = strIdioma();
                    KOVEL_MAIN::booObtenerColeccion(lista, idioma, registros);
                    for (const auto& registro : *registros)
                        anotar(strSufijado(registro.value.objectAs<Collection>()->item(1).toText(), identificacion));
                }
            });

        if (p_strTipo == "I" && !fallo)
            paso([&] {
                Currency primero, segundo;
                LeerInteresesRecargo(modelo, datos, primero, segundo);
                // Either amount is enough to refuse, and a negative one counts as well, since the
                // test is for being different from zero.
                if (primero != Currency() || segundo != Currency()) {
                    anotar(strSufijado(mensaje(12), identificacion));
                    fallo = true;
                }
            });

        // Returns that cannot be printed on paper; the development option
        // IMPRIMIR_GRUPO lifts these refusals.
        if (p_strTipo == "P" && !fallo && !imprimirGrupo)
            paso([&] {
                // Zero means no refusal; any other value is the number of the message to show. The
                // models exclude one another, so at most one message results.
                std::int32_t codigo = 0;
                if (modelo == "353" || modelo == "322") {
                    codigo = 26;
                } else if (modelo == "390") {
                    // For 390 the RDM text comes from DECLARANTE, while the 303 branch uses the
                    // one from DECLARACION. A 390 with a group number gets message 29 whatever its
                    // RDM; with "S" and no group number it gets 32; with neither it passes.
                    const std::string rdmDeclarante = text::trim(dd::texto(datos, "DECLARANTE", "RDM"));
                    if (rdmDeclarante == "S" || !text::trim(grupo).empty())
                        codigo = text::trim(grupo).empty() ? 32 : 29;
                } else if (modelo == "303" && text::trim(rdm) == "S") {
                    codigo = 30;
                }
                if (codigo != 0) {
                    anotar(strSufijado(mensaje(codigo), identificacion));
                    fallo = true;
                }
            });

        if (!fallo)
            paso([&] {
                // Applies to both roads. Period "4" is refused for every model, "D" only for a 303
                // whose RDM is not "S". On paper a 303 with "S" was already refused with message
                // 30, so a 303 of period "D" gets through only by internet or with IMPRIMIR_GRUPO
                // on.
                std::int32_t codigo = 0;
                if (periodo == "4")
                    codigo = 14;
                else if (periodo == "D" && modelo == "303" && text::trim(rdm) != "S")
                    codigo = 31;
                if (codigo != 0) {
                    anotar(strSufijado(mensaje(codigo), identificacion));
                    fallo = true;
                }
            });

        // The engine appends its own text (the filing limit).
        if (p_strTipo == "I" && !fallo)
            paso([&] {
                if (!exigir(KOVEL_MAIN::objGestorIVA)
                         .booValidarResultadoIngresarCP(modelo, datos, p_colErrores, identificacion))
                    fallo = true;
            });
    }

    // One internet file holds returns of one year, period and model, at
    // most a hundred of them.
    if (p_strTipo == "I" && !fallo && !p_booIndividual) {
        // Runs once every row has passed by itself. All three fields are compared with no stop at
        // the first difference, and a single message 9 covers any of them.
        paso([&] {
            auto gestor = componentes::CrearGesPresentacion();
            bool comun = true;
            for (const char* campo : {"EJERCICIO", "PERIODO", "MODELO"})
                if (!exigir(gestor.get()).booComprobarCampoComun(campo, p_colDatos))
                    comun = false;
            if (!comun) {
                anotar(mensaje(9));
                fallo = true;
            }
        });
        // The limit itself is allowed: 100 rows pass, 101 give message 11.
        if (!fallo && filas > kMaximoDeclaracionesInternet) {
            paso([&] { anotar(mensaje(11)); });
            fallo = true;
        }
    }
    return !fallo;
}

// Builds a key from NIF, year, model and period of each row and looks it up among the keys already
// seen. It returns false at the first repeated key, and also when a row cannot be read.
// p_strMensaje is written only in those cases.
bool ClsPresentacion::booComprobarDuplicados(const CollectionPtr& p_colDatos, std::string& p_strMensaje)
{
    auto claves = Collection::create();
    // Declared outside the try because the handler builds its message from them. They are cleared
    // for each row, so they describe the row at which the loop stopped.
    std::string clave, descripcion;
    try {
        for (int i = 1; i <= p_colDatos->count(); ++i) {
            clave.clear();
            descripcion.clear();
            const CollectionPtr fila = p_colDatos->collection(i);
            // Trimming and upper case make "b1 " and "B1" the same key. The space between fields
            // keeps neighbouring values apart.
            for (const char* campo : {"NIF", "EJERCICIO", "MODELO", "PERIODO"})
                clave += text::ucase(text::trim(fila->item(campo).toText())) + " ";
            // Removes the space the loop left at the end, so that the last character of the key
            // belongs to the period; the handler below counts on that.
            clave.pop_back();
            descripcion = text::ucase(text::trim(fila->item(strIdioma() == "E" ? "DES_EUS" : "DES_CAS").toText()));
            if (claves->contains(clave))
                throw kovel::RuntimeError(457, "This key is already associated with an element of this collection");
            claves->add(kovel::Value(clave), clave);
        }
    } catch (...) {
        // The key without its last character: the period code, in place of
        // which the row's own text is shown.
        p_strMensaje = (clave.empty() ? clave : clave.substr(0, clave.size() - 1)) + descripcion;
        return false;
    }
    return true;
}

// Loads the declarant by the row's NIF, then the return itself into p_colDatos, which the caller
// passes in empty. Both loads must report success and no step may have failed.
bool ClsPresentacion::booRecuperarDeclaracion(const CollectionPtr& p_colFila, const CollectionPtr& p_colDatos)
{
    const char* titulo = "Recuperar Declaracion";
    ErrorTrap trap;
    std::string nif;
    trap.step(titulo, [&] { nif = p_colFila->item("NIF").toText(); });
    auto declarante = Collection::create();
    bool cargadoDeclarante = false;
    trap.step(titulo, [&] { cargadoDeclarante = clsDeclarante().booBAS_MEM(declarante, nif); });

    // The return's key, from the row's columns, in a DECLARACION instance of
    // the model: the loader reads it with the properties' own types.
    bool cargadaDeclaracion = false;
    trap.step(titulo, [&] {
        const std::string modelo = p_colFila->item("MODELO").toText();
        clsDeclaracion objDeclaracion;
        // The model has to be set before booNUEVA, which creates the instance the key is written
        // into.
        objDeclaracion.strModelo(modelo);
        auto clave = Collection::create();
        objDeclaracion.booNUEVA(clave);
        dd::asignar(clave, "DECLARACION", "MODELO", kovel::Value(modelo));
        // Year and sequence are turned from the row's text into numbers, while model and period go
        // in as text.
        dd::asignar(clave, "DECLARACION", "EJERCICIO",
                    kovel::Value(ZEG_FOR::lngBAS_VAL(p_colFila->item("EJERCICIO").toText())));
        dd::asignar(clave, "DECLARACION", "SECUENCIA",
                    kovel::Value(ZEG_FOR::lngBAS_VAL(p_colFila->item("SECUENCIA").toText())));
        dd::asignar(clave, "DECLARACION", "PERIODO", kovel::Value(p_colFila->item("PERIODO").toText()));
        cargadaDeclaracion = objDeclaracion.booBAS_MEM(p_colDatos, declarante, clave->collection("DECLARACION"));
    });
    return trap.ok() && cargadoDeclarante && cargadaDeclaracion;
}
