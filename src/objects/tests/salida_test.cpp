// Output forms of instances: print map, file map and box table of a small
// object with one property of every data kind, box-number lookups, copies
// between collections, enumeration and XML placeholders.
#include "objects/gestor_objetos.h"
#include "objects/tests/objetos_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace objetos_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::testing::money;
using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using ::testing::ElementsAre;

namespace {

// Checks what the manager makes of a filled instance of SAL: a print map, a file map and a box
// table, keyed by the numbers in the definition rows. ejemplo() creates the instance and writes
// known values through the type check; a test then calls a builder and compares keys, texts and
// order. Smaller objects serve the rest: OTRO shares a number with SAL, COPIA is copied between
// collections and INTERNET carries XML placeholders. The last tests vary the order of the writes
// and build a map after a mold.
class Salida : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CONTADOR n becomes the key K_n of the maps, CONTADOR_ALTERNATIVO takes its place on
        // request, and PARTIDA numbers the box table. Zero means no entry, as in SIN, but a
        // negative number does make one: NEG gives K_-3. The named fields of a row must follow the
        // order in which Prop declares them, or the code does not compile.
        g = gestorDe(carpeta, {
            {.objeto = "SAL", .orden = 1, .campo = "IMP", .tipo = "CUR", .tipoDato = "IMPORTE", .decimales = "2",
             .contador = "1", .contadorAlt = "0", .partida = "10"},
            {.objeto = "SAL", .orden = 2, .campo = "ENT_ED", .tipo = "CUR", .tipoDato = "ENTERO_EDIT",
             .contador = "2", .contadorAlt = "0", .partida = "11"},
            {.objeto = "SAL", .orden = 3, .campo = "FEC", .tipo = "STR", .tipoDato = "FECHA", .contador = "3",
             .contadorAlt = "33", .partida = "12"},
            {.objeto = "SAL", .orden = 4, .campo = "POR", .tipo = "CUR", .tipoDato = "PORCENTAJE", .decimales = "2",
             .contador = "4", .partida = "13"},
            {.objeto = "SAL", .orden = 5, .campo = "TXT", .tipo = "STR", .tipoDato = "TEXTO", .contador = "5",
             .partida = "14"},
            {.objeto = "SAL", .orden = 6, .campo = "LOG", .tipo = "BOO", .tipoDato = "LOGICO", .contador = "6",
             .partida = "15"},
            {.objeto = "SAL", .orden = 7, .campo = "COD", .tipo = "STR", .tipoDato = "CODIGO", .num = "3",
             .contador = "7", .partida = "16"},
            {.objeto = "SAL", .orden = 8, .campo = "ENT", .tipo = "LNG", .tipoDato = "ENTERO", .contador = "8",
             .partida = "17"},
            {.objeto = "SAL", .orden = 9, .campo = "EPI", .tipo = "STR", .tipoDato = "EPIGRAFE", .contador = "9",
             .partida = "18"},
            {.objeto = "SAL", .orden = 10, .campo = "SIN", .tipo = "LNG", .tipoDato = "ENTERO", .contador = "0",
             .contadorAlt = "20"},
            {.objeto = "SAL", .orden = 11, .campo = "NEG", .tipo = "LNG", .tipoDato = "ENTERO", .contador = "-3"},
            {.objeto = "OTRO", .orden = 1, .campo = "X", .tipo = "LNG", .tipoDato = "ENTERO", .contador = "5"},
            {.objeto = "INTERNET", .orden = 1, .campo = "XML_NIF", .varXml = "nif"},
            {.objeto = "INTERNET", .orden = 2, .campo = "OTRO"},
            {.objeto = "INTERNET", .orden = 3, .campo = "XML_NOMBRE", .varXml = " Nombre "},
            {.objeto = "INTERNET", .orden = 4, .campo = "XML_BLANCOS", .varXml = "  "},
            {.objeto = "COPIA", .orden = 1, .campo = "A", .tipo = "LNG", .valDef = "1"},
            {.objeto = "COPIA", .orden = 2, .campo = "B", .tipo = "LNG", .valDef = "2"},
            {.objeto = "COPIA", .orden = 3, .campo = "C", .tipo = "STR", .valDef = "def"},
            {.objeto = "COPIA", .orden = 4, .campo = "D", .tipo = "STR", .valDef = "otro"},
        });
    }

    // The types in these rows are all known, so creation raises no box and a test can call this
    // while its recorder is counting.
    CollectionPtr instancia(const std::string& objeto)
    {
        auto inst = Collection::create();
        EXPECT_TRUE(g->booCrearObjeto(objeto, inst));
        return inst;
    }

    // Writes ten of the eleven properties; SIN stays at 0. As a written property moves to the end,
    // SIN ends up first in the instance although it is tenth in the definition.
    CollectionPtr ejemplo()
    {
        auto s = instancia("SAL");
        // The type held has to match the row's TIPO, money for CUR and a 32-bit number for LNG, or
        // the write is refused and the default stays.
        g->AsignarValor("SAL", "IMP", Value(money("-1234.5")), s);
        g->AsignarValor("SAL", "ENT_ED", Value(money("1234.5")), s);
        // Dates are held as DDMMYYYY text; the output forms rearrange the parts.
        g->AsignarValor("SAL", "FEC", Value("31122009"), s);
        g->AsignarValor("SAL", "POR", Value(money("12.34")), s);
        g->AsignarValor("SAL", "TXT", Value("  hola "), s);
        g->AsignarValor("SAL", "LOG", Value(true), s);
        g->AsignarValor("SAL", "COD", Value("7"), s);
        g->AsignarValor("SAL", "ENT", Value(std::int32_t(42)), s);
        g->AsignarValor("SAL", "EPI", Value(" 659.4 "), s);
        g->AsignarValor("SAL", "NEG", Value(std::int32_t(9)), s);
        return s;
    }

    // key -> value of a map, in order.
    static std::vector<std::pair<std::string, std::string>> pares(const CollectionPtr& mapa)
    {
        // Values are turned into text, so comparing two of these lists covers keys, order and text
        // but not the type held.
        std::vector<std::pair<std::string, std::string>> r;
        for (int i = 1; i <= mapa->count(); ++i)
            r.emplace_back(mapa->keyAt(i), mapa->item(i).toText());
        return r;
    }

    using Pares = std::vector<std::pair<std::string, std::string>>;

    ScratchFolder carpeta;
    std::shared_ptr<clsgestorObjetos> g;
};

