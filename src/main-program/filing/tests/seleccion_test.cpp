// The check of a selection before it is presented, by the container's
// return and by rows of the selection list: each refusal's message, the
// identification under it, the order of the checks (the first problem ends
// them), the common year, period and model and the hundred-return limit of
// an internet file, and the duplicate check's key and text.
#include "ejecucion_prueba.h"

#include "main-program/startup/kovel_main.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "objects/gestor_objetos.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_presentacion;

namespace {

// Expected texts come from the program's own message store, so a reworded message breaks no test:
// what is pinned is which VAL code the check gives.
std::string textoVal(int codigo) { return KOVEL_MAIN::strObtenerMensaje("VAL", codigo, "C"); }

// Both helpers call booValidarSeleccion and differ in its last argument: true takes the returns
// themselves, false takes rows that only identify stored returns. Each starts with an empty error
// list, so a test sees the texts of one call alone.
class ValidacionSeleccion : public ConEjecucion {
protected:
    // The options object is program-wide. Dropping it here, and not at the end of the test that
    // sets it, keeps the option from leaking into the next test even when an assertion leaves
    // early.
    ~ValidacionSeleccion() override { KOVEL_MAIN::objOpcionesDesarrollo.reset(); }

    // The texts of a check of the container's return.
    std::vector<std::string> deContenedor(const CollectionPtr& datos, const std::string& tipo, bool& valida)
    {
        auto seleccion = Collection::create();
        seleccion->add(datos);
        auto errores = Collection::create();
        valida = m_objeto.booValidarSeleccion(seleccion, tipo, errores, true);
        return textos(errores);
    }
    std::vector<std::string> deLista(const CollectionPtr& filas, const std::string& tipo, bool& valida)
    {
        auto errores = Collection::create();
        valida = m_objeto.booValidarSeleccion(filas, tipo, errores, false);
        return textos(errores);
    }
    // Keeps the order in which the check added its texts, so comparing the whole vector also
    // proves that nothing was reported before or after the expected text.
    static std::vector<std::string> textos(const CollectionPtr& errores)
    {
        std::vector<std::string> r;
        for (const auto& e : *errores)
            r.push_back(e.value.toText());
        return r;
    }
    // Builds a return meant to pass, to which a test then adds the one thing to be refused. Only
    // the periods in the table are known: another one makes at() throw and the test fails there.
    CollectionPtr trimestre(const std::string& modelo, const std::string& periodo)
    {
        static const std::map<std::string, std::pair<const char*, const char*>> fechas = {
            {"1", {"01-01-2010", "31-03-2010"}}, {"2", {"01-04-2010", "30-06-2010"}},
            {"4", {"01-10-2010", "31-12-2010"}}, {"D", {"01-12-2010", "31-12-2010"}},
            {"0", {"01-01-2009", "31-12-2009"}}, {"E", {"01-01-2010", "31-01-2010"}},
        };
        const auto& [desde, hasta] = fechas.at(periodo);
        // The year has to agree with the dates of the table: period "0" spans the whole of 2009,
        // the others lie in 2010.
        auto datos = correcta(modelo, periodo == "0" ? 2009 : 2010, periodo, desde, hasta);
        if (modelo == "322" || modelo == "353") {
            // The inputs go in first and the recalculation comes last, so that the totals held by
            // the return match them. For a 303 the inputs are a base of 1000 with its 16 % quota
            // of 160.
            enGrupo(datos, modelo);
            recalcular(datos);
        } else if (modelo == "303") {
            // To pay: interest and surcharge are kept only then.
            poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
            poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
            poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
            recalcular(datos);
        }
        return datos;
    }
    // Replaces the program-wide options with ones read from a file in the test's own folder. Call
    // it before the check; the fixture's destructor undoes it.
    void opcionImprimirGrupo()
    {
        const std::string fichero = m_carpeta.path() + "/DESA.INI";
        kovel::testing::writeFile(fichero, "[Configuracion]\r\nACTIVO=S\r\n[Opciones]\r\nIMPRIMIR_GRUPO=S\r\n");
        KOVEL_MAIN::objOpcionesDesarrollo = std::make_shared<clsOpcionesDesarrollo>(fichero);
    }
};

// Each row changes as little as possible, so that pairs of rows show what decides. A RECARGO of
// 0.01 on a 303 is refused by internet ("I") and accepted on paper ("P"), while RDM does the
// opposite: refused on paper with 30, accepted by internet. The value " S " shows that blanks
// around the mark do not matter. Period 4 is refused both ways.
TEST_F(ValidacionSeleccion, TheContainersReturnByModelTypeAndPeriod)
{
    const struct {
        const char* modelo;
        const char* periodo;
        const char* tipo;
        std::vector<std::pair<const char*, const char*>> valores;  // "OBJ.PROP", value
        int mensaje;  // 0: accepted without a text
    } casos[] = {
        {"303", "1", "P", {}, 0},
        {"303", "1", "I", {}, 0},
        {"303", "1", "I", {{"DEC_303.RECARGO", "0.01"}}, 12},
        {"303", "1", "I", {{"DEC_303.INT_DEM", "3"}}, 12},
        {"303", "1", "P", {{"DEC_303.RECARGO", "0.01"}}, 0},
        {"303", "1", "P", {{"DECLARACION.RDM", " S "}}, 30},
        {"303", "1", "I", {{"DECLARACION.RDM", " S "}}, 0},
        {"303", "4", "P", {}, 14},
        {"303", "4", "I", {}, 14},
        {"303", "D", "I", {}, 31},
        {"303", "D", "I", {{"DECLARACION.RDM", "S"}}, 0},
        {"322", "E", "P", {}, 26},
        {"353", "E", "P", {}, 26},
        {"390", "0", "P", {{"DECLARANTE.RDM", "S"}, {"DECLARANTE.NUM_GRP", "0123/2010"}}, 29},
        {"390", "0", "P", {{"DECLARANTE.RDM", "S"}}, 32},
        {"390", "0", "I", {{"DECLARANTE.RDM", "S"}}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.periodo + " " + c.tipo + " " + ::testing::PrintToString(c.valores));
        // Cleared before the return is built, so a box raised while building it fails the case as
        // well as one raised by the check.
        m_cajas.clear();
        auto datos = trimestre(c.modelo, c.periodo);
        for (const auto& [donde, valor] : c.valores) {
            const std::string d = donde;
            // "DEC_303.RECARGO" splits at the point into the object DEC_303 and the property
            // RECARGO.
            const std::string objeto = d.substr(0, d.find('.'));
            const std::string prop = d.substr(d.find('.') + 1);
            const std::string& real = objeto;
            // These two hold amounts and must go in as currency; the others go in as text, which
            // also keeps the blanks of " S ".
            if (prop == "RECARGO" || prop == "INT_DEM")
                poner(datos, real, prop, dinero(valor));
            else
                poner(datos, real, prop, Value(valor));
        }
        bool valida = false;
        const auto textos = deContenedor(datos, c.tipo, valida);
        EXPECT_EQ(valida, c.mensaje == 0) << ::testing::PrintToString(textos);
        // Equality with a one-element vector asks for exactly one text, with nothing appended to
        // it.
        if (c.mensaje != 0)
            EXPECT_EQ(textos, std::vector<std::string>{textoVal(c.mensaje)}) << "no identification from a container";
        else
            EXPECT_THAT(textos, ::testing::IsEmpty());
        EXPECT_THAT(cajas(), ::testing::IsEmpty());
    }
}

// Each return is recalculated under its own half of 2010, whatever the
// program-wide flag holds: a third quarter of 2010 keeps its 18 % quota
// in its total (the older rules know no 18 % row and would total nothing).
TEST_F(ValidacionSeleccion, EachReturnIsRecalculatedUnderItsOwnHalfOf2010)
{
    // With the flag false, a check that relied on it would use the wrong rules for this return;
    // with it true, the last expectation shows that the flag is not simply left at false.
    for (const bool programa : {false, true}) {
        SCOPED_TRACE(programa);
        auto datos = correcta("303", 2010, "3", "01-07-2010", "30-09-2010");
        poner(datos, "DECLARACION", "RG_BI18", dinero("1000"));
        poner(datos, "DECLARACION", "RG_CT18", dinero("180"));
        poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
        // Set after the return is built, so that the check starts from this value whatever the
        // preparation did to the flag.
        KOVEL_MAIN::boo2Semestre2010 = programa;
        bool valida = false;
        EXPECT_THAT(deContenedor(datos, "P", valida), ::testing::IsEmpty());
        EXPECT_TRUE(valida);
        kovel::Currency total;
        // The check recalculates inside the container it was given, so the total is read from the
        // same datos: 1000 at 18 % gives 180.
        KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "TOT_CT", total, datos->collection("DECLARACION"));
        EXPECT_EQ(total, *kovel::Currency::parse("180"));
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, programa) << "left as it was";
    }
}

