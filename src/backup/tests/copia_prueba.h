// Fixtures of the backup tests: a work folder holding a copy of the empty
// work database, the backup manager set up as the main program sets it, the
// file windows answered by the test (the chosen file, or a cancel), the
// report answered by the test, and the boxes recorded; and backups made
// here from a work database that lacks one thing the program needs.
#pragma once

#include "backup/conversion_bd.h"
#include "backup/gestor_copia_seguridad.h"
#include "backup/indice_copia.h"
#include "backup/ventanas_copia.h"
#include "external/cls_compresor_pkware.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace copia_prueba {

namespace fs = std::filesystem;

// The windows of the library, answered by the test for its length.
class VentanasRespondidas {
public:
    VentanasRespondidas() : m_antes(kovel::backup::Ventanas())
    {
        auto& v = kovel::backup::Ventanas();
        v.guardar = [this](const std::string&, const std::string&, const std::string& nombre) {
            nombrePropuesto = nombre;
            ++ventanasGuardar;
            return kovel::backup::EleccionFichero{fichero.has_value(), fichero.value_or("")};
        };
        v.elegir = [this](const std::string&, const std::string&, const std::vector<kovel::backup::ExtensionFichero>& e) {
            extensiones = e;
            return kovel::backup::EleccionFichero{fichero.has_value(), fichero.value_or("")};
        };
        v.informe = [this](const kovel::backup::DatosInforme& d) {
            ++informes;
            ultimoInforme = d;
            return aceptarInforme;
        };
        v.relojArena = nullptr;
    }
    ~VentanasRespondidas() { kovel::backup::Ventanas() = m_antes; }

    std::optional<std::string> fichero;   // nullopt: the window is cancelled
    bool aceptarInforme = true;
    int informes = 0;
    int ventanasGuardar = 0;
    std::string nombrePropuesto;
    kovel::backup::DatosInforme ultimoInforme;
    std::vector<kovel::backup::ExtensionFichero> extensiones;

private:
    kovel::backup::VentanasCopia m_antes;
};

struct CarpetaTrabajo {
    kovel::testing::ScratchFolder dir;
    std::string trabajo = dir / "trabajo";
    std::string bd = trabajo + "/DEDIVE09.MDB";

    CarpetaTrabajo()
    {
        fs::create_directories(trabajo);
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), bd);
        fs::permissions(bd, fs::perms::owner_read | fs::perms::owner_write);
    }

    // A manager as the main program sets it for a backup or a restore.
    void preparar(clsGestorCopiaSeguridad& g, bool conConsultas = false) const
    {
        g.strIdioma = "C";
        g.strClave = "IFE_KSD_2010";
        g.strModelo = "IVA";
        g.intEjercicio = 2010;
        g.strEjercicio = "2010";
        g.strCarpetaTrabajo = trabajo;
        g.strCarpetaSeleccionArchivos = trabajo;
        g.strBDLectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        g.strBDPlantilla = kovel::testing::builtDatabase("DEDIVE09VB.MDB");
        if (conConsultas) g.colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")));
    }
};

// The converter as the main program registers its tables at start-up.
inline std::shared_ptr<ClsConversionBD> conversorDelPrograma()
{
    auto conversor = std::make_shared<ClsConversionBD>();
    for (const char* t : {"PERSONAS", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322", "DEC_353",
                          "DEC_353_ENTIDADES", "LIBROS_FACTURAS", "PRORRATA", "T_IMPORTACION"})
        conversor->booAgregarTabla(t, true);
    for (const char* t : {"ABECEDARIO", "EPIG_310", "EPIG_391", "LISTA_PERIODOS", "MOD_SS", "T_DESTINOS", "TIPO_RES",
                          "T_VERSION", "CAMBIO_VERSION"})
        conversor->booAgregarTabla(t, false);
    return conversor;
}

// Every file under a folder with its bytes (links as their target text).
inline std::map<std::string, std::string> contenido(const std::string& carpeta)
{
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); it != fs::recursive_directory_iterator(); ++it) {
        const auto& p = it->path();
        if (fs::is_symlink(fs::symlink_status(p))) r[p.string()] = "->" + fs::read_symlink(p).string();
        else if (fs::is_regular_file(fs::symlink_status(p))) r[p.string()] = kovel::testing::readFile(p.string());
        else r[p.string()] = "<dir>";
    }
    return r;
}

