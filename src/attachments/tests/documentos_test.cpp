// The attached documents' start-up, numbering and records: start-up failing
// at each step, the taxpayer handed over, the next number, a document saved
// section by section and loaded whole, duplicates, checks per window and
// the preparation for printing.
#include "entorno_adjuntos.h"

#include "attachments/gestor_periodos.h"
#include "attachments/varglobal.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "printing/procesador_impresion.h"
#include "platform/files.h"
#include "platform/testing/scratch_folder.h"
#include "platform/value.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace adjuntos::pruebas {
namespace {

using ArranqueAdjuntos = EntornoAdjuntos;

// Follows one whole cycle: start-up fills the global managers and opens the user's copy, and
// Finalizar empties every one of them again.
TEST_F(ArranqueAdjuntos, LoadsEveryManagerOnAPrivateCopyOfTheShippedDatabase)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    EXPECT_TRUE(objBD && objGestorMensajes && objGestorPantallas && objGestorObjetos && objGestorConexSQL &&
                objProcesadorImpresion);
    // Owner read and write only, since the copy holds taxpayers' data.
    EXPECT_EQ(kovel::testing::fileMode(strRutaBDUsuario()), 0600u);
    // The open database is the user's copy and not the file in the installation folder.
    EXPECT_EQ(objBD->Dtb->path(), strRutaBDUsuario());
    EXPECT_GT(doc.objPeriodo->colConceptos()->count(), 0);
    EXPECT_TRUE(cajas.boxes().empty());
    Finalizar();
    // One manager left behind is enough to fail: the || chain is false only when all six are
    // empty, just as the && chain above needs all six set.
    EXPECT_FALSE(objBD || objGestorMensajes || objGestorPantallas || objGestorObjetos || objGestorConexSQL ||
                 objProcesadorImpresion);
}

// Calls booInicializar directly because its first argument is what is being tested; the print
// engine must report the same value back.
TEST_F(ArranqueAdjuntos, ATestBuildStartsThePrintEngineInDevelopmentMode)
{
    for (bool pruebas : {false, true}) {
        clsRectificacion doc;
        // Set by hand because booInicializar is called directly here; with an empty path start-up
        // stops with a message about the missing parameter, as a later test shows.
        doc.strBDProgramaAyuda = rutaLectura;
        ASSERT_TRUE(booInicializar(pruebas, "REC", "C", doc));
        EXPECT_EQ(objProcesadorImpresion->booDesarrollo(), pruebas);
        // Ends each round so that the engine of the first one, with the other mode, is gone before
        // the second starts.
        Finalizar();
    }
}

// Three starts on one user folder: the first makes the copy, the second finds the same design
// number and leaves the copy alone, the third finds a higher number and has to bring the rows
// across.
TEST_F(ArranqueAdjuntos, TheUsersCopyIsNeverOverwrittenAndANewerDesignCarriesItsRowsOver)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    // The marker row. It exists only in the user's copy, so finding it later shows that the copy
    // was kept or its rows carried over.
    kovel::testing::run(*bdUsuario(), "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF) VALUES (5, '12345678Z')");
    Finalizar();
    ASSERT_TRUE(arrancar(doc));
    EXPECT_EQ(kovel::testing::countRows(*bdUsuario(), "REQUERIMIENTO"), 1);
    Finalizar();
    // A newer shipped design.
    const std::string siguiente = std::to_string(
        kovel::testing::scalar(*bdUsuario(), "SELECT MAX(NUMERO) FROM T_VERSION").toLong().value_or(0) + 1);
    // Raises the number in the installed file, not in the user's copy. All rows go up by one, so
    // the maximum does as well: if the copy holds 12, the shipped file now says 13, which is what
    // siguiente expects.
    kovel::testing::run(*kovel::testing::openOrFail(instalacion / "_DA/ZE09.MDB"),
                        "UPDATE T_VERSION SET NUMERO = NUMERO + 1");
    ASSERT_TRUE(arrancar(doc));
    // Opened after the third start, so that the queries read the file as that start left it.
    auto bd = bdUsuario();
    EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT CON_NIF FROM REQUERIMIENTO WHERE SECUENCIA = 5").toText(),
              "12345678Z");
    // The row alone would also be there if nothing had been done; the new number shows that the
    // design really was replaced.
    EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), siguiente);
    // Replacing the file must not loosen its permissions.
    EXPECT_EQ(kovel::testing::fileMode(strRutaBDUsuario()), 0600u);
}

