// What the six classes share: creation by model code, the twelve objects,
// the value maps, the order of the opening checks and of the full phase,
// and what every finding carries.
#include "declaraciones_prueba.h"

#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/modelos/cls_declaracion303.h"
#include "print-module/modelos/cls_declaracion310.h"
#include "print-module/modelos/cls_declaracion322.h"
#include "print-module/modelos/cls_declaracion353.h"
#include "print-module/modelos/cls_declaracion390.h"
#include "print-module/modelos/cls_declaracion391.h"
#include "print-module/modelos/registro_modelos.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"
#include "print-module/comun/cls_comun.h"
#include "print-support/gmi/gestor_mensajes.h"

#include <gtest/gtest.h>

namespace {

using modelos::prueba::Declaracion;

// Checks the registry that maps model codes to classes, the objects and value maps of a new
// return, and how validation runs and reports. The registry is shared by the whole process, so the
// tests that alter it empty it first and leave the regular classes registered. The validation
// tests start from a clean return, spoil chosen boxes and compare the finding codes, whose order
// shows which checks ran and where they stopped.
template <class T>
bool esDe(const std::shared_ptr<tormik::clsDeclaracionModelo>& p)
{
    // A null pointer gives false, so a creation that returned nothing fails the check too.
    return dynamic_cast<T*>(p.get()) != nullptr;
}

TEST(Marco, CadaCodigoCreaSuClase)
{
    // Registration keeps a class that is already there, so leftovers have to go before the regular
    // classes can be tested.
    tormik::OlvidarModelos();
    tormik::RegistrarModelos();
    EXPECT_TRUE(esDe<modelos::clsDeclaracion303>(tormik::CrearDeclaracion("303")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion310>(tormik::CrearDeclaracion("310")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion322>(tormik::CrearDeclaracion("322")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion353>(tormik::CrearDeclaracion("353")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion390>(tormik::CrearDeclaracion("390")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion391>(tormik::CrearDeclaracion("391")));
    EXPECT_FALSE(tormik::booModeloRegistrado("349"));
}

TEST(Marco, UnaClaseYaRegistradaSeConserva)
{
    tormik::OlvidarModelos();
    // The class of 390 under the code 303 acts as a marker: what comes back shows which
    // registration won.
    tormik::RegistrarModelo("303", [] { return std::make_shared<modelos::clsDeclaracion390>(); });
    tormik::RegistrarModelos();
    EXPECT_TRUE(esDe<modelos::clsDeclaracion390>(tormik::CrearDeclaracion("303")));
    EXPECT_TRUE(esDe<modelos::clsDeclaracion322>(tormik::CrearDeclaracion("322")));
    // Without this, later tests in the same process would get the class of 390 when they ask for
    // 303.
    tormik::OlvidarModelos();
    tormik::RegistrarModelos();
}

TEST(Marco, NuevoCreaLosDoceObjetosYLosMapasSalenDeEllos)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Declaracion d = modelos::prueba::limpia303(true, false);
    EXPECT_EQ(d.valores()->count(), 12);
    for (const std::string& nombre : tormik::clsComun::NombresObjetos()) EXPECT_TRUE(d.valores()->contains(nombre));

    auto imp = kovel::Collection::create();
    // A leftover entry, to show that filling the map first removes what the caller had in it.
    imp->add(kovel::Value("restos"), "K_0");
    ASSERT_TRUE(d.objeto().booObtenerMAC_IMP(d.valores(), imp));
    EXPECT_FALSE(imp->contains("K_0"));
    // The key is "K_" and the property's counter, so a counter of 7 would give "K_7". Asking for
    // the counter keeps the test independent of its value.
    const std::string clave = "K_" + std::to_string(d.objetos().lngContador("DEC_303", "TOTAL"));
    EXPECT_EQ(imp->item(clave).toText(), "160,00");

    auto fic = kovel::Collection::create();
    ASSERT_TRUE(d.objeto().booObtenerMAC_FIC(d.valores(), fic));
    EXPECT_TRUE(fic->contains("TABLA_PARTIDAS"));
    EXPECT_TRUE(fic->contains(clave));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
}

TEST(Marco, CadaHallazgoLlevaElNumeroLaReferenciaYNingunTextoAdicional)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Declaracion d = modelos::prueba::limpia303(true, false);
    d.texto("DECLARACION", "REF_DECL", "REF123").importe("DEC_303", "COMPENSAR", "100");
    // Must be set before validating, because the finding takes the number over as its CORRELATIVO.
    d.objeto().lngNumeroDeclaracionProceso(42);
    EXPECT_FALSE(d.booValidar(false));
    // Stops the test here if the count is wrong, since the next line reads the first entry; the
    // collection counts from 1.
    ASSERT_EQ(d.errores()->count(), 1);
    auto entrada = d.errores()->item(1).objectAs<kovel::Collection>();
    EXPECT_EQ(entrada->item("CORRELATIVO").toText(), "42");
    EXPECT_EQ(entrada->item("REFERENCIA").toText(), "REF123");
    const std::string texto = modelos::prueba::Gestores::compartidos().mensajes->strMensaje("157", "GRV", "C");
    // With an empty message text the comparison below would accept a lone space.
    EXPECT_FALSE(texto.empty());
    EXPECT_EQ(entrada->item("DESCRIPCION").toText(), texto + " ");
}

TEST(Marco, UnDeclaranteRechazadoParaLaAperturaYUnaFaseCompletaSigueTrasUnFallo)
{
    // The declarant's mandatory data missing: nothing after the declarant check.
    Declaracion sinNif = modelos::prueba::limpia303(true, false);
    // The negative percentage would bring a finding of its own if the checks went on, so 095 alone
    // proves that they stopped.
    sinNif.texto("DECLARANTE", "NIF", "").importe("DECLARACION", "POR_NRV", "-1");
    modelos::prueba::comprobarValidacion(sinNif, false, {"095 GRV"});

    // A faulty bank account still lets the model's rules run.
    Declaracion banco = modelos::prueba::limpia303(true, false);
    banco.texto("DECLARANTE", "CODENT", "2095").texto("DECLARANTE", "CODSUC", "0001");
    banco.texto("DECLARANTE", "DIGCON", "99").texto("DECLARANTE", "NUMCTA", "1234567890");
    banco.importe("DEC_303", "COMPENSAR", "100");
    modelos::prueba::comprobarValidacion(banco, false, {"025 GRV", "157 GRV"});
}

TEST(Marco, UnaDeclaracionSinSuObjetoEsUnErrorDeEjecucion)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Declaracion d = modelos::prueba::limpia303(false, false);
    // Removed after the clean return was filled, so validation meets a missing object and not
    // merely empty boxes.
    d.valores()->remove("DEC_303");
    EXPECT_FALSE(d.booValidar(false));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Validar"});
    // No finding is stored: a runtime error shows as a false result and a message box, not as a
    // fault of the return.
    EXPECT_TRUE(d.codigos().empty());
}

TEST(Marco, LaAperturaDeCadaModelo)
{
    // 353: internet only. 391: surcharge and interest on both forms.
    // 310 and 391: the declarant must be of the simplified regime.
    Declaracion g353("353", false);
    modelos::prueba::comprobarValidacion(g353, false, {"425 GRV"});

    // The older and the newer forms must both refuse the interest, unlike model 303, where a
    // surcharge is accepted on the newer ones.
    for (bool nuevos : {false, true}) {
        Declaracion d391("391", true);
        d391.importe("DEC_391", "INTERESES_DEMORA_2", "3");
        modelos::prueba::comprobarValidacion(d391, nuevos, {"174 GRV"});
    }
    Declaracion d310("310", true);
    d310.importe("DEC_310", "INT_DEMORA_1", "3");
    modelos::prueba::comprobarValidacion(d310, false, {"174 GRV"});

    // Turns the declarant into a company with its mandatory data filled in, so that the regime is
    // what gets refused.
    auto empresa = [](Declaracion& d) {
        d.texto("DECLARANTE", "NIF", "A58818501").texto("DECLARANTE", "NOMBRE", "EMPRESA");
        d.texto("DECLARANTE", "PROVINCIA", "NORVELA").texto("DECLARANTE", "ACT_EPI", "165910");
    };
    Declaracion e310("310", true);
    empresa(e310);
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_FALSE(e310.booValidar(false));
    // front() on an empty list is undefined, so the test has to stop here when there are no codes.
    // Only the first code is checked; others may follow it.
    ASSERT_FALSE(e310.codigos().empty());
    EXPECT_EQ(e310.codigos().front(), "010 GRV");
}

} // namespace
