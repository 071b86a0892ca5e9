// What the exchange tests share: two work databases made from the generated
// empty one, returns of every model with all their detail rows, a control
// that records the progress texts and answers message texts by number
// ("IE<n>"), and private temporary and data folders inside the test's
// scratch folder, so that "nothing left behind" can be seen.
#pragma once

#include "main-program/exchange/imp_declaraciones.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pruebas_intercambio {

class ControlPrueba : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string& p_strMensaje) override
    {
        progreso.push_back(p_strMensaje);
        if (alMostrar) alMostrar(p_strMensaje);
    }
    std::string strMensaje(std::int32_t p_lngCodigo) override { return "IE" + std::to_string(p_lngCodigo); }

    std::vector<std::string> progreso;
    std::function<void(const std::string&)> alMostrar;
};

// One return of `modelo` for `nif` (who must exist) with a row in its model
// table and, as the model has them, invoice books, prorrata rows (390) and
// group entities (353); every column filled.
void AnadirDeclaracion(kovel::db::Database& p_base, const std::string& p_strNif, const std::string& p_strModelo,
                       const std::string& p_strEjercicio, const std::string& p_strPeriodo, int p_intSecuencia);
void AnadirDeclarante(kovel::db::Database& p_base, const std::string& p_strNif, const std::string& p_strNombre);
// Every row of a table, each as "COLUMN=value;..." in key order.
std::vector<std::string> Filas(kovel::db::Database& p_base, const std::string& p_strTabla,
                               const std::string& p_strFiltro = "");
// The tables whose rows belong to a return or a taxpayer.
const std::vector<std::string>& TablasUsuario();

class EntornoIntercambio : public ::testing::Test {
protected:
    EntornoIntercambio();
    ~EntornoIntercambio() override;

    // A work database at scratch/<nombre>.MDB.
    std::string NuevaBD(const std::string& p_strNombre);
    // Exports the returns of `bd` whose keys `marcar` accepts (all by
    // default) into `fichero`.
    bool Exportar(const std::string& p_strBD, const std::string& p_strFichero,
                  const std::function<bool(const std::string&)>& p_marcar = {});
    // Loads `fichero` for an import into `bd`, ticks what `marcar` accepts,
    // and transfers.
    bool Importar(const std::string& p_strFichero, const std::string& p_strBD,
                  const std::function<bool(const std::string&)>& p_marcar = {});
    // Whatever the folder holds below the private temporary folder.
    std::vector<std::string> Restos() const;

    kovel::testing::ScratchFolder scratch;
    kovel::testing::RecordingMessageBoxes boxes;
    ControlPrueba control;

private:
    std::unique_ptr<kovel::testing::ScopedEnv> m_tmp;
    std::unique_ptr<kovel::testing::ScopedEnv> m_datos;
};

} // namespace pruebas_intercambio
