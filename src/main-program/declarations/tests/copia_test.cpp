// Copying and moving a stored return: the values the copy changes by model
// and target, the refund turned into an amount to compensate, the rates of
// the copy's own half of 2010, prorrata rows renumbered, group entities
// carried along, and the source deleted last by a move.
#include "declaraciones_prueba.h"

#include "objects/gestor_objetos.h"
#include "vat/gestor_iva.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_declaraciones;
using ::testing::IsEmpty;

namespace {

// Fixture for copies and moves. Each test stores a source, loads it, copies it and then reads the
// result back from the database, so the checks cover what was saved and not only what the copy
// left in memory.
class Copia : public ConDeclaraciones {
protected:
    // A stored return of the model whose every property has a value, the
    // complementary mark set; loaded again as the list loads it.
    CollectionPtr origen(clsDeclaracion& decl, const std::string& modelo, std::int32_t ejercicio,
                         const std::string& periodo)
    {
        // A separate record creates and saves the return, so that `decl` gets its state from
        // loading alone.
        clsDeclaracion nuevo;
        auto datos = nueva(nuevo, modelo, ejercicio, periodo);
        // This comes before the single assignments below, which replace some of the filled values.
        Rellenar(datos, "DEC_" + modelo, 7);
        if (modelo == "391") {
            // Activities of a listed heading whose calculated supported parts
            // are not 0, so that saving keeps the taxpayer's parts as they are
            // (a stored quota without a calculated part would give them back,
            // and an unlisted agricultural code is cleared with its row).
            for (int n = 1; n <= 5; ++n) {
                asignar(datos, "DEC_391", "EPIGRAFE_" + std::to_string(n), Value("145300"));
                for (int m = 1; m <= 7; ++m)
                    asignar(datos, "DEC_391", "MODULO_" + std::to_string(m) + "_" + std::to_string(n),
                            Value(Importe("1")));
            }
            for (int n = 1; n <= 3; ++n) {
                asignar(datos, "DEC_391", "EPI_ACT_" + std::to_string(n), Value("45300"));
                asignar(datos, "DEC_391", "VOL_INGR_ACT_" + std::to_string(n), Value(Importe("1000")));
                asignar(datos, "DEC_391", "IND_CUOTA_" + std::to_string(n), Value(Importe("0.1")));
            }
        }
        asignar(datos, "DEC_" + modelo, "AUT_COMP", Value("S"));
        // `Rellenar` was only asked to fill the model's object, and this property belongs to the
        // common one. The November cases need it to be other than 0, both to see it cleared and to
        // see it kept.
        if (modelo == "303")
            asignar(datos, "DECLARACION", "ID_REGUL_PRO", Value(Importe("321.09")));
        guardar(nuevo, datos);
        bool bien = false;
        auto cargados = cargar(decl, datos, bien);
        EXPECT_TRUE(bien) << ::testing::PrintToString(cajas());
        return cargados;
    }
    // The stored return of the record's key, freshly loaded.
    CollectionPtr guardada(clsDeclaracion& decl, const CollectionPtr& datos)
    {
        // Loading goes through a record of its own and leaves the caller's alone. The key is taken
        // from `datos`, which a copy moves on to the target: the same call gives the source before
        // a copy and the new return after it.
        clsDeclaracion otra;
        bool bien = false;
        auto cargados = cargar(otra, datos, bien);
        EXPECT_TRUE(bien);
        return cargados;
    }
    void vaciar()
    {
        // For loops over cases: without it the next source or target could find its key taken and
        // get another sequence. The taxpayer's own row in PERSONAS is not touched.
        for (const char* t : {"DEC_353_ENTIDADES", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_322", "DEC_353",
                              "DEC_390", "DEC_391", "LIBROS_FACTURAS", "PRORRATA"})
            ejecutar(std::string("DELETE FROM ") + t);
    }
    static void asignar(const CollectionPtr& datos, const std::string& o, const std::string& p, const Value& v)
    {
        KOVEL_MAIN::objGestorObjetos->AsignarValor(o, p, v, datos->collection(o));
    }
    static std::string txt(const CollectionPtr& datos, const std::string& o, const std::string& p)
    {
        return datos->collection(o)->item(p).toText();
    }
};

// One copy to try; the source is always of 2009. The two lists name values as object and property
// joined by a dot, because they can lie in the common object or in the model's.
struct CasoCopia {
    const char* modelo;
    const char* periodo;
    std::int32_t ejercicioDestino;
    const char* periodoDestino;
    // Passed on to the copy. Since every source has AUT_COMP at S, the stored copy must show N
    // when this is true and S when it is false.
    bool quitarMarca;
    std::vector<std::string> aCero;      // "OBJETO.PROPIEDAD" that become 0
    std::vector<std::string> iguales;    // "OBJETO.PROPIEDAD" kept as stored
};

std::vector<std::string> cuotasUsuario()
{
    // Gives 13 names, two for each of five activities and one for each of three agricultural ones.
    // Both 391 cases use the list, once as cleared and once as kept.
    std::vector<std::string> r;
    for (int i = 1; i <= 5; ++i) {
        r.push_back("DEC_391.USU_CTA_SOP_RS_" + std::to_string(i));
        r.push_back("DEC_391.USU_CTA_MIN_RS_" + std::to_string(i));
    }
    for (int i = 1; i <= 3; ++i)
        r.push_back("DEC_391.USU_CTA_SOP_AG_" + std::to_string(i));
    return r;
}

TEST_F(Copia, EachModelAndTargetChangesExactlyItsValues)
{
    // Most cases come in pairs that differ in one condition. A 303 of November loses its prorrata
    // regularisation when copied to October and keeps it when copied to December; a 391 loses the
    // taxpayer's quotas in another year and keeps them in its own; a 390 loses its earlier results
    // only when the mark is removed.
    const CasoCopia casos[] = {
        {"390", "0", 2008, "0", true, {"DEC_390.AC_ING_ANT", "DEC_390.AC_DEV_ANT"}, {}},
        {"390", "0", 2008, "0", false, {}, {"DEC_390.AC_ING_ANT", "DEC_390.AC_DEV_ANT"}},
        {"310", "2", 2009, "3", true, {"DEC_310.AC_ING_ANT"}, {}},
        {"322", "B", 2009, "D", true, {"DEC_322.RDOS_ANT"}, {"DEC_322.ID_REG_PROR", "DEC_322.RES_REG_AN"}},
        {"322", "D", 2009, "N", false, {"DEC_322.ID_REG_PROR", "DEC_322.RES_REG_AN"}, {"DEC_322.RDOS_ANT"}},
        {"353", "B", 2009, "Y", true, {"DEC_353.INGRESADO_ANTERIOR", "DEC_353.DEVUELTO_ANTERIOR"}, {}},
        {"303", "N", 2009, "O", false, {"DECLARACION.ID_REGUL_PRO", "DEC_303.RSDO_REGUL"}, {}},
        {"303", "N", 2009, "D", false, {}, {"DECLARACION.ID_REGUL_PRO", "DEC_303.RSDO_REGUL"}},
        {"391", "0", 2008, "0", false, cuotasUsuario(), {}},
        {"391", "0", 2009, "0", false, {}, cuotasUsuario()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.periodo + " -> " + std::to_string(c.ejercicioDestino) + " " +
                     c.periodoDestino);
        vaciar();
        clsDeclaracion decl;
        auto datos = origen(decl, c.modelo, 2009, c.periodo);
        // Has to be read before the copy, which changes the key in `datos` and with it what
        // `guardada` finds.
        auto antes = guardada(decl, datos);
        // Only the 303 is copied with S, so the check of the stored RDM below sees both values.
        const std::string rdm = std::string(c.modelo) == "303" ? "S" : "N";
        // The false before the language code asks for a copy; true there would make it a move,
        // which deletes the source.
        ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, c.ejercicioDestino, c.periodoDestino, rdm,
                                                     c.quitarMarca, false, "C"))
            << ::testing::PrintToString(cajas());
        // The record passed in now stands for the copy and no longer for the source.
        EXPECT_EQ(decl.lngEjercicio(), c.ejercicioDestino);
        EXPECT_EQ(decl.strPeriodo(), c.periodoDestino);
        auto despues = guardada(decl, datos);
        EXPECT_EQ(txt(despues, "DECLARACION", "EJERCICIO"), std::to_string(c.ejercicioDestino));
        EXPECT_EQ(txt(despues, "DECLARACION", "PERIODO"), c.periodoDestino);
        EXPECT_EQ(txt(despues, "DECLARACION", "RDM"), rdm);
        EXPECT_FALSE(txt(despues, "DECLARACION", "FEC_INI").empty());
        EXPECT_EQ(txt(despues, "DEC_" + std::string(c.modelo), "AUT_COMP"), c.quitarMarca ? "N" : "S");
        // Splits a name at its dot: "DEC_390.AC_ING_ANT" reads property AC_ING_ANT of the
        // collection DEC_390.
        auto valorDe = [](const CollectionPtr& d, const std::string& nombre) {
            const auto punto = nombre.find('.');
            return d->collection(nombre.substr(0, punto))->item(nombre.substr(punto + 1)).toText();
        };
        for (const auto& p : c.aCero)
            EXPECT_EQ(valorDe(despues, p), "0") << p;
        for (const auto& p : c.iguales) {
            EXPECT_EQ(valorDe(despues, p), valorDe(antes, p)) << p;
            // A value that was 0 from the start would pass as kept without proving anything, so
            // the source must hold something else.
            EXPECT_NE(valorDe(antes, p), "0") << p;
        }
        // The source stays.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES"), "2");
    }
}

