// Listings of a loaded format set: the fixed-width pieces, grid rows,
// summaries, the report with its numbering across table rows, the data
// entries, table presence, the report written to a file, and the list-box
// listing that consumes its master.
#include "registros_fixture.h"

#include "records/ancho_fijo.h"

#include "common/widgets/line_printer.h"
#include "platform/text.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::campoFila;
using prueba::conValor;
using testing::readFile;
using testing::record;
using testing::RecordingMessageBoxes;
using testing::ScratchFolder;
using testing::texts;

// Splits a row at its tabs and keeps empty cells. The text after the last tab is a cell too, so n
// tabs give n + 1 cells and a row without tabs gives one.
std::vector<std::string> celdas(const std::string& fila)
{
    std::vector<std::string> c;
    std::size_t inicio = 0;
    for (std::size_t p; (p = fila.find('\t', inicio)) != std::string::npos; inicio = p + 1)
        c.push_back(fila.substr(inicio, p - inicio));
    c.push_back(fila.substr(inicio));
    return c;
}

TEST(ListadosFormatos, FixedWidthPieces)
{
    // The third argument settles what happens to text that is too long: true cuts "abcde" to
    // "abc", false lets it through whole.
    EXPECT_EQ(strAjustarAncho(5, "abc", true), "abc  ");
    EXPECT_EQ(strAjustarAncho(3, "abcde", true), "abc");
    EXPECT_EQ(strAjustarAncho(3, "abcde", false), "abcde");
    // The width counts characters: "año" is three of them but four bytes in UTF-8, so a cut by
    // bytes would lose its end.
    EXPECT_EQ(strAjustarAncho(3, "año", true), "año");
    // Zero is written as blanks, other numbers stand at the right, and one that is too wide keeps
    // its leading digits: 1234567 in 5 gives 12345.
    EXPECT_EQ(strNumeroAncho(0, 5), "     ");
    EXPECT_EQ(strNumeroAncho(42, 5), "   42");
    EXPECT_EQ(strNumeroAncho(-7, 5), "   -7");
    EXPECT_EQ(strNumeroAncho(1234567, 5), "12345");
    RecordingMessageBoxes boxes;
    EXPECT_EQ(strAjustarAncho(-1, "x", true), "");
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST(ListadosFormatos, GridRowsAndSummaries)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    const CollectionPtr lista = Collection::create();
    ASSERT_TRUE(g.p.booGridCampos_Formato("h01", lista));
    ASSERT_EQ(lista->count(), 4);
    // Ten tabs make these eleven cells. The last cell is empty because the row ends in a tab, and
    // the eighth holds one blank, which is not the same as an empty cell.
    EXPECT_EQ(celdas(lista->item(1).toText()),
              (std::vector<std::string>{"1", "TIPO_REG", "TXT", "3", "H01", "S", "", " ", "DOC", "TIPO", ""}));
    EXPECT_EQ(celdas(lista->item(4).toText())[0], "-");
    EXPECT_TRUE(boxes.boxes().empty());

    // A table is refused once, the other fields are listed.
    lista->clear();
    EXPECT_FALSE(g.p.booGridCampos_Formato("G01", lista));
    EXPECT_EQ(lista->count(), 5);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Carga de Campos"});
    for (const auto& [k, v] : *lista) EXPECT_EQ(celdas(v.toText()).size(), 11u);

    boxes.clear();
    g.p.ResumenFormatos(lista);
    // 4 rows of H01 and 5 of G01. Had the five rows of the call before been kept, there would be
    // 14.
    EXPECT_EQ(lista->count(), 9);
    EXPECT_FALSE(g.p.booGridCampos_Formato("Z99", lista));
    EXPECT_EQ(boxes.boxes().size(), 3u);   // the table again, then the lookup and the call

    const CollectionPtr resumen = Collection::create();
    clsProcesadorFicheros::ObtenerResumen(*prueba::formatoDe(g.p, "G01"), resumen);
    ASSERT_EQ(resumen->count(), 3 + 5);
    EXPECT_EQ(resumen->item(1).toText(), std::string(100, '-'));
    EXPECT_EQ(resumen->item(2).toText(), "    Formato: G01");
    for (int i = 4; i <= resumen->count(); ++i) EXPECT_EQ(text::len(resumen->item(i).toText()), 4 + 99);
    // Drops the indent of 4 so that the offsets below are column starts: 3 characters, then the
    // name in 18 (5 letters and 13 blanks), so the next column begins at 21 and the one after it
    // at 25.
    const std::string marca = resumen->item(8).toText().substr(4);
    EXPECT_EQ(marca.substr(0, 3), "0  ");
    EXPECT_EQ(marca.substr(3, 18), "MARCA" + std::string(13, ' '));
    EXPECT_EQ(marca.substr(21, 4), "T 1 ");
    EXPECT_EQ(marca.substr(25, 9), "0  X     ");

    const CollectionPtr nombres = Collection::create();
    g.p.ColeccionFormato(nombres);
    EXPECT_EQ(texts(nombres), (std::vector<std::string>{"G01", "H01"}));
}

