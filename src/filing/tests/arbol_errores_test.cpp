// The error tree without windows: keys, the duplicate-key and missing-parent
// messages, the maximum of stored errors, error lists completed in place,
// the count below a group, and the pruning of groups without errors, passes
// counted through a recording bar window; a group that is its own parent
// ends every walk.
#include "filing/arbol_errores.h"
#include "filing/ventanas_gestor.h"

#include "common/widgets/cls_ges_msg.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gpre::clsArbolErrores;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// A bar window that records what the tree does with it.
class AvanceAnotado : public componentes::Avance {
public:
    // Kept outside the window object, because the tree gets its window from a factory and may have
    // dropped it by the time a test checks what was recorded.
    struct Diario {
        int avances = 0;
        int mostrado = 0;
        std::vector<bool> descargas;
        std::int32_t maximo = 0, minimo = 0, incremento = 0;
        bool autoReverse = false;
        std::string titulo, cancelar, ultimoMensaje;
    };
    explicit AvanceAnotado(Diario& d) : m_d(d) {}
    std::int32_t lngMinimo() const override { return m_d.minimo; }
    void lngMinimo(std::int32_t v) override { m_d.minimo = v; }
    std::int32_t lngMaximo() const override { return m_d.maximo; }
    void lngMaximo(std::int32_t v) override { m_d.maximo = v; }
    std::int32_t lngIncremento() const override { return m_d.incremento; }
    void lngIncremento(std::int32_t v) override { m_d.incremento = v; }
    // The cancel button, the automatic increment and the seconds are stubbed with fixed answers,
    // and what the tree sets there is not recorded.
    bool booHabilitarCancelar() const override { return false; }
    void booHabilitarCancelar(bool) override {}
    bool booAutoReverse() const override { return m_d.autoReverse; }
    void booAutoReverse(bool v) override { m_d.autoReverse = v; }
    bool booAutoIncremento() const override { return false; }
    void booAutoIncremento(bool) override {}
    double dblSegundos() const override { return 0; }
    void dblSegundos(double) override {}
    bool booCancelarPulsado() const override { return false; }
    void booCancelarPulsado(bool) override {}
    void strTitulo(const std::string& s) override { m_d.titulo = s; }
    void strCancelar(const std::string& s) override { m_d.cancelar = s; }
    void strMensaje(const std::string&) override {}
    // The one call that counts as progress; Incrementar is left uncounted, so the pruning test's
    // total rests on calls to this method alone.
    void Avanzar(std::string& s) override { ++m_d.avances; m_d.ultimoMensaje = s; }
    void Incrementar(std::int32_t, std::string&) override {}
    // One entry per unloading, so a test can check both that the bar was closed exactly once and
    // which flag it was closed with.
    void Descargar(bool& rapido) override { m_d.descargas.push_back(rapido); }
    void Clear() override {}
    void Mostrar() override { ++m_d.mostrado; }

private:
    Diario& m_d;
};

