// A box never shows the platform's English run-time descriptions, the
// database layer's or the system's error texts: they reach the user in
// Spanish or Basque, details and paths kept; other texts pass unchanged.
#include "platform/run_time_texts.h"

#include "build_paths.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/ini_file.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <filesystem>
#include <functional>
#include <iostream>
#include <tuple>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace kovel {
namespace {

TEST(RunTimeTexts, StandardDescriptionsReachTheUserInTheirLanguage)
{
    struct TextoCaso {
        const char* raised;
        const char* spanish;
        const char* basque;
    };
    const TextoCaso casos[] = {
        {"Overflow", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
        {"Type mismatch", "No coinciden los tipos", "Motak ez datoz bat"},
        // raised in Spanish already: Spanish kept, Basque given
        {"No coinciden los tipos", "No coinciden los tipos", "Motak ez datoz bat"},
        {"Se requiere un objeto", "Se requiere un objeto", "Objektu bat behar da"},
        // details after ": " kept
        {"Path/File access error: /tmp/x.txt", "Error de acceso a la ruta o al archivo: /tmp/x.txt",
         "Errorea bidea edo fitxategia atzitzean: /tmp/x.txt"},
        // the longer description is not taken for the shorter one it begins with
        {"Object variable or With block variable not set", "Variable de objeto o bloque With no establecida",
         "Objektu-aldagaia edo With blokea ezarri gabe dago"},
        // the database layer's descriptions, the file or table named kept
        {"Unrecognized database format '/home/ane/.local/share/kovel/ZEVF961.TMP'.",
         "No se reconoce el formato de la base de datos '/home/ane/.local/share/kovel/ZEVF961.TMP'.",
         "Ez da ezagutzen '/home/ane/.local/share/kovel/ZEVF961.TMP' datu-basearen formatua."},
        {"The database engine cannot find the input table or query 'T_VERSION'. Make sure it exists and that its "
         "name is spelled correctly.",
         "El motor de base de datos no encuentra la tabla o consulta de entrada 'T_VERSION'. Compruebe que existe y "
         "que su nombre está bien escrito.",
         "Datu-basearen motorrak ez du aurkitzen 'T_VERSION' sarrerako taula edo kontsulta. Egiaztatu badagoela eta "
         "izena ondo idatzita dagoela."},
        // a field a statement names and its tables lack, the field kept
        {"Unknown field 'P.NOMBRE': it is not a field of the tables of the statement. Too few parameters. Expected 1.",
         "Campo desconocido 'P.NOMBRE': no es un campo de las tablas de la instrucción. Pocos parámetros. Se esperaba "
         "1.",
         "'P.NOMBRE' eremu ezezaguna: ez da instrukzioaren taulen eremu bat. Parametro gutxiegi. 1 espero zen."},
        // a duplicate key, the statement that met it kept
        {"The changes you requested to the table were not successful because they would create duplicate values in "
         "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate "
         "data, remove the index, or redefine the index to permit duplicate entries and try again.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000",
         "Los cambios solicitados en la tabla no se han podido hacer porque crearían valores duplicados en el índice, "
         "la clave principal o la relación. Cambie los datos del campo o los campos que contienen datos duplicados, "
         "quite el índice o vuelva a definirlo para que admita entradas duplicadas, e inténtelo de nuevo.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000",
         "Taulan eskatutako aldaketak ezin izan dira egin, indizean, gako nagusian edo erlazioan balio bikoiztuak "
         "sortuko lituzketelako. Aldatu datu bikoiztuak dituzten eremuko edo eremuetako datuak, kendu indizea edo "
         "definitu berriro sarrera bikoiztuak onar ditzan, eta saiatu berriro.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000"},
        // the system's reasons after a path, the path kept
        {"Printer error: '/tmp/ro-pdf': Operation not permitted", "Error de impresora: '/tmp/ro-pdf': Operación no permitida",
         "Inprimagailuaren errorea: '/tmp/ro-pdf': Eragiketa ez dago baimenduta"},
        {"No se pudo crear la carpeta '/tmp/a/b': Not a directory.", "No se pudo crear la carpeta '/tmp/a/b': No es una carpeta.",
         "No se pudo crear la carpeta '/tmp/a/b': Ez da karpeta bat."},
        {"filesystem error: cannot create directories: Read-only file system [/srv/pdf]",
         "error del sistema de archivos: no se pueden crear las carpetas: Sistema de archivos de solo lectura [/srv/pdf]",
         "fitxategi-sistemaren errorea: ezin dira karpetak sortu: Irakurtzeko soilik den fitxategi-sistema [/srv/pdf]"},
        // a reason's words inside a sentence of ours are not a reason
        {"El fichero 'Not a directory.txt' no existe", "El fichero 'Not a directory.txt' no existe",
         "El fichero 'Not a directory.txt' no existe"},
        // not a description: unchanged
        {"Overflowing", "Overflowing", "Overflowing"},
        {"El importe no es válido.", "El importe no es válido.", "El importe no es válido."},
        {"", "", ""},
    };
    for (const TextoCaso& c : casos) {
        EXPECT_EQ(runTimeTextForUser(c.raised, false), c.spanish) << c.raised;
        EXPECT_EQ(runTimeTextForUser(c.raised, true), c.basque) << c.raised;
    }
}


// ---------------------------------------------------------------------------
// Every text the database layer, the backup's table copy, the VAL function
// and the system can raise, walked whole: in Spanish no English is left, in
// Basque neither English nor the Spanish it was raised in.

enum class Raised { English, Spanish };

struct RaisedText {
    std::string where;    // what gave it
    std::string text;     // as raised
    Raised language;
    std::string detail;   // what the text names and the shown text keeps
};

// The words (five letters or more, not written in capitals, as a name or a
// statement's keyword is, nor with a capital inside, as the name of a
// setting, a parameter or a procedure is) of `text` once `detail` is taken
// out.
std::vector<std::string> words(std::string text, const std::string& detail)
{
    if (!detail.empty())
        for (std::size_t p; (p = text.find(detail)) != std::string::npos;) text.erase(p, detail.size());
    std::vector<std::string> found;
    std::string word;
    auto end = [&] {
        const bool lower = std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        const bool name = word.size() > 1 && std::any_of(word.begin() + 1, word.end(), [](char c) {
                              return c >= 'A' && c <= 'Z';
                          });
        if (word.size() >= 5 && lower && !name) found.push_back(word);
        word.clear();
    };
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80)
            word += c;
        else
            end();
    }
    end();
    return found;
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The first word of `from` that `shown` still holds as a word of its own;
// empty when there is none. The few words the languages share are no sign.
std::string leftOver(const std::string& from, const std::string& shown, const std::string& detail)
{
    static const std::set<std::string> shared = {"error", "update", "cancelupdate", "addnew", "multibyte",
                                                 "programa", "sistema", "memoria", "variable", "activex",
                                                 "imagelist", "parametro"};
    const std::vector<std::string> in = words(shown, detail);
    std::set<std::string> shownWords;
    for (const std::string& w : in) shownWords.insert(lower(w));
    for (const std::string& w : words(from, detail))
        if (!shared.count(lower(w)) && shownWords.count(lower(w))) return w;
    return {};
}

void expectWordedForTheUser(const RaisedText& r)
{
    SCOPED_TRACE(r.where + ": " + r.text);
    const std::string spanish = runTimeTextForUser(r.text, false);
    const std::string basque = runTimeTextForUser(r.text, true);
    if (!r.detail.empty()) {
        EXPECT_NE(spanish.find(r.detail), std::string::npos) << spanish;
        EXPECT_NE(basque.find(r.detail), std::string::npos) << basque;
    }
    if (r.language == Raised::English) {
        EXPECT_NE(spanish, r.text);
        EXPECT_EQ(leftOver(r.text, spanish, r.detail), "") << spanish;
    }
    EXPECT_NE(basque, r.text);
    EXPECT_NE(basque, spanish);
    EXPECT_EQ(leftOver(r.text, basque, r.detail), "") << basque;
    EXPECT_EQ(leftOver(spanish, basque, r.detail), "") << basque;
}

// The standard text of every number the layer has one for, and the text of
// a number it has none for.
std::vector<RaisedText> standardTexts()
{
    std::vector<RaisedText> r;
    for (long n = 3000; n < 3500; ++n) {
        const std::string t = db::standardErrorText(n);
        if (t.rfind("Reserved error (", 0) != 0) r.push_back({"standard text " + std::to_string(n), t, Raised::English, ""});
    }
    r.push_back({"a number without a text", db::standardErrorText(3999), Raised::English, "3999"});
    return r;
}

// The engine's failures as the layer words them, met for real on a
// database with another one attached under an alias.
std::vector<RaisedText> engineTexts(const testing::ScratchFolder& dir)
{
    auto base = testing::makeDatabase(dir / "W.MDB",
                                      "CREATE TABLE PADRE (K TEXT PRIMARY KEY);"
                                      "CREATE TABLE HIJO (K TEXT REFERENCES PADRE (K), N INTEGER CHECK (N > 0));"
                                      "CREATE TABLE T (A TEXT NOT NULL, B TEXT UNIQUE);"
                                      "CREATE TABLE U (A TEXT);"
                                      "CREATE INDEX IX_T ON T (B);"
                                      "CREATE VIEW V AS SELECT A FROM T;");
    testing::makeDatabase(dir / "ORIGEN.MDB", "CREATE TABLE T_OTRA (A TEXT)")->close();
    db::DbError err;
    EXPECT_TRUE(base->attachReadOnly(dir / "ORIGEN.MDB", "ORIGEN", err)) << err.description;
    EXPECT_TRUE(base->execute("INSERT INTO T (A, B) VALUES ('x', 'y')", err)) << err.description;
    struct Fallo {
        const char* where;
        const char* sql;
        const char* detail;
    };
    const Fallo fallos[] = {
        {"a field left Null", "INSERT INTO T (A) VALUES (NULL)", "T.A"},
        {"a row whose parent is missing", "INSERT INTO HIJO (K) VALUES ('NO')", ""},
        {"a duplicate key", "INSERT INTO T (A, B) VALUES ('z', 'y')", ""},
        {"a value its rule refuses", "INSERT INTO HIJO (N) VALUES (-1)", ""},
        {"a table missing from the attached database", "INSERT INTO T (A) SELECT A FROM ORIGEN.T_IMPORTACION",
         "T_IMPORTACION"},
        {"a view not there", "DROP VIEW NO_HAY", "NO_HAY"},
        {"a field not there", "UPDATE T SET A = NO_HAY", "NO_HAY"},
        {"a field of two tables", "INSERT INTO U (A) SELECT A FROM T, U", "A"},
        {"a function not there", "UPDATE T SET A = NOFUNCION(A)", "NOFUNCION"},
        {"a function's arguments", "UPDATE T SET A = SUBSTR()", "SUBSTR"},
        {"a table again", "CREATE TABLE T (A TEXT)", "T"},
        {"an index again", "CREATE INDEX IX_T ON T (A)", "IX_T"},
        {"a view again", "CREATE VIEW V AS SELECT 1", "V"},
        {"a statement that does not read", "UPDATE T SET WHERE", "near \"WHERE\": syntax error"},
        {"the engine's own table", "DELETE FROM sqlite_master", "table sqlite_master may not be modified"},
        {"the attached database", "INSERT INTO ORIGEN.T_OTRA (A) VALUES (1)", ""},
        {"a number too large for VAL", "UPDATE T SET A = VAL('9e999')", ""},
    };
    std::vector<RaisedText> r;
    for (const Fallo& f : fallos) {
        db::DbError e;
        EXPECT_FALSE(base->execute(f.sql, e)) << f.where;
        const Raised lengua = e.description == "Desbordamiento" ? Raised::Spanish : Raised::English;
        r.push_back({f.where, e.description, lengua, f.detail});
        // The attached database's alias is the program's own word, never shown.
        EXPECT_EQ(e.description.find("ORIGEN."), std::string::npos) << e.description;
    }
    return r;
}

TEST(RunTimeTexts, EveryDatabaseAndSystemTextIsWordedForTheUserInEitherLanguage)
{
    testing::ScratchFolder dir;
    std::vector<RaisedText> todos = standardTexts();
    for (RaisedText& t : engineTexts(dir)) todos.push_back(std::move(t));
    const std::string ruta = "/DATOS/DEDIVE09.MDB", bloqueo = "/DATOS/DEDIVE09.ldb";
    const std::vector<RaisedText> formados = {
        // the database layer's own texts around a name
        {"parameters", "Too few parameters. Expected 2.", Raised::English, "2"},
        {"parameter values", "Invalid argument: more parameter values were given than the statement has parameters.",
         Raised::English, ""},
        {"an empty path", "'' isn't a valid path.", Raised::English, ""},
        {"a path", "'" + ruta + "' isn't a valid path.", Raised::English, ruta},
        {"a missing file", "Could not find file '" + ruta + "'.", Raised::English, ruta},
        {"a folder", "Cannot open the file '" + ruta + "': it is a folder.", Raised::English, ruta},
        {"a damaged file", "Cannot open database '" + ruta + "'. The file may be damaged.", Raised::English, ruta},
        {"an unknown format", "Unrecognized database format '" + ruta + "'.", Raised::English, ruta},
        {"a forbidden file", "Cannot open the file '" + ruta + "'. You may not have permission to use it or its folder.",
         Raised::English, ruta},
        {"a database there", "Database already exists: '" + ruta + "'.", Raised::English, ruta},
        {"a file not made", "Cannot create the file '" + ruta + "': " + std::strerror(EACCES) + ".", Raised::English,
         ruta},
        {"a transaction in a statement",
         "Invalid operation: transactions are begun and ended through the transaction operations, not in statement "
         "texts.",
         Raised::English, ""},
        {"an empty statement", "Invalid SQL statement: the text holds no statement.", Raised::English, ""},
        {"a transaction ended",
         "Invalid operation: the transaction cannot be committed while an inner one is open or after it was ended.",
         Raised::English, ""},
        {"a lock file not made",
         "Cannot open the file '" + ruta + "': its lock file '" + bloqueo + "' cannot be created (" +
             std::strerror(EROFS) + ").",
         Raised::English, bloqueo},
        {"a lock file not locked",
         "Cannot open the file '" + ruta + "': its lock file '" + bloqueo + "' cannot be locked (" +
             std::strerror(ENOLCK) + ").",
         Raised::English, bloqueo},
        {"a file in use", "Could not use '" + ruta + "'; file already in use.", Raised::English, ruta},
        // the undo of a change cut short
        {"an undo without room",
         "Cannot open the database '" + ruta + "': a change cut short in it could not be undone (" +
             std::strerror(ENOSPC) + "); the database and its journal were left as they were.",
         Raised::English, ruta},
        {"a played journal kept",
         "The change cut short in the database '" + ruta + "' was undone, but its journal '" + ruta +
             "-journal' cannot be removed (" + std::strerror(EBUSY) + "); it is undone again at the next open.",
         Raised::English, ruta + "-journal"},
        {"a journal not set aside",
         "Cannot open the database '" + ruta + "': a change cut short in it did not fit it, and its journal '" + ruta +
             "-journal' cannot be set aside (" + std::strerror(EACCES) + ").",
         Raised::English, ruta + "-journal"},
        {"a journal that is no file",
         "Cannot open the database '" + ruta + "': '" + ruta +
             "-journal' beside it is not a file, so the change cut short in it cannot be undone; both were left as "
             "they are.",
         Raised::English, ruta + "-journal"},
        {"a NUL in a statement", "Syntax error in query expression: the text holds a NUL character.", Raised::English,
         ""},
        {"a date", "Syntax error in date in query expression '#2009-13-45#'.", Raised::English, "#2009-13-45#"},
        {"the disk", "Disk or network error: disk I/O error", Raised::English, "disk I/O error"},
        // raised in Spanish by the backup's table copy and its steps
        {"a backup's extra column",
         "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NUEVA'.", Raised::Spanish,
         "NUEVA"},
        {"a bracket in a name", "Nombre no válido: PERSONAS[1]", Raised::Spanish, "PERSONAS[1]"},
        {"no numbered name left", "No quedan nombres libres para las copias en '/DATOS/_BAK'.", Raised::Spanish,
         "/DATOS/_BAK"},
        {"a folder that cannot be read", "No se puede leer la carpeta '/RED/_TMPCS': " + std::string(std::strerror(EACCES)),
         Raised::Spanish, "/RED/_TMPCS"},
        {"another account's folder", "La carpeta '/RED/ANA_TMPCS' es de otra cuenta de usuario: no se usa.",
         Raised::Spanish, "/RED/ANA_TMPCS"},
        {"no temporary file", "No se pudo crear un fichero temporal.", Raised::Spanish, ""},
        {"a backup not there", "No se encuentra el fichero '/DATOS/COPIA.ZEV'.", Raised::Spanish, "/DATOS/COPIA.ZEV"},
        {"no report window", "No hay ventana de informe de la copia de seguridad.", Raised::Spanish, ""},
        {"no window to choose", "No hay ventana para elegir la copia de seguridad.", Raised::Spanish, ""},
        {"no window to save", "No hay ventana para elegir el fichero de la copia.", Raised::Spanish, ""},
        {"no converter", "No hay conversor de bases de datos.", Raised::Spanish, ""},
        {"a Null version", "Uso no válido de Null", Raised::Spanish, ""},
        {"a version in words", "No coinciden los tipos", Raised::Spanish, ""},
        // an INI value naming a folder, too long to be read whole, and the
        // installation's settings
        {"a folder too long in an INI file",
         "El valor de 'CarpetaRed' en '/prog/KOVEL09.INI' tiene 300 caracteres, y no puede pasar de 255: no se usa.",
         Raised::Spanish, "/prog/KOVEL09.INI"},
        {"a network installation without its folder",
         "La instalación en red de '/prog/KOVEL09.INI' no tiene carpeta de red (CarpetaRed está vacía): indique de "
         "nuevo el tipo de instalación.",
         Raised::Spanish, "/prog/KOVEL09.INI"},
        {"a folder too long to choose", "La carpeta '/red/x' tiene 260 caracteres, y no puede pasar de 255.",
         Raised::Spanish, "/red/x"},
        // the file functions' words for the system's errors
        {"a missing file", "File not found", Raised::English, ""},
        {"a missing folder", "Path not found", Raised::English, ""},
        {"a forbidden file", "Permission denied", Raised::English, ""},
        {"a file there", "File already exists", Raised::English, ""},
        {"a full disk", "Disk full", Raised::English, ""},
        {"a program started while ending", "Not started: the program is ending", Raised::English, ""},
        {"a file in the way", "Path/File access error", Raised::English, ""},
        {"the device", "Device I/O error", Raised::English, ""},
        {"a file without its program", "No association for file extension", Raised::English, ""},
        {"the print module's temporary file", "No se puede crear un fichero temporal", Raised::Spanish, ""},
    };
    // The run time's descriptions the program's libraries raise.
    for (const char* d :
         {"Invalid procedure call or argument", "Overflow", "Out of memory", "Subscript out of range",
          "Division by zero", "Type mismatch", "Index out of bounds", "Bad file name or number", "Input past end of file",
          "Bad record number", "Object variable or With block variable not set", "Object variable not set",
          "Invalid use of Null", "This key is already associated with an element of this collection",
          "Control array element does not exist", "Invalid property value", "Object required",
          "Object doesn't support this property or method", "Invalid picture", "Printer error", "Unknown error",
          "Access denied", "ActiveX component can't create object", "Element not found",
          "Key is not unique in collection", "Invalid Col value", "Invalid Row value",
          "Cannot remove last non-fixed row", "ImageList must be initialized before it can be used"})
        todos.push_back({"the run time", d, Raised::English, ""});
    todos.insert(todos.end(), formados.begin(), formados.end());
    // Every system error a file, folder, process or network step can meet,
    // alone and after a path.
    for (int e : {EPERM, ENOENT, ESRCH, EINTR, EIO, ENXIO, E2BIG, ENOEXEC, EBADF, ECHILD, EAGAIN, ENOMEM, EACCES,
                  EFAULT, EBUSY, EEXIST, EXDEV, ENODEV, ENOTDIR, EISDIR, EINVAL, ENFILE, EMFILE, ENOTTY, ETXTBSY,
                  EFBIG, ENOSPC, ESPIPE, EROFS, EMLINK, EPIPE, EDEADLK, ENAMETOOLONG, ENOLCK, ENOSYS, ENOTEMPTY,
                  ELOOP, EOVERFLOW, EILSEQ, ENOTSUP, EADDRINUSE, ENETDOWN, ENETUNREACH, ECONNABORTED, ECONNRESET,
                  ECONNREFUSED, ETIMEDOUT, EHOSTUNREACH, ESTALE, EDQUOT}) {
        todos.push_back({"errno " + std::to_string(e), std::strerror(e), Raised::English, ""});
        todos.push_back({"errno " + std::to_string(e) + " after a path", "'/DATOS/X.TXT': " + std::string(std::strerror(e)),
                         Raised::English, "'/DATOS/X.TXT'"});
    }
    for (const RaisedText& t : todos) expectWordedForTheUser(t);
}

// Every failure the INI files give, met for real where it can be (a missing
// folder, a folder in the file's place, a full or read-only disk, names and
// values an INI file cannot hold), and the rest as the writer raises them:
// worded whole, the file named and the reason in the user's language.
TEST(RunTimeTexts, EveryFailureOfTheIniFilesIsWordedForTheUser)
{
    namespace fs = std::filesystem;
    testing::ScratchFolder dir;
    std::vector<RaisedText> todos;
    const auto fallo = [&](const std::string& donde, const std::function<bool(std::string&)>& paso,
                           const std::string& nombrado) {
        std::string error;
        EXPECT_FALSE(paso(error)) << donde;
        todos.push_back({donde, error, Raised::English, nombrado});
    };
    const std::string ini = dir / "KOVEL09.INI";
    fallo("a missing folder", [&](std::string& e) { return ini::write(dir / "no/K.INI", "S", "K", "V",
                                                                      ini::NewFile::Normal, &e); },
          dir / "no");
    fs::create_directories(dir / "carpeta.ini");
    fallo("a folder in its place", [&](std::string& e) { return ini::write(dir / "carpeta.ini", "S", "K", "V",
                                                                           ini::NewFile::Normal, &e); },
          dir / "carpeta.ini");
    fs::create_directories(dir / ".BLOQUEO.INI.lock");
    fallo("a folder in its lock file's place", [&](std::string& e) {
        return ini::write(dir / "BLOQUEO.INI", "S", "K", "V", ini::NewFile::Normal, &e);
    }, dir / ".BLOQUEO.INI.lock");
    const std::string cp = "(Windows-1252)";
    for (const auto& [donde, seccion, clave, valor, nombrado] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>>{
             {"an empty key", "S", "", "V", ""},
             {"a line break", "S", "K", "a\nb", ""},
             {"a bracket in a section", "S]", "K", "V", ""},
             {"an equals sign in a key", "S", "K=", "V", ""},
             {"a section Windows-1252 cannot hold", "\xe4\xb8\xad", "K", "V", cp},
             {"a key Windows-1252 cannot hold", "S", "\xe4\xb8\xad", "V", cp},
             {"a value Windows-1252 cannot hold", "S", "K", "\xe4\xb8\xad", cp}})
        fallo(donde, [&](std::string& e) { return ini::write(ini, seccion, clave, valor, ini::NewFile::Normal, &e); },
              nombrado);
    testing::FullDisk disco(dir / "disco", 1 << 20);
    if (disco.usable()) {
        const std::string lleno = dir / "disco/KOVEL09.INI";
        ASSERT_TRUE(ini::write(lleno, "S", "K", "V"));
        disco.fill();
        fallo("a full disk", [&](std::string& e) { return ini::write(lleno, "S", "K", std::string(9000, 'x'),
                                                                     ini::NewFile::Normal, &e); },
              lleno);
        disco.release();
        ASSERT_TRUE(disco.makeReadOnly());
        fallo("a read-only disk, the file there", [&](std::string& e) {
            return ini::write(lleno, "S", "K", "W", ini::NewFile::Normal, &e);
        }, lleno);
    } else {
        std::cerr << "the full and read-only disks are left out: " << testing::kFullDiskSkipped << "\n";
    }
    // As raised where no test makes them happen.
    const std::string ruta = "/DATOS/KOVEL09.INI";
    for (const std::string& t :
         {"Cannot open \"" + ruta + "\": " + std::strerror(EACCES), "Cannot read \"" + ruta + "\": " + std::strerror(EIO),
          "Cannot lock \"" + ruta + "\": " + std::strerror(EROFS),
          "Cannot create \"" + ruta + "\": " + std::strerror(EROFS), "Cannot remove \"" + ruta + "\": " +
          std::strerror(EBUSY), "\"" + ruta + "\" is being written by another program",
          "Cannot write \"" + ruta + "\": its lock file \"/DATOS/.KOVEL09.INI.lock\" can be read but not written"})
        todos.push_back({"the INI writer", t, Raised::English, ruta});
    for (const RaisedText& t : todos) expectWordedForTheUser(t);
}

// Qt's application object takes the locale from the environment, and with
// it the C library's error texts would come in the system's language (a
// Basque program showing Spanish): the programs keep them in English, which
// the table words in the program's language; numbers keep their locale.
TEST(RunTimeTexts, TheSystemsErrorTextsAreRaisedInEnglishWhateverTheSystemsLanguage)
{
    testing::ScratchFolder dir;
    const std::string nombre = "es_ES.UTF-8";
    const std::string orden = "localedef -i es_ES -f UTF-8 '" + (dir / nombre) + "' >/dev/null 2>&1";
    testing::ScopedEnv ruta("LOCPATH", dir.path());
    if (std::system(orden.c_str()) != 0 || !std::setlocale(LC_ALL, nombre.c_str()))
        GTEST_SKIP() << "no Spanish locale can be made on this machine";
    const std::string enEspanol = std::strerror(ENOSPC);
    if (enEspanol == "No space left on device") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "the C library has no Spanish texts on this machine";
    }
    raiseSystemTextsInEnglish();
    EXPECT_EQ(std::string(std::strerror(ENOSPC)), "No space left on device");
    EXPECT_EQ(std::error_code(ENOSPC, std::generic_category()).message(), "No space left on device");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), nombre);
    EXPECT_EQ(runTimeTextForUser("Cannot write \"/D/K.INI\": " + std::string(std::strerror(ENOSPC)), true),
              "Ezin da \"/D/K.INI\" fitxategian idatzi: Ez dago lekurik gailuan");
    std::setlocale(LC_ALL, "C");
}

