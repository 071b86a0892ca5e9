// The output steps' rows of the read database: the barcode layouts hold
// each model's records within its blocks, every field finds its property,
// and the texts the steps ask for are there in both languages.
#include "common/zeg_bas.h"
#include "external/cls_pdf.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "print-module/salidas/fichero_pdf.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <random>

using kovel::CollectionPtr;
using kovel::Value;

namespace {

struct Campo {
    std::string nombre, tipo, contador, objeto, propiedad;
    long longitud = 0;
};

std::vector<Campo> campos(const std::shared_ptr<kovel::db::Database>& db, const std::string& tabla,
                          const std::string& tipo)
{
    std::vector<Campo> r;
    const CollectionPtr filas = ZEG_BAS::colConsultaDAO(
        db, "SELECT * FROM " + tabla + " WHERE TIPO_REG = '" + tipo + "' ORDER BY ORDEN", 0, "", false, false, false);
    if (!filas)
        return r;
    for (const auto& e : *filas) {
        const auto f = e.value.objectAs<kovel::Collection>();
        r.push_back({f->item("NOMBRE").toText(), f->item("TIPO_DATO").toText(), f->item("CONTADOR").toText(),
                     f->item("OBJETO").toText(), f->item("PROPIEDAD").toText(),
                     static_cast<long>(kovel::leadingNumber(f->item("LONGITUD").toText()))});
    }
    return r;
}

// A file map of a full return: every field filled to its width (texts with
// words, numbers with random digits, which do not compress) and the given
// number of boxes, each an amount of up to 999,999,999.99 with its sign.
CollectionPtr mapaMaximo(const std::vector<Campo>& cs, std::mt19937& azar, long casillas)
{
    const auto texto = [&](long n, bool digitos) {
        static const std::string palabras = "CONSTRUCCIONES Y REFORMAS DEL NORTE SOCIEDAD LIMITADA LABORAL ";
        std::string s;
        for (long i = 0; i < n; ++i)
            s += digitos ? char('0' + azar() % 10) : palabras[(i + azar() % 3) % palabras.size()];
        return s;
    };
    auto mapa = kovel::Collection::create();
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const Campo& c = cs[i];
        if (c.contador == "TAB") {
            auto tabla = kovel::Collection::create();
            const long filas = static_cast<long>(kovel::leadingNumber(c.tipo));
            for (long f = 1; f <= std::min(filas, casillas); ++f) {
                auto fila = kovel::Collection::create();
                fila->add(Value(std::to_string(f)), "PARTIDA");
                fila->add(Value("-" + texto(11, true)), "VALOR");
                tabla->add(fila);
            }
            mapa->add(tabla, c.nombre);
        } else if (c.nombre == "FACTURAS_EMI" || c.nombre == "FACTURAS_REC") {
            // The invoice books as the print module writes them: twelve rows
            // of a series and its first and last numbers, the rest blank.
            std::string libros;
            for (int fila = 0; fila < 12; ++fila)
                libros += texto(8, false) + texto(16, true);
            libros.resize(static_cast<std::size_t>(c.longitud), ' ');
            mapa->add(Value(libros), "K_" + c.contador);
        } else if (c.contador != "0" && !c.contador.empty()) {
            const bool numero = kovel::text::ucase(c.tipo).rfind("NUM", 0) == 0;
            mapa->add(Value(texto(c.longitud, numero)), "K_" + c.contador);
        }
    }
    return mapa;
}

