// Helpers of the period and box-table tests: a drop-down list held in memory,
// scratch database files with the tables a test writes, the generated read
// database, and object-definition managers loaded from a database.
#pragma once

#include "periods/control_periodo.h"
#include "periods/lista_desplegable.h"

#include "objects/gestor_objetos.h"

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/runtime_error.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kovel::periods {

// Reaches the private AgregarModelo of the period class.
class ControlPeriodoPrueba {
public:
    static void AgregarModelo(clsControlPeriodo& c, std::int32_t modelo, const std::string& periodo,
                              std::int32_t inicial, std::int32_t final, const std::vector<std::string>& sit)
    {
        c.AgregarModelo(modelo, periodo, inicial, final, sit);
    }
};

namespace prueba {

class ListaEnMemoria : public ListaDesplegable {
public:
    struct Item {
        std::string texto;
        std::int32_t dato = 0;
    };

    void clear() override { items.clear(); indice = -1; }
    void addItem(const std::string& texto) override { items.push_back({texto, 0}); }
    void setItemData(int i, std::int32_t dato) override { items.at(comprobar(i)).dato = dato; }
    std::int32_t itemData(int i) const override { return items.at(comprobar(i)).dato; }
    int listCount() const override { return static_cast<int>(items.size()); }
    int listIndex() const override
    {
        if (indiceIlegible) throw RuntimeError(380, "Invalid property value");
        return indice;
    }
    void setListIndex(int i) override
    {
        if (i < -1 || i >= listCount()) throw RuntimeError(380, "Invalid property value");
        indice = i;
    }
    std::string text() const override { return indice >= 0 ? items[indice].texto : std::string(); }
    void setEnabled(bool h) override { habilitada = h; }

    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const Item& i : items) t.push_back(i.texto);
        return t;
    }
    // Adds an item with its data and selects it, as a user's pick does.
    void elegir(const std::string& texto, std::int32_t dato = 0)
    {
        items.push_back({texto, dato});
        indice = listCount() - 1;
    }

    std::vector<Item> items;
    int indice = -1;
    bool habilitada = false;
    bool indiceIlegible = false;

private:
    std::size_t comprobar(int i) const
    {
        if (i < 0 || i >= listCount()) throw RuntimeError(381, "Invalid property array index");
        return static_cast<std::size_t>(i);
    }
};

// A new database file in a scratch folder of its own, removed with the
// folder. Tables are written whole by the test; writing one again replaces
// it.
class BasePrueba {
public:
    BasePrueba()
        : m_dtb(testing::makeDatabase(m_carpeta / "prueba.db"))
    {
    }
    ~BasePrueba()
    {
        if (m_dtb) m_dtb->close();
    }
    BasePrueba(const BasePrueba&) = delete;
    BasePrueba& operator=(const BasePrueba&) = delete;

    const std::shared_ptr<db::Database>& Dtb() const { return m_dtb; }

    // (Re)creates the table with the column declarations given and writes
    // the rows, one value per column (Null stays Null).
    void tabla(const std::string& nombre, const std::string& columnas, const std::vector<std::vector<Value>>& filas)
    {
        ejecutar("DROP TABLE IF EXISTS [" + nombre + "]");
        ejecutar("CREATE TABLE [" + nombre + "] (" + columnas + ")");
        for (const std::vector<Value>& fila : filas) {
            std::string marcas;
            for (std::size_t i = 0; i < fila.size(); ++i) marcas += i ? ",?" : "?";
            ejecutar("INSERT INTO [" + nombre + "] VALUES (" + marcas + ")", fila);
        }
    }

    void ejecutar(const std::string& sql, const std::vector<Value>& valores = {})
    {
        db::DbError error;
        EXPECT_TRUE(m_dtb && m_dtb->execute(sql, error, valores)) << sql << ": " << error.description;
    }

private:
    testing::ScratchFolder m_carpeta;   // declared first: it outlives the database
    std::shared_ptr<db::Database> m_dtb;
};