TEST(ListadosFormatos, TheReportNumbersAcrossTableRows)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    ScratchFolder dir;
    // The name is trimmed and its case ignored, so " g01 " reports G01.
    ASSERT_TRUE(g.p.booFormato_A_Fichero(" g01 ", dir / "g.txt"));
    const std::string fichero = readFile(dir / "g.txt");
    std::vector<std::string> lineas;
    for (std::size_t i = 0, p; (p = fichero.find("\r\n", i)) != std::string::npos; i = p + 2)
        lineas.push_back(fichero.substr(i, p - i));
    // 3 heading lines, 4 fields, 2 rows of 2 table fields, MARCA, 2 closing.
    ASSERT_EQ(lineas.size(), 3u + 4 + 4 + 1 + 2);
    for (std::size_t i = 3; i < 12; ++i) EXPECT_EQ(lineas[i].size(), 85u) << lineas[i];
    EXPECT_EQ(lineas[3].substr(0, 30), "    1     1     3     3     1 ");
    // The first field of the table: positions 20 to 21, both included, make its length of 2. Its
    // fifth column is blank, where the first line has a 1.
    EXPECT_EQ(lineas[7].substr(0, 30), "    5    20    21     2       ");
    // The same field in the second table row. A row spans 5 characters, so the start moves from 20
    // to 25, while the numbering runs on from 5 to 7.
    EXPECT_EQ(lineas[9].substr(0, 12), "    7    25 ");
    EXPECT_EQ(lineas[11].substr(0, 5), "    9");
    EXPECT_EQ(lineas[11].substr(35, 10), "X         ");
    EXPECT_EQ(lineas[12], "");
    EXPECT_EQ(lineas[13], "    Formato: G01  tiene longitud de Registro " +
                              std::to_string(prueba::formatoDe(g.p, "G01")->lnglongitud()));

    const CollectionPtr datos = Collection::create();
    g.p.ObtenerDatosFormato("G01", datos);
    ASSERT_EQ(datos->count(), 9);
    // Entry 7 is the field of lineas[9], with number 7 and start 25: entries and their items count
    // from 1, lineas from 0 and after three heading lines.
    EXPECT_EQ(datos->collection(7)->count(), 13);
    EXPECT_EQ(datos->collection(7)->item(2).toText(), "7");
    EXPECT_EQ(datos->collection(7)->item(3).toText(), "25");
    EXPECT_EQ(datos->collection(7)->item(8).toText(), "CODIGO");

    // A name that matches nothing writes a file without lines.
    ASSERT_TRUE(g.p.booFormato_A_Fichero("Z99", dir / "z.txt"));
    EXPECT_EQ(readFile(dir / "z.txt"), "");
    EXPECT_TRUE(boxes.boxes().empty());
    g.p.ObtenerDatosFormato("Z99", datos);
    // An unknown name leaves the nine entries of the call before in place, so the failure shows in
    // the box and not in an empty list.
    EXPECT_EQ(datos->count(), 9);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener Datos Formato"});
}