TEST_F(Salida, MapaDeImpresion)
{
    auto mapa = Collection::create();
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(g->booObtenerMAC_IMP(ejemplo(), "SAL", mapa));
    // IMP gets its two decimals, a comma and a thousands point. ENT_ED 1234.5 is rounded to 1235
    // and grouped, and COD "7" is filled with zeros to NUM = 3. The entries follow the definition,
    // and SIN, with counter 0, has none.
    EXPECT_EQ(pares(mapa), (Pares{{"K_1", "-1.234,50"},
                                  {"K_2", "1.235"},
                                  {"K_3", "31-12-2009"},
                                  {"K_4", "12,34"},
                                  {"K_5", "hola"},
                                  {"K_6", "X"},
                                  {"K_7", "007"},
                                  {"K_8", "42"},
                                  {"K_9", "659.4"},
                                  {"K_-3", "9"}}));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Salida, MapaDeFichero)
{
    auto mapa = Collection::create();
    EXPECT_TRUE(g->booObtenerMAC_FIC(ejemplo(), "SAL", mapa));
    // The same instance in plain form: a decimal point, no grouping, the date as YYYYMMDD and COD
    // left at "7". Decimals are still filled up, from -1234.5 to -1234.50.
    EXPECT_EQ(pares(mapa), (Pares{{"K_1", "-1234.50"},
                                  {"K_2", "1235"},
                                  {"K_3", "20091231"},
                                  {"K_4", "12.34"},
                                  {"K_5", "hola"},
                                  {"K_6", "X"},
                                  {"K_7", "7"},
                                  {"K_8", "42"},
                                  {"K_9", "659.4"},
                                  {"K_-3", "9"}}));
}

