// Heading lookups: a code in a heading list, exactly, with its description
// in the engine's language; and the heading list of a section built from the
// "EPIGRAFES" and "EPIGRAFES_SIMP" lists as the main program loads them.
#include "validacion_prueba.h"

#include "vat/validaciones_epigrafes.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

class BuscarEpigrafe : public Validacion {
protected:
    // Keeps the order of the list, so the comparisons below check the sorting as well as the
    // contents. The parameter hides the fixture's error list of the same name.
    std::vector<std::string> codigos(const CollectionPtr& lista)
    {
        std::vector<std::string> r;
        for (const auto& e : *lista)
            r.push_back(e.value.objectAs<Collection>()->item("CODIGO").toText());
        return r;
    }
};

TEST_F(BuscarEpigrafe, ACodeIsFoundExactlyWithTheFirstEntrysDescription)
{
    auto lista_ = Collection::create();
    // Two entries share the code 145300 to show that the first one supplies the description.
    lista_->add(entradaLista("145300", "Primero", "Lehena"));
    lista_->add(entradaLista("145300", "Segundo", "Bigarrena"));
    lista_->add(entradaLista("abc", "Minúsculas", "Minuskulak"));
    struct Fila {
        const char* idioma;
        const char* codigo;
        bool encontrado;
        const char* descripcion;
    };
    // Only an exact "C" selects DES_CAS; an empty language and a lower-case "c" both give DES_EUS.
    // The code is compared as written: an outer blank or another case means not found.
    for (const Fila& f : std::vector<Fila>{{"C", "145300", true, "Primero"},
                                           {"E", "145300", true, "Lehena"},
                                           {"", "145300", true, "Lehena"},
                                           {"c", "145300", true, "Lehena"},
                                           {"C", "145300 ", false, "previa"},
                                           {"C", " 145300", false, "previa"},
                                           {"C", "ABC", false, "previa"},
                                           {"C", "abc", true, "Minúsculas"}}) {
        SCOPED_TRACE(std::string(f.idioma) + " '" + f.codigo + "'");
        // The language is state of the engine and not an argument of the lookup, so it has to be
        // set before each call.
        motor->PonerIdioma(f.idioma);
        // A marker text: if it is still there after the call, a failed lookup left the caller's
        // description alone.
        std::string descripcion = "previa";
        EXPECT_EQ(booValidarEpigrafe(lista_, f.codigo, descripcion), f.encontrado);
        EXPECT_EQ(descripcion, f.descripcion);
    }
    std::string descripcion = "previa";
    // An empty list is an ordinary "not found" without a box, unlike the null list of the next
    // test.
    EXPECT_FALSE(booValidarEpigrafe(Collection::create(), "145300", descripcion));
    EXPECT_EQ(descripcion, "previa");
}

TEST_F(BuscarEpigrafe, AMissingListOrItemShowsItsFailure)
{
    std::string descripcion = "previa";
    EXPECT_FALSE(booValidarEpigrafe(nullptr, "145300", descripcion));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Validar Epígrafe"});
    cajas.clear();

    auto incompleta = Collection::create();
    auto entrada = Collection::create();
    entrada->add(kovel::Value(std::string("145300")), "CODIGO");
    entrada->add(kovel::Value(std::string("Sin euskera")), "DES_CAS");
    incompleta->add(entrada);
    // The code is found, but this language needs DES_EUS, which the entry lacks, so the lookup
    // fails and answers false.
    motor->PonerIdioma("E");
    EXPECT_FALSE(booValidarEpigrafe(incompleta, "145300", descripcion));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Validar Epígrafe"});
    // Without this, the expected box would make TearDown fail.
    cajas.clear();
}

TEST_F(BuscarEpigrafe, TheHeadingsOfASection)
{
    auto conSeccion = Collection::create();
    // With the third argument false the codes keep their leading section digit; with true it is
    // dropped, so 106950 becomes 06950.
    EXPECT_TRUE(booCargarEpigrafes("1", conSeccion, false, false));
    // In code order (the list is read so): the SAMPLE agricultural heading
    // of section 1 among the special headings, though its row came last.
    EXPECT_EQ(codigos(conSeccion), (std::vector<std::string>{"106950", "145300", "168320", "169190", "172200"}));

    auto sinSeccion = Collection::create();
    EXPECT_TRUE(booCargarEpigrafes("1", sinSeccion, true, false));
    EXPECT_EQ(codigos(sinSeccion), (std::vector<std::string>{"06950", "45300", "68320", "69190", "72200"}));
    // Entries keep their descriptions and are added without keys.
    EXPECT_EQ(sinSeccion->collection(2)->item("DES_CAS").toText(), "Epígrafe 45300");
    EXPECT_EQ(sinSeccion->keyAt(1), "");

    auto simplificados = Collection::create();
    // With the last flag set, section 7 gives the same five codes that section 1 gives without it.
    EXPECT_TRUE(booCargarEpigrafes("7", simplificados, true, true));
    EXPECT_EQ(codigos(simplificados), (std::vector<std::string>{"06950", "45300", "68320", "69190", "72200"}));

    auto nada = Collection::create();
    // Neither an unknown section nor an empty one adds anything, and both answer false.
    EXPECT_FALSE(booCargarEpigrafes("10", nada, true, false));
    EXPECT_FALSE(booCargarEpigrafes("", nada, false, false));
    EXPECT_TRUE(nada->empty());

    // The caller's own entries count.
    auto previa = Collection::create();
    previa->add(entradaLista("X", "x", "x"));
    // Section 9 adds nothing, as the count stays at 1, yet the answer is true: it tells whether
    // the collection holds entries at the end, not whether any were added.
    EXPECT_TRUE(booCargarEpigrafes("9", previa, false, false));
    EXPECT_EQ(previa->count(), 1);

    // Finding no headings is not a failure, so no box is shown in any of these calls.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{});
}

} // namespace
