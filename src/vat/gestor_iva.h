// clsGestorIVA: the VAT engine. The main program creates one at start-up,
// names the objects of a return (booInicializar), hands over its managers
// and code lists (booPasarObjetos) and sets the language (PonerIdioma); from
// then on the model screens ask it to recalculate one screen (Calculos) or
// validate one screen into an error list (booValidarPantalla), and the
// declaration management, the containers and the filing recalculate whole
// returns (ActualizarCalculos_MEM). It also moves the key of a return in and
// out of its objects and names a model's object and connection.
//
// What the engine is given lives in the engine state of the process
// (estado_iva.h), shared by every instance. Data collections and error
// lists stay the caller's: the engine reads and writes the objects inside
// them and keeps nothing of a return.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;
class clsInterfazAlmacDAO36;
class clsGestorMensajes;
class clsListaErrores;
class clsControlEpigrafes;

class clsGestorIVA {
public:
    // The language becomes "C"; names given to an earlier instance stay.
    clsGestorIVA();
    // Drops the managers, the lists and the catalogue of the engine state.
    ~clsGestorIVA();
    clsGestorIVA(const clsGestorIVA&) = delete;
    clsGestorIVA& operator=(const clsGestorIVA&) = delete;

    // The common declaration object's name as last given ("" before).
    std::string strObjetoComun() const;

    // Stores the thirteen object names, the model-310 flag and the current
    // exercise in place of any earlier ones. Always True.
    bool booInicializar(const std::string& p_strTit, const std::string& p_strDecl, const std::string& p_strComun,
                        const std::string& p_str303, const std::string& p_str310, const std::string& p_str390,
                        const std::string& p_str391, const std::string& p_str322, const std::string& p_str353,
                        const std::string& p_strEntidad_353, const std::string& p_strListaEntidades,
                        const std::string& p_strFact, const std::string& p_strCab, bool p_booModelo310,
                        std::int32_t p_lngEjercicioVigente);

    // Keeps the managers and the eight code lists (EPIGRAFES, EPIGRAFES_SIMP,
    // SECCIONES, SIGLAS, PROVINCIAS, PERIODOS, CNAE, TIPO_PRORRATA) by
    // reference, creates the four simplified-regime heading lists and loads
    // the activity-heading catalogue for the current exercise. False when any
    // step failed (every step is still attempted).
    bool booPasarObjetos(const std::shared_ptr<clsgestorObjetos>& p_GObj,
                         const std::shared_ptr<clsInterfazAlmacDAO36>& p_IDL,
                         const std::shared_ptr<clsGestorMensajes>& p_GMen, const kovel::CollectionPtr& p_colEpi,
                         const kovel::CollectionPtr& p_colEpiSimp, const kovel::CollectionPtr& p_colSec,
                         const kovel::CollectionPtr& p_colSig, const kovel::CollectionPtr& p_colProv,
                         const kovel::CollectionPtr& p_colPer, const kovel::CollectionPtr& p_colCNAE,
                         const kovel::CollectionPtr& p_colTipoProrrata);

    // A catalogue the caller has already loaded, in full, from the read
    // database it hands to booPasarObjetos and for the current exercise
    // (the main program loads one at start-up just before): the next
    // booPasarObjetos takes it instead of reading the same tables again,
    // unless the development listings are asked for (the BORRAME folder
    // exists), which only the engine's own load writes. nullptr: the engine
    // loads its own.
    void CatalogoCargado(std::shared_ptr<clsControlEpigrafes> p_objCatalogo);

    // The language as given, unchecked ("C" Spanish, anything else Basque).
    void PonerIdioma(const std::string& p_strId);

    // Recalculates a whole return in its model's fixed order, validating
    // each screen into the list when one is given (the validations' results
    // are not looked at).
    void ActualizarCalculos_MEM(const kovel::CollectionPtr& p_colDatos,
                                const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                std::string p_strTipoPresentacion, const kovel::CollectionPtr& p_colProrratas,
                                bool p_boo2Semestre2010);