TEST_F(Salida, TablaDePartidas)
{
    auto tabla = Collection::create();
    EXPECT_TRUE(g->booObtenerTablaPartidas(ejemplo(), "SAL", tabla));   // texts left out
    std::vector<std::string> claves, valores;
    for (int i = 1; i <= tabla->count(); ++i) {
        claves.push_back(tabla->keyAt(i));
        auto item = tabla->collection(i);
        // An item is itself a collection with PARTIDA and VALOR; joining the two lets one list
        // check both.
        valores.push_back(item->item("PARTIDA").toText() + "=" + item->item("VALOR").toText());
    }
    // 12, 14, 16 and 18 belong to the text properties and are left out; SIN and NEG have no
    // PARTIDA.
    EXPECT_THAT(claves, ElementsAre("K_10", "K_11", "K_13", "K_15", "K_17"));
    // Amounts lose the decimal point: with two decimals, -1234.50 becomes -123450 and 12.34
    // becomes 1234. ENT_ED has no decimals and is rounded to 1235; true is written as 1.
    EXPECT_THAT(valores, ElementsAre("10=-123450", "11=1235", "13=1234", "15=1", "17=42"));
}

TEST_F(Salida, TablaDePartidasConTextos)
{
    auto s = ejemplo();
    auto tabla = Collection::create();
    RecordingMessageBoxes cajas;
    // The heading (EPIGRAFE) is no box-table kind: its box, and no item.
    EXPECT_TRUE(g->booObtenerTablaPartidas(s, "SAL", tabla, true));
    EXPECT_THAT(cajas.titles(), ElementsAre("Valor Tabla Partidas"));
    // Dates and codes take the form they have in the file map: YYYYMMDD, and no zeros in front of
    // the 7.
    EXPECT_EQ(tabla->collection("K_12")->item("VALOR"), Value("20091231"));
    EXPECT_EQ(tabla->collection("K_14")->item("VALOR"), Value("hola"));
    EXPECT_EQ(tabla->collection("K_16")->item("VALOR"), Value("7"));
    EXPECT_FALSE(tabla->contains("K_18"));

    // A date not written DDMMYYYY makes no item.
    g->AsignarValor("SAL", "FEC", Value("31-12-2009"), s);
    // A new table, because the numbers in the first one are already taken.
    auto otra = Collection::create();
    RecordingMessageBoxes mas;
    g->booObtenerTablaPartidas(s, "SAL", otra, true);
    EXPECT_FALSE(otra->contains("K_12"));
}

TEST_F(Salida, CerosYFalsos)
{
    // Zero is where the forms part: the print map leaves the entry blank, the file map writes "0"
    // and the box table has no item. False is blank in both maps and has no item either.
    auto s = instancia("SAL");   // every value at its default: zero, false, empty
    auto imp = Collection::create();
    auto fic = Collection::create();
    auto tabla = Collection::create();
    g->booObtenerMAC_IMP(s, "SAL", imp);
    g->booObtenerMAC_FIC(s, "SAL", fic);
    g->booObtenerTablaPartidas(s, "SAL", tabla);
    EXPECT_EQ(imp->item("K_1"), Value(""));
    EXPECT_EQ(fic->item("K_1"), Value("0"));
    EXPECT_EQ(imp->item("K_6"), Value(""));
    EXPECT_EQ(fic->item("K_6"), Value(""));
    EXPECT_EQ(imp->item("K_3"), Value(""));   // empty date
    EXPECT_EQ(fic->item("K_3"), Value(""));
    EXPECT_EQ(imp->item("K_8"), Value(""));
    EXPECT_EQ(fic->item("K_8"), Value("0"));
    EXPECT_EQ(tabla->count(), 0);
}

TEST_F(Salida, FechaEnEuskera)
{
    auto mapa = Collection::create();
    // "E" puts the year first, where the default form gave 31-12-2009. The false before it keeps
    // the normal counters.
    g->booObtenerMAC_IMP(ejemplo(), "SAL", mapa, false, "E");
    EXPECT_EQ(mapa->item("K_3"), Value("2009-12-31"));
}

TEST_F(Salida, ContadorAlternativo)
{
    auto mapa = Collection::create();
    // With true, the key comes from CONTADOR_ALTERNATIVO. Two rows have one that is not zero: FEC
    // with 33 and SIN with 20, so SIN appears here although its normal counter of 0 keeps it out
    // of the other maps.
    EXPECT_TRUE(g->booObtenerMAC_FIC(ejemplo(), "SAL", mapa, Value(true)));
    std::vector<std::string> claves;
    for (int i = 1; i <= mapa->count(); ++i)
        claves.push_back(mapa->keyAt(i));
    // IMP and ENT_ED have CONTADOR but no alternative counter.
    EXPECT_THAT(claves, ElementsAre("K_33", "K_20"));
}

