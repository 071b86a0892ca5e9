// The backup file: field fitting, the index as written (sizes and fields),
// the reader's rules, and the save (cancel, overwrite question, the check
// after writing, the old backup kept whole when a new one fails), with the
// file read back by a reader written here from the layout and decoded by
// the tests' own decoder.
#include "backup/indice_copia.h"
#include "copia_prueba.h"

#include "external/tests/dcl_decoder.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace copia_prueba;
using kovel::testing::readFile;
using kovel::testing::writeFile;
namespace backup = kovel::backup;

// A backup read from its layout alone: the files it holds, each expanded.
struct CopiaLeidaAParte {
    // The key from the 40 bytes at offset 10, with its padding trimmed, so it compares with the
    // key as it was given only when that one has no blanks around it.
    std::string clave;
    std::vector<std::pair<std::string, std::string>> ficheros; // name, bytes
};

// Parses the bytes by fixed offsets and does not call LeerIndice, so a mistake shared by the
// program's writer and reader still shows. The header takes 120 bytes: data offset at 0 (10), key
// at 10 (40), entry count at 112 (6), line end at 118. Each entry then takes 65: subfolder 30,
// name 15, compressed size 9, original size 9, line end 2. The compressed blocks follow in entry
// order with no gap.
std::optional<CopiaLeidaAParte> leerAParte(const std::string& bytes)
{
    CopiaLeidaAParte r;
    if (bytes.size() < 120 || bytes.compare(118, 2, "\r\n") != 0) return std::nullopt;
    r.clave = kovel::text::trim(bytes.substr(10, 40));
    const int n = std::stoi(bytes.substr(112, 6));
    const std::size_t datos = std::stoul(bytes.substr(0, 10));
    // The first block must start right after the last entry: 185 for one file, 315 for three. An
    // offset that disagrees with the count is refused.
    if (datos != 120 + 65u * static_cast<unsigned>(n)) return std::nullopt;
    std::size_t pos = datos;
    for (int i = 0; i < n; ++i) {
        const std::string linea = bytes.substr(120 + 65u * static_cast<unsigned>(i), 65);
        if (linea.compare(63, 2, "\r\n") != 0) return std::nullopt;
        // The compressed size sits at 45, after the subfolder (30) and the name (15). The original
        // size at 54 is not read here; the tests compare the expanded bytes themselves.
        const std::size_t tam = std::stoul(linea.substr(45, 9));
        const auto expandido = dcl::expand(bytes.substr(pos, tam));
        // substr cuts silently at the end of the file, so the sum is compared with the real size
        // to refuse a block that claims more bytes than there are.
        if (!expandido || pos + tam > bytes.size()) return std::nullopt;
        r.ficheros.emplace_back(kovel::text::trim(linea.substr(30, 15)), *expandido);
        pos += tam;
    }
    // Bytes left after the last block mean that the sizes in the index do not account for the
    // whole file.
    if (pos != bytes.size()) return std::nullopt;
    return r;
}

TEST(AjustarCampoCopia, TrimsPadsAndCutsByCharacters)
{
    // Blanks around the text go first, then it is padded or cut: "  185 " at 10 becomes 185 and
    // seven blanks. Widths count characters and not bytes: "Año" at 2 keeps "Añ", three bytes in
    // UTF-8, and "Ñandú" at 6 gets one blank although it already takes seven bytes.
    const struct {
        const char* texto;
        std::size_t ancho;
        const char* esperado;
    } casos[] = {
        {"  185 ", 10, "185       "}, {"", 3, "   "},          {"DEDIVE09.MDB", 15, "DEDIVE09.MDB   "},
        {"ABCDEFGHIJ", 4, "ABCD"},     {"Año", 2, "Añ"},       {"Ñandú", 6, "Ñandú "},
    };
    for (const auto& c : casos) EXPECT_EQ(backup::strAjustar(c.texto, c.ancho), c.esperado) << c.texto;
}