    // Recalculates the boxes of one screen; the name is compared trimmed and
    // upper-cased, and a name without a calculation does nothing.
    void Calculos(const kovel::CollectionPtr& p_colDatos, const std::string& p_strForm,
                  bool p_boo2Semestre2010 = false);

    // The result type of the 390, 391 or 353 object named; other names do
    // nothing.
    void TipoResultado(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObj);

    // ---- Keys, names and descriptions ----
    // Adds NIF, EJERCICIO (text), MODELO, PERIODO and SECUENCIA (number) of
    // the declarant and declaration instances to the key collection.
    void RecuperarClaves(const kovel::CollectionPtr& p_colDeclarante, const kovel::CollectionPtr& p_colDeclaracion,
                         const kovel::CollectionPtr& p_colClaves);
    // Writes the key into the declarant, declaration and header objects.
    void AsignarClaves(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colClaves);
    std::string strConexionMod(const std::string& p_strModelo);
    std::string strObjetoMod(const std::string& p_strModelo);
    std::string strDesPeriodo(const std::string& p_strCodPer);
    // The same in the given language ("C" Spanish, "E" Basque) rather than the engine's.
    std::string strDesPeriodo(const std::string& p_strCodPer, const std::string& p_strIdioma);
    void TraspasarDeclarante_Declaracion(const std::string& p_strCampoDte, const std::string& p_strCampoDcion,
                                         const kovel::CollectionPtr& p_colDatos);

    // Checks one value against a code list by key: "PROVINCIA" (by the
    // description in the current language), "SIGLAS", "SECCION", "CNAE",
    // "TIPO_PRORRATA" (by code, any letter case); a missing value is
    // reported into the list and gives False. Any other key gives True.
    bool booValidarDato(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                        const std::string& p_strKey);

    // ---- Services of the filing and the containers ----
    // Each reads the result boxes of its model (configured object names):
    //   303 DEC_303: pay TOTAL, refund DEVOLVER, compensate COMPENSAR,
    //                interest INT_DEM, surcharge RECARGO
    //   310 DEC_310: TOTAL_DEUDA, none, RES_COMPENSAR, INT_DEMORA_1, RECARGO
    //   322 DEC_322: none (a group member never pays or refunds by itself)
    //   353 DEC_353: TOTAL_DEUDA, DEVOLVER, COMPENSAR, INTERESES, RECARGO
    //   390 DEC_390: TOT_DT, A_DEV, A_COMP, no interest or surcharge
    //   391 DEC_391: TOTAL_DEUDA_TRIBUTARIA, A_DEVOLVER, A_COMPENSAR,
    //                INTERESES_DEMORA_1, INTERESES_DEMORA_2 (its surcharge)
    // An amount is to pay or refund when strictly above 0. Another model code
    // shows "Modelo no tratado".

    // True when the return pays; the amount then goes into p_strValor as the
    // screens write it ("1.234,50"); otherwise p_strValor keeps its text.
    bool booAIngresar(const std::string& p_strModelo, const kovel::CollectionPtr& p_colDatos,
                      std::string& p_strValor);
    // True when the taxpayer has a bank account (CODENT not empty);
    // p_booImprimir tells whether the account goes on the form: the return
    // pays, or refunds (310 has no refund, 322 never prints). p_strTipo is
    // not read.
    bool booDatosBancarios(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                           bool& p_booImprimir);
    // PIE_PAG of the common object: the label before the account, a blank
    // and the four account parts zero-filled to 4, 4, 2 and 10 (a longer
    // part goes whole), joined by "-".
    void CalcularPiePagina(const kovel::CollectionPtr& p_colDatos);
    // Interest and surcharge of the return's model (0 and 0 for 322 and
    // 390); False when a run-time failure was met.
    bool booRecuperarIntereses_Recargo(const kovel::CollectionPtr& p_colDatos, kovel::Currency& p_curDemora,
                                       kovel::Currency& p_curRecargo);
    // SIN_ACT of the model's object, trimmed and upper-cased, is "X".
    bool booMarcaSinActividad(const std::string& p_strModelo, const kovel::CollectionPtr& p_colDatos);
    // The filing limit: an amount to pay above 99,999,999.99 is filed only
    // when the return compensates something or the taxpayer has a bank
    // account. When it is not, one text (the message, and the
    // identification in parentheses on a new line when there is one) goes at
    // the end of p_colErrores and the result is False. The model objects are
    // found under their fixed names DEC_303 ... DEC_391.
    bool booValidarResultadoIngresarCP(const std::string& p_strModelo, const kovel::CollectionPtr& p_colDatos,
                                       const kovel::CollectionPtr& p_colErrores, const std::string& p_strDatos = "");

