-- The descriptions of the agricultural activities of a 310 or 391 return,
-- in the user's language, which the VAT engine writes when it finds the
-- activity's heading.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DECLARACION', 70, 'ACTIVIDAD_1', 'STR', 'TEXTO', '', 'N', 'N', 100, 0, 100, 100,
     'Descripción de la actividad agrícola 1', '1. nekazaritza-jardueraren deskribapena'),
    ('DECLARACION', 71, 'ACTIVIDAD_2', 'STR', 'TEXTO', '', 'N', 'N', 100, 0, 100, 100,
     'Descripción de la actividad agrícola 2', '2. nekazaritza-jardueraren deskribapena'),
    ('DECLARACION', 72, 'ACTIVIDAD_3', 'STR', 'TEXTO', '', 'N', 'N', 100, 0, 100, 100,
     'Descripción de la actividad agrícola 3', '3. nekazaritza-jardueraren deskribapena');
