// The drivers of the main window's commands against recording stand-ins of
// their components, the network access and the main window, over real read
// and work databases in a scratch folder: for each command, refused
// exclusive access, cancel, failure, a failing component and success; the
// messages shown, the order of every call, the window's enabled state, and
// that shared access and the work database connection are back at the end.
#include "componentes_falsos.h"

#include "main-program/commands/abrir_documentos.h"
#include "main-program/commands/comandos.h"
#include "main-program/commands/componentes.h"

#include "backup/conversion_bd.h"
#include "messages/gestor_mensajes.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using falsos::Fin;
using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;
using Pasos = std::vector<std::string>;

class Comandos : public ::testing::Test {
protected:
    Comandos()
        : m_programa("KOVEL_INSTALL_DIR", m_carpeta.path()), m_datos("KOVEL_DATA_DIR", m_carpeta.path())
    {
        // The version is process-wide and is passed on to several components, so expected journal
        // lines such as "9.1.0" depend on it. The destructor sets another value.
        QCoreApplication::setApplicationVersion("9.1.0");
        kovel::testing::copyOfReadDatabase(m_carpeta);
        // The commands are expected to find the work database under this name: the backup journal
        // lists DEDIVE09.MDB and estadoFinalSano compares the connected path with it.
        std::filesystem::rename(kovel::testing::copyOfWorkDatabase(m_carpeta), m_carpeta / "DEDIVE09.MDB");
        KOVEL_MAIN::strCarpetaTrabajo = m_carpeta.path();
        KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(m_carpeta / "KOVELR09.MDB", false, true));
        KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_carpeta / "DEDIVE09.MDB", false, false));
        KOVEL_MAIN::objGestorMensajes = std::make_shared<clsGestorMensajes>();
        // The answer is converted to an optional boolean, so a result that is no boolean counts as
        // a failure through value_or(false).
        EXPECT_TRUE(KOVEL_MAIN::objGestorMensajes->booInicializar(m_carpeta / "KOVELR09.MDB", "CON", "CON")
                        .toBool()
                        .value_or(false));
        KOVEL_MAIN::objConversionBD = std::make_shared<ClsConversionBD>();
        // The fixture keeps its own pointer to the same network object, so a test can still read
        // its exclusive flag after the command has returned.
        red_declarantes::Instalar(m_red);
        // Script and journal still hold what the previous test left, hooks included. The default
        // script grants exclusive access and lets the components succeed, so a test changes just
        // the answers it is about.
        falsos::guion = {};
        falsos::diario.clear();
        falsos::RegistrarTodos();
    }
    // The body runs before the members are destroyed, so the application is shut down while the
    // scratch folder and the environment settings still exist.
    ~Comandos() override
    {
        componentes::Vaciar();
        red_declarantes::Instalar(nullptr);
        KOVEL_MAIN::FinalizarAplicacion();
        KOVEL_MAIN::strCarpetaTrabajo.clear();
        KOVEL_MAIN::booCarpetaCompartida = false;
        QCoreApplication::setApplicationVersion("9.0.0");
    }

    // The texts of the boxes shown, each with its title.
    Pasos cajas() const
    {
        Pasos r;
        for (const auto& c : m_cajas.boxes()) r.push_back(c.title + " | " + c.text);
        return r;
    }
public:
    // Public because the expected-box lambdas call it through a Comandos&. The tests are derived
    // classes, and C++ gives them no access to a protected member through a reference to the base.
    // The language is read at each call, so the window's language has to be set before the
    // expected text is built.
    std::string pan(int n) const { return KOVEL_MAIN::strObtenerMensaje("PAN", n, m_ventana.idioma); }

protected:
    // Shared access back, the window enabled and the work database connected
    // (to its own file).
    void estadoFinalSano() const
    {
        EXPECT_FALSE(m_red->exclusivo);
        EXPECT_TRUE(m_ventana.habilitada);
        // The ASSERT guards the dereference on the next line. It leaves just this helper, so the
        // calling test goes on after a failure here.
        ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->Dtb);
        EXPECT_EQ(KOVEL_MAIN::objBDEscritura->Dtb->path(), m_carpeta / "DEDIVE09.MDB");
    }
    std::string carpeta() const { return m_carpeta.path(); }

    // Declared first because the two environment settings below are initialised from its path;
    // members are built in declaration order and destroyed in reverse, so the folder also goes
    // last.
    ScratchFolder m_carpeta;
    ScopedEnv m_programa;
    ScopedEnv m_datos;
    RecordingMessageBoxes m_cajas;
    std::shared_ptr<falsos::Red> m_red = std::make_shared<falsos::Red>();
    falsos::Ventana m_ventana;
};

