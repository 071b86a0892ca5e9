-- Messages of the print module's run: the opening and closing entries of
-- the error file, the closing entries of each declaration, the step texts of
-- the progress window and the run's own serious errors. "716" closes a run
-- that failed or was cancelled and is a serious error, so that the main
-- program never stamps the returns of such a run. "120" is a document the
-- printer could not make (its PDF file, or the printer's job), followed by
-- the file or printer and one of the reasons "122" to "126". "149" is followed at once
-- by the declaration's number (texts are trimmed when read). "050" heads a
-- fault of a declaration's records; an empty data file is such a fault: its
-- entry is "050" with the text of "051" (the first record must be an R01).
INSERT INTO MI_MENSAJES (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
    ('005', 'GRV', 'El módulo de impresión no trata el modelo de esta declaración.',
                   'Inprimatze-moduluak ez du aitorpen honen eredua tratatzen.'),
    ('050', 'GRV', 'Error en los registros de la declaración:',
                   'Errorea aitorpenaren erregistroetan:'),
    ('094', 'MEN', 'Inicio del proceso del fichero de datos:',
                   'Datu-fitxategiaren prozesuaren hasiera:'),
    ('098', 'MEN', 'Declaración procesada correctamente.',
                   'Aitorpena behar bezala prozesatu da.'),
    ('099', 'MEN', 'La declaración no se ha procesado.',
                   'Aitorpena ez da prozesatu.'),
    ('111', 'MEN', 'El usuario ha cancelado el proceso durante esta declaración.',
                   'Erabiltzaileak prozesua bertan behera utzi du aitorpen honetan.'),
    ('113', 'MEN', 'Generando el fichero de presentación por Internet ...',
                   'Interneteko aurkezpen-fitxategia sortzen ...'),
    ('114', 'MEN', 'Proceso cancelado por el usuario.',
                   'Erabiltzaileak prozesua bertan behera utzi du.'),
    ('116', 'MEN', 'Comprobando las condiciones de los registros ...',
                   'Erregistroen baldintzak egiaztatzen ...'),
    ('117', 'MEN', 'Cargando la declaración ...',
                   'Aitorpena kargatzen ...'),
    ('118', 'MEN', 'Validando la declaración ...',
                   'Aitorpena balioztatzen ...'),
    ('119', 'MEN', 'Generando el fichero de códigos de barras ...',
                   'Barra-kodeen fitxategia sortzen ...'),
    ('120', 'GRV', 'No se ha podido imprimir el documento; no se ha presentado nada de él:',
                   'Ezin izan da dokumentua inprimatu; ez da ezer aurkeztu:'),
    ('121', 'MEN', 'Imprimiendo la declaración ...',
                   'Aitorpena inprimatzen ...'),
    ('122', 'MEN', 'no se puede escribir ahí (falta permiso o es de solo lectura).',
                   'ezin da hor idatzi (baimenik ez dago edo irakurtzeko soilik da).'),
    ('123', 'MEN', 'no queda espacio en el disco.',
                   'ez dago lekurik diskoan.'),
    ('125', 'MEN', 'la carpeta no existe y no se puede crear.',
                   'karpeta ez dago eta ezin da sortu.'),
    ('126', 'MEN', 'la impresora no ha aceptado el documento.',
                   'inprimagailuak ez du dokumentua onartu.'),
    ('149', 'MEN', 'Declaración nº',
                   'Aitorpena, zk.'),
    ('150', 'MEN', 'Comprobando el formato de los registros ...',
                   'Erregistroen formatua egiaztatzen ...'),
    ('156', 'MEN', 'Añadiendo la declaración al fichero de Internet ...',
                   'Aitorpena Interneteko fitxategiari gehitzen ...'),
    ('184', 'GRV', 'El modelo de la declaración no coincide con la extensión del fichero de Internet. Modelo:',
                   'Aitorpenaren eredua ez dator bat Interneteko fitxategiaren luzapenarekin. Eredua:'),
    ('229', 'MEN', '¿Desea cancelar el proceso?',
                   'Prozesua bertan behera utzi nahi duzu?'),
    ('378', 'GRV', 'El importe a ingresar supera el máximo admitido en la presentación por Internet.',
                   'Ordaindu beharreko zenbatekoak Interneteko aurkezpenean onartzen den gehienekoa gainditzen du.'),
    ('715', 'MEN', 'Fin del proceso: todas las declaraciones se han procesado correctamente.',
                   'Prozesuaren amaiera: aitorpen guztiak behar bezala prozesatu dira.'),
    ('716', 'GRV', 'Fin del proceso: el proceso no ha terminado correctamente.',
                   'Prozesuaren amaiera: prozesua ez da behar bezala amaitu.');

-- "051" is also the record checks' own message: added here only where their
-- rows have not added it.
INSERT INTO MI_MENSAJES (CODIGO, TIPO, DES_CAS, DES_EUS)
    SELECT '051', 'GRV', 'El primer registro de la declaración debe ser un R01.',
           'Aitorpenaren lehen erregistroak R01 motakoa izan behar du.'
    WHERE NOT EXISTS (SELECT 1 FROM MI_MENSAJES WHERE CODIGO = '051' AND TIPO = 'GRV');
