// The printed list over the manager's columns: the heading and row lines
// (hidden columns left out, each column laid out to its width), a row
// without a visible column's cell, and the manager's own list from a
// recordset over the selection query (the question above 500 records, the
// position put back, the printer's settings).
#include "filing/tests/gestor_prueba.h"

#include "common/widgets/line_printer.h"
#include "filing/impresoras.h"
#include "filing/listado_seleccion.h"
#include "platform/text.h"
#include "platform/value.h"

namespace {

using namespace prueba_gestor;
using kovel::Collection;
using kovel::Value;

class ListadoGestor : public GestorPrueba {
protected:
    void SetUp() override
    {
        GestorPrueba::SetUp();
        gpre::InstalarImpresoraListado([this]() -> std::unique_ptr<kovel::LinePrinter> {
            auto p = std::make_unique<Registro>(this);
            return p;
        });
    }
    void TearDown() override
    {
        gpre::InstalarImpresoraListado({});
        GestorPrueba::TearDown();
    }

    // Keeps what was printed after the printer object is gone.
    struct Registro : kovel::RecordingLinePrinter {
        explicit Registro(ListadoGestor* p) : prueba(p) {}
        ~Registro() override { prueba->impresos.push_back(*this); }
        ListadoGestor* prueba;
    };
    std::vector<kovel::RecordingLinePrinter> impresos;
};

TEST_F(ListadoGestor, HeadingAndRowLinesFollowTheVisibleColumns)
{
    auto g = gestor(lecturaNormal());
    // NIF 9 left, Nombre 20 left, Ejer. 4 centred, Mod. 3 centred, Per. 6
    // left, Importe 12 right; the sequence is hidden.
    const std::string cabecera = gpre::strLineaCabecera(*g);
    EXPECT_EQ(kovel::text::len(cabecera), 6 + 9 + 20 + 4 + 3 + 6 + 12);
    EXPECT_EQ(cabecera.rfind(" NIF      ", 0), 0u) << cabecera;
    EXPECT_EQ(cabecera.find("Sec."), std::string::npos);

    ASSERT_TRUE(g->booCargarDeclaraciones());
    const std::string fila = gpre::strLineaFila(*g, g->colDeclaraciones()->collection(1));
    EXPECT_EQ(kovel::text::len(fila), kovel::text::len(cabecera));
    EXPECT_EQ(fila.rfind(" B1       ", 0), 0u) << fila;

    auto incompleta = Collection::create();
    incompleta->add(Value("B1"), "NIF");
    EXPECT_EQ(gpre::strLineaFila(*g, incompleta), "");
    EXPECT_EQ(cajasVistas(), (std::vector<std::string>{""}));
}

TEST_F(ListadoGestor, TheManagersListPrintsTheQueryAndPutsThePositionBack)
{
    auto g = gestor(lecturaNormal());
    g->ImprimirLista();
    ASSERT_EQ(impresos.size(), 1u);
    const auto& p = impresos[0];
    EXPECT_EQ(p.fontName, "Courier New");
    EXPECT_EQ(p.fontSize, 8);
    EXPECT_EQ(p.orientation, kovel::kOrientacionHorizontal);
    EXPECT_TRUE(p.ended);
    const auto lineas = p.texts();
    ASSERT_EQ(lineas.size(), 10u + 4u);
    EXPECT_EQ(lineas[1], "     C:M_IMPRESO_TITULO");
    EXPECT_EQ(lineas[3], "     " + gpre::strLineaCabecera(*g) + "     ");
    EXPECT_EQ(lineas[12], "     C:M_IMPRESO_NUMERO: 4");
    // In the query's order (model, then year); amounts as stored.
    EXPECT_EQ(lineas[6].rfind("      B1", 0), 0u) << lineas[6];
    EXPECT_NE(lineas[6].find("1234.5"), std::string::npos) << lineas[6];

    // Printed again: the kept recordset was put back on its first record.
    g->ImprimirLista();
    ASSERT_EQ(impresos.size(), 2u);
    EXPECT_EQ(impresos[1].texts(), lineas);

    // No printer installed: nothing printed, nothing said.
    gpre::InstalarFuenteImpresoras([] { return gpre::ListaImpresoras{}; });
    g->ImprimirLista();
    gpre::InstalarFuenteImpresoras({});
    EXPECT_EQ(impresos.size(), 2u);
}

// A listing that went to a file (the "PDF" printer) says which, in the
// manager's language, as the draft listing does; one on a printer of the
// system says nothing.
TEST_F(ListadoGestor, AListingPrintedToAFileNamesIt)
{
    std::string fichero;
    gpre::InstalarImpresoraListado([&]() -> std::unique_ptr<kovel::LinePrinter> {
        auto p = std::make_unique<Registro>(this);
        p->file = fichero;
        return p;
    });
    const struct {
        const char* idioma;
        const char* fichero;
        const char* dicho;
    } casos[] = {
        {"C", "/datos/kovel-20100305-091500-1.pdf",
         "El listado se ha guardado en el fichero PDF: /datos/kovel-20100305-091500-1.pdf"},
        {"E", "/datos/kovel-20100305-091500-2.pdf",
         "Zerrenda PDF fitxategi honetan gorde da: /datos/kovel-20100305-091500-2.pdf"},
        {"C", "", nullptr},
    };
    for (const auto& c : casos) {
        fichero = c.fichero;
        cajas.clear();
        auto g = gestor(lecturaNormal(), nullptr, c.idioma);
        g->ImprimirLista();
        if (!c.dicho) {
            EXPECT_TRUE(cajas.boxes().empty());
            continue;
        }
        ASSERT_EQ(cajas.boxes().size(), 1u) << c.idioma;
        EXPECT_EQ(cajas.boxes()[0].title, "Imprimir Lista");
        EXPECT_EQ(cajas.boxes()[0].text, c.dicho);
    }
}

TEST_F(ListadoGestor, MoreThanFiveHundredRecordsAskFirst)
{
    std::string filas;
    for (int i = 0; i < 501; ++i)
        filas += "INSERT INTO LISTA VALUES ('N" + std::to_string(i) + "', 'X', '2009', '303', '1T', '1H', '1', 1);";
    {
        auto base = kovel::testing::openOrFail(trabajo);
        kovel::testing::run(*base, filas);
        base->close();
    }
    for (const auto& [idioma, respuesta] : {std::pair{"C", kovel::MsgAnswer::No}, std::pair{"E", kovel::MsgAnswer::Yes}}) {
        impresos.clear();
        auto g = gestor(lecturaNormal(), nullptr, idioma);
        cajas.answer(respuesta);
        g->ImprimirLista();
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const auto& caja = cajas.boxes()[0];
        EXPECT_EQ(caja.title, std::string(idioma) + ":M_IMPRESO_TITULO");
        EXPECT_EQ(caja.buttons, kovel::MsgButtons::YesNo);
        EXPECT_EQ(caja.text, std::string(idioma) == "E" ? "Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"
                                                         : "Va a imprimir todos los registros. ¿Está Vd. seguro?");
        cajas.clear();
        EXPECT_EQ(impresos.size(), respuesta == kovel::MsgAnswer::Yes ? 1u : 0u);
        if (!impresos.empty())
            EXPECT_EQ(impresos[0].texts()[impresos[0].texts().size() - 2], "     E:M_IMPRESO_NUMERO: 505");
    }
}

} // namespace
