// The three attached documents: what they share, and the row that tells
// each apart (see documento.h).
#include "attachments/documento.h"

#include "attachments/gestor_periodos.h"
#include "attachments/principal.h"
#include "attachments/validaciones.h"
#include "attachments/varglobal.h"
#include "attachments/windows/ventanas_principales.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "sql/gestor_conex_sql.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

// The rows are filled by position, so the values must follow the field order of TipoDocumento.
// booBAS_MEM relies on the two persons' connections closing the list: here there are six, so the
// taxpayer is at index 4 and the representative at 5.
const TipoDocumento kRequerimiento{
    "REQ", "CONTESTACION", "CONT_", "CONT_CON_", "CONT_REP_", "REQUERIMIENTO",
    {"CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_ALEGACION", "REQ_DOCUMENTACION",
     "PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ"},
    "F_REQ_PERSONAS", 3, false, "CONT_CON_ALEG", "CONT_CON_DOC",
    "Mostrar Requerimiento", "Nuevo Requerimiento", "(Requerimiento) BAS->MEM", "MEM->BAS", "VALIDAR Requerimiento",
    "Tratar"};

// The property names are built as prefix plus field: RECT_ with SECUENCIA gives RECT_SECUENCIA,
// RECT_CON_ with NIF gives RECT_CON_NIF. A prefix changed here must match the properties of the
// object RECTIFICACION.
const TipoDocumento kRectificacion{
    "REC", "RECTIFICACION", "RECT_", "RECT_CON_", "RECT_REP_", "RECTIFICACION",
    {"CABECERA_RECTIFICACION", "ESCRITO_RECTIFICACION", "REC_ALEGACION", "REC_DOCUMENTACION",
     "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC"},
    "F_REC_PERSONAS", 4, false, "RECT_CON_ALEG", "RECT_CON_DOC",
    "Mostrar Rectificación", "Nueva Rectificación", "(Rectificación) BAS->MEM", "MEM->BAS", "VALIDAR Rectificación",
    "Obtener valores calculados"};

// Seven connections here, so the persons sit at indices 5 and 6. The true after the message code
// makes Mostrar keep the model, booValidar run the bank, act and guarantee checks, and Tratar turn
// the marks.
const TipoDocumento kRecurso{
    "REP", "RECURSO", "RECU_", "RECU_REC_", "RECU_REP_", "RECURSO",
    {"RECURSO_REPOSICION", "RECURSO_IDENTIFICACION", "RECURSO_SOLICITUD", "RECURSO_ALEGACION",
     "RECURSO_DOCUMENTACION", "PERSONA_RECURRENTE_RECURSO", "PERSONA_REPRESENTANTE_RECURSO"},
    "F_RECU_PERSONAS", 2, true, "RECU_ALEGACION", "RECU_DOC",
    "Mostrar Recurso", "Nuevo Recurso", "(Recurso) BAS->MEM", "(Recurso)MEM->BAS", "VALIDAR Recurso", "Tratar"};

namespace {

// The flags of the appeal that print as marks, in the order they are turned.
constexpr const char* kMarcasRecurso[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                          "RECU_COMPENSA",    "RECU_SANCION",   "RECU_OTROS",    "RECU_DEPOSITO",
                                          "RECU_AVAL",        "RECU_FIANZA",    "RECU_SEGURO"};

// The text starts empty and is filled through the reference, so a value that is not written reads
// the same as a blank one. booBAS_MEM and Tratar count on this when they test for empty.
std::string valorTexto(const std::string& p_strObjeto, const std::string& p_strPropiedad, const CollectionPtr& p_obj)
{
    std::string s;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, s, p_obj);
    return s;
}

} // namespace

// m_tipo is a reference, not a copy: the row handed in must outlive the document. The three rows
// above have static storage, so they do.
clsDocumento::clsDocumento(const TipoDocumento& p_tipo)
    : objPeriodo(std::make_shared<clsGestorPeriodos>()), m_tipo(p_tipo), m_colContribuyente(Collection::create()),
      m_colRepresentante(Collection::create())
{
}

