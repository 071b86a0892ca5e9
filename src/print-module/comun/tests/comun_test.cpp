// clsComun's own services: the twelve objects of a new declaration, the file
// map with its box table (from the box rules, or from the definitions for a
// model they do not know), a counter shared by two objects, the print map in
// Spanish form, the model lookup's boxes, the reference, the internet flag,
// the diagnostic dump and the version line.
#include "entorno.h"

#include "platform/testing/values.h"
#include "print-module/comun/texto_version.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_parametros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tormik::pruebas {
namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::money;

// The order counts as well as the names: the tests compare it element by element, and the
// missing-definition test takes the eight names before INTERNET from it.
const std::vector<std::string> kDoce = {"DECLARACION", "DEC_303",    "DEC_310",  "DEC_390",  "DEC_391",  "DEC_322",
                                        "DEC_353",     "DECLARANTE", "INTERNET", "OTROS",    "FACTURAS", "PRORRATA"};

TEST(ComunNuevo, TwelveObjectsInListOrder)
{
    Entorno e;
    EXPECT_EQ(kovel::testing::keys(e.valores), kDoce);
    EXPECT_EQ(clsComun::NombresObjetos(), kDoce);
    for (const auto& nombre : kDoce)
        EXPECT_FALSE(e.valores->collection(nombre)->empty()) << nombre;
}

// The name already present is the first in the list, so booNuevo fails at once: the count stays at
// 1, with no second DECLARACION and none of the other eleven, and a single box reports it.
TEST(ComunNuevo, AnObjectAlreadyThereAddsNothing)
{
    Entorno e;
    auto col = Collection::create();
    col->add(Collection::create(), "DECLARACION");
    EXPECT_FALSE(e.comun.booNuevo(col, ""));
    EXPECT_EQ(col->count(), 1);
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"Agregar Objeto"});
}

// INTERNET is ninth in the list, so the eight objects before it are already in the collection when
// the failure comes. They stay there: a false result does not mean an empty collection.
TEST(ComunNuevo, AMissingDefinitionStopsTheList)
{
    Entorno e("DELETE FROM MI_OBJETOS WHERE OBJETO = 'INTERNET';", "C", false);
    auto col = Collection::create();
    EXPECT_FALSE(e.comun.booNuevo(col, "303"));
    EXPECT_EQ(kovel::testing::keys(col), std::vector<std::string>(kDoce.begin(), kDoce.begin() + 8));
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"Crear Objeto"});
}

// The texts of a map, key by key.
std::vector<std::string> contenido(const CollectionPtr& mapa)
{
    std::vector<std::string> r;
    for (const auto& entrada : *mapa) {
        // An entry that holds a collection is the box table and is flattened to lines such as
        // "TABLA_PARTIDAS/K_3=123450"; any other entry becomes "key=text". Two maps can then be
        // compared as plain lists, order included.
        if (auto tabla = entrada.value.objectAs<Collection>()) {
            for (const auto& partida : *tabla)
                r.push_back(entrada.key + "/" + partida.key + "=" +
                            partida.value.objectAs<Collection>()->item("VALOR").toText());
        } else {
            r.push_back(entrada.key + "=" + entrada.value.toText());
        }
    }
    return r;
}

