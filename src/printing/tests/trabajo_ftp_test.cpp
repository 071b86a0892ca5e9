// The FTP retrieval job and its transfer against a loopback FTP server: what
// is fetched, what a failure leaves behind, what reaches the caller's trace,
// and the fallback to an installed program's copy of the library file.
#include "servidor_ftp_prueba.h"

#include "common/zeg_fini.h"
#include "digest/cls_b64.h"
#include "platform/files.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ftp.h"
#include "printing/f_ftp.h"
#include "printing/traza.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

namespace {

using kovel::testing::readFile;
using kovel::testing::ScratchFolder;

// A null trace gives an empty vector. The tests reset traza to null between cases, and the job
// creates the collection when it has something to report.
std::vector<std::string> lineasTrazaFTP(const kovel::CollectionPtr& col)
{
    std::vector<std::string> r;
    if (col)
        for (const auto& e : *col)
            r.push_back(e.value.toText());
    return r;
}

bool algunaContiene(const std::vector<std::string>& lineas, const std::string& texto)
{
    for (const auto& l : lineas)
        if (l.find(texto) != std::string::npos)
            return true;
    return false;
}

// Temporaries of a transfer left anywhere under the folder.
int temporalesFTP(const std::string& carpeta)
{
    // Looks at the file name alone, at any depth. The folder must exist, because the iterator
    // throws on a missing one.
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
        if (e.path().filename().string().rfind(".~FTP", 0) == 0)
            ++n;
    return n;
}

// The server and the local folder are built from carpeta, which must therefore stay the first
// member. It is then also the last one destroyed, after the server has stopped.
class TrabajoFTPPrueba : public ::testing::Test {
protected:
    ScratchFolder carpeta;
    ServidorFTPPrueba servidor{carpeta / "servidor"};
    std::string local = carpeta / "local";
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::CollectionPtr traza;

