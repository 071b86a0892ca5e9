// clsGestorIVA: the engine's set-up, its language, and the two per-screen
// dispatchers: Calculos (the screen's calculation) and booValidarPantalla
// (the screen's validation).
#include "vat/gestor_iva.h"

#include "vat/calculos_310.h"
#include "vat/calculos_391.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/servicios_epigrafes.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/validaciones_listas.h"
#include "vat/validaciones_pantalla.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/lista_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/text.h"

#include <functional>
#include <string_view>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;

namespace {

// What a screen's calculation may need besides the data collection.
struct ContextoPantalla {
    // The context holds references, not copies, so it is valid only during the call that Calculos
    // makes with it. A calculation must not keep it for later.
    clsGestorIVA& gestor;
    const CollectionPtr& colDatos;
    bool boo2Semestre2010;

    // The model object named by MODELO of the common declaration object.
    std::string objetoModelo() const
    {
        // Worked out on demand, so MODELO is read only for the rows that ask for it (the INFA and
        // INF_ADIC screens). The other calculations run without touching that property.
        return gestor.strObjetoMod(FuncionesIVA::strValor(estadoIVA().strComun, colDatos, "MODELO"));
    }
};

// One row joins all the screen names that share a calculation with the call that runs it; the
// lambda picks from the context just the arguments that calculation takes. The names are views of
// string literals, which live as long as the program; a name built at run time would not outlast
// its string.
struct CalculoPantalla {
    std::vector<std::string_view> pantallas;
    std::function<void(const ContextoPantalla&)> calculo;
};

// Screens and their calculations, in the order of comparison. The entity
// list pass and the invoice books have no screen: only the whole-return
// chain runs them.
const std::vector<CalculoPantalla>& calculosPantalla()
{
    using namespace CalculosIVA;
    // Built once, on the first call, and then shared. Names must be written in upper case and
    // without blanks, because Calculos normalises the requested name before the search and a
    // lower-case entry could not match. Similar names do not imply the same calculation:
    // F303_RESUL and F303_RESULTADO have one each, while F310_RESUL and F310_RESULTADO share
    // theirs.
    static const std::vector<CalculoPantalla> tabla{
        {{"F_PERIODO"}, [](const ContextoPantalla& c) { Calculos_F_PERIODO(c.colDatos); }},
        {{"F_DECLARANTE"}, [](const ContextoPantalla& c) { Calculos_F_DECLARANTE(c.colDatos); }},
        {{"F_DEDU", "F_DEDU_390", "F322_DEDU", "F390_DEDU"},
         [](const ContextoPantalla& c) { Calculos_F_DEDU(c.colDatos, c.boo2Semestre2010); }},
        {{"F_DEVEN", "F_DEVEN_390", "F322_DEVEN", "F390_DEVEN"},
         [](const ContextoPantalla& c) { Calculos_F_DEVEN(c.colDatos); }},
        {{"F303_DEVEN", "F322_DEVENGADO"}, [](const ContextoPantalla& c) { Calculos_F_DEVENGADO(c.colDatos); }},
        {{"F390_INFA", "F322_INFA", "F303_INFA"},
         [](const ContextoPantalla& c) { Calculos_F_INFA(c.colDatos, c.objetoModelo()); }},
        {{"F303_OTROS_DATOS", "F322_OTROS_DATOS"},
         [](const ContextoPantalla& c) { Calculos_F303_OTROS_DATOS(c.colDatos); }},
        {{"F303_INF_ADIC", "F322_INF_ADIC"},
         [](const ContextoPantalla& c) { Calculos_F_INF_ADIC(c.colDatos, c.objetoModelo()); }},
        {{"F303_RESUL"}, [](const ContextoPantalla& c) { Calculos_F303_RESUL(c.colDatos); }},
        {{"F303_RESULTADO"}, [](const ContextoPantalla& c) { Calculos_F303_RESULTADO(c.colDatos); }},
        {{"F310_ACT_RS"}, [](const ContextoPantalla& c) { Calculos_F310_ACT_RS(c.colDatos); }},
        {{"F310_ACT_RG"}, [](const ContextoPantalla& c) { Calculos_F310_ACT_RG(c.colDatos); }},
        {{"F310_ACT_RGENERAL"}, [](const ContextoPantalla& c) { Calculos_F310_ACT_RGENERAL(c.colDatos); }},
        {{"F310_ACT_AG"}, [](const ContextoPantalla& c) { Calculos_F310_ACT_AG(c.colDatos); }},
        {{"F310_OTROS_DATOS", "F310_OTROS_DATOS_NUEVOS"},
         [](const ContextoPantalla& c) { Calculos_F310_OTROS_DATOS(c.colDatos); }},
        {{"F310_RESUL", "F310_RESULTADO"},
         [](const ContextoPantalla& c) { Calculos_F310_RESUL(c.colDatos, c.boo2Semestre2010); }},
        {{"F322_RESUL"}, [](const ContextoPantalla& c) { Calculos_F322_RESUL(c.colDatos); }},
        {{"F390_OTROS_DATOS"}, [](const ContextoPantalla& c) { Calculos_F390_OTROS_DATOS(c.colDatos); }},
        {{"F390_OPER_ESP"}, [](const ContextoPantalla& c) { Calculos_F390_OPER_ESP(c.colDatos); }},
        {{"F390_RESUL"}, [](const ContextoPantalla& c) { Calculos_F390_RESUL(c.colDatos); }},
        {{"F391_RESUL"}, [](const ContextoPantalla& c) { Calculos_F391_RESUL(c.colDatos); }},
        {{"F391_ACT_RS"}, [](const ContextoPantalla& c) { Calculos_F391_ACT_RS(c.colDatos); }},
        {{"F391_ACT_AG"}, [](const ContextoPantalla& c) { Calculos_F391_ACT_AG(c.colDatos); }},
        {{"F391_RES_RS"}, [](const ContextoPantalla& c) { Calculos_F391_RES_RS(c.colDatos); }},
        {{"F391_OTROS_DATOS"}, [](const ContextoPantalla& c) { Calculos_F391_OTROS_DATOS(c.colDatos); }},
        {{"F391_ACT_RG"}, [](const ContextoPantalla& c) { Calculos_F391_ACT_RG(c.colDatos); }},
        {{"F353_RESUL"}, [](const ContextoPantalla& c) { Calculos_F353_RESUL(c.colDatos); }},
        {{"F353_RESULTADO"}, [](const ContextoPantalla& c) { Calculos_F353_RESULTADO(c.colDatos); }},
    };
    return tabla;
}

// Screens and the validation procedure of each. `objetoModelo` marks the
// validations that are given the model object's name and the prorrata rows.
struct ValidacionPantalla {
    // As in the calculation table, these are views of literals, but here they are compared with
    // the caller's name exactly as it was given.
    std::vector<std::string_view> pantallas;
    // Only the name of the procedure is kept; booValidarPantalla resolves it through validacionIVA
    // at each call. A name that resolves to nothing makes the screen pass as valid, so a spelling
    // slip here raises no error.
    const char* strValidacion;
    bool booObjetoModelo = false;
};

// Each screen with a calculation also has a row here. F_LIBFAC, F_ENTIDAD_GRUPO and F_PRORRATA
// appear in this table alone: they are validated but have no calculation of their own. A new
// screen therefore usually needs a row in both tables.
const std::vector<ValidacionPantalla>& validacionesPantalla()
{
    static const std::vector<ValidacionPantalla> tabla{
        {{"F_DECLARANTE"}, "Validar_F_DECLARANTE"},
        {{"F_PERIODO"}, "Validar_F_PERIODO"},
        {{"F_DEDU", "F_DEDU_390", "F322_DEDU", "F390_DEDU"}, "Validar_F_DEDU"},
        {{"F_DEVEN", "F_DEVEN_390", "F322_DEVEN", "F390_DEVEN"}, "Validar_F_DEVEN"},
        {{"F303_INFA", "F322_INFA", "F390_INFA"}, "booValidar_F_INFA", true},
        {{"F303_INF_ADIC", "F322_INF_ADIC"}, "booValidar_F_INF_ADIC", true},
        {{"F_LIBFAC"}, "Validar_F_LIBFAC"},
        {{"F303_OTROS_DATOS", "F322_OTROS_DATOS"}, "booValidar_F303_OTROS_DATOS"},
        {{"F303_RESUL", "F303_RESULTADO"}, "Validar_F303_RESUL"},
        {{"F303_DEVEN", "F322_DEVENGADO"}, "Validar_F_DEVENGADO"},
        {{"F310_ACT_RS"}, "Validar_F310_ACT_RS"},
        {{"F310_ACT_AG"}, "Validar_F310_ACT_AG"},
        {{"F310_ACT_RG", "F310_ACT_RGENERAL"}, "booValidar_F310_ACT_RG"},
        {{"F310_OTROS_DATOS", "F310_OTROS_DATOS_NUEVOS"}, "booValidar_F310_OTROS_DATOS"},
        {{"F310_RESUL", "F310_RESULTADO"}, "Validar_F310_RESUL"},
        {{"F322_RESUL"}, "Validar_F322_RESUL"},
        {{"F_ENTIDAD_GRUPO"}, "booValidar_F353_ENTIDAD"},
        {{"F353_RESUL", "F353_RESULTADO"}, "booValidar_F353_RESUL"},
        {{"F390_OTROS_DATOS"}, "booValidar_F390_OTROS_DATOS"},
        {{"F390_RESUL"}, "Validar_F390_RESUL"},
        {{"F390_OPER_ESP"}, "Validar_F390_OPER_ESP"},
        {{"F_PRORRATA"}, "Validar_F_PRORRATA"},
        {{"F391_ACT_RS"}, "booValidar_F391_ACT_RS"},
        {{"F391_ACT_AG"}, "Validar_F391_ACT_AG"},
        {{"F391_RES_RS"}, "Validar_F391_RES_RS"},
        {{"F391_OTROS_DATOS"}, "Validar_F391_OTROS_DATOS"},
        {{"F391_ACT_RG"}, "booValidar_F391_ACT_RG"},
        {{"F391_RESUL"}, "Validar_F391_RESUL"},
    };
    return tabla;
}

// Serves both tables, since it needs nothing of a row but its list of names. The first equal name
// wins, so a name repeated in a later row would never be reached. The pointer returned leads into
// a static table and stays valid; nullptr means the screen is unknown, which the callers treat as
// nothing to do.
template <class Fila>
const Fila* buscarPantalla(const std::vector<Fila>& tabla, const std::string& pantalla)
{
    for (const auto& fila : tabla)
        for (std::string_view nombre : fila.pantallas)
            if (nombre == pantalla)
                return &fila;
    return nullptr;
}

} // namespace