TEST(ListadosFormatos, TheReportPrintsTheLinesOfTheFileAndEndsItsJob)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    ScratchFolder dir;
    ASSERT_TRUE(g.p.booFormato_A_Fichero("G01", dir / "g.txt"));
    const std::string fichero = readFile(dir / "g.txt");
    std::vector<std::string> esperadas;
    for (std::size_t i = 0, p; (p = fichero.find("\r\n", i)) != std::string::npos; i = p + 2)
        esperadas.push_back(fichero.substr(i, p - i));

    auto impresora = std::make_shared<RecordingLinePrinter>();
    // The printer has to be set before the report is asked for; the second processor below has
    // none and its report fails.
    g.p.Impresora(impresora);
    ASSERT_TRUE(g.p.booFormato_A_Impresora("G01"));
    // The printer receives the lines without their CR LF, heading and closing lines included.
    EXPECT_EQ(impresora->texts(), esperadas);
    EXPECT_TRUE(impresora->ended);
    EXPECT_TRUE(boxes.boxes().empty());

    // Without a printer the report is not lost in silence.
    prueba::ProcesadorG01 sinImpresora;
    EXPECT_FALSE(sinImpresora.p.booFormato_A_Impresora("G01"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"COL_IMP"});
}

TEST(ListadosFormatos, TablePresence)
{
    prueba::ProcesadorG01 g;
    RecordingMessageBoxes boxes;
    ASSERT_TRUE(g.p.booAgregarFormato("VACIO"));
    const CollectionPtr datos = record({{"VIEJO", "x"}});
    // False does not mean that nothing was filled in: the old entry is gone and two formats have
    // theirs, while VACIO, added without fields, has none.
    EXPECT_FALSE(g.p.booFormat_Con_Sin_Tabla(datos));
    ASSERT_EQ(datos->count(), 2);
    // The item TAB repeats its own name for the format that has the table and is blank for the one
    // that has not.
    EXPECT_EQ(datos->collection("G01")->item("TAB").toText(), "TAB");
    EXPECT_EQ(datos->collection("H01")->item("TAB").toText(), "");
    EXPECT_EQ(datos->collection("H01")->item("H01").toText(), "H01");
}

TEST(ListadosFormatos, TheListBoxConsumesTheMaster)
{
    prueba::BaseFormatos base;
    // A and B both ask for TIPO of DOC, so B comes too late. D names no object or property and
    // must leave no line.
    base.agregar("F", {conValor(campoFila("L01", 1, "A", "TXT", 2), 1, "DOC", "TIPO"),
                       conValor(campoFila("L01", 2, "B", "TXT", 2), 2, "DOC", "TIPO"),
                       conValor(campoFila("L01", 3, "C", "TXT", 2), 3, "PER", "NOMBRE"),
                       campoFila("L01", 4, "D", "TXT", 2)});
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    RecordingMessageBoxes boxes;
    const CollectionPtr maestro = Collection::create();
    const CollectionPtr doc = Collection::create();
    doc->add(Value("uno"), "TIPO");
    doc->add(Value("dos"), "TIPO2");
    maestro->add(doc, "DOC");
    maestro->add(record({{"NOMBRE", "Ana"}}), "PER");
    const CollectionPtr lista = record({{"VIEJO", "x"}});
    EXPECT_FALSE(p.booLstbox_Maestro_For("L01", maestro, lista));
    // The second DOC field finds its value already consumed.
    EXPECT_EQ(texts(lista), (std::vector<std::string>{std::string(100, '-'), "    Formato: L01", std::string(100, '-'),
                                                      " ", "    Objeto: DOC", " ", "    Propiedad  TIPO uno", " ",
                                                      "    Objeto: PER", " ", "    Propiedad  NOMBRE Ana"}));
    // The miss of B makes the result false, yet the walk goes on and PER is still listed.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Carga de Listbox"});

    boxes.clear();
    // With whole objects absent the result stays true, unlike the single item missing above; the
    // boxes tell of the gaps.
    EXPECT_TRUE(p.booLstbox_Maestro_For("L01", Collection::create(), lista));
    // 3 heading lines, then 3 lines to introduce DOC and 3 for PER, with no property lines.
    // Neighbouring fields of one object share its introduction.
    EXPECT_EQ(lista->count(), 3 + 3 + 3);
    EXPECT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].text, "La colección esta incompleta ,faltan datos");
}

} // namespace
} // namespace kovel::registros
