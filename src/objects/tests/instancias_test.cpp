// Object instances: defaults on creation, typed reading and writing with the
// type check, empty and mandatory tests, the value list and the value dump.
#include "objects/gestor_objetos.h"
#include "objects/tests/objetos_fixture.h"

#include "platform/codepage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace objetos_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using ::testing::ElementsAre;

namespace {

// Drives the object manager on one ten-property object, OBJ, and checks what happens to its
// instances. Before a test runs, a fresh manager is loaded from the rows below; nueva() then
// builds an instance, the test reads and writes it through the manager, and the outcome is
// compared with the collection itself. Failures show up as message boxes, so a recorder is placed
// round the calls whose boxes are to be counted. The last tests write the same values together and
// one at a time and compare keys, order and values.
class Instancias : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The row order is part of the expectations: IMPORTE must stay first and TEXTO ninth, and
        // RARO, whose type DBL the manager does not know, must be last, since the dump stops
        // there. Fields left out of a row take the defaults of Prop.
        g = gestorDe(carpeta,
                     {{.objeto = "OBJ", .orden = 1, .campo = "IMPORTE", .tipo = "CUR", .tipoDato = "IMPORTE",
                       .valDef = " 12.345 ", .obligatorio = "S", .decimales = "2", .desCas = "Importe",
                       .desEus = "Zenbatekoa"},
                      {.objeto = "OBJ", .orden = 2, .campo = "CERO", .tipo = "CUR", .valDef = "", .decimales = "2"},
                      {.objeto = "OBJ", .orden = 3, .campo = "SIETE", .tipo = "LNG", .valDef = "7",
                       .obligatorio = "S"},
                      {.objeto = "OBJ", .orden = 4, .campo = "MEDIO", .tipo = "LNG", .valDef = "2.5"},
                      {.objeto = "OBJ", .orden = 5, .campo = "VACIO", .tipo = "LNG", .valDef = ""},
                      {.objeto = "OBJ", .orden = 6, .campo = "MARCA_S", .tipo = "BOO", .valDef = "s"},
                      {.objeto = "OBJ", .orden = 7, .campo = "MARCA_MAYUS", .tipo = "BOO", .valDef = "S"},
                      {.objeto = "OBJ", .orden = 8, .campo = "MARCA_N", .tipo = "BOO", .valDef = "N"},
                      {.objeto = "OBJ", .orden = 9, .campo = "TEXTO", .tipo = "STR", .valDef = "  ABC  ",
                       .obligatorio = "S", .desCas = "Texto", .desEus = "Testua"},
                      {.objeto = "OBJ", .orden = 10, .campo = "RARO", .tipo = "DBL", .valDef = "1"}});
    }

    CollectionPtr nueva()
    {
        auto inst = Collection::create();
        // Creating OBJ raises a box for RARO and still returns true. This recorder takes that box
        // and ends with the method, so a test that starts its own recorder afterwards counts just
        // its own boxes.
        RecordingMessageBoxes silencio;
        EXPECT_TRUE(g->booCrearObjeto("OBJ", inst));
        return inst;
    }

    // Declared before g: members are destroyed in reverse order, so the manager goes before the
    // folder that holds its database file.
    ScratchFolder carpeta;
    std::shared_ptr<clsgestorObjetos> g;
};

