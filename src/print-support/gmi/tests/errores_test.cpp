// The print module's error manager: counting against the limits, splitting
// descriptions, and the error file written through the real record
// processor and read back field by field with the same format.
#include "print-support/gmi/gestor_errores.h"

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/testing/databases.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/working_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace kovel;
using namespace kovel::testing;

namespace {

// Uses the manager's default limit. The entry that passes the limit is still collected, here
// number 1001; the 199 after it are dropped, yet each call answers True.
TEST(ErroresCuentas, SeriousEntriesPastTheLimitAreDroppedWithTrue)
{
    RecordingMessageBoxes cajas;
    gmi::ClsGestorErrores gestor;
    auto lista = Collection::create();
    for (int i = 1; i <= 1200; ++i) {
        ASSERT_TRUE(gestor.booActualizarColeccionErrores(i, "051", "GRV", "d", "r", lista));
        // The answer turns true with entry 1001 and stays so for the rest of the loop.
        EXPECT_EQ(gestor.booDemasiadosErroresGraves(), i >= 1001) << i;
    }
    EXPECT_EQ(lista->count(), 1001);
    EXPECT_EQ(gestor.lngErroresGraves(), 1001);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ErroresCuentas, LimitsAndTypes)
{
    struct Caso {
        const char* tipo;
        std::int32_t limite;   // set on the limit of the type's count
        int entradas;
        int recogidas;
        std::int32_t graves, avisos, mensajes;
    };
    // A limit of 0 or -1 means no limit. A positive one lets one entry more than itself through:
    // limit 3 with 10 entries collects 4. The unknown type XYZ is collected without being counted,
    // so the limit of 1 does not hold it back.
    const Caso casos[] = {
        {"GRAVE", 0, 1200, 1200, 1200, 0, 0},
        {"grv", -1, 1100, 1100, 1100, 0, 0},
        {" AVI ", 3, 10, 4, 0, 4, 0},
        {"AVISO", 2500, 2600, 2501, 0, 2501, 0},
        {"MEN", 0, 3000, 3000, 0, 0, 3000},
        {"mensaje", 1, 5, 2, 0, 0, 2},
        {"XYZ", 1, 5, 5, 0, 0, 0},
    };
    // Each case has its own manager, so the counts start from zero.
    for (const Caso& c : casos) {
        gmi::ClsGestorErrores gestor;
        const std::string tipo = text::ucaseTrim(c.tipo);
        // Both the long and the short name of a type lead to the same limit, whatever their case
        // or blanks.
        if (tipo == "GRAVE" || tipo == "GRV")
            gestor.lngNumMaximoErrores = c.limite;
        else if (tipo == "AVI" || tipo == "AVISO")
            gestor.lngNumMaximoAvisos = c.limite;
        else
            gestor.lngNumMaximoMensajes = c.limite;
        auto lista = Collection::create();
        for (int i = 0; i < c.entradas; ++i)
            ASSERT_TRUE(gestor.booActualizarColeccionErrores(0, "1", c.tipo, "d", "r", lista));
        EXPECT_EQ(lista->count(), c.recogidas) << c.tipo;
        EXPECT_EQ(gestor.lngErroresGraves(), c.graves) << c.tipo;
        EXPECT_EQ(gestor.lngAvisos(), c.avisos) << c.tipo;
        EXPECT_EQ(gestor.lngMensajes(), c.mensajes) << c.tipo;
        // The entry keeps the type as passed, in the established order.
        auto entrada = lista->collection(1);
        // The type is normalised only for counting; " AVI " keeps its blanks in the entry.
        EXPECT_EQ(entrada->item("TIPO").toText(), c.tipo);
        EXPECT_EQ(entrada->keyAt(1), "CORRELATIVO");
        EXPECT_EQ(entrada->keyAt(5), "REFERENCIA");
    }
}

// The blank at a split opens the next piece. In "ERROR EN LA CASILLA 45" the first 11 characters
// are "ERROR EN LA", whose last blank is the ninth character: the piece is "ERROR EN" and the rest
// starts with " LA".
TEST(ErroresTrozos, DescriptionsSplitAtTheLastBlankWithinOneMoreThanTheLength)
{
    struct Caso { const char* texto; std::vector<std::string> trozos; };
    // With no blank to split at, the text is cut at 10 characters. A blank at the very start does
    // not split: " ABCDEFGHIJ" keeps it and has 11. The accented case shows that characters are
    // counted, not UTF-8 bytes.
    const Caso casos[] = {
        {"ERROR EN LA CASILLA 45", {"ERROR EN", " LA", " CASILLA", " 45"}},
        {"ABCDEFGHIJKLMNO", {"ABCDEFGHIJ", "KLMNO"}},
        {" ABCDEFGHIJKL", {" ABCDEFGHIJ", "KL"}},
        {"ABCDEFGHIJ", {"ABCDEFGHIJ"}},
        {"ABCD EFGHIJ", {"ABCD", " EFGHIJ"}},
        {"ÁÉÍÓÚÑÜáéíóú", {"ÁÉÍÓÚÑÜáéí", "óú"}},
        {"", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(gmi::ClsGestorErrores::trozosDescripcion(c.texto, 10), c.trozos) << c.texto;
}

// The lines of an error file in UTF-8, without their CR LF; a line without
// its CR LF fails the test.
std::vector<std::string> lineas(const std::string& ruta)
{
    std::string bytes = readFile(ruta);
    std::vector<std::string> resultado;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fin = bytes.find("\r\n", inicio);
        // The unfinished line is not returned, so comparisons of the number of lines see it
        // missing as well.
        if (fin == std::string::npos) {
            ADD_FAILURE() << "line without CR LF";
            break;
        }
        resultado.push_back(codepage::toUtf8Lossy(bytes.substr(inicio, fin - inicio), codepage::CodePage::Windows1252));
        // Steps over both bytes of the line end.
        inicio = fin + 2;
    }
    return resultado;
}

// Gives each test a manager initialised on its own copy of the read database, with the error file
// in a scratch folder. Message boxes are recorded, so a test can check which were shown, or that
// none was.
class FicheroErrores : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = openOrFail(copyOfReadDatabase(carpeta), false, true);
        ASSERT_TRUE(base);
        gestor.strFicheroErrores = carpeta / "ZEVERR.TXT";
        ASSERT_TRUE(gestor.booInicializar(base, "MI_FORMATO_LOG"));
    }

