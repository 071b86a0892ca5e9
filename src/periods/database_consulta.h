// ConsultaSobreBaseDatos: the query service of the period class and the box
// table over an open database of the platform layer, so the programs can hand
// in their read or work database and the rules read it as rows of texts.
#pragma once

#include "periods/services.h"

#include "platform/database.h"

#include <memory>

namespace kovel::periods {

class ConsultaSobreBaseDatos : public ConsultaBaseDatos {
public:
    explicit ConsultaSobreBaseDatos(std::shared_ptr<db::Database> p_Dtb) : m_dtb(std::move(p_Dtb)) {}

    const std::shared_ptr<db::Database>& Dtb() const { return m_dtb; }

protected:
    std::vector<FilaConsulta> leerFilas(const std::string& sql, const std::vector<Value>& parametros) override;

private:
    std::shared_ptr<db::Database> m_dtb;
};

} // namespace kovel::periods