const std::string kTitulo = "Título de la ventana";

// Runs the same command through a table of outcomes. The expected journal is put together from a
// fixed preparation, the steps of the case and a fixed closing, so each way out after exclusive
// access was granted must release the manager and give shared access back.
TEST_F(Comandos, BackupThroughRefusalCancelFailureErrorAndSuccess)
{
    const Pasos preparacion = {"red: exclusivo concedido", "copia: creada", "copia: strIdioma=E",
                               "copia: strClave=IFE_KSD_2010", "copia: strModelo=IVA", "copia: intEjercicio=2010",
                               "copia: strEjercicio=2010", "copia: strCarpetaTrabajo=" + carpeta(),
                               "copia: strCarpetaSeleccionArchivos=" + carpeta(),
                               "copia: booAgregarFichero(,DEDIVE09.MDB)"};
    // The order matters: the manager is released while access is still exclusive, and only then is
    // the database opened to others again.
    const Pasos cierre = {"copia: liberada", "red: compartido"};
    struct Caso {
        const char* nombre;
        bool exclusivo;
        bool agregar;
        Fin salvar;
        Pasos pasosSalvar;    // after the preparation
        // A function and not a list, because the texts come from the message table in the language
        // of the running test. It is called after the command with the fixture as argument.
        std::function<Pasos(Comandos&)> cajas;
    };
    // A cancelled backup shows no box, a failed one shows "PAN" 35 and an error in the manager
    // shows a box under the command's own title. When the file cannot be registered, booSalvar is
    // not called at all and no box appears. The success text is followed by the path of the file
    // written.
    const Caso casos[] = {
        {"refused", false, true, Fin::Hecho, {}, [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(6)}; }},
        {"file not registered", true, false, Fin::Hecho, {}, [](Comandos&) { return Pasos{}; }},
        {"cancelled", true, true, Fin::Cancelado, {"copia: booSalvar, bd cerrada"}, [](Comandos&) { return Pasos{}; }},
        {"failed", true, true, Fin::Fallido, {"copia: booSalvar, bd cerrada"},
         [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(35)}; }},
        {"error in the manager", true, true, Fin::Error, {"copia: booSalvar, bd cerrada"},
         [](Comandos&) { return Pasos{"Hacer copia seguridad | Invalid procedure call or argument"}; }},
        {"written", true, true, Fin::Hecho, {"copia: booSalvar, bd cerrada"},
         [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(33) + " /copias/Copia Seguridad IVA 2010.ZIP"}; }},
    };
    // Basque is set before the loop, so both the language given to the manager and the texts that
    // pan returns for the cases are Basque.
    m_ventana.idioma = "E";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        falsos::guion.concedeExclusivo = c.exclusivo;
        falsos::guion.agregarFichero = c.agregar;
        falsos::guion.salvar = c.salvar;
        falsos::diario.clear();
        m_cajas.clear();
        comandos::HacerCopiaSeguridad(m_ventana);
        Pasos esperado;
        // On refusal the single entry is the refusal itself: no manager is created, and there is
        // no return to shared access because exclusive access was not obtained.
        if (!c.exclusivo) {
            esperado = {"red: exclusivo negado"};
        } else {
            esperado = preparacion;
            esperado.insert(esperado.end(), c.pasosSalvar.begin(), c.pasosSalvar.end());
            esperado.insert(esperado.end(), cierre.begin(), cierre.end());
        }
        // The whole journals are compared, so a call that is missing, added or out of order fails
        // the case.
        EXPECT_EQ(falsos::diario, esperado);
        EXPECT_EQ(cajas(), c.cajas(*this));
        estadoFinalSano();
    }
    // These two checks give the table its worth: with an empty message, or the same text in both
    // languages, the comparisons above would pass without showing that the right text was chosen.
    EXPECT_FALSE(pan(33).empty());
    EXPECT_NE(pan(33), KOVEL_MAIN::strObtenerMensaje("PAN", 33, "C"));
}

// The component is looked for after exclusive access was granted, so its absence must still lead
// to shared access and a reconnected work database.
TEST_F(Comandos, BackupWithoutItsComponentSaysSoAndPutsEverythingBack)
{
    componentes::Vaciar();
    comandos::HacerCopiaSeguridad(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"red: exclusivo concedido", "red: compartido"}));
    // An ASSERT, because the next line indexes the list and would read past its end if no box had
    // been shown.
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Hacer copia seguridad");
    estadoFinalSano();
}

