/*
 * Takes clsGestor_XML from a format table to the finished internet file and checks the text
 * written, the error codes, the message boxes and the files left behind. The usual path is to load
 * a format, fix the clock and the copy's path, set the size limit and the page section's name, add
 * declarations and then generate. The fixture gives each test its own folders and key through
 * environment variables, and records message boxes instead of showing them. Page-record files are
 * consumed by a successful generation, so tests that generate again write them again.
 */
#include "build_paths.h"
#include "print-support/cls_gestor_xml.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

using namespace kovel;
using namespace kovel::testing;

namespace {

// The key has 22 characters. The worked example pads it with 42 spaces to fill one 64-byte block,
// so a key of another length needs another padding there.
const char* kClave = "CLAVEDEPRUEBAKOVEL0043";

// All columns but ORDEN are text, so counters and flags reach the loader as text and can hold
// values such as 'zz'. Columns that an INSERT leaves out are NULL.
const char* kEsquema = R"(
CREATE TABLE F (ORDEN INTEGER PRIMARY KEY, TIPO_REG TEXT, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT, OBJETO TEXT,
                PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, LONGITUD TEXT, TABLA TEXT, FTO TEXT,
                BILING TEXT, GENERABLE TEXT);
)";

// The worked example's format: RC, R0 (CAMPO1), RI (CAMPO2), RP303 (CAMPO3 printable and processed, CAMPO4 neither).
const char* kFormatoEjemplo = R"(
INSERT INTO F (ORDEN, TIPO_REG, NOMBRE, CONTADOR, TRATABLE, IMPRIMIBLE) VALUES
 (1, 'RC', 'FCREAC', '', '', ''), (2, 'RC', 'HCREAC', '', '', ''), (3, 'RC', 'HASH', '', '', ''),
 (4, 'R0', 'CAMPO1', '1', '', ''), (5, 'RI', 'CAMPO2', '2', '', ''),
 (6, 'RP303', 'CAMPO3', '3', 'S', 'S'), (7, 'RP303', 'CAMPO4', '4', 'N', 'N');
)";

// A digest computed by Qt, apart from the code under test, in upper-case hexadecimal as the mark
// is written.
std::string md5Rfc(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toUpper()
        .toStdString();
}

// The number is the CONTADOR of the element that takes the value: {3, "150,25"} is stored as K_3
// and fills CAMPO3, whose CONTADOR is 3.
CollectionPtr valores(std::initializer_list<std::pair<int, std::string>> pares)
{
    auto c = Collection::create();
    for (const auto& [k, v] : pares)
        c->add(Value(v), "K_" + std::to_string(k));
    return c;
}

// These records have no key, so only their order identifies them.
CollectionPtr registros(std::initializer_list<std::string> lineas)
{
    auto c = Collection::create();
    for (const auto& l : lineas)
        c->add(Value(l));
    return c;
}

// Splits at CR LF and keeps empty lines between others. A line end that closes the text adds no
// empty last line: "a\r\nb\r\n" gives two lines, and so does "a\r\nb".
std::vector<std::string> lineasDe(const std::string& texto)
{
    std::vector<std::string> r;
    std::size_t p = 0;
    while (p < texto.size()) {
        const auto q = texto.find("\r\n", p);
        if (q == std::string::npos) {
            r.push_back(texto.substr(p));
            break;
        }
        r.push_back(texto.substr(p, q - p));
        p = q + 2;
    }
    return r;
}

// Runs a shell command and returns its standard output byte for byte, so that an unpacked file can
// be compared with the copy.
std::string salidaDe(const std::string& orden)
{
    std::string r;
    std::FILE* p = ::popen(orden.c_str(), "r");
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0)
        r.append(b, n);
    ::pclose(p);
    return r;
}

class GestorXML : public ::testing::Test {
protected:
    // Has to be declared before the ScopedEnv members: members are initialised in order of
    // declaration, and mk() already uses this folder in their initialisers.
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    ScopedEnv tmp{"TMPDIR", mk("tmp")};
    ScopedEnv datos{"KOVEL_DATA_DIR", mk("data")};
    ScopedEnv win{"KOVEL_WINDOWS_DIR", mk("windows")};
    ScopedEnv clave{"KOVEL_ZEV_KEY", std::string(kClave)};

    // Numbers the database files f1.db, f2.db and so on, so that a test loading several formats
    // gets a new file for each.
    int m_bases = 0;

