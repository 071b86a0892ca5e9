// The update search, the installer's download and checks, and its start,
// as the update window runs them (here without a window).
#include "external/cls_ges_actualiz.h"
#include "external/proceso_zev_ftp.h"
#include "external/textos_externos.h"

#include "external_fixture.h"
#include "servidor_actualizaciones.h"

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"
#include "platform/testing/eventually.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives each test a local update server, a scratch INI file and a ProcesoZevFtp set up as version
// 1.2.0. Siguiente moves that process on: step 1 searches with the descriptor ACT.IAV, step 2
// downloads and checks the SETUP.BIN it names, step 3 starts the saved copy. ajustes is declared
// before proceso, which is given its address, so the process is destroyed first.
class Busqueda : public ExternalTest {
protected:
    ServidorActualizaciones servidor{scratch / "srv"};
    std::string ini = data + "/KOVEL09.INI";
    // The test installer creates this file when it runs, so its presence proves a start and its
    // absence that nothing ran.
    std::string marcador = scratch / "instalado.txt";
    std::string instalador;
    clsGesActualiz ajustes;
    std::unique_ptr<ProcesoZevFtp> proceso;

    void SetUp() override
    {
        ASSERT_TRUE(servidor.enMarcha());
        kovel::ini::write(zevIni(), "ACTUALIZACIONES", "Marca", kMarcaPruebas);
        // 300 bytes is a length whose digest check the process accepts; InstallersThatDoNotPass
        // uses 320 and 378, which it refuses.
        instalador = instaladorDePrueba(marcador, 300);
        nuevo();
    }
    void nuevo(int major = 1, int minor = 2, int revision = 0)
    {
        // Assigning destroys the previous process, and with it its step and its temporary
        // descriptor, while ajustes, the INI file and the downloads folder carry over to the new
        // one.
        proceso = std::make_unique<ProcesoZevFtp>();
        auto m = std::make_shared<clsGesMsgDll>();
        kovel::externo::CargarMensajesGESACTS(*m);
        proceso->objGesMsg = m;
        proceso->strArchivoINI = ini;
        proceso->strCarpetaTrabajo = work;
        proceso->strArchivoActualizaciones = servidor.url("ACT.IAV");
        proceso->booLogActivado = true;
        proceso->lngAppMajor = major;
        proceso->lngAppMinor = minor;
        proceso->lngAppRevision = revision;
        proceso->objGesActualiz = &ajustes;
    }
    // Publishes a descriptor for the installer (its own size and digest
    // unless given).
    void publicar(int major, int minor, int revision, const std::string& contenido, std::int64_t size = -1,
                  std::string control = "?", std::string file = "")
    {
        // The bytes are served as SETUP.BIN whatever file says; file changes only the address that
        // the descriptor gives.
        servidor.publicar("SETUP.BIN", contenido);
        // "?" asks for the real digest, because an empty string is itself a case: a descriptor
        // without one.
        if (control == "?")
            control = digestDe(contenido);
        if (file.empty())
            file = servidor.url("SETUP.BIN");
        servidor.publicar("ACT.IAV", descriptorDe(major, minor, revision, file,
                                                  size < 0 ? static_cast<std::int64_t>(contenido.size()) : size, control));
    }
    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto& b : boxes.boxes())
            t.push_back(b.text);
        return t;
    }
    std::string descargas() const { return work + "/Descargas"; }
};