clsDocumento::~clsDocumento() = default;

void clsDocumento::AsignarCampo(const char*, const char* p_strClave, const std::string& p_str, bool p_booRepre)
{
    ErrorTrap trap;
    if (p_booRepre) {
        // The flag goes up before the add and outside the trap, so it tells that a value was
        // offered, not that it was stored. Mostrar looks only at this flag to decide whether to
        // call CrearCamposPersona for the collection.
        m_booRepresentanteAsignado = true;
        trap.step("AsignarCampo", [&] { m_colRepresentante->add(Value(p_str), p_strClave); });
    } else {
        m_booContribuyenteAsignado = true;
        trap.step("AsignarCampo", [&] { m_colContribuyente->add(Value(p_str), p_strClave); });
    }
}

// These must be called before the show operation, which hands both collections to the main window.
// A field that is not assigned adds no key here, rather than a key with an empty text.
void clsDocumento::AsignarNIF(const std::string& p, bool r) { AsignarCampo("Asignar Nif", "NIF", p, r); }
void clsDocumento::AsignarNombre(const std::string& p, bool r) { AsignarCampo("Asignar Nombre", "NOM", p, r); }
void clsDocumento::AsignarDomicilio(const std::string& p, bool r) { AsignarCampo("Asignar domicilio", "VIA", p, r); }
void clsDocumento::AsignarNumero(const std::string& p, bool r) { AsignarCampo("Asignar número", "NUM", p, r); }
void clsDocumento::AsignarPiso(const std::string& p, bool r) { AsignarCampo("Asignar Piso", "PISO", p, r); }
void clsDocumento::AsignarEscalera(const std::string& p, bool r) { AsignarCampo("Asignar Escalera", "ESC", p, r); }
void clsDocumento::AsignarPuerta(const std::string& p, bool r) { AsignarCampo("Asignar Puerta", "PTA", p, r); }
void clsDocumento::AsignarCPO(const std::string& p, bool r) { AsignarCampo("Asignar CPO", "CPO", p, r); }
void clsDocumento::AsignarMunicipio(const std::string& p, bool r) { AsignarCampo("Asignar municipio", "MUN", p, r); }
void clsDocumento::AsignarProvincia(const std::string& p, bool r) { AsignarCampo("Asignar provincia", "PRO", p, r); }
void clsDocumento::AsignarTelefono(const std::string& p, bool r) { AsignarCampo("Asignar Teléfono", "TEL", p, r); }
void clsDocumento::AsignarEmail(const std::string& p, bool r) { AsignarCampo("Asignar email", "EMAIL", p, r); }

void clsDocumento::CalcularSecuencia()
{
    ErrorTrap trap;
    // Set to zero before the query, so a failure cannot leave the number of an earlier document in
    // place.
    lngSecuencia = 0;
    trap.step("Calcular secuencia", [&] {
        auto filas = Collection::create();
        // MAX without GROUP BY gives one row, whose first column is the highest number: with 41
        // stored, the new document gets 42. The number is computed but not reserved, so an INSERT
        // can still meet a duplicate key; booMEM_BAS deals with that case.
        if (objBD->booRecuperarDatosSQL(std::string("SELECT MAX(SECUENCIA) FROM ") + m_tipo.strTabla, filas, false) &&
            filas->count() > 0)
            lngSecuencia = static_cast<std::int32_t>(kovel::leadingNumber(filas->collection(1)->item(1).toText())) + 1;
    });
}

