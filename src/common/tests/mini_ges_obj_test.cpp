// Tests of the in-memory object store clsMiniGesObj: definitions and their
// refusals, instances and typed values with their type check, screen and SQL
// texts under Spanish and English regional settings, the definition
// queries, and the whole-instance operations (validation, INI sections,
// transfer to a window through a recording fake, bulk definitions). Every
// box shown is recorded and checked, title and text.
#include "common/mini_ges_obj.h"

#include "common/regional_settings.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::MsgIcon;
using kovel::Value;
using kovel::testing::readFile;
using kovel::testing::ScratchFolder;

// The text takes a dot as decimal separator whatever regional settings are in force, so an
// expected amount means the same in Spanish and English cases. The result of parse is dereferenced
// at once, so the text must be a valid amount.
Currency cur(const char* t) { return *Currency::parse(t); }

// Puts other regional settings in force for the life of the object.
class Regional {
public:
    // The settings in force are copied in the initialiser list, which runs before the body
    // replaces them. Saving them inside the body after the call would keep the new ones and lose
    // the old.
    Regional(std::string decimal, std::string miles) : m_previo(kovel::regionalSettings())
    {
        kovel::setRegionalSettings({std::move(decimal), std::move(miles)});
    }
    // Restoring here rather than at the end of a test means an ASSERT that returns early still
    // leaves the next test with the earlier settings. Nested objects restore in reverse order, so
    // the outermost one puts back the first settings.
    ~Regional() { kovel::setRegionalSettings(m_previo); }
    // The object is returned by value as a temporary, which C++17 builds straight in the caller's
    // variable. One object exists, so the restore runs once, when that variable goes out of scope.
    static Regional ingles() { return Regional(".", ","); }
    static Regional espanol() { return Regional(",", "."); }

private:
    kovel::RegionalSettings m_previo;
};

// Starts each test with the object OPCIONES and five properties that cover the four type codes,
// with STR used twice, once plain and once as a code. Several tests count on these five, on their
// order and on their defaults, so a change here alters expected lists and counts further down.
class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is given in lower case with blanks on purpose: the lines below find it as
        // OPCIONES, which shows that a definition trims and upper-cases its names.
        ASSERT_TRUE(g.booAgregarObjeto(" opciones ", "Opciones del programa", "T_OPCIONES"));
        // After the default " Ana " come the database field, its separator, the nature, the code
        // flag, the alignment, the screen and print widths and the title. The description loses
        // its outer blanks but the default keeps them, and the empty title makes the description
        // serve as title.
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Nombre", "  Nombre del usuario ", "STR", true, " Ana ",
                                          "NOM_USU", "SIN_DEFINIR", "", false, "I", 30, 25, ""));
        // The default is a text read with the regional settings, so "1.234,5" becomes 1234.5 and
        // this set-up needs Spanish settings in force. The empty database field makes the property
        // name stand in for it.
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Importe", "Importe", "CUR", false, "1.234,5", "", "SIN_DEFINIR",
                                          "", false, "D", 12, 14, "Importe total"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Copias", "Copias", "LNG", false, "2", "COPIAS", "SIN_DEFINIR"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Activo", "Activo", "BOO", false, "s"));
        // The final true marks a code property. Its default " ab " stays as written in a new
        // instance, and the trimming and upper-casing happen when the value is read or set through
        // the store.
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Codigo", "Código", "STR", false, " ab ", "", "SIN_DEFINIR", "",
                                          true));
        // A test may then take any recorded box as the result of its own calls, and index the
        // boxes from 0.
        ASSERT_TRUE(boxes.boxes().empty());
    }

    CollectionPtr instancia()
    {
        CollectionPtr v;
        // EXPECT is used because a fatal gtest assertion needs a function that returns void. If
        // the creation fails, the test goes on with whatever collection the call left in v.
        EXPECT_TRUE(g.booCrearObjeto("opciones", v));
        return v;
    }

    std::vector<std::string> claves(const CollectionPtr& c)
    {
        std::vector<std::string> r;
        // Collections count from 1 to count(), unlike the recorded boxes, which are indexed from
        // 0. An entry added without a key gives an empty text here.
        for (int i = 1; i <= c->count(); ++i)
            r.push_back(c->keyAt(i));
        return r;
    }

    std::vector<std::string> textos(const CollectionPtr& c)
    {
        std::vector<std::string> r;
        for (const auto& e : *c)
            r.push_back(e.value.toText());
        return r;
    }

    void esperaCaja(std::size_t i, MsgIcon icono, const std::string& titulo, const std::string& texto)
    {
        // The fatal check leaves this helper before the index is used, so a missing box gives a
        // failure and no read past the end. The calling test carries on after it.
        ASSERT_LT(i, boxes.boxes().size());
        EXPECT_EQ(static_cast<int>(boxes.boxes()[i].icon), static_cast<int>(icono)) << boxes.boxes()[i].text;
        EXPECT_EQ(boxes.boxes()[i].title, titulo);
        EXPECT_EQ(boxes.boxes()[i].text, texto);
    }

    // Declared before g, so it exists when the store is built and is destroyed after it.
    kovel::testing::RecordingMessageBoxes boxes;
    clsMiniGesObj g;
};

// ---------------------------------------------------------------------------
// Definitions

TEST_F(Store, TypeAndNatureCodes)
{
    EXPECT_EQ(g.strTipoString(), "STR");
    EXPECT_EQ(g.strTipoCurrency(), "CUR");
    EXPECT_EQ(g.strTipoLong(), "LNG");
    EXPECT_EQ(g.strTipoBoolean(), "BOO");
    EXPECT_EQ(g.strNaturaleza_Carpeta(), "CAR");
    EXPECT_EQ(g.strNaturaleza_Fichero(), "FIC");
}