// The language belongs to the shared state, so creating an instance resets it for every other one
// too. PonerIdioma has to be called after construction to have any effect.
clsGestorIVA::clsGestorIVA()
{
    estadoIVA().strIdioma = "C";
}

// Because the state is shared, the end of one instance also leaves any other without managers,
// lists and catalogue until booPasarObjetos runs again. The names need not be given again. Each
// reset drops only this state's reference: an object that the main program still holds lives on.
clsGestorIVA::~clsGestorIVA()
{
    // Released in this order; names, flag, exercise and language stay.
    auto& e = estadoIVA();
    e.GObj.reset();
    e.IDL.reset();
    e.GMen.reset();
    e.colEpigrafes.reset();
    e.colEpigrafesSimp.reset();
    e.colEpigSimpAgr.reset();
    e.colEpigSimpNoAgr391.reset();
    e.colEpigSimpNoAgr310.reset();
    e.colEpigSimpNoAgr310Com.reset();
    e.colSecciones.reset();
    e.colSiglas.reset();
    e.colProvincias.reset();
    e.colPeriodos.reset();
    e.colCNAE.reset();
    e.colTipoProrrata.reset();
    e.objControlEpigrafes.reset();
}

std::string clsGestorIVA::strObjetoComun() const
{
    return estadoIVA().strComun;
}