// The same two returns are refused in the table of the first test, the 322 of period E with 26 and
// the 303 marked RDM with 30. Here they pass on paper because of the option alone.
TEST_F(ValidacionSeleccion, TheDevelopmentOptionLiftsThePaperRefusals)
{
    opcionImprimirGrupo();
    bool valida = false;
    auto de322 = trimestre("322", "E");
    EXPECT_THAT(deContenedor(de322, "P", valida), ::testing::IsEmpty());
    auto de303 = trimestre("303", "1");
    poner(de303, "DECLARACION", "RDM", Value("S"));
    EXPECT_THAT(deContenedor(de303, "P", valida), ::testing::IsEmpty());
    EXPECT_TRUE(valida);
    // The period rules stay.
    EXPECT_THAT(deContenedor(trimestre("303", "4"), "P", valida), ::testing::ElementsAre(textoVal(14)));
}

// The return differs from an acceptable one in its POR_NRV of 150. It is stored first, because a
// row only names the return and the check has to load it.
TEST_F(ValidacionSeleccion, AReturnTheEngineRefusesGivesItsSeriousTextsWithTheRowsIdentification)
{
    auto datos = correcta("303", 2010, "1", "01-01-2010", "31-03-2010");
    poner(datos, "DECLARACION", "POR_NRV", dinero("150"));
    guardarConDeclarante(datos);
    bool valida = true;
    const auto textos = deLista(ConEjecucion::filas({fila(datos)}), "P", valida);
    EXPECT_FALSE(valida);
    // Stops the test here when there are no texts, since the loop below would pass over an empty
    // list without checking anything.
    ASSERT_FALSE(textos.empty());
    for (const auto& t : textos)
        EXPECT_THAT(t, ::testing::EndsWith("\r\n(12345678Z-2010-303-Periodo 1)"));
}

