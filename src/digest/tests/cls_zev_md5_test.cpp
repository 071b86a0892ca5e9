/*
 * Checks how a file is marked with a keyed digest of its content and how that mark is verified
 * later. Marking appends 35 characters, either to the file itself or to a temporary copy; checking
 * digests what precedes them and compares the result with the mark. The key comes from strClave()
 * or, failing that, from the environment or ZEV.INI, so the tests set up those sources before they
 * create a clsZevMD5.
 */
#include "build_paths.h"
#include "digest/cls_zev_md5.h"

#include "digest/clave_marca.h"
#include "platform/files.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace kovel::testing;

namespace {

const char* kClave = "CLAVEDEPRUEBAKOVEL0043";

std::string md5RfcZevMd5(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toUpper()
        .toStdString();
}

// The order of the members matters: tmp takes its value from dir, which must be built first, and
// dir is destroyed last, after both variables have gone out of scope.
struct Entorno {
    ScratchFolder dir;
    ScopedEnv tmp{"TMPDIR", dir.path()};
    ScopedEnv clave{"KOVEL_ZEV_KEY", std::string(kClave)};
};

} // namespace

TEST(clsZevMD5, MarkInPlaceThenCheckRoundTrip)
{
    Entorno e;
    const std::string contenido = "contenido del fichero\r\n";
    const std::string f = e.dir.write("f.txt", contenido);
    clsZevMD5 zev;
    zev.booUtilizarTemporal = false;
    ASSERT_TRUE(zev.booCodificarFichero(f));
    EXPECT_EQ(zev.strFicheroCodificado(), f);
    const std::string marcado = readFile(f);
    ASSERT_EQ(marcado.size(), contenido.size() + 35);
    // The mark: "Z", the keyed digest of the content, CR LF.
    EXPECT_EQ(marcado.substr(contenido.size()),
              "Z" + md5RfcZevMd5(std::string(kClave) + std::string(42, ' ') + contenido) + "\r\n");

    // A second object is used so that nothing kept from the marking can help the check.
    clsZevMD5 check;
    EXPECT_TRUE(check.booDecodificarFichero(f));
    EXPECT_EQ(check.strMarcaFichero(), check.strMD5());
    EXPECT_EQ(check.intError(), 0);
}

TEST(clsZevMD5, ChangedByteOtherKeyAndUnmarkedFileFailWithMinusTwo)
{
    Entorno e;
    const std::string f = e.dir.write("f.txt", "contenido que se marca");
    clsZevMD5 zev;
    zev.booUtilizarTemporal = false;
    ASSERT_TRUE(zev.booCodificarFichero(f));
    const std::string marcado = readFile(f);

    std::string cambiado = marcado;
    // Flips the lowest bit of the fourth character, turning the "t" of "contenido" into "u". The
    // size and the mark stay the same, so the digest alone can reveal the change.
    cambiado[3] ^= 1;
    writeFile(e.dir / "cambiado", cambiado);
    clsZevMD5 a;
    EXPECT_FALSE(a.booDecodificarFichero(e.dir / "cambiado"));
    EXPECT_EQ(a.intError(), -2);
    EXPECT_TRUE(a.booClaveIncorrecta());
    EXPECT_EQ(a.strError(), "La clave del fichero no coincide con su contenido.");

    clsZevMD5 otra;
    otra.strClave("OTRACLAVE");
    EXPECT_FALSE(otra.booDecodificarFichero(f));
    EXPECT_EQ(otra.intError(), -2);

    clsZevMD5 b;
    // 100 characters are enough to hold a mark, so this file fails by comparison, with -2. The one
    // of 20 below is shorter than the 35 of a mark and fails with a positive number, which does
    // not count as a wrong key.
    EXPECT_FALSE(b.booDecodificarFichero(e.dir.write("sin", std::string(100, 'q'))));
    EXPECT_EQ(b.intError(), -2);

    clsZevMD5 c;
    EXPECT_FALSE(c.booDecodificarFichero(e.dir.write("corto", std::string(20, 'q'))));
    EXPECT_GT(c.intError(), 0);
    EXPECT_FALSE(c.booClaveIncorrecta());

    clsZevMD5 d;
    EXPECT_FALSE(d.booDecodificarFichero(e.dir / "no-existe"));
    EXPECT_EQ(d.intError(), 53);
    EXPECT_FALSE(d.booCodificarFichero(e.dir / "no-existe"));
    EXPECT_EQ(d.intError(), 53);
}

TEST(clsZevMD5, TemporaryCopyIsMarkedAndRemoved)
{
    Entorno e;
    const std::string f = e.dir.write("f.txt", "original");
    // booUtilizarTemporal is left at its default, which marks a copy and keeps the original as it
    // was.
    clsZevMD5 zev;
    ASSERT_TRUE(zev.booCodificarFichero(f));
    EXPECT_EQ(readFile(f), "original");
    const std::string copia = zev.strFicheroCodificado();
    EXPECT_NE(copia, f);
    EXPECT_NE(copia.find("/ZEV"), std::string::npos);
    EXPECT_EQ(readFile(copia), "originalZ" + zev.strMD5() + "\r\n");
    // The copy lasts until this call, so its path has to be read from strFicheroCodificado() and
    // used before it.
    zev.DestruirFicheroTemporal();
    EXPECT_FALSE(kovel::files::exists(copia));
}

