// The filing run from the container's return or from the selection list:
// each road of its outcome table (what is shown, what is started, what is
// kept beside the program, the windows opened and closed, the mid-2010
// flag), the presentation properties each road writes, the joint run's
// rows after a faulty one, and the parameter file as the print module reads
// it back.
#include "ejecucion_prueba.h"

#include "main-program/filing/presentacion_interno.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "print-support/gmi/gestor_parametros.h"
#include "database/interfaz_almac_dao36.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <filesystem>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace pruebas_presentacion;

namespace {

// Boxes are compared as "title|message", the form cajas() returns. Message 27 is the paper notice
// of an individual run; the joint runs further down expect 28 instead.
std::string avisoPapel() { return "Aviso|" + KOVEL_MAIN::strObtenerMensaje("VAL", 27, "C"); }

// The two ways into booRealizarPresentacion differ in their last argument. Without a manager the
// run makes its own and closes it at the end; with the selection's manager, that one stays open
// and its window comes back. The steps are read from diarioEjecucion, where pasos() picks them out
// by their prefix.
class EjecucionPresentacion : public ConEjecucion {
protected:
    // A clean 303 to pay 160.00, of the quarter.
    CollectionPtr trimestral(const std::string& periodo = "1", bool guardar = false)
    {
        // Any period other than "3" gets the dates of the first quarter, so returns of the second
        // quarter are built with correcta() or guardada() and their own dates.
        const std::string desde = periodo == "3" ? "01-07-2010" : "01-01-2010";
        const std::string hasta = periodo == "3" ? "30-09-2010" : "31-03-2010";
        auto datos = correcta("303", 2010, periodo, desde.c_str(), hasta.c_str());
        // 1,000.00 at 16 % gives 160.00, and with a share of 100 the whole amount counts. The
        // values go in before recalcular(), so that the boxes derived from them agree.
        poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
        poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
        poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
        recalcular(datos);
        // A joint run loads its returns from the database by row, so these have to be stored
        // first. An individual run works on the collection it is handed and needs no stored copy.
        if (guardar)
            guardarConDeclarante(datos);
        return datos;
    }

    // The refresh mark is of interest to the selection list alone, so it is dropped here.
    bool individual(const CollectionPtr& datos, const std::string& tipo = "P")
    {
        bool refrescar = false;
        return m_objeto.booRealizarPresentacion(datos, tipo, refrescar, nullptr);
    }

    // The caller keeps the manager and can use it for a second run. The refresh mark comes back
    // through the reference: true after a run that finished, still false after one with a faulty
    // row.
    bool conjunta(const CollectionPtr& filas, const std::string& tipo, GestorGrabado& gestor, bool& refrescar)
    {
        return m_objeto.booRealizarPresentacion(filas, tipo, refrescar, &gestor);
    }

    // Looks in the collection given to the run, not in the database, and so shows what the run
    // wrote into it without storing it.
    std::string propiedad(const CollectionPtr& datos, const char* nombre)
    {
        std::string v;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", nombre, v, datos->collection("DECLARACION"));
        return v;
    }

    // The records kept in ZEVDAT.TXT.
    std::vector<std::string> registrosGuardados()
    {
        // m_fichero chooses the file that tipos(), lineas() and deTipo() read, and it stays set
        // after this call. Tests that need whole records set it themselves.
        m_fichero = guardado("ZEVDAT.TXT");
        return tipos();
    }