TEST_F(ValidacionSeleccion, RowsOfTheSelectionList)
{
    auto primera = guardada("303", 2010, "1", "01-01-2010", "31-03-2010");
    auto segunda = guardada("303", 2010, "2", "01-04-2010", "30-06-2010");
    auto simplificada = correcta("310", 2010, "1", "01-01-2010", "31-03-2010");
    guardarConDeclarante(simplificada);
    // Stored last: the taxpayer's data are the group member's.
    auto de322 = trimestre("322", "E");
    guardarConDeclarante(de322);
    // Starts as the opposite of the first expected result, so a check that never wrote its answer
    // would be noticed.
    bool valida = true;

    // An empty selection is a refusal with a text of its own, not a selection with nothing wrong
    // in it.
    EXPECT_THAT(deLista(Collection::create(), "P", valida), ::testing::ElementsAre(textoVal(10)));
    EXPECT_FALSE(valida);

    // Two periods: accepted on paper; by internet refused once, after both
    // returns passed their own checks.
    EXPECT_THAT(deLista(filas({fila(primera), fila(segunda)}), "P", valida), ::testing::IsEmpty());
    EXPECT_TRUE(valida);
    EXPECT_THAT(deLista(filas({fila(primera), fila(segunda)}), "I", valida), ::testing::ElementsAre(textoVal(9)));
    EXPECT_FALSE(valida);
    // Two models of one year and period: the same, once.
    EXPECT_THAT(deLista(filas({fila(primera), fila(simplificada)}), "I", valida),
                ::testing::ElementsAre(textoVal(9)));
    EXPECT_FALSE(valida);

    // The first return with a problem ends the checks.
    EXPECT_THAT(deLista(filas({fila(de322), fila(primera)}), "P", valida),
                ::testing::ElementsAre(textoVal(26) + "\r\n(12345678Z-2010-322-Periodo E)"));

    // A row whose return is gone: refused without a text of the check.
    ejecutar("DELETE FROM DECLARACIONES WHERE PERIODO = '2'");
    // The deletion hits only the second quarter, the one stored return with period 2. Its row
    // still exists in memory, as it does when a list on screen has gone stale.
    m_cajas.clear();
    EXPECT_THAT(deLista(filas({fila(segunda)}), "P", valida), ::testing::IsEmpty());
    EXPECT_FALSE(valida);

    // A row lacking a column: a box under the check's title.
    auto coja = fila(primera);
    // DES_CAS is the description that the check's messages take from the row. Only the result and
    // the box are looked at here, as the returned texts are not part of what is pinned.
    coja->remove("DES_CAS");
    m_cajas.clear();
    deLista(filas({coja}), "P", valida);
    EXPECT_FALSE(valida);
    EXPECT_THAT(cajas(), ::testing::Contains(::testing::StartsWith("Validar selección|")));
}