TEST_F(Comandos, RestoreThroughRefusalCancelFailureErrorsAndSuccess)
{
    // The window is disabled last, just before the restore, and by then the work database is
    // closed. The journal line of booRestaurar records that state together with the converter
    // received, which has to be the program's own.
    const Pasos preparacion = {"red: exclusivo concedido",
                               "copia: creada",
                               "copia: strIdioma=C",
                               "copia: strClave=IFE_KSD_2010",
                               "copia: strCarpetaTrabajo=" + carpeta(),
                               "copia: strCarpetaSeleccionArchivos=" + carpeta(),
                               "copia: strBDLectura=" + (m_carpeta / "KOVELR09.MDB"),
                               "copia: strBDPlantilla=" + (m_carpeta / "DEDIVE09VB.MDB"),
                               "copia: strFIni=" + (m_carpeta / "KOVEL09.INI"),
                               "copia: objConversorBD=el del programa",
                               "ventana: deshabilitada",
                               "copia: booRestaurar(conversor), bd cerrada, consultas RESUMEN_DECLARANTES;"};
    // The window is enabled again before the manager is released and before shared access returns,
    // whatever the result of the restore was.
    const Pasos cierre = {"ventana: habilitada", "copia: liberada", "red: compartido"};
    struct Caso {
        const char* nombre;
        bool exclusivo;
        Fin restaurar;
        bool ventanaFalla;
        std::function<Pasos(Comandos&)> cajas;
        // Hook run during the restore. The default lets the cases without a box of their own leave
        // the field out.
        std::function<void()> alRestaurar = nullptr;
    };
    // Builds a hook that shows a box through the same kovel::showMessage the program uses, so the
    // recorder sees it. The pointers are copied into the closure and refer to string literals,
    // which stay valid for the whole run.
    const auto caja = [](kovel::MsgButtons botones, const char* titulo, const char* texto) {
        return [=] { kovel::showMessage(kovel::MsgIcon::Information, botones, titulo, texto); };
    };
    // The success text "PAN" 34 is expected only when the restore succeeded and no error box came
    // up on the way. The buttons tell the two kinds of box apart: OK and RetryCancel count as
    // errors, YesNo does not. The question case therefore expects two boxes, the question first
    // and then the success text.
    const Caso casos[] = {
        {"refused", false, Fin::Hecho, false, [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(6)}; }},
        {"cancelled", true, Fin::Cancelado, false, [](Comandos&) { return Pasos{}; }},
        {"rejected", true, Fin::Fallido, false, [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(36)}; }},
        {"error in the manager", true, Fin::Error, false,
         [](Comandos&) { return Pasos{"Recuperar Copia Seguridad | Invalid procedure call or argument"}; }},
        // Restored after an error box of the command: no success message.
        {"restored after an error", true, Fin::Hecho, true,
         [](Comandos&) { return Pasos{"Recuperar Copia Seguridad | Invalid procedure call or argument"}; }},
        {"restored", true, Fin::Hecho, false, [](Comandos& t) { return Pasos{kTitulo + " | " + t.pan(34)}; }},
        // Restored after an error box of the manager or its converter: no
        // success message either; a question on the way is no error.
        {"restored after an error box inside the manager", true, Fin::Hecho, false,
         [](Comandos&) { return Pasos{"Nueva Versión | Uso no válido de Null"}; },
         caja(kovel::MsgButtons::OK, "Nueva Versión", "Uso no válido de Null")},
        {"restored after a retry box inside the manager", true, Fin::Hecho, false,
         [](Comandos&) { return Pasos{"ZEV | Disco lleno"}; }, caja(kovel::MsgButtons::RetryCancel, "ZEV", "Disco lleno")},
        {"restored after a question", true, Fin::Hecho, false,
         [](Comandos& t) { return Pasos{"ZEV | ¿Desea continuar?", kTitulo + " | " + t.pan(34)}; },
         caja(kovel::MsgButtons::YesNo, "ZEV", "¿Desea continuar?")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The heading tables are copied again afterwards in every case.
        kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb, "DELETE FROM EPIG_391");
        falsos::guion.concedeExclusivo = c.exclusivo;
        falsos::guion.restaurar = c.restaurar;
        // A window that fails while being disabled costs one error box but does not stop the
        // command: the expected journal is the same as for a plain restore, booRestaurar and list
        // refresh included.
        falsos::guion.ventanaFallaAlDeshabilitar = c.ventanaFalla;
        falsos::guion.alRestaurar = c.alRestaurar;
        falsos::diario.clear();
        m_cajas.clear();
        comandos::RecuperarCopiaSeguridad(m_ventana);
        // Holds for the refused case; with exclusive access it is replaced by preparation and
        // closing.
        Pasos esperado = {"red: exclusivo negado"};
        if (c.exclusivo) {
            esperado = preparacion;
            esperado.insert(esperado.end(), cierre.begin(), cierre.end());
        }
        // Once something was restored, the lists open underneath show it.
        if (c.exclusivo && c.restaurar == Fin::Hecho)
            esperado.push_back("ventana: listas refrescadas");
        EXPECT_EQ(falsos::diario, esperado);
        EXPECT_EQ(cajas(), c.cajas(*this));
        estadoFinalSano();
        // The rows were deleted at the start of the case, so equal counts mean they were copied
        // from the read database. This is checked for the refused and cancelled cases too: the
        // copying does not depend on a successful restore.
        EXPECT_EQ(kovel::testing::countRows(*KOVEL_MAIN::objBDEscritura->Dtb, "EPIG_391"),
                  kovel::testing::countRows(*KOVEL_MAIN::objBDLectura->Dtb, "EPIG_391"));
    }
    // Without rows in the read database the comparison in the loop would be 0 against 0 and prove
    // nothing.
    EXPECT_GT(kovel::testing::countRows(*KOVEL_MAIN::objBDLectura->Dtb, "EPIG_391"), 0);
}