TEST(ComunMapas, TheFileMapIsEmptiedFirstAndEndsWithTheBoxTable)
{
    Entorno e;
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "MODELO", "303", e.valores);
    // Amounts reach the file map in hundredths without a separator: 1234.5 becomes "123450" in box
    // 3 below.
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "RG_BI4", "1234.5", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARANTE", "NOMBRE", "Begoña", e.valores);
    auto mapa = Collection::create();
    ASSERT_TRUE(e.comun.booObtenerMAC_FIC(e.valores, mapa));
    const auto primera = contenido(mapa);
    // Positions in a Collection count from 1, so keyAt(count()) is the last key.
    EXPECT_EQ(mapa->keyAt(mapa->count()), "TABLA_PARTIDAS");
    EXPECT_EQ(mapa->item("K_1001").toText(), "303");
    EXPECT_EQ(mapa->item("K_8002").toText(), "Begoña");
    // Box 03 of model 303 from the box rules.
    EXPECT_EQ(mapa->collection("TABLA_PARTIDAS")->collection("K_3")->item("VALOR").toText(), "123450");
    // Fills the same map a second time. If the old entries were not removed first, they would
    // clash with the new ones or show up in the comparison with the first contents.
    ASSERT_TRUE(e.comun.booObtenerMAC_FIC(e.valores, mapa));
    EXPECT_EQ(contenido(mapa), primera);
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(ComunMapas, AModelTheBoxRulesDoNotKnowTakesTheDefinitionsBoxes)
{
    // Gives three properties a box number of their own: 7, 2 and 5, in three different objects, so
    // that the result shows which objects contribute boxes and in what order.
    Entorno e("UPDATE MI_OBJETOS SET PARTIDA = 7 WHERE OBJETO = 'DECLARACION' AND CAMPO = 'RG_BI4';"
              "UPDATE MI_OBJETOS SET PARTIDA = 2 WHERE OBJETO = 'DEC_322' AND CAMPO = 'EXPOR';"
              "UPDATE MI_OBJETOS SET PARTIDA = 5 WHERE OBJETO = 'DECLARANTE' AND CAMPO = 'NOMBRE';");
    // Every model the programs file has a box table; a model code without one.
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "MODELO", "304", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "RG_BI4", "10", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DEC_322", "EXPOR", "20", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARANTE", "NOMBRE", "Ane", e.valores);
    auto mapa = Collection::create();
    ASSERT_TRUE(e.comun.booObtenerMAC_FIC(e.valores, mapa));
    // K_7 stands before K_2, so the table follows the objects and is not sorted by box number. Box
    // 5 is absent although NOMBRE has a value: DECLARANTE adds nothing to this table.
    EXPECT_EQ(kovel::testing::keys(mapa->collection("TABLA_PARTIDAS")), (std::vector<std::string>{"K_7", "K_2"}));
}

TEST(ComunMapas, A322TakesTheBoxesOfItsOwnTable)
{
    Entorno e;
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "MODELO", "322", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "RG_BI4", "10", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DEC_322", "OI_BI4", "20", e.valores);
    // A value that must not turn up: it is set in another model's object, and the key list below
    // would show a third box if it leaked in.
    QORIKA::booAsignarFIC_DEC(e.s, "DEC_391", "MODULO_6_1", "30", e.valores);
    auto mapa = Collection::create();
    ASSERT_TRUE(e.comun.booObtenerMAC_FIC(e.valores, mapa));
    // Box 7 (intragroup base) and box 13 (general regime base at 4 %) of the
    // 322 form; nothing of the 391, whose module 6 the definitions number 5007.
    const auto tabla = mapa->collection("TABLA_PARTIDAS");
    // RG_BI4 was assigned first yet comes second, so the order is that of the boxes and not of the
    // assignments. The amounts 20 and 10 appear as hundredths, "2000" and "1000".
    EXPECT_EQ(kovel::testing::keys(tabla), (std::vector<std::string>{"K_7", "K_13"}));
    EXPECT_EQ(tabla->collection("K_7")->item("VALOR").toText(), "2000");
    EXPECT_EQ(tabla->collection("K_13")->item("VALOR").toText(), "1000");
}

TEST(ComunMapas, ACounterOfTwoObjectsFailsTheMap)
{
    // Counter 1001 already belongs to DECLARACION's MODELO, which the file map holds as K_1001.
    // Map keys are built from the counter, so giving it to NIF as well makes two properties claim
    // one key.
    Entorno e("UPDATE MI_OBJETOS SET CONTADOR = 1001 WHERE OBJETO = 'DECLARANTE' AND CAMPO = 'NIF';");
    auto mapa = Collection::create();
    EXPECT_FALSE(e.comun.booObtenerMAC_FIC(e.valores, mapa));
    // The box table is the last thing added to the map, so its absence shows that the work stopped
    // before the end. The map may still hold entries when the call returns false.
    EXPECT_FALSE(mapa->contains("TABLA_PARTIDAS"));
    EXPECT_FALSE(e.cajas.boxes().empty());
    auto impresion = Collection::create();
    EXPECT_FALSE(e.comun.booObtenerMAC_IMP(e.valores, impresion));
}

