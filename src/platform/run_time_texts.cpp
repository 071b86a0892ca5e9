// The standard run-time descriptions, the database layer's texts, the
// Spanish texts some procedures raise and the system's error texts, each with
// its Spanish and Basque wording for a box.
#include "platform/run_time_texts.h"

#include <clocale>
#include <span>
#include <string_view>
#include <vector>

namespace kovel {

namespace {

// Turns a raised error text into the Spanish or Basque wording a user reads, by looking it up in
// constant tables. runTimeTextForUser takes the text line by line; leadingText tries a line first
// against the plain descriptions, then against the pattern tables through patternText, which
// carries names and details over and sends a "%t" detail back through leadingText. When the lines
// are joined again, systemTexts replaces the system's own error texts still standing in English.
// What matches no row stays as raised. Nothing is kept between calls, but
// raiseSystemTextsInEnglish has to run before a system text is made, since kSystemTexts knows only
// the English ones.
struct RunTimeText {
    // The text looked for. In the pattern tables it may hold marks such as "%1" or "%t"; in
    // kRunTimeTexts and kSystemTexts it is compared literally, so a '%' there would be an ordinary
    // character. The tables of Spanish raised texts and the frame lines hold Spanish here all the
    // same, because this is the text as raised. When the wording changes where a text is raised,
    // this field has to change with it, or the row stops matching and the user sees the raised
    // text.
    std::string_view english;
    // Shown when basque is false. Rows of kRunTimeTexts are also matched by this field, so
    // "División por cero" raised in Spanish becomes "Zeroz zatitzea" for a Basque user. In the
    // other tables a Spanish text is recognised only through the english field, which is why those
    // rows often hold the same sentence twice. The two may differ: "Desbordamiento" is matched as
    // raised and shown as "Desbordamiento: el valor es demasiado grande".
    std::string_view spanish;
    // Shown when basque is true. Its marks may come in another order than in english, as in "'%2'
    // ataleko '%1' sarreran", and may be repeated: the row for the failed start gives '%1' twice,
    // once in Spanish and once in Basque. Both work because patternText looks each mark up by its
    // character. A mark used here has to stand in english too, since one without a value there
    // leaves nothing in its place.
    std::string_view basque;
};

// One row per description that procedures raise; the Spanish text is also
// recognised, since some procedures raise it in Spanish already.
constexpr RunTimeText kRunTimeTexts[] = {
    {"Invalid procedure call or argument", "Llamada a procedimiento o argumento no válido",
     "Prozedura-dei edo argumentu baliogabea"},
    {"Overflow", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
    {"Out of memory", "Memoria insuficiente", "Ez dago memoria nahikorik"},
    {"Subscript out of range", "El subíndice está fuera del intervalo", "Azpiindizea tartetik kanpo dago"},
    {"Division by zero", "División por cero", "Zeroz zatitzea"},
    {"Type mismatch", "No coinciden los tipos", "Motak ez datoz bat"},
    {"Index out of bounds", "Índice fuera de los límites", "Indizea mugetatik kanpo dago"},
    {"File not found", "No se encontró el archivo", "Ez da fitxategia aurkitu"},
    {"Bad file name or number", "Nombre o número de archivo incorrecto", "Fitxategi-izen edo -zenbaki okerra"},
    {"File already exists", "El archivo ya existe", "Fitxategia badago lehendik"},
    {"Device I/O error", "Error de entrada/salida en el dispositivo", "Gailuaren sarrera/irteera errorea"},
    {"Input past end of file", "Se ha leído más allá del final del archivo",
     "Fitxategiaren amaieratik harago irakurri da"},
    {"Bad record number", "Número de registro incorrecto", "Erregistro-zenbaki okerra"},
    {"Disk full", "El disco está lleno", "Diskoa beteta dago"},
    {"Permission denied", "Permiso denegado", "Baimena ukatu da"},
    {"Path/File access error", "Error de acceso a la ruta o al archivo",
     "Errorea bidea edo fitxategia atzitzean"},
    {"Path not found", "No se encontró la ruta de acceso", "Ez da bidea aurkitu"},
    // A volume or folder that gave no answer within the bound a window
    // waits for it (a network share gone away).
    {"Not answering", "No responde", "Ez du erantzuten"},
    {"Object variable or With block variable not set", "Variable de objeto o bloque With no establecida",
     "Objektu-aldagaia edo With blokea ezarri gabe dago"},
    {"Object variable not set", "Variable de objeto no establecida", "Objektu-aldagaia ezarri gabe dago"},
    {"Invalid use of Null", "Uso no válido de Null", "Null balioaren erabilera baliogabea"},
    {"This key is already associated with an element of this collection",
     "Esta clave ya está asociada a un elemento de esta colección",
     "Gako hau bilduma honetako elementu bati lotuta dago jada"},
    {"Control array element does not exist", "El elemento de la matriz de controles no existe",
     "Kontrol-matrizearen elementua ez dago"},
    {"Invalid property value", "El valor de la propiedad no es válido", "Propietatearen balioa ez da baliozkoa"},
    {"Object required", "Se requiere un objeto", "Objektu bat behar da"},
    {"Object doesn't support this property or method", "El objeto no admite esta propiedad o método",
     "Objektuak ez du propietate edo metodo hori onartzen"},
    {"Invalid picture", "La imagen no es válida", "Irudia ez da baliozkoa"},
    {"Printer error", "Error de impresora", "Inprimagailuaren errorea"},
    {"No association for file extension", "Ningún programa está asociado a la extensión del archivo",
     "Ez dago fitxategiaren luzapenari lotutako programarik"},
    {"Unknown error", "Error desconocido", "Errore ezezaguna"},
    {"Access denied", "Acceso denegado", "Sarbidea ukatu da"},
    {"Bad file mode", "Modo de archivo incorrecto", "Fitxategi-modu okerra"},
    {"ActiveX component can't create object", "El componente ActiveX no puede crear el objeto",
     "ActiveX osagaiak ezin du objektua sortu"},
    {"Element not found", "No se encontró el elemento", "Ez da elementua aurkitu"},
    {"Key is not unique in collection", "La clave no es única en la colección", "Gakoa ez da bakarra bilduman"},
    {"Invalid Col value", "El valor de Col no es válido", "Col balioa ez da baliozkoa"},
    {"Invalid Row value", "El valor de Row no es válido", "Row balioa ez da baliozkoa"},
    {"Cannot remove last non-fixed row", "No se puede quitar la última fila que no es fija",
     "Ezin da kendu finkoa ez den azken errenkada"},
    {"ImageList must be initialized before it can be used", "Hay que inicializar ImageList antes de usarlo",
     "ImageList hasieratu behar da erabili aurretik"},
};

// The database layer's texts a box can show: its standard texts and every
// text it builds around a name or a detail. "%1", "%2" and "%3" stand for
// what the failure gives (a file, a table, a field, the engine's own words),
// which is kept. A text matches a row whole, or followed by a line end and
// what a procedure added after it (the statement that failed).
constexpr RunTimeText kDatabaseTexts[] = {
    {"The database engine could not carry out the operation.",
     "El motor de base de datos no ha podido llevar a cabo la operación.",
     "Datu-basearen motorrak ezin izan du eragiketa burutu."},
    {"Reserved error (%1); there is no message for this error.",
     "Error reservado (%1); no hay ningún mensaje para este error.",
     "Errore erreserbatua (%1); ez dago errore honetarako mezurik."},
    {"Database engine error: %1", "Error del motor de base de datos: %1", "Datu-basearen motorraren errorea: %1"},
    {"Invalid argument.", "Argumento no válido.", "Argumentu baliogabea."},
    {"Invalid argument: more parameter values were given than the statement has parameters.",
     "Argumento no válido: se han dado más valores de parámetro de los que tiene la instrucción.",
     "Argumentu baliogabea: instrukzioak dituen parametroak baino balio gehiago eman dira."},
    {"The table already exists.", "La tabla ya existe.", "Taula badago lehendik."},
    {"Table '%1' already exists.", "La tabla '%1' ya existe.", "'%1' taula badago lehendik."},
    {"The object already exists.", "El objeto ya existe.", "Objektua badago lehendik."},
    {"Object '%1' already exists.", "El objeto '%1' ya existe.", "'%1' objektua badago lehendik."},
    {"Update or CancelUpdate without AddNew or Edit.", "Update o CancelUpdate sin AddNew o Edit.",
     "Update edo CancelUpdate, AddNew edo Edit gabe."},
    {"No current record.", "No hay ningún registro activo.", "Ez dago uneko erregistrorik."},
    {"The changes you requested to the table were not successful because they would create duplicate values in "
     "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, "
     "remove the index, or redefine the index to permit duplicate entries and try again.",
     "Los cambios solicitados en la tabla no se han podido hacer porque crearían valores duplicados en el índice, la "
     "clave principal o la relación. Cambie los datos del campo o los campos que contienen datos duplicados, quite el "
     "índice o vuelva a definirlo para que admita entradas duplicadas, e inténtelo de nuevo.",
     "Taulan eskatutako aldaketak ezin izan dira egin, indizean, gako nagusian edo erlazioan balio bikoiztuak sortuko "
     "lituzketelako. Aldatu datu bikoiztuak dituzten eremuko edo eremuetako datuak, kendu indizea edo definitu "
     "berriro sarrera bikoiztuak onar ditzan, eta saiatu berriro."},
    {"Could not find file.", "No se encontró el archivo.", "Ez da fitxategia aurkitu."},
    {"Could not find file '%1'.", "No se encontró el archivo '%1'.", "Ez da '%1' fitxategia aurkitu."},
    {"Not enough space on disk.", "No hay espacio suficiente en el disco.", "Ez dago leku nahikorik diskoan."},
    {"Cannot update. Database or object is read-only.",
     "No se puede actualizar. La base de datos o el objeto son de solo lectura.",
     "Ezin da eguneratu. Datu-basea edo objektua irakurtzeko soilik da."},
    {"You tried to commit or rollback a transaction without first beginning a transaction.",
     "Ha intentado confirmar o deshacer una transacción sin haberla iniciado antes.",
     "Transakzio bat berretsi edo desegin nahi izan duzu, aurrez hasi gabe."},
    {"Disk or network error.", "Error de disco o de red.", "Disko- edo sare-errorea."},
    {"Disk or network error: %1", "Error de disco o de red: %1", "Disko- edo sare-errorea: %1"},
    {"The path is not a valid path.", "La ruta de acceso no es válida.", "Bidea ez da baliozkoa."},
    {"'%1' isn't a valid path.", "'%1' no es una ruta de acceso válida.", "'%1' ez da baliozko bide bat."},
    {"Could not use the file; file already in use.", "No se pudo usar el archivo: ya está en uso.",
     "Ezin izan da fitxategia erabili: erabiltzen ari dira."},
    {"Could not use '%1'; file already in use.", "No se pudo usar '%1': el archivo ya está en uso.",
     "Ezin izan da '%1' erabili: fitxategia erabiltzen ari dira."},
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
    {"Cannot open the file. You may not have permission to use it or its folder.",
     "No se puede abrir el archivo. Puede que no tenga permiso para usarlo o para usar su carpeta.",
     "Ezin da fitxategia ireki. Baliteke hura edo haren karpeta erabiltzeko baimenik ez izatea."},
    {"Cannot open the file '%1': its path is longer than the system allows (at most %2 bytes).",
     "No se puede abrir el archivo '%1': su ruta es más larga de lo que admite el sistema (como mucho %2 bytes).",
     "Ezin da '%1' fitxategia ireki: haren bidea sistemak onartzen duena baino luzeagoa da (gehienez %2 byte)."},
    {"Cannot open the file '%1': it is a folder.", "No se puede abrir el archivo '%1': es una carpeta.",
     "Ezin da '%1' fitxategia ireki: karpeta bat da."},
    {"Cannot open the file '%1': its lock file '%2' cannot be created (%3).",
     "No se puede abrir el archivo '%1': no se puede crear su archivo de bloqueo '%2' (%3).",
     "Ezin da '%1' fitxategia ireki: ezin da haren '%2' blokeo-fitxategia sortu (%3)."},
    {"Cannot open the file '%1' exclusively: its lock file '%2' can be read but not written.",
     "No se puede abrir el archivo '%1' en exclusiva: su archivo de bloqueo '%2' se puede leer, pero no escribir.",
     "Ezin da '%1' fitxategia modu esklusiboan ireki: haren '%2' blokeo-fitxategia irakur daiteke, baina ez "
     "idatzi."},
    {"Cannot open the file '%1': its lock file '%2' cannot be locked (%3).",
     "No se puede abrir el archivo '%1': no se puede bloquear su archivo de bloqueo '%2' (%3).",
     "Ezin da '%1' fitxategia ireki: ezin da haren '%2' blokeo-fitxategia blokeatu (%3)."},
    {"Cannot open the database '%1': a change cut short in it must be undone first, and its folder '%2' cannot be "
     "written (%3).",
     "No se puede abrir la base de datos '%1': hay que deshacer primero un cambio que quedó a medias en ella, y no se "
     "puede escribir en su carpeta '%2' (%3).",
     "Ezin da '%1' datu-basea ireki: lehenik erdizka geratu zen aldaketa bat desegin behar da, eta ezin da haren '%2' "
     "karpetan idatzi (%3)."},
    {"Cannot write to the database '%1': its folder '%2' cannot be written (%3).",
     "No se puede escribir en la base de datos '%1': no se puede escribir en su carpeta '%2' (%3).",
     "Ezin da '%1' datu-basean idatzi: ezin da haren '%2' karpetan idatzi (%3)."},
    {"Cannot open the database '%1': a change cut short in it must be undone first, and the file cannot be "
     "written (%2).",
     "No se puede abrir la base de datos '%1': hay que deshacer primero un cambio que quedó a medias en ella, y no se "
     "puede escribir en el propio archivo (%2).",
     "Ezin da '%1' datu-basea ireki: lehenik erdizka geratu zen aldaketa bat desegin behar da, eta ezin da "
     "fitxategian bertan idatzi (%2)."},
    {"Cannot write to the database '%1': the file cannot be written (%2).",
     "No se puede escribir en la base de datos '%1': no se puede escribir en el propio archivo (%2).",
     "Ezin da '%1' datu-basean idatzi: ezin da fitxategian bertan idatzi (%2)."},
    {"Cannot open the database '%1' now: a change cut short in it must be undone first, and another user has it "
     "open. Try again when it is free.",
     "No se puede abrir ahora la base de datos '%1': hay que deshacer primero un cambio que quedó a medias en ella, y "
     "otro usuario la tiene abierta. Vuelva a intentarlo cuando quede libre.",
     "Ezin da orain '%1' datu-basea ireki: lehenik erdizka geratu zen aldaketa bat desegin behar da, eta beste "
     "erabiltzaile batek irekita dauka. Saiatu berriro libre dagoenean."},
    {"Cannot open the database '%1': a change cut short in it could not be undone (%2); the database and its journal "
     "were left as they were.",
     "No se puede abrir la base de datos '%1': no se pudo deshacer un cambio que quedó a medias en ella (%2); la base "
     "de datos y su diario se han dejado como estaban.",
     "Ezin da '%1' datu-basea ireki: ezin izan da desegin hartan erdizka geratu zen aldaketa bat (%2); datu-basea eta "
     "haren egunkaria zeuden bezala utzi dira."},
    {"The change cut short in the database '%1' was undone, but its journal '%2' cannot be removed (%3); it is undone "
     "again at the next open.",
     "Se ha deshecho el cambio que quedó a medias en la base de datos '%1', pero no se puede borrar su diario '%2' "
     "(%3); se volverá a deshacer la próxima vez que se abra.",
     "'%1' datu-basean erdizka geratu zen aldaketa desegin da, baina ezin da haren '%2' egunkaria ezabatu (%3); "
     "hurrengo aldiz irekitzean berriro desegingo da."},
    {"Cannot open the database '%1': a change cut short in it did not fit it, and its journal '%2' cannot be set "
     "aside (%3).",
     "No se puede abrir la base de datos '%1': un cambio que quedó a medias en ella no le correspondía, y no se puede "
     "apartar su diario '%2' (%3).",
     "Ezin da '%1' datu-basea ireki: hartan erdizka geratu zen aldaketa bat ez zegokion hari, eta ezin da haren '%2' "
     "egunkaria alde batera utzi (%3)."},
    {"A change cut short in the database '%1', which is no longer there, was set aside as '%2', so that it is not "
     "played back onto a new file of that name.",
     "Un cambio que quedó a medias en la base de datos '%1', que ya no está, se ha apartado como '%2' para que no se "
     "aplique a un archivo nuevo con ese nombre.",
     "Jada ez dagoen '%1' datu-basean erdizka geratu zen aldaketa bat '%2' gisa alde batera utzi da, izen hori duen "
     "fitxategi berri bati ezar ez dakion."},
    {"Cannot open the database '%1': '%2' beside it is not a file, so the change cut short in it cannot be undone; "
     "both were left as they are.",
     "No se puede abrir la base de datos '%1': '%2', a su lado, no es un archivo, así que no se puede deshacer el "
     "cambio que quedó a medias en ella; se han dejado los dos como están.",
     "Ezin da '%1' datu-basea ireki: haren ondoko '%2' ez da fitxategi bat, eta beraz ezin da desegin hartan erdizka "
     "geratu zen aldaketa; biak dauden bezala utzi dira."},
    {"Another workstation may be in the middle of a change of '%1': it is left as it is while the presence file "
     "'%2' is there. If no other workstation is running the program, remove that file and start again.",
     "Puede que otro puesto de trabajo esté a mitad de un cambio de '%1': se deja como está mientras exista el "
     "archivo de presencia '%2'. Si ningún otro puesto está usando el programa, borre ese archivo y vuelva a "
     "empezar.",
     "Baliteke beste lanpostu bat '%1' fitxategiaren aldaketa baten erdian egotea: dagoen bezala uzten da '%2' "
     "presentzia-fitxategia dagoen bitartean. Beste lanposturen batek programa erabiltzen ez badu, ezabatu "
     "fitxategi hori eta hasi berriro."},
    {"Another workstation may be in the middle of a change of '%1': it is left as it is while the presence file "
     "'%2' is there. If no other workstation is running the program, that file can be removed now and the change "
     "undone. Remove it? Answer Yes only when you are sure that no other workstation is running the program.",
     "Puede que otro puesto de trabajo esté a mitad de un cambio de '%1': se deja como está mientras exista el "
     "archivo de presencia '%2'. Si ningún otro puesto está usando el programa, se puede borrar ahora ese archivo y "
     "deshacer el cambio. ¿Desea borrarlo? Responda Sí solo si está seguro de que ningún otro puesto está usando el "
     "programa.",
     "Baliteke beste lanpostu bat '%1' fitxategiaren aldaketa baten erdian egotea: dagoen bezala uzten da '%2' "
     "presentzia-fitxategia dagoen bitartean. Beste lanposturen batek programa erabiltzen ez badu, fitxategi hori "
     "orain ezabatu eta aldaketa desegin daiteke. Ezabatu nahi duzu? Erantzun Bai beste lanposturen batek programa "
     "erabiltzen ez duela ziur zaudenean bakarrik."},
    {"The program cannot keep this machine's record of its runs in '%1': it must be a folder of the user's own (not "
     "a link) closed to other users. The program goes on; if it is cut short, its next start will take its presence "
     "file for another workstation's.",
     "El programa no puede llevar en '%1' el registro de sus ejecuciones en este equipo: ha de ser una carpeta del "
     "propio usuario (no un enlace) cerrada a los demás usuarios. El programa continúa; si se interrumpe, su "
     "siguiente inicio tomará su archivo de presencia por el de otro puesto.",
     "Programak ezin du ekipo honetako bere exekuzioen erregistroa '%1' karpetan eraman: erabiltzailearen beraren "
     "karpeta izan behar du (ez esteka bat), beste erabiltzaileentzat itxia. Programak aurrera jarraitzen du; eteten "
     "bada, hurrengo abiaraztean bere presentzia-fitxategia beste lanpostu batena dela ulertuko du."},
    {"The presence file '%1' could not be removed (%2): the change is left as it is.",
     "No se ha podido borrar el archivo de presencia '%1' (%2): el cambio se deja como está.",
     "Ezin izan da '%1' presentzia-fitxategia ezabatu (%2): aldaketa dagoen bezala uzten da."},
    {"Another workstation is running the program and may be in the middle of a change of '%1': it is left as it is "
     "while that workstation holds its presence file '%2'. Start the program again once it has ended on every other "
     "workstation.",
     "Otro puesto de trabajo está usando el programa y puede que esté a mitad de un cambio de '%1': se deja como está "
     "mientras ese puesto tenga abierto su archivo de presencia '%2'. Vuelva a iniciar el programa cuando se haya "
     "cerrado en todos los demás puestos.",
     "Beste lanpostu bat programa erabiltzen ari da, eta baliteke '%1' fitxategiaren aldaketa baten erdian egotea: "
     "dagoen bezala uzten da lanpostu horrek bere '%2' presentzia-fitxategia irekita duen bitartean. Hasi berriro "
     "programa beste lanpostu guztietan itxi ondoren."},
    {"The program cannot write this machine's record of its runs in '%1' (%2). The program goes on; if it is cut "
     "short, its next start will take its presence file for another workstation's.",
     "El programa no puede escribir en '%1' el registro de sus ejecuciones en este equipo (%2). El programa continúa; "
     "si se interrumpe, su siguiente inicio tomará su archivo de presencia por el de otro puesto.",
     "Programak ezin du ekipo honetako bere exekuzioen erregistroa '%1' karpetan idatzi (%2). Programak aurrera "
     "jarraitzen du; eteten bada, hurrengo abiaraztean bere presentzia-fitxategia beste lanpostu batena dela "
     "ulertuko du."},
    {"A change cut short in the database '%1' did not fit it and was set aside as '%2'; the database was left as it "
     "was. If work is missing from it, restore a backup.",
     "Un cambio que quedó a medias en la base de datos '%1' no correspondía a ella y se ha apartado como '%2'; la "
     "base de datos se ha dejado como estaba. Si falta trabajo en ella, recupere una copia de seguridad.",
     "'%1' datu-basean erdizka geratu zen aldaketa bat ez zegokion hari, eta '%2' gisa alde batera utzi da; "
     "datu-basea zegoen bezala utzi da. Lanik falta bada, berreskuratu segurtasun kopia bat."},
    {"A change cut short in the database '%1' names another file that the program never writes, so it was not "
     "played back: its journal was set aside as '%2' and the file it names was not touched. The database was left "
     "as it is; the file may be damaged. If work is missing from it, restore a backup.",
     "Un cambio que quedó a medias en la base de datos '%1' nombra otro archivo que el programa nunca escribe, así "
     "que no se ha aplicado: su diario se ha apartado como '%2' y no se ha tocado el archivo que nombra. La base de "
     "datos se ha dejado como está; puede que el archivo esté dañado. Si falta trabajo en ella, recupere una copia "
     "de seguridad.",
     "'%1' datu-basean erdizka geratu zen aldaketa batek programak inoiz idazten ez duen beste fitxategi bat "
     "aipatzen du, eta beraz ez da ezarri: haren egunkaria '%2' gisa alde batera utzi da, eta ez da ukitu aipatzen "
     "duen fitxategia. Datu-basea dagoen bezala utzi da; baliteke fitxategia hondatuta egotea. Lanik falta bada, "
     "berreskuratu segurtasun kopia bat."},
    {"'%1' beside the database '%2' was a link, not a journal of the database's own: it was set aside as '%3' "
     "without being followed, and the database was left as it was.",
     "'%1', junto a la base de datos '%2', era un enlace y no un diario propio de ella: se ha apartado como '%3' sin "
     "seguirlo, y la base de datos se ha dejado como estaba.",
     "'%2' datu-basearen ondoko '%1' esteka bat zen, ez datu-basearen beraren egunkari bat: '%3' gisa alde batera "
     "utzi da jarraitu gabe, eta datu-basea zegoen bezala utzi da."},
    {"Cannot open the database '%1': a change cut short in it could not be undone, because undoing it needs %2 MB "
     "of free room in '%3' or in '%4' and neither has it; the database and its journal were left as they were. "
     "Free that room and open it again.",
     "No se puede abrir la base de datos '%1': no se pudo deshacer un cambio que quedó a medias en ella, porque para "
     "deshacerlo hacen falta %2 MB libres en '%3' o en '%4' y no los hay en ninguna de las dos; la base de datos y "
     "su diario se han dejado como estaban. Libere ese espacio y vuelva a abrirla.",
     "Ezin da '%1' datu-basea ireki: ezin izan da desegin hartan erdizka geratu zen aldaketa bat, hura desegiteko "
     "%2 MB libre behar baitira '%3' karpetan edo '%4' karpetan, eta bietako batean ere ez dago; datu-basea eta "
     "haren egunkaria zeuden bezala utzi dira. Askatu leku hori eta ireki berriro."},
    {"The database '%1' had beside it '%2', a journal of a kind the program never writes, which another database "
     "may have left: it was set aside as '%3' without being read, and the database was left as it was.",
     "La base de datos '%1' tenía a su lado '%2', un diario de una clase que el programa nunca escribe y que puede "
     "haber dejado otra base de datos: se ha apartado como '%3' sin leerlo, y la base de datos se ha dejado como "
     "estaba.",
     "'%1' datu-basearen ondoan '%2' zegoen, programak inoiz idazten ez duen motako egunkari bat, beste datu-base "
     "batek utzia izan daitekeena: '%3' gisa alde batera utzi da irakurri gabe, eta datu-basea zegoen bezala utzi "
     "da."},
    {"The database '%1' was set by another tool to a journal mode the program does not use, and '%2' beside it "
     "holds part of its saved work: it was left as it is, and the database is used with it.",
     "Otra herramienta ha puesto la base de datos '%1' en un modo de diario que el programa no usa, y '%2', a su "
     "lado, guarda parte de su trabajo grabado: se ha dejado como está, y la base de datos se usa con él.",
     "Beste tresna batek programak erabiltzen ez duen egunkari-modu batean jarri du '%1' datu-basea, eta haren "
     "ondoko '%2' fitxategiak gordetako lanaren zati bat dauka: dagoen bezala utzi da, eta datu-basea harekin "
     "erabiltzen da."},
    {"Cannot create the file '%1': %2.", "No se puede crear el archivo '%1': %2.",
     "Ezin da '%1' fitxategia sortu: %2."},
    {"You attempted to open a database that is already opened exclusively by another user. Try again when the "
     "database is available.",
     "Ha intentado abrir una base de datos que otro usuario tiene abierta en exclusiva. Vuelva a intentarlo "
     "cuando esté disponible.",
     "Beste erabiltzaile batek modu esklusiboan irekita duen datu-base bat ireki nahi izan duzu. Saiatu berriro "
     "erabilgarri dagoenean."},
    {"Too few parameters: the statement names a field that its tables lack, or a parameter without a value.",
     "Pocos parámetros: la instrucción nombra un campo que sus tablas no tienen o un parámetro sin valor.",
     "Parametro gutxiegi: instrukzioak bere taulek ez duten eremu bat edo baliorik gabeko parametro bat aipatzen "
     "du."},
    {"Too few parameters. Expected %1.", "Pocos parámetros. Se esperaba %1.",
     "Parametro gutxiegi. Espero zen kopurua: %1."},
    {"Unknown field '%1': it is not a field of the tables of the statement. Too few parameters. Expected 1.",
     "Campo desconocido '%1': no es un campo de las tablas de la instrucción. Pocos parámetros. Se esperaba 1.",
     "'%1' eremu ezezaguna: ez da instrukzioaren taulen eremu bat. Parametro gutxiegi. 1 espero zen."},
    {"Cannot execute a select query.", "No se puede ejecutar una consulta de selección.",
     "Ezin da hautapen-kontsulta bat exekutatu."},
    {"Syntax error in query expression.", "Error de sintaxis en la expresión de consulta.",
     "Sintaxi-errorea kontsulta-adierazpenean."},
    {"Syntax error in query expression (%1).", "Error de sintaxis en la expresión de consulta (%1).",
     "Sintaxi-errorea kontsulta-adierazpenean (%1)."},
    {"Syntax error in query expression: the text holds a NUL character.",
     "Error de sintaxis en la expresión de consulta: el texto contiene un carácter nulo.",
     "Sintaxi-errorea kontsulta-adierazpenean: testuak karaktere nulu bat dauka."},
    {"Syntax error in date in query expression '%1'.", "Error de sintaxis en la fecha de la expresión de consulta '%1'.",
     "Sintaxi-errorea '%1' kontsulta-adierazpeneko datan."},
    {"The specified field could refer to more than one table listed in the FROM clause of the SQL statement.",
     "El campo especificado podría referirse a más de una de las tablas de la cláusula FROM de la instrucción SQL.",
     "Zehaztutako eremuak SQL instrukzioaren FROM klausulako taula bati baino gehiagori egin diezaioke "
     "erreferentzia."},
    {"The specified field '%1' could refer to more than one table listed in the FROM clause of the SQL statement.",
     "El campo especificado '%1' podría referirse a más de una de las tablas de la cláusula FROM de la instrucción "
     "SQL.",
     "Zehaztutako '%1' eremuak SQL instrukzioaren FROM klausulako taula bati baino gehiagori egin diezaioke "
     "erreferentzia."},
    {"Undefined function in expression.", "Función no definida en la expresión.",
     "Funtzio definitu gabea adierazpenean."},
    {"Undefined function '%1' in expression.", "La función '%1' de la expresión no está definida.",
     "Adierazpeneko '%1' funtzioa ez dago definituta."},
    {"Wrong number of arguments used with function '%1' in expression.",
     "La función '%1' de la expresión tiene un número incorrecto de argumentos.",
     "Adierazpeneko '%1' funtzioak argumentu kopuru okerra dauka."},
    {"Characters found after end of SQL statement.",
     "Se han encontrado caracteres después del final de la instrucción SQL.",
     "Karaktereak aurkitu dira SQL instrukzioaren amaieraren ondoren."},
    {"Record is deleted.", "El registro se ha eliminado.", "Erregistroa ezabatuta dago."},
    {"The database engine stopped the process because you and another user are attempting to change the same data "
     "at the same time.",
     "El motor de base de datos ha detenido el proceso porque usted y otro usuario intentan cambiar los mismos datos "
     "a la vez.",
     "Datu-basearen motorrak prozesua gelditu du, zu eta beste erabiltzaile bat datu berberak aldi berean aldatzen "
     "saiatzen ari zaretelako."},
    {"You cannot add, change or delete a record because of a relationship with a record in another table.",
     "No se puede agregar, cambiar ni eliminar un registro porque está relacionado con un registro de otra tabla.",
     "Ezin da erregistro bat gehitu, aldatu edo ezabatu, beste taula bateko erregistro batekin erlazionatuta "
     "dagoelako."},
    {"Database already exists.", "La base de datos ya existe.", "Datu-basea badago lehendik."},
    {"Database already exists: '%1'.", "La base de datos ya existe: '%1'.", "Datu-basea badago lehendik: '%1'."},
    {"Could not update; currently locked.", "No se pudo actualizar: ahora está bloqueado.",
     "Ezin izan da eguneratu: une honetan blokeatuta dago."},
    {"Invalid operation.", "Operación no válida.", "Eragiketa baliogabea."},
    {"Invalid operation: transactions are begun and ended through the transaction operations, not in statement "
     "texts.",
     "Operación no válida: las transacciones se inician y se terminan con las operaciones de transacción, no en el "
     "texto de una instrucción.",
     "Eragiketa baliogabea: transakzioak transakzio-eragiketekin hasi eta amaitzen dira, ez instrukzio baten "
     "testuan."},
    {"Invalid operation: the transaction cannot be committed while an inner one is open or after it was ended.",
     "Operación no válida: la transacción no se puede confirmar mientras haya otra abierta dentro de ella ni después "
     "de haber terminado.",
     "Eragiketa baliogabea: transakzioa ezin da berretsi barruko beste bat irekita dagoen bitartean, ezta amaitu "
     "ondoren ere."},
    {"Invalid SQL statement: the text holds no statement.",
     "Instrucción SQL no válida: el texto no contiene ninguna instrucción.",
     "SQL instrukzio baliogabea: testuak ez dauka instrukziorik."},
    {"Item not found in this collection.", "No se encontró el elemento en esta colección.",
     "Ez da elementua aurkitu bilduma honetan."},
    {"The field cannot contain a Null value. Enter a value in this field.",
     "El campo no puede contener un valor nulo. Escriba un valor en este campo.",
     "Eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."},
    {"The field '%1' cannot contain a Null value. Enter a value in this field.",
     "El campo '%1' no puede contener un valor nulo. Escriba un valor en este campo.",
     "'%1' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan."},
    {"One or more values are prohibited by the validation rule set for the table.",
     "La regla de validación de la tabla no admite uno o varios de los valores.",
     "Taularen baliozkotze-arauak ez ditu onartzen balioetako bat edo batzuk."},
    {"The table already has an index of that name.", "La tabla ya tiene un índice con ese nombre.",
     "Taulak badu izen hori duen indize bat."},
    {"An index named '%1' already exists.", "Ya existe un índice con el nombre '%1'.",
     "Badago '%1' izeneko indize bat."},
    {"Object invalid or no longer set.", "El objeto no es válido o ya no está establecido.",
     "Objektua baliogabea da edo jada ez dago ezarrita."},
    {"Data type conversion error.", "Error de conversión del tipo de datos.", "Datu-motaren bihurketa-errorea."},
};

// Texts some procedures raise in Spanish (the backup's table copy, the
// database's VAL function, the backup's own steps), matched as the rows
// above: the Spanish is the text raised, or its fuller wording.
constexpr RunTimeText kSpanishTexts[] = {
    {"La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: '%1'.",
     "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: '%1'.",
     "INSERT INTO instrukzioak eremu-izen ezezagun hau dauka: '%1'."},
    {"Nombre no válido: %1", "Nombre no válido: %1", "Izen baliogabea: %1"},
    {"Desbordamiento", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
    {"No quedan nombres libres para las copias en '%1'.", "No quedan nombres libres para las copias en '%1'.",
     "'%1' karpetan ez dago izen librerik kopientzat."},
    {"No se puede leer la carpeta '%1': %2", "No se puede leer la carpeta '%1': %2",
     "Ezin da '%1' karpeta irakurri: %2"},
    {"La carpeta '%1' es de otra cuenta de usuario: no se usa.",
     "La carpeta '%1' es de otra cuenta de usuario: no se usa.",
     "'%1' karpeta beste erabiltzaile-kontu batena da: ez da erabiltzen."},
    {"La carpeta de trabajo '%1' está en un sistema de archivos de solo lectura: no se puede cambiar nada en ella.",
     "La carpeta de trabajo '%1' está en un sistema de archivos de solo lectura: no se puede cambiar nada en ella.",
     "'%1' lan-karpeta irakurtzeko soilik den fitxategi-sistema batean dago: ezin da ezer aldatu bertan."},
    {"No se pudo crear un fichero temporal.", "No se pudo crear un fichero temporal.",
     "Ezin izan da aldi baterako fitxategirik sortu."},
    {"No se puede crear un fichero temporal", "No se puede crear un fichero temporal",
     "Ezin da aldi baterako fitxategirik sortu"},
    {"No se encuentra el fichero '%1'.", "No se encuentra el fichero '%1'.", "Ez da '%1' fitxategia aurkitzen."},
    {"No hay ventana de informe de la copia de seguridad.", "No hay ventana de informe de la copia de seguridad.",
     "Ez dago segurtasun kopiaren txostenaren leihorik."},
    {"No hay ventana para elegir la copia de seguridad.", "No hay ventana para elegir la copia de seguridad.",
     "Ez dago segurtasun kopia aukeratzeko leihorik."},
    {"No hay ventana para elegir el fichero de la copia.", "No hay ventana para elegir el fichero de la copia.",
     "Ez dago kopiaren fitxategia aukeratzeko leihorik."},
    {"No hay conversor de bases de datos.", "No hay conversor de bases de datos.",
     "Ez dago datu-baseen bihurgailurik."},
    // An INI value that names a file or a folder, longer than the INI
    // reader gives it whole (common/zeg_fini.cpp), and the installation's
    // settings (main-program/startup).
    {"El valor de '%1' en '%2' tiene %3 caracteres, y no puede pasar de %4: no se usa.",
     "El valor de '%1' en '%2' tiene %3 caracteres, y no puede pasar de %4: no se usa.",
     "'%2' fitxategiko '%1' balioak %3 karaktere ditu, eta ezin ditu %4 baino gehiago izan: ez da erabiltzen."},
    {"La instalación en red de '%1' no tiene carpeta de red (CarpetaRed está vacía): indique de nuevo el tipo de "
     "instalación.",
     "La instalación en red de '%1' no tiene carpeta de red (CarpetaRed está vacía): indique de nuevo el tipo de "
     "instalación.",
     "'%1' fitxategiko sareko instalazioak ez du sare-karpetarik (CarpetaRed hutsik dago): adierazi berriro "
     "instalazio-mota."},
    // A file parameter of the print module too long for its parameter
    // file (print-support/gmi/gestor_parametros.cpp).
    {"Error en Fichero de Parámetros. El nombre de fichero de la entrada '%1' de la sección '%2' tiene %3 caracteres, "
     "y no puede pasar de %4.",
     "Error en Fichero de Parámetros. El nombre de fichero de la entrada '%1' de la sección '%2' tiene %3 caracteres, "
     "y no puede pasar de %4.",
     "Parametro-fitxategian errorea. '%2' ataleko '%1' sarrerako fitxategi-izenak %3 karaktere ditu, eta ezin ditu %4 "
     "baino gehiago izan."},
    // The record of the data folders installed on this machine
    // (platform/paths.cpp): a missing data folder where the record cannot
    // be read, a record that cannot be kept, the step that failed and the
    // reasons of its own.
    {"No se encuentra la carpeta de datos '%1'. No se ha podido leer '%2', donde se anota en qué carpetas se ha "
     "instalado el programa en este equipo: %3. No se ha creado ninguna carpeta. Si la carpeta está en un disco que "
     "no está conectado, responda No, conecte el disco y vuelva a iniciar el programa. ¿Desea crear una instalación "
     "vacía en '%4'?",
     "No se encuentra la carpeta de datos '%1'. No se ha podido leer '%2', donde se anota en qué carpetas se ha "
     "instalado el programa en este equipo: %3. No se ha creado ninguna carpeta. Si la carpeta está en un disco que "
     "no está conectado, responda No, conecte el disco y vuelva a iniciar el programa. ¿Desea crear una instalación "
     "vacía en '%4'?",
     "Ez da aurkitu datuen karpeta ('%1'). Ezin izan da '%2' irakurri (bertan idazten da ekipo honetan zein "
     "karpetatan instalatu den programa): %3. Ez da karpetarik sortu. Karpeta konektatuta ez dagoen disko batean "
     "badago, erantzun Ez, konektatu diskoa eta abiarazi berriro programa. Instalazio huts bat sortu nahi duzu "
     "'%4' karpetan?"},
    {"No se ha podido anotar en '%1' que la carpeta de datos '%2' está instalada: %3. Mientras no se pueda anotar, "
     "el programa no podrá advertir que esa carpeta está en un disco que no está conectado.",
     "No se ha podido anotar en '%1' que la carpeta de datos '%2' está instalada: %3. Mientras no se pueda anotar, "
     "el programa no podrá advertir que esa carpeta está en un disco que no está conectado.",
     "Ezin izan da '%1' fitxategian idatzi datuen karpeta ('%2') instalatuta dagoela: %3. Idatzi ezin den "
     "bitartean, programak ezin izango du abisatu karpeta hori konektatuta ez dagoen disko batean dagoela."},
    {"no se puede leer: %1", "no se puede leer: %1", "ezin da irakurri: %1"},
    {"no se puede crear su carpeta '%1': %2", "no se puede crear su carpeta '%1': %2",
     "ezin da haren '%1' karpeta sortu: %2"},
    {"no se puede escribir: %1", "no se puede escribir: %1", "ezin da idatzi: %1"},
    {"no es un archivo", "no es un archivo", "ez da fitxategi bat"},
    {"es un enlace a '%1', que no existe", "es un enlace a '%1', que no existe",
     "'%1' fitxategirako esteka bat da, eta hura ez dago"},
    {"no existe la carpeta personal del usuario '%1'", "no existe la carpeta personal del usuario '%1'",
     "ez dago erabiltzailearen '%1' karpeta pertsonala"},
    {"La carpeta '%1' tiene %2 caracteres, y no puede pasar de %3.",
     "La carpeta '%1' tiene %2 caracteres, y no puede pasar de %3.",
     "'%1' karpetak %2 karaktere ditu, eta ezin ditu %3 baino gehiago izan."},
    // The main program's start that failed: its Spanish text stays as the
    // program has always shown it, and a Basque program gives its Basque
    // form after it (main-program/startup/arranque.cpp).
    {"No se pudo iniciar correctamente la carga de la aplicación '%1'.",
     "No se pudo iniciar correctamente la carga de la aplicación '%1'.",
     "No se pudo iniciar correctamente la carga de la aplicación '%1'.\n\nEzin izan da '%1' aplikazioaren karga "
     "behar bezala hasi."},
    // The attached documents' copy that cannot be used, kept aside
    // (attachments/principal.cpp).
    {"La base de datos de documentos anexos '%1' está incompleta o dañada. Se ha guardado aparte tal como estaba, en "
     "'%2', y se hace una nueva en su lugar.",
     "La base de datos de documentos anexos '%1' está incompleta o dañada. Se ha guardado aparte tal como estaba, en "
     "'%2', y se hace una nueva en su lugar.",
     "Dokumentu erantsien '%1' datu-basea osatu gabe edo hondatuta dago. Zegoen bezala gorde da aparte, '%2' "
     "fitxategian, eta berri bat egiten da haren ordez."},
    {"La base de datos de documentos anexos '%1' está incompleta o dañada, y no se ha podido guardar aparte para "
     "hacer una nueva: %2",
     "La base de datos de documentos anexos '%1' está incompleta o dañada, y no se ha podido guardar aparte para "
     "hacer una nueva: %2",
     "Dokumentu erantsien '%1' datu-basea osatu gabe edo hondatuta dago, eta ezin izan da aparte gorde berri bat "
     "egiteko: %2"},
};

// The INI files' texts (platform/ini_file.cpp), matched as the rows above:
// the file or folder and the system's reason after ": " are kept, the
// reason worded by the system texts below.
constexpr RunTimeText kIniTexts[] = {
    {"Cannot open \"%1\": %2", "No se puede abrir \"%1\": %2", "Ezin da \"%1\" ireki: %2"},
    {"Cannot read \"%1\": %2", "No se puede leer \"%1\": %2", "Ezin da \"%1\" irakurri: %2"},
    {"Cannot lock \"%1\": %2", "No se puede bloquear \"%1\": %2", "Ezin da \"%1\" blokeatu: %2"},
    {"Cannot write \"%1\": its lock file \"%2\" can be read but not written",
     "No se puede escribir en \"%1\": su archivo de bloqueo \"%2\" se puede leer pero no escribir",
     "Ezin da \"%1\" fitxategian idatzi: haren \"%2\" blokeo-fitxategia irakur daiteke, baina ezin da idatzi"},
    {"Cannot write \"%1\": %2", "No se puede escribir en \"%1\": %2", "Ezin da \"%1\" fitxategian idatzi: %2"},
    {"Cannot create \"%1\": %2", "No se puede crear \"%1\": %2", "Ezin da \"%1\" sortu: %2"},
    {"Cannot remove \"%1\": %2", "No se puede borrar \"%1\": %2", "Ezin da \"%1\" ezabatu: %2"},
    {"The folder \"%1\" does not exist", "La carpeta \"%1\" no existe", "\"%1\" karpeta ez dago"},
    {"\"%1\" is not a file", "\"%1\" no es un archivo", "\"%1\" ez da fitxategi bat"},
    {"\"%1\" is being written by another program", "Otro programa está escribiendo en \"%1\"",
     "Beste programa bat \"%1\" idazten ari da"},
    {"An INI section or key name cannot be empty",
     "El nombre de una sección o de una clave de un archivo INI no puede estar vacío",
     "INI fitxategi bateko atal baten edo gako baten izena ezin da hutsik egon"},
    {"An INI name or value cannot hold a line break",
     "Un nombre o un valor de un archivo INI no puede contener un salto de línea",
     "INI fitxategi bateko izen batek edo balio batek ezin du lerro-jauzirik izan"},
    {"An INI section name cannot hold \"]\"", "El nombre de una sección de un archivo INI no puede contener \"]\"",
     "INI fitxategi bateko atal baten izenak ezin du \"]\" izan"},
    {"An INI key name cannot hold \"=\" nor start with \"[\" or \";\"",
     "El nombre de una clave de un archivo INI no puede contener \"=\" ni empezar por \"[\" o \";\"",
     "INI fitxategi bateko gako baten izenak ezin du \"=\" izan, ezta \"[\" edo \";\" ikurrarekin hasi ere"},
    {"The section name \"%1\" holds a character that an INI file (Windows-1252) cannot hold",
     "El nombre de sección \"%1\" contiene un carácter que un archivo INI (Windows-1252) no puede contener",
     "\"%1\" atal-izenak INI fitxategi batek (Windows-1252) izan ezin duen karaktere bat dauka"},
    {"The key name \"%1\" holds a character that an INI file (Windows-1252) cannot hold",
     "El nombre de clave \"%1\" contiene un carácter que un archivo INI (Windows-1252) no puede contener",
     "\"%1\" gako-izenak INI fitxategi batek (Windows-1252) izan ezin duen karaktere bat dauka"},
    {"The value \"%1\" holds a character that an INI file (Windows-1252) cannot hold",
     "El valor \"%1\" contiene un carácter que un archivo INI (Windows-1252) no puede contener",
     "\"%1\" balioak INI fitxategi batek (Windows-1252) izan ezin duen karaktere bat dauka"},
};

// Texts the internet file's generation, its format and parameters, the
// file mark and the database conversion raise in Spanish, matched as the
// rows above.
constexpr RunTimeText kSpanishFileTexts[] = {
    // the internet file's generation
    {"El fichero no está abierto.", "El fichero no está abierto.", "Fitxategia ez dago irekita."},
    {"No se pudo escribir en el fichero.", "No se pudo escribir en el fichero.", "Ezin izan da fitxategian idatzi."},
    {"No se pudo cerrar el fichero.", "No se pudo cerrar el fichero.", "Ezin izan da fitxategia itxi."},
    {"Un registro tiene saltos de línea y no se puede copiar al fichero.",
     "Un registro tiene saltos de línea y no se puede copiar al fichero.",
     "Erregistro batek lerro-jauziak ditu, eta ezin da fitxategira kopiatu."},
    {"No se puede abrir '%1': %2", "No se puede abrir '%1': %2", "Ezin da '%1' ireki: %2"},
    {"No se puede abrir '%1'.", "No se puede abrir '%1'.", "Ezin da '%1' ireki."},
    {"No se puede abrir el fichero", "No se puede abrir el fichero", "Ezin da fitxategia ireki"},
    {"No se pudo abrir '%1'.", "No se pudo abrir '%1'.", "Ezin izan da '%1' ireki."},
    {"No se pudo crear '%1'.", "No se pudo crear '%1'.", "Ezin izan da '%1' sortu."},
    {"No se pudo escribir en '%1'.", "No se pudo escribir en '%1'.", "Ezin izan da '%1' fitxategian idatzi."},
    {"No se pudo leer '%1'.", "No se pudo leer '%1'.", "Ezin izan da '%1' irakurri."},
    {"No se encuentra '%1'.", "No se encuentra '%1'.", "Ez da '%1' aurkitzen."},
    {"Error al agregar la generación de información de los impresos al fichero XML: No se encuentra '%1'.",
     "Error al agregar la generación de información de los impresos al fichero XML: No se encuentra '%1'.",
     "Errorea inprimakien informazioa XML fitxategiari gehitzean: ez da '%1' aurkitzen."},
    {"Error al descomponer el registro '%1'.", "Error al descomponer el registro '%1'.",
     "Errorea '%1' erregistroa zatitzean."},
    {"Error en el fichero de impresos: No se pudieron obtener los valores '%1'.",
     "Error en el fichero de impresos: No se pudieron obtener los valores '%1'.",
     "Errorea inprimakien fitxategian: ezin izan dira '%1' balioak lortu."},
    {"Error al generar el MD5", "Error al generar el MD5", "Errorea MD5 laburpena sortzean"},
    {"Error al comprimir fichero", "Error al comprimir fichero", "Errorea fitxategia konprimatzean"},
    // the update window
    {"Tamaño del archivo Incorrecto.", "Tamaño del archivo Incorrecto.", "Fitxategiaren tamaina okerra."},
    {"El archivo de actualizaciones no indica la suma de control del archivo de instalación; no se puede "
     "comprobar.",
     "El archivo de actualizaciones no indica la suma de control del archivo de instalación; no se puede "
     "comprobar.",
     "Eguneratze-fitxategiak ez du instalazio-fitxategiaren kontrol-batura adierazten; ezin da egiaztatu."},
    {"La longitud del archivo de instalación no permite comprobar su suma de control; el editor debe publicarlo "
     "completado.",
     "La longitud del archivo de instalación no permite comprobar su suma de control; el editor debe publicarlo "
     "completado.",
     "Instalazio-fitxategiaren luzerak ez du haren kontrol-batura egiaztatzen uzten; argitaratzaileak osatuta "
     "argitaratu behar du."},
    {"La dirección del archivo de instalación no está en el servidor de actualizaciones configurado.",
     "La dirección del archivo de instalación no está en el servidor de actualizaciones configurado.",
     "Instalazio-fitxategiaren helbidea ez dago konfiguratutako eguneratze-zerbitzarian."},
    {"No se pudo preparar el archivo de instalación para su ejecución.",
     "No se pudo preparar el archivo de instalación para su ejecución.",
     "Ezin izan da instalazio-fitxategia exekutatzeko prestatu."},
    {"No se pudo guardar el archivo '%1' en la carpeta '%2': %t",
     "No se pudo guardar el archivo '%1' en la carpeta '%2': %t",
     "Ezin izan da '%1' fitxategia '%2' karpetan gorde: %t"},
    // the internet file's format
    {"Error al cargar el formato XML.", "Error al cargar el formato XML.", "Errorea XML formatua kargatzean."},
    {"La sección '%1' ya está cargada: sus filas no son consecutivas.",
     "La sección '%1' ya está cargada: sus filas no son consecutivas.",
     "'%1' atala kargatuta dago jada: haren errenkadak ez daude jarraian."},
    {"No se ha agregado ningún MAC_RP al objeto", "No se ha agregado ningún MAC_RP al objeto",
     "Ez zaio objektuari MAC_RP-rik gehitu"},
    {"No se encuentra el MAC_RC número %1. (Número de MAC_RP cargados= %2 ).",
     "No se encuentra el MAC_RC número %1. (Número de MAC_RP cargados= %2 ).",
     "Ez da %1 zenbakiko MAC_RC aurkitzen. (Kargatutako MAC_RP kopurua= %2 )."},
    {"No se encuentra la sección '%1' en el formato.", "No se encuentra la sección '%1' en el formato.",
     "Ez da '%1' atala aurkitzen formatuan."},
    {"No se pudo recuperar la lista de datos de la tabla '%1'.",
     "No se pudo recuperar la lista de datos de la tabla '%1'.",
     "Ezin izan da '%1' taularen datu-zerrenda berreskuratu."},
    {"Elemento no tratado:%1", "Elemento no tratado:%1", "Landu gabeko elementua:%1"},
    {"El valor del elemento '%1' de la sección '%2' tiene saltos de línea y no se puede escribir.",
     "El valor del elemento '%1' de la sección '%2' tiene saltos de línea y no se puede escribir.",
     "'%2' ataleko '%1' elementuaren balioak lerro-jauziak ditu, eta ezin da idatzi."},
    // the print module's parameters
    {"No se puede recupera Zev antes de cargar el fichero de parámetros",
     "No se puede recupera Zev antes de cargar el fichero de parámetros",
     "Ezin da Zev berreskuratu parametroen fitxategia kargatu aurretik"},
    {"Error al cargar la lista de parámetros.", "Error al cargar la lista de parámetros.",
     "Errorea parametroen zerrenda kargatzean."},
    {"No se puede utilizar ZEV como parametro", "No se puede utilizar ZEV como parametro",
     "Ezin da ZEV parametro gisa erabili"},
    {"No se puede mostrar la ventana de parámetros.", "No se puede mostrar la ventana de parámetros.",
     "Ezin da parametroen leihoa erakutsi."},
    {"Error en Fichero de Parámetros. No hay un dato numérico en la entrada '%1' de la sección '%2'",
     "Error en Fichero de Parámetros. No hay un dato numérico en la entrada '%1' de la sección '%2'",
     "Errorea parametroen fitxategian. Ez dago datu numerikorik '%2' ataleko '%1' sarreran"},
    {"Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada '%1' de la sección '%2'",
     "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada '%1' de la sección '%2'",
     "Errorea parametroen fitxategian. 0 baino handiagoa den zenbaki bat espero da '%2' ataleko '%1' sarreran"},
    {"Error en Fichero de Parámetros. Se espera un valor en la entrada '%1' de la sección '%2'",
     "Error en Fichero de Parámetros. Se espera un valor en la entrada '%1' de la sección '%2'",
     "Errorea parametroen fitxategian. Balio bat espero da '%2' ataleko '%1' sarreran"},
    // the file mark and its digest
    {"Desbordamiento: el fichero es demasiado grande para calcular su resumen.",
     "Desbordamiento: el fichero es demasiado grande para calcular su resumen.",
     "Gainezkatzea: fitxategia handiegia da haren laburpena kalkulatzeko."},
    {"La longitud de la marca no puede superar 64 bytes.", "La longitud de la marca no puede superar 64 bytes.",
     "Markaren luzerak ezin ditu 64 byte gainditu."},
    {"No se encuentra el fichero.", "No se encuentra el fichero.", "Ez da fitxategia aurkitzen."},
    {"No se encuentra la ruta del fichero.", "No se encuentra la ruta del fichero.",
     "Ez da fitxategiaren bidea aurkitzen."},
    {"No se puede acceder al fichero.", "No se puede acceder al fichero.", "Ezin da fitxategia atzitu."},
    {"El fichero es más corto que su marca.", "El fichero es más corto que su marca.",
     "Fitxategia bere marka baino laburragoa da."},
    {"Error %1 al calcular el resumen del fichero.", "Error %1 al calcular el resumen del fichero.",
     "%1 errorea fitxategiaren laburpena kalkulatzean."},
    {"La longitud de la clave no puede ser superior a 64 caracteres.",
     "La longitud de la clave no puede ser superior a 64 caracteres.",
     "Gakoaren luzerak ezin ditu 64 karaktere gainditu."},
    {"La clave del fichero no coincide con su contenido.", "La clave del fichero no coincide con su contenido.",
     "Fitxategiaren gakoa ez dator bat haren edukiarekin."},
    {"No hay una clave válida para la marca de los ficheros en la configuración ([ZEV] ClaveMarca).",
     "No hay una clave válida para la marca de los ficheros en la configuración ([ZEV] ClaveMarca).",
     "Konfigurazioan ez dago fitxategien markarako gako baliozkorik ([ZEV] ClaveMarca)."},
    {"No hay copia temporal que eliminar.", "No hay copia temporal que eliminar.",
     "Ez dago ezabatzeko aldi baterako kopiarik."},
    // the database conversion
    {"Nombre de Tabla repetido '%1'.", "Nombre de Tabla repetido '%1'.", "Taula-izen errepikatua: '%1'."},
    {"No se encuentra la base de datos cuya versión desea consultar.",
     "No se encuentra la base de datos cuya versión desea consultar.",
     "Ez da aurkitzen bertsioa kontsultatu nahi duzun datu-basea."},
    {"Debe establecer el parametro '%1'.", "Debe establecer el parametro '%1'.", "'%1' parametroa ezarri behar da."},
    {"No se encuentra el archivo '%1'.", "No se encuentra el archivo '%1'.", "Ez da '%1' fitxategia aurkitzen."},
    {"No se encuentra la tabla '%1'.", "No se encuentra la tabla '%1'.", "Ez da '%1' taula aurkitzen."},
    // the heading tables' refresh at start-up
    {"La tabla '%1' de la base de datos de trabajo tiene la columna '%2', que no tiene la base de datos de "
     "lectura: se deja como estaba.",
     "La tabla '%1' de la base de datos de trabajo tiene la columna '%2', que no tiene la base de datos de "
     "lectura: se deja como estaba.",
     "Lan-datu-baseko '%1' taulak '%2' zutabea dauka, eta irakurketa-datu-baseak ez: lehen bezala uzten da."},
    {"El número de tablas de la BD %1 es diferente al de tablas consignadas %2.",
     "El número de tablas de la BD %1 es diferente al de tablas consignadas %2.",
     "Datu-baseko taulen kopurua (%1) eta erregistratutako taulena (%2) ez datoz bat."},
    // the work database opened again after its disk came back
    {"El disco ha vuelto, pero no se ha podido volver a registrar este puesto en '%1': no se ven los bloqueos de "
     "otros usuarios.",
     "El disco ha vuelto, pero no se ha podido volver a registrar este puesto en '%1': no se ven los bloqueos de "
     "otros usuarios.",
     "Diskoa itzuli da, baina ezin izan da postu hau berriro erregistratu '%1' karpetan: beste erabiltzaile batzuen "
     "blokeoak ez dira ikusten."},
    {"Se ha comprobado: lo que no se pudo confirmar está grabado en la base de datos '%1'.",
     "Se ha comprobado: lo que no se pudo confirmar está grabado en la base de datos '%1'.",
     "Egiaztatu da: berretsi ezin izan zen grabaketa '%1' datu-basean dago."},
    {"Se ha comprobado: lo que no se pudo confirmar no está grabado en la base de datos '%1'. Vuelva a "
     "grabarlo.",
     "Se ha comprobado: lo que no se pudo confirmar no está grabado en la base de datos '%1'. Vuelva a "
     "grabarlo.",
     "Egiaztatu da: berretsi ezin izan zen grabaketa ez dago '%1' datu-basean. Grabatu berriro."},
    {"No se ha podido comprobar si lo que no se pudo confirmar está en la base de datos '%1'. Revise los "
     "datos y vuelva a grabarlos si hace falta.",
     "No se ha podido comprobar si lo que no se pudo confirmar está en la base de datos '%1'. Revise los "
     "datos y vuelva a grabarlos si hace falta.",
     "Ezin izan da egiaztatu berretsi ezin izan zen grabaketa '%1' datu-basean dagoen. Begiratu datuak, "
     "eta grabatu berriro behar bada."},
    {"'%1' no es la base de datos de trabajo que estaba abierta (¿se ha conectado otro disco?): no se "
     "usa. Vuelva a conectar el disco, o cierre el programa y vuelva a iniciarlo.",
     "'%1' no es la base de datos de trabajo que estaba abierta (¿se ha conectado otro disco?): no se "
     "usa. Vuelva a conectar el disco, o cierre el programa y vuelva a iniciarlo.",
     "'%1' ez da irekita zegoen lan-datu-basea (beste disko bat konektatu da?): ez da erabiliko. "
     "Konektatu diskoa berriro, edo itxi programa eta abiarazi berriro."},
    {"El disco ha vuelto, pero no se puede escribir en la base de datos de trabajo '%1': no se usa hasta "
     "que se pueda escribir en ella. Lo que no se ha grabado sigue abierto.",
     "El disco ha vuelto, pero no se puede escribir en la base de datos de trabajo '%1': no se usa hasta "
     "que se pueda escribir en ella. Lo que no se ha grabado sigue abierto.",
     "Diskoa itzuli da, baina ezin da '%1' lan-datu-basean idatzi: ez da erabiliko bertan idatzi ahal "
     "izan arte. Grabatu gabe dagoena irekita dago oraindik."},
};

// The lines a procedure writes around what it names and a raised text
// (the source, the target and the failure of a copy, the database of a
// step): "%t" stands for the raised text, itself worded for the user.
constexpr RunTimeText kFrameLines[] = {
    {"Origen: %1", "Origen: %1", "Jatorria: %1"},
    {"Destino: %1", "Destino: %1", "Helmuga: %1"},
    {"Error: %t", "Error: %t", "Errorea: %t"},
    {"Base de datos: %1", "Base de datos: %1", "Datu-basea: %1"},
};

// The system's error texts (the C library's, also inside the file system
// library's messages) that follow a path or an operation after ": " or
// inside brackets. A longer text comes before a shorter one it begins with.
constexpr RunTimeText kSystemTexts[] = {
    {"Operation not permitted", "Operación no permitida", "Eragiketa ez dago baimenduta"},
    {"No such file or directory", "No existe el archivo o la carpeta", "Ez dago fitxategi edo karpeta hori"},
    {"No such process", "No existe el proceso", "Ez dago prozesu hori"},
    {"Interrupted system call", "Se ha interrumpido una llamada al sistema", "Sistema-dei bat eten da"},
    {"Input/output error", "Error de entrada/salida", "Sarrera/irteera errorea"},
    {"No such device or address", "No existe el dispositivo o la dirección", "Ez dago gailu edo helbide hori"},
    {"Argument list too long", "La lista de argumentos es demasiado larga", "Argumentu-zerrenda luzeegia da"},
    {"Exec format error", "El archivo no tiene el formato de un programa",
     "Fitxategiak ez dauka programa baten formaturik"},
    // the process functions' own refusal once the program is asked to end
    {"Not started: the program is ending", "No se ha iniciado: el programa se está cerrando",
     "Ez da abiarazi: programa ixten ari da"},
    {"Bad file descriptor", "Identificador de archivo no válido", "Fitxategi-identifikatzaile baliogabea"},
    {"No child processes", "No hay procesos hijos", "Ez dago prozesu umerik"},
    {"Resource temporarily unavailable", "El recurso no está disponible por ahora",
     "Baliabidea ez dago erabilgarri oraingoz"},
    {"Cannot allocate memory", "No se puede reservar memoria", "Ezin da memoria esleitu"},
    {"Permission denied", "Permiso denegado", "Baimena ukatu da"},
    {"Bad address", "Dirección incorrecta", "Helbide okerra"},
    {"Device or resource busy", "El dispositivo o recurso está ocupado", "Gailua edo baliabidea lanpetuta dago"},
    {"File exists", "El archivo ya existe", "Fitxategia badago lehendik"},
    {"Invalid cross-device link", "Enlace entre dispositivos no válido", "Gailuen arteko esteka baliogabea"},
    {"No such device", "No existe el dispositivo", "Ez dago gailu hori"},
    {"Not a directory", "No es una carpeta", "Ez da karpeta bat"},
    {"Is a directory", "Es una carpeta", "Karpeta bat da"},
    {"Invalid argument", "Argumento no válido", "Argumentu baliogabea"},
    {"Too many open files in system", "Demasiados archivos abiertos en el sistema",
     "Irekitako fitxategi gehiegi sisteman"},
    {"Too many open files", "Demasiados archivos abiertos", "Irekitako fitxategi gehiegi"},
    {"Inappropriate ioctl for device", "Operación de control no adecuada para el dispositivo",
     "Kontrol-eragiketa ez da egokia gailurako"},
    {"Text file busy", "El archivo del programa está en uso", "Programaren fitxategia erabiltzen ari dira"},
    {"File too large", "Archivo demasiado grande", "Fitxategia handiegia da"},
    {"No space left on device", "No queda espacio en el dispositivo", "Ez dago lekurik gailuan"},
    {"Illegal seek", "Desplazamiento no válido", "Desplazamendu baliogabea"},
    {"Read-only file system", "Sistema de archivos de solo lectura", "Irakurtzeko soilik den fitxategi-sistema"},
    {"Too many links", "Demasiados enlaces", "Esteka gehiegi"},
    {"Broken pipe", "Canalización rota", "Kanalizazio hautsia"},
    {"Resource deadlock avoided", "Se ha evitado un bloqueo mutuo de recursos",
     "Baliabideen elkarrekiko blokeoa saihestu da"},
    {"File name too long", "Nombre de archivo demasiado largo", "Fitxategi-izena luzeegia da"},
    {"No locks available", "No hay bloqueos disponibles", "Ez dago blokeorik erabilgarri"},
    {"Function not implemented", "Función no implementada", "Funtzioa ez dago inplementatuta"},
    {"Directory not empty", "La carpeta no está vacía", "Karpeta ez dago hutsik"},
    {"Too many levels of symbolic links", "Demasiados niveles de enlaces simbólicos",
     "Esteka sinbolikoen maila gehiegi"},
    {"Value too large for defined data type", "Valor demasiado grande para el tipo de datos",
     "Balioa handiegia da datu-motarako"},
    {"Invalid or incomplete multibyte or wide character", "Carácter multibyte o ancho no válido o incompleto",
     "Karaktere multibyte edo zabal baliogabea edo osatu gabea"},
    {"Operation not supported", "Operación no admitida", "Eragiketa ez da onartzen"},
    {"Address already in use", "La dirección ya está en uso", "Helbidea erabiltzen ari dira"},
    {"Network is down", "La red no funciona", "Sarea ez dabil"},
    {"Network is unreachable", "No se puede llegar a la red", "Ezin da sarera iritsi"},
    {"Software caused connection abort", "El programa ha interrumpido la conexión", "Programak konexioa eten du"},
    {"Connection reset by peer", "El otro extremo ha restablecido la conexión",
     "Beste muturrak konexioa berrezarri du"},
    {"Connection refused", "Conexión rechazada", "Konexioa ukatu da"},
    {"Connection timed out", "Se agotó el tiempo de la conexión", "Konexioaren denbora agortu da"},
    {"No route to host", "No hay ruta hasta el equipo", "Ez dago ekiporako biderik"},
    {"Transport endpoint is not connected", "El extremo de la conexión no está conectado",
     "Konexioaren muturra ez dago konektatuta"},
    {"Stale file handle", "El identificador del archivo ya no es válido", "Fitxategi-identifikatzailea ez da baliozkoa jada"},
    {"Disk quota exceeded", "Se ha superado la cuota de disco", "Diskoaren kuota gainditu da"},
    {"filesystem error", "error del sistema de archivos", "fitxategi-sistemaren errorea"},
    // the file system library's operations (a longer one before the shorter it begins with)
    {"cannot create directories", "no se pueden crear las carpetas", "ezin dira karpetak sortu"},
    {"cannot create directory", "no se puede crear la carpeta", "ezin da karpeta sortu"},
    {"cannot copy file", "no se puede copiar el archivo", "ezin da fitxategia kopiatu"},
    {"cannot copy", "no se puede copiar", "ezin da kopiatu"},
    {"cannot remove all", "no se puede borrar todo", "ezin da dena ezabatu"},
    {"cannot remove", "no se puede borrar", "ezin da ezabatu"},
    {"cannot rename", "no se puede cambiar el nombre", "ezin zaio izena aldatu"},
};

// A line end: what may follow a whole database text (a procedure's "SQL="
// line after it).
bool endsHere(std::string_view rest)
{
    // The empty test comes first because front() needs a character. An empty rest and
    // "\r\nSQL=..." pass; "." or ": more" do not. This keeps a short row from claiming a longer
    // sentence: the row "Desbordamiento" fails here on "Desbordamiento: el fichero es demasiado
    // grande para calcular su resumen.", so the search goes on to the longer row in
    // kSpanishFileTexts.
    return rest.empty() || rest.front() == '\r' || rest.front() == '\n';
}

// Declared ahead because the two functions call each other: leadingText tries rows through
// patternText, and patternText words the value of a "%t" through leadingText. The recursion ends
// because the patterns with "%t" have literal text before the mark, so the value passed down is
// shorter than the text it came from: "Error: Error: Overflow" goes down as "Error: Overflow" and
// then as "Overflow". A row that was "%t" alone would pass its whole text down again without end.
bool leadingText(const std::string& text, bool basque, std::string& shown);

// `text` in `translated` when it matches the row's `pattern` (see
// kDatabaseTexts): each "%n" of the pattern takes what stands in its place
// in the text, and the translation gives it back where its own "%n" stands;
// what "%t" stands for is given worded for the user.
bool patternText(std::string_view text, std::string_view pattern, std::string_view translated, bool basque,
                 std::string& shown)
{
    // The pattern's fixed segments and, between them, its marks' numbers.
    std::vector<std::string_view> segments;
    // One character per mark, the one after the '%', so "%10" would be read as mark '1' followed
    // by a literal 0. marks[k] stands between segments[k] and segments[k + 1], which makes one
    // segment more than marks, and once the row has matched values[k] is the value of marks[k].
    // The three lists have to stay in step for the translation to find its values.
    std::vector<char> marks;
    // Splits the pattern at its marks. "Table '%1' already exists." has its '%' at index 7, so the
    // first segment is "Table '", the mark is '1', and from moves to 9, where the last segment "'
    // already exists." begins. A pattern without marks gives a single segment, the whole pattern;
    // one that starts or ends with a mark gives an empty segment at that side.
    for (std::size_t from = 0;;) {
        const std::size_t mark = pattern.find('%', from);
        // A '%' that is the very last character has no mark after it and counts as literal text.
        // The test also keeps pattern[mark + 1] below from reading beyond the view, which
        // operator[] does not check.
        if (mark == std::string_view::npos || mark + 1 >= pattern.size()) {
            // Pushed even when empty. In "Database engine error: %1" the mark ends the pattern,
            // from equals pattern.size(), and substr accepts that position and gives an empty
            // view. The matching below depends on this empty last segment to know that a mark ends
            // the pattern, and on there being at least one segment, since segments[0] is read
            // without a test.
            segments.push_back(pattern.substr(from));
            break;
        }
        segments.push_back(pattern.substr(from, mark - from));
        // The character itself is kept, not a number made from it, so 't' needs no form of its own
        // and finding a mark in the translation is a plain comparison. Values are stored by the
        // mark's position in the pattern, so marks need not come in numeric order there.
        marks.push_back(pattern[mark + 1]);
        from = mark + 2;
    }
    // The first segment is tied to the start of the text. substr stops at the text's end, so a
    // text shorter than the segment compares unequal and does not throw. A pattern that starts
    // with a mark has an empty first segment, which any text passes; the segments after it then
    // decide.
    if (text.substr(0, segments[0].size()) != segments[0]) return false;
    // From here on pos is the first character of the text not yet accounted for. In "Table
    // 'Clientes' already exists." it starts at 7, the next segment is found at 15, the value is
    // the 8 characters between them, and pos ends at 32, the text's length.
    std::size_t pos = segments[0].size();
    // These are views into text, not copies. What text looks at has to stay unchanged until shown
    // is complete, so shown must not be the same string: clearing it would take the values away
    // before they are used. The callers pass separate strings.
    std::vector<std::string_view> values;
    // Starts at 1 because segment 0 is already matched. Each turn looks for the text after one
    // mark and takes what lies before it as that mark's value, so turn i fills values[i - 1]. A
    // pattern without marks skips the loop, and the test after it decides alone.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const std::string_view segment = segments[i];
        // Only the last segment has to reach the end of the text or of its line, so only it may
        // pass over an occurrence and try a later one. A segment between two marks settles for the
        // first place where it is found and is not tried again if a later segment then fails.
        const bool last = i + 1 == segments.size();
        // In 'Cannot open "a.ini": No such file or directory' the first value is a.ini, pos then
        // stands at 21, and the closing mark takes "No such file or directory". Unlike a mark with
        // text after it, this one does not stop at a line end: if the text went on over more
        // lines, they would all be part of the value.
        if (last && segment.empty()) {
            // A mark that ends the pattern takes the rest of the text.
            values.push_back(text.substr(pos));
            // The value already holds the rest, so nothing may be left over. With pos at the end,
            // the test after the loop passes and the last append adds nothing; with pos left where
            // it was, the row would be turned down for an ordinary value, or the rest would appear
            // twice.
            pos = text.size();
            break;
        }
        // A value ends at the first place where the literal text after its mark appears, so that
        // text has to be distinctive. The last segment may move on: in "Could not find file
        // 'a'.b'." the segment "'." is found at 22, but "b'." follows it, so the search goes on to
        // 25, where the text ends, and the value is "a'.b". Taking only the first place would lose
        // the row for such a file name.
        std::size_t found = text.find(segment, pos);
        // The last segment ends the text or its line.
        while (last && found != std::string_view::npos && !endsHere(text.substr(found + segment.size())))
            found = text.find(segment, found + 1);
        // Two rows can start alike and part here: the row "Cannot write to the database '%1': its
        // folder '%2' cannot be written (%3)." gives up on a text that says "the file cannot be
        // written", since "': its folder '" is nowhere in it. shown has not been touched yet, so
        // the caller can try the next row with the same string.
        if (found == std::string_view::npos) return false;
        // The value may be empty: for "Could not find file ''." the segment "'." is found at pos
        // itself, the value has no characters, and the row still matches, showing the two quotes
        // with nothing between them.
        values.push_back(text.substr(pos, found - pos));
        // Moves past the segment, so no character serves for two segments and the segments have to
        // appear in the pattern's order.
        pos = found + segment.size();
    }
    // For a pattern without marks this is the only test of the end: "No current record." followed
    // by more words on the same line is not that row. For a pattern with marks, the loop has
    // already chosen a last segment that meets it or has taken the whole rest, so the test holds.
    if (!endsHere(text.substr(pos))) return false;

    // The row has matched, and only now is shown rewritten; until here a failed row leaves the
    // caller's string as it was. The clear is needed because what follows only appends.
    shown.clear();
    // Walks the translation in the way the pattern was split, copying literal text and putting a
    // value at each mark. The order is the translation's own: for "'%2' ataleko '%1' sarreran"
    // mark '2' is met first and takes values[1], then mark '1' takes values[0]. So a translator
    // can arrange the marks as the sentence needs.
    for (std::size_t from = 0;;) {
        const std::size_t mark = translated.find('%', from);
        // The same rule as for the pattern: a '%' at the very end is literal. The tail after the
        // last mark is copied here and ends the loop, so a translation without marks is copied
        // whole on the first turn, even if its pattern had marks; their values are then left out.
        if (mark == std::string_view::npos || mark + 1 >= translated.size()) {
            shown += translated.substr(from);
            break;
        }
        shown += translated.substr(from, mark - from);
        // The search does not stop at the first hit, so a character used for two marks of one
        // pattern would put both values at each place; a pattern needs a different character for
        // each mark. When no mark agrees, nothing is added and the '%' and its character are still
        // stepped over, so a misspelt mark in a translation disappears from the box instead of
        // showing.
        for (std::size_t m = 0; m < marks.size(); ++m) {
            if (marks[m] != translated[mark + 1]) continue;
            // A string of its own, because leadingText overwrites the one it is given; passing
            // shown would lose the part of the translation already built.
            std::string worded;
            // Only "%t" is looked up again. Numbered values are names, paths, counts or reasons
            // and go in as they stand, so a file that happens to be called "Overflow" keeps its
            // name. For "Error: Overflow" in Spanish, the value "Overflow" is worded and the line
            // becomes "Error: Desbordamiento: el valor es demasiado grande"; in Basque it is
            // "Errorea: Gainezkatzea: balioa handiegia da". A "%t" value that no row knows goes in
            // as raised, through the other branch.
            if (marks[m] == 't' && leadingText(std::string(values[m]), basque, worded))
                shown += worded;
            else
                shown += values[m];
        }
        from = mark + 2;
    }
    // What follows the matched text, kept as raised: nothing, or a line end with what was added
    // after it. The matched part alone is translated, so a statement quoted on the next line keeps
    // its exact words.
    shown += text.substr(pos);
    return true;
}

// `text` with its leading description in the user's language (the
// description alone or followed by ": " and details); false when it starts
// with none.
bool leadingText(const std::string& text, bool basque, std::string& shown)
{
    // The plain descriptions go first. They accept ": " and details after them, while a pattern
    // has to cover its line to the end, so "Permission denied: /tmp/x" is settled here as "Permiso
    // denegado: /tmp/x". It follows that a pattern row beginning with one of these descriptions
    // and ": " would never be reached, because this loop would already have taken its text.
    for (const RunTimeText& row : kRunTimeTexts) {
        // Either language leads to the same row. A Spanish program given text that is already
        // Spanish gets it back unchanged, and a Basque one gets the Basque wording of it. The
        // Basque field is not looked for, so a text already worded in Basque passes through as
        // unknown.
        for (std::string_view known : {row.english, row.spanish}) {
            // The comparison is by bytes, so letter case and accents have to agree: "overflow" or
            // a Spanish text written without its accents is not recognised. compare stops at the
            // end of text, so a shorter text is merely unequal.
            if (text.compare(0, known.size(), known) != 0) continue;
            // A view into text that is still read after shown has been assigned, so the two must
            // be different strings here as well.
            const std::string_view rest = std::string_view(text).substr(known.size());
            // Keeps a description from matching the start of a longer sentence: "File not found"
            // accepts nothing or ": a.txt" after it, but not " in the folder". A rest of one
            // character is not ": " either and is turned down, which is why a '\r' at the end of a
            // line has to be gone before the line gets here.
            if (!rest.empty() && rest.substr(0, 2) != ": ") continue;
            // Assigned, not appended, so whatever shown held before is dropped, as it is when
            // patternText fills it. Callers can rely on shown holding only the result when true is
            // returned.
            shown = std::string(basque ? row.basque : row.spanish);
            // The details go back with their ": " and are not looked up at this point. "Path/File
            // access error: Permission denied" leaves here as "Error de acceso a la ruta o al
            // archivo: Permission denied"; systemTexts words the reason at the end, and the ": "
            // kept before it is what lets it be recognised there.
            shown += rest;
            return true;
        }
    }
    // The first match wins, in table order and then in row order, so a narrow pattern has to stand
    // before a wide one. In kIniTexts the row 'Cannot write "%1": its lock file "%2" can be read
    // but not written' comes before 'Cannot write "%1": %2'; the other way round, the wide row
    // would take the sentence about the lock file as its reason and leave it in English. The
    // arrays differ in length and so in type, and the spans give the loop one type for them all.
    for (const std::span<const RunTimeText> table :
         {std::span<const RunTimeText>(kDatabaseTexts), std::span<const RunTimeText>(kSpanishTexts),
          std::span<const RunTimeText>(kSpanishFileTexts), std::span<const RunTimeText>(kFrameLines),
          std::span<const RunTimeText>(kIniTexts)})
        for (const RunTimeText& row : table)
            if (patternText(text, row.english, basque ? row.basque : row.spanish, basque, shown)) return true;
    // shown is untouched here, and the callers fall back on the text as raised. A system text
    // standing alone, such as "Is a directory", also ends here, because kSystemTexts is not among
    // the tables tried; runTimeTextForUser has it worded by systemTexts afterwards.
    return false;
}

// Each system error text that follows ": " or "(" (or opens the text) and
// ends a part of it (the text's end, or a blank, a full stop, a bracket, a
// quote or a line end after it) in the user's language.
std::string systemTexts(std::string text, bool basque)
{
    // Each row is searched through the whole text, as earlier rows have left it. The order counts
    // where one text begins another, since a blank is accepted as an end: if "Too many open files"
    // came before "Too many open files in system", the longer text would come out in Spanish as
    // "Demasiados archivos abiertos in system". A new row has to be placed with this in mind.
    for (const RunTimeText& row : kSystemTexts) {
        // The view refers to a string literal, not to text, so it stays valid while the
        // replacements below make text longer or shorter.
        const std::string_view translated = basque ? row.basque : row.spanish;
        // The loop has no step of its own: both branches move p forward, past the translation or
        // past the occurrence left alone, so the search ends even if a translation contained the
        // English text. p may reach the text's length, from where find simply reports nothing.
        for (std::size_t p = text.find(row.english); p != std::string::npos; p = text.find(row.english, p)) {
            // The position just after the English text, valid only until a replacement changes the
            // length.
            const std::size_t end = p + row.english.size();
            // The order of the tests protects the indexes: p == 0 is settled first, so text[p - 1]
            // is read only from 1 on, and p >= 2 keeps the unsigned p - 2 from wrapping round. p
            // == 0 means the start of the whole text, not of a line. The condition leaves names
            // alone: in "/data/File exists.txt" the words follow a '/', so the path is not
            // translated even though a full stop comes after them.
            const bool opens = p == 0 || (p >= 2 && text.compare(p - 2, 2, ": ") == 0) || text[p - 1] == '(';
            // The end of the text is tested first, so text[end] is looked at only where a
            // character stands. The ':' is in the set for chained messages: "filesystem error:
            // cannot create directory: Permission denied [/data/x]" has three known texts, two
            // ended by ':' and one by a blank, and becomes "error del sistema de archivos: no se
            // puede crear la carpeta: Permiso denegado [/data/x]" in Spanish. The separators are
            // not replaced, so each row still finds them whatever the rows before it changed.
            const bool closes = end == text.size() || std::string_view(" .,;[]()'\"\r\n:").find(text[end]) != std::string_view::npos;
            if (opens && closes) {
                text.replace(p, row.english.size(), translated);
                // Continues after the translation, not at end, which was counted for the English
                // text. "Permission denied" has 17 bytes and "Permiso denegado" 16, so with the
                // text at 10 the search goes on from 26, where 27 would skip a character. Lengths
                // are in bytes, as positions in a std::string are.
                p += translated.size();
            } else {
                // An occurrence inside a longer phrase or a name is left as it is and passed over.
                // Without this step find would return the same place again and the loop would not
                // end.
                p = end;
            }
        }
    }
    // The parameter was taken by value, so the changes were made on the function's own copy and
    // the caller's string is not affected. A text without any known part comes back as it was.
    return text;
}

} // namespace

// Sets the message language of the whole process to the C locale, in which the C library's error
// texts are the English ones that kSystemTexts looks for. In a process running with another
// message language those texts would match no row, and a Basque user could be shown them in the
// system's language. It has to run before such a text is made, and a later setlocale call that
// covers LC_MESSAGES undoes it. setlocale changes state shared by all threads, so the call belongs
// before others are started.
void raiseSystemTextsInEnglish()
{
    // Messages only: numbers, dates and character classes stay as they are.
    std::setlocale(LC_MESSAGES, "C");
}

// Expects the text as raised, once: the database and INI rows are matched in English only, so a
// text already worded in Spanish by a first call would not become Basque in a second. "Origen:
// /a/x.mdb\r\nError: Overflow" gives "Jatorria: /a/x.mdb\r\nErrorea: Gainezkatzea: balioa
// handiegia da" in Basque. text is not changed, an empty text gives an empty one, and unknown text
// comes back as it was, so any message can be passed through here.
std::string runTimeTextForUser(const std::string& text, bool basque)
{
    // Line by line: a procedure puts a raised text on a line of its own
    // after what it names (a copy's source and target, a path), or adds its
    // statement on the lines after one.
    std::string shown;
    // Runs once more after the last '\n', so "a\n" is taken as "a" and an empty line, and an empty
    // text as one empty line. This keeps the number of line ends the same as in text, apart from
    // those a translation brings itself. from may equal the text's length, which find and substr
    // both accept.
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        // A copy, so that its '\r' can be removed without touching text, which is still being
        // searched for the next line end. The '\n' is left out and added back below; a last line
        // without one runs to the end of text.
        std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // Lines may end in "\r\n". Left in place, the '\r' would stop "Overflow\r" from matching,
        // since a description accepts only ": " after it, and a mark that closes a pattern would
        // take it into its value, so that the "%t" of "Error: Overflow\r" would not be recognised
        // either. The empty test comes first because back() needs a character.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        std::string worded;
        // Each line is judged alone, so one that no row knows goes in as raised without affecting
        // its neighbours. In "No current record.\r\nSQL=SELECT 1" the first line becomes "No hay
        // ningún registro activo." in Spanish, while the statement keeps its words.
        shown += leadingText(line, basque, worded) ? worded : line;
        // Put back after the worded line, so a text with "\r\n" keeps it and one with '\n' alone
        // does not gain a '\r'.
        if (cr) shown += '\r';
        // Leaves before the '\n' is added, so a text that did not end in a line end does not get
        // one.
        if (end == std::string::npos) break;
        shown += '\n';
        from = end + 1;
    }
    // Has to come after the tables. Run first, it would turn "Invalid argument: more parameter
    // values were given than the statement has parameters." into "Argumento no válido: more
    // parameter...", and the database row would no longer match. Run last, it reaches the reasons
    // that patterns carried over: "Cannot write to the database '/d/a.db': the file cannot be
    // written (Permission denied)." has its sentence translated by the row with the reason still
    // in English, and here the reason between the brackets becomes "Permiso denegado". It also
    // reaches lines that no row knew.
    return systemTexts(std::move(shown), basque);
}

} // namespace kovel