TEST(IndiceCopia, LaysOutHeaderAndEntriesAtTheirWidths)
{
    // With no entries the index is the header alone, and the data offset in its first field equals
    // the size of the index itself, 120.
    const auto vacio = backup::TextoIndice("IFE_KSD_2010", "17/12/2026", "20:00:00", {});
    ASSERT_TRUE(vacio);
    EXPECT_EQ(vacio->size(), 120u);
    EXPECT_EQ(vacio->substr(0, 10), "120       ");
    EXPECT_EQ(vacio->substr(10, 40), backup::strAjustar("IFE_KSD_2010", 40));
    // The comment field starts at 72: offset (10) and key (40) end at 50, and 22 bytes lie between
    // them and it. It runs to 112, where the count begins.
    EXPECT_EQ(vacio->substr(72, 40), backup::strAjustar("Comentario", 40));
    EXPECT_EQ(vacio->substr(112, 8), "0     \r\n");

    const auto uno = backup::TextoIndice("K", "d", "h", {{"", "DEDIVE09.MDB", "4567", "123456"}});
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->size(), 185u);
    EXPECT_EQ(uno->substr(0, 10), "185       ");
    // An entry is 30 + 15 + 9 + 9 + 2 = 65 bytes, and an empty subfolder is still written as 30
    // blanks. The reader finds fields by position only, so no field may be dropped.
    EXPECT_EQ(uno->substr(120), std::string(30, ' ') + "DEDIVE09.MDB   " + "4567     " + "123456   " + "\r\n");

    // Accented names are single bytes of Windows-1252; a name that code
    // page cannot hold is no index at all.
    const auto acento = backup::TextoIndice("K", "d", "h", {{"Año", "Ñ.MDB", "1", "1"}});
    ASSERT_TRUE(acento);
    // As UTF-8 the two accented letters would take one byte more each and give 187, which would
    // shift each field behind them.
    EXPECT_EQ(acento->size(), 185u);
    EXPECT_FALSE(backup::TextoIndice("K", "d", "h", {{"", "名前.MDB", "1", "1"}}));
}