TEST(RunTimeTexts, TheTextsTheUserSeesAreTheseWords)
{
    struct TextoCaso {
        const char* raised;
        const char* spanish;
        const char* basque;
    };
    const TextoCaso casos[] = {
        {"You cannot add, change or delete a record because of a relationship with a record in another table.",
         "No se puede agregar, cambiar ni eliminar un registro porque está relacionado con un registro de otra tabla.",
         "Ezin da erregistro bat gehitu, aldatu edo ezabatu, beste taula bateko erregistro batekin erlazionatuta "
         "dagoelako."},
        {"The field 'DECLARACIONES.MODELO' cannot contain a Null value. Enter a value in this field.",
         "El campo 'DECLARACIONES.MODELO' no puede contener un valor nulo. Escriba un valor en este campo.",
         "'DECLARACIONES.MODELO' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."},
        {"La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NUEVA'.",
         "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'NUEVA'.",
         "INSERT INTO instrukzioak eremu-izen ezezagun hau dauka: 'NUEVA'."},
        {"Nombre no válido: A]B", "Nombre no válido: A]B", "Izen baliogabea: A]B"},
        // the VAL function's overflow reads as the run time's
        {"Desbordamiento", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
        // a text of another library that only begins with that word is its own
        {"Desbordamiento: el fichero es demasiado grande para calcular su resumen.",
         "Desbordamiento: el fichero es demasiado grande para calcular su resumen.",
         "Gainezkatzea: fitxategia handiegia da haren laburpena kalkulatzeko."},
        // the engine's words kept in a sentence of the user's language
        {"Database engine error: no such collation sequence: XYZ",
         "Error del motor de base de datos: no such collation sequence: XYZ",
         "Datu-basearen motorraren errorea: no such collation sequence: XYZ"},
        // a statement added after a text on its own lines stays
        {"The field 'T.A' cannot contain a Null value. Enter a value in this field.\r\n\r\nSQL=INSERT INTO T",
         "El campo 'T.A' no puede contener un valor nulo. Escriba un valor en este campo.\r\n\r\nSQL=INSERT INTO T",
         "'T.A' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan.\r\n\r\nSQL=INSERT INTO T"},
        // a text that goes on after one of the layer's is not that text
        {"Too few parameters. Expected 1. And more", "Too few parameters. Expected 1. And more",
         "Too few parameters. Expected 1. And more"},
        // the system's reasons, alone and in brackets
        {"Exec format error", "El archivo no tiene el formato de un programa",
         "Fitxategiak ez dauka programa baten formaturik"},
        {"Text file busy", "El archivo del programa está en uso", "Programaren fitxategia erabiltzen ari dira"},
        {"Cannot open the file '/D/W.MDB': its lock file '/D/W.ldb' cannot be created (Read-only file system).",
         "No se puede abrir el archivo '/D/W.MDB': no se puede crear su archivo de bloqueo '/D/W.ldb' (Sistema de "
         "archivos de solo lectura).",
         "Ezin da '/D/W.MDB' fitxategia ireki: ezin da haren '/D/W.ldb' blokeo-fitxategia sortu (Irakurtzeko soilik "
         "den fitxategi-sistema)."},
        // a raised text after a copy's source and target, worded with them
        {"Origen: /D/ZEV1.TMP\r\nDestino: /D/DEDIVE09.MDB\r\nError: Disk full",
         "Origen: /D/ZEV1.TMP\r\nDestino: /D/DEDIVE09.MDB\r\nError: El disco está lleno",
         "Jatorria: /D/ZEV1.TMP\r\nHelmuga: /D/DEDIVE09.MDB\r\nErrorea: Diskoa beteta dago"},
        {"Origen: /D/ZEV1.TMP\r\nDestino: /D/DEDIVE09.MDB\r\nError: Could not use '/D/DEDIVE09.MDB'; file already in use.",
         "Origen: /D/ZEV1.TMP\r\nDestino: /D/DEDIVE09.MDB\r\nError: No se pudo usar '/D/DEDIVE09.MDB': el archivo ya "
         "está en uso.",
         "Jatorria: /D/ZEV1.TMP\r\nHelmuga: /D/DEDIVE09.MDB\r\nErrorea: Ezin izan da '/D/DEDIVE09.MDB' erabili: "
         "fitxategia erabiltzen ari dira."},
        {"Origen: /D/A.TXT\r\nDestino: /D/B.TXT\r\nError: '/D/B.TXT': No space left on device",
         "Origen: /D/A.TXT\r\nDestino: /D/B.TXT\r\nError: '/D/B.TXT': No queda espacio en el dispositivo",
         "Jatorria: /D/A.TXT\r\nHelmuga: /D/B.TXT\r\nErrorea: '/D/B.TXT': Ez dago lekurik gailuan"},
        {"Origen: /D/A.TXT\r\nDestino: /D/B.TXT\r\nError: No se puede abrir el fichero",
         "Origen: /D/A.TXT\r\nDestino: /D/B.TXT\r\nError: No se puede abrir el fichero",
         "Jatorria: /D/A.TXT\r\nHelmuga: /D/B.TXT\r\nErrorea: Ezin da fitxategia ireki"},
        // the raised text first, the source and target after it
        {"Permission denied\r\nOrigen: /P/DEDIVE09VB.MDB\r\nDestino: /R/DEDIVE09.MDB",
         "Permiso denegado\r\nOrigen: /P/DEDIVE09VB.MDB\r\nDestino: /R/DEDIVE09.MDB",
         "Baimena ukatu da\r\nJatorria: /P/DEDIVE09VB.MDB\r\nHelmuga: /R/DEDIVE09.MDB"},
        // a path, the database layer's text on the line after it
        {"/D/DEDIVE09.MDB\r\nCould not use '/D/DEDIVE09.MDB'; file already in use.",
         "/D/DEDIVE09.MDB\r\nNo se pudo usar '/D/DEDIVE09.MDB': el archivo ya está en uso.",
         "/D/DEDIVE09.MDB\r\nEzin izan da '/D/DEDIVE09.MDB' erabili: fitxategia erabiltzen ari dira."},
        // a sentence and what it names on lines of their own
        {"No se encuentra la base de datos cuya versión desea consultar.\r\n\r\nBase de datos: /D/X.MDB",
         "No se encuentra la base de datos cuya versión desea consultar.\r\n\r\nBase de datos: /D/X.MDB",
         "Ez da aurkitzen bertsioa kontsultatu nahi duzun datu-basea.\r\n\r\nDatu-basea: /D/X.MDB"},
        // a system reason after a path in a sentence raised in Spanish
        {"No se puede abrir '/T/ZEVNET.TXT': Permission denied", "No se puede abrir '/T/ZEVNET.TXT': Permiso denegado",
         "Ezin da '/T/ZEVNET.TXT' ireki: Baimena ukatu da"},
        // the main program's failed start: the Basque program gives the
        // Basque form after the Spanish text
        {"No se pudo iniciar correctamente la carga de la aplicación 'BEZ.-2006-2010'.",
         "No se pudo iniciar correctamente la carga de la aplicación 'BEZ.-2006-2010'.",
         "No se pudo iniciar correctamente la carga de la aplicación 'BEZ.-2006-2010'.\n\nEzin izan da "
         "'BEZ.-2006-2010' aplikazioaren karga behar bezala hasi."},
        // the attached documents' copy kept aside, or that could not be
        {"La base de datos de documentos anexos '/D/_DA/ZE09.MDB' está incompleta o dañada. Se ha guardado aparte tal "
         "como estaba, en '/D/_DA/ZE09.MDB.AVERIADA', y se hace una nueva en su lugar.",
         "La base de datos de documentos anexos '/D/_DA/ZE09.MDB' está incompleta o dañada. Se ha guardado aparte tal "
         "como estaba, en '/D/_DA/ZE09.MDB.AVERIADA', y se hace una nueva en su lugar.",
         "Dokumentu erantsien '/D/_DA/ZE09.MDB' datu-basea osatu gabe edo hondatuta dago. Zegoen bezala gorde da "
         "aparte, '/D/_DA/ZE09.MDB.AVERIADA' fitxategian, eta berri bat egiten da haren ordez."},
        {"La base de datos de documentos anexos '/D/_DA/ZE09.MDB' está incompleta o dañada, y no se ha podido guardar "
         "aparte para hacer una nueva: Permission denied",
         "La base de datos de documentos anexos '/D/_DA/ZE09.MDB' está incompleta o dañada, y no se ha podido guardar "
         "aparte para hacer una nueva: Permiso denegado",
         "Dokumentu erantsien '/D/_DA/ZE09.MDB' datu-basea osatu gabe edo hondatuta dago, eta ezin izan da aparte "
         "gorde berri bat egiteko: Baimena ukatu da"},
    };
    for (const TextoCaso& c : casos) {
        EXPECT_EQ(runTimeTextForUser(c.raised, false), c.spanish) << c.raised;
        EXPECT_EQ(runTimeTextForUser(c.raised, true), c.basque) << c.raised;
    }
}

// ---------------------------------------------------------------------------
// The texts the internet file's generation, its format and parameters, the
// file mark and the database conversion raise or show, read from their
// sources as a box gets them (a name in place of each part the code adds),
// and the lines around a raised text that the copies' boxes build: in
// Basque none is left in the language it was raised in.

// What stands in a text for the names and details the code adds.
const std::string kDetalle = "/D/X.TMP";

// Where the string or character literal that opens at `i` closes.
std::size_t finLiteral(const std::string& code, std::size_t i)
{
    const char comilla = code[i];
    for (++i; i < code.size() && code[i] != comilla; ++i)
        if (code[i] == '\\') ++i;
    return i;
}

// The source with its comments taken out, its strings kept.
std::string sinComentarios(const std::string& code)
{
    std::string r;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            const std::size_t inicio = i;
            i = finLiteral(code, i);
            r += code.substr(inicio, i - inicio + 1);
        } else if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i) - 1;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i) + 1;
        } else {
            r += c;
        }
    }
    return r;
}

