// The heading tables as the build generates them in the read database: the
// shipped catalogue loads for the fiscal year in force with every simplified
// heading defined, every code fits the tables that refer to it, and the four
// lists of simplified headings run.
#include "catalogo_fixture.h"

#include "common/zeg_bas.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <set>

namespace kovel::epigrafes {
namespace {

const std::shared_ptr<db::Database>& baseLectura()
{
    static const std::shared_ptr<db::Database> dtb = testing::openBuilt("KOVELR09.MDB");
    return dtb;
}

// The rows of a query as lists of texts; a failure fails the test.
std::vector<std::vector<std::string>> filas(const std::string& sql)
{
    std::vector<std::vector<std::string>> resultado;
    const CollectionPtr c = ZEG_BAS::colConsultaDAO(baseLectura(), sql, 0, "", true, false, false);
    EXPECT_NE(c, nullptr) << sql;
    if (!c) return resultado;
    for (const Collection::Entry& fila : *c) {
        std::vector<std::string> campos;
        for (const Collection::Entry& campo : *fila.value.objectAs<Collection>()) campos.push_back(campo.value.toText());
        resultado.push_back(campos);
    }
    return resultado;
}

TEST(DatosReferencia, ShippedCatalogueLoadsWithEveryHeadingDefinedFor2010)
{
    testing::RecordingMessageBoxes cajas;
    prueba::CarpetaDatos carpeta;
    ASSERT_NE(baseLectura(), nullptr);
    clsControlEpigrafes catalogo(clsControlEpigrafes::kRevisionLibreriaIVA);
    EXPECT_TRUE(catalogo.booCargar(baseLectura(), 2010));
    EXPECT_TRUE(cajas.boxes().empty());
    // The SAMPLE extensions of 45300, 69190 and 72200 (lista_epigrafes_especiales_muestra.sql) carry module
    // rows of their own beside their heading's, so the listing names them as defined twice; an
    // installation's official catalogue replaces them. Every other heading is defined once.
    std::vector<std::string> esperadas;
    for (const char* sub : {"1453001", "1453002", "1691901", "1722001"})
        for (const char* modelo : {"310", "391"}) {
            esperadas.push_back(std::string("Epígrafe mal definido: ") + std::string(sub).substr(0, 6));
            esperadas.push_back(std::string(" - Subepigrafe: ") + sub + ". Duplicidad de definición en el modelo " + modelo);
        }
    EXPECT_EQ(carpeta.validacion(), esperadas);

    // The headings the program treats by name.
    for (const char* agricola : {"006910", "006920", "006930", "006940", "106950"}) {
        EXPECT_TRUE(catalogo.booSimplificadoAgricola(agricola)) << agricola;
        EXPECT_NE(catalogo.colDefinicionEP5_310(std::string(agricola).substr(1), 2010, "1"), nullptr) << agricola;
        EXPECT_NE(catalogo.colDefinicionEP5_391(std::string(agricola).substr(1), 2010, "0"), nullptr) << agricola;
    }
    for (const char* especial : {"145300", "168320", "169190", "172200"})
        EXPECT_TRUE(catalogo.booValidacionMI_EpiSimNoAgricola("310", 2010, especial, "4")) << especial;
    bool agricola = true, noAgricola = true;
    EXPECT_TRUE(catalogo.booEpigrafePrincipalSimplificado("000000", agricola, noAgricola));
    const CollectionPtr grupo = catalogo.colDefinicionEP5_310("68320", 2010, "1");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->item("EPI6").toText(), "168320");
    EXPECT_TRUE(grupo->collection("DEFINICIONES")->contains("EPI1683200"));
    EXPECT_TRUE(grupo->collection("DEFINICIONES")->contains("EPI1683201"));
}

TEST(DatosReferencia, CodesFitTheTablesThatReferToThem)
{
    testing::RecordingMessageBoxes cajas;
    std::set<std::string> secciones;
    for (const auto& f : filas("SELECT CODIGO FROM LISTA_SECCIONES")) secciones.insert(f[0]);
    for (const auto& f : filas("SELECT CODIGO FROM LISTA_SECCIONES_SIMPLIFICADOS"))
        EXPECT_TRUE(secciones.count(f[0])) << f[0];

    std::set<std::string> epigrafes, simplificados;
    for (const auto& f : filas("SELECT CODIGO, MARCA_SIMP, MARCA_SIMP_AGR FROM LISTA_EPIGRAFES")) {
        ASSERT_EQ(text::len(f[0]), 6) << f[0];
        EXPECT_TRUE(secciones.count(f[0].substr(0, 1))) << f[0];
        epigrafes.insert(f[0]);
        if (text::ucaseTrim(f[1]) == "X" || text::ucaseTrim(f[2]) == "X") simplificados.insert(f[0].substr(1));
    }
    EXPECT_TRUE(epigrafes.count("000000"));

    // The five-character list holds exactly the simplified headings.
    std::set<std::string> lista;
    for (const auto& f : filas("SELECT CODIGO FROM LISTA_EPIGRAFES_SIMPLIFICADOS")) {
        EXPECT_EQ(text::len(f[0]), 5) << f[0];
        lista.insert(f[0]);
    }
    EXPECT_EQ(lista, simplificados);

    // A subheading's code is its heading followed by its extension.
    for (const auto& f : filas("SELECT EPI6, CODIGO, EPIGRAFE, EXTENSION FROM LISTA_EPIGRAFES_ESPECIALES")) {
        EXPECT_TRUE(epigrafes.count(f[0])) << f[1];
        EXPECT_EQ(f[1], f[0] + f[3]);
        EXPECT_EQ(f[2], f[0].substr(1));
        EXPECT_EQ(text::len(f[3]), 1) << f[1];
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosReferencia, ListsOfSimplifiedHeadingsRun)
{
    testing::RecordingMessageBoxes cajas;
    const auto codigos = [](const std::string& vista) {
        std::vector<std::string> c;
        for (const auto& f : filas("SELECT * FROM " + vista)) {
            EXPECT_GE(f.size(), 3u) << vista;
            EXPECT_EQ(text::len(f[0]), 5) << vista;
            EXPECT_FALSE(f[1].empty()) << vista;
            EXPECT_FALSE(f[2].empty()) << vista;
            c.push_back(f[0]);
        }
        return c;
    };
    // The agricultural headings of section 0 and the SAMPLE one of section 1.
    EXPECT_EQ(codigos("LST_EPIG_SIMP_AGR"),
              (std::vector<std::string>{"06910", "06920", "06930", "06940", "06950"}));
    const std::vector<std::string> noAgricolas{"45300", "68320", "69190", "72200"};
    EXPECT_EQ(codigos("LST_EPIG_SIMP_NO_AGR_391"), noAgricolas);
    EXPECT_EQ(codigos("LST_EPIG_SIMP_NO_AGR_310"), noAgricolas);
    // The sample module values give 69190 and 72200 a commission module.
    EXPECT_EQ(codigos("LST_EPIG_SIMP_NO_AGR_310_COM"), (std::vector<std::string>{"69190", "72200"}));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosReferencia, CommissionListTakesTheHeadingsWhoseDefinitionNamesAModule)
{
    testing::RecordingMessageBoxes cajas;
    testing::ScratchFolder carpeta;
    const std::string ruta = testing::buildReadDatabase(
        carpeta / "KOVELR09.MDB", {},
        "UPDATE EPIG_310 SET MARCA_COMIS = NULL;"
        "UPDATE EPIG_310 SET MARCA_COMIS = 1 WHERE EPIGRAFE = '1683201' AND EJERCICIO = '2009';"
        "UPDATE EPIG_310 SET MARCA_COMIS = 0 WHERE EPIGRAFE = '145300'");
    const std::shared_ptr<db::Database> dtb = testing::openOrFail(ruta, false, true);
    const CollectionPtr c = ZEG_BAS::colConsultaDAO(dtb, "SELECT * FROM LST_EPIG_SIMP_NO_AGR_310_COM", 0, "", true,
                                                    false, false);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->count(), 1);
    EXPECT_EQ(c->collection(1)->item("CODIGO").toText(), "68320");
    dtb->close();
}

} // namespace
} // namespace kovel::epigrafes
