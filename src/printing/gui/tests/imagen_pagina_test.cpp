// Recorded pages drawn into a picture for the preview, and the lookup of
// their backgrounds.
#include "apoyo_pdf.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/gui/imagen_pagina.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScratchFolder;
using ::testing::ElementsAre;
namespace fi = B_FUN_IMAGEN;

namespace {

// Shared ground for the page-picture tests: a scratch folder holding the backgrounds, a document's
// property list and one page with three fields. The test framework builds a new fixture for each
// test, so a test may delete the folder or change the page's properties without touching the
// others.
class ImagenPagina : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The backgrounds under <WMF>/<code>/<version>, in lower case on disk.
        impresion_pdf::copiarFondos(carpeta / "wmf/tormik09/v0103");
        doc = fi::colDefinicionRegistroDOC();
        fi::strPropiedadObjeto(doc.get(), "CODIGO_APLICACION", "tormik09");
        fi::strPropiedadObjeto(doc.get(), "VERSION_APLICACION", "V0103");
        pagina = fi::colNuevaPagina();
        fi::strPropiedadPagina(pagina.get(), "COD_PAGINA", "PRU1_C");
        // A path from another machine, which cannot be found here, so the lookup has to fall back
        // on the folder of page pictures.
        fi::strPropiedadPagina(pagina.get(), "PREIMPRESO_WMF", "C:\\OTRA\\MAQUINA\\pru1_c.svg");
        fi::AgregarCampo(*pagina, 1000, 1000, "AB#", "TXT", "1001", "1", 0, "", "", "", "", "");
        fi::AgregarCampo(*pagina, 1000, 2000, "GRIS", "mbo ", "1002", "2", 0, "", "", "", "", "");
        // The picture is missing on purpose; the drawing test below still expects no box for it.
        fi::AgregarCampo(*pagina, 3000, 3000, carpeta / "no-esta.png", "BMP", "1003", "3", 0, "", "", "", "", "");
    }

    // Dark pixels inside a rectangle given in twips.
    static int oscuros(const QImage& img, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        // At 96 dots per inch a pixel is 1440 / 96 = 15 twips. Both ends count, and the picture's
        // edge cuts the range: 1000 to 1095 covers columns 66 to 73.
        for (int y = y0 / 15; y <= y1 / 15 && y < img.height(); ++y)
            for (int x = x0 / 15; x <= x1 / 15 && x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    ++n;
        return n;
    }

    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    fi::ListaPropiedadesPtr doc;
    fi::PaginaRegistroPtr pagina;
};