    // ---- Heading, module, season and prorrata services ----
    // Module p_intMod of a heading in "EPIG_310" or "EPIG_391" for a year
    // and period (the period's row before the "-" row): True when found; a
    // module worth 0 sets p_booDesHab (never cleared here); p_booIndCorr is
    // the heading's correction mark; p_strCodigo the module's code.
    bool booPropiedadesModulo(const std::string& p_strEpigrafe, std::int16_t p_intMod, bool& p_booDesHab,
                              bool& p_booIndCorr, const std::string& p_strTabla, const std::string& p_strEjercicio,
                              const std::string& p_strPeriodo, std::string& p_strCodigo);
    bool booPropiedadesModulo(const std::string& p_strEpigrafe, std::int16_t p_intMod, bool& p_booDesHab,
                              bool& p_booIndCorr, const std::string& p_strTabla, const std::string& p_strEjercicio,
                              const std::string& p_strPeriodo);
    // Whether module 1 of the heading admits a correction index; False on
    // any failure.
    bool booIndiceCorrector(const std::string& p_strEpigrafe, const std::string& p_strTabla,
                            const std::string& p_strEjercicio, const std::string& p_strPeriodo);
    // The four keys "EPIG_SIMP_AGR", "EPIG_SIMP_NO_AGR_391",
    // "EPIG_SIMP_NO_AGR_310" and "EPIG_SIMP_NO_AGR_310_COM" make p_colDatos
    // the engine's shared list itself; a section appends its headings to
    // the caller's collection (created when there is none), never emptied
    // first.
    bool booListaEpigrafes(const std::string& p_strSeccion, kovel::CollectionPtr& p_colDatos,
                           bool p_booSinSeccion = false, bool p_booSoloSimp = false);
    // The code in the EPIGRAFES list ("EG") or in the list of a section or
    // list key; its description in the engine's language.
    bool booValEpigrafe(const std::string& p_strTipo, const std::string& p_strCod, std::string& p_strDes);
    std::string strDescripcionActividadEspecial(const std::string& p_strCodigo, const std::string& p_strExt,
                                                const std::string& p_strIdioma);
    // True when the 310 heading has a commission module; p_boo75 then tells
    // whether it is module 1.
    bool booEpiEspecial75(const std::string& p_strEpigrafe, bool& p_boo75, const std::string& p_strPeriodo);
    // The taxpayer's main activity is a simplified heading (or "000000").
    bool booActPrincipalSimpl(const kovel::CollectionPtr& p_colDatos);
    // The main activity is of the kinds expected and either p_strMarca is
    // "S" or the heading is the main activity's.
    bool booEsActividadPpal(const kovel::CollectionPtr& p_colDatos, bool p_booSA, bool p_booSNA,
                            const std::string& p_strEpigrafe, const std::string& p_strMarca);
    // Writes the main activity into the first row of a new 310 or 391
    // return (the commission row of a 310 heading whose commission module
    // is 1; the first agricultural row for an agricultural activity).
    void ActividadPrincipal_a_Simplificada(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto);
    // The season's description in the engine's language; "" when none.
    std::string strTemporada(std::int32_t p_lngCodigo, const std::string& p_strTabla);
    std::string strPorcentajeProrrataCalculado(kovel::Currency p_curImpTot, kovel::Currency p_curImpDed);

    // Validates one screen into the caller's list; the name is compared
    // exactly, and a name without a validation gives True.
    bool booValidarPantalla(const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strForm,
                            bool p_boo2Semestre2010, const kovel::CollectionPtr& p_colProrrata = nullptr,
                            const std::string& p_strModelo = "");

private:
    std::shared_ptr<clsControlEpigrafes> m_objCatalogoCargado;
};
