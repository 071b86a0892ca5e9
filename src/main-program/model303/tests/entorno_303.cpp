// The model 303 screen tests' environment.
#include "entorno_303.h"

#include "main-program/model303/pantallas_303.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/pantallas.h"

#include "common/widgets/controls.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QApplication>

#include <algorithm>

namespace pruebas303 {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Loads the managers as the start-up does; the failing step, or "".
std::string cargarGestores303()
{
    using namespace KOVEL_MAIN;
    // The read database comes first because the later steps take its connection or its path. Each
    // step returns its name as soon as it fails, so the steps after it do not run on a half-loaded
    // program.
    const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
    objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
    if (!objBDLectura->booConectar(lectura, false, true)) return std::string("read database");
    objGestorObjetos = std::make_shared<clsgestorObjetos>();
    if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) return std::string("objects");
    objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
    if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) return std::string("connections");
    // The result is a Value, and one that holds no boolean counts as a failure.
    objGestorMensajes = std::make_shared<clsGestorMensajes>();
    if (!objGestorMensajes->booInicializar(lectura, "CON", "CON").toBool().value_or(false))
        return std::string("messages");
    // The loader of the code lists takes no argument, so the collection is put in its global
    // beforehand.
    colListas = Collection::create();
    if (!booCargarListas()) return std::string("code lists");
    pantallas::CrearGestorPantallas();
    if (!pantallas::booCargarGestorPantallas()) return std::string("screens");
    // The table names and the database path are set before booInicializar, which takes no
    // arguments and is the step that can fail.
    objGestorErrores = std::make_shared<clsGestorErrores>();
    objGestorErrores->strTablaErrores("LISTA_ERRORES");
    objGestorErrores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
    objGestorErrores->strTablaObjetos("OBJETOS");
    objGestorErrores->strBDL(lectura);
    if (!objGestorErrores->booInicializar()) return std::string("errors");
    // The objects are passed to the engine only if its own start succeeded, since the second call
    // is skipped when the first gives false.
    if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA()) return std::string("VAT engine");
    // Reached only when every manager has loaded; abrir then creates the forms by name.
    model303::RegistrarPantallas();
    return std::string();
}

// The managers this environment loaded are still the program's: a
// whole-program test of the same executable ends with the program's own
// end, which releases every manager (or its start-up puts its own in their
// place).
std::weak_ptr<clsgestorObjetos>& objetosCargados303()
{
    // A weak pointer, so that remembering the manager does not keep it alive: once the program
    // lets go of it, lock() gives null. A plain address could be matched by a later manager placed
    // at the same spot.
    static std::weak_ptr<clsgestorObjetos> objetos;
    return objetos;
}
bool gestores303Vigentes()
{
    using namespace KOVEL_MAIN;
    // The first test is needed because two null pointers compare equal: without it, a released
    // manager would pass as the remembered one. Comparing the object manager also detects a
    // start-up that has put its own in its place.
    return objGestorObjetos && objGestorObjetos == objetosCargados303().lock() && objBDLectura && objGestorConexSQL &&
           objGestorMensajes && colListas && objGestorPantallas && objGestorErrores && objGestorIVA;
}

// The managers are loaded once per process, and again when a program end
// has released them since; a failed load is not tried again.
std::string fallaCarga()
{
    static std::string fallo;
    static bool probada = false;
    // After a good load the empty text is returned while the managers are current, and they are
    // loaded again once released. After a failed load the same text comes back on each call, so
    // every test reports the step that failed.
    if (probada && (!fallo.empty() || gestores303Vigentes())) return fallo;
    probada = true;
    fallo = cargarGestores303();
    // Noted after the load, because the load itself replaces the object manager that later calls
    // are compared with.
    objetosCargados303() = KOVEL_MAIN::objGestorObjetos;
    return fallo;
}

} // namespace

// The text must be one that Currency::parse accepts, such as "150.49", as its result is used
// without a check.
kovel::Currency importeDe(const char* texto) { return *kovel::Currency::parse(texto); }

