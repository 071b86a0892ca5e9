// What cannot be written, told as what it is: a database file that is
// read-only in a folder that can be written is named as the file (a folder
// on a read-only file system stays named as the folder, db_cut_short_test).
// A lock file is made with its database's access, so that every account
// that may write the database can open it for writing and hold it
// exclusively through that (Linux NFS makes an exclusive flock a write
// lock, which a descriptor open for reading cannot take). Run as accounts
// without the superuser's power over modes.
#include "platform/database.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/other_accounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::db {
namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

const char* kFilas = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                     "INSERT INTO T SELECT i, 'fila ' || i FROM n;";
const char* kCambioGrande = "DELETE FROM T; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                      "INSERT INTO T SELECT i, hex(randomblob(200)) FROM n;";

TEST(DatabaseNotWritable, WhatCannotBeWrittenIsNamedAndAReadOnlyLockFileIsNotHeldAlone)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "switching to other accounts needs the superuser";
    enum Montaje { LockDeOtro, FicheroSoloLectura, FicheroSoloLecturaCortado };
    const struct Caso {
        const char* nombre;
        Montaje montaje;
        bool exclusiva, soloLectura;
        const char* ingles;   // empty: the open succeeds
        const char* espanol;
        const char* vasco;
    } casos[] = {
        // Where the system honours an exclusive lock through a descriptor
        // open for reading (a local file system), it is taken as before.
        {"exclusive, another account's lock file", LockDeOtro, true, true, "", "", ""},
        {"written, a read-only file", FicheroSoloLectura, false, false,
         "Cannot write to the database '%F': the file cannot be written (Permission denied).",
         "no se puede escribir en el propio archivo (Permiso denegado)", "ezin da fitxategian bertan idatzi"},
        {"read, a read-only file cut short", FicheroSoloLecturaCortado, false, true,
         "Cannot open the database '%F': a change cut short in it must be undone first, and the file cannot be "
         "written (Permission denied).",
         "no se puede escribir en el propio archivo (Permiso denegado)", "ezin da fitxategian bertan idatzi"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        t::ScratchFolder dir;
        ::chmod(dir.path().c_str(), 0711);
        const std::string carpeta = dir / "datos";
        fs::create_directory(carpeta);
        const std::string ruta = carpeta + "/plain.MDB";
        const std::string lock = carpeta + "/plain.ldb";
        t::makeDatabase(ruta, kFilas)->close();
        if (c.montaje == FicheroSoloLecturaCortado) ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambioGrande));
        for (const std::string& f : {carpeta, ruta, ruta + "-journal"})
            if (fs::exists(f)) ASSERT_EQ(::chown(f.c_str(), t::kFirstAccount.uid, t::kFirstAccount.gid), 0);
        ::chmod(carpeta.c_str(), 0755);
        ::chmod(ruta.c_str(), 0644);
        if (c.montaje == LockDeOtro) {
            ::chmod(lock.c_str(), 0644);   // the superuser's, readable by all
        } else {
            fs::remove(lock);
        }
        if (c.montaje == FicheroSoloLectura || c.montaje == FicheroSoloLecturaCortado) ::chmod(ruta.c_str(), 0444);
        const std::string salida = dir / "salida.txt";
        t::writeFile(salida, "");
        ::chmod(salida.c_str(), 0666);

        const bool abierta = t::runAsAccount(t::kFirstAccount, [&] {
            DbError err;
            auto base = Database::open(ruta, c.exclusiva, c.soloLectura, err);
            t::writeFile(salida, err.description);
            return base != nullptr && t::countRows(*base, "T") == 50;
        });
        const std::string dicho = t::readFile(salida);
        auto poner = [&](std::string s) {
            for (const auto& [marca, valor] : {std::pair<std::string, std::string>{"%F", ruta}, {"%L", lock},
                                               {"%D", carpeta}})
                for (std::size_t p; (p = s.find(marca)) != std::string::npos;) s.replace(p, 2, valor);
            return s;
        };
        if (*c.ingles == '\0') {
            EXPECT_TRUE(abierta) << dicho;
            continue;
        }
        EXPECT_FALSE(abierta);
        EXPECT_EQ(dicho, poner(c.ingles));
        EXPECT_NE(runTimeTextForUser(dicho, false).find(poner(c.espanol)), std::string::npos)
            << runTimeTextForUser(dicho, false);
        EXPECT_NE(runTimeTextForUser(dicho, true).find(poner(c.vasco)), std::string::npos)
            << runTimeTextForUser(dicho, true);
        if (c.montaje == FicheroSoloLecturaCortado) EXPECT_TRUE(t::hasHotJournal(ruta));
        ::chmod(carpeta.c_str(), 0755);
    }
}


TEST(DatabaseNotWritable, ALockFileIsMadeWithItsDatabasesAccessForTheAccountsThatWriteIt)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "switching to other accounts needs the superuser";
    t::ScratchFolder dir;
    ::chmod(dir.path().c_str(), 0711);
    const std::string carpeta = dir / "oficina";
    fs::create_directory(carpeta);
    ASSERT_EQ(::chown(carpeta.c_str(), t::kFirstAccount.uid, t::kOfficeGroup), 0);
    ASSERT_EQ(::chmod(carpeta.c_str(), 02770), 0);
    const std::string ruta = carpeta + "/DEDIVE09.MDB";
    const std::string lock = carpeta + "/DEDIVE09.ldb";
    // The first account makes the database for the office, under a umask
    // that would keep the group out of a file made as it stands.
    ASSERT_TRUE(t::runAsAccount(t::kFirstAccount, [&] {
        ::umask(022);
        t::makeDatabase(ruta, kFilas)->close();
        fs::remove(lock);
        if (::chmod(ruta.c_str(), 0660) != 0) return false;
        DbError err;
        return Database::open(ruta, false, true, err) != nullptr;
    }));
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0060, 0060u) << std::oct << st.st_mode;   // the group writes it too
    // The second account of the group holds it alone, and reads the rows.
    EXPECT_TRUE(t::runAsAccount(t::kSecondAccount, [&] {
        DbError err;
        auto base = Database::open(ruta, true, false, err);
        return base && t::countRows(*base, "T") == 50;
    }));
}

} // namespace
} // namespace kovel::db
