-- Texts of the data file the filing writes for the print module and of the
-- check of the error file it writes back (object FIC). Each names, after
-- the text, what it concerns: the record and field (with the character
-- and its place), the box, the record type or the file.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('FIC', 1,
     'La declaración no se ha escrito en el fichero de datos: contiene un carácter que el fichero no admite. Registro, campo, carácter y posición:',
     'Aitorpena ez da datu-fitxategian idatzi: fitxategiak onartzen ez duen karaktere bat du. Erregistroa, eremua, karakterea eta posizioa:'),
    ('FIC', 2,
     'La declaración no se ha escrito en el fichero de datos: el fichero lleva los porcentajes con tres decimales y esta casilla tiene un cuarto decimal distinto de cero. Casilla:',
     'Aitorpena ez da datu-fitxategian idatzi: fitxategiak hiru hamartarrekin darama ehunekoak, eta lauki honek zero ez den laugarren hamartar bat du. Laukia:'),
    ('FIC', 3,
     'La declaración no se ha escrito en el fichero de datos: no se ha podido formar uno de sus registros. Registro:',
     'Aitorpena ez da datu-fitxategian idatzi: ezin izan da bere erregistroetako bat osatu. Erregistroa:'),
    ('FIC', 4,
     'No se ha podido leer el fichero de errores del módulo de impresión: la presentación se trata como si tuviera errores graves. Fichero:',
     'Ezin izan da inprimatze-moduluaren errore-fitxategia irakurri: aurkezpena errore larriak balitu bezala tratatzen da. Fitxategia:'),
    ('FIC', 5,
     'Este paso de la presentación todavía no está disponible; no se ha presentado ninguna declaración. Paso:',
     'Aurkezpenaren urrats hau oraindik ez dago erabilgarri; ez da aitorpenik aurkeztu. Urratsa:'),
    ('FIC', 6,
     'No se ha podido escribir el fichero de parámetros del módulo de impresión; el módulo no se ha iniciado y no se ha presentado ninguna declaración. Claves:',
     'Ezin izan da inprimatze-moduluaren parametro-fitxategia idatzi; modulua ez da abiarazi eta ez da aitorpenik aurkeztu. Gakoak:'),
    ('FIC', 7,
     'No se ha pedido ninguna copia para imprimir; no se ha presentado ninguna declaración.',
     'Ez da inprimatzeko kopiarik eskatu; ez da aitorpenik aurkeztu.'),
    ('FIC', 8,
     'No se ha indicado el fichero para Internet; no se ha presentado ninguna declaración.',
     'Ez da Interneterako fitxategia adierazi; ez da aitorpenik aurkeztu.');