    std::string campo(const std::string& registro, const char* nombre)
    {
        // Reads with the manager's own record processor, so a line is taken apart by the same
        // format that built it.
        return gestor.procesador().strFTO_ExtraerCampo(registro, nombre, "", 0, "ERROR");
    }

    // Declared first and so destroyed last, after the manager and the database that use files in
    // it.
    ScratchFolder carpeta;
    std::shared_ptr<db::Database> base;
    RecordingMessageBoxes cajas;
    gmi::ClsGestorErrores gestor;
};

TEST_F(FicheroErrores, EntriesReadBackFieldByField)
{
    std::string larga;
    for (int i = 0; larga.size() < 300; ++i)
        larga += "palabra" + std::to_string(i) + " ";
    // Cut to exactly 300 characters, which may leave the last word incomplete.
    larga.resize(300);
    auto lista = Collection::create();
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(7, "051", "grv", larga, "REF-7", lista));
    // This entry covers three edges at once: a type outside the known ones, an empty reference,
    // and a character that Windows-1252 lacks.
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(0, "094", "XYZ", "Año fiscal ł", "", lista));
    for (const auto& e : *lista)
        ASSERT_TRUE(gestor.booGrabarError(e.value.objectAs<Collection>()));

    // Splitting here with 80 must give the same pieces as the manager writes, one line each.
    auto trozos = gmi::ClsGestorErrores::trozosDescripcion(larga, 80);
    auto leidas = lineas(gestor.strFicheroErrores);
    // The extra line is the second entry, whose description fits in one piece.
    ASSERT_EQ(leidas.size(), trozos.size() + 1);
    std::string unida;
    for (std::size_t i = 0; i < trozos.size(); ++i) {
        EXPECT_EQ(text::trim(campo(leidas[i], "CORRELATIVO")), "0000007");
        EXPECT_EQ(text::trim(campo(leidas[i], "REFERENCIA")), "REF-7");
        // Only the first line of an entry carries its code and type; the continuation lines have
        // "000" and "-----" there, but repeat the correlative and the reference.
        EXPECT_EQ(text::trim(campo(leidas[i], "CODIGO")), i == 0 ? "051" : "000");
        EXPECT_EQ(text::trim(campo(leidas[i], "TIPO_ERROR")), i == 0 ? "grv" : "-----");
        EXPECT_EQ(text::trim(campo(leidas[i], "DESCRIPCION_ERROR")), text::trim(trozos[i]));
        unida += text::trim(trozos[i]) + " ";
    }
    // Trimmed pieces joined with single blanks give the text back, which shows that the splitting
    // lost no word.
    EXPECT_EQ(text::trim(unida), text::trim(larga));
    EXPECT_EQ(text::trim(campo(leidas.back(), "TIPO_ERROR")), "XYZ");
    // The ñ exists in Windows-1252 and survives; the ł comes back as "?".
    EXPECT_EQ(text::trim(campo(leidas.back(), "DESCRIPCION_ERROR")), "Año fiscal ?");
    EXPECT_EQ(fileMode(gestor.strFicheroErrores), 0600u);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(FicheroErrores, AnEntryWhoseRecordCannotBeBuiltFailsAndWritesNothing)
{
    auto lista = Collection::create();
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(1, "051", "GRV", "Primera", "R", lista));
    // A correlative too long for its field: no record can hold it.
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(123456789, "052", "GRV", "Segunda", "R", lista));
    // A good entry after the bad one, to show that it is not written either.
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(3, "053", "GRV", "Tercera", "R", lista));
    EXPECT_FALSE(gestor.booGrabarListaErrores(lista));
    auto leidas = lineas(gestor.strFicheroErrores);
    ASSERT_EQ(leidas.size(), 1u);   // the list stops at the failed entry
    EXPECT_EQ(text::trim(campo(leidas[0], "CODIGO")), "051");
    auto titulos = cajas.titles();
    // Searched among all the titles, as the failure may show other boxes too.
    EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Escribir Fichero Errores"), titulos.end());
}

