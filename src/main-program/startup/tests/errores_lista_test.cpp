// Error-list procedures on a loaded error manager: serious errors turned
// into records and removed, warnings left, positions found exactly.
#include "startup_test_support.h"

#include "errors/lista_errores.h"

namespace {

using pruebas_arranque::ConGlobales;

// Two serious errors and one warning, with texts that differ by language, so a record shows both
// which error it came from and which language was used.
const char* kErrores = "INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES "
                       "(501, 'Falta el dato', 'Datua falta da', 'GRAVE', 1),"
                       "(503, 'Dato erróneo', 'Datu okerra', 'GRAVE', 3),"
                       "(502, 'Dato dudoso', 'Datu zalantzazkoa', 'AVISO', 2);";

// The definitions go in before the managers are loaded, and the list is then made by the loaded
// error manager. Every test therefore works with an empty list that knows these three codes.
class ListaErrores : public ConGlobales {
protected:
    void SetUp() override
    {
        Preparar(kErrores);
        CargarGestores();
        m_lista = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
    }
    // Adds an error on DECLARANTE, with the field and value given. A failed assertion ends only
    // this helper; the test itself carries on.
    void agregar(std::int32_t codigo, std::string campo, std::string valor = "")
    {
        std::string objeto = "DECLARANTE", adicional, valorAdicional, texto;
        ASSERT_TRUE(m_lista->booAgregarError(codigo, objeto, 0, campo, adicional, 0, 0, valor, valorAdicional, texto));
    }
    // Flattens record i to its texts, so that comparing two vectors checks the number of parts as
    // well as their content.
    std::vector<std::string> registro(int i, const kovel::CollectionPtr& col)
    {
        std::vector<std::string> r;
        for (const auto& e : *col->collection(i)) r.push_back(e.value.toText());
        return r;
    }
    // Takes the field's description from the error manager, so the expected text follows the
    // loaded definitions instead of being written out here.
    std::string campo(const char* idioma)
    {
        std::string o = "DECLARANTE", c = "NOMBRE";
        auto def = KOVEL_MAIN::objGestorErrores->objDefCampo(o, c);
        return std::string(idioma) == "E" ? def->strDesEus() : def->strDesCas();
    }
    std::shared_ptr<clsListaErrores> m_lista;
};

TEST_F(ListaErrores, SeriousErrorsBecomeRecordsAndLeaveTheList)
{
    agregar(502, "NOMBRE");
    // An error on $GENERAL belongs to no field, so its record holds the text alone; the one on
    // NOMBRE holds text, field description and value.
    agregar(501, "$GENERAL");
    agregar(503, "NOMBRE", "ZZ");
    auto resultado = kovel::Collection::create();
    std::string idioma = "E";
    ASSERT_TRUE(KOVEL_MAIN::booObtenerColeccion(m_lista, idioma, resultado));
    ASSERT_EQ(resultado->count(), 2);
    // The records are searched for rather than compared by position, so their order is left free.
    std::vector<std::vector<std::string>> registros{registro(1, resultado), registro(2, resultado)};
    const std::vector<std::string> general{"Datua falta da"};
    const std::vector<std::string> completo{"Datu okerra", campo("E"), "ZZ"};
    EXPECT_NE(std::find(registros.begin(), registros.end(), general), registros.end());
    EXPECT_NE(std::find(registros.begin(), registros.end(), completo), registros.end());
    ASSERT_EQ(m_lista->colErrores()->count(), 1);   // the warning stays
    EXPECT_EQ(m_lista->lngNumErroresGraves(KOVEL_MAIN::objGestorErrores), 0);
}

TEST_F(ListaErrores, OnlyWarningsLeaveEverythingAsItWas)
{
    agregar(502, "NOMBRE");
    auto resultado = kovel::Collection::create();
    std::string idioma = "C";
    EXPECT_TRUE(KOVEL_MAIN::booObtenerColeccion(m_lista, idioma, resultado));
    // With nothing serious to turn into records the call still succeeds, and the empty result is
    // how a caller can tell.
    EXPECT_TRUE(resultado->empty());
    EXPECT_EQ(m_lista->colErrores()->count(), 1);
}

TEST_F(ListaErrores, PositionsAreFoundByExactCodeFieldAndObject)
{
    // Positions count from 1 in the order of adding: 502 is at 1 and 501 at 2.
    agregar(502, "NOMBRE");
    agregar(501, "NOMBRE");
    struct Caso {
        std::string objeto, campo;
        std::int32_t codigo;
        int esperado;
    };
    // After the two hits come an unused code, then the object and the field in another case. All
    // three give -1, so the comparison minds upper and lower case.
    for (Caso c : {Caso{"DECLARANTE", "NOMBRE", 501, 2}, Caso{"DECLARANTE", "NOMBRE", 502, 1},
                   Caso{"DECLARANTE", "NOMBRE", 777, -1}, Caso{"Declarante", "NOMBRE", 501, -1},
                   Caso{"DECLARANTE", "nombre", 501, -1}}) {
        EXPECT_EQ(KOVEL_MAIN::intClaveError(m_lista, c.objeto, c.campo, c.codigo), c.esperado)
            << c.objeto << " " << c.campo << " " << c.codigo;
    }
    // A search that finds nothing is an ordinary answer and is not told to the user.
    EXPECT_TRUE(m_cajas.boxes().empty());
}

} // namespace
