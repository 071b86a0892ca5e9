// Tests of the storage interface against private copies of the generated
// databases: the connection modes and exclusive access between processes,
// the exclusive-access probe, code lists, criteria (including injection
// attempts), collections, stored queries and the design check through the
// interface, and the life of the held database.
#include "database/interfaz_almac_dao36.h"

#include "storage_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using namespace storage_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::MsgAnswer;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::Value;
namespace db = kovel::db;

// Drives clsInterfazAlmacDAO36 through its public calls and judges each one by its return value,
// by the rows read back and by the message boxes recorded. A test connects with booConectar and
// works through the held Dtb. The derived fixtures first add tables through a separate connection,
// which they close before the interface opens the same file. Locks have to be seen from outside,
// so those tests start an OtherProcess or ask openErrorInOtherProcess for an error number. Answers
// to boxes are queued before the call that shows the box, since the call does not return until its
// box is answered.
constexpr long kFicheroEnUso = 3045;
// Error number for opening a file that somebody else holds exclusively. It also selects the
// standard text that the retry box is expected to show.
constexpr long kAbiertaEnExclusiva = 3356;

// The recorder is a fixture member, so it exists before a test's local interface object and
// outlives it: a box shown while the interface is being destroyed is still captured. The folder is
// declared first and so is destroyed last.
class InterfazTest : public ::testing::Test {
protected:
    // Runs before each test body on a new fixture object, so tables added or rows changed by one
    // test do not reach another.
    void SetUp() override
    {
        lectura = copyOfReadDatabase(folder);
        trabajo = copyOfWorkDatabase(folder);
    }

    ScratchFolder folder;
    std::string lectura;
    std::string trabajo;
    kovel::testing::RecordingMessageBoxes boxes;
};

// --- connecting ------------------------------------------------------------

TEST_F(InterfazTest, TheReadDatabaseIsReadOnlyAndTheWorkDatabaseWritable)
{
    // The second argument of booConectar asks for exclusive access and the third for read-only.
    clsInterfazAlmacDAO36 bdl;
    ASSERT_TRUE(bdl.booConectar(lectura, false, true));
    EXPECT_TRUE(bdl.Dtb->isReadOnly());
    // With both flags False the refusal shows no box, so the return value and the ten rows still
    // present are the evidence that nothing was deleted.
    EXPECT_FALSE(bdl.booEjecutarSQL("DELETE FROM LISTA_SIGLAS", false, false));
    EXPECT_EQ(countRows(*bdl.Dtb, "LISTA_SIGLAS"), 10);

    clsInterfazAlmacDAO36 bde;
    ASSERT_TRUE(bde.booConectar(trabajo, false, false));
    EXPECT_TRUE(bde.booEjecutarSQL("INSERT INTO T_VERSION (NUMERO) VALUES (5)", true, false));
    // The copy starts with one version row, so one accepted INSERT gives two.
    EXPECT_EQ(countRows(*bde.Dtb, "T_VERSION"), 2);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(InterfazTest, ConnectingAgainClosesTheFirstDatabase)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    // The extra reference keeps the first database object alive after the interface lets go of it,
    // so the test can ask whether it was really closed and not just released.
    auto primera = bd.Dtb;
    ASSERT_TRUE(bd.booConectar(trabajo, false, false));
    EXPECT_FALSE(primera->isOpen());
    EXPECT_TRUE(bd.Dtb->isOpen());
    EXPECT_EQ(bd.Dtb->path(), trabajo);
}

TEST_F(InterfazTest, AnExclusiveOpenExcludesEveryOtherProcess)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(trabajo, true, false));
    // Another process is tried in three modes: shared read-write, shared read-only and exclusive.
    // Even a reader is kept out.
    EXPECT_EQ(openErrorInOtherProcess(trabajo, false, false), kAbiertaEnExclusiva);
    EXPECT_EQ(openErrorInOtherProcess(trabajo, false, true), kAbiertaEnExclusiva);
    EXPECT_EQ(openErrorInOtherProcess(trabajo, true, false), kAbiertaEnExclusiva);
    bd.CerrarBD();
    // Zero means that the other process opened the file, so CerrarBD gave up the lock at once.
    EXPECT_EQ(openErrorInOtherProcess(trabajo, false, false), 0);
}