    // Returns the path it has just created, so that a member initialiser can make the folder and
    // point a variable at it in one step.
    std::string mk(const std::string& n)
    {
        files::createFolder(dir / n, true);
        return dir / n;
    }

    std::shared_ptr<db::Database> formato(const std::string& filas)
    {
        auto db = makeDatabase(dir / ("f" + std::to_string(++m_bases) + ".db"), kEsquema);
        run(*db, filas);
        return db;
    }

    // Ends every line, the last one too, with CR LF; an empty list would give an empty file.
    std::string paginas(const std::string& nombre, const std::vector<std::string>& lineas)
    {
        std::string t;
        for (const auto& l : lineas)
            t += l + "\r\n";
        return dir.write(nombre, t);
    }

    // The creation date and time go into the file, so a fixed clock is what makes its text and
    // length repeatable. The time is given in seconds since midnight: 36000 + 900 + 30 = 36930 for
    // 10:15:30.
    void fijarReloj(clsGestor_XML& g)
    {
        g.reloj = [] {
            const auto d = Date::fromYmd(2010, 4, 15).value();
            return Date::fromSerialDay(d.serialDay(), 10 * 3600 + 15 * 60 + 30);
        };
        // The unpacked copy goes into the test's own data folder, where the tests read it back.
        g.strZEVNET = dir / "data/ZEVNET.TXT";
    }

    // Two declarations of the worked example.
    void ejemplo(clsGestor_XML& g)
    {
        // ASSERT_TRUE leaves the function with a plain return, so this helper has to return void.
        ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
        fijarReloj(g);
        g.lngMaxTamaño = 2000000;
        // Has to match a TIPO_REG of the loaded format, here RP303, whose elements are written for
        // each declaration.
        g.strNomRegistroP = "RP303";
        const std::string importes[2] = {"150,25", "80,00"};
        for (int i = 1; i <= 2; ++i) {
            // Declaration 1 gets the file pag1 with REFERENCIA='1' and VALOR='150,25', and the
            // barcode record CB1-0001; declaration 2 gets pag2, '80,00' and CB2-0002.
            const std::string pag = paginas("pag" + std::to_string(i),
                                            {"DOC: REFERENCIA='" + std::to_string(i) + "'",
                                             "PAG: COD_PAGINA='303A' GRUPO='1'",
                                             "CAM: PX='10' PY='20' VALOR='" + importes[i - 1] + "'"});
            g.AddDeclaracion(valores({{2, "303"}, {3, importes[i - 1]}, {4, ""}}), Collection::create(),
                             registros({"CB" + std::to_string(i) + "-000" + std::to_string(i)}), false, pag, 1);
        }
    }
};

} // namespace

TEST_F(GestorXML, WorkedExampleLineForLineWithItsMarkZipAndCopy)
{
    clsGestor_XML g;
    ejemplo(g);
    const std::string net = dir / "NET.TXT";
    // The value with number 1 fills CAMPO1 of the R0 section. The flag false joins pages of one
    // group, 2 is the number of declarations the caller reports, and the last flag asks for a zip.
    ASSERT_TRUE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true)) << g.strCodigoError;
    EXPECT_TRUE(boxes.boxes().empty());

    const std::string copia = readFile(g.strZEVNET);
    std::string golden = readFile(std::string(KOVEL_SOURCE_DIR) + "/src/print-support/tests/golden/envio_ejemplo.txt");
    const auto lineas = lineasDe(copia);
    // Six lines come before the body, 43 belong to it (7 to 49) and one closes the file.
    ASSERT_EQ(lineas.size(), 50u);
    // The body as the body file held it: lines 7 to 49, no line end after 49.
    std::string cuerpo;
    for (int i = 6; i < 49; ++i)
        cuerpo += lineas[static_cast<std::size_t>(i)] + (i < 48 ? "\r\n" : "");
    // Its length mod 64 lies where the keyed mark equals the plain digest of
    // key block + body, so an independent digest checks it.
    ASSERT_GE(cuerpo.size() % 64, 1u);
    // MD5 closes its input with one byte and an 8-byte length. A remainder of up to 55 leaves room
    // for both in the same block: 55 + 1 + 8 = 64.
    ASSERT_LE(cuerpo.size() % 64, 55u);
    // 22 key characters and 42 spaces make 64 bytes, so the body starts exactly at the second
    // block.
    const std::string hash = md5Rfc(std::string(kClave) + std::string(42, ' ') + cuerpo);
    // The expected file holds a placeholder of six characters for the mark, because the mark
    // depends on the key used here.
    golden.replace(golden.find("{HASH}"), 6, hash);
    EXPECT_EQ(copia, golden);
    // Only the owner may read or write the copy.
    EXPECT_EQ(fileMode(g.strZEVNET), 0600u);

    EXPECT_EQ(std::system(("unzip -tq '" + net + "' >/dev/null").c_str()), 0);
    const std::string lista = salidaDe("unzip -Z1 '" + net + "'");
    // The archive must hold a single entry, named after the internet file with its dot turned into
    // an underscore.
    EXPECT_EQ(std::count(lista.begin(), lista.end(), '\n'), 1) << lista;
    EXPECT_EQ(lista, "NET_TXT.tmp\n");
    // The packed text equals the copy, its mark included.
    EXPECT_EQ(salidaDe("unzip -p '" + net + "'"), copia);

    // The page-record files are gone, the body and finished text too.
    EXPECT_FALSE(files::exists(dir / "pag1"));
    EXPECT_FALSE(files::exists(dir / "tmp/NET_TXT.tmp"));
}

