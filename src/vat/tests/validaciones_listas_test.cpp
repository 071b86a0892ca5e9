// The code-list checks reached through clsGestorIVA::booValidarDato, over the
// lists as the main program loads them, and the prorrata-type question.
#include "validacion_prueba.h"

#include "vat/estado_iva.h"
#include "vat/validaciones_listas.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ValidarDato : public Validacion {};

// One table covers every key so that the differences in matching stand side by side: some lists
// ignore case, others compare the text exactly.
TEST_F(ValidarDato, EachKeyChecksItsList)
{
    // The error is a single text because a failed search records exactly one; it stays empty in
    // rows that are found.
    struct Fila {
        const char* idioma;
        const char* clave;
        const char* valor;
        bool encontrado;
        const char* error;
    };
    // Provinces must match in case and blanks, and sections are compared as text, so "01" and " 1"
    // are not "1". SIGLAS and TIPO_PRORRATA accept lower case. An empty value is not found in
    // provinces or SIGLAS, where it gives the usual error of the list. An unknown or empty key
    // checks nothing and answers true.
    const std::vector<Fila> filas{
        {"C", "PROVINCIA", "NORVELA", true, ""},
        {"E", "PROVINCIA", "NORVELA", true, ""},
        {"C", "PROVINCIA", "Norvela", false, "4 DECLARANTE.PROVINCIA"},  // exact description
        {"C", "PROVINCIA", "NORVELA ", false, "4 DECLARANTE.PROVINCIA"},
        {"C", "PROVINCIA", "MADRID", false, "4 DECLARANTE.PROVINCIA"},
        {"C", "PROVINCIA", "", false, "4 DECLARANTE.PROVINCIA"},
        {"C", "SIGLAS", "CL", true, ""},
        {"C", "SIGLAS", "cl", true, ""},
        {"C", "SIGLAS", "XX", false, "3 DECLARANTE.$AVISO"},
        {"C", "SIGLAS", "", false, "3 DECLARANTE.$AVISO"},
        {"C", "SECCION", "1", true, ""},
        {"C", "SECCION", "01", false, "6 DECLARANTE.ACT_CL"},
        {"C", "SECCION", " 1", false, "6 DECLARANTE.ACT_CL"},
        {"C", "CNAE", "5610", true, ""},
        {"C", "CNAE", "111", false, "92 DECLARANTE.$AVISO"},
        {"C", "TIPO_PRORRATA", "e", true, ""},
        {"C", "TIPO_PRORRATA", "X", false, "93 DECLARANTE.$AVISO"},
        {"C", "OTRA", "lo que sea", true, ""},
        {"C", "", "", true, ""},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(std::string(f.idioma) + " " + f.clave + " '" + f.valor + "'");
        nuevaLista();
        // Set in every row, before the search, because the province list is searched in the
        // language the engine holds at that moment.
        motor->PonerIdioma(f.idioma);
        EXPECT_EQ(motor->booValidarDato(f.valor, lista, f.clave), f.encontrado);
        EXPECT_EQ(errores(), f.encontrado ? std::vector<std::string>{} : std::vector<std::string>{f.error});
    }
}

// Uses a list of its own whose descriptions differ between languages. In the loaded list "NORVELA"
// is found in both, so it could not show which description is being compared.
TEST_F(ValidarDato, ProvincesAreSearchedByTheDescriptionOfTheUsersLanguage)
{
    auto provincias = Collection::create();
    // Code, description searched under "C", description searched under "E".
    provincias->add(entradaLista("1", "Norvelia", "Norvela"), "K_1");
    provincias->add(entradaLista("2", "Álava", "Araba"), "K_2");
    // The list belongs to state shared through estadoIVA(), so the previous one is kept here and
    // put back at the end; otherwise later tests would search these two provinces.
    auto anterior = estadoIVA().colProvincias;
    estadoIVA().colProvincias = provincias;
    struct Fila {
        const char* idioma;
        const char* valor;
        bool encontrado;
    };
    // Each name is found in its own language only. An empty language behaves like "C", and "ÁLAVA"
    // fails against "Álava" because the comparison respects case.
    for (const Fila& f : std::vector<Fila>{{"C", "Norvelia", true},
                                           {"C", "Álava", true},
                                           {"C", "Norvela", false},   // the Basque name
                                           {"E", "Norvela", true},
                                           {"E", "Araba", true},
                                           {"E", "Norvelia", false},
                                           {"", "Norvela", false},    // only "E" is Basque here
                                           {"C", "ÁLAVA", false}}) {
        SCOPED_TRACE(std::string(f.idioma) + " " + f.valor);
        nuevaLista();
        motor->PonerIdioma(f.idioma);
        EXPECT_EQ(motor->booValidarDato(f.valor, lista, "PROVINCIA"), f.encontrado);
        // EXPECT and not ASSERT in this loop: leaving early would skip the line that puts the
        // shared list back.
        EXPECT_EQ(errores().size(), f.encontrado ? 0u : 1u);
    }
    estadoIVA().colProvincias = anterior;
}