TEST(IndiceCopia, ReaderRefusesWhatTheWriterNeverWrites)
{
    const std::string buena = *backup::TextoIndice("K", "d", "h", {{"", "A.MDB", "5", "9"}, {"SUB", "B.MDB", "3", "9"}});
    // The size of a whole file: 250 bytes of index plus the 5 and 3 bytes that its entries
    // declare. The reader gets this number apart from the bytes, so no block has to exist in these
    // cases.
    const std::int64_t tam = static_cast<std::int64_t>(buena.size()) + 8;
    // One entry line with the subfolder, name and compressed size to be tried; the original size
    // is a valid 9 in all of them, so it is not what gets a line refused.
    auto linea = [](const std::string& sub, const std::string& nombre, const std::string& comp) {
        return backup::strAjustar(sub, 30) + backup::strAjustar(nombre, 15) + backup::strAjustar(comp, 9) +
               backup::strAjustar("9", 9) + "\r\n";
    };
    const std::string cab1 = buena.substr(0, 120);
    // A header whose count and data offset are chosen apart, so that they can contradict each
    // other. Bytes 10 to 111 are taken from the good header, leaving only those two fields as a
    // cause for refusal.
    auto conCuenta = [&](const std::string& cuenta, std::size_t largo) {
        std::string c = backup::strAjustar(std::to_string(largo), 10) + cab1.substr(10, 102) +
                        backup::strAjustar(cuenta, 6) + "\r\n";
        return c;
    };
    // Each row breaks one rule. A count of 3 with offset 315 agrees with itself but has a single
    // line behind it, hence FaltanLineas. A file of 257 bytes is one short of the 258 that the
    // good index needs, and an offset of 100 points inside the 185 bytes of its own index; both
    // are FueraDelFichero. Names that climb, start at a root, name a drive, hold a folder or are
    // empty must be refused before a restore could write to them.
    const struct {
        const char* caso;
        std::string bytes;
        // The size of the whole backup as told to the reader; it may be larger than `bytes`, which
        // holds just the index.
        std::int64_t tamano;
        backup::DefectoIndice esperado;
    } casos[] = {
        {"buena", buena, tam, backup::DefectoIndice::Ninguno},
        {"sin fin de línea", buena.substr(0, 100), 100, backup::DefectoIndice::SinCabecera},
        {"vacía", "", 0, backup::DefectoIndice::SinCabecera},
        {"cuenta no numérica", conCuenta("x", 185) + linea("", "A.MDB", "5"), 200,
         backup::DefectoIndice::NumeroEntradas},
        {"cuenta negativa", conCuenta("-1", 120), 200, backup::DefectoIndice::NumeroEntradas},
        {"cuenta mayor que las líneas", conCuenta("3", 315) + linea("", "A.MDB", "5"), 400,
         backup::DefectoIndice::FaltanLineas},
        {"tamaño con letras", conCuenta("1", 185) + linea("", "A.MDB", "5a"), 400,
         backup::DefectoIndice::TamanoInvalido},
        {"tamaño vacío", conCuenta("1", 185) + linea("", "A.MDB", ""), 400, backup::DefectoIndice::TamanoInvalido},
        {"bloque más allá del fin", buena, tam - 1, backup::DefectoIndice::FueraDelFichero},
        {"desplazamiento dentro del índice", conCuenta("1", 100) + linea("", "A.MDB", "5"), 400,
         backup::DefectoIndice::FueraDelFichero},
        {"sube de carpeta", conCuenta("1", 185) + linea("..\\..", "x", "5"), 400,
         backup::DefectoIndice::NombreInvalido},
        {"nombre que sube", conCuenta("1", 185) + linea("", "..", "5"), 400, backup::DefectoIndice::NombreInvalido},
        {"ruta absoluta", conCuenta("1", 185) + linea("/abs", "x", "5"), 400, backup::DefectoIndice::NombreInvalido},
        {"barra inicial", conCuenta("1", 185) + linea("\\WINDOWS", "x", "5"), 400,
         backup::DefectoIndice::NombreInvalido},
        {"unidad", conCuenta("1", 185) + linea("C:", "x", "5"), 400, backup::DefectoIndice::NombreInvalido},
        {"nombre con carpeta", conCuenta("1", 185) + linea("", "a\\b", "5"), 400,
         backup::DefectoIndice::NombreInvalido},
        {"nombre vacío", conCuenta("1", 185) + linea("", "", "5"), 400, backup::DefectoIndice::NombreInvalido},
    };
    for (const auto& c : casos) {
        // A new result for each case, so that nothing read in an earlier one can hide a failure.
        backup::IndiceLeido indice;
        EXPECT_EQ(backup::LeerIndice(c.bytes, c.tamano, indice), c.esperado) << c.caso;
    }
    backup::IndiceLeido indice;
    ASSERT_EQ(backup::LeerIndice(buena, tam, indice), backup::DefectoIndice::Ninguno);
    EXPECT_EQ(indice.strClave, "K");
    // 120 + 2 * 65 = 250. The first block takes 5 bytes, so the second starts at 255: positions
    // follow from the sizes in order and are not stored.
    EXPECT_EQ(indice.lngDesplazamiento, 250);
    EXPECT_EQ(indice.tamanos, (std::vector<std::int64_t>{5, 3}));
    // Fields come back raw, trailing blanks kept.
    EXPECT_EQ(indice.entradas[1].SUBRUTINA, backup::strAjustar("SUB", 30));
    EXPECT_EQ(indice.entradas[1].NOMBRE, "B.MDB          ");
    EXPECT_EQ(indice.entradas[1].TAMORIG, "9        ");
}

TEST(IndiceCopia, ReasonsAreGivenInBothLanguages)
{
    // Ninguno is left out, being the answer for a good index. A defect added to the enumeration
    // has to be added here too, or its texts go untested.
    for (auto d : {backup::DefectoIndice::SinCabecera, backup::DefectoIndice::NumeroEntradas,
                   backup::DefectoIndice::FaltanLineas, backup::DefectoIndice::TamanoInvalido,
                   backup::DefectoIndice::FueraDelFichero, backup::DefectoIndice::NombreInvalido}) {
        EXPECT_FALSE(backup::strDefectoIndice(d, "C").empty());
        EXPECT_FALSE(backup::strDefectoIndice(d, "E").empty());
        // Equal texts would mean that one language was left untranslated.
        EXPECT_NE(backup::strDefectoIndice(d, "C"), backup::strDefectoIndice(d, "E"));
    }
}

