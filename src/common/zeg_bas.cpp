// ZEG_BAS: queries into keyed collections of rows, one action statement,
// the table test and the two dialogs of the previous-year lookup (see
// zeg_bas.h).
#include "common/zeg_bas.h"

#include "common/zeg_col.h"
#include "common/zeg_str.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <vector>

namespace ZEG_BAS {

namespace {

namespace db = kovel::db;
namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;

constexpr const char* kTituloConsulta = "Consulta Base Datos";
constexpr const char* kCrLf = "\r\n";

[[noreturn]] void sinBaseDatos()
{
    throw RuntimeError(91, "Object variable or With block variable not set");
}

[[noreturn]] void sinColeccion()
{
    throw RuntimeError(kovel::err::ObjectRequired, "Object required");
}

// The key-field list split at "," into trimmed names, empty names dropped.
std::vector<std::string> camposClave(const std::string& lista)
{
    auto partes = Collection::create();
    ZEG_STR::DescomponerCadena(lista, ",", partes, 0, true, false);
    std::vector<std::string> nombres;
    for (const auto& e : *partes) {
        std::string n = text::trim(e.value.toText());
        if (!n.empty()) nombres.push_back(n);
    }
    return nombres;
}

// One row of the current record, plain or name-value.
CollectionPtr leerFila(const db::Recordset& rs, bool nombreValor, const std::vector<std::string>& nombres)
{
    auto fila = Collection::create();
    fila->reserve(rs.fieldCount());
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const std::string& nombre = nombres[static_cast<std::size_t>(i)];
        Value v;
        db::DbError e;
        if (!rs.tryField(i, v, e)) db::raise(e);
        std::string valor = v.isNull() ? std::string() : v.toText();
        if (nombreValor) {
            auto par = Collection::create();
            par->add(Value(nombre), "NOMBRE");
            par->add(Value(std::move(valor)), "VALOR");
            fila->add(par, nombre);
        } else {
            fila->add(Value(std::move(valor)), nombre);
        }
    }
    return fila;
}

// The row's key: the values of the key fields, trimmed, upper case, joined
// by "_". A key field missing from the row raises 5.
std::string claveFila(const Collection& fila, const std::vector<std::string>& claves)
{
    std::string clave;
    for (std::size_t i = 0; i < claves.size(); ++i) {
        if (i > 0) clave += "_";
        clave += text::ucase(text::trim(fila.item(claves[i]).toText()));
    }
    return clave;
}

} // namespace

CollectionPtr colConsultaDAO(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strSQL,
                             std::int32_t p_lngMaximo, const std::string& p_strCamposClave, bool /*p_booSinEfecto*/,
                             bool p_booNombreValor, bool p_booSnapshotCompleto)
{
    kovel::ErrorTrap trap;
    CollectionPtr col;
    bool leida = false;
    trap.step("colConsultaDAO", [&] {
        col = Collection::create();
        leida = booConsultaBaseDatos(p_Dtb, col, p_strSQL, p_lngMaximo, p_strCamposClave, p_booNombreValor,
                                     p_booSnapshotCompleto, nullptr);
    });
    // Rows read before a failure are not handed out: no collection means
    // the query failed.
    if (!trap.ok() || !leida) return nullptr;
    return col;
}

bool booConsultaBaseDatos(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_col,
                          const std::string& p_strSQL, std::int32_t p_lngMaximo, const std::string& p_strCamposClave,
                          bool p_booNombreValor, bool p_booSnapshotCompleto)
{
    return booConsultaBaseDatos(p_Dtb, p_col, p_strSQL, p_lngMaximo, p_strCamposClave, p_booNombreValor,
                                p_booSnapshotCompleto, nullptr);
}