TEST_F(ValidacionSeleccion, DuplicatesOfAnInternetSelection)
{
    auto datos = guardada("303", 2010, "1", "01-01-2010", "31-03-2010");
    auto repetida = fila(datos);
    // Differs from the stored NIF in its blanks and in the case of the letter, and must still
    // count as the same taxpayer.
    repetida->item("NIF") = Value(" 12345678z ");
    bool valida = true;
    EXPECT_THAT(deLista(filas({fila(datos), repetida}), "I", valida),
                ::testing::ElementsAre(textoVal(22) + "\r\n(12345678Z 2010 303 PERIODO 1)"));
    EXPECT_FALSE(valida);

    // These rows go straight to booComprobarDuplicados and need no stored returns. In the last
    // case rows 1 and 3 share a key once trimmed and put in capitals, A1 2010 303 1, with a
    // different row between them: duplicates need not be neighbours.
    const struct {
        std::vector<std::vector<const char*>> filas;  // NIF, year, model, period
        bool sinDuplicados;
        const char* mensaje;
    } casos[] = {
        {{}, true, ""},
        {{{"1", "2010", "303", "1"}, {"1", "2010", "303", "2"}}, true, ""},
        {{{"1", "2010", "303", "1"}, {"1", "2010", "390", "1"}}, true, ""},
        {{{"a1", "2010", "303", "1"}, {"b", "2010", "303", "1"}, {" A1", "2010 ", "303", " 1"}}, false,
         "A1 2010 303 TEXTO 3"},
    };
    for (const auto& c : casos) {
        auto lista = Collection::create();
        int n = 0;
        for (const auto& f : c.filas) {
            auto row = Collection::create();
            row->add(Value(f[0]), "NIF");
            row->add(Value(f[1]), "EJERCICIO");
            row->add(Value(f[2]), "MODELO");
            row->add(Value(f[3]), "PERIODO");
            // The number tells the rows apart in the message. The expected "TEXTO 3" shows that
            // the later of the two duplicates is named, with its description in capitals.
            row->add(Value("texto " + std::to_string(++n)), "DES_CAS");
            // Worded differently from DES_CAS, so the expected message also proves which of the
            // two descriptions was used.
            row->add(Value("testua " + std::to_string(n)), "DES_EUS");
            lista->add(row);
        }
        std::string mensaje;
        EXPECT_EQ(m_objeto.booComprobarDuplicados(lista, mensaje), c.sinDuplicados);
        EXPECT_EQ(mensaje, c.mensaje);
    }
}

// The NIFs all differ, so the duplicate check stays out of the way, and model, year and period are
// the same, so the rule of a common period does too. Only the count is left to refuse the
// selection.
TEST_F(ValidacionSeleccion, AnInternetFileHoldsAtMostAHundredReturns)
{
    // 101 taxpayers, each with the same clean 303.
    auto lista = Collection::create();
    // The letter of a NIF is picked by the number's remainder on division by 23. For 10000001 the
    // remainder is 15, which gives 10000001S.
    const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 1; i <= 101; ++i) {
        const int numero = 10000000 + i;
        const std::string nif = std::to_string(numero) + letras[numero % 23];
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', 'GARCIA LOPEZ ANA')");
        auto datos = correcta("303", 2010, "1", "01-01-2010", "31-03-2010");
        poner(datos, "DECLARANTE", "NIF", Value(nif));
        poner(datos, "DECLARACION", "SECUENCIA", Value(std::int32_t(1)));
        guardarConDeclarante(datos);
        lista->add(fila(datos, "I"));
    }
    bool valida = false;
    EXPECT_THAT(deLista(lista, "I", valida), ::testing::ElementsAre(textoVal(11)));
    EXPECT_FALSE(valida);
    // The collection counts from 1, so this drops the last row. The remaining hundred must pass:
    // the limit itself is still allowed.
    lista->remove(101);
    EXPECT_THAT(deLista(lista, "I", valida), ::testing::IsEmpty());
    EXPECT_TRUE(valida);
}

} // namespace