void clsDocumento::Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas)
{
    // When the start-up fails nothing is shown and Finalizar is not called. Once it succeeds, the
    // results of the steps below are not looked at, so a trapped failure in one of them still
    // leads to Finalizar.
    if (!booInicializar(p_booPruebas, m_tipo.strCodigo, p_strIdioma, *this)) return;
    ErrorTrap trap;
    const char* titulo = m_tipo.strTituloMostrar;
    trap.step(titulo, [&] { CalcularSecuencia(); });
    trap.step(titulo, [&] {
        // This comes before the window opens because the window receives these same two
        // collections. A person of whom nothing was assigned is left as an empty collection.
        if (m_booContribuyenteAsignado) CrearCamposPersona(m_colContribuyente);
        if (m_booRepresentanteAsignado) CrearCamposPersona(m_colRepresentante);
    });
    // Tratar reads the kept model to decide about the office for 200 and 220. In the other two
    // documents m_strModelo stays empty.
    if (m_tipo.booRecurso) m_strModelo = p_strModelo;
    trap.step(titulo, [&] {
        // The window gets only the first character of the language, the form in which the code
        // compares it with "E". An empty language stays empty, since substr accepts position 0 of
        // an empty string.
        MostrarVentanaPrincipal(*this, m_colContribuyente, m_colRepresentante, p_strIdioma.substr(0, 1), p_strModelo);
    });
    Finalizar();
}

bool clsDocumento::booNuevo(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    // The caller's collection is emptied and refilled in place, so whoever already holds the
    // pointer sees the new object. Items count from 1, and removing the first one until none is
    // left empties it.
    trap.step(m_tipo.strTituloNuevo, [&] {
        while (p_colDatos->count() > 0) p_colDatos->remove(1);
        objGestorObjetos->booCrearObjeto(m_tipo.strObjeto, p_colDatos);
    });
    return trap.ok();
}

// Builds a fresh object, gives it the sequence and lets each connection add its part to
// p_colDatos. On failure it returns false but takes nothing back, so p_colDatos may hold a partly
// loaded document.
bool clsDocumento::booBAS_MEM(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = m_tipo.strTituloBAS_MEM;
    const auto& conexiones = m_tipo.colConexiones;
    auto objeto = Collection::create();
    bool error = false;
    // The connections receive only p_colDatos, so the object and its SECUENCIA must be in it
    // before the first one is read. p_colDatos must not hold an object under this name yet: the
    // repeated key would be refused and the load would end with false.
    if (!trap.step(titulo, [&] {
            booNuevo(objeto);
            p_colDatos->add(objeto, m_tipo.strObjeto);
            objGestorObjetos->AsignarValor(m_tipo.strObjeto, std::string(m_tipo.strPrefijo) + "SECUENCIA",
                                           Value(lngSecuencia), objeto);
        }))
        error = true;
    const int n = static_cast<int>(conexiones.size());
    // The persons come last because their tax numbers are read from the object that the earlier
    // connections fill. With six connections, a blank taxpayer number stops at index 4 and so
    // skips the representative too; a blank representative number stops at 5. Neither stop is an
    // error, and the result stays true.
    for (int i = 0; i < n && !error; ++i) {
        // Persons are read only for a tax number the document holds.
        if (i == n - 2 && kovel::text::trim(valorTexto(m_tipo.strObjeto, std::string(m_tipo.strPrefijoPersona) + "NIF",
                                                       objeto)).empty())
            break;
        if (i == n - 1 && kovel::text::trim(valorTexto(m_tipo.strObjeto,
                                                       std::string(m_tipo.strPrefijoRepresentante) + "NIF", objeto))
                              .empty())
            break;
        bool leido = false;
        // A connection that answers false counts the same as one that fails in the trap, and the
        // loop condition then stops the remaining ones.
        if (!trap.step(titulo, [&] { leido = booRecuperarDatosConexion(conexiones[i], p_colDatos); }) || !leido)
            error = true;
    }
    return !error;
}