TEST(ComunMapas, ThePrintMapIsInSpanishFormWhateverTheLanguage)
{
    Entorno e("UPDATE MI_OBJETOS SET TIPO_DATO = 'FECHA' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'FEC_INI';", "E");
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "FEC_INI", "31-03-2010", e.valores);
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "RG_BI4", "1234.5", e.valores);
    auto mapa = Collection::create();
    // A leftover entry, to show that the print map is emptied first just like the file map.
    mapa->add(Value("viejo"), "K_999999");
    ASSERT_TRUE(e.comun.booObtenerMAC_IMP(e.valores, mapa));
    EXPECT_FALSE(mapa->contains("K_999999"));
    EXPECT_FALSE(mapa->contains("TABLA_PARTIDAS"));
    // The counters are looked up instead of written out, so the test still holds if the
    // definitions are renumbered.
    const auto fecIni = e.s.objGestorObjetos->lngContador("DECLARACION", "FEC_INI");
    const auto rgBi4 = e.s.objGestorObjetos->lngContador("DECLARACION", "RG_BI4");
    EXPECT_EQ(mapa->item("K_" + std::to_string(fecIni)).toText(), "31-03-2010");
    // The same 1234.5 that the file map writes as "123450" is printed with a point for thousands,
    // a decimal comma and two decimals, even though this run's language is "E".
    EXPECT_EQ(mapa->item("K_" + std::to_string(rgBi4)).toText(), "1.234,50");
}

TEST(ComunModelo, TheModelLookupsBoxes)
{
    Entorno e;
    // No model has been assigned yet: the result is empty and one box without a title says so.
    EXPECT_EQ(e.comun.strRecuperarModelo(e.valores), "");
    ASSERT_EQ(e.cajas.boxes().size(), 1u);
    EXPECT_EQ(e.cajas.boxes()[0].text, "Modelo sin asignar");
    EXPECT_EQ(e.cajas.boxes()[0].title, "");

    // Drops the box already checked, so that the counts and indices below start from zero again.
    e.cajas.clear();
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "MODELO", "390", e.valores);
    EXPECT_EQ(e.comun.strRecuperarModelo(e.valores), "390");
    EXPECT_TRUE(e.cajas.boxes().empty());

    auto vacia = Collection::create();
    // A collection without the declaration opens two boxes, first for the bad collection and then
    // for the model that could not be found. The order is part of the check.
    EXPECT_EQ(e.comun.strRecuperarModelo(vacia), "");
    ASSERT_EQ(e.cajas.boxes().size(), 2u);
    EXPECT_EQ(e.cajas.boxes()[0].text, "Recuperación del modelo: La colección pasada como parámetro es incorrecta.");
    EXPECT_EQ(e.cajas.boxes()[1].text, "Modelo sin asignar");
}

TEST(ComunReferencia, ReferenceAndInternetFlag)
{
    Entorno e;
    // The blanks around the value show that strReferencia trims it. Unlike the model lookup, it
    // answers an empty collection with "" and no box.
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "REF_DECL", " ABC ", e.valores);
    EXPECT_EQ(e.comun.strReferencia(e.valores), "ABC");
    auto vacia = Collection::create();
    EXPECT_EQ(e.comun.strReferencia(vacia), "");
    EXPECT_TRUE(e.cajas.boxes().empty());

    e.parametros->strParametro("F_INTERNET", "/tmp/x.303");
    EXPECT_TRUE(e.comun.booInternet());
    e.parametros->strParametro("F_INTERNET", "");
    EXPECT_FALSE(e.comun.booInternet());
    // A clsComun that was lent no managers must answer false here and not reach through an empty
    // pointer.
    clsComun sinGestores;
    EXPECT_FALSE(sinGestores.booInternet());
}

