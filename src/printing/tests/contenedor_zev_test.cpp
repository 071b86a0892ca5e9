// Document container files as a host and the viewer use them: a document
// saved as a .zev (one archive entry, the own base64 alphabet, the IMP
// container inside, sealed), loaded back into an empty library, refused when
// its mark, its archive or its content is wrong, and climbing names stopped;
// every working file gone, the caller's file never rewritten, no password in
// the trace files.
#include "contenedor_zev_prueba.h"
#include "pruebas_ges_doc_zev.h"

#include "platform/process.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ftp.h"
#include "printing/fic_imp.h"
#include "printing/fun_imagen.h"
#include "printing/servicio_zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using namespace contenedor_prueba;
namespace fi = B_FUN_IMAGEN;
namespace fs = std::filesystem;
using kovel::testing::readFile;

// A null list gives the text "<sin lista>" instead of being dereferenced, so a record that was not
// loaded shows up as a failed comparison with a readable value rather than a crash.
std::string valorCargado(const fi::ListaPropiedadesPtr& l, const std::string& nombre)
{
    return l ? fi::strPropiedadObjeto(l.get(), nombre) : std::string("<sin lista>");
}

// A host service whose packing always fails.
class ServicioQueFalla : public InterfazServiciosZEV {
public:
    // Refuses without touching either output collection or making a file, which brings booGuardar
    // to its "Error al comprimir" path with nothing packed.
    bool booEjecutarServicio(const std::string&, const std::string&, kovel::CollectionPtr&,
                             kovel::CollectionPtr&) override
    {
        return false;
    }
};

// Adds to the shared environment a save that the tests start from and a second manager to load it
// with, so that what a load writes can be told apart from the library the document was saved from.
class ContenedorZEV : public EntornoZEV {
protected:
    // The PASSWORD value is the text searched for in the trace files, so it must stay a string
    // that nothing else in a trace could contain. NIF is read back later under another letter
    // case.
    const std::vector<std::pair<std::string, std::string>> variables = {
        {"NIF", "12345678Z"}, {"PASSWORD", "Secreto-77"}, {"IDIOMA", "C"}};

    // The usual document saved under salida/<nombre>.
    std::string guardado(const std::string& nombre = "documento.zev")
    {
        // The folder has to exist before the save, because booGuardar does not create a missing
        // one; AFailedSaveKeepsTheEarlierFileAndLeavesNothing relies on that.
        fs::create_directories(carpeta / "salida");
        const std::string zev = carpeta / ("salida/" + nombre);
        // EXPECT is used because a function that returns a value cannot hold a gtest ASSERT. After
        // a failed save the path is still returned, and the caller goes on to fail on the file.
        EXPECT_TRUE(documentoHabitual(variables)->booGuardar(zev, gestor)) << trazaGuardada("ZEV-SAVE");
        return zev;
    }

    // A manager like the test's one on another, empty library, with an FTP
    // job that is never reached when nothing is missing.
    std::unique_ptr<clsGesDocZEV> gestorVacio()
    {
        // Service and database are taken from the test's manager as they stand at the call, so a
        // test that replaces them in gestor must do so with this in mind. A second call in one
        // test gets the same "vacia" folder, with whatever an earlier load put there.
        auto g = std::make_unique<clsGesDocZEV>();
        g->objInterfaz = gestor.objInterfaz;
        g->objDTB = gestor.objDTB;
        g->strBiblioteca = carpeta / "vacia";
        fs::create_directories(g->strBiblioteca);
        // The job has to be present even when no background is missing:
        // WithoutTheHostsServiceOrLayoutsNothingLoads shows the load refused without it. A
        // loopback address, port 1 and a one-second wait keep an unexpected transfer local and
        // short.
        g->objFTP = std::make_shared<clsFTP>();
        g->objFTP->strURL = "127.0.0.1:1";
        g->objFTP->intSegundosEspera = 1;
        return g;
    }
};