// Without the zip library the filing file is not made: the message names the
// library and why, and no file is left at the path.
TEST_F(GestorXML, WithoutTheZipLibraryThereIsNoNetFile)
{
    clsGestor_XML g;
    ejemplo(g);
    const std::string net = dir / "NET.TXT";
    // Names a library that the loader will not find. It is set once the declarations are in, so
    // that only the packing meets it.
    ScopedEnv otra("KOVEL_LIBZIP", std::string("libkovel-sin-zip.so.4"));
    EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Crear Fichero");
    const std::string texto = boxes.boxes()[0].text;
    // rfind with position 0 matches at the start only, which makes it a prefix test. The loader's
    // own reason follows the colon and differs between systems, so it is not compared.
    EXPECT_EQ(texto.rfind("Error al comprimir fichero\r\n\r\nNo se pudo cargar la biblioteca de archivos zip "
                          "libkovel-sin-zip.so.4: ",
                          0),
              0u)
        << texto;
    EXPECT_FALSE(files::exists(net));
    // The finished text made for packing must go on a failure too, not only after a success.
    EXPECT_FALSE(files::exists(dir / "tmp/NET_TXT.tmp"));
}

// On a full disk where the filing file goes, it is not made: the one box
// names the file and the lack of room (pictured as the Spanish and the
// Basque program show it), and no file is left at the path.
TEST_F(GestorXML, AFullDiskForTheNetFileNamesItAndTheLackOfRoom)
{
    FullDisk disco(dir / "lleno", 1 << 20);
    if (!disco.usable()) GTEST_SKIP() << kFullDiskSkipped;
    clsGestor_XML g;
    ejemplo(g);
    const std::string net = disco.folder() + "/NET.TXT";
    // Filled only now, and the example's own files lie outside this disk, so the first write to
    // meet the lack of room is that of the internet file.
    disco.fill();
    EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Crear Fichero");
    EXPECT_EQ(boxes.boxes()[0].text, "Error al comprimir fichero\r\n\r\nDisk full: '" + net + "'");
    EXPECT_FALSE(files::exists(net));
    EXPECT_TRUE(saveMessageBoxPicture(boxes.boxes()[0], "C", "fichero_internet_disco_lleno_C"));
    EXPECT_TRUE(saveMessageBoxPicture(boxes.boxes()[0], "E", "fichero_internet_disco_lleno_E"));
}

// The internet file goes to the data folder's "Zerbinet", held as the
// PDFs of the same folder are: a folder that shows itself open to all (as
// every folder of an exFAT or NTFS disk through FUSE does) takes it, as
// before the archive's folder was held.
TEST_F(GestorXML, TheNetFileIsWrittenInAFolderOpenToAllAsTheDataFoldersOtherOutputsAre)
{
    clsGestor_XML g;
    ejemplo(g);
    const std::string carpeta = dir / "Zerbinet";
    std::filesystem::create_directories(carpeta);
    ::chmod(carpeta.c_str(), 0777);
    const std::string net = carpeta + "/2010T03i12345678.303";
    // The box text is added to the message only if there is a box, since the list is empty when
    // the call fails silently.
    ASSERT_TRUE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true))
        << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(files::exists(net));
}