// The second call differs in description and table, so the table read afterwards shows which
// definition survived. The five properties also stay, so a refused definition does not reset the
// object.
TEST_F(Store, AnObjectDefinedTwiceKeepsTheFirstDefinition)
{
    EXPECT_FALSE(g.booAgregarObjeto("Opciones  ", "Otra", "OTRA"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Agregar Objeto");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(g.strObjetoTabla("OPCIONES"), "T_OPCIONES");
    EXPECT_EQ(g.colPropiedades("OPCIONES")->count(), 5);
}

TEST_F(Store, APropertyDefinedTwiceKeepsTheFirstDefinition)
{
    // Both names match the existing ones after trimming and folding case, so this is a duplicate
    // although no text is equal to the one in SetUp. Type and description are then read to show
    // that no part of the first definition was replaced.
    EXPECT_FALSE(g.booAgregarPropiedad(" opciones", " nombre ", "Otro", "LNG", false, "7"));
    ASSERT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Propiedad"});
    EXPECT_EQ(g.strPropiedadTipo("OPCIONES", "NOMBRE"), "STR");
    EXPECT_EQ(g.strPropiedadDescripcion("OPCIONES", "NOMBRE"), "Nombre del usuario");
}

TEST_F(Store, APropertyOfAnUnknownObjectIsRefused)
{
    // Two boxes come from one refusal: the failed lookup under the title of the operation, then an
    // untitled one that tells the user what to do. The second quotes the names in their trimmed,
    // upper-case form.
    EXPECT_FALSE(g.booAgregarPropiedad(" nada ", "campo", "Campo", "STR", false, ""));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Agregar Propiedad");
    esperaCaja(1, MsgIcon::Information, "", "Antes de agregar la propiedad 'CAMPO', debe crear el objeto 'NADA'.");
}

TEST_F(Store, AnUnknownTypeIsRefused)
{
    // The type is trimmed and upper-cased before it is compared, hence 'DAT' in the message. The
    // refusal comes before anything is stored, so the property count stays at 5.
    EXPECT_FALSE(g.booAgregarPropiedad("OPCIONES", "Fecha", "Fecha", " dat ", false, ""));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    esperaCaja(0, MsgIcon::Information, "", "La propiedad 'FECHA' tiene un tipo desconocido: 'DAT'.");
    EXPECT_EQ(g.colPropiedades("OPCIONES")->count(), 5);
}

TEST_F(Store, TypeCodesAreTakenInAnyCase)
{
    EXPECT_TRUE(g.booAgregarPropiedad("OPCIONES", "Otra", "Otra", " str ", false, ""));
    EXPECT_EQ(g.strPropiedadTipo("OPCIONES", "OTRA"), "STR");
}

TEST_F(Store, SeparatorsByType)
{
    // SIN_DEFINIR asks for the separator of the type: a single quote for STR and BOO, none for CUR
    // and LNG. An empty text is a choice of its own and means no separator, even for STR. The
    // marker is compared with its case, so "sin_definir" is stored as a literal separator.
    struct Caso { const char* tipo; const char* separador; const char* esperado; };
    const Caso casos[] = {
        {"STR", "SIN_DEFINIR", "'"}, {"BOO", "SIN_DEFINIR", "'"}, {"CUR", "SIN_DEFINIR", ""},
        {"LNG", "SIN_DEFINIR", ""},  {"STR", "", ""},             {"CUR", "#", "#"},
        {"STR", "sin_definir", "sin_definir"},
    };
    // A new name for each case is needed because a repeated property is refused and would keep the
    // first case's definition.
    int n = 0;
    for (const auto& c : casos) {
        const std::string p = "P" + std::to_string(++n);
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", p, p, c.tipo, false, "", "", c.separador));
        EXPECT_EQ(g.strPropiedadSeparadorBD("OPCIONES", p), c.esperado) << c.tipo << " " << c.separador;
    }
}

TEST_F(Store, BooleanDefaults)
{
    // The text is trimmed and its case ignored, and then S or X means true. Other texts give false
    // without a box, among them "1" and "True".
    const std::pair<const char*, bool> casos[] = {{"s", true}, {" x ", true}, {"S", true}, {"N", false},
                                                  {"1", false}, {"True", false}, {"", false}};
    int n = 0;
    for (const auto& [texto, esperado] : casos) {
        const std::string p = "B" + std::to_string(++n);
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", p, p, "BOO", false, texto));
        // The instance is made inside the loop because it takes the properties defined at that
        // moment. One made before the loop would have no entry for the new property.
        CollectionPtr v = instancia();
        EXPECT_EQ(g.booValor(v, "OPCIONES", p), esperado) << "'" << texto << "'";
    }
}

TEST_F(Store, NumberDefaultsReadWithTheRegionalSettings)
{
    struct Caso { const char* tipo; const char* defecto; Value esperado; };
    // Amounts keep four decimals and a tie goes to the even digit: 1,23445 lies halfway between
    // 1.2344 and 1.2345 and gives 1.2344, while 1,23456 is simply nearer to 1.2346. Longs round
    // the same way, so 2,5 gives 2 and 3,5 gives 4. A blank text is zero, not an error.
    const Caso casos[] = {
        {"CUR", "   ", Value(Currency())},          {"LNG", "", Value(std::int32_t{0})},
        {"CUR", "1.234,56", Value(cur("1234.56"))}, {"CUR", " -0,5 ", Value(cur("-0.5"))},
        {"CUR", "1,23456", Value(cur("1.2346"))},   {"CUR", "1,23445", Value(cur("1.2344"))},
        {"LNG", "2,5", Value(std::int32_t{2})},     {"LNG", "3,5", Value(std::int32_t{4})},
        {"LNG", "1.000", Value(std::int32_t{1000})},
    };
    int n = 0;
    for (const auto& c : casos) {
        const std::string p = "N" + std::to_string(++n);
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", p, p, c.tipo, false, c.defecto)) << c.defecto;
        EXPECT_EQ(instancia()->item(p), c.esperado) << c.tipo << " '" << c.defecto << "'";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, ANumberDefaultThatIsNoNumberIsAFailure)
{
    // A default that is not blank must be a number, unlike a text typed on screen, where "abc" is
    // taken as zero. The count of 5 shows that the failed property leaves nothing half defined.
    for (const char* tipo : {"CUR", "LNG"}) {
        boxes.clear();
        EXPECT_FALSE(g.booAgregarPropiedad("OPCIONES", "Malo", "Malo", tipo, false, "doce"));
        ASSERT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Propiedad"}) << tipo;
        EXPECT_EQ(g.colPropiedades("OPCIONES")->count(), 5);
    }
    boxes.clear();
    // 3000000000 is a proper number but exceeds 2147483647, the highest 32-bit long, so the
    // overflow is reported in the same way as a text that is no number.
    EXPECT_FALSE(g.booAgregarPropiedad("OPCIONES", "Grande", "Grande", "LNG", false, "3000000000"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Propiedad"});
}

TEST_F(Store, FieldTitleAndAlignmentRules)
{
    // The field name falls back to the property name, while the _Definido getter gives what was
    // really defined, here nothing. The two must stay apart, because the list of defined fields
    // leaves out properties such as this one.
    EXPECT_EQ(g.strPropiedadCampoBD("OPCIONES", "IMPORTE"), "IMPORTE");
    EXPECT_EQ(g.strPropiedadCampoBD_Definido("OPCIONES", "IMPORTE"), "");
    EXPECT_EQ(g.strPropiedadCampoBD("OPCIONES", "NOMBRE"), "NOM_USU");
    EXPECT_EQ(g.strPropiedadTitulo("OPCIONES", "NOMBRE"), "Nombre del usuario");
    EXPECT_EQ(g.strPropiedadTitulo("OPCIONES", "IMPORTE"), "Importe total");
    EXPECT_EQ(g.strPropiedadAlineacion("OPCIONES", "IMPORTE"), "D");
    // A code is trimmed and upper-cased and must then be a single known letter. "Derecha" is not
    // shortened to its D: it falls back to I, as an empty text does.
    const std::pair<const char*, const char*> casos[] = {{"Derecha", "I"}, {" c ", "C"}, {"", "I"}, {"d", "D"}};
    int n = 0;
    for (const auto& [dado, esperado] : casos) {
        const std::string p = "A" + std::to_string(++n);
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", p, p, "STR", false, "", "", "SIN_DEFINIR", "", false, dado));
        EXPECT_EQ(g.strPropiedadAlineacion("OPCIONES", p), esperado) << dado;
    }
    EXPECT_EQ(g.lngPropiedadAnchoVisual("OPCIONES", "NOMBRE"), 30);
    EXPECT_EQ(g.lngPropiedadAnchoImpresion("OPCIONES", "NOMBRE"), 25);
    EXPECT_TRUE(g.booPropiedadObligatorio("OPCIONES", "NOMBRE"));
    EXPECT_FALSE(g.booPropiedadObligatorio("OPCIONES", "IMPORTE"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, AttributeTextsFollowTheRegionalSettings)
{
    // The default is held as an amount and turned into text at each call, so it has no thousands
    // separators although it was defined as "1.234,5". The same definition gives "1234.5" once the
    // settings change below.
    EXPECT_EQ(g.strPropiedadValorDefecto("OPCIONES", "IMPORTE"), "1234,5");
    EXPECT_EQ(g.strPropiedadValorDefecto("OPCIONES", "COPIAS"), "2");
    EXPECT_EQ(g.strPropiedadValorDefecto("OPCIONES", "ACTIVO"), "True");
    EXPECT_EQ(g.strPropiedadValorDefecto("OPCIONES", "NOMBRE"), " Ana ");
    auto r = Regional::ingles();
    EXPECT_EQ(g.strPropiedadValorDefecto("OPCIONES", "IMPORTE"), "1234.5");
}

TEST_F(Store, AttributeGettersOfUnknownNamesShowTheirMessages)
{
    // An unknown name gives an empty text and one box, so a caller cannot tell it from an
    // attribute that is empty by its result alone.
    EXPECT_EQ(g.strPropiedadDescripcion("NADA", "NOMBRE"), "");
    EXPECT_EQ(g.strPropiedadTipo("OPCIONES", "NADA"), "");
    // The attribute getters take the names as they are: blanks count.
    EXPECT_EQ(g.strPropiedadTipo(" OPCIONES", "NOMBRE"), "");
    ASSERT_EQ(boxes.boxes().size(), 3u);
    esperaCaja(0, MsgIcon::Information, "", "No se pudo recuperar la definición del objeto 'NADA'.");
    esperaCaja(1, MsgIcon::Information, "", "No se pudo recuperar el campo 'NADA del objeto 'OPCIONES'.");
    esperaCaja(2, MsgIcon::Information, "", "No se pudo recuperar la definición del objeto ' OPCIONES'.");
    // Letter case does not count in a lookup.
    EXPECT_EQ(g.strPropiedadTipo("opciones", "importe"), "CUR");
}

TEST_F(Store, DirectGettersOfUnknownNamesReportUnderTheirTitles)
{
    EXPECT_FALSE(g.booPropiedadObligatorio("OPCIONES", "NADA"));
    // The numeric getters give 0 and the flag getter false when the name is unknown. The box,
    // whose title differs from getter to getter, is what sets a failure apart from a real 0 or
    // false.
    EXPECT_EQ(g.lngPropiedadAnchoVisual("NADA", "NOMBRE"), 0);
    EXPECT_EQ(g.lngPropiedadAnchoImpresion("OPCIONES", "NADA"), 0);
    // A failed lookup gives a null pointer here, not an empty collection as the property and field
    // lists do, so a caller has to test it before use.
    EXPECT_EQ(g.colValoresPosibles("OPCIONES", "NADA"), nullptr);
    EXPECT_EQ(g.strObjetoTabla("NADA"), "");
    // Five failing calls give exactly five titles in call order, so none of these getters adds a
    // second, explanatory box.
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Obligatoriedad de la propiedad", "lngPropiedadAnchoVisual",
                                                   "lngPropiedadAnchoImpresion", "Tipo de Propiedad",
                                                   "Tabla del objeto"}));
    for (const auto& b : boxes.boxes())
        EXPECT_EQ(b.icon, MsgIcon::Information);
}

TEST_F(Store, DefinitionRecordsHoldTheirEntriesInOrder)
{
    // The lists give the names in definition order, without keys.
    EXPECT_EQ(textos(g.colPropiedades("opciones")),
              (std::vector<std::string>{"NOMBRE", "IMPORTE", "COPIAS", "ACTIVO", "CODIGO"}));
    // With false, each property gives a name: its own field, or the property name where no field
    // was defined. With true, the next check keeps just the two properties that define a field,
    // NOMBRE and COPIAS.
    EXPECT_EQ(textos(g.colCamposBD("OPCIONES", false)),
              (std::vector<std::string>{"NOM_USU", "IMPORTE", "COPIAS", "ACTIVO", "CODIGO"}));
    EXPECT_EQ(textos(g.colCamposBD("OPCIONES", true)), (std::vector<std::string>{"NOM_USU", "COPIAS"}));
    EXPECT_TRUE(g.colPropiedades("OPCIONES")->keyAt(1).empty());
}

TEST_F(Store, ListsOfAnUnknownObjectAreEmpty)
{
    // The result is an empty collection and not null, so a caller can loop over it without a test.
    // The validation and the INI saving of an unknown object rest on this.
    EXPECT_EQ(g.colPropiedades("NADA")->count(), 0);
    EXPECT_EQ(g.colCamposBD("NADA", true)->count(), 0);
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Obtener colPropiedades", "Obtener colCamposBD"}));
}

TEST_F(Store, SelectFieldList)
{
    auto c = Collection::create();
    EXPECT_EQ(g.strObtenerCamposSelect(c), "");
    // A null collection counts as an empty one and shows no box.
    EXPECT_EQ(g.strObtenerCamposSelect(nullptr), "");
    c->add(Value("A"));
    EXPECT_EQ(g.strObtenerCamposSelect(c), "A");
    c->add(Value("B"));
    c->add(Value("C"));
    EXPECT_EQ(g.strObtenerCamposSelect(c), "A, B, C");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Possible values are kept for each property in a collection keyed by the value's code, each entry
// being a small record with CODIGO and DESCRIPCION.
TEST_F(Store, PossibleValues)
{
    EXPECT_TRUE(g.booAgregarValorPosible("OPCIONES", "CODIGO", "A", "Alfa"));
    EXPECT_TRUE(g.booAgregarValorPosible("OPCIONES", "CODIGO", "B", "Beta"));
    const CollectionPtr posibles = g.colValoresPosibles("OPCIONES", "CODIGO");
    ASSERT_TRUE(posibles);
    // The pointers are compared, not the contents: a caller gets the store's own collection. A
    // value added or removed through it changes the definition for everyone.
    EXPECT_EQ(posibles, g.colValoresPosibles("opciones", "codigo"));   // the collection itself
    ASSERT_EQ(posibles->count(), 2);
    EXPECT_EQ(posibles->keyAt(2), "B");
    EXPECT_EQ(claves(posibles->collection("A")), (std::vector<std::string>{"CODIGO", "DESCRIPCION"}));
    EXPECT_EQ(posibles->collection("A")->item("DESCRIPCION").toText(), "Alfa");
    EXPECT_TRUE(boxes.boxes().empty());

    // Keys ignore case, so "a" clashes with "A". The count checked below shows that the first
    // entry stays and no second one is added.
    EXPECT_FALSE(g.booAgregarValorPosible("OPCIONES", "CODIGO", "a", "Otra"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    // The box starts with a fixed line naming the code and description, and the reason follows.
    // The reason's wording is left open here; the next check asks just that there is one.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Agregar Valor  (a,Otra).\r\n", 0), 0u) << boxes.boxes()[0].text;
    EXPECT_GT(boxes.boxes()[0].text.size(), std::string("Agregar Valor  (a,Otra).\r\n").size());
    EXPECT_EQ(posibles->count(), 2);

    boxes.clear();
    EXPECT_FALSE(g.booAgregarValorPosible("NADA", "CODIGO", "Z", "Zeta"));
    // The lookup of the property's values reports first, under its own title, and then the adding
    // operation reports that it could not go on.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Tipo de Propiedad");
    EXPECT_EQ(boxes.boxes()[1].text.rfind("Agregar Valor  (Z,Zeta).\r\n", 0), 0u);
}

// ---------------------------------------------------------------------------
// Instances and typed values

TEST_F(Store, CrearObjetoGivesTheDefaultsInDefinitionOrder)
{
    CollectionPtr v = Collection::create();
    v->add(Value("viejo"), "VIEJO");
    // This second reference keeps the old collection alive, so the new one cannot land at the same
    // address and make the comparison below fail by chance.
    CollectionPtr anterior = v;
    ASSERT_TRUE(g.booCrearObjeto(" Opciones ", v));
    EXPECT_NE(v, anterior);   // a new collection replaces the caller's
    EXPECT_EQ(claves(v), (std::vector<std::string>{"NOMBRE", "IMPORTE", "COPIAS", "ACTIVO", "CODIGO"}));
    // The default goes into the instance as it was defined, blanks included. Trimming belongs to
    // the screen, SQL and INI texts.
    EXPECT_EQ(v->item("NOMBRE"), Value(" Ana "));
    EXPECT_EQ(v->item("IMPORTE"), Value(cur("1234.5")));
    EXPECT_EQ(v->item("COPIAS"), Value(std::int32_t{2}));
    EXPECT_EQ(v->item("ACTIVO"), Value(true));
}

TEST_F(Store, CrearObjetoOfAnUnknownObject)
{
    CollectionPtr v;
    EXPECT_FALSE(g.booCrearObjeto("nada", v));
    // Even when the call fails, the caller's pointer is set to an empty collection, so code that
    // goes on without checking the result does not meet a null.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->count(), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Crear Objeto");
    esperaCaja(1, MsgIcon::Information, "", "No se encuentra la definición del objeto 'NADA'");
}

TEST_F(Store, TypedValuesRoundTrip)
{
    CollectionPtr v = instancia();
    // The overload with a fourth argument stores and the one with three reads. Both trim and
    // upper-case the names, unlike the attribute getters.
    g.strValor(v, " opciones", "nombre ", "Luis");
    // One ten-thousandth is the smallest step a Currency holds, so this shows that storing and
    // reading back does no rounding.
    g.curValor(v, "OPCIONES", "IMPORTE", cur("-0.0001"));
    g.lngValor(v, "OPCIONES", "COPIAS", -7);
    g.booValor(v, "OPCIONES", "ACTIVO", false);
    EXPECT_EQ(g.strValor(v, "OPCIONES", "NOMBRE"), "Luis");
    EXPECT_EQ(g.curValor(v, "opciones", "importe"), cur("-0.0001"));
    EXPECT_EQ(g.lngValor(v, "OPCIONES", "COPIAS"), -7);
    EXPECT_FALSE(g.booValor(v, "OPCIONES", "ACTIVO"));
    g.booValor(v, "OPCIONES", "ACTIVO", true);
    EXPECT_TRUE(g.booValor(v, "OPCIONES", "ACTIVO"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, ASetterMovesTheEntryToTheEnd)
{
    CollectionPtr v = instancia();
    g.lngValor(v, "OPCIONES", "COPIAS", 3);
    // Setting a value removes the entry and adds it again, so COPIAS goes from third to last. Code
    // that needs the order of definition should take it from colPropiedades and not from the keys
    // of an instance.
    EXPECT_EQ(claves(v), (std::vector<std::string>{"NOMBRE", "IMPORTE", "ACTIVO", "CODIGO", "COPIAS"}));
}

TEST_F(Store, CodePropertiesAreUpperCasedAndTrimmed)
{
    CollectionPtr v = instancia();
    EXPECT_EQ(v->item("CODIGO"), Value(" ab "));      // the default as given
    EXPECT_EQ(g.strValor(v, "OPCIONES", "CODIGO"), "AB");   // read back as a code
    g.strValor(v, "OPCIONES", "CODIGO", "  xy z ");
    // Blanks at both ends go and the one inside stays, so "  xy z " becomes "XY Z". The stored
    // value itself is changed here, while the default above was adjusted only on reading.
    EXPECT_EQ(v->item("CODIGO"), Value("XY Z"));
    g.strValor(v, "OPCIONES", "NOMBRE", "  xy ");
    EXPECT_EQ(v->item("NOMBRE"), Value("  xy "));   // not a code: kept as given
}

TEST_F(Store, TheTypeCheckRefusesAndStoresNothing)
{
    CollectionPtr v = instancia();
    // A text is not converted for a BOO property, although "S" would mean true on screen. The
    // setter compares the type it stands for with the defined one and gives up before it touches
    // the instance.
    g.strValor(v, "opciones", "activo", "S");
    EXPECT_EQ(v->item("ACTIVO"), Value(true));
    // The getter checks the type as well: it gives 0 rather than a rounded amount, so the 1234.5
    // in IMPORTE cannot be lost by reading it as a long.
    EXPECT_EQ(g.lngValor(v, "OPCIONES", "IMPORTE"), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    esperaCaja(0, MsgIcon::None, "",
               "El tipo de la propiedad 'ACTIVO' del objeto 'OPCIONES' es 'BOO' pretende utilizarla como 'STR'");
    esperaCaja(1, MsgIcon::None, "",
               "El tipo de la propiedad 'IMPORTE' del objeto 'OPCIONES' es 'CUR' pretende utilizarla como 'LNG'");
}

TEST_F(Store, TheTypeCheckNamesUnknownObjectsAndProperties)
{
    CollectionPtr v = instancia();
    // The check of the type looks in the definitions first, so an unknown object fails even though
    // the instance does hold a NOMBRE.
    EXPECT_EQ(g.strValor(v, "nada", "NOMBRE"), "");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Tipo Correcto");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    esperaCaja(1, MsgIcon::None, "", "El objeto 'NADA' no se encuentra definido.");
    boxes.clear();
    g.booValor(v, "OPCIONES", " falta", true);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Tipo Correcto");
    esperaCaja(1, MsgIcon::None, "", "La propiedad 'FALTA' del objeto 'OPCIONES' no se encuentra definida.");
    // The refused setter added no entry under the unknown name.
    EXPECT_EQ(v->count(), 5);
}

TEST_F(Store, AValueCollectionWithoutTheProperty)
{
    CollectionPtr v = instancia();
    // The definition still exists, so the type check passes and the failure comes from the
    // instance itself. The setter does not create the missing entry: it replaces what
    // booCrearObjeto put there.
    v->remove("COPIAS");
    g.lngValor(v, "OPCIONES", "COPIAS", 9);
    EXPECT_FALSE(v->contains("COPIAS"));
    EXPECT_EQ(g.lngValor(v, "OPCIONES", "COPIAS"), 0);
    ASSERT_EQ(boxes.boxes().size(), 4u);
    EXPECT_EQ(boxes.boxes()[0].title, "Property Let lngValor");
    esperaCaja(1, MsgIcon::None, "", "No se encuentra la propiedad 'COPIAS' del objeto 'OPCIONES'.");
    EXPECT_EQ(boxes.boxes()[2].title, "Property get lngValor");
    esperaCaja(3, MsgIcon::None, "", "No se encuentra la propiedad 'COPIAS' del objeto 'OPCIONES'.");
}

TEST_F(Store, GetterTitlesForAMissingEntry)
{
    CollectionPtr v = Collection::create();
    g.strValor(v, "OPCIONES", "NOMBRE");
    g.curValor(v, "OPCIONES", "IMPORTE");
    g.booValor(v, "OPCIONES", "ACTIVO");
    g.strValor(v, "OPCIONES", "NOMBRE", "x");
    g.curValor(v, "OPCIONES", "IMPORTE", Currency());
    g.booValor(v, "OPCIONES", "ACTIVO", true);
    std::vector<std::string> fallos;
    // Each failing call shows two boxes, a titled one for the operation and an untitled one naming
    // the property. Stepping by two collects the titles, one for each of the six calls.
    for (std::size_t i = 0; i < boxes.boxes().size(); i += 2)
        fallos.push_back(boxes.boxes()[i].title);
    EXPECT_EQ(fallos, (std::vector<std::string>{"Property get strValor", "Property get curValor",
                                                "Property get booValor", "Property Let strValor",
                                                "Property Let curValor", "Property Let booValor"}));
    EXPECT_EQ(v->count(), 0);
}

// ---------------------------------------------------------------------------
// Screen and SQL texts

TEST_F(Store, ScreenTextOfEachType)
{
    struct Caso { const char* propiedad; Value valor; const char* espanol; const char* ingles; };
    // Amounts show two decimals with grouping, and a tie moves away from zero: -1234567.125 gives
    // ,13, where rounding to even would give ,12. Longs have no grouping. Zero shows as an empty
    // text for both number types, while false shows as N.
    const Caso casos[] = {
        {"IMPORTE", Value(cur("1234.5")), "1.234,50", "1,234.50"},
        {"IMPORTE", Value(Currency()), "", ""},
        {"IMPORTE", Value(cur("-1234567.125")), "-1.234.567,13", "-1,234,567.13"},
        {"IMPORTE", Value(cur("0.5")), "0,50", "0.50"},
        {"IMPORTE", Value(cur("999.995")), "1.000,00", "1,000.00"},
        {"COPIAS", Value(std::int32_t{0}), "", ""},
        {"COPIAS", Value(std::int32_t{-12345}), "-12345", "-12345"},
        {"ACTIVO", Value(true), "S", "S"},
        {"ACTIVO", Value(false), "N", "N"},
        {"NOMBRE", Value("  Ana  "), "Ana", "Ana"},
        {"CODIGO", Value(" ab "), "AB", "AB"},
    };
    for (const auto& c : casos) {
        CollectionPtr v = instancia();
        // The value is put straight into the collection, past the setters, so " ab " reaches the
        // screen text still untrimmed and in lower case.
        v->remove(c.propiedad);
        v->add(c.valor, c.propiedad);
        EXPECT_EQ(g.strValorPAN(v, "opciones", c.propiedad), c.espanol) << c.propiedad << " " << c.valor.toText();
        // The English settings end with this pass of the loop, so the next case starts again under
        // the Spanish ones.
        auto r = Regional::ingles();
        EXPECT_EQ(g.strValorPAN(v, "opciones", c.propiedad), c.ingles) << c.propiedad << " " << c.valor.toText();
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, ScreenTextOfAnUnknownProperty)
{
    CollectionPtr v = instancia();
    EXPECT_EQ(g.strValorPAN(v, "OPCIONES", "NADA"), "");
    // The type is asked of the attribute getter, which shows its single untitled box. The screen
    // text adds none of its own.
    EXPECT_EQ(boxes.boxes().size(), 1u);   // the attribute getter's message
}

TEST_F(Store, ScreenTextsRead)
{
    struct Caso { const char* propiedad; const char* texto; Value esperado; };
    // An amount is read by the regional settings up to the first character that does not fit, so
    // "7,5 euros" gives 7.5 and "1 234" gives 1. It is then rounded to four decimals with ties to
    // even: 12,34565 gives 12.3456 and 12,34575 gives 12.3458. A long takes the dot as decimal
    // even here, so "13.5" gives 14 while "1,5" stops at the comma and gives 1.
    const Caso casos[] = {
        {"IMPORTE", "1.234,50", Value(cur("1234.5"))},
        {"IMPORTE", "  ", Value(Currency())},
        {"IMPORTE", "abc", Value(Currency())},
        {"IMPORTE", "-12,345678", Value(cur("-12.3457"))},
        {"IMPORTE", "12,34565", Value(cur("12.3456"))},
        {"IMPORTE", "12,34575", Value(cur("12.3458"))},
        {"IMPORTE", "7,5 euros", Value(cur("7.5"))},
        {"IMPORTE", "1 234", Value(cur("1"))},
        {"COPIAS", "", Value(std::int32_t{0})},
        {"COPIAS", "12.5", Value(std::int32_t{12})},
        {"COPIAS", "13.5", Value(std::int32_t{14})},
        {"COPIAS", "1,5", Value(std::int32_t{1})},
        {"COPIAS", " -4x", Value(std::int32_t{-4})},
        {"NOMBRE", "  Eva  ", Value("Eva")},
        {"CODIGO", " cd ", Value("CD")},
    };
    for (const auto& c : casos) {
        CollectionPtr v = instancia();
        g.strValorPAN(v, "OPCIONES", c.propiedad, c.texto);
        EXPECT_EQ(v->item(c.propiedad), c.esperado) << c.propiedad << " '" << c.texto << "'";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, ScreenTextsReadUnderEnglishSettings)
{
    auto r = Regional::ingles();
    CollectionPtr v = instancia();
    g.strValorPAN(v, "OPCIONES", "IMPORTE", "1,234.50");
    EXPECT_EQ(v->item("IMPORTE"), Value(cur("1234.5")));
    // A Spanish amount typed under English settings is not refused: the dot is the decimal
    // separator and the comma is skipped as a grouping sign, so "1.234,50" is read as 1.23450.
    g.strValorPAN(v, "OPCIONES", "IMPORTE", "1.234,50");
    EXPECT_EQ(v->item("IMPORTE"), Value(cur("1.2345")));
}

TEST_F(Store, BooleanScreenTexts)
{
    // More words count as true here than in a definition's default, where "True" gives false. The
    // accent matters, so "sí" is true and "si" is not, and "1" is false in both places.
    const std::pair<const char*, bool> casos[] = {
        {"sí", true}, {"Verdadero", true}, {"yes", true}, {"x", true}, {" S ", true}, {"true", true},
        {"no", false}, {"1", false}, {"", false}, {"N", false}, {"si", false},
    };
    for (const auto& [texto, esperado] : casos) {
        CollectionPtr v = instancia();
        // Starting from the opposite value makes sure the result comes from the text. Without it a
        // setter that did nothing would pass half of the cases.
        g.booValor(v, "OPCIONES", "ACTIVO", !esperado);
        g.strValorPAN(v, "OPCIONES", "ACTIVO", texto);
        EXPECT_EQ(g.booValor(v, "OPCIONES", "ACTIVO"), esperado) << "'" << texto << "'";
    }
}

TEST_F(Store, AnAmountThroughItsScreenTextKeepsTwoDecimals)
{
    for (bool ingles : {false, true}) {
        Regional r = ingles ? Regional::ingles() : Regional::espanol();
        CollectionPtr v = instancia();
        g.curValor(v, "OPCIONES", "IMPORTE", cur("-98765.4351"));
        // The inner call gives the screen text and the outer one reads it back under the same
        // settings. -98765.4351 is shown with two decimals as ,44, so the stored amount becomes
        // -98765.44 and the finer digits are gone. Any load and save through a window has this
        // effect.
        g.strValorPAN(v, "OPCIONES", "IMPORTE", g.strValorPAN(v, "OPCIONES", "IMPORTE"));
        EXPECT_EQ(g.curValor(v, "OPCIONES", "IMPORTE"), cur("-98765.44")) << ingles;
    }
}

TEST_F(Store, SqlTexts)
{
    // The empty separator, unlike SIN_DEFINIR, makes a STR property without quotes. It is there to
    // show that the doubling of quotes depends on the separator and not on the type.
    ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "Libre", "Libre", "STR", false, "", "", ""));
    CollectionPtr v = instancia();
    g.strValor(v, "OPCIONES", "NOMBRE", " O'Brien ");
    g.strValor(v, "OPCIONES", "LIBRE", "O'Brien");
    g.curValor(v, "OPCIONES", "IMPORTE", cur("1234.5"));
    g.lngValor(v, "OPCIONES", "COPIAS", -3);
    // The text is trimmed and its inner quote doubled. The enclosing quotes are not part of the
    // result, so the code that builds the statement has to add the separator.
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "NOMBRE"), "O''Brien");
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "LIBRE"), "O'Brien");   // no quote separator: kept
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "IMPORTE"), "1234.5");
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "COPIAS"), "-3");
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "ACTIVO"), "S");
    g.booValor(v, "OPCIONES", "ACTIVO", false);
    // False gives an empty text in SQL, while on screen and in INI files it is N. Code that
    // compares a stored flag with N would not match it.
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "ACTIVO"), "");
    g.curValor(v, "OPCIONES", "IMPORTE", cur("100"));
    EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "IMPORTE"), "100");
    {
        auto r = Regional::ingles();
        g.curValor(v, "OPCIONES", "IMPORTE", cur("1234.5"));
        // The SQL text keeps the dot and has no grouping under either setting. The screen text
        // would give "1,234.50" here, which SQL would read as two values.
        EXPECT_EQ(g.strValorSQL(v, "OPCIONES", "IMPORTE"), "1234.5");
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// ---------------------------------------------------------------------------
// Validation

class Validacion : public Store {
protected:
    void SetUp() override
    {
        // gtest runs the override alone, so the fixture's own set-up has to be called by name.
        // Without it OPCIONES would be missing.
        Store::SetUp();
        // RUTAS has one mandatory property of each type and three optional texts whose nature is a
        // file, a folder or a code that is not recognised. A new instance therefore starts
        // invalid, with its mandatory text and numbers empty.
        ASSERT_TRUE(g.booAgregarObjeto("RUTAS", "Rutas", ""));
        auto prop = [&](const char* p, const char* desc, const char* tipo, bool obligatorio, const char* nat) {
            ASSERT_TRUE(g.booAgregarPropiedad("RUTAS", p, desc, tipo, obligatorio, "", "", "SIN_DEFINIR", nat));
        };
        prop("TEXTO", "Texto", "STR", true, "");
        prop("NUMERO", "Número", "LNG", true, "");
        prop("IMPORTE", "Importe", "CUR", true, "");
        prop("MARCA", "Marca", "BOO", true, "");
        prop("FICHERO", "Fichero", "STR", false, "FIC");
        prop("CARPETA", "Carpeta", "STR", false, "CAR");
        prop("OTRA", "Otra", "STR", false, "fic");
        ASSERT_TRUE(g.booCrearObjeto("RUTAS", v));
        // The validation fills a collection that the caller already owns and does not create one,
        // so it has to exist before the first call.
        errores = Collection::create();
        ASSERT_TRUE(boxes.boxes().empty());
    }

    // Gives the three mandatory values that can be missing. MARCA needs none, since a false flag
    // counts as given.
    void valida()
    {
        g.strValor(v, "RUTAS", "TEXTO", "algo");
        g.lngValor(v, "RUTAS", "NUMERO", 5);
        g.curValor(v, "RUTAS", "IMPORTE", cur("7"));
    }

    std::vector<std::string> listado()
    {
        std::vector<std::string> r;
        for (const auto& e : *errores) {
            // Each error is itself a collection with the entries CAMPO, DESCRIPCION and ERROR.
            // Joining them in one line lets a test compare whole lists, order included.
            const auto c = e.value.objectAs<Collection>();
            r.push_back(c->item("CAMPO").toText() + "|" + c->item("DESCRIPCION").toText() + "|"
                        + c->item("ERROR").toText());
        }
        return r;
    }

    CollectionPtr v;
    CollectionPtr errores;
    ScratchFolder tmp;
};

TEST_F(Validacion, AValidInstanceEmptiesTheErrorCollection)
{
    valida();
    // Old errors are put in first to show that the validation empties the collection at its start,
    // so one collection can serve for several validations in a row.
    g.AgregarError("X", "Y", "Z", errores);
    g.AgregarError("X", "Y", "Z", errores);
    EXPECT_TRUE(g.booValidarObjeto("RUTAS", v, errores));
    EXPECT_EQ(errores->count(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Validacion, MandatoryValuesByType)
{
    // A text of blanks counts as missing, as does a long of 0, so a mandatory number cannot have
    // zero as a real value. MARCA stays false and gives no error. The errors come in the order of
    // the definitions.
    g.strValor(v, "RUTAS", "TEXTO", "   ");
    g.lngValor(v, "RUTAS", "NUMERO", 0);
    g.curValor(v, "RUTAS", "IMPORTE", cur("7"));
    g.booValor(v, "RUTAS", "MARCA", false);
    EXPECT_FALSE(g.booValidarObjeto("RUTAS", v, errores));
    EXPECT_EQ(listado(), (std::vector<std::string>{"TEXTO|Texto|Falta dato obligatorio.",
                                                   "NUMERO|Número|Falta dato obligatorio."}));
    EXPECT_EQ(claves(errores->collection(1)), (std::vector<std::string>{"CAMPO", "DESCRIPCION", "ERROR"}));
    EXPECT_TRUE(errores->keyAt(1).empty());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Validacion, OnePropertyCanCollectBothErrors)
{
    ASSERT_TRUE(g.booAgregarObjeto("DOBLE", "", ""));
    // The mandatory check and the nature check are independent, and the second works on the text
    // of the value whatever its type. That is how a long can be given the nature of a file.
    ASSERT_TRUE(g.booAgregarPropiedad("DOBLE", "N", "Ene", "LNG", true, "", "", "SIN_DEFINIR", "FIC"));
    CollectionPtr d;
    ASSERT_TRUE(g.booCrearObjeto("DOBLE", d));
    // The long 0 is missing, and its text "0" names no file.
    EXPECT_FALSE(g.booValidarObjeto("DOBLE", d, errores));
    EXPECT_EQ(listado(), (std::vector<std::string>{"N|Ene|Falta dato obligatorio.", "N|Ene|No se encuentra el fichero."}));
}

TEST_F(Validacion, AMandatoryAmountBetweenMinusOneAndOneDependsOnTheDecimalSeparator)
{
    valida();
    struct Caso { const char* importe; bool falta; };
    // Under a decimal comma the amount is judged by its whole part, so 0.5 and -0.99 count as
    // missing and -1 does not. With the dot in force below, 0.5 and even -0.0001 are accepted, and
    // just an exact zero is missing.
    for (const Caso& c : {Caso{"0.5", true}, Caso{"-0.99", true}, Caso{"1.5", false}, Caso{"-1", false}}) {
        g.curValor(v, "RUTAS", "IMPORTE", cur(c.importe));
        EXPECT_EQ(g.booValidarObjeto("RUTAS", v, errores), !c.falta) << c.importe;
        EXPECT_EQ(errores->count(), c.falta ? 1 : 0) << c.importe;
    }
    auto r = Regional::ingles();
    g.curValor(v, "RUTAS", "IMPORTE", cur("0.5"));
    EXPECT_TRUE(g.booValidarObjeto("RUTAS", v, errores));
    g.curValor(v, "RUTAS", "IMPORTE", cur("-0.0001"));
    EXPECT_TRUE(g.booValidarObjeto("RUTAS", v, errores));
    g.curValor(v, "RUTAS", "IMPORTE", Currency());
    EXPECT_FALSE(g.booValidarObjeto("RUTAS", v, errores));
}

TEST_F(Validacion, FilesAndFolders)
{
    valida();
    kovel::testing::writeFile(tmp / "datos.txt", "x");
    struct Caso { const char* fichero; const char* carpeta; std::vector<std::string> errores; };
    // The cases hold bare pointers from c_str(), so these texts need names that live as long as
    // the array.
    const std::string f = tmp / "datos.txt";
    const std::string falta = tmp / "falta.txt";
    // Kind matters as well as existence: an existing folder is refused for FICHERO and an existing
    // file for CARPETA. Empty paths pass because both properties are optional, so the nature check
    // skips them.
    const Caso casos[] = {
        {"", "", {}},
        {f.c_str(), tmp.path().c_str(), {}},
        {falta.c_str(), "", {"FICHERO|Fichero|No se encuentra el fichero."}},
        {"", f.c_str(), {"CARPETA|Carpeta|No se encuentra la carpeta."}},
        {tmp.path().c_str(), falta.c_str(),
         {"FICHERO|Fichero|No se encuentra el fichero.", "CARPETA|Carpeta|No se encuentra la carpeta."}},
    };
    for (const auto& c : casos) {
        g.strValor(v, "RUTAS", "FICHERO", c.fichero);
        g.strValor(v, "RUTAS", "CARPETA", c.carpeta);
        EXPECT_EQ(g.booValidarObjeto("RUTAS", v, errores), c.errores.empty()) << c.fichero << " " << c.carpeta;
        EXPECT_EQ(listado(), c.errores) << c.fichero << " " << c.carpeta;
    }
    // Nature codes compare exactly: "fic" is no nature.
    g.strValor(v, "RUTAS", "FICHERO", "");
    g.strValor(v, "RUTAS", "CARPETA", "");
    g.strValor(v, "RUTAS", "OTRA", falta);
    EXPECT_TRUE(g.booValidarObjeto("RUTAS", v, errores));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Validacion, AnUnknownObjectIsValid)
{
    g.AgregarError("X", "Y", "Z", errores);
    // The unknown object gives an empty property list, so there is nothing to fail and the answer
    // is true. The box is the one sign that nothing was checked.
    EXPECT_TRUE(g.booValidarObjeto("NADA", v, errores));
    EXPECT_EQ(errores->count(), 0);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener colPropiedades"});
}

TEST_F(Validacion, WithoutAnErrorCollectionNothingIsChecked)
{
    // With no place to put errors the answer is false, so a caller cannot take the object for a
    // valid one.
    EXPECT_FALSE(g.booValidarObjeto("RUTAS", v, nullptr));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booValidarObjeto"});
}

TEST_F(Validacion, APropertyMissingFromTheInstanceIsAFailure)
{
    valida();
    v->remove("TEXTO");
    EXPECT_FALSE(g.booValidarObjeto("RUTAS", v, errores));
    // False with an empty error list means that the check itself failed, not that the data is
    // wrong. A caller has to go by the return value, as an empty list does not prove validity.
    EXPECT_EQ(errores->count(), 0);   // not checked
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booValidarObjeto"});
}

TEST_F(Validacion, AgregarErrorWithoutACollection)
{
    g.AgregarError("X", "Y", "Z", nullptr);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Error"});
}

TEST_F(Validacion, MostrarError)
{
    g.AgregarError("TEXTO", "Texto", "Falta dato obligatorio.", errores);
    // An empty description drops the "Campo:" line from the box, so the second message begins with
    // "Error:".
    g.AgregarError("TEXTO", "", "Otro.", errores);
    g.MostrarError("Datos", errores->collection(1));
    g.MostrarError("Datos", errores->collection(2));
    // A record without any of its entries still gives a single box, with empty text after "Error:
    // ", and no box of a failed lookup.
    g.MostrarError("Vacío", Collection::create());
    ASSERT_EQ(boxes.boxes().size(), 3u);
    esperaCaja(0, MsgIcon::Information, "Datos", "Campo: Texto\r\nError: Falta dato obligatorio.");
    esperaCaja(1, MsgIcon::Information, "Datos", "Error: Otro.");
    esperaCaja(2, MsgIcon::Information, "Vacío", "Error: ");
}

// ---------------------------------------------------------------------------
// INI sections

class SeccionINI : public Store {
protected:
    // Only a path: the file is not created here, so a test can check whether saving made it.
    std::string ini() const { return tmp / "prog.ini"; }
    ScratchFolder tmp;
};

TEST_F(SeccionINI, SavedAndLoadedAgain)
{
    CollectionPtr v = instancia();
    g.strValor(v, "OPCIONES", "NOMBRE", "  Ñandú  ");
    g.curValor(v, "OPCIONES", "IMPORTE", cur("1234.5678"));
    g.lngValor(v, "OPCIONES", "COPIAS", -3);
    g.booValor(v, "OPCIONES", "ACTIVO", false);
    g.strValor(v, "OPCIONES", "CODIGO", "zz");
    // The section name is trimmed but keeps its case. Values are written as screen texts, so
    // 1234.5678 goes out as 1.234,57 and comes back below as 1234.57.
    ASSERT_TRUE(g.booINI_Objeto_Guardar("OPCIONES", v, ini(), "  Mis opciones "));
    // The file is in Windows-1252, as INI files are.
    EXPECT_EQ(readFile(ini()), "[Mis opciones]\r\nNOMBRE=\xD1" "and\xFA\r\nIMPORTE=1.234,57\r\nCOPIAS=-3\r\n"
                               "ACTIVO=N\r\nCODIGO=ZZ\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(ini().c_str(), &st), 0);
    // Only the owner may read or write the file that saving creates.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    CollectionPtr w;
    // Section and object are found whatever their case. The amount is read with the regional
    // settings, so a file has to be loaded under the same separators it was saved with.
    ASSERT_TRUE(g.booINI_Objeto_Cargar("opciones", w, ini(), "mis opciones"));
    EXPECT_EQ(w->item("NOMBRE"), Value("Ñandú"));
    EXPECT_EQ(w->item("IMPORTE"), Value(cur("1234.57")));
    EXPECT_EQ(w->item("COPIAS"), Value(std::int32_t{-3}));
    EXPECT_EQ(w->item("ACTIVO"), Value(false));
    EXPECT_EQ(w->item("CODIGO"), Value("ZZ"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SeccionINI, MissingKeysLoadAsEmptyNotAsDefaults)
{
    kovel::testing::writeFile(ini(), "[OPCIONES]\r\nnombre=  Eva \r\n");
    CollectionPtr w;
    // A blank section name falls back to the object name. Each absent key is then read as an empty
    // text, which gives 0, false or "", so the defaults that a new instance receives do not
    // survive a load.
    ASSERT_TRUE(g.booINI_Objeto_Cargar("OPCIONES", w, ini(), "   "));
    EXPECT_EQ(w->item("NOMBRE"), Value("Eva"));
    EXPECT_EQ(w->item("IMPORTE"), Value(Currency()));   // default 1234.5
    EXPECT_EQ(w->item("COPIAS"), Value(std::int32_t{0}));   // default 2
    EXPECT_EQ(w->item("ACTIVO"), Value(false));   // default True
    EXPECT_EQ(w->item("CODIGO"), Value(""));
}

TEST_F(SeccionINI, AnEmptySectionIsTheObjectNameAsPassed)
{
    CollectionPtr v = instancia();
    // The fallback section uses the name just as the caller wrote it, not the upper-case form the
    // store keeps. Lookups ignore case, so the section is still found later.
    ASSERT_TRUE(g.booINI_Objeto_Guardar("opciones", v, ini(), ""));
    EXPECT_EQ(readFile(ini()).rfind("[opciones]\r\n", 0), 0u) << readFile(ini());
}

TEST_F(SeccionINI, AnUnknownObjectWritesNothing)
{
    // Saving walks an empty property list, so no write fails and the result is true. Loading
    // answers false instead, because it first has to create an instance and cannot.
    EXPECT_TRUE(g.booINI_Objeto_Guardar("NADA", Collection::create(), ini(), "S"));
    EXPECT_FALSE(std::filesystem::exists(ini()));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener colPropiedades"});
    boxes.clear();
    CollectionPtr w;
    EXPECT_FALSE(g.booINI_Objeto_Cargar("NADA", w, ini(), "S"));
    EXPECT_EQ(w->count(), 0);
}

TEST_F(SeccionINI, AWriteThatFailsIsReported)
{
    CollectionPtr v = instancia();
    EXPECT_FALSE(g.booINI_Objeto_Guardar("OPCIONES", v, tmp / "no-existe/prog.ini", ""));
    // A failed write does not stop the loop: the remaining properties are still tried, which gives
    // five boxes for five properties.
    ASSERT_EQ(boxes.boxes().size(), 5u);   // one per property
    EXPECT_EQ(boxes.boxes()[0].title, "booINI_Objeto_Guardar");
    EXPECT_FALSE(boxes.boxes()[0].text.empty());
}

TEST_F(SeccionINI, AValueMissingFromTheInstanceIsNotWrittenOver)
{
    kovel::testing::writeFile(ini(), "[OPCIONES]\r\nCOPIAS=5\r\n");
    CollectionPtr v = instancia();
    v->remove("COPIAS");
    // The missing property is reported and skipped, and the others are saved. The result is false
    // although the file has changed, and the old COPIAS=5 stays beside the new values.
    EXPECT_FALSE(g.booINI_Objeto_Guardar("OPCIONES", v, ini(), ""));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booINI_Objeto_Guardar"});
    const std::string contenido = readFile(ini());
    EXPECT_NE(contenido.find("COPIAS=5\r\n"), std::string::npos) << contenido;
    EXPECT_NE(contenido.find("NOMBRE=Ana\r\n"), std::string::npos) << contenido;
}

TEST_F(SeccionINI, AFileThatCannotBeReadIsReported)
{
    // A folder with the file's name exists but cannot be read as a file. It separates a read
    // failure from an absent key, which loads as empty without a box.
    std::filesystem::create_directory(ini());   // a folder where the file should be
    CollectionPtr w;
    EXPECT_FALSE(g.booINI_Objeto_Cargar("OPCIONES", w, ini(), ""));
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes()[0].title, "booINI_Objeto_Cargar");
}

// ---------------------------------------------------------------------------
// Screen transfer, through a window that records what is done to it

class VentanaFalsa : public VentanaControles {
public:
    // One control of the fake window. With conTexto false it behaves like a control that has no
    // text, refusing to be read or written. The two counters record attempts, so a test can tell a
    // control that was left alone from one that was tried.
    struct Control {
        std::string tag;
        bool conTexto = true;
        std::string texto;
        int lecturas = 0;
        int escrituras = 0;
    };
    std::vector<Control> controles;

    void agregar(std::string tag, std::string texto = "", bool conTexto = true)
    {
        // The struct's order is tag, flag, text, which differs from the order of the parameters.
        // The counters are left out and start at 0.
        controles.push_back({std::move(tag), conTexto, std::move(texto)});
    }
    int lngNumeroControles() const override { return static_cast<int>(controles.size()); }
    // The store numbers controls from 1 and the vector from 0, hence the subtraction. A number
    // outside the range makes at() throw instead of reading stray memory.
    std::string strTag(int i) const override { return controles.at(static_cast<std::size_t>(i - 1)).tag; }
    bool booLeerTexto(int i, std::string& t) const override
    {
        // The interface makes reading const, but the count has to change. This is well defined
        // because the windows in these tests are not const objects.
        auto& c = const_cast<Control&>(controles.at(static_cast<std::size_t>(i - 1)));
        // Counted before the flag is tested, so an attempt on a control without text counts as
        // well.
        ++c.lecturas;
        if (!c.conTexto)
            return false;
        t = c.texto;
        return true;
    }
    bool booEscribirTexto(int i, const std::string& t) override
    {
        auto& c = controles.at(static_cast<std::size_t>(i - 1));
        ++c.escrituras;
        if (!c.conTexto)
            return false;
        c.texto = t;
        return true;
    }
    int lecturas() const
    {
        int n = 0;
        for (const auto& c : controles)
            n += c.lecturas;
        return n;
    }
};

// Adds a second object, DOC, and a list of the two names, so that transfers between a window and
// several instances can be tested.
class Transferencia : public Store {
protected:
    void SetUp() override
    {
        Store::SetUp();
        ASSERT_TRUE(g.booAgregarObjeto("DOC", "Documento", ""));
        ASSERT_TRUE(g.booAgregarPropiedad("DOC", "TITULO", "Título", "STR", false, "Sin título"));
        nombres = Collection::create();
        // The names in the list carry mixed case and blanks, as a caller might write them. The
        // value collections are nevertheless keyed OPCIONES and DOC.
        nombres->add(Value("Opciones"));
        nombres->add(Value(" doc "));
    }
    CollectionPtr nombres;
    VentanaFalsa ventana;
};

TEST_F(Transferencia, WhichTagsTakePart)
{
    struct Caso { const char* tag; bool participa; };
    // A tag takes part when, once trimmed, it starts with $ and has a colon with text on both
    // sides. "$A:B" has that form but is passed over without a word; had it been taken, the lack
    // of values for A would have shown a box.
    const Caso casos[] = {
        {"$OPCIONES:NOMBRE", true},  {"  $opciones : nombre  ", true}, {"$ Opciones:Nombre", true},
        {"$A:B", false},             {"OPCIONES:NOMBRE", false},       {"$OPCIONESNOMBRE", false},
        {"$:OPCIONESNOMBRE", false}, {"$OPCIONESNOMBRE:", false},      {"", false},
        {"#OPCIONES:NOMBRE", false},
    };
    for (const auto& c : casos)
        ventana.agregar(c.tag, "previo");
    CollectionPtr valores = Collection::create();
    valores->add(instancia(), "OPCIONES");
    g.MEM_PAN(valores, &ventana);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        // The count of writes is checked as well as the text, so a control that was rewritten with
        // its own old text would not pass for one left alone.
        EXPECT_EQ(ventana.controles[i].escrituras, casos[i].participa ? 1 : 0) << casos[i].tag;
        EXPECT_EQ(ventana.controles[i].texto, casos[i].participa ? "Ana" : "previo") << casos[i].tag;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Transferencia, MemPanWritesScreenTexts)
{
    ventana.agregar("$OPCIONES:IMPORTE");
    ventana.agregar("$DOC:TITULO");
    ventana.agregar("$OTRO:COSA", "x");
    ventana.agregar("$OPCIONES:ACTIVO", "", false);
    ventana.agregar("$OPCIONES:COPIAS");
    CollectionPtr valores;
    // Without a window PAN_MEM still creates the instances and then reports a failure. That box is
    // cleared next, so the boxes counted below belong to MEM_PAN.
    g.PAN_MEM(nullptr, valores, nombres);   // creates the value collections with their defaults
    boxes.clear();
    g.MEM_PAN(valores, &ventana);
    EXPECT_EQ(ventana.controles[0].texto, "1.234,50");
    EXPECT_EQ(ventana.controles[1].texto, "Sin título");
    EXPECT_EQ(ventana.controles[2].texto, "x");
    EXPECT_EQ(ventana.controles[4].texto, "2");   // after the failures, the next control still
    // The unknown object OTRO gives two boxes, the failed lookup and its explanation, and the
    // control without text gives one. Neither stops the loop, which is why COPIAS is still
    // written.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].title, "MEM_PAN");
    esperaCaja(1, MsgIcon::Information, "", "No se encuentra la colección de valores del objeto: 'OTRO'.");
    esperaCaja(2, MsgIcon::Information, "MEM_PAN", "Object doesn't support this property or method");
}

TEST_F(Transferencia, MemPanWithoutAWindow)
{
    g.MEM_PAN(Collection::create(), nullptr);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"MEM_PAN"});
}

TEST_F(Transferencia, PanMemReadsTheControls)
{
    ventana.agregar("$OPCIONES:IMPORTE", " 12,5 ");
    ventana.agregar("$opciones:activo", "n");
    ventana.agregar("$DOC:TITULO", "  Carta ");
    ventana.agregar("sin tag", "nada");
    CollectionPtr valores = Collection::create();
    CollectionPtr anterior = valores;
    g.PAN_MEM(&ventana, valores, nombres);
    // The caller's collection is replaced and not refilled, so other references to the old one do
    // not see the new values.
    EXPECT_NE(valores, anterior);
    EXPECT_EQ(claves(valores), (std::vector<std::string>{"OPCIONES", "DOC"}));
    const auto op = valores->collection("OPCIONES");
    EXPECT_EQ(op->item("IMPORTE"), Value(cur("12.5")));
    EXPECT_EQ(op->item("ACTIVO"), Value(false));
    EXPECT_EQ(op->item("NOMBRE"), Value(" Ana "));   // named by no control: the default
    EXPECT_EQ(valores->collection("DOC")->item("TITULO"), Value("Carta"));
    // The tag is examined first, and the text of a control that takes no part is not read at all.
    EXPECT_EQ(ventana.controles[3].lecturas, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Transferencia, PanMemWithAnUnknownOrRepeatedObjectReadsNoControl)
{
    ventana.agregar("$OPCIONES:NOMBRE", "Eva");
    // "NADA" has no definition, and "opciones " becomes a key already in use. Either way the later
    // name DOC still gets its instance, but one failed name is enough to skip the reading of the
    // controls.
    for (const char* extra : {"NADA", "opciones "}) {
        boxes.clear();
        auto lista = Collection::create();
        lista->add(Value("OPCIONES"));
        lista->add(Value(extra));
        lista->add(Value("DOC"));
        CollectionPtr valores;
        g.PAN_MEM(&ventana, valores, lista);
        EXPECT_EQ(ventana.lecturas(), 0) << extra;
        EXPECT_EQ(claves(valores), (std::vector<std::string>{"OPCIONES", "DOC"})) << extra;
        // The default " Ana " shows that the text "Eva" of the control did not get in.
        EXPECT_EQ(valores->collection("OPCIONES")->item("NOMBRE"), Value(" Ana "));
        EXPECT_FALSE(boxes.boxes().empty());
    }
    // The boxes are cleared at the start of each pass, so these are the ones left by the last name
    // in the list.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"PAN_MEM"});   // the repeated name
}

TEST_F(Transferencia, PanMemFailuresOfSingleControls)
{
    ventana.agregar("$OTRO:COSA", "x");
    ventana.agregar("$OPCIONES:ACTIVO", "", false);
    ventana.agregar("$OPCIONES:COPIAS", "9");
    CollectionPtr valores;
    g.PAN_MEM(&ventana, valores, nombres);
    // The two controls before it fail, one for its unknown object and one for having no text, and
    // this one is read all the same.
    EXPECT_EQ(valores->collection("OPCIONES")->item("COPIAS"), Value(std::int32_t{9}));
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].title, "PAN_MEM");
    esperaCaja(1, MsgIcon::Information, "", "No se encuentra la colección de valores del objeto: 'OTRO'.");
    esperaCaja(2, MsgIcon::Information, "PAN_MEM", "Object doesn't support this property or method");
}

TEST_F(Transferencia, PanMemWithoutAListOrAWindow)
{
    ventana.agregar("$OPCIONES:NOMBRE", "Eva");
    CollectionPtr valores;
    g.PAN_MEM(&ventana, valores, nullptr);
    // The collection is created before the list is used, so a caller that passes no list gets an
    // empty collection and not a null.
    ASSERT_TRUE(valores);
    EXPECT_EQ(valores->count(), 0);
    EXPECT_EQ(ventana.lecturas(), 0);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"PAN_MEM"});
    boxes.clear();
    g.PAN_MEM(nullptr, valores, nombres);
    // The instances come before the window is needed, so both objects are there with their
    // defaults although the window is missing.
    EXPECT_EQ(valores->count(), 2);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"PAN_MEM"});
}

