// The built main program with its data folder on a disk of its own that
// comes and goes, as a user's removable or network disk does: exFAT, NTFS
// and FAT through FUSE and a bind mount, each an image made by the test
// (the superuser only; skipped otherwise). On each a first start, a save,
// a paper and an internet run (the PDFs and the internet file in the data
// folder on the disk), a backup and a restore work as on the internal
// disk. The disk not connected at the start: one box naming the
// missing folder, in both languages, nothing made, exit 1. The disk pulled
// out (its FUSE daemon ended) in the middle of a backup, a restore and a
// save: one box about the work database, none again and again, the program
// can be left, nothing made on the bare mount point, and the next start
// once the disk is back goes on with the user's data.
#include "declaraciones_prueba.h"
#include "un_303_a_pagar.h"

#include "build_paths.h"

#include "common/zeg_fini.h"
#include "objects/gestor_objetos.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/declarante.h"
#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/removable_disk.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

namespace disco_extraible {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using kovel::Value;

// How long a step of a run may take on a loaded machine.
constexpr std::chrono::seconds kEspera{60};

// The user's steps (see the conductor library's KOVEL_CONDUCTOR_PASOS).
const std::string kSalir = "menu,mnuDec,3;";
// The taxpayer list, inside the main window, closed by its own button.
const std::string kCerrarLista = "pulsar,F_DECLARANTE_LISTA,Salir,0;";
// The same by the button's number, whatever the language of its caption.
const std::string kCerrarListaPorNumero = "pulsar,F_DECLARANTE_LISTA,cmd,4;";
const std::string kCopia = "Copia Seguridad IVA 2010.ZEV";
const std::string kHacerCopia = "menu,mnuHacerCop,0;pulsar,F_GUARDAR,cmd,0;";
const std::string kRecuperar = "menu,mnuRecuperarCop,0;elegir,F_ELEGIR,Archivo," + kCopia + ";pulsar,F_ELEGIR,cmd,0;";
const std::string kModificar = "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;pulsar,F_DECLARANTE_LISTA,cmd,1;"
                               "teclear,F_DECLARANTE,txt,1,LOPEZ GARCIA MARIA;";

// A paper run of every stored return on the "PDF" printer, and an
// internet run of the first, as the user takes them from the main window.
const std::string kPapel = "menu,mnuInternet,0;pulsar,F_SELECCION,cmdSelAll,0;pulsar,F_SELECCION,cmd,1;"
                           "texto,F_IMPRESORA,Txt,0,GASTEIZ;texto,F_IMPRESORA,Txt,1,1;texto,F_IMPRESORA,Txt,2,1;"
                           "texto,F_IMPRESORA,Txt,3,05/03/2010;combo,F_IMPRESORA,cboImpresoras,PDF;"
                           "pulsar,F_IMPRESORA,cmd,0;";
const std::string kInternet = "menu,mnuInternet,0;fila,F_SELECCION;pulsar,F_SELECCION,cmd,2;pulsar,F_IMPRESORA,cmd,0;"
                              "pulsar,F_AVISOFORMAPAGO,cmd,0;";
const std::string kCerrarSeleccion = "pulsar,F_SELECCION,cmd,4;";

// A PDF file written whole: its header, and its end-of-file mark at its end.
bool pdfEntero(const std::string& p_strRuta)
{
    std::string texto = t::readFile(p_strRuta);
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    return texto.rfind("%PDF-", 0) == 0 && texto.size() > 5 && texto.substr(texto.size() - 5) == "%%EOF";
}

std::string consulta(const std::string& p_strBD, const std::string& p_strSql)
{
    sqlite3* bd = nullptr;
    std::string r = "?";
    if (sqlite3_open_v2(p_strBD.c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(bd, p_strSql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            r = reinterpret_cast<const char*>(sqlite3_column_text(s, 0) ? sqlite3_column_text(s, 0)
                                                                         : reinterpret_cast<const unsigned char*>(""));
        sqlite3_finalize(s);
    }
    sqlite3_close(bd);
    return r;
}

// How many lines of `texto` begin with `parte`.
int lineasCon(const std::string& texto, const std::string& parte)
{
    std::istringstream f(texto);
    int n = 0;
    for (std::string linea; std::getline(f, linea);)
        if (linea.rfind(parte, 0) == 0) ++n;
    return n;
}

class DiscoExtraible : public pruebas_declaraciones::ConUn303APagar {
protected:
    // The program's folders for a disk mounted at `disco`: the data folder
    // on it, the PDF and temporary folders on the internal disk.
    struct Copia {
        std::string disco, datos, pdf, traza;
        pid_t pid = 0;
    };
    Copia Sobre(const std::string& p_strDisco, const std::string& p_strNombre)
    {
        Copia c{p_strDisco, p_strDisco + "/KOVEL", m_carpeta / (p_strNombre + "-pdf"),
                m_carpeta / (p_strNombre + "-traza.txt")};
        fs::create_directories(c.pdf);
        return c;
    }

    std::vector<std::string> Entorno(const Copia& c, std::vector<std::string> p_colMas) const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + c.datos, "KOVEL_WINDOWS_DIR=" + c.datos,
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_PDF_DIR=" + c.pdf, "TMPDIR=" + (m_carpeta / "tmp"),
                                      "QT_QPA_PLATFORM=offscreen", "KOVEL_RESPUESTA_INSTALACION=LOCAL",
                                      "KOVEL_CONDUCTOR_TRAZA=" + c.traza, "XDG_STATE_HOME=" + (m_carpeta / "estado")};
        for (const std::string& mas : p_colMas) {
            const std::size_t igual = mas.find('=');
            const std::string nombre = mas.substr(0, igual) + "=";
            e.erase(std::remove_if(e.begin(), e.end(), [&](const std::string& v) { return v.rfind(nombre, 0) == 0; }),
                    e.end());
            if (igual != std::string::npos) e.push_back(mas);
        }
        return e;
    }
    // A start that ends as soon as the main window shows; its exit code.
    int Arrancar(const Copia& c)
    {
        return kovel::process::run({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, c.traza + ".err"}, nullptr,
                                   Entorno(c, {"KOVEL_SALIR_AL_MOSTRAR=1"}))
            .value_or(-1);
    }
    // Started with the user's steps; with `p_booAtendido` its boxes are
    // real windows the steps answer, else each takes its default button
    // and is written on standard error, as in an unattended run.
    void Lanzar(Copia& c, const std::string& p_strPasos, bool p_booAtendido = true,
                std::vector<std::string> p_colMas = {})
    {
        fs::remove(c.traza);
        fs::remove(c.traza + ".err");
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR), "KOVEL_CONDUCTOR_PASOS=" + p_strPasos,
                                        "KOVEL_CONDUCTOR_FOTO=" + (m_carpeta / "foto.png")};
        if (p_booAtendido) mas.push_back("KOVEL_RESPUESTA_INSTALACION");
        mas.insert(mas.end(), p_colMas.begin(), p_colMas.end());
        c.pid = kovel::process::start({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, c.traza + ".err"}, nullptr,
                                      Entorno(c, mas))
                    .value_or(0);
        ASSERT_GT(c.pid, 0);
        m_iniciados.push_back(c.pid);
    }
    // The program's end, once its steps are taken: its exit code.
    int Fin(Copia& c)
    {
        const bool acabado = t::eventually([&] { return !kovel::process::isRunning(c.pid); }, kEspera);
        if (!acabado) {
            ::kill(c.pid, SIGKILL);
            ADD_FAILURE() << "the program did not end:\n" << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        }
        return kovel::process::waitFor(c.pid).value_or(-1);
    }
    // Until the steps reached `p_strPaso`.
    void Hasta(const Copia& c, const std::string& p_strPaso)
    {
        ASSERT_TRUE(t::eventually([&] { return t::readFile(c.traza).find(p_strPaso) != std::string::npos; }, kEspera))
            << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    }
    // Until the program waits for the user in its window `p_strVentana`,
    // which the driver notes once that window is up and its next step
    // cannot be taken yet ("espera CLASS NAME: ..."): the window made, and
    // what its opening does done.
    void HastaVentana(const Copia& c, const std::string& p_strVentana)
    {
        const auto esperando = [&] {
            std::istringstream traza(t::readFile(c.traza));
            for (std::string l; std::getline(traza, l);)
                if (l.rfind("espera ", 0) == 0 && l.find(p_strVentana) != std::string::npos) return true;
            return false;
        };
        ASSERT_TRUE(t::eventually(esperando, kEspera)) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    }

    // The program looks at its disk at most once a second, and answers the
    // actions in between with the last look: waited out, so that the next
    // action, after the disk was pulled or plugged back, is sure to look.
    // A lower bound the program keeps, not a guess at the machine's speed.
    static void PasadaLaMirada() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

    // A work database holding the test's taxpayer and one clean 303 of the
    // first quarter of 2010, to be paid.
    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        ASSERT_NO_FATAL_FAILURE(GuardarUn303APagar());
    }
    void TearDown() override
    {
        for (const pid_t pid : m_iniciados)
            if (kovel::process::isRunning(pid)) {
                ::kill(pid, SIGKILL);
                kovel::process::waitFor(pid);
            }
    }

    // A first start on the disk, given the test's work database.
    void Instalar(Copia& c)
    {
        ASSERT_EQ(Arrancar(c), 0) << t::readFile(c.traza + ".err");
        ASSERT_TRUE(fs::is_regular_file(c.datos + "/KOVEL09.INI"));
        ASSERT_TRUE(fs::is_regular_file(c.datos + "/KOVELN09.MDB"));
        // Written anew (FAT through FUSE neither copies a file's mode nor
        // cuts a file short).
        fs::remove(c.datos + "/DEDIVE09.MDB");
        t::writeFile(c.datos + "/DEDIVE09.MDB", t::readFile(m_trabajo));
    }

    std::vector<pid_t> m_iniciados;
};