// In a network installation the manager is told that the work folder is
// the shared one (a local installation tells it nothing, above).
TEST_F(Comandos, RestoreInTheNetworkFolderTellsTheManagerItIsShared)
{
    // Set after the fixture is built and cleared again by its destructor, so the other tests see a
    // local installation.
    KOVEL_MAIN::booCarpetaCompartida = true;
    falsos::guion.concedeExclusivo = true;
    // Cancelling is enough here, since the shared flag is handed over during preparation, before
    // the restore starts.
    falsos::guion.restaurar = Fin::Cancelado;
    comandos::RecuperarCopiaSeguridad(m_ventana);
    const auto trabajo = std::find(falsos::diario.begin(), falsos::diario.end(), "copia: strCarpetaTrabajo=" + carpeta());
    ASSERT_NE(trabajo, falsos::diario.end());
    // Makes sure an entry follows the work folder before it is dereferenced. The flag is expected
    // directly after the folder it describes.
    ASSERT_NE(trabajo + 1, falsos::diario.end());
    EXPECT_EQ(*(trabajo + 1), "copia: booCarpetaCompartida");
    estadoFinalSano();
}

TEST_F(Comandos, RestoreWithoutItsComponentLeavesTheWindowEnabledAndReconnects)
{
    componentes::Vaciar();
    comandos::RecuperarCopiaSeguridad(m_ventana);
    // The window is enabled although it was not disabled before: the closing steps do this
    // unconditionally, so they are right from whatever point the command fails.
    EXPECT_EQ(falsos::diario, (Pasos{"red: exclusivo concedido", "ventana: habilitada", "red: compartido"}));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Recuperar Copia Seguridad");
    estadoFinalSano();
}

// An export leaves the program's connection in use: the journal holds no "red:" entry, and the
// database is still open while the window is shown.
TEST_F(Comandos, ExportKeepsTheWorkDatabaseOpenAndNeedsNoExclusiveAccess)
{
    m_ventana.idioma = "E";
    comandos::ExportarDeclaraciones(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"intercambio: creado", "intercambio: exportacion E lectura escritura",
                                     "intercambio: mostrar, bd abierta", "intercambio: liberado"}));
    EXPECT_TRUE(m_cajas.boxes().empty());
    estadoFinalSano();

    // Second half: without the component there is no journal entry, just one box titled with the
    // name of the menu handler.
    componentes::Vaciar();
    falsos::diario.clear();
    comandos::ExportarDeclaraciones(m_ventana);
    EXPECT_TRUE(falsos::diario.empty());
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "mnuExportar_Click");
}

