// Test support of the simplified-regime calculations (see
// simplificado_prueba.h).
#include "simplificado_prueba.h"

#include "vat/estado_iva.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

namespace simplificado_prueba {

namespace {

// Heading rows of the tests. 310: 99001 six modules at 1.234 then 1 (all
// at 100 %), 99002 the same with module 6 at 50 %, 99003 one module of 125
// with a correction mark, 99004 a commission in module 3, 99005 a "-" row
// and a period-2 row, 99006 a lower-case mark, 99007 "1.2345" in modules 1
// and 2, 99008 a Null module 1, 99101 an agricultural index of 0.125 at
// 50 %; 06910 is given an index of its own for 2009. 391: 99001 modules of
// 100 and 50 at 20 %, 99002 the same at 20 and 10 %, 99003 as 99001 with a
// correction mark (modules 3 to 7 worth nothing at the same percentage, as
// a row defines every module), 99101 an agricultural index of 0.020 and its special
// subheading "A".
constexpr const char* kFilas = R"SQL(
INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE) VALUES ('199101', 'Cultivo de prueba', 'Proba-laborantza');
INSERT INTO LISTA_EPIGRAFES_ESPECIALES (EPI6, CODIGO, EPIGRAFE, EXTENSION, DESCRIC, DESCRIE)
VALUES ('199101', '199101A', '99101', 'A', 'Cultivo especial A', 'A laborantza berezia');
INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, MOD2, MOD3, MOD4, MOD5, MOD6,
                      PORC1, PORC2, PORC3, PORC4, PORC5, PORC6, MARCA_CORR, MARCA_COMIS) VALUES
 ('2009', '-', '199001', '1.234', '1', '1', '1', '1', '1', '100', '100', '100', '100', '100', '100', NULL, NULL),
 ('2009', '-', '199002', '1.234', '1', '1', '1', '1', '1', '100', '100', '100', '100', '100', '50', NULL, NULL),
 ('2009', '-', '199003', '125', NULL, NULL, NULL, NULL, NULL, '100', NULL, NULL, NULL, NULL, NULL, 'X', NULL),
 ('2009', '-', '199004', NULL, NULL, '0.05', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3),
 ('2009', '-', '199005', '1', NULL, NULL, NULL, NULL, NULL, '100', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('2009', '2', '199005', '2', NULL, NULL, NULL, NULL, NULL, '100', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('2009', '-', '199006', '1', NULL, NULL, NULL, NULL, NULL, '100', NULL, NULL, NULL, NULL, NULL, 'x', NULL),
 ('2009', '-', '199007', '1.2345', '1.2345', NULL, NULL, NULL, NULL, '1.2345', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('2009', '-', '199008', NULL, NULL, NULL, NULL, NULL, NULL, '100', NULL, NULL, NULL, NULL, NULL, NULL, 1),
 ('2009', '-', '199101', '0.125', NULL, NULL, NULL, NULL, NULL, '50', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('2009', '-', '199101A', '0.25', NULL, NULL, NULL, NULL, NULL, '10', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE EPIG_310 SET MOD1 = '0.5', PORC1 = '10' WHERE EPIGRAFE = '006910' AND EJERCICIO = '2009';
INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, MOD2, PORC1, PORC2, PORC3, PORC4, PORC5, PORC6, PORC7,
                      MARCA_CORR) VALUES
 ('2009', '-', '199001', '100', '50', '20', '20', '20', '20', '20', '20', '20', NULL),
 ('2009', '-', '199002', '100', '50', '20', '10', '10', '10', '10', '10', '10', NULL),
 ('2009', '-', '199003', '100', '50', '20', '20', '20', '20', '20', '20', '20', 'X'),
 ('2009', '-', '199101', '0.020', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('2009', '-', '199101A', '0.030', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO LISTA_TEMPORADA_310 (CODIGO, TXT_CAS, TXT_EUS, MARCA_PDF) VALUES (91, 'Prueba', 'Proba', 5);
INSERT INTO LISTA_TEMPORADA_391 (CODIGO, TXT_CAS, TXT_EUS, MARCA_PDF, IND_CORR) VALUES
 (91, 'Temporada 91', '91 denboraldia', 7, '0.6'),
 (92, 'Temporada 92', '92 denboraldia', 8, '1.25');
)SQL";

std::shared_ptr<clsInterfazAlmacDAO36> lecturaPrueba()
{
    static kovel::testing::ScratchFolder carpeta;
    static const std::shared_ptr<clsInterfazAlmacDAO36> idl = [] {
        const std::string ruta = kovel::testing::copyOfReadDatabase(carpeta);
        {
            auto base = kovel::testing::openOrFail(ruta);
            kovel::testing::run(*base, kFilas);
        }
        auto i = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(i->booConectar(ruta, false, true));
        return i;
    }();
    return idl;
}

CollectionPtr entrada(const std::string& codigo, const std::string& cas, const std::string& eus)
{
    auto e = Collection::create();
    e->add(Value(codigo), "CODIGO");
    e->add(Value(cas), "DES_CAS");
    e->add(Value(eus), "DES_EUS");
    return e;
}

} // namespace

void Simplificado::SetUp()
{
    Motor::SetUp();
    auto& e = estadoIVA();
    e.IDL = lecturaPrueba();
    e.colEpigrafes = Collection::create();
    e.colEpigrafes->add(entrada("006910", "Agrícola 06910", "06910 nekazaritza"));
    e.colEpigrafes->add(entrada("199101", "Cultivo de prueba", "Proba-laborantza"));
    e.colEpigrafes->add(entrada("145300", "Epígrafe 45300", "45300 epigrafea"));
}

CollectionPtr Simplificado::nueva(const std::string& modelo)
{
    auto datos = nuevaDeclaracion(modelo);
    poner(datos, {{"DECLARACION", "EJERCICIO", "2009"}, {"DECLARACION", "PERIODO", modelo == "391" ? "0" : "1"}});
    return datos;
}

void Simplificado::probarSimp(std::vector<Caso> casos, const std::function<void(const CollectionPtr&)>& calculo)
{
    for (auto& c : casos)
        c.entrada.insert(c.entrada.begin(), {{"DECLARACION", "EJERCICIO", "2009"},
                                             {"DECLARACION", "PERIODO", c.modelo == "391" ? "0" : "1"}});
    probar(casos, calculo);
}

} // namespace simplificado_prueba