// The collection starts with a foreign key, so a count of 9 shows two things: OTRA was removed,
// and of the ten rows just RARO was skipped. An unknown type does not make the creation fail.
TEST_F(Instancias, ValoresPorDefectoSegunElTipo)
{
    auto inst = Collection::create();
    inst->add(Value("sobra"), "OTRA");
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(g->booCrearObjeto("OBJ", inst));
    // The blanks are dropped and 12.345 is rounded to the two decimals of the row. fromRaw counts
    // ten-thousandths: 12.35 * 10000 = 123500.
    EXPECT_EQ(inst->item("IMPORTE"), Value(Currency::fromRaw(123500)));   // 12.35
    EXPECT_EQ(inst->item("CERO"), Value(Currency()));
    EXPECT_EQ(inst->item("SIETE"), Value(std::int32_t(7)));
    // A half does not go up for LNG: 2.5 gives 2, unlike the half in IMPORTE's 12.345.
    EXPECT_EQ(inst->item("MEDIO"), Value(std::int32_t(2)));
    EXPECT_EQ(inst->item("VACIO"), Value(std::int32_t(0)));
    EXPECT_EQ(inst->item("MARCA_S"), Value(true));
    EXPECT_EQ(inst->item("MARCA_MAYUS"), Value(true));
    EXPECT_EQ(inst->item("MARCA_N"), Value(false));
    EXPECT_EQ(inst->item("TEXTO"), Value("ABC"));
    // The unknown type is left out after its box; the old key is gone.
    EXPECT_FALSE(inst->contains("RARO"));
    EXPECT_FALSE(inst->contains("OTRA"));
    EXPECT_EQ(inst->count(), 9);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Crear Objeto");
    EXPECT_EQ(cajas.boxes()[0].text, "Propiedad de tipo desconocido 'DBL'");
}

// Creating on an instance already in use starts over: the written 99 gives way to the default 7
// and the count stays at 9.
TEST_F(Instancias, CrearDosVecesDejaSoloLosValoresNuevos)
{
    auto inst = nueva();
    g->AsignarValor("OBJ", "SIETE", Value(std::int32_t(99)), inst);
    ASSERT_EQ(inst->item("SIETE"), Value(std::int32_t(99)));
    nueva();
    EXPECT_TRUE(g->booCrearObjeto("OBJ", inst));
    EXPECT_EQ(inst->item("SIETE"), Value(std::int32_t(7)));
    EXPECT_EQ(inst->count(), 9);
}

// Asks for a default without an instance. Two answers differ from what creation does: MARCA_S
// gives false, as "s" is not "S", and RARO gives an empty text where creation leaves the property
// out.
TEST_F(Instancias, ValorPorDefectoDelGestor)
{
    EXPECT_EQ(g->varValorDefecto("OBJ", "MARCA_S"), Value(false));   // exact "S" here
    EXPECT_EQ(g->varValorDefecto("OBJ", "MARCA_MAYUS"), Value(true));
    EXPECT_EQ(g->varValorDefecto("OBJ", "IMPORTE"), Value(Currency::fromRaw(123500)));
    EXPECT_EQ(g->varValorDefecto("OBJ", "MEDIO"), Value(std::int32_t(2)));
    EXPECT_EQ(g->varValorDefecto("OBJ", "RARO"), Value(std::string()));
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->varValorDefecto("NADA", "X"), Value(std::string()));
    EXPECT_THAT(cajas.titles(), ElementsAre("Valor Por defecto de una Propiedad"));
}

// The box has the same title as the one for an unknown type. The result tells them apart: false
// when the object has no definition, true when a property was merely skipped.
TEST_F(Instancias, CrearUnObjetoSinDefinicionFalla)
{
    auto inst = Collection::create();
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booCrearObjeto("NADA", inst));
    EXPECT_THAT(cajas.titles(), ElementsAre("Crear Objeto"));
}

// Each type is written and read back with a variable of its own type, and
// refused with a variable of any other type.
struct CasoTipo {
    const char* propiedad;
    Value valor;
    // Used twice: as values to refuse on writing and as variables to refuse on reading. None may
    // be of the property's own type, or the write would go through.
    std::vector<Value> otrosTipos;
};