TEST_F(Comandos, ImportClosesTheWorkDatabaseAndReopensTheSameFile)
{
    // The import gives the window a file name instead of a connection, and the same file must be
    // connected again afterwards, which estadoFinalSano checks by its path.
    const std::string fichero = m_carpeta / "DEDIVE09.MDB";
    comandos::ImportarDeclaraciones(m_ventana);
    // The database is closed before the window receives the file name and stays closed while it is
    // shown. The lists are refreshed last, after shared access is back.
    EXPECT_EQ(falsos::diario,
              (Pasos{"red: exclusivo concedido", "intercambio: creado",
                     "intercambio: importacion C lectura " + fichero + ", bd cerrada",
                     "intercambio: mostrar, bd cerrada", "intercambio: liberado", "red: compartido",
                     "ventana: listas refrescadas"}));
    EXPECT_TRUE(m_cajas.boxes().empty());
    estadoFinalSano();

    // Refused: "PAN" 6 and nothing else, the work database untouched.
    falsos::guion.concedeExclusivo = false;
    falsos::diario.clear();
    comandos::ImportarDeclaraciones(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"red: exclusivo negado"}));
    EXPECT_EQ(cajas(), (Pasos{kTitulo + " | " + pan(6)}));
    estadoFinalSano();
}

TEST_F(Comandos, AnImportWhoseWorkDatabaseCannotBeReopenedSaysSoAndGivesAccessBack)
{
    // The hook below captures this string by reference, so it has to live until the import has
    // returned.
    const std::string fichero = m_carpeta / "DEDIVE09.MDB";
    // The exchange window leaves the file unreadable.
    falsos::guion.alMostrarIntercambio = [&] { kovel::testing::writeFile(fichero, "no es una base de datos"); };
    comandos::ImportarDeclaraciones(m_ventana);
    // Being the last entry also shows that the lists are not refreshed when there is no database
    // to read them from.
    EXPECT_EQ(falsos::diario.back(), "red: compartido");
    EXPECT_FALSE(m_red->exclusivo);
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_EQ(m_cajas.boxes().back().title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(m_cajas.boxes().back().text, "No se pudo abrir '" + fichero + "'.");
    EXPECT_EQ(m_cajas.boxes().back().icon, kovel::MsgIcon::Information);
    // The program goes on without a connected work database.
    EXPECT_FALSE(KOVEL_MAIN::objBDEscritura->Dtb);
}

TEST_F(Comandos, FilingSelectionDisablesTheWindowOnlyWhileItIsShown)
{
    // With the window in Basque, the language of both objects and the caption from "PAN" 37 must
    // follow it.
    m_ventana.idioma = "E";
    const Pasos preparacion = {"red: exclusivo concedido",
                               "filing: creado",
                               "presentacion: creada",
                               "presentacion: strIdioma=E",
                               "filing: strIdioma=E",
                               "filing: strBD=" + (m_carpeta / "DEDIVE09.MDB"),
                               "filing: strCaption=" + KOVEL_MAIN::strObtenerMensaje("PAN", 37, "E"),
                               "filing: strConsulta=LST03",
                               "filing: strFicConfiguracion=" + (m_carpeta / "KOVEL09.INI"),
                               "filing: booExclusivo=False",
                               "filing: objPresentacion=dada",
                               "filing: booCargarConfiguracion(" + (m_carpeta / "KOVELR09.MDB") + ")"};
    // The manager is closed before it is released, and released before the presentation object it
    // was given. Shared access comes back when both are gone.
    const Pasos cierre = {"filing: Cerrar", "filing: liberado", "presentacion: liberada", "red: compartido"};

    comandos::ImpresionInternet(m_ventana);
    // The window entries lie between preparation and closing: disabled, selection shown, enabled,
    // focused, lists refreshed. The selection works with the work database open, unlike backup,
    // restore and import.
    Pasos esperado = preparacion;
    for (const char* p : {"ventana: deshabilitada", "filing: seleccion, bd abierta", "ventana: habilitada",
                          "ventana: enfocada", "ventana: listas refrescadas"})
        esperado.push_back(p);
    esperado.insert(esperado.end(), cierre.begin(), cierre.end());
    EXPECT_EQ(falsos::diario, esperado);
    EXPECT_TRUE(m_cajas.boxes().empty());
    estadoFinalSano();

    // A configuration that cannot be loaded: no selection, the manager closed.
    falsos::guion.cargarConfiguracion = false;
    falsos::diario.clear();
    comandos::ImpresionInternet(m_ventana);
    // The expected journal goes straight from preparation to closing: the window is neither
    // disabled nor refreshed, yet Cerrar is still called.
    esperado = preparacion;
    esperado.insert(esperado.end(), cierre.begin(), cierre.end());
    EXPECT_EQ(falsos::diario, esperado);
    estadoFinalSano();

    falsos::guion.concedeExclusivo = false;
    falsos::diario.clear();
    comandos::ImpresionInternet(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"red: exclusivo negado"}));
    // The recorder was not cleared since the start of the test, so finding just the refusal text
    // also proves that the failed configuration showed no box.
    EXPECT_EQ(cajas(), (Pasos{kTitulo + " | " + pan(6)}));
}