TEST(DatosSalidas, EveryBarcodeFieldFindsItsPropertyAndEveryLayoutLoads)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    kovel::testing::RecordingMessageBoxes cajas;
    for (const char* modelo : {"303", "310", "322", "353", "390", "391"}) {
        const salidas::FormatoPDF* f = salidas::formatoPDF(modelo);
        ASSERT_TRUE(f);
        kovel::registros::clsProcesadorFicheros p;
        EXPECT_TRUE(p.booFormatos_Cargar(db, f->strTabla)) << f->strTabla;
        const auto cs = campos(db, f->strTabla, "PDFIVA");
        EXPECT_FALSE(cs.empty()) << f->strTabla;
        for (const auto& c : cs) {
            if (c.objeto.empty())
                continue;
            const auto n = kovel::testing::scalar(*db, "SELECT COUNT(*) FROM MI_OBJETOS WHERE OBJETO = '" + c.objeto +
                                                           "' AND CAMPO = '" + c.propiedad + "' AND CONTADOR = " +
                                                           c.contador);
            EXPECT_EQ(n.toText(), "1") << f->strTabla << "." << c.nombre << " -> " << c.objeto << "." << c.propiedad;
        }
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosSalidas, EachModelsRecordsAtTheirWidestFitItsBlocks)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::mt19937 azar(47);
    // The boxes a full return of each model fills, and a group of 19
    // entities (the dominant one included: a main page and an annex).
    const std::pair<const char*, long> modelos[] = {{"303", 60}, {"310", 20}, {"322", 60},
                                                    {"353", 20}, {"390", 98}, {"391", 20}};
    for (const auto& [modelo, casillas] : modelos) {
        const salidas::FormatoPDF* f = salidas::formatoPDF(modelo);
        kovel::registros::clsProcesadorFicheros p;
        ASSERT_TRUE(p.booFormatos_Cargar(db, f->strTabla));
        auto registros = kovel::Collection::create();
        auto avisos = kovel::Collection::create();
        const std::string principal = p.strMAC_FTO("PDFIVA", mapaMaximo(campos(db, f->strTabla, "PDFIVA"), azar, casillas), avisos);
        EXPECT_FALSE(principal.empty()) << modelo;
        registros->add(Value(principal));
        if (std::string(modelo) == "353")
            for (int i = 0; i < 19; ++i)
                registros->add(
                    Value(p.strMAC_FTO("PDF353", mapaMaximo(campos(db, f->strTabla, "PDF353"), azar, 0), avisos)));
        EXPECT_TRUE(avisos->empty()) << modelo << ": " << (avisos->empty() ? "" : avisos->item(1).toText());
        const std::string fichero = carpeta / (std::string(modelo) + ".TXT");
        ASSERT_TRUE(p.booCOL_FTX(fichero, registros, true));
        clsPDF pdf;
        pdf.intNum_Maximo_Bloques(f->intMaximoBloques);
        pdf.intFormato(f->intFormato);
        pdf.strNF_Origen(fichero);
        bool rc = true;
        EXPECT_TRUE(pdf.booGenerar(rc)) << modelo << ": error " << pdf.intError() << ", "
                                        << principal.size() << " characters";
    }
}

} // namespace