TEST_F(Busqueda, SilentOutcomes)
{
    // Versions compare part by part against 1.2.0: 1.1.9 is older despite its revision 9, 1.2.1 is
    // newer, and an equal one is not offered.
    struct Caso {
        int major, minor, revision;
        bool hay;
    } casos[] = {{1, 3, 0, true}, {1, 2, 0, false}, {1, 1, 9, false}, {1, 2, 1, true}};
    for (const auto& c : casos) {
        publicar(c.major, c.minor, c.revision, instalador);
        nuevo();
        bool hay = false;
        std::string mensaje;
        proceso->ProcesoBusqueda(true, hay, mensaje);
        EXPECT_EQ(hay, c.hay) << c.minor << "." << c.revision;
        // A revision of 0 is left out of the text, so 1.3.0 shows as "1.3" while 1.2.1 shows in
        // full.
        if (c.hay)
            EXPECT_EQ(mensaje, "Versión: " + std::to_string(c.major) + "." + std::to_string(c.minor) +
                                   (c.revision ? "." + std::to_string(c.revision) : "") +
                                   "\r\n\r\nFecha de publicación: 15/12/2026");
        else
            EXPECT_EQ(mensaje, "");
    }
    EXPECT_TRUE(boxes.boxes().empty());
    // A search that read a good descriptor records itself and keeps a copy.
    EXPECT_EQ(ajustes.strUltimaF(), kovel::externo::strHoy());
    // The date must reach the INI file as well as ajustes, so that it outlives both the object and
    // the process.
    EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "FechaUltimaComprobacion", ""), kovel::externo::strHoy());
    EXPECT_TRUE(fs::exists(descargas() + "/ACT.IAV"));
    struct stat st{};
    ::stat((descargas() + "/ACT.IAV").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::stat(descargas().c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    proceso.reset();
    EXPECT_EQ(temporaryFiles(), 0) << "the temporary descriptor is deleted with the process";
}

TEST_F(Busqueda, SilentRefusalsRecordNothing)
{
    // The size of 300 and the digest "ABC" are never compared: these descriptors are refused on
    // their address or their own check before an installer is fetched, as the request list at the
    // end confirms.
    struct Caso {
        std::string descriptor;
    } casos[] = {
        {"[CURRENT VERSION]\r\nCHECK=0000\r\n"},                                       // damaged
        {descriptorDe(2, 0, 0, "http://127.0.0.1:1/SETUP.BIN", 300, "ABC")},         // another port
        {descriptorDe(2, 0, 0, "https://127.0.0.1/SETUP.BIN", 300, "ABC")},          // another scheme
        // A path that climbs out of its folder, as written or encoded.
        {descriptorDe(2, 0, 0, servidor.url("kovel/../../../../x/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%2E%2e/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel\\..\\SETUP.BIN"), 300, "ABC")},
        // ... and every other spelling a server could read so: escapes
        // decoded as often as they nest, "\" as "/", "..;", a control
        // character, the root, a drive.
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%2fSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%5cSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%2e%2e%5cSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%252e%252e/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..;/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%00../SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/SETUP%01.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/\tSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("/etc/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("%2fetc/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("C:/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("c%3a%5cSETUP.BIN"), 300, "ABC")},
        // Dots and slashes a server may fold into "." and "/", and any other
        // byte past ASCII.
        {descriptorDe(2, 0, 0, servidor.url("kovel/%c0%ae%c0%ae/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%e0%80%ae%e0%80%ae/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%u002e%u002e/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%ef%bc%8e%ef%bc%8e/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/\xef\xbc\x8e\xef\xbc\x8e/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%c0%afSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%c0%80SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%u2215SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%ef%bc%8fSETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/se%c3%b1or/SETUP.BIN"), 300, "ABC")},
        // A ':' (a stream, a drive) and a "+" read as a blank.
        {descriptorDe(2, 0, 0, servidor.url("kovel/..::$DATA/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..:/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..+/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..%2b/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/.+./SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/..+./SETUP.BIN"), 300, "ABC")},
        // Longer than any installer's path, escapes nested to the end of a
        // descriptor just under its limit: refused without reading them.
        {descriptorDe(2, 0, 0, servidor.url("kovel/" + std::string(3000, 'a') + "/SETUP.BIN"), 300, "ABC")},
        {descriptorDe(2, 0, 0, servidor.url("kovel/%" + [] {
                          // Each pass of decoding turns the leading "%25" into "%" and uses up one
                          // "25" pair. With 500000 pairs, a million bytes, decoding until nothing
                          // changes would take about 500000 passes over the text, so the length
                          // has to be checked first.
                          std::string r;
                          for (int i = 0; i < 500000; ++i)
                              r += "25";
                          return r;
                      }() + "2e%252e/SETUP.BIN"),
                      300, "ABC")},
    };
    for (const auto& c : casos) {
        servidor.publicar("ACT.IAV", c.descriptor);
        nuevo();
        // Both results start at values that a refusal must not leave, so a search that returned
        // without setting them would fail here.
        bool hay = true;
        std::string mensaje = "x";
        proceso->ProcesoBusqueda(true, hay, mensaje);
        EXPECT_FALSE(hay);
        EXPECT_EQ(mensaje, "");
    }
    nuevo();
    // Here the fetch itself fails, where the cases above fail on what was fetched; it too ends
    // without a box and leaves its reason in the log.
    proceso->strArchivoActualizaciones = servidor.url("FALTA.IAV");   // missing
    bool hay = true;
    std::string mensaje;
    proceso->ProcesoBusqueda(true, hay, mensaje);
    EXPECT_FALSE(hay);
    // "<no>" is the default given for a key that is not there, so getting it back shows that none
    // of these searches wrote the date.
    EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "FechaUltimaComprobacion", "<no>"), "<no>");
    EXPECT_TRUE(boxes.boxes().empty());
    const std::string log = kovel::testing::readFile(data + "/QELDA09_GDLL.LOG");
    EXPECT_NE(log.find("Error en Descarga del archivo de Actualizaciones"), std::string::npos);
    // Only the descriptors were asked for.
    for (const std::string& p : servidor.peticiones())
        EXPECT_TRUE(p == "/ACT.IAV" || p == "/FALTA.IAV") << p;
}

// A configured address longer than any installer's path is never fetched;
// the log names it cut, in its header and in the failure alike.
TEST_F(Busqueda, ALongAddressIsLoggedCut)
{
    // The path is "/kovel/" (7) plus 5000 plus "/ACT.IAV" (8), the 5015 bytes that the log
    // reports; the limit counts the path alone, without scheme, host and port.
    const std::string direccion = servidor.url("kovel/" + std::string(5000, 'a') + "/ACT.IAV");
    proceso->strArchivoActualizaciones = direccion;
    proceso->EscribirCabeceraLog();
    bool hay = true;
    std::string mensaje = "x";
    proceso->ProcesoBusqueda(true, hay, mensaje);
    EXPECT_FALSE(hay);
    EXPECT_TRUE(servidor.peticiones().empty());
    const std::string log = kovel::testing::readFile(data + "/QELDA09_GDLL.LOG");
    const std::string ruta = "/kovel/" + std::string(5000, 'a') + "/ACT.IAV";
    // The expected text keeps scheme, host and port whole, then the first 2048 bytes of the path
    // and "...". The subtraction gives the length of what comes before the path.
    const std::string cortada = direccion.substr(0, direccion.size() - ruta.size()) + ruta.substr(0, 2048) + "...";
    EXPECT_NE(log.find("     Archivo acts.   : " + cortada + "\r\n"), std::string::npos);
    EXPECT_NE(log.find("Error en Descarga del archivo de Actualizaciones"), std::string::npos);
    EXPECT_NE(log.find(cortada + "\r\n\r\nLa ruta de la dirección es demasiado larga: 5015 bytes (como máximo 2048)."),
              std::string::npos);
    EXPECT_EQ(log.find(direccion), std::string::npos);
}

// A sound path on the descriptor's own server is offered, in a folder, with
// dots inside a name, a blank or a query.
TEST_F(Busqueda, SoundPathsAreOffered)
{
    // These mark where the refusals stop: ".." inside a longer name such as "v2..0" climbs
    // nowhere, the query after "?" is not part of the path, and a "%" without two hex digits after
    // it is accepted as it stands.
    for (const std::string ruta : {"SETUP.BIN", "kovel/SETUP.BIN", "kovel/./v2..0/SETUP..BIN", "kovel/v%202/SETUP.BIN",
                                   "kovel/v_1-2~3/SETUP.BIN", "kovel/SETUP.BIN?a=../b", "kovel/100%/SETUP.BIN"}) {
        // A search reads only the descriptor, so these paths need not exist on the server.
        publicar(2, 0, 0, instalador, -1, "?", servidor.url(ruta));
        nuevo();
        bool hay = false;
        std::string mensaje;
        proceso->ProcesoBusqueda(true, hay, mensaje);
        EXPECT_TRUE(hay) << ruta;
        EXPECT_EQ(mensaje, "Versión: 2.0\r\n\r\nFecha de publicación: 15/12/2026") << ruta;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// Asked for from the menu, a descriptor whose installer path could leave
// its folder is refused with a box that names that path, in the user's
// language; the window stays on its first step, nothing is fetched or
// recorded. A sound path in a folder of the same server is offered.
TEST_F(Busqueda, InteractiveUnsafePathIsNamed)
{
    // texto is the reason alone; the check puts the sentence about the damaged descriptor and
    // "Error: " before it. A control character is shown escaped, "\x01" as "%01", and an overlong
    // path is given by its length: 7 + 3000 + 10 is 3017, and 8 + 300000 + 10 is 300018.
    struct Caso {
        std::string ruta, idioma, texto;
    } casos[] = {
        {"kovel/..%2fSETUP.BIN", "C",
         "La ruta de la dirección del archivo de instalación no es segura: '/kovel/..%2fSETUP.BIN'."},
        {"kovel/%252e%252e/SETUP.BIN", "E",
         "Instalazio-fitxategiaren helbideko bidea ez da segurua: '/kovel/%252e%252e/SETUP.BIN'."},
        {"kovel/..;/SETUP.BIN", "C",
         "La ruta de la dirección del archivo de instalación no es segura: '/kovel/..;/SETUP.BIN'."},
        {"kovel/SETUP\x01.BIN", "E",
         "Instalazio-fitxategiaren helbideko bidea ez da segurua: '/kovel/SETUP%01.BIN'."},
        {"C:/SETUP.BIN", "C", "La ruta de la dirección del archivo de instalación no es segura: '/C:/SETUP.BIN'."},
        {"kovel/..::$DATA/SETUP.BIN", "E",
         "Instalazio-fitxategiaren helbideko bidea ez da segurua: '/kovel/..::$DATA/SETUP.BIN'."},
        {"kovel/.+./SETUP.BIN", "C",
         "La ruta de la dirección del archivo de instalación no es segura: '/kovel/.+./SETUP.BIN'."},
        {"kovel/" + std::string(3000, 'a') + "/SETUP.BIN", "C",
         "La ruta de la dirección del archivo de instalación es demasiado larga: 3017 bytes (como máximo 2048)."},
        {"kovel/%" + std::string(300000, '5') + "/SETUP.BIN", "E",
         "Instalazio-fitxategiaren helbideko bidea luzeegia da: 300018 byte (gehienez 2048)."},
    };
    fs::create_directories(servidor.carpeta() + "/kovel");
    // With this installer in the folder and the one that publicar puts at the root, a path that
    // was followed could find a file, so the request list below shows the refusal at work and not
    // a missing file.
    servidor.publicar("kovel/SETUP.BIN", instalador);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        boxes.clear();
        publicar(2, 0, 0, instalador, -1, "?", servidor.url(c.ruta));
        nuevo();
        // nuevo loads the Spanish texts; this table takes their place, with the language set
        // before loading as in the message tests.
        auto m = std::make_shared<clsGesMsgDll>();
        m->strIdioma = c.idioma;
        kovel::externo::CargarMensajesGESACTS(*m);
        proceso->objGesMsg = m;
        proceso->Siguiente();
        EXPECT_EQ(proceso->lngPaso(), 1);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  (c.idioma == "E" ? "Egunerapen fitxategia hondatuta dago; saiatu berriro deskargatzen"
                                   : "El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo") +
                      std::string("\r\n\r\nError: ") + c.texto);
    }
    EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "FechaUltimaComprobacion", "<no>"), "<no>");
    EXPECT_FALSE(fs::exists(descargas() + "/ACT.IAV"));
    EXPECT_FALSE(fs::exists(descargas() + "/SETUP.BIN"));
    for (const std::string& p : servidor.peticiones())
        EXPECT_EQ(p, "/ACT.IAV");

    boxes.clear();
    publicar(2, 0, 0, instalador, -1, "?", servidor.url("kovel/SETUP.BIN"));
    nuevo();
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 2);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Busqueda, InteractiveSameOlderAndDamaged)
{
    publicar(1, 2, 0, instalador);
    // One process serves four searches: a search that offers nothing stays on step 1, so the next
    // Siguiente searches again. The boxes pile up in that order and are compared at the end.
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 1);
    publicar(1, 1, 0, instalador);
    proceso->Siguiente();
    servidor.publicar("ACT.IAV", "[CURRENT VERSION]\r\nCHECK=1\r\n");
    proceso->Siguiente();
    // The address has port 1 while the descriptor came from the test server's own port, and the
    // installer must come from the configured server.
    publicar(2, 0, 0, instalador, -1, "?", "http://127.0.0.1:1/SETUP.BIN");
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 1);
    const auto t = textos();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Su aplicación ya está actualizada con la última versión. (v1.2 15/12/2026 )");
    EXPECT_EQ(t[1], "Su aplicación tiene una versión superior a la disponible en Internet.");
    EXPECT_EQ(t[2], "El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo\r\n\r\n"
                    "Error: Check incorrecto : '1 '.");
    EXPECT_NE(t[3].find("no está en el servidor de actualizaciones configurado"), std::string::npos);
    EXPECT_EQ(boxes.boxes()[0].title, "Norvelako Zudu Rudaveda");
}