// A prepared manager, its work folder and a file window that answers with `destino`. Members are
// built in the order declared, so `carpeta` has to stay ahead of `destino`, which takes its path
// from it.
struct GuardadoCopia : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    clsGestorCopiaSeguridad gestor;
    std::string destino = carpeta.dir / "Copia Seguridad IVA 2010.ZEV";

    void SetUp() override
    {
        carpeta.preparar(gestor);
        ventanas.fichero = destino;
    }
};

TEST_F(GuardadoCopia, WorkDatabaseComesBackByteForByteThroughAnIndependentReader)
{
    gestor.booAgregarFichero("", "DEDIVE09.MDB");
    std::string fichero;
    // Starts as true so that the test also shows booSalvar setting it to false on a save that went
    // through.
    bool cancelado = true;
    ASSERT_TRUE(gestor.booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(fichero, destino);
    EXPECT_EQ(ventanas.nombrePropuesto, "Copia Seguridad IVA 2010");
    EXPECT_TRUE(cajas.boxes().empty());
    // The backup holds taxpayers' data, so only its owner may read or write it.
    EXPECT_EQ(kovel::testing::fileMode(destino), 0600u);
    // A new backup that fails its check stays under this name, so after a good save nothing may be
    // left there.
    EXPECT_FALSE(fs::exists(destino + ".NUEVO"));

    const std::string bytes = readFile(destino);
    EXPECT_EQ(bytes.substr(0, 10), "185       ");
    const auto leida = leerAParte(bytes);
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->clave, "IFE_KSD_2010");
    ASSERT_EQ(leida->ficheros.size(), 1u);
    EXPECT_EQ(leida->ficheros[0].first, "DEDIVE09.MDB");
    EXPECT_EQ(leida->ficheros[0].second, readFile(carpeta.bd));
}

TEST_F(GuardadoCopia, EveryRegisteredFileIsSavedInOrderTwiceWhenRegisteredTwice)
{
    fs::create_directories(carpeta.trabajo + "/Datos");
    writeFile(carpeta.trabajo + "/Datos/Notas.txt", "texto de notas\r\n");
    writeFile(carpeta.trabajo + "/vacio.dat", "");
    gestor.booAgregarFichero("Datos", "NOTAS.TXT");   // found without regard to case
    // An empty file is not skipped: it gets its own entry and expands to nothing, between its
    // neighbours.
    gestor.booAgregarFichero("", "vacio.dat");
    // The same file again in other letters. Repeated names are not merged, so the index has three
    // entries, each with the name as it was registered and not as the disk spells it.
    gestor.booAgregarFichero("Datos", "Notas.txt");
    std::string fichero;
    bool cancelado = false;
    ASSERT_TRUE(gestor.booSalvar(fichero, cancelado));
    const auto leida = leerAParte(readFile(destino));
    ASSERT_TRUE(leida);
    ASSERT_EQ(leida->ficheros.size(), 3u);
    EXPECT_EQ(leida->ficheros[0].first, "NOTAS.TXT");
    EXPECT_EQ(leida->ficheros[0].second, "texto de notas\r\n");
    EXPECT_EQ(leida->ficheros[1].second, "");
    EXPECT_EQ(leida->ficheros[2].second, "texto de notas\r\n");
}

TEST_F(GuardadoCopia, NoFilesGiveTheHeaderAlone)
{
    std::string fichero;
    bool cancelado = false;
    // A save without files succeeds and leaves a valid index of 120 bytes with a count of 0.
    ASSERT_TRUE(gestor.booSalvar(fichero, cancelado));
    const std::string bytes = readFile(destino);
    EXPECT_EQ(bytes.size(), 120u);
    EXPECT_EQ(bytes.substr(0, 10), "120       ");
}