// Must run before booPasarObjetos, which loads the catalogue for the exercise stored here;
// otherwise that load would use the initial 0, or the exercise left by an earlier instance. The
// names are also what TipoResultado compares with and where MODELO, EJERCICIO and PERIODO are
// looked up.
bool clsGestorIVA::booInicializar(const std::string& p_strTit, const std::string& p_strDecl,
                                  const std::string& p_strComun, const std::string& p_str303,
                                  const std::string& p_str310, const std::string& p_str390,
                                  const std::string& p_str391, const std::string& p_str322,
                                  const std::string& p_str353, const std::string& p_strEntidad_353,
                                  const std::string& p_strListaEntidades, const std::string& p_strFact,
                                  const std::string& p_strCab, bool p_booModelo310,
                                  std::int32_t p_lngEjercicioVigente)
{
    auto& e = estadoIVA();
    e.strTit = p_strTit;
    e.strDecl = p_strDecl;
    e.strComun = p_strComun;
    e.str303 = p_str303;
    e.str310 = p_str310;
    e.str390 = p_str390;
    e.str391 = p_str391;
    e.str322 = p_str322;
    e.str353 = p_str353;
    e.strEntidad_353 = p_strEntidad_353;
    e.strListaEntidades = p_strListaEntidades;
    e.strFact = p_strFact;
    e.strCab = p_strCab;
    e.booModelo310 = p_booModelo310;
    e.lngEjercicioVigente = p_lngEjercicioVigente;
    return true;
}

