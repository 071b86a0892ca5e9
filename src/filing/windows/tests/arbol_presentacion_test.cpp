// End to end through the filing manager, with its windows installed and the
// message table of the generated read database: the error tree filled as a
// filing run fills it, pruned and shown, its listing printed on "PDF"
// chosen in the window's list, and the print module's error file shown by
// booMostrarFichero and printed on "PDF" from the viewer; pdftotext reads
// the headers, the page count, the indentation and the file's lines back.
#include "filing/gestor_presentacion.h"
#include "filing/impresoras.h"
#include "filing/windows/f_arbol_errores.h"
#include "filing/windows/f_mostrar.h"
#include "filing/windows/tests/modal_prueba.h"
#include "filing/windows/ventanas.h"

#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "platform/value.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace t = kovel::testing;
namespace fs = std::filesystem;
using kovel::Collection;
using kovel::Value;
using prueba_modal::enModal;

class ArbolPresentacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        anteriores = gpre::Ventanas();
        gpre::InstalarVentanas();
        fs::create_directories(carpeta / "pdf");
        gestor.strBD(t::copyOfWorkDatabase(carpeta));
        gestor.strConsulta("LST03");
        gestor.strFicConfiguracion(carpeta / "KOVEL09.INI");
        gestor.strModelo("303");
        ASSERT_TRUE(gestor.booCargarConfiguracion(t::copyOfReadDatabase(carpeta)));
    }
    void TearDown() override
    {
        gestor.Cerrar();
        gpre::Ventanas() = anteriores;
        gpre::ImpresoraActual(gpre::ImpresorasInstaladas().porDefecto);
    }

    // The PDF files written since the last call, read by pdftotext.
    std::vector<std::string> pdfsNuevos()
    {
        std::vector<std::string> textos;
        for (const auto& f : fs::directory_iterator(carpeta / "pdf")) {
            if (f.path().extension() != ".pdf" || vistos.count(f.path().string()))
                continue;
            vistos.insert(f.path().string());
            const std::string salida = f.path().string() + ".txt";
            EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", f.path().string(), salida}).value_or(-1), 0);
            std::ifstream in(salida);
            std::stringstream ss;
            ss << in.rdbuf();
            textos.push_back(ss.str());
        }
        return textos;
    }

    gpre::FabricasVentanas anteriores;
    t::ScratchFolder carpeta;
    t::ScopedEnv pdf{"KOVEL_PDF_DIR", carpeta / "pdf"};
    t::RecordingMessageBoxes cajas;
    gpre::clsGesPresentacion gestor;
    std::set<std::string> vistos;
};

int vecesEn(const std::string& texto, const std::string& que)
{
    int n = 0;
    for (std::size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) ++n;
    return n;
}

TEST_F(ArbolPresentacion, FindingsAreShownPrintedAndTheErrorFileViewed)
{
    // As a filing run fills the tree: one informative group per set of
    // findings, each with its error list; a set without findings is pruned.
    componentes::ArbolErrores* arbol = gestor.objArbolErrores();
    ASSERT_NE(arbol, nullptr);
    arbol->Inicializar();
    arbol->strModelo("303");
    for (int d = 1; d <= 30; ++d) {
        const std::string clave = "DEC" + std::to_string(d);
        arbol->AgregarGrupo("Declaración " + std::to_string(d) + " - B1234567" + std::to_string(d % 10), clave, "",
                            true, "INFORMATIVO");
        auto errores = Collection::create();
        if (d != 2)
            for (int e = 1; e <= 2; ++e) {
                auto el = Collection::create();
                el->add(Value(std::string("Importe negativo en la casilla")));
                el->add(Value("Casilla " + std::to_string(20 + e)));
                el->add(Value(std::string("-5,00")));
                errores->add(el);
            }
        arbol->AgregarColeccionErrores(clave, errores);
    }
    bool mostrada = false;
    enModal<gpre::F_ARBOL_ERRORES>([&](gpre::F_ARBOL_ERRORES& v) {
        mostrada = true;
        EXPECT_EQ(v.windowTitle().toStdString(), "Lista de errores");
        EXPECT_EQ(v.cmd(4)->text().toStdString(), "&Salir");
        t::saveWindowPicture(&v, "F_ARBOL_ERRORES_presentacion");
        v.cboImpresoras()->setCurrentText("PDF");
        v.cmdImprimir()->click();
        v.cmd(4)->click();
    });
    arbol->MostrarVentana(*gestor.objGestorMensajes(), true);
    ASSERT_TRUE(mostrada);
    EXPECT_EQ(arbol->colErrores()->count(), 29);
    EXPECT_EQ(gpre::ImpresoraActual(), "PDF");

    auto textos = pdfsNuevos();
    ASSERT_EQ(textos.size(), 1u);
    const std::string& listado = textos[0];
    // The user is told which file the listing went to.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Lista de errores");
    EXPECT_EQ(cajas.boxes()[0].text.rfind("El listado se ha guardado en el fichero PDF: " + (carpeta / "pdf/"), 0),
              0u)
        << cajas.boxes()[0].text;
    cajas.clear();
    // 29 groups of three lines each: 87 lines, two pages.
    EXPECT_EQ(vecesEn(listado, "Lista de errores"), 2);
    EXPECT_EQ(vecesEn(listado, "Página 1/2"), 1);
    EXPECT_EQ(vecesEn(listado, "Página 2/2"), 1);
    EXPECT_EQ(vecesEn(listado, "Modelo 303"), 2);
    EXPECT_NE(listado.find("Declaración 1 - B12345671"), std::string::npos);
    EXPECT_EQ(listado.find("Declaración 2 - "), std::string::npos);
    EXPECT_NE(listado.find("\n  Casilla 21: Importe negativo en la casilla '-5,00'"), std::string::npos);
    EXPECT_NE(listado.find('\f'), std::string::npos);

    // The error file as the print module writes it, shown and printed.
    const std::string errores = carpeta / "ZEVERR.TXT";
    {
        std::ofstream f(errores, std::ios::binary);
        for (const char* l : {"1     REF0000001 094 MEN Inicio del proceso",
                              "1     REF0000001 186 GRV Longitud de casilla errónea",
                              "1     REF0000001 716 GRV Proceso terminado con errores"})
            f << kovel::codepage::fromUtf8Lossy(l, kovel::codepage::CodePage::Windows1252) << "\r\n";
    }
    mostrada = false;
    enModal<gpre::F_MOSTRAR>([&](gpre::F_MOSTRAR& v) {
        mostrada = true;
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v.cboImpresoras()->currentText().toStdString(), "PDF");   // the current printer now
        v.cmd()->click();
        v.close();
    });
    gestor.booMostrarFichero(errores);
    ASSERT_TRUE(mostrada);
    textos = pdfsNuevos();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("REF0000001 186 GRV Longitud de casilla errónea"), std::string::npos) << textos[0];
    EXPECT_NE(textos[0].find("716 GRV Proceso terminado con errores"), std::string::npos);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text.rfind("El listado se ha guardado en el fichero PDF: " + (carpeta / "pdf/"), 0), 0u)
        << cajas.boxes()[0].text;
}

} // namespace
