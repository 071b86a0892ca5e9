// The header texts and lookups of a return, with their exact comparisons,
// the prorrata rows of a return and the header refreshed from the stored
// return.
#include "declaraciones_prueba.h"

#include "objects/gestor_objetos.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_declaraciones;
using ::testing::IsEmpty;

namespace {

// The helpers make a 303 return for the second quarter of 2009 and overwrite single fields of it,
// so that a test can plant an odd spelling or a marker text directly.
class Cabecera : public ConDeclaraciones {
protected:
    CollectionPtr datos303()
    {
        // decl is destroyed on return while the tests go on using the collection, which therefore
        // must not depend on it.
        clsDeclaracion decl;
        return nueva(decl, "303", 2009, "2");
    }
    static void poner(const CollectionPtr& datos, const char* objeto, const char* propiedad, const std::string& v)
    {
        // Changes the return in memory and not its stored row, which is what lets the refresh
        // tests see whether a reload replaced the value.
        datos->collection(objeto)->item(propiedad) = Value(v);
    }
};

TEST_F(Cabecera, TaxSituationAndMonthlyRegisterByLanguage)
{
    auto d = datos303();
    poner(d, "DECLARACION", "SIT_TRIB_CAS", "Régimen general");
    poner(d, "DECLARACION", "SIT_TRIB_EUS", "Araubide orokorra");
    EXPECT_EQ(KOVEL_MAIN::strSituacionTributaria(d, "C"), "Régimen general");
    EXPECT_EQ(KOVEL_MAIN::strSituacionTributaria(d, "E"), "Araubide orokorra");
    // Only "C" exactly is Spanish.
    EXPECT_EQ(KOVEL_MAIN::strSituacionTributaria(d, "c"), "Araubide orokorra");

    // The mark is compared without trimming or folding case: "S" gives Si or Bai, while "s" and "
    // S" count as No. booRDM has to agree with the text on the same marks.
    const struct {
        const char* rdm;
        const char* idioma;
        const char* texto;
    } casos[] = {{"S", "C", "Si"}, {"S", "E", "Bai"}, {"s", "C", "No"}, {"", "C", "No"},
                 {"N", "E", "Ez"}, {" S", "C", "No"}};
    for (const auto& c : casos) {
        poner(d, "DECLARACION", "RDM", c.rdm);
        EXPECT_EQ(KOVEL_MAIN::strSINO_RDM(d, c.idioma), c.texto) << "'" << c.rdm << "' " << c.idioma;
        EXPECT_EQ(KOVEL_MAIN::booRDM(d, "DECLARACION"), std::string(c.rdm) == "S") << c.rdm;
    }
    // The loop left DECLARACION with " S", which reads as False, so a True here shows that the
    // object named in the call is the one read.
    poner(d, "DECLARANTE", "RDM", "S");
    EXPECT_TRUE(KOVEL_MAIN::booRDM(d, "DECLARANTE"));
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(Cabecera, GroupRoleAndMembership)
{
    auto d = datos303();
    // The dominant mark is looked at first: X with X gives 118. Upper-case S or X counts as a mark
    // and N does not, so N with X falls through to the dependent's 119, and x with s gives no
    // message (0).
    const struct {
        const char* dominante;
        const char* dependiente;
        int mensaje;
    } casos[] = {{"X", "X", 118}, {"S", "", 118}, {"", "S", 119}, {"N", "X", 119},
                 {"x", "s", 0},   {"", "", 0}};
    for (const auto& c : casos) {
        poner(d, "DECLARANTE", "MR_DOMINANTE", c.dominante);
        poner(d, "DECLARANTE", "MR_DEPENDIENTE", c.dependiente);
        for (const char* idioma : {"C", "E"}) {
            const std::string esperado = c.mensaje ? KOVEL_MAIN::strObtenerMensaje("PAN", c.mensaje, idioma) : "";
            EXPECT_EQ(KOVEL_MAIN::strSituacionGrupo(d, idioma), esperado) << c.dominante << "/" << c.dependiente;
        }
    }
    // The expected texts come from the same message table as the results, so two equal messages
    // would hide a swapped role.
    EXPECT_NE(KOVEL_MAIN::strObtenerMensaje("PAN", 118, "E"), KOVEL_MAIN::strObtenerMensaje("PAN", 119, "E"));
    // A group number of blanks alone is no group, while " 7 " is one in spite of its spaces.
    for (auto [grupo, pertenece] : {std::pair{"0012", true}, {"   ", false}, {"", false}, {" 7 ", true}}) {
        poner(d, "DECLARANTE", "NUM_GRP", grupo);
        EXPECT_EQ(KOVEL_MAIN::booPerteneceGrupo(d), pertenece) << "'" << grupo << "'";
    }
}

TEST_F(Cabecera, TheServedTerritoryByItsTwoNames)
{
    // Outer spaces and case are ignored but the whole name must match: "  norvelia " is accepted
    // and "NORVELA SUR" is not. The taxpayer's PROVINCIA must give the same answer as the bare
    // name.
    for (auto [provincia, norvela] : {std::pair{"NORVELA", true}, {"  norvelia ", true}, {"Norvela", true},
                                      {"NORVELA SUR", false}, {"", false}, {"BIZKAIA", false}}) {
        EXPECT_EQ(KOVEL_MAIN::booProvinciaNorvela(provincia), norvela) << provincia;
        auto dte = declarante();
        dte->item("PROVINCIA") = Value(std::string(provincia));
        EXPECT_EQ(KOVEL_MAIN::booDomicilioFiscalNorvela(dte), norvela) << provincia;
    }
}

TEST_F(Cabecera, EntityKeysAndTheDominantEntity)
{
    auto entidad = Collection::create();
    KOVEL_MAIN::objGestorObjetos->booCrearObjeto("ENTIDAD_353", entidad);
    // The key drops trailing spaces, keeps leading ones and is put in upper case, ñ included:
    // "b1234567a " gives ENTIDAD_B1234567A, but " b1" gives ENTIDAD_ B1.
    for (auto [nif, clave] : {std::pair{"b1234567a ", "ENTIDAD_B1234567A"}, {" b1", "ENTIDAD_ B1"},
                              {"ñ1", "ENTIDAD_Ñ1"}}) {
        entidad->item("NIF") = Value(std::string(nif));
        EXPECT_EQ(KOVEL_MAIN::strClaveEntidad(entidad), clave) << nif;
    }
    EXPECT_EQ(KOVEL_MAIN::strClaveEntidad(Collection::create()), "");
    // Here the mark is trimmed and its case ignored, so " x" counts; S does not, unlike in the
    // taxpayer's group marks above.
    for (auto [marca, dominante] : {std::pair{" x", true}, {"X", true}, {"S", false}, {"", false}}) {
        entidad->item("DOMINANTE") = Value(std::string(marca));
        EXPECT_EQ(KOVEL_MAIN::booEntidadDominante(entidad), dominante) << marca;
    }
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(Cabecera, ProrrataRowsOfTheReturnOnly)
{
    clsDeclaracion decl;
    auto d = nueva(decl, "390", 2009, "0");
    d->collection("DECLARACION")->item("SECUENCIA") = Value(std::int32_t{2});
    ejecutar("INSERT INTO PERSONAS (NIF) VALUES ('B0000000')");
    // The first two rows belong to the return. The other three each differ from it in one part of
    // the key (sequence 1, year 2008, another NIF) and carry X, so a condition dropped from the
    // query would change the count.
    for (const char* fila : {"'12345678Z', '2009', 2, 1, 'G'", "'12345678Z', '2009', 2, 2, 'E'",
                             "'12345678Z', '2009', 1, 1, 'X'", "'12345678Z', '2008', 2, 1, 'X'",
                             "'B0000000', '2009', 2, 1, 'X'"})
        ejecutar(std::string("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, TIPO) VALUES (") + fila + ")");
    auto filas = KOVEL_MAIN::colCargarProrrata(d);
    ASSERT_EQ(filas->count(), 2);
    // Joining the two types also checks their order: G has ORDEN 1 and E has ORDEN 2.
    EXPECT_EQ(filas->collection(1)->item(1).toText() + filas->collection(2)->item(1).toText(), "GE");
}

TEST_F(Cabecera, TheHeaderIsRefreshedFromTheStoredReturnOnlyWhenItLoads)
{
    clsDeclaracion decl;
    auto d = nueva(decl, "303", 2009, "2");
    Rellenar(d, "DEC_303", 1);
    guardar(decl, d);
    // "antes" is a marker no load would produce: it gives way to the stored period's text here,
    // and survives below once the stored return has been deleted and the load fails.
    poner(d, "CABECERA", "PER_CAS", "antes");
    KOVEL_MAIN::ActualizarCabecera(d, decl);
    EXPECT_EQ(d->collection("CABECERA")->item("PER_CAS").toText(), "Segundo trimestre");
    EXPECT_EQ(d->collection("CABECERA")->item("RESULTADO").toText(), d->collection("DEC_303")->item("RESULTADO").toText());

    ejecutar("DELETE FROM DECLARACIONES");
    poner(d, "CABECERA", "PER_CAS", "antes");
    KOVEL_MAIN::ActualizarCabecera(d, decl);
    EXPECT_EQ(d->collection("CABECERA")->item("PER_CAS").toText(), "antes");
}

} // namespace

namespace {

// A group return's header is refreshed without its entity rows being read:
// it is refreshed even when they cannot be read, and left as it was only
// when the return itself does not load.
TEST_F(Cabecera, AGroupReturnsHeaderIsRefreshedWithoutItsEntityRows)
{
    struct Caso {
        const char* nombre;
        const char* sql;   // what happens to the stored return before the refresh
        bool refrescada;
    };
    const Caso casos[] = {
        {"stored with its entities", "", true},
        {"its entity rows unreadable", "ALTER TABLE DEC_353_ENTIDADES RENAME TO OTRA_TABLA", true},
        {"the return gone", "DELETE FROM DECLARACIONES", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases save the same return again, so the rows of the previous one go first, entities
        // and detail before the return itself.
        for (const char* tabla : {"DEC_353_ENTIDADES", "DEC_353", "DECLARACIONES"})
            ejecutar(std::string("DELETE FROM ") + tabla);
        clsDeclaracion decl;
        auto d = nueva(decl, "353", 2009, "B");
        Rellenar(d, "DEC_353", 1);
        guardar(decl, d);
        // Adds a second entity to the stored return alone. The database then holds two and the
        // collection in memory one, so entities copied over by the refresh would show in the
        // count.
        ejecutar("INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF, PARTICIP) "
                 "SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, 'A1234567B', '40' FROM DEC_353");
        bool bien = false;
        clsDeclaracion otra;
        // A full load before the damage proves that the return was readable with both entities,
        // and supplies the period text expected after the refresh.
        const auto guardada = cargar(otra, d, bien);
        ASSERT_TRUE(bien);
        ASSERT_EQ(guardada->collection("LISTA_ENTIDADES")->count(), 2);
        const std::string periodo = guardada->collection("CABECERA")->item("PER_CAS").toText();
        ASSERT_FALSE(periodo.empty());
        if (*caso.sql) ejecutar(caso.sql);
        // Boxes shown while preparing the case are dropped, so the check below sees those of the
        // refresh.
        m_cajas.clear();
        const auto entidades = d->collection("LISTA_ENTIDADES");
        poner(d, "CABECERA", "PER_CAS", "antes");
        KOVEL_MAIN::ActualizarCabecera(d, decl);
        EXPECT_EQ(d->collection("CABECERA")->item("PER_CAS").toText(), caso.refrescada ? periodo : "antes");
        EXPECT_THAT(cajas(), IsEmpty());
        // The container's own entities are not touched.
        EXPECT_EQ(d->collection("LISTA_ENTIDADES"), entidades);
        EXPECT_EQ(entidades->count(), 1);
        // The table needs its name back before the next case, whose first DELETE uses it.
        if (std::string(caso.sql).rfind("ALTER", 0) == 0) ejecutar("ALTER TABLE OTRA_TABLA RENAME TO DEC_353_ENTIDADES");
    }
}

} // namespace