// A backup of the work database as it is now into `copia`, saved as the
// program saves one; true when it was saved whole.
inline bool salvarCopia(const CarpetaTrabajo& carpeta, VentanasRespondidas& ventanas, const std::string& copia)
{
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g);
    g.booAgregarFichero("", "DEDIVE09.MDB");
    ventanas.fichero = copia;
    std::string fichero;
    bool cancelado = false;
    return g.booSalvar(fichero, cancelado) && !cancelado;
}

// A restore of `copia` with the report as the main program asks it, without
// the converter; true only when the work database was replaced, the
// numbered copy made in `numerada`.
inline bool restaurarSinConversor(const CarpetaTrabajo& carpeta, VentanasRespondidas& ventanas,
                                  const std::string& copia, std::string& numerada)
{
    clsGestorCopiaSeguridad g;
    carpeta.preparar(g, true);
    ventanas.fichero = copia;
    bool cancelado = false;
    const bool bien = g.booRestaurar(cancelado, false);
    numerada = g.strFicheroBAK;
    return bien && !cancelado;
}

// A one-file backup of the database `bd` as the program writes one: its
// key, one entry DEDIVE09.MDB directly in the work folder.
inline void escribirCopiaDe(const std::string& bd, const std::string& copia)
{
    const std::string datos = kovel::testing::readFile(bd);
    std::string bloque;
    ASSERT_EQ(kovel::pkware::comprimir(datos, bloque), 0u);
    const auto indice = kovel::backup::TextoIndice(
        "IFE_KSD_2010", "18/12/2026", "10:00:00",
        {{"", "DEDIVE09.MDB", std::to_string(bloque.size()), std::to_string(datos.size())}});
    ASSERT_TRUE(indice.has_value());
    kovel::testing::writeFile(copia, *indice + bloque);
}

// Changes a table that views read: the engine refuses while they stand, so
// they go first (and the triggers on them with them) and come back word for
// word.
inline void cambiarTabla(kovel::db::Database& base, const std::function<void()>& cambio)
{
    struct Objeto {
        std::string tipo, nombre, sql;
    };
    std::vector<Objeto> objetos;   // the views first, then the triggers
    {
        kovel::db::DbError err;
        auto rst = base.openRecordset("SELECT type, name, sql FROM sqlite_master WHERE type IN ('view', 'trigger') "
                                      "ORDER BY type = 'trigger', rowid",
                                      kovel::db::RecordsetType::ForwardOnly, err);
        ASSERT_TRUE(rst) << err.description;
        for (; !rst->eof(); rst->moveNext())
            objetos.push_back({rst->field(0).toText(), rst->field(1).toText(), rst->field(2).toText()});
    }
    for (const auto& o : objetos)
        if (o.tipo == "view") kovel::testing::run(base, "DROP VIEW [" + o.nombre + "]");
    cambio();
    for (const auto& o : objetos) kovel::testing::run(base, o.sql);
}

inline void quitarColumna(kovel::db::Database& base, const std::string& tabla, const std::string& columna)
{
    cambiarTabla(base, [&] { kovel::testing::run(base, "ALTER TABLE [" + tabla + "] DROP COLUMN [" + columna + "]"); });
}

// The text `de` of a table's definition, found once, replaced by `a`.
inline void reemplazarEnDefinicion(std::string& ddl, const std::string& de, const std::string& a)
{
    const auto p = ddl.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    ddl.replace(p, de.size(), a);
}

// The taxpayers' table made again with `de` of its definition written `a`,
// holding these rows too (`filas`: the values of an INSERT's NIF and
// NOMBRE).
inline void redefinirPersonas(kovel::db::Database& base, const std::string& de, const std::string& a,
                              const std::string& filas)
{
    cambiarTabla(base, [&] {
        std::string ddl =
            kovel::testing::scalar(base, "SELECT sql FROM sqlite_master WHERE name = 'PERSONAS'").toText();
        reemplazarEnDefinicion(ddl, de, a);
        reemplazarEnDefinicion(ddl, "CREATE TABLE PERSONAS", "CREATE TABLE PERSONAS_OTRA");
        kovel::testing::run(base, ddl);
        kovel::testing::run(base, "INSERT INTO PERSONAS_OTRA SELECT * FROM PERSONAS");
        // Before the returns' tables refer to it, which they could not do
        // to a table without its key.
        kovel::testing::run(base, "INSERT INTO PERSONAS_OTRA (NIF, NOMBRE) VALUES " + filas);
        kovel::testing::run(base, "DROP TABLE PERSONAS");
        kovel::testing::run(base, "ALTER TABLE PERSONAS_OTRA RENAME TO PERSONAS");
    });
}

