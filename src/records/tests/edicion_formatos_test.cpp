// Editing formats in place: renamed formats keep their place, refused codes
// change nothing, one empty field at a time, and no other field moves.
#include "registros_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::campoDe;
using prueba::campoFila;
using prueba::formatoDe;
using testing::RecordingMessageBoxes;

// Three formats in a known order, with one to rename in the middle, so that a format put back at
// the end would show. It is a plain struct, which lets a test build a new set for each case.
struct TresFormatos {
    TresFormatos()
    {
        base.agregar("T", {campoFila("A01", 1, "X", "TXT", 2, "A01", true), campoFila("B01", 1, "X", "TXT", 2, "B01", true),
                           campoFila("C01", 1, "X", "TXT", 2, "C01", true)});
        EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "T"));
    }
    // Reads the keys by position, counting from 1, so a comparison shows both which formats exist
    // and where they stand.
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> c;
        for (int i = 1; i <= p.colFormatos()->count(); ++i) c.push_back(p.colFormatos()->keyAt(i));
        return c;
    }
    prueba::BaseFormatos base;
    clsProcesadorFicheros p;
};

TEST(EdicionFormatos, ARenamedFormatKeepsItsPlace)
{
    TresFormatos t;
    RecordingMessageBoxes boxes;
    // Taken before the rename, to show below that the same object is found under the new code and
    // carries the new name.
    const auto b = formatoDe(t.p, "B01");
    // The old code is found in any letter case, and the new one is trimmed and put in capitals
    // before it is stored: " z9 " becomes Z9.
    ASSERT_TRUE(t.p.booModificarFormato("b01", " z9 "));
    EXPECT_EQ(t.codigos(), (std::vector<std::string>{"A01", "Z9", "C01"}));
    EXPECT_EQ(b->strNombre(), "Z9");
    EXPECT_EQ(formatoDe(t.p, "Z9"), b);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(EdicionFormatos, RefusedCodesChangeNothing)
{
    struct Caso {
        const char* viejo;
        const char* nuevo;
        std::vector<std::string> titulos;
        // Left empty when the text of the last box is not compared.
        std::string ultimo;
    };
    // A format's own code in other letters counts as taken, so B01 to b01 is refused just like B01
    // to C01, and the message quotes the code as typed. An unknown old code gives one box, and a
    // new code of blanks counts as no code at all.
    const Caso casos[] = {
        {"B01", "b01", {"Modificar Formato", "Error del Formato"}, "El Formato b01 definido existe"},
        {"B01", "C01", {"Modificar Formato", "Error del Formato"}, "El Formato C01 definido existe"},
        {"Q01", "Q02", {"Modificar Formato"}, ""},
        {"B01", "   ", {"Error del Formato"}, "El Formato debe tener un código"},
    };
    for (const auto& c : casos) {
        // A new set for each case, so nothing changed by one case can affect the next.
        TresFormatos t;
        RecordingMessageBoxes boxes;
        EXPECT_FALSE(t.p.booModificarFormato(c.viejo, c.nuevo)) << c.nuevo;
        EXPECT_EQ(t.codigos(), (std::vector<std::string>{"A01", "B01", "C01"})) << c.nuevo;
        // The name inside the format is checked as well as its key, since a rename changes both.
        EXPECT_EQ(formatoDe(t.p, "B01")->strNombre(), "B01");
        EXPECT_EQ(boxes.titles(), c.titulos) << c.nuevo;
        if (!c.ultimo.empty()) EXPECT_EQ(boxes.boxes().back().text, c.ultimo);
    }
}

TEST(EdicionFormatos, DeletingAFormatByAnyLetterCase)
{
    TresFormatos t;
    RecordingMessageBoxes boxes;
    EXPECT_TRUE(t.p.booBorrarFormato("b01"));
    // The later format moves up, so C01 is now at position 2.
    EXPECT_EQ(t.codigos(), (std::vector<std::string>{"A01", "C01"}));
    EXPECT_FALSE(t.p.booBorrarFormato("B01"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Error del Formato");
    EXPECT_EQ(boxes.boxes()[0].text, "No existe B01' en la Colección de Formatos");
}

TEST(EdicionFormatos, OneEmptyFieldAtATimeAndNoFieldMoves)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    const auto f = formatoDe(g.p, "G01");
    const int antes = f->colCampos()->count();
    // The length and the two starting positions are noted before any edit, and the checks below
    // compare with them.
    const std::int32_t longitud = f->lnglongitud();
    const std::int32_t inicioNombre = campoDe(*f, "NOMBRE")->lngPosicionInicial(1);
    const std::int32_t inicioMarca = campoDe(*f, "MARCA")->lngPosicionInicial(1);

    // Never received one: the empty name stays empty in the message.
    EXPECT_FALSE(f->booBorrarCampo(""));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Error del Campo");
    EXPECT_EQ(boxes.boxes()[0].text, "No existe ' ' en la Colección de Formato");
    boxes.clear();

    g.p.InsertarCampoVacio("g01", "NOMBRE");
    EXPECT_TRUE(boxes.boxes().empty());
    ASSERT_EQ(f->colCampos()->count(), antes + 1);
    // The empty field is stored under the fixed key CPO_KKK, in the place before the named field.
    // It has no width, so neither the format's length nor the start of NOMBRE changes.
    EXPECT_EQ(f->colCampos()->keyAt(3), "CPO_KKK");
    EXPECT_EQ(f->lnglongitud(), longitud);
    EXPECT_EQ(campoDe(*f, "NOMBRE")->lngPosicionInicial(1), inicioNombre);

    // A second one, or one before no element, changes nothing.
    g.p.InsertarCampoVacio("G01", "MARCA");
    // An empty name points to no field to insert before, so this call is refused too, with a box
    // of the same title.
    f->AgregarCampoVacio("");
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Agregar Vacío", "Agregar Vacío"}));
    EXPECT_EQ(boxes.boxes()[0].text, "No puede insertar dos Campos vacíos a la vez");
    EXPECT_EQ(f->colCampos()->count(), antes + 1);
    boxes.clear();

    // The same call was refused at the start; an empty name now deletes the empty field, because
    // there is one.
    EXPECT_TRUE(f->booBorrarCampo(""));
    EXPECT_EQ(f->colCampos()->count(), antes);
    // With the first one deleted, a new empty field is accepted again.
    g.p.InsertarCampoVacio("G01", "MARCA");
    EXPECT_TRUE(f->colCampos()->contains("CPO_KKK"));
    EXPECT_TRUE(f->booBorrarCampo("NOMBRE"));
    // NOMBRE is 6 wide. The length drops by that much, but MARCA keeps its starting position:
    // deleting a field does not shift the others.
    EXPECT_EQ(f->lnglongitud(), longitud - 6);
    EXPECT_EQ(campoDe(*f, "MARCA")->lngPosicionInicial(1), inicioMarca);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(EdicionFormatos, AnEmptyFieldForAMissingFormatShowsTwoBoxes)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    // One call gives two boxes, an information box with a title and then a plain one without,
    // which names the missing format.
    g.p.InsertarCampoVacio("Z99", "NOMBRE");
    // Fatal, because the lines below index both boxes.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Insertar Campo Vacio");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[1].text, "No se encuentra el formato 'Z99'");
    EXPECT_EQ(boxes.boxes()[1].icon, MsgIcon::None);
    EXPECT_EQ(boxes.boxes()[1].title, "");
}

} // namespace
} // namespace kovel::registros
