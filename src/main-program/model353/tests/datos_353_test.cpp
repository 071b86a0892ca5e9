// The reference rows of the group return's windows held to the windows and
// the code: every bound or captioned control of the five screen keys exists
// on its form, every bound property is defined, every message and error the
// windows ask for is written in both languages, the share is kept to the
// thousandth, and each box number the result screens show is the box-table
// row of its property. A picture of each result screen is left in both
// languages.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"

#include <map>
#include <set>

namespace pruebas303 {
namespace {

namespace ctl = kovel::controls;

// Queries the reference tables with SQL and holds their rows against windows built in the test.
// The fixture registers the group return's screens before a test body runs and hands out a 2010
// return whose declarant is the dominant entity of group G0001. The first test builds the windows
// and looks up their controls, the second reads tables alone. The last opens the result screen of
// each half-year in both languages, with the program's half-year flag set to match the period
// beforehand, and compares the box numbers it shows with the box table in both directions.
class Datos353 : public Entorno303 {
protected:
    Datos353() { model353::RegistrarPantallas(); }
    kovel::CollectionPtr grupo353(const std::string& periodo)
    {
        auto datos = nueva("353", 2010, periodo);
        asignar(datos, "DECLARANTE", "NUM_GRP", kovel::Value("G0001"));
        asignar(datos, "DECLARANTE", "MR_DOMINANTE", kovel::Value("S"));
        // A return that already comes with an entity list keeps it; otherwise an empty list goes
        // under the key, so the windows opened on this return find LISTA_ENTIDADES even with no
        // entity in it.
        if (!datos->contains("LISTA_ENTIDADES")) datos->add(kovel::Collection::create(), "LISTA_ENTIDADES");
        return datos;
    }
};

// The rows of a key whose control a window lacks.
void controlesDeLaClave353(QWidget* f, const std::string& clave)
{
    // UNION drops repeated rows, so a control that is both bound and captioned is looked up once.
    // The FORM row is left out because it carries the window's own title and names no control
    // inside it. The check is an EXPECT, so one run reports all the missing controls of a key.
    for (const auto& r : filas("SELECT CONTROL, INDICE FROM INTERFACES_PAN WHERE PANTALLA = " + q(clave) +
                               " UNION SELECT CONTROL, INDICE FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(clave) +
                               " AND TIPOCONTROL <> 'FORM'"))
        EXPECT_NE(ctl::tryFind(f, r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
            << clave << " names " << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
}

TEST_F(Datos353, EveryRowOfTheWindowsKeysHasItsControl)
{
    F_DEC_353 grupo;
    controlesDeLaClave353(&grupo, "F_DEC_353");
    F353_IMPORTAR importar;
    controlesDeLaClave353(&importar, "F353_IMPORTAR");
    // The group window gets its return before the entity screen is built on top of it, since that
    // screen takes the window as its first argument.
    grupo.colDatos(grupo353("E"));
    F353_ENTIDAD entidad(&grupo, nullptr, "C");
    shell::NombrarMatrices(&entidad);
    controlesDeLaClave353(&entidad, "F_ENTIDAD_GRUPO");
    for (const char* clave : {"F_DEC_353", "F_ENTIDAD_GRUPO", "F353_IMPORTAR", "F353_RESUL", "F353_RESULTADO"}) {
        // The count must be exactly one: a missing title gives 0 and a repeated one gives 2, and
        // both fail.
        EXPECT_EQ(filas(std::string("SELECT 1 AS X FROM DEFINICIONES_PAN WHERE PANTALLA = ") + q(clave) +
                        " AND TIPOCONTROL = 'FORM' AND DES_CAS <> '' AND DES_EUS <> ''")
                      .size(),
                  1u)
            << clave;
        EXPECT_EQ(filas(std::string("SELECT 1 AS X FROM DEFINICIONES_PAN WHERE PANTALLA = ") + q(clave) +
                        " AND (DES_CAS = '' OR DES_EUS = '')")
                      .size(),
                  0u)
            << clave << ": every caption in both languages";
    }
    // The left join keeps a binding that has no definition and leaves its O columns null, which is
    // what the WHERE picks out. Each such row becomes a failure of its own, naming the screen and
    // the property.
    for (const auto& r : filas("SELECT I.PANTALLA, I.OBJETO, I.PROPIEDAD FROM INTERFACES_PAN I LEFT JOIN OBJETOS O "
                               "ON O.OBJETO = I.OBJETO AND O.CAMPO = I.PROPIEDAD WHERE O.CAMPO IS NULL AND I.PANTALLA "
                               "IN ('F_DEC_353', 'F_ENTIDAD_GRUPO', 'F353_RESUL', 'F353_RESULTADO')"))
        ADD_FAILURE() << r.at("PANTALLA") << " binds undefined " << r.at("OBJETO") << "." << r.at("PROPIEDAD");
    // Every format a key names exists.
    EXPECT_EQ(filas("SELECT 1 AS X FROM INTERFACES_PAN I LEFT JOIN INTERFACES_PAN_FORMATOS F ON F.FORMATO = "
                    "I.FORMATO WHERE I.FORMATO <> '' AND F.FORMATO IS NULL AND I.PANTALLA IN ('F_DEC_353', "
                    "'F_ENTIDAD_GRUPO', 'F353_RESUL', 'F353_RESULTADO')")
                  .size(),
              0u);
}

TEST_F(Datos353, EveryMessageAndFindingTheWindowsShowIsWritten)
{
    // The codes are those of the PAN object in MENSAJES. The run stops at 115 and 117 is added by
    // itself, so 116 is not asked for.
    std::vector<int> pan = {67, 80, 81, 82, 86, 87, 88, 89, 118, 119};
    for (int i = 101; i <= 115; ++i) pan.push_back(i);
    pan.push_back(117);
    for (int codigo : pan)
        EXPECT_EQ(filas("SELECT 1 AS X FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = " + std::to_string(codigo) +
                        " AND TXT_CAS <> '' AND TXT_EUS <> ''")
                      .size(),
                  1u)
            << "PAN " << codigo;
    // These codes live in LISTA_ERRORES, a table apart from the PAN messages. The entity screen
    // shows 150 for a bad settlement number and 152 for a share under 50.
    for (int codigo : {83, 149, 150, 151, 152, 153})
        EXPECT_EQ(filas("SELECT 1 AS X FROM LISTA_ERRORES WHERE CODIGO = " + std::to_string(codigo) +
                        " AND TXT_CAS <> '' AND TXT_EUS <> ''")
                      .size(),
                  1u)
            << "error " << codigo;
    // The share keeps its thousandths, from the definition to the box.
    EXPECT_EQ(filas("SELECT DECIMALES FROM OBJETOS WHERE OBJETO = 'ENTIDAD_353' AND CAMPO = 'PARTICIP'")[0].at("DECIMALES"),
              "3");
    // The format is reached through the binding, so this is what the box really shows. With two
    // decimals a share of 49,999 would round to 50,00 and look acceptable while being under the
    // limit.
    EXPECT_EQ(filas("SELECT F.DECIMALES FROM INTERFACES_PAN I JOIN INTERFACES_PAN_FORMATOS F ON F.FORMATO = I.FORMATO "
                    "WHERE I.PANTALLA = 'F_ENTIDAD_GRUPO' AND I.PROPIEDAD = 'PARTICIP'")[0]
                  .at("DECIMALES"),
              "3");
    // The types of the result list.
    EXPECT_EQ(filas("SELECT 1 AS X FROM LISTA_RES WHERE CODIGO IN ('C', 'D', 'I', 'S')").size(), 4u);
}

TEST_F(Datos353, TheResultScreensShowTheirRowsAndBoxNumbers)
{
    // Period, flag and table go together: "E" with the flag down reads MODELO_PARTIDAS, "U" with
    // the flag up reads MODELO_PARTIDAS_AUX.
    struct {
        const char* clave;
        const char* periodo;
        bool flag;
        const char* tabla;
    } mitades[] = {{"F353_RESUL", "E", false, "MODELO_PARTIDAS"}, {"F353_RESULTADO", "U", true, "MODELO_PARTIDAS_AUX"}};
    for (const auto& m : mitades) {
        SCOPED_TRACE(m.clave);
        // The flag belongs to the whole program and outlives each round, so it is set before the
        // screen of that half opens.
        KOVEL_MAIN::boo2Semestre2010 = m.flag;
        for (const char* idioma : {"C", "E"}) {
            // Boxes left from the previous language would otherwise count against this opening,
            // which must raise none.
            m_cajas.clear();
            auto f = abrir(m.clave, grupo353(m.periodo), true, idioma);
            ASSERT_TRUE(f);
            EXPECT_EQ(cajas(), std::vector<std::string>{}) << "opening in " << idioma;
            comprobarFilasDeVentana(f.get(), m.clave, idioma, {"lbl", "cmd", "chkAuto"}, {"chkAuto"});
            kovel::testing::saveWindowPicture(f.get(), std::string(m.clave) + "_datos_" + idioma);
        }
        // Opened once more to read the numbers as a map from "OBJETO.PROPIEDAD" to the box number
        // on the screen, the same name the loop below builds from the table's columns.
        auto f = abrir(m.clave, grupo353(m.periodo));
        const auto mostrados = numerosMostrados(f.get(), m.clave);
        std::set<std::string> enTabla;
        for (const auto& r : filas(std::string("SELECT PARTIDA, OBJETO, PROPIEDAD FROM ") + m.tabla +
                                   " WHERE MODELO = '353' ORDER BY ORDEN")) {
            const std::string nombre = r.at("OBJETO") + "." + r.at("PROPIEDAD");
            const auto it = mostrados.find(nombre);
            if (it == mostrados.end()) continue;   // shown elsewhere (box 06 is a label)
            enTabla.insert(nombre);
            EXPECT_EQ(it->second, r.at("PARTIDA")) << nombre;
        }
        // The loop above goes from table to screen; this one goes back, so a numbered box without
        // a row fails too.
        for (const auto& [nombre, numero] : mostrados)
            EXPECT_TRUE(enTabla.count(nombre)) << "box " << numero << " (" << nombre << ") has no row";
        // With an empty map both loops would pass without comparing anything; the floor of 9 or 12
        // matched boxes rules that out.
        EXPECT_GE(enTabla.size(), m.flag ? 9u : 12u);
    }
}

} // namespace
} // namespace pruebas303
