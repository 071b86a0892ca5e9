// Helpers of the message-manager tests: a read database built in a scratch
// folder from the SQL sources of data/reference and the tests' own rows
// (mensajes_prueba.sql beside this file), with a lower-case file name.
// cambiar() writes to that database through a connection of its own while a
// manager holds it open, to show when the manager reads again.
#pragma once

#include "build_paths.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <string>

namespace mensajes_prueba {

class BaseMensajes {
public:
    BaseMensajes()
    {
        kovel::testing::buildReadDatabase(
            m_ruta, {std::string(KOVEL_SOURCE_DIR) + "/src/messages/tests/mensajes_prueba.sql"});
    }

    const std::string& ruta() const { return m_ruta; }
    const std::string& carpeta() const { return m_carpeta.path(); }

    void cambiar(const std::string& sql) const
    {
        auto db = kovel::testing::openOrFail(m_ruta);
        if (!db)
            return;
        kovel::testing::run(*db, sql);
        db->close();
    }

private:
    kovel::testing::ScratchFolder m_carpeta;
    std::string m_ruta = m_carpeta / "kovelr09.mdb";
};

} // namespace mensajes_prueba