TEST_F(GuardadoCopia, CancelAndNoToOverwriteWriteNothing)
{
    gestor.booAgregarFichero("", "DEDIVE09.MDB");
    ventanas.fichero.reset();
    std::string fichero;
    bool cancelado = false;
    // Cancelling is not a failure: the result is true and only `cancelado` tells it from a save.
    // Callers have to look at both.
    EXPECT_TRUE(gestor.booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_FALSE(fs::exists(destino));

    writeFile(destino, "copia anterior");
    ventanas.fichero = destino;
    cajas.answer(kovel::MsgAnswer::No);
    EXPECT_TRUE(gestor.booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    // One box in all: the cancelled window before it raised none, and the question was asked once.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(cajas.boxes()[0].text, "El Fichero ya existe ¿Desea sobreescribirlo?");
    EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
    EXPECT_EQ(readFile(destino), "copia anterior");

    cajas.answer(kovel::MsgAnswer::Yes);
    EXPECT_TRUE(gestor.booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    // The earlier content is 14 bytes, far below the 120 of a header, so leerAParte can succeed
    // only if the file was really replaced.
    EXPECT_TRUE(leerAParte(readFile(destino)));
}

TEST_F(GuardadoCopia, ANewBackupFailingItsCheckStaysBesideTheOldOneWhole)
{
    writeFile(destino, "copia anterior");
    // A name longer than its 15 characters is cut in the index, so the check
    // looks for a file that is not there.
    writeFile(carpeta.trabajo + "/NOMBRE_MUY_LARGO.MDB", "datos");
    // The name has 20 characters and the index keeps "NOMBRE_MUY_LARG". The blocks are written
    // without trouble; it is the check afterwards that fails.
    gestor.booAgregarFichero("", "NOMBRE_MUY_LARGO.MDB");
    cajas.answer(kovel::MsgAnswer::Yes);
    std::string fichero;
    bool cancelado = false;
    EXPECT_FALSE(gestor.booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(readFile(destino), "copia anterior");
    // The path handed back is that of the new file that failed, not the one the user chose, and
    // the answer Yes alone did not cost the old backup.
    EXPECT_EQ(fichero, destino + ".NUEVO");
    EXPECT_TRUE(fs::exists(fichero));
}

TEST_F(GuardadoCopia, AKeyWithBlanksIsWrittenFittedAndFailsItsCheck)
{
    // Fitting trims the leading blank, so the index holds "IFE_KSD_2010" while the manager still
    // compares with " IFE_KSD_2010". The blank can be seen after the bracket in the expected
    // message.
    gestor.strClave = " IFE_KSD_2010";
    gestor.booAgregarFichero("", "DEDIVE09.MDB");
    std::string fichero;
    bool cancelado = false;
    EXPECT_FALSE(gestor.booSalvar(fichero, cancelado));
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes().back().text, "La clave no coincide con la de esta copia de seguridad ( IFE_KSD_2010)");
    EXPECT_FALSE(fs::exists(destino));
}

TEST_F(GuardadoCopia, AFileThatCannotBeCompressedWritesNoBackup)
{
    gestor.strIdioma = "E";
    gestor.booAgregarFichero("", "NO_EXISTE.MDB");
    std::string fichero;
    bool cancelado = false;
    EXPECT_FALSE(gestor.booSalvar(fichero, cancelado));
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "ZEV");
    EXPECT_EQ(cajas.boxes()[0].text, "Fitxategia ezin izan da konprimatu");
    EXPECT_FALSE(fs::exists(destino));
    // Unlike a backup that fails its check, one that could not be compressed leaves no new file
    // behind.
    EXPECT_FALSE(fs::exists(destino + ".NUEVO"));
}

TEST_F(GuardadoCopia, ANameWindowsCannotHoldIsRefused)
{
    writeFile(carpeta.trabajo + "/名前.MDB", "x");
    // The file does exist in the work folder, so the refusal comes from its name, which
    // Windows-1252 cannot hold, and not from a failed read.
    gestor.booAgregarFichero("", "名前.MDB");
    std::string fichero;
    bool cancelado = false;
    EXPECT_FALSE(gestor.booSalvar(fichero, cancelado));
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_NE(cajas.boxes()[0].text.find("名前.MDB"), std::string::npos);
    EXPECT_FALSE(fs::exists(destino));
}

} // namespace