// The taxpayers' table made again without its primary key, holding one
// tax number twice.
inline void personasSinClave(kovel::db::Database& base)
{
    redefinirPersonas(base, "NOT NULL PRIMARY KEY", "NOT NULL", "('00000009X', 'Una'), ('00000009X', 'Otra')");
    EXPECT_EQ(kovel::testing::scalar(base, "SELECT COUNT(*) FROM PERSONAS WHERE NIF = '00000009X'").toText(), "2");
}

// The taxpayers' tax number compared with regard to case, holding one tax
// number in both cases.
inline void nifSinMayusculas(kovel::db::Database& base)
{
    redefinirPersonas(base, "NIF            TEXT COLLATE NOCASE NOT NULL PRIMARY KEY", "NIF TEXT NOT NULL PRIMARY KEY",
                      "('X1234567L', 'Una'), ('x1234567l', 'Otra')");
    EXPECT_EQ(kovel::testing::scalar(base, "SELECT COUNT(*) FROM PERSONAS WHERE NIF IN ('X1234567L', 'x1234567l')")
                  .toText(),
              "2");
}

// A table's definition written otherwise in the catalogue itself, its rows
// left as they are: what the engine would not make (a collating sequence
// it lacks), or a change of no consequence to the stored rows.
inline void reescribirDefinicion(kovel::db::Database& base, const std::string& tabla,
                                 const std::vector<std::pair<std::string, std::string>>& cambios)
{
    std::string ddl =
        kovel::testing::scalar(base, "SELECT sql FROM sqlite_master WHERE name = '" + tabla + "'").toText();
    for (const auto& [de, a] : cambios) reemplazarEnDefinicion(ddl, de, a);
    std::string literal;
    for (char c : ddl) literal += c == '\'' ? std::string("''") : std::string(1, c);
    kovel::testing::run(base, "PRAGMA writable_schema = ON");
    kovel::testing::run(base, "UPDATE sqlite_master SET sql = '" + literal + "' WHERE name = '" + tabla + "'");
    kovel::testing::run(base, "PRAGMA writable_schema = OFF");
}

inline void reescribirDefinicion(kovel::db::Database& base, const std::string& tabla, const std::string& de,
                                 const std::string& a)
{
    reescribirDefinicion(base, tabla, {{de, a}});
}

// The taxpayers' table with this written after its last column.
inline void trasPersonas(kovel::db::Database& base, const std::string& anadido)
{
    reescribirDefinicion(base, "PERSONAS", "NUMCTA         TEXT COLLATE NOCASE",
                         "NUMCTA         TEXT COLLATE NOCASE,\n    " + anadido);
}

// An object's name in the catalogue itself changed to one the engine keeps
// for its own (which it would not let a statement give), with every object
// named after it (a virtual table's own tables).
inline void renombrarEnCatalogo(kovel::db::Database& base, const std::string& de, const std::string& a)
{
    kovel::testing::run(base, "PRAGMA writable_schema = ON");
    kovel::testing::run(base, "UPDATE sqlite_master SET name = replace(name, '" + de + "', '" + a +
                                  "'), tbl_name = replace(tbl_name, '" + de + "', '" + a + "'), sql = replace(sql, '" +
                                  de + "', '" + a + "') WHERE name LIKE '" + de + "%' OR tbl_name LIKE '" + de + "%'");
    kovel::testing::run(base, "PRAGMA writable_schema = OFF");
}

// The version table made again as something that runs when it is read.
inline void versionComo(kovel::db::Database& base, const std::string& ddl)
{
    kovel::testing::run(base, "DROP TABLE T_VERSION");
    kovel::testing::run(base, ddl);
}

// A work database less one thing the program needs (or with a design
// version that cannot be read), and how the refusal names it in each
// language.
struct CopiaIncompleta {
    const char* caso;
    std::function<void(kovel::db::Database&)> quitar;
    const char* faltaC;   // nullptr: its design version cannot be read
    const char* faltaE;
    bool otraDefinicion = false;   // the column (or the table) is there, declared otherwise
    bool ajena = false;            // it holds an object of its own, named by faltaC and faltaE
    bool danada = false;           // its design cannot even be read as the program reads it
    long long objetos = 0;         // refused for the number of rows of its catalogue, this one
};

