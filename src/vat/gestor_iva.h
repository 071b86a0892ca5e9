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

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;
class clsInterfazAlmacDAO36;
class clsGestorMensajes;
class clsListaErrores;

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
    void TraspasarDeclarante_Declaracion(const std::string& p_strCampoDte, const std::string& p_strCampoDcion,
                                         const kovel::CollectionPtr& p_colDatos);

    // Validates one screen into the caller's list; the name is compared
    // exactly, and a name without a validation gives True.
    bool booValidarPantalla(const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strForm,
                            bool p_boo2Semestre2010, const kovel::CollectionPtr& p_colProrrata = nullptr,
                            const std::string& p_strModelo = "");
};
