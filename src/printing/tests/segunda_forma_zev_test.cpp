// Document files whose container carries a filled-in form's field list
// instead of page records: the definition files and the pre-print library
// fetched from the loopback FTP server with the file's own FTP data or the
// manager's, the pages built from them, and the document saved again into
// the working copy only.
#include "contenedor_zev_prueba.h"
#include "servidor_ftp_prueba.h"

#include "printing/cls_ftp.h"
#include "printing/fun_imagen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace contenedor_prueba;
namespace fs = std::filesystem;

const char* kXrpSegundaForma = "<FIELDS><FIELD NAME=\"NIF\"><VALUE>12345678Z</VALUE></FIELD>"
                               "<FIELD NAME=\"NOMBRE\"><VALUE>Ana</VALUE></FIELD></FIELDS>";

class SegundaFormaZEV : public EntornoZEV {
protected:
    void SetUp() override
    {
        EntornoZEV::SetUp();
        ASSERT_TRUE(servidor.enMarcha());
        empaquetarBiblioteca(kDefinicionesRIM, carpeta / "miembros", servidor.raiz() + "/AB/AB_R2.ZEL");
        gestor.objFTP = std::make_shared<clsFTP>();
        gestor.objFTP->intSegundosEspera = 3;
    }

    // The second-form container of the form, with these variables; one
    // badly marked has a byte of its field list changed after sealing.
    std::string contenedor(const std::vector<std::string>& variables, bool bienMarcado = true)
    {
        std::vector<std::string> cab = {
            lineaIMP("DEF", {{"TIPO", "XML"}, {"SUBTIPO", "XML:RP"}}),
            lineaIMP("CF2", {{"LON_XML", std::to_string(std::string(kXrpSegundaForma).size())},
                             {"NUM_VARS", std::to_string(variables.size())}})};
        for (const auto& v : variables)
            cab.push_back(lineaIMP("VR:", {{"VARIABLE", v}}));
        std::string bytes = contenedorIMP(cab, kXrpSegundaForma);
        if (!bienMarcado)
            bytes[bytes.find("Ana")] = 'O';
        return bytes;
    }

    kovel::testing::ScratchFolder raizServidor;
    ServidorFTPPrueba servidor{raizServidor / "servidor"};
};

TEST_F(SegundaFormaZEV, TheFormIsBuiltFromDefinitionsFetchedWithTheFilesOrTheManagersFtpData)
{
    const std::vector<std::string> base = {"CODIGO=AB", "VERSION=R2", "MODELO=M303", "IDIOMA=C"};
    struct CasoFTP {
        const char* nombre;
        bool conURL;
        bool sellado;
    };
    const std::vector<CasoFTP> casos = {
        {"the manager's job", false, true},
        {"the file's own FTP data", true, true},
        {"the file's own FTP data, badly marked", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(biblioteca);
        fs::create_directories(biblioteca);
        servidor.olvidarComandos();
        auto variables = base;
        if (c.conURL) {
            variables.push_back("URL=" + servidor.direccion());
            variables.push_back("USUARIO=" + std::string(ServidorFTPPrueba::kUsuario));
            variables.push_back("PASSWORD=" + std::string(ServidorFTPPrueba::kClave));
            gestor.objFTP->strURL = "127.0.0.1:1";   // never reached
        } else {
            gestor.objFTP->strURL = servidor.direccion();
            gestor.objFTP->strUsuario = ServidorFTPPrueba::kUsuario;
            gestor.objFTP->strPassword = ServidorFTPPrueba::kClave;
        }
        const std::string zev = carpeta / "formulario.zev";
        empaquetarZEV(contenedor(variables, c.sellado), zev);
        const std::string antes = kovel::testing::readFile(zev);

        std::vector<std::shared_ptr<clsDocZEV>> docs;
        ASSERT_TRUE(gestor.booCargar(zev, docs)) << trazaGuardada("ZEV-LOAD");
        ASSERT_EQ(docs.size(), 1u);
        const auto& d = *docs[0];
        EXPECT_EQ(d.strCodigoDocumento(), "AB");
        ASSERT_EQ(d.colPaginas.size(), 2u);
        EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(d.colPaginas[0]->CAMPOS.at(0).get(), "VALOR").find("12345678"),
                  0u);
        EXPECT_EQ(d.strVariableInternet("ONLINE"), "S");
        EXPECT_EQ(servidor.contar("RETR /AB/AB_R2.ZEL"), 1);
        EXPECT_EQ(kovel::testing::readFile(biblioteca + "/AB/R2/P1C.WMF"), "fondo uno");

        // Saved again as a page-record container, into the working copy:
        // the caller's file stays as it was.
        EXPECT_EQ(kovel::testing::readFile(zev), antes);
        const std::string guardado = trazaGuardada("ZEV-SAVE");
        EXPECT_NE(guardado.find("[INF]:[booGuardar]:Compresion"), std::string::npos) << guardado;
        EXPECT_TRUE(temporales().empty()) << temporales().front();
        const std::string carga = trazaGuardada("ZEV-LOAD");
        EXPECT_NE(carga.find(c.conURL ? "El fichero trae datos FTP." : "Se utilizan los datos FTP del programa."),
                  std::string::npos);
        if (!c.sellado) {
            EXPECT_NE(carga.find("[ERR]:[booCargar]:Error MD5"), std::string::npos);
        }
        for (const std::string& traza : {carga, guardado})
            EXPECT_EQ(traza.find(ServidorFTPPrueba::kClave), std::string::npos);
    }
}

} // namespace
