// The bookmarks that the windows of the system open in the help page "IVA",
// with the heading each one must lead to in Spanish and in Basque. Shared by
// the page checks and the window tests.
#pragma once

#include <vector>

namespace kovel::help::testing {

struct AnclaAyuda {
    const char* ancla;
    const char* tituloC;
    const char* tituloE;
};

inline const std::vector<AnclaAyuda>& anclasAyuda()
{
    static const std::vector<AnclaAyuda> anclas = {
        {"LISDEC", "Lista de declarantes", "Aitortzaileen zerrenda"},
        {"DATDEC", "Datos del declarante", "Aitortzailearen datuak"},
        {"LISDECS", "Lista de declaraciones", "Aitorpenen zerrenda"},
        {"PERIODO", "Periodo y situación tributaria de una declaración nueva",
         "Aitorpen berri baten aldia eta zerga-egoera"},
        {"DATDECS", "Ventana de la declaración", "Aitorpenaren leihoa"},
        {"DEVENGADO", "IVA devengado", "Sortutako BEZa"},
        {"DEDUCIBLE", "IVA deducible", "BEZ kengarria"},
        {"AJUSTES", "Otros datos e ingresos anteriores", "Beste datu batzuk eta aurreko sarrerak"},
        {"RESULTADO", "Resultado de la declaración", "Aitorpenaren emaitza"},
        {"PAN_INFA", "Información adicional", "Informazio gehigarria"},
        {"PAN_OPER", "Operaciones específicas", "Eragiketa espezifikoak"},
        {"PAN_FACT", "Libros de facturas", "Fakturen liburuak"},
        {"ACT3", "Actividades en régimen simplificado y en régimen general (modelos 310 y 391)",
         "Araubide erraztuko eta araubide orokorreko jarduerak (310 eta 391 ereduak)"},
    };
    return anclas;
}

} // namespace kovel::help::testing
