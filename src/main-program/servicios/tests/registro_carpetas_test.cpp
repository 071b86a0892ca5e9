// The built programs, both of them, started on a machine whose record of
// installed data folders cannot be read or kept: a start never waits on the
// record (a FIFO nobody writes), tells its problem in one box naming the
// record, the step and the system's reason, in both languages, and where
// the data folder is missing asks as it must without claiming an
// installation that may never have been. Names are compared as the system
// resolves them. And the settings window, driven by keys in Spanish and in
// Basque, stores a relative network folder absolute, so that a start from
// another folder uses the folder the user chose.
#include "build_paths.h"

#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace registro_carpetas {
namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

// How long a start may take on a loaded machine; one that waits on the
// record never ends, and is ended after it.
constexpr std::chrono::seconds kEspera{90};

// The settings window from the main window's menu, by keys: the
// installation's option, "Instalación en red", the folder typed, Aceptar
// (Return takes the default button), the box that asks for a restart
// taken, and the program left.
const std::string kConfiguracion = "menu,mnuConfiguracion,0;esperar,F_APP_PARAM,lblDescripcion,*;"
                                   "tecla,Tab,Space,Tab,Tab,Tab,Down,Tab,S,H,A,R,E,D,Return;menu,mnuDec,3";

const std::string kTormik = std::string(KOVEL_INSTALL_FOLDER) + "/MODIMP/TORMIK09";

struct Salida {
    int codigo = -1;
    std::string error;
};

// How many times `parte` stands in `texto`.
int veces(const std::string& texto, const std::string& parte)
{
    int n = 0;
    for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
}

class RegistroCarpetas : public ::testing::Test {
protected:
    t::ScratchFolder m_carpeta;
    std::string h = m_carpeta.path();
    std::string datos = h + "/montaje/KOVEL";

    void SetUp() override { fs::create_directories(h + "/tmp"); }

    // The program started from `desde` (the scratch folder by default) with
    // the test's folders, XDG_STATE_HOME taken away with `sinEstado`; its
    // exit code and what it wrote on standard error (its boxes, as an
    // unattended run takes their default). A start that does not end in
    // time is ended and fails the test.
    Salida Arrancar(const std::string& programa, std::vector<std::string> argumentos = {},
                    std::vector<std::string> mas = {}, bool sinEstado = false, std::string desde = {})
    {
        const std::string errores = h + "/errores.txt";
        fs::remove(errores);
        // sh's $0 the program, $1 the folder, $2 the error file, then the
        // program's own arguments.
        std::vector<std::string> orden = {"sh", "-c",
                                          std::string("d=\"$1\"; e=\"$2\"; shift 2; cd \"$d\" && exec ") +
                                              (sinEstado ? "env -u XDG_STATE_HOME " : "") + "\"$0\" \"$@\" 2>\"$e\"",
                                          programa, desde.empty() ? h : desde, errores};
        orden.insert(orden.end(), argumentos.begin(), argumentos.end());
        std::vector<std::string> entorno = {"HOME=" + h,
                                            "KOVEL_DATA_DIR=" + datos,
                                            "KOVEL_WINDOWS_DIR=" + datos,
                                            "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                            "KOVEL_PDF_DIR=" + h,
                                            "TMPDIR=" + h + "/tmp",
                                            "XDG_STATE_HOME=" + h + "/estado",
                                            "XDG_CONFIG_HOME=" + h + "/config",
                                            "XDG_DATA_HOME=" + h + "/xdg-datos",
                                            "XDG_CACHE_HOME=" + h + "/cache",
                                            "QT_QPA_PLATFORM=offscreen",
                                            "KOVEL_RESPUESTA_INSTALACION=LOCAL",
                                            "KOVEL_SALIR_AL_MOSTRAR=1"};
        // Each of `mas` in place of the same variable; a name alone takes
        // it away.
        for (const std::string& v : mas) {
            const std::size_t igual = v.find('=');
            const std::string nombre = v.substr(0, igual) + "=";
            std::erase_if(entorno, [&](const std::string& e) { return e.rfind(nombre, 0) == 0; });
            if (igual != std::string::npos) entorno.push_back(v);
        }
        const pid_t pid = kovel::process::start(orden, nullptr, entorno).value_or(0);
        EXPECT_GT(pid, 0);
        if (pid <= 0) return {};
        if (!t::eventually([&] { return !kovel::process::isRunning(pid); }, kEspera)) {
            ::kill(pid, SIGKILL);
            kovel::process::waitFor(pid);
            ADD_FAILURE() << programa << " did not end: " << t::readFile(errores);
            return {-1, t::readFile(errores)};
        }
        return {kovel::process::waitFor(pid).value_or(-1), t::readFile(errores)};
    }
    Salida Kovel(std::vector<std::string> mas = {}, bool sinEstado = false)
    {
        return Arrancar(KOVEL_PROGRAMA, {}, std::move(mas), sinEstado);
    }
    // The print module on a parameter file that is not there: it ends once
    // it has looked at its data folder.
    Salida Tormik(bool sinEstado = false) { return Arrancar(kTormik, {h + "/no-hay.txt"}, {}, sinEstado); }
    void Idioma(const char* idioma)
    {
        fs::create_directories(datos);
        std::string error;
        ASSERT_TRUE(ZEG_FINI::booEscribirINI(datos + "/KOVEL09.INI", "Opciones", "Idioma", idioma, error)) << error;
    }
};

