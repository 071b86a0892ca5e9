// Helpers of the object-definition tests: small definitions tables written
// row by row into a real database file in a scratch folder, and a manager
// loaded from them.
#pragma once

#include "objects/gestor_objetos.h"
#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace objetos_test {

using kovel::testing::ScratchFolder;
using kovel::testing::texts;

// One row of a definitions table; the texts are stored as given (an empty
// text is stored as an empty text, so "empty" cells can be tested).
struct Prop {
    std::string objeto;
    int orden = 0;
    std::string campo;
    std::string tipo = "STR";
    std::string tipoDato = "TEXTO";
    std::string valDef;
    std::string obligatorio = "N";
    std::string admiteNeg = "N";
    std::string subpartida;
    std::string num = "0";
    std::string decimales;
    std::string lonExt = "0";
    std::string lonSal = "0";
    std::string contador = "0";
    std::string contadorAlt = "0";
    std::string partida;
    std::string desCas;
    std::string desEus;
    std::string varXml;
    std::string modalidad;
    std::string tag;
    std::string tipoExt;
    std::string tipoSal;
};

// A database file holding the table `tabla` with the columns of the
// objects table, every one of them text (but ORDEN), filled with the rows.
inline std::shared_ptr<kovel::db::Database> crearDefiniciones(const std::string& ruta, const std::string& tabla,
                                                              const std::vector<Prop>& filas)
{
    kovel::db::DbError err;
    auto db = kovel::db::Database::create(ruta, err);
    EXPECT_TRUE(db) << err.description;
    if (!db)
        return db;
    EXPECT_TRUE(db->execute("CREATE TABLE [" + tabla +
                                "] (OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, TIPO TEXT, "
                                "TIPO_DATO TEXT, VAL_DEF TEXT, OBLIGATORIO TEXT, ADMITE_NEG TEXT, SUBPARTIDA TEXT, "
                                "NUM TEXT, DECIMALES TEXT, LON_EXT TEXT, TIPO_EXT TEXT, LON_SAL TEXT, TIPO_SAL TEXT, "
                                "CONTADOR TEXT, CONTADOR_ALTERNATIVO TEXT, PARTIDA TEXT, MODALIDAD TEXT, TAG TEXT, "
                                "DES_CAS TEXT, DES_EUS TEXT, VAR_XML TEXT)",
                            err))
        << err.description;
    // One transaction for all rows keeps the file writes, and the tests, fast.
    kovel::db::Transaction transaccion(db, err);
    EXPECT_TRUE(transaccion.active()) << err.description;
    for (const Prop& p : filas) {
        const std::vector<kovel::Value> valores = {
            p.objeto,   std::int32_t(p.orden), p.campo,   p.tipo,        p.tipoDato, p.valDef,  p.obligatorio,
            p.admiteNeg, p.subpartida,          p.num,     p.decimales,   p.lonExt,   p.tipoExt, p.lonSal,
            p.tipoSal,  p.contador,            p.contadorAlt, p.partida,  p.modalidad, p.tag,    p.desCas,
            p.desEus,   p.varXml};
        EXPECT_TRUE(db->execute("INSERT INTO [" + tabla + "] VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                err, valores))
            << err.description;
    }
    EXPECT_TRUE(transaccion.commit(err)) << err.description;
    return db;
}

// A manager loaded from such a table; the load must succeed.
inline std::shared_ptr<clsgestorObjetos> gestorDe(const ScratchFolder& carpeta, const std::vector<Prop>& filas)
{
    auto db = crearDefiniciones(carpeta / "definiciones.db", "OBJETOS", filas);
    auto gestor = std::make_shared<clsgestorObjetos>();
    EXPECT_TRUE(gestor->booCargarGestorObjetos(db, "OBJETOS"));
    return gestor;
}

} // namespace objetos_test