TEST_F(Busqueda, SavedDescriptorOfferedWhenTheDownloadFails)
{
    publicar(1, 3, 0, instalador);
    bool hay = false;
    std::string m;
    proceso->ProcesoBusqueda(true, hay, m);   // keeps a copy
    ASSERT_TRUE(hay);
    // With the descriptor gone from the server the fetch fails, and the copy saved by the search
    // above is what the process can offer.
    fs::remove(servidor.carpeta() + "/ACT.IAV");
    nuevo();
    boxes.answer(kovel::MsgAnswer::Yes);
    proceso->Siguiente();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // rfind with position 0 tests for a beginning; what follows the date and " .. " is left out of
    // the comparison.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("No se puede recuperar el archivo de actualizaciones.\r\n\r\n"
                                          "¿Desea utilizar el archivo recuperado anteriormente? " +
                                              kovel::externo::strHoy() + " .. ",
                                          0),
              0u);
    EXPECT_EQ(proceso->lngPaso(), 2);
}

// A search the user lets go on with the saved descriptor, after the fresh
// one could not be fetched, records its date and time like a fresh one; a
// No to the saved one records nothing. The saved copy stays as it was.
TEST_F(Busqueda, AFoundSearchIsRecordedAlsoFromTheSavedDescriptor)
{
    publicar(1, 3, 0, instalador);
    bool hay = false;
    std::string m;
    proceso->ProcesoBusqueda(true, hay, m);   // keeps a copy
    ASSERT_TRUE(hay);
    const std::string guardado = kovel::testing::readFile(descargas() + "/ACT.IAV");
    fs::remove(servidor.carpeta() + "/ACT.IAV");
    // No clock gives "25:00:00", so a time recorded by the search is bound to differ from it,
    // whenever the test runs.
    auto antiguo = [&] {
        ajustes.strUltimaF("01/02/2003");
        ajustes.strUltimaH("25:00:00");
        ajustes.GuardarParametrosINI(ini);
    };

    for (const auto respuesta : {kovel::MsgAnswer::No, kovel::MsgAnswer::Yes}) {
        const bool si = respuesta == kovel::MsgAnswer::Yes;
        SCOPED_TRACE(si ? "Yes" : "No");
        antiguo();
        nuevo();
        boxes.clear();
        boxes.answer(respuesta);
        proceso->Siguiente();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(proceso->lngPaso(), si ? 2 : 1);
        EXPECT_EQ(ajustes.strUltimaF(), si ? kovel::externo::strHoy() : "01/02/2003");
        EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "FechaUltimaComprobacion", "<no>"),
                  si ? kovel::externo::strHoy() : "01/02/2003");
        const std::string hora = kovel::ini::readString(ini, "Actualizacion", "HoraUltimaComprobacion", "<no>");
        // After a No the hour must still be "25:00:00", which the check after this block covers
        // for both answers.
        if (si) {
            EXPECT_EQ(hora, ajustes.strUltimaH());
        }
        EXPECT_EQ(hora != "25:00:00", si);
        EXPECT_EQ(kovel::testing::readFile(descargas() + "/ACT.IAV"), guardado);
    }
}

