// The built program, run as the main program runs it (headless, on the
// offscreen platform): exit codes and error files of refused, failed and
// good-for-nothing runs; and, in this process, a run cancelled on its real
// progress window and an internet run with every library plugged in,
// cancelled once its first page-record file exists.
#include "print-module/core/tests/entorno_ejecucion.h"

#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/programa/ventanas_programa.h"
#include "print-support/gmi/window/frm_cargar_parametros.h"
#include "print-support/progreso/frm_progreso.h"
#include "platform/codepage.h"
#include "platform/testing/databases.h"
#include "platform/testing/hidden_proc.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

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
// desdeCarpeta: run from the test's folder, the install and data folders
// named relative to it. sinProc: run where /proc is hidden.
Salida Programa(const EntornoEjecucion& e, const QStringList& argumentos, bool conPantalla = false,
                bool sinPlataforma = false, bool desdeCarpeta = false, bool sinProc = false)
{
    QProcess proceso;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("KOVEL_INSTALL_DIR", desdeCarpeta ? "instalacion" : QString::fromStdString(e.carpeta / "instalacion"));
    entorno.insert("KOVEL_DATA_DIR", desdeCarpeta ? "./datos/" : QString::fromStdString(e.carpeta / "datos"));
    if (desdeCarpeta) proceso.setWorkingDirectory(QString::fromStdString(e.carpeta.path()));
    entorno.insert("TMPDIR", QString::fromStdString(e.carpeta / "tmp"));
    entorno.insert("QT_QPA_PLATFORM", conPantalla ? "minimal" : "offscreen");
    if (sinPlataforma) {
        entorno.remove("QT_QPA_PLATFORM");
        entorno.remove("DISPLAY");
        entorno.remove("WAYLAND_DISPLAY");
    }
    proceso.setProcessEnvironment(entorno);
    if (sinProc) {
        std::vector<std::string> orden{TORMIK09_RUTA};
        for (const QString& a : argumentos) orden.push_back(a.toStdString());
        QStringList lista;
        for (const std::string& a : kovel::testing::withProcHidden(orden)) lista << QString::fromStdString(a);
        proceso.start(lista.takeFirst(), lista);
    } else {
        proceso.start(TORMIK09_RUTA, argumentos);
    }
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

// The data folder a run found is kept in this machine's record of installed
// data folders, which the main program reads and writes too. Missing later
// while its parent is there (a disk at a fixed mount point, not connected),
// it is not made anew on the bare mount point: the run ends as one that
// could not start, its box in both languages on standard error, nothing
// made. A data folder never recorded is made as before.
TEST(Programa, ADataFolderFoundOnceAndMissingNowIsNotMadeAnew)
{
    EntornoEjecucion e;
    kovel::testing::ScopedEnv estado("XDG_STATE_HOME", e.carpeta / "estado");
    e.EscribirDatos({E::R01("303", "2010", "1T")});
    const std::string datos = e.carpeta / "datos";
    const std::string registro = e.carpeta / "estado/kovel/carpetas_datos.txt";
    Programa(e);
    EXPECT_EQ(kovel::testing::readFile(registro), datos + "\n");

    std::filesystem::remove_all(datos);
    const std::string errores = kovel::testing::readFile(e.rutaErrores);
    const auto s = Programa(e);
    EXPECT_EQ(s.codigo, SalidaSinArranque) << s.error;
    EXPECT_NE(s.error.find("No se encuentra la carpeta de datos '" + datos + "' (¿está conectado el disco?)."),
              std::string::npos)
        << s.error;
    EXPECT_NE(s.error.find("Ez da aurkitu datuen karpeta ('" + datos + "') (diskoa konektatuta al dago?)."),
              std::string::npos)
        << s.error;
    EXPECT_FALSE(std::filesystem::exists(datos));
    EXPECT_EQ(kovel::testing::readFile(e.rutaErrores), errores) << "nothing of the run written";

    // Never recorded: made, and the run goes on.
    std::filesystem::remove(registro);
    const auto otra = Programa(e);
    EXPECT_NE(otra.codigo, SalidaSinArranque) << otra.error;
    EXPECT_TRUE(std::filesystem::is_directory(datos));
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

// Started without a parameter file, the program takes its parameters from
// the entry window, pre-filled from "~FicPar.ini": an error file named
// there by more than the 254 characters the window's reader gives is
// refused before the window shows, with the run's own box, in the file's
// language; the run ends as not started, and nothing is written: neither
// "~FicPar.ini" nor any file under the name cut.
TEST(Programa, WithoutAnArgumentAnErrorFileTooLongInTheWindowsFileIsRefusedBeforeTheWindow)
{
    namespace fs = std::filesystem;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EntornoEjecucion e;
        fs::create_directory(e.carpeta / "e");
        std::string largo = e.carpeta / "e/";
        largo += std::string(278 - largo.size() - 4, 'E') + ".TXT";
        ASSERT_EQ(largo.size(), 278u);
        e.EscribirDatos({E::R01("303", "2010", "1T")});
        e.parametros["IDIOMA"] = idioma;
        e.parametros["FICHEROERRORES"] = largo;
        e.rutaParametros = e.carpeta / "datos/~FicPar.ini";
        e.EscribirParametros();
        const std::string antes = kovel::testing::readFile(e.rutaParametros);
        gmi::instalarVentanasParametros();
        // Were the window shown, its Accept would run the file as it shows it.
        bool mostrada = false;
        QTimer cerrar;
        QObject::connect(&cerrar, &QTimer::timeout, [&] {
            if (auto* frm = dynamic_cast<gmi::frmCargarParametros*>(QApplication::activeModalWidget())) {
                mostrada = true;
                frm->cmdAceptar()->click();
            }
        });
        cerrar.start(20);
        const int codigo = e.Ejecutar({});
        cerrar.stop();
        gmi::instalarServiciosVentanas(nullptr);
        EXPECT_FALSE(mostrada);
        EXPECT_EQ(codigo, SalidaNoInicializada);
        ASSERT_EQ(e.cajas.titles(), (std::vector<std::string>{"Fichero INI", "Inicializar Objetos"}));
        EXPECT_EQ(kovel::messageLanguageIsBasque(), std::string(idioma) == "E");
        kovel::setMessageLanguage("C");
        EXPECT_EQ(e.cajas.boxes()[0].text,
                  std::string(idioma) == "E"
                      ? "Parametro-fitxategian errorea. 'Parametros' ataleko 'FICHEROERRORES' sarrerako "
                        "fitxategi-izenak 278 karaktere ditu, eta ezin ditu 254 baino gehiago izan."
                      : "Error en Fichero de Parámetros. El nombre de fichero de la entrada 'FICHEROERRORES' de la "
                        "sección 'Parametros' tiene 278 caracteres, y no puede pasar de 254.");
        EXPECT_EQ(kovel::testing::readFile(e.rutaParametros), antes);
        EXPECT_EQ(kovel::testing::folderContents(e.carpeta / "e"), std::vector<std::string>{});
    }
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

// Run by hand from the folder that holds its files, every name relative to
// it: the run reads its data, writes its error file there and copies its
// files, in either language.
TEST(Programa, ARunByHandWithRelativeNamesFindsAndWritesItsFiles)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EntornoEjecucion e;
        e.parametros["IDIOMA"] = idioma;
        e.parametros["FICHERODATOS"] = "ZEVDATOS.TXT";
        e.parametros["FICHEROERRORES"] = "ZEVERRORES.TXT";
        e.EscribirDatos({});
        e.EscribirParametros();
        const auto s = Programa(e, {"ZEV0001.TMP"}, false, false, true);
        EXPECT_EQ(s.codigo, SalidaFallida) << s.error;
        EXPECT_EQ(s.error.find("File exists"), std::string::npos) << s.error;
        EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "050", "716"})) << s.error;
        for (const char* copia : {"ZEVPAR.TXT", "ZEVDAT.TXT", "ZEVERR.TXT"})
            EXPECT_TRUE(std::filesystem::exists(e.Copia(copia))) << copia;
    }
}