// Gives each test a fresh tree, with the bar and the tree window replaced by recorders and the
// message boxes captured. The window factories are shared outside the fixture, so they are saved
// before and put back after each test.
class ArbolErroresPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the two replacements below; otherwise TearDown would put back lambdas
        // that point to a fixture already destroyed.
        anterior = gpre::Ventanas();
        gpre::Ventanas().avance = [this] { return std::make_shared<AvanceAnotado>(diario); };
        // Stands in for opening the tree window: it keeps the arguments, so a test can see what
        // would have been shown and how many times.
        gpre::Ventanas().arbolErrores = [this](clsGesMSG* m, const CollectionPtr& c, const std::string& modelo) {
            ventanas.push_back({m, c, modelo});
        };
        mensajes.colMensajes = Collection::create();
        // Each message has a text under "C" and one under "E" that starts with that letter, so the
        // text on the bar tells which language was picked.
        for (const char* c : {"M_CANCELAR", "M_GENERANDO_INFORME", "M_ESPERE"}) {
            auto t = Collection::create();
            t->add(Value(std::string("C:") + c), "C");
            t->add(Value(std::string("E:") + c), "E");
            mensajes.colMensajes->add(t, c);
        }
    }
    void TearDown() override { gpre::Ventanas() = anterior; }

    // The keys in the collection's own order, which the tests compare as well as the contents.
    std::vector<std::string> claves() const
    {
        std::vector<std::string> r;
        for (const auto& [k, v] : *arbol.colErrores()) r.push_back(k);
        return r;
    }
    std::shared_ptr<componentes::GrupoErrores> grupo(const std::string& clave) const
    {
        return gpre::grupoDe(arbol.colErrores(), clave);
    }
    // Builds a list of error lists, each with as many texts as given, so that lists shorter or
    // longer than the three parts message, field and value can be passed in.
    static CollectionPtr lista(std::initializer_list<std::vector<std::string>> elementos)
    {
        auto l = Collection::create();
        for (const auto& e : elementos) {
            auto el = Collection::create();
            for (const auto& t : e) el->add(Value(t));
            l->add(el);
        }
        return l;
    }

    struct Mostrada {
        clsGesMSG* mensajes;
        CollectionPtr grupos;
        std::string modelo;
    };
    gpre::FabricasVentanas anterior;
    AvanceAnotado::Diario diario;
    std::vector<Mostrada> ventanas;
    clsGesMSG mensajes;
    clsArbolErrores arbol;
    kovel::testing::RecordingMessageBoxes cajas;
};

// Keys are trimmed and put in upper case on the way in, for the group and for its parent alike,
// while the description and the type stay as written.
TEST_F(ArbolErroresPrueba, GroupsKeepNormalisedKeysAndLinkUnderTheirParents)
{
    EXPECT_EQ(arbol.lngNumeroMaximoErrores(), 500);
    arbol.AgregarGrupo("  Texto raíz ", " raiz ", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("Hijo", "hijo", " Raiz", false, "grupo");
    ASSERT_EQ(claves(), (std::vector<std::string>{"RAIZ", "HIJO"}));
    auto r = grupo("raiz");
    EXPECT_EQ(r->strDescripcion(), "  Texto raíz ");
    EXPECT_TRUE(r->booDesplegado());
    EXPECT_EQ(r->colHijos()->count(), 1);
    // The parent stores the child's key, not the group itself; the group has to be looked up in
    // the tree's collection by that key.
    EXPECT_EQ(r->colHijos()->item("hijo").toText(), "HIJO");
    auto h = grupo("HIJO");
    EXPECT_EQ(h->strClavePadre(), "RAIZ");
    EXPECT_EQ(h->strTipoGrupo(), "grupo");
    EXPECT_FALSE(h->booDesplegado());
    EXPECT_TRUE(cajas.boxes().empty());
    // An empty key is a key like any other.
    arbol.AgregarGrupo("Sin clave", "", "", true, "INFORMATIVO");
    EXPECT_EQ(claves().back(), "");
}

// " K1" and "k1" become the same key, so the second group is refused. A missing parent is only
// reported: the group is still stored.
TEST_F(ArbolErroresPrueba, DuplicateKeyAndMissingParentAreToldExactly)
{
    arbol.AgregarGrupo("A", "k1", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("B", " K1", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("C", "k2", "nadie", true, "GRUPO");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "Ya existe un grupo de errores con la clave 'K1'");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::None);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[1].text, "No se encuentra el grupo padre 'NADIE'.");
    EXPECT_EQ(cajas.boxes()[1].icon, kovel::MsgIcon::Information);
    // The first K1 stays; the orphan stays too, unlinked.
    EXPECT_EQ(claves(), (std::vector<std::string>{"K1", "K2"}));
    EXPECT_EQ(grupo("K1")->strDescripcion(), "A");
}

