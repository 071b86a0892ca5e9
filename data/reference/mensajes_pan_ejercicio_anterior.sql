-- Messages of the first run's copy of last year's data: the previous
-- edition's database cannot be opened (8, with Retry and Cancel), copying
-- the taxpayers failed (55), copying the returns failed (56).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 8,  'No se puede abrir la base de datos del ejercicio anterior. Cierre el programa del ejercicio anterior si está en uso y pulse Reintentar.',
                'Ezin da aurreko ekitaldiko datu-basea ireki. Itxi aurreko ekitaldiko programa erabiltzen ari bada eta sakatu Berriro saiatu.'),
    ('PAN', 55, 'No se han podido recuperar los datos de los declarantes del ejercicio anterior.',
                'Ezin izan dira aurreko ekitaldiko aitortzaileen datuak berreskuratu.'),
    ('PAN', 56, 'No se han podido recuperar las declaraciones del ejercicio anterior. No se ha copiado ninguna declaración.',
                'Ezin izan dira aurreko ekitaldiko aitorpenak berreskuratu. Ez da aitorpenik kopiatu.');
