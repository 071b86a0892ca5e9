-- Messages of the internet filing file: the check that the declarations
-- belong in one file (110, 109, 108; 005 is the run's) and the failures of
-- its generation (105, 106, 112, 107). Each is followed by a suffix that the
-- run adds (the NIF, the model) or by nothing.
INSERT INTO MI_MENSAJES (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
    ('105', 'GRV', 'El fichero de Internet no admite más de 100 declaraciones. Presente las declaraciones en varios ficheros.',
                   'Interneteko fitxategiak ez du 100 aitorpen baino gehiago onartzen. Aurkeztu aitorpenak hainbat fitxategitan.'),
    ('106', 'GRV', 'El fichero de Internet supera el tamaño máximo admitido (2.000.000 bytes). Presente las declaraciones en varios ficheros.',
                   'Interneteko fitxategiak onartutako gehieneko tamaina (2.000.000 byte) gainditzen du. Aurkeztu aitorpenak hainbat fitxategitan.'),
    ('107', 'GRV', 'No se ha podido generar el fichero de Internet.',
                   'Ezin izan da Interneteko fitxategia sortu.'),
    ('108', 'GRV', 'Todas las declaraciones del fichero de Internet deben ser del mismo ejercicio. Modelo:',
                   'Interneteko fitxategiko aitorpen guztiek ekitaldi berekoak izan behar dute. Eredua:'),
    ('109', 'GRV', 'Todas las declaraciones del fichero de Internet deben ser del mismo periodo.',
                   'Interneteko fitxategiko aitorpen guztiek aldi berekoak izan behar dute.'),
    ('110', 'GRV', 'El fichero de Internet no puede contener dos declaraciones del mismo declarante. NIF:',
                   'Interneteko fitxategiak ezin ditu aitortzaile beraren bi aitorpen izan. IFZ:'),
    ('112', 'GRV', 'No se han podido añadir los impresos de todas las declaraciones al fichero de Internet.',
                   'Ezin izan dira aitorpen guztien inprimakiak Interneteko fitxategiari gehitu.');