// A name with a link followed by "..", relative or absolute, leads where the
// system takes it, to the parent of the link's target: the data file read
// and the error file written are those, never the ones beside the link.
TEST(Programa, NamesThroughALinkFollowedByTwoDotsLeadWhereTheSystemTakesThem)
{
    namespace fs = std::filesystem;
    for (const bool relativos : {true, false})
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(relativos ? "relative" : "absolute") + " " + idioma);
            EntornoEjecucion e;
            fs::create_directories(e.carpeta / "lejos/destino");
            fs::create_directory_symlink(e.carpeta / "lejos/destino", e.carpeta / "lk");
            const std::string delante = relativos ? std::string() : e.carpeta.path() + "/";
            kovel::testing::writeFile(e.carpeta / "lejos/DATOS.TXT", "");
            // Beside the link, what folding "lk/.." away would read instead.
            kovel::testing::writeFile(e.carpeta / "DATOS.TXT", E::R01("303", "2010", "1T") + "\r\n");
            e.parametros["IDIOMA"] = idioma;
            e.parametros["FICHERODATOS"] = delante + "lk/../DATOS.TXT";
            e.parametros["FICHEROERRORES"] = delante + "lk//../ERRORES.TXT";
            e.EscribirParametros();
            const auto s = Programa(e, {"ZEV0001.TMP"}, false, false, true);
            EXPECT_EQ(s.codigo, SalidaFallida) << s.error;
            EXPECT_FALSE(fs::exists(e.carpeta / "ERRORES.TXT"));
            e.rutaErrores = e.carpeta / "lejos/ERRORES.TXT";
            EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "050", "716"})) << s.error;
            EXPECT_EQ(kovel::testing::readFile(e.Copia("ZEVDAT.TXT")), "");
        }
}