    void SetUp() override
    {
        // Static switch shared by all tests of the program; TearDown sets it back.
        B_FUN_IMAGEN::booLogActivo(true);
        ASSERT_TRUE(servidor.enMarcha());
        std::filesystem::create_directories(local);
        // Four backgrounds of AB\R2 and the package that carries them.
        for (const char* n : {"P1.WMF", "P2.WMF", "P3.WMF", "P4.WMF"})
            servidor.publicar(std::string("AB/R2/") + n, std::string("fondo ") + n);
        // Its content differs from the short texts of the backgrounds, so a check on the local
        // copy shows that the package itself arrived.
        servidor.publicar("AB/AB_R2.ZEL", std::string(6000, 'z'));
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    // Gives each case a job of its own, so files added in one case do not carry over to the next.
    // The two-second limit keeps the stalled transfer short; a different password is enough to
    // make the login fail.
    clsFTP trabajo(const std::string& clave = ServidorFTPPrueba::kClave) const
    {
        clsFTP t;
        t.strURL = servidor.direccion();
        t.strUsuario = ServidorFTPPrueba::kUsuario;
        t.strPassword = clave;
        t.intSegundosEspera = 2;
        return t;
    }
    std::string localDe(const std::string& ruta) const { return local + "/" + ruta; }
    void ponerLocal(const std::string& ruta, const std::string& contenido) const
    {
        // Creates the parent folders too, so it can be called right after the whole local tree was
        // removed.
        std::filesystem::create_directories(std::filesystem::path(localDe(ruta)).parent_path());
        kovel::testing::writeFile(localDe(ruta), contenido);
    }
    // The four backgrounds, each into local\AB\R2.
    void agregarFondos(clsFTP& t) const
    {
        // The job takes folders with backslashes, while localDe builds the same places with
        // slashes: local\AB\R2 and local/AB/R2 are one folder. The last argument is false for an
        // ordinary file and true for the package that carries them.
        for (const char* n : {"P1.WMF", "P2.WMF", "P3.WMF", "P4.WMF"})
            t.AgregarArchivo(n, "AB\\R2", local + "\\AB\\R2", false);
    }
};

TEST_F(TrabajoFTPPrueba, NothingMissingMeansNoConnectionAndSuccess)
{
    for (const char* n : {"P1.WMF", "P2.WMF", "P3.WMF", "P4.WMF"})
        ponerLocal(std::string("AB/R2/") + n, "ya");
    clsFTP t = trabajo();
    agregarFondos(t);
    t.AgregarArchivo("AB_R2.ZEL", "AB", local + "\\AB", true);
    // Starts as true so that the check below proves the call itself sets it to false.
    bool realizado = true;
    // The package is missing locally, yet nothing is fetched: it serves to supply missing
    // backgrounds and is not wanted for itself.
    EXPECT_TRUE(t.booRecuperarArchivos(true, realizado, "QELDA09", traza));
    EXPECT_FALSE(realizado);
    EXPECT_EQ(servidor.contar("USER"), 0);

    // A job with only its package asks nothing at all.
    clsFTP soloPaquete = trabajo();
    soloPaquete.AgregarArchivo("AB_R2.ZEL", "AB", local + "\\AB", true);
    // The count covers ordinary files and leaves the package out: 0 here, and 4 in the next test
    // even when a package is added.
    EXPECT_EQ(soloPaquete.lngNumArchivos(), 0);
    EXPECT_TRUE(soloPaquete.booRecuperarArchivos(false, realizado, "", traza));
    EXPECT_FALSE(realizado);
    EXPECT_FALSE(std::filesystem::exists(localDe("AB/AB_R2.ZEL")));
}

TEST_F(TrabajoFTPPrueba, AMissingFileFetchesThePackageOrJustThatFileInOneLogin)
{
    // Each case tells how many backgrounds are absent and which downloads that must cause, in
    // order.
    struct Caso {
        const char* nombre;
        bool conPaquete;
        int faltan;   // backgrounds missing locally, from P1
        std::vector<std::string> recuperados;
    };
    const std::vector<Caso> casos = {
        {"one of four missing, with a package", true, 1, {"RETR /AB/AB_R2.ZEL"}},
        {"one of four missing, without", false, 1, {"RETR /AB/R2/P1.WMF"}},
        {"two missing, without", false, 2, {"RETR /AB/R2/P1.WMF", "RETR /AB/R2/P2.WMF"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove_all(local);
        // With faltan = 1 the loop writes P2 to P4 and leaves P1 out; with 2 it writes P3 and P4.
        for (int i = c.faltan + 1; i <= 4; ++i)
            ponerLocal("AB/R2/P" + std::to_string(i) + ".WMF", "ya");
        servidor.olvidarComandos();
        clsFTP t = trabajo();
        agregarFondos(t);
        if (c.conPaquete)
            t.AgregarArchivo("AB_R2.ZEL", "AB", local + "\\AB", true);
        EXPECT_EQ(t.lngNumArchivos(), 4);
        bool realizado = false;
        EXPECT_TRUE(t.booRecuperarArchivos(false, realizado, "", traza));
        EXPECT_TRUE(realizado);
        // Compares the whole list of downloads rather than a count, so an extra, missing or
        // reordered one fails the case.
        std::vector<std::string> recuperados;
        for (const auto& l : servidor.comandos())
            if (l.rfind("RETR", 0) == 0)
                recuperados.push_back(l);
        EXPECT_EQ(recuperados, c.recuperados);
        // One login and one logout even when two files are fetched: the job keeps a single session
        // for all of them.
        EXPECT_EQ(servidor.contar("USER"), 1);
        EXPECT_EQ(servidor.contar("QUIT"), 1);
        // The job delivers the package and does not unpack it, so P1 is still absent afterwards.
        // Unpacking is left to the caller.
        if (c.conPaquete) {
            EXPECT_EQ(readFile(localDe("AB/AB_R2.ZEL")), std::string(6000, 'z'));
            EXPECT_FALSE(std::filesystem::exists(localDe("AB/R2/P1.WMF")));
        } else {
            EXPECT_EQ(readFile(localDe("AB/R2/P1.WMF")), "fondo P1.WMF");
        }
        // A finished transfer must have moved or removed its temporary file.
        EXPECT_EQ(temporalesFTP(local), 0);
    }
}

TEST_F(TrabajoFTPPrueba, AFailedTransferKeepsTheEarlierFileAndReportsWithoutCredentials)
{
    struct Caso {
        const char* nombre;
        std::string paquete, carpetaFTP, clave;
        std::string linea;
        // Zero leaves the job's own limit in place.
        std::int64_t maximo = 0;   // the download cap, when lowered
    };
    // The server sends half of CORTADO and does not answer for LENTO, as their names ask. GRANDE
    // is one byte over the 300000 cap set for its case, so it tests the exact edge.
    servidor.publicar("AB/CORTADO.ZEL", std::string(200000, 'c'));
    servidor.publicar("AB/GRANDE.ZEL", std::string(300001, 'g'));
    servidor.publicar("AB/LENTO.ZEL", "nunca");
    const std::vector<Caso> casos = {
        {"missing folder", "AB_R2.ZEL", "NOHAY", ServidorFTPPrueba::kClave, "550"},
        {"missing file", "NOESTA.ZEL", "AB", ServidorFTPPrueba::kClave, "550"},
        {"wrong password", "AB_R2.ZEL", "AB", "otra-clave-mala", "530"},
        {"stalled", "LENTO.ZEL", "AB", ServidorFTPPrueba::kClave, "Tiempo de espera agotado."},
        {"cut half way", "CORTADO.ZEL", "AB", ServidorFTPPrueba::kClave, "El archivo llegó incompleto."},
        // A small cap stands for the 1 GiB one.
        {"larger than the cap", "GRANDE.ZEL", "AB", ServidorFTPPrueba::kClave,
         "El archivo supera el tamaño máximo admitido (300000 bytes).", 300000},
    };
    // Every line of the trace must have this shape: error mark, FTP mark, date and time, then a
    // text that is not empty.
    const std::regex forma(R"(^\[ERR\]:\[FTP\]:\d{4}-\d{2}-\d{2},\d{2}:\d{2}:\d{2} => .+)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removing the tree makes all four backgrounds missing, which is what forces a transfer.
        // Then an older copy is put where the package would land, to show whether a failure
        // touches it.
        std::filesystem::remove_all(local);
        ponerLocal("AB/" + c.paquete, "copia anterior buena");
        servidor.olvidarComandos();
        // Drops the lines of the case before, so the checks below see this case alone.
        traza.reset();
        clsFTP t = trabajo(c.clave);
        if (c.maximo > 0)
            t.lngTamanoMaximo = c.maximo;
        agregarFondos(t);
        t.AgregarArchivo(c.paquete, c.carpetaFTP, local + "\\AB", true);
        bool realizado = false;
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_FALSE(t.booRecuperarArchivos(false, realizado, "", traza));
        // The bound is well above the job's two-second limit, leaving room for a slow machine
        // while still catching a transfer that hangs.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(8));
        // True although the call failed: realizado tells that a transfer was attempted, and the
        // return value tells whether it succeeded.
        EXPECT_TRUE(realizado);
        const auto lineas = lineasTrazaFTP(traza);
        ASSERT_FALSE(lineas.empty());
        for (const auto& l : lineas) {
            EXPECT_TRUE(std::regex_match(l, forma)) << l;
            // Both the right password and the wrong one are searched for, since either may have
            // been the one sent.
            EXPECT_EQ(l.find(ServidorFTPPrueba::kClave), std::string::npos) << l;
            EXPECT_EQ(l.find("otra-clave-mala"), std::string::npos) << l;
        }
        EXPECT_TRUE(algunaContiene(lineas, c.linea)) << lineas.front();
        // The older copy must survive whole. A partial download, as in the cut or oversized case,
        // may not replace it.
        EXPECT_EQ(readFile(localDe("AB/" + c.paquete)), "copia anterior buena");
        EXPECT_EQ(temporalesFTP(local), 0);
        const auto comandos = servidor.comandos();
        // A refused login is not tried again.
        EXPECT_LE(servidor.contar("USER"), 1);
        EXPECT_EQ(servidor.contar("DESCONEXION"), 1);
        // When the package fails, the job does not go on to fetch the backgrounds one by one.
        EXPECT_EQ(servidor.contar("RETR /AB/R2"), 0);
    }
    // Failures are reported through the trace and the return value, without showing a message box.
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(TrabajoFTPPrueba, NamesAndAddressesThatCouldMisleadAreRefusedBeforeAnythingIsSent)
{
    // An empty url keeps the server's real address, so in those cases the file name alone must
    // cause the refusal.
    struct Caso {
        const char* nombre;
        std::string url, archivo;
        std::string linea;
    };
    const std::vector<Caso> casos = {
        {"a climbing file name", "", "..\\..\\FUERA.WMF", "no es válido"},
        {"a name with a slash", "", "../FUERA.WMF", "no es válido"},
        {"a control character", "", std::string("P1.WMF\r\nDELE X"), "no es válido"},
        {"credentials in the address", "lector:" + std::string(ServidorFTPPrueba::kClave) + "@", "P1.WMF",
         "La dirección del servidor FTP no es válida."},
        {"a query in the address", "?clave=1", "P1.WMF", "La dirección del servidor FTP no es válida."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        traza.reset();
        servidor.olvidarComandos();
        clsFTP t = trabajo();
        if (c.url == "?clave=1")
            t.strURL = servidor.direccion() + "/" + c.url;
        else if (!c.url.empty())
            t.strURL = c.url + servidor.direccion();
        t.AgregarArchivo(c.archivo, "AB\\R2", local + "\\AB\\R2", false);
        bool realizado = false;
        EXPECT_FALSE(t.booRecuperarArchivos(false, realizado, "", traza));
        const auto lineas = lineasTrazaFTP(traza);
        EXPECT_TRUE(algunaContiene(lineas, c.linea));
        for (const auto& l : lineas)
            EXPECT_EQ(l.find(ServidorFTPPrueba::kClave), std::string::npos) << l;
        // No USER line means the refusal came before the login, so the control characters could
        // not reach the server as a second command.
        EXPECT_EQ(servidor.contar("USER"), 0);
        EXPECT_FALSE(std::filesystem::exists(carpeta / "FUERA.WMF"));
    }
}

TEST_F(TrabajoFTPPrueba, AServerThatIsNotThereIsNamedWithoutTheCredentialsAndTheTraceFileHoldsNone)
{
    const std::string datos = carpeta / "datos";
    std::filesystem::create_directories(datos);
    // Sends the trace file into the scratch folder until the end of the test, when the variable is
    // put back.
    kovel::testing::ScopedEnv entorno("KOVEL_DATA_DIR", datos);
    clsFTP t = trabajo();
    // Replaces the running server's address with a port where no server is expected, so the
    // connection itself fails.
    t.strURL = "127.0.0.1:1";
    agregarFondos(t);
    bool realizado = false;
    EXPECT_FALSE(t.booRecuperarArchivos(false, realizado, "", traza));
    EXPECT_TRUE(algunaContiene(lineasTrazaFTP(traza), "No se pudo conectar con ftp://127.0.0.1:1."));
    // The trace as it is saved and read back.
    B_FUN_IMAGEN::booLogGuardar(traza, "FTP-PRUEBA");
    const std::string guardada = readFile(datos + "/FTP-PRUEBA.LOG");
    // Must hold before decoding, or the searches for credentials below would pass on an empty
    // text.
    ASSERT_FALSE(guardada.empty());
    clsB64 b64;
    // The file is stored encoded, so it has to be decoded first. Searching the raw bytes would
    // find no password even if one had been saved.
    b64.booInicializarModoKorvan();
    std::string leida;
    ASSERT_TRUE(b64.booDecodificarBytes(guardada, leida, "prueba"));
    // Shows that the decoded text is the real trace, which gives the two absence checks after it
    // their meaning.
    EXPECT_NE(leida.find("No se pudo conectar"), std::string::npos);
    EXPECT_EQ(leida.find(ServidorFTPPrueba::kClave), std::string::npos);
    EXPECT_EQ(leida.find(ServidorFTPPrueba::kUsuario), std::string::npos);
}

TEST_F(TrabajoFTPPrueba, TheServerFolderAlwaysStartsAtTheRoot)
{
    // Outer spaces are trimmed and a leading backslash is added where there is none: "AB\R2"
    // becomes "\AB\R2", while " \AB\R2 " just loses its spaces. An empty or blank folder means the
    // root.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", "\\"}, {"   ", "\\"}, {"AB", "\\AB"}, {" \\AB\\R2 ", "\\AB\\R2"}, {"AB\\R2", "\\AB\\R2"}};
    for (const auto& [entrada, esperada] : casos)
        EXPECT_EQ(F_FTP::strRutaFTP(entrada), esperada) << entrada;
}

// The fallback: the library file copied from an installed program's ZEL
// folder, found through ZEV.INI, when the transfer fails.
TEST_F(TrabajoFTPPrueba, AFailedTransferFallsBackToAnInstalledProgramsCopyInOrder)
{
    const std::string windows = carpeta / "windows";
    std::filesystem::create_directories(windows);
    // Makes the lookup read the ZEV.INI written below instead of one in a real Windows folder.
    kovel::testing::ScopedEnv entorno("KOVEL_WINDOWS_DIR", windows);
    const std::string modulo = carpeta / "programas/modulo/bin";
    const std::string ayuda = carpeta / "ayuda";
    // The entries name programs, not folders. The search takes the folder of the executable, here
    // programas/modulo/bin, then the one above it, and then the folder of the help program, each
    // with ZEL added.
    ZEG_FINI::booEscribirINI(windows + "/ZEV.INI", "Módulos de impresión", "TORMIK09", modulo + "/TORMIK09.EXE");
    ZEG_FINI::booEscribirINI(windows + "/ZEV.INI", "Programas de Ayuda", "TORMIK09", ayuda + "/AYUDA.EXE");

    struct Caso {
        const char* nombre;
        std::vector<std::string> copias;   // ZEL folders holding a copy, each with its own content
        std::string codigo;
        bool resultado;
        std::string contenido;
    };
    // Each copy holds the path of its own folder as content, so the text found at the end tells
    // which one was used. With copies in all three places, the module's folder must win. The
    // lower-case code also finds the upper-case entry.
    const std::vector<Caso> casos = {
        {"the module's own folder first", {modulo, carpeta / "programas/modulo", ayuda}, "tormik09", true, modulo},
        {"then the folder above it", {carpeta / "programas/modulo", ayuda}, "TORMIK09", true,
         carpeta / "programas/modulo"},
        {"then the help program's folder", {ayuda}, "TORMIK09", true, ayuda},
        {"no copy anywhere", {}, "TORMIK09", false, "copia anterior"},
        {"an empty program code never looks", {modulo}, " ", false, "copia anterior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both program trees are removed, or a copy from an earlier case could be found first and
        // hide a wrong order.
        std::filesystem::remove_all(carpeta / "programas");
        std::filesystem::remove_all(ayuda);
        for (const auto& z : c.copias) {
            std::filesystem::create_directories(z + "/ZEL");
            kovel::testing::writeFile(z + "/ZEL/AB_R2.ZEL", z);
        }
        // An existing local file shows both outcomes: a fallback that finds a copy overwrites it,
        // and one that finds none leaves it as it was.
        ponerLocal("AB/AB_R2.ZEL", "copia anterior");
        // The wrong password makes the server refuse every case, so a good result can come from
        // the fallback alone.
        clsFTP t = trabajo("clave-equivocada");
        agregarFondos(t);
        t.AgregarArchivo("AB_R2.ZEL", "AB", local + "\\AB", true);
        bool realizado = false;
        EXPECT_EQ(t.booRecuperarArchivos(false, realizado, c.codigo, traza), c.resultado);
        EXPECT_EQ(readFile(localDe("AB/AB_R2.ZEL")), c.contenido);
        EXPECT_EQ(temporalesFTP(local), 0);
    }
}

TEST_F(TrabajoFTPPrueba, TheErrorReportIsWrittenEmptyAndPrivate)
{
    const std::string datos = carpeta / "datos";
    std::filesystem::create_directories(datos);
    kovel::testing::ScopedEnv entorno("KOVEL_DATA_DIR", datos);
    // An earlier report is already there, so its text must be gone afterwards and the mode must be
    // right even then.
    kovel::testing::writeFile(datos + "/FTP_ERR.TXT", "viejo");
    clsFTP t = trabajo("clave-equivocada");
    agregarFondos(t);
    bool realizado = false;
    EXPECT_FALSE(t.booRecuperarArchivos(false, realizado, "", traza));
    t.GuardarInformeErrores("");
    EXPECT_EQ(readFile(datos + "/FTP_ERR.TXT"), "");
    // Read and write for the owner, nothing for the group or others.
    EXPECT_EQ(kovel::testing::fileMode(datos + "/FTP_ERR.TXT"), 0600u);
}

TEST_F(TrabajoFTPPrueba, TheLimitOfAnOperationIsPassedAtTheNextSecondBoundary)
{
    servidor.publicar("AB/LENTO.WMF", "nunca");
    clsFTP t = trabajo();
    // The shortest whole limit, so the two bounds below can show that the wait is neither cut
    // short nor much longer than asked.
    t.intSegundosEspera = 1;
    t.AgregarArchivo("LENTO.WMF", "AB", local + "\\AB", false);
    bool realizado = false;
    // A steady clock, because a change of the system time during the wait would distort the
    // measured span.
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(t.booRecuperarArchivos(false, realizado, "", traza));
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    EXPECT_GE(duracion, std::chrono::milliseconds(1000));
    EXPECT_LT(duracion, std::chrono::seconds(4));
    EXPECT_TRUE(algunaContiene(lineasTrazaFTP(traza), "Tiempo de espera agotado."));
    // Nothing was there before, so a stalled transfer must not leave an empty or partial file
    // under the final name.
    EXPECT_FALSE(std::filesystem::exists(localDe("AB/LENTO.WMF")));
    // New objects start at thirty seconds; the short limits of these tests belong to their own
    // jobs.
    EXPECT_EQ(F_FTP().intSegundosEspera, 30);
    EXPECT_EQ(clsFTP().intSegundosEspera, 30);
}

} // namespace