TEST_F(DiscoExtraible, EveryRoadWorksOnEachKindOfDisk)
{
    for (const t::DiskKind tipo : {t::DiskKind::ExFat, t::DiskKind::Ntfs, t::DiskKind::Fat, t::DiskKind::Bind}) {
        const std::string nombre = t::diskKindName(tipo);
        SCOPED_TRACE(nombre);
        const std::string carpeta = m_carpeta / ("disco-" + std::to_string(static_cast<int>(tipo)));
        t::RemovableDisk disco(carpeta, tipo);
        if (!disco.usable()) {
            std::cout << "[  SKIPPED ] " << nombre << ": " << disco.skipped() << std::endl;
            continue;
        }
        Copia c = Sobre(disco.mountPoint(), "camino-" + std::to_string(static_cast<int>(tipo)));
        Instalar(c);
        const std::string bd = c.datos + "/DEDIVE09.MDB";

        // A save: the taxpayer's name changed and accepted.
        Lanzar(c, kModificar + "pulsar,F_DECLARANTE,cmd,0;cajas,1;" + kCerrarLista + kSalir);
        EXPECT_EQ(Fin(c), 0);
        EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA") << t::readFile(c.traza);

        // A paper run, its PDF in the data folder (no folder of its own
        // given), then an internet run of the same return.
        Lanzar(c, kPapel + "abierta,caja;responder,Aceptar;abierta,caja;responder,Aceptar;cajas,1;" + kCerrarSeleccion + kSalir,
               true, {"KOVEL_PDF_DIR"});
        EXPECT_EQ(Fin(c), 0);
        const std::string pdf = c.datos + "/" + pruebas_declaraciones::kNif + "-303-2010-1.pdf";
        std::string traza = t::readFile(c.traza);
        EXPECT_EQ(lineasCon(traza, "abierta caja: Ficheros PDF / La declaración impresa se ha guardado en el fichero PDF: " + pdf), 1)
            << traza << t::readFile(c.traza + ".err");
        EXPECT_EQ(lineasCon(traza, "caja "), 0) << "another box:\n" << traza;
        EXPECT_TRUE(pdfEntero(pdf)) << pdf;
        const std::string textoPdf = m_carpeta / "pdf.txt";
        kovel::process::run({"pdftotext", "-layout", pdf, textoPdf});
        EXPECT_NE(t::readFile(textoPdf).find(pruebas_declaraciones::kNif), std::string::npos);
        EXPECT_NE(t::readFile(textoPdf).find("160,00"), std::string::npos);
        EXPECT_EQ(consulta(bd, "SELECT DESTINO FROM DECLARACIONES"), "P");

        Lanzar(c, kInternet + "abierta,caja;responder,Aceptar;pulsar,F_ZERBINET,No,0;cajas,1;" + kCerrarSeleccion + kSalir,
               true, {"KOVEL_PDF_DIR"});
        EXPECT_EQ(Fin(c), 0);
        traza = t::readFile(c.traza);
        EXPECT_EQ(lineasCon(traza, "abierta caja: Ficheros PDF / La hoja informativa se ha guardado en el fichero PDF: " +
                                       c.datos + "/" + pruebas_declaraciones::kNif + "-303-2010-1-2.pdf"),
                  1)
            << traza << t::readFile(c.traza + ".err");
        EXPECT_EQ(lineasCon(traza, "caja "), 0) << "another box:\n" << traza;
        EXPECT_EQ(t::folderContents(c.datos + "/Zerbinet"), std::vector<std::string>{"2010T01i12345678.303"});
        EXPECT_EQ(kovel::process::run({"unzip", "-tq", c.datos + "/Zerbinet/2010T01i12345678.303"}).value_or(-1), 0);
        EXPECT_EQ(consulta(bd, "SELECT DESTINO FROM DECLARACIONES"), "I");

        // A backup, then a restore of it (on FAT through FUSE too, which
        // cannot make a file longer once it was closed).
        Lanzar(c, kHacerCopia + "cajas,2;" + kRecuperar + "pulsar,F_INFORME_CS,Cmd,0;responder,Sí;cajas,3;" + kSalir);
        EXPECT_EQ(Fin(c), 0);
        traza = t::readFile(c.traza);
        EXPECT_TRUE(fs::is_regular_file(c.datos + "/" + kCopia)) << traza;
        EXPECT_EQ(lineasCon(traza, "caja I.V.A. - Ejercicio 2006 - 2010 (v9.0) / Se ha realizado la copia de seguridad"), 1)
            << traza;
        EXPECT_EQ(lineasCon(traza, "caja I.V.A. - Ejercicio 2006 - 2010 (v9.0) / La copia de seguridad se ha recuperado correctamente."), 1) << traza;
        EXPECT_EQ(lineasCon(traza, "caja "), 2) << traza;
        EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA");
    }
}

