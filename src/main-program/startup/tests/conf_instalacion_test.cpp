// Installation configuration with scripted first-run windows: local and
// network choices, the all-or-none folder rule, joining an installation,
// and the work database's design compared with the empty template's.
#include "build_paths.h"
#include "main-program/startup/conf_instalacion.h"

#include "backup/conversion_bd.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/ini_file.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder name of exactly `largo` characters under `base`, made of folders
// of at most 100 characters of `letra` (one or more bytes), none made.
std::string rutaDeLargo(const std::string& base, long largo, const std::string& letra)
{
    std::string ruta = base;
    for (long resto; (resto = largo - kovel::text::len(ruta)) > 0;) {
        // "/" and the folder's letters; what is left after it is never a
        // lone "/".
        long n = resto <= 101 ? resto - 1 : (resto - 101 == 1 ? 99 : 100);
        ruta += "/";
        for (long i = 0; i < n; ++i) ruta += letra;
    }
    return ruta;
}

// The times `nombre` was given a new file in `carpeta` (created or renamed
// there) while `f` ran: every INI write names its new file once, so a
// kill leaves the file as one of the states these name it with.
int vecesNombrado(const std::string& carpeta, const std::string& nombre, const std::function<void()>& f)
{
    const int fd = ::inotify_init1(IN_NONBLOCK);
    EXPECT_GE(fd, 0);
    ::inotify_add_watch(fd, carpeta.c_str(), IN_MOVED_TO | IN_CREATE);
    f();
    int veces = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && nombre == e->name) ++veces;
            p += sizeof(inotify_event) + e->len;
        }
    ::close(fd);
    return veces;
}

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

// A network folder of 250 to 256 characters (plain, and accented, past 254
// bytes) in the INI file: up to the 255 the reader gives whole it is the
// work folder, whole; one more is refused with one box naming the key and
// its length, in either language, and the folder its first 255 characters
// name, holding another work database, is never opened nor changed.
TEST_F(Configuracion, ANetworkFolderIsUsedWholeOrRefusedNeverCut)
{
    guion->redes = {false};
    ASSERT_TRUE(crear()->booCompletarInstalacion());
    const std::string plantilla = readFile(datos / "DEDIVE09.MDB");
    struct Caso {
        long largo;
        const char* letra;
    } casos[] = {{250, "A"}, {251, "A"}, {252, "B"}, {253, "C"}, {254, "D"}, {255, "E"}, {256, "F"},
                 {255, "ñ"}, {256, "ç"}, {300, "é"}};
    for (const Caso& c : casos) {
        const std::string carpeta = rutaDeLargo(compartida.path(), c.largo, c.letra);
        SCOPED_TRACE(std::to_string(c.largo) + " " + c.letra + " (" + std::to_string(carpeta.size()) + " bytes)");
        ASSERT_EQ(kovel::text::len(carpeta), c.largo);
        fs::create_directories(carpeta);
        writeFile(carpeta + "/DEDIVE09.MDB", plantilla);
        writeFile(carpeta + "/KOVELN09.MDB", readFile(datos / "KOVELN09.MDB"));
        // Where the cut name leads: another office's work database.
        const std::string cortada = kovel::text::left(carpeta, 255);
        if (cortada != carpeta) {
            fs::create_directories(cortada);
            writeFile(cortada + "/DEDIVE09.MDB", plantilla + "otra");
        }
        // (The file is Windows-1252: written through its writer.)
        writeFile(ini, "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\n");
        ASSERT_TRUE(kovel::ini::write(ini, "Instalacion", "CarpetaRed", carpeta));
        const std::string iniAntes = readFile(ini);
        boxes.clear();
        auto conf = crear();
        const bool bien = conf->booCompletarInstalacion();
        if (c.largo <= 255) {
            EXPECT_TRUE(bien);
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
            EXPECT_EQ(conf->strCarpetaTrabajo(), carpeta);
        } else {
            EXPECT_FALSE(bien);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            const std::string texto = boxes.boxes().front().text;
            const std::string largo = std::to_string(c.largo);
            EXPECT_EQ(kovel::runTimeTextForUser(texto, false),
                      "El valor de 'CarpetaRed' en '" + ini + "' tiene " + largo +
                          " caracteres, y no puede pasar de 255: no se usa.");
            EXPECT_EQ(kovel::runTimeTextForUser(texto, true),
                      "'" + ini + "' fitxategiko 'CarpetaRed' balioak " + largo +
                          " karaktere ditu, eta ezin ditu 255 baino gehiago izan: ez da erabiltzen.");
            EXPECT_EQ(conf->strCarpetaTrabajo(), "");
            EXPECT_EQ(readFile(cortada + "/DEDIVE09.MDB"), plantilla + "otra");
            EXPECT_EQ(folderContents(cortada), std::vector<std::string>{"DEDIVE09.MDB"});
            if (c.largo == 256 && std::string(c.letra) == "F")
                for (const char* idioma : {"C", "E"})
                    EXPECT_TRUE(saveMessageBoxPicture(boxes.boxes().front(), idioma,
                                                      std::string("KOVEL09_CarpetaRed_larga_") + idioma));
        }
        EXPECT_EQ(readFile(ini), iniAntes);
        EXPECT_EQ(readFile(carpeta + "/DEDIVE09.MDB"), plantilla);
    }
}