TEST_F(Busqueda, DownloadChecksAndStartsTheInstaller)
{
    publicar(1, 3, 0, instalador);
    proceso->Siguiente();
    // Fatal, because Siguiente acts by the current step: from step 1 the next call would search
    // again instead of downloading.
    ASSERT_EQ(proceso->lngPaso(), 2);
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 3) << (textos().empty() ? "" : textos().back());
    const std::string guardado = descargas() + "/SETUP.BIN";
    EXPECT_EQ(proceso->strFicheroMemorizado(), guardado);
    EXPECT_EQ(kovel::testing::readFile(guardado), instalador);
    // The rows are read by position: 0 the version, 2 the file name in bold, 3 the folder in its
    // tag, 4 the size. A row added before these would shift them.
    const auto filas = proceso->Detalles();
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_EQ(filas[0].strValor, "1.3");
    EXPECT_EQ(filas[2].strValor, "SETUP.BIN");
    EXPECT_TRUE(filas[2].booNegrita);
    EXPECT_EQ(filas[3].strTag, descargas() + "/");
    EXPECT_EQ(filas[4].strValor, "300 Bytes");
    proceso->Siguiente();
    EXPECT_TRUE(proceso->booTerminarAplicacion());
    // The installer runs as its own process, so its file may appear after Siguiente has returned;
    // hence the waiting.
    EXPECT_TRUE(kovel::testing::eventually([&] { return fs::exists(marcador); }));
    struct stat st{};
    ::stat(guardado.c_str(), &st);
    // The saved file needs the owner's execute bit to be started; group and others get nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(textos(), std::vector<std::string>{"Dependiendo del tamaño de la actualización y de la velocidad de "
                                                 "la conexión, el proceso puede durar varios minutos."});
}

// An installer that passes its checks but is no program for this system:
// its start fails, both boxes (the start's and the window's) keep their
// titles and give the system's reason in the user's language, and the
// program does not end.
TEST_F(Busqueda, AnInstallerThatIsNoProgramIsToldInTheUsersLanguage)
{
    // 2 + 298 bytes keep the length of 300 that the checks accept, and publicar gives the matching
    // size and digest, so only the start can fail.
    publicar(1, 3, 0, "MZ" + std::string(298, '\x90'));
    proceso->Siguiente();
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 3) << (textos().empty() ? "" : textos().back());
    // Drops the download notice, so the two boxes counted below both come from the failed start.
    boxes.clear();
    proceso->Siguiente();
    EXPECT_FALSE(proceso->booTerminarAplicacion());
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "booLanzarProceso");
    EXPECT_EQ(boxes.boxes()[1].title, kovel::externo::kTituloVentanaActualizacion);
    for (const auto& caja : boxes.boxes()) {
        EXPECT_EQ(kovel::runTimeTextForUser(caja.text, false), "El archivo no tiene el formato de un programa")
            << caja.text;
        EXPECT_EQ(kovel::runTimeTextForUser(caja.text, true), "Fitxategiak ez dauka programa baten formaturik")
            << caja.text;
    }
    EXPECT_FALSE(fs::exists(marcador));
}

