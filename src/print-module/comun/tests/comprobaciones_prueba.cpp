// The shared set-up of the tests of the common checks.
#include "comprobaciones_prueba.h"

#include "platform/testing/databases.h"
#include "print-module/core/principal.h"
#include "vat/headings/control_epigrafes.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

namespace tormik::pruebas {

// One set for the whole suite, filled in SetUpTestSuite and lent to m_comun by nueva(). A test
// that changed a definition or message here would change it for the tests that follow.
std::shared_ptr<kovel::db::Database> ComprobacionesPrueba::s_base;
std::shared_ptr<clsgestorObjetos> ComprobacionesPrueba::s_objetos;
std::shared_ptr<gmi::clsGestorMensajes> ComprobacionesPrueba::s_mensajes;

// GoogleTest prints entries through this when a comparison fails, for example {004 GRV "texto"
// REF0000007}.
std::ostream& operator<<(std::ostream& os, const Entrada& e)
{
    return os << "{" << e.codigo << " " << e.tipo << " \"" << e.texto << "\" " << e.referencia << "}";
}

// A text that does not parse fails the test and yields a default Currency. ASSERT cannot be used
// here because the function returns a value, so the caller carries on with that default.
Currency cur(const char* p_texto)
{
    auto c = Currency::parse(p_texto);
    EXPECT_TRUE(c) << p_texto;
    return c.value_or(Currency());
}

// The database comes first because the three loads below read from it. A failed ASSERT leaves the
// function at once, so the objects after it stay unset.
void ComprobacionesPrueba::SetUpTestSuite()
{
    s_base = kovel::testing::openBuilt("KOVELR09.MDB");
    s_objetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(s_objetos->booCargarGestorObjetos(s_base, "MI_OBJETOS"));
    s_mensajes = std::make_shared<gmi::clsGestorMensajes>();
    ASSERT_TRUE(s_mensajes->booCargarMensajes(s_base, "MI_MENSAJES"));
    // Principal's members are shared by the whole program, not by this class alone. The catalogue
    // is loaded for 2010, the same year reglasPeriodo() gives the period rules; keep the two in
    // step.
    Principal::objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
    ASSERT_TRUE(Principal::objControlEpigrafes->booCargar(s_base, 2010));
}

// Clears Principal's members so that a later suite does not inherit them, and lets go of the
// database last, after the objects that were loaded with it.
void ComprobacionesPrueba::TearDownTestSuite()
{
    Principal::objControlEpigrafes.reset();
    Principal::objControlPeriodo.reset();
    s_mensajes.reset();
    s_objetos.reset();
    s_base.reset();
}

// The recorder must exist before nueva() runs, since that begins by reading the recorded boxes.
void ComprobacionesPrueba::SetUp()
{
    m_cajas = std::make_unique<kovel::testing::RecordingMessageBoxes>();
    nueva();
}

void ComprobacionesPrueba::nueva()
{
    EXPECT_EQ(cajas(), std::vector<std::string>()) << "a data problem opened a box";
    // Forgets the boxes just reported, so that one bad row is not blamed again on the rows after
    // it.
    olvidarCajas();
    // entradas() cuts off the message text in language "C", so the checks have to run in that
    // language too.
    Principal::strIdioma = "C";
    // Errors and parameters start afresh for each row, while the message and object managers are
    // the suite's. The internet() call below writes into the new parameter manager and so must
    // follow it.
    m_comun.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
    m_comun.objGestorMensajes = s_mensajes;
    m_comun.objGestorParametros = std::make_shared<gmi::clsGestorParametros>();
    m_comun.objGestorObjetos = s_objetos;
    internet(false);
    reglasPeriodo("N", true);

    // The return: every object of the declaration that the definitions hold.
    m_declaracion = Collection::create();
    for (const std::string& nombre : clsComun::NombresObjetos()) {
        // rfind(..., 0) == 0 is a "starts with" test. DECLARACION has to be named apart because
        // its fourth letter is L, not an underscore.
        if (nombre == "DECLARACION" || nombre.rfind("DEC_", 0) == 0 || nombre == "DECLARANTE" ||
            nombre == "PRORRATA") {
            CollectionPtr instancia = Collection::create();
            ASSERT_TRUE(s_objetos->booCrearObjeto(nombre, instancia)) << nombre;
            m_declaracion->add(instancia, nombre);
        }
    }
    m_errores = Collection::create();
    // Needs the collection built above, since poner() looks the object up in it. esperada()
    // expects this same reference in the entries.
    poner("DECLARACION", "REF_DECL", std::string(kReferencia));
    ASSERT_EQ(cajas(), std::vector<std::string>());
}

void ComprobacionesPrueba::TearDown()
{
    // Covers the last row, which no further nueva() call would check.
    EXPECT_EQ(cajas(), std::vector<std::string>()) << "a data problem opened a box";
    m_cajas.reset();
}

// Detects a refused value by the box it opens: the number of boxes must be the same before and
// after the write. Comparing counts keeps boxes opened earlier from being blamed on this property.
void ComprobacionesPrueba::poner(const std::string& p_objeto, const std::string& p_propiedad, const Value& p_valor)
{
    const std::size_t antes = m_cajas->boxes().size();
    s_objetos->AsignarValor(p_objeto, p_propiedad, p_valor, m_declaracion->collection(p_objeto));
    ASSERT_EQ(m_cajas->boxes().size(), antes) << p_objeto << "." << p_propiedad << " not written";
}

void ComprobacionesPrueba::poner(const std::vector<Dato>& p_datos)
{
    for (const Dato& d : p_datos)
        poner(d.objeto, d.propiedad, d.valor);
}

Value ComprobacionesPrueba::valor(const std::string& p_objeto, const std::string& p_propiedad)
{
    return m_declaracion->collection(p_objeto)->item(p_propiedad);
}

void ComprobacionesPrueba::modelo(const std::string& p_modelo)
{
    poner("DECLARACION", "MODELO", p_modelo);
}

void ComprobacionesPrueba::internet(bool p_booInternet)
{
    m_comun.objGestorParametros->strParametro("F_INTERNET", p_booInternet ? "/tmp/ZEVNET.303" : "");
}

// Replaces the period rules as a whole. nueva() sets them back to "N" and quarterly, so a row that
// needs others must call this after nueva().
void ComprobacionesPrueba::reglasPeriodo(const std::string& p_strRDM, bool p_booTrimestral)
{
    Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
    Principal::objControlPeriodo->Inicializar(2010, true, s_base, p_strRDM, p_booTrimestral);
}

// Turns the collected errors into comparable entries by cutting the catalogue message and one
// blank off each description. With message "Aviso", the description "Aviso 12" gives the text
// "12".
std::vector<Entrada> ComprobacionesPrueba::entradas() const
{
    std::vector<Entrada> lista;
    for (const auto& e : *m_errores) {
        CollectionPtr entrada = e.value.objectAs<Collection>();
        const std::string codigo = entrada->item("CODIGO").toText();
        const std::string tipo = entrada->item("TIPO").toText();
        // The additional text is what follows the message and its blank.
        const std::string mensaje = s_mensajes->strMensaje(codigo, tipo, "C") + " ";
        std::string descripcion = entrada->item("DESCRIPCION").toText();
        EXPECT_EQ(descripcion.rfind(mensaje, 0), 0u) << descripcion;
        EXPECT_EQ(entrada->item("CORRELATIVO").toText(), std::to_string(kNumero));
        // substr throws when its start lies past the end. The min turns a description shorter than
        // the prefix into an empty text, so the failure recorded above is reported instead of an
        // exception.
        lista.push_back({codigo, tipo, descripcion.substr(std::min(mensaje.size(), descripcion.size())),
                         entrada->item("REFERENCIA").toText()});
    }
    return lista;
}

Entrada ComprobacionesPrueba::esperada(const std::string& p_codigo, const std::string& p_tipo,
                                       const std::string& p_texto) const
{
    return {p_codigo, p_tipo, p_texto, kReferencia};
}

// Each row is {code, type} or {code, type, text}; a missing text counts as empty, and a row
// shorter than two throws from at().
std::vector<Entrada> ComprobacionesPrueba::esperadas(const std::vector<std::vector<std::string>>& p_filas) const
{
    std::vector<Entrada> lista;
    for (const auto& f : p_filas)
        lista.push_back(esperada(f.at(0), f.at(1), f.size() > 2 ? f[2] : std::string()));
    return lista;
}

std::string ComprobacionesPrueba::etiqueta(const std::string& p_codigo) const
{
    return s_mensajes->strMensaje(p_codigo, "MEN", "C");
}

} // namespace tormik::pruebas
