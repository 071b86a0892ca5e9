// Model 390 on returns built in memory: the paper refusals, who may report
// agriculture special-regime operations, the invoice books, the territory
// shares and the result, each on a clean annual return changed where the
// rule looks; and the box count its file map carries.
#include "declaraciones_prueba.h"

#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/modelos/interruptor_desarrollo.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using modelos::prueba::Declaracion;
using modelos::prueba::limpia390;
using modelos::prueba::y;
using CodigosModelo390 = std::vector<std::string>;

// One row of a case table: a change applied to an otherwise clean annual return, and the findings
// that validation must then report.
struct CasoModelo390 {
    const char* nombre;
    bool booInternet;
    // Receives the return after it has been built clean, so a case states only what differs; an
    // empty lambda leaves it as it is.
    std::function<void(Declaracion&)> cambiar;
    // Holds one entry per finding, so a rule that reports twice is listed twice, as with 169 GRV
    // in the invoice books. An empty list means the return must pass without findings.
    CodigosModelo390 esperados;
};

// Runs each case twice, with the flag off and on, and expects the same findings both times. A rule
// that began to depend on the flag would fail here under the "(nuevos)" trace.
void comprobarModelo390(const std::vector<CasoModelo390>& p_casos)
{
    for (const CasoModelo390& c : p_casos) {
        // The flag of the newer forms changes nothing for this model.
        for (bool nuevos : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (nuevos ? " (nuevos)" : ""));
            // Built inside the inner loop so that the second pass starts from a clean return too;
            // sharing one would apply the change twice to the same data.
            Declaracion d = limpia390(c.booInternet);
            c.cambiar(d);
            modelos::prueba::comprobarValidacion(d, nuevos, c.esperados);
        }
    }
}

class Modelo390 : public ::testing::Test {
protected:
    // The development configuration outlives the test that sets it, so it is restored here.
    // GoogleTest runs this even after a fatal assertion, which keeps a switch from leaking into
    // later tests.
    void TearDown() override { modelos::restablecerConfiguracionDesarrollo(); }
};

// Has the signature of a case change, so tables can name it directly or combine it through y(). It
// leaves the result of the clean return alone, which is enough to raise 455 GRV.
void grupo(Declaracion& d) { d.texto("DECLARANTE", "NUM_GRP", "0123/2010"); }
// Also clears the result, which removes 455 GRV and leaves the paper refusal 454 GRV to be seen on
// its own.
void resultadoCero(Declaracion& d)
{
    grupo(d);
    d.importe("DEC_390", "RES", "0");
}

TEST_F(Modelo390, LaDeclaracionLimpiaNoTieneHallazgos)
{
    // The baseline for the other tables: since the clean return has no findings by internet or on
    // paper, whatever another case reports comes from its own change.
    comprobarModelo390({{"internet", true, [](Declaracion&) {}, {}}, {"papel", false, [](Declaracion&) {}, {}}});
}

TEST_F(Modelo390, MiembroDeGrupoYDevolucionMensual)
{
    // Two group rules act independently: 454 depends on paper and 455 on a result other than zero,
    // so a paper return with a result reports both. The RDM mark is refused on paper only.
    comprobarModelo390({
        {"grupo por internet con resultado cero", true, resultadoCero, {}},
        {"grupo en papel con resultado cero", false, resultadoCero, {"454 GRV"}},
        {"grupo por internet con resultado", true, grupo, {"455 GRV"}},
        {"grupo en papel con resultado", false, grupo, {"454 GRV", "455 GRV"}},
        {"RDM en papel", false, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); }, {"458 GRV"}},
        {"RDM por internet", true, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); }, {}},
    });

    // Must stay alive until the second table has run, because the configuration set below points
    // at this folder.
    kovel::testing::ScratchFolder carpeta;
    carpeta.write("TORMIK09.INI", "[Configuracion]\nIMPRESIONGRUPO=S\n");
    // Set only after the first table, which needs the paper refusal of groups still in force.
    modelos::fijarConfiguracionDesarrollo({carpeta.path(), carpeta.path()});
    comprobarModelo390({
        {"grupo en papel con el interruptor", false, resultadoCero, {}},
        // The monthly-refund refusal has no switch.
        {"RDM en papel con el interruptor", false, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); },
         {"458 GRV"}},
    });
}

