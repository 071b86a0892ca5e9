// Test support of the screen validations (see validacion_prueba.h).
#include "build_paths.h"
#include "validacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/listas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

namespace validacion_prueba {

namespace {

// Loads all the managers from one database file. It runs inside the static initialisers below, so
// a failed expectation is reported in whichever test asks for that base first.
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
    // booInicializar takes no arguments, so the table names and the path have to be set before it
    // is called.
    b.errores->strTablaErrores("LISTA_ERRORES");
    b.errores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
    b.errores->strTablaObjetos("OBJETOS");
    b.errores->strBDL(ruta);
    EXPECT_TRUE(b.errores->booInicializar());

    // Every code list as start-up loads it.
    b.listas = Collection::create();
    // All the lists go into the one collection b.listas, from which SetUp takes them by name. A
    // result that cannot be read as a boolean counts as a failed load.
    for (const auto& l : KOVEL_MAIN::kListas)
        EXPECT_TRUE(b.lectura
                        ->booAgregarLista(l.nombre, l.codigo, l.codigoNumerico, l.desCas, l.desEus, l.orden, l.tabla,
                                          b.listas, l.ordenada)
                        .toBool()
                        .value_or(false))
            << l.nombre;
    return b;
}

} // namespace

// Builds only the entry. A key, if one is wanted, is given by the caller when adding it to a list.
CollectionPtr entradaLista(const std::string& codigo, const std::string& desCas, const std::string& desEus)
{
    auto e = Collection::create();
    e->add(kovel::Value(codigo), "CODIGO");
    e->add(kovel::Value(desCas), "DES_CAS");
    e->add(kovel::Value(desEus), "DES_EUS");
    return e;
}

// The tests share the returned base until the program ends, so they must treat its managers and
// lists as read-only.
const Base& baseGenerada()
{
    static const Base b = cargar(kovel::testing::builtDatabase("KOVELR09.MDB"));
    return b;
}

const Base& baseActividad()
{
    // Declared before the base so that it is destroyed after it: the base's lectura stays
    // connected to the file in this folder.
    static const kovel::testing::ScratchFolder carpeta;
    static const Base b = cargar(kovel::testing::buildReadDatabase(
        carpeta / "kovelr09.mdb", {std::string(KOVEL_SOURCE_DIR) + "/src/vat/tests/datos_actividad.sql"}));
    return b;
}

const Base& baseSimplificado()
{
    static const kovel::testing::ScratchFolder carpeta;
    const std::string d = std::string(KOVEL_SOURCE_DIR) + "/src/vat/tests/";
    // The scripts are given with the activity rows first and the simplified rows after them.
    static const Base b = cargar(kovel::testing::buildReadDatabase(
        carpeta / "kovelr09.mdb", {d + "datos_actividad.sql", d + "datos_simplificado.sql"}));
    return b;
}

const Base& baseLibros391()
{
    static const kovel::testing::ScratchFolder carpeta;
    std::string sql;
    // Incremented after use: SIN_ACT gets 900 and the seven amounts 901 to 907.
    int orden = 900;
    // The added properties are optional and admit negatives (OBLIGATORIO N, ADMITE_NEG S), and the
    // field name serves as description in both languages.
    auto propiedad = [&](const std::string& campo, const std::string& tipo, const std::string& tipoDato,
                         const std::string& defecto) {
        sql += "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, "
               "DECIMALES, LON_EXT, LON_SAL, DES_CAS, DES_EUS) SELECT 'DEC_391', " +
               std::to_string(orden++) + ", '" + campo + "', '" + tipo + "', '" + tipoDato + "', '" + defecto +
               "', 'N', 'S', 2, 2, 15, 15, '" + campo + "', '" + campo +
               "' WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE OBJETO = 'DEC_391' AND CAMPO = '" + campo + "');\n";
    };
    propiedad("SIN_ACT", "STR", "MARCA", "");
    for (const char* c : {"CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT", "IVA_DED_IMPORT", "IVA_DED_ADQ_INTR",
                          "REGUL_BIENES_INV", "ADQ_IMP_ACT_FIJOS", "REG_BIENES_INV"})
        propiedad(c, "CUR", "IMPORTE", "0");
    static const Base b = cargar(kovel::testing::buildReadDatabase(carpeta / "kovelr09.mdb", {}, sql));
    return b;
}

void Validacion::SetUp()
{
    // The base is reached through a function, so its database is loaded when a test first needs it
    // and not when the fixture is declared.
    const Base& b = base();
    motor = std::make_unique<clsGestorIVA>();
    motor_prueba::inicializarNombres(*motor);
    // A list that is not in the base is passed on as null instead of being looked up.
    auto lista_ = [&](const char* n) { return b.listas->contains(n) ? b.listas->collection(n) : nullptr; };
    // A fatal failure here keeps the test body from running on an engine that is not set up; the
    // boxes shown so far become the message.
    ASSERT_TRUE(motor->booPasarObjetos(b.objetos, b.lectura, b.mensajes, lista_("EPIGRAFES"), lista_("EPIGRAFES_SIMP"),
                                       lista_("SECCIONES"), lista_("SIGLAS"), lista_("PROVINCIAS"),
                                       lista_("PERIODOS"), lista_("CNAE"), lista_("TIPO_PRORRATA")))
        << ::testing::PrintToString(tomarCajas());
    // From here on, a box left in the recorder is the test's own and makes TearDown fail.
    cajas.clear();
    nuevaLista();
}

void Validacion::TearDown()
{
    // A test that expects boxes has to take or clear them before it ends.
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{}) << "unexpected message boxes";
    motor.reset();
}

// Also called between the rows of a table, so that each row compares its own errors. The ASSERT
// leaves only this function, not the test that called it.
void Validacion::nuevaLista()
{
    lista = base().errores->objCrearListaErrores();
    ASSERT_TRUE(lista);
}

// nueva("303") creates DECLARANTE, DECLARACION, CABECERA and DEC_303. When objetos is given, the
// DEC_ object is not added by itself, so the caller has to name it.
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
        // The extra field is left out when it is null or has no name: "21 DEC_303.EXPOR/EXPOR"
        // with it, "21 DEC_303.EXPOR" without.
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
        // Whether an entry is serious is asked of the error manager, so it follows the table of
        // the database and not a list of codes in the tests.
        if (base().errores->booRegistroEsTipo(reg, clsGestorErrores::kCodigoGRAVE))
            return true;
    }
    return false;
}

void Validacion::comprobarInvariante(bool resultado) const
{
    // Has to run before tomarCajas, which empties the recorder: after a trapped failure the
    // comparison would then be made although it does not hold.
    if (cajas.boxes().empty())
        EXPECT_EQ(resultado, !hayGrave()) << "False exactly when a serious error was recorded";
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
