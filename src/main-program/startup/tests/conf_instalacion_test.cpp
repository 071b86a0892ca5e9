// Installation configuration with scripted first-run windows: local and
// network choices, the all-or-none folder rule, joining an installation,
// and the work database's design compared with the empty template's.
#include "build_paths.h"
#include "main-program/startup/conf_instalacion.h"

#include "backup/conversion_bd.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// F_RED answers and F_RUTA_BD folders, in order ("" cancels).
struct Guion : KOVEL_MAIN::VentanasInstalacion {
    std::deque<bool> redes;
    std::deque<std::string> rutas;
    int vistasRed = 0;
    std::function<void()> alPreguntar;   // what happens while the window is open
    bool booRed() override
    {
        ++vistasRed;
        if (alPreguntar) alPreguntar();
        bool r = redes.front();
        redes.pop_front();
        return r;
    }
    bool booRutaBD(std::string& p_strRuta) override
    {
        p_strRuta = rutas.front();
        rutas.pop_front();
        if (p_strRuta.empty()) return false;
        fs::create_directories(p_strRuta);
        return true;
    }
};

class Configuracion : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScratchFolder compartida;
    ScopedEnv d{"KOVEL_DATA_DIR", datos.path()};
    ScopedEnv p{"KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR)};
    RecordingMessageBoxes boxes;
    std::shared_ptr<Guion> guion = std::make_shared<Guion>();
    std::string ini = datos / "KOVEL09.INI";

    Configuracion() { KOVEL_MAIN::InstalarVentanasInstalacion(guion); }
    ~Configuracion() override { KOVEL_MAIN::InstalarVentanasInstalacion(nullptr); }

    std::unique_ptr<ClsConfInstalacion> crear()
    {
        auto conf = std::make_unique<ClsConfInstalacion>();
        auto conv = std::make_shared<ClsConversionBD>();
        for (const char* t : {"PERSONAS", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322",
                              "DEC_353", "DEC_353_ENTIDADES", "LIBROS_FACTURAS", "PRORRATA", "T_IMPORTACION"})
            conv->booAgregarTabla(t, true);
        for (const char* t : {"ABECEDARIO", "EPIG_310", "EPIG_391", "LISTA_PERIODOS", "MOD_SS", "T_DESTINOS",
                              "TIPO_RES", "T_VERSION", "CAMBIO_VERSION"})
            conv->booAgregarTabla(t, false);
        conf->lngVersionBD(4);
        conf->strBDVacia("DEDIVE09VB.MDB");
        conf->clsConverBD(conv);
        std::string clave = "BD_ESCRITURA";
        conf->AgregarArchivosRed(datos / "DEDIVE09.MDB", clave);
        clave.clear();
        conf->AgregarArchivosRed(datos / "KOVELN09.MDB", clave);
        conf->StrFicheroINI(ini);
        return conf;
    }
};

TEST_F(Configuracion, LocalChoiceCopiesNothingAway)
{
    guion->redes = {false};
    auto conf = crear();
    ASSERT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(conf->booPrimerPuesto());
    EXPECT_EQ(conf->strCarpetaTrabajo(), datos.path());
    EXPECT_FALSE(conf->booCarpetaCompartida());
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "LOCAL");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "?"), "");
    EXPECT_TRUE(fs::is_empty(compartida.path()));
}

// The disk fills while the first start asks for the installation: the
// choice cannot be kept, so the start fails with one box that names the
// file and the reason in the user's language, and the next start, with
// room again, asks again and keeps it.
TEST_F(Configuracion, AChoiceThatCannotBeKeptFailsTheFirstStartWithOneBox)
{
    FullDisk disco(datos.path(), 8 << 20);
    if (!disco.usable()) GTEST_SKIP() << kFullDiskSkipped;
    guion->redes = {false};
    guion->alPreguntar = [&] { disco.fill(); };
    EXPECT_FALSE(crear()->booCompletarInstalacion());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string texto = boxes.boxes().front().text;
    EXPECT_EQ(kovel::runTimeTextForUser(texto, false),
              "No se puede escribir en \"" + ini + "\": No queda espacio en el dispositivo");
    EXPECT_EQ(kovel::runTimeTextForUser(texto, true),
              "Ezin da \"" + ini + "\" fitxategian idatzi: Ez dago lekurik gailuan");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "?");
    EXPECT_TRUE(crear()->booPrimeraVez());

    disco.release();
    boxes.clear();
    guion->redes = {false};
    guion->alPreguntar = nullptr;
    auto conf = crear();
    EXPECT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "LOCAL");
    EXPECT_EQ(guion->vistasRed, 2);
}