TEST_F(ContenedorZEV, TheSavedFileIsOneArchiveEntryOfTheSealedContainerInTheOwnAlphabet)
{
    const std::string zev = guardado();
    EXPECT_EQ(kovel::testing::fileMode(zev), 0600u);
    EXPECT_EQ(ficheros(carpeta / "salida"), std::vector<std::string>{"documento.zev"});
    // The outside unzip program tests the archive and must exit with 0, so the check does not
    // depend on the project's own reading of what it wrote.
    EXPECT_EQ(kovel::process::run({"unzip", "-tqq", zev}), 0);
    const auto contenido = abrirZEVSinPrograma(zev);
    ASSERT_TRUE(contenido.has_value());

    // The very container the IMP writer makes of the same document.
    auto d = documentoHabitual(variables);
    // The same document goes by hand through the steps a save is made of: RIM file first, then the
    // IMP container built from it with the layout FORMATO_ZEV. The result must equal, byte for
    // byte, what was unpacked from the .zev.
    std::string rim, esperado;
    kovel::CollectionPtr informe;
    ASSERT_TRUE(d->booGenerarFicheroRIM(rim, informe));
    clsFicIMP fic;
    ASSERT_TRUE(fic.booCargarFormato(gestor.objDTB, informe, "FORMATO_ZEV"));
    ASSERT_TRUE(fic.booGenerarFichero(rim, d->lngNumRegsRIM(), d->colPreimpresosWMF(biblioteca),
                                      d->colVariablesInternet, esperado, informe));
    EXPECT_EQ(*contenido, readFile(esperado));
    // The RIM length is taken before the file is removed, since the header size below is worked
    // out from it. Both working files made here are the caller's to delete, and the check for
    // leftovers further down would otherwise be about this test's own files.
    const std::int64_t largoRIM = static_cast<std::int64_t>(readFile(rim).size());
    fs::remove(rim);
    fs::remove(esperado);

    // Header (DEF, CF1, two CAW, three VR:) + backgrounds + RIM + mark.
    const std::int64_t cabecera =
        static_cast<std::int64_t>(contenido->size()) - 3009 - 9 - largoRIM - 35;
    ASSERT_GT(cabecera, 0);
    const std::string lineas = contenido->substr(0, static_cast<std::size_t>(cabecera));
    // The header must end in a line break exactly where the first background starts; a part of the
    // wrong length would move the cut and break this.
    EXPECT_EQ(lineas.rfind("\r\n"), lineas.size() - 2);
    // Counts line breaks, each search starting one character past the last match so that the same
    // one is not found twice. The total is 1 DEF + 1 CF1 + 2 CAW + 3 VR: = 7.
    int n = 0;
    for (std::size_t p = lineas.find("\r\n"); p != std::string::npos; p = lineas.find("\r\n", p + 1))
        ++n;
    EXPECT_EQ(n, 7) << lineas;
    EXPECT_EQ(contenido->substr(contenido->size() - 35, 1), "Z");

    // Calling front() in the message is allowed here: gtest evaluates the streamed part only when
    // the expectation fails, and then the list has an element.
    EXPECT_TRUE(temporales().empty()) << temporales().front();
    // Finding the compression line first proves that there is a trace to look into; without it,
    // the missing password would also be reported for an empty text.
    const std::string traza = trazaGuardada("ZEV-SAVE");
    EXPECT_NE(traza.find("[INF]:[booGuardar]:Compresion"), std::string::npos) << traza;
    EXPECT_EQ(traza.find("Secreto-77"), std::string::npos);
}