// Stores the part of the document that belongs to one connection. The steps go from stamping the
// sequence to checking the long texts, generating the statement and running it; an error skips
// what follows. A false result leaves booPrimeraVez as it was.
bool clsDocumento::booMEM_BAS(const CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                              const std::string& p_strConexion, bool p_booAlta, bool p_booPersona)
{
    ErrorTrap trap;
    const char* titulo = m_tipo.strTituloMEM_BAS;
    bool error = false;
    auto sentencias = Collection::create();
    // Clears the list on each call, because a person save may generate twice: first the INSERT,
    // then the UPDATE. Without the clear, item 1 would still be the INSERT that has just failed.
    // An empty list counts as failure, so ejecutar can rely on item 1 being there.
    auto generar = [&](bool alta) {
        sentencias->clear();
        bool bien = false;
        trap.step(titulo, [&] {
            bien = alta ? objGestorConexSQL->booGenerarINSERT(p_strConexion, p_colDatos, *objGestorObjetos, sentencias)
                        : objGestorConexSQL->booGenerarUPDATE(p_strConexion, p_colDatos, *objGestorObjetos, sentencias);
        });
        return bien && sentencias->count() > 0;
    };
    auto ejecutar = [&] {
        bool bien = false;
        trap.step(titulo, [&] { bien = objBD->booEjecutarSQL(sentencias->item(1).toText(), true, false); });
        return bien;
    };
    // The sequence of this instance replaces whatever the object carries, so the statement is
    // generated for the document that is open and not for one loaded earlier.
    if (!trap.step(titulo, [&] {
            objGestorObjetos->AsignarValor(m_tipo.strObjeto, std::string(m_tipo.strPrefijo) + "SECUENCIA",
                                           Value(lngSecuencia), p_colDatos->collection(m_tipo.strObjeto));
        }))
        error = true;
    // The two long texts are stored whole or not at all: the windows stop
    // typing at their length, but a caller could hand in more, which the
    // statement would cut without a word.
    for (const char* prop : {m_tipo.strPropAlegacion, m_tipo.strPropDocumentacion}) {
        // The first text that is too long ends the loop, so the user gets one message at a time
        // and no statement is generated.
        if (error) break;
        trap.step(titulo, [&] {
            const Value* valor = p_colDatos->collection(m_tipo.strObjeto)->find(prop);
            const std::int32_t maximo = objGestorObjetos->lngNumero(m_tipo.strObjeto, prop);
            // A property that is absent, holds no text or has no positive maximum is not checked.
            // The return leaves only the lambda, so the loop goes on with the other text.
            if (!valor || !valor->asString() || maximo < 1) return;
            // Blanks at the ends do not count, and a text of exactly the maximum fits: with a
            // maximum of 500, 500 characters pass and 501 are refused.
            const long largo = kovel::text::len(kovel::text::trim(*valor->asString()));
            if (largo <= maximo) return;
            const std::string nombre = objGestorObjetos->strDescripcion(m_tipo.strObjeto, prop, p_strIdioma);
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo,
                               p_strIdioma == "E"
                                   ? "'" + nombre + "' testuak " + std::to_string(largo) + " karaktere ditu, eta " +
                                         std::to_string(maximo) + " baino ez dira sartzen: ez da gorde."
                                   : "El texto de '" + nombre + "' tiene " + std::to_string(largo) +
                                         " caracteres y sólo caben " + std::to_string(maximo) +
                                         ": no se ha guardado.");
            error = true;
        });
    }
    if (!error && !generar(p_booAlta)) error = true;
    if (!error && !ejecutar()) {
        // Asked straight after the failed execution, before another statement runs, since the
        // answer concerns that failure.
        if (!objBD->booClaveDuplicada()) {
            error = true;  // the database interface has shown its message
        } else if (!p_booPersona) {
            // Outside the persons a duplicate key is not turned into an UPDATE: the stored row
            // stays as it is and the user is told.
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "ZEV",
                               objGestorMensajes->strMensaje("CLS", 1, p_strIdioma));
            error = true;
        } else {
            // The person is already stored (another document, or a lookup
            // that failed): what the user typed replaces it, so nothing
            // typed is lost.
            if (!generar(false) || !ejecutar()) error = true;
        }
    }
    if (error) return false;
    if (p_booPersona) booPrimeraVez = false;
    return true;
}

