// The built program, run as the main program runs it (headless, on the
// offscreen platform): exit codes and error files of refused, failed and
// good-for-nothing runs; and a run cancelled on its real progress window in
// this process.
#include "print-module/core/tests/entorno_ejecucion.h"

#include "platform/testing/window_picture.h"
#include "print-module/core/principal.h"
#include "print-module/programa/ventanas_programa.h"
#include "print-support/progreso/frm_progreso.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace tormik::pruebas {
namespace {

using E = EntornoEjecucion;

struct Salida {
    int codigo = -1;
    std::string error;
};

// Runs the program with the environment's folders; no display.
// conPantalla: a display platform; sinPlataforma: neither a platform nor a
// display named in the environment.
Salida Programa(const EntornoEjecucion& e, const QStringList& argumentos, bool conPantalla = false,
                bool sinPlataforma = false)
{
    QProcess proceso;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("KOVEL_INSTALL_DIR", QString::fromStdString(e.carpeta / "instalacion"));
    entorno.insert("KOVEL_DATA_DIR", QString::fromStdString(e.carpeta / "datos"));
    entorno.insert("TMPDIR", QString::fromStdString(e.carpeta / "tmp"));
    entorno.insert("QT_QPA_PLATFORM", conPantalla ? "minimal" : "offscreen");
    if (sinPlataforma) {
        entorno.remove("QT_QPA_PLATFORM");
        entorno.remove("DISPLAY");
        entorno.remove("WAYLAND_DISPLAY");
    }
    proceso.setProcessEnvironment(entorno);
    proceso.start(TORMIK09_RUTA, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(60000));
    return {proceso.exitCode(), proceso.readAllStandardError().toStdString()};
}

Salida Programa(EntornoEjecucion& e)
{
    e.EscribirParametros();
    return Programa(e, {QString::fromStdString(e.rutaParametros)});
}

TEST(Programa, RefusedParametersEndWith3AndLeaveNoCopies)
{
    EntornoEjecucion e;
    e.parametros.erase("FICHEROERRORES");
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    const auto s = Programa(e);
    EXPECT_EQ(s.codigo, SalidaNoInicializada);
    EXPECT_NE(s.error.find("Fichero INI"), std::string::npos) << s.error;
    EXPECT_FALSE(std::filesystem::exists(e.Copia("ZEVPAR.TXT")));
}

TEST(Programa, AnErrorFileNamingTheDataFileIsRefused)
{
    EntornoEjecucion e;
    e.parametros["FICHEROERRORES"] = e.rutaDatos;
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    const std::string datos = kovel::testing::readFile(e.rutaDatos);
    EXPECT_EQ(Programa(e).codigo, SalidaNoInicializada);
    EXPECT_EQ(kovel::testing::readFile(e.rutaDatos), datos);
}

TEST(Programa, AMissingReadDatabaseEndsWith4NamingIt)
{
    EntornoEjecucion e;
    std::filesystem::remove(e.rutaBD);
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    const auto s = Programa(e);
    EXPECT_EQ(s.codigo, SalidaSinArranque);
    EXPECT_NE(s.error.find("KOVELR09.MDB"), std::string::npos) << s.error;
}

TEST(Programa, AnEmptyDataFileFailsWithASeriousError)
{
    EntornoEjecucion e;
    e.EscribirDatos({});
    EXPECT_EQ(Programa(e).codigo, SalidaFallida);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "050", "716"}));
    EXPECT_TRUE(e.HayErrorGrave());
}

TEST(Programa, AModelOtherThanTheInternetFilesExtensionGives184)
{
    EntornoEjecucion e;
    e.parametros["FICHEROINTERNET"] = e.carpeta / "ENVIO.303";
    e.EscribirDatos({E::R01("390", "2009", "0A")});
    EXPECT_EQ(Programa(e).codigo, SalidaFallida);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "184", "716"}));
}

TEST(Programa, AFailingDeclarationEndsWith1AndASeriousLastEntry)
{
    EntornoEjecucion e;
    e.EscribirDatos({E::R01("303", "2010", "1T"), E::R04("REF-A"), E::R01("303", "2010", "2T")});
    EXPECT_EQ(Programa(e).codigo, SalidaFallida);
    const auto entradas = e.Entradas();
    ASSERT_GE(entradas.size(), 3u);
    EXPECT_EQ(entradas.front().codigo, "094");
    EXPECT_EQ(entradas.back().codigo, "716");
    EXPECT_EQ(entradas.back().tipo, "GRV");
    EXPECT_TRUE(e.HayErrorGrave());
    for (const char* copia : {"ZEVPAR.TXT", "ZEVDAT.TXT", "ZEVERR.TXT"})
        EXPECT_TRUE(std::filesystem::exists(e.Copia(copia))) << copia;
    EXPECT_TRUE(e.Temporales().empty());
}