// Of the design version before the work database's.
inline void anterior(kovel::db::Database& b) { kovel::testing::run(b, "UPDATE T_VERSION SET NUMERO = NUMERO - 1"); }

// Of a design version no design of the program has had, with or without
// the 303's result (which the transfer would leave empty).
inline std::function<void(kovel::db::Database&)> deVersion(int version, bool sinResultado)
{
    return [=](kovel::db::Database& b) {
        kovel::testing::run(b, "UPDATE T_VERSION SET NUMERO = " + std::to_string(version));
        if (sinResultado) quitarColumna(b, "DEC_303", "RESULTADO");
    };
}

// An expression that would take the engine a long while and 20 MB for
// every row it were computed for.
inline const std::string kPesada = "printf('%.*c', 20000000, 'x')";

// The catalogue made to hold `filas` rows in all: tables of its own, added
// to it directly (all on the root page of one empty table, so that the
// file stays small; no check of the program gets as far as their rows).
inline void catalogoDe(kovel::db::Database& base, long long filas)
{
    kovel::testing::run(base, "CREATE TABLE AJENA_RAIZ (A TEXT)");
    const std::string raiz =
        kovel::testing::scalar(base, "SELECT rootpage FROM sqlite_master WHERE name = 'AJENA_RAIZ'").toText();
    const long long faltan =
        filas - std::stoll(kovel::testing::scalar(base, "SELECT count(*) FROM sqlite_master").toText());
    kovel::testing::run(base, "PRAGMA writable_schema = ON");
    kovel::testing::run(base, "INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) WITH RECURSIVE "
                              "N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                                  std::to_string(faltan) + ") SELECT 'table', 'AJENA_' || I, 'AJENA_' || I, " + raiz +
                                  ", 'CREATE TABLE AJENA_' || I || ' (A TEXT)' FROM N");
    kovel::testing::run(base, "PRAGMA writable_schema = OFF");
}

// A name of 2.000 characters, half of them Ñ, and how a box shows it.
inline std::string nombreLargo()
{
    std::string r;
    for (int i = 0; i < 1000; ++i) r += "AÑ";
    return r;
}
inline std::string nombreLargoMostrado(bool euskera)
{
    std::string r = "'";
    for (int i = 0; i < 24; ++i) r += "AÑ";
    return r + "…' (2.000 " + (euskera ? "karaktere" : "caracteres") + "; U+00D1, U+00D1, U+00D1, U+00D1, …)";
}

