// The boxes the database conversion shows itself, each as the failure that
// shows it leaves it, read in the user's language: the Basque user reads
// them in Basque, the names and the raised text inside kept and worded.
#include "backup/conversion_bd.h"

#include "platform/held_file.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>

namespace {

using namespace kovel::testing;

// Provokes failures of the conversion and checks the text of the last box in Spanish and in
// Basque. The recorded text goes through runTimeTextForUser, whose second argument is true for
// Basque, so one failure serves both languages. The first test covers refusals with fixed
// sentences; the other two hold the destination from another process and read the box of a failed
// copy, which has paths and a nested reason inside.
const char* kDisenoConversion = "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY);"
                                "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (4);";

TEST(ConversionTextos, EveryBoxOfTheConversionReadsInTheUsersLanguage)
{
    ScratchFolder dir;
    const std::string destino = dir / "NUEVA.MDB", origen = dir / "VIEJA.MDB";
    makeDatabase(destino, kDisenoConversion)->close();
    // Version 1 against the destination's 4 makes the transfer check the registered tables; with
    // equal versions it would copy the file without asking for them.
    makeDatabase(origen, "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);")->close();
    const struct {
        const char* caso;
        // Brings about the failure on a new converter; the box it shows last is the one compared.
        std::function<void(ClsConversionBD&)> fallo;
        // Null where the Spanish text is not compared.
        const char* es;
        // A string and not a pointer, because one of the texts is put together with the path of
        // the scratch folder.
        std::string eu;
    } casos[] = {
        {"a table registered twice",
         [](ClsConversionBD& c) {
             c.booAgregarTabla("PERSONAS", true);
             c.booAgregarTabla(" personas ", false);
         },
         "Nombre de Tabla repetido 'PERSONAS'.", "Taula-izen errepikatua: 'PERSONAS'."},
        {"the version of a file not there", [&](ClsConversionBD& c) { c.lngVersionBD(dir / "NADA.MDB"); },
         nullptr,
         "Ez da aurkitzen bertsioa kontsultatu nahi duzun datu-basea.\r\n\r\nDatu-basea: " + dir / "NADA.MDB"},
        {"no origin", [&](ClsConversionBD& c) { c.booTranspasarDatos(" ", destino); },
         "Debe establecer el parametro 'strBD_Origen'.", "'strBD_Origen' parametroa ezarri behar da."},
        {"a table not registered", [&](ClsConversionBD& c) { c.booTranspasarDatos(origen, destino); },
         "No se encuentra la tabla 'PERSONAS'.", "Ez da 'PERSONAS' taula aurkitzen."},
        {"a table fewer registered",
         [&](ClsConversionBD& c) {
             // Three tables are registered and the destination has two, both among them, so the
             // refusal is about the counts 2 and 3.
             c.booAgregarTabla("PERSONAS", true);
             c.booAgregarTabla("T_VERSION", false);
             c.booAgregarTabla("PRORRATA", true);
             c.booTranspasarDatos(origen, destino);
         },
         "El número de tablas de la BD 2 es diferente al de tablas consignadas 3.",
         "Datu-baseko taulen kopurua (2) eta erregistratutako taulena (3) ez datoz bat."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // New for each case, like the converter below, so that neither boxes nor registered tables
        // pass from one case to the next.
        RecordingMessageBoxes cajas;
        ClsConversionBD conversion;
        c.fallo(conversion);
        ASSERT_FALSE(cajas.boxes().empty());
        const std::string texto = cajas.boxes().back().text;
        if (c.es) EXPECT_EQ(kovel::runTimeTextForUser(texto, false), c.es);
        EXPECT_EQ(kovel::runTimeTextForUser(texto, true), c.eu);
    }
}

// A destination another copy holds is not replaced: the box names the
// source and the target, and the database layer's reason inside it reads
// in the user's language too.
TEST(ConversionTextos, ACopyThatFailsNamesItsSourceTargetAndReasonInTheUsersLanguage)
{
    ScratchFolder dir;
    const std::string destino = dir / "NUEVA.MDB", origen = dir / "VIEJA.MDB";
    makeDatabase(destino, kDisenoConversion)->close();
    // The same design gives the same version, so the transfer is a whole-file copy and needs no
    // registered tables.
    makeDatabase(origen, kDisenoConversion)->close();
    OtherProcess otro(destino, false, true);
    ASSERT_TRUE(otro.opened());
    RecordingMessageBoxes cajas;
    ClsConversionBD conversion;
    EXPECT_FALSE(conversion.booTranspasarDatos(origen, destino));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    const std::string texto = cajas.boxes()[0].text;
    const std::string marco = "Origen: " + origen + "\r\nDestino: " + destino + "\r\nError: ";
    // rfind from position 0 asks whether the text begins with the frame. It must hold before
    // substr takes what follows as the reason.
    ASSERT_EQ(texto.rfind(marco, 0), 0u) << texto;
    const std::string motivo = texto.substr(marco.size());
    const std::string motivoEu = kovel::runTimeTextForUser(motivo, true);
    // Without this check the comparison below would also pass if the reason were left untranslated
    // on both sides.
    EXPECT_NE(motivoEu, motivo) << "the reason is worded for the user";
    // The labels and the reason change language while the two paths stay as they are.
    EXPECT_EQ(kovel::runTimeTextForUser(texto, true),
              "Jatorria: " + origen + "\r\nHelmuga: " + destino + "\r\nErrorea: " + motivoEu);
    EXPECT_EQ(kovel::runTimeTextForUser(texto, false),
              marco + kovel::runTimeTextForUser(motivo, false));
}

// A source reached through a held folder (a restore's expansion folder) is
// named in the box by the folder's own path, never by the descriptor name
// the copy used.
TEST(ConversionTextos, ACopyFromAHeldFolderNamesTheFolderByItsOwnPath)
{
    ScratchFolder dir;
    const std::string destino = dir / "NUEVA.MDB";
    makeDatabase(destino, kDisenoConversion)->close();
    makeDatabase(dir / "VIEJA.MDB", kDisenoConversion)->close();
    // Must stay open during the transfer: a name under /proc/self/fd/ leads to the folder only
    // while this process has the descriptor open.
    kovel::files::HeldFile carpeta(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), dir.path());
    ASSERT_TRUE(carpeta.isOpen());
    const std::string nombre = carpeta.libraryName();
    // Makes sure the name really is a descriptor name; with an ordinary path the checks on the box
    // would prove nothing.
    ASSERT_EQ(nombre.rfind("/proc/self/fd/", 0), 0u) << nombre;
    OtherProcess otro(destino, false, true);
    ASSERT_TRUE(otro.opened());
    RecordingMessageBoxes cajas;
    ClsConversionBD conversion;
    // The origin is given through the descriptor name, so the box has to turn it back into the
    // folder's path.
    EXPECT_FALSE(conversion.booTranspasarDatos(nombre + "/VIEJA.MDB", destino));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    const std::string texto = cajas.boxes()[0].text;
    EXPECT_EQ(texto.rfind("Origen: " + (dir / "VIEJA.MDB") + "\r\nDestino: " + destino + "\r\n", 0), 0u) << texto;
    // Searches the whole text, since the reason after the two paths could quote the descriptor
    // name as well.
    EXPECT_EQ(texto.find("/proc/self/fd/"), std::string::npos) << texto;
}

} // namespace
