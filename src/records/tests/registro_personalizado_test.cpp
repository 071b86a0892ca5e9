// Records of a user-defined record type: fields cut by position, output
// values, validation of one value and of a record, recognition by key
// fields in key form, and the values collected by counter or by name.
#include "records/fp_formato.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using testing::record;
using testing::RecordingMessageBoxes;
using testing::texts;

// Sets the four members that place and type a field. Tests turn on the flags, default value and
// counter they need afterwards, through the shared pointer.
std::shared_ptr<clsFPCampo> campo(const std::string& nombre, const std::string& tipo, std::int32_t inicio,
                                  std::int32_t longitud)
{
    auto c = std::make_shared<clsFPCampo>();
    c->strNombre = nombre;
    c->strTipo = tipo;
    c->lngPosicionInicial = inicio;
    c->lnglongitud = longitud;
    return c;
}

// CABECERA: MARCA TXT key 1-2 default CA not importable; IMPORTE NUM 3-10,
// counter 1, importable, obligatory.
clsFPFormato cabecera()
{
    clsFPFormato f;
    f.strNombre = "CABECERA";
    auto marca = campo("MARCA", "TXT", 1, 2);
    marca->booClave = true;
    marca->booObligatorio = true;
    marca->strValorDefecto = "CA";
    auto importe = campo("IMPORTE", "NUM", 3, 8);
    importe->booImportable = true;
    importe->booObligatorio = true;
    importe->lngContador = 1;
    f.colCampos->add(Value::object(marca), "MARCA");
    f.colCampos->add(Value::object(importe), "IMPORTE");
    // Has to come after the last field is added, since recognition works from the data derived
    // here and not from colCampos directly.
    f.GenerarDatosCalculados();
    return f;
}

TEST(RegistroPersonalizado, AFieldIsCutByPositionAsItStands)
{
    RecordingMessageBoxes boxes;
    // Positions count from 1. A record that is too short gives what it has, and a start of 0 or
    // past the end gives empty text without a box.
    EXPECT_EQ(campo("A", "TXT", 1, 5)->strExtraerValor("AB"), "AB");
    EXPECT_EQ(campo("A", "TXT", 3, 5)->strExtraerValor("AB"), "");
    EXPECT_EQ(campo("A", "TXT", 1, 0)->strExtraerValor("AB"), "");
    EXPECT_EQ(campo("A", "TXT", 0, 2)->strExtraerValor("AB"), "");
    // Counted in characters, with the blank kept and no check against the type NUM.
    EXPECT_EQ(campo("A", "NUM", 2, 3)->strExtraerValor("añ 0x"), "ñ 0");
    EXPECT_TRUE(boxes.boxes().empty());
}

// A missing valor means that the collection has no such item. A missing digitos means that no box
// is expected.
struct Salida {
    const char* tipo;
    std::int32_t longitud;
    std::optional<std::string> valor;
    std::string resultado;
    std::optional<std::string> digitos;   // shown in the box, when there is one
};