TEST_F(FicheroErrores, AnEntryWithoutAnItemFails)
{
    // The type, description and reference are left out.
    auto entrada = Collection::create();
    entrada->add(Value(1), "CORRELATIVO");
    entrada->add(Value("051"), "CODIGO");
    EXPECT_FALSE(gestor.booGrabarError(entrada));
    EXPECT_TRUE(lineas(gestor.strFicheroErrores).empty());
    EXPECT_EQ(cajas.titles().back(), "Escribir Fichero Errores");
}

TEST_F(FicheroErrores, WithoutAnErrorFormatNothingIsWrittenAndNothingHangs)
{
    // The table has the columns of a format but defines only the record type OTRO, so there is no
    // ERROR record to build.
    auto otra = makeDatabase(carpeta / "otra.mdb",
                             "CREATE TABLE F (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO TEXT, VAL_DEF TEXT,"
                             " DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, CONTADOR TEXT,"
                             " LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO TEXT);"
                             "INSERT INTO F VALUES ('OTRO', 1, 'A', 'TXT', '', '', '', '', '', '0', 5, 'N', 'N');");
    gmi::ClsGestorErrores sinFormato;
    sinFormato.strFicheroErrores = carpeta / "sin.txt";
    // Initialising succeeds without an ERROR format; the failure comes only when an entry is
    // written.
    ASSERT_TRUE(sinFormato.booInicializar(otra, "F"));
    // Boxes shown up to here are dropped, so the check at the end sees only those of the writing.
    cajas.clear();
    EXPECT_FALSE(sinFormato.booGrabarErrorEjGrave("Fallo general", "R"));
    EXPECT_EQ(readFile(sinFormato.strFicheroErrores), "");
    EXPECT_FALSE(cajas.boxes().empty());
}

