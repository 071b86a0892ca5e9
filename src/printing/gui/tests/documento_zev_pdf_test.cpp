// A host's round trip of a document container file: the engine prints the
// test document to a page-record file; the host saves it as a .zev through a
// manager on the generated read database with the "ZIP" service, an FTP job
// and the print processor; a second manager loads it into an empty library
// (the FTP server is never asked: the backgrounds travel in the file) and a
// page is printed from memory on the "PDF" printer.
#include "apoyo_pdf.h"
#include "impresion_prueba.h"
#include "servidor_ftp_prueba.h"

#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "printing/b_impresion.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_doc.h"
#include "printing/servicio_zip.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fi = B_FUN_IMAGEN;

class DocumentoZEVPdf : public impresion_pdf::ImpresionPdf {
protected:
    // A manager as a host sets one up.
    std::unique_ptr<clsGesDocZEV> gestorAnfitrion(const std::string& p_strBiblioteca,
                                                  std::shared_ptr<ClsProcesadorImpresion> p_objPI)
    {
        auto g = std::make_unique<clsGesDocZEV>();
        g->objInterfaz = std::make_shared<clsServicioZip>();
        g->objDTB = kovel::testing::openBuilt("KOVELR09.MDB");
        g->objFTP = std::make_shared<clsFTP>();
        g->objFTP->strURL = servidor.direccion();
        g->objFTP->strUsuario = ServidorFTPPrueba::kUsuario;
        g->objFTP->strPassword = ServidorFTPPrueba::kClave;
        g->objPI = std::move(p_objPI);
        g->strBiblioteca = p_strBiblioteca;
        std::filesystem::create_directories(p_strBiblioteca);
        return g;
    }

    kovel::testing::ScopedEnv datos{"KOVEL_DATA_DIR", carpeta / "datos"};
    kovel::testing::ScopedEnv clave{"KOVEL_ZEV_KEY", std::string("PRUEBAZEVCLAVE12345678")};
    kovel::testing::ScratchFolder raizServidor;
    ServidorFTPPrueba servidor{raizServidor / "servidor"};
};

TEST_F(DocumentoZEVPdf, APrintedDocumentSavedAndLoadedElsewherePrintsItsValues)
{
    ASSERT_TRUE(servidor.enMarcha());
    auto copia = copiaFichero();
    copia->ImprimirPagina(impresion_prueba::valoresDe({{"K_1001", "1.234,56"}, {"K_1002", "Ñandú"}, {"K_1003", ""}}),
                          "PRU1", "T");
    copia->ImprimirPagina(impresion_prueba::valoresDe({{"K_1001", "9,99"}, {"K_1002", "Nerea"}, {"K_1003", ""}}),
                          "PRU1", "T");
    copia->FinalizarDocumento();
    ASSERT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;

    // The host reads the page-record file into a document.
    clsDocZEV original;
    impresion::FicheroTexto fichero;
    fichero.abrir(copia->strFicheroDOC(), impresion::FicheroTexto::Modo::Lectura);
    for (std::string linea; fichero.leerLinea(linea);)
        ASSERT_TRUE(original.booAgregarRegistroImpresion(linea)) << linea;
    fichero.cerrar();
    ASSERT_EQ(original.colPaginas.size(), 2u);
    const std::string version = carpeta / ("origen/" + original.strCodigoDocumento() + "/" +
                                           original.strVersionDocumento());
    impresion_pdf::copiarFondos(version);

    auto origen = gestorAnfitrion(carpeta / "origen", copia);
    const std::string zev = carpeta / "documento.zev";
    ASSERT_TRUE(original.booGuardar(zev, *origen));

    auto destino = gestorAnfitrion(carpeta / "destino", copia);
    std::vector<std::shared_ptr<clsDocZEV>> docs;
    ASSERT_TRUE(destino->booCargar(zev, docs));
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(servidor.contar("USER"), 0);
    ASSERT_EQ(docs[0]->colPaginas.size(), 2u);

    copia->strImpresora("PDF");
    B_Impresion::ImprimirPaginaMemorizadaSuelta(*destino->objPI, docs[0]->colPropiedades.get(),
                                                *docs[0]->colPaginas[1], "PDF", false, destino->strBiblioteca);
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const std::string pdf = salida->colFicherosPdf().front();
    EXPECT_EQ(impresion_pdf::paginasPdf(pdf), 1);
    const std::string texto = impresion_pdf::textoPdf(pdf);
    EXPECT_NE(texto.find("9,99"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Nerea"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("1.234,56"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Hoja 1"), std::string::npos) << texto;   // the background's own text
    EXPECT_EQ(impresion_pdf::guardarPng(pdf, "documento-zev-cargado", 1, 1).size(), 1u);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
}

} // namespace
