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

// The database layer's descriptions a box can show; "%1" stands for the
// name (a file, a table) the failure gives, which is kept.
constexpr std::array<RunTimeText, 11> kDatabaseTexts{{
    {"The changes you requested to the table were not successful because they would create duplicate values in "
     "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, "
     "remove the index, or redefine the index to permit duplicate entries and try again.",
     "Los cambios solicitados en la tabla no se han podido hacer porque crearían valores duplicados en el índice, la "
     "clave principal o la relación. Cambie los datos del campo o los campos que contienen datos duplicados, quite el "
     "índice o vuelva a definirlo para que admita entradas duplicadas, e inténtelo de nuevo.",
     "Taulan eskatutako aldaketak ezin izan dira egin, indizean, gako nagusian edo erlazioan balio bikoiztuak sortuko "
     "lituzketelako. Aldatu datu bikoiztuak dituzten eremuko edo eremuetako datuak, kendu indizea edo definitu "
     "berriro sarrera bikoiztuak onar ditzan, eta saiatu berriro."},
    {"Unrecognized database format '%1'.", "No se reconoce el formato de la base de datos '%1'.",
     "Ez da ezagutzen '%1' datu-basearen formatua."},
    {"Unrecognized database format.", "No se reconoce el formato de la base de datos.",
     "Ez da ezagutzen datu-basearen formatua."},
    {"The database engine cannot find the input table or query '%1'. Make sure it exists and that its name is "
     "spelled correctly.",
     "El motor de base de datos no encuentra la tabla o consulta de entrada '%1'. Compruebe que existe y que su "
     "nombre está bien escrito.",
     "Datu-basearen motorrak ez du aurkitzen '%1' sarrerako taula edo kontsulta. Egiaztatu badagoela eta izena "
     "ondo idatzita dagoela."},
    {"The database engine cannot find the input table or query. Make sure it exists and that its name is "
     "spelled correctly.",
     "El motor de base de datos no encuentra la tabla o consulta de entrada. Compruebe que existe y que su "
     "nombre está bien escrito.",
     "Datu-basearen motorrak ez du aurkitzen sarrerako taula edo kontsulta. Egiaztatu badagoela eta izena "
     "ondo idatzita dagoela."},
    {"Cannot open database '%1'. The file may be damaged.",
     "No se puede abrir la base de datos '%1'. Puede que el archivo esté dañado.",
     "Ezin da '%1' datu-basea ireki. Baliteke fitxategia hondatuta egotea."},
    {"Cannot open the database. The file may be damaged.",
     "No se puede abrir la base de datos. Puede que el archivo esté dañado.",
     "Ezin da datu-basea ireki. Baliteke fitxategia hondatuta egotea."},
    {"Cannot open the file '%1'. You may not have permission to use it or its folder.",
     "No se puede abrir el archivo '%1'. Puede que no tenga permiso para usarlo o para usar su carpeta.",
     "Ezin da '%1' fitxategia ireki. Baliteke hura edo haren karpeta erabiltzeko baimenik ez izatea."},
    {"You attempted to open a database that is already opened exclusively by another user. Try again when the "
     "database is available.",
     "Ha intentado abrir una base de datos que otro usuario tiene abierta en exclusiva. Vuelva a intentarlo "
     "cuando esté disponible.",
     "Beste erabiltzaile batek modu esklusiboan irekita duen datu-base bat ireki nahi izan duzu. Saiatu berriro "
     "erabilgarri dagoenean."},
    {"Could not use the file; file already in use.", "No se pudo usar el archivo: ya está en uso.",
     "Ezin izan da fitxategia erabili: erabiltzen ari dira."},
    {"Unknown field '%1': it is not a field of the tables of the statement. Too few parameters. Expected 1.",
     "Campo desconocido '%1': no es un campo de las tablas de la instrucción. Pocos parámetros. Se esperaba 1.",
     "'%1' eremu ezezaguna: ez da instrukzioaren taulen eremu bat. Parametro gutxiegi. 1 espero zen."},
}};

