// The trace log: lines only while the switch is on, saved base64-encoded in
// the library's own alphabet and decoding back to its lines.
#include "printing/traza.h"

#include "digest/cls_b64.h"
#include "printing/fun_imagen.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kovel::testing;
namespace fi = B_FUN_IMAGEN;

namespace {
struct Interruptor {
    explicit Interruptor(bool v) { fi::booLogActivo(v); }
    ~Interruptor() { fi::booLogActivo(false); }
};
} // namespace

TEST(TrazaImpresion, LinesOnlyWhileOnAndASavedLogDecodesBackToThem)
{
    ScratchFolder dir;
    ScopedEnv datos("KOVEL_DATA_DIR", dir.path());
    ScopedEnv tmp("TMPDIR", dir.path());
    kovel::CollectionPtr log;
    fi::LogAgregarInfo("nada", "P", log);
    EXPECT_EQ(log, nullptr);
    {
        Interruptor on(true);
        fi::LogAgregarInfo("página cargada", "booCargar", log);
        fi::LogAgregarError("no se encuentra", "booAbrir", log, true);
        auto errores = kovel::Collection::create();
        errores->add(kovel::Value("a"));
        errores->add(kovel::Value(std::string(100, 'x')));
        fi::LogAgregarErrores("clsB64", errores, log);
    }
    ASSERT_EQ(log->count(), 4);
    ASSERT_TRUE(fi::booLogGuardar(log, "ZAZA"));
    const std::string guardado = readFile(dir / "ZAZA.LOG");
    EXPECT_EQ(guardado.find("[INF]"), std::string::npos);
    EXPECT_NE(guardado.find("\r\n"), std::string::npos);  // lines of 76

    clsB64 b64;
    ASSERT_TRUE(b64.booDecodificarFichero(dir / "ZAZA.LOG", dir / "ZAZA.TXT"));
    EXPECT_EQ(readFile(dir / "ZAZA.TXT"), "[INF]:[booCargar]:p\xE1gina cargada\r\n"
                                          "[ERR]:[booAbrir]:[EJEC]:no se encuentra\r\n"
                                          "[ERR]:[clsB64]:a\r\n[ERR]:[clsB64]:" + std::string(100, 'x') + "\r\n");
    // A null collection gives an empty log.
    ASSERT_TRUE(fi::booLogGuardar(nullptr, "VACIO"));
    EXPECT_EQ(readFile(dir / "VACIO.LOG"), "");
}

TEST(TrazaImpresion, TheLineTypeIsTrimmedAndUpperCasedAndTheLogIsPrivate)
{
    ScratchFolder dir;
    ScopedEnv datos("KOVEL_DATA_DIR", dir.path());
    ScopedEnv tmp("TMPDIR", dir.path());
    kovel::CollectionPtr log;
    Interruptor on(true);
    fi::LogAgregarLinea("texto", " inf ", "FTP", log);
    fi::LogAgregarError("falta", "booCargar", log, false);
    ASSERT_EQ(log->count(), 2);
    EXPECT_EQ(log->item(1).toText(), "[INF]:[FTP]:texto");
    EXPECT_EQ(log->item(2).toText(), "[ERR]:[booCargar]:falta");
    ASSERT_TRUE(fi::booLogGuardar(log, "ZEV-SAVE"));
    EXPECT_EQ(std::filesystem::status(dir / "ZEV-SAVE.LOG").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(TrazaImpresion, TheRevisionTellsADevelopmentBuild)
{
    EXPECT_FALSE(fi::booVersionDesarrollo("9.0.0"));
    EXPECT_TRUE(fi::booVersionDesarrollo("9.0.1"));
    EXPECT_FALSE(fi::booVersionDesarrollo("9.0"));
    EXPECT_EQ(fi::booVersionDesarrollo(), fi::booVersionDesarrollo(fi::strVersionLibreria()));
}
