// The computed-values step and the barcode data file of a declaration.
#include "entorno_salidas.h"
#include "external/cls_pdf.h"
#include "platform/files.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "print-module/salidas/fichero_pdf.h"
#include "records/linea_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using kovel::CollectionPtr;
using kovel::Value;
using salidas_prueba::Entorno;

namespace {

// A model object whose file map holds the tax number of the declaration
// and, for each entity, the entity's number.
class ModeloPrueba : public salidas::ModeloSalidas {
public:
    // Lower case on purpose: the paper run's conversion turns it to upper case, so the expected
    // records show whether it took place. Its nine characters fill the NIF field exactly.
    std::string nif = "a1234567b";
    std::int32_t entidades = 0;
    bool booObtenerMAC_FIC(const CollectionPtr&, const CollectionPtr& mapa) override
    {
        mapa->clear();
        // The key matches the layout's CONTADOR column: the NIF row has '1' and gets K_1, just as
        // the ENT row has '2' and gets K_2.
        mapa->add(Value(nif), "K_1");
        return true;
    }
    bool booObtenerMAC_IMP(const CollectionPtr&, const CollectionPtr&) override { return true; }
    std::int32_t lngTotEntidades() override { return entidades; }
    bool booObtenerMAC_FIC_Ent(std::int32_t i, const CollectionPtr&, const CollectionPtr& mapa) override
    {
        // The map may come in still holding the number of the entity before, so K_2 is taken out
        // first. K_1 is left alone. Entity 3 gives "ent3", which fills the four characters of ENT.
        if (mapa->contains("K_2"))
            mapa->remove("K_2");
        mapa->add(Value("ent" + std::to_string(i)), "K_2");
        return true;
    }
};

// Gives each test a fresh environment, model and barcode generator, with the layouts of 303 and
// 353 in place. Members are destroyed in reverse order, so e, declared first, outlives the others.
class FicheroPDF : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A PDFIVA record is 6 + 9 = 15 characters and a PDF353 record 6 + 4 = 10. The 353 table
        // starts as a copy of the 303 one because the group return opens with a PDFIVA record too,
        // before one PDF353 record for each entity.
        kovel::testing::run(*e.db,
                            "CREATE TABLE MI_FORMATO_PDF_303 (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO "
                            "TEXT, VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, "
                            "CONTADOR TEXT, LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO TEXT);"
                            "INSERT INTO MI_FORMATO_PDF_303 VALUES "
                            "('PDFIVA', 1, 'TIPO', 'TXT', 'PDFIVA', '', '', '', '', '0', 6, 'S', 'N'),"
                            "('PDFIVA', 2, 'NIF', 'TXT', '', '', '', '', '', '1', 9, 'N', 'N');"
                            "CREATE TABLE MI_FORMATO_PDF_353 AS SELECT * FROM MI_FORMATO_PDF_303;"
                            "INSERT INTO MI_FORMATO_PDF_353 VALUES "
                            "('PDF353', 1, 'TIPO', 'TXT', 'PDF353', '', '', '', '', '0', 6, 'S', 'N'),"
                            "('PDF353', 2, 'ENT', 'TXT', '', '', '', '', '', '2', 4, 'N', 'N');");
        // The context keeps a plain pointer, so the model has to live as long as the context is
        // used. A test changes modelo's fields afterwards and the step sees the change.
        e.ctx.objDeclaracion = &modelo;
        pdf.booBorrarBMPsCreados(true);
    }

    // The copy of the last barcode data file, as the run's end writes it.
    std::string zevpdf() const
    {
        // The result is ignored on purpose: the path comes back even when nothing was copied, so a
        // test can check that the file is absent. The call takes no context, so what it copies
        // comes from state kept outside this fixture.
        salidas::booGuardarCopiaZEVPDF();
        return e.carpeta / "ZEVPDF.TXT";
    }

    Entorno e;
    ModeloPrueba modelo;
    clsPDF pdf;
    CollectionPtr registros = kovel::Collection::create();
};

