// Test support for the simplified-regime (310, 391) and group (353) rules:
// clean returns of the three models, a heading catalogue with the kinds of
// heading the rules tell apart, and the group entities as the loading makes
// them from their E01 fields.
#pragma once
#include "declaraciones_prueba.h"

#include "platform/testing/scratch_folder.h"

#include <map>
#include <memory>
#include <string>

class clsControlEpigrafes;
namespace tormik {
class clsEntidad;
}

namespace modelos::prueba {

// Headings of the fixture catalogue (all simplified, none agricultural),
// defined for 310 in 2010 and for 391 in 2009 unless said otherwise.
inline constexpr const char* kOrdinario = "150100";     // once per return
inline constexpr const char* kOrdinario2 = "150500";
inline constexpr const char* kOrdinario3 = "150700";
inline constexpr const char* kOrdinario4 = "150800";
inline constexpr const char* kTemporada = "150200";     // repeatable with another corrector index
inline constexpr const char* kTercerTrimestre = "150300"; // 310: defined for period "3" only
inline constexpr const char* kSinDefinir = "150400";    // in the list, no definition
inline constexpr const char* kEspecial = "150600";      // has special subheadings
inline constexpr const char* kResto = "999900";         // the rest of the activities

// While it lives, the run's heading catalogue is the fixture one (the shared
// one comes back afterwards), and the run's read database is the generated
// one (the administrations of a group return are read from it).
class CatalogoPrueba {
public:
    CatalogoPrueba();
    ~CatalogoPrueba();

private:
    kovel::testing::ScratchFolder m_carpeta;
    std::shared_ptr<clsControlEpigrafes> m_anterior;
    std::shared_ptr<kovel::db::Database> m_dbAnterior;
};

// Clean returns: a natural person of the served territory whose main
// activity is a simplified heading; one heading row, to pay.
Declaracion limpia310(bool p_booInternet, bool p_booNuevosPorcentajes);
Declaracion limpia391(bool p_booInternet);
// A group of the dominant entity (the declarant) and p_intDependientes
// dependent entities, filed by internet, to pay.
Declaracion limpia353(bool p_booNuevosPorcentajes, int p_intDependientes = 1);

// A dependent entity from its file-form fields (TIPO_ENT, NIF, PARTICIP,
// SIGNO_RDO_322, RDO_322, NUM_LIQ, in the order of the E01 record).
std::shared_ptr<tormik::clsEntidad> entidad(const std::map<std::string, std::string>& p_campos);
// A valid personal tax number, different for each n.
std::string strNIF(int p_n);
// Adds the entity to the return's group.
void agregarEntidad(Declaracion& p_d, std::shared_ptr<tormik::clsEntidad> p_entidad);

} // namespace modelos::prueba