// What stands where the record goes, and what the box says of it.
struct Caso {
    const char* caso;
    enum { Fifo, Carpeta, EnlaceRoto, EstadoFichero, SinCasa } donde;
    const char* espanol;
    const char* vasco;
};
// '@' stands for the test's folder.
const Caso kCasos[] = {
    {"a FIFO nobody writes", Caso::Fifo, "no se puede leer: no es un archivo", "ezin da irakurri: ez da fitxategi bat"},
    {"a folder", Caso::Carpeta, "no se puede leer: no es un archivo", "ezin da irakurri: ez da fitxategi bat"},
    {"a link to nothing", Caso::EnlaceRoto, "no se puede leer: es un enlace a '@/nada', que no existe",
     "ezin da irakurri: '@/nada' fitxategirako esteka bat da, eta hura ez dago"},
    {"XDG_STATE_HOME a file", Caso::EstadoFichero, "no se puede crear su carpeta '@/estado/kovel': No es una carpeta",
     "ezin da haren '@/estado/kovel' karpeta sortu: Ez da karpeta bat"},
    {"a home folder that is not there", Caso::SinCasa,
     "no se puede crear su carpeta '@/nohay/.local/state/kovel': no existe la carpeta personal del usuario '@/nohay'",
     "ezin da haren '@/nohay/.local/state/kovel' karpeta sortu: ez dago erabiltzailearen '@/nohay' karpeta "
     "pertsonala"},
};

std::string con(std::string texto, const std::string& carpeta)
{
    for (std::size_t p; (p = texto.find('@')) != std::string::npos;) texto.replace(p, 1, carpeta);
    return texto;
}