bool booConsultaBaseDatos(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_col,
                          const std::string& p_strSQL, std::int32_t p_lngMaximo, const std::string& p_strCamposClave,
                          bool p_booNombreValor, bool p_booSnapshotCompleto, db::Recordset* p_Rst)
{
    kovel::ErrorTrap trap;
    std::unique_ptr<db::Recordset> propio;
    trap.step(kTituloConsulta, [&] {
        ZEG_COL::VaciarColeccion(p_col);
        if (!p_col) sinColeccion();
        const std::vector<std::string> claves = camposClave(p_strCamposClave);

        db::Recordset* rs = p_Rst;
        if (!rs) {
            if (!p_Dtb) sinBaseDatos();
            db::DbError e;
            propio = p_Dtb->openRecordset(p_strSQL,
                                          p_booSnapshotCompleto ? db::RecordsetType::Snapshot
                                                                : db::RecordsetType::ForwardOnly,
                                          e);
            if (!propio) db::raise(e);
            rs = propio.get();
        }

        // The row keys: field names, trimmed and in upper case, made once.
        std::vector<std::string> nombres;
        for (int i = 0; i < rs->fieldCount(); ++i) nombres.push_back(text::ucase(text::trim(rs->fieldName(i))));

        std::int32_t leidas = 0;
        while (!rs->eof()) {
            ++leidas;
            CollectionPtr fila = leerFila(*rs, p_booNombreValor, nombres);
            if (claves.empty())
                p_col->add(fila);
            else
                p_col->add(fila, claveFila(*fila, claves));
            if (p_lngMaximo > 0 && leidas >= p_lngMaximo) break;
            rs->moveNext();
        }
    });
    // Only a recordset opened here is closed; the caller's stays where the
    // reading stopped.
    if (propio) propio->close();
    return trap.ok();
}

bool booBAS_Ejecutar(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strSQL)
{
    kovel::ErrorTrap trap;
    db::DbError e;
    bool hecho = false;
    trap.step("booBAS_Ejecutar", [&] {
        if (!p_Dtb) sinBaseDatos();
        hecho = p_Dtb->execute(p_strSQL, e);
    });
    if (!trap.ok()) return false;
    if (!hecho) {
        trap.fail("booBAS_Ejecutar", e.number,
                  e.description + kCrLf + kCrLf + "SQL=" + p_strSQL);
        return false;
    }
    return true;
}

bool booBAS_Ejecutar(const std::shared_ptr<db::Database>& p_Dtb, std::unique_ptr<db::PreparedStatement>& p_sql,
                     const std::string& p_strSQL, const std::vector<Value>& p_valores)
{
    kovel::ErrorTrap trap;
    db::DbError e;
    bool hecho = false;
    trap.step("booBAS_Ejecutar", [&] {
        if (!p_Dtb) sinBaseDatos();
        if (!p_sql) p_sql = p_Dtb->prepareStatement(p_strSQL, e);
        hecho = p_sql && p_sql->execute(p_valores, e);
    });
    if (!trap.ok()) return false;
    if (!hecho) {
        trap.fail("booBAS_Ejecutar", e.number,
                  e.description + kCrLf + kCrLf + "SQL=" + db::sqlWithValues(p_strSQL, p_valores));
        return false;
    }
    return true;
}

bool booExisteTabla(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTabla)
{
    kovel::ErrorTrap trap = kovel::ErrorTrap::silent();
    bool existe = false;
    trap.step("booExisteTabla", [&] { existe = p_Dtb && p_Dtb->hasTable(p_strTabla); });
    return trap.ok() && existe;
}

bool booConfirmarRecuperarAnterior()
{
    try {
        return kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "Norvelako Zudu Rudaveda",
                                  std::string("No se ha encontrado la instalación del programa del ejercicio "
                                              "anterior.") +
                                      kCrLf +
                                      "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?") ==
               kovel::MsgAnswer::Yes;
    } catch (...) {
        return false;   // passed over without a message
    }
}

void MensajeBaseDatosIncorrecta()
{
    try {
        kovel::showInformation("Norvelaako Zudu Rudaveda",
                               "La base de datos escogida no corresponde al programa del ejercicio anterior");
    } catch (...) {
        // passed over without a message
    }
}

} // namespace ZEG_BAS