TEST_F(Copia, AQuarterAndAMonthGetTheirFirstAndLastDays)
{
    clsDeclaracion decl;
    auto datos = origen(decl, "303", 2009, "1");
    // From a quarter of 2009 to February of 2008, a leap year. The end on the 29th shows that the
    // days are worked out from the target's year and period and not taken over from the source.
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2008, "F", "S", false, false, "C"));
    auto despues = guardada(decl, datos);
    EXPECT_EQ(txt(despues, "DECLARACION", "FEC_INI"), "1/2/2008");
    EXPECT_EQ(txt(despues, "DECLARACION", "FEC_FIN"), "29/2/2008");
}

TEST_F(Copia, ToItsOwnPeriodItKeepsTheMarkAndTakesTheNextSequence)
{
    // Source and target share year and period, so sequence 1 is taken by the source itself and the
    // copy becomes 2 instead of overwriting it.
    clsDeclaracion decl;
    auto datos = origen(decl, "390", 2009, "0");
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2009, "0", "N", false, false, "C"));
    EXPECT_EQ(decl.lngSecuencia(), 2);
    EXPECT_EQ(txt(guardada(decl, datos), "DEC_390", "AUT_COMP"), "S");
    EXPECT_EQ(filas("DEC_390"), 2);
}

TEST_F(Copia, ARefundBecomesAnAmountToCompensateWithoutTheMonthlyRegister)
{
    // Each source is a September return. A 303 gives its notice for both October and December, a
    // 353 only for October, and with the monthly register set to S neither model gives one.
    const struct {
        const char* modelo;
        const char* destino;
        const char* rdm;
        int mensaje;  // 0: no notice
    } casos[] = {
        {"303", "O", "N", 44}, {"303", "D", "N", 44}, {"353", "O", "N", 48},
        {"353", "D", "N", 0},  {"303", "O", "S", 0},  {"353", "O", "S", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.destino + " RDM " + c.rdm);
        clsDeclaracion decl;
        auto datos = origen(decl, c.modelo, 2009, "S");
        // The refund is set after loading and only in memory. The copy has to work from the
        // collection it is given, as the stored source does not have these two values.
        asignar(datos, "DEC_" + std::string(c.modelo), "DEVOLVER", Value(Importe("500.25")));
        asignar(datos, "DEC_" + std::string(c.modelo), "COMPENSAR", Value(Currency{}));
        // Creating, saving and loading the source may have left notices; from here on only those
        // of the copy count.
        m_cajas.clear();
        ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2009, c.destino, c.rdm, false, false, "E"));
        std::vector<std::string> esperadas;
        // Message 45 comes first and the model's own message after the bar. With `mensaje` at 0
        // the list stays empty, and the comparison then demands that there was no notice at all.
        if (c.mensaje)
            esperadas.push_back(KOVEL_MAIN::strObtenerMensaje("PAN", 45, "E") + "|" +
                                KOVEL_MAIN::strObtenerMensaje("PAN", c.mensaje, "E"));
        EXPECT_EQ(cajas(), esperadas);
        vaciar();
    }
}

