// Helpers of the error-library tests: a private temporary folder, and a read
// database built in it the way the build makes KOVELR09.MDB, from the SQL
// sources of data/reference, followed by the tests' own definition rows
// (datos_prueba.sql beside this file) and any further statements a test
// needs. The database file gets a lower-case name, so that opening it
// proves the path is used as given.
#pragma once

#include "platform/database.h"
#include "platform/db_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace errores_prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "kovel-errores-XXXXXX").string();
        m_ruta = ::mkdtemp(plantilla.data());
    }
    ~CarpetaTemporal()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_ruta, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    const std::string& ruta() const { return m_ruta; }

private:
    std::string m_ruta;
};

inline std::vector<std::string> fuentesReferencia()
{
    std::vector<std::string> fuentes;
    for (const auto& e : std::filesystem::directory_iterator(std::string(KOVEL_SOURCE_DIR) + "/data/reference"))
        if (e.path().extension() == ".sql")
            fuentes.push_back(e.path().string());
    std::sort(fuentes.begin(), fuentes.end());
    return fuentes;
}

inline std::string datosPrueba()
{
    return std::string(KOVEL_SOURCE_DIR) + "/src/errors/tests/datos_prueba.sql";
}

// Builds <carpeta>/kovelr09.mdb from data/reference, the tests' rows and
// `extra` (statements run afterwards, may be empty). Returns its path.
inline std::string construirBase(const CarpetaTemporal& carpeta, const std::string& extra = "",
                                 bool conDatosPrueba = true)
{
    const std::string ruta = carpeta.ruta() + "/kovelr09.mdb";
    auto fuentes = fuentesReferencia();
    if (conDatosPrueba)
        fuentes.push_back(datosPrueba());
    std::string mensaje;
    EXPECT_TRUE(kovel::db::buildDatabase(ruta, fuentes, mensaje)) << mensaje;
    if (!extra.empty()) {
        kovel::db::DbError error;
        auto db = kovel::db::Database::open(ruta, false, false, error);
        EXPECT_TRUE(db) << error.description;
        if (db) {
            EXPECT_TRUE(db->execute(extra, error)) << error.description;
            db->close();
        }
    }
    return ruta;
}

// The generated read database of the build.
inline std::string baseGenerada()
{
    return std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
}

} // namespace errores_prueba