// Where the pictures of the test run go.
std::string carpetaFotos(const std::string& p_strOtra)
{
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::string carpeta = artefactos && *artefactos ? artefactos : p_strOtra;
    fs::create_directories(carpeta);
    return carpeta;
}

// The disk not connected at the start (its mount point missing): one box,
// in both languages, naming the data folder and the folder that is
// missing; nothing made; the program ends with 1. Pictured as the user
// sees it.
TEST_F(DiscoExtraible, TheDiskNotConnectedAtTheStartIsToldAndNothingIsMade)
{
    Copia c = Sobre(m_carpeta / "media/usb", "sin-disco");
    fs::create_directories(m_carpeta / "media");
    ASSERT_EQ(Arrancar(c), 1);
    const std::string dicho = t::readFile(c.traza + ".err");
    const std::string falta = "'" + (m_carpeta / "media/usb") + "'";
    EXPECT_EQ(lineasCon(dicho, "Norvelako Zudu Rudaveda: No se encuentra la carpeta de datos '" + c.datos +
                                   "': falta la carpeta " + falta + " (¿está conectado el disco?)."),
              1)
        << dicho;
    EXPECT_EQ(lineasCon(dicho, "Ez da aurkitu datuen karpeta ('" + c.datos + "'): ez dago " + falta + " karpeta"), 1)
        << dicho;
    EXPECT_EQ(lineasCon(dicho, "Norvelako Zudu Rudaveda: "), 1) << "one box:\n" << dicho;
    EXPECT_EQ(t::folderContents(m_carpeta / "media"), std::vector<std::string>{});

    // The box itself, as the user sees it; the program then asked to end.
    const std::string foto = carpetaFotos(m_carpeta / "fotos") + "/disco_no_conectado.png";
    Lanzar(c, "abierta,caja");
    Hasta(c, "abierta caja: ");
    fs::copy_file(m_carpeta / "foto.png", foto, fs::copy_options::overwrite_existing);
    ASSERT_EQ(::kill(c.pid, SIGTERM), 0);
    Fin(c);
    EXPECT_EQ(t::folderContents(m_carpeta / "media"), std::vector<std::string>{});
}

