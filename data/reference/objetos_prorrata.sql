-- A prorrata row of an annual summary 390: the properties of object
-- PRORRATA and the connection DATOS_PRORRATA that stores one row of table
-- PRORRATA of the work database, keyed by tax number, year (a text in the
-- table), sequence number and order number. MODELO and PERIODO are always
-- "390" and "0" and are not stored.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('PRORRATA',  1, 'NIF',             'STR', 'TEXTO',      '',    'N', 'N',  9, 0,  9,  9, 'NIF', 'IFZ'),
    ('PRORRATA',  2, 'EJERCICIO',       'LNG', 'ENTERO',     '0',   'N', 'N',  4, 0,  4,  4, 'Ejercicio', 'Ekitaldia'),
    ('PRORRATA',  3, 'MODELO',          'STR', 'TEXTO',      '390', 'N', 'N',  3, 0,  3,  3, 'Modelo', 'Eredua'),
    ('PRORRATA',  4, 'PERIODO',         'STR', 'TEXTO',      '0',   'N', 'N',  2, 0,  2,  2, 'Periodo', 'Aldia'),
    ('PRORRATA',  5, 'SECUENCIA',       'LNG', 'ENTERO',     '0',   'N', 'N',  3, 0,  3,  3, 'Secuencia', 'Sekuentzia'),
    ('PRORRATA',  6, 'PR_ORDEN',        'LNG', 'ENTERO',     '0',   'N', 'N',  2, 0,  2,  2, 'Número de orden', 'Ordena'),
    ('PRORRATA',  7, 'PR_CNAE',         'STR', 'TEXTO',      '',    'N', 'N',  7, 0,  7,  7, 'CNAE', 'JEZS'),
    ('PRORRATA',  8, 'PR_OBS',          'STR', 'TEXTO',      '',    'N', 'N', 30, 0, 30, 30,
     'Actividad desarrollada', 'Egindako jarduera'),
    ('PRORRATA',  9, 'PR_IM_OP',        'CUR', 'IMPORTE',    '0',   'N', 'N',  2, 2, 15, 15,
     'Importe total de operaciones', 'Eragiketen zenbateko osoa'),
    ('PRORRATA', 10, 'PR_IM_DED',       'CUR', 'IMPORTE',    '0',   'N', 'N',  2, 2, 15, 15,
     'Importe de operaciones con derecho a deducción', 'Kenkari-eskubidea duten eragiketen zenbatekoa'),
    ('PRORRATA', 11, 'PR_TIPO',         'STR', 'TEXTO',      '',    'N', 'N',  1, 0,  1,  1, 'Tipo de prorrata', 'Hainbanaketa mota'),
    ('PRORRATA', 12, 'PR_POR',          'LNG', 'ENTERO',     '0',   'N', 'N',  3, 0,  3,  3,
     'Porcentaje de prorrata', 'Hainbanaketaren ehunekoa'),
    ('PRORRATA', 13, 'PR_MARCA_EXENTA', 'STR', 'MARCA',      'N',   'N', 'N',  1, 0,  1,  1,
     'Operaciones exentas sin derecho a devolución', 'Itzulketa-eskubiderik gabeko eragiketa salbuetsiak');

INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('DATOS_PRORRATA', 'PRORRATA', 'DEC_NIF',      'S', 'PRORRATA', 'NIF',             'TXT'),
    ('DATOS_PRORRATA', 'PRORRATA', 'EJERCICIO',    'S', 'PRORRATA', 'EJERCICIO',       'TXT'),
    ('DATOS_PRORRATA', 'PRORRATA', 'SECUENCIA',    'S', 'PRORRATA', 'SECUENCIA',       'NUM'),
    ('DATOS_PRORRATA', 'PRORRATA', 'ORDEN',        'S', 'PRORRATA', 'PR_ORDEN',        'NUM'),
    ('DATOS_PRORRATA', 'PRORRATA', 'CNAE',         'N', 'PRORRATA', 'PR_CNAE',         'TXT'),
    ('DATOS_PRORRATA', 'PRORRATA', 'OBS',          'N', 'PRORRATA', 'PR_OBS',          'TXT'),
    ('DATOS_PRORRATA', 'PRORRATA', 'IMP_TOT',      'N', 'PRORRATA', 'PR_IM_OP',        'NUM'),
    ('DATOS_PRORRATA', 'PRORRATA', 'IMP_DED',      'N', 'PRORRATA', 'PR_IM_DED',       'NUM'),
    ('DATOS_PRORRATA', 'PRORRATA', 'TIPO',         'N', 'PRORRATA', 'PR_TIPO',         'TXT'),
    ('DATOS_PRORRATA', 'PRORRATA', 'PORC',         'N', 'PRORRATA', 'PR_POR',          'NUM'),
    ('DATOS_PRORRATA', 'PRORRATA', 'MARCA_EXENTA', 'N', 'PRORRATA', 'PR_MARCA_EXENTA', 'TXT');
