-- Texts of the taxpayer register: the taxpayer list and its commands, the
-- taxpayer and tax-number windows and the prorrata windows (objects "PAN",
-- "CLS" and "VAL"), and the repeated prorrata row of the error lists.
-- Error 112 is a warning: a stored row accepted again unchanged finds
-- itself, and as a serious error it could never be accepted again.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 3,
     'Se borrará el declarante y todas sus declaraciones. ¿Desea continuar?',
     'Aitortzailea eta haren aitorpen guztiak ezabatuko dira. Jarraitu nahi duzu?'),
    ('PAN', 4,
     '¿Desea borrar la prorrata?',
     'Hainbanaketa ezabatu nahi duzu?'),
    ('PAN', 6,
     'Otro usuario está trabajando con el programa. Esta operación necesita que nadie más lo tenga abierto.',
     'Beste erabiltzaile bat programarekin ari da. Eragiketa honetarako inork ez du programa irekita izan behar.'),
    ('PAN', 7,
     'Otro usuario tiene abierto este declarante. Inténtelo más tarde.',
     'Beste erabiltzaile batek aitortzaile hau irekita du. Saiatu geroago.'),
    ('PAN', 59,
     'La actividad principal no es del régimen simplificado. ¿Desea escoger una actividad del régimen simplificado?',
     'Jarduera nagusia ez da araubide erraztukoa. Araubide erraztuko jarduera bat aukeratu nahi duzu?'),
    ('PAN', 62, 'Epígrafes de la sección', 'Atalaren epigrafeak'),
    ('PAN', 63, 'Epígrafes del régimen simplificado', 'Araubide erraztuaren epigrafeak'),
    ('PAN', 64, 'Secciones', 'Atalak'),
    ('PAN', 74, 'Nº de declarantes:', 'Aitortzaile kopurua:'),
    ('CLS', 4,
     'Ya existe un declarante con ese NIF.',
     'Badago IFZ hori duen aitortzaile bat.'),
    ('CLS', 5,
     'El declarante ya no existe: otro usuario lo ha borrado o le ha cambiado el NIF. Se vuelve a cargar la lista.',
     'Aitortzailea ez dago jada: beste erabiltzaile batek ezabatu du edo IFZa aldatu dio. Zerrenda berriro kargatzen da.'),
    ('CLS', 6,
     'Ya existe una prorrata con ese número de orden en esta declaración. No se ha grabado la prorrata.',
     'Aitorpen honetan badago ordena-zenbaki hori duen hainbanaketa bat. Hainbanaketa ez da grabatu.'),
    ('VAL', 7, 'El NIF no es correcto.', 'IFZ ez da zuzena.'),
    ('VAL', 18,
     'En el régimen simplificado el NIF debe ser de una persona física, de una comunidad de bienes o de una asociación.',
     'Araubide erraztuan IFZak pertsona fisiko batena, ondasun-erkidego batena edo elkarte batena izan behar du.');

INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
    (112, 'Ya existe una prorrata con los mismos datos en esta declaración.',
          'Aitorpen honetan badago datu berak dituen hainbanaketa bat.', 'AVISO', 112);

-- A prorrata row is an object of its own in the error lists of its window.
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('PRORRATA', 'Prorrata', 'Hainbanaketa', 20);
