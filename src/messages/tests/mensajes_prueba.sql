-- Message rows of the message-manager tests, run after the sources of
-- data/reference: the tests fix their own objects and texts, so the table
-- is emptied first. LOTE holds 501 messages, one more than the store of
-- recently read texts keeps; DOBLE holds one code twice.
DELETE FROM MENSAJES;

INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CON', 1, '  Aceptar  ', '  Onartu  '),
    ('CON', 2, 'Cancelar', 'Utzi'),
    ('CON', 1234567, 'Código largo', 'Kode luzea'),
    ('CON', -5, 'Código negativo', 'Kode negatiboa'),
    ('PAN', 7, 'Seleccione una declaración', 'Aukeratu aitorpen bat'),
    ('PAN', 67, ' Los datos se han guardado ', ' Datuak gorde dira '),
    ('INF', 0, 'Información', 'Informazioa'),
    ('DOBLE', 5, 'Primero', 'Lehena'),
    ('DOBLE', 5, 'Segundo', 'Bigarrena'),
    ('NULOS', 1, 'Sin euskera', NULL);

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 501)
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS)
SELECT 'LOTE', i, 'Texto ' || i, 'Testua ' || i FROM n;
