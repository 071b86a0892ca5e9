// The trace log: its lines, the switch, and the saved log on a recording
// encoder (what it was given, in which order, and the temporary file gone).
#include "impresion_prueba.h"

#include "platform/paths.h"
#include "printing/fun_imagen.h"
#include "printing/traza_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace impresion_prueba;
using ::testing::ElementsAre;
namespace fi = B_FUN_IMAGEN;

namespace {

std::string leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Records every call, the bytes of the file it encodes, and writes a mark
// into the target.
struct Grabacion {
    std::vector<std::string> llamadas;
    std::string bytes;
    std::string origen;
};

class B64Grabador : public impresion::clsB64 {
public:
    explicit B64Grabador(std::shared_ptr<Grabacion> g) : m_g(std::move(g)) {}
    void booInicializarModoKorvan(bool& exito) override
    {
        m_g->llamadas.push_back("ModoKorvan");
        exito = true;
    }
    void booCodificarFichero(const std::string& origen, const std::string& destino, bool saltos, bool& exito) override
    {
        m_g->llamadas.push_back("Codificar|" + std::filesystem::path(destino).filename().string() + "|" +
                                (saltos ? "saltos" : "sin saltos"));
        m_g->origen = origen;
        m_g->bytes = leer(origen);
        std::ofstream(destino, std::ios::binary) << "CODIFICADO";
        exito = true;
    }

private:
    std::shared_ptr<Grabacion> m_g;
};

class Traza : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        m_anterior = impresion::installFabricaB64({});
    }
    void TearDown() override
    {
        fi::EstablecerTrazaActiva(false);
        impresion::installFabricaB64(m_anterior);
        Impresion::TearDown();
    }
    std::shared_ptr<Grabacion> grabar()
    {
        auto g = std::make_shared<Grabacion>();
        impresion::installFabricaB64([g] { return std::make_unique<B64Grabador>(g); });
        return g;
    }

    kovel::testing::ScopedEnv datos{"KOVEL_DATA_DIR", carpeta / "DATOS"};

private:
    impresion::FabricaB64 m_anterior;
};

TEST_F(Traza, LinesAreCollectedOnlyWhileTheSwitchIsOn)
{
    fi::LineasTraza traza;
    fi::LogAgregarInfo("nada", "ORIGEN", traza);
    EXPECT_EQ(traza, nullptr);

    fi::EstablecerTrazaActiva(true);
    fi::LogAgregarLinea("texto", " inf ", "FTP", traza);
    fi::LogAgregarInfo("cargado", "booCargar", traza);
    fi::LogAgregarError("falta", "booCargar", traza, false);
    fi::LogAgregarError("Overflow", "booCargar", traza, true);
    fi::LogAgregarErrores("Parser", {}, traza);
    fi::LogAgregarErrores("Parser", {"uno", "dos", "tres"}, traza);
    ASSERT_NE(traza, nullptr);
    EXPECT_THAT(*traza, ElementsAre("[INF]:[FTP]:texto", "[INF]:[booCargar]:cargado", "[ERR]:[booCargar]:falta",
                                    "[ERR]:[booCargar]:[EJEC]:Overflow", "[ERR]:[Parser]:uno", "[ERR]:[Parser]:dos",
                                    "[ERR]:[Parser]:tres"));
    fi::EstablecerTrazaActiva(false);
    fi::LogAgregarInfo("otra", "X", traza);
    EXPECT_EQ(traza->size(), 7u);
}

TEST_F(Traza, TheSavedLogIsTheEncodingOfItsLinesAndTheTemporaryFileGoes)
{
    auto g = grabar();
    fi::EstablecerTrazaActiva(true);
    fi::LineasTraza traza;
    fi::LogAgregarInfo("Ñandú", "booGuardar", traza);
    fi::LogAgregarError("mal", "FTP", traza, true);
    fi::booLogGuardar(traza, "ZEV-SAVE");
    EXPECT_THAT(g->llamadas, ElementsAre("ModoKorvan", "Codificar|ZEV-SAVE.LOG|saltos"));
    EXPECT_EQ(g->bytes, "[INF]:[booGuardar]:\xD1"
                        "and\xFA\r\n[ERR]:[FTP]:[EJEC]:mal\r\n");
    EXPECT_FALSE(std::filesystem::exists(g->origen));
    const std::string log = fi::strCarpetaLog() + "/ZEV-SAVE.LOG";
    EXPECT_EQ(leer(log), "CODIFICADO");
    EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // No lines (switch off): the encoding of an empty file replaces the log.
    g->llamadas.clear();
    fi::booLogGuardar(nullptr, "ZEV-LOAD");
    EXPECT_THAT(g->llamadas, ElementsAre("ModoKorvan", "Codificar|ZEV-LOAD.LOG|saltos"));
    EXPECT_EQ(g->bytes, "");
    EXPECT_FALSE(std::filesystem::exists(g->origen));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Traza, WithoutAnEncoderTheOldLogStaysAndNoPlainTextIsWritten)
{
    std::filesystem::create_directories(fi::strCarpetaLog());
    const std::string log = fi::strCarpetaLog() + "/ZEV-LOAD.LOG";
    std::ofstream(log, std::ios::binary) << "ANTERIOR";
    fi::EstablecerTrazaActiva(true);
    fi::LineasTraza traza;
    fi::LogAgregarInfo("secreto", "X", traza);
    fi::booLogGuardar(traza, "ZEV-LOAD");
    EXPECT_EQ(leer(log), "ANTERIOR");
    EXPECT_TRUE(cajas.boxes().empty());
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta.path()))
        if (e.is_regular_file())
            EXPECT_EQ(leer(e.path().string()).find("secreto"), std::string::npos) << e.path();
}

TEST(VersionDesarrollo, TheRevisionTellsADevelopmentBuild)
{
    EXPECT_FALSE(fi::booVersionDesarrollo("9.0.0"));
    EXPECT_TRUE(fi::booVersionDesarrollo("9.0.1"));
    EXPECT_FALSE(fi::booVersionDesarrollo("9.0"));
    EXPECT_EQ(fi::booVersionDesarrollo(), fi::booVersionDesarrollo(fi::strVersionLibreria()));
}

} // namespace
