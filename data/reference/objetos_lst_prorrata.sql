-- The prorrata rows of a return as the prorrata list shows them: object
-- LST_PRORRATA, read through the connection LIST_PRORRATA from table
-- PRORRATA of the work database, and its row interface (one field a
-- property, the controls named in property order). The list reselects a
-- row by the properties at positions 2, 3, 7 and 9: tax number, year, order
-- number and sequence number; the key columns are hidden in the grid.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('LST_PRORRATA',  1, 'CNAE',      'STR', 'TEXTO',   '',  'N', 'N',  7, 0,  7,  7, 'CNAE', 'EJSN'),
    ('LST_PRORRATA',  2, 'NIF',       'STR', 'TEXTO',   '',  'N', 'N',  9, 0,  9,  9, 'NIF', 'IFZ'),
    ('LST_PRORRATA',  3, 'EJERCICIO', 'LNG', 'ENTERO',  '0', 'N', 'N',  4, 0,  4,  4, 'Ejercicio', 'Ekitaldia'),
    ('LST_PRORRATA',  4, 'OBS',       'STR', 'TEXTO',   '',  'N', 'N', 30, 0, 30, 30, 'Actividad desarrollada', 'Egindako jarduera'),
    ('LST_PRORRATA',  5, 'IMP_TOT',   'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2, 15, 15, 'Importe total', 'Zenbateko osoa'),
    ('LST_PRORRATA',  6, 'IMP_DED',   'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2, 15, 15, 'Deducible', 'Kengarria'),
    ('LST_PRORRATA',  7, 'ORDEN',     'LNG', 'ENTERO',  '0', 'N', 'N',  2, 0,  2,  2, 'Nº', 'Zk.'),
    ('LST_PRORRATA',  8, 'TIPO',      'STR', 'TEXTO',   '',  'N', 'N',  1, 0,  1,  1, 'Tipo', 'Mota'),
    ('LST_PRORRATA',  9, 'SECUENCIA', 'LNG', 'ENTERO',  '0', 'N', 'N',  3, 0,  3,  3, 'Secuencia', 'Sekuentzia'),
    ('LST_PRORRATA', 10, 'PORC',      'LNG', 'ENTERO',  '0', 'N', 'N',  3, 0,  3,  3, '%', '%');

INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('LIST_PRORRATA', 'PRORRATA', 'CNAE',      'N', 'LST_PRORRATA', 'CNAE',      'TXT'),
    ('LIST_PRORRATA', 'PRORRATA', 'DEC_NIF',   'S', 'LST_PRORRATA', 'NIF',       'TXT'),
    ('LIST_PRORRATA', 'PRORRATA', 'EJERCICIO', 'S', 'LST_PRORRATA', 'EJERCICIO', 'TXT'),
    ('LIST_PRORRATA', 'PRORRATA', 'OBS',       'N', 'LST_PRORRATA', 'OBS',       'TXT'),
    ('LIST_PRORRATA', 'PRORRATA', 'IMP_TOT',   'N', 'LST_PRORRATA', 'IMP_TOT',   'NUM'),
    ('LIST_PRORRATA', 'PRORRATA', 'IMP_DED',   'N', 'LST_PRORRATA', 'IMP_DED',   'NUM'),
    ('LIST_PRORRATA', 'PRORRATA', 'ORDEN',     'S', 'LST_PRORRATA', 'ORDEN',     'NUM'),
    ('LIST_PRORRATA', 'PRORRATA', 'TIPO',      'N', 'LST_PRORRATA', 'TIPO',      'TXT'),
    ('LIST_PRORRATA', 'PRORRATA', 'SECUENCIA', 'S', 'LST_PRORRATA', 'SECUENCIA', 'NUM'),
    ('LIST_PRORRATA', 'PRORRATA', 'PORC',      'N', 'LST_PRORRATA', 'PORC',      'NUM');