    long contar(const std::vector<std::string>& v, const std::string& s)
    {
        return static_cast<long>(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(EjecucionPresentacion, APaperRunOfTheContainersReturnReachesThePrintModuleAndKeepsItsFiles)
{
    // The old line shows that the kept file is replaced and not added to: were the new records
    // appended, the first one checked below would not be R01.
    kovel::testing::writeFile(guardado("ZEVDAT.TXT"), "de la anterior\r\n");
    auto datos = trimestral();
    ASSERT_TRUE(individual(datos)) << ::testing::PrintToString(cajas()) << ::testing::PrintToString(diarioEjecucion);

    // Notice, options, window, the return, the module, the completion, the
    // run's own manager closed.
    EXPECT_THAT(diarioEjecucion,
                ElementsAre("nombre: 2010 1 1 303 12345678Z", "opciones: P /tmp/ZEVINTERNET.ZIP deuda previsualizar",
                            "progreso: Mostrar 1", "progreso: Avanzar GARCIA LOPEZ ANA", "progreso: Descargar",
                            ::testing::StartsWith("modulo: " + presentacion::strProgramaImpresion() + " "),
                            "finalizar: P individual -", "gestor: Cerrar"));
    EXPECT_EQ(cajas(), std::vector<std::string>{"Aviso|" + KOVEL_MAIN::strObtenerMensaje("VAL", 27, "C")});

    // The data file: this return alone; the parameter file names the run's
    // files as they were while the module ran.
    const auto registros = registrosGuardados();
    // One R01 opens each return in the data file, so counting them counts the returns written.
    EXPECT_EQ(contar(registros, "R01"), 1);
    EXPECT_EQ(registros.front(), "R01");
    const std::string parametros = leer(guardado("ZEVPAR.TXT"));
    EXPECT_THAT(parametros, HasSubstr("COPIASINTERESADO=1\r\n"));
    EXPECT_THAT(parametros, HasSubstr("FICHEROINTERNET=\r\n"));
    EXPECT_TRUE(existe("ZEVERR.TXT"));
    EXPECT_THAT(temporalesZev(), ::testing::IsEmpty()) << "no run file left in the temporary folder";
    // Mode 0600 leaves the files readable and writable by their owner alone, as they hold the
    // taxpayer's data.
    for (const char* f : {"ZEVDAT.TXT", "ZEVERR.TXT", "ZEVPAR.TXT"})
        EXPECT_EQ(kovel::testing::fileMode(guardado(f)), 0600) << f;

    // The command line: the program in MODIMP, one blank, the parameter file.
    const std::string comando = pasos("modulo: ").front().substr(8);
    // The journal entry lost its 8 characters "modulo: " above. The + 1 here skips the blank
    // between program and argument. This holds while the temporary path has no blank in it, since
    // such a path would come quoted.
    const std::string ficheroParametros = comando.substr(presentacion::strProgramaImpresion().size() + 1);
    EXPECT_EQ(presentacion::strProgramaImpresion(), m_instalacion + "/MODIMP/TORMIK09");
    // rfind() with position 0 looks at the start of the text only, so a result of 0 means that the
    // path begins with the temporary folder.
    EXPECT_EQ(ficheroParametros.rfind(m_temporal, 0), 0u) << comando;
    // Cutting at the last slash leaves the folder of the parameter file; the data file must have
    // been in the same one.
    EXPECT_THAT(parametros, HasSubstr("FICHERODATOS=" + ficheroParametros.substr(0, ficheroParametros.rfind('/'))));

    // What the container's return carries now (not stored).
    const std::pair<const char*, const char*> escritas[] = {
        {"IDIOMA", "C"},    {"MARCA_FACT", "P"}, {"FIRMA_LOC", "GASTEIZ"}, {"FIRMA_DIA", "5"},
        {"FIRMA_MES", "Marzo"}, {"FIRMA_ANO", "2010"}, {"REC_DEUDA", "X"}, {"SOL_APLAZ", ""},
    };
    for (const auto& [nombre, valor] : escritas)
        EXPECT_EQ(propiedad(datos, nombre), valor) << nombre;
}

// Each failing step of the run: what is shown, what starts, what is kept.
TEST_F(EjecucionPresentacion, EachFailingStepStopsBeforeTheStampingAndStillKeepsTheFiles)
{
    // Each case changes one thing in a script that would otherwise succeed, so the outcome can be
    // put down to that step.
    const struct {
        const char* paso;
        // Most cases change the script of the object they are given. The start of the module is
        // governed by a static hook of GestorGrabado instead, which is why that case ignores its
        // argument.
        std::function<void(PresentacionGuionada&)> preparar;
        bool modulo;      // the print module started
        bool finalizar;   // the completion reached
        std::vector<std::string> cajas; // the boxes shown
    } casos[] = {
        {"options not accepted", [](PresentacionGuionada& o) { o.guion.aceptarOpciones = false; }, false, false, {}},
        {"no copies", [](PresentacionGuionada& o) { o.guion.copiasInteresado = o.guion.copiasAdministracion = 0; },
         false, false, {avisoPapel(), "Declaración Conjunta|" + KOVEL_MAIN::strObtenerMensaje("FIC", 7, "C")}},
        {"module not started", [](PresentacionGuionada&) { GestorGrabado::alLlamarModulo = [](auto&) { return false; }; },
         true, false, {avisoPapel()}},
        {"serious error in the error file", [](PresentacionGuionada& o) { o.guion.finalizar = false; }, true, true,
         {avisoPapel()}},
    };
    // The boxes tell the order of the steps: options not accepted show nothing, while a lack of
    // copies shows the paper notice first and then message 7. The notice therefore comes after the
    // options and before the copies are checked.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        diarioEjecucion.clear();
        m_cajas.clear();
        // A new object for each case, so that the script changed by one does not carry over to the
        // next.
        PresentacionGuionada objeto;
        // The hook is static and outlives the case, so it is put back to success here. This must
        // come before preparar(), or it would undo the refusal that the "module not started" case
        // sets.
        GestorGrabado::alLlamarModulo = [](const std::string&) { return true; };
        c.preparar(objeto);
        auto datos = trimestral();
        bool refrescar = false;
        EXPECT_FALSE(objeto.booRealizarPresentacion(datos, "P", refrescar, nullptr));
        // The journal notes the attempt, not its success: the refused start also leaves a "modulo:
        // " entry, and what sets it apart is the missing completion.
        EXPECT_EQ(pasos("modulo: ").size(), c.modulo ? 1u : 0u);
        EXPECT_EQ(pasos("finalizar: ").size(), c.finalizar ? 1u : 0u);
        // The progress window is shown and closed on every road, and the
        // run's own manager closed last.
        EXPECT_EQ(pasos("progreso: Mostrar").size(), 1u);
        EXPECT_EQ(pasos("progreso: Descargar").size(), 1u);
        EXPECT_EQ(diarioEjecucion.back(), "gestor: Cerrar");
        for (const char* f : {"ZEVDAT.TXT", "ZEVERR.TXT", "ZEVPAR.TXT"})
            EXPECT_TRUE(existe(f)) << f;
        EXPECT_THAT(temporalesZev(), ::testing::IsEmpty());
        EXPECT_EQ(cajas(), c.cajas);
    }
}

TEST_F(EjecucionPresentacion, ThePaperNoticeInBasque)
{
    // The language set on the object before the run decides the title and text of the box, the
    // IDIOMA property and the key in the parameter file.
    m_objeto.strIdioma("E");
    auto datos = trimestral();
    EXPECT_TRUE(individual(datos));
    EXPECT_EQ(cajas(), std::vector<std::string>{"Oharra|" + KOVEL_MAIN::strObtenerMensaje("VAL", 27, "E")});
    EXPECT_EQ(propiedad(datos, "IDIOMA"), "E");
    EXPECT_THAT(leer(guardado("ZEVPAR.TXT")), HasSubstr("IDIOMA=E\r\n"));
}

TEST_F(EjecucionPresentacion, OptionsNotAcceptedLeaveThreeEmptyCopiesAndTheFlagOfTheFirstReturn)
{
    m_objeto.guion.aceptarOpciones = false;
    // Period 3 starts in July and needs the flag true; period 1 needs it false.
    for (const auto& [periodo, semestre] : {std::pair{"3", true}, std::pair{"1", false}}) {
        SCOPED_TRACE(periodo);
        // The flag starts at the opposite value, so the check below passes only if the run sets it
        // itself, even though the run fails.
        KOVEL_MAIN::boo2Semestre2010 = !semestre;
        EXPECT_FALSE(individual(trimestral(periodo)));
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, semestre);
        for (const char* f : {"ZEVDAT.TXT", "ZEVERR.TXT", "ZEVPAR.TXT"})
            EXPECT_EQ(leer(guardado(f)), "") << f;
    }
}

TEST_F(EjecucionPresentacion, AnInternetRunWithoutAFileNameStartsNothing)
{
    // Blanks alone count as no name. The message is then number 8, where a paper run without
    // copies gets number 7.
    m_objeto.guion.ficheroInternet = "   ";
    EXPECT_FALSE(individual(trimestral(), "I"));
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    EXPECT_THAT(cajas(), ::testing::Contains("Declaración Conjunta|" + KOVEL_MAIN::strObtenerMensaje("FIC", 8, "C")));
}

TEST_F(EjecucionPresentacion, AnInternetRunOfOneReturnAsksForItsBankDataAndCarriesTheEmptyMarks)
{
    // The blank in the file name is deliberate: the parameter file must carry the path as it is,
    // without quotes.
    m_objeto.guion.ficheroInternet = m_datos + "/Zerbinet/ZEV 303.ZIP";
    auto datos = trimestral();
    ASSERT_TRUE(individual(datos, "I")) << ::testing::PrintToString(cajas());
    EXPECT_EQ(pasos("aviso bancario").size(), 1u);
    EXPECT_THAT(cajas(), ::testing::IsEmpty()) << "no paper notice by internet";
    // A paper run writes "X" and "GASTEIZ" in these two properties; by internet both are left
    // empty.
    EXPECT_EQ(propiedad(datos, "REC_DEUDA"), "");
    EXPECT_EQ(propiedad(datos, "FIRMA_LOC"), "");
    EXPECT_THAT(leer(guardado("ZEVPAR.TXT")), HasSubstr("FICHEROINTERNET=" + m_datos + "/Zerbinet/ZEV 303.ZIP\r\n"));

    // A cancelled notice writes nothing and starts nothing.
    diarioEjecucion.clear();
    // The object keeps the rest of its script, the internet file name included, so the cancelled
    // notice is the one thing that differs from the run above.
    m_objeto.guion.cancelarAvisoBancario = true;
    EXPECT_FALSE(individual(trimestral(), "I"));
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    // The run before left records in this file. A cancelled run replaces them with an empty copy,
    // so nothing of the earlier filing can be taken for this one.
    EXPECT_EQ(leer(guardado("ZEVDAT.TXT")), "");
}

TEST_F(EjecucionPresentacion, AReturnWithProblemsIsShownInTheTreeAndNeverWritten)
{
    auto datos = trimestral();
    // A taxpayer without a name, and a share above 100: one group each.
    poner(datos, "DECLARANTE", "NOMBRE", Value(""));
    poner(datos, "DECLARACION", "POR_NRV", dinero("150"));
    EXPECT_FALSE(individual(datos));
    // A group reads "key|taxpayer|number of problems". The key holds the row's number, with
    // -MODELO for the findings of the form itself. The name after the identity number is blank
    // because it was emptied above. The count is matched as any number from 1 up, so a further
    // finding in a group does not break the test.
    EXPECT_THAT(gruposMostrados(), ElementsAre(::testing::MatchesRegex("K_1\\|12345678Z \\|[1-9][0-9]*"),
                                               ::testing::MatchesRegex("K_1-MODELO\\|12345678Z \\|[1-9][0-9]*")))
        << ::testing::PrintToString(diarioEjecucion);
    EXPECT_EQ(pasos("arbol: 303").size(), 1u);
    EXPECT_EQ(leer(guardado("ZEVDAT.TXT")), "");
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    // The properties are written all the same.
    EXPECT_EQ(propiedad(datos, "MARCA_FACT"), "P");
}

TEST_F(EjecucionPresentacion, AJointRunValidatesEveryRowButWritesNoneAfterAFaultyOne)
{
    // All three returns are stored, as the run reads them back by their rows.
    auto primera = trimestral("1", true);
    // The second return's share above 100.
    auto segunda = correcta("303", 2010, "2", "01-04-2010", "30-06-2010");
    // The share must not exceed 100, so 150 makes this row faulty while the rows before and after
    // it stay clean.
    poner(segunda, "DECLARACION", "POR_NRV", dinero("150"));
    guardarConDeclarante(segunda);
    auto tercera = guardada("303", 2010, "3", "01-07-2010", "30-09-2010");
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    EXPECT_FALSE(conjunta(filas({fila(primera), fila(segunda), fila(tercera)}), "P", gestor, refrescar));
    EXPECT_FALSE(refrescar);

    const auto registros = registrosGuardados();
    // The first row is already written when the second fails. The third is still gone through, as
    // the three advances below show, but adds no record.
    EXPECT_EQ(contar(registros, "R01"), 1) << "the first row only";
    EXPECT_THAT(pasos("progreso: Avanzar"), ::testing::SizeIs(3));
    const auto grupos = gruposMostrados();
    ASSERT_FALSE(grupos.empty());
    for (const auto& g : grupos)
        EXPECT_THAT(g, ::testing::StartsWith("K_2")) << "only the second row had a problem";
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    // The selection's own manager stays open and its window comes back.
    EXPECT_THAT(pasos("gestor: Cerrar"), ::testing::IsEmpty());
    // This is the last step in place of "gestor: Cerrar", which closes a run that made its own
    // manager.
    EXPECT_EQ(diarioEjecucion.back(), "gestor: seleccion de nuevo");
    EXPECT_EQ(cajas(), std::vector<std::string>{"Aviso|" + KOVEL_MAIN::strObtenerMensaje("VAL", 28, "C")});
}

TEST_F(EjecucionPresentacion, AJointPaperRunShowsItsNoticeOnceAtTheFirstRowThatNeedsIt)
{
    // The return of model 310 goes first so that the name and options steps can be seen to take
    // their model from the first row.
    auto simplificada = guardada("310", 2010, "1", "01-01-2010", "31-03-2010");
    poner(simplificada, "DECLARANTE", "ACT_EPI", Value("45300"));
    auto general = trimestral("1", true);
    auto otra = guardada("303", 2010, "2", "01-04-2010", "30-06-2010");
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    m_objeto.guion.deuda = "S";
    m_objeto.guion.aplaza = "N";
    // The result is left unread: this test looks at the notice, the options and the names, not at
    // whether the run succeeds.
    conjunta(filas({fila(simplificada), fila(general), fila(otra)}), "P", gestor, refrescar);
    EXPECT_EQ(cajas(), std::vector<std::string>{"Aviso|" + KOVEL_MAIN::strObtenerMensaje("VAL", 28, "C")});
    // The options travel as the selection's texts.
    m_fichero = guardado("ZEVDAT.TXT");
    // A joint run hands on the texts "S" and "N" chosen in the options, where the individual paper
    // run writes "X" or nothing.
    for (const auto& r05 : deTipo("R05")) {
        EXPECT_EQ(campo(r05, "REC_DEUDA"), "S");
        EXPECT_EQ(campo(r05, "SOL_APLAZ"), "N");
    }
    // With several rows the options offer neither the debt mark nor the preview, both of which the
    // individual run above does offer.
    EXPECT_EQ(pasos("opciones: ").front(), "opciones: P /tmp/ZEVINTERNET.ZIP");
    // The values are year, period, number of rows, model and taxpayer. Year, period and model are
    // the first row's, 3 is the number of rows, and "-" stands in place of the identity number
    // because there is more than one return.
    EXPECT_EQ(pasos("nombre: ").front(), "nombre: 2010 1 3 310 -");
}

TEST_F(EjecucionPresentacion, AJointInternetRunOfSeveralRowsAnnouncesThePaymentsOnce)
{
    auto a = trimestral("1", true);
    auto b = guardada("303", 2010, "2", "01-04-2010", "30-06-2010");
    // The scripted counts come back in the manager's notice below, which shows that one
    // announcement covers the whole run.
    m_objeto.guion.domiciliaciones = 1;
    m_objeto.guion.cartasPago = 1;
    m_objeto.guion.ficheroInternet = m_datos + "/ZEV.ZIP";
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    // Rows of two periods pass the run (the selection's check refuses them).
    EXPECT_TRUE(conjunta(filas({fila(a, "I"), fila(b, "I")}), "I", gestor, refrescar));
    EXPECT_TRUE(refrescar);
    // The notice is handed the run's window, which it hides while it is up.
    EXPECT_THAT(pasos("gestor: domiciliaciones"),
                ElementsAre("gestor: domiciliaciones 1 cartas 1, ventana de la ejecucion"));
    // Asked once for the run, though two rows are filed.
    EXPECT_EQ(pasos("forma de pago").size(), 1u);
    EXPECT_EQ(contar(registrosGuardados(), "R01"), 2);

    diarioEjecucion.clear();
    // This switch is static, so it also acts on the manager configured above, without setting it
    // up again.
    GestorGrabado::cancelarMensajePago = true;
    EXPECT_FALSE(conjunta(filas({fila(a, "I"), fila(b, "I")}), "I", gestor, refrescar));
    EXPECT_EQ(leer(guardado("ZEVDAT.TXT")), "") << "cancelled: nothing written";
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
}

// Boxes as the user sees them: whether the run's window, which stays above
// every other window, was on the screen when each came up.
class CajasSobreVentana : public kovel::MessageBoxHandler {
public:
    kovel::MsgAnswer show(const kovel::MessageRequest& p_caja) override
    {
        // The run does not hand its window to the box handler, so it is looked for by type among
        // the application's top-level windows. Once a visible one is found, the || keeps the
        // result true through the rest of the loop.
        bool cubierta = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            cubierta = cubierta || (dynamic_cast<ProgresoGrabado*>(w) && w->isVisible());
        vistas.push_back(p_caja.title + (cubierta ? " bajo la ventana de la ejecucion" : " a la vista"));
        // Answering at once lets the run go on without a user.
        return kovel::MsgAnswer::OK;
    }
    std::vector<std::string> vistas;
};

// The paper notices come up with the run's window out of the way, and the
// window is back afterwards; a second run on the same window shows no
// taxpayer of the first before its own first return.
TEST_F(EjecucionPresentacion, TheNoticesOfARunAreNotCoveredAndTheWindowStartsEmpty)
{
    // This variable hides the fixture's cajas() within the test, so the boxes have to be read from
    // its vistas.
    auto cajas = std::make_shared<CajasSobreVentana>();
    // Installing a handler returns the one it replaces. That one is put back in the last line, and
    // the checks in between are all EXPECT, so that a failed one does not leave the test before
    // the restore.
    auto anterior = kovel::installMessageBoxHandler(cajas);
    EXPECT_TRUE(individual(trimestral()));
    EXPECT_EQ(cajas->vistas, std::vector<std::string>{"Aviso a la vista"});

    cajas->vistas.clear();
    auto general = trimestral("1", true);
    auto otra = guardada("303", 2010, "2", "01-04-2010", "30-06-2010");
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    // Both turns use the same manager and therefore the same window. The second journal must match
    // the first exactly: an entry left from the earlier run would show up between Mostrar and the
    // first Avanzar.
    for (int vez = 0; vez < 2; ++vez) {
        diarioEjecucion.clear();
        conjunta(filas({fila(general), fila(otra)}), "P", gestor, refrescar);
        EXPECT_THAT(pasos("progreso: "), ElementsAre("progreso: Mostrar 2", "progreso: Avanzar GARCIA LOPEZ ANA",
                                                     "progreso: Avanzar GARCIA LOPEZ ANA", "progreso: Descargar"))
            << vez;
    }
    // One notice per run, two runs; the box of the individual run was cleared before them.
    EXPECT_EQ(cajas->vistas, (std::vector<std::string>{"Aviso a la vista", "Aviso a la vista"}));
    kovel::installMessageBoxHandler(anterior);
}

TEST_F(EjecucionPresentacion, AJointInternetRunOfOneRowHandsItsBankEntityToTheCompletion)
{
    auto a = trimestral("1", true);
    // The entity given in the bank notice must reach the completion, whose entry ends in "2095"
    // here and in "-" on a paper run.
    m_objeto.guion.cuentaAviso = "2095";
    m_objeto.guion.ficheroInternet = m_datos + "/ZEV.ZIP";
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    EXPECT_TRUE(conjunta(filas({fila(a, "I")}), "I", gestor, refrescar));
    EXPECT_THAT(pasos("finalizar: "), ElementsAre("finalizar: I conjunta 2095"));
    // A selection of one row is treated as a single return: the name carries the taxpayer, the
    // preview is offered, and the notice of payments for several rows is left out.
    EXPECT_THAT(pasos("nombre: "), ElementsAre("nombre: 2010 1 1 303 12345678Z"));
    EXPECT_THAT(pasos("opciones: "), ElementsAre(::testing::HasSubstr("previsualizar")));
    EXPECT_THAT(pasos("gestor: domiciliaciones"), ::testing::IsEmpty());
}

TEST_F(EjecucionPresentacion, AFailedBankNoticeOfASingleJointRowFailsTheRunWithAnEmptyTree)
{
    auto a = trimestral("1", true);
    // The notice itself fails here, which is scripted apart from the user cancelling it
    // (cancelarAvisoBancario).
    m_objeto.guion.avisoBancario = false;
    m_objeto.guion.ficheroInternet = m_datos + "/ZEV.ZIP";
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    EXPECT_FALSE(conjunta(filas({fila(a, "I")}), "I", gestor, refrescar));
    EXPECT_THAT(pasos("aviso bancario"), ::testing::SizeIs(1));
    EXPECT_THAT(pasos("arbol: "), ::testing::IsEmpty()) << "no group to show";
    EXPECT_EQ(leer(guardado("ZEVDAT.TXT")), "");
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
}

TEST_F(EjecucionPresentacion, BadInputFailsTheRunAndWritesNothing)
{
    auto a = trimestral("1", true);
    auto coja = fila(a);
    // The column is taken out of the row altogether, which is not the same as a column with an
    // empty value.
    coja->remove("NOMBRE");
    auto ida = guardada("303", 2010, "2", "01-04-2010", "30-06-2010");
    // The row is made while its return is still stored and the return is deleted afterwards, so
    // the row points at nothing. Period 2 belongs to this return alone, and the first one stays in
    // place.
    auto filaIda = fila(ida);
    ejecutar("DELETE FROM DECLARACIONES WHERE PERIODO = '2'");
    const struct {
        const char* caso;
        CollectionPtr filas;  // none: an individual run on the return below
        CollectionPtr datos;
        const char* titulo;   // of the box that tells, "" when the loader tells
    } casos[] = {
        {"a row lacking a column", filas({coja}), nullptr, "Presentacion Conjunta|"},
        {"a return gone", filas({filaIda}), nullptr, ""},
        {"no taxpayer", nullptr, [&] {
             // The container's return is built complete and then loses its whole taxpayer section.
             // The lambda is called on the spot, so the table holds the finished collection.
             auto d = trimestral();
             d->remove("DECLARANTE");
             return d;
         }(), "Declaración Conjunta|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        diarioEjecucion.clear();
        m_cajas.clear();
        bool refrescar = false;
        GestorGrabado gestor;
        configurar(gestor);
        // Cleared again after configurar(), so that the boxes checked below are those of the run
        // itself.
        m_cajas.clear();
        // A case without rows is run as an individual one, on its own collection and without the
        // manager set up above.
        const bool hecho = c.filas ? conjunta(c.filas, "P", gestor, refrescar)
                                   : m_objeto.booRealizarPresentacion(c.datos, "P", refrescar, nullptr);
        EXPECT_FALSE(hecho);
        // An empty title means that the text of the box is not checked for that case.
        if (*c.titulo) {
            // The expected titles end in the bar, so the whole title has to match, not just its
            // beginning.
            EXPECT_THAT(cajas(), ::testing::Contains(::testing::StartsWith(c.titulo)))
                << ::testing::PrintToString(cajas());
        }
        EXPECT_EQ(leer(guardado("ZEVDAT.TXT")), "");
        EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
        EXPECT_THAT(pasos("finalizar: "), ::testing::IsEmpty());
    }
}

// A second run on the same object writes by its own model.
TEST_F(EjecucionPresentacion, TwoRunsOnOneObjectEachWriteByTheirOwnModel)
{
    // The two returns differ in model, year and length of period, so anything kept from the first
    // run would show in the second.
    auto de303 = trimestral("1", true);
    auto de390 = guardada("390", 2009, "0", "01-01-2009", "31-12-2009");
    GestorGrabado gestor;
    configurar(gestor);
    bool refrescar = false;
    conjunta(filas({fila(de303)}), "P", gestor, refrescar);
    EXPECT_EQ(m_objeto.strModeloEjecucion(), "303");
    conjunta(filas({fila(de390)}), "P", gestor, refrescar);
    EXPECT_EQ(m_objeto.strModeloEjecucion(), "390");
    m_fichero = guardado("ZEVDAT.TXT");
    const auto r01 = deTipo("R01");
    // An ASSERT, because front() below needs a record. There is exactly one: the second run's data
    // file has replaced the first's.
    ASSERT_EQ(r01.size(), 1u) << ::testing::PrintToString(diarioEjecucion);
    EXPECT_EQ(campo(r01.front(), "MODELO"), "390");
}

// One paper run may hold returns of both halves of 2010 (1,000 at 16 % in
// the first quarter, at 18 % in the third: boxes 07 and 08 on either form,
// the total to pay in box 44 of the older form and 43 of the newer). Each
// return is recalculated and written with its own boxes, in either order
// and whatever the program-wide flag held before; the flag ends with the
// first return's.
TEST_F(EjecucionPresentacion, AJointPaperRunOfBothHalvesOf2010WritesEachReturnWithItsOwnBoxes)
{
    // The period and the half have to be given to match: "1" with false, "3" with true. The half
    // then decides the dates, the boxes of the 16 % or 18 % rate and the flag.
    auto deLaMitad = [&](const char* periodo, bool segunda) {
        auto datos = correcta("303", 2010, periodo, segunda ? "01-07-2010" : "01-01-2010",
                              segunda ? "30-09-2010" : "31-03-2010");
        poner(datos, "DECLARACION", segunda ? "RG_BI18" : "RG_BI16", dinero("1000"));
        poner(datos, "DECLARACION", segunda ? "RG_CT18" : "RG_CT16", dinero(segunda ? "180" : "160"));
        poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
        // Stored as its container stores it, under its own half.
        KOVEL_MAIN::boo2Semestre2010 = segunda;
        guardarConDeclarante(datos);
        return datos;
    };
    const auto primera = deLaMitad("1", false);
    const auto tercera = deLaMitad("3", true);
    // Amounts have 15 digits and are in cents: 000000000100000 is 1,000.00 and 000000000016000 is
    // 160.00. Boxes 7, 8 and 23 appear for both halves; the total tells the forms apart, in 44
    // here and in 43 below.
    const std::string dePrimera = "7=000000000100000 8=000000000016000 23=000000000016000 44=000000000016000";
    const std::string deTercera = "7=000000000100000 8=000000000018000 23=000000000018000 43=000000000018000";

    for (const bool terceraAntes : {false, true}) {
        SCOPED_TRACE(terceraAntes ? "third quarter first" : "first quarter first");
        GestorGrabado gestor;
        configurar(gestor);
        bool refrescar = false;
        // The flag starts opposite to what the first return needs. With the third quarter first it
        // starts false and must end true, so a run that left it alone would fail below.
        KOVEL_MAIN::boo2Semestre2010 = !terceraAntes;
        const auto seleccion =
            terceraAntes ? filas({fila(tercera), fila(primera)}) : filas({fila(primera), fila(tercera)});
        EXPECT_TRUE(conjunta(seleccion, "P", gestor, refrescar)) << ::testing::PrintToString(cajas());
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, terceraAntes) << "the first return's flag";

        // The amount of boxes 7, 8, 23, 43 and 44 of each return, in file order.
        m_fichero = guardado("ZEVDAT.TXT");
        // One text per return: an R01 opens a new one, and the amounts that follow are added to
        // the last. Amount lines before the first R01 are passed over, as there is no return to
        // add them to.
        std::vector<std::string> declaraciones;
        for (const auto& linea : lineas()) {
            const std::string tipo = campo(linea, "TIPO_REG");
            if (tipo == "R01")
                declaraciones.emplace_back();
            // The box number is converted for P00IM lines only, since stoi() throws on text that
            // is not a number. Going through a number also drops leading zeros, so it can be
            // compared with "7" or "23". Other lines get an empty text, which matches no box.
            const std::string partida = tipo == "P00IM" ? std::to_string(std::stoi(campo(linea, "PARTIDA"))) : "";
            if (!declaraciones.empty() && (partida == "7" || partida == "8" || partida == "23" || partida == "43" ||
                                           partida == "44"))
                declaraciones.back() += (declaraciones.back().empty() ? "" : " ") + partida + "=" +
                                        campo(linea, "IMPORTE");
        }
        // Both branches hold two strings, so the matchers have the same type and the conditional
        // compiles. The order of the returns in the file must follow the order of the rows.
        EXPECT_THAT(declaraciones, terceraAntes ? ElementsAre(deTercera, dePrimera) : ElementsAre(dePrimera, deTercera));
    }
}

// The built print module, started from MODIMP with the parameter file the
// run wrote: a clean return is printed and the run closed; on a data file
// without records its findings end in ZEVERR.TXT all the same.
TEST_F(EjecucionPresentacion, TheBuiltPrintModuleRunsOnTheFilesTheRunWrote)
{
    // The link puts the built module's folder where the run looks for its program.
    // create_symlink() throws if MODIMP already exists, so the installation folder must not have
    // one yet.
    std::filesystem::create_symlink(std::filesystem::path(TORMIK09_RUTA).parent_path(), m_instalacion + "/MODIMP");
    const std::string pdf = m_carpeta.path() + "/pdf";
    std::filesystem::create_directories(pdf);
    // Both settings are named variables so that they last until the end of the test; the module
    // started inside the loop needs them.
    kovel::testing::ScopedEnv carpetaPdf("KOVEL_PDF_DIR", pdf);
    kovel::testing::ScopedEnv clave("KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048"));
    // With no hook in place the run starts the real program.
    GestorGrabado::alLlamarModulo = nullptr;
    for (const bool vacio : {false, true}) {
        SCOPED_TRACE(vacio ? "no records" : "a clean 303");
        PresentacionGuionada objeto;
        objeto.sinRegistros = vacio;
        bool refrescar = false;
        EXPECT_TRUE(objeto.booRealizarPresentacion(trimestral(), "P", refrescar, nullptr))
            << ::testing::PrintToString(cajas());
        // This has a value only once the completion has read the error file, and it is
        // dereferenced below, hence the ASSERT.
        ASSERT_TRUE(objeto.errorGrave.has_value());
        // What the completion read is what is kept beside the program.
        EXPECT_EQ(objeto.erroresLeidos, leer(guardado("ZEVERR.TXT")));
        EXPECT_THAT(objeto.erroresLeidos, HasSubstr("094 MEN")) << "the module ran on the run's data file";
        // Whether the error is serious, the 715 line and the printed file are checked for the
        // clean return alone; the run without records must just leave its findings.
        if (!vacio) {
            EXPECT_FALSE(*objeto.errorGrave) << objeto.erroresLeidos;
            EXPECT_THAT(objeto.erroresLeidos, HasSubstr(" 715 "));
            EXPECT_FALSE(std::filesystem::is_empty(pdf)) << "printed";
        }
    }
}

// ---- The parameter file, read back as the print module reads it ----

class FicheroParametros : public ConEjecucion {
protected:
    // The configuration comes first: it ties the keys of the file to the names the module asks by,
    // so that FICHERODATOS is read as F_DATOS and COPIASINTERESADO as COP_INT.
    gmi::clsGestorParametros leidos(const std::string& fichero)
    {
        gmi::clsGestorParametros p;
        EXPECT_TRUE(p.booCargarConfiguracion(KOVEL_MAIN::objBDLectura->Dtb, "MI_PARAMETROS"));
        bool aceptado = false;
        EXPECT_TRUE(p.booCargar_FicParametros(fichero, aceptado));
        return p;
    }
    // The blank in the name is deliberate. The path is put together while the fixture is being
    // constructed, so m_temporal must be set by the base's constructor and not in SetUp(), which
    // runs later.
    std::string m_parametros = m_temporal + "/ZEV PAR.TMP";
};

TEST_F(FicheroParametros, EveryKeyInItsOrderAndEmptyValuesKept)
{
    m_objeto.strIdioma("E");
    ASSERT_TRUE(m_objeto.ActualizarFicheroParametros(m_parametros, "/datos/ZEV DAT.TMP", "/datos/ZEVERR.TMP", "", "2",
                                                     "0", "Impresora de la planta 2", false));
    EXPECT_EQ(leer(m_parametros), "[Parametros]\r\nFICHERODATOS=/datos/ZEV DAT.TMP\r\nFICHEROERRORES=/datos/ZEVERR.TMP\r\n"
                                  "FICHEROINTERNET=\r\nCOPIASINTERESADO=2\r\nCOPIASADMINISTRACION=0\r\n"
                                  "IMPRESORA=Impresora de la planta 2\r\nZEV=S\r\nIDIOMA=E\r\nTIPO_ORIGEN=I\r\n"
                                  "PREVISUALIZAR=\r\n");
    EXPECT_EQ(kovel::testing::fileMode(m_parametros), 0600);
    auto p = leidos(m_parametros);
    EXPECT_EQ(p.strParametro("F_DATOS"), "/datos/ZEV DAT.TMP");
    EXPECT_EQ(p.strParametro("F_ERRORES"), "/datos/ZEVERR.TMP");
    EXPECT_EQ(p.strParametro("F_INTERNET"), "");
    EXPECT_EQ(p.lngParametro("COP_INT"), 2);
    EXPECT_EQ(p.lngParametro("COP_ADM"), 0);
    EXPECT_EQ(p.strParametro("IMPRESORA"), "Impresora de la planta 2");
    EXPECT_EQ(p.strParametro("IDIOMA"), "E");
    EXPECT_EQ(p.strParametro("TIPO_ORIGEN"), "I");
    EXPECT_EQ(p.strParametro("PREVISUALIZAR"), "");
    // Comes from the line ZEV=S, which is written without being passed as an argument.
    EXPECT_TRUE(p.BooZev());
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
}

TEST_F(FicheroParametros, TheOriginOfTheInstallationAndThePreviewMark)
{
    kovel::testing::writeFile(m_instalacion + "/Instal.ini", "[opciones]\r\nTIPO_ORIGEN=D\r\n");
    ASSERT_TRUE(m_objeto.ActualizarFicheroParametros(m_parametros, "d", "e", "/z/ZEV.ZIP", "0", "0", "PDF", true));
    auto p = leidos(m_parametros);
    EXPECT_EQ(p.strParametro("TIPO_ORIGEN"), "D");
    // The last argument becomes "X" when true and an empty value when false.
    EXPECT_EQ(p.strParametro("PREVISUALIZAR"), "X");
    EXPECT_EQ(p.strParametro("F_INTERNET"), "/z/ZEV.ZIP");
}

TEST_F(FicheroParametros, AKeyThatCannotBeWrittenFailsTheStep)
{
    // A printer name Windows-1252 cannot hold.
    EXPECT_FALSE(m_objeto.ActualizarFicheroParametros(m_parametros, "d", "e", "", "1", "1", "Impresora Ω", false));
    const auto todas = cajas();
    ASSERT_FALSE(todas.empty());
    // The name of the refused key is added after the message, so the user can tell which value was
    // at fault.
    EXPECT_EQ(todas.back(), "Actualizar Fichero Parametros|" + KOVEL_MAIN::strObtenerMensaje("FIC", 6, "C") +
                                " IMPRESORA");
    // The key is left out altogether, not written with a substitute character that would name
    // another printer.
    EXPECT_THAT(leer(m_parametros), ::testing::Not(HasSubstr("IMPRESORA=")));
}

TEST_F(EjecucionPresentacion, ARefusedParameterKeyStartsNoPrintModule)
{
    m_objeto.strIdioma("C");
    // The data folder's path is not the cause here: the internet file's is.
    m_objeto.guion.ficheroInternet = m_datos + "/Ωmega.ZIP";
    // The failure comes from the parameter file, after the options were accepted, and stops the
    // run before the module and the completion.
    EXPECT_FALSE(individual(trimestral(), "I"));
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    EXPECT_THAT(pasos("finalizar: "), ::testing::IsEmpty());
    EXPECT_THAT(cajas(), ::testing::Contains("Actualizar Fichero Parametros|" +
                                             KOVEL_MAIN::strObtenerMensaje("FIC", 6, "C") + " FICHEROINTERNET"));
}

// A plain test without the fixture: the command line depends on the installation folder alone,
// which is set here through the environment.
TEST(LineaComandosImpresion, APathWithABlankGoesQuotedAsOneArgument)
{
    kovel::testing::ScopedEnv instalacion("KOVEL_INSTALL_DIR", std::string("/opt/kovel"));
    // Quotes are added only where the path has a blank, as the next check shows; without them the
    // module would receive that path as two arguments.
    EXPECT_EQ(presentacion::strComandoImpresion("/tmp/ZEV1.TMP"), "/opt/kovel/MODIMP/TORMIK09 /tmp/ZEV1.TMP");
    EXPECT_EQ(presentacion::strComandoImpresion("/home/ana maria/ZEV1.TMP"),
              "/opt/kovel/MODIMP/TORMIK09 \"/home/ana maria/ZEV1.TMP\"");
}

} // namespace