TEST_F(Busqueda, InstallersThatDoNotPass)
{
    const std::string danado = "El archivo de actualizaciones no se descargó correctamente.";
    // The fixed texts of the window, each worded in Basque where the box
    // words it.
    struct Caso {
        std::string contenido;
        // -1 lets publicar give the real size; the first case announces 299 bytes for an installer
        // of 300.
        std::int64_t size;
        std::string control;
        std::string texto;
        // Part of the Basque wording; left empty where it is not compared, and find("") then
        // matches at position 0.
        std::string euskera;
    } casos[] = {
        {instalador, 299, "?", "Tamaño del archivo Incorrecto.", "Fitxategiaren tamaina okerra."},
        {instalador, -1, "0123456789ABCDEF0123456789ABCDEF", danado, ""},
        {instalador, -1, "", danado + "\r\n\r\nEl archivo de actualizaciones no indica la suma de control",
         "\r\n\r\nEguneratze-fitxategiak ez du instalazio-fitxategiaren kontrol-batura adierazten; ezin da "
         "egiaztatu."},
        {instaladorDePrueba(marcador, 320), -1, "?", danado + "\r\n\r\nLa longitud del archivo",
         "\r\n\r\nInstalazio-fitxategiaren luzerak ez du haren kontrol-batura egiaztatzen uzten; "
         "argitaratzaileak osatuta argitaratu behar du."},
        {instaladorDePrueba(marcador, 378), -1, "?", danado + "\r\n\r\nLa longitud del archivo",
         "\r\n\r\nInstalazio-fitxategiaren luzerak ez du haren kontrol-batura egiaztatzen uzten; "
         "argitaratzaileak osatuta argitaratu behar du."},
    };
    int caso = 0;
    for (const auto& c : casos) {
        ++caso;
        // The last two cases carry their true size and digest and fail on length alone: 320 is
        // exactly 5 blocks of 64 and 378 is 5 blocks and 58 bytes, while the usual 300 is 4 blocks
        // and 44.
        publicar(1, 3, 0, c.contenido, c.size, c.control);
        nuevo();
        boxes.clear();
        proceso->Siguiente();
        ASSERT_EQ(proceso->lngPaso(), 2);
        proceso->Siguiente();
        EXPECT_EQ(proceso->lngPaso(), 2);
        // Box 0 is the download notice and box 1 the refusal.
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[1].text.rfind(c.texto, 0), 0u) << boxes.boxes()[1].text;
        const std::string vasco = kovel::runTimeTextForUser(boxes.boxes()[1].text, true);
        EXPECT_NE(vasco.find(c.euskera), std::string::npos) << vasco;
        if (!c.euskera.empty()) {
            // Takes the last line of texto: what follows the last "\n" or, when there is none, the
            // whole text, because rfind then gives npos and npos + 1 is 0. That Spanish line must
            // be gone from the Basque box.
            EXPECT_EQ(vasco.find(c.texto.substr(c.texto.rfind('\n') + 1)), std::string::npos) << vasco;
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(boxes.boxes()[1], "C",
                                                              "instalador_no_pasa_" + std::to_string(caso) + "_C"));
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(boxes.boxes()[1], "E",
                                                              "instalador_no_pasa_" + std::to_string(caso) + "_E"));
        }
        EXPECT_FALSE(fs::exists(descargas() + "/SETUP.BIN"));
    }
    EXPECT_FALSE(fs::exists(marcador));
}

TEST_F(Busqueda, TamperedSavedInstallerIsRefused)
{
    publicar(1, 3, 0, instalador);
    proceso->Siguiente();
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 3);
    const std::string guardado = descargas() + "/SETUP.BIN";
    std::string otro = instalador;
    // The size check would still pass, so the change can be found only by computing the digest
    // again before the start.
    otro[12] = 'X';   // same size, other bytes
    kovel::testing::writeFile(guardado, otro);
    boxes.clear();
    proceso->Siguiente();
    EXPECT_FALSE(proceso->booTerminarAplicacion());
    // The process stays on step 3 though the file has been deleted, so the next press looks for it
    // again and reports it missing.
    EXPECT_EQ(proceso->lngPaso(), 3);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], "El archivo de actualizaciones no se descargó correctamente.");
    EXPECT_FALSE(fs::exists(guardado));
    boxes.clear();
    proceso->Siguiente();   // gone now
    EXPECT_EQ(textos(), std::vector<std::string>{"Archivo no encontrado '" + guardado + "'."});

    // A saved installer is checked like a fresh download on the next try.
    proceso->Anterior();
    // Back on step 2 the file lies where a download would put it, with the right size and the
    // wrong bytes.
    kovel::testing::writeFile(guardado, otro);
    boxes.clear();
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 2);
    EXPECT_EQ(textos().back(), "El archivo de actualizaciones no se descargó correctamente.");
    EXPECT_FALSE(fs::exists(marcador));
}