// The type is compared without regard to case or surrounding blanks; an unknown or empty type
// falls back to image 0.
TEST_F(ArbolErroresPrueba, ImageNumbersFollowTheGroupType)
{
    const std::pair<const char*, int> casos[] = {
        {"INFORMATIVO", 3}, {" grupo ", 2}, {"Error", 1}, {"AVISO", 0}, {"", 0}};
    for (const auto& [tipo, imagen] : casos) {
        gpre::clsGrupoErrores g;
        g.strTipoGrupo(tipo);
        EXPECT_EQ(g.intImagen(), imagen) << tipo;
    }
}

TEST_F(ArbolErroresPrueba, ErrorsStopAtTheMaximumWithoutAMessage)
{
    // Pairs of maximum and attempts: one error too many, a maximum of 0 that stores nothing, and a
    // maximum reached exactly, which does not yet count as too many.
    const std::pair<std::int32_t, std::int32_t> casos[] = {{500, 501}, {0, 3}, {2, 2}};
    for (const auto& [maximo, intentos] : casos) {
        arbol.Inicializar();
        arbol.lngNumeroMaximoErrores(maximo);
        arbol.AgregarGrupo("G", "G", "", true, "INFORMATIVO");
        // An error beyond the maximum is dropped, yet the call still answers true; only
        // booDemasiadosErrores tells that something was left out.
        for (int i = 0; i < intentos; ++i)
            EXPECT_TRUE(arbol.booAgregarError("g", "m" + std::to_string(i), "", ""));
        const std::int32_t guardados = std::min(maximo, intentos);
        EXPECT_EQ(arbol.lngNumErrores(), guardados) << maximo;
        EXPECT_EQ(grupo("G")->colErrores()->count(), guardados);
        EXPECT_EQ(arbol.booDemasiadosErrores(), intentos > maximo) << maximo;
    }
    EXPECT_TRUE(cajas.boxes().empty());
    // Starting over clears the errors and the flag but keeps the maximum, here the 2 of the last
    // case.
    arbol.Inicializar();
    EXPECT_FALSE(arbol.booDemasiadosErrores());
    EXPECT_EQ(arbol.lngNumErrores(), 0);
    EXPECT_EQ(arbol.lngNumeroMaximoErrores(), 2);
}

TEST_F(ArbolErroresPrueba, ErrorListsAreCompletedInPlaceAndStopAtAMissingGroup)
{
    arbol.AgregarGrupo("G", "G", "", true, "INFORMATIVO");
    // Lists of one, two and four texts: the short ones are filled up to three in the caller's own
    // list, and the long one keeps its four there while the stored error takes the first three.
    auto l = lista({{" mensaje "}, {"m2", "CAMPO"}, {"m3", "c3", "v3", "sobra"}});
    arbol.AgregarColeccionErrores("G", l);
    EXPECT_EQ(l->collection(1)->count(), 3);
    EXPECT_EQ(l->collection(2)->count(), 3);
    EXPECT_EQ(l->collection(3)->count(), 4);
    auto e = grupo("G")->colErrores();
    ASSERT_EQ(e->count(), 3);
    EXPECT_EQ(e->collection(1)->item(1).toText(), "mensaje");
    EXPECT_EQ(e->collection(1)->item(2).toText(), "");
    EXPECT_EQ(e->collection(3)->item(3).toText(), "v3");
    EXPECT_EQ(e->collection(3)->count(), 3);
    EXPECT_EQ(arbol.lngNumErrores(), 3);

    // Two errors for a missing group give a single box, which shows that the operation stops at
    // the first.
    arbol.AgregarColeccionErrores("OTRO", lista({{"a"}, {"b"}}));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No existe el grupo de errores 'OTRO'");
    cajas.clear();

    // An element that is not a list ends the operation with a box.
    auto mala = Collection::create();
    mala->add(Value(std::string("texto")));
    arbol.AgregarColeccionErrores("G", mala);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"AgregarColeccionErrores"});
}