inline std::vector<CopiaIncompleta> copiasIncompletas()
{
    using kovel::db::Database;
    using kovel::testing::run;
    static const std::string largoC = nombreLargoMostrado(false), largoE = nombreLargoMostrado(true);
    return {
        {"without the returns table", [](Database& b) { run(b, "DROP TABLE DECLARACIONES"); },
         "la tabla 'DECLARACIONES'", "'DECLARACIONES' taula"},
        {"without the 303 table", [](Database& b) { run(b, "DROP TABLE DEC_303"); }, "la tabla 'DEC_303'",
         "'DEC_303' taula"},
        {"without the taxpayer's name", [](Database& b) { quitarColumna(b, "PERSONAS", "NOMBRE"); },
         "la columna 'NOMBRE' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'NOMBRE' zutabea"},
        {"without the returns list view", [](Database& b) { run(b, "DROP VIEW LISTA_DECLARACIONES"); },
         "la consulta 'LISTA_DECLARACIONES'", "'LISTA_DECLARACIONES' kontsulta"},
        {"without the bank details trigger", [](Database& b) { run(b, "DROP TRIGGER DATOS_BANCARIOS_GRABAR"); },
         "el desencadenador 'DATOS_BANCARIOS_GRABAR'", "'DATOS_BANCARIOS_GRABAR' abiarazlea"},
        {"taxpayers without their key, one tax number twice", personasSinClave,
         "la clave principal de la tabla 'PERSONAS'", "'PERSONAS' taularen gako nagusia"},
        {"without its version table", [](Database& b) { run(b, "DROP TABLE T_VERSION"); }, nullptr, nullptr},
        {"with an empty version table", [](Database& b) { run(b, "DELETE FROM T_VERSION"); }, nullptr, nullptr},
        {"with a version in words", [](Database& b) { run(b, "UPDATE T_VERSION SET NUMERO = 'cuatro'"); }, nullptr,
         nullptr},
        {"with a version followed by letters", [](Database& b) { run(b, "UPDATE T_VERSION SET NUMERO = '4b'"); },
         nullptr, nullptr},
        {"of version 0", deVersion(0, false), nullptr, nullptr},
        {"of version 0 without the 303's result", deVersion(0, true), nullptr, nullptr},
        {"of version -1", deVersion(-1, false), nullptr, nullptr},
        {"of version -1 without the 303's result", deVersion(-1, true), nullptr, nullptr},
        // Of the work database's own version, it goes in whole: each column
        // declared as the work database declares it.
        {"with the tax number compared with regard to case, holding case twins", nifSinMayusculas,
         "la columna 'NIF' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'NIF' zutabea", true},
        {"with the taxpayer's name in a collating sequence the program lacks",
         [](Database& b) {
             reescribirDefinicion(b, "PERSONAS", "NOMBRE         TEXT COLLATE NOCASE", "NOMBRE TEXT COLLATE XYZ");
         },
         "la columna 'NOMBRE' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'NOMBRE' zutabea", true},
        {"with returns that outlive their taxpayer",
         [](Database& b) {
             reescribirDefinicion(b, "DECLARACIONES", "ON UPDATE CASCADE ON DELETE CASCADE", "ON UPDATE CASCADE");
         },
         "la columna 'DEC_NIF' de la tabla 'DECLARACIONES'", "'DECLARACIONES' taulako 'DEC_NIF' zutabea", true},
        {"with another default destination of a return",
         [](Database& b) { reescribirDefinicion(b, "DECLARACIONES", "NOT NULL DEFAULT '-'", "NOT NULL DEFAULT 'I'"); },
         "la columna 'DESTINO' de la tabla 'DECLARACIONES'", "'DECLARACIONES' taulako 'DESTINO' zutabea", true},
        // Its design must be the program's own, object by object, and
        // nothing more.
        {"with two heading columns in each other's place",
         [](Database& b) {
             reescribirDefinicion(b, "EPIG_310",
                                  {{"MOD1        CURRENCY_TEXT,", "@"},
                                   {"PORC1       CURRENCY_TEXT,", "MOD1        CURRENCY_TEXT,"},
                                   {"@", "PORC1       CURRENCY_TEXT,"}});
         },
         "la tabla 'EPIG_310'", "'EPIG_310' taula", true},
        {"with a heading column of its own", [](Database& b) { run(b, "ALTER TABLE EPIG_310 ADD COLUMN EXTRA TEXT"); },
         "la tabla 'EPIG_310'", "'EPIG_310' taula", true},
        {"with a rule no return meets",
         [](Database& b) {
             reescribirDefinicion(b, "DEC_303", "FOREIGN KEY (DEC_NIF)", "CHECK (0),\n    FOREIGN KEY (DEC_NIF)");
         },
         "la tabla 'DEC_303'", "'DEC_303' taula", true},
        {"with a rule its taxpayers meet", [](Database& b) { trasPersonas(b, "CHECK (NIF IN ('00000001R'))"); },
         "la tabla 'PERSONAS'", "'PERSONAS' taula", true},
        {"with a stored computed column", [](Database& b) { trasPersonas(b, "NIF_2 TEXT AS (NIF || '2') STORED"); },
         "la tabla 'PERSONAS'", "'PERSONAS' taula", true},
        {"with a required column of its own",
         [](Database& b) {
             run(b, "ALTER TABLE PERSONAS ADD COLUMN EXTRA_X TEXT NOT NULL DEFAULT ''");
             reescribirDefinicion(b, "PERSONAS", "EXTRA_X TEXT NOT NULL DEFAULT ''", "EXTRA_X TEXT NOT NULL");
         },
         "la tabla 'PERSONAS'", "'PERSONAS' taula", true},
        {"with a unique index of its own",
         [](Database& b) { run(b, "CREATE UNIQUE INDEX NIF_MAYOR ON PERSONAS (NIF > '5')"); }, "NIF_MAYOR",
         "NIF_MAYOR", false, true},
        {"with an index of its own",
         [](Database& b) { run(b, "CREATE INDEX POR_NOMBRE ON PERSONAS (NOMBRE)"); }, "POR_NOMBRE", "POR_NOMBRE",
         false, true},
        {"with an index of its own on an expression",
         [](Database& b) { run(b, "CREATE INDEX NOMBRE_MAYUS ON PERSONAS (upper(NOMBRE))"); }, "NOMBRE_MAYUS",
         "NOMBRE_MAYUS", false, true},
        // The program's connections let a file's definitions call only
        // functions without side effects: one that calls another is not
        // even read.
        {"with an index of its own on a function the program does not let a file call",
         [](Database& b) {
             run(b, "DELETE FROM PERSONAS");
             run(b, "PRAGMA trusted_schema = ON");
             run(b, "CREATE INDEX NOMBRE_JSON ON PERSONAS (json(NOMBRE))");
         },
         "", "", false, false, true},
        {"with many tables of its own",
         [](Database& b) {
             for (int i = 1; i <= 2000; ++i) run(b, "CREATE TABLE AJENA_" + std::to_string(i) + " (A TEXT)");
         },
         "AJENA_1", "AJENA_1", false, true},
        {"with a stored query of its own",
         [](Database& b) { run(b, "INSERT INTO KOVEL_CONSULTAS (NOMBRE, SQL) VALUES ('RESUMEN', 'SELECT 1')"); },
         "RESUMEN", "RESUMEN", false, true},
        // Nothing of it runs before its catalogue is judged: a version
        // that were read would never end, or would run a module. Under the
        // name of a table of ours, it is that table defined otherwise.
        {"with a version that is an endless view",
         [](Database& b) {
             versionComo(b, "CREATE VIEW T_VERSION AS WITH RECURSIVE N(NUMERO) AS (SELECT 1 UNION ALL SELECT "
                            "NUMERO + 1 FROM N) SELECT NUMERO FROM N");
         },
         "la tabla 'T_VERSION'", "'T_VERSION' taula", true},
        {"with a version that is a virtual table",
         [](Database& b) {
             versionComo(b, "CREATE VIRTUAL TABLE T_VERSION USING rtree(NUMERO, A, B)");
             run(b, "INSERT INTO T_VERSION VALUES (4, 0, 1)");
         },
         "la tabla 'T_VERSION'", "'T_VERSION' taula", true},
        {"with a stored-query catalogue that is an endless view",
         [](Database& b) {
             run(b, "DROP TABLE KOVEL_CONSULTAS");
             run(b, "CREATE VIEW KOVEL_CONSULTAS AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
                    "SELECT 'RESUMEN_DECLARANTES' AS NOMBRE, 'SELECT 1' AS SQL FROM N");
         },
         "la tabla 'KOVEL_CONSULTAS'", "'KOVEL_CONSULTAS' taula", true},
        // A view or trigger of ours defined otherwise is named as a table
        // defined otherwise is.
        {"with the bank details view doing something else",
         [](Database& b) {
             reescribirDefinicion(b, "DATOS_BANCARIOS", "SELECT NIF,", "SELECT upper(NIF) AS NIF,");
         },
         "la consulta 'DATOS_BANCARIOS'", "'DATOS_BANCARIOS' kontsulta", true},
        // The engine's own objects are known by what they are, not by a
        // name like theirs.
        {"with a unique index named like the engine's",
         [](Database& b) {
             run(b, "CREATE UNIQUE INDEX X_UNICO ON DECLARACIONES (MODELO) WHERE EJERCICIO = '2009'");
             renombrarEnCatalogo(b, "X_UNICO", "Sqlite_x");
         },
         "Sqlite_x", "Sqlite_x", false, true},
        {"with a unique index named like the engine's own for a constraint",
         [](Database& b) {
             run(b, "CREATE UNIQUE INDEX X_UNICO ON PERSONAS (COD_POS)");
             renombrarEnCatalogo(b, "X_UNICO", "sqlite_autoindex_PERSONAS_9");
         },
         "sqlite_autoindex_PERSONAS_9", "sqlite_autoindex_PERSONAS_9", false, true},
        {"with a table named like the engine's statistics",
         [](Database& b) {
             run(b, "CREATE TABLE X_ESTADISTICA (tbl, idx, stat)");
             renombrarEnCatalogo(b, "X_ESTADISTICA", "Sqlite_Stat1");
         },
         "Sqlite_Stat1", "Sqlite_Stat1", false, true},
        {"with a virtual table named like the engine's",
         [](Database& b) {
             run(b, "CREATE VIRTUAL TABLE X_VT USING rtree(A, B, C)");
             renombrarEnCatalogo(b, "X_VT", "Sqlite_vt");
         },
         "Sqlite_vt", "Sqlite_vt", false, true},
        // Names compare as the engine compares them, and a name that looks
        // like ours is shown as what it is.
        {"with a taxpayer's column whose name only looks like ours",
         [](Database& b) {
             reescribirDefinicion(b, "PERSONAS", "PROVINCIA ", "\"PROV\u0131NCIA\" ");
         },
         "la columna 'PROVINCIA' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'PROVINCIA' zutabea"},
        {"with a table whose name only looks like ours",
         [](Database& b) { run(b, "CREATE TABLE \"PERS\u041ENAS\" (A TEXT)"); },
         "'PERS\u041ENAS' (U+041E)", "'PERS\u041ENAS' (U+041E)", false, true},
        // A backup of an earlier design has its rows carried into the work
        // design, but what the contents report reads it must have.
        {"of an earlier version without the taxpayer's name",
         [](Database& b) {
             anterior(b);
             quitarColumna(b, "PERSONAS", "NOMBRE");
         },
         "la columna 'NOMBRE' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'NOMBRE' zutabea"},
        {"of an earlier version without the returns table",
         [](Database& b) {
             anterior(b);
             run(b, "DROP TABLE DECLARACIONES");
         },
         "la tabla 'DECLARACIONES'", "'DECLARACIONES' taula"},
        // Of any version, nothing of a backup's own is computed: not by the
        // transfer's reading of its rows, nor by the engine's integrity
        // check, which runs every rule and every index's expression.
        {"of an earlier version with an address the engine computes",
         [](Database& b) {
             anterior(b);
             reescribirDefinicion(b, "PERSONAS", "VIA            TEXT COLLATE NOCASE,",
                                  "VIA TEXT COLLATE NOCASE AS (" + kPesada + "),");
         },
         "la columna 'VIA' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'VIA' zutabea", true},
        {"of an earlier version with a heavy rule", [](Database& b) {
             anterior(b);
             trasPersonas(b, "CHECK (length(" + kPesada + ") > 0)");
         },
         "la tabla 'PERSONAS'", "'PERSONAS' taula", true},
        {"of an earlier version with a default the engine computes",
         [](Database& b) {
             anterior(b);
             reescribirDefinicion(b, "DECLARACIONES", "NOT NULL DEFAULT '-'", "NOT NULL DEFAULT (" + kPesada + ")");
         },
         "la columna 'DESTINO' de la tabla 'DECLARACIONES'", "'DECLARACIONES' taulako 'DESTINO' zutabea", true},
        {"of an earlier version with a table of its own with a heavy rule",
         [](Database& b) {
             anterior(b);
             run(b, "CREATE TABLE REGLA_PROPIA (A TEXT CHECK (length(" + kPesada + ") > 0))");
         },
         "REGLA_PROPIA", "REGLA_PROPIA", false, true},
        {"of an earlier version with an index of its own on a heavy expression",
         [](Database& b) {
             anterior(b);
             // On a table without rows, so that making it computes nothing.
             run(b, "CREATE INDEX NIF_PESADO ON PRORRATA (" + kPesada + " || DEC_NIF)");
         },
         "NIF_PESADO", "NIF_PESADO", false, true},
        // An object is matched by its kind and its name: an index is no
        // trigger, whatever its name, before or after ours in the catalogue.
        {"with a unique index named as the bank details trigger, after it",
         [](Database& b) {
             run(b, "CREATE UNIQUE INDEX DATOS_BANCARIOS_GRABAR ON DECLARACIONES (MODELO) WHERE EJERCICIO = '2009'");
         },
         "DATOS_BANCARIOS_GRABAR", "DATOS_BANCARIOS_GRABAR", false, true},
        {"with a unique index named as the bank details trigger in lower case, after it",
         [](Database& b) { run(b, "CREATE UNIQUE INDEX datos_bancarios_grabar ON PERSONAS (COD_POS)"); },
         "datos_bancarios_grabar", "datos_bancarios_grabar", false, true},
        {"with a unique index named as the bank details trigger, before it",
         [](Database& b) {
             const std::string disparador =
                 kovel::testing::scalar(b, "SELECT sql FROM sqlite_master WHERE name = 'DATOS_BANCARIOS_GRABAR'")
                     .toText();
             run(b, "DROP TRIGGER DATOS_BANCARIOS_GRABAR");
             run(b, "CREATE UNIQUE INDEX Datos_Bancarios_Grabar ON PERSONAS (COD_POS)");
             run(b, disparador);
         },
         "Datos_Bancarios_Grabar", "Datos_Bancarios_Grabar", false, true},
        // A catalogue far larger than the program's design is refused by
        // its size, at once; a name too long to read is shown cut.
        {"with 100.000 tables", [](Database& b) { catalogoDe(b, 100000); }, "", "", false, false, false, 100000},
        {"with a table named with 2.000 characters",
         [](Database& b) { run(b, "CREATE TABLE \"" + nombreLargo() + "\" (A TEXT)"); }, largoC.c_str(),
         largoE.c_str(), false, true},
    };
}