// An internet file whose name the system takes is written whole, however
// long (its temporary is shortened, never the name); one that cannot be
// made under its name is told as such, never as a failure to compress.
TEST_F(GestorXML, ALongNetFileNameIsWrittenWholeAndANameThatCannotBeMadeIsNotToldAsCompressing)
{
    // The long names take 250 and 251 bytes; in UTF-8 Ñ and ñ are two bytes each. With the usual
    // limit of 255 bytes for a name, only a few are left for a temporary's suffix. The third case
    // names a folder that does not exist.
    const struct {
        std::string nombre;
        bool hecho;
    } casos[] = {
        {std::string(246, 'N') + ".303", true},
        {"Ñ" + std::string(243, 'n') + "ñ.303", true},
        {"no-existe/NET.TXT", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.size());
        // Boxes pile up over the cases, and the counts below are meant for one case alone.
        boxes.clear();
        clsGestor_XML g;
        ejemplo(g);
        const std::string net = dir / c.nombre;
        EXPECT_EQ(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true), c.hecho);
        EXPECT_EQ(files::exists(net), c.hecho);
        if (c.hecho) {
            // The streamed part is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const std::string texto = boxes.boxes()[0].text;
        EXPECT_EQ(texto.rfind("No se pudo crear '" + net + "'.\r\n\r\n", 0), 0u) << texto;
        // The cause here is the name, so the message must not speak of compressing.
        EXPECT_EQ(texto.find("comprimir"), std::string::npos) << texto;
    }
}

TEST_F(GestorXML, WithoutPackingTheNetFileEqualsTheCopy)
{
    clsGestor_XML g;
    ejemplo(g);
    const std::string net = dir / "NET.TXT";
    ASSERT_TRUE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, false));
    // With packing off, the internet file is the finished text itself, equal to the copy byte for
    // byte.
    EXPECT_EQ(readFile(net), readFile(g.strZEVNET));
}

TEST_F(GestorXML, DeclarationLimitAndSizeLimit)
{
    // The number of declarations is limited to 100: the hundredth is still accepted, one more
    // gives E1.
    for (int n : {100, 101}) {
        clsGestor_XML g;
        ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
        fijarReloj(g);
        // Set far above what these declarations take, so that only their number can be refused.
        g.lngMaxTamaño = 100000000;
        g.strNomRegistroP = "RP303";
        for (int i = 0; i < n; ++i)
            g.AddDeclaracion(valores({{2, "303"}, {3, "1"}, {4, ""}}), nullptr, registros({"X"}), false, "", 1);
        const std::string net = dir / ("NET" + std::to_string(n) + ".TXT");
        // The path is kept before generating, so that the removal of the accumulated declarations
        // can be checked afterwards.
        const std::string acumulacion = g.strFicheroDeclaraciones();
        const bool ok = g.booGenerarFichero(net, valores({{1, "x"}}), false, n, false);
        if (n == 100) {
            EXPECT_TRUE(ok) << g.strCodigoError;
            EXPECT_NE(readFile(net).find("<RD NUMERO='100'>"), std::string::npos);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(g.strCodigoError, "E1");
            EXPECT_FALSE(files::exists(net));
            EXPECT_FALSE(files::exists(acumulacion));
        }
    }

    clsGestor_XML medida;
    ejemplo(medida);
    const std::string net = dir / "MEDIDA.TXT";
    ASSERT_TRUE(medida.booGenerarFichero(net, valores({{1, "2"}}), false, 2, false));
    const auto tamano = files::fileLength(net).value();
    // The same example under the fixed clock has the same length each time. A limit equal to that
    // length passes, and one byte less gives E2.
    for (const std::int64_t limite : {tamano, tamano - 1}) {
        clsGestor_XML g;
        ejemplo(g);
        g.lngMaxTamaño = static_cast<std::int32_t>(limite);
        const std::string f = dir / "LIMITE.TXT";
        const bool ok = g.booGenerarFichero(f, valores({{1, "2"}}), false, 2, false);
        EXPECT_EQ(ok, limite == tamano);
        // Both passes write to the same path. The second must therefore also remove the file that
        // the first one left there.
        EXPECT_EQ(files::exists(f), limite == tamano);
        EXPECT_EQ(g.strCodigoError, limite == tamano ? "" : "E2");
        EXPECT_TRUE(files::exists(g.strZEVNET));
    }
}