TEST_F(Modelo390, OperacionesDelRegimenEspecialAgrario)
{
    // Builds a change that sets the declarant and an agricultural amount together. The lambda
    // copies the pointers, not the text, so callers must pass strings that outlive it, such as
    // literals.
    auto agraria = [](const char* nif, const char* nombre) {
        return [=](Declaracion& d) {
            d.texto("DECLARANTE", "NIF", nif).texto("DECLARANTE", "NOMBRE", nombre);
            d.importe("DEC_390", "OE_RE_AGR", "500");
        };
    };
    // Only the NIF beginning with A is refused among those given the amount of 500. The last case
    // keeps that NIF and drops the amount, showing that the declarant alone does not raise 175.
    comprobarModelo390({
        {"persona fisica", true, agraria("12345678Z", "GARCIA LOPEZ ANA"), {}},
        {"comunidad de bienes", true, agraria("E12345674", "COMUNIDAD"), {}},
        {"asociacion", true, agraria("G12345674", "ASOCIACION"), {}},
        {"sociedad anonima", true, agraria("A58818501", "EMPRESA"), {"175 GRV"}},
        {"sociedad anonima sin operaciones agrarias", true,
         [](Declaracion& d) { d.texto("DECLARANTE", "NIF", "A58818501").texto("DECLARANTE", "NOMBRE", "EMPRESA"); },
         {}},
    });
}

// One row of a book: series, first and last number.
std::function<void(Declaracion&)> fila(const char* libro, int n, const char* serie, std::int32_t inicio,
                                       std::int32_t fin)
{
    return [=](Declaracion& d) {
        // Room for two digits and the terminator, so row 2 becomes "02" and the property
        // EMI_SERIE_02. A row number of 100 would be cut to "10" and name another row.
        char sufijo[3];
        std::snprintf(sufijo, sizeof sufijo, "%02d", n);
        d.texto("FACTURAS", std::string(libro) + "_SERIE_" + sufijo, serie);
        d.entero("FACTURAS", std::string(libro) + "_INICIO_" + sufijo, inicio);
        d.entero("FACTURAS", std::string(libro) + "_FIN_" + sufijo, fin);
    };
}

TEST_F(Modelo390, LibrosDeFacturas)
{
    // Checking stops at the first row that fails: the repeated "B" in row 7 hides the bad numbers
    // in row 8. Within a row both numbers are still judged, hence two 169 findings for 1000000000,
    // while 999999999 passes. Nine blanks give 166, not the length finding 167. An earlier
    // finding, even the group's 455, also keeps the REC book from being read.
    comprobarModelo390({
        {"serie repetida en las filas 2 y 7, sin mas", true,
         y({fila("EMI", 2, "B", 1, 10), fila("EMI", 7, "B", 0, 0), fila("EMI", 8, "", 5, 0)}), {"165 GRV"}},
        {"series que solo difieren en mayusculas", true, y({fila("EMI", 2, "b", 1, 10), fila("EMI", 3, "B", 1, 10)}),
         {}},
        {"serie de 8 caracteres", true, fila("EMI", 2, "ABCDEFGH", 1, 10), {}},
        {"serie de 9 caracteres", true, fila("EMI", 2, "ABCDEFGHI", 1, 10), {"167 GRV"}},
        {"serie en blanco con numeros", true, fila("EMI", 2, "         ", 5, 10), {"166 GRV"}},
        {"primero mayor que el ultimo, y las filas siguientes no se miran", true,
         y({fila("EMI", 3, "C", 10, 5), fila("EMI", 4, "", 3, 0)}), {"170 GRV"}},
        {"primero cero", true, fila("EMI", 2, "B", 0, 5), {"168 GRV"}},
        {"numeros por encima del maximo", true, fila("EMI", 2, "B", 1000000000, 1000000000), {"169 GRV", "169 GRV"}},
        {"numeros en el maximo", true, fila("EMI", 2, "B", 999999999, 999999999), {}},
        {"el libro de recibidas", true, fila("REC", 5, "Z", 0, 5), {"168 GRV"}},
        {"un fallo en emitidas deja sin mirar las recibidas", true,
         y({fila("EMI", 2, "B", 0, 5), fila("REC", 5, "Z", 0, 5)}), {"168 GRV"}},
        {"un fallo anterior deja sin mirar las recibidas", true,
         y({grupo, fila("REC", 5, "Z", 0, 5)}), {"455 GRV"}},
    });
}

