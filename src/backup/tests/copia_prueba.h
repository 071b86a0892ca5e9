// Fixtures of the backup tests: a work folder holding a copy of the empty
// work database, the backup manager set up as the main program sets it, the
// file windows answered by the test (the chosen file, or a cancel), the
// report answered by the test, and the boxes recorded; and backups made
// here from a work database that lacks one thing the program needs.
#pragma once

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
        if (conConsultas) g.colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")));
    }
};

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

// Drops a column that views read: the engine refuses while they stand, so
// they go first and come back word for word.
inline void quitarColumna(kovel::db::Database& base, const std::string& tabla, const std::string& columna)
{
    std::vector<std::pair<std::string, std::string>> vistas;
    {
        kovel::db::DbError err;
        auto rst = base.openRecordset("SELECT name, sql FROM sqlite_master WHERE type = 'view'",
                                      kovel::db::RecordsetType::ForwardOnly, err);
        ASSERT_TRUE(rst) << err.description;
        for (; !rst->eof(); rst->moveNext()) vistas.emplace_back(rst->field(0).toText(), rst->field(1).toText());
    }
    for (const auto& v : vistas) kovel::testing::run(base, "DROP VIEW [" + v.first + "]");
    kovel::testing::run(base, "ALTER TABLE [" + tabla + "] DROP COLUMN [" + columna + "]");
    for (const auto& v : vistas) kovel::testing::run(base, v.second);
}

// A work database less one thing the program needs, and how the refusal
// names it in each language.
struct CopiaIncompleta {
    const char* caso;
    std::function<void(kovel::db::Database&)> quitar;
    const char* faltaC;
    const char* faltaE;
};

inline std::vector<CopiaIncompleta> copiasIncompletas()
{
    using kovel::db::Database;
    return {
        {"without the returns table", [](Database& b) { kovel::testing::run(b, "DROP TABLE DECLARACIONES"); },
         "la tabla 'DECLARACIONES'", "'DECLARACIONES' taula"},
        {"without the 303 table", [](Database& b) { kovel::testing::run(b, "DROP TABLE DEC_303"); },
         "la tabla 'DEC_303'", "'DEC_303' taula"},
        {"without the taxpayer's name", [](Database& b) { quitarColumna(b, "PERSONAS", "NOMBRE"); },
         "la columna 'NOMBRE' de la tabla 'PERSONAS'", "'PERSONAS' taulako 'NOMBRE' zutabea"},
        {"without the returns list view", [](Database& b) { kovel::testing::run(b, "DROP VIEW LISTA_DECLARACIONES"); },
         "la consulta 'LISTA_DECLARACIONES'", "'LISTA_DECLARACIONES' kontsulta"},
    };
}

// The one box of the refusal.
inline std::string textoIncompleta(const CopiaIncompleta& c, const std::string& idioma)
{
    return idioma == "C" ? std::string("La copia de seguridad no se ha restaurado: a su base de datos le falta ") +
                               c.faltaC + ", que el programa necesita. Sus datos actuales siguen como estaban."
                         : std::string("Segurtasun kopia ez da berreskuratu: bere datu-baseari programak behar duen ") +
                               c.faltaE + " falta zaio. Zure oraingo datuak lehen bezala daude.";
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
