// The text table of the paged list (see ctrl_lista_textos.h).
#include "main-program/controls/ctrl_lista_textos.h"

#include <map>

namespace kovel::lista {

// Looks up a caption by number in a fixed table that holds each Spanish text beside its Basque
// counterpart, so a caller picks the language just by adding its offset to the number.
std::string strTexto(int p_intNumero)
{
    // Built once, on the first call, and only read afterwards. An "&" marks the shortcut letter of
    // a button, and each language chooses its own, so the letters must stay distinct among buttons
    // shown together.
    static const std::map<int, std::string> textos = {
        {101, "Núm. Registros:"},
        {201, "Erregistro kop.:"},
        {102, "Buscar P&rimero"},
        {202, "Bilatu &Lehenengoa"},
        {103, "Buscar &Siguiente"},
        {203, "Bilatu &Hurrengoa"},
        {104, "&Cerrar"},
        {204, "&Itxi"},
        {105, "Buscar"},
        {205, "Bilatu"},
        {106, "Buscar en"},
        {206, "-n bilatu"},
        {107, "Coincidir"},
        {207, "Bat egin"},
        {108, "&Aceptar"},
        {208, "&Onartu"},
        {109, "&Cancelar"},
        {209, "&Utzi"},
        {110, "Ordenar por ..."},
        {210, "Ordenatu honela ..."},
        {111, "Campos Disponibles"},
        {211, "Baliagarri dauden eremuak"},
        {112, "Campos por los que se ordenará la lista"},
        {212, "Zerrendan hurrenkeran jartzeko erabiliko diren eremuak"},
        {113, "Nombre"},
        {213, "Izena"},
        {114, "Ascendente"},
        {214, "Behetik gora"},
        {115, "Descendente"},
        {215, "Goitik behera"},
        {116, "Hacer coincidir todo el campo"},
        {216, "Eremu guztia berdina izan behar da"},
        {117, "Comienzo del campo"},
        {217, "Eremuaren hasiera"},
        {118, "Cualquier parte del campo"},
        {218, "Eremuaren edozein zatia"},
        {119, "Va a imprimir los datos. ¿Está Vd. seguro?"},
        {219, "Datuak inprimatuko dituzu. Ziur al zaude?"},
        {120, "Fecha"},
        {220, "Data"},
        {121, "Hora"},
        {221, "Ordua"},
        {122, "Modelo"},
        {222, "Eredua"},
    };
    // An offset other than 0 or 100 finds nothing here and yields blank captions instead of an
    // error.
    const auto it = textos.find(p_intNumero);
    return it == textos.end() ? std::string() : it->second;
}

} // namespace kovel::lista