TEST_F(ArranqueAdjuntos, TheFirstCopyIsNeverPartlyUnderItsNameAndACutOneIsMadeAgain)
{
    // At every step of the first copy the user's name holds nothing or
    // the whole database.
    const std::string usuario = strRutaBDUsuario();
    // The shipped bytes serve as the measure of a whole copy, since the first copy is expected to
    // match them byte for byte.
    const std::string entera = kovel::testing::readFile(instalacion / "_DA/ZE09.MDB");
    // The hook further down captures nothing, so it reaches the list and the path through statics.
    // Both are assigned separately from their declaration, because a static is initialised only
    // once even if the test is repeated.
    static std::vector<std::string>* vistos = nullptr;
    std::vector<std::string> estados;
    vistos = &estados;
    static std::string ruta;
    ruta = usuario;
    // Called at each step of writing the new file; notes "-" while the user's name does not exist,
    // otherwise everything it holds at that moment.
    kovel::files::testing::onNewFileStep = [](kovel::files::NewFileStep, const std::string&) {
        vistos->push_back(fs::exists(ruta) ? kovel::testing::readFile(ruta) : std::string("-"));
    };
    clsRequerimiento doc;
    const bool arrancado = arrancar(doc);
    // Removed before the ASSERT, which leaves the test on failure: a hook still in place would
    // then write through vistos into a list that no longer exists.
    kovel::files::testing::onNewFileStep = nullptr;
    ASSERT_TRUE(arrancado);
    Finalizar();
    // Without this, a hook that was not called would leave the loop below with nothing to check,
    // and the test would pass.
    ASSERT_FALSE(estados.empty());
    // Prints the size on failure instead of the contents, which are binary.
    for (const std::string& e : estados) EXPECT_TRUE(e == "-" || e == entera) << e.size() << " bytes";

    // A copy a cut left (empty, or a part without the database's header)
    // is made again; one that cannot be read is named and left alone.
    struct Caso {
        // dejar puts the leftover under the user's name; arranca tells whether start-up is
        // expected to get past it.
        const char* nombre;
        std::function<void()> dejar;
        bool arranca;
    };
    // The third text is the first ten bytes of SQLite's sixteen-byte header, so it begins like a
    // database without being one. The folder is given contents so that its survival can be checked
    // afterwards.
    const Caso casos[] = {
        {"empty", [&] { std::ofstream(usuario, std::ios::trunc); }, true},
        {"a part without the header", [&] { std::ofstream(usuario, std::ios::trunc) << std::string(4096, '\0'); }, true},
        {"a part of the header", [&] { std::ofstream(usuario, std::ios::trunc) << "SQLite for"; }, true},
        {"a folder", [&] { fs::create_directories(usuario + "/dentro"); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::error_code ec;
        // Removes a file or a whole folder, whichever the previous round left; the error code
        // keeps a failure from throwing.
        fs::remove_all(usuario, ec);
        c.dejar();
        cajas.clear();
        clsRequerimiento otro;
        otro.strBDProgramaAyuda = rutaLectura;
        // The start-up routine is called directly because its result is compared: the folder case
        // has to return false.
        EXPECT_EQ(booInicializar(false, otro.tipo().strCodigo, "C", otro), c.arranca);
        // Needed after a failed start too, since a failure leaves managers in the globals.
        Finalizar();
        if (c.arranca) {
            EXPECT_TRUE(cajas.boxes().empty());
            // Byte equality holds only while start-up writes nothing of its own into a fresh copy.
            EXPECT_EQ(kovel::testing::readFile(usuario), entera);
            EXPECT_EQ(kovel::testing::fileMode(usuario), 0600u);
        } else {
            // front() on an empty list is undefined, so the test stops here if no box was shown.
            ASSERT_FALSE(cajas.boxes().empty());
            // The message must give the full path, so that the user can tell which file is in the
            // way.
            EXPECT_NE(cajas.boxes().front().text.find(usuario), std::string::npos) << cajas.boxes().front().text;
            EXPECT_NE(cajas.boxes().front().text.find("Path/File access error"), std::string::npos)
                << cajas.boxes().front().text;
            EXPECT_TRUE(fs::exists(usuario + "/dentro"));
        }
        // Nothing of the copy is left beside it.
        for (const auto& f : fs::directory_iterator(fs::path(usuario).parent_path()))
            EXPECT_EQ(f.path().filename().string().rfind("ZE09.MDB.", 0), std::string::npos) << f.path();
    }
}

// A copy that holds the user's documents and cannot be used (cut after its
// header, as an earlier build's cut or a FAT disk left it; or damaged
// inside, which the engine's quick check finds at its first open) is never
// replaced: it is kept aside as it was, beside it, one box names both
// files, and a new copy is made. A name kept aside earlier is never taken:
// the next one gets a number. Once kept aside, the next start says nothing.
TEST_F(ArranqueAdjuntos, ACopyCutOrDamagedIsKeptAsideToldOnceAndMadeAgain)
{
    const std::string usuario = strRutaBDUsuario();
    // The replacement made after each kind of damage is compared with these bytes.
    const std::string entera = kovel::testing::readFile(instalacion / "_DA/ZE09.MDB");
    // estropear damages the user's copy in place; aparte is only the ending added to the copy's
    // own name.
    struct Caso {
        const char* nombre;
        std::function<void()> estropear;
        const char* aparte;   // the name it is kept aside under
    };
    // The ASSERT inside only leaves the lambda, not the test, and compiles because the lambda
    // returns nothing.
    const auto recortar = [&](std::size_t largo) {
        std::error_code ec;
        fs::resize_file(usuario, largo, ec);
        ASSERT_FALSE(ec) << ec.message();
    };
    // Opening for reading and writing without truncation replaces 4096 bytes from the given
    // position and leaves the rest, and so the length, as it was. Only a check of the contents can
    // notice it.
    const auto pisar = [&](std::size_t desde) {
        std::fstream f(usuario, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(desde));
        f << std::string(4096, '\x5a');
    };
    // The order matters: each round leaves its kept file behind, so the second finds .AVERIADA
    // taken and gets .AVERIADA.2, and the third gets .AVERIADA.3. A case added or moved changes
    // the endings.
    const Caso casos[] = {
        {"cut after its first 8 KiB", [&] { recortar(8192); }, ".AVERIADA"},
        {"cut a page short", [&] { recortar(fs::file_size(usuario) - 4096); }, ".AVERIADA.2"},
        {"pages overwritten inside, its length whole", [&] { pisar(fs::file_size(usuario) / 2); }, ".AVERIADA.3"},
    };
    // Makes the damage real for every case. Above 16384 bytes a cut at 8192 loses more than half
    // the file, and 4096 bytes written from the middle end before the end of the file, so the
    // third case does not lengthen it.
    ASSERT_GT(entera.size(), 16384u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        clsRequerimiento doc;
        ASSERT_TRUE(arrancar(doc));
        // Gives the copy a document worth keeping. The leftovers without a usable header in the
        // previous test are replaced without a word; this one is not.
        kovel::testing::run(*bdUsuario(), "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF) VALUES (7, '12345678Z')");
        Finalizar();
        c.estropear();
        // Read after the damage and before the next start, to compare with what is put aside.
        const std::string estropeada = kovel::testing::readFile(usuario);
        cajas.clear();
        clsRequerimiento otro;
        EXPECT_TRUE(arrancar(otro));
        Finalizar();
        const std::string aparte = usuario + c.aparte;
        // Exactly one box, and an ASSERT because its text is read next.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "La base de datos de documentos anexos '" + usuario +
                                             "' está incompleta o dañada. Se ha guardado aparte tal como estaba, en '" +
                                             aparte + "', y se hace una nueva en su lugar.");
        ASSERT_TRUE(fs::exists(aparte));
        EXPECT_EQ(kovel::testing::readFile(aparte), estropeada);
        // The new copy is the shipped database again, so the row added above now exists only in
        // the file kept aside.
        EXPECT_EQ(kovel::testing::readFile(usuario), entera);
        EXPECT_EQ(kovel::testing::fileMode(usuario), 0600u);
        // The next start finds a sound copy, and keeps it.
        cajas.clear();
        // The same document object goes through start-up a second time, now with nothing to
        // report.
        ASSERT_TRUE(arrancar(otro));
        Finalizar();
        EXPECT_TRUE(cajas.boxes().empty());
        EXPECT_TRUE(fs::exists(aparte));
    }
    // Every copy kept aside is still there.
    for (const char* n : {".AVERIADA", ".AVERIADA.2", ".AVERIADA.3"}) EXPECT_TRUE(fs::exists(usuario + n)) << n;
}

// Breaks one requirement of start-up per round and calls the public show operation, which has to
// report the failure and return. After the loop, an ordinary start shows that what the failures
// left does no harm.
TEST_F(ArranqueAdjuntos, EachFailingStepOpensNoWindowAndTheNextShowStartsClean)
{
    // preparar gets the round's installation folder and the document, and spoils one of the two.
    struct FalloArranque {
        const char* nombre;
        std::function<void(const std::string& p_strInstalacion, clsDocumento&)> preparar;
    };
    const std::vector<FalloArranque> casos = {
        {"no ZE09", [](const std::string& i, clsDocumento&) { fs::remove(i + "/_DA/ZE09.MDB"); }},
        {"a table missing",
         [](const std::string& i, clsDocumento&) {
             // The file still opens as a database here; what fails is reading a table that
             // start-up needs.
             kovel::testing::run(*kovel::testing::openOrFail(i + "/_DA/ZE09.MDB"), "DROP TABLE OBJETOS");
         }},
        {"no background folder", [](const std::string& i, clsDocumento&) { fs::remove_all(i + "/_DA/_WMF"); }},
        {"no read-database path", [](const std::string&, clsDocumento& d) { d.strBDProgramaAyuda.clear(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each round has folders of its own, so the damage does not reach the fixture's
        // installation or the next case.
        kovel::testing::ScratchFolder inst, dat;
        kovel::testing::ScopedEnv e1("KOVEL_INSTALL_DIR", inst.path()), e2("KOVEL_DATA_DIR", dat.path());
        fs::create_directories(inst / "_DA/_WMF");
        fs::copy_file(kovel::testing::builtDatabase("_DA/ZE09.MDB"), inst / "_DA/ZE09.MDB");
        clsRequerimiento doc;
        // Set before preparar runs, because the last case works by clearing it again.
        doc.strBDProgramaAyuda = rutaLectura;
        caso.preparar(inst.path(), doc);
        cajas.clear();
        // The show operation returns at once: a window would wait here.
        doc.MostrarRequerimiento("C", "303", false);
        ASSERT_FALSE(cajas.boxes().empty());
        // Only this case has its wording checked, and on the last box; the others just have to
        // show something.
        if (std::string(caso.nombre) == "no read-database path")
            EXPECT_EQ(cajas.boxes().back().text, "Falta pasar el parámetro de la base de datos");
        // Left until the next start-up replaces them.
        EXPECT_TRUE(objBD);
    }
    clsRequerimiento doc;
    cajas.clear();
    ASSERT_TRUE(arrancar(doc));
    EXPECT_TRUE(cajas.boxes().empty());
    // Until this start objBD came from the last failing round, whose folders are gone; now it must
    // be open on the fixture's copy.
    EXPECT_EQ(objBD->Dtb->path(), strRutaBDUsuario());
}

// Uses the document without any start-up: the person fields can be handed over before the managers
// exist.
TEST_F(ArranqueAdjuntos, TheTaxpayerHandedOverKeepsItsFirstValue)
{
    clsRequerimiento doc;
    doc.AsignarNIF("12345678Z");
    doc.AsignarNIF("87654321X");
    // The second argument picks the representative; the calls without it fill the taxpayer.
    doc.AsignarNombre("Primero", true);
    EXPECT_EQ(doc.colContribuyente()->item("NIF").toText(), "12345678Z");
    // A single box, raised by the second NIF: the repeated assignment is reported and the value
    // already there stays.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"AsignarCampo"});
    EXPECT_EQ(doc.colRepresentante()->item("NOM").toText(), "Primero");
    // Completes the collection to its twelve fields and has to leave alone the NIF that was
    // assigned earlier.
    CrearCamposPersona(doc.colContribuyente());
    EXPECT_EQ(doc.colContribuyente()->count(), 12);
    EXPECT_EQ(doc.colContribuyente()->item("NIF").toText(), "12345678Z");
}

using RegistrosAdjuntos = EntornoAdjuntos;

// The number comes from the highest SECUENCIA in the whole table, not from the count of rows or
// from one taxpayer's documents.
TEST_F(RegistrosAdjuntos, TheNextNumberFollowsTheHighestOfAnyTaxpayer)
{
    clsRectificacion doc;
    ASSERT_TRUE(arrancar(doc));
    doc.CalcularSecuencia();
    // An empty table starts the numbering at 1.
    EXPECT_EQ(doc.lngSecuencia, 1);
    // With 1, 2 and 7 stored the next is 8. Counting rows would give 4, filling the gap 3, and
    // looking only at 87654321X would also give 3.
    kovel::testing::run(*bdUsuario(), "INSERT INTO RECTIFICACION (SECUENCIA, CON_NIF) VALUES "
                                      "(1, '12345678Z'), (2, '87654321X'), (7, '12345678Z')");
    doc.CalcularSecuencia();
    EXPECT_EQ(doc.lngSecuencia, 8);
}

// Saves the header, the persons, the answer and the allegation one after another, each from an
// object holding only its own values, and then loads the document as one object.
TEST_F(RegistrosAdjuntos, ADocumentSavedBySectionsLoadsWhole)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    // Has to come before the first save, because every section finds the document's row by this
    // number.
    doc.CalcularSecuencia();
    auto cab = nuevo(doc, {{"CONT_NUM_REQ", Value("R-2009/15")}, {"CONT_CONC_IMP", Value("X")},
                           {"CONT_EJERCICIO", Value(std::int32_t(2009))}, {"CONT_PERIODO", Value("3")}});
    // The fourth argument asks for a new row, which is right only for the first section of a
    // document; the later ones pass false and update that row. Repeating this save with the same
    // number is refused, as the duplicates test shows.
    ASSERT_TRUE(doc.booMEM_BAS(datosDe(doc, cab), "C", "CABECERA_REQUERIMIENTO", true, false));
    // Without persons: the document loads, the person connections unread.
    auto leidos = Collection::create();
    ASSERT_TRUE(doc.booBAS_MEM(leidos));
    EXPECT_EQ(valor(doc, objeto(leidos, doc), "CONT_NUM_REQ"), "R-2009/15");
    // The missing persons leave their fields empty and do not make the load fail.
    EXPECT_EQ(valor(doc, objeto(leidos, doc), "CONT_CON_NOM"), "");

    auto per = nuevo(doc, {{"CONT_CON_NIF", Value("12345678Z")}, {"CONT_CON_NOM", Value("Garai Urrutia, Ane")},
                           {"CONT_CON_MUN", Value("Bilbao")}, {"CONT_REP_NIF", Value("87654321X")},
                           {"CONT_REP_NOM", Value("Asesoría Norvela")}});
    // The same data serve three saves; the connection named in each call decides which properties
    // are written.
    auto dPer = datosDe(doc, per);
    // The fifth argument is true for the persons: one already stored is then updated instead of
    // refused.
    ASSERT_TRUE(doc.booMEM_BAS(dPer, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));
    EXPECT_FALSE(doc.booPrimeraVez);
    ASSERT_TRUE(doc.booMEM_BAS(dPer, "C", "PERSONA_REPRESENTANTE_REQ", true, true));
    // Passes false because the header save has already created the document's row.
    ASSERT_TRUE(doc.booMEM_BAS(dPer, "C", "CONTESTACION_REQUERIMIENTO", false, false));
    // This object has no requirement number or year, so the load below would come back without
    // them if the save wrote more than its own section. The double quotes check that the text is
    // stored literally.
    auto ale = nuevo(doc, {{"CONT_CON_ALEG", Value("Las facturas \"rectificadas\" se adjuntan.")}});
    ASSERT_TRUE(doc.booMEM_BAS(datosDe(doc, ale), "C", "REQ_ALEGACION", false, false));

    // A new collection, so that nothing read by the earlier load can satisfy the checks.
    leidos = Collection::create();
    ASSERT_TRUE(doc.booBAS_MEM(leidos));
    auto obj = objeto(leidos, doc);
    // Each section kept what the others did not touch.
    EXPECT_EQ(valor(doc, obj, "CONT_NUM_REQ"), "R-2009/15");
    EXPECT_EQ(valor(doc, obj, "CONT_EJERCICIO"), "2009");
    EXPECT_EQ(valor(doc, obj, "CONT_CON_MUN"), "Bilbao");
    EXPECT_EQ(valor(doc, obj, "CONT_REP_NOM"), "Asesoría Norvela");
    EXPECT_EQ(valor(doc, obj, "CONT_CON_ALEG"), "Las facturas \"rectificadas\" se adjuntan.");

    // A number with no rows: not loaded, nothing shown, the object left.
    cajas.clear();
    // No row has this number. The load returns false, but the collection still receives an object
    // carrying the number asked for.
    doc.lngSecuencia = 99;
    leidos = Collection::create();
    EXPECT_FALSE(doc.booBAS_MEM(leidos));
    EXPECT_EQ(valor(doc, objeto(leidos, doc), "CONT_SECUENCIA"), "99");
    EXPECT_TRUE(cajas.boxes().empty());
}

// Tries a text at the limit and two over it, and after each attempt compares what is stored.
TEST_F(RegistrosAdjuntos, ALongTextIsStoredWholeOrRefusedNeverCut)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    doc.CalcularSecuencia();
    auto cab = nuevo(doc, {{"CONT_NUM_REQ", Value("R-2009/15")}});
    // The texts are saved as updates, so the document's row has to exist first.
    ASSERT_TRUE(doc.booMEM_BAS(datosDe(doc, cab), "C", "CABECERA_REQUERIMIENTO", true, false));
    // The first text is 64999 letters and one ñ: 65000 characters but 65001 bytes in UTF-8, so it
    // is accepted only if characters are counted. The second has 65001 characters and is refused.
    // The third checks the Basque message, with the section's name in that language.
    const struct {
        const char* prop;
        const char* conexion;
        const char* idioma;
        std::string texto;
        const char* caja;   // "" when stored
    } casos[] = {
        {"CONT_CON_ALEG", "REQ_ALEGACION", "C", std::string(64999, 'a') + "ñ", ""},
        {"CONT_CON_ALEG", "REQ_ALEGACION", "C", std::string(65000, 'b') + "ñ",
         "El texto de 'Alegaciones' tiene 65001 caracteres y sólo caben 65000: no se ha guardado."},
        {"CONT_CON_DOC", "REQ_DOCUMENTACION", "E", std::string(70000, 'c'),
         "'Dokumentazioa' testuak 70000 karaktere ditu, eta 65000 baino ez dira sartzen: ez da gorde."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prop + std::string(" ") + c.idioma);
        cajas.clear();
        // Both long columns joined with a bar, so that one comparison shows whether a refused save
        // touched either. From the second case on, the first part holds the text stored by the
        // first.
        const std::string antes = kovel::testing::scalar(*bdUsuario(), "SELECT COALESCE(ALEGACION, '') || '|' || "
                                                                       "COALESCE(DOCUMENTACION, '') FROM REQUERIMIENTO")
                                      .toText();
        auto texto = nuevo(doc, {{c.prop, Value(c.texto)}});
        const bool guardado = doc.booMEM_BAS(datosDe(doc, texto), c.idioma, c.conexion, false, false);
        EXPECT_EQ(guardado, std::string(c.caja).empty());
        auto leidos = Collection::create();
        // Loaded after a refusal as well: the document must stay readable with its earlier texts.
        ASSERT_TRUE(doc.booBAS_MEM(leidos));
        if (guardado) {
            EXPECT_TRUE(cajas.boxes().empty());
            EXPECT_EQ(valor(doc, objeto(leidos, doc), c.prop), c.texto);
        } else {
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].text, c.caja);
            EXPECT_EQ(kovel::testing::scalar(*bdUsuario(), "SELECT COALESCE(ALEGACION, '') || '|' || "
                                                           "COALESCE(DOCUMENTACION, '') FROM REQUERIMIENTO")
                          .toText(),
                      antes);
        }
    }
}