class CadaRegistro : public RegistroCarpetas, public ::testing::WithParamInterface<Caso> {
protected:
    std::string registro;
    bool sinEstado = false;
    std::vector<std::string> mas;
    void Preparar()
    {
        const Caso& c = GetParam();
        sinEstado = c.donde == Caso::SinCasa;
        if (sinEstado) mas.push_back("HOME=" + h + "/nohay");
        registro = sinEstado ? h + "/nohay/.local/state/kovel/carpetas_datos.txt" : h + "/estado/kovel/carpetas_datos.txt";
        if (c.donde != Caso::SinCasa && c.donde != Caso::EstadoFichero) fs::create_directories(h + "/estado/kovel");
        if (c.donde == Caso::Fifo) ASSERT_EQ(::mkfifo(registro.c_str(), 0600), 0);
        if (c.donde == Caso::Carpeta) fs::create_directory(registro);
        if (c.donde == Caso::EnlaceRoto) fs::create_symlink(h + "/nada", registro);
        if (c.donde == Caso::EstadoFichero) t::writeFile(h + "/estado", "");
    }
    // What stands at the record's place is as it was, and no home made.
    void NadaTocado()
    {
        const Caso& c = GetParam();
        struct stat st {};
        if (c.donde == Caso::Fifo) EXPECT_TRUE(::lstat(registro.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
        if (c.donde == Caso::Carpeta) EXPECT_TRUE(fs::is_directory(registro));
        if (c.donde == Caso::EnlaceRoto) EXPECT_TRUE(fs::is_symlink(registro));
        if (c.donde == Caso::EnlaceRoto) EXPECT_FALSE(fs::exists(h + "/nada"));
        if (c.donde == Caso::EstadoFichero) EXPECT_TRUE(fs::is_regular_file(h + "/estado"));
        EXPECT_FALSE(fs::exists(h + "/nohay"));
    }
};

// A first installation and a later start, in Spanish and in Basque, and a
// run of the print module: each ends, with one box about the record a
// start, naming the record, the step and the reason.
TEST_P(CadaRegistro, TheStartNeverWaitsAndTellsTheRecordsProblemOnceAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(Preparar());
    const Caso& c = GetParam();
    const std::string espanol = "No se ha podido anotar en '" + registro + "' que la carpeta de datos '" + datos +
                                "' está instalada: " + con(c.espanol, h) +
                                ". Mientras no se pueda anotar, el programa no podrá advertir que esa carpeta está "
                                "en un disco que no está conectado.";
    const std::string vasco = "Ezin izan da '" + registro + "' fitxategian idatzi datuen karpeta ('" + datos +
                              "') instalatuta dagoela: " + con(c.vasco, h) +
                              ". Idatzi ezin den bitartean, programak ezin izango du abisatu karpeta hori "
                              "konektatuta ez dagoen disko batean dagoela.";
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        fs::remove_all(datos);
        ASSERT_NO_FATAL_FAILURE(Idioma(idioma));
        // The first start installs, the second finds the installation.
        for (int arranque = 0; arranque < 2; ++arranque) {
            SCOPED_TRACE(arranque);
            const Salida s = Kovel(mas, sinEstado);
            EXPECT_EQ(s.codigo, 0) << s.error;
            EXPECT_EQ(veces(s.error, espanol), 1) << s.error;
            EXPECT_EQ(veces(s.error, vasco), 1) << s.error;
            EXPECT_EQ(veces(s.error, "No se ha podido anotar"), 1) << "one box:\n" << s.error;
            EXPECT_TRUE(fs::is_regular_file(datos + "/KOVEL09.INI"));
            NadaTocado();
        }
    }
    const Salida s = Arrancar(kTormik, {h + "/no-hay.txt"}, mas, sinEstado);
    EXPECT_NE(s.codigo, -1);
    EXPECT_EQ(veces(s.error, espanol), 1) << s.error;
    EXPECT_EQ(veces(s.error, vasco), 1) << s.error;
    EXPECT_EQ(veces(s.error, "No se ha podido anotar"), 1) << s.error;
    NadaTocado();
}

// Where the record cannot be read and the data folder was never made, both
// programs ask rather than make, and the box says what is known: the record
// could not be read, and why; never that an installation was there.
class CadaRegistroIlegible : public CadaRegistro {};

TEST_P(CadaRegistroIlegible, AFirstStartWithTheRecordUnreadableIsAskedWithWhatIsKnown)
{
    const Caso& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Preparar());
    // The mount point there, empty.
    fs::create_directories(h + "/montaje");
    const std::string motivo = con(c.espanol, h).substr(std::string("no se puede leer: ").size());
    const std::string zergatik = con(c.vasco, h).substr(std::string("ezin da irakurri: ").size());
    for (const bool kovel : {true, false}) {
        SCOPED_TRACE(kovel ? "KOVEL09" : "TORMIK09");
        const Salida s = kovel ? Kovel(mas) : Tormik();
        EXPECT_EQ(s.codigo, kovel ? 1 : 4) << s.error;
        EXPECT_EQ(veces(s.error, "No se encuentra la carpeta de datos '" + datos + "'. No se ha podido leer '" +
                                     registro + "', donde se anota en qué carpetas se ha instalado el programa en "
                                                "este equipo: " + motivo + ". No se ha creado ninguna carpeta."),
                  1)
            << s.error;
        EXPECT_EQ(veces(s.error, "Ez da aurkitu datuen karpeta ('" + datos + "'). Ezin izan da '" + registro +
                                     "' irakurri (bertan idazten da ekipo honetan zein karpetatan instalatu den "
                                     "programa): " + zergatik + "."),
                  1)
            << s.error;
        EXPECT_EQ(veces(s.error, "ya se instaló"), 0) << s.error;
        EXPECT_EQ(veces(s.error, "No se ha podido anotar"), 0) << "one box:\n" << s.error;
        EXPECT_FALSE(fs::exists(datos));
        NadaTocado();
    }
}

std::string NombreDe(const ::testing::TestParamInfo<Caso>& i)
{
    static const char* const nombres[] = {"Fifo", "Carpeta", "EnlaceRoto", "EstadoFichero", "SinCasa"};
    return nombres[i.param.donde];
}
INSTANTIATE_TEST_SUITE_P(Registros, CadaRegistro, ::testing::ValuesIn(kCasos), NombreDe);
// The first three are records there that cannot be read.
INSTANTIATE_TEST_SUITE_P(Registros, CadaRegistroIlegible, ::testing::ValuesIn(kCasos, kCasos + 3), NombreDe);

