// Test support of the screen validations (see validacion_prueba.h).
#include "validacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

namespace validacion_prueba {

namespace {

// The lists that no table of the read database holds yet, as the main
// program builds them: provinces numbered from 1, CNAE codes, prorrata types.
CollectionPtr listaFija(std::initializer_list<std::array<const char*, 3>> filas)
{
    auto l = Collection::create();
    for (const auto& f : filas)
        l->add(entradaLista(f[0], f[1], f[2]), std::string("K_") + f[0]);
    return l;
}

Base cargar(const std::string& ruta)
{
    Base b;
    b.objetos = std::make_shared<clsgestorObjetos>();
    EXPECT_TRUE(b.objetos->booCargarGestorObjetos(kovel::testing::openOrFail(ruta, false, true), "OBJETOS"));
    b.lectura = std::make_shared<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(b.lectura->booConectar(ruta, false, true));
    b.mensajes = std::make_shared<clsGestorMensajes>();
    b.mensajes->booInicializar(ruta, "CON", "CON");
    b.errores = std::make_shared<clsGestorErrores>();
    b.errores->strTablaErrores("LISTA_ERRORES");
    b.errores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
    b.errores->strTablaObjetos("OBJETOS");
    b.errores->strBDL(ruta);
    EXPECT_TRUE(b.errores->booInicializar());

    b.listas = Collection::create();
    auto& l = *b.lectura;
    l.booAgregarLista("EPIGRAFES", "CODIGO", false, "DESCRIC", "DESCRIE", "CODIGO", "LISTA_EPIGRAFES", b.listas);
    l.booAgregarLista("EPIGRAFES_SIMP", "CODIGO", false, "DESCRIC", "DESCRIE", "CODIGO",
                      "LISTA_EPIGRAFES_SIMPLIFICADOS", b.listas);
    l.booAgregarLista("SECCIONES", "CODIGO", true, "DESCRIC", "DESCRIE", "CODIGO", "LISTA_SECCIONES", b.listas);
    l.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", b.listas);
    l.booAgregarLista("PERIODOS", "VALOR", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS", b.listas);
    b.listas->add(listaFija({{"1", "Norvelia", "Norvela"}, {"2", "Álava", "Araba"}, {"3", "Madrid", "Madril"}}),
                  "PROVINCIAS");
    b.listas->add(listaFija({{"0111", "Cultivo de cereales", "Zerealak haztea"},
                             {"5610", "Restaurantes", "Jatetxeak"}}),
                  "CNAE");
    b.listas->add(listaFija({{"G", "General", "Orokorra"}, {"E", "Especial", "Berezia"}}), "TIPO_PRORRATA");
    for (const char* nombre : {"EPIGRAFES", "EPIGRAFES_SIMP", "SECCIONES", "SIGLAS", "PERIODOS"})
        EXPECT_TRUE(b.listas->contains(nombre)) << nombre;
    return b;
}

} // namespace

CollectionPtr entradaLista(const std::string& codigo, const std::string& desCas, const std::string& desEus)
{
    auto e = Collection::create();
    e->add(kovel::Value(codigo), "CODIGO");
    e->add(kovel::Value(desCas), "DES_CAS");
    e->add(kovel::Value(desEus), "DES_EUS");
    return e;
}

const Base& baseGenerada()
{
    static const Base b = cargar(kovel::testing::builtDatabase("KOVELR09.MDB"));
    return b;
}

const Base& baseActividad()
{
    static const kovel::testing::ScratchFolder carpeta;
    static const Base b = cargar(kovel::testing::buildReadDatabase(
        carpeta / "kovelr09.mdb", {std::string(KOVEL_SOURCE_DIR) + "/src/vat/tests/datos_actividad.sql"}));
    return b;
}

void Validacion::SetUp()
{
    const Base& b = base();
    motor = std::make_unique<clsGestorIVA>();
    motor_prueba::inicializarNombres(*motor);
    auto lista_ = [&](const char* n) { return b.listas->contains(n) ? b.listas->collection(n) : nullptr; };
    ASSERT_TRUE(motor->booPasarObjetos(b.objetos, b.lectura, b.mensajes, lista_("EPIGRAFES"), lista_("EPIGRAFES_SIMP"),
                                       lista_("SECCIONES"), lista_("SIGLAS"), lista_("PROVINCIAS"),
                                       lista_("PERIODOS"), lista_("CNAE"), lista_("TIPO_PRORRATA")))
        << ::testing::PrintToString(tomarCajas());
    cajas.clear();
    nuevaLista();
}

void Validacion::TearDown()
{
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{}) << "unexpected message boxes";
    motor.reset();
}

void Validacion::nuevaLista()
{
    lista = base().errores->objCrearListaErrores();
    ASSERT_TRUE(lista);
}

CollectionPtr Validacion::nueva(const std::string& modelo, const std::vector<std::string>& objetos)
{
    auto datos = Collection::create();
    std::vector<std::string> nombres{"DECLARANTE", "DECLARACION", "CABECERA"};
    if (objetos.empty())
        nombres.push_back("DEC_" + modelo);
    nombres.insert(nombres.end(), objetos.begin(), objetos.end());
    for (const auto& o : nombres) {
        auto inst = Collection::create();
        EXPECT_TRUE(base().objetos->booCrearObjeto(o, inst)) << o;
        datos->add(inst, o);
    }
    motor_prueba::poner(datos, {{"DECLARACION", "MODELO", modelo}});
    return datos;
}

std::vector<std::string> Validacion::errores() const
{
    std::vector<std::string> r;
    for (const auto& e : *lista->colErrores()) {
        auto reg = e.value.objectAs<clsRegError>();
        std::string t = std::to_string(reg->lngCodigo()) + " " + reg->strObjeto() + "." + reg->objCampo()->strNombre();
        if (reg->objCampoAdicional() && !reg->objCampoAdicional()->strNombre().empty())
            t += "/" + reg->objCampoAdicional()->strNombre();
        r.push_back(t);
    }
    return r;
}

bool Validacion::hayGrave() const
{
    for (const auto& e : *lista->colErrores()) {
        auto reg = e.value.objectAs<clsRegError>();
        if (base().errores->booRegistroEsTipo(reg, clsGestorErrores::kCodigoGRAVE))
            return true;
    }
    return false;
}

std::vector<std::string> Validacion::tomarCajas()
{
    std::vector<std::string> r;
    for (const auto& b : cajas.boxes())
        r.push_back(b.title + ": " + b.text);
    cajas.clear();
    return r;
}

} // namespace validacion_prueba