TEST_F(ContenedorZEV, ADocumentLoadsIntoAnEmptyLibraryWithItsBackgrounds)
{
    // Content and modification time are both kept, because a rewrite with identical bytes would
    // change only the time.
    const std::string zev = guardado();
    const std::string antes = readFile(zev);
    const auto hora = fs::last_write_time(zev);
    auto g = gestorVacio();
    std::vector<std::shared_ptr<clsDocZEV>> docs;
    ASSERT_TRUE(g->booCargar(zev, docs)) << trazaGuardada("ZEV-LOAD");
    ASSERT_EQ(docs.size(), 1u);
    const auto& d = *docs[0];
    const auto original = documentoHabitual(variables);
    EXPECT_EQ(d.lngNumRegsRIM(), original->lngNumRegsRIM());
    ASSERT_EQ(d.colPaginas.size(), 3u);
    // The record keeps the name as the document spelled it, "p1.wmf", while the file in the
    // library is written in capitals as P1.WMF, under the application code and version AB/R2.
    EXPECT_EQ(valorCargado(d.colPaginas[0]->PROPIEDADES, "PREIMPRESO_WMF"), "p1.wmf");
    EXPECT_EQ(valorCargado(d.colPaginas[2]->CAMPOS.at(0), "VALOR"), "Cuota 4321");
    // The variable was saved as "NIF" and is asked for as "nif", so the lookup must ignore case.
    // VERSION and ONLINE, checked next, are not among the variables given to the document.
    EXPECT_EQ(d.strVariableInternet("nif"), "12345678Z");
    EXPECT_EQ(d.strVariableInternet("VERSION"), "V0100");
    EXPECT_EQ(d.strVariableInternet("ONLINE"), "S");
    EXPECT_EQ(readFile(g->strBiblioteca + "/AB/R2/P1.WMF"), std::string(3000, 'a') + "fondo uno");
    EXPECT_EQ(readFile(g->strBiblioteca + "/AB/R2/P2.WMF"), "fondo dos");

    // The caller's file is only read; nothing is left behind.
    EXPECT_EQ(readFile(zev), antes);
    EXPECT_EQ(fs::last_write_time(zev), hora);
    EXPECT_TRUE(temporales().empty()) << temporales().front();
    const std::string traza = trazaGuardada("ZEV-LOAD");
    EXPECT_NE(traza.find("[INF]:[booCargar]:Carga ZEV"), std::string::npos) << traza;
    // The variable's name may appear in the trace; its value may not.
    EXPECT_NE(traza.find("PASSWORD"), std::string::npos);
    EXPECT_EQ(traza.find("Secreto-77"), std::string::npos);

    // A background of the same length stays, even when it differs; one of
    // another length is replaced.
    kovel::testing::writeFile(g->strBiblioteca + "/AB/R2/P2.WMF", "FONDO DOS");
    kovel::testing::writeFile(g->strBiblioteca + "/AB/R2/P1.WMF", "corto");
    ASSERT_TRUE(g->booCargar(zev, docs));
    EXPECT_EQ(readFile(g->strBiblioteca + "/AB/R2/P2.WMF"), "FONDO DOS");
    EXPECT_EQ(readFile(g->strBiblioteca + "/AB/R2/P1.WMF"), std::string(3000, 'a') + "fondo uno");
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
}

// Goes through the ways a save can fail, one after the other on the same manager, and compares the
// file of the first good save after them. The order matters, since each step leaves its service or
// database in place for the next.
TEST_F(ContenedorZEV, AFailedSaveKeepsTheEarlierFileAndLeavesNothing)
{
    const std::string zev = guardado();
    const std::string antes = readFile(zev);
    // The service is replaced only after guardado() has used the working one, so there is an
    // earlier file for the failed save to keep.
    gestor.objInterfaz = std::make_shared<ServicioQueFalla>();
    EXPECT_FALSE(documentoHabitual(variables)->booGuardar(zev, gestor));
    EXPECT_EQ(readFile(zev), antes);
    EXPECT_EQ(ficheros(carpeta / "salida"), std::vector<std::string>{"documento.zev"});
    EXPECT_TRUE(temporales().empty());
    EXPECT_NE(trazaGuardada("ZEV-SAVE").find("[ERR]:[booGuardar]:Error al comprimir"), std::string::npos);

    // A folder that does not exist takes nothing.
    gestor.objInterfaz = std::make_shared<clsServicioZip>();
    EXPECT_FALSE(documentoHabitual(variables)->booGuardar(carpeta / "no/existe.zev", gestor));
    EXPECT_FALSE(fs::exists(carpeta / "no"));
    // A link at the chosen name stays a link; its file gets the document.
    const std::string real = carpeta.write("real.zev", "");
    fs::create_symlink(real, carpeta / "enlace.zev");
    ASSERT_TRUE(documentoHabitual(variables)->booGuardar(carpeta / "enlace.zev", gestor));
    EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.zev"));
    const auto porEnlace = abrirZEVSinPrograma(real);
    ASSERT_TRUE(porEnlace.has_value());
    // Two empty optionals would also compare equal, which is why the value is asserted first.
    // Equality with the earlier save shows that the container depends on the document and not on
    // the path it is saved under.
    EXPECT_EQ(porEnlace, abrirZEVSinPrograma(zev));

    // A save without a packing service is refused. The service stays null for the next save, which
    // lacks the database as well.
    gestor.objInterfaz = nullptr;
    EXPECT_FALSE(documentoHabitual(variables)->booGuardar(zev, gestor));
    gestor.objDTB = nullptr;
    EXPECT_FALSE(documentoHabitual(variables)->booGuardar(zev, gestor));
    EXPECT_EQ(readFile(zev), antes);
    EXPECT_TRUE(temporales().empty());
}

