#include "entorno_intercambio.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/recordset.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
namespace db = kovel::db;
using kovel::testing::countRows;
using kovel::testing::openOrFail;
using kovel::testing::readFile;
using kovel::testing::run;
using kovel::testing::scalar;
using namespace pruebas_intercambio;

namespace {

const char* kModelos[] = {"303", "310", "322", "353", "390", "391"};

// Writes an exchange file with Python's zipfile, as another program might.
const char* kArchivo = R"PY(
import sys, zipfile
path, kind, src = sys.argv[1], sys.argv[2], sys.argv[3]
data = open(src, 'rb').read() if src != '-' else b''
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    if kind == 'empty': pass
    elif kind == 'two':
        z.writestr('BD1.TMP', data); z.writestr('BD2.TMP', data)
    elif kind == 'subfolder': z.writestr('sub/BD1.TMP', data)
    elif kind == 'climb': z.writestr('../BD1.TMP', data)
    elif kind == 'absolute': z.writestr('/tmp/BD1.TMP', data)
    elif kind == 'link':
        info = zipfile.ZipInfo('BD1.TMP'); info.create_system = 3; info.external_attr = (0o120777 << 16)
        z.writestr(info, '/etc/passwd')
    elif kind == 'bomb': z.writestr('BD1.TMP', b'\0' * 200000)
    else: z.writestr('BD1.TMP', data)
)PY";

class Intercambio : public EntornoIntercambio {
protected:
    std::string Archivo(const std::string& p_strTipo, const std::string& p_strBD = "-")
    {
        const std::string script = scratch.write("archivo.py", kArchivo);
        const std::string zip = scratch / (p_strTipo + std::to_string(++m_archivos) + ".QMX");
        EXPECT_EQ(kovel::process::run({"python3", script, zip, p_strTipo, p_strBD}).value_or(-1), 0) << p_strTipo;
        return zip;
    }
    // A database in the work database's design holding one 303, changed by `sql`.
    std::string Origen(const std::string& p_strSQL)
    {
        const std::string bd = NuevaBD("ORIGEN_" + std::to_string(++m_origenes));
        auto base = openOrFail(bd);
        AnadirDeclarante(*base, "11111111H", "ANA");
        AnadirDeclaracion(*base, "11111111H", "303", "2010", "1", 1);
        if (!p_strSQL.empty()) run(*base, p_strSQL);
        base->close();
        return bd;
    }
    int m_origenes = 0;
    int m_archivos = 0;
};

