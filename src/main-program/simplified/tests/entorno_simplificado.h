// The simplified-regime screen tests' environment: the model 303 screens'
// one (the program's managers loaded once from the generated read database,
// a private work database holding one taxpayer) with the simplified-regime
// screens registered, the module tables copied into the work database as
// the program does at start, and the pick lists answered from a script:
// each list that opens takes the next answer (a code to choose, or "" to
// close it without choice) and is recorded by its title.
#pragma once

#include "entorno_303.h"

#include <QTimer>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace pruebas_simplificado {

class EntornoSimplificado : public pruebas303::Entorno303 {
protected:
    EntornoSimplificado();
    ~EntornoSimplificado() override;

    // A new return whose taxpayer's main activity is the simplified heading
    // 45300 (section 1).
    kovel::CollectionPtr nueva(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo);

    // The answers of the next pick lists, in order.
    void responder(std::vector<std::string> p_Respuestas);
    // The titles of the lists shown since the last call, then forgotten.
    std::vector<std::string> listas();
    // The rows of the last list shown.
    int filasUltimaLista() const { return m_filas; }
    // Leaves the box bound to the property as the user does after typing.
    void salir(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad);

    // The box tables carry the numbers a screen shows ("OBJECT.PROPERTY" to
    // the number beside its box): the 391's table and, for a 310 screen, the
    // table of each layout the screen serves (the older layout's
    // MODELO_PARTIDAS, the newer one's MODELO_PARTIDAS_AUX, both for the
    // activity screens). A heading's code and a season's mark are left out:
    // no amount box carries them.
    static void comprobarTablasPartidas(const std::string& p_strClave,
                                        const std::map<std::string, std::string>& p_colNumeros);

private:
    void Atender();
    std::deque<std::string> m_respuestas;
    std::vector<std::string> m_listas;
    int m_filas = -1;
    QTimer m_vigia;
};

} // namespace pruebas_simplificado