// What lies at the saved installer's name when the download button is
// pressed: a regular file of the wrong size is a saved installer that no
// longer passes (its size box, deleted, the next press downloads again);
// anything else (a fifo, a folder, a link another account planted) is no
// saved installer: the installer is downloaded, with no size box, and put
// in its place where the place takes it.
TEST_F(Busqueda, OnlyARegularFileIsTakenForASavedInstaller)
{
    const std::string aviso = "Dependiendo del tamaño de la actualización y de la velocidad de la conexión, el "
                              "proceso puede durar varios minutos.";
    const std::string guardado = descargas() + "/SETUP.BIN";
    // The link's target gets the very bytes of the installer, so following the link would pass
    // size and digest; only looking at the link itself tells it from a saved installer.
    const std::string ajeno = scratch / "ajeno.bin";
    struct Caso {
        const char* nombre;
        std::function<void()> plantar;
        // The file of the wrong size brings no download notice, because that press ends at the
        // size check without downloading.
        std::vector<std::string> cajas;   // of the first press
        bool guarda;                      // the first press saves the installer
    };
    const std::string tamano = "Tamaño del archivo Incorrecto.";
    const Caso casos[] = {
        {"fichero de otro tamaño", [&] { kovel::testing::writeFile(guardado, "corto"); }, {tamano}, false},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(guardado.c_str(), 0666), 0); }, {aviso}, true},
        {"enlace", [&] {
             kovel::testing::writeFile(ajeno, instalador);
             fs::create_symlink(ajeno, guardado);
         }, {aviso}, true},
        {"carpeta", [&] { fs::create_directories(guardado + "/dentro"); },
         {aviso, "No se pudo guardar el archivo 'SETUP.BIN' en la carpeta '" + descargas() +
                     "': Is a directory"}, false},
    };
    publicar(1, 3, 0, instalador);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears what the last case left, be it a file or a folder with content; on a link it
        // removes the link and not its target.
        fs::remove_all(guardado);
        nuevo();
        proceso->Siguiente();
        ASSERT_EQ(proceso->lngPaso(), 2);
        // The planting waits for the search, which creates the downloads folder by saving its
        // descriptor there.
        c.plantar();
        boxes.clear();
        proceso->Siguiente();
        EXPECT_EQ(textos(), c.cajas);
        // The folder is the one case with two boxes: the download itself works, but the file
        // cannot then take the folder's place.
        if (textos().size() == 2u) {
            EXPECT_EQ(kovel::runTimeTextForUser(textos()[1], true),
                      "Ezin izan da 'SETUP.BIN' fitxategia '" + descargas() + "' karpetan gorde: Karpeta bat da");
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(boxes.boxes()[1], "C", "descarga_sobre_carpeta_C"));
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(boxes.boxes()[1], "E", "descarga_sobre_carpeta_E"));
        }
        EXPECT_EQ(proceso->lngPaso(), c.guarda ? 3 : 2);
        if (c.guarda) {
            EXPECT_EQ(kovel::testing::readFile(guardado), instalador);
            // readFile follows links, so equal bytes alone would not show that the link was
            // replaced.
            EXPECT_FALSE(fs::is_symlink(guardado));
        }
        // The first press deleted the file without downloading, so the process is still on step 2
        // and a second press finds nothing saved.
        if (!c.guarda && textos().front() == tamano) {
            // Deleted: the next press downloads again.
            EXPECT_FALSE(fs::exists(guardado));
            boxes.clear();
            proceso->Siguiente();
            EXPECT_EQ(textos(), std::vector<std::string>{aviso});
            EXPECT_EQ(proceso->lngPaso(), 3);
        }
    }
    EXPECT_EQ(kovel::testing::readFile(ajeno), instalador);
    fs::remove_all(guardado);
}

// The installer downloaded while the downloads folder has no room: one box
// names the installer, the folder and the lack of room, in the user's
// language; nothing cut is left there, and with room again it is saved.
TEST_F(Busqueda, AFullDownloadsFolderIsNamedWithTheInstaller)
{
    publicar(1, 3, 0, instalador);
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 2);
    // The search comes before this, since it saves its copy of the descriptor in the same folder
    // and needs the room.
    kovel::testing::FullDisk disco(descargas(), 1 << 20);
    if (!disco.usable())
        GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    disco.fill(0);
    boxes.clear();
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 2);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    const auto& caja = boxes.boxes()[1];
    EXPECT_EQ(caja.title, kovel::externo::kTituloVentanaActualizacion);
    EXPECT_EQ(kovel::runTimeTextForUser(caja.text, false),
              "No se pudo guardar el archivo 'SETUP.BIN' en la carpeta '" + descargas() + "': El disco está lleno");
    EXPECT_EQ(kovel::runTimeTextForUser(caja.text, true),
              "Ezin izan da 'SETUP.BIN' fitxategia '" + descargas() + "' karpetan gorde: Diskoa beteta dago");
    EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(caja, "C", "descarga_disco_lleno_C"));
    EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(caja, "E", "descarga_disco_lleno_E"));
    // Looks for the name anywhere in an entry, so a partial file under a longer name built on it
    // would be caught too.
    for (const auto& e : fs::directory_iterator(descargas()))
        EXPECT_EQ(e.path().filename().string().find("SETUP.BIN"), std::string::npos) << e.path();
    disco.release();
    boxes.clear();
    // The failure left the process on step 2 with its descriptor, so the retry needs no new
    // search.
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 3) << (textos().empty() ? "" : textos().back());
    EXPECT_EQ(kovel::testing::readFile(descargas() + "/SETUP.BIN"), instalador);
}

TEST_F(Busqueda, BackupButtonAndStepsBack)
{
    publicar(1, 3, 0, instalador);
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 2);
    proceso->Anterior();
    EXPECT_EQ(proceso->lngPaso(), 1);
    // Going back from step 2 drops the update that was found, so a new search has to read it
    // again; at step 1 Anterior changes nothing.
    EXPECT_EQ(proceso->objActualizacion(), nullptr);
    proceso->Anterior();
    EXPECT_EQ(proceso->lngPaso(), 1);
    proceso->CopiaSeguridad();
    // CopiaSeguridad sets a flag to be read afterwards and tells the user which menu entry leads
    // back to the update.
    EXPECT_TRUE(proceso->booLanzarCopiaSeguridad());
    EXPECT_EQ(textos().back(), "Recuerde que una vez haya realizado la copia de seguridad, deberá acceder a la "
                               "opción Ayuda / Buscar actualizaciones");
}

namespace {
// Records what the window would show.
struct VistaRegistro : VistaZevFtp {
    // estados and animados grow together, so the same index in both belongs to one status text.
    std::vector<std::string> estados;
    std::vector<bool> animados;
    int pasos = 0;
    void MostrarEstado(const std::string& t, bool animar, bool limpiar) override
    {
        // A clearing call is not recorded, so the list holds just the texts shown.
        if (!limpiar) {
            estados.push_back(t);
            animados.push_back(animar);
        }
    }
    void EstablecerEstado() override { ++pasos; }
    void MostrarNotas(const std::string&) override {}
    void HabilitarSalir(bool) override {}
    void Cerrar() override {}
};
} // namespace

