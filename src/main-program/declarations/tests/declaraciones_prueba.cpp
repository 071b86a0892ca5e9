// The declaration tests' environment and return helpers.
#include "declaraciones_prueba.h"

#include "main-program/startup/motor.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

namespace pruebas_declaraciones {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// The managers of the whole run, loaded from the generated read database
// once, and again when a test that ran the program's own end (which
// releases them) came in between; a failure is reported by every test.
std::string& fallaCarga()
{
    // Both statics outlive the single test, so the load's outcome is shared by all tests of the
    // process. An empty text means that every manager loaded; otherwise the text names the step
    // that stopped.
    static std::string fallo;
    static bool cargados = false;
    // The flag alone is not enough: a null pointer among these five means they were released, or
    // that an earlier load stopped before reaching them, and the whole load is run again. When
    // only the VAT step failed, all five are set and the stored text is returned without another
    // try.
    if (cargados && KOVEL_MAIN::objBDLectura && KOVEL_MAIN::objGestorObjetos && KOVEL_MAIN::objGestorConexSQL &&
        KOVEL_MAIN::objGestorMensajes && KOVEL_MAIN::colListas)
        return fallo;
    cargados = true;
    // The lambda is called at once so that the first failing step can leave with its name. The
    // order matters: the objects are read through the connection opened just before, and the
    // connections manager receives that same read database.
    fallo = [] {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true))
            return std::string("read database");
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS"))
            return std::string("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura))
            return std::string("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        // The answer is a variant value; one that does not convert to a boolean counts as a
        // failure.
        if (!objGestorMensajes->booInicializar(lectura, "CON", "CON").toBool().value_or(false))
            return std::string("messages");
        colListas = Collection::create();
        if (!booCargarListas())
            return std::string("code lists");
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA())
            return std::string("VAT engine");
        return std::string();
    }();
    return fallo;
}

} // namespace

ConDeclaraciones::ConDeclaraciones()
{
    const std::string fallo = fallaCarga();
    // Fatal assertions cannot be used in a constructor, so this is an EXPECT and construction
    // carries on after a failed load.
    EXPECT_EQ(fallo, "") << "the managers did not load";
    m_trabajo = kovel::testing::copyOfWorkDatabase(m_carpeta);
    KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_trabajo, false, false));
    ejecutar(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + kNif + "', 'Kovel, S.A.')");
    KOVEL_MAIN::boo2Semestre2010 = false;
    // Drops whatever was recorded during set-up, so a test that counts boxes sees only those of
    // its own body.
    m_cajas.clear();
}

// The body runs before the members are destroyed, so the fixture gives up its hold on the work
// database while the scratch folder still exists. The read managers are left in place for the next
// test.
ConDeclaraciones::~ConDeclaraciones()
{
    KOVEL_MAIN::objBDEscritura.reset();
}

CollectionPtr ConDeclaraciones::declarante(const std::string& nif)
{
    auto d = Collection::create();
    KOVEL_MAIN::objGestorObjetos->booCrearObjeto("DECLARANTE", d);
    KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Value(nif), d);
    KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_RES", Value("S"), d);
    return d;
}

// The model has to be set before booNUEVA, which picks the members of the record by it, and
// DECLARACION can only be written after booNUEVA has added it. The key therefore goes in twice,
// into `decl` and into the record. The numbering comes last because it searches by that key; with
// nothing stored under it the sequence is 1.
CollectionPtr ConDeclaraciones::nueva(clsDeclaracion& decl, const std::string& modelo, std::int32_t ejercicio,
                                      const std::string& periodo, const CollectionPtr& dte)
{
    auto datos = Collection::create();
    datos->add(dte ? dte : declarante(), "DECLARANTE");
    decl.strModelo(modelo);
    decl.lngEjercicio(ejercicio);
    decl.strPeriodo(periodo);
    decl.strNif(dte ? dte->item("NIF").toText() : std::string(kNif));
    EXPECT_TRUE(decl.booNUEVA(datos));
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto dcion = datos->collection("DECLARACION");
    o.AsignarValor("DECLARACION", "MODELO", Value(modelo), dcion);
    o.AsignarValor("DECLARACION", "EJERCICIO", Value(ejercicio), dcion);
    o.AsignarValor("DECLARACION", "PERIODO", Value(periodo), dcion);
    decl.CalcularSecuencia(datos);
    return datos;
}

void ConDeclaraciones::guardar(clsDeclaracion& decl, const CollectionPtr& datos, bool alta)
{
    bool copia = false;
    // A failed ASSERT leaves only this function: the test is marked as failed, but its body goes
    // on after the call. The recorded boxes are printed because they tell why the save was
    // refused.
    ASSERT_TRUE(decl.booMEM_BAS(datos, alta, "C", copia)) << ::testing::PrintToString(cajas());
}

// Only the taxpayer and DECLARACION of `datos` are handed over, as the key to look for. The result
// starts from an empty collection and is returned even when `bien` is false, so a test can look at
// what a partial load did read.
CollectionPtr ConDeclaraciones::cargar(clsDeclaracion& decl, const CollectionPtr& datos, bool& bien)
{
    auto cargados = Collection::create();
    bien = decl.booBAS_MEM(cargados, datos->collection("DECLARANTE"), datos->collection("DECLARACION"));
    return cargados;
}

void ConDeclaraciones::ejecutar(const std::string& sql)
{
    kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb, sql);
}