// The same clash of keys has two outcomes, depending on the fifth argument of booMEM_BAS: false
// refuses the save, true updates the stored row.
TEST_F(RegistrosAdjuntos, DuplicatesOfADocumentAreRefusedAndOfAPersonUpdateIt)
{
    clsRectificacion doc;
    ASSERT_TRUE(arrancar(doc));
    // Fixed by hand so that both saves below aim at the same row; asking for the next number in
    // between would avoid the clash.
    doc.lngSecuencia = 1;
    auto cab = nuevo(doc, {{"RECT_CONC_IMP", Value("X")}});
    ASSERT_TRUE(doc.booMEM_BAS(datosDe(doc, cab), "C", "CABECERA_RECTIFICACION", true, false));
    cajas.clear();
    EXPECT_FALSE(doc.booMEM_BAS(datosDe(doc, cab), "E", "CABECERA_RECTIFICACION", true, false));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "ZEV");
    // Compared with the message table and not with a literal, so the wording can change; what is
    // fixed is message 1 of CLS in the language of the failed call, which is Basque here.
    EXPECT_EQ(cajas.boxes()[0].text, objGestorMensajes->strMensaje("CLS", 1, "E"));

    // The person is already stored: what was typed replaces it.
    kovel::testing::run(*bdUsuario(), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Antiguo')");
    cajas.clear();
    auto per = nuevo(doc, {{"RECT_CON_NIF", Value("12345678Z")}, {"RECT_CON_NOM", Value("Nuevo Nombre")}});
    EXPECT_TRUE(doc.booMEM_BAS(datosDe(doc, per), "C", "PERSONA_CONTRIBUYENTE_REC", true, true));
    EXPECT_TRUE(cajas.boxes().empty());
    // The flag is cleared when the person was updated too, not only when a new row was added.
    EXPECT_FALSE(doc.booPrimeraVez);
    EXPECT_EQ(kovel::testing::scalar(*bdUsuario(), "SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'").toText(),
              "Nuevo Nombre");
}