TEST_F(Instancias, CadaTipoSeEscribeYSeLeeYSeRechazaOtroTipo)
{
    // IMPORTE's raw -12345 is -1.2345: four decimals survive although the row has two, so a write
    // does not round as creation does. -40000 lies below the 16-bit minimum of -32768, so LNG
    // needs the 32-bit type; what Value::integer makes is refused.
    const std::vector<CasoTipo> casos = {
        {"IMPORTE", Value(Currency::fromRaw(-12345)),
         {Value(std::int32_t(1)), Value(1.5), Value("1"), Value(true), Value::integer(1)}},
        {"SIETE", Value(std::int32_t(-40000)),
         {Value::integer(5), Value(5.0), Value(Currency()), Value("5"), Value(false)}},
        {"MARCA_N", Value(true), {Value(std::int32_t(1)), Value("S"), Value(Currency())}},
        {"TEXTO", Value("O'Donnell"), {Value(std::int32_t(1)), Value(true), Value(Currency())}},
    };
    for (const CasoTipo& c : casos) {
        auto inst = nueva();
        const Value antes = inst->item(c.propiedad);
        for (const Value& otro : c.otrosTipos) {
            RecordingMessageBoxes cajas;
            EXPECT_FALSE(g->AsignarValor("OBJ", c.propiedad, otro, inst));
            EXPECT_EQ(inst->item(c.propiedad), antes) << c.propiedad;
            ASSERT_EQ(cajas.boxes().size(), 1u) << c.propiedad;
            EXPECT_EQ(cajas.boxes()[0].title, "Asignar Valor");
        }
        g->AsignarValor("OBJ", c.propiedad, c.valor, inst);
        EXPECT_EQ(inst->item(c.propiedad), c.valor) << c.propiedad;
        // The written property moves to the end.
        EXPECT_EQ(inst->keyAt(inst->count()), c.propiedad);

        // Reading checks the type that the variable holds on entry, so it first gets a blank value
        // of the right type. For SIETE, asLong() finds the -40000 and leido becomes a 32-bit 0.
        Value leido;   // a variable of the property's own type
        if (c.valor.asString()) leido = std::string();
        if (c.valor.asCurrency()) leido = Currency();
        if (c.valor.asLong()) leido = std::int32_t(0);
        if (c.valor.asBool()) leido = false;
        // The result is false although the read succeeds, so it cannot be taken as a sign of
        // success; the variable shows what was read.
        EXPECT_FALSE(g->RecuperarValor("OBJ", c.propiedad, leido, inst));
        EXPECT_EQ(leido, c.valor) << c.propiedad;

        for (const Value& otro : c.otrosTipos) {
            RecordingMessageBoxes cajas;
            Value variable = otro;
            g->RecuperarValor("OBJ", c.propiedad, variable, inst);
            EXPECT_EQ(variable, otro) << c.propiedad;
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].title, "Recuperar Valor");
        }
    }
}

// Both texts name the type code of the definition, not the type of the variable passed. The 3
// would fit in an LNG, but the check goes by the type held and not by the value.
TEST_F(Instancias, MensajesDeTipoIncorrecto)
{
    auto inst = nueva();
    RecordingMessageBoxes cajas;
    std::int32_t largo = 5;
    g->RecuperarValor("OBJ", "IMPORTE", largo, inst);
    EXPECT_EQ(largo, 5);
    g->AsignarValor("OBJ", "SIETE", Value::integer(3), inst);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "Intenta recuperar la propiedad 'IMPORTE' del objeto 'OBJ' una variable que no "
                                     "es del tipo 'CUR'");
    EXPECT_EQ(cajas.boxes()[1].text,
              "Intenta asignar a la propiedad 'SIETE' del objeto 'OBJ' una variable que no es del tipo 'LNG'");
}

