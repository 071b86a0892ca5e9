// Test support of the VAT engine (see motor_prueba.h).
#include "motor_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"

namespace motor_prueba {

namespace {

// Loads the shared read-only services once, builds declarations with typed boxes, and compares
// what a calculation leaves in them. A test's fixture first prepares an engine with those
// services; probar then makes a new declaration per case, fills it, runs the calculation and
// collects the differences. Values keep the type their object was created with, so text from the
// test tables is converted on the way in and amounts are compared as amounts on the way out.
Gestores cargarGestores()
{
    Gestores g;
    const std::string ruta = kovel::testing::builtDatabase("KOVELR09.MDB");
    g.objetos = std::make_shared<clsgestorObjetos>();
    // EXPECT records a failed load but lets the rest run, so the function still returns a full set
    // of managers.
    EXPECT_TRUE(g.objetos->booCargarGestorObjetos(kovel::testing::openBuilt("KOVELR09.MDB"), "OBJETOS"));
    g.lectura = std::make_shared<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(g.lectura->booConectar(ruta, false, true));
    g.mensajes = std::make_shared<clsGestorMensajes>();
    g.mensajes->booInicializar(ruta, "CON", "CON");
    auto listas = Collection::create();
    g.lectura->booAgregarLista("PERIODOS", "VALOR", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS", listas);
    // If the list was not added, an empty collection takes its place and the engine still gets a
    // valid pointer.
    g.periodos = listas->contains("PERIODOS") ? listas->collection("PERIODOS") : Collection::create();
    return g;
}

std::string texto(const Value& v)
{
    if (const auto* c = v.asCurrency())
        return c->toString();
    return v.toText();
}

// Whether the value reads as the expected text (amounts compared as amounts).
bool igual(const Value& v, const std::string& esperado)
{
    if (const auto* c = v.asCurrency()) {
        // Parsing the expected text makes 1.00 and 1 equal. Text that is no amount counts as a
        // difference.
        auto e = Currency::parse(esperado);
        return e && *e == *c;
    }
    return texto(v) == esperado;
}

} // namespace

const Gestores& gestores()
{
    // Loaded on the first call and shared by all later ones in the process, so tests must not
    // alter these managers.
    static const Gestores g = cargarGestores();
    return g;
}

void inicializarNombres(clsGestorIVA& motor)
{
    // These names must match the keys under which nuevaDeclaracion stores its objects, such as
    // DEC_303.
    motor.booInicializar("Titulo", "DECLARANTE", "DECLARACION", "DEC_303", "DEC_310", "DEC_390", "DEC_391",
                         "DEC_322", "DEC_353", "ENTIDAD_353", "LISTA_ENTIDADES", "FACTURAS", "CABECERA", false, 2010);
}

bool prepararMotor(clsGestorIVA& motor)
{
    const auto& g = gestores();
    inicializarNombres(motor);
    // Each call makes a new collection, so the engine's empty arguments are not one shared object.
    auto vacia = [] { return Collection::create(); };
    return motor.booPasarObjetos(g.objetos, g.lectura, g.mensajes, vacia(), vacia(), vacia(), vacia(), vacia(),
                                 g.periodos, vacia(), vacia());
}

CollectionPtr nuevaDeclaracion(const std::string& modelo)
{
    auto datos = Collection::create();
    std::vector<std::string> objetos{"DECLARANTE", "DECLARACION", "CABECERA", "DEC_" + modelo};
    // Only 390 and 391 get the invoice object; naming FACTURAS in a case for another model would
    // look for an object that was never added.
    if (modelo == "390" || modelo == "391")
        objetos.push_back("FACTURAS");
    for (const auto& o : objetos) {
        auto inst = Collection::create();
        EXPECT_TRUE(gestores().objetos->booCrearObjeto(o, inst)) << o;
        datos->add(inst, o);
    }
    poner(datos, {{"DECLARACION", "MODELO", modelo}});
    return datos;
}

void poner(const CollectionPtr& datos, const Casillas& casillas)
{
    for (const auto& c : casillas) {
        // A reference into the collection, so the assignments below change the declaration itself.
        Value& v = datos->collection(c.objeto)->item(c.propiedad);
        // The type already stored decides the conversion. Storing plain text in an amount box
        // would make asCurrency fail on the next read.
        if (v.asCurrency()) {
            auto importe = Currency::parse(c.valor);
            ASSERT_TRUE(importe) << c.valor;
            v = Value(*importe);
        } else if (v.asLong()) {
            // std::stol throws on text that does not start with a number, which fails the test.
            v = Value(static_cast<std::int32_t>(std::stol(c.valor)));
        } else {
            v = Value(c.valor);
        }
    }
}

std::string leer(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad)
{
    return texto(datos->collection(objeto)->item(propiedad));
}

std::vector<std::string> diferencias(const CollectionPtr& datos, const Casillas& esperadas)
{
    // All differing boxes are gathered, so one failed case shows them together and not just the
    // first.
    std::vector<std::string> d;
    for (const auto& c : esperadas) {
        const Value& v = datos->collection(c.objeto)->item(c.propiedad);
        if (!igual(v, c.valor))
            d.push_back(c.objeto + "." + c.propiedad + ": '" + texto(v) + "' (expected '" + c.valor + "')");
    }
    return d;
}

CollectionPtr copia(const CollectionPtr& datos)
{
    auto nueva = Collection::create();
    for (const auto& objeto : *datos) {
        // Each object gets a new inner collection. Adding the old pointer would leave both
        // declarations sharing it, and cambios would find nothing.
        auto inst = Collection::create();
        for (const auto& p : *objeto.value.objectAs<Collection>())
            inst->add(p.value, p.key);
        nueva->add(inst, objeto.key);
    }
    return nueva;
}

std::vector<std::string> cambios(const CollectionPtr& antes, const CollectionPtr& despues)
{
    std::vector<std::string> c;
    // The walk follows antes, so a property present only in despues is not reported.
    for (const auto& objeto : *antes) {
        auto a = objeto.value.objectAs<Collection>();
        auto b = despues->collection(objeto.key);
        for (const auto& p : *a) {
            const Value& otro = b->item(p.key);
            if (!(otro == p.value))
                c.push_back(objeto.key + "." + p.key + ": '" + texto(p.value) + "' -> '" + texto(otro) + "'");
        }
    }
    return c;
}

void probar(const std::vector<Caso>& casos, const std::function<void(const CollectionPtr&)>& calculo)
{
    for (const auto& c : casos) {
        // Puts the case name into any failure message below, as all cases share the same lines.
        SCOPED_TRACE(c.nombre);
        auto datos = nuevaDeclaracion(c.modelo);
        poner(datos, c.entrada);
        calculo(datos);
        EXPECT_EQ(diferencias(datos, c.esperado), std::vector<std::string>{});
    }
}

void Motor::SetUp()
{
    motor = std::make_unique<clsGestorIVA>();
    ASSERT_TRUE(prepararMotor(*motor)) << ::testing::PrintToString(cajasMostradas());
    // Boxes shown during preparation are dropped only after the ASSERT has had the chance to print
    // them.
    cajas.clear();
}

void Motor::TearDown()
{
    motor.reset();
}

std::vector<std::string> Motor::cajasMostradas() const
{
    std::vector<std::string> r;
    for (const auto& b : cajas.boxes())
        r.push_back(b.title + ": " + b.text);
    return r;
}

} // namespace motor_prueba
