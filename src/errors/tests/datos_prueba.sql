-- Definition rows of the error-library tests, run after the sources of
-- data/reference: the tests fix their own codes, objects and fields, so the
-- three tables are emptied first and whatever the shipped rows hold does not
-- change what the tests expect.
DELETE FROM LISTA_ERRORES;
DELETE FROM MAESTRO_OBJETOS;
DELETE FROM OBJETOS;

INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
    (1001, 'El NIF no es correcto', 'IFZ ez da zuzena', 'GRAVE', 5),
    (1002, 'Debe consignar el nombre', 'Izena adierazi behar da', 'GRAVE', 1),
    (1003, 'La declaración no está completa', 'Aitorpena ez dago osorik', 'GRAVE', 3),
    (2001, 'El resultado es cero', 'Emaitza zero da', 'AVISO', 10),
    (2002, 'Compruebe la cuota devengada', 'Egiaztatu sortutako kuota', 'AVISO', 2),
    (3001, 'Se ha aplicado la prorrata', 'Hainbanaketa aplikatu da', 'MENSAJE', 20);

INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('DECLARANTE', 'Declarante', 'Aitorlea', 10),
    ('DEC_303', 'Modelo 303', '303 eredua', 20),
    ('DEC_390', 'Modelo 390', '390 eredua', 30);

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS) VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF', 'IFZ'),
    ('DECLARANTE', 2, 'NOMBRE', 'Nombre', 'Izena'),
    ('DEC_303', 1, 'BASE_IMP', 'Base imponible', 'Zerga-oinarria'),
    ('DEC_303', 2, 'CUOTA_DEV', 'Cuota devengada', 'Sortutako kuota'),
    ('DEC_303', 3, 'RESULTADO', 'Resultado', 'Emaitza');