TEST_F(FicheroPDF, APaperReturnGetsHostBytesAndOneImage)
{
    ASSERT_TRUE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, pdf, registros, "303"));
    ASSERT_EQ(registros->count(), 1);
    // On paper the record is stored as a bytes object. The internet run stores plain text, which
    // the group test reads with toText.
    auto bytes = registros->item("1").objectAs<kovel::registros::LineaBytes>();
    ASSERT_TRUE(bytes);
    // The 6 characters of the record type and the 9 of the tax number, with no separator. The
    // upper case comes from the conversion double.
    EXPECT_EQ(bytes->bytes, "PDFIVAA1234567B");
    // The copy holds the data file: no line end after the last record.
    EXPECT_EQ(kovel::testing::readFile(zevpdf()), "PDFIVAA1234567B");
    struct stat st {};
    ASSERT_EQ(stat(zevpdf().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(pdf.intFormato(), 32);
    EXPECT_EQ(pdf.intNum_Maximo_Bloques(), 1);
    const std::string imagen = e.texto("OTROS", "PDF_BMP_01");
    EXPECT_TRUE(std::filesystem::exists(imagen)) << imagen;
    // One block is the limit for this model, so the second image property stays empty.
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_02"), "");
    // The temporary data file went at once.
    EXPECT_FALSE(std::filesystem::exists(pdf.strNF_Origen()));
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST_F(FicheroPDF, TheGroupReturnWritesOneRecordPerEntity)
{
    modelo.entidades = 3;
    ASSERT_TRUE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, true, pdf, registros, "353"));
    // One PDFIVA record and three of PDF353, under the keys "1" to "4": entity 3 is therefore
    // record 4.
    ASSERT_EQ(registros->count(), 4);
    EXPECT_EQ(registros->item("1").toText(), "PDFIVAa1234567b");   // internet run: as built
    EXPECT_EQ(registros->item("4").toText(), "PDF353ent3");
    // CR LF goes between records and not after the last, so three line ends for four records.
    EXPECT_EQ(kovel::testing::readFile(zevpdf()), "PDFIVAa1234567b\r\nPDF353ent1\r\nPDF353ent2\r\nPDF353ent3");
    // 353 has settings of its own: format 40 and up to two blocks, against 32 and one for 303.
    EXPECT_EQ(pdf.intFormato(), 40);
    EXPECT_EQ(pdf.intNum_Maximo_Bloques(), 2);
}

TEST_F(FicheroPDF, AModelNotHandledWritesNothing)
{
    EXPECT_FALSE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, pdf, registros, "304"));
    // Exactly one box: the step reports the model itself and stops there, without a second message
    // from further on.
    ASSERT_EQ(e.cajas.boxes().size(), 1u);
    EXPECT_EQ(e.cajas.boxes()[0].title, "Obtener fichero PDF");
    EXPECT_EQ(e.cajas.boxes()[0].text, "Modelo no tratado:304");
    EXPECT_FALSE(std::filesystem::exists(zevpdf()));
}

TEST_F(FicheroPDF, ARefusedOrEmptyRecordNeverReachesTheBarcode)
{
    // A text in a number field: the record processor places zeros and says so.
    kovel::testing::run(*e.db, "UPDATE MI_FORMATO_PDF_303 SET TIPO_DATO = 'NUM' WHERE NOMBRE = 'NIF'");
    // The record is built with zeros in place of the text, yet the step must still fail: a record
    // the processor complained about may not become a barcode.
    EXPECT_FALSE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, pdf, registros, "303"));
    EXPECT_FALSE(std::filesystem::exists(zevpdf()));
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_01"), "");

    // The second case needs its own environment: the layout in e was changed above, and a separate
    // folder keeps one case's files from being taken for the other's.
    Entorno f;
    ModeloPrueba m;
    f.ctx.objDeclaracion = &m;
    // An empty string is how the conversion tells that it failed, so the step has to refuse it
    // though the record itself was built well.
    f.ctx.servicios.strConvertirSiHost = [](std::string&) { return std::string(); };   // conversion failed
    kovel::testing::run(*f.db, "CREATE TABLE MI_FORMATO_PDF_303 (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, "
                               "TIPO_DATO TEXT, VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, "
                               "TIPO_VISOR TEXT, CONTADOR TEXT, LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO TEXT);"
                               "INSERT INTO MI_FORMATO_PDF_303 VALUES "
                               "('PDFIVA', 1, 'NIF', 'TXT', '', '', '', '', '', '1', 9, 'N', 'N');");
    clsPDF otro;
    CollectionPtr r = kovel::Collection::create();
    EXPECT_FALSE(salidas::booObtenerFicheroPDF(f.ctx, f.colValores, false, otro, r, "303"));
    // Called directly because zevpdf() looks in the folder of e, not in that of f.
    salidas::booGuardarCopiaZEVPDF();
    EXPECT_FALSE(std::filesystem::exists(f.carpeta / "ZEVPDF.TXT"));
}

// A model whose file map is empty (nothing to build a record from).
class ModeloSinMapa : public salidas::ModeloSalidas {
public:
    // Returns true with an empty map, so the failure under test comes from the missing data and
    // not from a refused call. The entity methods are left to the base class.
    bool booObtenerMAC_FIC(const CollectionPtr&, const CollectionPtr& mapa) override
    {
        mapa->clear();
        return true;
    }
    bool booObtenerMAC_IMP(const CollectionPtr&, const CollectionPtr&) override { return true; }
};