TEST_F(InterfazTest, AnExclusiveOpenFailsSilentlyWhileAnotherProcessHasTheFile)
{
    // The other process opens in shared mode, and that is already enough to prevent an exclusive
    // open here.
    OtherProcess otro(trabajo, false, false);
    ASSERT_TRUE(otro.opened());
    clsInterfazAlmacDAO36 bd;
    EXPECT_FALSE(bd.booConectar(trabajo, true, false));
    // No answer was queued: a failed exclusive open reports through its return value alone,
    // whereas the failed shared open in the next test asks the user.
    EXPECT_TRUE(boxes.boxes().empty());
    // Dtb may be null or hold a closed database after the failure; the test accepts both, so
    // callers should not count on one of them.
    EXPECT_TRUE(!bd.Dtb || !bd.Dtb->isOpen());
}

TEST_F(InterfazTest, ASharedOpenOfAFileHeldExclusivelyShowsTheRetryBox)
{
    OtherProcess otro(trabajo, true, false);
    ASSERT_TRUE(otro.opened());
    clsInterfazAlmacDAO36 bd;
    // Queued ahead of the call: the Cancel ends the retry loop after the first box.
    boxes.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(bd.booConectar(trabajo, false, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const auto& b = boxes.boxes()[0];
    EXPECT_EQ(b.title, "Base de Datos");
    EXPECT_EQ(b.icon, MsgIcon::Exclamation);
    EXPECT_EQ(b.buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(b.text, db::standardErrorText(kAbiertaEnExclusiva));

    // Retry once the other user has let go.
    boxes.clear();
    // The hook runs while the box is on show, so the other process lets go between the failed
    // attempt and the Retry. Releasing it earlier would open the file without a box and leave the
    // retry path untested.
    auto alAparecer = OnBox::install([&] { otro.release(); });
    boxes.answer(MsgAnswer::Retry);
    const bool conectada = bd.booConectar(trabajo, false, false);
    alAparecer->uninstall();
    EXPECT_TRUE(conectada);
    // One box in all: the first attempt failed and showed it, and the second succeeded.
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// --- booModoExclusivo ------------------------------------------------------

TEST_F(InterfazTest, ExclusiveProbeOfAFreeFile)
{
    clsInterfazAlmacDAO36 bd;
    // Starts as True so that the False expected below must have been written by the probe.
    bool cancel = true;
    EXPECT_TRUE(bd.booModoExclusivo(trabajo, cancel));
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(boxes.boxes().empty());
    // The probe opens the file for itself and leaves no database in the interface.
    EXPECT_FALSE(bd.Dtb);
    EXPECT_EQ(openErrorInOtherProcess(trabajo, true, false), 0);   // the probe let go
}

TEST_F(InterfazTest, ExclusiveProbeWhileAnotherUserHoldsTheFile)
{
    OtherProcess otro(trabajo, true, false);
    ASSERT_TRUE(otro.opened());
    clsInterfazAlmacDAO36 bd;
    boxes.answer(MsgAnswer::Cancel);
    bool cancel = false;
    // The result is True although the file is in use, so a caller must also read cancel: True with
    // cancel False means free, True with cancel True means that the user gave up waiting.
    EXPECT_TRUE(bd.booModoExclusivo(trabajo, cancel));
    EXPECT_TRUE(cancel);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const auto& b = boxes.boxes()[0];
    EXPECT_EQ(b.title, "Base de Datos");
    EXPECT_EQ(b.icon, MsgIcon::Exclamation);
    EXPECT_EQ(b.buttons, MsgButtons::RetryCancel);
    // The probe writes its own sentence with the path in it, while booConectar shows the standard
    // text of the error in the same situation.
    EXPECT_EQ(b.text, "No se ha podido abrir la base de datos \r\n" + trabajo +
                          "\r\nporque está siendo utilizada por otro usuario");

    // Retry after the other user has gone: free.
    boxes.clear();
    auto alAparecer = OnBox::install([&] { otro.release(); });
    boxes.answer(MsgAnswer::Retry);
    const bool libre = bd.booModoExclusivo(trabajo, cancel);
    alAparecer->uninstall();
    // The same variable still holds True from the cancelled probe, so the False checked next shows
    // that a successful retry resets it.
    EXPECT_TRUE(libre);
    EXPECT_FALSE(cancel);
}

TEST_F(InterfazTest, ExclusiveProbeOfOtherFailuresShowsTheirDescription)
{
    // otroUsuario selects whether another process holds the work database in shared mode during
    // the probe; ruta is the path probed.
    struct Caso {
        bool otroUsuario;
        std::string ruta;
    };
    // Shared use by another process counts here with the missing file, as a failure that returns
    // False. The sentence about another user is kept for a file held exclusively, as in the test
    // above.
    for (const Caso& c : {Caso{true, trabajo}, Caso{false, folder / "NO_HAY.MDB"}}) {
        boxes.clear();
        // Declared inside the loop, so the process of the first case has ended before the second
        // case starts.
        std::unique_ptr<OtherProcess> otro;
        if (c.otroUsuario) otro = std::make_unique<OtherProcess>(trabajo, false, false);
        clsInterfazAlmacDAO36 bd;
        boxes.answer(MsgAnswer::Cancel);
        bool cancel = false;
        EXPECT_FALSE(bd.booModoExclusivo(c.ruta, cancel)) << c.ruta;
        EXPECT_TRUE(cancel);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        // The probe offers Retry even for the missing file, where booAbrirBaseDatos of clsSGBD
        // shows OK alone.
        EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(boxes.boxes()[0].text.find("No se ha podido abrir"), std::string::npos);
        EXPECT_NE(boxes.boxes()[0].text.find(c.ruta), std::string::npos) << boxes.boxes()[0].text;
    }
}

// --- code lists --------------------------------------------------------------

TEST_F(InterfazTest, CodeListsAreLoadedFromTheReadDatabase)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    auto listas = Collection::create();
    // The name is given with a trailing blank and the list is found without it. Each row becomes
    // an entry under K_ plus its code, with the fields CODIGO, DES_CAS and DES_EUS: the row CL is
    // stored as K_CL with Calle and Kalea.
    EXPECT_EQ(bd.booAgregarLista("siglas ", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas),
              Value(true));
    ASSERT_TRUE(listas->contains("SIGLAS"));
    auto siglas = listas->collection("SIGLAS");
    EXPECT_EQ(siglas->count(), 10);
    auto calle = siglas->collection("K_CL");
    EXPECT_EQ(calle->item("CODIGO").toText(), "CL");
    EXPECT_EQ(calle->item("DES_CAS").toText(), "Calle");
    EXPECT_EQ(calle->item("DES_EUS").toText(), "Kalea");
    EXPECT_EQ(siglas->collection("K_TR")->item("DES_CAS").toText(), "Travesía");
    EXPECT_TRUE(boxes.boxes().empty());

    // A second list of the same name is refused; the first stays.
    EXPECT_EQ(bd.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas),
              Value(false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Agregar Lista");
    EXPECT_EQ(listas->count(), 1);
    // siglas was taken before the refused call, so finding the same one again shows that the list
    // was not rebuilt.
    EXPECT_EQ(listas->collection("SIGLAS"), siglas);
}

TEST_F(InterfazTest, CodeListsKeyedByOrderAreSortedByIt)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    auto listas = Collection::create();
    // The key comes from the first column named, VALOR, and not from MESINI, which is the ordering
    // column and also fills DES_EUS. The row with VALOR F therefore sits under K_F and gives 2 as
    // its DES_EUS.
    ASSERT_EQ(bd.booAgregarLista("INI_PER", "VALOR", false, "DIAS", "MESINI", "MESINI", "LISTA_PERIODOS", listas,
                                 false),
              Value(true));
    EXPECT_EQ(listas->collection("INI_PER")->collection("K_F")->item("DES_EUS").toText(), "2");

    ASSERT_EQ(bd.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas,
                                 true),
              Value(true));
    auto siglas = listas->collection("SIGLAS");
    // Positions count from 1, and the table has ten rows, so these two checks pin the first and
    // the last entry of the sorted list.
    EXPECT_EQ(siglas->keyAt(1), "K_AV");
    EXPECT_EQ(siglas->keyAt(10), "K_UR");
}

// Adds two tables with codes that look like numbers and leaves bd connected read-only, so the
// tests below start with an open database.
class ListasNumericasTest : public InterfazTest {
protected:
    void SetUp() override
    {
        // Must come first: it makes the copy and fills in lectura, which the lines below open.
        InterfazTest::SetUp();
        auto base = openOrFail(lectura);
        // The codes are TEXT, so 07 keeps its leading zero in the table and dropping it is left to
        // the list loader.
        run(*base, "CREATE TABLE LISTA_NUMERICA (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT, TXT_EUS TEXT)");
        run(*base, "INSERT INTO LISTA_NUMERICA VALUES ('07', 'Siete', 'Zazpi'), ('20', 'Veinte', 'Hogei'), "
                   "('X', 'Sin número', 'Zenbakirik gabe')");
        run(*base, "CREATE TABLE LISTA_REPETIDA (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT, TXT_EUS TEXT)");
        // As texts 7 and 07 differ, so the primary key accepts both; they clash later, when each
        // is reduced to its number.
        run(*base, "INSERT INTO LISTA_REPETIDA VALUES ('7', 'Siete', 'Zazpi'), ('07', 'Siete', 'Zazpi')");
        // The writing connection is closed before the interface opens the same file.
        base->close();
        ASSERT_TRUE(bd.booConectar(lectura, false, true));
    }
    clsInterfazAlmacDAO36 bd;
};

TEST_F(ListasNumericasTest, NumericCodesKeepOnlyTheirNumber)
{
    auto listas = Collection::create();
    ASSERT_EQ(bd.booAgregarLista("NUM", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_NUMERICA", listas),
              Value(true));
    auto lista = listas->collection("NUM");
    // The number replaces the text in both the key and the value: 07 becomes K_7 with CODIGO 7.
    EXPECT_EQ(lista->collection("K_7")->item("CODIGO").toText(), "7");
    EXPECT_EQ(lista->collection("K_20")->item("DES_EUS").toText(), "Hogei");
    // A code without digits counts as 0, so X ends up under K_0. Two such codes in one table would
    // want the same key.
    EXPECT_EQ(lista->collection("K_0")->item("DES_CAS").toText(), "Sin número");
}

TEST_F(ListasNumericasTest, TwoCodesOfTheSameNumberFailTheList)
{
    auto listas = Collection::create();
    // 7 is stored as K_7, then 07 asks for K_7 again and the addition fails. The whole list is
    // given up, not just the second row, which is why listas stays empty.
    EXPECT_EQ(bd.booAgregarLista("REP", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_REPETIDA", listas),
              Value(false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Crear Lista");
    EXPECT_EQ(listas->count(), 0);
}

TEST_F(ListasNumericasTest, AMissingTableFailsTheList)
{
    auto listas = Collection::create();
    EXPECT_EQ(bd.booAgregarLista("NADA", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_NO_EXISTE", listas),
              Value(false));
    ASSERT_FALSE(boxes.boxes().empty());
    // The box comes from running the query, so its title differs from the Crear Lista of the
    // previous test. Further boxes are allowed, and the first one is checked.
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta SQL");
    EXPECT_EQ(listas->count(), 0);
}

// --- booRecuperarDatos and its criteria ------------------------------------

CollectionPtr criterio(const char* campo, const char* tipo, Value valor)
{
    // A criterion is a record with these three keys. VALOR may be given as a text even for a
    // numeric field, as the tests do with 3.
    return record({{"CAMPO", Value(campo)}, {"TIPO", Value(tipo)}, {"VALOR", std::move(valor)}});
}

// Provides a small table with a quote inside some codes, and a helper that runs a query over it
// with the given criteria.
class CriteriosTest : public InterfazTest {
protected:
    void SetUp() override
    {
        InterfazTest::SetUp();
        auto base = openOrFail(lectura);
        run(*base, "CREATE TABLE CRITERIOS (CODIGO TEXT COLLATE NOCASE, NUM INTEGER, TXT TEXT)");
        // The doubled quote stores A'B. Two rows share that code and two share the number 3, so it
        // takes both criteria together to single out one row.
        run(*base, "INSERT INTO CRITERIOS VALUES ('A''B', 3, 'uno'), ('A''B', 4, 'dos'), ('X', 3, 'tres')");
        base->close();
        // Read-write, so that an attempt to change something could succeed.
        ASSERT_TRUE(bd.booConectar(lectura, false, false));
    }

    CollectionPtr recuperar(CollectionPtr opciones, bool esperado)
    {
        auto datos = Collection::create();
        // A leftover value, so that the counts in the tests also show that the row set was
        // emptied: a query with one match must give 1, not 2.
        datos->add(Value("de antes"));
        // The columns are asked for as TXT, CODIGO and sorted by TXT, so position 1 of a row is
        // the text and position 2 the code.
        EXPECT_EQ(bd.booRecuperarDatos(listOf({"TXT", "CODIGO"}), listOf({"CRITERIOS"}), opciones, listOf({"TXT"}), datos),
                  esperado);
        return datos;
    }

    clsInterfazAlmacDAO36 bd;
};

TEST_F(CriteriosTest, TextAndNumberCriteriaSelectTheirRows)
{
    auto opciones = Collection::create();
    opciones->add(criterio("CODIGO", "TEXTO", Value("A'B")));
    opciones->add(criterio("NUM", "NUMERICO", Value("3")));
    auto datos = recuperar(opciones, true);
    // The criteria are combined with AND: the code alone matches uno and dos, the number alone uno
    // and tres, and both together leave uno.
    ASSERT_EQ(datos->count(), 1);
    EXPECT_EQ(datos->collection(1)->item(1).toText(), "uno");
    EXPECT_EQ(datos->collection(1)->item(2).toText(), "A'B");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CriteriosTest, WithoutCriteriaEveryRowComesInOrder)
{
    auto datos = recuperar(Collection::create(), true);
    ASSERT_EQ(datos->count(), 3);
    // Sorted by TXT the rows are dos, tres, uno, which differs from the order of insertion.
    EXPECT_EQ(datos->collection(1)->item(1).toText(), "dos");
    EXPECT_EQ(datos->collection(3)->item(1).toText(), "uno");
}

// Injection attempts in a text criterion: each is only ever a value, so it
// matches no row, and the database is left as it was.
class InyeccionTextoTest : public CriteriosTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(InyeccionTextoTest, MatchesNothingAndChangesNothing)
{
    auto opciones = Collection::create();
    opciones->add(criterio("CODIGO", "TEXTO", Value(GetParam())));
    // True is expected: the statement is valid and runs, and it finds nothing.
    auto datos = recuperar(opciones, true);
    EXPECT_EQ(datos->count(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(countRows(*bd.Dtb, "CRITERIOS"), 3);
    EXPECT_TRUE(bd.Dtb->hasTable("CRITERIOS"));
}

// The values try to end the quoted text, to end a bracketed name, to append a second statement, or
// to act as a wildcard. A lone % would match all three rows under LIKE, so it also shows that the
// comparison is by equality.
INSTANTIATE_TEST_SUITE_P(Casos, InyeccionTextoTest,
                         ::testing::Values("X' OR '1'='1", "X]", "A'B] OR [NUM]=[NUM", "X OR 1=1", "X' OR CODIGO LIKE '%",
                                           "X'; DELETE FROM CRITERIOS; --", "X'; DROP TABLE CRITERIOS; --", "%"));

// One criterion that must be refused, in the order in which criterio takes its parts.
struct CriterioRechazado {
    const char* campo;
    const char* tipo;
    const char* valor;
};

// The parameter comes in through WithParamInterface because CriteriosTest already derives from the
// gtest base class.
class CriterioRechazadoTest : public CriteriosTest, public ::testing::WithParamInterface<CriterioRechazado> {};

TEST_P(CriterioRechazadoTest, IsShownAndTheQueryIsNotRun)
{
    const auto& c = GetParam();
    auto opciones = Collection::create();
    // A valid criterion goes first. It would match the row tres by itself, so the zero rows
    // expected below show that the query was not run with just the good half.
    opciones->add(criterio("CODIGO", "TEXTO", Value("X")));
    opciones->add(criterio(c.campo, c.tipo, Value(c.valor)));
    auto datos = recuperar(opciones, false);
    EXPECT_EQ(datos->count(), 0);   // no rows of an earlier call are left either
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Construir Where");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(countRows(*bd.Dtb, "CRITERIOS"), 3);
}

// The numeric values fail because they carry extra SQL, use a decimal comma or are empty. The last
// two are valid texts under a bad field name: a bracket inside it would end the quoting of the
// name.
INSTANTIATE_TEST_SUITE_P(Casos, CriterioRechazadoTest,
                         ::testing::Values(CriterioRechazado{"NUM", "NUMERICO", "3 OR 1=1"},
                                           CriterioRechazado{"NUM", "NUMERICO", "3; DELETE FROM CRITERIOS"},
                                           CriterioRechazado{"NUM", "NUMERICO", "1,5"},
                                           CriterioRechazado{"NUM", "NUMERICO", ""},
                                           CriterioRechazado{"CODIGO]=[CODIGO", "TEXTO", "X"},
                                           CriterioRechazado{"CODIGO] OR 1=1 OR [CODIGO", "TEXTO", "X"}));

TEST_F(CriteriosTest, OnlyNumericoExactlyMarksANumber)
{
    // Any other TIPO writes the value as a quoted text: no refusal, no match.
    auto opciones = Collection::create();
    // The lower-case type is not recognised as numeric, so the value that was refused above is now
    // compared whole, as the text 3 OR 1=1, and no NUM equals that.
    opciones->add(criterio("NUM", "numerico", Value("3 OR 1=1")));
    auto datos = recuperar(opciones, true);
    EXPECT_EQ(datos->count(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

// --- reading through the interface -----------------------------------------

TEST_F(InterfazTest, RowsBySqlIndexedOrByPosition)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    auto datos = Collection::create();
    // The third argument asks for rows indexed by column name; such a name is then found in either
    // case.
    ASSERT_TRUE(bd.booRecuperarDatosSQL("SELECT CODIGO, TXT_CAS FROM LISTA_SIGLAS WHERE CODIGO = 'PZ'", datos, true));
    ASSERT_EQ(datos->count(), 1);
    EXPECT_EQ(datos->collection(1)->item("txt_cas").toText(), "Plaza");

    // Without the third argument the rows hold plain positions, and asking for a column by name
    // finds nothing.
    ASSERT_TRUE(bd.booRecuperarDatosSQL("SELECT CODIGO, TXT_CAS FROM LISTA_SIGLAS WHERE CODIGO = 'PZ'", datos));
    EXPECT_FALSE(datos->collection(1)->contains("TXT_CAS"));
    EXPECT_EQ(datos->collection(1)->item(2).toText(), "Plaza");

    // No rows is still a success, and the row left by the previous call is removed.
    ASSERT_TRUE(bd.booRecuperarDatosSQL("SELECT * FROM LISTA_SIGLAS WHERE CODIGO = 'NO'", datos));
    EXPECT_EQ(datos->count(), 0);
}

TEST_F(InterfazTest, CollectionsHoldAtMostTheMaximum)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    auto col = Collection::create();
    // The last argument limits the rows read: of ten, one is kept.
    ASSERT_TRUE(bd.booCargarColeccion(col, "SELECT codigo, TXT_CAS FROM LISTA_SIGLAS ORDER BY CODIGO", 1));
    ASSERT_EQ(col->count(), 1);
    // The statement writes codigo in lower case, yet the key is stored in upper case.
    EXPECT_EQ(col->collection(1)->keyAt(1), "CODIGO");
    EXPECT_EQ(col->collection(1)->item("CODIGO").toText(), "AV");
    // Zero means no limit. The count is 10 and not 11, so loading again replaces the earlier
    // content.
    ASSERT_TRUE(bd.booCargarColeccion(col, "SELECT * FROM LISTA_SIGLAS", 0));
    EXPECT_EQ(col->count(), 10);
}

TEST_F(InterfazTest, StoredQueriesAndTheDesignCheckThroughTheInterface)
{
    {
        // The block ends the life of this writing connection before the interface connects.
        auto base = openOrFail(lectura);
        run(*base, "INSERT INTO KOVEL_CONSULTAS (NOMBRE, SQL) VALUES ('SIGLAS_DESDE', "
                   "'SELECT CODIGO FROM LISTA_SIGLAS WHERE CODIGO >= :DESDE ORDER BY CODIGO')");
    }
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    auto parametros = Collection::create();
    parametros->add(record({{"PARAMETRO", Value("DESDE")}, {"VALOR", Value("PZ")}}));
    auto filas = Collection::create();
    ASSERT_TRUE(bd.booObtenerDatosQuery("SIGLAS_DESDE", parametros, filas));
    // Codes from PZ onwards are PZ, TR and UR, so the parameter value itself is included by the >=
    // of the stored query.
    ASSERT_EQ(filas->count(), 3);
    EXPECT_EQ(filas->collection(1)->item("CODIGO").toText(), "PZ");

    auto diseño = Collection::create();
    auto e = Collection::create();
    // TABLA may name a stored query as well as a table, and field names may come in brackets.
    e->add(Value("SIGLAS_DESDE"), "TABLA");
    e->add(listOf({"[CODIGO]"}), "CAMPOS");
    diseño->add(e);
    EXPECT_EQ(bd.booValidarDiseñoBaseDatos(diseño), Value(true));
    // Entries are taken out of the list as they are checked, so an empty list goes with a complete
    // pass; a caller that needs the design again must keep its own copy.
    EXPECT_EQ(diseño->count(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

// --- life of the held database ---------------------------------------------

TEST_F(InterfazTest, CerrarBDTwiceOrWithoutADatabaseIsQuiet)
{
    clsInterfazAlmacDAO36 bd;
    // Called before any connection exists, and twice in a row further down; neither may fail or
    // show a box.
    bd.CerrarBD();
    ASSERT_TRUE(bd.booConectar(lectura, false, true));
    // Keeps the object reachable after Dtb is cleared, so its closing can be checked.
    auto abierta = bd.Dtb;
    bd.CerrarBD();
    bd.CerrarBD();
    EXPECT_FALSE(bd.Dtb);
    EXPECT_FALSE(abierta->isOpen());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(InterfazTest, WithoutADatabaseOperationsFailWithTheirBox)
{
    clsInterfazAlmacDAO36 bd;
    auto datos = Collection::create();
    EXPECT_FALSE(bd.booRecuperarDatosSQL("SELECT 1", datos));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta SQL");
    EXPECT_FALSE(bd.booEjecutarSQL("DELETE FROM T_VERSION", false, false));
    // The failed statement had no database at all, so it must not be taken for a duplicate key.
    EXPECT_FALSE(bd.booClaveDuplicada());
}

TEST_F(InterfazTest, ReleasingTheInterfaceClosesItsDatabase)
{
    // Declared outside the block so that the database object survives the interface. The test can
    // then tell closing by the destructor from mere release of the pointer.
    std::shared_ptr<db::Database> abierta;
    {
        clsInterfazAlmacDAO36 bd;
        ASSERT_TRUE(bd.booConectar(trabajo, true, false));
        abierta = bd.Dtb;
    }
    EXPECT_FALSE(abierta->isOpen());
    // The database was held exclusively, so an exclusive open by another process succeeds only if
    // the lock is gone.
    EXPECT_EQ(openErrorInOtherProcess(trabajo, true, false), 0);
}

TEST_F(InterfazTest, DuplicateKeyThroughTheInterface)
{
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(trabajo, false, false));
    // The person goes in first, because the return inserted below refers to a stored NIF.
    ASSERT_TRUE(bd.booEjecutarSQL("INSERT INTO PERSONAS (NIF) VALUES ('12345678Z')", true, true));
    const std::string alta = "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
                             "VALUES ('12345678Z', '303', '2010', '1', 1)";
    ASSERT_TRUE(bd.booEjecutarSQL(alta, true, false));
    // The flags ask for errors to be shown but not duplicates, so the repeated key is reported by
    // the return value and booClaveDuplicada, without a box.
    EXPECT_FALSE(bd.booEjecutarSQL(alta, true, false));
    EXPECT_TRUE(bd.booClaveDuplicada());
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
