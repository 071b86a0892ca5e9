// A save and a restore of a 30 MB work database killed with SIGKILL at
// several moments: the backup file is the old one or the new one complete,
// the work database the old one or the restored one, byte for byte; never
// a mixture.
#include "backup/indice_copia.h"
#include "copia_prueba.h"

#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace copia_prueba;
using kovel::testing::readFile;

// Fills the work database to about `megas` megabytes of rows that compress
// poorly, so that the save and the restore take a while.
void engordar(const std::string& bd, int megas)
{
    auto base = kovel::testing::openOrFail(bd);
    std::mt19937 azar(11);
    std::string sql;
    for (int i = 0; i < megas * 1024; ++i) {
        std::string nombre(1000, ' ');
        for (auto& c : nombre) c = static_cast<char>('A' + azar() % 26);
        sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(100000000 + i) + "', '" + nombre + "');";
    }
    kovel::testing::run(*base, sql);
    base->close();
}

// Runs `trabajo` in a child process killed after `microsegundos` (or left to
// finish when negative).
void enHijoMatado(const std::function<void()>& trabajo, long microsegundos)
{
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        trabajo();
        ::_exit(0);
    }
    if (microsegundos >= 0) {
        ::usleep(static_cast<useconds_t>(microsegundos));
        ::kill(hijo, SIGKILL);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
}

struct InterrupcionCopia : ::testing::Test {
    CarpetaTrabajo carpeta;
    VentanasRespondidas ventanas;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string copia = carpeta.dir / "copia.ZEV";
};

TEST_F(InterrupcionCopia, KilledSaveOrRestoreLeavesOldOrNewWhole)
{
    engordar(carpeta.bd, 30);
    ventanas.fichero = copia;
    auto guardar = [&] {
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g);
        g.booAgregarFichero("", "DEDIVE09.MDB");
        std::string fichero;
        bool cancelado = false;
        g.booSalvar(fichero, cancelado);
    };
    // A first backup, complete, to be overwritten.
    enHijoMatado(guardar, -1);
    const std::string copiaVieja = readFile(copia);
    ASSERT_GT(copiaVieja.size(), 185u);
    const std::string bdVieja = readFile(carpeta.bd);

    // The work database changes, then saves are killed part-way.
    {
        auto base = kovel::testing::openOrFail(carpeta.bd);
        kovel::testing::run(*base, "DELETE FROM PERSONAS WHERE NIF < '100001000'");
        base->close();
    }
    const std::string bdNueva = readFile(carpeta.bd);
    for (long espera : {0L, 20000L, 150000L, 500000L, 1500000L, 4000000L}) {
        cajas.answer(kovel::MsgAnswer::Yes);
        enHijoMatado(guardar, espera);
        const std::string ahora = readFile(copia);
        const bool vieja = ahora == copiaVieja;
        bool nueva = false;
        if (!vieja) {
            kovel::backup::IndiceLeido indice;
            ASSERT_EQ(kovel::backup::LeerIndice(ahora, static_cast<std::int64_t>(ahora.size()), indice),
                      kovel::backup::DefectoIndice::Ninguno)
                << espera;
            nueva = indice.lngDesplazamiento + indice.tamanos.at(0) == static_cast<std::int64_t>(ahora.size());
        }
        EXPECT_TRUE(vieja || nueva) << "save killed after " << espera << " us";
    }

    // Restores of the old backup killed part-way: the work database is the
    // one it was or the backup's.
    enHijoMatado(guardar, -1);
    ASSERT_EQ(readFile(carpeta.bd), bdNueva);
    {
        // Back to the first backup's content in the file to restore.
        kovel::testing::writeFile(copia, copiaVieja);
    }
    auto restaurar = [&] {
        clsGestorCopiaSeguridad g;
        carpeta.preparar(g);
        bool cancelado = false;
        g.booRestaurar(cancelado, false);
    };
    for (long espera : {0L, 50000L, 300000L, 1000000L, 3000000L, -1L}) {
        enHijoMatado(restaurar, espera);
        const std::string ahora = readFile(carpeta.bd);
        EXPECT_TRUE(ahora == bdNueva || ahora == bdVieja) << "restore killed after " << espera << " us";
        if (espera < 0) EXPECT_EQ(ahora, bdVieja);
        // Each restore starts from the newer database again.
        if (ahora != bdNueva) kovel::testing::writeFile(carpeta.bd, bdNueva);
    }
}

} // namespace
