// Tests of the format record: each generic format reads its own columns,
// flags and numbers are read leniently, and the two faulty rows (an unknown
// generic format, a TEXTO format that allows everything and also names
// classes) are shown and leave sound defaults.
#include "screens/cls_formato.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using kovel::testing::RecordingMessageBoxes;

// A format row: every column empty but those given.
kovel::CollectionPtr fila(const std::map<std::string, std::string>& valores)
{
    // Columns left out of valores hold an empty text, not a null, and are still present. A name in
    // valores that is missing from the list below is silently ignored, so a new column has to be
    // added there too.
    auto c = kovel::Collection::create();
    for (const char* col : {"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES",
                            "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
                            "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES",
                            "PROHIBIDOS"}) {
        const auto it = valores.find(col);
        c->add(kovel::Value(it == valores.end() ? std::string() : it->second), col);
    }
    return c;
}

TEST(Formato, NameAndGenericFormatAreTrimmedCapitals)
{
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila({{"FORMATO", " imp01 "}, {"FORMATO_GENERICO", "importe "}})));
    EXPECT_EQ(f.strFormato, "IMP01");
    EXPECT_EQ(f.strFormatoGenerico, "IMPORTE");
}

// The length of 21 applies only when LONGITUD is empty, and a given 15 is kept. The decimals stay
// at 2 even when the row asks for 4.
TEST(Formato, AmountsHaveTwoDecimalsAndLength21Unless)
{
    clsFormato a;
    a.booCargar(fila({{"FORMATO", "A"}, {"FORMATO_GENERICO", "IMPORTE"}, {"DECIMALES", "4"}, {"SIGNO", "N"},
                      {"SEPARADORES_MILES", "S"}, {"PUNTO_COMA", "x"}, {"MOSTRAR_CERO", "1"}}));
    EXPECT_EQ(a.lngLongitud, 21);
    EXPECT_EQ(a.lngDecimales, 2);
    EXPECT_FALSE(a.booSigno);
    EXPECT_TRUE(a.booSeparadoresMiles);
    EXPECT_TRUE(a.booPuntoComa);
    EXPECT_TRUE(a.booMostrarCero);
    clsFormato b;
    b.booCargar(fila({{"FORMATO", "B"}, {"FORMATO_GENERICO", "IMPORTE"}, {"LONGITUD", "15"}}));
    EXPECT_EQ(b.lngLongitud, 15);
    EXPECT_EQ(b.lngDecimales, 2);
}

// A negative length becomes 0, as does an empty text. Reading stops at the first character that is
// not part of a number, so "12 cifras" gives 12 and "2,5" gives 2, the comma not being a decimal
// point. Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
TEST(Formato, NumbersReadTheirLeadingNumber)
{
    struct Caso { const char* longitud; const char* decimales; int l, d; };
    for (const Caso& c : {Caso{"-3", "", 0, 0}, Caso{"12 cifras", "2,5", 12, 2}, Caso{"2.5", "3.5", 2, 4}}) {
        clsFormato f;
        f.booCargar(fila({{"FORMATO", "N"}, {"FORMATO_GENERICO", "NUMERO"}, {"LONGITUD", c.longitud},
                          {"DECIMALES", c.decimales}}));
        EXPECT_EQ(f.lngLongitud, c.l) << c.longitud;
        EXPECT_EQ(f.lngDecimales, c.d) << c.decimales;
    }
}

TEST(Formato, EachGenericFormatReadsOnlyItsOwnColumns)
{
    // Values chosen to differ from the defaults, so that a format reading a column that is not its
    // own gives itself away. SIGNO and CUALQUIER_CARACTER are "N" because both flags default to
    // true.
    const std::map<std::string, std::string> todo = {
        {"FORMATO", "F"},  {"SEPARADORES_MILES", "S"}, {"SIGNO", "N"},       {"LONGITUD", "40"},
        {"DECIMALES", "3"}, {"CEROS_IZQUIERDA", "S"},  {"CEROS_DERECHA", "S"}, {"MAYUSCULAS", "S"},
        {"MOSTRAR_CERO", "S"}, {"PUNTO_COMA", "S"},    {"CUALQUIER_CARACTER", "N"}, {"ALFABETICOS", "S"},
        {"PROHIBIDOS", ";"}};
    auto con = [&](const char* generico) {
        auto v = todo;
        v["FORMATO_GENERICO"] = generico;
        clsFormato f;
        f.booCargar(fila(v));
        return f;
    };
    // A date has a fixed length of 10 and an hour 8, whatever LONGITUD says; the 40 in the row is
    // not read, nor is the "N" of SIGNO.
    const clsFormato fecha = con("FECHA");
    EXPECT_EQ(fecha.lngLongitud, 10);
    EXPECT_TRUE(fecha.booSigno);
    EXPECT_FALSE(fecha.booMostrarCero);
    EXPECT_EQ(con("HORA").lngLongitud, 8);
    const clsFormato numero = con("NUMERO");
    EXPECT_EQ(numero.lngLongitud, 40);
    EXPECT_EQ(numero.lngDecimales, 3);
    EXPECT_FALSE(numero.booSigno);
    // A number does not read the character columns, so this flag keeps its default of true despite
    // the "N", and no forbidden characters are taken.
    EXPECT_TRUE(numero.booCualquierCaracter);
    EXPECT_EQ(numero.strProhibidos, "");
    EXPECT_FALSE(numero.booCerosIZQ);
    // Only the code format takes the two zero-filling flags here; it leaves the sign and the
    // thousands separators at their defaults.
    const clsFormato codigo = con("CODIGO");
    EXPECT_TRUE(codigo.booCerosIZQ);
    EXPECT_TRUE(codigo.booCerosDER);
    EXPECT_TRUE(codigo.booSigno);
    EXPECT_FALSE(codigo.booSeparadoresMiles);
    // Text ignores LONGITUD and keeps 0. Its ALFABETICOS flag is read because CUALQUIER_CARACTER
    // is "N".
    const clsFormato texto = con("TEXTO");
    EXPECT_EQ(texto.lngLongitud, 0);
    EXPECT_TRUE(texto.booMayusculas);
    EXPECT_FALSE(texto.booCualquierCaracter);
    EXPECT_TRUE(texto.booAlfabeticos);
    EXPECT_EQ(texto.strProhibidos, ";");
    EXPECT_FALSE(texto.booMostrarCero);
}