TEST_F(ImagenPagina, TheBackgroundIsFoundUnderTheFolderOfPagePicturesWithoutCase)
{
    std::string ruta;
    EXPECT_EQ(fi::strSubRutaFicheroImagen(doc.get(), pagina.get()), "TORMIK09\\V0103\\PRU1_C.SVG");
    ASSERT_TRUE(fi::booObtenerPreimpreso(doc.get(), pagina.get(), carpeta / "wmf", ruta, false));
    EXPECT_EQ(ruta, carpeta / "wmf/tormik09/v0103/pru1_c.svg");
    // The recorded file wins where it exists, unless only the folder counts.
    const std::string propia = carpeta.write("propia.svg", "<svg/>");
    fi::strPropiedadPagina(pagina.get(), "PREIMPRESO_WMF", propia);
    ASSERT_TRUE(fi::booObtenerPreimpreso(doc.get(), pagina.get(), carpeta / "wmf", ruta, false));
    EXPECT_EQ(ruta, propia);
    // With only the folder counting, the existing propia.svg no longer helps. The path left by the
    // call before must also be cleared, as the next line checks.
    EXPECT_FALSE(fi::booObtenerPreimpreso(doc.get(), pagina.get(), carpeta / "wmf", ruta, true));
    EXPECT_TRUE(ruta.empty());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ImagenPagina, APageIsDrawnAt96DotsWithItsFieldsAtTheirTwips)
{
    QImage img;
    ASSERT_TRUE(fi::booCargarImpresoEnPictureBox(img, doc.get(), "", pagina.get(), carpeta / "wmf", "", false));
    // 11906 by 16838 twips is an A4 sheet, so about 793 by 1122 pixels; the margin of 1 leaves
    // room for rounding.
    EXPECT_NEAR(img.width(), 11906 / 15, 1);
    EXPECT_NEAR(img.height(), 16838 / 15, 1);
    EXPECT_TRUE(cajas.boxes().empty());
    img.save(QString::fromStdString(impresion_pdf::carpetaRevision() + "/imagen-pagina-registrada.png"));
    // A at 1000, B at 1096, the apostrophe for "#" at 1192; tops 40 above y.
    EXPECT_GT(oscuros(img, 1000, 960, 1095, 1171), 0);
    EXPECT_GT(oscuros(img, 1096, 960, 1191, 1171), 0);
    // Three characters of 96 twips from 1000 end at 1288, so a fourth cell would start here and
    // must be blank.
    EXPECT_EQ(oscuros(img, 1288, 960, 1500, 1171), 0);
    EXPECT_EQ(oscuros(img, 1000, 880, 1300, 940), 0);
    // The mark is grey, so nothing dark.
    EXPECT_EQ(oscuros(img, 1000, 1960, 1800, 2300), 0);
    bool gris = false;
    // White has a grey value of 255, so a pixel under 200 with equal red and blue is the mark's
    // ink; one is enough.
    for (int y = 1960 / 15; y < 2300 / 15; ++y)
        for (int x = 1000 / 15; x < 1800 / 15; ++x)
            gris = gris || (qGray(img.pixel(x, y)) < 200 && qRed(img.pixel(x, y)) == qBlue(img.pixel(x, y)));
    EXPECT_TRUE(gris);
}

TEST_F(ImagenPagina, AMissingBackgroundIsToldAndItsSubstituteCarriesANotice)
{
    // With the folder gone, neither the recorded path nor the lookup by folder can give a
    // background.
    std::filesystem::remove_all(carpeta / "wmf");
    QImage img;
    EXPECT_FALSE(fi::booCargarImpresoEnPictureBox(img, doc.get(), "", pagina.get(), carpeta / "wmf", "", false));
    EXPECT_TRUE(img.isNull());
    EXPECT_THAT(cajas.boxes().back().text,
                ::testing::StrEq("No se pudo localizar el preimpreso 'TORMIK09\\V0103\\PRU1_C.SVG'."));
    cajas.clear();
    const std::string sustituta = impresion_pdf::carpetaFondos() + "/PRU2.SVG";
    ASSERT_TRUE(fi::booCargarImpresoEnPictureBox(img, doc.get(), "", pagina.get(), carpeta / "wmf", sustituta, false));
    // The substitute lets the page be drawn, but the missing background is still told once.
    EXPECT_EQ(cajas.boxes().size(), 1u);
    EXPECT_GT(oscuros(img, 10, 0, 3000, 180), 0);   // "Preimpreso no localizado: ..."
    EXPECT_GT(oscuros(img, 1000, 960, 1095, 1171), 0);
    img.save(QString::fromStdString(impresion_pdf::carpetaRevision() + "/imagen-pagina-sustituta.png"));

    // The preview passes the recorded file itself: when it is gone, nothing is drawn.
    cajas.clear();
    // A new picture, because img still holds the page drawn on the substitute and could not show
    // that nothing was drawn.
    QImage otra;
    EXPECT_FALSE(fi::booCargarImpresoEnPictureBox(otra, doc.get(), "C:\\OTRA\\MAQUINA\\pru1_c.svg", pagina.get(), "",
                                                  "", false));
    EXPECT_THAT(cajas.boxes().front().text,
                ::testing::StrEq("No se encuentra la imagen a cargar: 'C:\\OTRA\\MAQUINA\\pru1_c.svg'."));
    EXPECT_TRUE(otra.isNull());
}

} // namespace
