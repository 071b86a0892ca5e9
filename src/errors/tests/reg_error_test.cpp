// Tests of an error list's entry (its message text in both languages, its
// parts and property record) and of the key values of clsIdentificacion.
#include "errors/gestor_errores.h"
#include "errors/reg_error.h"

#include "base_prueba.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;

class RegErrorTest : public errores_prueba::ConGestorCargado {
protected:
    static std::shared_ptr<clsRegError> registro(std::int32_t codigo, const std::string& objeto,
                                                 const std::string& campo, const std::string& texto = "")
    {
        auto r = std::make_shared<clsRegError>();
        r->lngCodigo(codigo);
        r->strObjeto(objeto);
        r->objCampo()->strNombre(campo);
        r->strTextoComplementario(texto);
        return r;
    }

    RecordingMessageBoxes cajas;
};

TEST_F(RegErrorTest, ANewEntryHoldsEmptyFieldParts)
{
    clsRegError r;
    ASSERT_TRUE(r.objCampo());
    ASSERT_TRUE(r.objCampoAdicional());
    EXPECT_NE(r.objCampo(), r.objCampoAdicional());
    EXPECT_EQ(r.objCampo()->strNombre(), "");
    EXPECT_EQ(r.objCampo()->lngNdx(), 0);
    EXPECT_EQ(r.objCampo()->strValor(), "");
    EXPECT_EQ(r.lngCodigo(), 0);
    EXPECT_EQ(r.colValoresAdicionales(), nullptr);
}

struct CasoTexto {
    std::int32_t codigo;
    std::string objeto;
    std::string campo;
    std::string complemento;
    std::string idioma;
    std::string texto;
    std::string campoDevuelto;
    friend void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.codigo << " " << c.campo << " " << c.idioma; }
};