TEST(clsZevMD5, KeyRulesAndBoxes)
{
    Entorno e;
    RecordingMessageBoxes boxes;
    const std::string f = e.dir.write("f.txt", "abc");
    clsZevMD5 zev;
    zev.booUtilizarTemporal = false;
    zev.strClave(std::string(65, 'K'));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "ZEV");
    EXPECT_EQ(boxes.boxes()[0].text, "La longitud de la clave no puede ser superior a 64 caracteres.");
    // The previous (default) key stays.
    ASSERT_TRUE(zev.booCodificarFichero(f));
    EXPECT_EQ(zev.strMD5(), md5RfcZevMd5(std::string(kClave) + std::string(42, ' ') + "abc"));

    clsZevMD5 sin;
    sin.booUtilizarTemporal = false;
    // An empty key here means no key block at all, and the result is the plain MD5 of "abc".
    // clsMD5 given an empty key digests 64 blanks first.
    sin.strClave("");
    // The marking above was done in place and left 35 more characters in the file, so the content
    // is written again.
    writeFile(f, "abc");
    ASSERT_TRUE(sin.booCodificarFichero(f));
    EXPECT_EQ(sin.strMD5(), md5RfcZevMd5("abc"));

    clsZevMD5 larga;
    larga.booUtilizarTemporal = false;
    // 64 is the longest key accepted and fills the block with no blanks.
    larga.strClave(std::string(64, 'K'));
    writeFile(f, "abc");
    ASSERT_TRUE(larga.booCodificarFichero(f));
    EXPECT_EQ(larga.strMD5(), md5RfcZevMd5(std::string(64, 'K') + "abc"));

    // After a success MsgBoxError() shows nothing: the count stays at the one box of the rejected
    // key.
    larga.MsgBoxError();
    EXPECT_EQ(boxes.boxes().size(), 1u);
    clsZevMD5 falla;
    falla.booDecodificarFichero(e.dir / "no");
    falla.MsgBoxError();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].title, "MD5");
}

TEST(clsZevMD5, MalformedOrMissingDefaultKeyFailsWithoutGuessing)
{
    ScratchFolder dir;
    ScopedEnv tmp("TMPDIR", dir.path());
    // Both configuration folders point into the scratch folder, where ZEV.INI is not written until
    // after the loop, so no other key can stand in for a malformed one.
    ScopedEnv win("KOVEL_WINDOWS_DIR", dir.path());
    ScopedEnv inst("KOVEL_INSTALL_DIR", dir / "instalacion");
    const std::string f = dir.write("f.txt", "abc");
    // One rule is broken at a time: too short, lower case, with blanks, and 23 characters instead
    // of 22.
    for (const char* mala : {"corta", "clavedepruebakovel0043", "CLAVE DE PRUEBA KOVEL4", "CLAVEDEPRUEBAKOVEL00430"}) {
        ScopedEnv clave("KOVEL_ZEV_KEY", std::string(mala));
        clsZevMD5 zev;
        EXPECT_FALSE(zev.booCodificarFichero(f)) << mala;
        EXPECT_EQ(zev.intError(), clsZevMD5::kErrorSinClave);
        // The rejected key must not appear in the error text.
        EXPECT_EQ(zev.strError().find(mala), std::string::npos);
        EXPECT_EQ(readFile(f), "abc");
    }
    // The key from the shared configuration.
    ScopedEnv sinEntorno("KOVEL_ZEV_KEY", std::nullopt);
    dir.write("ZEV.INI", std::string("[ZEV]\r\nClaveMarca=") + kClave + "\r\n");
    std::string clave;
    ASSERT_TRUE(kovel::digest::claveMarcaPredeterminada(clave));
    EXPECT_EQ(clave, kClave);
}

TEST(clsZevMD5, InstalledDefaultConfigurationCarriesAWellFormedKey)
{
    const std::string ini = std::string(KOVEL_SOURCE_DIR) + "/data/config/ZEV.INI";
    ScratchFolder dir;
    // This folder is empty, so the key can only come from the copy placed under the installation
    // folder.
    ScopedEnv win("KOVEL_WINDOWS_DIR", dir.path());
    ScopedEnv inst("KOVEL_INSTALL_DIR", dir / "instalacion");
    ScopedEnv sinEntorno("KOVEL_ZEV_KEY", std::nullopt);
    kovel::files::createFolder(dir / "instalacion/data", true);
    ASSERT_TRUE(kovel::files::copyFile(ini, dir / "instalacion/data/ZEV.INI", true));
    std::string clave;
    // Checks that the key is accepted, whatever its value.
    EXPECT_TRUE(kovel::digest::claveMarcaPredeterminada(clave));
}
