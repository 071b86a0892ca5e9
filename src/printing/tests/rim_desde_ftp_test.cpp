// The page records of a second-form container: the definition files and the
// pre-print library fetched once from the loopback FTP server in the
// library package, unpacked, and the XRP document converted with them.
#include "servidor_ftp_prueba.h"

#include "digest/cls_b64.h"
#include "external/cls_compresor_zip.h"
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

const std::vector<std::pair<std::string, std::string>> kDefinicionesRIM = {
    {"DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\n"},
    {"PAGS.TXT", "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                 "M303;P1;P1C.WMF;P1E.WMF;Uno;Bat;1;V\r\nM303;P2;P2C.WMF;P2E.WMF;Dos;Bi;2;V\r\n"},
    {"CPOS.TXT", "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM\r\nM303;P1;10;20;T;1;8\r\n"
                 "M303;P2;10;20;T;2;8\r\n"},
    {"FXML.TXT", "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP303;1;NIF;N\r\nRP303;2;NOMBRE;N\r\n"},
    {"P1C.WMF", "fondo uno"},
    {"P2C.WMF", "fondo dos"},
};

std::vector<std::string> lineasRIM(const CollectionPtr& col)
{
    std::vector<std::string> r;
    if (col)
        for (const auto& e : *col)
            r.push_back(e.value.toText());
    return r;
}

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
        B_FUN_IMAGEN::booLogActivo(true);
        ASSERT_TRUE(servidor.enMarcha());
        const std::string miembros = carpeta / "miembros";
        std::filesystem::create_directories(miembros);
        clsB64 b64;
        b64.booInicializarModoKorvan();
        clsCompresorZip zip;
        for (const auto& [nombre, contenido] : kDefinicionesRIM) {
            std::string texto;
            b64.booCodificarBytes(contenido, texto, true, "prueba");
            kovel::testing::writeFile(miembros + "/" + nombre, texto);
            zip.AddFile(miembros + "/" + nombre);
        }
        std::filesystem::create_directories(servidor.raiz() + "/AB");
        ASSERT_TRUE(zip.booComprimir(servidor.raiz() + "/AB/AB_R2.ZEL"));
        xrp = carpeta.write("datos.xrp", "<FIELDS><FIELD NAME=\"NIF\"><VALUE>12345678Z</VALUE></FIELD>"
                                         "<FIELD NAME=\"NOMBRE\"><VALUE>Ana</VALUE></FIELD></FIELDS>");
        std::filesystem::create_directories(biblioteca);
        gestor.objInterfaz = std::make_shared<clsServicioZip>();
        gestor.strBiblioteca = biblioteca;
        ftp->strURL = servidor.direccion();
        ftp->strUsuario = ServidorFTPPrueba::kUsuario;
        ftp->strPassword = ServidorFTPPrueba::kClave;
        ftp->intSegundosEspera = 3;
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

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
    EXPECT_EQ(servidor.contar("RETR"), 1);
    EXPECT_EQ(servidor.contar("RETR /AB/AB_R2.ZEL"), 1);
    // Definitions in ab \ r2 as written, the package in AB.
    EXPECT_EQ(kovel::testing::readFile(biblioteca + "/ab/r2/FXML.TXT"), kDefinicionesRIM[3].second);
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
    ASSERT_TRUE(directo.booXRP_to_RIM(xrp, d + "DOCS.TXT", d + "PAGS.TXT", d + "CPOS.TXT", d + "FXML.TXT", rim, "ab",
                                      "r2", "M303", "C", true, esperadas, errores, falta));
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
        ASSERT_EQ(lineas.size(), c.mensajes.size());
        for (std::size_t i = 0; i < lineas.size(); ++i)
            EXPECT_NE(lineas[i].find(c.mensajes[i]), std::string::npos) << lineas[i];
        EXPECT_EQ(registros->count(), 0);
        EXPECT_EQ(servidor.contar("USER"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(biblioteca));
    }
}

} // namespace