TEST_F(ValidarDato, AProvinceListWithAGapLetsEveryProvincePass)
{
    // The search walks the codes from 1 to the number of entries: a missing
    // code ends it as a match. The data test of LISTA_PROVINCIAS keeps its
    // codes without gaps.
    auto conHueco = Collection::create();
    // Two entries, so codes 1 and 2 are walked. "Cualquiera" does not match code 1, code 2 is
    // missing and ends the search as a match, and code 3 is never reached.
    conHueco->add(entradaLista("1", "Norvelia", "Norvela"), "K_1");
    conHueco->add(entradaLista("3", "Madrid", "Madril"), "K_3");
    auto anterior = estadoIVA().colProvincias;
    estadoIVA().colProvincias = conHueco;
    EXPECT_TRUE(booValidarListaProvincia("Cualquiera", lista));
    // With no list at all the answer is the opposite of the one for a gap: not found, with error
    // 4.
    estadoIVA().colProvincias = nullptr;
    EXPECT_FALSE(booValidarListaProvincia("Norvelia", lista));
    // Restored before the errors are compared. The single entry comes from the second call, as the
    // first one found its match and recorded nothing.
    estadoIVA().colProvincias = anterior;
    EXPECT_EQ(errores(), std::vector<std::string>{"4 DECLARANTE.PROVINCIA"});
}

// The two flags say which type is being asked for; the answer is true when a row of a requested
// type exists.
TEST_F(ValidarDato, ProrrataRowsAnswerOneTypeAtATime)
{
    // Builds rows as the function reads them, by position and without keys: first the type, then a
    // percentage, which is the same 50 in every row.
    auto filas = [](std::initializer_list<const char*> tipos) {
        auto c = Collection::create();
        for (const char* t : tipos) {
            auto fila = Collection::create();
            fila->add(kovel::Value(std::string(t)));
            fila->add(kovel::Value(std::string("50")));
            c->add(fila);
        }
        return c;
    };
    struct Fila {
        CollectionPtr prorratas;
        bool general;
        bool especial;
        bool respuesta;
    };
    // " e " counts as E, so blanks and case are ignored. With neither flag set the answer is false
    // even though rows exist; with both set, a single G row is enough, while a row of type X
    // answers neither.
    const std::vector<Fila> casos{
        {filas({"G", "E"}), true, false, true},  {filas({"G", "E"}), false, true, true},
        {filas({" e "}), false, true, true},     {filas({" e "}), true, false, false},
        {filas({"G"}), false, true, false},      {filas({"G", "E"}), false, false, false},
        {filas({}), true, false, false},         {filas({"X"}), true, true, false},
        {filas({"G"}), true, true, true},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(booValidarTipoProrrata(casos[i].prorratas, casos[i].general, casos[i].especial), casos[i].respuesta);
    }

    // A row that is no row counts as a general one, after a box.
    auto rota = Collection::create();
    // A plain text where a row is expected. Its "E" is not read as a type: the entry answers the
    // question for general.
    rota->add(kovel::Value(std::string("E")));
    EXPECT_TRUE(booValidarTipoProrrata(rota, true, false));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Tipo prorrata"});
    // The expected box is removed once it has been checked.
    cajas.clear();
}

} // namespace