TEST_F(Comandos, UpdateSearchRunsTheBackupItAsksForBeforeTheCloseRequest)
{
    // The first argument of Gestionar follows the version: it is True for 9.1.2 here and False for
    // 9.1.0 further down.
    QCoreApplication::setApplicationVersion("9.1.2");
    falsos::guion.lanzarCopia = true;
    falsos::guion.terminar = true;
    // The backup is cancelled on purpose: the close request must be carried out all the same.
    falsos::guion.salvar = Fin::Cancelado;
    comandos::BuscarActualizaciones(m_ventana);
    const auto& d = falsos::diario;
    // At least four entries are needed before the first three are read by index and the rest is
    // searched.
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[0], "actualiz: creado");
    EXPECT_EQ(d[1], "actualiz: Gestionar(True,C," + (m_carpeta / "KOVEL09.INI") + ",9.1.2," + carpeta() + ")");
    EXPECT_EQ(d[2], "red: exclusivo concedido");
    const auto salvar = std::find(d.begin(), d.end(), "copia: booSalvar, bd cerrada");
    const auto liberado = std::find(d.begin(), d.end(), "actualiz: liberado");
    ASSERT_NE(salvar, d.end());
    ASSERT_NE(liberado, d.end());
    // Fixes the order: the backup runs while the update object still exists and has given shared
    // access back by the time that object is released. The close request follows as the very last
    // entry, so the window is not unloaded while the object is alive.
    EXPECT_LT(salvar, liberado);
    EXPECT_EQ(*(liberado - 1), "red: compartido");
    EXPECT_EQ(*(liberado + 1), "ventana: descargar");
    EXPECT_EQ(liberado + 2, d.end());
    estadoFinalSano();

    // Nothing asked: the wizard alone.
    falsos::guion = {};
    // An empty script drops the backup and close requests, leaving the three entries of the wizard
    // alone.
    falsos::diario.clear();
    QCoreApplication::setApplicationVersion("9.1.0");
    comandos::BuscarActualizaciones(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"actualiz: creado",
                                     "actualiz: Gestionar(False,C," + (m_carpeta / "KOVEL09.INI") + ",9.1.0," +
                                         carpeta() + ")",
                                     "actualiz: liberado"}));
    EXPECT_TRUE(m_cajas.boxes().empty());

    // In the office's shared folder the wizard is told so before it opens.
    falsos::diario.clear();
    KOVEL_MAIN::booCarpetaCompartida = true;
    comandos::BuscarActualizaciones(m_ventana);
    ASSERT_GE(falsos::diario.size(), 3u);
    EXPECT_EQ(falsos::diario[1], "actualiz: booCarpetaCompartida");
    // rfind with position 0 is a prefix test: the arguments were compared in full above, and here
    // only the order counts.
    EXPECT_EQ(falsos::diario[2].rfind("actualiz: Gestionar(", 0), 0u);
    KOVEL_MAIN::booCarpetaCompartida = false;
}