TEST_F(Copia, AFirstHalfReturnIsComputedWithItsOwnRatesAfterASecondHalfWindow)
{
    clsDeclaracion decl;
    clsDeclaracion nuevo;
    auto datos = nueva(nuevo, "303", 2010, "1");
    // Both bases are filled on purpose. In the first half only the 1000 counts, 16 per cent giving
    // 160; the 2000 at 18 per cent would give 360 and must not enter the total.
    asignar(datos, "DECLARACION", "RG_BI16", Value(Importe("1000")));
    asignar(datos, "DECLARACION", "RG_BI18", Value(Importe("2000")));
    guardar(nuevo, datos);
    bool bien = false;
    auto cargados = cargar(decl, datos, bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(txt(cargados, "DECLARACION", "TOT_CT"), "160");

    // The second-half chain would give another total: the test tells them
    // apart.
    auto prueba = cargar(nuevo, datos, bien);
    // Works on a second loaded collection, so that `cargados` is still unchanged when it is copied
    // below.
    KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(prueba, nullptr, "", Collection::create(), true);
    ASSERT_NE(txt(prueba, "DECLARACION", "TOT_CT"), "160");

    // A second-half window was the last one open.
    KOVEL_MAIN::boo2Semestre2010 = true;
    // The flag is shared by the whole program and still says second half. The copy has to set it
    // from the target period before computing, or the total would not be 160.
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, cargados, 2010, "2", "N", false, false, "C"));
    EXPECT_FALSE(KOVEL_MAIN::boo2Semestre2010);
    EXPECT_EQ(valor("SELECT TOT_CT FROM DECLARACIONES WHERE PERIODO = '2'"), "160");
    EXPECT_EQ(valor("SELECT RG_CT16 FROM DECLARACIONES WHERE PERIODO = '2'"), "160");

    // And a copy into the second half is computed with its rates.
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, cargados, 2010, "3", "N", false, false, "C"));
    EXPECT_TRUE(KOVEL_MAIN::boo2Semestre2010);
    EXPECT_EQ(valor("SELECT RG_CT18 FROM DECLARACIONES WHERE PERIODO = '3'"), "360");
}