// A file's name longer than the parameter file's reader gives (254
// characters) is refused at the start, naming its entry, in the run's
// language; no file is made under the whole name or under the name cut.
TEST(Programa, AFileNameTooLongForTheParameterFileIsRefusedNamingItsEntry)
{
    namespace fs = std::filesystem;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EntornoEjecucion e;
        fs::create_directory(e.carpeta / "e");
        std::string largo = e.carpeta / "e/";
        largo += std::string(281 - largo.size() - 4, 'E') + ".TXT";
        ASSERT_EQ(largo.size(), 281u);
        e.parametros["IDIOMA"] = idioma;
        e.parametros["FICHEROERRORES"] = largo;
        e.EscribirDatos({E::R01("303", "2010", "1T")});
        const auto s = Programa(e);
        EXPECT_EQ(s.codigo, SalidaNoInicializada) << s.error;
        const std::string esperado =
            std::string(idioma) == "E"
                ? "Parametro-fitxategian errorea. 'Parametros' ataleko 'FICHEROERRORES' sarrerako fitxategi-izenak 281 "
                  "karaktere ditu, eta ezin ditu 254 baino gehiago izan."
                : "Error en Fichero de Parámetros. El nombre de fichero de la entrada 'FICHEROERRORES' de la sección "
                  "'Parametros' tiene 281 caracteres, y no puede pasar de 254.";
        EXPECT_NE(s.error.find(esperado), std::string::npos) << s.error;
        EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(
            {kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Fichero INI", esperado}, idioma,
            std::string("TORMIK09_nombre_largo_") + idioma));
        EXPECT_EQ(kovel::testing::folderContents(e.carpeta / "e"), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(e.Copia("ZEVPAR.TXT")));
    }
}

// Where /proc is missing, the checked parameter file cannot be handed to
// its reader by a name that opens that very file: the run says so, naming
// the file, in the run's language, and ends before it reads anything; it
// never goes on as if the file were empty.
TEST(Programa, WithoutProcTheRunSaysItCannotReadItsFilesAndStopsBeforeReadingThem)
{
    if (!kovel::testing::canHideProc()) GTEST_SKIP() << kovel::testing::kProcHiddenSkipped;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EntornoEjecucion e;
        e.parametros["IDIOMA"] = idioma;
        e.EscribirDatos({E::R01("303", "2010", "1T")});
        e.EscribirParametros();
        const auto s = Programa(e, {QString::fromStdString(e.rutaParametros)}, false, false, false, true);
        EXPECT_EQ(s.codigo, SalidaNoInicializada) << s.error;
        EXPECT_NE(s.error.find(e.rutaParametros), std::string::npos) << s.error;
        EXPECT_NE(s.error.find("/proc/self/fd"), std::string::npos) << s.error;
        EXPECT_EQ(s.error.find("Se espera un valor"), std::string::npos) << s.error;
        EXPECT_FALSE(std::filesystem::exists(e.rutaErrores));
    }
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
        EXPECT_EQ(kovel::testing::captionsCut(ventana), std::vector<std::string>{});   // the title whole too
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

// The internet filing's page-record files ("ZEI") in the private temporary
// folder, by name.
std::vector<std::string> FicherosZEI(const std::string& p_strCarpeta)
{
    std::vector<std::string> v;
    for (const auto& f : std::filesystem::recursive_directory_iterator(p_strCarpeta))
        if (f.is_regular_file() && f.path().filename().string().find("ZEI") != std::string::npos)
            v.push_back(f.path().filename().string());
    return v;
}

