// A filled-in form's field list, converted into a page-record file with its
// definition files, printed through the engine on the "PDF" printer over
// test backgrounds: each value on its own page.
#include "apoyo_pdf.h"
#include "impresion_prueba.h"

#include "platform/testing/scratch_folder.h"
#include "printing/conversor_formatos.h"
#include "printing/gui/impresora_qt.h"
#include "printing/salidas_impresion.h"
#include "printing/procesador_doc.h"
#include "printing/procesador_impresion.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Follows three form values from a field list to the printed sheet: the conversion joins them to
// small definition files and writes a page-record file, the engine prints that file as one PDF
// job, and the text of each page is read back separately. The setup also puts the backgrounds in
// the library's version folder, which the test makes its working folder while printing.
class FormularioXrpPdf : public impresion_pdf::ImpresionPdf {
protected:
    void SetUp() override
    {
        ImpresionPdf::SetUp();
        impresion_pdf::copiarFondos(carpeta / "WMF/AB/R2");
    }
};

TEST_F(FormularioXrpPdf, EachValuePrintsOnItsPage)
{
    const std::string xrp = carpeta.write("f.xrp", "<FIELDS><FIELD NAME=\"NIF\"><VALUE>12345678Z</VALUE></FIELD>"
                                                   "<FIELD NAME=\"NOMBRE\"><VALUE>Ana Etxeberria</VALUE></FIELD>"
                                                   "<FIELD NAME=\"CUOTA\"><VALUE>4321</VALUE></FIELD></FIELDS>");
    const std::string docs = carpeta.write("DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\n");
    const std::string pags =
        carpeta.write("PAGS.TXT", "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                                  "M303;P1;PRU2.SVG;PRU2.SVG;Primera;Lehena;1;V\r\n"
                                  "M303;P2;PRU4.SVG;PRU4.SVG;Segunda;Bigarrena;2;V\r\n");
    // CONTADORPARTIDA ties a cell to the CONTADOR of a field below: CUOTA has 3, and 3 stands on
    // P2, so 4321 belongs on the second sheet and the other two values on the first.
    const std::string cpos =
        carpeta.write("CPOS.TXT", "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM;ALINEACION\r\n"
                                  "M303;P1;1500;2000;T;1;12;I\r\nM303;P1;1500;3000;T;2;20;I\r\n"
                                  "M303;P2;1500;2000;T;3;8;I\r\n");
    const std::string fxml = carpeta.write(
        "FXML.TXT", "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP303;1;NIF;N\r\nRP303;2;NOMBRE;N\r\nRP303;3;CUOTA;N\r\n");
    clsConversorFormatos conversor;
    kovel::CollectionPtr aFichero, errores;
    std::string rim = carpeta / "formulario.rim";
    // Starts true so that the check after the conversion proves the call cleared it.
    bool falta = true;
    ASSERT_TRUE(conversor.booXRP_to_RIM(xrp, docs, pags, cpos, fxml, rim, "AB", "R2", "M303", "C", true, aFichero,
                                        errores, falta));
    EXPECT_FALSE(falta);

    auto copia = copiaFichero();
    // Drops boxes shown so far, so the later check for none speaks of the printing alone.
    cajas.clear();
    copia->strImpresora("PDF");
    // The records name their backgrounds by file name only: printed from a
    // page-record file with no picture folder, they are found in the working
    // folder, here the library's version folder.
    const auto antes = std::filesystem::current_path();
    std::filesystem::current_path(carpeta / "WMF/AB/R2");
    // The result is kept and checked only after the working folder is put back, because that
    // folder is shared by the whole process and later tests would inherit it.
    const bool impreso = copia->booImprimir_DocFichero(rim, "PDF", false);
    std::filesystem::current_path(antes);
    EXPECT_TRUE(impreso)
        << kovel::testing::readFile(rim) << "|" << (cajas.boxes().empty() ? std::string() : cajas.boxes().front().title + ": " + cajas.boxes().front().text) << "|" << (B_PRINTER::FalloDocumento() ? B_PRINTER::FalloDocumento()->strDestino : "");
    // The output lists a PDF only once its job has ended, so this must come before the list is
    // read. A single file then shows that both pages went into one job.
    copia->FinImpresionDocFichero();
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const std::string pdf = salida->colFicherosPdf().front();
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    ASSERT_EQ(impresion_pdf::paginasPdf(pdf), 2);
    // Text is taken one page at a time, since the whole file's text would not show a value printed
    // on the wrong sheet.
    const std::string primera =
        impresion_pdf::ejecutar("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const std::string segunda =
        impresion_pdf::ejecutar("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_NE(primera.find("12345678Z"), std::string::npos) << primera;
    EXPECT_NE(primera.find("Ana Etxeberria"), std::string::npos) << primera;
    EXPECT_EQ(primera.find("4321"), std::string::npos);
    EXPECT_NE(segunda.find("4321"), std::string::npos) << segunda;
    // One picture per page is expected, so this also shows that both sheets can be rendered.
    EXPECT_EQ(impresion_pdf::guardarPng(pdf, "formulario-xrp", 1, 2).size(), 2u);
}

} // namespace
