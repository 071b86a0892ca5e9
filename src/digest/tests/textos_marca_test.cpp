// The file mark's boxes, each as the failure that shows it leaves it, read
// in the user's language: raised in Spanish, they reach the Basque user in
// Basque.
#include "digest/cls_zev_md5.h"

#include "platform/run_time_texts.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace kovel::testing;

// Provokes the failures one by one, takes the text of the box as it was recorded and passes it
// through runTimeTextForUser() for both languages. A message reworded at its origin without its
// translation fails here.
TEST(TextosMarca, EveryBoxOfTheFileMarkReadsInTheUsersLanguage)
{
    ScratchFolder dir;
    ScopedEnv tmp("TMPDIR", dir.path());
    ScopedEnv clave("KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0043"));
    const std::string marcado = dir / "marcado.txt";
    {
        clsZevMD5 zev;
        zev.booUtilizarTemporal = false;
        ASSERT_TRUE(zev.booCodificarFichero(dir.write("marcado.txt", "contenido que se marca")));
    }
    std::string cambiado = readFile(marcado);
    // Alters the content and leaves the mark alone, so the check fails by comparison and not by
    // length.
    cambiado[3] ^= 1;
    const std::string otro = dir.write("cambiado.txt", cambiado);
    const std::string corto = dir.write("corto.txt", std::string(20, 'q'));
    // A case holds its name for the trace, the action that fails, and the text expected in Spanish
    // and in Basque. The action must end with exactly one box: strClave() and
    // DestruirFicheroTemporal() show their own, while a failed check stays silent until
    // MsgBoxError() is called.
    const struct {
        const char* caso;
        std::function<void(clsZevMD5&)> fallo;
        const char* es;
        const char* eu;
    } casos[] = {
        {"a key too long", [](clsZevMD5& z) { z.strClave(std::string(65, 'K')); },
         "La longitud de la clave no puede ser superior a 64 caracteres.",
         "Gakoaren luzerak ezin ditu 64 karaktere gainditu."},
        {"a file not there",
         [&](clsZevMD5& z) {
             z.booDecodificarFichero(dir / "no-existe");
             z.MsgBoxError();
         },
         "No se encuentra el fichero.", "Ez da fitxategia aurkitzen."},
        {"a file changed since it was marked",
         [&](clsZevMD5& z) {
             z.booDecodificarFichero(otro);
             z.MsgBoxError();
         },
         "La clave del fichero no coincide con su contenido.", "Fitxategiaren gakoa ez dator bat haren edukiarekin."},
        {"a file shorter than its mark",
         [&](clsZevMD5& z) {
             z.booDecodificarFichero(corto);
             z.MsgBoxError();
         },
         "El fichero es más corto que su marca.", "Fitxategia bere marka baino laburragoa da."},
        {"no temporary copy to remove",
         [](clsZevMD5& z) {
             // Nothing has been marked with this object, so it has no copy to remove.
             z.booUtilizarTemporal = true;
             z.DestruirFicheroTemporal();
         },
         "No hay copia temporal que eliminar.", "Ez dago ezabatzeko aldi baterako kopiarik."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new recorder and a new object for each case keep the count of one box from including
        // those of earlier cases.
        RecordingMessageBoxes cajas;
        clsZevMD5 zev;
        c.fallo(zev);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        // The second argument chooses the language: false for Spanish, true for Basque.
        EXPECT_EQ(kovel::runTimeTextForUser(cajas.boxes()[0].text, false), c.es);
        EXPECT_EQ(kovel::runTimeTextForUser(cajas.boxes()[0].text, true), c.eu);
    }

    // Without a valid key in the configuration.
    ScopedEnv sinClave("KOVEL_ZEV_KEY", std::string("corta"));
    ScopedEnv win("KOVEL_WINDOWS_DIR", dir.path());
    ScopedEnv inst("KOVEL_INSTALL_DIR", dir / "instalacion");
    RecordingMessageBoxes cajas;
    clsZevMD5 zev;
    EXPECT_FALSE(zev.booCodificarFichero(marcado));
    zev.MsgBoxError();
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(kovel::runTimeTextForUser(cajas.boxes()[0].text, true),
              "Konfigurazioan ez dago fitxategien markarako gako baliozkorik ([ZEV] ClaveMarca).");
}

} // namespace
