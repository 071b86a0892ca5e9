// The local pre-print library: its path rules, the refusal of names that
// would leave it, the staged unpacking of a library file, the host's ZIP
// service, and the location of a document's backgrounds through an FTP job.
#include "pruebas_ges_doc_zev.h"
#include "servidor_ftp_prueba.h"

#include "digest/cls_b64.h"
#include "external/cls_compresor_zip.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/b_doczev.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fun_imagen.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using kovel::testing::readFile;
using kovel::testing::ScratchFolder;

namespace {

// A null trace gives an empty string, so a test can search the text whether or not the called code
// ever created the collection.
std::string textoTrazaBiblioteca(const kovel::CollectionPtr& col)
{
    std::string r;
    if (col)
        for (const auto& e : *col)
            r += e.value.toText() + "\n";
    return r;
}

// Produces the form in which a library file keeps its backgrounds. The unpacking tests pass raw
// bytes through here and expect the same bytes on disk afterwards, so the mode set here must match
// the one the unpacking decodes.
std::string codificadoPropio(const std::string& bytes)
{
    clsB64 b;
    b.booInicializarModoKorvan();
    std::string s;
    b.booCodificarBytes(bytes, s, true, "prueba");
    return s;
}

// Names of the entries of a folder, hidden ones included.
std::vector<std::string> entradasDe(const std::string& carpeta)
{
    std::vector<std::string> r;
    if (fs::exists(carpeta))
        for (const auto& e : fs::directory_iterator(carpeta))
            r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Each test gets a scratch folder with an empty library in it and a gestor pointed at that
// library, with the real ZIP service behind it. Tests call the gestor or B_DOCZEV and then judge
// the result by the files on disk and the messages in traza.
class BibliotecaPreimpresosPrueba : public ::testing::Test {
protected:
    ScratchFolder carpeta;
    std::string biblioteca = carpeta / "biblioteca";
    kovel::testing::RecordingMessageBoxes cajas;
    // Starts null. A refusal creates it and adds to it, so tests that run several cases reset it
    // first; otherwise a message from an earlier case could satisfy a later search.
    kovel::CollectionPtr traza;
    clsGesDocZEV gestor;

    void SetUp() override
    {
        B_FUN_IMAGEN::booLogActivo(true);
        fs::create_directories(biblioteca);
        gestor.objInterfaz = std::make_shared<clsServicioZip>();
        gestor.strBiblioteca = biblioteca;
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    // A library file whose members are the given backgrounds, encoded.
    std::string archivoBiblioteca(const std::string& ruta, const std::vector<std::pair<std::string, std::string>>& fondos)
    {
        // The sources go beside the library, not inside it, so that listings of the library show
        // only what the code under test put there. For AB_R2.ZEL the folder is miembros-AB_R2.ZEL,
        // which a later test expects to find in the scratch folder.
        const std::string origen = carpeta / ("miembros-" + fs::path(ruta).filename().string());
        fs::create_directories(origen);
        clsCompresorZip zip;
        for (const auto& [nombre, bytes] : fondos) {
            kovel::testing::writeFile(origen + "/" + nombre, codificadoPropio(bytes));
            zip.AddFile(origen + "/" + nombre);
        }
        fs::create_directories(fs::path(ruta).parent_path());
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed
        // compression is reported here and the test goes on with the path.
        EXPECT_TRUE(zip.booComprimir(ruta));
        return ruta;
    }
};

// Codes are trimmed and put in upper case (" ab " and " R2" become AB_R2.ZEL), and the parts are
// joined with a backslash even after a root written with slashes. A root that already ends in a
// backslash does not get a second one.
TEST_F(BibliotecaPreimpresosPrueba, PathRulesBuildTheLibraryLayout)
{
    EXPECT_EQ(B_DOCZEV::strNombreFicheroBiblioteca("ab", "r2"), "AB_R2.ZEL");
    EXPECT_EQ(B_DOCZEV::strNombreFicheroBiblioteca(" ab ", " R2"), "AB_R2.ZEL");
    EXPECT_EQ(B_DOCZEV::strSubCarpetaFTP(" ab "), "AB");
    EXPECT_EQ(B_DOCZEV::strRutaCarpetaAplicacion("/lib", "AB"), "/lib\\AB");
    EXPECT_EQ(B_DOCZEV::strRutaCarpetaVersion("/lib\\", "AB", "R2"), "/lib\\AB\\R2");
    EXPECT_EQ(B_DOCZEV::strRutaFicheroBiblioteca("/lib", "AB", "r2"), "/lib\\AB\\AB_R2.ZEL");
    EXPECT_EQ(PruebasGesDocZEV::secciones(gestor), (std::vector<std::string>{"R0", "IMPRESOS"}));
}

TEST_F(BibliotecaPreimpresosPrueba, NamesThatWouldLeaveTheLibraryAreRefused)
{
    fs::create_directories(carpeta / "fuera");
    // The name ENLACE has nothing wrong in its spelling; only a look at the disk shows that it
    // leads out of the library. The link must exist before the loop reaches that case.
    fs::create_symlink(carpeta / "fuera", biblioteca + "/ENLACE");
    struct Caso {
        std::vector<std::string> nombres;
        bool aceptado;
    };
    // Surrounding blanks are accepted. Refused are "..", which climbs a level, "." and the empty
    // name, which add no level, separators of either kind, which add one, and a control character.
    // One bad name refuses the whole list, in first or second place.
    const std::vector<Caso> casos = {
        {{"AB", "R2", "P1.WMF"}, true},
        {{" AB ", "R2"}, true},
        {{"..", "R2"}, false},
        {{"AB", ".."}, false},
        {{"AB", "."}, false},
        {{"", "R2"}, false},
        {{"A/B", "R2"}, false},
        {{"A\\B", "R2"}, false},
        {{"AB", std::string("R\x01")}, false},
        {{"ENLACE", "R2"}, false},
    };
    for (const auto& c : casos) {
        traza.reset();
        EXPECT_EQ(B_DOCZEV::booNombresBiblioteca(biblioteca, c.nombres, "prueba", traza), c.aceptado)
            << c.nombres.front() << "\\" << c.nombres.back();
        EXPECT_EQ(traza != nullptr && traza->count() > 0, !c.aceptado);
    }
}

TEST_F(BibliotecaPreimpresosPrueba, UnpackingDecodesOnlyTheArchiveMembersIntoTheFolder)
{
    const std::string zel = archivoBiblioteca(biblioteca + "/AB/AB_R2.ZEL", {{"P1.WMF", "uno\r\n\x01\x02"}, {"P2.WMF", "dos"}});
    const std::string version = biblioteca + "/AB/R2";
    fs::create_directories(version);
    // A file already there that the archive does not carry stays as it is.
    kovel::testing::writeFile(version + "/OTRO.WMF", "no es base64 ni del archivo");
    // The folder is passed with backslashes and read back below with slashes, so the gestor must
    // take both as the same place.
    EXPECT_TRUE(gestor.booDescomprimirCarpeta(zel, biblioteca + "\\AB\\R2", traza)) << textoTrazaBiblioteca(traza);
    EXPECT_EQ(readFile(version + "/P1.WMF"), "uno\r\n\x01\x02");
    EXPECT_EQ(readFile(version + "/P2.WMF"), "dos");
    // This text is not base64; a decoding step that ran over the whole folder would fail on it or
    // change it.
    EXPECT_EQ(readFile(version + "/OTRO.WMF"), "no es base64 ni del archivo");
    EXPECT_EQ(entradasDe(version), (std::vector<std::string>{"OTRO.WMF", "P1.WMF", "P2.WMF"}));

    // The version folder is made when missing.
    EXPECT_TRUE(B_DOCZEV::booGestionarComprimidoBiblioteca(true, biblioteca, "AB", "R2", traza, gestor));
    // The call just above ran with the files already present; with the folder gone, the same call
    // has to create it first.
    fs::remove_all(version);
    EXPECT_TRUE(B_DOCZEV::booGestionarComprimidoBiblioteca(true, biblioteca, "AB", "R2", traza, gestor));
    EXPECT_EQ(readFile(version + "/P2.WMF"), "dos");
    // Without a transfer nothing is unpacked.
    fs::remove_all(version);
    EXPECT_TRUE(B_DOCZEV::booGestionarComprimidoBiblioteca(false, biblioteca, "AB", "R2", traza, gestor));
    EXPECT_FALSE(fs::exists(version));
}

TEST_F(BibliotecaPreimpresosPrueba, AnArchiveThatFailsHalfWayLeavesTheFolderAsItWas)
{
    // The second member is large and does not compress: the middle of the
    // archive lies in its stored bytes, which are damaged, so its check
    // fails after the first member was already extracted.
    std::string ruido(20000, '\0');
    // A fixed seed gives the same noise on every run. The unsigned product wraps at 32 bits by
    // definition, and the top byte is taken because the low bits of such a generator repeat after
    // short cycles.
    std::uint32_t semilla = 12345;
    for (auto& b : ruido) {
        semilla = semilla * 1103515245u + 12345u;
        b = static_cast<char>(semilla >> 24);
    }
    const std::string zel = archivoBiblioteca(biblioteca + "/AB/AB_R2.ZEL", {{"P1.WMF", "nuevo uno"}, {"P2.WMF", ruido}});
    std::string bytes = readFile(zel);
    // An exclusive or with a nonzero value always changes the byte, while writing a fixed value
    // could hit the one already there.
    bytes[bytes.size() / 2] ^= 0x55;
    kovel::testing::writeFile(zel, bytes);
    const std::string version = biblioteca + "/AB/R2";
    fs::create_directories(version);
    kovel::testing::writeFile(version + "/P1.WMF", "viejo uno");

    EXPECT_FALSE(gestor.booDescomprimirCarpeta(zel, version, traza));
    EXPECT_NE(textoTrazaBiblioteca(traza).find("Error al descomprimir los archivos."), std::string::npos);
    // The first member was good, yet it must not reach the folder: files may be put in place only
    // after all members have been extracted and decoded elsewhere.
    EXPECT_EQ(readFile(version + "/P1.WMF"), "viejo uno");
    EXPECT_EQ(entradasDe(version), (std::vector<std::string>{"P1.WMF"}));
}

TEST_F(BibliotecaPreimpresosPrueba, TheZipServiceRoundTripsOneFileAndRefusesWhatItDoesNotKnow)
{
    clsServicioZip servicio;
    // The length is given explicitly: 9 letters, two line-end bytes and one byte F1 make 12. That
    // last byte is not valid UTF-8 on its own, so a text conversion on the way would show.
    const std::string fichero = carpeta.write("datos.txt", std::string("contenido\r\n\xF1", 12));
    // FICHERO is the plain file and FIC_ZIP the archive in both operations, so FICHERO is read
    // when compressing and written when unpacking.
    auto parametros = kovel::Collection::create();
    parametros->add(kovel::Value(fichero), "FICHERO");
    parametros->add(kovel::Value(carpeta / "datos.zip"), "FIC_ZIP");
    EXPECT_TRUE(servicio.booEjecutarServicio("ZIP", "COMPRIMIR", parametros, traza));
    EXPECT_EQ(entradasDe(carpeta.path()), (std::vector<std::string>{"biblioteca", "datos.txt", "datos.zip"}));

    auto vuelta = kovel::Collection::create();
    vuelta->add(kovel::Value(carpeta / "datos.zip"), "FIC_ZIP");
    vuelta->add(kovel::Value(carpeta / "vuelta.txt"), "FICHERO");
    EXPECT_TRUE(servicio.booEjecutarServicio("ZIP", "DESCOMPRIMIR", vuelta, traza));
    EXPECT_EQ(readFile(carpeta / "vuelta.txt"), readFile(fichero));

    // Two members are not "the" file of the archive.
    const std::string dos = archivoBiblioteca(carpeta / "dos.zip", {{"A", "a"}, {"B", "b"}});
    auto deDos = kovel::Collection::create();
    deDos->add(kovel::Value(dos), "FIC_ZIP");
    deDos->add(kovel::Value(carpeta / "uno.txt"), "FICHERO");
    traza.reset();
    EXPECT_FALSE(servicio.booEjecutarServicio("ZIP", "DESCOMPRIMIR", deDos, traza));
    EXPECT_FALSE(fs::exists(carpeta / "uno.txt"));
    EXPECT_NE(textoTrazaBiblioteca(traza).find("no contiene un único archivo"), std::string::npos);

    // One pair has a wrong service, the other a wrong operation; the parameters are the ones that
    // worked above. The searched word stops before its gender ending, so it matches either form.
    for (const auto& [s, o] : std::vector<std::pair<std::string, std::string>>{{"RAR", "COMPRIMIR"}, {"ZIP", "BORRAR"}}) {
        traza.reset();
        EXPECT_FALSE(servicio.booEjecutarServicio(s, o, parametros, traza));
        EXPECT_NE(textoTrazaBiblioteca(traza).find("desconocid"), std::string::npos);
    }
}

// The document's backgrounds through a real FTP job.
class LocalizarPreimpresosPrueba : public BibliotecaPreimpresosPrueba {
protected:
    ServidorFTPPrueba servidor{carpeta / "servidor"};

    void SetUp() override
    {
        BibliotecaPreimpresosPrueba::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a server that did not start.
        ASSERT_TRUE(servidor.enMarcha());
        archivoBiblioteca(servidor.raiz() + "/AB/AB_R2.ZEL", {{"P1.WMF", "fondo uno"}, {"P2.WMF", "fondo dos"}});
        auto ftp = std::make_shared<clsFTP>();
        ftp->strURL = servidor.direccion();
        ftp->strUsuario = ServidorFTPPrueba::kUsuario;
        ftp->strPassword = ServidorFTPPrueba::kClave;
        ftp->intSegundosEspera = 3;
        gestor.objFTP = ftp;
    }
    B_FUN_IMAGEN::ListaPropiedadesPtr documento(const std::string& codigo, const std::string& version)
    {
        auto doc = B_FUN_IMAGEN::colDefinicionRegistroDOC();
        B_FUN_IMAGEN::strPropiedadObjeto(doc.get(), "CODIGO_APLICACION", codigo);
        B_FUN_IMAGEN::strPropiedadObjeto(doc.get(), "VERSION_APLICACION", version);
        return doc;
    }
    std::vector<B_FUN_IMAGEN::PaginaRegistroPtr> paginas(const std::vector<std::string>& fondos)
    {
        std::vector<B_FUN_IMAGEN::PaginaRegistroPtr> r;
        for (const auto& f : fondos) {
            auto p = B_FUN_IMAGEN::colNuevaPagina();
            B_FUN_IMAGEN::strPropiedadPagina(p.get(), "PREIMPRESO_WMF", f);
            r.push_back(p);
        }
        return r;
    }
};

TEST_F(LocalizarPreimpresosPrueba, MissingBackgroundsFetchTheLibraryOnceAndUnpackIt)
{
    const auto doc = documento("ab", "r2");
    // Neither name is in its stored form: p1.wmf needs upper case, and the second must lose its
    // Windows folder to become P2.WMF.
    const auto pags = paginas({"p1.wmf", "C:\\FONDOS\\P2.WMF"});
    EXPECT_TRUE(PruebasGesDocZEV::localizar(gestor, *doc, pags, nullptr, traza)) << textoTrazaBiblioteca(traza);
    EXPECT_EQ(readFile(biblioteca + "/AB/R2/P1.WMF"), "fondo uno");
    EXPECT_EQ(readFile(biblioteca + "/AB/R2/P2.WMF"), "fondo dos");
    EXPECT_TRUE(fs::exists(biblioteca + "/AB/AB_R2.ZEL"));
    EXPECT_EQ(servidor.contar("RETR"), 1);
    EXPECT_EQ(servidor.contar("RETR /AB/AB_R2.ZEL"), 1);

    // Everything present now: no connection at all.
    servidor.olvidarComandos();
    EXPECT_TRUE(PruebasGesDocZEV::localizar(gestor, *doc, pags, nullptr, traza));
    // USER opens an FTP login, so a count of zero after the log was cleared means that none was
    // tried.
    EXPECT_EQ(servidor.contar("USER"), 0);

    // Without any FTP job the location fails even so.
    gestor.objFTP.reset();
    // Both backgrounds are still on disk here, so the missing job alone causes the failure.
    EXPECT_FALSE(PruebasGesDocZEV::localizar(gestor, *doc, pags, nullptr, traza));
}

TEST_F(LocalizarPreimpresosPrueba, AClimbingCodeVersionOrBackgroundIsRefusedBeforeAnyFetch)
{
    struct Caso {
        std::string codigo, version, fondo;
    };
    const std::vector<Caso> casos = {{"..", "R2", "P1.WMF"}, {"AB", "..", "P1.WMF"}, {"AB", "R2", ".."},
                                     {"A/B", "R2", "P1.WMF"}, {"", "R2", "P1.WMF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo + "|" + c.version + "|" + c.fondo);
        traza.reset();
        servidor.olvidarComandos();
        EXPECT_FALSE(PruebasGesDocZEV::localizar(gestor, *documento(c.codigo, c.version), paginas({c.fondo}), nullptr,
                                                 traza));
        EXPECT_NE(textoTrazaBiblioteca(traza).find("[ERR]:[booLocalizarPreimpresos]:"), std::string::npos);
        EXPECT_EQ(servidor.contar("USER"), 0);
        // Lists the whole scratch folder: the source folder from SetUp, the server's root and its
        // log and port files. A name with ".." that had been followed could leave an extra entry
        // here.
        EXPECT_EQ(entradasDe(carpeta.path()),
                  (std::vector<std::string>{"biblioteca", "miembros-AB_R2.ZEL", "servidor", "servidor.log",
                                            "servidor.puerto"}));
        EXPECT_TRUE(entradasDe(biblioteca).empty());
    }
    // The unpacking step refuses the same names on its own.
    traza.reset();
    EXPECT_FALSE(B_DOCZEV::booGestionarComprimidoBiblioteca(true, biblioteca, "..", "R2", traza, gestor));
    EXPECT_FALSE(traza->empty());
}

} // namespace