// The system's error texts (the C library's, also inside the file system
// library's messages) that follow a path or an operation after ": ".
constexpr std::array<RunTimeText, 29> kSystemTexts{{
    {"Operation not permitted", "Operación no permitida", "Eragiketa ez dago baimenduta"},
    {"No such file or directory", "No existe el archivo o la carpeta", "Ez dago fitxategi edo karpeta hori"},
    {"Input/output error", "Error de entrada/salida", "Sarrera/irteera errorea"},
    {"Permission denied", "Permiso denegado", "Baimena ukatu da"},
    {"File exists", "El archivo ya existe", "Fitxategia badago lehendik"},
    {"Not a directory", "No es una carpeta", "Ez da karpeta bat"},
    {"Is a directory", "Es una carpeta", "Karpeta bat da"},
    {"Invalid argument", "Argumento no válido", "Argumentu baliogabea"},
    {"No space left on device", "No queda espacio en el dispositivo", "Ez dago lekurik gailuan"},
    {"Read-only file system", "Sistema de archivos de solo lectura", "Irakurtzeko soilik den fitxategi-sistema"},
    {"File name too long", "Nombre de archivo demasiado largo", "Fitxategi-izena luzeegia da"},
    {"Directory not empty", "La carpeta no está vacía", "Karpeta ez dago hutsik"},
    {"Too many levels of symbolic links", "Demasiados niveles de enlaces simbólicos",
     "Esteka sinbolikoen maila gehiegi"},
    {"Disk quota exceeded", "Se ha superado la cuota de disco", "Diskoaren kuota gainditu da"},
    {"Device or resource busy", "El dispositivo o recurso está ocupado", "Gailua edo baliabidea lanpetuta dago"},
    {"Invalid cross-device link", "Enlace entre dispositivos no válido", "Gailuen arteko esteka baliogabea"},
    {"Too many open files", "Demasiados archivos abiertos", "Irekitako fitxategi gehiegi"},
    {"Cannot allocate memory", "No se puede reservar memoria", "Ezin da memoria esleitu"},
    {"File too large", "Archivo demasiado grande", "Fitxategia handiegia da"},
    {"Connection refused", "Conexión rechazada", "Konexioa ukatu da"},
    {"Connection timed out", "Se agotó el tiempo de la conexión", "Konexioaren denbora agortu da"},
    {"filesystem error", "error del sistema de archivos", "fitxategi-sistemaren errorea"},
    // the file system library's operations (a longer one before the shorter it begins with)
    {"cannot create directories", "no se pueden crear las carpetas", "ezin dira karpetak sortu"},
    {"cannot create directory", "no se puede crear la carpeta", "ezin da karpeta sortu"},
    {"cannot copy file", "no se puede copiar el archivo", "ezin da fitxategia kopiatu"},
    {"cannot copy", "no se puede copiar", "ezin da kopiatu"},
    {"cannot remove all", "no se puede borrar todo", "ezin da dena ezabatu"},
    {"cannot remove", "no se puede borrar", "ezin da ezabatu"},
    {"cannot rename", "no se puede cambiar el nombre", "ezin zaio izena aldatu"},
}};

// `text` with its leading description in the user's language (the
// description alone or followed by ": " and details); false when it starts
// with none.
bool leadingText(const std::string& text, bool basque, std::string& shown)
{
    for (const RunTimeText& row : kRunTimeTexts) {
        for (std::string_view known : {row.english, row.spanish}) {
            if (text.compare(0, known.size(), known) != 0) continue;
            const std::string_view rest = std::string_view(text).substr(known.size());
            if (!rest.empty() && rest.substr(0, 2) != ": ") continue;
            shown = std::string(basque ? row.basque : row.spanish);
            shown += rest;
            return true;
        }
    }
    for (const RunTimeText& row : kDatabaseTexts) {
        const std::size_t hueco = row.english.find("%1");
        const std::string_view before = row.english.substr(0, hueco);
        if (text.compare(0, before.size(), before) != 0) continue;
        std::string_view translated = basque ? row.basque : row.spanish;
        if (hueco == std::string_view::npos) {
            shown = std::string(translated) + text.substr(before.size());
            return true;
        }
        const std::string_view after = row.english.substr(hueco + 2);
        const std::size_t end = text.rfind(after);
        if (end == std::string::npos || end < before.size()) continue;
        const std::string name = text.substr(before.size(), end - before.size());
        const std::size_t marca = translated.find("%1");
        shown = std::string(translated.substr(0, marca)) + name + std::string(translated.substr(marca + 2)) +
                text.substr(end + after.size());
        return true;
    }
    return false;
}

// Each system error text that follows ": " (or opens the text) and ends a
// part of it (the text's end, or a blank, a full stop, a bracket, a quote or
// a line end after it) in the user's language.
std::string systemTexts(std::string text, bool basque)
{
    for (const RunTimeText& row : kSystemTexts) {
        const std::string_view translated = basque ? row.basque : row.spanish;
        for (std::size_t p = text.find(row.english); p != std::string::npos; p = text.find(row.english, p)) {
            const std::size_t end = p + row.english.size();
            const bool opens = p == 0 || (p >= 2 && text.compare(p - 2, 2, ": ") == 0);
            const bool closes = end == text.size() || std::string_view(" .,;[]()'\"\r\n:").find(text[end]) != std::string_view::npos;
            if (opens && closes) {
                text.replace(p, row.english.size(), translated);
                p += translated.size();
            } else {
                p = end;
            }
        }
    }
    return text;
}

} // namespace

std::string runTimeTextForUser(const std::string& text, bool basque)
{
    std::string shown;
    if (!leadingText(text, basque, shown))
        shown = text;
    return systemTexts(std::move(shown), basque);
}

} // namespace kovel