// Adds prorrata rows to a stored 390 of 2009, so that each test begins with the same source and
// three rows under it.
class CopiaProrratas : public Copia {
protected:
    void SetUp() override
    {
        datos = origen(decl, "390", 2009, "0");
        // The orders 2, 5 and 9 leave gaps, so renumbering to 1, 2, 3 can be seen. A quote inside
        // a text, a negative amount and a zero check that values survive the copy. The rows go in
        // after the return was loaded, so the copy has to find them in the table.
        const char* filasOrigen[] = {"2, 'A01', 'Primera ''uno''', '1000.5', '800.25', 'G', 80, 'N'",
                                     "5, 'B02', 'Segunda', '2000', '0', 'E', 0, 'S'",
                                     "9, 'C03', 'Tercera', '-3.1', '1', 'G', 33, 'N'"};
        for (const char* f : filasOrigen)
            ejecutar(std::string("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, OBS, IMP_TOT, "
                                 "IMP_DED, TIPO, PORC, MARCA_EXENTA) VALUES ('12345678Z', '2009', 1, ") +
                     f + ")");
    }
    std::string filasDe(const char* ejercicio, int secuencia)
    {
        // Joins the rows into one text. The inner query sorts by ORDEN, and two fixed decimals
        // make 1000.5 and 1000.50 compare equal. IFNULL matters: in SQLite a null makes the whole
        // joined text null, and GROUP_CONCAT would then leave the row out without a sign.
        return valor(std::string("SELECT GROUP_CONCAT(ORDEN || ':' || CNAE || ':' || OBS || ':' || printf('%.2f', IFNULL(IMP_TOT, 0)) "
                                 "|| ':' || printf('%.2f', IFNULL(IMP_DED, 0)) || ':' || TIPO || ':' || IFNULL(PORC, 0) "
                                 "|| ':' || MARCA_EXENTA, '|') FROM (SELECT * "
                                 "FROM PRORRATA WHERE EJERCICIO = '") +
                     ejercicio + "' AND SECUENCIA = " + std::to_string(secuencia) + " ORDER BY ORDEN)");
    }

    // Both are filled by SetUp and stand for the source until a test copies it.
    clsDeclaracion decl;
    CollectionPtr datos;
};

