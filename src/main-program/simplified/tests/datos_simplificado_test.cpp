// The reference rows of the simplified-regime windows held to the real
// windows and to what their code names: each screen opened offscreen on a
// new return of the generated databases finds every bound and every
// captioned control, shows every box number the forms print beside the box
// bound to its property (which the box tables carry), has every property
// its code names bound, and every
// label and button captioned in both languages; the module windows' list
// objects, connections and work view give 14 and 12 columns with the
// conditions last; the messages the windows ask for exist in both languages.
#include "entorno_simplificado.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/simplified/f_dec_simp.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/window_picture.h"

#include <QApplication>

#include <map>
#include <set>

namespace pruebas_simplificado {
namespace {

namespace ctl = kovel::controls;
using Fila = std::map<std::string, std::string>;

// Runs a query and gives each row as a map from column name to text, so the tests read columns by
// name. A column the query does not return makes a later at() throw.
std::vector<Fila> filas(kovel::db::Database& bd, const std::string& sql)
{
    std::vector<Fila> r;
    kovel::db::DbError error;
    auto rs = bd.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    // A query that does not open is recorded as a failure and gives no rows. ASSERT_TRUE cannot be
    // used here, because it returns without a value and this function returns a vector.
    EXPECT_TRUE(rs) << sql << ": " << error.description;
    if (!rs) return r;
    for (; !rs->eof(); rs->moveNext()) {
        Fila f;
        for (int i = 0; i < rs->fieldCount(); ++i) f[rs->fieldName(i)] = rs->field(i).toText();
        r.push_back(f);
    }
    return r;
}
// Reads through objBDLectura; the tests that insert rows call filas on objBDEscritura instead, to
// query the database they wrote to.
std::vector<Fila> lectura(const std::string& sql) { return filas(*KOVEL_MAIN::objBDLectura->Dtb, sql); }

// The box number printed beside each box, by property, as the forms show them.
std::map<std::string, std::string> numeros(const std::string& clave)
{
    std::map<std::string, std::string> m;
    // Builds a property name from its prefix and row: n_("EPI_COD_", 3) gives "EPI_COD_3".
    auto n_ = [](const char* p, int n) { return p + std::to_string(n); };
    if (clave == "F391_RES_RS") {
        const char* p[] = {"SUM_REG_SIMPL_NO_AGR", "SUM_REG_SIMPL_AGRIC", "ADQ_INTRAC_BIENES", "ENTREGAS_ACT_FIJOS",
                           "OPER_SUJ_PAS_DEST", "TOTAL_CUOTA_DEVENGADA", "ADQ_IMP_ACT_FIJOS", "REG_BIENES_INV",
                           "RESULTADO_REG_SIMPL"};
        // The nine boxes run on without gaps, from 99 for SUM_REG_SIMPL_NO_AGR to 107 for
        // RESULTADO_REG_SIMPL, so the order of the array matters.
        for (int i = 0; i < 9; ++i) m[p[i]] = std::to_string(99 + i);
    } else if (clave == "F310_ACT_RS") {
        for (int n = 1; n <= 5; ++n) {
            // Each row takes ten numbers. Row 3 has b = 20: EPI_COD_3 is 22, MODULO_1_3 to
            // MODULO_6_3 are 23 to 28, IND_CORR_3 is 29, PORCEN_EPI_3 is 30 and INGR_EPI_3 is 31.
            const int b = 10 * (n - 1);
            m[n_("EPI_COD_", n)] = std::to_string(2 + b);
            for (int j = 1; j <= 6; ++j) m["MODULO_" + std::to_string(j) + "_" + std::to_string(n)] = std::to_string(2 + j + b);
            m[n_("IND_CORR_", n)] = std::to_string(9 + b);
            m[n_("PORCEN_EPI_", n)] = std::to_string(10 + b);
            // This box is marked with a letter and takes no number from the sequence, which is why
            // the map holds text.
            m[n_("DES_TEMP_", n)] = "T";
            m[n_("INGR_EPI_", n)] = std::to_string(11 + b);
        }
        // The sixth row has no modules and goes on from row 5, whose last number is 51.
        m["EPI_COD_6"] = "52";
        m["IMP_TRIM_COM"] = "53";
        m["PORCEN_EPI_6"] = "54";
        m["INGR_EPI_6"] = "55";
    } else if (clave == "F391_ACT_RS") {
        for (int n = 1; n <= 5; ++n) {
            // Each row takes sixteen numbers. Row 2 has b = 16: EPI_COD_2 is 17, MODULO_1_2 to
            // MODULO_7_2 are 18 to 24, IND_CORR_2 is 25 and CUOTA_DERIV_REG_SIMP_2 is 32.
            const int b = 16 * (n - 1);
            m[n_("EPI_COD_", n)] = std::to_string(1 + b);
            for (int j = 1; j <= 7; ++j) m["MODULO_" + std::to_string(j) + "_" + std::to_string(n)] = std::to_string(1 + j + b);
            for (auto [p, v] : {std::pair{"IND_CORR_", 9}, {"CUOTA_DEVENG_RS_", 10}, {"CUOTA_SOPORT_RS_", 11},
                                {"CAL_CTA_SOP_RS_", 12}, {"RESULTADO_", 13}, {"PORCENT_CUOTA_MIN_", 14},
                                {"CUOTA_MINIMA_", 15}, {"CUOTA_DERIV_REG_SIMP_", 16}})
                m[n_(p, n)] = std::to_string(v + b);
        }
    } else if (clave == "F310_ACT_AG") {
        for (int n = 1; n <= 3; ++n) {
            // Four numbers a row, 56 to 59, 60 to 63 and 64 to 67, following the 55 that ends
            // F310_ACT_RS.
            const int b = n == 1 ? 56 : n == 2 ? 60 : 64;
            for (auto [p, v] : {std::pair{"INGR_TRIM_", 0}, {"IND_CUOTA_", 1}, {"PORCEN_ACT_", 2}, {"INGR_ACT_", 3}})
                m[n_(p, n)] = std::to_string(b + v);
        }
    } else if (clave == "F391_ACT_AG") {
        for (int n = 1; n <= 3; ++n) {
            // Six numbers a row, 81 to 86, 87 to 92 and 93 to 98. They start after the 80 that
            // ends F391_ACT_RS and stop before the 99 that starts F391_RES_RS.
            const int b = 81 + 6 * (n - 1);
            for (auto [p, v] : {std::pair{"EPI_ACT_", 0}, {"VOL_INGR_ACT_", 1}, {"IND_CUOTA_", 2}, {"CUOTA_DEVENG_AG_", 3},
                                {"CUOTA_SOPORT_AG_", 4}, {"CUOTA_AGF_REG_SIMPL_", 5}})
                m[n_(p, n)] = std::to_string(b + v);
        }
    }
    // A key with no branch above gives an empty map, and the checks on numbers then have nothing
    // to compare.
    return m;
}

// Properties the screens' own code names, which must be bound.
std::vector<std::string> nombradas(const std::string& clave)
{
    std::vector<std::string> v;
    // Appends every prefix once for each row from 1 to hasta. Within this function the name hides
    // the query function filas.
    auto filas = [&](int hasta, std::initializer_list<const char*> ps) {
        for (int n = 1; n <= hasta; ++n)
            for (const char* p : ps) v.push_back(p + std::to_string(n));
    };
    if (clave == "F310_ACT_RS") {
        filas(6, {"EPI_COD_"});
        // Only the first and last modules are listed; those between are keys of numeros, and the
        // test requires these to be bound as well.
        filas(5, {"EPIG_EXT_", "MODULO_1_", "MODULO_6_", "IND_CORR_", "PORCEN_EPI_", "INGR_EPI_", "INGR_CAL_", "DES_TEMP_", "IMP_TEMP_"});
        for (const char* p : {"IMP_TRIM_COM", "PORCEN_EPI_6", "INGR_EPI_6", "NO_ACT_PPAL"}) v.push_back(p);
    } else if (clave == "F391_ACT_RS") {
        filas(5, {"EPI_COD_", "EPIG_EXT_", "MODULO_1_", "MODULO_7_", "IND_CORR_", "USU_CTA_SOP_RS_", "USU_CTA_MIN_RS_",
                  "CUOTA_CAL_", "DES_TEMP_", "IND_TEMP_", "IMP_TEMP_", "CUOTA_DEVENG_RS_", "CAL_CTA_SOP_RS_",
                  "CAL_CTA_MIN_RS_", "CUOTA_SOPORT_RS_", "RESULTADO_", "PORCENT_CUOTA_MIN_", "CUOTA_MINIMA_",
                  "CUOTA_DERIV_REG_SIMP_"});
        v.push_back("NO_ACT_PPAL");
    } else if (clave == "F310_ACT_AG") {
        // EPI_ACT_ has no number in numeros for this screen, so this list is what requires it to
        // be bound.
        filas(3, {"EPI_ACT_", "INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"});
        v.push_back("NO_ACT_PPAL");
        v.push_back("SIN_INGRESO");
    } else if (clave == "F391_ACT_AG") {
        filas(3, {"EPI_ACT_", "VOL_INGR_ACT_", "IND_CUOTA_", "CUOTA_DEVENG_AG_", "CAL_CTA_SOP_AG_", "USU_CTA_SOP_AG_",
                  "CUOTA_SOPORT_AG_", "CUOTA_AGF_REG_SIMPL_"});
        v.push_back("NO_ACT_PPAL");
    }
    // F391_RES_RS has no branch here and gives an empty list; its nine properties are required
    // through numeros.
    return v;
}

class DatosSimplificado : public EntornoSimplificado {};

// Checks each screen in both directions. It goes from the rows of INTERFACES_PAN to the controls,
// gathering the bound properties in ligadas, and then looks up there what numeros and nombradas
// expect. Captions are checked likewise, from DEFINICIONES_PAN to the controls and from the
// controls back to the table.
TEST_F(DatosSimplificado, EveryScreenRowFindsItsControlAndEveryBoxItsNumber)
{
    for (const char* clave : {"F391_RES_RS", "F310_ACT_RS", "F391_ACT_RS", "F310_ACT_AG", "F391_ACT_AG"}) {
        SCOPED_TRACE(clave);
        // The three characters after the F are the model: "F391_RES_RS" gives "391". It selects
        // the year and period of the return and forms the DEC_ object name.
        const std::string modelo = std::string(clave).substr(1, 3);
        auto datos = nueva(modelo, modelo == "310" ? 2010 : 2009, modelo == "310" ? "2" : "0");
        // Emptied first, so that the check after opening sees only the messages this screen
        // raised.
        m_cajas.clear();
        auto f = abrir(clave, datos);
        ASSERT_TRUE(f);
        EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
        std::set<std::string> ligadas;
        for (const Fila& r : lectura(std::string("SELECT * FROM INTERFACES_PAN WHERE PANTALLA = '") + clave + "'")) {
            QWidget* c = ctl::tryFind(f.get(), r.at("CONTROL"), std::stol(r.at("INDICE")));
            EXPECT_NE(c, nullptr) << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
            // Exactly one row is required: none would mean a binding to a property that OBJETOS
            // does not declare, and two a property declared twice.
            EXPECT_EQ(lectura("SELECT 1 FROM OBJETOS WHERE OBJETO = '" + r.at("OBJETO") + "' AND CAMPO = '" +
                              r.at("PROPIEDAD") + "'")
                          .size(),
                      1u)
                << r.at("OBJETO") << "." << r.at("PROPIEDAD");
            // Kept with its object, as in "DEC_391.EPI_COD_1", because a property of DECLARANTE
            // must not pass for one of the return.
            ligadas.insert(r.at("OBJETO") + "." + r.at("PROPIEDAD"));
            // The box number beside the box.
            const auto esperados = numeros(clave);
            const auto it = esperados.find(r.at("PROPIEDAD"));
            // Properties without a printed number are passed over, and so is any of DECLARANTE,
            // since the numbers belong to the DEC_ object.
            if (it == esperados.end() || r.at("OBJETO") == "DECLARANTE") continue;
            // The label with the number has the same index as its box, so the index in the binding
            // row finds both.
            QWidget* numero = ctl::tryFind(f.get(), "lblCte", std::stol(r.at("INDICE")));
            // Fatal, unlike the checks around it, because the next line reads the caption through
            // this pointer.
            ASSERT_NE(numero, nullptr) << r.at("PROPIEDAD");
            EXPECT_EQ(ctl::caption(numero), it->second) << r.at("PROPIEDAD");
        }
        // The loop above compares numbers only for rows that exist; this one fails for a numbered
        // property that has no row at all.
        for (const auto& [p, numero] : numeros(clave)) EXPECT_TRUE(ligadas.count("DEC_" + modelo + "." + p)) << p;
        // The same numbers keyed with their object, so "DEC_391.EPI_COD_1" maps to "1".
        std::map<std::string, std::string> casillas;
        for (const auto& [p, numero] : numeros(clave)) casillas["DEC_" + modelo + "." + p] = numero;
        comprobarTablasPartidas(clave, casillas);
        for (const std::string& p : nombradas(clave)) EXPECT_TRUE(ligadas.count("DEC_" + modelo + "." + p)) << p;
        for (const Fila& r : lectura(std::string("SELECT * FROM DEFINICIONES_PAN WHERE PANTALLA = '") + clave + "'")) {
            EXPECT_FALSE(r.at("DES_CAS").empty() || r.at("DES_EUS").empty()) << r.at("CONTROL") << r.at("INDICE");
            // A FORM row is required to have both captions but is not looked up among the
            // controls.
            if (r.at("TIPOCONTROL") != "FORM")
                EXPECT_NE(ctl::tryFind(f.get(), r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
                    << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
        }
        // Every label and button of the form is captioned, or is a value or a number.
        for (QWidget* w : ctl::controlsOf(f.get())) {
            const std::string n = ctl::nameOf(w);
            // Only these four control names need a caption row. Others are passed over, such as
            // lblCte, whose text is the box number checked above.
            if (n != "lbl" && n != "lblCab" && n != "cmd" && n != "chk") continue;
            // The way back from control to table: a label or button added to the form without its
            // row fails here.
            EXPECT_FALSE(lectura(std::string("SELECT 1 FROM DEFINICIONES_PAN WHERE PANTALLA = '") + clave +
                                 "' AND CONTROL = '" + n + "' AND INDICE = " + std::to_string(ctl::indexOf(w)))
                             .empty())
                << n << "(" << ctl::indexOf(w) << ")";
        }
        f->reject();
    }
}

TEST_F(DatosSimplificado, TheModuleWindowsReadTheirListObjectsThroughTheirConnections)
{
    // The connection names end in a number from 1 to cuantas: LIST_MOD_EP1 to LIST_MOD_EP6 for
    // LST_310, and LISTA_MOD_EP1 to LISTA_MOD_EP5 for LST_391.
    for (auto [objeto, conexion, cuantas, columnas, condiciones] :
         {std::tuple{"LST_310", "LIST_MOD_EP", 6, 14, std::vector<std::string>{"EPIGRAFE", "NIF", "PERIODO", "EJERCICIO"}},
          {"LST_391", "LISTA_MOD_EP", 5, 12, std::vector<std::string>{"EPIGRAFE", "NIF", "EJERCICIO"}}}) {
        SCOPED_TRACE(objeto);
        const auto props = lectura(std::string("SELECT CAMPO FROM OBJETOS WHERE OBJETO = '") + objeto + "' ORDER BY ORDEN");
        // Fatal, because the checks that follow index props by position and would read past its
        // end if rows were missing.
        ASSERT_EQ(static_cast<int>(props.size()), columnas);
        // The language pairs in 2-3 and 4-5, the conditions last.
        EXPECT_EQ(props[1].at("CAMPO"), "DES_CAS");
        EXPECT_EQ(props[2].at("CAMPO"), "DES_EUS");
        EXPECT_EQ(props[3].at("CAMPO"), "TABLA_CAS");
        EXPECT_EQ(props[4].at("CAMPO"), "TABLA_EUS");
        // With 14 columns and four conditions these are positions 10 to 13; with 12 columns and
        // three conditions, 9 to 11.
        for (std::size_t i = 0; i < condiciones.size(); ++i)
            EXPECT_EQ(props[columnas - condiciones.size() + i].at("CAMPO"), condiciones[i]);
        // Goes one past the last connection, which must give no rows. For LST_310 that is
        // LIST_MOD_EP7, so an extra connection fails as a missing one does.
        for (int h = 1; h <= cuantas + 1; ++h) {
            const auto bas = lectura(std::string("SELECT TABLA, CAMPO FROM INTERFACES_BAS WHERE CONEXION = '") + conexion +
                                     std::to_string(h) + "'");
            EXPECT_EQ(static_cast<int>(bas.size()), h <= cuantas ? columnas : 0) << h;
        }
        EXPECT_EQ(lectura(std::string("SELECT 1 FROM INTERFACES_PAN WHERE PANTALLA = '") + objeto + "'").size(),
                  static_cast<std::size_t>(columnas));
    }
    // The work view gives one row per module of the heading, never one per stored return.
    kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                        "INSERT INTO DECLARACIONES (DEC_NIF, EJERCICIO, MODELO, PERIODO, SECUENCIA) VALUES "
                        "('12345678Z', 2009, '391', '0', 1), ('12345678Z', 2009, '391', '0', 2)");
    // Two returns were stored for this taxpayer and year, so a view repeating the modules for each
    // return would give four rows here and not two. The key '145300' is section 1 followed by code
    // 45300, with no extension.
    EXPECT_EQ(filas(*KOVEL_MAIN::objBDEscritura->Dtb,
                    "SELECT MODULO FROM MODULOS_EPIGRAFE_391 WHERE EPIGRAFE = '145300' AND NIF = '12345678Z' "
                    "AND EJERCICIO = '2009'")
                  .size(),
              2u);
    EXPECT_EQ(consulta("SELECT DES_EUS FROM MOD_SS WHERE CODIGO = 3"), "Komisioak (adibidea)");
}

TEST_F(DatosSimplificado, TheMessagesTheWindowsAskForExistInBothLanguages)
{
    // The text conditions are part of the query, so a message lacking either language counts as
    // absent, and a repeated code fails too.
    for (int codigo : {26, 27, 28, 29, 42, 60, 61, 67, 80, 81, 82, 99})
        EXPECT_EQ(lectura("SELECT 1 FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = " + std::to_string(codigo) +
                          " AND TXT_CAS <> '' AND TXT_EUS <> ''")
                      .size(),
                  1u)
            << codigo;
    EXPECT_EQ(lectura("SELECT 1 FROM LISTA_ERRORES WHERE CODIGO = 71").size(), 1u);
    // The list's result line: amount to pay of 310 and 391, total debt of 391.
    kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                        "INSERT INTO DECLARACIONES (DEC_NIF, EJERCICIO, MODELO, PERIODO, SECUENCIA) VALUES "
                        "('12345678Z', 2009, '391', '0', 1)");
    // Carries the same taxpayer, year, model, period and sequence as the DECLARACIONES row just
    // inserted.
    kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                        "INSERT INTO DEC_391 (DEC_NIF, EJERCICIO, MODELO, PERIODO, SECUENCIA, A_INGRESAR, "
                        "TOTAL_DEUDA_TRIBUTARIA) VALUES ('12345678Z', 2009, '391', '0', 1, '40', '45')");
    // The two amounts differ, 40 and 45, so the checks would notice if the view exchanged the
    // columns.
    EXPECT_EQ(consulta("SELECT INGRESAR FROM LISTA_DECLARACIONES WHERE MODELO = '391'"), "40");
    EXPECT_EQ(consulta("SELECT TOT_DEUDA FROM LISTA_DECLARACIONES WHERE MODELO = '391'"), "45");
}

TEST_F(DatosSimplificado, TheContainersAndModuleWindowsRowsFindTheirControls)
{
    // The window is built but neither shown nor given a return; looking up its controls needs only
    // what the constructor creates.
    auto w = std::make_unique<F_DEC_SIMP>();
    // A union matches columns by position and names them after the first select. The second
    // therefore fills up with empty texts to eight columns, keeping CONTROL fourth and INDICE
    // fifth.
    for (const Fila& r : lectura("SELECT * FROM INTERFACES_PAN WHERE PANTALLA = 'F_DEC_SIMP' UNION ALL "
                                 "SELECT PANTALLA, '', '', CONTROL, INDICE, '', '', '' FROM DEFINICIONES_PAN "
                                 "WHERE PANTALLA = 'F_DEC_SIMP' AND TIPOCONTROL <> 'FORM'"))
        EXPECT_NE(ctl::tryFind(w.get(), r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
            << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
    for (const char* m : {"310", "391"}) {
        // One class serves both models, and the rows of each are stored under its own screen name,
        // F_MOD_310 or F_MOD_391.
        FrmModulos v(m);
        for (const Fila& r : lectura(std::string("SELECT CONTROL, INDICE FROM INTERFACES_PAN WHERE PANTALLA = 'F_MOD_") + m +
                                     "' UNION ALL SELECT CONTROL, INDICE FROM DEFINICIONES_PAN WHERE PANTALLA = 'F_MOD_" +
                                     m + "' AND TIPOCONTROL <> 'FORM'"))
            EXPECT_NE(ctl::tryFind(&v, r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
                << m << " " << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
        // The grid is looked up by its Qt object name, apart from the name and index pairs checked
        // in the loop above.
        EXPECT_EQ(v.findChild<QWidget*>("grdModulos") != nullptr, true);
    }
}

} // namespace
} // namespace pruebas_simplificado