Entorno303::Entorno303()
{
    const std::string fallo = fallaCarga();
    // The check is an EXPECT because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    EXPECT_EQ(fallo, "") << "the managers did not load";
    // Each test writes to its own copy, so rows saved by one are not counted by the queries of
    // another.
    m_trabajo = kovel::testing::copyOfWorkDatabase(m_carpeta);
    KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_trabajo, false, false));
    // The taxpayer has the same NIF and name that nueva gives to its returns.
    kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                        std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + kNif + "', 'Kovel, S.A.')");
    // The flag is a global and would otherwise carry over from the test before.
    KOVEL_MAIN::boo2Semestre2010 = false;
    m_cajas.clear();
}

// This body runs before the members are destroyed, so the fixture gives up its connection to the
// work database while m_carpeta still exists.
Entorno303::~Entorno303() { KOVEL_MAIN::objBDEscritura.reset(); }

// Builds the data in the order the program needs it: the taxpayer first, then the new return
// around it, then the return's key and texts, and last its number. The result is the collection
// the screens work on, keyed by object name. Nothing here saves it.
CollectionPtr Entorno303::nueva(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                bool rdm)
{
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto dte = Collection::create();
    o.booCrearObjeto("DECLARANTE", dte);
    o.AsignarValor("DECLARANTE", "NIF", Value(kNif), dte);
    o.AsignarValor("DECLARANTE", "NOMBRE", Value("Kovel, S.A."), dte);
    o.AsignarValor("DECLARANTE", "SIT_TRIB_RES", Value("S"), dte);
    auto datos = Collection::create();
    datos->add(dte, "DECLARANTE");
    // Each call replaces m_decl, and abrir hands the current one to the form. A test must
    // therefore open a return's screens before it creates the next return.
    m_decl = std::make_shared<clsDeclaracion>();
    m_decl->strModelo(modelo);
    m_decl->lngEjercicio(ejercicio);
    m_decl->strPeriodo(periodo);
    m_decl->strNif(kNif);
    // Only DECLARANTE is in the collection at this point; the call adds the DECLARACION object
    // that the next line fetches.
    EXPECT_TRUE(m_decl->booNUEVA(datos));
    auto dcion = datos->collection("DECLARACION");
    // The same key was given to m_decl above; here it goes into the data, where the objects'
    // properties are read.
    o.AsignarValor("DECLARACION", "MODELO", Value(modelo), dcion);
    o.AsignarValor("DECLARACION", "EJERCICIO", Value(ejercicio), dcion);
    o.AsignarValor("DECLARACION", "PERIODO", Value(periodo), dcion);
    o.AsignarValor("DECLARACION", "RDM", Value(rdm ? "S" : "N"), dcion);
    o.AsignarValor("DECLARACION", "SIT_TRIB_CAS", Value("Residente en Norvela"), dcion);
    o.AsignarValor("DECLARACION", "SIT_TRIB_EUS", Value("Norvelan egoiliarra"), dcion);
    o.AsignarValor("DECLARACION", "PER_DES", Value("Periodo " + periodo), dcion);
    // The dates are the same whatever the period, so a return of period 1 carries them too and no
    // test should draw on them for its period.
    o.AsignarValor("DECLARACION", "FEC_INI", Value("01/07/2010"), dcion);
    o.AsignarValor("DECLARACION", "FEC_FIN", Value("30/09/2010"), dcion);
    o.AsignarValor("DECLARANTE", "ACT_EPI", Value("45300"), dte);
    o.AsignarValor("DECLARANTE", "ACT_DES", Value("Epígrafe 45300"), dte);
    // The number is worked out last, when model, year and period are already in the data.
    m_decl->CalcularSecuencia(datos);
    return datos;
}

std::unique_ptr<FrmPantallaModelo> Entorno303::abrir(const std::string& formulario, const CollectionPtr& datos,
                                                     bool alta, const std::string& idioma)
{
    auto f = pantallas_modelo::Crear(formulario);
    EXPECT_TRUE(f) << formulario;
    // An unknown form name is reported above and gives the caller a null pointer, which it has to
    // check before using the form.
    if (!f) return f;
    // All four are set before show(), because showing the form runs its set-up, which works from
    // them.
    f->objDeclaracion = m_decl;
    f->colDatos = datos;
    f->booALTA = alta;
    f->strIdioma = idioma;
    f->show();
    // Handles the events that showing has queued, so that the caller finds the screen settled.
    QApplication::processEvents();
    return f;
}

