// A property of building and reading together: random values that each
// field type accepts build a record of full length, the record verifies
// clean, and splitting it by position gives back every field's text.
#include "registros_fixture.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <random>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoFila;
using prueba::tablaFila;

// A field type and its width in the record. The width includes the sign and, for the DEC3 types, a
// place for the decimal point.
struct Tipo {
    const char* nombre;
    int longitud;
};

// Every type, then a table of 2 rows.
const std::vector<Tipo> kTipos{{"TXT", 8},    {"NUM", 5},     {"NUM+-", 5},   {"NUMN", 5},  {"DEC3", 8},
                               {"DEC3+-", 8}, {"CENT", 6},    {"CENT+-", 6},  {"CENT3", 7}, {"CENT3+-", 7},
                               {"NE+", 5},    {"NE+-", 5},    {"NNE+", 5},    {"NNE+-", 5}, {"INE+", 5}};

// Draws random values from one seeded generator. A call added, removed or moved changes every
// later value. The same seed repeats a run with the same standard library, since each library may
// choose its own algorithm for the distribution.
class Azar {
public:
    explicit Azar(unsigned semilla) : m_gen(semilla) {}
    // Both ends can come up, and a must not exceed b. The ranges from 1 to longitud - 1 below
    // therefore need a length of at least 2.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_gen); }
    std::string digitos(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + entre(0, 9));
        return s;
    }
    std::string signo() { return entre(0, 1) ? "-" : "+"; }
    std::string texto(int n)
    {
        // Some of these take two or three bytes in UTF-8, so n counts characters and the text is
        // often longer in bytes.
        static const std::vector<std::string> letras{"a", "Z", " ", "ñ", "€", "ü", "9", "-", "Á", "ç"};
        std::string s;
        for (int i = 0; i < n; ++i)
            s += letras[static_cast<std::size_t>(entre(0, static_cast<int>(letras.size()) - 1))];
        return s;
    }
    // The sign is left out in one draw of three and the fraction in one of four, and both digit
    // runs may be empty. So "." or "+" alone can come out, and the field has to accept them.
    std::string decimal(int enteros, int decimales, bool conSigno)
    {
        std::string s = conSigno && entre(0, 2) ? signo() : "";
        s += digitos(entre(0, enteros));
        if (entre(0, 3))
            s += "." + digitos(entre(0, decimales));
        return s;
    }

    // A value the type accepts.
    std::string valor(const std::string& tipo, int longitud)
    {
        // Up to 3 characters more than the field holds, so that the cut of long text is tried as
        // well.
        if (tipo == "TXT")
            return texto(entre(0, longitud + 3));
        if (tipo == "NUM" || tipo == "NE+" || tipo == "NNE+" || tipo == "INE+")
            return digitos(entre(0, longitud));
        // The sign takes one place: a length of 5 leaves 1 to 4 digits.
        if (tipo == "NUM+-" || tipo == "NE+-" || tipo == "NNE+-")
            return signo() + digitos(entre(1, longitud - 1));
        if (tipo == "NUMN")
            return std::string(entre(0, 1) ? "N" : "+") + digitos(entre(1, longitud - 1));
        // The DEC3 types give up a place to the point: 8 leaves 4 whole digits and 3 decimals. The
        // CENT types do not: 6 leaves 4 whole digits and 2 decimals.
        if (tipo == "DEC3")
            return decimal(longitud - 4, 3, false);
        if (tipo == "DEC3+-")
            return decimal(longitud - 5, 3, true);
        if (tipo == "CENT")
            return decimal(longitud - 2, 2, false);
        if (tipo == "CENT+-")
            return decimal(longitud - 3, 2, true);
        if (tipo == "CENT3")
            return decimal(longitud - 3, 3, false);
        // Whatever is not named above ends here, which suits CENT3+-. A type added to kTipos needs
        // its own branch unless it takes the same values.
        return decimal(longitud - 4, 3, true);
    }