// The window's name limits the checks to its own fields, and an empty name checks the whole
// document. Each failure gives one box and returns the property at fault.
TEST_F(RegistrosAdjuntos, ChecksRunByTheWindowThatAccepts)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    // campo is the property that booValidar must hand back, and stays empty when the check passes.
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, Value>> valores;
        const char* form;
        bool esperado;
        const char* campo;
    };
    // The second and the last case are used again below by position, so keep them there. 12345678
    // leaves 14 when divided by 23, which gives the letter Z: that makes 12345678A wrong. "
    // 12345678z " still counts as the taxpayer's own NIF, so spaces and case are ignored.
    const std::vector<Caso> casos = {
        {"header, blank requirement number", {{"CONT_CONC_IMP", Value("X")}}, "F_CAB_REQ", false, "CONT_NUM_REQ"},
        {"header ignores the persons",
         {{"CONT_NUM_REQ", Value("1")}, {"CONT_CONC_IMP", Value("X")}, {"CONT_EJERCICIO", Value(std::int32_t(2009))},
          {"CONT_PERIODO", Value("2")}},
         "F_CAB_REQ", true, ""},
        {"persons, no NIF", {}, "F_REQ_PERSONAS", false, "CONT_CON_NIF"},
        {"persons, wrong NIF", {{"CONT_CON_NIF", Value("12345678A")}}, "F_REQ_PERSONAS", false, "CONT_CON_NIF"},
        {"persons, no street",
         {{"CONT_CON_NIF", Value("12345678Z")}, {"CONT_CON_NOM", Value("A")}}, "F_REQ_PERSONAS", false,
         "CONT_CON_VIA"},
        {"persons, representative is the taxpayer",
         {{"CONT_CON_NIF", Value("12345678Z")}, {"CONT_CON_NOM", Value("A")}, {"CONT_CON_VIA", Value("B")},
          {"CONT_CON_CPO", Value("48001")}, {"CONT_CON_MUN", Value("C")}, {"CONT_CON_PRO", Value("D")},
          {"CONT_REP_NIF", Value(" 12345678z ")}},
         "F_REQ_PERSONAS", false, "CONT_REP_NIF"},
        {"persons, complete",
         {{"CONT_CON_NIF", Value("12345678Z")}, {"CONT_CON_NOM", Value("A")}, {"CONT_CON_VIA", Value("B")},
          {"CONT_CON_CPO", Value("48001")}, {"CONT_CON_MUN", Value("C")}, {"CONT_CON_PRO", Value("D")}},
         "F_REQ_PERSONAS", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto obj = Collection::create();
        doc.booNuevo(obj);
        // Written over the defaults that booNuevo set, so the properties a case does not list keep
        // their initial values.
        for (const auto& [p, v] : c.valores) asignar(doc, obj, p, v);
        cajas.clear();
        std::string campo;
        EXPECT_EQ(doc.booValidar(obj, "C", campo, c.form), c.esperado);
        EXPECT_EQ(campo, c.campo);
        // The case without any person data lacks several fields and still shows one box: checking
        // stops at the first fault.
        EXPECT_EQ(cajas.boxes().size(), c.esperado ? 0u : 1u);
        if (!c.esperado) EXPECT_EQ(cajas.boxes()[0].title, "Contestación a requerimiento");
    }
    // The whole document without texts asks; No fails, Yes passes.
    auto obj = Collection::create();
    doc.booNuevo(obj);
    // The header values of the second case and the persons of the last make a document that lacks
    // only its two long texts.
    for (const auto& [p, v] : casos[1].valores) asignar(doc, obj, p, v);
    for (const auto& [p, v] : casos.back().valores) asignar(doc, obj, p, v);
    // A starting value that no check returns; it is still there at the end because neither answer
    // to the question names a field.
    std::string campo = "antes";
    cajas.clear();
    // The answer is set before the call, since the question is asked inside booValidar.
    cajas.answer(kovel::MsgAnswer::No);
    EXPECT_FALSE(doc.booValidar(obj, "C", campo, ""));
    cajas.answer(kovel::MsgAnswer::Yes);
    EXPECT_TRUE(doc.booValidar(obj, "C", campo, ""));
    EXPECT_EQ(campo, "antes");
    EXPECT_EQ(cajas.boxes().at(0).icon, kovel::MsgIcon::Question);
}