TEST_F(FicheroErrores, AppendingAndOpenFileMode)
{
    writeFile(gestor.strFicheroErrores, "previo\r\n");
    // Writing a list, even an empty one, must not empty a file that already has text.
    EXPECT_TRUE(gestor.booGrabarListaErrores(Collection::create()));
    EXPECT_EQ(readFile(gestor.strFicheroErrores), "previo\r\n");

    // Opening for a series of entries, by contrast, starts the file anew.
    ASSERT_TRUE(gestor.booAbrirFicErrores());
    EXPECT_EQ(readFile(gestor.strFicheroErrores), "");
    EXPECT_TRUE(gestor.booActualizarFicheroErrores(2, "100", "AVI", "Primero", "R2"));
    EXPECT_TRUE(gestor.booActualizarFicheroErrores(2, "101", "MEN", "Segundo", "R2"));
    EXPECT_TRUE(gestor.booCerrarFicErrores());
    // With the file closed, the entry is appended: it becomes the third line and the two before it
    // stay.
    EXPECT_TRUE(gestor.booGrabarErrorEjGrave("Tercero", "R3"));
    auto leidas = lineas(gestor.strFicheroErrores);
    ASSERT_EQ(leidas.size(), 3u);
    EXPECT_EQ(text::trim(campo(leidas[0], "DESCRIPCION_ERROR")), "Primero");
    EXPECT_EQ(text::trim(campo(leidas[1], "TIPO_ERROR")), "MEN");
    EXPECT_EQ(text::trim(campo(leidas[2], "TIPO_ERROR")), "GRAVE");
    // An entry written this way has no correlative of its own and gets zero, padded to seven
    // digits.
    EXPECT_EQ(text::trim(campo(leidas[2], "CORRELATIVO")), "0000000");
    // Entries written straight to the file are counted as well, not only those collected in a
    // list.
    EXPECT_EQ(gestor.lngAvisos(), 1);
    EXPECT_TRUE(cajas.boxes().empty());

    // Without an open file the line fails with its own box; the operation
    // still answers True.
    EXPECT_TRUE(gestor.booActualizarFicheroErrores(2, "102", "MEN", "Cuarto", "R2"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Escritura De Fichero Errores"});
}

TEST_F(FicheroErrores, AFileThatCannotBeOpenedFails)
{
    // Neither folder of this path exists, and opening the file does not create them.
    gestor.strFicheroErrores = carpeta / "no/existe/ZEVERR.TXT";
    EXPECT_FALSE(gestor.booGrabarErrorEjGrave("x", "y"));
    // The two ways of writing fail under different titles: the single entry with the manager's
    // box, the series with the one of the file handler's booAbrir.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Grabar Error"});
    cajas.clear();
    EXPECT_FALSE(gestor.booAbrirFicErrores());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booAbrir"});
}

// The error file's folder swapped, once the run's file is made, for what
// another account who can write above it would put there: every later
// entry and the flush still reach the run's file, whole, and nothing is
// written where the path leads now; the copy read through the held file is
// that file.
TEST_F(FicheroErrores, EntriesReachTheRunsFileWhereverItsPathLeadsLater)
{
    namespace fs = std::filesystem;
    // What stands at the path after the swap: a link in place of the file, a link in place of the
    // folder, or a different folder.
    enum class Puesto { NombreEnlace, CarpetaEnlace, CarpetaAjena };
    const struct {
        const char* caso;
        Puesto puesto;
    } casos[] = {
        {"the file's name a link to a file of the user's elsewhere", Puesto::NombreEnlace},
        {"the run's folder a link to a folder of the user's elsewhere", Puesto::CarpetaEnlace},
        {"the run's folder another account's own", Puesto::CarpetaAjena},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The number gives each case its own folders and files, so nothing is left over from the
        // case before.
        const std::string ejecucion = carpeta / ("ejecucion" + std::to_string(++n));
        fs::create_directory(ejecucion);
        // Only the owner may write here; a folder that other accounts can change would be refused
        // when the file is created.
        fs::permissions(ejecucion, fs::perms::owner_all);
        // This file and the folder below are where the links will lead; both must end as they
        // began.
        const std::string victima = carpeta.write("victima" + std::to_string(n) + ".txt", "del propio usuario");
        const std::string otra = carpeta / ("otra" + std::to_string(n));
        fs::create_directory(otra);
        writeFile(ejecucion + "/ZEV1A2B.TMP", "de una ejecución anterior\r\n");
        gestor.strFicheroErrores = ejecucion + "/ZEV1A2B.TMP";
        std::string error;
        ASSERT_TRUE(gestor.booCrearFicheroErrores(error)) << error;
        EXPECT_EQ(readFile(gestor.strFicheroErrores), "") << "the earlier run's file is gone, the name the run's own";
        auto lista = Collection::create();
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(gestor.booActualizarColeccionErrores(i, "098", "MEN", "Entrada " + std::to_string(i), "R", lista));
        // One entry goes in before the swap, so the file must hold text from both sides of it.
        ASSERT_TRUE(gestor.booGrabarError(lista->collection(1)));

        // Renaming the folder does not disturb a file held open in it; only the path stops leading
        // there.
        fs::rename(ejecucion, ejecucion + ".real");
        switch (c.puesto) {
        case Puesto::NombreEnlace:
            fs::create_directory(ejecucion);
            fs::create_symlink(victima, ejecucion + "/ZEV1A2B.TMP");
            break;
        case Puesto::CarpetaEnlace: fs::create_directory_symlink(otra, ejecucion); break;
        case Puesto::CarpetaAjena:
            fs::create_directory(ejecucion);
            // Open permissions play the part of the other account's folder, so the case runs
            // without switching accounts.
            fs::permissions(ejecucion, fs::perms::all);
            break;
        }
        EXPECT_TRUE(gestor.booGrabarError(lista->collection(2)));
        // An empty list must not reopen the file by its path either.
        EXPECT_TRUE(gestor.booGrabarListaErrores(Collection::create()));
        EXPECT_TRUE(gestor.booGrabarError(lista->collection(3)));
        EXPECT_TRUE(gestor.booAsegurarFichero());

        // Read under the folder's new name, where the run's file now is.
        const auto leidas = lineas(ejecucion + ".real/ZEV1A2B.TMP");
        ASSERT_EQ(leidas.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(text::trim(campo(leidas[i], "DESCRIPCION_ERROR")), "Entrada " + std::to_string(i + 1));
        std::string copia;
        ASSERT_TRUE(gestor.booLeerFicheroErrores(copia, error)) << error;
        EXPECT_EQ(copia, readFile(ejecucion + ".real/ZEV1A2B.TMP"));
        EXPECT_EQ(readFile(victima), "del propio usuario");
        EXPECT_EQ(folderContents(otra), std::vector<std::string>{});
        // Checked only here: in the first case the folder holds the link itself, and in the second
        // the path leads to the folder checked just above.
        if (c.puesto == Puesto::CarpetaAjena) {
            EXPECT_EQ(folderContents(ejecucion), std::vector<std::string>{});
        }
        EXPECT_TRUE(cajas.boxes().empty());
    }
}

// The run's error file is made anew at the start, in the held folder, and
// held: what stands at the name later is not written through (a link is not
// followed), the entries go to the run's own file; an unsafe folder is
// refused at the start, saying why.
TEST_F(FicheroErrores, WhatStandsAtTheNameOrAnUnsafeFolderIsRefused)
{
    namespace fs = std::filesystem;
    const std::string victima = carpeta.write("victima.txt", "del propio usuario");
    gestor.strFicheroErrores = carpeta / "ZEVERR2.TXT";
    std::string error;
    ASSERT_TRUE(gestor.booCrearFicheroErrores(error)) << error;
    struct stat st {};
    // lstat looks at the name itself and would show a link as a link, where stat would follow it.
    ASSERT_EQ(::lstat(gestor.strFicheroErrores.c_str(), &st), 0) << "the name is taken at once";
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask also covers the set-user, set-group and sticky bits, so none of them may be set.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The run's file is moved aside and a link takes its name; the entry below must follow the
    // file, not the name.
    fs::rename(gestor.strFicheroErrores, carpeta / "ZEVERR2.apartado");
    fs::create_symlink(victima, gestor.strFicheroErrores);
    EXPECT_TRUE(gestor.booGrabarErrorEjGrave("x", "y"));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(readFile(victima), "del propio usuario");
    EXPECT_EQ(lineas(carpeta / "ZEVERR2.apartado").size(), 1u) << "the entry is in the run's own file";
    EXPECT_TRUE(gestor.booAsegurarFichero());

    const std::string abierta = carpeta / "abierta";
    fs::create_directory(abierta);
    // Any account can now write in the folder, which is the reason for the refusal.
    fs::permissions(abierta, fs::perms::all);
    gestor.strFicheroErrores = abierta + "/ZEVERR.TXT";
    EXPECT_FALSE(gestor.booCrearFicheroErrores(error));
    EXPECT_EQ(error, "No se puede usar el fichero '" + gestor.strFicheroErrores + "': la carpeta '" + abierta +
                         "' la puede modificar otra cuenta de usuario.");
    // The refusal comes before anything is created in the folder.
    EXPECT_FALSE(fs::exists(gestor.strFicheroErrores));
}

// In a shared sticky folder another account may take the error file's name
// before the run starts: the run is refused at its start, saying whose the
// name is, in the language of its boxes, and the other account's file is
// left as it is. A name of the user's own is taken back as before.
TEST_F(FicheroErrores, ANameHeldByAnotherAccountIsRefusedAtTheStartSayingWhy)
{
    namespace fs = std::filesystem;
    if (!canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to act as another account";
    // The second account needs to pass through the scratch folder to reach the shared one, but not
    // to list it.
    fs::permissions(carpeta.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string comun = carpeta / "comun";
    fs::create_directory(comun);
    // With the sticky bit any account can create files here, but an ordinary account cannot remove
    // or rename another's.
    fs::permissions(comun, fs::perms::all | fs::perms::sticky_bit);
    const struct {
        const char* caso;
        const char* idioma;
        bool enlace;
    } casos[] = {{"a file of the other account's", "C", false},
                 {"the same in Basque", "E", false},
                 {"a link of the other account's", "C", true}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = comun + "/ZEV" + std::to_string(++n) + ".TMP";
        // The file or link is made under the second account, so it belongs to that account. O_EXCL
        // makes the step fail if the name already exists.
        ASSERT_TRUE(runAsAccount(kSecondAccount, [&] {
            if (c.enlace) return ::symlink("/etc/passwd", nombre.c_str()) == 0;
            const int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            return fd >= 0 && ::write(fd, "suyo", 4) == 4 && ::close(fd) == 0;
        }));
        setMessageLanguage(c.idioma);
        gestor.strFicheroErrores = nombre;
        std::string error;
        EXPECT_FALSE(gestor.booCrearFicheroErrores(error));
        const bool vasco = std::string(c.idioma) == "E";
        // A link is refused for not being a regular file, although the one made here leads to one;
        // the plain file is refused for its owner.
        EXPECT_EQ(error, paths::handedFileRefusal(c.enlace ? paths::HandedRefusal::NotRegularFile
                                                           : paths::HandedRefusal::NotOwnFile,
                                                  nombre, comun, vasco));
        // Set back before the next checks, so the language of one case does not reach the others.
        setMessageLanguage("C");
        struct stat st {};
        ASSERT_EQ(::lstat(nombre.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kSecondAccount.uid);
        // The content is compared only for a plain file; reading the link would read the file it
        // leads to.
        if (!c.enlace) {
            EXPECT_EQ(readFile(nombre), "suyo");
        }
        EXPECT_FALSE(gestor.booGrabarErrorEjGrave("x", "y")) << "nothing is written to it";
        if (!c.enlace) {
            EXPECT_EQ(readFile(nombre), "suyo");
        }
    }
    // One box for each of the three refused entries; the refusals at the start show none and give
    // their reason only in the text.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Grabar Error", "Grabar Error", "Grabar Error"}));
    // The user's own earlier file there is taken back, and from then on the
    // name is the run's: another account can no longer take it before the
    // first entry, which goes to the run's file.
    const std::string propio = carpeta.write("comun/ZEVPROPIO.TMP", "de antes\r\n");
    gestor.strFicheroErrores = propio;
    std::string error;
    ASSERT_TRUE(gestor.booCrearFicheroErrores(error)) << error;
    EXPECT_EQ(readFile(propio), "");
    // Creating with O_EXCL fails when the name exists, so a false answer proves that the run's
    // file already holds it.
    EXPECT_FALSE(runAsAccount(kSecondAccount, [&] {
        const int fd = ::open(propio.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        return fd >= 0 && ::close(fd) == 0;
    })) << "the name is taken";
    EXPECT_TRUE(gestor.booGrabarErrorEjGrave("x", "y"));
    EXPECT_EQ(lineas(propio).size(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(propio.c_str(), &st), 0);
    // The file still belongs to the user after the attempt by the other account.
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(FicheroErrores, InitialisingAgainResetsOnlyTheSeriousCount)
{
    auto lista = Collection::create();
    // One serious entry and one warning, so both counts stand at 1 before the second
    // initialisation.
    gestor.booActualizarColeccionErrores(1, "1", "GRV", "d", "r", lista);
    gestor.booActualizarColeccionErrores(1, "1", "AVI", "d", "r", lista);
    ASSERT_TRUE(gestor.booInicializar(base, "MI_FORMATO_LOG"));
    EXPECT_EQ(gestor.lngErroresGraves(), 0);
    // Warnings therefore add up over all the runs of one manager.
    EXPECT_EQ(gestor.lngAvisos(), 1);
}

} // namespace
