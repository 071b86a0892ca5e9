// Copies of a started processor: their temporary folders in file mode, the
// removal of every copy's folder through the parent, and the previews.
#include "impresion_prueba.h"

#include "platform/paths.h"
#include "printing/pagina_impresion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace impresion_prueba;
using ::testing::ElementsAre;

namespace {

using Copias = Impresion;

// Equality on colCarpetasTemporales compares handles: parent and copies hold one list, so a folder
// noted by a copy is in the parent's list at once. That is why removal through the parent reaches
// the folders of both copies, including one already released.
TEST_F(Copias, FileModeCopiesShareOneFolderListAndTheParentRemovesEveryFolder)
{
    ASSERT_TRUE(iniciar(padre));
    auto primera = padre.objProcesadorImpresion_ModoFichero("A", "ref", true, "", nullptr);
    auto segunda = padre.objProcesadorImpresion_ModoFichero("I", "ref", false, "", nullptr);
    ASSERT_TRUE(primera && segunda);
    EXPECT_EQ(primera->lngModoImpresion(), 1);
    EXPECT_EQ(primera->colCarpetasTemporales, padre.colCarpetasTemporales);
    EXPECT_EQ(segunda->colCarpetasTemporales, padre.colCarpetasTemporales);
    ASSERT_EQ(padre.colCarpetasTemporales->count(), 2);
    // Positions in the list count from 1. The stored text goes through nativePath before
    // std::filesystem sees it, while the Inicio lines further down carry the stored text
    // unchanged.
    const std::string c1 = kovel::paths::nativePath(padre.colCarpetasTemporales->item(1).toText());
    const std::string c2 = kovel::paths::nativePath(padre.colCarpetasTemporales->item(2).toText());
    // The same random part: the second copy takes the next attempt.
    EXPECT_THAT(c1, ::testing::EndsWith("/ZEV/P500000"));
    EXPECT_THAT(c2, ::testing::EndsWith("/ZEV/P500001"));
    EXPECT_THAT(registro->con("Inicio|"),
                ElementsAre("Inicio|" + padre.colCarpetasTemporales->item(1).toText() + "|A|ref|1",
                            "Inicio|" + padre.colCarpetasTemporales->item(2).toText() + "|I|ref|2"));
    // The output file lies directly in the copy's own folder, so two copies writing a file of the
    // same name do not overwrite each other.
    EXPECT_EQ(kovel::paths::nativePath(primera->strFicheroDOC()), c1 + "/PRUEBA.TXT");
    ASSERT_TRUE(std::filesystem::is_directory(c1) && std::filesystem::is_directory(c2));

    primera.reset();   // releasing a copy removes no folder
    EXPECT_TRUE(std::filesystem::is_directory(c1));
    padre.DestruirCarpetasTemporales();
    EXPECT_FALSE(std::filesystem::exists(c1));
    EXPECT_FALSE(std::filesystem::exists(c2));
    // The surviving copy sees the list emptied too, since the parent cleared the shared list and
    // not one of its own.
    EXPECT_EQ(segunda->colCarpetasTemporales->count(), 0);
    // A second removal finds an empty list and must pass quietly, with no box about folders
    // already gone.
    padre.DestruirCarpetasTemporales();
    EXPECT_TRUE(cajas.boxes().empty());
}

// The attempt number runs from 0 to 1000, which makes 1001 names for one random part. The first
// copy takes P500000 and the loop occupies the other thousand, so the next copy finds none free.
TEST_F(Copias, AfterOneThousandAndOneNamesInUseNoCopyIsMade)
{
    ASSERT_TRUE(iniciar(padre));
    auto copia = padre.objProcesadorImpresion_ModoFichero("A", "", true, "", nullptr);
    ASSERT_TRUE(copia);
    // The parent of a copy's folder is the ZEV folder, where the names of later copies are tried.
    const std::filesystem::path zev = std::filesystem::path(kovel::paths::nativePath(copia->colCarpetasTemporales->item(1).toText())).parent_path();
    for (int n = 1; n <= 1000; ++n) {
        char nombre[16];
        // %03d sets a minimum width, not a maximum: n = 1 gives P500001, n = 999 gives P500999 and
        // n = 1000 gives P5001000. The longest name has eight characters, which fit in the buffer
        // with the terminator.
        std::snprintf(nombre, sizeof nombre, "P500%03d", n);
        std::filesystem::create_directory(zev / nombre);
    }
    EXPECT_EQ(padre.objProcesadorImpresion_ModoFichero("A", "", true, "", nullptr), nullptr);
    EXPECT_THAT(textosCajas(), ElementsAre("Iniciar impresión a fichero: No se pudo crear la carpeta temporal."));
    // The failed attempt adds nothing to the list; the one entry is still the folder of the first
    // copy.
    EXPECT_EQ(padre.colCarpetasTemporales->count(), 1);

    aleatorio = 0.0;   // another random part is free
    auto otra = padre.objProcesadorImpresion_ModoFichero("A", "", true, "", nullptr);
    ASSERT_TRUE(otra);
    // With aleatorio at 0.0 the random part is 001, and the attempts start again at 000, hence
    // P001000.
    EXPECT_THAT(kovel::paths::nativePath(otra->strFicheroDOC()), ::testing::HasSubstr("/ZEV/P001000/"));
}

// Here the copy fails after its folder exists, unlike the case of used-up names: the caller gets
// null, but the folder stays listed for the parent to remove.
TEST_F(Copias, WithoutAPageGeneratorFileModeFailsWithABox)
{
    ASSERT_TRUE(iniciar(padre));
    // Installing a factory returns the one in place before. It is put back below, and only EXPECT
    // checks stand in between, so a failed check does not skip that step and leave later tests
    // without a generator.
    auto anterior = impresion::installFabricaGeneradorPaginas(nullptr);
    EXPECT_EQ(padre.objProcesadorImpresion_ModoFichero("A", "", true, "", nullptr), nullptr);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booIniciarDOC_ModoFichero"});
    impresion::installFabricaGeneradorPaginas(anterior);
    // The folder it made is still removed with the others.
    EXPECT_EQ(padre.colCarpetasTemporales->count(), 1);
    padre.DestruirCarpetasTemporales();
    EXPECT_EQ(padre.colCarpetasTemporales->count(), 0);
}

// Preview window for tests: it writes the arguments of Configurar as one line into the shared
// Registro, and closes by itself after being polled.
class VentanaGrabadora : public impresion::VentanaPreview {
public:
    explicit VentanaGrabadora(std::shared_ptr<Registro> r) : m_r(std::move(r)) {}
    void Configurar(const std::string& imp, const std::string& ref, bool marca, ClsProcesadorImpresion*,
                    const std::string& fichero, std::int32_t tipo) override
    {
        m_r->lineas.push_back("Preview|" + imp + "|" + ref + "|" + (marca ? "S" : "N") + "|" + fichero + "|" +
                              std::to_string(tipo));
    }
    // The value 2 makes the window look open for exactly one poll: the first booActivo lowers it
    // to 1 and answers true, the second lowers it to 0 and answers false. A caller that waits
    // while the window is active therefore comes to an end.
    void Mostrar() override { m_activo = 2; }
    bool booActivo() const override { return --m_activo > 0; }
    bool booImprimir() const override { return true; }

private:
    std::shared_ptr<Registro> m_r;
    // Mutable because booActivo is const yet counts down.
    mutable int m_activo = 0;
};

TEST_F(Copias, PreviewsTellWhyTheyCannotShow)
{
    auto impresa = copiaImpresora();
    // Starts as true so that the false found after the call proves the call wrote it.
    bool solicitada = true;
    impresa->Preview_ModoDeclaracion("R", "C", "PDF", solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_THAT(textosCajas(), ElementsAre("La función de previsualización solo está disponible en modo FICHERO"));
    cajas.clear();
    solicitada = true;
    // The parent refuses as well, but without a box, unlike the copy in printing mode.
    padre.Preview_ModoDeclaracion("R", "C", "PDF", solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_TRUE(cajas.boxes().empty());

    auto fichero = padre.objProcesadorImpresion_ModoFichero("A", "", true, "", nullptr);
    ASSERT_TRUE(fichero);
    // A local copy of the pointer lets the lambda capture it by value and share the Registro,
    // rather than capture the fixture.
    auto reg = registro;
    auto anterior = impresion::installFabricaVentanaPreview([reg] { return std::make_unique<VentanaGrabadora>(reg); });
    // solicitada is still false from the parent's refusal, so the true below comes from this call.
    // The reference \" ref \" reaches the window trimmed and in upper case, as REF.
    fichero->Preview_ModoDeclaracion(" ref ", "C", "PDF", solicitada);
    EXPECT_TRUE(solicitada);
    EXPECT_THAT(registro->con("Preview|"), ElementsAre("Preview|PDF|REF|S|" + fichero->strFicheroDOC() + "|2"));
    // The copy stays in file mode, but without its output file there is nothing to preview, which
    // gives a different message from the wrong mode.
    std::filesystem::remove(kovel::paths::nativePath(fichero->strFicheroDOC()));
    fichero->Preview_ModoLibre("C", "PDF", solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_THAT(textosCajas(), ElementsAre("Antes de previsualizar debe realizar la impresión a fichero."));
    impresion::installFabricaVentanaPreview(anterior);
}

} // namespace
