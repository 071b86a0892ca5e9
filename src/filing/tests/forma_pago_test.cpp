// The payment windows' rules: the language, the account check with its box,
// the store through a recording bank-data object in its order, the notice's
// joined account and the keys an account field lets through.
#include "filing/forma_pago.h"

#include "filing/gestor_presentacion.h"
#include "grabador_datos_banco.h"
#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using namespace prueba_banco;

TEST(FormaPagoReglas, LanguageIsTheManagersAndSpanishWithoutOne)
{
    // No manager and a manager with no language set both give "C".
    EXPECT_EQ(gpre::strIdiomaFormaPago(nullptr), "C");
    gpre::clsGesPresentacion gestor;
    EXPECT_EQ(gpre::strIdiomaFormaPago(&gestor), "C");
    gestor.strIdioma("E");
    EXPECT_EQ(gpre::strIdiomaFormaPago(&gestor), "E");
    EXPECT_EQ(gpre::textos_fp::kTitulo.en("E"), "Ordainketa Mota");
    EXPECT_EQ(gpre::textos_fp::kTitulo.en("C"), "Forma de Pago");
    // The language is compared with its case: a small "c" does not count as "C" and gets the
    // Basque text.
    EXPECT_EQ(gpre::textos_fp::kTitulo.en("c"), "Ordainketa Mota");
}

TEST(FormaPagoReglas, AccountCheckTellsAWrongAccountInTheLanguage)
{
    kovel::testing::RecordingMessageBoxes cajas;
    // The digits 45 are right by the usual weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 modulo 11. Over
    // 0021000418 the sum is 95, remainder 7, 11 - 7 = 4; over 0200051332 it is 105, remainder 6,
    // 11 - 6 = 5.
    EXPECT_TRUE(gpre::booValidarDatosBancarios(kCuenta, kDC, kSucursal, kEntidad, "C"));
    EXPECT_TRUE(cajas.boxes().empty());
    struct Fila {
        const char* cuenta;
        const char* dc;
        const char* sucursal;
        const char* entidad;
    };
    // The first row is wrong by one digit, 44 for 45, and the next three each lack a part. In the
    // last, zero sums would give the digits 00, yet an account of zeros must be refused too.
    const Fila malas[] = {{kCuenta, "44", kSucursal, kEntidad},
                          {kCuenta, "", kSucursal, kEntidad},
                          {"", kDC, kSucursal, kEntidad},
                          {kCuenta, kDC, kSucursal, ""},
                          {"0", "00", "0000", "0"}};
    for (const char* idioma : {"C", "E"})
        for (const Fila& f : malas) {
            cajas.clear();
            EXPECT_FALSE(gpre::booValidarDatosBancarios(f.cuenta, f.dc, f.sucursal, f.entidad, idioma));
            ASSERT_EQ(cajas.boxes().size(), 1u);
            // The title is the same in both languages; the text below it follows the language.
            EXPECT_EQ(cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
            EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
            EXPECT_EQ(cajas.boxes()[0].text,
                      std::string(idioma) == "C" ? "Datos Bancarios Incorrectos" : "Banku-Datuak oker daude");
        }
    // "12" is padded for the check only.
    EXPECT_FALSE(gpre::booValidarDatosBancarios(kCuenta, kDC, kSucursal, "12", "C"));
}

TEST(FormaPagoReglas, StoreGivesTheValuesInOrderThenAsksToStore)
{
    GrabadorDatosBanco banco;
    // The entity "12" must arrive as typed, with no zeros added. booMEM_BAS comes last because it
    // stores the values set before it.
    EXPECT_TRUE(gpre::booGrabarDatosBanco(&banco, {"12345678Z", kCuenta, kDC, "12", kSucursal, "E"}));
    EXPECT_EQ(banco.llamadas, (std::vector<std::string>{"strNif=12345678Z", std::string("strCuenta=") + kCuenta,
                                                        std::string("strDC=") + kDC, "strEntidad=12",
                                                        std::string("strSucursal=") + kSucursal, "strIdioma=E",
                                                        "booMEM_BAS"}));
    // The store's own answer is what the caller gets back.
    banco.respuesta = false;
    EXPECT_FALSE(gpre::booGrabarDatosBanco(&banco, {}));
    // A missing bank object is an error raised to the caller, not an answer of False.
    EXPECT_THROW(gpre::booGrabarDatosBanco(nullptr, {}), kovel::RuntimeError);
}

TEST(FormaPagoReglas, JoinedAccountAndAccountKeys)
{
    // The blanks around the entity and the branch are dropped before joining.
    const std::string unida = gpre::strCuentaUnida(" 2100", "0418 ", "45", kCuenta);
    EXPECT_EQ(unida, "2100-0418-45-0200051332");
    // 4 + 4 + 2 + 10 digits and three hyphens.
    EXPECT_EQ(unida.size(), 23u);
    // Empty parts keep their hyphens.
    EXPECT_EQ(gpre::strCuentaUnida("", "", "", ""), "---");
    // Goes through all of ASCII: besides the ten digits, just backspace (8) and tab (9) pass.
    for (int c = 0; c < 128; ++c)
        EXPECT_EQ(gpre::booTeclaCuentaValida(c), (c >= '0' && c <= '9') || c == 8 || c == 9) << c;
}

} // namespace
