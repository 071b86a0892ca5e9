// Recognising a record's format by its identifying fields and checking every
// field of it: the texts of the problems in order, the numeric flag, table
// rows, formats that both match and records cut short.
#include "registros_fixture.h"

#include "records/informe_errores.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoFila;
using prueba::Fila;
using prueba::tablaFila;
using testing::RecordingMessageBoxes;

// Takes the row by value and returns the changed copy, so a row the caller keeps stays optional.
// "S" in OBLIGATORIO is what makes an empty field an error of its own.
Fila obligatorio(Fila f)
{
    f.OBLIGATORIO = "S";
    return f;
}

// R01: TIPO_REG 1-3, NUMERO NUM 4-6, MARCA NE+ 7-12 (mandatory), SALDO NUM+-
// 13-16, table T of 2 rows of PORC DEC3 (17-21, 22-26), NOMBRE TXT 27-30.
// R02: TIPO_REG 1-3, LIBRO TXT 4 (also identifying, "E"), CUENTA NUMN 5-7.
std::vector<Fila> formatosVerificacion()
{
    // The rows give lengths and no positions, so a changed length moves the fields after it and
    // the numbers in the expected texts. MARCA's 2 covers only its digits: the prefix "*@+" and
    // the suffix "#" of NE+ add 3 and 1, so it fills 7-12 and SALDO starts at 13. The table
    // repeats PORC, giving 17 and 22, and NOMBRE starts at 27.
    return {campoFila("R01", 1, "TIPO_REG", "TXT", 3, "R01", true),
            campoFila("R01", 2, "NUMERO", "NUM", 3),
            obligatorio(campoFila("R01", 3, "MARCA", "NE+", 2)),
            campoFila("R01", 4, "SALDO", "NUM+-", 4),
            tablaFila("R01", 5, "T", 2, 1),
            campoFila("R01", 6, "PORC", "DEC3", 5),
            campoFila("R01", 7, "NOMBRE", "TXT", 4),
            campoFila("R02", 1, "TIPO_REG", "TXT", 3, "R02", true),
            campoFila("R02", 2, "LIBRO", "TXT", 1, "e", true),
            campoFila("R02", 3, "CUENTA", "NUMN", 3)};
}

// Splits as R01, 123, *@+07#, -012, 1.500, 2.000 and ABCD, 30 characters in all. Other tests
// damage copies of it piece by piece, so its layout has to follow formatosVerificacion.
const std::string kBueno = "R01123*@+07#-0121.5002.000ABCD";

// GoogleTest builds a new fixture for every test, so rows that one test adds to the set "DEF" do
// not reach the next.
class Verificacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.agregar("DEF", formatosVerificacion());
        // A fatal failure here keeps the test body from running, so no test works on formats that
        // did not load.
        ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    }

    // Checks one record with a new list, so texts of an earlier call never mix in. The outcome
    // goes to resultado only when the caller passes a pointer; otherwise just the texts come back.
    std::vector<std::string> errores(const std::string& registro, bool numerico = true, bool* resultado = nullptr)
    {
        auto lista = Collection::create();
        const bool r = p.booVerificarRegistro(registro, lista, numerico);
        if (resultado)
            *resultado = r;
        return testing::texts(lista);
    }

    // Members are destroyed in reverse order, so base outlives the processor that loaded its
    // formats from it.
    BaseFormatos base;
    clsProcesadorFicheros p;
};

TEST_F(Verificacion, AGoodRecordIsRecognisedAndPassesWithoutTexts)
{
    // Starts at the opposite of the expected outcome, so the check below proves that the call's
    // result was handed over.
    bool resultado = false;
    EXPECT_EQ(errores(kBueno, true, &resultado), std::vector<std::string>{});
    EXPECT_TRUE(resultado);
    EXPECT_EQ(p.strFormato(kBueno), "R01");
    EXPECT_EQ(p.strFormato("R02E+12"), "R02");
    // Case and blanks around an identifying field's text do not matter.
    EXPECT_EQ(p.strFormato("r02e-12"), "R02");
    // Without its blank the text is "R1", which is still not "R01": blanks are ignored around the
    // text, not made up for.
    EXPECT_EQ(p.strFormato(" R1"), "");
    // TIPO_REG fits R02 but LIBRO holds X instead of E, and one identifying field that differs is
    // enough to refuse the format.
    EXPECT_EQ(p.strFormato("R02X+12"), "");
    // Extra characters after the last field are never read.
    EXPECT_EQ(errores(kBueno + "sobra"), std::vector<std::string>{});
}