TEST_F(GestorXML, PageRecordCountsAndEmptyFilesGiveE3)
{
    // Two files for three declarations reported: no IMPRESOS, an empty line before </ENVIO>.
    {
        clsGestor_XML g;
        ejemplo(g);
        const std::string net = dir / "E3A.TXT";
        // Three declarations are reported but only two page-record files were added. The result is
        // false with E3, yet the file is written without its IMPRESOS part and the page-record
        // files stay on disk.
        EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 3, false));
        EXPECT_EQ(g.strCodigoError, "E3");
        const std::string t = readFile(net);
        EXPECT_EQ(t.find("<IMPRESOS>"), std::string::npos);
        EXPECT_NE(t.find("</DATOS>\r\n\r\n</ENVIO>\r\n"), std::string::npos);
        EXPECT_TRUE(files::exists(dir / "pag1"));
    }
    // An empty page-record file: E3, the other file still written.
    {
        clsGestor_XML g;
        ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
        fijarReloj(g);
        g.strNomRegistroP = "RP303";
        g.lngMaxTamaño = 2000000;
        // The empty file belongs to the first declaration. It still takes number 1, so the second
        // file's record appears as REG NAME='2' right after the opening of IMPRESOS.
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({"X"}), false, dir.write("vacio", ""), 1);
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({"Y"}), false,
                         paginas("p2", {"DOC: R='2'", "PAG: GRUPO='1'"}), 1);
        const std::string net = dir / "E3B.TXT";
        EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, false));
        EXPECT_EQ(g.strCodigoError, "E3");
        const std::string t = readFile(net);
        EXPECT_NE(t.find("<IMPRESOS>\r\n<REG NAME='2'>\r\n<SUBREG ORDEN='1'>DOC: R='2'</SUBREG>"), std::string::npos);
        // The file that could be used is consumed even though the call as a whole returns false.
        EXPECT_FALSE(files::exists(dir / "p2"));
    }
}

TEST_F(GestorXML, GroupsOfPagesAndOneRegPerPage)
{
    // Groups are compared without case or outer spaces, so 'a' and 'A ' are one group and 'b'
    // starts another.
    const std::vector<std::string> fichero = {"DOC: R='1'", "PAG: GRUPO='a'", "CAM: V='1'", "PAG: GRUPO='A '",
                                              "CAM: V='2'", "PAG: GRUPO='b'", "CAM: V='3'"};
    // The format, the declarations and the page files are set up afresh in each pass, because the
    // first generation consumes the files.
    for (bool porPagina : {false, true}) {
        clsGestor_XML g;
        ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
        fijarReloj(g);
        g.strNomRegistroP = "RP303";
        g.lngMaxTamaño = 2000000;
        // A PAG line before any DOC line, in the first file.
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({}), false,
                         paginas("q1", {"PAG: GRUPO='x'"}), 1);
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({}), false, paginas("q2", fichero), 1);
        const std::string net = dir / "G.TXT";
        ASSERT_TRUE(g.booGenerarFichero(net, valores({{1, "2"}}), porPagina, 2, false));
        const std::string t = readFile(net);
        const std::string impresos = t.substr(t.find("<IMPRESOS>"));
        if (!porPagina) {
            // REG numbers run on from one file to the next. The page without a DOC line gets an
            // empty first SUBREG. The pages 'a' and 'A ' share REG 2, and 'b' opens REG 3, which
            // repeats the DOC line so that each REG is complete in itself.
            EXPECT_EQ(impresos,
                      "<IMPRESOS>\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'></SUBREG>\r\n<SUBREG ORDEN='2'>PAG: GRUPO='x'</SUBREG>\r\n</REG>\r\n"
                      "<REG NAME='2'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n<SUBREG ORDEN='2'>PAG: GRUPO='a'</SUBREG>\r\n"
                      "<SUBREG ORDEN='3'>CAM: V='1'</SUBREG>\r\n<SUBREG ORDEN='4'>PAG: GRUPO='A '</SUBREG>\r\n"
                      "<SUBREG ORDEN='5'>CAM: V='2'</SUBREG>\r\n</REG>\r\n<REG NAME='3'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n"
                      "<SUBREG ORDEN='2'>PAG: GRUPO='b'</SUBREG>\r\n<SUBREG ORDEN='3'>CAM: V='3'</SUBREG>\r\n</REG>\r\n</IMPRESOS>\r\n"
                      "</ENVIO>\r\n");
        } else {
            // With one REG per page equal groups are no longer joined: 'a', 'A ' and 'b' get
            // numbers 1, 2 and 3, each with its own DOC line.
            EXPECT_NE(impresos.find("<REG NAME='1'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n<SUBREG ORDEN='2'>PAG: GRUPO='a'"),
                      std::string::npos);
            EXPECT_NE(impresos.find("<REG NAME='2'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n<SUBREG ORDEN='2'>PAG: GRUPO='A '"),
                      std::string::npos);
            EXPECT_NE(impresos.find("<REG NAME='3'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n<SUBREG ORDEN='2'>PAG: GRUPO='b'"),
                      std::string::npos);
        }
    }
}