// ---------------------------------------------------------------------------
// Bulk definitions

CollectionPtr registroPropiedad(std::map<std::string, Value> cambios = {}, const char* falta = nullptr)
{
    // A complete and valid record for a property P. A test passes just the entries it wants
    // different in cambios, or names one to leave out in falta. The widths and flags are texts
    // here, because the loader is expected to convert them.
    std::vector<std::pair<std::string, Value>> campos = {
        {"PROPIEDAD", Value("P")},    {"DESCRIPCION", Value("Desc")}, {"TIPO", Value("STR")},
        {"OBLIGATORIO", Value("N")},  {"VALOR_DEFECTO", Value("")},   {"CAMPOBD", Value("")},
        {"SEPARADORBD", Value("SIN_DEFINIR")}, {"NATURALEZA", Value("")}, {"CAMPOCODIGO", Value("N")},
        {"ALINEACION", Value("I")},   {"ANCHO_VISUAL", Value("10")},  {"ANCHO_IMPRESION", Value("10")},
        {"TITULO", Value("")},
    };
    auto r = Collection::create();
    for (auto& [clave, valor] : campos) {
        if (falta && clave == falta)
            continue;
        // The loop runs over the fixed list of entries, so a key in cambios that is not among them
        // is ignored without notice. A misspelt key would leave the usual value in place.
        auto it = cambios.find(clave);
        r->add(it != cambios.end() ? it->second : valor, clave);
    }
    return r;
}