TEST_F(Configuracion, FirstWorkstationCopiesAndALaterOneJoins)
{
    const std::string carpeta = compartida / "Datos Kovel/Oficina";
    ::chmod(compartida.path().c_str(), 0770);
    // A folder holding one of the two files is refused and asked again;
    // cancelling the folder goes back to the first window.
    fs::create_directories(compartida / "mitad");
    compartida.write("mitad/KOVELN09.MDB", "x");
    guion->redes = {true, true};
    guion->rutas = {"", compartida / "mitad", carpeta};
    auto conf = crear();
    ASSERT_TRUE(conf->booCompletarInstalacion());
    EXPECT_EQ(guion->vistasRed, 2);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "La ruta indicada: " + compartida / "mitad" + " no es válida.");
    EXPECT_TRUE(conf->booPrimerPuesto());
    EXPECT_TRUE(fs::exists(carpeta + "/DEDIVE09.MDB"));
    EXPECT_TRUE(fs::exists(carpeta + "/KOVELN09.MDB"));
    // Shared files take the folder's group access; the local ones stay private.
    EXPECT_EQ(fileMode(carpeta + "/KOVELN09.MDB"), 0600u | (fileMode(carpeta) & 060u));
    EXPECT_EQ(fileMode(datos / "KOVELN09.MDB"), 0600u);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "RED");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "?"), carpeta);
    EXPECT_EQ(conf->strCarpetaTrabajo(), carpeta);
    EXPECT_TRUE(conf->booCarpetaCompartida());

    // A second workstation (another data folder) joins the same folder.
    ScratchFolder otro;
    ScopedEnv d2{"KOVEL_DATA_DIR", otro.path()};
    const auto antes = readFile(carpeta + "/DEDIVE09.MDB");
    guion->redes = {true};
    guion->rutas = {carpeta};
    ini = otro / "KOVEL09.INI";
    auto conf2 = std::make_unique<ClsConfInstalacion>();
    conf2->lngVersionBD(4);
    conf2->strBDVacia("DEDIVE09VB.MDB");
    conf2->clsConverBD(conf->clsConverBD());
    std::string clave = "BD_ESCRITURA";
    conf2->AgregarArchivosRed(otro / "DEDIVE09.MDB", clave);
    clave.clear();
    conf2->AgregarArchivosRed(otro / "KOVELN09.MDB", clave);
    conf2->StrFicheroINI(ini);
    ASSERT_TRUE(conf2->booCompletarInstalacion());
    EXPECT_FALSE(conf2->booPrimerPuesto());
    EXPECT_EQ(readFile(carpeta + "/DEDIVE09.MDB"), antes);
}

TEST_F(Configuracion, OlderWorkDatabaseIsRebuiltAndNewerStops)
{
    guion->redes = {false};
    ASSERT_TRUE(crear()->booCompletarInstalacion());
    ZEG_FINI::booEscribirINI(ini, "Instalacion", "PrimeraVez", "N");
    {
        auto base = openOrFail(datos / "DEDIVE09.MDB");
        run(*base, "UPDATE T_VERSION SET NUMERO = 3; DELETE FROM TIPO_RES;");
        run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana')");
    }
    ASSERT_TRUE(crear()->booCompletarInstalacion());
    {
        auto base = openOrFail(datos / "DEDIVE09.MDB", false, true);
        EXPECT_EQ(scalar(*base, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
        EXPECT_EQ(scalar(*base, "SELECT NOMBRE FROM PERSONAS").toText(), "Ana");
    }
    EXPECT_EQ(fileMode(datos / "DEDIVE09.MDB"), 0600u);
    run(*openOrFail(datos / "DEDIVE09.MDB"), "INSERT INTO T_VERSION VALUES (7)");
    boxes.clear();
    EXPECT_FALSE(crear()->booCompletarInstalacion());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              "Está trabajando con una versión de programa inferior, debe instalarse la versión superior");
    EXPECT_EQ(guion->vistasRed, 1);
}

} // namespace