// Works in separate trapped steps so that a failure in one does not prevent the next: keep the
// managers and lists, create the empty heading lists and the catalogue object, load the catalogue,
// fill the heading lists. The order matters, as each step uses what the earlier ones put into the
// state. One trap serves them all and gathers the result.
bool clsGestorIVA::booPasarObjetos(const std::shared_ptr<clsgestorObjetos>& p_GObj,
                                   const std::shared_ptr<clsInterfazAlmacDAO36>& p_IDL,
                                   const std::shared_ptr<clsGestorMensajes>& p_GMen, const CollectionPtr& p_colEpi,
                                   const CollectionPtr& p_colEpiSimp, const CollectionPtr& p_colSec,
                                   const CollectionPtr& p_colSig, const CollectionPtr& p_colProv,
                                   const CollectionPtr& p_colPer, const CollectionPtr& p_colCNAE,
                                   const CollectionPtr& p_colTipoProrrata)
{
    const char* t = "booPasarObjetos";
    auto& e = estadoIVA();
    ErrorTrap trap;
    // Whatever the new connection, nothing read through the old one is kept.
    CalculosIVA::OlvidarRespuestasLectura();
    trap.step(t, [&] {
        // From here on the state shares ownership of the managers and lists, so changes the main
        // program makes inside them are seen by the engine as well. Null pointers are accepted at
        // this point; only a missing IDL is checked, further down.
        e.GObj = p_GObj;
        e.IDL = p_IDL;
        e.GMen = p_GMen;
        e.colEpigrafes = p_colEpi;
        e.colEpigrafesSimp = p_colEpiSimp;
        e.colSecciones = p_colSec;
        e.colSiglas = p_colSig;
        e.colProvincias = p_colProv;
        e.colPeriodos = p_colPer;
        e.colCNAE = p_colCNAE;
        e.colTipoProrrata = p_colTipoProrrata;
    });
    // The caller's catalogue holds what the engine's own load would read;
    // only that load writes the development listings.
    const bool tomarCatalogo =
        m_objCatalogoCargado && !kovel::files::isFolder(clsControlEpigrafes::strCarpetaListados());
    // New collections are created at each call, so a repeated set-up starts from empty lists.
    // Whoever obtained one of the former lists keeps that old object, no longer the one the engine
    // uses.
    trap.step(t, [&] {
        e.colEpigSimpAgr = Collection::create();
        e.colEpigSimpNoAgr391 = Collection::create();
        e.colEpigSimpNoAgr310 = Collection::create();
        e.colEpigSimpNoAgr310Com = Collection::create();
        // A catalogue taken from the caller is already loaded. One made here is still empty and
        // gets its contents in the next step, which is why that step tests the same flag.
        e.objControlEpigrafes = tomarCatalogo
                                    ? m_objCatalogoCargado
                                    : std::make_shared<clsControlEpigrafes>(clsControlEpigrafes::kRevisionLibreriaIVA);
    });
    trap.step(t, [&] {
        // Checked even when the caller's catalogue is taken and no load is needed, so a set-up
        // without IDL gives False in both cases.
        if (!e.IDL)
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        // With a taken catalogue the first condition is false and booCargar is not called at all.
        // A load that returns False throws nothing, so the failure has to be marked by hand for
        // ok() to report it.
        if (!tomarCatalogo && !e.objControlEpigrafes->booCargar(e.IDL->Dtb, e.lngEjercicioVigente))
            trap.markFailed();
    });
    // The heading lists are filled after the catalogue, whatever its load
    // gave; a failure inside leaves a list short and does not fail the
    // set-up.
    trap.step(t, [&] {
        // The collections passed here are those created two steps above, one per list key. Pairing
        // a key with the wrong collection would go unnoticed, since all four have the same type.
        CalculosIVA::CargarEPIG_SIMP("LST_EPIG_SIMP_AGR", e.colEpigSimpAgr);
        CalculosIVA::CargarEPIG_SIMP("LST_EPIG_SIMP_NO_AGR_391", e.colEpigSimpNoAgr391);
        CalculosIVA::CargarEPIG_SIMP("LST_EPIG_SIMP_NO_AGR_310", e.colEpigSimpNoAgr310);
        CalculosIVA::CargarEPIG_SIMP("LST_EPIG_SIMP_NO_AGR_310_COM", e.colEpigSimpNoAgr310Com);
    });
    // False as soon as one step failed, even if the later ones succeeded; the state then keeps
    // whatever was set, and nothing is rolled back.
    return trap.ok();
}

// Kept in this instance and not in the shared state, so it must be given to the same instance
// whose booPasarObjetos is called afterwards.
void clsGestorIVA::CatalogoCargado(std::shared_ptr<clsControlEpigrafes> p_objCatalogo)
{
    m_objCatalogoCargado = std::move(p_objCatalogo);
}

