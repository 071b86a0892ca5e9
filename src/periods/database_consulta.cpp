// Reading of a query's rows through the platform database layer: a
// forward-only, read-only recordset with bound parameters, copied row by row.
#include "periods/database_consulta.h"

#include "platform/recordset.h"
#include "platform/runtime_error.h"

namespace kovel::periods {

std::vector<FilaConsulta> ConsultaSobreBaseDatos::leerFilas(const std::string& sql,
                                                            const std::vector<Value>& parametros)
{
    if (!m_dtb) throw RuntimeError(err::ObjectRequired, "Object required");
    db::DbError error;
    std::unique_ptr<db::Recordset> rs = m_dtb->openRecordset(sql, db::RecordsetType::ForwardOnly, error, parametros);
    if (!rs) throw RuntimeError(error.number, error.description);

    std::vector<FilaConsulta> filas;
    for (; !rs->eof(); rs->moveNext()) {
        FilaConsulta fila;
        fila.reserve(static_cast<std::size_t>(rs->fieldCount()));
        for (int i = 0; i < rs->fieldCount(); ++i) {
            Value valor;
            if (!rs->tryField(i, valor, error)) throw RuntimeError(error.number, error.description);
            fila.push_back({rs->fieldName(i), std::move(valor)});
        }
        filas.push_back(std::move(fila));
    }
    return filas;
}

} // namespace kovel::periods
