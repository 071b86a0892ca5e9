// A whole set of user-defined record types: loaded and saved, one field
// saved into the file it was loaded from (files A and B), a field replaced
// in place, records recognised and read, records built, and record types
// taken over from a record processor.
#include "records/fp_fichero.h"

#include "registros_fixture.h"

#include "common/zeg_fini.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::campoFila;
using testing::listOf;
using testing::readFile;
using testing::record;
using testing::RecordingMessageBoxes;
using testing::ScratchFolder;
using testing::texts;

// INI text of one record type of 8 characters: MARCA in 1 to 2, IMPORTE in 3 to 6 and IMPORTE_B in
// 7 to 8. clave is the value of MARCA by which a record is recognised, and the tests below split
// their records by these positions.
std::string tipo(int n, const std::string& nombre, const std::string& clave, const std::string& extra = "")
{
    const std::string s = "Formato" + strNumeroSeccion(n);
    return "[" + s + "]\r\nNOMBRE=" + nombre + "\r\nNUM_CAMPOS=3\r\n" +   //
           "[" + s + "_Campo01]\r\nNOMBRE=MARCA\r\nCLAVE=S\r\nP_INICIAL=1\r\nLONGITUD=2\r\nVDEF=" + clave + "\r\n" +
           "[" + s + "_Campo02]\r\nNOMBRE=IMPORTE\r\nTIPO=NUM\r\nOBLIGATORIO=S\r\nP_INICIAL=3\r\nLONGITUD=4\r\n"
           "CONTADOR=1\r\n" + extra +
           "[" + s + "_Campo03]\r\nNOMBRE=IMPORTE_B\r\nP_INICIAL=7\r\nLONGITUD=2\r\nCONTADOR=2\r\n";
}

std::vector<std::string> nombres(const clsFPFichero& f)
{
    std::vector<std::string> n;
    for (const auto& [clave, v] : *f.colFormatos) n.push_back(v.objectAs<clsFPFormato>()->strNombre);
    return n;
}

