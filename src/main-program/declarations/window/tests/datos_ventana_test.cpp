// The rows of the read database that the container window and the test
// screens rely on: every control a row names exists on its window, every
// bound property exists in OBJETOS, the thirteen result-block bindings are
// there, and every message the windows ask for has both languages.
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/declarations/window/tests/ventana_prueba.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <set>

namespace {

using namespace pruebas_ventana;
namespace ctl = kovel::controls;

// One row of either screen table. An INDICE that is null in the database becomes -1, the value the
// control lookup takes for a control outside any array.
struct Fila {
    std::string pantalla, objeto, propiedad, control, tipo;
    long indice;
};

// Reads all six columns by name, so every query passed in must select them, if need be as empty
// text under the same alias. A query that cannot be opened fails the test and gives an empty list,
// so the caller's loop simply does not run.
std::vector<Fila> filas(const std::string& sql)
{
    std::vector<Fila> r;
    kovel::db::DbError error;
    auto rs = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(sql, kovel::db::RecordsetType::Snapshot, error);
    EXPECT_TRUE(rs) << sql;
    if (!rs) return r;
    while (!rs->eof()) {
        r.push_back({rs->field("PANTALLA").toText(), rs->field("OBJETO").toText(), rs->field("PROPIEDAD").toText(),
                     rs->field("CONTROL").toText(), rs->field("TIPOCONTROL").toText(),
                     static_cast<long>(rs->field("INDICE").toLong().value_or(-1))});
        rs->moveNext();
    }
    return r;
}

class DatosVentana : public ConVentanas {};

TEST_F(DatosVentana, CadaFilaNombraUnControlDeSuVentanaYUnaPropiedadDefinida)
{
    F_DECLARACION declaracion;
    PantallaPrueba deven("F_DEVEN", true), dedu("F_DEDU", true);
    // F_DEDU and F_DEDU_390 are two screen keys served by the same window, so the rows of both are
    // looked up on one instance.
    std::map<std::string, QWidget*> ventanas{
        {"F_DECLARACION", &declaracion}, {"F_DEVEN", &deven}, {"F_DEDU", &dedu}, {"F_DEDU_390", &dedu}};
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    int vistas = 0;
    for (const Fila& f : filas("SELECT PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL FROM INTERFACES_PAN "
                               "WHERE PANTALLA IN ('F_DECLARACION', 'F_DEVEN', 'F_DEDU', 'F_DEDU_390')")) {
        SCOPED_TRACE(f.pantalla + " " + f.control + "(" + std::to_string(f.indice) + ") " + f.objeto + "." + f.propiedad);
        EXPECT_NE(ctl::tryFind(ventanas[f.pantalla], f.control, f.indice), nullptr);
        // The object manager fills this collection with the names of the object's properties; the
        // row's property must equal one of them exactly, case included.
        auto nombres = kovel::Collection::create();
        o.ObtenerListaPropiedades(f.objeto, nombres);
        bool existe = false;
        for (const auto& n : *nombres) existe = existe || n.value.toText() == f.propiedad;
        EXPECT_TRUE(existe);
        ++vistas;
    }
    // Without the count, a query that returned no rows would pass, since the loop would check
    // nothing. Adding or removing a row for these four screens means changing this sum.
    EXPECT_EQ(vistas, 23 + 15);
    // This table is read only for its controls, so the object and property that filas() expects
    // are supplied as empty strings. Rows of type FORM are left out of the control lookup.
    for (const Fila& f : filas("SELECT PANTALLA, '' AS OBJETO, '' AS PROPIEDAD, CONTROL, INDICE, TIPOCONTROL "
                               "FROM DEFINICIONES_PAN WHERE PANTALLA IN ('F_DECLARACION', 'F_DEVEN', 'F_DEDU', "
                               "'F_DEDU_390') AND TIPOCONTROL <> 'FORM'")) {
        SCOPED_TRACE(f.pantalla + " " + f.control + "(" + std::to_string(f.indice) + ")");
        EXPECT_NE(ctl::tryFind(ventanas[f.pantalla], f.control, f.indice), nullptr);
    }
    // The lookups must not have put up any message box either; the fixture collects them here
    // instead of leaving them on the screen.
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(DatosVentana, ElBloqueDeResultadosTieneSusTreceEnlaces)
{
    const std::set<std::pair<long, std::string>> esperados{
        {6, "CABECERA.DEVENGADO"},  {7, "CABECERA.DEDUCIBLE"},     {8, "CABECERA.PORC"},
        {9, "CABECERA.CUOTA"},      {10, "CABECERA.COMPENSAR"},    {11, "CABECERA.DEVOLVER"},
        {17, "CABECERA.INGRESAR"},  {18, "CABECERA.TOT_DEUDA"},    {12, "DECLARACION.IA_TBI_PAN"},
        {13, "DECLARACION.IA_TCT_PAN"}, {14, "DECLARACION.VOL_OPER_PAN"}, {15, "DECLARACION.EX_SUB_PAN"},
        {16, "DECLARACION.FACT_PAN"}};
    std::set<std::pair<long, std::string>> hay;
    for (const Fila& f : filas("SELECT PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL FROM INTERFACES_PAN "
                               "WHERE PANTALLA = 'F_DECLARACION' AND CONTROL = 'lblDat'")) {
        EXPECT_EQ(f.tipo, "LABEL");
        hay.insert({f.indice, f.objeto + "." + f.propiedad});
    }
    // Only the thirteen expected pairs are required: further lblDat rows, such as those of the
    // header, do not fail the test. A missing pair is printed with its index and property.
    for (const auto& e : esperados) EXPECT_TRUE(hay.count(e)) << e.first << " " << e.second;
}

TEST_F(DatosVentana, LosMensajesDeLasVentanasEstanEnLosDosIdiomas)
{
    // Every code is fetched in both languages. The texts must also differ, which catches a row
    // whose second language merely repeats the first.
    for (std::int32_t codigo : {23, 24, 25, 26, 27, 28, 29, 30, 31, 58, 60, 61, 67, 80, 81, 82, 83, 84, 85}) {
        SCOPED_TRACE(codigo);
        const std::string cas = KOVEL_MAIN::strObtenerMensaje("PAN", codigo, "C");
        const std::string eus = KOVEL_MAIN::strObtenerMensaje("PAN", codigo, "E");
        EXPECT_FALSE(cas.empty());
        EXPECT_FALSE(eus.empty());
        EXPECT_NE(cas, eus);
    }
    EXPECT_TRUE(m_cajas.boxes().empty());
}

} // namespace
