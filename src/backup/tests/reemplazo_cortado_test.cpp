// A database is replaced (a restore by the swap or through the converter,
// or the swap itself) while the last write into it was cut short, its
// journal beside it: the change is undone first, the replacement goes on
// without a box, and what the engine had to undo is never played back onto
// the new file, which comes out whole with the rows it brought.
#include "backup/reemplazo_bd.h"
#include "copia_prueba.h"

#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

namespace {

using namespace copia_prueba;
namespace t = kovel::testing;

// Rewrites every page of the taxpayers: far more than the page cache of the
// process that is killed holds.
const char* kCambioGrande =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
    "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dA', i), hex(randomblob(150)) FROM n;";

struct ReemplazoCortado : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    t::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";

    void anadir(const std::string& bd, const std::string& nif)
    {
        t::run(*t::openOrFail(bd), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', 'Contribuyente')");
    }
    std::string nifs(const std::string& bd)
    {
        return t::scalar(*t::openOrFail(bd, false, true), "SELECT group_concat(NIF, ',') FROM PERSONAS").toText();
    }
};

TEST_F(ReemplazoCortado, ADatabaseWithAChangeCutShortIsReplacedWholeAndNothingOfTheChangeComesBack)
{
    // The backup holds one taxpayer; the work database has a second one
    // since, and then a large change cut short by a crash.
    anadir(carpeta.bd, "00000001R");
    ASSERT_TRUE(salvarCopia(carpeta, ventanas, copia));
    const std::string nueva = carpeta.dir / "NUEVA.MDB";
    fs::copy_file(carpeta.bd, nueva);

    enum class Via { RestauraIntercambiando, RestauraConConversor, Intercambio };
    const struct {
        const char* nombre;
        Via via;
    } casos[] = {{"restore by the swap", Via::RestauraIntercambiando},
                 {"restore through the converter", Via::RestauraConConversor},
                 {"the swap itself", Via::Intercambio}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas.clear();
        t::run(*t::openOrFail(carpeta.bd), "DELETE FROM PERSONAS");
        anadir(carpeta.bd, "00000002W");
        ASSERT_TRUE(t::leaveCutShortChange(carpeta.bd, kCambioGrande));
        bool bien = false;
        if (c.via == Via::Intercambio) {
            std::string error;
            bien = kovel::backup::booReemplazarBD(nueva, carpeta.bd, error);
            EXPECT_EQ(error, "");
        } else {
            clsGestorCopiaSeguridad g;
            carpeta.preparar(g);
            if (c.via == Via::RestauraConConversor) g.objConversorBD = conversorDelPrograma();
            ventanas.fichero = copia;
            bool cancelado = true;
            bien = g.booRestaurar(cancelado, c.via == Via::RestauraConConversor);
            EXPECT_FALSE(cancelado);
        }
        EXPECT_TRUE(bien);
        EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        EXPECT_FALSE(t::hasHotJournal(carpeta.bd));
        EXPECT_EQ(nifs(carpeta.bd), "00000001R");
        EXPECT_EQ(t::scalar(*t::openOrFail(carpeta.bd, false, true), "PRAGMA integrity_check").toText(), "ok");
    }
}

// A journal lying where no database is undoes nothing of the file that
// comes there, and is not played back onto it.
TEST_F(ReemplazoCortado, AJournalWithoutItsDatabaseIsNotPlayedOntoTheNewFile)
{
    anadir(carpeta.bd, "00000001R");
    const std::string nueva = carpeta.dir / "NUEVA.MDB";
    fs::copy_file(carpeta.bd, nueva);
    anadir(nueva, "00000003A");
    ASSERT_TRUE(t::leaveCutShortChange(carpeta.bd, kCambioGrande));
    const std::string diario = t::readFile(carpeta.bd + "-journal");
    // The damaged file set aside by hand: its journal is all that undoes it.
    fs::rename(carpeta.bd, carpeta.bd + ".DAÑADA");
    std::vector<std::string> dichos;
    kovel::db::Database::CutShortGuard guarda;
    guarda.tell = [&](const kovel::db::DbError& e) {
        dichos.push_back(e.description);
        return true;
    };
    kovel::db::Database::setCutShortGuard(guarda);
    std::string error;
    const bool reemplazada = kovel::backup::booReemplazarBD(nueva, carpeta.bd, error);
    kovel::db::Database::setCutShortGuard({});
    ASSERT_TRUE(reemplazada) << error;
    EXPECT_EQ(nifs(carpeta.bd), "00000001R,00000003A");
    EXPECT_EQ(t::scalar(*t::openOrFail(carpeta.bd, false, true), "PRAGMA integrity_check").toText(), "ok");
    // Kept, not removed, and told once.
    EXPECT_EQ(t::readFile(carpeta.bd + "-journal.NO_CORRESPONDE"), diario);
    ASSERT_EQ(dichos.size(), 1u);
    EXPECT_EQ(dichos[0], "A change cut short in the database '" + carpeta.bd +
                             "', which is no longer there, was set aside as '" + carpeta.bd +
                             "-journal.NO_CORRESPONDE', so that it is not played back onto a new file of that name.");
    EXPECT_NE(kovel::runTimeTextForUser(dichos[0], false).find("que ya no está"), std::string::npos);
    EXPECT_NE(kovel::runTimeTextForUser(dichos[0], true).find("Jada ez dagoen"), std::string::npos);
}

} // namespace