TEST_F(ContenedorZEV, BadFilesAreRefusedWithoutWritingAnything)
{
    // The good container in plain bytes: the cases damage a copy and pack it again, so the archive
    // around it stays valid and the refusal comes from the content.
    const std::string bueno = *abrirZEVSinPrograma(guardado());
    // Two records, DOC and PAG, to agree with the NUM_RIM of 2 that primeraForma writes whatever
    // RIM it is given. A RIM passed to it needs two lines as well.
    const std::string rimDoc = lineaDOC("AB", "R2") + "\r\n" + lineaPAG("P1", "X.WMF") + "\r\n";
    // The header announces numWmf backgrounds; escritas (all when -1) of
    // them get their CAW line.
    auto primeraForma = [&](int numWmf, const std::string& lonWmf, const std::vector<std::string>& vars,
                            const std::string& datos, const std::string& rim, int escritas = -1) {
        std::vector<std::string> cab = {lineaIMP("DEF", {{"TIPO", "IMP"}, {"SUBTIPO", "WMF+RIM"}}),
                                        lineaIMP("CF1", {{"NUM_WMF", std::to_string(numWmf)},
                                                         {"LONG_RIM", std::to_string(rim.size())},
                                                         {"NUM_RIM", "2"},
                                                         {"NUM_VARS", std::to_string(vars.size())}})};
        // With numWmf 3 and escritas 1, CF1 announces three backgrounds but only the line for P1
        // is written; what follows it is the RIM, which does not read as a CAW record.
        for (int i = 1; i <= (escritas < 0 ? numWmf : escritas); ++i)
            cab.push_back(lineaIMP("CAW", {{"COD_WMF", "P" + std::to_string(i)}, {"LON_WMF", lonWmf}}));
        for (const auto& v : vars)
            cab.push_back(lineaIMP("VR:", {{"VARIABLE", v}}));
        return contenedorIMP(cab, datos + rim);
    };
    // One damaged file: escribir creates it at the path it is given, and mensaje is the part of
    // the trace that tells which check refused it. Checking the message keeps a case from passing
    // because of some other fault.
    struct CasoMalo {
        const char* nombre;
        std::function<void(const std::string&)> escribir;
        std::string mensaje;   // in the decoded "ZEV-LOAD" trace
    };
    // The lambdas hold references to bueno, rimDoc and primeraForma, so those have to be declared
    // before the list and outlive it.
    const std::vector<CasoMalo> casos = {
        {"not an archive", [](const std::string& f) { kovel::testing::writeFile(f, "esto no es un archivo zip"); },
         "[ERR]:[booEjecutarServicio]"},
        {"two members",
         [&](const std::string& f) {
             kovel::testing::ScratchFolder aparte;
             // Python writes the archive because it needs two entries, where a .zev has one. An
             // ASSERT that fails here leaves only the lambda, not the test, and the load is still
             // tried afterwards.
             ASSERT_EQ(kovel::process::run({"python3", "-c",
                                            "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                            "z.writestr('A.B64','xx')\nz.writestr('B.B64','yy')\nz.close()",
                                            f}),
                       0);
         },
         "[ERR]:[booEjecutarServicio]"},
        {"a link",
         [&](const std::string& f) {
             // The upper 16 bits of external_attr hold the Unix mode, and 0o120777 marks the entry
             // as a symbolic link whose content is its target. The name and the number of entries
             // are ordinary, so the type is what gets it refused.
             ASSERT_EQ(kovel::process::run({"python3", "-c",
                                            "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                            "i=zipfile.ZipInfo('DOC.B64')\ni.external_attr=(0o120777<<16)\n"
                                            "z.writestr(i,'/etc/passwd')\nz.close()",
                                            f}),
                       0);
         },
         "[ERR]:[booEjecutarServicio]"},
        {"cut base64", [&](const std::string& f) { empaquetarZEV(bueno.substr(0, bueno.size() / 2), f); },
         "Error de comprobación MD5"},
        {"changed byte",
         [&](const std::string& f) {
             // Position 60 from the end lies 25 bytes before the 35-byte mark, inside the sealed
             // data. Flipping one bit there keeps the length and the mark as they were, leaving
             // the MD5 comparison as the one to notice it.
             std::string b = bueno;
             b[b.size() - 60] ^= 0x01;
             empaquetarZEV(b, f);
         },
         "[ERR]:[booCargar]:Error de comprobación MD5"},
        {"no seal", [&](const std::string& f) { empaquetarZEV(bueno.substr(0, bueno.size() - 35), f); },
         "Error de comprobación MD5"},
        {"no DEF line",
         [&](const std::string& f) {
             // All counts are zero and agree with the empty data, so the missing DEF line is the
             // one thing to object to.
             empaquetarZEV(contenedorIMP({lineaIMP("CF1", {{"NUM_WMF", "0"}, {"LONG_RIM", "0"}, {"NUM_RIM", "0"},
                                                           {"NUM_VARS", "0"}})},
                                         ""),
                           f);
         },
         "no es el esperado"},
        {"counts past the lines",
         [&](const std::string& f) { empaquetarZEV(primeraForma(3, "5", {}, "", rimDoc, 1), f); },
         "[ERR]:[booCargarRegistro]"},
        {"length past the end",
         [&](const std::string& f) { empaquetarZEV(primeraForma(1, "999999", {}, "abc", rimDoc), f); },
         "Error al extraer el metafile."},
        {"repeated variable",
         [&](const std::string& f) { empaquetarZEV(primeraForma(0, "0", {"NIF=1", "nif=2"}, "", rimDoc), f); },
         "[ERR]:[booCargarVariable]"},
        // library/../salida/FUERA.WMF would land in the scratch folder.
        {"climbing code",
         [&](const std::string& f) {
             // Code ".." and version "salida" lead from the library to a folder that guardado()
             // has already created, so a write would not fail for want of a folder. LON_WMF 5 is
             // the true length of "fuera", leaving the climbing path as the only fault.
             const std::string rim = lineaDOC("..", "salida") + "\r\n" + lineaPAG("P1", "FUERA.WMF") + "\r\n";
             empaquetarZEV(primeraForma(1, "5", {}, "fuera", rim), f);
         },
         "No se pudo cargar el archivo '"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string zev = carpeta / "malo.zev";
        // The previous case's file goes first, so a case whose writer fails cannot be judged on an
        // earlier file. Removing a file that is not there is no error.
        fs::remove(zev);
        c.escribir(zev);
        // The trace files of the data folder aside.
        auto fueraDeDatos = [&] {
            // The load writes its trace under datos/, so those names are expected to change and
            // are dropped before comparing. Everything else in the scratch folder counts.
            auto v = ficheros(carpeta.path());
            v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& f) { return f.rfind("datos/", 0) == 0; }),
                    v.end());
            return v;
        };
        // Taken after the bad file is written and before the load, so that a file appearing
        // anywhere else in the folder makes the later comparison fail. The empty library folder
        // made next does not show, as the list is of files.
        const auto antes = fueraDeDatos();
        auto g = gestorVacio();
        std::vector<std::shared_ptr<clsDocZEV>> docs;
        EXPECT_FALSE(g->booCargar(zev, docs));
        const std::string traza = trazaGuardada("ZEV-LOAD");
        EXPECT_NE(traza.find(c.mensaje), std::string::npos) << traza;
        EXPECT_TRUE(temporales().empty()) << temporales().front();
        EXPECT_EQ(fueraDeDatos(), antes);
        EXPECT_TRUE(ficheros(g->strBiblioteca).empty());
    }
}