TEST_F(Modelo390, PorcentajesDeLosTerritorios)
{
    // Takes the value as text, so that shares such as 100.0001 and 99.99 are written exactly as
    // the case needs them.
    auto por = [](const char* p, const char* v) { return [=](Declaracion& d) { d.importe("DEC_390", p, v); }; };
    // Each share is paired with its volume, and 400 is reported once per territory where one lacks
    // the other: 60 and 40 without volumes give it twice. The total is judged separately: 60 + 40
    // passes, while 99.99 gives 158 even with a volume present.
    comprobarModelo390({
        {"todos los porcentajes a cero", true, y({por("POR_NORV", "0"), por("POR_TOT", "0")}), {"158 GRV"}},
        {"100,0001 en el territorio", true, y({por("POR_NORV", "100.0001"), por("VOL_OPER_NV", "1000")}),
         {"152 GRV", "158 GRV"}},
        // Only exactly 100 needs no volume.
        {"100,0001 sin volumen", true, por("POR_NORV", "100.0001"), {"152 GRV", "400 GRV", "158 GRV"}},
        {"volumen sin porcentaje en otro territorio", true, por("VOL_OPER_ZE", "500"), {"400 GRV"}},
        {"reparto sin volumen en ninguno", true, y({por("POR_NORV", "60"), por("POR_ZELT", "40")}),
         {"400 GRV", "400 GRV"}},
        {"reparto con volumenes", true,
         y({por("POR_NORV", "60"), por("VOL_OPER_NV", "600"), por("POR_ZELT", "40"), por("VOL_OPER_ZE", "400")}), {}},
        {"la suma no llega a 100", true, y({por("POR_NORV", "99.99"), por("VOL_OPER_NV", "1")}), {"158 GRV"}},
    });
}