// The starting values differ from the stored ones (0 against 7, false against true), so a read
// that left a variable alone would be noticed.
TEST_F(Instancias, LecturaTipadaConVariablesDeC)
{
    auto inst = nueva();
    Currency importe;
    std::int32_t largo = 0;
    bool marca = false;
    std::string texto;
    g->RecuperarValor("OBJ", "IMPORTE", importe, inst);
    g->RecuperarValor("OBJ", "SIETE", largo, inst);
    g->RecuperarValor("OBJ", "MARCA_S", marca, inst);
    g->RecuperarValor("OBJ", "TEXTO", texto, inst);
    EXPECT_EQ(importe, Currency::fromRaw(123500));
    EXPECT_EQ(largo, 7);
    EXPECT_TRUE(marca);
    EXPECT_EQ(texto, "ABC");
}

// A write replaces a property that exists and does not create one, so an instance has to come from
// booCrearObjeto before values are written to it.
TEST_F(Instancias, EscribirUnaPropiedadQueFaltaNoLaAnade)
{
    auto inst = nueva();
    inst->remove("SIETE");
    RecordingMessageBoxes cajas;
    g->AsignarValor("OBJ", "SIETE", Value(std::int32_t(1)), inst);
    EXPECT_FALSE(inst->contains("SIETE"));
    EXPECT_THAT(cajas.titles(), ElementsAre("Asignar Valor"));
}

// inst does hold TEXTO, and v is a text as TEXTO is, so what stops both calls is the unknown
// object name.
TEST_F(Instancias, UnObjetoSinDefinicionNoCambiaNada)
{
    auto inst = nueva();
    RecordingMessageBoxes cajas;
    Value v = std::string("igual");
    g->RecuperarValor("NADA", "TEXTO", v, inst);
    g->AsignarValor("NADA", "TEXTO", Value("otro"), inst);
    EXPECT_EQ(v, Value("igual"));
    EXPECT_EQ(inst->item("TEXTO"), Value("ABC"));
    EXPECT_THAT(cajas.titles(), ElementsAre("Recuperar Valor", "Asignar Valor"));
}

TEST_F(Instancias, LaInstanciaSeCompartePorReferencia)
{
    // A return's data collection holds the instance itself: a write through
    // the manager on the caller's reference is seen through the collection.
    auto datos = Collection::create();
    auto inst = nueva();
    datos->add(inst, "OBJ");
    g->AsignarValor("OBJ", "TEXTO", Value("nuevo"), inst);
    EXPECT_EQ(datos->collection("OBJ")->item("TEXTO"), Value("nuevo"));
    g->AsignarValor("OBJ", "SIETE", Value(std::int32_t(8)), datos->collection("OBJ"));
    EXPECT_EQ(inst->item("SIETE"), Value(std::int32_t(8)));
}

// Empty depends on the type: a text of blanks and a zero number are empty, while a false BOO
// counts as filled.
TEST_F(Instancias, Vacio)
{
    auto inst = nueva();
    g->AsignarValor("OBJ", "TEXTO", Value("   "), inst);
    EXPECT_TRUE(g->booVacio("OBJ", "TEXTO", inst));
    EXPECT_FALSE(g->booVacio("OBJ", "MARCA_N", inst));
    EXPECT_TRUE(g->booVacio("OBJ", "CERO", inst));
    // One raw unit, which two decimals would show as 0.00, is enough to be not empty: the stored
    // value counts, not its rounded form.
    g->AsignarValor("OBJ", "CERO", Value(Currency::fromRaw(1)), inst);   // 0.0001
    EXPECT_FALSE(g->booVacio("OBJ", "CERO", inst));
    EXPECT_TRUE(g->booVacio("OBJ", "VACIO", inst));
    EXPECT_FALSE(g->booVacio("OBJ", "SIETE", inst));

    RecordingMessageBoxes cajas;
    inst->remove("SIETE");
    EXPECT_TRUE(g->booVacio("OBJ", "SIETE", inst));   // a missing property counts as empty
    // RARO is missing from the instance too, but its unknown type is judged first: the result is
    // false, with one box about the type and none about the missing value.
    EXPECT_FALSE(g->booVacio("OBJ", "RARO", inst));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Recuperar Valor");
    EXPECT_EQ(cajas.boxes()[1].title, "Gestor de Objetos");
    EXPECT_EQ(cajas.boxes()[1].text, "La propiedad 'RARO' del objeto 'OBJ' tiene un tipo desconocido 'DBL'");
}