// A data folder recorded under one name and started under another of the
// same place, missing now, or a record edited by hand with CR LF line ends:
// both programs know it was installed and make nothing.
TEST_F(RegistroCarpetas, AMissingDataFolderIsKnownUnderAnyNameTheSystemGivesIt)
{
    struct Nombres {
        const char* caso;
        const char* instalada;
        const char* buscada;
        bool crlf;
    };
    const Nombres casos[] = {
        {"installed with '..', started plain", "mnt/sub/../data", "mnt/data", false},
        {"installed plain, the record edited with CR LF", "mnt/data", "mnt/data", true},
    };
    for (const Nombres& c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(h + "/mnt");
        fs::remove_all(h + "/estado");
        fs::create_directories(h + "/mnt/sub");
        datos = h + "/" + c.instalada;
        fs::create_directories(datos);
        const Salida instalacion = Kovel();
        ASSERT_EQ(instalacion.codigo, 0) << instalacion.error;
        const std::string registro = h + "/estado/kovel/carpetas_datos.txt";
        if (c.crlf) {
            std::string texto = t::readFile(registro), crlf;
            for (char ch : texto) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            t::writeFile(registro, crlf);
        }
        fs::remove_all(h + "/mnt/data");
        datos = h + "/" + c.buscada;
        for (const bool kovel : {true, false}) {
            SCOPED_TRACE(kovel ? "KOVEL09" : "TORMIK09");
            const Salida s = kovel ? Kovel() : Tormik();
            EXPECT_EQ(s.codigo, kovel ? 1 : 4) << s.error;
            EXPECT_EQ(veces(s.error, "No se encuentra la carpeta de datos '" + datos +
                                         "' (¿está conectado el disco?). En este equipo el programa ya se instaló"),
                      1)
                << s.error;
            EXPECT_EQ(veces(s.error, "Ez da aurkitu datuen karpeta ('" + datos + "') (diskoa konektatuta al dago?)."),
                      1)
                << s.error;
            EXPECT_FALSE(fs::exists(h + "/mnt/data"));
        }
    }
}

// The settings window, in Spanish and in Basque, driven by keys only:
// "Instalación en red" chosen, "shared" typed, Aceptar. What is stored is
// the current folder joined with the name, so that the next start, from
// another folder, works in the folder the user chose.
TEST_F(RegistroCarpetas, ARelativeNetworkFolderTypedInTheSettingsWindowIsTheOneANextStartUses)
{
    const std::string traza = h + "/traza.txt";
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        fs::remove_all(datos);
        fs::remove_all(h + "/desde");
        fs::remove_all(h + "/otra");
        ASSERT_NO_FATAL_FAILURE(Idioma(idioma));
        const Salida instalacion = Kovel();
        ASSERT_EQ(instalacion.codigo, 0) << instalacion.error;
        // A network installation's files in the folder the user means.
        const std::string red = h + "/desde/shared";
        fs::create_directories(red);
        fs::create_directories(h + "/otra");
        for (const char* f : {"KOVELN09.MDB", "DEDIVE09.MDB"}) fs::copy_file(datos + "/" + f, red + "/" + f);

        fs::remove(traza);
        const std::string& pasos = kConfiguracion;
        const Salida s = Arrancar(KOVEL_PROGRAMA, {},
                                  {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR), "KOVEL_CONDUCTOR_PASOS=" + pasos,
                                   "KOVEL_CONDUCTOR_TRAZA=" + traza, "KOVEL_SALIR_AL_MOSTRAR",
                                   "KOVEL_CONDUCTOR_FOTO=" + h + "/foto.png"},
                                  false, h + "/desde");
        const std::string pasado = t::readFile(traza);
        EXPECT_EQ(s.codigo, 0) << pasado << s.error;
        // Each key where the user expects it: the options, then the page.
        EXPECT_NE(pasado.find("Space: foco F_APP_PARAM lblOpcion 1\nTab: foco F_APP_PARAM lblOpcion 2\n"
                              "Tab: foco F_APP_PARAM lblOpcion 3\nTab: foco F_APP_PARAM optTipoInstalacion 0\n"
                              "Down: foco F_APP_PARAM optTipoInstalacion 1\nTab: foco F_APP_PARAM txtCarpetaRed\n"),
                  std::string::npos)
            << pasado;
        // The box that asks for a restart, in the window's language (the
        // run unattended: written on standard error, its OK taken).
        EXPECT_NE(s.error.find(std::string(idioma) == "E" ? "Aldaketek eragina izan dezaten, aplikazioa berrabiarazi"
                                                          : "Para que tengan efecto los cambios, debe reiniciar"),
                  std::string::npos)
            << s.error;
        EXPECT_EQ(ZEG_FINI::strLeerINI(datos + "/KOVEL09.INI", "Instalacion", "TipoInstalacion", "-"), "RED") << pasado;
        EXPECT_EQ(ZEG_FINI::strLeerINI(datos + "/KOVEL09.INI", "Instalacion", "CarpetaRed", "-"), red) << pasado;

        // From another folder: the folder chosen, not one under it.
        const Salida otra = Arrancar(KOVEL_PROGRAMA, {}, {}, false, h + "/otra");
        EXPECT_EQ(otra.codigo, 0) << otra.error;
        EXPECT_EQ(otra.error.find("No se puede usar la carpeta de trabajo"), std::string::npos) << otra.error;
        EXPECT_FALSE(fs::exists(h + "/otra/shared"));
    }
}

} // namespace
} // namespace registro_carpetas