TEST_F(GestorXML, FormatLoadingRunsConversionsAndGroups)
{
    clsGestor_XML g;
    EXPECT_TRUE(g.booCargarFormato(formato(R"(
INSERT INTO F (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, TRATABLE, GENERABLE, TABLA, FTO) VALUES
 (1, '', 'X', '', '', '', '', '', ''),
 (2, 'RC', 'a', '12', ' Abc ', 's', '', '', ''), (3, 'RC', 'b', 'zz', '', 'SI', 'NO', '', ''),
 (4, 'R0', 'c', '', '', '', 'n', '', ''), (5, ' rp303 ', 'nif', '', '', '', '', '', ''),
 (6, 'RP303', 'E', '1', '', '', '', 'entidad', '00'), (7, 'RP303', 'F', '2', '', '', '', '', '');
)"), "F"));
    // The row without TIPO_REG is passed over and loading still succeeds. The key ' rp303 ' is
    // trimmed and put in upper case, so its row joins the RP303 run that follows.
    EXPECT_EQ(g.seccionesCargadas(), (std::vector<std::string>{"RC", "R0", "RP303"}));
    const auto& rc = *g.seccion("RC");
    EXPECT_EQ(rc[0].strNombre, "A");
    EXPECT_EQ(rc[0].lngContador, 12);
    // A default value loses its outer spaces but keeps its case, unlike the name, which goes to
    // upper case.
    EXPECT_EQ(rc[0].strVDefecto, "Abc");
    EXPECT_TRUE(rc[0].booTratable);
    EXPECT_TRUE(rc[0].booGenerable);
    // A CONTADOR that is not a number, here 'zz', counts as 0.
    EXPECT_EQ(rc[1].lngContador, 0);
    // Only S, in either case, turns this flag on; 'SI' does not.
    EXPECT_FALSE(rc[1].booTratable);
    // Only N, in either case, turns this one off: 'NO' and an empty value leave the element
    // generable, while 'n' in section R0 does not.
    EXPECT_TRUE(rc[1].booGenerable);
    EXPECT_FALSE((*g.seccion("R0"))[0].booGenerable);
    EXPECT_EQ((*g.seccion("RP303"))[0].strNombre, "NIF");

    // A repeated run is refused.
    clsGestor_XML h;
    EXPECT_FALSE(h.booCargarFormato(formato(R"(
INSERT INTO F (ORDEN, TIPO_REG, NOMBRE) VALUES (1, 'RI', 'A'), (2, 'RP303', 'B'), (3, 'RI', 'C');
)"), "F"));
    // The RI run that comes back after RP303 is refused, and the first run keeps its one row
    // instead of growing.
    EXPECT_EQ(h.seccion("RI")->size(), 1u);
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().title, "booCargarFormato");
}

TEST_F(GestorXML, TableRowsNumberedAndMissingValuesAndUnsafeValues)
{
    clsGestor_XML g;
    ASSERT_TRUE(g.booCargarFormato(formato(R"(
INSERT INTO F (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, TRATABLE, IMPRIMIBLE, TABLA, FTO) VALUES
 (1, 'RC', 'FCREAC', '', '', '', '', '', ''), (2, 'RC', 'HCREAC', '', '', '', '', '', ''), (3, 'RC', 'HASH', '', '', '', '', '', ''),
 (4, 'R0', 'A', '1', '', '', '', '', ''), (5, 'RI', 'B', '9', '', '', '', '', ''), (6, 'RI', 'W', '', 'v', '', '', '', ''),
 (7, 'RP353', 'A', '1', '', 'S', 'N', '', ''), (8, 'RP353', 'E', '1', '', '', '', 'ENTIDAD', '00'),
 (9, 'RP353', 'C', '3', 'V', '', 'S', '', '');
)"), "F"));
    fijarReloj(g);
    g.lngMaxTamaño = 2000000;
    g.strNomRegistroP = "RP353";
    auto tablas = Collection::create();
    // Each row is a collection of its own, and the whole goes under the name in the format's TABLA
    // column. Element E takes the value numbered 1 from each row.
    auto filas = Collection::create();
    for (const char* v : {"x", "y", "z"})
        filas->add(valores({{1, v}}));
    tablas->add(filas, "ENTIDAD");
    // The last argument is the number of the first row, so the three rows x, y and z become E02,
    // E03 and E04.
    g.AddDeclaracion(valores({{1, "<a&'b>"}}), tablas, registros({"R"}), false, paginas("t", {"DOC: A='1'"}), 2);
    const std::string net = dir / "T.TXT";
    // A missing value does not fail the generation. B asks for value 9, which was not given: it is
    // written as an empty element and reported in a box. W has no CONTADOR and takes its VALOR
    // instead.
    EXPECT_TRUE(g.booGenerarFichero(net, valores({{1, "r"}}), false, 1, false));
    const std::string t = readFile(net);
    // The elements written once come first, then the table's, row by row
    // from the first row number; values go unescaped; a DOC line without
    // pages writes nothing.
    EXPECT_NE(t.find("<RI>\r\n<B />\r\n<W>v</W>\r\n</RI>\r\n<RP>\r\n<CMP ID='A' IMP='N' PRC='S'><a&'b></CMP>\r\n"
                     "<CMP ID='C' IMP='S' PRC='N' />\r\n<CMP ID='E02' IMP='N' PRC='N'>x</CMP>\r\n"
                     "<CMP ID='E03' IMP='N' PRC='N'>y</CMP>\r\n<CMP ID='E04' IMP='N' PRC='N'>z</CMP>\r\n</RP>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("<IMPRESOS>\r\n</IMPRESOS>\r\n</ENVIO>"), std::string::npos);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Elemento no tratado:B");
    EXPECT_EQ(boxes.boxes()[0].title, "Generar Sección");

    // A value with a line end would split the structure: refused.
    clsGestor_XML h;
    ASSERT_TRUE(h.booCargarFormato(formato(kFormatoEjemplo), "F"));
    fijarReloj(h);
    h.lngMaxTamaño = 2000000;
    h.strNomRegistroP = "RP303";
    h.AddDeclaracion(valores({{2, "303"}, {3, "1\r\n<X>"}, {4, ""}}), nullptr, registros({"R"}), false,
                     paginas("u", {"DOC: A='1'"}), 1);
    EXPECT_FALSE(h.booGenerarFichero(dir / "U.TXT", valores({{1, "r"}}), false, 1, false));
    // The refusal comes before anything of the value reaches the accumulated file.
    EXPECT_EQ(readFile(h.strFicheroDeclaraciones()).find("<X>"), std::string::npos);

    // So would a barcode record: it is left out, the rest is still written.
    clsGestor_XML k;
    ASSERT_TRUE(k.booCargarFormato(formato(kFormatoEjemplo), "F"));
    fijarReloj(k);
    k.lngMaxTamaño = 2000000;
    k.strNomRegistroP = "RP303";
    // A carriage return alone is enough for a record to be refused.
    k.AddDeclaracion(valores({{2, "303"}, {3, "1"}, {4, ""}}), nullptr, registros({"A\rB", "C"}), false,
                     paginas("v", {"DOC: A='1'", "PAG: GRUPO='1'"}), 1);
    // The result is false because a record was left out, but the file is there, and the remaining
    // record C moves up to SUBREG 1.
    EXPECT_FALSE(k.booGenerarFichero(dir / "V.TXT", valores({{1, "r"}}), false, 1, false));
    const std::string v = readFile(dir / "V.TXT");
    EXPECT_NE(v.find("<REG NAME='1'>\r\n<SUBREG ORDEN='1'>C</SUBREG>\r\n</REG>"), std::string::npos) << v;
    EXPECT_NE(v.find("<IMPRESOS>\r\n<REG NAME='1'>"), std::string::npos);
}

TEST_F(GestorXML, StoredValueCollections)
{
    clsGestor_XML g;
    // Asking before any declaration has been added gives null and a box, not an exception.
    EXPECT_EQ(g.colObtenerMAC_RP(true, 1), nullptr);
    EXPECT_EQ(boxes.boxes().back().text, "No se ha agregado ningún MAC_RP al objeto");
    ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
    g.booDesarrollo = true;
    g.strNomRegistroP = "RP303";
    auto a = valores({{2, "a"}}), b = valores({{2, "b"}});
    g.AddDeclaracion(a, nullptr, nullptr, false, "", 1);
    g.AddDeclaracion(b, nullptr, nullptr, false, "", 1);
    // Numbers count from 1, and what comes back is the collection that was handed in. One past the
    // last gives null and a box with the count held.
    EXPECT_EQ(g.colObtenerMAC_RP(false, 2), b);
    EXPECT_EQ(g.colObtenerMAC_RP(false, 3), nullptr);
    EXPECT_EQ(boxes.boxes().back().text, "No se encuentra el MAC_RC número 3. (Número de MAC_RP cargados= 2 ).");
    // With the flag true the number passed does not reach the message: the box speaks of number 1
    // and of none loaded.
    EXPECT_EQ(g.colObtenerMAC_RP(true, 5), nullptr);
    EXPECT_EQ(boxes.boxes().back().text, "No se encuentra el MAC_RC número 1. (Número de MAC_RP cargados= 0 ).");
    // Declarations are written to the accumulated file as they are added, before any generation.
    const std::string acumulado = readFile(g.strFicheroDeclaraciones());
    EXPECT_NE(acumulado.find("<DECLAR NAME='2'>"), std::string::npos);
}

TEST_F(GestorXML, FailingPageFilesAndAMissingKeyLeaveTheirTraces)
{
    {
        clsGestor_XML g;
        ASSERT_TRUE(g.booCargarFormato(formato(kFormatoEjemplo), "F"));
        fijarReloj(g);
        g.strNomRegistroP = "RP303";
        g.lngMaxTamaño = 2000000;
        // A page file that is not there costs a box and its own REG, but the next declaration is
        // still written, under number 2.
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({}), false, dir / "no-existe", 1);
        g.AddDeclaracion(valores({{2, "a"}, {3, "b"}, {4, "c"}}), nullptr, registros({}), false,
                         paginas("malo", {"DOC: R='1'", "PAG: GRUPO='1'", "sin dos puntos", "CAM: V='9'"}), 1);
        const std::string net = dir / "M.TXT";
        EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, false));
        // These failures have no code of their own; false and the boxes are all the caller gets.
        EXPECT_EQ(g.strCodigoError, "");
        const std::string t = readFile(net);
        // The line without a colon ends the reading of its file, so the CAM line after it is
        // missing, yet the open REG is still closed and the structure stays whole.
        EXPECT_NE(t.find("<IMPRESOS>\r\n<REG NAME='2'>\r\n<SUBREG ORDEN='1'>DOC: R='1'</SUBREG>\r\n"
                         "<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>\r\n</REG>\r\n</IMPRESOS>\r\n</ENVIO>"),
                  std::string::npos)
            << t;
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].text, "Error al agregar la generación de información de los impresos al fichero XML: "
                                         "No se encuentra '" + (dir / "no-existe") + "'.");
        EXPECT_EQ(boxes.boxes()[1].text, "Error al descomponer el registro 'sin dos puntos'.");
        // A file that failed halfway is consumed as well.
        EXPECT_FALSE(files::exists(dir / "malo"));
    }
    boxes.clear();
    {
        // No usable key: no mark is guessed; nothing is finished. No size
        // code either: no file was made, so none was too large.
        ScopedEnv sinClave("KOVEL_ZEV_KEY", std::string("minusculas"));
        // Points the installation at a folder that was not made, so that no key can be taken from
        // there either.
        ScopedEnv instalacion("KOVEL_INSTALL_DIR", dir / "sin-instalacion");
        clsGestor_XML g;
        ejemplo(g);
        const std::string net = dir / "K.TXT";
        // The block above uses the same path for its copy, and a copy left by it would make the
        // check for absence below fail.
        files::removeFile(g.strZEVNET);
        EXPECT_FALSE(g.booGenerarFichero(net, valores({{1, "2"}}), false, 2, true));
        EXPECT_EQ(g.strCodigoError, "");
        EXPECT_FALSE(files::exists(net));
        EXPECT_FALSE(files::exists(g.strZEVNET));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes()[0].text, "Error al generar el MD5");
        EXPECT_EQ(boxes.boxes()[0].title, "Generar fichero");
    }
}