// A data folder on a disk at a fixed mount point (a line of /etc/fstab, a
// share mounted at boot) whose disk is not connected: the mount point is
// there, empty. Installed there once, the folder is in this machine's
// record, which both programs read: neither makes it anew on the bare mount
// point. The main program's box, in both languages, says the disk may not
// be connected and asks whether to start anew there, No the default (exit
// 1, nothing made); the print module ends as a run that could not start,
// nothing made; Yes makes the folder and the start goes on as a first run.
// A folder never installed at a mount point is made as before. Pictured as
// the user sees it.
TEST_F(DiscoExtraible, AnInstalledDataFolderAtAnEmptyMountPointIsMadeAnewOnlyWhenTheUserAsks)
{
    Copia c = Sobre(m_carpeta / "montaje", "fijo");
    fs::create_directories(c.disco);
    Instalar(c);
    const std::string registro = m_carpeta / "estado/kovel/carpetas_datos.txt";
    EXPECT_EQ(t::readFile(registro), c.datos + "\n");
    // The disk not connected: the mount point empty.
    fs::remove_all(c.datos);

    // Unattended, the box takes its default: No.
    fs::remove(c.traza + ".err");
    ASSERT_EQ(Arrancar(c), 1);
    std::string dicho = t::readFile(c.traza + ".err");
    EXPECT_EQ(lineasCon(dicho, "Norvelako Zudu Rudaveda: No se encuentra la carpeta de datos '" + c.datos +
                                   "' (¿está conectado el disco?). En este equipo el programa ya se instaló"),
              1)
        << dicho;
    EXPECT_EQ(lineasCon(dicho, "Ez da aurkitu datuen karpeta ('" + c.datos + "') (diskoa konektatuta al dago?)."), 1)
        << dicho;
    EXPECT_EQ(lineasCon(dicho, "Norvelako Zudu Rudaveda: "), 1) << "one box:\n" << dicho;
    EXPECT_EQ(t::folderContents(c.disco), std::vector<std::string>{});

    // The print module, started on the same data folder, reads the same
    // record: it ends as a run that could not start, nothing made.
    const std::string errores = m_carpeta / "tormik.err";
    const int tormik =
        kovel::process::run({"sh", "-c", "exec \"$0\" 2>\"$1\"", std::string(KOVEL_INSTALL_FOLDER) + "/MODIMP/TORMIK09",
                             errores},
                            nullptr, Entorno(c, {}))
            .value_or(-1);
    EXPECT_EQ(tormik, 4) << t::readFile(errores);
    EXPECT_NE(t::readFile(errores).find("No se encuentra la carpeta de datos '" + c.datos +
                                        "' (¿está conectado el disco?)."),
              std::string::npos)
        << t::readFile(errores);
    EXPECT_EQ(t::folderContents(c.disco), std::vector<std::string>{});

    // The box as the user sees it, answered No: the same end. Its buttons
    // read in both of its languages.
    Lanzar(c, "abierta,caja;responder,No / Ez");
    Hasta(c, "abierta caja: ");
    fs::copy_file(m_carpeta / "foto.png", carpetaFotos(m_carpeta / "fotos") + "/disco_no_conectado_montaje_fijo.png",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(Fin(c), 1) << t::readFile(c.traza);
    EXPECT_EQ(t::folderContents(c.disco), std::vector<std::string>{});

    // Yes: the folder made anew there, and the start a first run, its
    // installation window shown (the first run's question about the year
    // before answered No).
    Lanzar(c, "abierta,caja;responder,Sí / Bai;abierta,F_RED;tecla,Return;cajas,3", true, {"KOVEL_SALIR_AL_MOSTRAR=1"});
    EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    EXPECT_NE(t::readFile(c.traza).find("abierta F_RED"), std::string::npos) << t::readFile(c.traza);
    EXPECT_TRUE(fs::is_regular_file(c.datos + "/KOVEL09.INI"));
    EXPECT_EQ(t::readFile(registro), c.datos + "\n");

    // A data folder never installed at another empty mount point: made as
    // before, and recorded once installed.
    Copia otra = Sobre(m_carpeta / "otro-montaje", "nueva");
    fs::create_directories(otra.disco);
    ASSERT_EQ(Arrancar(otra), 0) << t::readFile(otra.traza + ".err");
    EXPECT_TRUE(fs::is_regular_file(otra.datos + "/KOVEL09.INI"));
    EXPECT_EQ(t::readFile(registro), c.datos + "\n" + otra.datos + "\n");
}

// The disk pulled out (its FUSE daemon ended, then the dead mount taken
// away as the system does) while a backup, a restore or a save waits for
// the user's last click; every box takes its default button, as the
// testers' unattended runs did. The work database is told missing once,
// the program is left by its menu, nothing is made on the bare mount
// point, and once the disk is back the next start goes on with the
// user's data.
TEST_F(DiscoExtraible, ADiskPulledOutDuringABackupARestoreOrASaveGivesOneBoxAndTheProgramCanBeLeft)
{
    t::RemovableDisk disco(m_carpeta / "disco", t::DiskKind::ExFat);
    if (!disco.usable()) GTEST_SKIP() << disco.skipped();
    Copia c = Sobre(disco.mountPoint(), "cortes");
    Instalar(c);
    const std::string bd = c.datos + "/DEDIVE09.MDB";
    // The backup the restore takes.
    Lanzar(c, kHacerCopia + "cajas,1;" + kSalir);
    ASSERT_EQ(Fin(c), 0);
    ASSERT_TRUE(fs::is_regular_file(c.datos + "/" + kCopia));

    const std::string senal = m_carpeta / "disco-fuera";
    // Once the disk is gone the taxpayer list is asked for: the work
    // database is not there, which one box tells, and no list opens.
    const std::string lista = "menu,mnuDec,1;cajas,2;";
    const struct {
        const char* caso;
        std::string antes;     // the steps up to the last click
        const char* espera;    // the step that opens the window waiting for it
        std::string click;
        const char* caja;           // the box that tells the work database is not there
        std::string despues = {};   // the windows left open, closed before the program is left
        int cajas = 1;              // how many times it is told
        const char* idioma = "C";
        bool atendido = false;      // its boxes real windows, answered by the steps
    } casos[] = {
        {"a backup", "menu,mnuHacerCop,0;", "menu,mnuHacerCop,0", "pulsar,F_GUARDAR,cmd,0;", "Base de Datos: ", lista, 2},
        {"a restore", kRecuperar, "pulsar,F_ELEGIR,cmd,0", "pulsar,F_INFORME_CS,Cmd,0;", "Base de Datos: ", lista, 2},
        // The taxpayer window stays open with what could not be stored.
        {"a save", kModificar, "teclear,F_DECLARANTE", "pulsar,F_DECLARANTE,cmd,0;",
         "Error de grabación en Base de Datos", "pulsar,F_DECLARANTE,cmd,1;cajas,1;" + kCerrarLista},
        // The boxes as the user sees them, in Basque.
        {"a backup, in Basque", "menu,mnuHacerCop,0;", "menu,mnuHacerCop,0", "pulsar,F_GUARDAR,cmd,0;",
         "caja Base de Datos / Ez da '", lista, 2, "E", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fs::remove(senal);
        ZEG_FINI::booEscribirINI(c.datos + "/KOVEL09.INI", "Opciones", "Idioma", caso.idioma);
        Lanzar(c, caso.antes + "aguardar," + senal + ";" + caso.click + "cajas,3;" + caso.despues + kSalir,
               caso.atendido);
        Hasta(c, caso.espera);
        // The window that takes the last click opened meanwhile.
        const std::string ventana = caso.click.substr(caso.click.find(',') + 1);
        HastaVentana(c, ventana.substr(0, ventana.find(',')));
        ASSERT_TRUE(disco.pull());
        ASSERT_TRUE(disco.clearMountPoint());
        t::writeFile(senal, "");
        EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        // Unattended, each box is written on standard error; else the steps
        // note it in the trace.
        const std::string dicho = caso.atendido ? t::readFile(c.traza) : t::readFile(c.traza + ".err");
        EXPECT_EQ(lineasCon(dicho, caso.caja), caso.cajas) << dicho;
        if (!caso.atendido)
            EXPECT_EQ(lineasCon(dicho, "Base de Datos: "), caso.caja == std::string("Base de Datos: ") ? caso.cajas : 0)
                << dicho;
        // Nor a box for each read of a list on the database that is gone.
        for (const char* nunca : {"Object variable", "Variable de objeto", "Objektu-aldagaia", "ctrlLista",
                                  "Consulta Base Datos"})
            EXPECT_EQ(dicho.find(nunca), std::string::npos) << dicho;
        EXPECT_EQ(t::readFile(c.traza).find("abierta F_DECLARANTE_LISTA"), std::string::npos);
        EXPECT_NE(t::readFile(c.traza).find(kSalir.substr(0, kSalir.size() - 1)), std::string::npos)
            << t::readFile(c.traza);
        EXPECT_EQ(t::folderContents(disco.mountPoint()), std::vector<std::string>{}) << "made on the mount point";

        ASSERT_TRUE(disco.mountAgain());
        EXPECT_EQ(Arrancar(c), 0) << t::readFile(c.traza + ".err");
        EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "GARCIA LOPEZ ANA");
        EXPECT_EQ(consulta(bd, "SELECT COUNT(*) FROM DECLARACIONES"), "1");
    }
    // The one box, as the program shows it in each language: OK alone.
    for (const char* idioma : {"C", "E"})
        EXPECT_TRUE(t::saveMessageBoxPicture({kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos",
                                              "Could not find file '" + bd + "'."},
                                             idioma, std::string("base_datos_no_encontrada_") + idioma));
}

// The lines of an unattended run's standard error that are boxes the
// user would have met ("TITLE: TEXT"): every line but Qt's own notes.
std::vector<std::string> cajasDichas(const std::string& p_strDicho)
{
    std::vector<std::string> cajas;
    std::istringstream f(p_strDicho);
    for (std::string linea; std::getline(f, linea);)
        if (linea.find(": ") != std::string::npos && linea.rfind("QStandardPaths: ", 0) != 0 &&
            linea.rfind("qt.", 0) != 0)
            cajas.push_back(linea);
    return cajas;
}

std::string juntas(const std::vector<std::string>& p_colLineas)
{
    std::string t;
    for (const std::string& l : p_colLineas) t += l + "\n";
    return t;
}

// Whether another process holds the presence file (its lock refused).
bool presenciaTomada(const std::string& p_strFichero)
{
    const int fd = ::open(p_strFichero.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool tomada = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return tomada;
}

// The disk pulled out while the taxpayer window waits with a name typed in
// it, and then plugged in again (its FUSE daemon started anew: another
// device for every file). The next click (keys typed into a box touch no
// file) opens the work database again and
// takes the presence file and the taxpayer's lock again before the save,
// which stores what was typed before the disk went, with no box at all.
// Another disk at the same mount point, holding a copy of the work
// database that is not the same database, is not taken for it: the save
// is refused with a box and that database is never written.
TEST_F(DiscoExtraible, ADiskPluggedInAgainIsUsedAgainAtTheNextActionWithNoBox)
{
    const struct {
        const char* caso;
        bool otroDisco;
    } casos[] = {{"the same disk", false}, {"another disk", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const std::string carpeta = m_carpeta / (std::string("vuelta-") + (caso.otroDisco ? "otro" : "mismo"));
        t::RemovableDisk disco(carpeta, t::DiskKind::ExFat);
        if (!disco.usable()) GTEST_SKIP() << disco.skipped();
        Copia c = Sobre(disco.mountPoint(), std::string("vuelta-") + (caso.otroDisco ? "otro" : "mismo"));
        Instalar(c);
        const std::string bd = c.datos + "/DEDIVE09.MDB";
        const std::string fuera = carpeta + "/fuera", sigue = carpeta + "/sigue";
        // The other disk: a folder bound at the mount point, with the same
        // files as a copy taken before the program ever ran on them.
        const std::string otro = carpeta + "/otro";
        fs::create_directories(otro);
        fs::copy(c.datos, otro + "/KOVEL", fs::copy_options::recursive);

        const std::string despues = caso.otroDisco ? "cajas,3;pulsar,F_DECLARANTE,cmd,1;cajas,2;" : "cajas,2;";
        Lanzar(c,
               kModificar + "aguardar," + fuera + ";clic,F_DECLARANTE,txt,1;tecla,End;aguardar," + sigue + ";pulsar,F_DECLARANTE,cmd,0;" +
                   despues + kCerrarLista + kSalir,
               false);
        Hasta(c, "teclear,F_DECLARANTE");
        // The window's lock taken and the database's identity read.
        HastaVentana(c, "F_DECLARANTE");
        ASSERT_TRUE(disco.pull());
        ASSERT_TRUE(disco.clearMountPoint());
        if (caso.otroDisco)
            ASSERT_EQ(::mount(otro.c_str(), disco.mountPoint().c_str(), nullptr, MS_BIND, nullptr), 0);
        else
            ASSERT_TRUE(disco.mountAgain());
        PasadaLaMirada();
        t::writeFile(fuera, "");
        Hasta(c, "tecla,End");
        if (!caso.otroDisco) {
            // This copy is registered again, and holds the taxpayer again.
            std::vector<std::string> presencias;
            const auto registrada = [&] {
                presencias.clear();
                std::error_code ec;
                for (fs::directory_iterator f(c.datos + "/_Usuarios", ec), fin; !ec && f != fin; f.increment(ec))
                    if (presenciaTomada(f->path().string())) presencias.push_back(f->path().filename().string());
                return presencias.size() == 1;
            };
            EXPECT_TRUE(t::eventually(registrada, kEspera));
            ASSERT_EQ(presencias.size(), 1u) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
            EXPECT_EQ(consulta(c.datos + "/KOVELN09.MDB",
                               std::string("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = 'DECLARANTE' AND VALOR = '") +
                                   pruebas_declaraciones::kNif + "'"),
                      presencias[0]);
        }
        t::writeFile(sigue, "");
        EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        const std::vector<std::string> cajas = cajasDichas(t::readFile(c.traza + ".err"));
        if (caso.otroDisco) {
            EXPECT_GE(cajas.size(), 1u);
            EXPECT_EQ(consulta(otro + "/KOVEL/DEDIVE09.MDB", "SELECT NOMBRE FROM PERSONAS"), "GARCIA LOPEZ ANA");
            EXPECT_EQ(consulta(otro + "/KOVEL/KOVELN09.MDB", "SELECT COUNT(*) FROM BLOQUEOS"), "0");
            ::umount2(disco.mountPoint().c_str(), MNT_DETACH);
        } else {
            EXPECT_EQ(cajas, std::vector<std::string>{}) << juntas(cajas);
            EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA");
        }
    }
}

// A copy of the data folder taken while the program ran, before a save,
// put at the mount point where the disk was: the same database by its
// number, but older than what this copy of the program saved in it. It is
// refused as another disk's: the next save fails with one box and the copy
// is never written.
TEST_F(DiscoExtraible, AnOlderCopyOfTheDatabaseAtTheMountPointIsRefused)
{
    const std::string carpeta = m_carpeta / "vuelta-anterior";
    t::RemovableDisk disco(carpeta, t::DiskKind::ExFat);
    if (!disco.usable()) GTEST_SKIP() << disco.skipped();
    Copia c = Sobre(disco.mountPoint(), "vuelta-anterior");
    Instalar(c);
    const std::string bd = c.datos + "/DEDIVE09.MDB";
    const std::string copiada = carpeta + "/copiada", fuera = carpeta + "/fuera", otro = carpeta + "/otro";
    Lanzar(c,
           "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;aguardar," + copiada +
               ";pulsar,F_DECLARANTE_LISTA,cmd,1;teclear,F_DECLARANTE,txt,1,LOPEZ GARCIA MARIA;"
               "pulsar,F_DECLARANTE,cmd,0;fila,F_DECLARANTE_LISTA;pulsar,F_DECLARANTE_LISTA,cmd,1;"
               "teclear,F_DECLARANTE,txt,1,PEREZ PEREZ JUAN;aguardar," + fuera +
               ";clic,F_DECLARANTE,txt,1;pulsar,F_DECLARANTE,cmd,0;cajas,3;pulsar,F_DECLARANTE,cmd,1;cajas,2;" +
               kCerrarLista + kSalir,
           false);
    // The program has started on the database (its number written in it).
    Hasta(c, "fila,F_DECLARANTE_LISTA");
    fs::create_directories(otro);
    fs::copy(c.datos, otro + "/KOVEL", fs::copy_options::recursive);
    t::writeFile(copiada, "");
    Hasta(c, "teclear,F_DECLARANTE,txt,1,PEREZ PEREZ JUAN");
    ASSERT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA") << "the first save stored";
    ASSERT_TRUE(disco.pull());
    ASSERT_TRUE(disco.clearMountPoint());
    ASSERT_EQ(::mount(otro.c_str(), disco.mountPoint().c_str(), nullptr, MS_BIND, nullptr), 0);
    PasadaLaMirada();
    t::writeFile(fuera, "");
    EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    const std::vector<std::string> cajas = cajasDichas(t::readFile(c.traza + ".err"));
    // The save's one box, as for another disk's database.
    ASSERT_EQ(cajas.size(), 1u) << juntas(cajas);
    EXPECT_NE(cajas[0].find("Base de Datos"), std::string::npos) << cajas[0];
    EXPECT_EQ(consulta(otro + "/KOVEL/DEDIVE09.MDB", "SELECT NOMBRE FROM PERSONAS"), "GARCIA LOPEZ ANA");
    EXPECT_EQ(consulta(otro + "/KOVEL/KOVELN09.MDB", "SELECT COUNT(*) FROM BLOQUEOS"), "0");
    ::umount2(disco.mountPoint().c_str(), MNT_DETACH);
}

// The disk pulled out (and the dead mount taken away) while the taxpayer
// list waits: the taxpayer that cannot be read, and the backup whose
// exclusive access cannot be had, are told as the database's failure,
// never as another user's doing ("the taxpayer no longer exists", "another
// user is working with the program"), in both languages.
TEST_F(DiscoExtraible, AfterAPullNoBoxBlamesAnotherUser)
{
    const struct {
        const char* idioma;
        std::vector<std::string> culpas;
    } casos[] = {
        {"C", {"Otro usuario", "otro usuario", "El declarante ya no existe"}},
        {"E", {"Beste erabiltzaile", "beste erabiltzaile", "Aitortzailea ez dago jada"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        const std::string carpeta = m_carpeta / (std::string("culpa-") + caso.idioma);
        t::RemovableDisk disco(carpeta, t::DiskKind::ExFat);
        if (!disco.usable()) GTEST_SKIP() << disco.skipped();
        Copia c = Sobre(disco.mountPoint(), std::string("culpa-") + caso.idioma);
        Instalar(c);
        ZEG_FINI::booEscribirINI(c.datos + "/KOVEL09.INI", "Opciones", "Idioma", caso.idioma);
        const std::string fuera = carpeta + "/fuera";
        Lanzar(c,
               "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;aguardar," + fuera +
                   ";pulsar,F_DECLARANTE_LISTA,cmd,1;cajas,2;pulsar,F_DECLARANTE_LISTA,cmd,2;cajas,2;"
                   "pulsar,F_DECLARANTE_LISTA,cmd,4;menu,mnuHacerCop,0;cajas,2;" + kSalir,
               false);
        Hasta(c, "fila,F_DECLARANTE_LISTA");
        ASSERT_TRUE(disco.pull());
        ASSERT_TRUE(disco.clearMountPoint());
        PasadaLaMirada();
        t::writeFile(fuera, "");
        EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        const std::vector<std::string> cajas = cajasDichas(t::readFile(c.traza + ".err"));
        EXPECT_GE(cajas.size(), 3u) << juntas(cajas);
        for (const std::string& caja : cajas)
            for (const std::string& culpa : caso.culpas) EXPECT_EQ(caja.find(culpa), std::string::npos) << caja;
        EXPECT_GE(std::count_if(cajas.begin(), cajas.end(),
                                [](const std::string& l) { return l.rfind("Base de Datos: ", 0) == 0; }),
                  2)
            << juntas(cajas);
        EXPECT_EQ(t::folderContents(disco.mountPoint()), std::vector<std::string>{}) << "made on the mount point";
    }
}

// The disk pulled out in the very middle of a save's commit: the journal's
// removal reached the disk, its answer did not (the test library pauses
// there until the disk is out and back, then answers EIO). The save is
// told once as not confirmed; at the next action the database is opened
// again and the file says the save is there, which one box tells. No box
// of a disk error, no box for each read.
TEST_F(DiscoExtraible, ACommitCutShortByThePullIsToldOnceAndCheckedOnceTheDiskIsBack)
{
    t::RemovableDisk disco(m_carpeta / "disco", t::DiskKind::ExFat);
    if (!disco.usable()) GTEST_SKIP() << disco.skipped();
    Copia c = Sobre(disco.mountPoint(), "a-medias");
    Instalar(c);
    const std::string bd = c.datos + "/DEDIVE09.MDB";
    const std::string aviso = m_carpeta / "en-la-pausa", sigue = m_carpeta / "sigue", armado = m_carpeta / "armado";
    Lanzar(c, kModificar + "aguardar," + armado + ";pulsar,F_DECLARANTE,cmd,0;cajas,3;pulsar,F_DECLARANTE,cmd,1;cajas,2;" + kCerrarLista + kSalir,
           false,
           {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR) + ":" + std::string(KOVEL_CORTE),
            "KOVEL_CORTE_CARPETA=" + c.datos, "KOVEL_CORTE_PAUSA=DEDIVE09.MDB-journal",
            "KOVEL_CORTE_PAUSA_AVISO=" + aviso, "KOVEL_CORTE_PAUSA_SIGUE=" + sigue, "KOVEL_CORTE_PAUSA_DESDE=" + armado});
    // The save's commit is the one paused at, not the database's first ones.
    Hasta(c, "teclear,F_DECLARANTE");
    HastaVentana(c, "F_DECLARANTE");
    t::writeFile(armado, "");
    ASSERT_TRUE(t::eventually([&] { return fs::exists(aviso); }, kEspera))
        << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    ASSERT_TRUE(disco.pull());
    ASSERT_TRUE(disco.clearMountPoint());
    ASSERT_TRUE(disco.mountAgain());
    t::writeFile(sigue, "");
    EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    const std::vector<std::string> cajas = cajasDichas(t::readFile(c.traza + ".err"));
    ASSERT_EQ(cajas.size(), 2u) << juntas(cajas);
    EXPECT_NE(cajas[0].find("No se ha podido confirmar que se haya grabado en la base de datos '" + bd + "'"),
              std::string::npos)
        << cajas[0];
    EXPECT_NE(cajas[1].find("Se ha comprobado: lo que no se pudo confirmar está grabado"), std::string::npos)
        << cajas[1];
    EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA");
}

} // namespace disco_extraible

namespace disco_extraible {

// The disk pulled out while the taxpayer window waits with a name typed in
// it, and plugged in again as itself, or first write-protected (one box,
// the edit kept) and then writable, in both languages: the save stores
// what was typed, and Declarante > Salir ends the program as it does
// without a pull, with nothing else to answer.
TEST_F(DiscoExtraible, AfterTheDiskIsBackTheSaveEndsAndSalirEndsTheProgram)
{
    const struct {
        const char* idioma;
        bool protegido;
    } casos[] = {{"C", false}, {"E", false}, {"C", true}, {"E", true}};
    for (const auto& caso : casos) {
        const std::string nombre = std::string("salir-") + caso.idioma + (caso.protegido ? "-protegido" : "");
        SCOPED_TRACE(nombre);
        const std::string carpeta = m_carpeta / nombre;
        t::RemovableDisk disco(carpeta, t::DiskKind::ExFat);
        if (!disco.usable()) GTEST_SKIP() << disco.skipped();
        Copia c = Sobre(disco.mountPoint(), nombre);
        Instalar(c);
        ZEG_FINI::booEscribirINI(c.datos + "/KOVEL09.INI", "Opciones", "Idioma", caso.idioma);
        const std::string bd = c.datos + "/DEDIVE09.MDB";
        const std::string fuera = carpeta + "/fuera", visto = carpeta + "/visto", sigue = carpeta + "/sigue";
        // Write-protected, every click looks again (a second apart) until
        // the one box is seen.
        const std::string mirar = caso.protegido ? "aguardar," + visto + ";clic,F_DECLARANTE,txt,1;" : "";
        Lanzar(c,
               kModificar + "aguardar," + fuera + ";clic,F_DECLARANTE,txt,1;tecla,End;" + mirar + "aguardar," + sigue +
                   ";pulsar,F_DECLARANTE,cmd,0;cajas,2;" + kCerrarListaPorNumero + kSalir,
               false);
        Hasta(c, "teclear,F_DECLARANTE");
        HastaVentana(c, "F_DECLARANTE");
        ASSERT_TRUE(disco.pull());
        ASSERT_TRUE(disco.clearMountPoint());
        ASSERT_TRUE(disco.mountAgain(caso.protegido));
        PasadaLaMirada();
        t::writeFile(fuera, "");
        Hasta(c, "tecla,End");
        if (caso.protegido) {
            // The look that found it write-protected may answer after its
            // wait: the next click, a second on, hears it.
            const auto dicha = [&] { return !cajasDichas(t::readFile(c.traza + ".err")).empty(); };
            if (!t::eventually(dicha, std::chrono::seconds(2))) t::writeFile(visto, "");
            ASSERT_TRUE(t::eventually(dicha, kEspera)) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
            t::writeFile(visto, "");
            EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "GARCIA LOPEZ ANA");
            ASSERT_TRUE(disco.unmount());
            ASSERT_TRUE(disco.mountAgain());
            PasadaLaMirada();
        }
        t::writeFile(sigue, "");
        EXPECT_EQ(Fin(c), 0) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        const std::vector<std::string> cajas = cajasDichas(t::readFile(c.traza + ".err"));
        EXPECT_EQ(cajas.size(), caso.protegido ? 1u : 0u) << juntas(cajas);
        EXPECT_EQ(consulta(bd, "SELECT NOMBRE FROM PERSONAS"), "LOPEZ GARCIA MARIA");
    }
}

} // namespace disco_extraible