TEST(RegistroPersonalizado, OutputValuesFillAndCutByType)
{
    // NUM is trimmed, filled with zeros on the left and cut on the left, so "123" in 2 gives "23";
    // TXT is filled and cut on the right. Reading of digits stops at the first other character:
    // "12a" gives 012 and "-5" gives 000. FECHA passes through at its own length.
    const Salida casos[] = {
        {"NUM", 3, "42", "042", {}},   {"NUM", 3, " 7 ", "007", {}}, {"NUM", 3, std::nullopt, "000", {}},
        {"NUM", 3, "12a", "012", "12"}, {"NUM", 3, "-5", "000", ""},  {"NUM", 2, "123", "23", {}},
        {"TXT", 3, "ab", "ab ", {}},   {"TXT", 3, "abcde", "abc", {}}, {"TXT", 3, "Año", "Año", {}},
        {"FECHA", 3, "abcde", "abcde", {}}, {"NUM", 8, "42", "00000042", {}},
    };
    for (const auto& c : casos) {
        // A recorder for each case, so that the count below belongs to that case.
        RecordingMessageBoxes boxes;
        const auto f = campo("Importe", c.tipo, 1, c.longitud);
        const CollectionPtr valores = Collection::create();
        // The key differs in case from the field name "Importe", so the lookup has to ignore case.
        if (c.valor) valores->add(Value(*c.valor), "IMPORTE");
        EXPECT_EQ(f->strObtenerValorSalida(valores), c.resultado) << c.tipo << " " << c.valor.value_or("-");
        EXPECT_EQ(boxes.boxes().size(), c.digitos ? 1u : 0u) << c.valor.value_or("-");
        // EXPECT does not stop the test, so the guard keeps a missing box from being indexed. A
        // case with digitos needs a valor too, as both are dereferenced.
        if (c.digitos && !boxes.boxes().empty()) {
            EXPECT_EQ(boxes.boxes()[0].title, "Fichero con Formato Personalizado");
            // The box quotes the value as given and the digits before filling: '12', although the
            // output is 012.
            EXPECT_EQ(boxes.boxes()[0].text, "Intenta asignar un valor no numérico '" + *c.valor +
                                                 "' al campo 'Importe'.\r\nEl valor que será asignado será: '" +
                                                 *c.digitos + "'");
        }
    }
    RecordingMessageBoxes boxes;
    EXPECT_EQ(campo("A", "TXT", 1, -1)->strObtenerValorSalida(Collection::create()), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener Valor Salida"});
}

// The two flags are the faults expected in the value: true means that the check failed.
struct Validacion {
    const char* tipo;
    const char* valor;
    bool obligatorio;
    bool tipoMal;
};

TEST(RegistroPersonalizado, OneValueIsValidatedByItsType)
{
    // An obligatory NUM has to be other than zero, judged by its leading digits: "000" fails as
    // empty, "0a" fails on both counts, and "1a" on its type alone. A leading blank is not trimmed
    // here, so " 1" fails both. Blanks are enough for TXT.
    const Validacion casos[] = {
        {"NUM", "000", true, false}, {"NUM", "", true, false},  {"NUM", "1a", false, true}, {"NUM", "0a", true, true},
        {"NUM", "a1", true, true},   {"NUM", "120", false, false}, {"NUM", " 1", true, true},
        {"TXT", "   ", false, false}, {"TXT", "", true, false},   {"FECHA", "", false, false},
    };
    for (const auto& c : casos) {
        auto f = campo("A", c.tipo, 1, 3);
        f->booObligatorio = true;
        // Both flags start as true, so a value without faults passes only if booValidar sets them
        // to false.
        bool obligatorio = true;
        bool tipo = true;
        EXPECT_EQ(f->booValidar(c.valor, obligatorio, tipo), !c.obligatorio && !c.tipoMal) << c.tipo << c.valor;
        EXPECT_EQ(obligatorio, c.obligatorio) << c.tipo << "'" << c.valor << "'";
        EXPECT_EQ(tipo, c.tipoMal) << c.tipo << "'" << c.valor << "'";
    }
}

TEST(RegistroPersonalizado, TheWorkedExample)
{
    RecordingMessageBoxes boxes;
    const clsFPFormato f = cabecera();
    EXPECT_TRUE(f.booIdentificarRegistro("ca00000042"));
    EXPECT_FALSE(f.booIdentificarRegistro("CB00000042"));

    const CollectionPtr valores = record({{"VIEJO", "x"}});
    // Without further arguments the old contents go, and only the importable IMPORTE is collected,
    // under a key made from its counter 1.
    f.ObtenerValores("CA00000042", valores);
    EXPECT_EQ(valores->count(), 1);
    EXPECT_EQ(valores->item("K_1").toText(), "00000042");
    // The fourth argument collects under field names and gives MARCA an entry as well, though it
    // is blank because the field is not importable.
    f.ObtenerValores("CA00000042", valores, false, true);
    EXPECT_EQ(texts(valores), (std::vector<std::string>{"", "00000042"}));
    EXPECT_EQ(valores->keyAt(1), "MARCA");
    // With the third argument also true, the text of MARCA is filled in.
    f.ObtenerValores("CA00000042", valores, true, true);
    EXPECT_EQ(valores->item("MARCA").toText(), "CA");

    const CollectionPtr errores = Collection::create();
    // MARCA, a key field that is not importable, is passed over here; the third argument set to
    // true brings it into the check below. Eight zeros count as an empty IMPORTE.
    EXPECT_FALSE(f.booValidar(record({{"MARCA", ""}, {"IMPORTE", "00000000"}}), errores));
    EXPECT_EQ(texts(errores), std::vector<std::string>{"Campo obligatorio vacío: 'IMPORTE'."});
    errores->clear();
    // A false fourth argument keeps the result but writes no error texts.
    EXPECT_FALSE(f.booValidar(record({{"MARCA", ""}, {"IMPORTE", "00000000"}}), errores, false, false));
    EXPECT_TRUE(errores->empty());
    EXPECT_FALSE(f.booValidar(record({{"MARCA", ""}, {"IMPORTE", "12x"}}), errores, true));
    EXPECT_EQ(texts(errores),
              (std::vector<std::string>{"Campo obligatorio vacío: 'MARCA'.",
                                        "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: '12x'."}));
    EXPECT_TRUE(f.booValidar(record({{"IMPORTE", "42"}}), errores));
    EXPECT_TRUE(boxes.boxes().empty());

    // An item missing from the values fails the record with its box.
    EXPECT_FALSE(f.booValidar(record({{"MARCA", "CA"}}), errores));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Validar Registro Tipo 'CABECERA'."});

    const auto importe = f.campo("IMPORTE");
    EXPECT_EQ(importe->strObtenerValorSalida(record({{"importe", "42"}})), "00000042");
}

TEST(RegistroPersonalizado, KeyFieldsCompareInKeyForm)
{
    struct Caso {
        const char* tipo;
        std::int32_t longitud;
        const char* defecto;
        const char* registro;
        bool reconoce;
    };
    // NUM keys compare by value, so "  7" and "7.0" both match a default of 7. TXT keys ignore
    // case, and a record too short for its key compares like blanks or zero.
    const Caso casos[] = {
        {"NUM", 3, "7", "007", true},  {"NUM", 3, "7", "  7", true}, {"NUM", 3, "7", "7.0", true},
        {"NUM", 3, "7", "008", false}, {"TXT", 2, "CA", "ca", true}, {"TXT", 2, "CA", "Ca", true},
        {"NUM", 3, "0", "", true},     {"NUM", 3, "", "", true},     {"TXT", 2, "  ", "", true},
        {"TXT", 2, "", "", true},      {"TXT", 2, "CA", "", false},
    };
    for (const auto& c : casos) {
        clsFPFormato f;
        auto k = campo("K", c.tipo, 1, c.longitud);
        k->booClave = true;
        k->strValorDefecto = c.defecto;
        f.colCampos->add(Value::object(k), "K");
        f.GenerarDatosCalculados();
        EXPECT_EQ(f.booIdentificarRegistro(c.registro), c.reconoce) << c.tipo << " '" << c.registro << "'";
    }
    // No key field recognises nothing; a key added without the derived data
    // being made again is not used.
    clsFPFormato sinClave;
    sinClave.colCampos->add(Value::object(campo("A", "TXT", 1, 2)), "A");
    sinClave.GenerarDatosCalculados();
    EXPECT_FALSE(sinClave.booIdentificarRegistro("AB"));
    auto tarde = campo("K", "TXT", 1, 2);
    tarde->booClave = true;
    tarde->strValorDefecto = "AB";
    sinClave.colCampos->add(Value::object(tarde), "K");
    EXPECT_FALSE(sinClave.booIdentificarRegistro("AB"));
    // Now K takes part. A has no key flag, so K alone decides.
    sinClave.GenerarDatosCalculados();
    EXPECT_TRUE(sinClave.booIdentificarRegistro("AB"));
}

TEST(RegistroPersonalizado, TwoFieldsOfOneCounterKeepTheFirstWithABox)
{
    RecordingMessageBoxes boxes;
    clsFPFormato f;
    auto a = campo("A", "TXT", 1, 1);
    auto b = campo("B", "TXT", 2, 1);
    auto c = campo("C", "TXT", 3, 1);
    // The list holds copies of the pointers, but they lead to the same three fields, so the flags
    // reach a, b and c.
    for (auto& x : {a, b, c}) x->booImportable = true;
    a->lngContador = 2;
    b->lngContador = 2;
    c->lngContador = 3;
    f.colCampos->add(Value::object(a), "A");
    f.colCampos->add(Value::object(b), "B");
    f.colCampos->add(Value::object(c), "C");
    const CollectionPtr valores = Collection::create();
    f.ObtenerValores("xyz", valores);
    // A and B ask for the same key because both have counter 2: "x" is kept, "y" is refused with
    // the box, and the walk goes on to collect "z".
    EXPECT_EQ(texts(valores), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener Valores"});
}

} // namespace
} // namespace kovel::registros