// Of "../../FUERA.WMF" the document keeps just "FUERA.WMF", the part after the last slash. The
// load then writes it under AB/R2 like any other background, and the climbing steps have no
// effect.
TEST_F(ContenedorZEV, ASlashInABackgroundNameCountsAsASeparator)
{
    fondo("FUERA.WMF", "fondo");
    auto d = documento({lineaDOC("AB", "R2"), lineaPAG("P1", "../../FUERA.WMF"), lineaCAM("1", "2", "v")});
    EXPECT_EQ(valorCargado(d->colPaginas[0]->PROPIEDADES, "PREIMPRESO_WMF"), "FUERA.WMF");
    const std::string zev = carpeta / "barra.zev";
    ASSERT_TRUE(d->booGuardar(zev, gestor)) << trazaGuardada("ZEV-SAVE");
    auto g = gestorVacio();
    std::vector<std::shared_ptr<clsDocZEV>> docs;
    ASSERT_TRUE(g->booCargar(zev, docs)) << trazaGuardada("ZEV-LOAD");
    EXPECT_EQ(ficheros(g->strBiblioteca), std::vector<std::string>{"AB/R2/FUERA.WMF"});
}

TEST_F(ContenedorZEV, WithoutTheHostsServiceOrLayoutsNothingLoads)
{
    const std::string zev = guardado();
    // One thing taken away from a manager that otherwise loads the file, with the trace text of
    // the step that misses it.
    struct CasoFalta {
        const char* nombre;
        std::function<void(clsGesDocZEV&)> quitar;
        std::string mensaje;
    };
    // Each missing part stops the load at a different step: unpacking, reading the layout, placing
    // the backgrounds. The FTP job is required even though this file carries every background it
    // needs.
    const std::vector<CasoFalta> casos = {
        {"no service", [](clsGesDocZEV& g) { g.objInterfaz = nullptr; }, "[ERR]:[booDescomprimir]:[EJEC]:"},
        {"no database", [](clsGesDocZEV& g) { g.objDTB = nullptr; }, "Error al cargar el formato."},
        {"no FTP job", [](clsGesDocZEV& g) { g.objFTP = nullptr; }, "[ERR]:[booLocalizarPreimpresos]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto g = gestorVacio();
        c.quitar(*g);
        std::vector<std::shared_ptr<clsDocZEV>> docs = {std::make_shared<clsDocZEV>()};
        EXPECT_FALSE(g->booCargar(zev, docs));
        EXPECT_NE(trazaGuardada("ZEV-LOAD").find(c.mensaje), std::string::npos) << trazaGuardada("ZEV-LOAD");
        EXPECT_TRUE(temporales().empty());
    }
}

// Calls the step that turns records into documents directly, with a background for P1 and none for
// P2. The call must still succeed: a missing background is a note in the trace, while an
// unreadable record is a failure.
TEST_F(ContenedorZEV, AMissingBackgroundIsNotedAndLeftToTheLibraryJob)
{
    auto d = documentoHabitual();
    auto registros = kovel::Collection::create();
    std::string rim;
    kovel::CollectionPtr traza;
    ASSERT_TRUE(d->booGenerarFicheroRIM(rim, traza));
    for (const auto& l : std::vector<std::string>{lineaDOC("AB", "R2"), lineaPAG("P1", "P1.WMF"),
                                                  lineaPAG("P2", "P2.WMF")})
        registros->add(kovel::Value(l));
    // The RIM file is not used further; the load below reads the hand-made records in the
    // collection.
    fs::remove(rim);
    // Backgrounds are handed over by page code, each entry a collection that gives the file's path
    // under "ARCHIVO".
    auto wmf = kovel::Collection::create();
    auto entrada = kovel::Collection::create();
    entrada->add(kovel::Value(fondo("COPIA.WMF", "copia uno")), "ARCHIVO");
    wmf->add(entrada, "P1");
    // The search ignores case and surrounding spaces, so " p1 " finds "P1". An unknown page and a
    // null collection both give null, not an error.
    EXPECT_EQ(PruebasGesDocZEV::buscarPreimpreso(wmf, " p1 "), entrada);
    EXPECT_EQ(PruebasGesDocZEV::buscarPreimpreso(wmf, "P2"), nullptr);
    EXPECT_EQ(PruebasGesDocZEV::buscarPreimpreso(nullptr, "P1"), nullptr);

    auto g = gestorVacio();
    PruebasGesDocZEV::Documentos docs;
    ASSERT_TRUE(PruebasGesDocZEV::cargarDeColeccion(*g, registros, docs, wmf, nullptr, traza));
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(readFile(g->strBiblioteca + "/AB/R2/P1.WMF"), "copia uno");
    EXPECT_EQ(ficheros(g->strBiblioteca), std::vector<std::string>{"AB/R2/P1.WMF"});
    ASSERT_NE(traza, nullptr);
    // The collection counts from 1, so item(count()) is the last message added.
    EXPECT_EQ(traza->item(traza->count()).toText(),
              "[ERR]:[booCargarDeColeccionZEV]:El archivo no contiene el preimpreso de la página 'P2'.");

    // A line that is no record fails the document, which is not added.
    registros->add(kovel::Value("sin tipo"));
    EXPECT_FALSE(PruebasGesDocZEV::cargarDeColeccion(*g, registros, docs, wmf, nullptr, traza));
    EXPECT_EQ(docs.size(), 1u);
    EXPECT_EQ(traza->item(traza->count()).toText(), "[ERR]:[booCargarDeColeccionZEV]:Error al cargar el RIM sin tipo");
}

} // namespace