// Where the expression that begins at `from` ends: the first ',', ')', ';'
// or '}' outside brackets and quotes.
std::size_t finExpresion(const std::string& code, std::size_t from)
{
    int nivel = 0;
    for (std::size_t i = from; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            i = finLiteral(code, i);
        } else if (c == '(' || c == '[' || c == '{') {
            ++nivel;
        } else if (c == ')' || c == ']' || c == '}' || c == ',' || c == ';') {
            if (nivel == 0) return i;
            if (c != ',' && c != ';') --nivel;
        }
    }
    return code.size();
}

// The positions in `expr` of `c` outside brackets and quotes (':' not
// taken from a "::").
std::vector<std::size_t> fuera(const std::string& expr, char buscado)
{
    std::vector<std::size_t> r;
    int nivel = 0;
    for (std::size_t i = 0; i < expr.size(); ++i) {
        const char c = expr[i];
        if (c == '"' || c == '\'') {
            i = finLiteral(expr, i);
        } else if (c == '(' || c == '[' || c == '{') {
            ++nivel;
        } else if (c == ')' || c == ']' || c == '}') {
            --nivel;
        } else if (c == ':' && expr.compare(i, 2, "::") == 0) {
            ++i;
        } else if (c == buscado && nivel == 0) {
            r.push_back(i);
        }
    }
    return r;
}