// An error needs both a row with OBLIGATORIO "S" and an empty value. As zero counts as empty, a
// mandatory number cannot be 0: SIETE passes with 7 and fails once 0 is written.
TEST_F(Instancias, DatoObligatorio)
{
    auto inst = nueva();
    EXPECT_FALSE(g->booErrorDatoObligatorio("OBJ", "VACIO", inst));   // empty but not mandatory
    EXPECT_FALSE(g->booErrorDatoObligatorio("OBJ", "SIETE", inst));
    g->AsignarValor("OBJ", "SIETE", Value(std::int32_t(0)), inst);
    EXPECT_TRUE(g->booErrorDatoObligatorio("OBJ", "SIETE", inst));
    g->AsignarValor("OBJ", "IMPORTE", Value(Currency()), inst);
    EXPECT_TRUE(g->booErrorDatoObligatorio("OBJ", "IMPORTE", inst));
    EXPECT_FALSE(g->booErrorDatoObligatorio("NADA", "X", inst));
}

TEST_F(Instancias, ListaDeValores)
{
    auto inst = nueva();
    auto lista = Collection::create();
    // Left from earlier use: the list has to be emptied before it is filled, or the count would be
    // 10.
    lista->add(Value("viejo"));
    {
        // RARO has a definition but no value (its type is unknown): it is
        // left out after its box.
        RecordingMessageBoxes cajas;
        // "E" takes the description from DES_EUS, hence Zenbatekoa below; "C" takes it from
        // DES_CAS.
        g->ListaValores("OBJ", inst, lista, "E");
        EXPECT_THAT(cajas.titles(), ElementsAre("Lista Valores"));
    }
    ASSERT_EQ(lista->count(), 9);
    auto primera = lista->collection(1);
    EXPECT_EQ(primera->item("PROPIEDAD"), Value("IMPORTE"));
    EXPECT_EQ(primera->item("DESCRIPCION"), Value("Zenbatekoa"));
    EXPECT_EQ(primera->item("VALOR"), Value("12.35"));
    EXPECT_EQ(lista->collection(9)->item("VALOR"), Value("ABC"));

    RecordingMessageBoxes cajas;
    // The list still has its nine items here; the call empties it although it fails.
    g->ListaValores("NADA", inst, lista, "C");
    EXPECT_EQ(lista->count(), 0);
    EXPECT_THAT(cajas.titles(), ElementsAre("Lista Valores"));
}

// One box per property without a value: SIETE, MARCA_S and RARO. The walk goes on after each,
// which leaves 10 - 3 = 7 names in definition order.
TEST_F(Instancias, UnaPropiedadQueFaltaNoCortaLaLista)
{
    auto inst = nueva();
    inst->remove("SIETE");
    inst->remove("MARCA_S");
    auto lista = Collection::create();
    RecordingMessageBoxes cajas;
    g->ListaValores("OBJ", inst, lista, "C");
    EXPECT_THAT(cajas.titles(), ElementsAre("Lista Valores", "Lista Valores", "Lista Valores"));
    std::vector<std::string> nombres;
    for (int i = 1; i <= lista->count(); ++i) nombres.push_back(lista->collection(i)->item("PROPIEDAD").toText());
    EXPECT_THAT(nombres, ElementsAre("IMPORTE", "CERO", "MEDIO", "VACIO", "MARCA_MAYUS", "MARCA_N", "TEXTO"));
    EXPECT_EQ(lista->collection(7)->item("DESCRIPCION"), Value("Texto"));
}