TEST(Programa, NoArgumentAndNoDisplayEndsWith3)
{
    EntornoEjecucion e;
    EXPECT_EQ(Programa(e, {}).codigo, SalidaNoInicializada);
    EXPECT_EQ(Programa(e, {}, false, true).codigo, SalidaNoInicializada);
}

TEST(Programa, WithoutAnyDisplayAGoodRunStillRunsHeadless)
{
    EntornoEjecucion e;
    e.parametros["FICHERODATOS"] = e.rutaDatos;
    e.EscribirDatos({});
    e.EscribirParametros();
    EXPECT_EQ(Programa(e, {QString::fromStdString(e.rutaParametros)}, false, true).codigo, SalidaFallida);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "050", "716"}));
}

TEST(Programa, SeveralArgumentsAreRefused)
{
    EntornoEjecucion e;
    e.EscribirParametros();
    EXPECT_EQ(Programa(e, {QString::fromStdString(e.rutaParametros), "otro"}).codigo, SalidaNoInicializada);
}

gpro::frmProgreso* VentanaProgreso()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<gpro::frmProgreso*>(w)) return f;
    return nullptr;
}

// The real progress window in both languages: each declaration's line is
// "149" and its number, and its Cancel button asks "229"; a No lets the run
// go on to its good end.
TEST(Programa, TheProgressWindowNumbersTheDeclarationsAndAsksItsCancelQuestionInTheRunsLanguage)
{
    struct Caso {
        const char* idioma;
        std::vector<std::string> lineas;
        const char* pregunta;
    };
    const Caso casos[] = {
        {"C", {"Declaración nº1", "Declaración nº2"}, "¿Desea cancelar el proceso?"},
        {"E", {"Aitorpena, zk.1", "Aitorpena, zk.2"}, "Prozesua bertan behera utzi nahi duzu?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        EntornoEjecucion e;
        e.parametros["IDIOMA"] = c.idioma;
        programa::InstalarVentanas(false);
        std::vector<std::string> lineas;
        e.guion->alPaso = [&](const std::string& paso, clsQORIKA&) {
            if (paso != "booImprimirDeclaracion") return;
            auto* ventana = VentanaProgreso();
            ASSERT_NE(ventana, nullptr);
            auto* linea = ventana->findChild<QLabel*>("lblProcesoGeneral");
            ASSERT_NE(linea, nullptr);
            lineas.push_back(linea->text().toStdString());
            e.cajas.answer(kovel::MsgAnswer::No);
            ventana->botonCancelar()->click();
        };
        e.EscribirDatos({E::R01("303", "2010", "1T"), E::R01("303", "2010", "2T")});
        EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
        EXPECT_EQ(lineas, c.lineas);
        ASSERT_EQ(e.cajas.boxes().size(), 2u);
        for (const auto& caja : e.cajas.boxes()) {
            EXPECT_EQ(caja.text, c.pregunta);
            EXPECT_EQ(caja.buttons, kovel::MsgButtons::YesNo);
        }
        EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "098", "098", "715"}));
        InstalarFabricaProgreso(nullptr);
        InstalarProcesarEventos(nullptr);
    }
}

TEST(Programa, CancellingOnTheProgressWindowClosesTheRunAsFailed)
{
    EntornoEjecucion e;
    programa::InstalarVentanas(false);
    bool pulsado = false;
    e.guion->alPaso = [&](const std::string& paso, clsQORIKA&) {
        if (paso != "booImprimirDeclaracion" || pulsado) return;
        auto* ventana = VentanaProgreso();
        ASSERT_NE(ventana, nullptr);
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_EQ(ventana->windowTitle().toStdString().rfind("Norvelako Zudu Rudaveda (2010) V.", 0), 0u);
        kovel::testing::saveWindowPicture(ventana, "tormik09_progreso");
        e.cajas.answer(kovel::MsgAnswer::Yes);
        ventana->botonCancelar()->click();
        pulsado = true;
    };
    e.EscribirDatos({E::R01("303", "2010", "1T"), E::R01("303", "2010", "2T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCancelada);
    EXPECT_TRUE(pulsado);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "111", "099", "716"}));
    EXPECT_TRUE(e.HayErrorGrave());
    EXPECT_EQ(VentanaProgreso(), nullptr) << "the window closes with the run";
    InstalarFabricaProgreso(nullptr);
    InstalarProcesarEventos(nullptr);
}

} // namespace
} // namespace tormik::pruebas
