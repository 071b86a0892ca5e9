// User-defined record types in their definition file: section names, each
// key's default and reading rules, the worked example loaded and saved back,
// fields left out of a load, and the listing rows.
#include "records/fp_formato.h"

#include "common/zeg_fini.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::registros {
namespace {

using testing::readFile;
using testing::RecordingMessageBoxes;
using testing::ScratchFolder;
using testing::writeFile;

// One format of two fields. MARCA starts at position 1 with length 2 and IMPORTE at 3 with length
// 8, so the whole record is 3 + 8 - 1 = 10 characters long. IMPORTE is a NUM field with an empty
// VDEF, which the tests rely on to show that the loaded default differs from the text in the file.
const char* const kEjemplo =
    "[General]\r\nDES_CAS=Pedidos de prueba\r\nDES_EUS=\r\nNUM_FORMATOS=1\r\n"
    "[Formato01]\r\nNOMBRE=CABECERA\r\nDES_CAS=Cabecera de pedido\r\nDES_EUS=@\r\nNUM_CAMPOS=2\r\n"
    "[Formato01_Campo01]\r\nNOMBRE=MARCA\r\nOBLIGATORIO=S\r\nCLAVE=S\r\nDES_CAS=Marca de cabecera\r\nDES_EUS=@\r\n"
    "TIPO=TXT\r\nP_INICIAL=1\r\nLONGITUD=2\r\nLMAX=-1\r\nVDEF=CA\r\nIMPORTABLE=N\r\nMODIFICABLE=N\r\nTAG=\r\n"
    "CONTADOR=0\r\n"
    "[Formato01_Campo02]\r\nNOMBRE=IMPORTE\r\nOBLIGATORIO=S\r\nCLAVE=N\r\nDES_CAS=Importe del pedido\r\n"
    "DES_EUS=@\r\nTIPO=NUM\r\nP_INICIAL=3\r\nLONGITUD=8\r\nLMAX=-1\r\nVDEF=\r\nIMPORTABLE=S\r\nMODIFICABLE=S\r\n"
    "TAG=\r\nCONTADOR=1\r\n";

TEST(FormatoPersonalizado, SectionNamesCarryAtLeastTwoDigits)
{
    // The number is padded to two digits but never cut, so 100 keeps its three digits.
    clsFPFormato f;
    const std::pair<std::int32_t, const char*> casos[] = {{1, "Formato01"}, {12, "Formato12"}, {100, "Formato100"}};
    for (const auto& [n, seccion] : casos) {
        f.lngNumero = n;
        EXPECT_EQ(f.strClaveFormatoINI(), seccion);
    }
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    clsFPCampo c;
    // The section is built from the two arguments, "Formato01" and 12, as the field itself was
    // never given a number.
    ASSERT_TRUE(c.booGuardar(dir / "f.ini", "Formato01", 12));
    // The last argument is what comes back when the key is absent, so "?" would show a key that
    // was not written. An untouched field saves LMAX as -1 and IMPORTABLE as N.
    EXPECT_EQ(ZEG_FINI::strLeerINI(dir / "f.ini", "Formato01_Campo12", "LMAX", "?"), "-1");
    EXPECT_EQ(ZEG_FINI::strLeerINI(dir / "f.ini", "Formato01_Campo12", "IMPORTABLE", "?"), "N");
}

TEST(FormatoPersonalizado, TheExampleLoadsAndSavesBackToTheSameKeys)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string ini = dir.write("pedidos.ini", kEjemplo);
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(ini, 1));
    EXPECT_EQ(f.strNombre, "CABECERA");
    EXPECT_EQ(f.strDescripcionEUS, "@");
    ASSERT_EQ(f.colCampos->count(), 2);
    // The length is the end of the last field, 3 + 8 - 1 = 10.
    EXPECT_EQ(f.lnglongitud(), 10);
    ASSERT_EQ(f.colCamposClave()->count(), 1);
    EXPECT_EQ(f.colCamposClave()->keyAt(1), "MARCA");
    // Fields are found by name in any case: the file says MARCA.
    const auto marca = f.campo("marca");
    // The pointer is checked with ASSERT because the lines below go through it.
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->lngNumero, 1);
    EXPECT_EQ(marca->strValorDefecto, "CA");
    EXPECT_FALSE(marca->booImportable);
    EXPECT_FALSE(marca->booModificable);
    EXPECT_EQ(marca->lngLongitudMaxima, -1);
    const auto importe = f.campo("IMPORTE");
    EXPECT_EQ(importe->lngNumero, 2);
    // VDEF is empty in the file, but a NUM field always ends up with a number as its default, here
    // "0".
    EXPECT_EQ(importe->strValorDefecto, "0");
    EXPECT_EQ(importe->lngContador, 1);
    EXPECT_EQ(importe->lngPosicionFinal(), 10);
    EXPECT_TRUE(boxes.boxes().empty());

    // Saved into a new file under the same number: every key as it was.
    const std::string copia = dir / "copia.ini";
    ASSERT_TRUE(f.booGuardar(copia, 1));
    // The one list of keys is asked of all three sections. A key that a section does not have,
    // such as TIPO in Formato01, gives "?" on both sides and so compares equal.
    for (const char* seccion : {"Formato01", "Formato01_Campo01", "Formato01_Campo02"}) {
        for (const char* clave : {"NOMBRE", "DES_CAS", "DES_EUS", "NUM_CAMPOS", "OBLIGATORIO", "CLAVE", "TIPO",
                                  "P_INICIAL", "LONGITUD", "LMAX", "IMPORTABLE", "MODIFICABLE", "TAG", "CONTADOR"}) {
            EXPECT_EQ(ZEG_FINI::strLeerINI(copia, seccion, clave, "?"), ZEG_FINI::strLeerINI(ini, seccion, clave, "?"))
                << seccion << " " << clave;
        }
    }
    // VDEF stays out of the list above and is checked for MARCA only: the empty VDEF of IMPORTE
    // became "0" on loading, so the two files need not agree on it.
    EXPECT_EQ(ZEG_FINI::strLeerINI(copia, "Formato01_Campo01", "VDEF", "?"), "CA");
    EXPECT_TRUE(boxes.boxes().empty());
}

