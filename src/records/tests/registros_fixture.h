// Helpers of the record-format tests: definitions rows written as named
// columns, a scratch database holding definitions tables (every column text,
// so a row may carry anything a hand-edited table could), loading a
// processor from it, and a single field built from a row and placed at a
// chosen position.
#pragma once

#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"
#include "records/tabla.h"

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kovel::registros::prueba {

// One definitions row; a column left unset is stored as NULL.
struct Fila {
    std::optional<std::string> TIPO_REG;
    std::optional<std::string> ORDEN;
    std::optional<std::string> NOMBRE;
    std::optional<std::string> TIPO_DATO;
    std::optional<std::string> VAL_DEF;
    std::optional<std::string> DESCRIPCION;
    std::optional<std::string> OBJETO;
    std::optional<std::string> PROPIEDAD;
    std::optional<std::string> TIPO_VISOR;
    std::optional<std::string> CONTADOR;
    std::optional<std::string> LONGITUD;
    std::optional<std::string> DEFINE_REG;
    std::optional<std::string> OBLIGATORIO;
};

// The row as the loader hands it to a field: every column as text under its
// name (a NULL column as the empty text).
inline CollectionPtr coleccionDe(const Fila& f)
{
    auto c = Collection::create();
    auto poner = [&](const char* k, const std::optional<std::string>& v) { c->add(Value(v.value_or("")), k); };
    poner("TIPO_REG", f.TIPO_REG);
    poner("ORDEN", f.ORDEN);
    poner("NOMBRE", f.NOMBRE);
    poner("TIPO_DATO", f.TIPO_DATO);
    poner("VAL_DEF", f.VAL_DEF);
    poner("DESCRIPCION", f.DESCRIPCION);
    poner("OBJETO", f.OBJETO);
    poner("PROPIEDAD", f.PROPIEDAD);
    poner("TIPO_VISOR", f.TIPO_VISOR);
    poner("CONTADOR", f.CONTADOR);
    poner("LONGITUD", f.LONGITUD);
    poner("DEFINE_REG", f.DEFINE_REG);
    poner("OBLIGATORIO", f.OBLIGATORIO);
    return c;
}

// A field row of format `formato`: name, type and length, the rest plain.
inline Fila campoFila(const std::string& formato, int orden, const std::string& nombre, const std::string& tipo,
                      int longitud, const std::string& valDef = "", bool define = false)
{
    Fila f;
    f.TIPO_REG = formato;
    f.ORDEN = std::to_string(orden);
    f.NOMBRE = nombre;
    f.TIPO_DATO = tipo;
    f.VAL_DEF = valDef;
    f.CONTADOR = "0";
    f.LONGITUD = std::to_string(longitud);
    f.DEFINE_REG = define ? "S" : "N";
    f.OBLIGATORIO = "N";
    return f;
}

// The "TAB" row of a table of `filas` rows and `campos` fields.
inline Fila tablaFila(const std::string& formato, int orden, const std::string& nombre, int filas, int campos)
{
    Fila f;
    f.TIPO_REG = formato;
    f.ORDEN = std::to_string(orden);
    f.NOMBRE = nombre;
    f.TIPO_DATO = std::to_string(filas);
    f.CONTADOR = "TAB";
    f.LONGITUD = std::to_string(campos);
    return f;
}

// A row with its counter, object and property, or made mandatory.
inline Fila conValor(Fila f, int contador, const std::string& objeto = "", const std::string& propiedad = "")
{
    f.CONTADOR = std::to_string(contador);
    f.OBJETO = objeto;
    f.PROPIEDAD = propiedad;
    return f;
}

inline Fila obligatoria(Fila f)
{
    f.OBLIGATORIO = "S";
    return f;
}

// A scratch database whose definitions tables hold text in every column.
class BaseFormatos {
public:
    BaseFormatos() : m_ruta(m_carpeta / "FORMATOS.MDB") { m_db = testing::makeDatabase(m_ruta); }

    const std::shared_ptr<db::Database>& db() const { return m_db; }

    void crearTabla(const std::string& tabla)
    {
        testing::run(*m_db, "CREATE TABLE [" + tabla
                                + "] (TIPO_REG TEXT, ORDEN, NOMBRE TEXT, TIPO_DATO TEXT, VAL_DEF TEXT, DESCRIPCION TEXT,"
                                  " OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, CONTADOR TEXT, LONGITUD TEXT,"
                                  " DEFINE_REG TEXT, OBLIGATORIO TEXT)");
    }

    // Creates the table when needed and adds the rows. ORDEN goes in as a
    // number, so that rows sort by it as the shipped tables do.
    void agregar(const std::string& tabla, const std::vector<Fila>& filas)
    {
        if (!existe(tabla))
            crearTabla(tabla);
        for (const Fila& f : filas) {
            auto v = [](const std::optional<std::string>& s) { return s ? Value(*s) : Value::null(); };
            db::DbError error;
            const Value orden = f.ORDEN ? Value(static_cast<std::int32_t>(std::stol(*f.ORDEN))) : Value::null();
            ASSERT_TRUE(m_db->execute("INSERT INTO [" + tabla + "] VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", error,
                                      {v(f.TIPO_REG), orden, v(f.NOMBRE), v(f.TIPO_DATO), v(f.VAL_DEF),
                                       v(f.DESCRIPCION), v(f.OBJETO), v(f.PROPIEDAD), v(f.TIPO_VISOR), v(f.CONTADOR),
                                       v(f.LONGITUD), v(f.DEFINE_REG), v(f.OBLIGATORIO)}))
                << error.description;
        }
    }

private:
    bool existe(const std::string& tabla)
    {
        std::vector<std::string> nombres;
        db::DbError error;
        m_db->tableNames(nombres, error);
        for (const auto& n : nombres)
            if (n == tabla)
                return true;
        return false;
    }

    testing::ScratchFolder m_carpeta;
    std::string m_ruta;
    std::shared_ptr<db::Database> m_db;
};

// A field of type `tipo` and length `longitud`, placed at `posicion`.
inline std::shared_ptr<ClsCampo> campo(const std::string& tipo, int longitud, const std::string& nombre = "CAMPO",
                                       std::int32_t posicion = 1)
{
    auto c = std::make_shared<ClsCampo>();
    Fila f = campoFila("F", 1, nombre, tipo, longitud);
    c->booAsignarPropiedades(coleccionDe(f), "F", "T");
    c->booAgregar_LngIni_Campos(false, posicion, 0);
    return c;
}

// The format G01 that the building and reading tests share, 30 characters:
// TIPO_REG TXT 3 (identifying, counter 1, DOC.TIPO), NUMERO NUM 4
// (mandatory, counter 2, DOC.NUMERO), NOMBRE TXT 6 (counter 3,
// PERSONA.NOMBRE), IMPORTE CENT+- 6 (counter 4, DOC.IMPORTE), table LINEAS
// of 2 rows of CODIGO TXT 2 (LIN.COD) and CANT NUM 3 (LIN.CANT), MARCA TXT
// 1 (default "X", no counter). H01 has two fields under one counter and one
// property (the key clashes) and a DEC3+- field.
inline std::vector<Fila> formatoG01()
{
    return {conValor(campoFila("G01", 1, "TIPO_REG", "TXT", 3, "G01", true), 1, "DOC", "TIPO"),
            obligatoria(conValor(campoFila("G01", 2, "NUMERO", "NUM", 4), 2, "DOC", "NUMERO")),
            conValor(campoFila("G01", 3, "NOMBRE", "TXT", 6), 3, "PERSONA", "NOMBRE"),
            conValor(campoFila("G01", 4, "IMPORTE", "CENT+-", 6), 4, "DOC", "IMPORTE"),
            tablaFila("G01", 5, "LINEAS", 2, 2),
            conValor(campoFila("G01", 6, "CODIGO", "TXT", 2), 0, "LIN", "COD"),
            conValor(campoFila("G01", 7, "CANT", "NUM", 3), 0, "LIN", "CANT"),
            campoFila("G01", 8, "MARCA", "TXT", 1, "X"),
            conValor(campoFila("H01", 1, "TIPO_REG", "TXT", 3, "H01", true), 1, "DOC", "TIPO"),
            conValor(campoFila("H01", 2, "PRIMERO", "TXT", 2), 5, "DOC", "DATO"),
            conValor(campoFila("H01", 3, "SEGUNDO", "TXT", 2), 5, "DOC", "DATO"),
            campoFila("H01", 4, "TASA", "DEC3+-", 8)};
}

// A processor loaded with G01 and H01 (the database lives with it).
struct ProcesadorG01 {
    ProcesadorG01()
    {
        base.agregar("MI_FORMATO_ENTRADA", formatoG01());
        EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "MI_FORMATO_ENTRADA"));
    }
    BaseFormatos base;
    clsProcesadorFicheros p;
};

// The format under a code of a loaded processor.
inline std::shared_ptr<ClsFormato> formatoDe(const clsProcesadorFicheros& p, const std::string& codigo)
{
    return p.colFormatos()->item(codigo).objectAs<ClsFormato>();
}

inline std::shared_ptr<ClsCampo> campoDe(const ClsFormato& f, const std::string& nombre)
{
    return comoCampo(f.colCampos()->item(nombre));
}

} // namespace kovel::registros::prueba