TEST_F(Busqueda, StatusLineFollowsEveryStateAndTheMegabytes)
{
    // 3 MiB and 1 byte: large enough for the status to pass through whole megabytes, and 49153
    // blocks of 64 bytes for the digest, the last one begun by the odd byte.
    const std::string grande = instaladorDePrueba(marcador, 3 * 1024 * 1024 + 1);
    publicar(1, 3, 0, grande);
    VistaRegistro vista;
    proceso->vista = &vista;
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 2);
    const auto& e = vista.estados;
    const auto tiene = [&](const std::string& t) { return std::find(e.begin(), e.end(), t) != e.end(); };
    for (const char* t : {"Iniciando descarga ...", "Inicializando ...", "Comprobando conexión con Internet ...",
                          "Localizando archivo ...", "Iniciando descarga del archivo ...", "Cerrando conexión ...",
                          "Cargando fichero de configuración ...", "Comprobando versión ..."})
        EXPECT_TRUE(tiene(t)) << t;
    EXPECT_TRUE(tiene("Descargando archivo ... 0,00 Mb"));   // no expected size for the descriptor

    // Emptied so that a text from the search cannot stand in for one that the download should
    // show; e is a reference and follows the change.
    vista.estados.clear();
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 3);
    EXPECT_TRUE(tiene("Comprobando descargas ..."));
    EXPECT_TRUE(tiene("Descargando archivo ... 2,00 / 3,00 Mb"));
    EXPECT_TRUE(tiene("Comprobando tamaño del archivo descargado ..."));
    // The digest's progress shows every 1200th block: 3 MB make 40 reports.
    const auto integridad = std::count_if(e.begin(), e.end(), [](const std::string& t) {
        return t.rfind("Comprobando la integridad del archivo descargado ... ", 0) == 0;
    });
    // 3145728 / 64 is 49152 blocks, and 49152 / 1200 in whole numbers is 40.
    EXPECT_EQ(integridad, 3 * 1024 * 1024 / 64 / 1200);
    // 1200 / 49153 is 2.441 %, shown with two decimals and a point, while the megabytes above use
    // a comma.
    EXPECT_TRUE(tiene("Comprobando la integridad del archivo descargado ... 2.44%"));   // block 1200 of 49153
    EXPECT_TRUE(tiene("Guardando el archivo descargado ..."));
    // vista is local and goes before the fixture's process, which must not keep its address.
    proceso->vista = nullptr;
}

TEST_F(Busqueda, CancellingTheDigestCheckStaysOnStepTwoWithoutAMessage)
{
    // 1 MiB and 1 byte is 16385 blocks, enough for 13 progress texts; the usual 300 bytes would
    // end long before block 1200 and show none to cancel from.
    publicar(1, 3, 0, instaladorDePrueba(marcador, 1024 * 1024 + 1));
    struct Cancela : VistaRegistro {
        ProcesoZevFtp* p = nullptr;
        void MostrarEstado(const std::string& t, bool animar, bool limpiar) override
        {
            VistaRegistro::MostrarEstado(t, animar, limpiar);
            // Salir runs from inside the progress report. The pointer is emptied before the call,
            // so status texts that follow, even during Salir, cannot ask to leave again.
            if (t.rfind("Comprobando la integridad del archivo descargado ... ", 0) == 0 && p)
                std::exchange(p, nullptr)->Salir();   // the exit button while the digest runs
        }
    } vista;
    vista.p = proceso.get();
    proceso->vista = &vista;
    proceso->Siguiente();
    ASSERT_EQ(proceso->lngPaso(), 2);
    boxes.clear();
    // Answers are queued in the order the boxes come up: OK for the download notice, Yes for the
    // question about cancelling.
    boxes.answer(kovel::MsgAnswer::OK);
    boxes.answer(kovel::MsgAnswer::Yes);
    proceso->Siguiente();
    EXPECT_EQ(proceso->lngPaso(), 2);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "¿Desea cancelar el proceso de comprobación de la integridad del archivo?");
    EXPECT_FALSE(fs::exists(descargas() + "/SETUP.BIN"));
    EXPECT_TRUE(proceso->booPuedeCerrar());
    proceso->vista = nullptr;
}