// The chooser keeps a network folder as every later start reads it: one
// longer than the 255 characters the reader gives whole is refused before
// anything is copied or written, and asked again; a relative one is kept
// joined to the current folder as typed, its ".." where the system takes
// it after a link, so a start from another folder finds it.
TEST_F(Configuracion, TheChooserRefusesAFolderTooLongAndKeepsARelativeOneAbsolute)
{
    ScratchFolder actual;
    fs::create_directories(actual / "a/b");
    fs::create_directory_symlink(actual / "a/b", actual / "lk");
    const std::string larga = rutaDeLargo(compartida.path(), 256, "L");
    const fs::path antes = fs::current_path();
    fs::current_path(actual.path());
    guion->redes = {true};
    guion->rutas = {larga, "lk/../compartida"};
    auto conf = crear();
    const bool bien = conf->booCompletarInstalacion();
    fs::current_path(antes);
    ASSERT_TRUE(bien);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, false),
              "La carpeta '" + larga + "' tiene 256 caracteres, y no puede pasar de 255.");
    EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, true),
              "'" + larga + "' karpetak 256 karaktere ditu, eta ezin ditu 255 baino gehiago izan.");
    EXPECT_EQ(folderContents(larga), std::vector<std::string>{});
    const std::string guardada = actual / "lk/../compartida";
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "?"), guardada);
    EXPECT_TRUE(fs::exists(actual / "a/compartida/DEDIVE09.MDB"));
    EXPECT_FALSE(fs::exists(actual / "compartida"));
    // A later start, from another folder.
    ZEG_FINI::booEscribirINI(ini, "Instalacion", "PrimeraVez", "N");
    boxes.clear();
    auto despues = crear();
    EXPECT_TRUE(despues->booCompletarInstalacion());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
    EXPECT_EQ(despues->strCarpetaTrabajo(), guardada);
}

// The installation's kind and its folder are named in the INI file by one
// write (every write is atomic, so a kill leaves it with both or neither);
// a network installation whose folder is empty, as a cut between two
// writes left it, is told as such and asked again.
TEST_F(Configuracion, KindAndFolderGoInOneWriteAndANetworkWithoutItsFolderIsAskedAgain)
{
    const std::string carpeta = compartida / "oficina";
    guion->redes = {true};
    guion->rutas = {carpeta};
    auto conf = crear();
    EXPECT_EQ(vecesNombrado(datos.path(), "KOVEL09.INI", [&] { ASSERT_TRUE(conf->booCompletarInstalacion()); }), 1);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "RED");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "?"), carpeta);

    // What a cut between two writes left.
    writeFile(ini, "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\nCarpetaRed=\r\n");
    guion->redes = {false};
    boxes.clear();
    auto otra = crear();
    EXPECT_TRUE(otra->booCompletarInstalacion());
    EXPECT_EQ(guion->vistasRed, 2);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, false),
              "La instalación en red de '" + ini +
                  "' no tiene carpeta de red (CarpetaRed está vacía): indique de nuevo el tipo de instalación.");
    EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, true),
              "'" + ini + "' fitxategiko sareko instalazioak ez du sare-karpetarik (CarpetaRed hutsik dago): adierazi "
                          "berriro instalazio-mota.");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "?"), "LOCAL");
    EXPECT_EQ(otra->strCarpetaTrabajo(), datos.path());
    for (const char* idioma : {"C", "E"})
        EXPECT_TRUE(saveMessageBoxPicture(boxes.boxes()[0], idioma, std::string("KOVEL09_CarpetaRed_vacia_") + idioma));

    // Without windows to ask, the start stops there.
    KOVEL_MAIN::InstalarVentanasInstalacion(nullptr);
    writeFile(ini, "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\nCarpetaRed=\r\n");
    boxes.clear();
    EXPECT_FALSE(crear()->booCompletarInstalacion());
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// A data folder named by 250 to 256 bytes (accented names past 254 bytes
// too) is no INI value: a local installation keeps its work there, whole.
TEST(ConfiguracionCarpetaDatos, ADataFolderOfAnyLengthIsTheLocalWorkFolderWhole)
{
    ScratchFolder raiz;
    ScopedEnv p{"KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR)};
    for (const auto& [largo, letra] : std::vector<std::pair<long, std::string>>{
             {250, "a"}, {253, "b"}, {254, "c"}, {255, "d"}, {256, "e"}, {255, "é"}, {256, "ñ"}}) {
        const std::string datos = rutaDeLargo(raiz / letra, largo, letra);
        SCOPED_TRACE(std::to_string(largo) + letra + " " + std::to_string(datos.size()) + " bytes");
        fs::create_directories(datos);
        ScopedEnv d{"KOVEL_DATA_DIR", datos};
        RecordingMessageBoxes boxes;
        auto guion = std::make_shared<Guion>();
        guion->redes = {false};
        KOVEL_MAIN::InstalarVentanasInstalacion(guion);
        ClsConfInstalacion conf;
        auto conv = std::make_shared<ClsConversionBD>();
        conv->booAgregarTabla("T_VERSION", false);
        conf.lngVersionBD(4);
        conf.strBDVacia("DEDIVE09VB.MDB");
        conf.clsConverBD(conv);
        std::string clave = "BD_ESCRITURA";
        conf.AgregarArchivosRed(datos + "/DEDIVE09.MDB", clave);
        clave.clear();
        conf.AgregarArchivosRed(datos + "/KOVELN09.MDB", clave);
        conf.StrFicheroINI(datos + "/KOVEL09.INI");
        const bool bien = conf.booCompletarInstalacion();
        KOVEL_MAIN::InstalarVentanasInstalacion(nullptr);
        EXPECT_TRUE(bien);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
        EXPECT_EQ(conf.strCarpetaTrabajo(), datos);
        EXPECT_TRUE(fs::is_regular_file(datos + "/DEDIVE09.MDB"));
        EXPECT_EQ(ZEG_FINI::strLeerINI(datos + "/KOVEL09.INI", "Instalacion", "TipoInstalacion", "?"), "LOCAL");
    }
}

} // namespace