private:
    std::mt19937 m_gen;
};

TEST(Propiedad, AcceptedValuesBuildVerifyCleanAndSplitBackToTheirFieldTexts)
{
    std::vector<prueba::Fila> filas{campoFila("P01", 1, "TIPO_REG", "TXT", 3, "P01", true)};
    int orden = 1;
    for (const Tipo& t : kTipos) {
        ++orden;
        filas.push_back(campoFila("P01", orden, "C" + std::to_string(orden), t.nombre, t.longitud));
    }
    filas.push_back(tablaFila("P01", ++orden, "T", 2, 2));
    filas.push_back(campoFila("P01", ++orden, "TT", "TXT", 3));
    filas.push_back(campoFila("P01", ++orden, "TN", "NUM+-", 4));
    BaseFormatos base;
    base.agregar("F", filas);
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    const auto formato = prueba::formatoDe(p, "P01");

    testing::RecordingMessageBoxes cajas;
    Azar azar(20091231);
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        auto valores = testing::listOf({"P01"});
        std::vector<std::string> esperados{"P01"};
        for (int i = 0; i < static_cast<int>(kTipos.size()); ++i) {
            const std::string v = azar.valor(kTipos[i].nombre, kTipos[i].longitud);
            valores->add(Value(v));
            std::string mensaje;
            // Field names start at C2 because order 1 is TIPO_REG, hence i + 2. The expected text
            // comes from the field's own formatter, so the test checks places and order in the
            // record, not the rules of formatting.
            esperados.push_back(prueba::campoDe(*formato, "C" + std::to_string(i + 2))
                                    ->strFormatearValorFichero(v, false, mensaje));
            ASSERT_EQ(mensaje, "") << kTipos[i].nombre << " '" << v << "'";
        }
        auto tabla = Collection::create();
        std::vector<std::vector<std::string>> esperadasFilas;
        for (int f = 0; f < 2; ++f) {
            const std::string t = azar.valor("TXT", 3);
            const std::string n = azar.valor("NUM+-", 4);
            tabla->add(testing::record({{"TT", t}, {"TN", n}}));
            const auto tabla0 = comoTabla(formato->colCampos()->item("T"));
            std::string m;
            esperadasFilas.push_back({comoCampo(tabla0->colCampos()->item("TT"))->strFormatearValorFichero(t, false, m),
                                      comoCampo(tabla0->colCampos()->item("TN"))->strFormatearValorFichero(n, false, m)});
        }
        valores->add(tabla, "T");

        const auto avisos = Collection::create();
        const std::string registro = p.strCOL_FTO("P01", valores, avisos);
        // Measured in characters, as the texts hold multi-byte letters. The widths add up to 3 +
        // 90 + 2 rows of 7 = 107.
        ASSERT_EQ(text::len(registro), formato->lnglongitud());
        // The message is evaluated on failure, when the list has a first text; front() is not
        // reached on an empty list.
        EXPECT_TRUE(avisos->empty()) << testing::texts(avisos).front();

        const auto errores = Collection::create();
        EXPECT_TRUE(p.booVerificarRegistro(registro, errores)) << registro;
        EXPECT_TRUE(errores->empty());

        auto partes = Collection::create();
        ASSERT_TRUE(p.booFTO_COL(registro, partes));
        // The table went in as one item holding two rows, but comes back as one entry per row: 16
        // field texts, then the rows at 17 and 18.
        ASSERT_EQ(partes->count(), static_cast<int>(esperados.size()) + 2);
        for (int i = 0; i < static_cast<int>(esperados.size()); ++i)
            EXPECT_EQ(partes->item(i + 1).toText(), esperados[static_cast<std::size_t>(i)]);
        for (int f = 0; f < 2; ++f)
            EXPECT_EQ(testing::texts(partes->collection(static_cast<int>(esperados.size()) + 1 + f)),
                      esperadasFilas[static_cast<std::size_t>(f)]);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
} // namespace kovel::registros
