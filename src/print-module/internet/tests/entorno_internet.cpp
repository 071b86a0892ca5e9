/*
 * Builds the fixture the internet tests run on and answers for the model double they question. The
 * constructor loads the object store and the messages from the read database and hands the same
 * store to the processor q and to the double, so both read declarations through it. A test adds
 * declarations with nueva, changes them with poner, runs the step under test, and reads the
 * outcome back through valor, texto and entradas. Checks made inside these helpers count as
 * failures of the running test.
 */
#include "entorno_internet.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/core/principal.h"
#include "print-support/cls_gestor_xml.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"

#include <gtest/gtest.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace internet_prueba {

bool ModeloDoble::booObtenerMAC_IMP(CollectionPtr& v, CollectionPtr& mapa)
{
    // Counted before the failure answer, so a refused map still shows up in mapasPedidos.
    ++mapasPedidos;
    if (!mapaCorrecto)
        return false;
    for (const auto& o : tormik::clsComun::NombresObjetos())
        objetos->booObtenerMAC_IMP(v->collection(o), o, mapa, false, "C");
    return true;
}

bool ModeloDoble::booFormaPagoResultadoXML(CollectionPtr& v, bool domiciliacion, std::int32_t& formaPago,
                                           std::string& textoPago, std::int32_t& resultado, std::string& tipo,
                                           std::string& importeRes, std::string& importe)
{
    domiciliaciones.push_back(domiciliacion);
    std::string leido;
    // Read before the failure answer, so textosLeidos keeps the FORMA_PAGO the declaration held at
    // the moment of the call.
    objetos->RecuperarValor("INTERNET", "FORMA_PAGO", leido, v->collection("INTERNET"));
    textosLeidos.push_back(leido);
    if (!formaPagoCorrecta)
        return false;
    // With domiciliacion true and a FORMA_PAGO of "X" the answer is 2 and "Domiciliación: X";
    // otherwise it is 1 and "Ingreso", whatever was read.
    formaPago = domiciliacion ? 2 : 1;
    textoPago = domiciliacion ? "Domiciliación: " + leido : "Ingreso";
    resultado = 1;
    tipo = tipoResultado;
    importeRes = importeResultado;
    importe = importeResultado;
    return true;
}

bool ModeloDoble::booObtenerMAC_IMP_Ent(std::int32_t posicion, CollectionPtr&, CollectionPtr& mapa)
{
    posicionesEntidad.push_back(posicion);
    // The test must set contadorNIFEntidad first, or the entry goes in under K_0. Position 7 gives
    // NIF7, so the value tells which entity was asked for.
    mapa->add(Value("NIF" + std::to_string(posicion)), "K_" + std::to_string(contadorNIFEntidad));
    return true;
}

Entorno::Entorno()
{
    db = kovel::testing::openOrFail(kovel::testing::builtDatabase("KOVELR09.MDB"), false, true);
    objetos = std::make_shared<clsgestorObjetos>();
    // EXPECT and not ASSERT, because the fatal macros return from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(objetos->booCargarGestorObjetos(db, "MI_OBJETOS"));
    auto mensajes = std::make_shared<gmi::clsGestorMensajes>();
    EXPECT_TRUE(mensajes->booCargarMensajes(db, "MI_MENSAJES"));
    auto parametros = std::make_shared<gmi::clsGestorParametros>();
    for (const char* p : {"F_INTERNET", "IMPRESORA", "PREVISUALIZAR"})
        parametros->strParametro(p, "");
    q.objGestorObjetos = objetos;
    q.objGestorMensajes = mensajes;
    q.objGestorParametros = parametros;
    q.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
    q.objGestorXML = std::make_shared<clsGestor_XML>();
    modelo = std::make_shared<ModeloDoble>(objetos);
    // A static member: setting it in each Entorno keeps a language left by an earlier test out of
    // this one.
    tormik::Principal::strIdioma = "C";
}

Entorno::~Entorno() = default;

CollectionPtr Entorno::nueva()
{
    CollectionPtr v = Collection::create();
    for (const auto& nombre : tormik::clsComun::NombresObjetos()) {
        CollectionPtr o = Collection::create();
        EXPECT_TRUE(objetos->booCrearObjeto(nombre, o)) << nombre;
        v->add(o, nombre);
    }
    declaraciones->add(v);
    return v;
}

Value Entorno::valor(const CollectionPtr& v, const std::string& objeto, const std::string& propiedad) const
{
    // A property the object lacks fails the test by name and gives an empty Value, so no null
    // pointer is followed.
    const Value* x = v->collection(objeto)->find(propiedad);
    EXPECT_NE(x, nullptr) << objeto << "." << propiedad;
    return x ? *x : Value();
}

std::string Entorno::texto(const CollectionPtr& v, const std::string& objeto, const std::string& propiedad) const
{
    return valor(v, objeto, propiedad).toText();
}

void Entorno::poner(const CollectionPtr& v, const std::string& objeto, const std::string& propiedad, const Value& x)
{
    // On an unknown property this returns before AsignarValor, but only from poner: the calling
    // test goes on.
    ASSERT_NE(v->collection(objeto)->find(propiedad), nullptr) << objeto << "." << propiedad;
    objetos->AsignarValor(objeto, propiedad, x, v->collection(objeto));
}

std::string Entorno::clave(const std::string& propiedad) const
{
    return "K_" + std::to_string(objetos->lngContador("INTERNET", propiedad));
}

std::vector<std::string> Entorno::entradas() const
{
    std::vector<std::string> r;
    for (const auto& e : *errores) {
        const auto c = e.value.objectAs<Collection>();
        r.push_back(c->item("CODIGO").toText() + " " + c->item("TIPO").toText() + "|" + c->item("REFERENCIA").toText()
                    + "|" + c->item("DESCRIPCION").toText());
    }
    return r;
}

std::string Entorno::mensaje(const std::string& codigo) const
{
    return q.objGestorMensajes->strMensaje(codigo, "GRV", "C");
}

} // namespace internet_prueba