QWidget* Entorno303::control(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad)
{
    // Stays null when the screen has no control for the property, and the cast passes the null on.
    // The lookup uses the form's current screen key, so one form can give different controls for
    // different models.
    QObject* c = nullptr;
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(&f, f.strPantalla(), objeto, propiedad, c);
    return qobject_cast<QWidget*>(c);
}

void Entorno303::teclear(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad,
                         const std::string& texto)
{
    QWidget* c = control(f, objeto, propiedad);
    // This leaves only the helper: the failure is recorded, but the calling test goes on to its
    // next line.
    ASSERT_NE(c, nullptr) << objeto << "." << propiedad;
    kovel::controls::setText(c, texto);
    // Setting the text alone does not count as leaving the box. Calling LostFocus by name runs
    // what the screen does on leaving, without the keyboard focus having to move.
    QMetaObject::invokeMethod(c, "LostFocus");
}

std::string Entorno303::texto(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad)
{
    QWidget* c = control(f, objeto, propiedad);
    // The marker tells a missing control from an empty box, which gives "".
    return c ? kovel::controls::text(c) : std::string("<none>");
}

bool Entorno303::habilitada(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad)
{
    QWidget* c = control(f, objeto, propiedad);
    // A missing control also gives false, so an expected false does not show by itself that the
    // box exists.
    return c && kovel::controls::enabled(c);
}

kovel::Currency Entorno303::importe(const CollectionPtr& datos, const std::string& objeto,
                                    const std::string& propiedad)
{
    kovel::Currency c;
    // The object's name serves twice, for its definition and as its key in the collection, as it
    // does in valor and asignar.
    KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, c, datos->collection(objeto));
    return c;
}

std::string Entorno303::valor(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad)
{
    std::string s;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, s, datos->collection(objeto));
    return s;
}

void Entorno303::asignar(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad,
                         const Value& v)
{
    // Writes straight to the data without passing through a box, so no leaving of a box is
    // involved. Tests use it to prepare values before the screen is opened.
    KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, v, datos->collection(objeto));
}

std::string Entorno303::consulta(const std::string& sql)
{
    // Reads the test's own work database, where filas reads the shared read database.
    return kovel::testing::scalar(*KOVEL_MAIN::objBDEscritura->Dtb, sql).toText();
}

std::vector<std::string> Entorno303::cajas() const
{
    std::vector<std::string> v;
    for (const auto& b : m_cajas.boxes()) v.push_back(b.title + "|" + b.text);
    return v;
}

std::vector<Fila> filas(const std::string& sql)
{
    std::vector<Fila> resultado;
    kovel::db::DbError error;
    auto rs = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    EXPECT_TRUE(rs) << error.description;
    // The failure is already recorded above, so a query that cannot run does not pass for one that
    // found nothing, even where a caller expects no rows.
    if (!rs) return resultado;
    for (; !rs->eof(); rs->moveNext()) {
        Fila f;
        // All values become text, which is why callers turn INDICE back into a number. Callers
        // read columns with at(), which throws on a name the query did not select.
        for (int i = 0; i < rs->fieldCount(); ++i) f[rs->fieldName(i)] = rs->field(rs->fieldName(i)).toText();
        resultado.push_back(f);
    }
    return resultado;
}

// Quotes inside the text are not doubled, so it suits keys and names without an apostrophe.
std::string q(const std::string& s) { return "'" + s + "'"; }