void clsGestorIVA::PonerIdioma(const std::string& p_strId)
{
    estadoIVA().strIdioma = p_strId;
}

void clsGestorIVA::Calculos(const CollectionPtr& p_colDatos, const std::string& p_strForm, bool p_boo2Semestre2010)
{
    ErrorTrap trap;
    trap.step("Calculos", [&] {
        // The name is normalised first: " f303_resul " becomes "F303_RESUL" and finds its row. An
        // unknown screen leaves the step without any message. As the procedure returns nothing, a
        // failure inside the calculation is known only through the trap.
        if (const auto* fila = buscarPantalla(calculosPantalla(), kovel::text::ucaseTrim(p_strForm)))
            fila->calculo(ContextoPantalla{*this, p_colDatos, p_boo2Semestre2010});
    });
}

// The object is recognised by the names given to booInicializar, not by fixed ones, so that call
// must come first. The comparison is exact, with neither trimming nor upper-casing.
void clsGestorIVA::TipoResultado(const CollectionPtr& p_colDatos, const std::string& p_strObj)
{
    ErrorTrap trap;
    trap.step("TipoResultado", [&] {
        // The 303 result type is set by the 303 result calculations.
        if (p_strObj == estadoIVA().str390)
            CalculosIVA::TipoResultado_390(p_colDatos);
        else if (p_strObj == estadoIVA().str391)
            CalculosIVA::TipoResultado_391(p_colDatos);
        else if (p_strObj == estadoIVA().str353)
            CalculosIVA::TipoResultado_353(p_colDatos);
    });
}

// Starts from True and changes only when a validation actually runs, so an unlisted screen passes.
// False means either that the validation rejected the screen or that it failed while running; the
// two cases are not told apart in the result.
bool clsGestorIVA::booValidarPantalla(const CollectionPtr& p_colDatos,
                                      const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                      const std::string& p_strForm, bool p_boo2Semestre2010,
                                      const CollectionPtr& p_colProrrata, const std::string& p_strModelo)
{
    bool resultado = true;
    ErrorTrap trap;
    trap.step("Calculos", [&] {
        // Unlike in Calculos, the name is not normalised: "f303_resul" would be recalculated
        // there, but finds no row here and gives True.
        const auto* fila = buscarPantalla(validacionesPantalla(), p_strForm);
        if (!fila)
            return;
        const auto& validacion = validacionIVA(fila->strValidacion);
        if (!validacion)
            return;
        // The arguments are new at each call. For rows without the booObjetoModelo mark the model
        // object's name and the prorrata rows keep their initial values, even when the caller
        // passed a prorrata collection.
        ArgumentosValidacion a;
        a.colDatos = p_colDatos;
        a.objListaErrores = p_objListaErrores;
        a.boo2Semestre2010 = p_boo2Semestre2010;
        a.strModelo = p_strModelo;
        if (fila->booObjetoModelo) {
            // The object's name is derived from the MODELO stored in the return, not from
            // p_strModelo, which travels separately and unchanged in strModelo.
            a.strObjetoModelo = strObjetoMod(FuncionesIVA::strValor(estadoIVA().strComun, p_colDatos, "MODELO"));
            a.colProrrata = p_colProrrata;
        }
        resultado = validacion(a);
    });
    // Both parts are needed: a validation that throws never assigns its result, which would
    // otherwise still be the initial True.
    return resultado && trap.ok();
}

// Picks the list by exact, upper-case key and leaves the search and the error entry to the list's
// own validation. The result starts as True, which is what an unknown key returns. It does not
// take the trap into account, so False here always comes from a list validation that ran to its
// end.
bool clsGestorIVA::booValidarDato(const std::string& p_strValor,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  const std::string& p_strKey)
{
    using namespace ValidacionesIVA;
    bool resultado = true;
    ErrorTrap trap;
    trap.step("Validar Dato", [&] {
        if (p_strKey == "PROVINCIA")
            resultado = booValidarListaProvincia(p_strValor, p_objListaErrores);
        else if (p_strKey == "SIGLAS")
            resultado = booValidarListaSiglas(p_strValor, p_objListaErrores);
        else if (p_strKey == "SECCION")
            resultado = booValidarListaSeccion(p_strValor, p_objListaErrores);
        else if (p_strKey == "CNAE")
            resultado = booValidarListaCNAE(p_strValor, p_objListaErrores);
        else if (p_strKey == "TIPO_PRORRATA")
            resultado = booValidarListaTipoProrrata(p_strValor, p_objListaErrores);
    });
    return resultado;
}