// One or more string literals one after another, joined and unescaped.
std::string literales(const std::string& pieza)
{
    std::string r;
    for (std::size_t i = 0; i < pieza.size(); ++i) {
        if (pieza[i] != '"') continue;
        for (++i; i < pieza.size() && pieza[i] != '"'; ++i) {
            if (pieza[i] != '\\') {
                r += pieza[i];
                continue;
            }
            const char e = pieza[++i];
            r += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
    }
    return r;
}

// The texts an expression gives (both branches of a choice): its literals
// joined, kDetalle in place of every other part; what a wrapping call
// (`std::string(...)`, the lost-folder wording) holds is taken as it is.
std::vector<std::string> textosDe(const std::string& expresion)
{
    const std::string expr = kovel::text::trimBlanks(expresion);
    const std::vector<std::size_t> preguntas = fuera(expr, '?');
    if (!preguntas.empty()) {
        const std::size_t q = preguntas.front();
        std::size_t dos = std::string::npos;
        for (std::size_t p : fuera(expr, ':'))
            if (p > q) {
                dos = p;
                break;
            }
        std::vector<std::string> r = textosDe(expr.substr(q + 1, dos - q - 1));
        for (std::string& t : textosDe(expr.substr(dos + 1))) r.push_back(std::move(t));
        return r;
    }
    std::string texto;
    std::size_t desde = 0;
    std::vector<std::size_t> mases = fuera(expr, '+');
    mases.push_back(expr.size());
    for (std::size_t hasta : mases) {
        const std::string pieza = kovel::text::trimBlanks(expr.substr(desde, hasta - desde));
        desde = hasta + 1;
        if (!pieza.empty() && pieza.front() == '"') {
            texto += literales(pieza);
            continue;
        }
        bool envuelto = false;
        for (const char* envoltorio : {"std::string(", "tempFileFailure("}) {
            const std::size_t p = pieza.find(envoltorio);
            if (p == std::string::npos || pieza.back() != ')' || pieza.find('(') != p + std::strlen(envoltorio) - 1)
                continue;
            const std::vector<std::string> dentro =
                textosDe(pieza.substr(p + std::strlen(envoltorio), pieza.size() - p - std::strlen(envoltorio) - 1));
            texto += dentro.empty() ? kDetalle : dentro.front();
            envuelto = true;
            break;
        }
        if (!envuelto) texto += kDetalle;
    }
    return {texto};
}

// Every text the source raises or shows: the text argument of each error
// raised, box shown or step failed, what each function returns or gives
// back as its error text.
std::vector<std::string> textosDelFuente(const std::string& fuente)
{
    const std::string code = sinComentarios(fuente);
    std::vector<std::string> expresiones;
    for (const char* llamada :
         {"RuntimeError(", "showInformation(", "showPlain(", "showMessage(", ".fail(", "tempFileFailure("}) {
        for (std::size_t p = code.find(llamada); p != std::string::npos; p = code.find(llamada, p + 1)) {
            // The last argument is the text.
            std::size_t desde = p + std::strlen(llamada), fin = finExpresion(code, desde);
            while (fin < code.size() && code[fin] == ',') {
                desde = fin + 1;
                fin = finExpresion(code, desde);
            }
            expresiones.push_back(code.substr(desde, fin - desde));
        }
    }
    for (const char* asignado : {"return ", "p_strError = "}) {
        for (std::size_t p = code.find(asignado); p != std::string::npos; p = code.find(asignado, p + 1)) {
            const bool palabra = p == 0 || !(std::isalnum(static_cast<unsigned char>(code[p - 1])) || code[p - 1] == '_');
            if (!palabra) continue;
            const std::size_t desde = p + std::strlen(asignado);
            expresiones.push_back(code.substr(desde, finExpresion(code, desde) - desde));
        }
    }
    std::vector<std::string> textos;
    for (const std::string& e : expresiones)
        for (std::string& t : textosDe(e))
            if (!words(t, kDetalle).empty()) textos.push_back(std::move(t));
    return textos;
}

TEST(RunTimeTexts, TheTextsThePrintSupportTheFileMarkAndTheConversionRaiseReachTheUserInBasque)
{
    const struct {
        const char* fuente;
        bool soloCopias;   // only its copies' boxes, source, target and error
    } fuentes[] = {
        {"src/print-support/generacion_fichero.cpp", false}, {"src/print-support/cls_gestor_xml.cpp", false},
        {"src/print-support/gmi/gestor_parametros.cpp", false}, {"src/digest/cls_md5.cpp", false},
        {"src/digest/cls_zev_md5.cpp", false},                  {"src/digest/cls_fic_temporal.cpp", false},
        {"src/backup/conversion_bd.cpp", false},                {"src/print-module/core/cls_main.cpp", true},
        {"src/main-program/startup/actualizador_bd.cpp", true}, {"src/main-program/startup/conf_instalacion.cpp", true},
    };
    std::size_t vistos = 0;
    for (const auto& f : fuentes) {
        std::ifstream in(std::string(KOVEL_SOURCE_DIR) + "/" + f.fuente);
        ASSERT_TRUE(in) << f.fuente;
        std::stringstream codigo;
        codigo << in.rdbuf();
        for (const std::string& t : textosDelFuente(codigo.str())) {
            if (f.soloCopias && t.find("Origen: ") == std::string::npos) continue;
            ++vistos;
            const bool ingles = runTimeTextForUser(t, false) != t;
            expectWordedForTheUser({f.fuente, t, ingles ? Raised::English : Raised::Spanish,
                                    t.find(kDetalle) != std::string::npos ? kDetalle : ""});
        }
    }
    // The sources were read: each text of them found.
    EXPECT_GE(vistos, 60u) << vistos;
}

} // namespace
} // namespace kovel