TEST_F(Instancias, VolcadoDeValoresPrivadoEnCodigoAnsi)
{
    auto inst = nueva();
    g->AsignarValor("OBJ", "TEXTO", Value("Muñoz"), inst);
    // RARO was never created (unknown type): the listing stops there.
    RecordingMessageBoxes cajas;
    g->MostrarValoresObjeto(carpeta.path(), inst, "OBJ");
    const std::string ruta = carpeta / "ZEV_OBJ.TXT";
    const std::string contenido = kovel::testing::readFile(ruta);
    // The ñ is the single byte F1 in the file, not the two bytes of UTF-8. The escape ends there
    // because o is no hex digit; before a letter from a to f the literal would have to be split.
    std::string esperado = "IMPORTE=12.35\r\nCERO=0\r\nSIETE=7\r\nMEDIO=2\r\nVACIO=0\r\nMARCA_S=True\r\n"
                           "MARCA_MAYUS=True\r\nMARCA_N=False\r\nTEXTO=Mu\xF1oz\r\n";
    EXPECT_EQ(contenido, esperado);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(cajas.boxes().empty());

    // Run again, it replaces the file.
    g->AsignarValor("OBJ", "SIETE", Value(std::int32_t(8)), inst);
    g->MostrarValoresObjeto(carpeta.path(), inst, "OBJ");
    EXPECT_NE(kovel::testing::readFile(ruta).find("SIETE=8\r\n"), std::string::npos);
    // The old line must be gone as well as the new one present, which tells replacing from
    // appending.
    EXPECT_EQ(kovel::testing::readFile(ruta).find("SIETE=7"), std::string::npos);
}

TEST_F(Instancias, ElVolcadoNoSaleDeSuCarpeta)
{
    auto inst = nueva();
    const std::string dentro = carpeta / "dentro";
    std::filesystem::create_directory(dentro);
    // With prefix and extension added, this name would lead from dentro/ZEV_ two steps up to
    // FUERA.TXT in the scratch folder, the path checked next.
    g->MostrarValoresObjeto(dentro, inst, "/../../FUERA");
    EXPECT_FALSE(std::filesystem::exists(carpeta / "FUERA.TXT"));
    EXPECT_TRUE(std::filesystem::is_empty(dentro));

    // Nor through a link that somebody left in the folder.
    std::filesystem::create_symlink(carpeta / "fuera.txt", std::filesystem::path(dentro) / "ZEV_OBJ.TXT");
    // The link's target does not exist yet, so a write that followed the link would create it.
    g->MostrarValoresObjeto(dentro, inst, "OBJ");
    EXPECT_FALSE(std::filesystem::exists(carpeta / "fuera.txt"));
}

} // namespace

namespace {

using Lista = std::vector<std::pair<std::string, Value>>;

// The items of an instance as key and value, in order.
std::vector<std::pair<std::string, Value>> items(const Collection& p_col)
{
    // Keys and order are kept beside the values, so a property that moved, or whose key changed
    // case, makes two instances differ.
    std::vector<std::pair<std::string, Value>> r;
    for (const Collection::Entry& e : p_col)
        r.emplace_back(e.key, e.value);
    return r;
}

} // namespace

