// The standard run-time descriptions and their Spanish and Basque texts.
#include "platform/run_time_texts.h"

#include <array>
#include <string_view>

namespace kovel {

namespace {

struct RunTimeText {
    std::string_view english;
    std::string_view spanish;
    std::string_view basque;
};

// One row per description that procedures raise; the Spanish text is also
// recognised, since some procedures raise it in Spanish already.
constexpr std::array<RunTimeText, 25> kRunTimeTexts{{
    {"Invalid procedure call or argument", "Llamada a procedimiento o argumento no válido",
     "Prozedura-dei edo argumentu baliogabea"},
    {"Overflow", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
    {"Out of memory", "Memoria insuficiente", "Ez dago memoria nahikorik"},
    {"Subscript out of range", "El subíndice está fuera del intervalo", "Azpiindizea tartetik kanpo dago"},
    {"Division by zero", "División por cero", "Zeroz zatitzea"},
    {"Type mismatch", "No coinciden los tipos", "Motak ez datoz bat"},
    {"Index out of bounds", "Índice fuera de los límites", "Indizea mugetatik kanpo dago"},
    {"File not found", "No se encontró el archivo", "Ez da fitxategia aurkitu"},
    {"Device I/O error", "Error de entrada/salida en el dispositivo", "Gailuaren sarrera/irteera errorea"},
    {"Input past end of file", "Se ha leído más allá del final del archivo",
     "Fitxategiaren amaieratik harago irakurri da"},
    {"Bad record number", "Número de registro incorrecto", "Erregistro-zenbaki okerra"},
    {"Permission denied", "Permiso denegado", "Baimena ukatu da"},
    {"Path/File access error", "Error de acceso a la ruta o al archivo",
     "Errorea bidea edo fitxategia atzitzean"},
    {"Path not found", "No se encontró la ruta de acceso", "Ez da bidea aurkitu"},
    {"Object variable or With block variable not set", "Variable de objeto o bloque With no establecida",
     "Objektu-aldagaia edo With blokea ezarri gabe dago"},
    {"Object variable not set", "Variable de objeto no establecida", "Objektu-aldagaia ezarri gabe dago"},
    {"Invalid use of Null", "Uso no válido de Null", "Null balioaren erabilera baliogabea"},
    {"Control array element does not exist", "El elemento de la matriz de controles no existe",
     "Kontrol-matrizearen elementua ez dago"},
    {"Invalid property value", "El valor de la propiedad no es válido", "Propietatearen balioa ez da baliozkoa"},
    {"Object required", "Se requiere un objeto", "Objektu bat behar da"},
    {"Object doesn't support this property or method", "El objeto no admite esta propiedad o método",
     "Objektuak ez du propietate edo metodo hori onartzen"},
    {"Invalid picture", "La imagen no es válida", "Irudia ez da baliozkoa"},
    {"Printer error", "Error de impresora", "Inprimagailuaren errorea"},
    {"Unknown error", "Error desconocido", "Errore ezezaguna"},
    {"Access denied", "Acceso denegado", "Sarbidea ukatu da"},
}};

} // namespace

std::string runTimeTextForUser(const std::string& text, bool basque)
{
    for (const RunTimeText& row : kRunTimeTexts) {
        for (std::string_view known : {row.english, row.spanish}) {
            if (text.compare(0, known.size(), known) != 0) continue;
            const std::string_view rest = std::string_view(text).substr(known.size());
            if (!rest.empty() && rest.substr(0, 2) != ": ") continue;
            std::string shown(basque ? row.basque : row.spanish);
            shown += rest;
            return shown;
        }
    }
    return text;
}

} // namespace kovel