TEST_F(Intercambio, GroupKeysAndConditionsTakeValuesAsValues)
{
    EXPECT_EQ(intercambio::strClaveGrupo(" x1234567z", "303 ", "2010", " 1"), "K_NX1234567Z_M303_E2010_P1");
    clsImpDeclaraciones imp;
    auto e = kovel::Collection::create();
    for (auto [k, v] : std::vector<std::pair<const char*, const char*>>{
             {"DEC_NIF", "O'X 1"}, {"MODELO", "303"}, {"EJERCICIO", "2010"}, {"PERIODO", "1T"}, {"SECUENCIA", "7"}})
        e->add(kovel::Value(v), k);
    e->add(kovel::Value(5001), "SECUENCIA_TEMPORAL");
    EXPECT_EQ(imp.strWhereDeclaracion(e, ""),
              "DEC_NIF = 'O''X 1' AND MODELO = '303' AND EJERCICIO = '2010' AND PERIODO = '1T' AND SECUENCIA = 7");
    EXPECT_EQ(imp.strWhereDeclaracion(e, "SECUENCIA_TEMPORAL").substr(84), "SECUENCIA = 5001");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Intercambio, VersionAndNameOfADatabase)
{
    const std::string bd = NuevaBD("A");
    clsImpDeclaraciones imp;
    EXPECT_EQ(imp.lngObtenerVersionBD(bd, nullptr), 4);
    EXPECT_EQ(imp.strObtenerNombreBD(bd), "DEDIVE09");
    {
        auto base = openOrFail(bd);
        run(*base, "DELETE FROM T_VERSION");
        run(*base, "DROP TABLE T_IMPORTACION");
    }
    EXPECT_EQ(imp.lngObtenerVersionBD(bd, nullptr), 0);
    EXPECT_EQ(imp.strObtenerNombreBD(bd), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Every model with every column filled, its invoice book, prorrata rows and
// group entities: exported whole and imported into an empty work database,
// every row comes back as it was; imported again, the returns are numbered
// on and the earlier ones stay untouched.
TEST_F(Intercambio, EveryModelTravelsWholeAndIsNumberedOnTheSecondTime)
{
    const std::string a = NuevaBD("A"), b = NuevaBD("B");
    {
        auto base = openOrFail(a);
        AnadirDeclarante(*base, "11111111H", "ANA O'NEILL");
        AnadirDeclarante(*base, "22222222J", "BEÑAT");
        for (const char* m : kModelos) AnadirDeclaracion(*base, "11111111H", m, "2009", "0A", 1);
        AnadirDeclaracion(*base, "22222222J", "303", "2010", "1", 1);
    }
    const std::string fichero = scratch / "TODO.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", fichero}).value_or(-1), 0);
    EXPECT_EQ(kovel::testing::fileMode(fichero), 0600u);
    ASSERT_TRUE(Importar(fichero, b));
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
    {
        auto origen = openOrFail(a, false, true), destino = openOrFail(b, false, true);
        for (const auto& t : TablasUsuario()) EXPECT_EQ(Filas(*destino, t), Filas(*origen, t)) << t;
    }
    // Again: the group exists now, so every return gets the next number.
    ASSERT_TRUE(Importar(fichero, b));
    auto destino = openOrFail(b, false, true);
    EXPECT_EQ(countRows(*destino, "DECLARACIONES"), 14);
    EXPECT_EQ(Filas(*destino, "DECLARACIONES", "SECUENCIA = 2 AND DEC_NIF = '11111111H'").size(), 6u);
    EXPECT_EQ(Filas(*destino, "DECLARACIONES", "SECUENCIA = 2 AND DEC_NIF = '22222222J'").size(), 1u);
    for (const char* m : kModelos)
        EXPECT_EQ(Filas(*destino, std::string("DEC_") + m, "SECUENCIA = 2 AND DEC_NIF = '11111111H'").size(), 1u) << m;
    EXPECT_EQ(Filas(*destino, "PRORRATA", "SECUENCIA = 2").size(), 2u);
    EXPECT_EQ(Filas(*destino, "DEC_353_ENTIDADES", "SECUENCIA = 2").size(), 2u);
    EXPECT_EQ(Filas(*destino, "LIBROS_FACTURAS").size(), 14u);
    EXPECT_EQ(countRows(*destino, "PERSONAS"), 2);
    // The first import's rows are as they were.
    auto origen = openOrFail(a, false, true);
    for (const char* t : {"DEC_303", "PRORRATA", "DEC_353_ENTIDADES"})
        EXPECT_EQ(Filas(*destino, t, "SECUENCIA = 1"), Filas(*origen, t)) << t;
    // Safety copies: the tracking copies and one backup per import.
    EXPECT_TRUE(fs::exists(scratch / "datos/DOA.000"));
    EXPECT_TRUE(fs::exists(scratch / "datos/DDA.000"));
    EXPECT_FALSE(fs::is_empty(scratch / "datos/_BAK"));
    EXPECT_TRUE(Restos().empty());
}

// Only the ticked returns travel, each with its own detail rows; the
// renumbering starts after the work database's highest sequence of a group
// (1 when it has none), in the order of the file's sequences.
TEST_F(Intercambio, ASubsetArrivesRenumberedWithItsDetailRowsOnly)
{
    const std::string a = NuevaBD("A"), b = NuevaBD("B");
    {
        auto base = openOrFail(a);
        AnadirDeclarante(*base, "11111111H", "ANA");
        for (int s : {1, 2, 5}) AnadirDeclaracion(*base, "11111111H", "390", "2009", "0A", s);
        for (int s : {1, 4}) AnadirDeclaracion(*base, "11111111H", "353", "2010", "1", s);
        auto destino = openOrFail(b);
        AnadirDeclarante(*destino, "11111111H", "ANA (su copia)");
        for (int s : {1, 3}) AnadirDeclaracion(*destino, "11111111H", "353", "2010", "1", s);
    }
    const std::string fichero = scratch / "PARTE.QMX";
    ASSERT_TRUE(Exportar(a, fichero, [](const std::string& k) { return k.find("_P0A_1") == std::string::npos; }));
    ASSERT_TRUE(Importar(fichero, b));
    auto destino = openOrFail(b, false, true);
    auto secuencias = [&](const std::string& tabla, const std::string& filtro) {
        std::string s;
        db::DbError err;
        auto rst = destino->openRecordset("SELECT DISTINCT SECUENCIA FROM " + tabla + " WHERE " + filtro +
                                              " ORDER BY SECUENCIA", db::RecordsetType::Snapshot, err);
        for (; rst && !rst->eof(); rst->moveNext()) s += rst->field(0).toText() + " ";
        return s;
    };
    // 390: 2 and 5 ticked (1 left out) arrive as 1 and 2.
    EXPECT_EQ(secuencias("DECLARACIONES", "MODELO = '390'"), "1 2 ");
    EXPECT_EQ(secuencias("DEC_390", "1 = 1"), "1 2 ");
    EXPECT_EQ(secuencias("PRORRATA", "1 = 1"), "1 2 ");
    // 353: the work database's highest is 3, so 1 and 4 arrive as 4 and 5.
    EXPECT_EQ(secuencias("DECLARACIONES", "MODELO = '353'"), "1 3 4 5 ");
    EXPECT_EQ(secuencias("DEC_353_ENTIDADES", "1 = 1"), "1 3 4 5 ");
    // The taxpayer already there keeps his own row.
    EXPECT_EQ(scalar(*destino, "SELECT NOMBRE FROM PERSONAS").toText(), "ANA (su copia)");
    // No detail row without its return.
    for (const char* t : {"DEC_390", "DEC_353", "LIBROS_FACTURAS", "DEC_353_ENTIDADES"})
        EXPECT_EQ(scalar(*destino, std::string("SELECT COUNT(*) FROM ") + t +
                                       " d WHERE NOT EXISTS (SELECT 1 FROM DECLARACIONES r WHERE r.DEC_NIF = d.DEC_NIF "
                                       "AND r.MODELO = d.MODELO AND r.EJERCICIO = d.EJERCICIO AND r.PERIODO = d.PERIODO "
                                       "AND r.SECUENCIA = d.SECUENCIA)")
                      .toText(),
                  "0")
            << t;
    // The exchange file held only the ticked returns.
    clsImpDeclaraciones lectura;
    const std::string c = NuevaBD("C");
    ASSERT_TRUE(lectura.booCargarDatosImportacion(fichero, c, &control));
    EXPECT_EQ(lectura.colDeclaraciones()->count(), 4);
}

