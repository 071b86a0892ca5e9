// Helpers of the message-manager tests: a private temporary folder and a
// read database built in it from the SQL sources of data/reference and the
// tests' own rows (mensajes_prueba.sql beside this file), with a lower-case
// file name. cambiar() writes to that database through a connection of its
// own while a manager holds it open, to show when the manager reads again.
#pragma once

#include "platform/database.h"
#include "platform/db_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace mensajes_prueba {

class BaseMensajes {
public:
    BaseMensajes()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "kovel-mensajes-XXXXXX").string();
        m_carpeta = ::mkdtemp(plantilla.data());
        m_ruta = m_carpeta + "/kovelr09.mdb";
        std::vector<std::string> fuentes;
        for (const auto& e : std::filesystem::directory_iterator(std::string(KOVEL_SOURCE_DIR) + "/data/reference"))
            if (e.path().extension() == ".sql")
                fuentes.push_back(e.path().string());
        std::sort(fuentes.begin(), fuentes.end());
        fuentes.push_back(std::string(KOVEL_SOURCE_DIR) + "/src/messages/tests/mensajes_prueba.sql");
        std::string mensaje;
        EXPECT_TRUE(kovel::db::buildDatabase(m_ruta, fuentes, mensaje)) << mensaje;
    }
    ~BaseMensajes()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_carpeta, ec);
    }
    BaseMensajes(const BaseMensajes&) = delete;
    BaseMensajes& operator=(const BaseMensajes&) = delete;

    const std::string& ruta() const { return m_ruta; }
    const std::string& carpeta() const { return m_carpeta; }

    void cambiar(const std::string& sql) const
    {
        kovel::db::DbError error;
        auto db = kovel::db::Database::open(m_ruta, false, false, error);
        ASSERT_TRUE(db) << error.description;
        ASSERT_TRUE(db->execute(sql, error)) << error.description;
        db->close();
    }

private:
    std::string m_carpeta;
    std::string m_ruta;
};

} // namespace mensajes_prueba
