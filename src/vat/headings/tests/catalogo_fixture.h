// Helpers of the heading-catalogue tests: a small reference database in a
// scratch folder with the four tables the catalogue reads, a data folder
// with or without the listings folder, and the listings read back.
#pragma once

#include "vat/headings/control_epigrafes.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kovel::epigrafes::prueba {

inline const Value kNulo = Value::null();

class BaseCatalogo {
public:
    BaseCatalogo()
        : m_dtb(testing::makeDatabase(m_carpeta / "catalogo.db",
                                      "CREATE TABLE LISTA_EPIGRAFES (CODIGO TEXT, DESCRIC TEXT, DESCRIE TEXT, "
                                      "MARCA_REP_TRIM TEXT, MARCA_REP_AN TEXT, MARCA_SIMP TEXT, MARCA_SIMP_AGR TEXT, "
                                      "MARCA_SIMP_ESP TEXT);"
                                      "CREATE TABLE LISTA_EPIGRAFES_ESPECIALES (EPI6 TEXT, CODIGO TEXT, EPIGRAFE TEXT, "
                                      "EXTENSION TEXT, DESCRIC TEXT, DESCRIE TEXT, MARCA_SIMP_AGR TEXT);"
                                      "CREATE TABLE EPIG_310 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT, MOD1 TEXT, "
                                      "MARCA_COMIS INTEGER);"
                                      "CREATE TABLE EPIG_391 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT, MOD1 TEXT);"))
    {
    }
    ~BaseCatalogo()
    {
        if (m_dtb) m_dtb->close();
    }
    BaseCatalogo(const BaseCatalogo&) = delete;
    BaseCatalogo& operator=(const BaseCatalogo&) = delete;

    const std::shared_ptr<db::Database>& Dtb() const { return m_dtb; }

    // A heading with its marks: non-agricultural, agricultural, special,
    // seasonal of 310, seasonal of 391.
    void epigrafe(const std::string& codigo, const Value& simp = kNulo, const Value& agr = kNulo,
                  const Value& esp = kNulo, const Value& trim = kNulo, const Value& an = kNulo)
    {
        ejecutar("INSERT INTO LISTA_EPIGRAFES VALUES (?, 'Epígrafe', 'Epigrafea', ?, ?, ?, ?, ?)",
                 {Value(codigo), trim, an, simp, agr, esp});
    }
    // A special subheading of the heading epi6 whose own code is codigo.
    void especial(const std::string& epi6, const std::string& codigo)
    {
        ejecutar("INSERT INTO LISTA_EPIGRAFES_ESPECIALES VALUES (?, ?, substr(?, 2, 5), substr(?, 7), 'E', 'E', NULL)",
                 {Value(epi6), Value(codigo), Value(codigo), Value(codigo)});
    }
    void def310(const std::string& ejercicio, const std::string& periodo, const std::string& epigrafe,
                const std::string& mod1 = "1")
    {
        ejecutar("INSERT INTO EPIG_310 VALUES (?, ?, ?, ?, 0)",
                 {Value(ejercicio), Value(periodo), Value(epigrafe), Value(mod1)});
    }
    void def391(const std::string& ejercicio, const std::string& periodo, const std::string& epigrafe,
                const std::string& mod1 = "1")
    {
        ejecutar("INSERT INTO EPIG_391 VALUES (?, ?, ?, ?)",
                 {Value(ejercicio), Value(periodo), Value(epigrafe), Value(mod1)});
    }
    // A heading defined for both models, for the year and period "-".
    void definido(const std::string& epigrafe, const std::string& ejercicio = "2010")
    {
        def310(ejercicio, "-", epigrafe);
        def391(ejercicio, "-", epigrafe);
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

// A data folder of its own for the length of a test, with the listings
// folder when asked for.
class CarpetaDatos {
public:
    explicit CarpetaDatos(bool conListados = true)
        : m_env("KOVEL_DATA_DIR", m_carpeta.path())
    {
        if (conListados) {
            EXPECT_TRUE(files::createFolder(clsControlEpigrafes::strCarpetaListados()));
        }
    }

    // The lines of a listing; empty when it was not written.
    std::vector<std::string> lineas(const std::string& fichero) const
    {
        const std::string bytes = testing::readFile(clsControlEpigrafes::strCarpetaListados() + "/" + fichero);
        if (bytes.empty()) return {};
        std::vector<std::string> l = text::split(bytes, "\n");
        if (!l.empty() && l.back().empty()) l.pop_back();
        return l;
    }
    std::vector<std::string> validacion() const { return lineas(clsControlEpigrafes::kListadoValidacion); }
    // The counts of the summary listing by its line's title ("Simplificados",
    // "Agricolas", ...; "Epigrafes cargados" for the whole).
    std::map<std::string, int> resumen() const
    {
        std::map<std::string, int> cuentas;
        for (const std::string& l : lineas(clsControlEpigrafes::kListadoResumen)) {
            const auto dosPuntos = l.rfind(" : ");
            if (dosPuntos == std::string::npos) continue;
            std::string titulo = text::trim(l.substr(0, dosPuntos));
            if (titulo.rfind("- ", 0) == 0) titulo = text::trim(titulo.substr(5));   // "- 1. "
            cuentas[titulo] = std::stoi(l.substr(dosPuntos + 3));
        }
        return cuentas;
    }

private:
    testing::ScratchFolder m_carpeta;
    testing::ScopedEnv m_env;
};

} // namespace kovel::epigrafes::prueba