// The count of a group is its own errors plus those of its descendants, found through the child
// keys. The test covers depth, very many children, a cycle and a broken link.
TEST_F(ArbolErroresPrueba, CountBelowAGroupHasNoChildLimitAndEndsOnASelfParent)
{
    // Root with 2 errors, a child with 3, a grandchild with 1: 6.
    arbol.AgregarGrupo("R", "R", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("H", "H", "R", true, "GRUPO");
    arbol.AgregarGrupo("N", "N", "H", true, "ERROR");
    for (const auto& [g, n] : std::vector<std::pair<std::string, int>>{{"R", 2}, {"H", 3}, {"N", 1}})
        for (int i = 0; i < n; ++i) arbol.booAgregarError(g, "x", "", "");
    EXPECT_EQ(grupo("R")->lngNumeroErrores(arbol.colErrores()), 6);
    EXPECT_EQ(grupo("H")->lngNumeroErrores(arbol.colErrores()), 4);

    // More than 32767 children.
    for (int i = 0; i < 33000; ++i) arbol.AgregarGrupo("h", "C" + std::to_string(i), "N", false, "ERROR");
    arbol.lngNumeroMaximoErrores(100000);
    // Placed on the last of the 33000 children, past the reach of a 16-bit index, so the total
    // rises from 6 to 7 only if the walk gets to the end.
    arbol.booAgregarError("C32999", "x", "", "");
    EXPECT_EQ(grupo("R")->lngNumeroErrores(arbol.colErrores()), 7);

    // The parent key "yo" becomes "YO", the group's own key, so the group is listed as its own
    // child; its one error must still be counted once.
    arbol.AgregarGrupo("Yo", "YO", "yo", true, "GRUPO");
    arbol.booAgregarError("YO", "x", "", "");
    EXPECT_EQ(grupo("YO")->colHijos()->count(), 1);
    EXPECT_EQ(grupo("YO")->lngNumeroErrores(arbol.colErrores()), 1);
    EXPECT_TRUE(cajas.boxes().empty());

    // A child key missing from the collection: a box and 0.
    grupo("R")->colHijos()->add(Value(std::string("FANTASMA")), "FANTASMA");
    // R had 7 errors below it; a child key without a group turns the whole answer into 0 instead
    // of a partial sum.
    EXPECT_EQ(grupo("R")->lngNumeroErrores(arbol.colErrores()), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"lngNumeroErrores"});
}

