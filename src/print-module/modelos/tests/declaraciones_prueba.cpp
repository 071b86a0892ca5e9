#include "declaraciones_prueba.h"

#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"
#include "print-module/modelos/registro_modelos.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"

#include <gtest/gtest.h>

namespace modelos::prueba {

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

Gestores& Gestores::compartidos()
{
    static Gestores g = [] {
        Gestores n;
        n.db = kovel::testing::openBuilt("KOVELR09.MDB");
        n.objetos = std::make_shared<clsgestorObjetos>();
        EXPECT_TRUE(n.objetos->booCargarGestorObjetos(n.db, "MI_OBJETOS"));
        n.mensajes = std::make_shared<gmi::clsGestorMensajes>();
        EXPECT_TRUE(n.mensajes->booCargarMensajes(n.db, "MI_MENSAJES"));
        return n;
    }();
    return g;
}

std::string par(const char* p_strCodigo, const char* p_strTipo)
{
    return std::string(p_strCodigo) + " " + p_strTipo;
}

Declaracion::Declaracion(const std::string& p_strModelo, bool p_booInternet) : m_strModelo(p_strModelo)
{
    Gestores& g = Gestores::compartidos();
    tormik::RegistrarModelos();
    m_objDeclaracion = tormik::CrearDeclaracion(p_strModelo);
    m_objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
    m_objGestorErrores->lngNumMaximoErrores = 0;
    m_objGestorErrores->lngNumMaximoAvisos = 0;
    auto parametros = std::make_shared<gmi::clsGestorParametros>();
    parametros->strParametro("F_INTERNET", p_booInternet ? "/tmp/ficheros-internet.xml" : "");
    auto mensajes = g.mensajes;
    auto objetos = g.objetos;
    m_objDeclaracion->Inicializar(m_objGestorErrores, mensajes, parametros, objetos);
    m_colValores = kovel::Collection::create();
    m_colErrores = kovel::Collection::create();
    EXPECT_TRUE(m_objDeclaracion->booNuevo(m_colValores));
    m_objDeclaracion->lngNumeroDeclaracionProceso(1);
    texto("DECLARACION", "MODELO", p_strModelo);
}

namespace {

void asignar(const std::string& p_strObjeto, const std::string& p_strPropiedad, const Value& p_valor,
             const CollectionPtr& p_colValores, const char* p_strTipo)
{
    auto& objetos = *Gestores::compartidos().objetos;
    ASSERT_EQ(objetos.strTipoMemoria(p_strObjeto, p_strPropiedad), p_strTipo) << p_strObjeto << "." << p_strPropiedad;
    objetos.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_colValores->collection(p_strObjeto));
}

} // namespace

Declaracion& Declaracion::importe(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                  const std::string& p_strImporte)
{
    auto cur = Currency::parse(p_strImporte);
    EXPECT_TRUE(cur.has_value()) << p_strImporte;
    asignar(p_strObjeto, p_strPropiedad, Value(cur.value_or(Currency())), m_colValores, "CUR");
    return *this;
}

Declaracion& Declaracion::marca(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_boo)
{
    asignar(p_strObjeto, p_strPropiedad, Value(p_boo), m_colValores, "BOO");
    return *this;
}

Declaracion& Declaracion::texto(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const std::string& p_str)
{
    asignar(p_strObjeto, p_strPropiedad, Value(p_str), m_colValores, "STR");
    return *this;
}

Declaracion& Declaracion::entero(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 std::int32_t p_lng)
{
    asignar(p_strObjeto, p_strPropiedad, Value(p_lng), m_colValores, "LNG");
    return *this;
}

bool Declaracion::booValidar(bool p_booNuevosPorcentajes)
{
    bool booNuevos = p_booNuevosPorcentajes;
    return m_objDeclaracion->booValidar(m_colValores, m_colErrores, booNuevos);
}

std::vector<Hallazgo> Declaracion::hallazgos() const
{
    std::vector<Hallazgo> v;
    for (const auto& e : *m_colErrores) {
        auto entrada = e.value.objectAs<kovel::Collection>();
        v.push_back({entrada->item("CODIGO").toText(), entrada->item("TIPO").toText(),
                     entrada->item("DESCRIPCION").toText()});
    }
    return v;
}

std::vector<std::string> Declaracion::codigos() const
{
    std::vector<std::string> v;
    for (const Hallazgo& h : hallazgos()) v.push_back(h.codigo + " " + h.tipo);
    return v;
}

} // namespace modelos::prueba