// Runs the checks in order and stops at the first that fails, so the user sees one problem at a
// time. p_strCampo is written only when such a failure has recorded errors to show; otherwise it
// keeps the caller's value.
bool clsDocumento::booValidar(const CollectionPtr& p_colDatos, const std::string& p_strIdioma, std::string& p_strCampo,
                              const std::string& p_strForm)
{
    ErrorTrap trap;
    const char* titulo = m_tipo.strTituloValidar;
    clsValidaciones validaciones;
    auto errores = Collection::create();
    const std::string objeto = m_tipo.strObjeto;
    // With an empty p_strForm this is false, so checking the whole document leaves out the checks
    // tied to the persons window.
    const bool personas = p_strForm == m_tipo.strFormPersonas;
    std::string tituloMensajes;
    trap.step(titulo, [&] { tituloMensajes = objGestorMensajes->strMensaje("CLS", m_tipo.lngMensajeTitulo, p_strIdioma); });
    bool bien = true;
    std::string prop;
    // Runs one check unless an earlier one failed or its condition is false. A failure trapped
    // inside the check counts as not passed, but with nothing in errores there is no message to
    // build and MostrarError is not called.
    auto paso = [&](bool condicion, auto&& comprobar, bool devuelveCampo) {
        if (!bien || !condicion) return;
        // The checks share prop by reference, so it is emptied to keep a name left by one check
        // from reaching the next.
        prop.clear();
        bool pasa = true;
        if (!trap.step(titulo, [&] { pasa = comprobar(); })) pasa = false;
        if (pasa) return;
        bien = false;
        if (errores->count() == 0) return;
        std::string campo;
        bool respuesta = false;
        MostrarError(errores, objeto, p_strIdioma, tituloMensajes, campo, false, respuesta);
        if (devuelveCampo) p_strCampo = campo;
    };
    // For the answer to a requirement this is CONT_CON_NIF. Its presence is tested on its own
    // before the rest, so a missing tax number is reported ahead of a wrong one or of other
    // missing fields.
    const std::string nifContribuyente = std::string(m_tipo.strPrefijoPersona) + "NIF";
    paso(personas, [&] {
        if (validaciones.booCampoObligatorio(objeto, nifContribuyente, p_colDatos, errores)) return true;
        return false;
    }, true);
    paso(personas, [&] { return validaciones.booNIF_Correcto(objeto, prop, p_colDatos, errores, true); }, true);
    paso(true, [&] { return validaciones.booCamposObligatorios(objeto, prop, p_strForm, p_colDatos, errores); }, true);
    // The same check as two steps above with its last argument turned. It comes after the
    // mandatory fields, so a missing field is reported first.
    paso(personas, [&] { return validaciones.booNIF_Correcto(objeto, prop, p_colDatos, errores, false); }, true);
    paso(personas, [&] { return validaciones.booDatosRepresentanteCorrectos(objeto, prop, p_colDatos, errores); },
         true);
    // An empty p_strForm runs the act and guarantee checks but not the bank one; F_IDENTIFICACION
    // runs only the act check of these three. The act check passes false at the end, so its
    // failure leaves p_strCampo untouched.
    if (m_tipo.booRecurso) {
        paso(p_strForm == "F_RECU_PERSONAS",
             [&] { return validaciones.booDatosBancarios_Correctos(objeto, prop, p_colDatos, errores); }, true);
        paso(p_strForm == "F_IDENTIFICACION" || p_strForm.empty(),
             [&] { return validaciones.booActoRecurrido(prop, p_colDatos, errores); }, false);
        paso(p_strForm == "F_SOL_SUSPENSION" || p_strForm.empty(),
             [&] { return validaciones.booGarantia(prop, p_colDatos, errores); }, true);
    }
    // The warning asks: Yes lets the document go on.
    if (bien && p_strForm.empty()) {
        // Starts as true so that a trapped failure does not raise the question; the trap.ok() in
        // the result then refuses the document. The field named by MostrarError is not handed back
        // here.
        bool pasa = true;
        trap.step(titulo, [&] { pasa = validaciones.booAlegDocRellenas(objeto, prop, p_colDatos, errores); });
        if (!pasa && errores->count() > 0) {
            std::string campo;
            bool respuesta = false;
            MostrarError(errores, objeto, p_strIdioma, tituloMensajes, campo, true, respuesta);
            bien = respuesta;
        }
    }
    // A failure trapped anywhere above, even while fetching the title of the messages, makes the
    // result false although the checks themselves passed.
    return bien && trap.ok();
}