TEST_F(Salida, DosObjetosEnUnMismoMapa)
{
    auto mapa = Collection::create();
    EXPECT_TRUE(g->booObtenerMAC_IMP(ejemplo(), "SAL", mapa));
    auto otro = instancia("OTRO");
    g->AsignarValor("OTRO", "X", Value(std::int32_t(77)), otro);
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booObtenerMAC_IMP(otro, "OTRO", mapa));   // K_5 is taken by SAL.TXT
    EXPECT_THAT(cajas.titles(), ElementsAre("Obtener MAC"));
    // The entry written first stays; the colliding one is refused with a box and a false result.
    EXPECT_EQ(mapa->item("K_5"), Value("hola"));
}

TEST_F(Salida, UnaPropiedadQueFaltaDaUnaEntradaVacia)
{
    auto s = ejemplo();
    // The two outputs treat the gap differently: the map keeps K_5 with an empty text, while the
    // table has no K_14. Both raise a box.
    s->remove("TXT");
    auto imp = Collection::create();
    auto tabla = Collection::create();
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(g->booObtenerMAC_IMP(s, "SAL", imp));
    EXPECT_EQ(imp->item("K_5"), Value(""));
    g->booObtenerTablaPartidas(s, "SAL", tabla, true);
    EXPECT_FALSE(tabla->contains("K_14"));
    // The third title is not about TXT: it comes from EPI, whose kind the table refuses when texts
    // are asked for.
    EXPECT_THAT(cajas.titles(), ElementsAre("Valor PAN", "Valor Tabla Partidas", "Valor Tabla Partidas"));
}

TEST_F(Salida, UnImporteQueNoEsNumeroSeAvisa)
{
    auto s = ejemplo();
    s->remove("IMP");
    s->add(Value("abc"), "IMP");   // put there by a caller, past the type check
    auto fic = Collection::create();
    RecordingMessageBoxes cajas;
    g->booObtenerMAC_FIC(s, "SAL", fic);
    // A text that is no number is written as "0" after its box, so the entry is still there.
    EXPECT_EQ(fic->item("K_1"), Value("0"));
    EXPECT_THAT(cajas.titles(), ElementsAre("Valor FIC"));
}

TEST_F(Salida, UnObjetoSinDefinicion)
{
    auto mapa = Collection::create();
    RecordingMessageBoxes cajas;
    // The three builders share one map: none may leave an entry behind when the definition is
    // missing, and the titles tell which of them complained.
    EXPECT_FALSE(g->booObtenerMAC_IMP(ejemplo(), "NADA", mapa));
    EXPECT_FALSE(g->booObtenerMAC_FIC(ejemplo(), "NADA", mapa));
    EXPECT_FALSE(g->booObtenerTablaPartidas(ejemplo(), "NADA", mapa));
    EXPECT_EQ(mapa->count(), 0);
    EXPECT_THAT(cajas.titles(), ElementsAre("Obtener MAC_IMP", "Obtener MAC_FIC", "Obtener Tabla de Partidas"));
}

TEST_F(Salida, UnaPartidaSueltaDesdeFuera)
{
    auto s = ejemplo();
    auto tabla = Collection::create();
    // The caller gives the number: IMP goes in as 40 and not as its own 10, with the value scaled
    // as in the full table.
    EXPECT_TRUE(g->booAgregarItemTablaPartidas(40, "SAL", "IMP", s, tabla));
    EXPECT_EQ(tabla->collection("K_40")->item("VALOR"), Value("-123450"));
    EXPECT_TRUE(g->booAgregarItemTablaPartidas(41, "SAL", "TXT", s, tabla));   // texts add nothing
    EXPECT_FALSE(tabla->contains("K_41"));
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booAgregarItemTablaPartidas(40, "SAL", "ENT", s, tabla));   // the number is taken
    EXPECT_FALSE(g->booAgregarItemTablaPartidas(42, "NADA", "ENT", s, tabla));
    // Two refused calls give three boxes. The size is asserted first because indexing a shorter
    // list would read past its end.
    ASSERT_EQ(cajas.boxes().size(), 3u);
    EXPECT_EQ(cajas.boxes()[0].title, "booAgregarItemTablaPartidas");
    EXPECT_EQ(cajas.boxes()[2].text, "No se encuentra el objeto 'NADA'.");

    auto def = g->Objetos()->item("SAL").objectAs<clsDefinicionObjeto>();
    // The definition's own overload takes a ready text. Number 0 or an empty text means that there
    // is nothing to add: the result is true and the table gets no item.
    EXPECT_TRUE(def->booAgregarItemTablaPartidas(0, "x", tabla));
    EXPECT_TRUE(def->booAgregarItemTablaPartidas(50, "", tabla));
    EXPECT_FALSE(tabla->contains("K_0"));
    EXPECT_FALSE(tabla->contains("K_50"));
}