// A foreign object's name as the box quotes it; a row whose name is not
// plain ASCII writes the quotes and the code points itself.
inline std::string citado(const char* nombre)
{
    return nombre[0] == '\'' ? std::string(nombre) : "'" + std::string(nombre) + "'";
}

// The one box of the refusal.
inline std::string textoIncompleta(const CopiaIncompleta& c, const std::string& idioma)
{
    const bool es = idioma == "C";
    if (c.danada)
        return es ? "La base de datos de la copia de seguridad está dañada; no se ha recuperado nada y sus datos "
                    "actuales siguen como estaban."
                  : "Segurtasun kopiako datu-basea hondatuta dago; ez da ezer berreskuratu eta zure oraingo datuak "
                    "lehen bezala daude.";
    // Thousands grouped by a full stop (below a million).
    std::string objetos = std::to_string(c.objetos % 1000);
    if (c.objetos >= 1000) objetos = std::to_string(c.objetos / 1000) + "." + std::string(3 - objetos.size(), '0') + objetos;
    const std::string motivo =
        c.objetos ? (es ? "su base de datos tiene " + objetos + " objetos (tablas, índices, consultas y "
                                                                 "desencadenadores), muchos más de los que tiene la "
                                                                 "del programa."
                        : "bere datu-baseak " + objetos + " objektu ditu (taulak, indizeak, kontsultak eta "
                                                          "abiarazleak), programarenak dituenak baino askoz gehiago.")
        : !c.faltaC ? (es ? "su base de datos no dice de qué versión es (la tabla 'T_VERSION' falta, está vacía, no "
                          "tiene un número de versión o su número no es ninguna versión del programa)."
                        : "bere datu-baseak ez du esaten zein bertsiotakoa den ('T_VERSION' taula falta da, hutsik "
                          "dago, ez dauka bertsio-zenbakirik edo bere zenbakia ez da programaren bertsio bat).")
        : c.ajena
            ? (es ? "su base de datos contiene " + citado(c.faltaC) + ", que no es de este programa."
                  : "bere datu-baseak " + citado(c.faltaE) + " dauka, eta ez da programa honena.")
        : c.otraDefinicion
            ? (es ? std::string("en su base de datos, ") + c.faltaC + " no está definida como la necesita el programa."
                  : std::string("bere datu-basean, ") + c.faltaE +
                        " ez dago programak behar duen bezala definituta.")
        : es ? std::string("a su base de datos le falta ") + c.faltaC + ", que el programa necesita."
             : std::string("bere datu-baseari programak behar duen ") + c.faltaE + " falta zaio.";
    return es ? "La copia de seguridad no se ha restaurado: " + motivo + " Sus datos actuales siguen como estaban."
              : "Segurtasun kopia ez da berreskuratu: " + motivo + " Zure oraingo datuak lehen bezala daude.";
}

// A copy of the database `bd` at `destino` less what the case takes away,
// and its backup at `copia`.
inline void escribirCopiaIncompleta(const CopiaIncompleta& c, const std::string& bd, const std::string& destino,
                                    const std::string& copia)
{
    fs::copy_file(bd, destino, fs::copy_options::overwrite_existing);
    {
        auto base = kovel::testing::openOrFail(destino);
        c.quitar(*base);
        base->close();
    }
    escribirCopiaDe(destino, copia);
}

} // namespace copia_prueba
