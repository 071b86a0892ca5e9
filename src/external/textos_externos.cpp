// The texts of the update window, the download, the notice and the settings
// dialog. Spanish as the system gives them; Basque as the system gives it,
// or ours where it gives none (booEuskeraPropio).
#include "external/textos_externos.h"

#include "platform/error_trap.h"

#include <string>

namespace kovel::externo {

namespace {

// Each row holds a code, the Spanish text, the Basque text and the booEuskeraPropio mark. The
// codes run from 1 to 70 without gaps, but they are written out, not taken from the position, so
// moving a row does not renumber it. Some texts appear under two codes, such as 19 and 24 or 34
// and 58; each code is passed on separately, so a change to one does not reach the other. Some
// texts quote others: 13 tells the user to press SIGUIENTE, the label in 32, and 16 names
// ACTUALIZAR, the label in 33, so reword them together in both languages.
constexpr TextoTabla kGESACTS[] = {
    {1, "Proceso de actualización de la aplicación", "Aplikazioaren egunerazpen prozesua", false},
    {2, "Este proceso le permite tener actualizada su aplicación con la última versión disponible, de manera automática.",
     "Prozesu honi esker, zure aplikazioa eskuragarri dagoen azken bertsiora eguneratuta eduki dezakezu, modu automatikoan.", true},
    {3, "Realice una copia de seguridad de los datos de la aplicación antes de actualizarla, para evitar pérdidas de información importante en caso de interrupción o fallo del proceso.",
     "Egin aplikazioaren datuen segurtasun kopia eguneratu aurretik, prozesua eten edo huts eginez gero informazio garrantzitsua gal ez dadin.", true},
    {4, "Para volver al proceso de actualización, acceda al menú Ayuda / Buscar actualizaciones",
     "Eguneratze prozesura itzultzeko, joan Laguntza / Eguneraketak bilatu menura", true},
    {5, "El proceso de actualización consta de 3 pasos", "Eguneratze prozesuak 3 urrats ditu", true},
    {6, "1.- Búsqueda de actualizaciones", "1.- Egunerapenen bilaketa", true},
    {7, "2.- Descarga de actualizaciones", "2.- Egunerapenen deskarga", true},
    {8, "3.- Instalación de actualizaciones", "3.- Egunerapenen instalazioa", true},
    {9, "Para realizar este proceso es necesario disponer de conexión a Internet",
     "Prozesu hau egiteko Interneteko konexioa behar da", true},
    {10, "En el caso de instalaciones en red", "Sareko instalazioetan", true},
    {11, "Los equipos deberán actualizarse uno por uno, estando el resto de los equipos fuera de la aplicación.",
     "Ekipoak banan-banan eguneratu behar dira, gainerako ekipoak aplikaziotik kanpo daudela.", true},
    {12, "El primer equipo que vaya a actualizar deberá disponer de conexión a Internet obligatoriamente, el resto de equipos, no es necesario que dispongan de ella.",
     "Eguneratzen den lehen ekipoak nahitaez izan behar du Interneteko konexioa; gainerako ekipoek ez dute behar.", true},
    {13, "Tiene disponible una nueva versión de la aplicación con las modificaciones incluidas en el informe. Pulse SIGUIENTE para obtenerla.",
     "Aplikazioaren bertsio berria duzu eskuragarri, txostenean jasotako aldaketekin. Sakatu HURRENGOA bertsio hori lortzeko.", true},
    {14, "Ya tiene disponible el archivo de actualización.", "Eguneratze fitxategia eskuragarri duzu dagoeneko.", true},
    {15, "Si trabaja en Red, asegúrese de que ningún otro usuario esté utilizando la aplicación.",
     "Sarean lan egiten baduzu, ziurtatu beste inor ez dagoela aplikazioa erabiltzen.", true},
    {16, "Pulse el botón ACTUALIZAR para iniciar el proceso de actualización.",
     "Sakatu ORAINGOTU botoia eguneratze prozesua hasteko.", true},
    {17, "Archivo no encontrado", "Ez da fitxategia aurkitu", true},
    {18, "Comprobando descargas", "Deskargak egiaztatzen", true},
    {19, "Iniciando descarga", "Deskarga hasten", true},
    {20, "Comprobando tamaño del archivo descargado", "Deskargatutako fitxategiaren tamaina egiaztatzen", true},
    {21, "Comprobando la integridad del archivo descargado", "Deskargatutako fitxategiaren osotasuna egiaztatzen", true},
    {22, "El archivo de actualizaciones no se descargó correctamente", "Egunerapen fitxategia ez da behar bezala deskargatu", true},
    {23, "Guardando el archivo descargado", "Deskargatutako fitxategia gordetzen", true},
    {24, "Iniciando descarga", "Deskarga hasten", true},
    {25, "No se puede recuperar el archivo de actualizaciones", "Ezin da egunerapen fitxategia eskuratu", true},
    {26, "¿Desea utilizar el archivo recuperado anteriormente?", "Aurretik eskuratutako fitxategia erabili nahi duzu?", true},
    {27, "Cargando fichero de configuración", "Konfigurazio fitxategia kargatzen", true},
    {28, "Comprobando versión", "Bertsioa egiaztatzen", true},
    {29, "Su aplicación ya está actualizada con la última versión", "Zure aplikazioak azken bertsioa du dagoeneko", true},
    {30, "Su aplicación tiene una versión superior a la disponible en Internet",
     "Zure aplikazioaren bertsioa Interneten eskuragarri dagoena baino berriagoa da", true},
    {31, "&Anterior", "&Aurrekoa", false},
    {32, "Si&guiente", "&Hurrengoa", false},
    {33, "Actuali&zar", "&Oraingotu", false},
    {34, "Versión", "Bertsioa", true},
    {35, "Fecha", "Data", true},
    {36, "Archivo", "Fitxategia", true},
    {37, "Carpeta", "Karpeta", true},
    {38, "Tamaño", "Tamaina", true},
    {39, "Control", "Kontrola", true},
    {40, "&Cancelar", "&Utzi", false},
    {41, "Inicializando", "Hasieratzen", true},
    {42, "Comprobando conexión con Internet", "Interneteko konexioa egiaztatzen", true},
    {43, "Localizando archivo", "Fitxategia bilatzen", true},
    {44, "Descargando archivo", "Fitxategia deskargatzen", true},
    {45, "Iniciando descarga del archivo", "Fitxategiaren deskarga hasten", true},
    {46, "Cerrando conexión", "Konexioa ixten", true},
    {47, "No se pudo eliminar el archivo local existente", "Ezin izan da lehendik dagoen fitxategi lokala ezabatu", true},
    {48, "No se pudo realizar la conexión a Internet", "Ezin izan da Internetera konektatu", true},
    {49, "No se pudo conectar con el archivo", "Ezin izan da fitxategiarekin konektatu", true},
    {50, "¿Desea cancelar la descarga del archivo?", "Fitxategiaren deskarga utzi nahi duzu?", true},
    {51, "Descarga cancelada por el usuario", "Erabiltzaileak deskarga utzi du", true},
    {52, "No se pudo crear el fichero local", "Ezin izan da fitxategi lokala sortu", true},
    {53, "&Salir", "&Irten", false},
    {54, "¿Desea cancelar el proceso de comprobación de la integridad del archivo?",
     "Fitxategiaren osotasuna egiaztatzeko prozesua utzi nahi duzu? ", false},
    {55, "El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo",
     "Egunerapen fitxategia hondatuta dago; saiatu berriro deskargatzen", true},
    {56, "Gestión de actualizaciones", "Egunerapenen kudeaketa", false},
    {57, "Hacer copia de seguridad . . .", "Segurtasun kopia egin . . .", true},
    {58, "Versión", "Bertsioa", true},
    {59, "Fecha de publicación", "Argitalpen data", true},
    {60, "Recuerde que una vez haya realizado la copia de seguridad, deberá acceder a la opción Ayuda / Buscar actualizaciones",
     "Gogoratu segurtasun kopia egin ondoren Laguntza / Eguneraketak bilatu aukerara sartu beharko duzula", true},
    {61, "Dependiendo del tamaño de la actualización y de la velocidad de la conexión, el proceso puede durar varios minutos.",
     "Egunerapenaren tamainaren eta konexioaren abiaduraren arabera, prozesuak hainbat minutu iraun ditzake.", true},
    {62, "Tiene disponible una nueva versión de la aplicación", "Aplikazioaren bertsio berria duzu erabilgarri.", false},
    {63, "¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?",
     "Egunerapen bilaketa eta deskarga modulura joan nahi duzu?", false},
    {64, "Aviso", "Oharra", false},
    {65, "El proceso de búsqueda de actualización automática no se ha completado correctamente. El fallo ha podido deberse al antivirus o al firewall del equipo. Revise las configuraciones.",
     "Egunerapen automatikoaren bilaketa prozesua ez da ondo amaitu. Hutsegina biruskontragatik edo ekipoaren firewallagatik izan ahal da. Konfigurazioa birpasatu.", false},
    {66, "Elija la opción que desea hacer a continuación", "Aukeratu jarraian egin nahi duzun aukera:", false},
    {67, "Reintentar la búsqueda.", "Bilaketa berriro saiatu", false},
    {68, "Desactivar la opción de búsqueda automática", "Automatiko bilaketaren aukera desaktibatu", false},
    {69, "Si desactiva la búsqueda automática deberá buscar posibles actualizaciones de la aplicación pulsando el botón habilitado para ello.",
     "Automatiko bilaketa desaktibatzen baduzu, bilatu behar izango dituzu ager daitezkeen egunerapenak. Aplikazioan badago botoi bat egunerapenak bilatzeko", false},
    {70, "&Aceptar", "&Onartu", false},
};

// The codes start again at 1 here, so a code identifies a text only together with its table: 8 is
// "&Aceptar" in this table and the heading of the third update step in the other. Text 32 carries
// the markers %1 for the length found and %2 for the limit; loading passes them on unfilled, so
// both languages must keep both markers. CarpetaRed stays untranslated inside the Basque text too.
// The spaces that end some Basque texts, such as 21 and 22, are passed on as written, because
// nothing here trims them.
constexpr TextoTabla kPARSAPP[] = {
    {1, "Configuración de la aplicación", "Aplikazioaren konfigurazioa", false},
    {2, "Actualizaciones automáticas", "Egunerapen automatikoak", false},
    {3, "Tipo de instalación de la aplicación", "Aplikazioaren instalazio-mota", false},
    {4, "Copia de seguridad automática", "Segurtasun kopia automatikoa", false},
    {5, "Archivo de configuración", "Konfiguraziorako fitxategia", false},
    {6, "Instalación local", "Instalazio lokala", false},
    {7, "Instalación en red", "Sareko instalazioa", false},
    {8, "&Aceptar", "&Onartu", false},
    {9, "&Cancelar", "&Utzi", false},
    {10, "Comprobar siempre", "Egiaztatu beti", false},
    {11, "Comprobar cada cierto número de días", "Noizbehinka egiaztatu", false},
    {12, "No comprobar nunca", "Inoiz ez egiaztatu", false},
    {13, "Activar copia de seguridad automática", "Segurtasun kopia automatikoa aktibatu", false},
    {14, "Eliminar el archivo donde se almacenan las copias de seguridad automáticas",
     "Segurtasun kopia automatikoak gordetzen diren fitxategia ezabatu", false},
    {15, "Permite configurar el programa para que busque actualizaciones de manera automática siempre que inicie la aplicación o cada cierto número de días",
     "Aplikazioa hasieratzen den guztietan edo egun jakin batzuetan programa konfiguratzen uzten du, egunerapenak automatikoki bilatzeko.", false},
    {16, "Permite modificar el tipo de instalación del programa", "Programaren instalazio-mota aldatzen uzten du", false},
    {17, "Permite configurar la copia de seguridad que el programa hace de forma automática",
     "Programak automatikoki egiten duen segurtasun kopia konfiguratzen uzten du", false},
    {18, "Archivo de configuración de la aplicación", "Aplikazioaren konfiguraziorako fitxategia", false},
    {19, "Debe indicar la carpeta de Red de Instalación de la aplicación",
     "Aplikazioaren Instalazio-Sarearen karpeta adierazi behar duzu", false},
    {20, "No se encuentra la carpeta de Red", "Sare-karpeta ez da aurkitu", false},
    {21, "La carpeta de Red seleccionada no contiene una instalación en Red",
     "Aukeratutako Sare-karpetak ez du Sareko instalaziorik ", false},
    {22, "No se han encontrado los archivos necesarios", "Beharrezko fitxategiak ez dira aurkitu ", false},
    {23, "-", "-", false},
    {24, "-", "-", false},
    {25, "Para que tengan efecto los cambios, debe reiniciar la aplicación",
     "Aldaketek eragina izan dezaten, aplikazioa berrabiarazi behar duzu ", false},
    {26, "No se puede instalar un archivo existente", "Dagoeneko existitzen den fitxategirik ezin daiteke instalatu ", false},
    {27, "El archivo ya está eliminado", "Fitxategia ezabatu da ", false},
    {28, "¿Desea eliminar el archivo de copia de seguridad automática?",
     "Segurtasun kopia automatikoaren fitxategia ezabatu nahi duzu?", false},
    {29, "No se pudo eliminar el archivo", "Ezin izan da fitxategia ezabatu", false},
    {30, "¿Desea abrir el archivo de configuración de la aplicación?",
     "Aplikazioaren konfiguraziorako fitxategia ireki nahi duzu? ", false},
    {31, "Debe introducir un número de días superior a Cero", "Egunen zenbakia sartu behar duzu, zerotik gorakoa", false},
    {32, "La carpeta de Red (CarpetaRed) tiene %1 caracteres, y no puede pasar de %2",
     "Sare-karpetak (CarpetaRed) %1 karaktere ditu, eta ezin ditu %2 baino gehiago izan", true},
};

// Shared by both public loaders, which differ only in the table name and the array they hand over.
// The span takes its length from the array, so a row added to a table is loaded with no count to
// update. The function returns nothing and keeps no record of what it has loaded, so a second call
// passes every row to the same object again. The booEuskeraPropio mark is not passed on: the
// message object receives the texts without knowing which Basque ones are our own.
void cargar(clsGesMsgDll& objeto, const char* tabla, std::span<const TextoTabla> textos)
{
    // Rows go in the order they are written, with one CargarMensaje call attempted per row: 70
    // steps for GESACTS and 32 for PARSAPP. An empty span would simply load nothing. The reference
    // avoids copying each row, and it stays valid because the rows live in static arrays.
    for (const auto& t : textos) {
        // Declared inside the loop, so each row gets its own trap, which is destroyed before the
        // next row starts. Moved above the loop, a single trap would serve the whole table, and
        // whatever state it held after one row would still be there for the next.
        kovel::ErrorTrap trap;
        // The label is the same for each row and for both tables; the table and the code are known
        // only inside the lambda. The lambda captures by reference, so it relies on the object,
        // the table name and the current row still being in scope when it runs. Any result of the
        // step is ignored here.
        trap.step("CargarMensajes", [&] {
            // The code is passed as plain decimal text without padding, so row 7 is loaded under
            // "7", not "07", and a lookup by text has to use the same form. Spanish goes before
            // Basque; swapping the two arguments would still compile if both fields have the same
            // type, and would exchange the languages of the whole table.
            B_MAIN::CargarMensaje(objeto, tabla, std::to_string(t.lngCodigo), t.strCastellano, t.strEuskera);
        });
    }
}

} // namespace

// Gives a read-only view of the table itself, not a copy. The array is static and constexpr, so
// the view stays valid for the whole run and can be read even while other files' globals are being
// initialised. Unlike the loader, it also exposes booEuskeraPropio. Positions count from 0 and
// codes from 1: element 32 is code 33, "Actuali&zar".
std::span<const TextoTabla> textosGESACTS() { return kGESACTS; }
// The same kind of view over the settings dialog's rows, with the same lifetime. Its last element,
// at position 31, is code 32, the one row of this table whose Basque is marked as our own.
std::span<const TextoTabla> textosPARSAPP() { return kPARSAPP; }

// The name and the array must be kept as a pair. Both tables contain codes 1 to 32, so passing the
// other array under this name would compile and file settings texts under the update window's
// codes.
void CargarMensajesGESACTS(clsGesMsgDll& p_objMensajes) { cargar(p_objMensajes, "GESACTS", kGESACTS); }
// Independent of the GESACTS loader: neither calls the other nor shares changeable state with it
// here, so an object that needs both tables must be given to both functions, and neither needs the
// other to have run first.
void CargarMensajesPARSAPP(clsGesMsgDll& p_objMensajes) { cargar(p_objMensajes, "PARSAPP", kPARSAPP); }

} // namespace kovel::externo