TEST_F(FicheroPDF, AnEmptyRecordFailsTheStep)
{
    // Each row: a record the processor builds empty. Internet runs take the
    // record as built and paper runs go through a host conversion that never
    // comes back empty here, so only the empty record can stop the step.
    struct Caso {
        // Added to each check, since all rows run in one loop and the line number alone would not
        // tell which one failed.
        const char* nombre;
        const char* sql;        // run on the layouts before the step
        bool sinMapa;           // the model's file map is empty
        const char* modelo;
        std::int32_t entidades;
        bool internet;
        // Null means the step must fail without any box.
        const char* caja;       // the processor's own box, if it shows one
    };
    const Caso casos[] = {
        {"empty map, internet", "", true, "303", 0, true, "Intenta generar un registro del tipo 'PDFIVA' sin datos."},
        {"empty map, paper", "", true, "303", 0, false, "Intenta generar un registro del tipo 'PDFIVA' sin datos."},
        {"no PDFIVA layout", "DELETE FROM MI_FORMATO_PDF_303 WHERE TIPO_REG = 'PDFIVA'", false, "303", 0, true,
         "No se encuentra el formato 'PDFIVA'."},
        {"no PDF353 layout for the entities", "DELETE FROM MI_FORMATO_PDF_353 WHERE TIPO_REG = 'PDF353'", false, "353",
         2, false, "No se encuentra el formato 'PDF353'."},
        // A layout of no width: the processor builds the empty record without
        // a word, so only the step's own test stops it.
        {"record of no width, internet", "UPDATE MI_FORMATO_PDF_303 SET LONGITUD = 0 WHERE TIPO_REG = 'PDFIVA'", false,
         "303", 0, true, nullptr},
        {"record of no width, paper", "UPDATE MI_FORMATO_PDF_303 SET LONGITUD = 0 WHERE TIPO_REG = 'PDFIVA'", false,
         "303", 0, false, nullptr},
    };
    for (const auto& c : casos) {
        // A new environment for each row, because the row's SQL alters the layouts and would
        // otherwise affect the rows after it.
        Entorno f;
        // The OTRO layout is never asked for. It keeps the table from being empty once the PDFIVA
        // rows are deleted, so that case meets a missing format and not an empty table. The 353
        // table copies it too.
        kovel::testing::run(*f.db, "CREATE TABLE MI_FORMATO_PDF_303 (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, "
                                   "TIPO_DATO TEXT, VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, "
                                   "TIPO_VISOR TEXT, CONTADOR TEXT, LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO "
                                   "TEXT);"
                                   "INSERT INTO MI_FORMATO_PDF_303 VALUES "
                                   "('PDFIVA', 1, 'TIPO', 'TXT', 'PDFIVA', '', '', '', '', '0', 6, 'S', 'N'),"
                                   "('PDFIVA', 2, 'NIF', 'TXT', '', '', '', '', '', '1', 9, 'N', 'N'),"
                                   "('OTRO', 1, 'TIPO', 'TXT', 'OTRO', '', '', '', '', '0', 4, 'S', 'N');"
                                   "CREATE TABLE MI_FORMATO_PDF_353 AS SELECT * FROM MI_FORMATO_PDF_303;"
                                   "INSERT INTO MI_FORMATO_PDF_353 VALUES "
                                   "('PDF353', 1, 'TIPO', 'TXT', 'PDF353', '', '', '', '', '0', 6, 'S', 'N'),"
                                   "('PDF353', 2, 'ENT', 'TXT', '', '', '', '', '', '2', 4, 'N', 'N');");
        if (*c.sql)
            kovel::testing::run(*f.db, c.sql);
        // Both models are declared in the loop body so that the one chosen outlives the step's use
        // of its pointer.
        ModeloPrueba conMapa;
        conMapa.entidades = c.entidades;
        ModeloSinMapa sinMapa;
        // The two classes are siblings, so one pointer is cast to the base to give the conditional
        // a common type.
        f.ctx.objDeclaracion = c.sinMapa ? static_cast<salidas::ModeloSalidas*>(&sinMapa) : &conMapa;
        // An empty record would come back as "H". A step that tested just the converted text would
        // take it for good data, so the paper rows show that the record is tested before
        // conversion.
        f.ctx.servicios.strConvertirSiHost = [](std::string& t) { return "H" + t; };
        // A marker value: if it is still there at the end, the step neither set a new image nor
        // cleared the old one.
        f.poner("OTROS", "PDF_BMP_01", Value("anterior"));
        clsPDF generador;
        CollectionPtr r = kovel::Collection::create();
        EXPECT_FALSE(salidas::booObtenerFicheroPDF(f.ctx, f.colValores, c.internet, generador, r, c.modelo))
            << c.nombre;
        salidas::booGuardarCopiaZEVPDF();
        EXPECT_FALSE(std::filesystem::exists(f.carpeta / "ZEVPDF.TXT")) << c.nombre;
        EXPECT_FALSE(generador.booIniciado()) << c.nombre;   // the generator was never reached
        EXPECT_EQ(f.texto("OTROS", "PDF_BMP_01"), "anterior") << c.nombre;
        // Names the record that must be missing. With two entities the PDFIVA record is built and
        // may be stored as "1", so the first refused one is "2". Without entities it is "1"
        // itself.
        EXPECT_FALSE(r->contains(c.entidades > 0 ? "2" : "1")) << c.nombre;
        if (!c.caja) {
            EXPECT_TRUE(f.cajas.boxes().empty()) << c.nombre;
            continue;
        }
        // Guards the call to back(), which is undefined on an empty list. A failure here ends the
        // whole test, so the rows that follow would not run.
        ASSERT_FALSE(f.cajas.boxes().empty()) << c.nombre;
        // The last box is compared, so others shown before it do not matter.
        EXPECT_EQ(f.cajas.boxes().back().text, c.caja) << c.nombre;
    }
}