TEST_F(Modelo390, Resultado)
{
    auto imp = [](const char* p, const char* v) { return [=](Declaracion& d) { d.importe("DEC_390", p, v); }; };
    // A consistent refund: the amounts to pay are cleared along with setting RES to -1600, since a
    // negative result beside a payment would raise 155 instead. Used alone it still reports 412,
    // as it sets no account.
    auto devolucion = y({imp("A_ING", "0"), imp("TOT_DT", "0"), imp("AC_RES_ING", "0"), imp("RES", "-1600"),
                         imp("A_DEV", "1600")});
    // Several cases lean on the clean return's payment of 1600: an AC_ING_ANT equal to it passes,
    // and 1600.01 gives 427. AUT_COMP must be marked in those cases, because without it even 10 is
    // refused with 403. The same mark lifts 155 from a negative result with a payment.
    comprobarModelo390({
        {"devolver con deuda cuenta como ingreso", true, imp("A_DEV", "100"), {}},
        {"compensar y devolver", true, y({devolucion, imp("A_COMP", "100")}), {"157 GRV", "412 GRV"}},
        {"devolucion sin cuenta", true, devolucion, {"412 GRV"}},
        {"devolucion con cuenta de ceros", true,
         y({devolucion,
            [](Declaracion& d) {
                // Fills all four parts of the account, showing that zeros count the same as no
                // account at all.
                for (const char* p : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"}) d.texto("DECLARANTE", p, "0000");
            }}),
         {"412 GRV"}},
        {"diferencia y porcentaje sin cuota", true, y({imp("CTA_NORV", "0"), imp("CTA_DIF", "0")}), {"151 AVI"}},
        {"cuota mayor que la diferencia", true, y({imp("CTA_NORV", "-1700"), imp("CTA_DIF", "-1700")}), {"233 GRV"}},
        {"diferencia de cuotas incoherente", true, imp("CTA_COMP", "1600"), {"153 GRV"}},
        {"resultado positivo sin ingreso", true, imp("A_ING", "0"), {"154 AVI"}},
        {"resultado negativo con ingreso", true, imp("RES", "-1600"), {"155 GRV"}},
        {"resultado negativo con ingreso en complementaria", true,
         y({imp("RES", "-1600"), [](Declaracion& d) { d.marca("DEC_390", "AUT_COMP", true); }}), {}},
        {"ingresado antes sin complementaria", true, imp("AC_ING_ANT", "10"), {"403 GRV"}},
        {"ingresado antes igual al ingreso", true,
         y({imp("AC_ING_ANT", "1600"), [](Declaracion& d) { d.marca("DEC_390", "AUT_COMP", true); }}), {}},
        {"ingresado antes un centimo mas", true,
         y({imp("AC_ING_ANT", "1600.01"), [](Declaracion& d) { d.marca("DEC_390", "AUT_COMP", true); }}),
         {"427 GRV"}},
        {"ingreso sin resultado a ingresar", true, imp("AC_RES_ING", "0"), {"404 GRV"}},
    });
}

// The box count of the file map: a read database whose 390 amounts carry
// box numbers, so that the box table holds as many boxes as amounts given.
class Modelo390Partidas : public ::testing::Test {
protected:
    // Runs once for the suite, so the database is built and loaded a single time and its objects
    // are shared by every map.
    static void SetUpTestSuite()
    {
        s_carpeta = new kovel::testing::ScratchFolder;
        // Each amount row gets as its box number the count of amount rows up to and including its
        // own ROWID, so the third gets 3. The numbers therefore run from 1 without gaps, which
        // mapa relies on to fill exactly n boxes.
        const std::string ruta = kovel::testing::buildReadDatabase(
            *s_carpeta / "KOVELR09.MDB", {},
            "UPDATE MI_OBJETOS SET PARTIDA = (SELECT COUNT(*) FROM MI_OBJETOS m WHERE m.OBJETO = 'DEC_390' "
            "AND m.TIPO = 'CUR' AND m.ROWID <= MI_OBJETOS.ROWID) WHERE OBJETO = 'DEC_390' AND TIPO = 'CUR';");
        s_objetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(s_objetos->booCargarGestorObjetos(kovel::testing::openOrFail(ruta, false, true), "MI_OBJETOS"));
    }
    static void TearDownTestSuite()
    {
        // The objects are released before the folder, which holds the database they were loaded
        // from.
        s_objetos.reset();
        delete s_carpeta;
    }

    // The file map of a return with amounts in its first n boxes.
    kovel::CollectionPtr mapa(int n)
    {
        // In place before the map is built, so that a message raised on the way is recorded and
        // fails the check on titles below.
        kovel::testing::RecordingMessageBoxes cajas;
        Declaracion d("390", true, s_objetos);
        auto nombres = kovel::Collection::create();
        s_objetos->ObtenerListaPropiedades("DEC_390", nombres);
        for (const auto& e : *nombres) {
            const std::string nombre = e.value.toText();
            const std::int32_t partida = s_objetos->lngPartida("DEC_390", nombre);
            // The lower bound leaves out properties without a positive box number; the upper one
            // stops at n because numbering is consecutive.
            if (partida >= 1 && partida <= n) d.importe("DEC_390", nombre, "1");
        }
        auto colMapa = kovel::Collection::create();
        EXPECT_TRUE(d.objeto().booObtenerMAC_FIC(d.valores(), colMapa));
        // Confirms the setup as well as the map: with fewer than n amounts in the database, the
        // count would fall short here.
        EXPECT_EQ(colMapa->collection("TABLA_PARTIDAS")->count(), n);
        EXPECT_EQ(cajas.titles(), std::vector<std::string>());
        return colMapa;
    }
    // The map is keyed by the property's counter, so a counter of 12 gives "K_12". Looking it up
    // by name keeps the tests free of fixed positions.
    std::string clave(const char* p_strPropiedad)
    {
        return "K_" + std::to_string(s_objetos->lngContador("DEC_390", p_strPropiedad));
    }

    static kovel::testing::ScratchFolder* s_carpeta;
    static std::shared_ptr<clsgestorObjetos> s_objetos;
};

kovel::testing::ScratchFolder* Modelo390Partidas::s_carpeta = nullptr;
std::shared_ptr<clsgestorObjetos> Modelo390Partidas::s_objetos;

TEST_F(Modelo390Partidas, NoventaYNuevePartidasLlevanLaMarca)
{
    // The two sides of the limit: with 98 boxes the count is given and the mark stays empty, with
    // 99 the mark becomes "X" and the count is still given.
    for (int n : {98, 99}) {
        SCOPED_TRACE(n);
        auto m = mapa(n);
        EXPECT_EQ(m->item(clave("NUM_PART_INF")), kovel::Value(std::int32_t(n)));
        EXPECT_EQ(m->item(clave("MR_EXC_PART")), kovel::Value(std::string(n == 99 ? "X" : "")));
    }
}

} // namespace