TEST_F(Salida, BusquedaPorPartida)
{
    std::string objeto = "x", propiedad = "y";
    EXPECT_TRUE(g->booObtenerObjetoyPropiedadPorPartida(13, objeto, propiedad));
    EXPECT_EQ(objeto, "SAL");
    EXPECT_EQ(propiedad, "POR");
    EXPECT_TRUE(g->booExisteNumeroPartida(17));
    RecordingMessageBoxes cajas;
    // A failed search clears both variables, which still held SAL and POR, so an earlier hit does
    // not survive in them. It raises no box: not finding a number is an ordinary answer.
    EXPECT_FALSE(g->booObtenerObjetoyPropiedadPorPartida(99, objeto, propiedad));
    EXPECT_EQ(objeto, "");
    EXPECT_EQ(propiedad, "");
    EXPECT_FALSE(g->booExisteNumeroPartida(99));
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// Copies

TEST_F(Salida, CopiaDejaExactamenteLasPropiedadesDeLaDefinicion)
{
    auto origen = instancia("COPIA");
    g->AsignarValor("COPIA", "A", Value(std::int32_t(50)), origen);
    g->AsignarValor("COPIA", "C", Value("copiado"), origen);
    auto destino = Collection::create();
    // Must be gone afterwards: the destination is built anew from the definition, not merged with
    // what it held.
    destino->add(Value("basura"), "ZZZ");
    EXPECT_TRUE(g->booCopiarObjeto("COPIA", origen, destino));
    EXPECT_EQ(destino->count(), 4);
    EXPECT_FALSE(destino->contains("ZZZ"));
    EXPECT_EQ(destino->item("A"), Value(std::int32_t(50)));
    EXPECT_EQ(destino->item("C"), Value("copiado"));
    // A copy is a new instance: changing it leaves the source as it was.
    g->AsignarValor("COPIA", "A", Value(std::int32_t(1)), destino);
    EXPECT_EQ(origen->item("A"), Value(std::int32_t(50)));
}

TEST_F(Salida, CopiaDeUnaPropiedadQueFaltaEnElOrigenDejaSuValorPorDefecto)
{
    // The source lacks B and D. They keep their defaults; they must not take
    // the value last read for another property of the same type (A and C).
    auto origen = instancia("COPIA");
    g->AsignarValor("COPIA", "A", Value(std::int32_t(50)), origen);
    g->AsignarValor("COPIA", "C", Value("copiado"), origen);
    origen->remove("B");
    origen->remove("D");
    auto destino = Collection::create();
    RecordingMessageBoxes cajas;
    g->booCopiarObjeto("COPIA", origen, destino);
    EXPECT_EQ(destino->item("A"), Value(std::int32_t(50)));
    // A value carried over from A would give 50 here instead of the default 2, and D would read
    // "copiado" like C.
    EXPECT_EQ(destino->item("B"), Value(std::int32_t(2)));
    EXPECT_EQ(destino->item("C"), Value("copiado"));
    EXPECT_EQ(destino->item("D"), Value("otro"));
    // One box for B and one for D: the copy goes on after a missing property.
    EXPECT_THAT(cajas.titles(), ElementsAre("Recuperar Valor", "Recuperar Valor"));
}

TEST_F(Salida, CopiaDeUnObjetoSinDefinicion)
{
    auto destino = Collection::create();
    destino->add(Value(1), "X");
    RecordingMessageBoxes cajas;
    // The destination loses its old item although the copy fails, so a caller cannot count on it
    // being left as it was.
    EXPECT_FALSE(g->booCopiarObjeto("NADA", instancia("COPIA"), destino));
    EXPECT_EQ(destino->count(), 0);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Copiar Objeto");
    EXPECT_EQ(cajas.boxes()[1].text, "No se encuentra el objeto 'NADA' en la lista de objetos.");
    EXPECT_EQ(cajas.boxes()[1].icon, kovel::MsgIcon::None);
}

TEST_F(Salida, AgregarObjetoAOtraColeccion)
{
    auto origenes = Collection::create();
    auto inst = instancia("COPIA");
    g->AsignarValor("COPIA", "A", Value(std::int32_t(9)), inst);
    origenes->add(inst, "COPIA");
    auto destinos = Collection::create();
    EXPECT_TRUE(g->booAgregarObjeto_Col("COPIA", origenes, destinos));
    ASSERT_TRUE(destinos->contains("COPIA"));
    EXPECT_NE(destinos->collection("COPIA"), inst);   // a copy, not the same instance
    EXPECT_EQ(destinos->collection("COPIA")->item("A"), Value(std::int32_t(9)));

    // Changes the source after the copy: if the second call replaced the item instead of refusing,
    // 10 would show up where 9 is expected.
    g->AsignarValor("COPIA", "A", Value(std::int32_t(10)), inst);
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booAgregarObjeto_Col("COPIA", origenes, destinos));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].text, "No se puedo agregar el objeto 'COPIA' a la colección destino de objetos.\r\n"
                                     "Compruebe que no le ha agregado antes.");
    EXPECT_EQ(destinos->collection("COPIA")->item("A"), Value(std::int32_t(9)));

    // Without this, the two boxes above would be counted again with those of the next call.
    cajas.clear();
    EXPECT_FALSE(g->booAgregarObjeto_Col("FALTA", origenes, destinos));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].text, "No se encuentra el objeto 'FALTA' en la colección origen de objetos.\r\n"
                                     "Compruebe que lo ha insertado con la clave correspondiente: 'FALTA'");
}