TEST_F(FicheroPDF, DataBeyondTheBlockLimitPrintTheFormWithoutNewImages)
{
    // Text that does not compress: more than one symbol of 32 rows.
    std::string ruido;
    // A fixed seed gives the same text on each run. Unsigned arithmetic wraps by definition, so
    // the product may overflow. The upper bits, modulo 26, pick a letter from A to Z, which the
    // upper-case conversion leaves as it is.
    unsigned x = 12345;
    for (int i = 0; i < 2500; ++i) {
        x = x * 1103515245u + 12345u;
        ruido += static_cast<char>('A' + (x >> 16) % 26);
    }
    // The field must be as wide as the text. With the record type in front the record has 2506
    // characters.
    kovel::testing::run(*e.db, "UPDATE MI_FORMATO_PDF_303 SET LONGITUD = 2500 WHERE NOMBRE = 'NIF'");
    modelo.nif = ruido;
    e.poner("OTROS", "PDF_BMP_01", Value("anterior"));
    // Too much data is not a failure of the step: it returns true so the form can still be
    // printed. The error stays in the generator, the earlier image property is kept, and the data
    // file is there to be copied.
    EXPECT_TRUE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, pdf, registros, "303"));
    EXPECT_EQ(pdf.intError(), 30);
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_01"), "anterior");
    EXPECT_TRUE(std::filesystem::exists(zevpdf()));
}

TEST_F(FicheroPDF, ComputedValuesRunTheirStepsInOrderUntilOneFails)
{
    // Both doubles write to this list, so it shows which services ran and in what order.
    std::vector<std::string> orden;
    e.ctx.servicios.booObtenerCalculadosXML = [&](const CollectionPtr&, const std::string&) {
        orden.push_back("xml");
        return false;
    };
    e.ctx.servicios.booObtenerFormaPagoXML = [&](const CollectionPtr&, const std::string&) {
        orden.push_back("pago");
        return true;
    };
    // Internet run: both internet values run even when the first fails, and
    // the headings of 391 are then skipped.
    e.poner("DEC_391", "EPIGRAFE_2", Value("1722"));
    // The step returns false though the second service succeeded: a later success does not hide
    // the first failure.
    EXPECT_FALSE(salidas::booObtenerValoresCalculados(e.ctx, e.colValores, true, false, "391"));
    EXPECT_EQ(orden, (std::vector<std::string>{"xml", "pago"}));
    EXPECT_EQ(e.texto("DEC_391", "EPI_SEC_2"), "");
    // The seal is filled in even though the step as a whole fails.
    EXPECT_EQ(e.texto("OTROS", "SELLODIGITAL"), "ZEV 100720ABC");

    // The paper case uses a new environment, whose service doubles all succeed and whose
    // properties have not been touched by the failed run above.
    Entorno p;
    p.poner("DEC_391", "EPIGRAFE_2", Value("1722"));
    EXPECT_TRUE(salidas::booObtenerValoresCalculados(p.ctx, p.colValores, false, false, "391"));
    // Now the headings are worked out: the section of "1722" is its first character, "1". In the
    // failed run above the same input left the property empty.
    EXPECT_EQ(p.texto("DEC_391", "EPI_SEC_2"), "1");
    EXPECT_EQ(p.texto("OTROS", "PDF_TIPO_ENTRADA"), "D");
}

} // namespace