// A problem does not stop the check: later fields are still read, and one field can give several
// texts. MARCA holds "#@+0x!" and fails on prefix, suffix and content, in that order. Its three
// texts carry position 7, where the field with its prefix begins, not the place of the wrong
// character. The table rows share the name PORC and differ only by position.
TEST_F(Verificacion, EachFieldProblemGivesItsTextInFieldOrder)
{
    //              TIPO NUM MARCA  SALDO T1    T2    NOMBRE
    const std::string malo = "R011a3#@+0x!+12X1.5x02.00xABCD";
    bool resultado = true;
    EXPECT_EQ(errores(malo, true, &resultado),
              (std::vector<std::string>{
                  "Contenido Alfanumerico en un Campo numérico NUMERO 4",
                  "El prefijo de campo no es correcto MARCA 7",
                  "El sufijo de campo no es correcto MARCA 7",
                  "Contenido Alfanumerico en un Campo numérico MARCA 7",
                  "Contenido Erroneo en un Campo numérico con signoSALDO 13",
                  "Contenido Erroneo en un Campo numérico con 3 decimalesPORC 17",
                  "Contenido Erroneo en un Campo numérico con 3 decimalesPORC 22",
              }));
    EXPECT_FALSE(resultado);
}

// NUMERO (NUM) and MARCA (NE+) have the same kind, Formateo::Num, in the type table, yet the flag
// excuses only NUMERO. The exemption therefore has to follow the type's name; tied to the kind, it
// would let "ab" in MARCA through as well.
TEST_F(Verificacion, TheNumericFlagLetsOnlyThePlainNumericTypeThrough)
{
    const std::string letras = "R01abc*@+ab#-012" + std::string("1.5002.000ABCD");
    EXPECT_EQ(errores(letras, false),
              std::vector<std::string>{"Contenido Alfanumerico en un Campo numérico MARCA 7"});
    EXPECT_EQ(errores(letras, true),
              (std::vector<std::string>{"Contenido Alfanumerico en un Campo numérico NUMERO 4",
                                        "Contenido Alfanumerico en un Campo numérico MARCA 7"}));
}

// No text says that the record is short. What is missing reads as empty, and each type decides
// whether empty is acceptable: SALDO needs its sign and complains, PORC and NOMBRE do not.
TEST_F(Verificacion, AShortRecordShowsOnlyThroughTheFieldsItNoLongerReaches)
{
    // Cut inside MARCA: MARCA is missing its suffix, SALDO its two
    // characters; the DEC3 rows and the text accept an empty value part.
    EXPECT_EQ(errores("R01123*@+07"),
              (std::vector<std::string>{"El sufijo de campo no es correcto MARCA 7",
                                        "Contenido Erroneo en un Campo numérico con signoSALDO 13"}));
    // Cut before MARCA: a mandatory field of a type with prefix and suffix
    // adds three texts.
    EXPECT_EQ(errores("R01123"),
              (std::vector<std::string>{"El campo MARCAes obligatorio. No tiene valor.",
                                        "El prefijo de campo no es correcto MARCA 7",
                                        "El sufijo de campo no es correcto MARCA 7",
                                        "Contenido Erroneo en un Campo numérico con signoSALDO 13"}));
}

// Three blanks fill TEXTO and satisfy the mandatory test, so the value must not be trimmed before
// that test. Only a record that ends before the field counts as having no value.
TEST_F(Verificacion, AMandatoryFieldOfBlanksHoldsAValue)
{
    Fila texto = obligatorio(campoFila("R03", 2, "TEXTO", "TXT", 3));
    base.agregar("DEF", {campoFila("R03", 1, "TIPO_REG", "TXT", 3, "R03", true), texto});
    // SetUp loaded the set before R03 was added, so it is loaded again before use.
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(errores("R03   "), std::vector<std::string>{});
    EXPECT_EQ(errores("R03"), std::vector<std::string>{"El campo TEXTOes obligatorio. No tiene valor."});
}