// Case and outer blanks are ignored, so " s " becomes "X". It must run once per loaded document:
// on a second pass "X" is no longer "S" and the mark would be blanked.
void clsDocumento::BooleanToCheck(const std::string& p_strPropiedad, const CollectionPtr& p_objRecurso)
{
    ErrorTrap trap;
    trap.step("BooleanToCheck", [&] {
        const std::string valor = kovel::text::ucaseTrim(valorTexto("RECURSO", p_strPropiedad, p_objRecurso));
        objGestorObjetos->AsignarValor("RECURSO", p_strPropiedad, Value(std::string(valor == "S" ? "X" : "")),
                                       p_objRecurso);
    });
}

void clsDocumento::Tratar(const CollectionPtr& p_colDatos, const std::string& p_strIdioma)
{
    ErrorTrap trap;
    const char* titulo = m_tipo.strTituloTratar;
    const std::string objeto = m_tipo.strObjeto;
    const std::string pre = m_tipo.strPrefijo;
    CollectionPtr obj;
    trap.step(titulo, [&] { obj = p_colDatos->collection(objeto); });
    // Without the document's object in p_colDatos there is nothing to prepare; the failed lookup
    // has already gone through the trap.
    if (!obj) return;
    auto asignar = [&](const std::string& prop, const std::string& valor) {
        trap.step(titulo, [&] { objGestorObjetos->AsignarValor(objeto, pre + prop, Value(valor), obj); });
    };
    // The marks are turned first because the office rule below compares RECU_LIQ_ING_DEV with "X",
    // not with "S".
    if (m_tipo.booRecurso)
        for (const char* marca : kMarcasRecurso) BooleanToCheck(marca, obj);
    asignar("PER_DES", strDescripcionPeriodo(valorTexto(objeto, pre + "PERIODO", obj), p_strIdioma));
    // The office is replaced unless the appeal says otherwise. With model 200 and RECU_LIQ_ING_DEV
    // stored as "N", the mark is now "" and the stored office stays. An office stored empty also
    // stays empty, whatever the model.
    bool organo = true;
    if (m_tipo.booRecurso) {
        if ((m_strModelo == "200" || m_strModelo == "220") && valorTexto(objeto, "RECU_LIQ_ING_DEV", obj) != "X")
            organo = false;
        if (valorTexto(objeto, "RECU_ORGANO", obj).empty()) organo = false;
    }
    if (organo) asignar("ORGANO", objPeriodo->strDescripcionOrgano(p_strIdioma));
    // The concept is overwritten with its own description. The lookup accepts either language, so
    // a text already translated is found again; one found in neither language becomes empty.
    asignar("CONC_IMP", objPeriodo->strDescripcionConcepto(valorTexto(objeto, pre + "CONC_IMP", obj), p_strIdioma));
}

// The subclass only picks the row and gives the protected Mostrar a public name; the behaviour
// stays in clsDocumento.
clsRequerimiento::clsRequerimiento() : clsDocumento(kRequerimiento) {}
void clsRequerimiento::MostrarRequerimiento(const std::string& i, const std::string& m, bool p) { Mostrar(i, m, p); }

clsRectificacion::clsRectificacion() : clsDocumento(kRectificacion) {}
void clsRectificacion::MostrarRectificacion(const std::string& i, const std::string& m, bool p) { Mostrar(i, m, p); }

clsRecurso::clsRecurso() : clsDocumento(kRecurso) {}
void clsRecurso::MostrarRecurso(const std::string& i, const std::string& m, bool p) { Mostrar(i, m, p); }

} // namespace adjuntos