TEST(ComunDepuracion, DumpsPrivateFilesIntoItsFolderOnly)
{
    Entorno e;
    QORIKA::booAsignarFIC_DEC(e.s, "DECLARANTE", "NOMBRE", "Begoña", e.valores);
    const std::string carpeta = e.carpeta / "depuracion";
    // The folder itself is made here; its _TMP subfolder comes from DebugValores.
    std::filesystem::create_directory(carpeta);
    e.comun.DebugValores(carpeta, e.valores);
    namespace fs = std::filesystem;
    int ficheros = 0;
    for (const auto& f : fs::directory_iterator(carpeta + "/_TMP")) {
        ++ficheros;
        // Compares the full set of permission bits, so any right for group or others fails, as
        // does an execute bit for the owner.
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << f.path();
    }
    // Twelve files, as many as the objects in kDoce. The second count then shows that _TMP is the
    // one entry made in the folder itself.
    EXPECT_EQ(ficheros, 12);
    int enCarpeta = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(carpeta))
        ++enCarpeta;
    EXPECT_EQ(enCarpeta, 1);
    std::ifstream declarante(carpeta + "/_TMP/ZEV_DECLARANTE.TXT");
    std::string linea;
    std::getline(declarante, linea);
    // If the file is missing, linea stays empty, rfind gives npos and the check fails, so no
    // separate test for the open is needed.
    EXPECT_EQ(linea.rfind("NIF=", 0), 0u);

    // A folder that cannot be made: nothing shown, nothing written.
    const std::string fichero = e.carpeta / "un_fichero";
    // The unnamed stream closes at the end of the statement, so a regular file is in place before
    // the call. No _TMP folder can be made beneath it.
    std::ofstream(fichero) << "x";
    e.comun.DebugValores(fichero, e.valores);
    EXPECT_TRUE(e.cajas.boxes().empty());
}

// The origin gives 1 for true and 2 for false. A revision of 0 is left out, so 1, 0, 0 reads
// "V1.0", and a year that is empty or all blanks drops the hyphen along with the year.
TEST(TextoVersion, VersionOriginAndYear)
{
    EXPECT_EQ(ZEG_FOR::strTextoVersion(true, "2010", 1, 0, 12), "V1.0.12 1-2010");
    EXPECT_EQ(ZEG_FOR::strTextoVersion(false, "", 1, 0, 0), "V1.0 2");
    EXPECT_EQ(ZEG_FOR::strTextoVersion(false, "   ", 2, 3, 0), "V2.3 2");
}

// The parameter manager's form carries the running program's version (the one
// the run's title shows), the origin read from the parameter file's ZEV.
TEST(TextoVersion, ParameterFormCarriesTheProgramsVersion)
{
    kovel::testing::ScratchFolder carpeta;
    const std::string fichero = carpeta / "PARAM.INI";
    gmi::clsGestorParametros parametros;
    parametros.strFicheroParametros = fichero;

    std::ofstream(fichero) << "[Parametros]\r\nZEV=S\r\n";
    EXPECT_EQ(ZEG_FOR::strTextoVersion(parametros, "2010"),
              ZEG_FOR::strTextoVersion(true, "2010", kVersionMayor, kVersionMenor, kVersionRevision));
    // Unlike the comparison above, this spells the version out, so changing the program's version
    // constants means changing this text and the one at the end of the test.
    EXPECT_EQ(ZEG_FOR::strTextoVersion(parametros, "2010"), "V1.6 1-2010");

    // Overwrites the file while parametros lives on, so the expected 2 also shows that the origin
    // is read again and not kept from the earlier calls.
    std::ofstream(fichero) << "[Parametros]\r\nZEV=N\r\n";
    EXPECT_EQ(ZEG_FOR::strTextoVersion(parametros, ""), "V1.6 2");
}

} // namespace
} // namespace tormik::pruebas