TEST_F(CopiaProrratas, ACopyRenumbersTheRowsAndKeepsTheSource)
{
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2008, "0", "N", false, false, "C"));
    EXPECT_EQ(filasDe("2008", 1), "1:A01:Primera 'uno':1000.50:800.25:G:80:N|2:B02:Segunda:2000.00:0.00:E:0:S|"
                                  "3:C03:Tercera:-3.10:1.00:G:33:N");
    // The source keeps its gaps; only the copy is renumbered.
    EXPECT_EQ(filasDe("2009", 1), "2:A01:Primera 'uno':1000.50:800.25:G:80:N|5:B02:Segunda:2000.00:0.00:E:0:S|"
                                  "9:C03:Tercera:-3.10:1.00:G:33:N");
    EXPECT_EQ(filas("DEC_390"), 2);
}

TEST_F(CopiaProrratas, AMoveDeletesItsSourceLast)
{
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2008, "0", "N", false, true, "C"));
    EXPECT_EQ(filasDe("2008", 1), "1:A01:Primera 'uno':1000.50:800.25:G:80:N|2:B02:Segunda:2000.00:0.00:E:0:S|"
                                  "3:C03:Tercera:-3.10:1.00:G:33:N");
    // Three and not six: the source's rows went with it. The single 2008 in each check below says
    // the same of the other tables.
    EXPECT_EQ(filas("PRORRATA"), 3);
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(EJERCICIO) FROM DECLARACIONES"), "2008");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(EJERCICIO) FROM DEC_390"), "2008");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(EJERCICIO) FROM LIBROS_FACTURAS"), "2008");
}

TEST_F(CopiaProrratas, AFailedProrrataCopyInAMoveLeavesBothReturns)
{
    // The trigger is created after the source rows are in, so it only stops the copy's rows. The
    // new return itself can still be written, which brings about a move that fails halfway.
    ejecutar("CREATE TRIGGER NO_COPIA BEFORE INSERT ON PRORRATA BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2008, "0", "N", false, true, "C"));
    // The source may be deleted only once everything has been copied. After the failure the
    // taxpayer has both years, and no data is lost.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(EJERCICIO) FROM (SELECT EJERCICIO FROM DECLARACIONES ORDER BY 1)"),
              "2008,2009");
    EXPECT_EQ(filasDe("2009", 1).substr(0, 2), "2:");
}

TEST_F(Copia, AMovedReturnIsStoredOnlyUnderItsNewKey)
{
    clsDeclaracion decl;
    auto datos = origen(decl, "303", 2009, "2");
    // Another return already holds sequence 1 of the target period.
    ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
             "('12345678Z', '303', '2009', '3', 1)");
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2009, "3", "N", false, true, "C"));
    EXPECT_EQ(decl.lngSecuencia(), 2);
    // "32" is period 3 followed by sequence 2. One pair alone means that no row is left under the
    // old period and none was written under a passing key.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(PERIODO || SECUENCIA) FROM (SELECT * FROM DEC_303 ORDER BY 1)"), "32");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE PERIODO = '2'"), "0");
    // After a move the two objects differ: the header keeps the sequence the return was loaded
    // with, while DECLARACION has the one it is now stored under.
    EXPECT_EQ(datos->collection("CABECERA")->item("SECUENCIA").toText(), "1");
    EXPECT_EQ(datos->collection("DECLARACION")->item("SECUENCIA").toText(), "2");
}

TEST_F(Copia, AGroupReturnTakesItsEntitiesAlong)
{
    clsDeclaracion nuevo;
    auto inicial = nueva(nuevo, "353", 2009, "B");
    guardar(nuevo, inicial);
    // Inserted after the save and before the load, as an entity that exists only in the table of
    // the group.
    ejecutar("INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF, DOMINANTE, PARTICIP) "
             "VALUES ('12345678Z', '353', '2009', 'B', 1, 'B7777777', 'N', '25')");
    clsDeclaracion decl;
    bool bien = false;
    auto datos = cargar(decl, inicial, bien);
    ASSERT_TRUE(bien);
    ASSERT_TRUE(KOVEL_MAIN::booCopiarDeclaracion(decl, datos, 2009, "Y", "N", false, true, "C"));
    // The move leaves no row under period B. The taxpayer's own row with 100.00 is not inserted by
    // this test but comes from the calls it makes.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(PERIODO || ':' || NIF || ':' || printf('%.2f', PARTICIP)) FROM (SELECT * FROM "
                    "DEC_353_ENTIDADES ORDER BY NIF)"),
              "Y:12345678Z:100.00,Y:B7777777:25.00");
}

} // namespace