TEST_F(Salida, AgregarObjetoCuyaCopiaFallaNoEsUnExito)
{
    // The source collection holds an instance under a name without a
    // definition: the copy fails, nothing is added, and that is a failure.
    auto origenes = Collection::create();
    // The key decides which definition is looked up, not the object that the instance was created
    // from.
    origenes->add(instancia("COPIA"), "SIN_DEFINICION");
    auto destinos = Collection::create();
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booAgregarObjeto_Col("SIN_DEFINICION", origenes, destinos));
    EXPECT_EQ(destinos->count(), 0);
}

TEST_F(Salida, InstanciasDeTodosLosObjetos)
{
    auto destino = Collection::create();
    // The key is taken, so the call raises a box and returns false, yet it still adds the other
    // three objects.
    destino->add(Collection::create(), "OTRO");
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booAgregarObjetos(destino));   // OTRO was there already
    EXPECT_THAT(cajas.titles(), ElementsAre("Agregar Objetos"));
    std::vector<std::string> claves;
    for (int i = 1; i <= destino->count(); ++i)
        claves.push_back(destino->keyAt(i));
    // After the item already there, the objects come in alphabetical order and not in that of the
    // rows, where SAL is first.
    EXPECT_THAT(claves, ElementsAre("OTRO", "COPIA", "INTERNET", "SAL"));
    // SAL's eleven rows, SIN and NEG included: an instance holds a property whether or not it has
    // a number for the output forms.
    EXPECT_EQ(destino->collection("SAL")->count(), 11);
}

TEST_F(Salida, Enumeracion)
{
    // Twenty rows, but four object names. Positions run from 1 to 4; outside that range the name
    // is an empty text and no box warns of it.
    EXPECT_EQ(g->lngNumObjetos(), 4);
    EXPECT_EQ(g->strNombreObjeto(1), "COPIA");
    EXPECT_EQ(g->strNombreObjeto(4), "SAL");
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->strNombreObjeto(0), "");
    EXPECT_EQ(g->strNombreObjeto(-1), "");
    EXPECT_EQ(g->strNombreObjeto(5), "");
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// XML placeholders