namespace {

long numero(const std::shared_ptr<kovel::db::Database>& db, const std::string& sql)
{
    return static_cast<long>(kovel::leadingNumber(kovel::testing::scalar(*db, sql).toText()));
}

TEST(DatosSalidas, EveryBoxOfTheBoxTablesHasItsPlaceInTheBarcodeAndOnTheForm)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const char* modelo : {"303", "310", "322", "353", "390", "391"}) {
        SCOPED_TRACE(modelo);
        const std::string m = std::string("'") + modelo + "'";
        // The barcode's box table has a row for every box a return can carry
        // in it: texts, the headings among them, never go there (the
        // headings travel in fields of their own).
        long casillas = 0;
        for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"})
            casillas = std::max(casillas, numero(db, std::string("SELECT COUNT(*) FROM ") + tabla +
                                                         " b JOIN MI_OBJETOS o ON o.OBJETO = IFNULL(NULLIF(TRIM("
                                                         "b.MI_OBJETO), ''), b.OBJETO) AND o.CAMPO = IFNULL(NULLIF("
                                                         "TRIM(b.MI_PROPIEDAD), ''), b.PROPIEDAD) WHERE b.MODELO = " +
                                                         m + " AND UPPER(o.TIPO) <> 'STR'"));
        // A 390 holds more boxes than its barcode's blocks can take: the
        // barcode carries its first 98 and marks a return of more as an
        // excess (MR_EXC_PART); the form and the internet file carry all.
        if (std::string(modelo) == "390")
            casillas = 98;
        EXPECT_GT(casillas, 0);
        const salidas::FormatoPDF* f = salidas::formatoPDF(modelo);
        EXPECT_GE(numero(db, std::string("SELECT TIPO_DATO FROM ") + f->strTabla +
                                 " WHERE TIPO_REG = 'PDFIVA' AND CONTADOR = 'TAB'"),
                  casillas);
        // Every box of both editions prints on a page of the model's document;
        // a simplified-regime heading box (the whole key EPIGRAFE_n) as the
        // heading's code EPI_COD_n, which the screen shows there, and its
        // section EPI_SEC_n.
        const std::string propiedad = "IFNULL(NULLIF(TRIM(b.MI_PROPIEDAD), ''), b.PROPIEDAD)";
        const std::string epigrafe =
            "b.MODELO IN ('310', '391') AND UPPER(" + propiedad + ") LIKE 'EPIGRAFE!_%' ESCAPE '!'";
        for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
            const auto sin = kovel::testing::scalar(
                *db, std::string("SELECT GROUP_CONCAT(b.PARTIDA) FROM ") + tabla +
                         " b JOIN MI_OBJETOS o ON o.OBJETO = IFNULL(NULLIF(TRIM(b.MI_OBJETO), ''), b.OBJETO) AND "
                         "o.CAMPO IN (SELECT CASE WHEN " + epigrafe + " THEN p || SUBSTR(" + propiedad +
                         ", 10) ELSE " + propiedad + " END FROM (SELECT 'EPI_COD_' AS p UNION ALL SELECT 'EPI_SEC_')) "
                         "WHERE b.MODELO = " +
                         m + " AND NOT EXISTS (SELECT 1 FROM MI_DEFIMP_CAMPOS c WHERE c.ID_DOCUMENTO = " + m +
                         " AND c.CONTADORPARTIDA = o.CONTADOR)");
            EXPECT_EQ(sin.toText(), "") << tabla;
            EXPECT_EQ(numero(db, std::string("SELECT COUNT(*) FROM ") + tabla + " b WHERE b.MODELO = " + m +
                                     " AND NOT EXISTS (SELECT 1 FROM MI_OBJETOS o WHERE o.OBJETO = "
                                     "IFNULL(NULLIF(TRIM(b.MI_OBJETO), ''), b.OBJETO) AND o.CAMPO = "
                                     "IFNULL(NULLIF(TRIM(b.MI_PROPIEDAD), ''), b.PROPIEDAD))"),
                      0)
                << tabla << ": a box whose property the print module does not define";
        }
        // Every page carries both marks; the first page both barcode pictures.
        EXPECT_EQ(numero(db, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = " + m +
                                 " AND (UPPER(MARCAS) NOT LIKE '%NET=%' OR UPPER(MARCAS) NOT LIKE '%GRP=%')"),
                  0);
        EXPECT_EQ(numero(db, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS c JOIN MI_OBJETOS o ON o.CONTADOR = "
                             "c.CONTADORPARTIDA WHERE c.ID_DOCUMENTO = " + m +
                                 " AND o.OBJETO = 'OTROS' AND o.CAMPO IN ('PDF_BMP_01', 'PDF_BMP_02') AND "
                                 "UPPER(c.TIPO) = 'B'"),
                  2);
        // A model with a newer form tags its pages by edition, both kinds.
        const bool dosEdiciones =
            numero(db, "SELECT COUNT(*) FROM MODELO_PARTIDAS WHERE MODELO = " + m) > 0 &&
            numero(db, "SELECT COUNT(*) FROM MODELO_PARTIDAS_AUX WHERE MODELO = " + m) > 0;
        for (const char* tag : {"ANTERIOR", "NUEVO"})
            EXPECT_EQ(numero(db, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = " + m +
                                     " AND UPPER(TAG) = '" + tag + "'") > 0,
                      dosEdiciones)
                << tag;
    }
    // The group's list pages: the main page and its continuation, never an
    // annex page "A" (the page walk would print it as an ordinary page).
    EXPECT_EQ(numero(db, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = '353' AND UPPER(ANEXO) = 'A'"),
              0);
    EXPECT_EQ(kovel::testing::scalar(*db, "SELECT NUM_LINEAS FROM MI_DEFIMP_LISTAS WHERE ID_DOCUMENTO = '353' AND "
                                          "ID_LISTA = 'ENTIDADESREGESP'")
                  .toText(),
              "18");
    EXPECT_EQ(kovel::testing::scalar(*db, "SELECT p.ANEXO || '/' || p.VITAL || '/' || UPPER(p.MARCAS) FROM "
                                          "MI_DEFIMP_PAGINAS p JOIN MI_DEFIMP_LISTAS l ON l.ID_PAGINA = p.ID_PAGINA "
                                          "WHERE l.ID_LISTA = 'ANEXOENTIDADES'")
                  .toText(),
              "S/N/NET=S,GRP=S");
}

TEST(DatosSalidas, TheTextsTheOutputsAskForAreThereInBothLanguages)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const char* codigo : {"212", "213", "292", "380", "381"}) {
        EXPECT_EQ(numero(db, std::string("SELECT COUNT(*) FROM MI_MENSAJES WHERE CODIGO = '") + codigo +
                                 "' AND TIPO = 'MEN' AND TRIM(DES_CAS) <> '' AND TRIM(DES_EUS) <> ''"),
                  1)
            << codigo;
    }
}

} // namespace