// Spaces around the word and its case do not matter, but the whole word counts: "s" is true while
// "SI" is false. NUMERO is used because it is one of the formats that read MOSTRAR_CERO.
TEST(Formato, FlagsReadLikeYesNoWords)
{
    struct Caso { const char* texto; bool valor; };
    for (const Caso& c : {Caso{"x", true}, Caso{" s ", true}, Caso{"n", false}, Caso{"", false}, Caso{"1", true},
                          Caso{"True", true}, Caso{"0", false}, Caso{"SI", false}, Caso{"false", false}}) {
        clsFormato f;
        f.booCargar(fila({{"FORMATO", "F"}, {"FORMATO_GENERICO", "NUMERO"}, {"MOSTRAR_CERO", c.texto}}));
        EXPECT_EQ(f.booMostrarCero, c.valor) << c.texto;
    }
}

TEST(Formato, TextClassesAreReadOnlyWhenNotEveryCharacterIsAllowed)
{
    RecordingMessageBoxes cajas;
    clsFormato f;
    f.booCargar(fila({{"FORMATO", "T"}, {"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "N"},
                      {"ALFABETICOS", "S"}, {"OTROS_CARACTERES", " -/ "}, {"PROHIBIDOS", " ;"}}));
    EXPECT_TRUE(f.booAlfabeticos);
    // The other characters are trimmed but the forbidden ones are not, so a space can itself be
    // forbidden.
    EXPECT_EQ(f.strOtrosCaracteres, "-/");
    EXPECT_EQ(f.strProhibidos, " ;");
    EXPECT_TRUE(cajas.boxes().empty());
}

// The contradiction is reported but does not fail the load: any character wins, the DIGITOS flag
// is dropped and the forbidden characters are still read. The message names the format 'T'
// although the row says "t", since the name is already in capitals by then.
TEST(Formato, AnyCharacterWithAClassIsShownAndAcceptsAnyCharacter)
{
    RecordingMessageBoxes cajas;
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila({{"FORMATO", "t"}, {"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "S"},
                                  {"DIGITOS", "S"}, {"PROHIBIDOS", "#"}})));
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booDigitos);
    EXPECT_EQ(f.strProhibidos, "#");
    // Fatal, because the next lines index the first box.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Formato");
    EXPECT_EQ(cajas.boxes()[0].text,
              "Error al cargar el formato de pantalla 'T'\r\nEn un campo del tipo 'TEXTO' si ha marcado la opción "
              "'Cualquier Caracter', no puede utilizar ninguna de las siguientes opciones: 'Alfabetico', "
              "'Digitos', 'Espacios', 'Otros Caracteres'.");
}

// The load still returns true. LONGITUD stays at 0 although the row gives 9, as no known format is
// there to read it.
TEST(Formato, AnUnknownGenericFormatIsShownAndKeepsTheDefaults)
{
    RecordingMessageBoxes cajas;
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila({{"FORMATO", "Z"}, {"LONGITUD", "9"}})));
    EXPECT_EQ(f.strFormato, "Z");
    EXPECT_EQ(f.lngLongitud, 0);
    EXPECT_TRUE(f.booCualquierCaracter);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Formatos");
    EXPECT_EQ(cajas.boxes()[0].text, "Formato Genérico desconocido: ''");
}

// Unlike an unknown format or a contradiction, an absent column makes the load return false, yet
// DECIMALES is still read.
TEST(Formato, AMissingColumnIsShownAndTheOthersStillLoad)
{
    RecordingMessageBoxes cajas;
    auto f0 = fila({{"FORMATO", "N"}, {"FORMATO_GENERICO", "NUMERO"}, {"DECIMALES", "2"}});
    // Takes the key itself away; an empty LONGITUD would simply read as 0.
    f0->remove("LONGITUD");
    clsFormato f;
    EXPECT_FALSE(f.booCargar(f0));
    EXPECT_EQ(f.lngDecimales, 2);
    ASSERT_EQ(cajas.titles(), std::vector<std::string>{"Cargar"});
}

} // namespace