class TextoTest : public RegErrorTest, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoTest, ComposesTheMessageTextInTheLanguage)
{
    const auto& c = GetParam();
    std::string campo = "previo";
    EXPECT_EQ(registro(c.codigo, c.objeto, c.campo, c.complemento)->strMsgBox(s_gestor, c.idioma, campo), c.texto);
    EXPECT_EQ(campo, c.campoDevuelto);
    EXPECT_TRUE(cajas.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoTest,
    ::testing::Values(
        CasoTexto{1001, "DECLARANTE", "NIF", "", "C", "Campo: NIF\rEl NIF no es correcto", "NIF"},
        CasoTexto{1001, "DECLARANTE", "NIF", "", "E", "Eremua: IFZ\rIFZ ez da zuzena", "NIF"},
        // Only an exact "E" is Basque.
        CasoTexto{1001, "DECLARANTE", "NIF", "", "e", "Campo: NIF\rEl NIF no es correcto", "NIF"},
        CasoTexto{1001, "DECLARANTE", "NIF", "", " E", "Campo: NIF\rEl NIF no es correcto", "NIF"},
        CasoTexto{2002, "DEC_303", "CUOTA_DEV", "IMPORTE 3,00", "C",
                  "Campo: Cuota devengada\rCompruebe la cuota devengada. IMPORTE 3,00", "CUOTA_DEV"},
        // A complementary text of blanks only adds nothing.
        CasoTexto{2002, "DEC_303", "CUOTA_DEV", "   ", "C", "Campo: Cuota devengada\rCompruebe la cuota devengada",
                  "CUOTA_DEV"},
        CasoTexto{2001, "DEC_303", "$AVISO", "", "C", "Aviso: El resultado es cero", "previo"},
        CasoTexto{2001, "DEC_303", "$AVISO", "", "E", "Oharra: Emaitza zero da", "previo"},
        CasoTexto{1003, "DEC_303", "$GENERAL", "X", "C", "Error: La declaración no está completa. X", "previo"},
        CasoTexto{1003, "DEC_303", "$GENERAL", "", "E", "Razozo: Aitorpena ez dago osorik", "previo"},
        // An empty field name: the label and one blank, no description.
        CasoTexto{1001, "DECLARANTE", "", "", "C", "Campo: \rEl NIF no es correcto", "previo"}));

TEST_F(RegErrorTest, TheExtraFieldNeverShowsInTheText)
{
    auto r = registro(1001, "DECLARANTE", "NIF");
    r->objCampoAdicional()->strNombre("NOMBRE");
    r->objCampoAdicional()->strValor("ZZZ");
    r->objCampo()->strValor("VALOR");
    std::string campo;
    EXPECT_EQ(r->strMsgBox(s_gestor, "C", campo), "Campo: NIF\rEl NIF no es correcto");
}

TEST_F(RegErrorTest, AnUndefinedCodeGivesAnEmptyTextAfterBothMessages)
{
    std::string campo;
    EXPECT_EQ(registro(4242, "DECLARANTE", "NIF")->strMsgBox(s_gestor, "C", campo), "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Propiedad Obtener Error");
    EXPECT_EQ(cajas.boxes()[1].title, "strMsgBox");
    EXPECT_EQ(cajas.boxes()[1].icon, MsgIcon::Information);
    EXPECT_FALSE(cajas.boxes()[1].text.empty());
}

TEST_F(RegErrorTest, AnUndefinedFieldOfAnotherManagerGivesAnEmptyText)
{
    std::string campo;
    EXPECT_EQ(registro(1001, "DEC_390", "NIF")->strMsgBox(s_gestor, "C", campo), "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "No existe el campo NIF en el objeto DEC_390");
    EXPECT_EQ(cajas.boxes()[1].title, "strMsgBox");
}

TEST_F(RegErrorTest, PartsWithoutLabels)
{
    std::string desCampo = "x", desError = "x", tipo = "x";
    registro(1003, "DEC_303", "$GENERAL", "MAS")->ObtenerPartesError(s_gestor, "C", desCampo, desError, tipo);
    EXPECT_EQ(desCampo, "");
    EXPECT_EQ(desError, "La declaración no está completa. MAS");
    EXPECT_EQ(tipo, "GRAVE");

    registro(2002, "DEC_303", "CUOTA_DEV")->ObtenerPartesError(s_gestor, "E", desCampo, desError, tipo);
    EXPECT_EQ(desCampo, "Sortutako kuota");
    EXPECT_EQ(desError, "Egiaztatu sortutako kuota");
    EXPECT_EQ(tipo, "AVISO");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RegErrorTest, PropertiesOfAnEntryWithoutExtraField)
{
    auto r = registro(3001, "DECLARANTE", "NOMBRE", "TXT");
    r->lngObjetoNdx(-12);
    const auto p = r->objPropiedades(s_gestor, "E");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->strObjeto_Index(), "-12");
    EXPECT_EQ(p->strObjeto_Descripcion(), "Aitorlea");
    EXPECT_EQ(p->strCampo_Descripcion(), "Izena");
    EXPECT_EQ(p->strCampoAdicional_Nombre(), "");
    EXPECT_EQ(p->strCampoAdicional_Index(), "0");
    EXPECT_EQ(p->strCampoAdicional_Valor(), "");
    EXPECT_EQ(p->strCampoAdicional_Descripcion(), "");
    EXPECT_EQ(p->strError_Tipo(), "MENSAJE");
    EXPECT_EQ(p->strError_Descripcion(), "Hainbanaketa aplikatu da");
    EXPECT_EQ(p->strTextoComplementario(), "TXT");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RegErrorTest, PropertiesOfAGenericFieldHaveNoDescription)
{
    const auto p = registro(1003, "DEC_303", "$GENERAL")->objPropiedades(s_gestor, "C");
    EXPECT_EQ(p->strCampo_Nombre(), "$GENERAL");
    EXPECT_EQ(p->strCampo_Descripcion(), "");
    EXPECT_EQ(p->strObjeto_Descripcion(), "Modelo 303");
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// clsIdentificacion

TEST(Identificacion, KeysAndValuesAreNormalisedInTheCallersVariables)
{
    RecordingMessageBoxes cajas;
    clsIdentificacion id;
    std::string clave = "  nif ", valor = " b1234 ";
    EXPECT_TRUE(id.booAgregarClave(clave, valor));
    EXPECT_EQ(clave, "NIF");
    EXPECT_EQ(valor, "B1234");

    std::string otraVez = "Nif", otroValor = "x";
    EXPECT_FALSE(id.booAgregarClave(otraVez, otroValor));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "Agregar Clave");
    EXPECT_EQ(cajas.boxes()[0].text, "La clave NIF ya existe en la lista de claves");

    std::string buscar = " nif";
    EXPECT_EQ(id.strValorClave(buscar), "B1234");
    EXPECT_EQ(buscar, "NIF");
    EXPECT_EQ(cajas.boxes().size(), 1u);
}

TEST(Identificacion, AMissingKeyIsReported)
{
    RecordingMessageBoxes cajas;
    clsIdentificacion id;
    std::string clave = "ejercicio";
    EXPECT_EQ(id.strValorClave(clave), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Valor Clave");
    EXPECT_EQ(cajas.boxes()[0].text, "La clave EJERCICIO no existe en la lista de claves");
}

} // namespace