// Tratar rewrites the object in place just before printing, so each check reads the same object
// that was handed in.
TEST_F(RegistrosAdjuntos, PrintingTakesTheDescriptionsAndTheAppealsMarks)
{
    clsRequerimiento req;
    ASSERT_TRUE(arrancar(req, "E"));
    // The concept is given in Spanish although the document is printed in Basque, and the body's
    // name is a text that has to be replaced.
    auto obj = nuevo(req, {{"CONT_PERIODO", Value("2")}, {"CONT_ORGANO", Value("otro")},
                           {"CONT_CONC_IMP", Value("IVA - Autoliquidación mensual o trimestral - Modelo 303")}});
    auto d = datosDe(req, obj);
    req.Tratar(d, "E");
    // The stored period is its number in the list and not the quarter: number 2 is described as
    // the first quarter.
    EXPECT_EQ(valor(req, obj, "CONT_PER_DES"), "Lehen hiruhilekoa");
    EXPECT_EQ(valor(req, obj, "CONT_ORGANO"), "Norvelako Foru Aldundia - Ogasun Saila");
    EXPECT_EQ(valor(req, obj, "CONT_CONC_IMP"), "BEZ - Hileko edo hiruhileko autolikidazioa - 303 eredua");
    // Closes the Basque run before the appeals start the managers again in Spanish.
    Finalizar();

    // primerActo is the value given to the first mark, RECU_LIQ_ING_DEV; organo is the body
    // expected after Tratar, where "guardado" means that the stored one was kept.
    struct CasoRecurso {
        const char* modelo;
        const char* primerActo;
        const char* organo;
    };
    for (const auto& c : std::vector<CasoRecurso>{{"200", "N", "guardado"},
                                                  {"220", "S", "Diputación Foral de Norvela - Departamento de Hacienda"},
                                                  {"303", "N", "Diputación Foral de Norvela - Departamento de Hacienda"}}) {
        SCOPED_TRACE(c.modelo);
        clsRecurso rec;
        rec.strBDProgramaAyuda = rutaLectura;
        // The show operation keeps the model; its window is closed at once.
        bool abierta = false;
        // Queued before the window opens and run by the window's own event loop. MostrarRecurso
        // waits until its window closes, so without this the test would hang.
        QTimer::singleShot(0, [&] {
            if (auto* w = QApplication::activeModalWidget()) {
                abierta = w->objectName() == "F_RECURSO";
                w->close();
            }
        });
        rec.MostrarRecurso("C", c.modelo, false);
        // Shows that the timer found the expected window; without it, a show operation that
        // returned early would pass unnoticed.
        EXPECT_TRUE(abierta);
        EXPECT_EQ(rec.strModelo(), c.modelo);
        // The model given to MostrarRecurso stays in the document through this new start, and
        // Tratar then works with it.
        ASSERT_TRUE(arrancar(rec));
        auto o = nuevo(rec, {{"RECU_LIQ_ING_DEV", Value(c.primerActo)}, {"RECU_AVAL", Value(" s ")},
                             {"RECU_SEGURO", Value("x")}, {"RECU_ORGANO", Value("guardado")}});
        rec.Tratar(datosDe(rec, o), "C");
        EXPECT_EQ(valor(rec, o, "RECU_ORGANO"), c.organo);
        // The mark is printed as X when the value is S once spaces and case are ignored. The "x"
        // stored in RECU_SEGURO is not an S, so it prints as blank.
        EXPECT_EQ(valor(rec, o, "RECU_AVAL"), "X");
        EXPECT_EQ(valor(rec, o, "RECU_SEGURO"), "");
        // Each model has its own start and end, so the next appeal does not meet the managers of
        // this one.
        Finalizar();
    }
}

} // namespace
} // namespace adjuntos::pruebas