std::string ConDeclaraciones::valor(const std::string& sql)
{
    return kovel::testing::scalar(*KOVEL_MAIN::objBDEscritura->Dtb, sql).toText();
}

long ConDeclaraciones::filas(const std::string& tabla)
{
    return kovel::testing::countRows(*KOVEL_MAIN::objBDEscritura->Dtb, tabla);
}

std::vector<std::string> ConDeclaraciones::cajas() const
{
    std::vector<std::string> r;
    for (const auto& c : m_cajas.boxes())
        r.push_back(c.title + "|" + c.text);
    return r;
}

void SeriesFacturas(const CollectionPtr& datos)
{
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    const auto facturas = datos->collection("FACTURAS");
    o.AsignarValor("FACTURAS", "EMI_SERIE_01", Value("A"), facturas);
    o.AsignarValor("FACTURAS", "EMI_INICIO_01", Value(std::int32_t(1)), facturas);
    o.AsignarValor("FACTURAS", "EMI_FIN_01", Value(std::int32_t(120)), facturas);
    o.AsignarValor("FACTURAS", "REC_SERIE_01", Value("R"), facturas);
    o.AsignarValor("FACTURAS", "REC_INICIO_01", Value(std::int32_t(1)), facturas);
    o.AsignarValor("FACTURAS", "REC_FIN_01", Value(std::int32_t(80)), facturas);
}

bool SoloMemoria(const std::string& objeto, const std::string& propiedad)
{
    // The comparison is by content, since one side is a std::string. The reason text of each entry
    // is for the reader and takes no part.
    for (const auto& [o, p, porque] : kSoloMemoria)
        if (objeto == o && propiedad == p)
            return true;
    return false;
}

// The values follow from k = semilla * 1000 + position, so property 3 under seed 2 gets k = 2003.
// Properties whose memory type is not CUR, LNG or STR keep the value they had.
void Rellenar(const CollectionPtr& datos, const std::string& objeto, int semilla)
{
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto nombres = Collection::create();
    o.ObtenerListaPropiedades(objeto, nombres);
    auto instancia = datos->collection(objeto);
    int i = 0;
    for (const auto& n : *nombres) {
        const std::string p = n.value.toText();
        // Counted before the skips below, so leaving a property out does not shift the values of
        // those after it.
        ++i;
        if (objeto == "DECLARACION" && (p == "MODELO" || p == "EJERCICIO" || p == "PERIODO" || p == "SECUENCIA"))
            continue;
        if (SoloMemoria(objeto, p))
            continue;
        const std::string tipo = o.strTipoMemoria(objeto, p);
        const int largo = o.lngNumero(objeto, p);
        const int k = semilla * 1000 + i;
        // For k = 1001 a plain amount is 101001.32, or -101001.05 where negatives are admitted, as
        // k is odd. For k = 1002, a multiple of 3, it is 1234567891002.33. The decimals run from
        // 10 to 98, so there are always two digits.
        if (tipo == "CUR") {
            // Percentages stay percentages; one amount in three has 13
            // digits (the engine's sums of them stay within 13 digits).
            const std::int64_t unidades = o.strTipoDato(objeto, p) == "PORCENTAJE" ? 10 + k % 89
                                          : k % 3 == 0                             ? 1234567890000LL + k
                                                                                   : 100000LL + k;
            auto importe = *kovel::Currency::parse(std::to_string(unidades) + "." + std::to_string(10 + k % 89));
            if (o.booAdmiteNegativo(objeto, p) && k % 2 == 1)
                importe = *kovel::Currency::parse("-" + std::to_string(unidades) + ".05");
            o.AsignarValor(objeto, p, Value(importe), instancia);
        } else if (tipo == "LNG") {
            // The largest number of `largo` digits, capped at nine so that it fits in 32 bits.
            // With two digits the limit is 99, and k = 1001 gives 1 + 1001 % 99 = 12; the added 1
            // keeps the value from being zero.
            const std::int32_t tope = largo >= 9 ? 999999999 : static_cast<std::int32_t>(std::pow(10, largo) - 1);
            o.AsignarValor(objeto, p, Value(static_cast<std::int32_t>(1 + k % tope)), instancia);
        } else if (tipo == "STR") {
            std::string t = largo <= 1 ? std::string(1, static_cast<char>('A' + k % 26))
                                       : "O'K " + std::to_string(k) + " \"Kovel\" " + p;
            // The cut can fall just after a blank: a length of 4 leaves "O'K " and the trim makes
            // it "O'K".
            t = kovel::text::rtrim(kovel::text::left(t, largo));
            o.AsignarValor(objeto, p, Value(t), instancia);
        }
    }
}

std::vector<std::string> Diferencias(const CollectionPtr& a, const CollectionPtr& b, const std::string& objeto)
{
    std::vector<std::string> r;
    auto ia = a->collection(objeto);
    auto ib = b->collection(objeto);
    for (const auto& e : *ia) {
        if (SoloMemoria(objeto, e.key))
            continue;
        const Value* otro = ib->find(e.key);
        const std::string va = e.value.toText();
        const std::string vb = otro ? otro->toText() : std::string("<none>");
        if (va != vb)
            r.push_back(objeto + "." + e.key + ":" + va + "/" + vb);
    }
    return r;
}

// The text must be a valid amount, because the parse result is dereferenced without a check.
kovel::Currency Importe(const std::string& texto)
{
    return *kovel::Currency::parse(texto);
}

} // namespace pruebas_declaraciones