// One field section and what loading it must give. The section header is added by the loop, so the
// cases hold only the keys that matter to them.
struct Lectura {
    const char* claves;   // lines of the field's section
    // Also decides which boxes are expected: none for a sound load, exactly one for a failed one.
    bool carga;
    // Runs after a failed load too, so a case can state what the field holds by then.
    std::function<void(const clsFPCampo&)> comprobar;
};

TEST(FormatoPersonalizado, EachKeyReadsByItsOwnRule)
{
    const Lectura casos[] = {
        {"NOMBRE=A\r\nOBLIGATORIO=s\r\n", true,
         [](const clsFPCampo& c) {
             // Only a capital S means yes: the lower-case "s" of this case reads as False. The
             // checks that follow give the values of keys absent from the section.
             EXPECT_FALSE(c.booObligatorio);
             EXPECT_FALSE(c.booClave);
             EXPECT_TRUE(c.booImportable);
             EXPECT_TRUE(c.booModificable);
             EXPECT_EQ(c.strDescripcionEUS, "@");
             EXPECT_EQ(c.strTipo, "TXT");
             // An absent LMAX reads as 0, which is not the -1 that an untouched field saves.
             EXPECT_EQ(c.lngLongitudMaxima, 0);
             EXPECT_EQ(c.lngContador, 0);
         }},
        {"NOMBRE=A\r\nCONTADOR=7x\r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.lngContador, 7); }},
        {"NOMBRE=A\r\nCONTADOR=x\r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.lngContador, 0); }},
        {"NOMBRE=A\r\nCONTADOR= 2.5\r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.lngContador, 2); }},
        {"NOMBRE=A\r\nTIPO=NUM\r\nVDEF=007\r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.strValorDefecto, "7"); }},
        {"NOMBRE=A\r\nTIPO=NUM\r\nVDEF=12AB\r\n", true,
         [](const clsFPCampo& c) { EXPECT_EQ(c.strValorDefecto, "12"); }},
        {"NOMBRE=A\r\nVDEF= ab \r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.strValorDefecto, "AB"); }},
        {"NOMBRE=A\r\nTIPO=FECHA\r\nVDEF=ab\r\n", true, [](const clsFPCampo& c) { EXPECT_EQ(c.strValorDefecto, ""); }},
        {"NOMBRE=A\r\nP_INICIAL=x\r\nLONGITUD=4\r\n", false,
         [](const clsFPCampo& c) {
             // The unreadable P_INICIAL leaves 0 and makes the load fail, yet the reading goes on:
             // LONGITUD is still taken as 4.
             EXPECT_EQ(c.lngPosicionInicial, 0);
             EXPECT_EQ(c.lnglongitud, 4);
         }},
        {"NOMBRE=A\r\nP_INICIAL=\r\n", false, [](const clsFPCampo&) {}},
        {"NOMBRE=A\r\nLONGITUD=99999999999\r\n", false, [](const clsFPCampo&) {}},
    };
    for (const auto& c : casos) {
        // Folder, recorder and field are new for each case, so no box or value carries over to the
        // next.
        ScratchFolder dir;
        RecordingMessageBoxes boxes;
        const std::string ini = dir.write("f.ini", std::string("[Formato01_Campo01]\r\n") + c.claves);
        clsFPCampo campo;
        EXPECT_EQ(campo.booCargar(ini, "Formato01", 1), c.carga) << c.claves;
        c.comprobar(campo);
        if (c.carga) {
            EXPECT_TRUE(boxes.boxes().empty()) << c.claves;
        } else {
            EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Cargar campo de formato personalizado"}) << c.claves;
        }
    }
}

TEST(FormatoPersonalizado, FieldsThatFailOrRepeatAreLeftOutWithoutAGap)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    // Of the four fields counted, Campo02 has an unreadable position and Campo03 repeats the name
    // of Campo01 in another case. Campo05 lies beyond NUM_CAMPOS and is not looked at.
    const std::string ini = dir.write("f.ini",
                                      "[Formato01]\r\nNUM_CAMPOS=4\r\n"
                                      "[Formato01_Campo01]\r\nNOMBRE=Importe\r\nP_INICIAL=1\r\nLONGITUD=2\r\n"
                                      "[Formato01_Campo02]\r\nNOMBRE=MALO\r\nP_INICIAL=x\r\n"
                                      "[Formato01_Campo03]\r\nNOMBRE=IMPORTE\r\nP_INICIAL=3\r\nLONGITUD=2\r\n"
                                      "[Formato01_Campo04]\r\nNOMBRE=ULTIMO\r\nP_INICIAL=10\r\nLONGITUD=5\r\n"
                                      "[Formato01_Campo05]\r\nNOMBRE=FUERA\r\nP_INICIAL=40\r\nLONGITUD=5\r\n");
    clsFPFormato f;
    // The answer is False, but the good fields are kept, so a caller may still find a partly
    // filled format.
    EXPECT_FALSE(f.booCargar(ini, 1));
    ASSERT_EQ(f.colCampos->count(), 2);
    EXPECT_EQ(f.campo("Importe")->lngNumero, 1);
    // ULTIMO is in section Campo04 but becomes number 2, the next free one after Importe. The
    // number follows the fields kept, not the section read.
    EXPECT_EQ(f.campo("ULTIMO")->lngNumero, 2);
    // The end of ULTIMO, 10 + 5 - 1 = 14. The unused positions before it do not shorten the
    // length, and FUERA would have made it 44.
    EXPECT_EQ(f.lnglongitud(), 14);
    // One box from the field that fails and one from the repeated name, in the order of the
    // sections.
    EXPECT_EQ(boxes.titles(),
              (std::vector<std::string>{"Cargar campo de formato personalizado", "Cargar Formato Personalizado"}));

    // No NUM_CAMPOS: no fields, and the load is sound.
    boxes.clear();
    writeFile(ini, "[Formato02]\r\nNOMBRE=VACIO\r\n");
    clsFPFormato vacio;
    EXPECT_TRUE(vacio.booCargar(ini, 2));
    EXPECT_EQ(vacio.colCampos->count(), 0);
    EXPECT_EQ(vacio.lnglongitud(), 0);
    EXPECT_EQ(vacio.colCamposClave()->count(), 0);
    EXPECT_EQ(vacio.strDescripcionEUS, "@");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(FormatoPersonalizado, SectionsBeyondTheCountsStayButAreNotRead)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string ini = dir.write("pedidos.ini", kEjemplo);
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(ini, 1));
    // A third field saved alone is in the file but not read back.
    auto tercero = std::make_shared<clsFPCampo>();
    tercero->strNombre = "NUEVO";
    // The field's own number picks the section, here Formato01_Campo03.
    tercero->lngNumero = 3;
    ASSERT_TRUE(f.booGuardarCampo(ini, tercero));
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Formato01_Campo03", "NOMBRE", ""), "NUEVO");
    clsFPFormato otra;
    // NUM_CAMPOS is still 2, since saving a single field does not raise the count.
    ASSERT_TRUE(otra.booCargar(ini, 1));
    EXPECT_EQ(otra.colCampos->count(), 2);

    // Saved whole with three fields, then with two: the third section stays.
    f.colCampos->add(Value::object(tercero), "NUEVO");
    ASSERT_TRUE(f.booGuardar(ini, 1));
    // The same object is loaded again and holds 3 fields, not 5: a load replaces the fields of the
    // one before.
    ASSERT_TRUE(otra.booCargar(ini, 1));
    EXPECT_EQ(otra.colCampos->count(), 3);
    f.colCampos->remove("NUEVO");
    // This save lowers NUM_CAMPOS to 2 and removes no section, so only the count keeps NUEVO out
    // of the next load.
    ASSERT_TRUE(f.booGuardar(ini, 1));
    ASSERT_TRUE(otra.booCargar(ini, 1));
    EXPECT_EQ(otra.colCampos->count(), 2);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Formato01_Campo03", "NOMBRE", ""), "NUEVO");

    // Texts come back trimmed and cut at 255.
    f.strDescripcionCAS = "  " + std::string(300, 'd') + "  ";
    ASSERT_TRUE(f.booGuardar(ini, 1));
    ASSERT_TRUE(otra.booCargar(ini, 1));
    // The outer blanks do not use up any of the 255 places. Cutting the text first and trimming it
    // afterwards would leave only 253 letters.
    EXPECT_EQ(otra.strDescripcionCAS, std::string(255, 'd'));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(FormatoPersonalizado, AValueTheFileCannotHoldIsNotWrittenAndTheSaveStillAnswers)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string ini = dir.write("pedidos.ini", kEjemplo);
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(ini, 1));
    // An INI value ends with its line, so a text with a line break cannot be stored.
    f.strDescripcionCAS = "dos\r\nlíneas";
    EXPECT_TRUE(f.booGuardar(ini, 1));
    EXPECT_EQ(boxes.boxes().size(), 1u);
    // The refused write leaves the earlier value in place instead of emptying the key.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Formato01", "DES_CAS", ""), "Cabecera de pedido");

    // A file that cannot be written (its "folder" is a file): the write's
    // boxes, and the save answers True.
    boxes.clear();
    EXPECT_TRUE(f.booGuardar(ini + "/dentro.ini", 1));
    EXPECT_FALSE(boxes.boxes().empty());
}

TEST(FormatoPersonalizado, ASaveIntoAReadOnlyFileShowsTheWritesBoxAndAnswersTrue)
{
    // File permissions do not stop the superuser, so the write would succeed and the checks below
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string ini = dir.write("pedidos.ini", kEjemplo);
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(ini, 1));
    ::chmod(ini.c_str(), 0400);
    f.strDescripcionCAS = "otra";
    EXPECT_TRUE(f.booGuardar(ini, 1));
    EXPECT_FALSE(boxes.boxes().empty());
    // The whole text is compared, so neither the changed description nor any other key of the save
    // got through.
    EXPECT_EQ(readFile(ini), kEjemplo);
}

TEST(FormatoPersonalizado, ListingRowsOfThirteenItemsAreAppended)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(dir.write("pedidos.ini", kEjemplo), 1));
    const CollectionPtr datos = Collection::create();
    f.ObtenerDatosFormato(datos);
    // The second call shows that rows are added to what the collection holds: 2 fields in 2 calls
    // give 4 rows.
    f.ObtenerDatosFormato(datos);
    ASSERT_EQ(datos->count(), 4);
    const CollectionPtr fila = datos->collection(1);
    ASSERT_EQ(fila->count(), 13);
    const std::vector<std::string> esperado = {"CABECERA", "1", "1", "2", "2", "TXT", "CA", "MARCA",
                                               "Marca de cabecera", "True", "True", "2", "IMPORTACION_OCULTO"};
    // Collection items count from 1 and the vector from 0, hence the i - 1.
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(fila->item(i).toText(), esperado[i - 1]) << i;
    // The last item is empty for IMPORTE, which has IMPORTABLE=S, whereas the row of MARCA, with
    // IMPORTABLE=N, carries the mark.
    EXPECT_EQ(datos->collection(2)->item(13).toText(), "");
    EXPECT_EQ(datos->collection(2)->item(2).toText(), "2");
}

} // namespace
} // namespace kovel::registros