TEST_F(Salida, CamposDeVariableXML)
{
    // The name is matched without regard to case or outer blanks. For an object that is not
    // defined the result is a null pointer, as the end of the test shows, so it has to be checked
    // before use.
    auto campos = g->colObtenerCamposVariableXML(" internet ");
    ASSERT_TRUE(campos);
    // Every row whose VAR_XML is not empty as stored, blanks too.
    ASSERT_EQ(campos->count(), 3);
    EXPECT_EQ(campos->collection(1)->item("CAMPO"), Value("XML_NIF"));
    EXPECT_EQ(campos->collection(1)->item("VAR_XML"), Value("nif"));
    // The blanks are kept in this list; they are cut when booAsignarVariablesXML builds the
    // placeholder.
    EXPECT_EQ(campos->collection(2)->item("VAR_XML"), Value(" Nombre "));
    EXPECT_EQ(campos->collection(3)->item("CAMPO"), Value("XML_BLANCOS"));
    EXPECT_EQ(campos->collection(3)->item("VAR_XML"), Value("  "));
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->colObtenerCamposVariableXML("nada"));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo recuperar la definición del objeto 'nada'.");
}

TEST_F(Salida, MarcadoresXML)
{
    auto inst = instancia("INTERNET");
    EXPECT_TRUE(g->booAsignarVariablesXML("INTERNET", 7, inst));
    // The number is filled with zeros to four digits, and the variable goes in trimmed and in
    // capitals: 7 and " Nombre " give ($0007$NOMBRE$). A variable of blanks leaves its part empty
    // but still makes a placeholder.
    EXPECT_EQ(inst->item("XML_NIF"), Value("($0007$NIF$)"));
    EXPECT_EQ(inst->item("XML_NOMBRE"), Value("($0007$NOMBRE$)"));
    EXPECT_EQ(inst->item("XML_BLANCOS"), Value("($0007$$)"));
    // This row has no VAR_XML, so the property keeps its default.
    EXPECT_EQ(inst->item("OTRO"), Value(""));
    // Four digits are a minimum: 12345 goes in whole. The call also replaces the placeholders
    // written by the one before.
    EXPECT_TRUE(g->booAsignarVariablesXML("INTERNET", 12345, inst));
    EXPECT_EQ(inst->item("XML_NIF"), Value("($12345$NIF$)"));
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booAsignarVariablesXML("NADA", 1, inst));
    ASSERT_EQ(cajas.boxes().size(), 3u);
    EXPECT_EQ(cajas.boxes()[2].text, "No se pudo recuperar la lista de campos variable XML");
}

} // namespace