TEST(FicheroPersonalizado, LoadingKeepsWhatLoadsAndRemembersOnlyASoundFile)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string bueno = dir.write("a.ini", "[General]\r\nDES_CAS=Uno\r\nNUM_FORMATOS=2\r\n" + tipo(1, "CAB", "CA") +
                                                     tipo(2, "LIN", "LI"));
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(bueno));
    EXPECT_EQ(f.strFichero(), bueno);
    EXPECT_EQ(f.strDescripcionCAS, "Uno");
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"CAB", "LIN"}));
    EXPECT_TRUE(boxes.boxes().empty());

    struct Caso {
        std::string contenido;
        std::vector<std::string> quedan;
    };
    // In the fourth case the second type has a position that is not a number; it alone is dropped
    // and the third still loads. In the last, names are compared without regard to case, so cab
    // repeats CAB and the first one stays.
    const Caso casos[] = {
        {"", {}},
        {"[General]\r\nDES_CAS=x\r\n", {}},
        {"[General]\r\nNUM_FORMATOS=dos\r\n", {}},
        {"[General]\r\nNUM_FORMATOS=3\r\n" + tipo(1, "A", "AA") +
             "[Formato02]\r\nNOMBRE=B\r\nNUM_CAMPOS=1\r\n[Formato02_Campo01]\r\nNOMBRE=X\r\nP_INICIAL=x\r\n" +
             tipo(3, "C", "CC"),
         {"A", "C"}},
        {"[General]\r\nNUM_FORMATOS=2\r\n" + tipo(1, "CAB", "AA") + tipo(2, "cab", "BB"), {"CAB"}},
    };
    for (const auto& c : casos) {
        boxes.clear();
        const std::string malo = dir.write("malo.ini", c.contenido);
        // The same object is loaded again and again: each attempt replaces the types of the one
        // before, but the remembered path stays that of the last load that succeeded.
        EXPECT_FALSE(f.booCargar(malo)) << c.contenido;
        EXPECT_EQ(nombres(f), c.quedan) << c.contenido;
        EXPECT_EQ(f.strFichero(), bueno);
        EXPECT_FALSE(boxes.boxes().empty());
    }
    boxes.clear();
    EXPECT_FALSE(f.booCargar(dir / "no existe.ini"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Cargar Formato"});
}

TEST(FicheroPersonalizado, SingleFieldsGoIntoTheLoadedFile)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    clsFPFichero nuevo;
    // A single field is saved into the remembered file, so an object that has not loaded one
    // refuses.
    EXPECT_FALSE(nuevo.booGuardarCampo("CAB", "MARCA"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Guadar Campo: 'MARCA' del Formato 'CAB'."});
    EXPECT_EQ(boxes.boxes()[0].text, "No se puede guardar un campo sin haber cargado antes el fichero.");
    ASSERT_TRUE(nuevo.booGuardar(dir / "vacio.ini"));
    EXPECT_EQ(ZEG_FINI::strLeerINI(dir / "vacio.ini", "General", "NUM_FORMATOS", ""), "0");

    boxes.clear();
    const std::string a = dir.write("a.ini", "[General]\r\nNUM_FORMATOS=2\r\n" + tipo(1, "CAB", "CA") + tipo(2, "LIN", "LI"));
    const std::string b = dir / "b.ini";
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(a));
    ASSERT_TRUE(f.booGuardar(b));
    // Saving to b does not make b the remembered file, so the single-field saves below go to a.
    EXPECT_EQ(f.strFichero(), a);
    // A shared pointer to the object inside the set: changing a field through lin changes what f
    // saves.
    const auto lin = f.colFormatos->item("LIN").objectAs<clsFPFormato>();
    lin->campo("IMPORTE")->strDescripcionCAS = "cambiada";
    ASSERT_TRUE(f.booGuardarCampo("lin", "importe"));
    EXPECT_EQ(ZEG_FINI::strLeerINI(a, "Formato02_Campo02", "DES_CAS", ""), "cambiada");
    EXPECT_EQ(ZEG_FINI::strLeerINI(b, "Formato02_Campo02", "DES_CAS", ""), "");

    // Replaced in place: same place, same number, and only its section.
    auto nuevoCampo = std::make_shared<clsFPCampo>();
    // The replacement finds its place by name. Its number is not set here; booModificarCampo gives
    // it that of the field it replaces.
    nuevoCampo->strNombre = "IMPORTE";
    nuevoCampo->strTipo = "NUM";
    nuevoCampo->lngPosicionInicial = 3;
    nuevoCampo->lnglongitud = 6;
    const auto otro = lin->campo("IMPORTE_B");
    ASSERT_TRUE(f.booModificarCampo("LIN", nuevoCampo));
    EXPECT_EQ(lin->colCampos->keyAt(2), "IMPORTE");
    EXPECT_EQ(lin->campo("IMPORTE"), nuevoCampo);
    EXPECT_EQ(nuevoCampo->lngNumero, 2);
    EXPECT_EQ(lin->campo("IMPORTE_B"), otro);
    // The length is the last position that a field reaches, not the sum of lengths: IMPORTE now
    // covers 3 to 8 and IMPORTE_B 7 to 8, so the type keeps 8, where the sum would be 10.
    EXPECT_EQ(lin->lnglongitud(), 8);
    EXPECT_EQ(ZEG_FINI::strLeerINI(a, "Formato02_Campo02", "LONGITUD", ""), "6");
    EXPECT_EQ(ZEG_FINI::strLeerINI(a, "Formato02_Campo03", "LONGITUD", ""), "2");
    EXPECT_EQ(ZEG_FINI::strLeerINI(b, "Formato02_Campo02", "LONGITUD", ""), "4");
    // The last field too.
    auto ultimo = std::make_shared<clsFPCampo>();
    ultimo->strNombre = "importe_b";
    ASSERT_TRUE(f.booModificarCampo("LIN", ultimo));
    EXPECT_EQ(lin->colCampos->count(), 3);
    EXPECT_EQ(ultimo->lngNumero, 3);
    EXPECT_TRUE(boxes.boxes().empty());

    const std::string antes = readFile(a);
    auto ajeno = std::make_shared<clsFPCampo>();
    ajeno->strNombre = "NADA";
    EXPECT_FALSE(f.booModificarCampo("LIN", ajeno));
    EXPECT_FALSE(f.booModificarCampo("ZZZ", ajeno));
    // Each refused call shows two boxes, the second with the reason, and writes nothing.
    ASSERT_EQ(boxes.boxes().size(), 4u);
    EXPECT_EQ(boxes.boxes()[0].title, "Modificar Campo");
    EXPECT_EQ(boxes.boxes()[1].text, "No se pudo encontrar el campo 'NADA' del formato 'LIN'.");
    EXPECT_EQ(boxes.boxes()[1].icon, MsgIcon::None);
    EXPECT_EQ(boxes.boxes()[3].text, "No se pudo hallar el formato 'ZZZ'.");
    EXPECT_EQ(readFile(a), antes);
}

TEST(FicheroPersonalizado, RecordsAreRecognisedInOrderAndRead)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(dir.write("a.ini", "[General]\r\nNUM_FORMATOS=3\r\n" + tipo(1, "CAB", "CA") +
                                                   tipo(2, "LIN", "LI") + tipo(3, "LIN2", "li"))));
    // Importable by default in the file: every field is read.
    const CollectionPtr valores = record({{"VIEJO", "x"}});
    std::string formato;
    // An empty formato asks for the type to be recognised, and the name found is written back. The
    // old content of the list goes, VIEJO included, and the record is cut at positions 1, 3 and 7.
    ASSERT_TRUE(f.booRecuperarValoresRegistro("LI0042zz", valores, formato, true));
    EXPECT_EQ(formato, "LIN");
    EXPECT_EQ(texts(valores), (std::vector<std::string>{"LI", "0042", "zz"}));

    const CollectionPtr errores = Collection::create();
    formato.clear();
    // When no type matches, formato stays empty and the values of the earlier call stay in the
    // list, so callers must look at the result before they use them.
    EXPECT_FALSE(f.booRecuperarValoresRegistro("XX0042", valores, formato, true, false, errores));
    EXPECT_EQ(formato, "");
    EXPECT_EQ(texts(errores), std::vector<std::string>{"El registro no pertenece a ninguno de los formatos posibles"});
    EXPECT_EQ(texts(valores), (std::vector<std::string>{"LI", "0042", "zz"}));

    // A named type reads the record whether it matches or not; validation
    // reports its texts.
    formato = "CAB";
    errores->clear();
    EXPECT_FALSE(f.booRecuperarValoresRegistro("LI00a2zz", valores, formato, true, false, errores));
    // One bad value gives two messages: 00a2 is not a number and counts as missing as well. MARCA
    // holds LI where CAB has CA, and that is not reported.
    EXPECT_EQ(texts(errores),
              (std::vector<std::string>{"Campo obligatorio vacío: 'IMPORTE'.",
                                        "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: '00a2'."}));

    formato.clear();
    // This call leaves out the identifying field MARCA and gives the values keys such as K_1, not
    // their field names.
    ASSERT_TRUE(f.booFTO_MAC("CA0042zz", valores, formato, false));
    EXPECT_EQ(formato, "CAB");
    EXPECT_EQ(valores->keyAt(1), "K_1");
    EXPECT_EQ(texts(valores), (std::vector<std::string>{"0042", "zz"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(FicheroPersonalizado, RecordsAreBuiltOverBlanks)
{
    RecordingMessageBoxes boxes;
    clsFPFichero f;
    auto t = std::make_shared<clsFPFormato>();
    t->strNombre = "T";
    auto a = std::make_shared<clsFPCampo>();
    a->strNombre = "A";
    a->lngPosicionInicial = 1;
    a->lnglongitud = 2;
    auto b = std::make_shared<clsFPCampo>();
    b->strNombre = "B";
    b->strTipo = "NUM";
    b->lngPosicionInicial = 5;
    b->lnglongitud = 2;
    t->colCampos->add(Value::object(a), "A");
    t->colCampos->add(Value::object(b), "B");
    f.colFormatos->add(Value::object(t), "T");
    f.GenerarDatosCalculados();
    EXPECT_EQ(f.strGenerarRegistro(" t ", record({{"A", "ñx"}, {"B", "7"}})), "ñx  07");
    // A missing value is not an error: the text field stays blank and the numeric one is filled
    // with zeros.
    EXPECT_EQ(f.strGenerarRegistro("T", Collection::create()), "    00");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f.strGenerarRegistro("U", Collection::create()), "");
    // Positions count from 1, so 0 makes the field unusable and the result is empty, with a box as
    // for the unknown type U.
    a->lngPosicionInicial = 0;
    EXPECT_EQ(f.strGenerarRegistro("T", Collection::create()), "");
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Generar Registro", "Generar Registro"}));

    boxes.clear();
    const CollectionPtr datos = Collection::create();
    f.ObtenerDatosFormato("T", datos);
    EXPECT_EQ(datos->count(), 2);
    f.ObtenerDatosFormato("U", datos);
    EXPECT_EQ(datos->count(), 2);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener datos Formato"});
}

TEST(FicheroPersonalizado, ImportTakesFormatsOverFromTheRecordProcessor)
{
    prueba::BaseFormatos base;
    base.agregar("F", {campoFila("A01", 1, "TIPO", "TXT", 2, "A1", true), campoFila("A01", 2, "CANT", "NUM", 3),
                       campoFila("B01", 1, "TIPO", "TXT", 2, "B1", true), campoFila("B01", 2, "IMP", "CENT", 6),
                       campoFila("C01", 1, "TIPO", "TXT", 2, "C1", true), campoFila("C01", 2, "IMP", "FTO_CENT", 5)});
    base.agregar("F", prueba::formatoG01());
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    RecordingMessageBoxes boxes;
    clsFPFichero f;
    ASSERT_TRUE(f.booImportarFormato(p));
    // Without a list all types are tried, from last to first, which gives this order and that of
    // the boxes. G01 is left out because of its tables, yet the result is true.
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"H01", "C01", "B01", "A01"}));
    // H01 (last, so first) has a DEC3+- field.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].text, "Campo de tipo no convertible 'DEC3+-' , se asume TEXTO.\r\n Formato: H01\r\n Campo: TASA");
    EXPECT_EQ(boxes.boxes()[1].text, "No se puede importar el formato 'G01' ya que contiene tablas.");
    // CENT is taken over as text, with a box, while FTO_CENT in C01 becomes NUM without one.
    EXPECT_EQ(boxes.boxes()[2].text, "Campo de tipo no convertible 'CENT' , se asume TEXTO.\r\n Formato: B01\r\n Campo: IMP");
    EXPECT_EQ(boxes.boxes()[2].icon, MsgIcon::None);
    const auto a01 = f.colFormatos->item("A01").objectAs<clsFPFormato>();
    const auto tipoA = a01->campo("TIPO");
    EXPECT_TRUE(tipoA->booClave);
    // The identifying field becomes the key: it is marked as not modifiable and its default is the
    // value that marks the type.
    EXPECT_FALSE(tipoA->booModificable);
    EXPECT_EQ(tipoA->strValorDefecto, "A1");
    EXPECT_EQ(tipoA->strDescripcionEUS, "@");
    EXPECT_EQ(a01->campo("CANT")->strTipo, "NUM");
    // Positions are worked out from the lengths: TIPO takes 2, so CANT starts at 3 and, with its
    // own 3, the type ends at 5.
    EXPECT_EQ(a01->campo("CANT")->lngPosicionInicial, 3);
    EXPECT_EQ(a01->lnglongitud(), 5);
    EXPECT_EQ(f.colFormatos->item("C01").objectAs<clsFPFormato>()->campo("IMP")->strTipo, "NUM");

    // By name and position; a name already in the set fails and changes nothing.
    boxes.clear();
    EXPECT_FALSE(f.booImportarFormato(p, listOf({"A01"})));
    EXPECT_EQ(f.colFormatos->item("A01").objectAs<clsFPFormato>(), a01);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Importar Formato"});
    clsFPFichero g;
    // A list entry is a position counted from 1 or a name in either case, and the order of the
    // list is kept, not reversed.
    EXPECT_TRUE(g.booImportarFormato(p, listOf({Value(std::int32_t{1}), "c01"})));
    EXPECT_EQ(nombres(g), (std::vector<std::string>{"A01", "C01"}));
    // Z99 does not exist and makes the result false, but B01 after it is still taken over: false
    // does not mean that the set is unchanged.
    EXPECT_FALSE(g.booImportarFormato(p, listOf({"Z99", "B01"})));
    EXPECT_EQ(nombres(g), (std::vector<std::string>{"A01", "C01", "B01"}));
}

} // namespace
} // namespace kovel::registros