CollectionPtr registroObjeto(const char* objeto, std::vector<CollectionPtr> propiedades, const char* falta = nullptr)
{
    auto r = Collection::create();
    // The name is turned into a std::string so that the contents are compared; two char pointers
    // would compare addresses.
    if (!falta || std::string(falta) != "OBJETO")
        r->add(Value(objeto), "OBJETO");
    if (!falta || std::string(falta) != "DESCRIPCION")
        r->add(Value(std::string("Objeto ") + objeto), "DESCRIPCION");
    if (!falta || std::string(falta) != "PROPIEDADES") {
        auto ps = Collection::create();
        for (auto& p : propiedades)
            ps->add(p);
        // The properties are added without keys, so their names come from each record's PROPIEDAD
        // entry and two records may carry the same one.
        r->add(ps, "PROPIEDADES");
    }
    return r;
}

TEST_F(Store, CargarObjetosWithoutACollection)
{
    // Nothing to load counts as success, without a box.
    EXPECT_TRUE(g.booCargarObjetos(nullptr));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Store, CargarObjetosReadsFlagsAndWidths)
{
    // The records mix cases and odd texts to show the conversions. " s " is a true flag but "X" is
    // not, unlike in a BOO default. The widths "12.5" and "13.5" round to the even 12 and 14, and
    // "7 px" is read up to the blank.
    auto lista = Collection::create();
    lista->add(registroObjeto(
        "Carga", {registroPropiedad({{"PROPIEDAD", Value("A")}, {"OBLIGATORIO", Value(" s ")},
                                     {"ANCHO_VISUAL", Value("12.5")}, {"ANCHO_IMPRESION", Value("13.5")},
                                     {"CAMPOCODIGO", Value("s")}, {"TIPO", Value("cur")},
                                     {"VALOR_DEFECTO", Value("3,25")}}),
                  registroPropiedad({{"PROPIEDAD", Value("B")}, {"OBLIGATORIO", Value("X")},
                                     {"ANCHO_VISUAL", Value("7 px")}, {"TITULO", Value("Título B")},
                                     {"NATURALEZA", Value("FIC")}, {"CAMPOBD", Value("CAMPO_B")}})}));
    EXPECT_TRUE(g.booCargarObjetos(lista));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(textos(g.colPropiedades("CARGA")), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(g.booPropiedadObligatorio("CARGA", "A"));
    EXPECT_FALSE(g.booPropiedadObligatorio("CARGA", "B"));
    EXPECT_EQ(g.lngPropiedadAnchoVisual("CARGA", "A"), 12);
    EXPECT_EQ(g.lngPropiedadAnchoImpresion("CARGA", "A"), 14);
    EXPECT_EQ(g.lngPropiedadAnchoVisual("CARGA", "B"), 7);
    EXPECT_EQ(g.strPropiedadTipo("CARGA", "A"), "CUR");
    EXPECT_EQ(g.strPropiedadValorDefecto("CARGA", "A"), "3,25");
    EXPECT_EQ(g.strPropiedadTitulo("CARGA", "B"), "Título B");
    EXPECT_EQ(g.strPropiedadNaturaleza("CARGA", "B"), "FIC");
    EXPECT_EQ(g.strPropiedadCampoBD_Definido("CARGA", "B"), "CAMPO_B");
    // The object record has no entry for a table, so a bulk definition leaves the table empty.
    EXPECT_EQ(g.strObjetoTabla("CARGA"), "");
    CollectionPtr v;
    ASSERT_TRUE(g.booCrearObjeto("CARGA", v));
    g.strValor(v, "CARGA", "B", " minus ");
    EXPECT_EQ(v->item("B"), Value(" minus "));   // B is no code property
}

TEST_F(Store, CargarObjetosWithIncompleteRecords)
{
    auto lista = Collection::create();
    lista->add(registroObjeto("SINOBJ", {registroPropiedad()}, "OBJETO"));
    lista->add(registroObjeto("SINDESC", {registroPropiedad()}, "DESCRIPCION"));
    lista->add(registroObjeto("SINPROP", {}, "PROPIEDADES"));
    lista->add(registroObjeto("INCOMPLETO", {registroPropiedad({{"PROPIEDAD", Value("X")}}, "TITULO"),
                                             registroPropiedad({{"PROPIEDAD", Value("Y")}})}));
    // One incomplete record does not stop the load. Without OBJETO the whole record is skipped;
    // without DESCRIPCION the object is not created, yet its property is tried and refused;
    // without PROPIEDADES the object exists with no properties. A property without TITULO is
    // dropped and its neighbour Y is kept.
    EXPECT_FALSE(g.booCargarObjetos(lista));
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"booCargarObjetos",   // without OBJETO
                                                   "booCargarObjetos",   // without DESCRIPCION
                                                   "Agregar Propiedad", "",   // its property refused
                                                   "booCargarObjetos",   // without PROPIEDADES
                                                   "booCargarObjetos"}));   // property without TITULO
    esperaCaja(3, MsgIcon::Information, "", "Antes de agregar la propiedad 'P', debe crear el objeto 'SINDESC'.");
    EXPECT_EQ(g.colPropiedades("SINPROP")->count(), 0);
    EXPECT_EQ(textos(g.colPropiedades("INCOMPLETO")), std::vector<std::string>{"Y"});
    boxes.clear();
    CollectionPtr v;
    // SINDESC was not defined, so no instance of it can be made, although its property was tried.
    EXPECT_FALSE(g.booCrearObjeto("SINDESC", v));
}

TEST_F(Store, CargarObjetosLeavesRefusalsToTheDefinitions)
{
    auto lista = Collection::create();
    // The object exists already, so its definition is refused, but the properties of the record
    // are still added to the existing one. That takes the count from 5 to 6.
    lista->add(registroObjeto("OPCIONES", {registroPropiedad({{"PROPIEDAD", Value("NUEVA")}})}));
    lista->add(registroObjeto("OTRO", {registroPropiedad({{"TIPO", Value("DAT")}})}));
    EXPECT_TRUE(g.booCargarObjetos(lista));   // their own boxes, not its failure
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Agregar Objeto", ""}));
    EXPECT_EQ(g.colPropiedades("OPCIONES")->count(), 6);   // added to the existing definition
    // OTRO stays defined without properties, because the refused type DAT drops the property and
    // not the object. The true result therefore does not mean that everything in the list was
    // defined.
    EXPECT_EQ(g.colPropiedades("OTRO")->count(), 0);
}

} // namespace
