// The publishers' command control_actualizacion, run as a program: the SIZE
// and CONTROL lines for an installer whose every byte the digest covers
// (the CONTROL the update search compares with, an ordinary MD5 where the
// last block has room for the length), a refusal without output for the lengths the digest leaves bytes
// out of, and a missing file, a folder or a wrong number of arguments.
#include "external_fixture.h"
#include "servidor_actualizaciones.h"

#include "platform/testing/scratch_folder.h"

#include <QCryptographicHash>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Salida {
    int codigo = -1;
    std::string out, err;
};

Salida ejecutar(const QStringList& argumentos)
{
    QProcess p;
    p.start(QString::fromUtf8(CONTROL_ACTUALIZACION), argumentos);
    Salida s;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return s;
    s.codigo = p.exitCode();
    s.out = p.readAllStandardOutput().toStdString();
    s.err = p.readAllStandardError().toStdString();
    return s;
}

// Bytes that differ from one position to the next, so a digest that skips
// or repeats some would show.
std::string contenido(std::size_t n)
{
    std::string c(n, '\0');
    for (std::size_t i = 0; i < n; ++i) c[i] = static_cast<char>((i * 131 + 7) % 251);
    return c;
}

} // namespace

class ControlActualizacion : public ExternalTest {};

TEST_F(ControlActualizacion, PrintsSizeAndControlForLengthsTheDigestCovers)
{
    for (std::size_t n : {std::size_t(1), std::size_t(56), std::size_t(63), std::size_t(65), std::size_t(120),
                          std::size_t(300), std::size_t(100001)}) {
        SCOPED_TRACE(n);
        const std::string bytes = contenido(n);
        const std::string ruta = put("SETUP " + std::to_string(n) + ".BIN", bytes);   // a blank in the name
        const Salida s = ejecutar({QString::fromStdString(ruta)});
        EXPECT_EQ(s.codigo, 0) << s.err;
        const std::string control = digestDe(bytes);
        ASSERT_EQ(control.size(), 32u);
        EXPECT_EQ(s.out, "SIZE=" + std::to_string(n) + "\r\nCONTROL=" + control + "\r\n");
        // Where the last block has room for the length (fewer than 56 bytes
        // over a multiple of 64) the digest is an ordinary MD5.
        if (n % 64 < 56) {
            EXPECT_EQ(QString::fromStdString(control).toLower().toStdString(),
                      QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5)
                          .toHex()
                          .toStdString());
        }
        EXPECT_EQ(s.err, "");
    }
}

TEST_F(ControlActualizacion, RefusesLengthsThatLeaveBytesOutsideTheDigest)
{
    for (std::size_t n : {std::size_t(64), std::size_t(128), std::size_t(64 * 1000), std::size_t(121),
                          std::size_t(127), std::size_t(64 * 7 + 60)}) {
        SCOPED_TRACE(n);
        const std::string ruta = put("SETUP.BIN", contenido(n));
        const Salida s = ejecutar({QString::fromStdString(ruta)});
        EXPECT_EQ(s.codigo, 1);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find("(" + std::to_string(n) + " bytes) deja bytes fuera de la suma de control"),
                  std::string::npos)
            << s.err;
    }
}

TEST_F(ControlActualizacion, AMissingFileAFolderAndWrongArgumentsPrintNoLines)
{
    const Salida falta = ejecutar({QString::fromStdString(scratch / "FALTA.BIN")});
    EXPECT_EQ(falta.codigo, 1);
    EXPECT_EQ(falta.out, "");
    EXPECT_NE(falta.err.find("No se puede leer '" + (scratch / "FALTA.BIN") + "'"), std::string::npos) << falta.err;

    const Salida carpeta = ejecutar({QString::fromStdString(work)});
    EXPECT_EQ(carpeta.codigo, 1);
    EXPECT_EQ(carpeta.out, "");
    EXPECT_NE(carpeta.err.find("No se puede leer '" + work + "'"), std::string::npos) << carpeta.err;

    const std::string ruta = put("SETUP.BIN", contenido(300));
    for (const QStringList& argumentos : {QStringList{}, QStringList{QString::fromStdString(ruta), "otro"}}) {
        const Salida s = ejecutar(argumentos);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find("uso: "), std::string::npos) << s.err;
    }
}