// A file from outside that the work database cannot take is refused with a
// box, before anything is read; the work database stays byte for byte as it
// was, is free again, and nothing is left in the temporary folder.
TEST_F(Intercambio, AFileFromOutsideThatCannotBeTakenChangesNothing)
{
    const std::string bd = NuevaBD("TRABAJO");
    {
        auto base = openOrFail(bd);
        AnadirDeclarante(*base, "33333333P", "CARMEN");
        AnadirDeclaracion(*base, "33333333P", "303", "2010", "2", 1);
    }
    const std::string antes = readFile(bd);
    const std::string sana = Origen("");
    std::string basura = scratch.write("basura.bin", std::string(5000, 'x'));
    std::string danada = Origen("");
    {
        std::string b = readFile(danada);
        for (std::size_t i = 5000; i < b.size(); i += 997) b[i] = static_cast<char>(~b[i]);
        kovel::testing::writeFile(danada, b);
    }
    // The start of a database in write-ahead mode, cut short: opening it
    // leaves the engine's journal files beside the copy that is opened.
    const std::string wal = scratch.write(
        "wal.bin", std::string("SQLite format 3\0\x10\x02\x00\x02\x00\x00\x00\x3a\0\0\0\0\0\0\0"
                               "\0\0\0\x41\xa6\x2d\x0f\xfb\x0f\0\0",
                               42));
    std::string truncado = Archivo("one", sana);
    kovel::testing::writeFile(truncado, readFile(truncado).substr(0, 2000));
    struct Caso {
        std::string nombre, fichero, texto;
        bool limite = false;
    };
    const std::vector<Caso> casos = {
        {"not a zip", basura, "IE63"},
        {"truncated", truncado, "IE63"},
        {"no entry", Archivo("empty"), "Error de contenido del archivo"},
        {"two entries", Archivo("two", sana), "Error de contenido del archivo"},
        {"in a sub-folder", Archivo("subfolder", sana), "Error de contenido del archivo"},
        {"climbing name", Archivo("climb", sana), "IE63\r\n\r\n@\r\n\r\nIE65 ../BD1.TMP"},
        {"absolute name", Archivo("absolute", sana), "IE63\r\n\r\n@\r\n\r\nIE65 /tmp/BD1.TMP"},
        {"link", Archivo("link"), "IE63\r\n\r\n@\r\n\r\nIE66 BD1.TMP"},
        {"past the limits", Archivo("bomb"), "IE63\r\n\r\n@\r\n\r\nIE67 BD1.TMP", true},
        {"not a database", Archivo("one", basura), "IE59"},
        {"damaged database", Archivo("one", danada), "IE59"},
        {"damaged database in write-ahead mode", Archivo("one", wal), "IE59"},
        {"another program's", Archivo("one", Origen("DROP TABLE T_IMPORTACION")), "IE57"},
        {"name in lower case", Archivo("one", Origen("UPDATE T_IMPORTACION SET NOMBRE_BD = 'dedive09'")), "IE57"},
        {"another version", Archivo("one", Origen("UPDATE T_VERSION SET NUMERO = 3")), "IE38"},
        {"a column we lack", Archivo("one", Origen("ALTER TABLE DEC_303 ADD COLUMN RARO TEXT")), "IE60"},
        // Names compare as the engine compares them, and the name is shown
        // with the code points of its letters outside ASCII.
        {"a column whose name only looks like ours",
         Archivo("one", Origen("ALTER TABLE PERSONAS RENAME COLUMN PROVINCIA TO \"PROV\u0131NCIA\"")),
         "IE60\r\n\r\nPERSONAS.PROV\u0131NCIA (U+0131)"},
        {"a trigger", Archivo("one", Origen("CREATE TRIGGER t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERSONAS; END")),
         "IE61"},
        {"the bank view's trigger with another text",
         Archivo("one", Origen("DROP TRIGGER DATOS_BANCARIOS_GRABAR; CREATE TRIGGER DATOS_BANCARIOS_GRABAR INSTEAD OF "
                               "UPDATE ON DATOS_BANCARIOS BEGIN DELETE FROM PERSONAS; END")),
         "IE61"},
        {"invalid UTF-8", Archivo("one", Origen("UPDATE PERSONAS SET NOMBRE = CAST(x'41FF42' AS TEXT)")),
         "IE62\r\n\r\nPERSONAS.NOMBRE"},
        {"a NUL in a text", Archivo("one", Origen("UPDATE PERSONAS SET NOMBRE = CAST(x'410042' AS TEXT)")),
         "IE62\r\n\r\nPERSONAS.NOMBRE"},
        {"a blob in a text", Archivo("one", Origen("UPDATE PERSONAS SET NOMBRE = x'0102'")),
         "IE62\r\n\r\nPERSONAS.NOMBRE"},
        // Amounts and whole numbers stored as texts are checked as stored.
        {"invalid UTF-8 in an amount", Archivo("one", Origen("UPDATE DEC_303 SET EXPOR = CAST(x'31FF' AS TEXT)")),
         "IE62\r\n\r\nDEC_303.EXPOR"},
        {"a NUL in an amount", Archivo("one", Origen("UPDATE DEC_303 SET EXPOR = CAST(x'310032' AS TEXT)")),
         "IE62\r\n\r\nDEC_303.EXPOR"},
        {"a blob in an amount", Archivo("one", Origen("UPDATE DEC_303 SET RESULTADO = x'31'")),
         "IE62\r\n\r\nDEC_303.RESULTADO"},
        {"invalid UTF-8 in a whole number",
         Archivo("one", Origen("UPDATE DEC_303 SET SECUENCIA = CAST(x'31FF' AS TEXT)")), "IE62\r\n\r\nDEC_303.SECUENCIA"},
        {"keys colliding by case",
         Archivo("one", Origen("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (' 11111111h', 'OTRA');"
                               "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
                               "VALUES (' 11111111h', '303', '2010', '1', 1)")),
         "booCargarDeclaracionesOrigen"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        boxes.clear();
        // The archive limits are settings: a small one stands for the 1 GiB.
        std::unique_ptr<kovel::testing::ScopedEnv> windows;
        if (c.limite) {
            fs::create_directories(scratch / "win");
            scratch.write("win/ZEV.INI", "[ZIP]\r\nLimiteBytes=1000\r\n");
            windows = std::make_unique<kovel::testing::ScopedEnv>("KOVEL_WINDOWS_DIR", scratch / "win");
        }
        clsImpDeclaraciones imp;
        EXPECT_FALSE(imp.booCargarDatosImportacion(c.fichero, bd, &control));
        ASSERT_FALSE(boxes.boxes().empty());
        std::string todo;
        for (const auto& b : boxes.boxes()) todo += b.title + ": " + b.text + "\n";
        // "@" stands for the refused file's path.
        std::string esperado = c.texto;
        if (const auto arroba = esperado.find('@'); arroba != std::string::npos) esperado.replace(arroba, 1, c.fichero);
        EXPECT_NE(todo.find(esperado), std::string::npos) << todo;
        EXPECT_TRUE(imp.colDeclaraciones()->count() == 0);
        EXPECT_TRUE(Restos().empty()) << Restos().front();
        EXPECT_EQ(readFile(bd), antes);
        // Free again: another program could now hold it.
        db::DbError err;
        EXPECT_TRUE(static_cast<bool>(db::Database::open(bd, true, false, err))) << err.description;
    }
}

// The version of a file from outside is read only from a plain table: an
// endless view of that name is never run (the load runs in a child process
// given a few seconds), and the file is refused as of another version.
TEST_F(Intercambio, AVersionThatIsAnEndlessViewIsNotRun)
{
    const std::string bd = NuevaBD("TRABAJO");
    const std::string fichero =
        Archivo("one", Origen("DROP TABLE T_VERSION; CREATE VIEW T_VERSION AS WITH RECURSIVE N(NUMERO) AS (SELECT 1 "
                              "UNION ALL SELECT NUMERO + 1 FROM N) SELECT NUMERO FROM N"));
    EXPECT_EXIT(
        {
            ::alarm(20);
            clsImpDeclaraciones imp;
            const bool cargado = imp.booCargarDatosImportacion(fichero, bd, &control);
            std::string todo;
            for (const auto& b : boxes.boxes()) todo += b.text + "\n";
            std::_Exit(!cargado && todo.find("IE38") != std::string::npos ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Intercambio, AWorkDatabaseHeldElsewhereIsNotImportedInto)
{
    const std::string a = Origen(""), bd = NuevaBD("TRABAJO");
    const std::string fichero = scratch / "A.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    const std::string antes = readFile(bd);
    {
        kovel::testing::OtherProcess otro(bd, false, false);
        ASSERT_TRUE(otro.opened());
        clsImpDeclaraciones imp;
        EXPECT_FALSE(imp.booCargarDatosImportacion(fichero, bd, &control));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_NE(boxes.boxes()[0].text.find("No se puede tener acceso exclusivo al archivo"), std::string::npos);
    }
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(Restos().empty());
}

// The work database changes only by the final rename: when another program
// takes it between the release of the exclusive hold and the replacement,
// or the backup folder cannot be made, it stays byte for byte as it was.
TEST_F(Intercambio, AFailedReplacementLeavesTheWorkDatabaseAsItWas)
{
    const std::string a = Origen(""), bd = NuevaBD("TRABAJO");
    const std::string fichero = scratch / "A.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    const std::string antes = readFile(bd);
    std::unique_ptr<kovel::testing::OtherProcess> otro;
    control.alMostrar = [&](const std::string& texto) {
        if (texto.rfind("IE37", 0) == 0) otro = std::make_unique<kovel::testing::OtherProcess>(bd, false, true);
    };
    EXPECT_FALSE(Importar(fichero, bd));
    ASSERT_TRUE(otro && otro->opened());
    otro.reset();
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_NE(boxes.boxes().back().text.find("Destino: " + bd), std::string::npos) << boxes.boxes().back().text;
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(Restos().empty());

    // A file where the backup folder should be.
    control.alMostrar = nullptr;
    boxes.clear();
    fs::remove_all(scratch / "datos/_BAK");
    kovel::testing::writeFile(scratch / "datos/_BAK", "x");
    EXPECT_FALSE(Importar(fichero, bd));
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().text, "IE35: " + scratch / "datos/_BAK");
    EXPECT_EQ(readFile(bd), antes);
}

// A file holding sequences 1 and 5000 of one return: numbering them on
// arrival runs into the file's own 5000, and the engine refuses the
// duplicate. The box says so in the user's language (the statement after
// "SQL=" as it is), and the work database is as it was.
TEST_F(Intercambio, ADuplicateOnArrivalIsToldInTheUsersLanguage)
{
    const std::string a = NuevaBD("ORIGEN"), bd = NuevaBD("TRABAJO");
    {
        auto base = openOrFail(a);
        AnadirDeclarante(*base, "11111111H", "ANA");
        AnadirDeclaracion(*base, "11111111H", "303", "2010", "1", 1);
        AnadirDeclaracion(*base, "11111111H", "303", "2010", "1", 5000);
    }
    const std::string fichero = scratch / "DUPLICADA.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    const std::string antes = readFile(bd);
    EXPECT_FALSE(Importar(fichero, bd));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const auto& caja = boxes.boxes()[0];
    EXPECT_EQ(caja.title, "booBAS_Ejecutar");
    const std::size_t sql = caja.text.find("\r\n\r\nSQL=");
    ASSERT_NE(sql, std::string::npos) << caja.text;
    const std::string sentencia = caja.text.substr(sql);
    // The first renumbering, the return of sequence 1 to the group's first
    // temporary number, meets the file's own 5000; nothing runs after it.
    EXPECT_EQ(sentencia, "\r\n\r\nSQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000 WHERE DEC_NIF = '11111111H' AND "
                         "MODELO = '303' AND EJERCICIO = '2010' AND PERIODO = '1' AND SECUENCIA = 1");
    std::vector<std::string> ejecucion;
    for (const std::string& p : control.progreso)
        if (p.rfind("IE43 ", 0) == 0) ejecucion.push_back(p);
    EXPECT_EQ(ejecucion, std::vector<std::string>{"IE43 1/4"});
    struct Idioma {
        bool euskera;
        std::string texto;
    } idiomas[] = {
        {false, "Los cambios solicitados en la tabla no se han podido hacer porque crearían valores duplicados en el "
                "índice, la clave principal o la relación. Cambie los datos del campo o los campos que contienen datos "
                "duplicados, quite el índice o vuelva a definirlo para que admita entradas duplicadas, e inténtelo de "
                "nuevo."},
        {true, "Taulan eskatutako aldaketak ezin izan dira egin, indizean, gako nagusian edo erlazioan balio "
               "bikoiztuak sortuko lituzketelako. Aldatu datu bikoiztuak dituzten eremuko edo eremuetako datuak, "
               "kendu indizea edo definitu berriro sarrera bikoiztuak onar ditzan, eta saiatu berriro."},
    };
    // What the box shows is the text as the user's language gives it.
    for (const Idioma& i : idiomas)
        EXPECT_EQ(kovel::runTimeTextForUser(caja.text, i.euskera), i.texto + sentencia);
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(Restos().empty());
}

// A deletion of the export that the database refuses (here a detail row
// that a rule of the database keeps) stops the export at that return: the
// box shows the statement with the return's values in it, quotes doubled,
// and no file is written.
TEST_F(Intercambio, AFailingDeletionOfTheExportShowsItsStatementAndStopsThere)
{
    const std::string a = NuevaBD("A");
    {
        auto base = openOrFail(a);
        AnadirDeclarante(*base, "O'X1", "ANA");
        for (int s : {1, 2, 3}) AnadirDeclaracion(*base, "O'X1", "303", "2010", "1T", s);
        run(*base, "CREATE TRIGGER GUARDA BEFORE DELETE ON DEC_303 WHEN OLD.SECUENCIA = 3 "
                   "BEGIN SELECT RAISE(ABORT, 'guardada'); END");
    }
    const std::string fichero = scratch / "A.QMX";
    EXPECT_FALSE(Exportar(a, fichero, [](const std::string& k) { return k.substr(k.size() - 2) == "_1"; }));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booBAS_Ejecutar");
    const std::string& texto = boxes.boxes()[0].text;
    ASSERT_NE(texto.find("\r\n\r\nSQL="), std::string::npos) << texto;
    EXPECT_EQ(texto.substr(texto.find("\r\n\r\nSQL=")),
              "\r\n\r\nSQL=DELETE FROM [DEC_303] WHERE DEC_NIF = 'O''X1' AND MODELO = '303' AND EJERCICIO = '2010' "
              "AND PERIODO = '1T' AND SECUENCIA = 3");
    std::vector<std::string> borrados;
    for (const std::string& p : control.progreso)
        if (p.rfind("IE29 ", 0) == 0) borrados.push_back(p);
    EXPECT_EQ(borrados, (std::vector<std::string>{"IE29 1/2", "IE29 2/2"}));
    EXPECT_FALSE(fs::exists(fichero));
    EXPECT_TRUE(Restos().empty());
}

// A file made elsewhere whose return has no filing destination (its
// database lets the column be Null): the work design refuses the row, and
// the box says so in the user's language, naming the field, not the
// transfer's own name for the file's database; the work database is as it
// was.
TEST_F(Intercambio, AReturnTheWorkDesignRefusesIsToldInTheUsersLanguage)
{
    const std::string a = Origen("");
    {
        auto base = openOrFail(a);
        std::string ddl = scalar(*base, "SELECT sql FROM sqlite_master WHERE name = 'DECLARACIONES'").toText();
        const std::string columna = "DESTINO TEXT COLLATE NOCASE NOT NULL DEFAULT '-'";
        const auto p = ddl.find(columna);
        ASSERT_NE(p, std::string::npos) << ddl;
        ddl.replace(p, columna.size(), "DESTINO TEXT COLLATE NOCASE DEFAULT '-'");
        run(*base, "CREATE TABLE DECLARACIONES_ANTES AS SELECT * FROM DECLARACIONES");
        run(*base, "DROP TABLE DECLARACIONES");
        run(*base, ddl);
        run(*base, "INSERT INTO DECLARACIONES SELECT * FROM DECLARACIONES_ANTES");
        run(*base, "DROP TABLE DECLARACIONES_ANTES");
        run(*base, "UPDATE DECLARACIONES SET DESTINO = NULL");
        base->close();
    }
    const std::string fichero = Archivo("one", a), bd = NuevaBD("TRABAJO");
    const std::string antes = readFile(bd);
    EXPECT_FALSE(Importar(fichero, bd));
    ASSERT_EQ(boxes.boxes().size(), 1u) << boxes.boxes().back().text;
    const std::string& caja = boxes.boxes()[0].text;
    const struct {
        bool euskera;
        const char* texto;
    } idiomas[] = {
        {false, "El campo 'DECLARACIONES.DESTINO' no puede contener un valor nulo. Escriba un valor en este campo."},
        {true, "'DECLARACIONES.DESTINO' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."},
    };
    for (const auto& i : idiomas) {
        const std::string mostrado = kovel::runTimeTextForUser(caja, i.euskera);
        EXPECT_EQ(mostrado.substr(0, mostrado.find('\r')), i.texto) << caja;
        EXPECT_EQ(mostrado.find("ORIGEN."), std::string::npos) << mostrado;
    }
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(Restos().empty());
}

// Every import keeps its own safety copy of the work database: one made in
// a second that already has a copy takes another name, and no earlier copy
// is written over, however quickly the imports follow each other.
TEST_F(Intercambio, AnImportNeverWritesOverAnEarlierSafetyCopy)
{
    const std::string a = Origen(""), bd = NuevaBD("TRABAJO");
    const std::string fichero = scratch / "A.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    // Copies already there under the names of this second and the next ones.
    const std::string bak = scratch / "datos/_BAK";
    fs::create_directories(bak);
    std::set<std::string> anteriores;
    const std::time_t ahora = std::time(nullptr);
    for (int s = 0; s < 30; ++s) {
        const std::time_t t = ahora + s;
        std::tm tm{};
        localtime_r(&t, &tm);
        char nombre[32];
        std::strftime(nombre, sizeof nombre, "%y%m%d%H%M%S.BTD", &tm);
        anteriores.insert(bak + "/" + nombre);
        kovel::testing::writeFile(bak + "/" + nombre, "anterior");
    }
    const std::string primera = readFile(bd);
    ASSERT_TRUE(Importar(fichero, bd));
    const std::string segunda = readFile(bd);
    ASSERT_TRUE(Importar(fichero, bd));
    std::vector<std::string> nuevas;
    for (const auto& e : fs::directory_iterator(bak)) {
        const std::string ruta = e.path().string();
        if (anteriores.count(ruta)) EXPECT_EQ(readFile(ruta), "anterior") << ruta;
        else nuevas.push_back(ruta);
    }
    std::sort(nuevas.begin(), nuevas.end());
    ASSERT_EQ(nuevas.size(), 2u);
    std::set<std::string> copias{readFile(nuevas[0]), readFile(nuevas[1])};
    EXPECT_EQ(copias, (std::set<std::string>{primera, segunda}));
    for (const auto& n : nuevas) EXPECT_EQ(kovel::testing::fileMode(n), 0600u) << n;
}

TEST_F(Intercambio, NothingTickedImportsNothingAndReleasesTheDatabase)
{
    const std::string a = Origen(""), bd = NuevaBD("TRABAJO");
    const std::string fichero = scratch / "A.QMX";
    ASSERT_TRUE(Exportar(a, fichero));
    const std::string antes = readFile(bd);
    EXPECT_TRUE(Importar(fichero, bd, [](const std::string&) { return false; }));
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(Restos().empty());
    EXPECT_FALSE(fs::exists(scratch / "datos/_BAK"));
}

// An export that fails writes no file and keeps the one it would have
// replaced; one that succeeds replaces it through a file beside it.
TEST_F(Intercambio, AFailedExportKeepsTheFileItWouldHaveReplaced)
{
    const std::string a = Origen("");
    const std::string fichero = scratch / "A.QMX";
    kovel::testing::writeFile(fichero, "earlier");
    {
        auto base = openOrFail(a);
        clsImpDeclaraciones imp;
        ASSERT_TRUE(imp.booCargarDatosExportacion(base, &control));
        // The database's file is gone from under the open connection: no
        // copy of it can be taken.
        fs::rename(a, scratch / "lejos.MDB");
        EXPECT_FALSE(imp.booExportarDeclaraciones(base, fichero, &control));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().text, "IE27");
        EXPECT_EQ(readFile(fichero), "earlier");
        fs::rename(scratch / "lejos.MDB", a);
        boxes.clear();
        ASSERT_TRUE(imp.booExportarDeclaraciones(base, fichero, &control));
    }
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", fichero}).value_or(-1), 0);
    std::vector<std::string> junto;
    for (const auto& e : fs::directory_iterator(scratch.path()))
        if (e.path().filename().string().rfind("A.QMX", 0) == 0) junto.push_back(e.path().filename());
    EXPECT_EQ(junto, std::vector<std::string>{"A.QMX"});
    EXPECT_TRUE(Restos().empty());
}

// An exchange file that cannot be written (its folder a file, a folder at
// its name, a name longer than the system takes): the copy routine's box,
// its title and lines, "Destino:" naming the file the user chose (never the
// temporary the export writes beside it), and nothing left beside it.
TEST_F(Intercambio, AnExportThatCannotBeWrittenNamesTheUsersFile)
{
    const std::string a = Origen("");
    kovel::testing::writeFile(scratch / "fichero", "no es una carpeta");
    fs::create_directories(scratch / "lleno");
    const struct {
        const char* caso;
        std::string fichero;
    } casos[] = {
        {"its folder a file", scratch / "fichero/A.QMX"},
        {"a folder at its name", scratch / "lleno"},
        {"a name longer than the system takes", scratch / (std::string(253, 'N') + ".QMX")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        boxes.clear();
        EXPECT_FALSE(Exportar(a, c.fichero));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const auto& caja = boxes.boxes().front();
        EXPECT_EQ(caja.title, "Funciones generales de ficheros:booCopiarFichero");
        const std::string& texto = caja.text;
        const auto destino = texto.find("\r\nDestino: ");
        const auto error = texto.find("\r\nError: ");
        ASSERT_EQ(texto.rfind("Origen: ", 0), 0u) << texto;
        ASSERT_NE(destino, std::string::npos) << texto;
        ASSERT_NE(error, std::string::npos) << texto;
        EXPECT_EQ(texto.substr(destino + 11, error - destino - 11), c.fichero) << texto;
        EXPECT_EQ(texto.find(".kovel"), std::string::npos) << texto;
        EXPECT_EQ(texto.substr(error).find("TMP"), std::string::npos) << texto;
        EXPECT_TRUE(Restos().empty());
    }
    EXPECT_TRUE(fs::is_empty(scratch / "lleno"));
}

// Every name the system takes (up to 255 bytes, accented ones too) is
// written whole through the export's temporary beside it; one the system does
// not take is refused with a box, and nothing is made under it or under a
// name cut from it.
TEST_F(Intercambio, EveryNameTheSystemTakesIsExportedWholeAndNoOtherIsCut)
{
    struct Caso {
        std::size_t bytes;
        bool acentos;
    };
    const std::string a = Origen("");
    for (const Caso caso : {Caso{250, false}, Caso{252, false}, Caso{254, false}, Caso{255, false}, Caso{255, true},
                            Caso{256, false}, Caso{256, true}}) {
        std::string nombre = caso.acentos ? "EXPORTACIÓN " : "EXPORTACION ";
        while (caso.acentos && nombre.size() + 2 + 4 <= caso.bytes) nombre += "ñ";
        nombre += std::string(caso.bytes - 4 - nombre.size(), 'X') + ".QMX";
        SCOPED_TRACE(std::to_string(caso.bytes) + (caso.acentos ? " acentos" : ""));
        ASSERT_EQ(nombre.size(), caso.bytes);
        boxes.clear();
        const bool hecho = Exportar(a, scratch / nombre);
        std::vector<std::string> junto;
        for (const auto& e : fs::directory_iterator(scratch.path()))
            if (e.path().filename().string().find(nombre.substr(0, 40)) != std::string::npos)
                junto.push_back(e.path().filename());
        if (caso.bytes <= 255) {
            EXPECT_TRUE(hecho);
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
            EXPECT_EQ(junto, std::vector<std::string>{nombre});
            EXPECT_EQ(kovel::process::run({"unzip", "-tq", scratch / nombre}).value_or(-1), 0);
            fs::remove(scratch / nombre);
        } else {
            EXPECT_FALSE(hecho);
            ASSERT_FALSE(boxes.boxes().empty());
            EXPECT_NE(boxes.boxes().back().text.find(scratch / nombre), std::string::npos)
                << boxes.boxes().back().text;
            EXPECT_EQ(junto, std::vector<std::string>{});
        }
        EXPECT_TRUE(Restos().empty());
    }
}

// Every table keyed by a return goes with it: the list the exchange walks
// covers every work table with a return's key columns.
TEST(DatosIntercambio, EveryTableKeyedByAReturnTravelsWithIt)
{
    auto base = kovel::testing::openBuilt("DEDIVE09VB.MDB");
    std::vector<std::string> nombres;
    db::DbError err;
    ASSERT_TRUE(base->tableNames(nombres, err));
    std::set<std::string> cubiertas = {"DECLARACIONES", "DEC_353_ENTIDADES"};
    for (const auto& t : intercambio::TablasDetalle()) cubiertas.insert(t.tabla);
    for (const std::string& t : nombres) {
        std::vector<db::FieldDef> campos;
        ASSERT_TRUE(base->tableFields(t, campos, err));
        std::set<std::string> c;
        for (auto& f : campos) c.insert(kovel::text::ucase(f.name));
        if (c.count("DEC_NIF") && c.count("SECUENCIA")) {
            EXPECT_TRUE(cubiertas.count(kovel::text::ucase(t))) << t;
        }
    }
    EXPECT_EQ(scalar(*base, "SELECT COUNT(*) FROM T_IMPORTACION").toText(), "1");
    EXPECT_EQ(scalar(*base, "SELECT NOMBRE_BD FROM T_IMPORTACION").toText(), "DEDIVE09");
}

// Every IE message the exchange and its window ask for has both texts.
TEST(DatosIntercambio, EveryMessageHasBothTexts)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    std::vector<int> codigos;
    for (int i = 1; i <= 67; ++i)
        if (i != 42 && i != 49) codigos.push_back(i);
    for (int c : codigos) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(scalar(*base, "SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'IE' AND CODIGO = " + std::to_string(c))
                         .toText()
                         .empty());
        EXPECT_FALSE(scalar(*base, "SELECT TXT_EUS FROM MENSAJES WHERE OBJETO = 'IE' AND CODIGO = " + std::to_string(c))
                         .toText()
                         .empty());
    }
}

} // namespace
