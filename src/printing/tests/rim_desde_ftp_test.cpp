// The page records of a second-form container: the definition files and the
// pre-print library fetched once from the loopback FTP server in the
// library package, unpacked, and the XRP document converted with them.
#include "contenedor_zev_prueba.h"
#include "servidor_ftp_prueba.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/conversor_formatos.h"
#include "printing/fic_imp.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kovel::CollectionPtr;

// A null collection gives an empty vector, so a report that was not created can be measured and
// indexed like an empty one.
std::vector<std::string> lineasRIM(const CollectionPtr& col)
{
    std::vector<std::string> r;
    if (col)
        for (const auto& e : *col)
            r.push_back(e.value.toText());
    return r;
}

// Declaration order matters here. The server and the library path are built from carpeta, so it
// has to come first; being first, it is also destroyed last, after the server process that serves
// a subfolder of it has been stopped.
class RimDesdeFTPPrueba : public ::testing::Test {
protected:
    kovel::testing::ScratchFolder carpeta;
    ServidorFTPPrueba servidor{carpeta / "servidor"};
    kovel::testing::RecordingMessageBoxes cajas;
    std::string biblioteca = carpeta / "biblioteca";
    std::string xrp;
    clsGesDocZEV gestor;
    std::shared_ptr<clsFTP> ftp = std::make_shared<clsFTP>();

    void SetUp() override
    {
        // The log switch is static and outlives the fixture, so TearDown turns it off again.
        B_FUN_IMAGEN::booLogActivo(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(servidor.enMarcha());
        // The package goes straight into the served folder, under upper-case names. The tests ask
        // for "ab" and "r2", so the request must be turned into /AB/AB_R2.ZEL to be found.
        contenedor_prueba::empaquetarBiblioteca(contenedor_prueba::kDefinicionesRIM, carpeta / "miembros",
                                                servidor.raiz() + "/AB/AB_R2.ZEL");
        xrp = carpeta.write("datos.xrp", "<FIELDS><FIELD NAME=\"NIF\"><VALUE>12345678Z</VALUE></FIELD>"
                                         "<FIELD NAME=\"NOMBRE\"><VALUE>Ana</VALUE></FIELD></FIELDS>");
        // The library starts as an existing but empty folder: the first conversion has to fetch,
        // and a refused one can be checked to have left nothing in it.
        std::filesystem::create_directories(biblioteca);
        gestor.objInterfaz = std::make_shared<clsServicioZip>();
        gestor.strBiblioteca = biblioteca;
        ftp->strURL = servidor.direccion();
        ftp->strUsuario = ServidorFTPPrueba::kUsuario;
        ftp->strPassword = ServidorFTPPrueba::kClave;
        ftp->intSegundosEspera = 3;
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    // Runs one conversion in which only the code, the online mark and the job vary. A new record
    // collection is made per call, so counts do not add up across repeats. A null trabajo stands
    // for a caller without an FTP job.
    bool generar(const std::string& codigo, const std::string& online, CollectionPtr& registros, CollectionPtr& informe,
                 std::shared_ptr<clsFTP> trabajo)
    {
        clsFicIMP fic;
        std::string rim;
        registros = kovel::Collection::create();
        return fic.booGenerarArchivoRIM(xrp, trabajo, codigo, "r2", "M303", "C", online, biblioteca, rim, registros,
                                        gestor, informe);
    }
};

TEST_F(RimDesdeFTPPrueba, TheDefinitionsAreFetchedOnceAndConvertedAsADirectConversion)
{
    CollectionPtr registros, informe;
    ASSERT_TRUE(generar("ab", "s", registros, informe, ftp)) << lineasRIM(informe).size();
    // The two counts work together: one download in total, and that one is the package, so no
    // definition file was fetched singly.
    EXPECT_EQ(servidor.contar("RETR"), 1);
    EXPECT_EQ(servidor.contar("RETR /AB/AB_R2.ZEL"), 1);
    // Definitions in ab \ r2 as written, the package in AB.
    EXPECT_EQ(kovel::testing::readFile(biblioteca + "/ab/r2/FXML.TXT"), contenedor_prueba::kDefinicionesRIM[3].second);
    EXPECT_TRUE(std::filesystem::exists(biblioteca + "/ab/AB_R2.ZEL"));
    const auto l = lineasRIM(registros);
    ASSERT_EQ(l.size(), 5u);   // DOC, PAG, CAM, PAG, CAM

    // The same lines as a conversion of the local files.
    clsConversorFormatos directo;
    auto esperadas = kovel::Collection::create();
    CollectionPtr errores;
    std::string rim;
    bool falta = false;
    const std::string d = biblioteca + "/ab/r2/";
    // Reads the definition files that generar has just unpacked, so it must run after it. The
    // comparison therefore covers the way the job reaches the converter, not the content of the
    // definitions.
    ASSERT_TRUE(directo.booXRP_to_RIM(xrp, d + "DOCS.TXT", d + "PAGS.TXT", d + "CPOS.TXT", d + "FXML.TXT", rim, "ab",
                                      "r2", "M303", "C", true, esperadas, errores, falta));
    // The two conversions run at different moments, so the first line is cut at its time mark and
    // the others are compared whole. Without the mark, find gives npos and substr keeps the full
    // line.
    auto sinHora = [](std::vector<std::string> v) {
        v[0] = v[0].substr(0, v[0].find(" FECHA="));
        return v;
    };
    EXPECT_EQ(sinHora(l), sinHora(lineasRIM(esperadas)));

    // Present now: no login, nothing unpacked again.
    servidor.olvidarComandos();
    for (const std::string online : {" S ", "N"}) {
        SCOPED_TRACE(online);
        ASSERT_TRUE(generar("ab", online, registros, informe, ftp));
        // The same local definitions give five records with " S " and three with "N". The padded
        // mark counts like the lower-case "s" used above.
        EXPECT_EQ(registros->count(), online == "N" ? 3 : 5);
    }
    EXPECT_EQ(servidor.contar("USER"), 0);
}

TEST_F(RimDesdeFTPPrueba, NoJobOrAClimbingCodeFetchesNothing)
{
    struct Caso {
        const char* nombre;
        std::string codigo;
        bool conTrabajo;
        // Fragments expected in the report, one per line and in this order.
        std::vector<std::string> mensajes;
    };
    const std::vector<Caso> casos = {
        {"no FTP job", "ab", false, {"El objeto FTP no está creado.", "No se pudo recuperar los archivos de definición."}},
        {"a climbing code", "..", true, {"no es válido", "No se pudo recuperar los archivos de definición."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CollectionPtr registros, informe;
        EXPECT_FALSE(generar(c.codigo, "S", registros, informe, c.conTrabajo ? ftp : nullptr));
        const auto lineas = lineasRIM(informe);
        // Fatal on purpose, since the loop below uses one index for both vectors.
        ASSERT_EQ(lineas.size(), c.mensajes.size());
        for (std::size_t i = 0; i < lineas.size(); ++i)
            EXPECT_NE(lineas[i].find(c.mensajes[i]), std::string::npos) << lineas[i];
        EXPECT_EQ(registros->count(), 0);
        // Both refusals come before any login, and the library folder stays empty.
        EXPECT_EQ(servidor.contar("USER"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(biblioteca));
    }
}

} // namespace
