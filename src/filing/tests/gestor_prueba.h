// A small filing-manager setting for the tests: a read database holding the
// three configuration tables of one configuration name (columns, filters,
// messages; each table given as SQL so a case can change or leave out one),
// a work database with the table LISTA the list reads, a settings file in a
// scratch folder, and the boxes recorded so that a case names the boxes it
// expects and any other fails it.
#pragma once

#include "filing/campo_consulta.h"
#include "filing/combo_consulta.h"
#include "filing/gestor_presentacion.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prueba_gestor {

inline const std::string kCamposColumnas =
    "(ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, LONGITUD TEXT, ALINEACION TEXT, DES_CAS TEXT, DES_EUS TEXT, "
    "VISIBLE TEXT, ORDENABLE TEXT, ORDEN_INICIAL TEXT, CAMPO_TABLA_CAS TEXT, CAMPO_TABLA_EUS TEXT, TIT_CAS TEXT, "
    "TIT_EUS TEXT, FORMATEO TEXT)";

// A column row: ORDEN, CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS,
// VISIBLE, ORDENABLE, ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS,
// TIT_CAS, TIT_EUS, FORMATEO.
inline std::string camposSQL(const std::string& p_strNombre, const std::vector<std::string>& p_filas)
{
    std::string sql = "CREATE TABLE " + p_strNombre + "_CAMPOS " + kCamposColumnas + ";";
    for (const auto& f : p_filas) sql += "INSERT INTO " + p_strNombre + "_CAMPOS VALUES (" + f + ");";
    return sql;
}

inline const std::vector<std::string> kCamposNormales = {
    "1, 'NIF', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '0', '', '', 'NIF', 'IFZ', ''",
    "2, 'NOMBRE', 'STR', '20', 'I', 'Nombre', 'Izena', 'S', 'S', '0', '', '', 'Nombre', 'Izena', ''",
    "3, 'EJERCICIO', 'NUM', '4', 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', '2', '', '', 'Ejer.', 'Ekit.', ''",
    "4, 'MODELO', 'STR', '3', 'C', 'Modelo', 'Eredua', 'S', 'S', '1', '', '', 'Mod.', 'Ered.', ''",
    "5, 'PER', 'STR', '6', 'I', 'Periodo', 'Aldia', 'S', 'N', '0', 'PER_CAS', 'PER_EUS', 'Per.', 'Ald.', ''",
    "6, 'IMPORTE', 'NUM', '12', 'D', 'Importe', 'Zenbatekoa', 'S', 'N', '0', '', '', 'Importe', 'Zenb.', 'IMPORTE'",
    "7, 'SECUENCIA', 'NUM', '3', 'D', 'Secuencia', 'Sekuentzia', 'N', 'S', '0', '', '', 'Sec.', 'Sek.', ''",
};

inline std::string combosSQL(const std::string& p_strNombre, const std::vector<std::string>& p_filas)
{
    std::string sql = "CREATE TABLE " + p_strNombre +
                      "_COMBOS (ORDEN INTEGER, NOMBRE TEXT, DES_CAS TEXT, DES_EUS TEXT, CAMPO_CODIGO TEXT, "
                      "CAMPO_DESCRIPCION TEXT, OPCION_TODOS TEXT, ANCHURA TEXT);";
    for (const auto& f : p_filas) sql += "INSERT INTO " + p_strNombre + "_COMBOS VALUES (" + f + ");";
    return sql;
}

inline const std::vector<std::string> kCombosNormales = {
    "1, 'MODELO', 'Modelo', 'Eredua', 'MODELO', 'MODELO', 'S', '1200'",
    "2, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'EJERCICIO', 'EJERCICIO', 'S', ''",
};

inline std::string mensajesSQL(const std::string& p_strNombre)
{
    std::string sql = "CREATE TABLE " + p_strNombre + "_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);";
    for (const char* codigo : gpre::kMensajesGestor)
        sql += "INSERT INTO " + p_strNombre + "_MENSAJES VALUES ('" + codigo + "', 'C:" + codigo + "', 'E:" + codigo +
               "');";
    return sql;
}

// The list's rows: tax number, name, year, model, period texts, amount,
// sequence.
inline const char* kLista =
    "CREATE TABLE LISTA (NIF TEXT, NOMBRE TEXT, EJERCICIO TEXT, MODELO TEXT, PER_CAS TEXT, PER_EUS TEXT, "
    "IMPORTE TEXT, SECUENCIA INTEGER);"
    "INSERT INTO LISTA VALUES ('B1', 'Zubiri', '2009', '303', '1T', '1H', '1234.5', 1);"
    "INSERT INTO LISTA VALUES ('A2', 'O''Donnell', '2010', '303', '2T', '2H', '-20', 1);"
    "INSERT INTO LISTA VALUES ('C3', 'Arana', '2009', '390', 'Anual', 'Urtekoa', '', 2);"
    "INSERT INTO LISTA VALUES ('x'' OR ''1''=''1', 'Trampa', '2010', '390', 'Anual', 'Urtekoa', '0', 1);";

class GestorPrueba : public ::testing::Test {
protected:
    // Builds the read database from the given tables (empty: left out).
    std::string lectura(const std::string& p_strCampos, const std::string& p_strCombos, const std::string& p_strMensajes)
    {
        const std::string ruta = carpeta / ("R" + std::to_string(++m_lecturas) + ".MDB");
        kovel::testing::makeDatabase(ruta, p_strCampos + p_strCombos + p_strMensajes)->close();
        return ruta;
    }
    std::string lecturaNormal(const std::string& p_strNombre = "PRESENTACION")
    {
        return lectura(camposSQL(p_strNombre, kCamposNormales), combosSQL(p_strNombre, kCombosNormales),
                       mensajesSQL(p_strNombre));
    }
    void SetUp() override
    {
        trabajo = carpeta / "W.MDB";
        kovel::testing::makeDatabase(trabajo, kLista)->close();
        ini = carpeta / "KOVEL09.INI";
    }
    // A configured manager (language, databases, settings file); its
    // booCargarConfiguracion's answer in p_booCargada.
    std::unique_ptr<gpre::clsGesPresentacion> gestor(const std::string& p_strLectura, bool* p_booCargada = nullptr,
                                                     const std::string& p_strIdioma = "C",
                                                     const std::string& p_strNombre = "PRESENTACION")
    {
        auto g = std::make_unique<gpre::clsGesPresentacion>();
        g->strNombre(p_strNombre);
        g->strIdioma(p_strIdioma);
        g->strBD(trabajo);
        g->strConsulta("LISTA");
        g->strFicConfiguracion(ini);
        const bool cargada = g->booCargarConfiguracion(p_strLectura);
        if (p_booCargada) *p_booCargada = cargada;
        return g;
    }
    // The titles of the boxes shown since the last call, then forgets them.
    std::vector<std::string> cajasVistas()
    {
        auto t = cajas.titles();
        cajas.clear();
        return t;
    }
    void TearDown() override { EXPECT_TRUE(cajas.boxes().empty()) << "unexpected box: " << cajas.boxes().front().title << " / " << cajas.boxes().front().text; }

    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string trabajo;
    std::string ini;

private:
    int m_lecturas = 0;
};

// The columns' names in a collection of list columns.
inline std::vector<std::string> nombres(const kovel::CollectionPtr& p_col)
{
    std::vector<std::string> v;
    for (const auto& e : *p_col) v.push_back(e.value.objectAs<gpre::clsCampoConsulta>()->strNombre);
    return v;
}

} // namespace prueba_gestor