TEST_F(Verificacion, ARecordNoFormatRecognisesGetsOneText)
{
    bool resultado = true;
    EXPECT_EQ(errores("XYZ", true, &resultado), std::vector<std::string>{kRegistroSinFormato});
    EXPECT_FALSE(resultado);
}

// Validating appends to the caller's list and never empties it, so a caller can gather the
// problems of many records. To see one record's texts alone, clear the list first, as the next
// test does.
TEST_F(Verificacion, TextsOfSuccessiveChecksAccumulate)
{
    auto lista = Collection::create();
    EXPECT_FALSE(p.booFTO_Validar("XYZ", lista));
    EXPECT_FALSE(p.booFTO_Validar("R02E+1x", lista));
    EXPECT_EQ(testing::texts(lista), (std::vector<std::string>{kRegistroSinFormato,
                                                               "Contenido Erroneo en un Campo numérico con signoCUENTA 5"}));
}

TEST_F(Verificacion, TheVariantsWithAFormatCode)
{
    // Stands before the first call so that the whole test is recorded; the empty check further
    // down then covers the calls made so far.
    RecordingMessageBoxes cajas;
    auto lista = Collection::create();
    std::string codigo;
    EXPECT_TRUE(p.booFTO_Validar_Extendida("R02E+12", lista, codigo));
    EXPECT_EQ(codigo, "R02");

    // An empty code asks the method to find the format itself and write its code back, which it
    // does even when the record then fails.
    codigo.clear();
    EXPECT_FALSE(p.booVerificarRegistro_Extendida("R01abc*@+07#-0121.5002.000ABCD", lista, codigo));
    EXPECT_EQ(codigo, "R01");   // found and handed back; the numeric test always on
    EXPECT_EQ(testing::texts(lista), std::vector<std::string>{"Contenido Alfanumerico en un Campo numérico NUMERO 4"});

    // Checked by a named format, whatever the record says it is.
    lista->clear();
    // With a code given, the identifying fields are not compared: kBueno starts with R01 and is
    // still read as R02. LIBRO gets "1", which any text field accepts, and CUENTA gets "23*" from
    // 5-7, the single problem. The code matches in either case and is left as the caller wrote it.
    codigo = "r02";
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(kBueno, lista, codigo));
    EXPECT_EQ(codigo, "r02");
    EXPECT_EQ(testing::texts(lista), std::vector<std::string>{"Contenido Erroneo en un Campo numérico con signoCUENTA 5"});
    EXPECT_TRUE(cajas.boxes().empty());

    lista->clear();
    // An unknown code gives false with an empty list and a message box, so an empty list alone
    // does not prove a good record here.
    codigo = "ZZ";
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(kBueno, lista, codigo));
    EXPECT_EQ(lista->count(), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booVerificarRegistro_Extendida: 'ZZ'"});

    cajas.clear();
    // This variant adds kRegistroSinFormato after the field texts when the record fails under the
    // named format. An unknown code gives that text alone, plus a box.
    EXPECT_FALSE(p.booFTO_VerificarRegistro(kBueno, lista, "R02"));
    EXPECT_EQ(testing::texts(lista), (std::vector<std::string>{"Contenido Erroneo en un Campo numérico con signoCUENTA 5",
                                                               kRegistroSinFormato}));
    lista->clear();
    EXPECT_TRUE(p.booFTO_VerificarRegistro(kBueno, lista, "R01"));
    EXPECT_EQ(lista->count(), 0);
    EXPECT_FALSE(p.booFTO_VerificarRegistro(kBueno, lista, "ZZ"));
    EXPECT_EQ(testing::texts(lista), std::vector<std::string>{kRegistroSinFormato});
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"FTO_VerificarRegistro"});
}

// A00's rows are added last, yet it is tried before R01, so the order of adding does not decide.
// Even an empty record is taken, and kBueno then fails on "R01" in a numeric field.
TEST_F(Verificacion, TheFirstOfTwoMatchingFormatsTakesTheRecord)
{
    // A format without identifying fields recognises every record; coming
    // first in the set, it takes them all.
    base.agregar("DEF", {campoFila("A00", 1, "TODO", "NUM", 3)});
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(p.strFormato(kBueno), "A00");
    EXPECT_EQ(p.strFormato(""), "A00");
    EXPECT_EQ(errores(kBueno), std::vector<std::string>{"Contenido Alfanumerico en un Campo numérico TODO 1"});
}