// One definition row of an objects table (OBJETOS, MI_OBJETOS1): the
// columns the tests vary; the rest take the values an amount row has.
struct Propiedad {
    std::string objeto;
    std::int32_t orden = 0;
    std::string campo;
    std::string tipo;
    std::string tipoDato;
    std::string desCas;
};

inline Propiedad propiedad(const std::string& objeto, std::int32_t orden, const std::string& campo,
                           const std::string& tipo = "CUR", const std::string& tipoDato = "IMPORTE",
                           const std::string& desCas = "")
{
    return Propiedad{objeto, orden, campo, tipo, tipoDato, desCas};
}

// An objects table declared with the same columns as the read database's
// own, holding the rows given.
inline void tablaObjetos(BasePrueba& bd, const std::string& nombre, const std::vector<Propiedad>& filas)
{
    std::vector<std::vector<Value>> valores;
    for (const Propiedad& p : filas)
        valores.push_back({Value(p.objeto), Value(p.orden), Value(p.campo), Value(p.tipo), Value(p.tipoDato),
                           Value("0"), Value("N"), Value("N"), Value(std::int32_t{15}), Value(std::int32_t{2}),
                           Value(p.desCas)});
    bd.tabla(nombre,
             "OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE NOT NULL, "
             "TIPO TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE, "
             "OBLIGATORIO TEXT COLLATE NOCASE, ADMITE_NEG TEXT COLLATE NOCASE, NUM INTEGER NOT NULL DEFAULT 0, "
             "DECIMALES INTEGER, DES_CAS TEXT COLLATE NOCASE, SUBPARTIDA TEXT COLLATE NOCASE, "
             "LON_EXT INTEGER NOT NULL DEFAULT 0, TIPO_EXT TEXT COLLATE NOCASE, LON_SAL INTEGER NOT NULL DEFAULT 0, "
             "TIPO_SAL TEXT COLLATE NOCASE, CONTADOR INTEGER NOT NULL DEFAULT 0, "
             "CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0, PARTIDA INTEGER, MODALIDAD TEXT COLLATE NOCASE, "
             "TAG TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, VAR_XML TEXT COLLATE NOCASE",
             {});
    for (const std::vector<Value>& v : valores)
        bd.ejecutar("INSERT INTO [" + nombre + "] (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, "
                    "ADMITE_NEG, NUM, DECIMALES, DES_CAS) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                    v);
}

// The generated read database, opened read-only once for the process.
inline const std::shared_ptr<db::Database>& baseLectura()
{
    static const std::shared_ptr<db::Database> dtb = testing::openBuilt("KOVELR09.MDB");
    return dtb;
}

// A manager loaded from the objects table of the database; the load must
// succeed.
inline std::unique_ptr<clsgestorObjetos> gestorDe(const std::shared_ptr<db::Database>& dtb,
                                                  const std::string& tabla)
{
    auto gestor = std::make_unique<clsgestorObjetos>();
    EXPECT_TRUE(gestor->booCargarGestorObjetos(dtb, tabla)) << tabla;
    return gestor;
}

// A period object initialised as the programs do it, over the catalogue of
// the read database.
inline void inicializar(clsControlPeriodo& c, const std::string& rdm = "", bool rg = true,
                        std::int32_t vigente = 2010)
{
    c.Inicializar(vigente, true, baseLectura(), rdm, rg);
}

inline std::vector<std::string> textos(const CollectionPtr& c)
{
    std::vector<std::string> t;
    for (const Collection::Entry& e : *c) t.push_back(e.value.toText());
    return t;
}

inline std::vector<std::string> claves(const CollectionPtr& c)
{
    std::vector<std::string> t;
    for (const Collection::Entry& e : *c) t.push_back(e.key);
    return t;
}

} // namespace prueba
} // namespace kovel::periods