// A progress that cancels as soon as a page-record file of the filing exists,
// that is once the first declaration was handed to the filing file.
std::string g_carpetaTemporal;
bool g_zeiVisto = false;
class ProgresoCanceladoTrasElZEI : public ProgresoSinVentana {
public:
    bool booCancelado() const override
    {
        if (!g_zeiVisto && !FicherosZEI(g_carpetaTemporal).empty()) g_zeiVisto = true;
        return g_zeiVisto;
    }
};

TEST(Programa, ACancelledInternetRunLeavesNoPageRecordFileBehind)
{
    EntornoEjecucion e;
    // The real model classes and steps, as the program plugs them.
    OlvidarModelos();
    OlvidarPasos();
    programa::RegistrarBibliotecas();
    kovel::testing::ScopedEnv clave("KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048"));
    kovel::testing::ScopedEnv pdf("KOVEL_PDF_DIR", e.carpeta / "pdf");
    std::filesystem::create_directories(e.carpeta / "pdf");
    g_carpetaTemporal = e.carpeta / "tmp";
    g_zeiVisto = false;
    InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoCanceladoTrasElZEI>(); });

    // Two 303 returns of the first quarter of 2010, each to pay 160,00.
    kovel::registros::clsProcesadorFicheros entrada;
    ASSERT_TRUE(entrada.booFormatos_Cargar(kovel::testing::openOrFail(e.rutaBD, false, true), "MI_FORMATO_ENTRADA"));
    auto registro = [&](const std::string& tipo, std::initializer_list<std::string> valores) {
        auto lista = kovel::Collection::create();
        lista->add(kovel::Value(tipo));
        for (const auto& v : valores) lista->add(kovel::Value(v));
        auto avisos = kovel::Collection::create();
        const std::string r = entrada.strCOL_FTO(tipo, lista, avisos);
        EXPECT_EQ(avisos->count(), 0) << tipo;
        return r;
    };
    auto importe = [&](const char* partida, long long centimos) {
        char cifras[32];
        std::snprintf(cifras, sizeof cifras, "%015lld", centimos);
        return registro("P00IM", {partida, " ", cifras});
    };
    std::vector<std::string> lineas;
    for (const char* nif : {"12345678Z", "87654321X"}) {
        lineas.push_back(registro("R01", {"303", "2010", "1T", "1"}));
        lineas.push_back(registro("R02", {nif, "GARCIA LOPEZ ANA", "KALE NAGUSIA", "3", "", "2", "A", "001", "GASTEIZ",
                                          "01001", "NORVELA", "", "945000000", ""}));
        lineas.push_back(registro("R04", {std::string("REF") + nif, ""}));
        lineas.push_back(registro("R05", {"", "", "", "X", "", "", "01-01-2010", "31-03-2010", "", "", ""}));
        lineas.push_back(registro("R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}));
        for (const auto& r : {importe("00007", 100000), importe("00008", 16000), importe("00023", 16000),
                              importe("00030", 16000), registro("P00P3", {"00031", "100", ".", "000"}),
                              importe("00032", 16000), importe("00034", 16000), importe("00038", 16000),
                              importe("00041", 16000), importe("00044", 16000)})
            lineas.push_back(r);
    }
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    kovel::testing::writeFile(e.rutaDatos, kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252));
    const std::string internet = e.carpeta / "ENVIO.303";
    e.parametros["FICHEROINTERNET"] = internet;
    e.EscribirParametros();

    EXPECT_EQ(Principal::Main({e.rutaParametros}), SalidaCancelada) << ::testing::PrintToString(e.Codigos());
    EXPECT_TRUE(g_zeiVisto) << "the run was to be cancelled with a page-record file handed over";
    // The declaration being printed when the cancel came is closed as cancelled.
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "111", "099", "716"}));
    EXPECT_TRUE(e.HayErrorGrave());
    EXPECT_TRUE(FicherosZEI(g_carpetaTemporal).empty()) << ::testing::PrintToString(FicherosZEI(g_carpetaTemporal));
    EXPECT_TRUE(e.Temporales().empty()) << ::testing::PrintToString(e.Temporales());
    EXPECT_FALSE(std::filesystem::exists(internet));
    EXPECT_FALSE(std::filesystem::exists(e.Copia("ZEVNET.TXT")));
    EXPECT_TRUE(std::filesystem::is_empty(e.carpeta / "pdf"));
    InstalarFabricaProgreso(nullptr);
}

} // namespace
} // namespace tormik::pruebas