// Keeps each note as one string, field|row|value|type|text|second text, so that whole notes can be
// compared in order.
class InformeRegistrado : public clsInformeErrores {
public:
    void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                     std::int16_t p_intTipo, const std::string& p_strDescripcion,
                     const std::string& p_strDescripcion2) override
    {
        notas.push_back(p_objCampo.strNombreCampo() + "|" + std::to_string(p_lngFila) + "|" + p_strValor + "|"
                        + std::to_string(p_intTipo) + "|" + p_strDescripcion + "|" + p_strDescripcion2);
    }
    std::vector<std::string> notas;
};

TEST_F(Verificacion, AReportGetsANotePerProblem)
{
    InformeRegistrado informe;
    auto lista = Collection::create();
    const auto formato = prueba::formatoDe(p, "R01");
    // Asks the format directly, without recognising the record first. MARCA's value arrives as
    // "07", stripped of prefix and suffix. Row 0 stands for a field outside a table, and table
    // rows count from 1. The same three problems also go to the list.
    EXPECT_FALSE(formato->booVerificarRegistro("R01123#@+07!-0121.5x02.000", lista, &informe, true));
    EXPECT_EQ(informe.notas, (std::vector<std::string>{
                                 "MARCA|0|07|3|El prefijo del campo no es correcto|@",
                                 "MARCA|0|07|3|El sufijo del campo no es correcto|@",
                                 "PORC|1|1.5x0|2|Contenido incorrecto en campo numérico con 3 decimales sin signo|@",
                             }));
    EXPECT_EQ(lista->count(), 3);
    informe.notas.clear();
    formato->booVerificarRegistro("R01", lista, &informe, true);
    ASSERT_FALSE(informe.notas.empty());
    // NUMERO comes before MARCA and is empty too, but it is not mandatory and accepts that, so the
    // first note is MARCA's.
    EXPECT_EQ(informe.notas[0], "MARCA|0||1|Falta dato obligatorio|@");
}

TEST_F(Verificacion, AnyLineOfAnyBytesIsCheckedWithoutABox)
{
    // Lines of a damaged data file: any bytes, invalid UTF-8 included, any
    // length, around the formats' own lengths.
    std::uint32_t semilla = 12345;
    // Unsigned arithmetic wraps without undefined behaviour, so the fixed seed gives the same 2000
    // lines in every run and a failure can be repeated. The result is 15 bits wide, 0 to 32767.
    auto azar = [&] { return semilla = semilla * 1103515245u + 12345u, (semilla >> 16) & 0x7fff; };
    const std::string alfabeto = std::string("R0102E+-*@#.N 9xñ€") + '\xff' + '\x80' + '\t';
    RecordingMessageBoxes cajas;
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds start with 0 to 30 characters of kBueno, so the check gets past recognition
        // and into the fields; even rounds are noise alone.
        std::string linea = i % 2 ? kBueno.substr(0, azar() % (kBueno.size() + 1)) : std::string();
        const std::size_t largo = azar() % 40;
        for (std::size_t k = 0; k < largo; ++k)
            linea += alfabeto[azar() % alfabeto.size()];
        auto lista = Collection::create();
        std::string codigo;
        const bool correcto = p.booFTO_Validar_Extendida(linea, lista, codigo);
        // The result and the list must agree for every line: true exactly when no text was added.
        // The code must equal strFormato's answer, empty included.
        EXPECT_EQ(correcto, lista->count() == 0) << linea;
        EXPECT_EQ(codigo, p.strFormato(linea));
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

// "XYZ" has no format, so the check has a text to add and no list to take it. The failure surfaces
// as false and one box.
TEST_F(Verificacion, AnErrorListThatIsNotThereIsAFailureNotACrash)
{
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(p.booVerificarRegistro("XYZ", nullptr));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"FTO_Validar"});
}

} // namespace
} // namespace kovel::registros