namespace {

// The maps of a property list written in another order than the
// definition's: the walks find each value wherever the writes left it.
TEST_F(Salida, LosMapasNoDependenDelOrdenEnQueSeEscribio)
{
    // The values are those of ejemplo(), so the two instances differ just in where their
    // properties stand.
    auto s = instancia("SAL");
    g->AsignarValor("SAL", "NEG", Value(std::int32_t(9)), s);
    g->AsignarValor("SAL", "EPI", Value(" 659.4 "), s);
    g->AsignarValor("SAL", "IMP", Value(money("-1234.5")), s);
    g->AsignarValor("SAL", "COD", Value("7"), s);
    g->AsignarValor("SAL", "FEC", Value("31122009"), s);
    g->AsignarValor("SAL", "TXT", Value("  hola "), s);
    g->AsignarValor("SAL", "ENT_ED", Value(money("1234.5")), s);
    g->AsignarValor("SAL", "LOG", Value(true), s);
    g->AsignarValor("SAL", "POR", Value(money("12.34")), s);
    g->AsignarValor("SAL", "ENT", Value(std::int32_t(42)), s);
    auto mapa = Collection::create();
    EXPECT_TRUE(g->booObtenerMAC_FIC(s, "SAL", mapa));
    auto esperado = Collection::create();
    EXPECT_TRUE(g->booObtenerMAC_FIC(ejemplo(), "SAL", esperado));
    EXPECT_EQ(pares(mapa), pares(esperado));
    auto tabla = Collection::create();
    auto tablaEsperada = Collection::create();
    EXPECT_TRUE(g->booObtenerTablaPartidas(s, "SAL", tabla));
    EXPECT_TRUE(g->booObtenerTablaPartidas(ejemplo(), "SAL", tablaEsperada));
    // Has to hold before the loop, which indexes both tables up to the count of the first.
    ASSERT_EQ(tabla->count(), tablaEsperada->count());
    for (int i = 1; i <= tabla->count(); ++i) {
        EXPECT_EQ(tabla->keyAt(i), tablaEsperada->keyAt(i));
        EXPECT_EQ(tabla->collection(i)->item("VALOR"), tablaEsperada->collection(i)->item("VALOR"));
    }
}

// Two objects written into one map after the mold of an earlier build
// give what adding every entry gives, also once the values or the
// definitions changed.
TEST_F(Salida, UnMapaEscritoSegunUnMoldeEsElMismoQueAgregandoCadaEntrada)
{
    auto construir = [&](const CollectionPtr& p_sal, const CollectionPtr& p_otro, const CollectionPtr& p_molde) {
        auto mapa = Collection::create();
        // One writer spans both objects, because the mold holds the keys of the whole map and not
        // those of a single object.
        clsEscritorMapa escritor(mapa, p_molde);
        EXPECT_TRUE(g->booObtenerMAC_FIC(p_sal, "SAL", escritor, Value(false)));
        EXPECT_TRUE(g->booObtenerMAC_FIC(p_otro, "OTRO", escritor, Value(false)));
        // Comes after the last object and before booSegunMolde() is asked or the map is compared.
        escritor.Terminar();
        return std::make_pair(mapa, escritor.booSegunMolde());
    };
    // The yardstick: the overload that takes the collection itself and has no mold to follow.
    auto agregando = [&](const CollectionPtr& p_sal, const CollectionPtr& p_otro) {
        auto mapa = Collection::create();
        EXPECT_TRUE(g->booObtenerMAC_FIC(p_sal, "SAL", mapa));
        EXPECT_TRUE(g->booObtenerMAC_FIC(p_otro, "OTRO", mapa));
        return mapa;
    };
    // OTRO's box number apart from SAL's (both are 5 in the rows).
    g->Objetos()->item("OTRO").objectAs<clsDefinicionObjeto>()->Propiedades->collection("X")->item("CONTADOR") =
        Value("50");
    // The number had to change before the first build: with K_5 taken twice, the call for OTRO
    // would return false. The change is made in the loaded definition, so later calls see it;
    // another test gets a fresh manager.
    auto otro = instancia("OTRO");
    g->AsignarValor("OTRO", "X", Value(std::int32_t(5)), otro);
    RecordingMessageBoxes cajas;
    // With a null mold there is nothing to follow, so the writer reports false. This instance is
    // at its defaults, so the mold comes from a map whose values differ from those of the next
    // build.
    const auto [primero, segunMolde1] = construir(instancia("SAL"), otro, nullptr);
    EXPECT_FALSE(segunMolde1);
    const CollectionPtr molde = clsEscritorMapa::colMolde(*primero);

    // Other values, the same keys: written in place.
    const auto [segundo, segunMolde2] = construir(ejemplo(), otro, molde);
    // True speaks for the keys, not for the values, which is why the contents are compared as
    // well.
    EXPECT_TRUE(segunMolde2);
    EXPECT_EQ(pares(segundo), pares(agregando(ejemplo(), otro)));

    // A counter changed in the definition: the keys differ from the mold's.
    auto def = g->Objetos()->item("SAL").objectAs<clsDefinicionObjeto>();
    // TXT goes from 5 to 55 after the mold was made, so the mold still has K_5 where the walk now
    // yields K_55.
    def->Propiedades->collection("TXT")->item("CONTADOR") = Value("55");
    const auto [tercero, segunMolde3] = construir(ejemplo(), otro, molde);
    // Departing from the mold is no failure: both builder calls still return true and the map
    // equals one built by adding.
    EXPECT_FALSE(segunMolde3);
    EXPECT_EQ(pares(tercero), pares(agregando(ejemplo(), otro)));
    EXPECT_TRUE(tercero->contains("K_55"));
    // The key known from the mold must not linger in the map beside the new one.
    EXPECT_FALSE(tercero->contains("K_5"));
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