// The final True in the expected call is the option for automatic backups. Version 9.1.0 arrives
// at the component as three separate numbers.
TEST_F(Comandos, SettingsGetThePathsAndTheAutomaticBackupOptionAndFailSilently)
{
    m_ventana.idioma = "E";
    comandos::Configuracion(m_ventana);
    EXPECT_EQ(falsos::diario, (Pasos{"param: creado",
                                     "param: Gestionar(E," + (m_carpeta / "KOVEL09.INI") + "," +
                                         (m_carpeta / "DEDIVE09.MDB") + "," + (m_carpeta / "KOVELN09.MDB") + "," +
                                         (m_carpeta / "KOVEL09") + ",9.1.0,True)",
                                     "param: liberado"}));
    // Unlike the other commands tested without their component, this one shows no box.
    componentes::Vaciar();
    comandos::Configuracion(m_ventana);
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(Comandos, AttachedDocumentOpenersHandOverTheTaxpayerOnlyWithATaxNumber)
{
    struct Caso {
        const char* nombre;
        // The three openers share one signature, language, tax number and name, so a single loop
        // can drive them.
        void (*abrir)(const std::string&, const std::string&, const std::string&);
        const char* clase;
        const char* mostrar;
        const char* version;
        std::string nif;
        bool pruebas;
    };
    // Only the first case has a tax number. The others pass the name as well, but neither
    // AsignarNIF nor AsignarNombre may appear for them. Version 9.1.1 in the second case turns the
    // last argument of the opening call to True; 9.1.0 gives False.
    const Caso casos[] = {
        {"rectification", &KOVEL_MAIN::MostrarEscritoRectificacion, "rectificacion", "MostrarRectificacion", "9.1.0",
         "11111111H", false},
        {"requirement", &KOVEL_MAIN::MostrarContestacionRequerimiento, "requerimiento", "MostrarRequerimiento",
         "9.1.1", "", true},
        {"appeal", &KOVEL_MAIN::MostrarRecursoReposicion, "recurso", "MostrarRecurso", "9.1.0", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QCoreApplication::setApplicationVersion(c.version);
        falsos::diario.clear();
        c.abrir("E", c.nif, "Ana Etxeberria");
        const std::string k = c.clase;
        Pasos esperado;
        // Number and name go together and come before the other settings; without a number the
        // journal starts at booVariosModelos.
        if (!c.nif.empty())
            esperado = {k + ": AsignarNIF(False," + c.nif + ")", k + ": AsignarNombre(False,Ana Etxeberria)"};
        for (const std::string& p :
             {k + ": booVariosModelos=True", k + ": strBDProgramaAyuda=" + (m_carpeta / "KOVELR09.MDB"),
              k + ": " + c.mostrar + "(E,303," + (c.pruebas ? "True" : "False") + ")", k + ": liberado"})
            esperado.push_back(p);
        EXPECT_EQ(falsos::diario, esperado);
    }
    EXPECT_TRUE(m_cajas.boxes().empty());

    // The menu's commands choose no taxpayer; without the library each says
    // so under its own title.
    falsos::diario.clear();
    comandos::EscritoRectificacion(m_ventana);
    // As the first entry it shows that no tax number or name was assigned before it.
    EXPECT_EQ(falsos::diario.front(), "rectificacion: booVariosModelos=True");
    componentes::Vaciar();
    comandos::EscritoRectificacion(m_ventana);
    comandos::ContestacionRequerimiento(m_ventana);
    comandos::RecursoReposicion(m_ventana);
    // One title for each command, in the order called. It also shows that the successful call
    // before Vaciar added no box.
    EXPECT_EQ(m_cajas.titles(), (Pasos{"Rectificación", "Requerimiento", "Recurso"}));
}

TEST_F(Comandos, WebPagesOpenTheirAddressInTheLanguageAndPause)
{
    std::vector<std::string> abiertas;
    // The handler is process-wide and writes to a local vector, so the previous one is kept and
    // put back at the end of the test. Answering true tells the caller that the address was
    // opened.
    auto anterior = kovel::process::installShellOpenHandler([&](const std::string& destino) {
        abiertas.push_back(destino);
        return true;
    });
    struct Caso {
        int numero;
        const char* idioma;
        const char* direccion;
    };
    // The number selects the page and the window's language selects the column of the message
    // table, as the row inserted further down shows.
    const Caso casos[] = {
        {3, "C", "https://www.norvela.example/es/iva/modelos"},
        {1, "C", "https://www.norvela.example/es/normativa-tributaria"},
        {2, "E", "https://www.norvela.example/eu/zerga-araudia/bez"},
        {5, "E", "https://www.norvela.example/eu/bez/ohiko-galderak"},
    };
    for (const Caso& c : casos) {
        m_ventana.idioma = c.idioma;
        QElapsedTimer reloj;
        reloj.start();
        comandos::AbrirPaginaWeb(m_ventana, c.numero, "mnuNTV_Click");
        // The command must not return before 100 ms have passed since the call.
        EXPECT_GE(reloj.elapsed(), 100);
        ASSERT_FALSE(abiertas.empty());
        EXPECT_EQ(abiertas.back(), c.direccion);
    }
    // Four cases and four openings: no address was opened twice.
    EXPECT_EQ(abiertas.size(), 4u);
    EXPECT_TRUE(m_cajas.boxes().empty());

    // An address holding a blank reaches the opener whole, as one argument,
    // without the quotes a command line would need.
    kovel::testing::run(*kovel::testing::openOrFail(m_carpeta / "KOVELR09.MDB"),
                        "INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES "
                        "('AYUDA_WEB', 9, 'https://www.norvela.example/es/guía del usuario.html', 'x')");
    // The last case left the window in Basque, and for that language the inserted row holds just a
    // placeholder text.
    m_ventana.idioma = "C";
    comandos::AbrirPaginaWeb(m_ventana, 9, "mnuNTV_Click");
    EXPECT_EQ(abiertas.back(), "https://www.norvela.example/es/guía del usuario.html");
    kovel::process::installShellOpenHandler(anterior);
}

// A command whose component is not installed says so in the user's
// language, with the command's own title, never with the platform's words.
TEST_F(Comandos, AMissingComponentIsNamedInTheUsersLanguage)
{
    struct Caso {
        const char* titulo;
        void (*comando)(comandos::VentanaPrincipal&);
        // Number of the "PAN" message that names the component. Backup and restore share 130,
        // export and import share 131, because each pair uses the same component.
        int mensaje;
    };
    const Caso casos[] = {
        {"Hacer copia seguridad", &comandos::HacerCopiaSeguridad, 130},
        {"Recuperar Copia Seguridad", &comandos::RecuperarCopiaSeguridad, 130},
        {"mnuExportar_Click", &comandos::ExportarDeclaraciones, 131},
        {"mnuImportar_Click", &comandos::ImportarDeclaraciones, 131},
        {"mnuBuscarAct_Click", &comandos::BuscarActualizaciones, 133},
        {"Rectificación", &comandos::EscritoRectificacion, 135},
    };
    componentes::Vaciar();
    for (const char* idioma : {"C", "E"}) {
        m_ventana.idioma = idioma;
        for (const Caso& c : casos) {
            m_cajas.clear();
            c.comando(m_ventana);
            // Stops the test before the first box is indexed, and prints title, language and the
            // boxes seen, as several command and language pairs run through this line.
            ASSERT_EQ(m_cajas.boxes().size(), 1u) << c.titulo << " " << idioma << "\n" << ::testing::PrintToString(cajas());
            EXPECT_EQ(m_cajas.boxes()[0].title, c.titulo) << idioma;
            EXPECT_EQ(m_cajas.boxes()[0].text, pan(c.mensaje)) << c.titulo << " " << idioma;
            // Converted to std::string because comparing two const char* would compare addresses.
            // Looking for the word as well catches a message that exists but does not speak of a
            // component, or is in the other language.
            const char* palabra = std::string(idioma) == "E" ? "osagaia" : "componente";
            EXPECT_NE(m_cajas.boxes()[0].text.find(palabra), std::string::npos) << c.titulo << " " << idioma;
        }
    }
}

// A web address that no program opens is named in the box, in the
// language of the boxes, so that the user can copy it.
TEST_F(Comandos, AnAddressNoProgramOpensIsShownToTheUser)
{
    // Answering false stands for a system in which no program opens the address.
    auto anterior = kovel::process::installShellOpenHandler([](const std::string&) { return false; });
    struct Caso {
        const char* idioma;
        const char* direccion;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "https://www.norvela.example/es/iva/modelos", "No se ha podido abrir"},
        {"E", "https://www.norvela.example/eu/bez/ereduak", "Ezin izan da"},
    };
    for (const Caso& c : casos) {
        m_cajas.clear();
        m_ventana.idioma = c.idioma;
        // Two languages are set: the window's chooses the address, and this process-wide one
        // chooses the words of the box. It is set back to "C" after the loop for the tests that
        // follow.
        kovel::setMessageLanguage(c.idioma);
        comandos::AbrirPaginaWeb(m_ventana, 3, "mnuMasDatos_Click");
        ASSERT_EQ(m_cajas.boxes().size(), 1u) << c.idioma;
        EXPECT_NE(m_cajas.boxes()[0].text.find(c.direccion), std::string::npos) << m_cajas.boxes()[0].text;
        // The text must begin with the phrase, while the address may stand anywhere in it.
        EXPECT_EQ(m_cajas.boxes()[0].text.rfind(c.texto, 0), 0u) << m_cajas.boxes()[0].text;
    }
    kovel::setMessageLanguage("C");
    kovel::process::installShellOpenHandler(anterior);
}

} // namespace
