// Loading connection rows from the work database into object instances.
#include "startup_test_support.h"

namespace {

using pruebas_arranque::ConGlobales;

// A list connection over the returns of a taxpayer: the key comes from the
// taxpayer object, the other columns go to the header object.
const char* kConexionLista =
    "INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES "
    "('LISTA_PRUEBA', 'DECLARACIONES', 'DEC_NIF', 'S', 'DECLARANTE', 'NIF', 'TXT'),"
    "('LISTA_PRUEBA', 'DECLARACIONES', 'MODELO', 'N', 'CABECERA', 'MODELO', 'TXT'),"
    "('LISTA_PRUEBA', 'DECLARACIONES', 'EJERCICIO', 'N', 'CABECERA', 'EJERCICIO', 'TXT');";

// Each test starts with two taxpayers and four returns in the work database, and with m_datos
// holding a DECLARANTE object. A test sets that object's NIF first, because the reads take their
// key from it. They then write what they find into the objects of the same collection.
class DatosConexion : public ConGlobales {
protected:
    void SetUp() override
    {
        // The rows of LISTA_PRUEBA are handed over before the managers are loaded, so the
        // connection is in place when the tests ask for it by name.
        Preparar(kConexionLista);
        CargarGestores();
        // The three returns of 11111111H differ in year, so each loaded instance can be told from
        // the others. The last row repeats 303, 2010, period 2 under the other NIF: a read that
        // ignored the key would bring four instances instead of three.
        kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ane Etxeberria'), ('22222222J', 'Jon Agirre');"
                            "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                            "('11111111H', '303', '2008', '1', 1), ('11111111H', '390', '2009', '0', 1),"
                            "('11111111H', '303', '2010', '2', 1), ('22222222J', '303', '2010', '2', 1);");
        m_datos = kovel::Collection::create();
        auto declarante = kovel::Collection::create();
        // The caller makes the empty collection and booCrearObjeto fills it. It is added to
        // m_datos only once that has succeeded.
        ASSERT_TRUE(KOVEL_MAIN::objGestorObjetos->booCrearObjeto("DECLARANTE", declarante));
        m_datos->add(declarante, "DECLARANTE");
    }
    void nif(const char* valor) { m_datos->collection("DECLARANTE")->item("NIF") = std::string(valor); }
    std::string valor(const char* objeto, const char* propiedad)
    {
        return m_datos->collection(objeto)->item(propiedad).toText();
    }
    kovel::CollectionPtr m_datos;
};

TEST_F(DatosConexion, ASingleRowIsLoadedIntoTheObjects)
{
    nif("11111111H");
    EXPECT_TRUE(KOVEL_MAIN::booRecuperarDatosConexion("DEC_DATOS_PERSONA", m_datos));
    EXPECT_EQ(valor("DECLARANTE", "NOMBRE"), "Ane Etxeberria");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(DatosConexion, AKeyWithoutRowIsFalseSilentlyAndChangesNothing)
{
    nif("99999999R");
    // A value is put in the target property beforehand, so a read that blanked it on finding no
    // row would be noticed.
    m_datos->collection("DECLARANTE")->item("NOMBRE") = std::string("antes");
    EXPECT_FALSE(KOVEL_MAIN::booRecuperarDatosConexion("DEC_DATOS_PERSONA", m_datos));
    EXPECT_EQ(valor("DECLARANTE", "NOMBRE"), "antes");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(DatosConexion, EveryRowBecomesANewInstanceAppendedToTheList)
{
    auto lista = kovel::Collection::create();
    // An element already in the list takes position 1, so the three returns must land at 2 to 4
    // and the count must be 4.
    lista->add(std::string("previo"));
    m_datos->add(lista, "LISTA_CABECERAS");
    nif("11111111H");
    EXPECT_TRUE(KOVEL_MAIN::booRecuperarDatosConexionLista("LISTA_PRUEBA", m_datos, "LISTA_CABECERAS", "CABECERA"));
    ASSERT_EQ(lista->count(), 4);
    // The years are gathered without regard to position, since the connection promises no row
    // order here.
    std::multiset<std::string> ejercicios;
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(lista->keyAt(i), "");
        ejercicios.insert(lista->collection(i)->item("EJERCICIO").toText());
    }
    EXPECT_EQ(ejercicios, (std::multiset<std::string>{"2008", "2009", "2010"}));

    // A list read that finds no row still succeeds and adds nothing, unlike the single read above,
    // which answers false.
    nif("00000000T");
    EXPECT_TRUE(KOVEL_MAIN::booRecuperarDatosConexionLista("LISTA_PRUEBA", m_datos, "LISTA_CABECERAS", "CABECERA"));
    EXPECT_EQ(lista->count(), 4);
}

// Each row's instance is an instance of its own, new but for its row's
// columns: a change to one reaches no other, and what the connection does
// not load holds what a new instance holds.
TEST_F(DatosConexion, EachRowsInstanceIsItsOwnAndOtherwiseNew)
{
    auto lista = kovel::Collection::create();
    m_datos->add(lista, "LISTA_CABECERAS");
    nif("11111111H");
    ASSERT_TRUE(KOVEL_MAIN::booRecuperarDatosConexionLista("LISTA_PRUEBA", m_datos, "LISTA_CABECERAS", "CABECERA"));
    ASSERT_EQ(lista->count(), 3);
    auto nueva = kovel::Collection::create();
    ASSERT_TRUE(KOVEL_MAIN::objGestorObjetos->booCrearObjeto("CABECERA", nueva));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto instancia = lista->collection(i);
        // The loop below walks only the properties of the reference instance. A property that a
        // loaded instance had in excess would show up only in this count.
        ASSERT_EQ(instancia->count(), nueva->count());
        for (const auto& [propiedad, v] : *nueva) {
            // These two are the columns the connection loads into CABECERA; its key column belongs
            // to DECLARANTE, so everything else must equal the untouched instance.
            if (propiedad == "MODELO" || propiedad == "EJERCICIO") continue;
            EXPECT_EQ(instancia->item(propiedad), v) << propiedad;
        }
        for (int j = i + 1; j <= 3; ++j) EXPECT_NE(lista->collection(j), instancia);
    }
    lista->collection(1)->item("MODELO") = std::string("999");
    EXPECT_NE(lista->collection(2)->item("MODELO").toText(), "999");
    EXPECT_NE(lista->collection(3)->item("MODELO").toText(), "999");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(DatosConexion, AMissingListIsToldAndNothingIsRead)
{
    // The NIF is one that has returns, so the refusal can come only from the list name absent from
    // m_datos.
    nif("11111111H");
    EXPECT_FALSE(KOVEL_MAIN::booRecuperarDatosConexionLista("LISTA_PRUEBA", m_datos, "NO_HAY", "CABECERA"));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Recuperar datos conexion");
}

} // namespace