std::map<std::string, std::string> numerosMostrados(QWidget* f, const std::string& clave,
                                                    const std::vector<std::string>& controles)
{
    std::map<std::string, std::string> r;
    std::vector<QWidget*> numeros;
    // Collects the visible number labels once; each bound box is then matched against this list by
    // position.
    for (QWidget* w : kovel::controls::controlsOf(f))
        if (kovel::controls::nameOf(w) == "lblCte" && w->isVisibleTo(f)) numeros.push_back(w);
    for (const auto& b : filas("SELECT CONTROL, INDICE, OBJETO, PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = " + q(clave))) {
        if (b.at("CONTROL") == "lblDat") continue;
        if (!controles.empty() && std::find(controles.begin(), controles.end(), b.at("CONTROL")) == controles.end())
            continue;
        QWidget* c = kovel::controls::tryFind(f, b.at("CONTROL"), std::stol(b.at("INDICE")));
        // Visibility is judged relative to the form, so a control counts unless it, or a container
        // between it and the form, is hidden.
        if (!c || !c->isVisibleTo(f)) continue;
        // Boxes and labels may sit in different containers, so both are converted to the form's
        // coordinates before they are compared.
        const QRect caja(c->mapTo(f, QPoint(0, 0)), c->size());
        QWidget* mejor = nullptr;
        int distancia = 1 << 30;
        for (QWidget* n : numeros) {
            const QRect rn(n->mapTo(f, QPoint(0, 0)), n->size());
            // A label qualifies if its middle lies within the box's height and it ends no further
            // right than the box begins. For a box with left 200, top 100 and height 20, labels
            // centred at 110 and ending at 150 and 190 both qualify; the second wins with distance
            // 10 against 50.
            if (rn.center().y() < caja.top() || rn.center().y() > caja.bottom() || rn.right() > caja.left()) continue;
            if (caja.left() - rn.right() < distancia) {
                distancia = caja.left() - rn.right();
                mejor = n;
            }
        }
        // A box without a label on its line gets no entry. If a property is bound to several
        // controls, the last row that finds a label sets the number.
        if (mejor) r[b.at("OBJETO") + "." + b.at("PROPIEDAD")] = kovel::controls::caption(mejor);
    }
    return r;
}

void comprobarFilasDeVentana(QWidget* f, const std::string& clave, const std::string& idioma,
                             const std::vector<std::string>& conRotulo, const std::vector<std::string>& rotulados)
{
    namespace ctl = kovel::controls;
    auto esta = [](const std::vector<std::string>& v, const std::string& n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    for (const auto& r : filas("SELECT CONTROL, INDICE, OBJETO, PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = "
                               + q(clave))) {
        // An EXPECT, so that one run lists every missing control and not just the first.
        EXPECT_NE(ctl::tryFind(f, r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
            << r.at("CONTROL") << "(" << r.at("INDICE") << ") bound to " << r.at("OBJETO") << "."
            << r.at("PROPIEDAD");
    }
    for (const auto& r : filas("SELECT CONTROL, INDICE, TIPOCONTROL FROM DEFINICIONES_PAN WHERE PANTALLA = "
                               + q(clave) + " AND TIPOCONTROL <> 'FORM'")) {
        EXPECT_NE(ctl::tryFind(f, r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
            << "caption of " << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
    }
    // The window shows the definitions' texts, not the form's placeholders.
    for (QWidget* w : ctl::controlsOf(f)) {
        const std::string nombre = ctl::nameOf(w);
        if (!esta(conRotulo, nombre) || !w->isVisibleTo(f)) continue;
        const std::string t = ctl::caption(w);
        if (t.empty()) continue;   // the empty labels of the design
        const std::string indice = std::to_string(ctl::indexOf(w));
        // The names in rotulados skip the query and are held to their caption row even when bound.
        // For the other names, one binding is enough to treat the text as a value.
        if (!esta(rotulados, nombre)
            && !filas("SELECT 1 AS X FROM INTERFACES_PAN WHERE PANTALLA = " + q(clave) + " AND CONTROL = " + q(nombre)
                      + " AND INDICE = " + indice)
                    .empty())
            continue;              // a bound value, not a caption
        const auto def = filas("SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(clave)
                               + " AND CONTROL = " + q(nombre) + " AND INDICE = " + indice);
        // The row is read just below, so this must stop the helper; the controls after the first
        // one without a single caption row are then not checked.
        ASSERT_EQ(def.size(), 1u) << nombre << "(" << indice << ") has no caption row";
        // "E" compares with DES_EUS and any other language with DES_CAS. Both texts must be filled
        // whichever language is open.
        EXPECT_EQ(t, def[0].at(idioma == "E" ? "DES_EUS" : "DES_CAS"));
        EXPECT_NE(def[0].at("DES_CAS"), "");
        EXPECT_NE(def[0].at("DES_EUS"), "");
    }
}

} // namespace pruebas303