// The key to unlink is normalised like the others, so " h " finds H. The second call no longer
// finds it and ends in a box instead of passing silently.
TEST_F(ArbolErroresPrueba, UnlinkingAKeyThatIsNoChildIsTold)
{
    arbol.AgregarGrupo("R", "R", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("H", "H", "R", true, "GRUPO");
    grupo("R")->EliminarHijo(" h ");
    EXPECT_EQ(grupo("R")->colHijos()->count(), 0);
    grupo("R")->EliminarHijo("H");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Eliminar Hijo"});
}

TEST_F(ArbolErroresPrueba, PruningKeepsExactlyTheGroupsWithAnErrorAtOrBelowThem)
{
    // R1 -> A -> B (empty chain: two passes take B, then A, then R1 goes
    // in a third); R2 -> C (error) and D (empty); E empty root; YO its own
    // parent, empty.
    arbol.AgregarGrupo("R1", "R1", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("A", "A", "R1", true, "GRUPO");
    arbol.AgregarGrupo("B", "B", "A", true, "GRUPO");
    arbol.AgregarGrupo("R2", "R2", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("C", "C", "R2", true, "ERROR");
    arbol.AgregarGrupo("D", "D", "R2", true, "ERROR");
    arbol.AgregarGrupo("E", "E", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("Yo", "YO", "YO", true, "GRUPO");
    arbol.booAgregarError("C", "m", "f", "v");
    // Taken before pruning to show that removing groups leaves the error count as it was, since
    // only groups without errors go.
    const std::int32_t antes = arbol.lngNumErrores();

    arbol.EliminarNodosVacios(mensajes);
    EXPECT_EQ(claves(), (std::vector<std::string>{"R2", "C"}));
    EXPECT_EQ(grupo("R2")->colHijos()->count(), 1);
    EXPECT_EQ(arbol.lngNumErrores(), antes);
    EXPECT_TRUE(cajas.boxes().empty());

    // Pass 1: 8 groups looked at, 4 pending (B, D, E, YO) unlinked and
    // removed; pass 2: 4 looked at, A; pass 3: 3, R1; pass 4: 2, none.
    EXPECT_EQ(diario.avances, (8 + 4 + 4) + (4 + 1 + 1) + (3 + 1 + 1) + 2);
    EXPECT_EQ(diario.mostrado, 1);
    // One bar serves all four passes: it is shown once and unloaded once.
    EXPECT_EQ(diario.descargas, std::vector<bool>{false});
    EXPECT_EQ(diario.maximo, 100000);
    EXPECT_EQ(diario.minimo, 1);
    EXPECT_EQ(diario.incremento, 1);
    EXPECT_TRUE(diario.autoReverse);
    EXPECT_EQ(diario.titulo, "C:M_GENERANDO_INFORME");
    EXPECT_EQ(diario.cancelar, "C:M_CANCELAR");
    EXPECT_EQ(diario.ultimoMensaje, "C:M_ESPERE");
}

TEST_F(ArbolErroresPrueba, PruningStopsAfterThePassThatMetAMissingParent)
{
    arbol.AgregarGrupo("H", "H", "P", true, "GRUPO");   // parent missing
    // Drops the box about the missing parent P that adding H has just raised, so that only the
    // boxes of the pruning are compared below.
    cajas.clear();
    arbol.AgregarGrupo("R", "R", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("S", "S", "R", true, "GRUPO");
    arbol.EliminarNodosVacios(mensajes);
    // H cannot be unlinked from P, which gives the box; H and S are removed all the same, but no
    // further pass follows.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Eliminar Nodos Vacios"});
    // The pass under way removed its leaves; R, emptied by it, stays.
    EXPECT_EQ(claves(), (std::vector<std::string>{"R"}));
    // The bar is unloaded even when pruning ends early.
    EXPECT_EQ(diario.descargas.size(), 1u);
}

TEST_F(ArbolErroresPrueba, WithoutABarWindowNothingIsPruned)
{
    // An empty factory means no bar can be made; pruning then reports it and leaves even the empty
    // group E in place. TearDown brings the factory back.
    gpre::Ventanas().avance = nullptr;
    arbol.AgregarGrupo("E", "E", "", true, "INFORMATIVO");
    arbol.EliminarNodosVacios(mensajes);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Eliminar Nodos Vacios"});
    EXPECT_EQ(claves(), std::vector<std::string>{"E"});
}

TEST_F(ArbolErroresPrueba, TheWindowGetsTheTreesOwnGroupsAfterPruning)
{
    arbol.MostrarVentana(mensajes);
    EXPECT_TRUE(ventanas.empty());   // nothing to show

    arbol.strModelo("303");
    arbol.AgregarGrupo("E", "E", "", true, "INFORMATIVO");
    // With false the tree is shown unpruned, so the empty group E is still there.
    arbol.MostrarVentana(mensajes, false);
    ASSERT_EQ(ventanas.size(), 1u);
    // The window receives the tree's own collection, not a copy, so later changes to the tree show
    // through it. The count of this first window therefore has to be checked before the next call
    // prunes the tree.
    EXPECT_EQ(ventanas[0].grupos, arbol.colErrores());
    EXPECT_EQ(ventanas[0].modelo, "303");
    EXPECT_EQ(ventanas[0].mensajes, &mensajes);
    EXPECT_EQ(ventanas[0].grupos->count(), 1);

    // Pruned to nothing, and still shown.
    arbol.MostrarVentana(mensajes);
    ASSERT_EQ(ventanas.size(), 2u);
    EXPECT_EQ(ventanas[1].grupos->count(), 0);
}

} // namespace