// Several values written at once leave the instance exactly as the writes
// one by one leave it, whether they are changed in place or moved.
TEST_F(Instancias, VariasEscriturasDejanLoMismoQueUnaAUna)
{
    auto juntas = nueva();
    auto sueltas = nueva();
    // The batches build on one another. After the first, the instance ends with SIETE, TEXTO,
    // MARCA_S, which is what makes the second one a repeat in the same places; reordering a batch
    // changes the case that the next one covers.
    const std::vector<Lista> tandas = {
        {{"SIETE", Value(std::int32_t(1))}, {"TEXTO", Value("uno")}, {"MARCA_S", Value(false)}},
        // The same properties again: now the instance's last ones, in order.
        {{"SIETE", Value(std::int32_t(2))}, {"TEXTO", Value("dos")}, {"MARCA_S", Value(true)}},
        // Another order: they move.
        {{"TEXTO", Value("tres")}, {"SIETE", Value(std::int32_t(3))}, {"MARCA_S", Value(false)}},
        // The last one alone.
        {{"MARCA_S", Value(true)}},
        // A key written in another case than the instance holds.
        {{"texto", Value("cuatro")}},
        {{"texto", Value("cinco")}},
    };
    for (const Lista& tanda : tandas) {
        g->AsignarValores("OBJ", tanda, juntas);
        for (const auto& [propiedad, valor] : tanda)
            g->AsignarValor("OBJ", propiedad, valor, sueltas);
        EXPECT_EQ(items(*juntas), items(*sueltas));
    }
    // The key takes the spelling of the last write, while lookup ignores case: "TEXTO" still finds
    // it.
    EXPECT_EQ(juntas->keyAt(juntas->count()), "texto");
    EXPECT_EQ(juntas->item("TEXTO"), Value("cinco"));
}

TEST_F(Instancias, VariasEscriturasEnSuSitioConservanLugarYClave)
{
    auto inst = nueva();
    // Brings the two to the end, SIETE eighth and TEXTO ninth of nine, so the second call finds
    // them in the very order in which it writes them.
    g->AsignarValores("OBJ", {{"SIETE", Value(std::int32_t(1))}, {"TEXTO", Value("uno")}}, inst);
    const int total = inst->count();
    ASSERT_EQ(inst->keyAt(total - 1), "SIETE");
    ASSERT_EQ(inst->keyAt(total), "TEXTO");
    g->AsignarValores("OBJ", {{"SIETE", Value(std::int32_t(2))}, {"TEXTO", Value("dos")}}, inst);
    EXPECT_EQ(inst->count(), total);
    EXPECT_EQ(inst->keyAt(total - 1), "SIETE");
    EXPECT_EQ(inst->keyAt(total), "TEXTO");
    EXPECT_EQ(inst->item(total - 1), Value(std::int32_t(2)));
    EXPECT_EQ(inst->item(total), Value("dos"));
    EXPECT_EQ(inst->indexOf("texto"), total);
}

TEST_F(Instancias, VariasEscriturasConUnTipoMaloMuestranLoMismoQueUnaAUna)
{
    auto juntas = nueva();
    auto sueltas = nueva();
    const Lista primera = {{"SIETE", Value(std::int32_t(1))}, {"TEXTO", Value("uno")}};
    g->AsignarValores("OBJ", primera, juntas);
    for (const auto& [propiedad, valor] : primera)
        g->AsignarValor("OBJ", propiedad, valor, sueltas);
    // The instance ends with the two, but the first value has a wrong type.
    const Lista mala = {{"SIETE", Value("no")}, {"TEXTO", Value("dos")}};
    // Filled in two blocks with a recorder apiece, so the boxes of one way of writing do not mix
    // with those of the other.
    std::vector<std::string> textosJuntas, textosSueltas;
    {
        RecordingMessageBoxes cajas;
        g->AsignarValores("OBJ", mala, juntas);
        for (const auto& caja : cajas.boxes())
            textosJuntas.push_back(caja.text);
    }
    {
        RecordingMessageBoxes cajas;
        for (const auto& [propiedad, valor] : mala)
            g->AsignarValor("OBJ", propiedad, valor, sueltas);
        for (const auto& caja : cajas.boxes())
            textosSueltas.push_back(caja.text);
    }
    ASSERT_EQ(textosJuntas.size(), 1u);
    EXPECT_EQ(textosJuntas, textosSueltas);
    // The refused SIETE keeps its 1 and its place, and the batch goes on to write TEXTO.
    EXPECT_EQ(items(*juntas), items(*sueltas));
    EXPECT_EQ(juntas->keyAt(juntas->count()), "TEXTO");
    EXPECT_EQ(juntas->item("SIETE"), Value(std::int32_t(1)));
}
