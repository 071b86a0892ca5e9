// What the record fuzz targets share: a scratch database of definitions
// rows (one per process, in the scratch folder of fuzz_support.h) loaded
// into a processor, and the definition rows given as text.
#pragma once

#include "fuzz_support.h"
#include "records/procesador_ficheros.h"

#include "platform/database.h"
#include "platform/files.h"

#include <string>
#include <vector>

namespace kovel::fuzz {

// TIPO_REG, NOMBRE, TIPO_DATO, VAL_DEF, OBJETO, PROPIEDAD, CONTADOR,
// LONGITUD, DEFINE_REG, OBLIGATORIO; ORDEN is the row's place.
using FilaDefinicion = std::vector<std::string>;

class BaseDefiniciones {
public:
    BaseDefiniciones()
    {
        m_ruta = scratchFolder() + "/formatos.db";
        files::removeFile(m_ruta);
        db::DbError error;
        m_db = db::Database::create(m_ruta, error);
        if (!m_db) std::abort();
        m_db->execute("CREATE TABLE F (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO TEXT, VAL_DEF TEXT,"
                      " DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, CONTADOR TEXT,"
                      " LONGITUD TEXT, DEFINE_REG TEXT, OBLIGATORIO TEXT)",
                      error);
    }
    ~BaseDefiniciones() { m_db.reset(); files::removeFile(m_ruta); }

    // Replaces the rows and loads them; the load's answer.
    bool cargar(const std::vector<FilaDefinicion>& filas, registros::clsProcesadorFicheros& p)
    {
        db::DbError error;
        m_db->execute("DELETE FROM F", error);
        int orden = 0;
        for (const FilaDefinicion& f : filas) {
            auto c = [&](std::size_t i) { return Value(i < f.size() ? f[i] : std::string()); };
            m_db->execute("INSERT INTO F VALUES (?,?,?,?,?,'',?,?,'',?,?,?,?)", error,
                          {c(0), Value(++orden), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9)});
        }
        return p.booFormatos_Cargar(m_db, "F");
    }

private:
    std::string m_ruta;
    std::shared_ptr<db::Database> m_db;
};

} // namespace kovel::fuzz