// An update downloaded at one account of the office into the network folder
// the office shares, then looked for, downloaded and started at another: the
// downloads folder and what it keeps take the folder's group access, no box
// comes up at the second account's silent search, and each account starts
// the installer from a private copy of its own, never from the shared file.
// A link that the second account planted in the folder is replaced, and the
// first account's file it named is left as it was.
TEST_F(Busqueda, AnUpdateDownloadedAtOneAccountServesTheOther)
{
    using namespace kovel::testing;
    if (!canSwitchAccounts())
        GTEST_SKIP() << "switching to other user accounts needs the superuser";
    ::chmod(scratch.path().c_str(), 0711);
    ::chmod(windows.c_str(), 0755);
    ::chmod(zevIni().c_str(), 0644);
    const std::string red = scratch / "red", marcas = scratch / "marcas";
    fs::create_directories(red);
    fs::create_directories(marcas);
    ASSERT_EQ(::chown(red.c_str(), 0, kOfficeGroup), 0);
    // The setgid bit passes the office group on to what is created inside, and accounts outside
    // the group get no access.
    ASSERT_EQ(::chmod(red.c_str(), 02770), 0);
    // Both accounts can create the installer's file here; the sticky bit keeps one from removing
    // the other's.
    ASSERT_EQ(::chmod(marcas.c_str(), 01777), 0);
    const std::string marca = marcas + "/instalado.txt";
    publicar(1, 3, 0, instaladorDePrueba(marca, 300));
    // Each account's own data, temporary and settings folders.
    const auto propias = [&](const Account& c) {
        const std::string base = scratch / ("cuenta" + std::to_string(c.uid));
        // The empty name comes first and stands for the base folder itself, which gets the
        // account's ownership and mode like the rest.
        for (const char* f : {"", "/data", "/tmp", "/config"}) {
            fs::create_directories(base + f);
            // The folders are created by the superuser, so they must be handed over before the
            // account can use them with mode 0700.
            EXPECT_EQ(::chown((base + f).c_str(), c.uid, c.gid), 0);
            ::chmod((base + f).c_str(), 0700);
        }
        return base;
    };
    const std::string url = servidor.url("ACT.IAV");
    // The search (silent first when asked), download and start, as the
    // update window runs them, at `c`; false, saying why, when a step fails.
    const auto actualizar = [&](const Account& c, bool silenciosa) {
        const std::string base = propias(c);
        return runAsAccount(c, [&] {
            ::setenv("KOVEL_DATA_DIR", (base + "/data").c_str(), 1);
            ::setenv("TMPDIR", (base + "/tmp").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
            // Comes after TMPDIR is set, so that the temporary folder is worked out again from the
            // account's own value.
            kovel::paths::resetTempFolderForTests();
            boxes.clear();
            clsGesActualiz propiosAjustes;
            // Does what nuevo does, but with the account's own INI file and settings, and with the
            // network folder as work folder, marked as shared by booCarpetaCompartida.
            const auto nuevoProceso = [&] {
                auto p = std::make_unique<ProcesoZevFtp>();
                auto m = std::make_shared<clsGesMsgDll>();
                kovel::externo::CargarMensajesGESACTS(*m);
                p->objGesMsg = m;
                p->strArchivoINI = base + "/data/KOVEL09.INI";
                p->strCarpetaTrabajo = red;
                p->booCarpetaCompartida = true;
                p->strArchivoActualizaciones = url;
                p->lngAppMajor = 1;
                p->lngAppMinor = 2;
                p->objGesActualiz = &propiosAjustes;
                return p;
            };
            const auto fallo = [&](const std::string& paso) {
                // Writes the collected boxes to the error output and returns false, so a failing
                // step can end with return fallo(...).
                std::cerr << "account " << c.uid << ", " << paso << ":";
                for (const auto& b : boxes.boxes())
                    std::cerr << " [" << b.title << "] " << b.text;
                std::cerr << std::endl;
                return false;
            };
            if (silenciosa) {
                bool hay = false;
                std::string mensaje;
                // The silent search has a process of its own, gone at the end of the statement;
                // the interactive one below starts afresh on step 1.
                nuevoProceso()->ProcesoBusqueda(true, hay, mensaje);
                if (!hay || !boxes.boxes().empty())
                    return fallo("silent search");
            }
            auto p = nuevoProceso();
            p->Siguiente();
            if (p->lngPaso() != 2)
                return fallo("search");
            p->Siguiente();
            if (p->lngPaso() != 3)
                return fallo("download");
            p->Siguiente();
            if (!p->booTerminarAplicacion())
                return fallo("start");
            return true;
        });
    };
    // lstat looks at a link itself, so a link still in place fails the S_ISREG check even if it
    // names a regular file. A missing path leaves st zeroed and fails that check as well.
    const auto modo = [](const std::string& ruta) {
        struct stat st{};
        ::lstat(ruta.c_str(), &st);
        return st;
    };
    const std::string descargas = red + "/Descargas";
    const Account ana = kFirstAccount, jon = kSecondAccount;
    const std::string privado = propias(ana) + "/data/privado.txt";
    propias(jon);
    // The planted link will name this file; "secreto" would be overwritten if the descriptor were
    // saved through the link.
    kovel::testing::writeFile(privado, "secreto");
    ASSERT_EQ(::chown(privado.c_str(), ana.uid, ana.gid), 0);
    ::chmod(privado.c_str(), 0600);
    ASSERT_TRUE(runAsAccount(jon, [&] {
        // The umask can cut the mode given to mkdir, so chmod sets it again in full. The link
        // takes the name ACT.IAV, which the first account's search is about to save.
        return ::mkdir(descargas.c_str(), 02770) == 0 && ::chmod(descargas.c_str(), 02770) == 0 &&
               ::symlink(privado.c_str(), (descargas + "/ACT.IAV").c_str()) == 0;
    }));
    for (const Account& c : {ana, jon}) {
        SCOPED_TRACE(c.uid);
        // Removed so that the file waited for below can come only from this account's installer.
        fs::remove(marca);
        // Only the second account searches silently first, by then over the folder and files that
        // the first one left.
        ASSERT_TRUE(actualizar(c, c.uid == jon.uid));
        ASSERT_TRUE(kovel::testing::eventually([&] { return fs::exists(marca); }));
        EXPECT_EQ(modo(marca).st_uid, c.uid) << "the installer ran as that account";
        EXPECT_EQ(modo(descargas).st_mode & 07777, 02770u);
        EXPECT_EQ(modo(descargas).st_gid, kOfficeGroup);
        for (const char* f : {"/ACT.IAV", "/SETUP.BIN"}) {
            EXPECT_TRUE(S_ISREG(modo(descargas + f).st_mode)) << f;
            // Group members may read and write the shared files; nobody outside the group has
            // access.
            EXPECT_EQ(modo(descargas + f).st_mode & 0777, 0660u) << f;
            EXPECT_EQ(modo(descargas + f).st_gid, kOfficeGroup) << f;
        }
        // Started from the account's own copy.
        const std::string propia = scratch / ("cuenta" + std::to_string(c.uid) + "/data/Descargas/SETUP.BIN");
        EXPECT_EQ(modo(propia).st_uid, c.uid);
        // The shared file is 0660 and has no execute bit; the account's copy is 0700 and is the
        // one that can be run.
        EXPECT_EQ(modo(propia).st_mode & 0777, 0700u);
        EXPECT_EQ(modo(fs::path(propia).parent_path()).st_mode & 0777, 0700u);
    }
    EXPECT_EQ(kovel::testing::readFile(privado), "secreto");
    EXPECT_EQ(modo(privado).st_mode & 07777, 0600u);
}
