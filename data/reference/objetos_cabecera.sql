-- The header of a return: the properties of object CABECERA (the header the
-- declaration windows show, and the object each row of the declaration
-- list becomes) and the connection LISTA_DECLARACIONES that reads it from
-- the work database's view of the same name, one row per stored return.
--
-- The property order matters: the declaration list selects a row by its
-- 3rd, 7th, 9th, 15th and 18th properties, which are the return's key NIF,
-- EJERCICIO, MODELO, PERIODO and SECUENCIA. EJERCICIO is a text here (it
-- is a number in DECLARACION). Amounts are currency with two decimals; for
-- them NUM is the number of decimals the database text keeps.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('CABECERA',  1, 'PER_ORDEN_DESDE', 'LNG', 'ENTERO',     '0', 'N', 'N',  2, 0,  2,  2,
     'Orden del primer mes del periodo', 'Aldiko lehen hilabetearen ordena'),
    ('CABECERA',  2, 'PER_ORDEN_HASTA', 'LNG', 'ENTERO',     '0', 'N', 'N',  2, 0,  2,  2,
     'Orden del último mes del periodo', 'Aldiko azken hilabetearen ordena'),
    ('CABECERA',  3, 'NIF',             'STR', 'TEXTO',      '',  'N', 'N',  9, 0,  9,  9,
     'NIF', 'IFZ'),
    ('CABECERA',  4, 'PER_CAS',         'STR', 'TEXTO',      '',  'N', 'N', 40, 0, 40, 40,
     'Periodo', 'Aldia (gaztelaniaz)'),
    ('CABECERA',  5, 'PER_EUS',         'STR', 'TEXTO',      '',  'N', 'N', 40, 0, 40, 40,
     'Periodo (euskera)', 'Aldia'),
    ('CABECERA',  6, 'TIPO_RDO',        'STR', 'TEXTO',      '',  'N', 'N',  1, 0,  1,  1,
     'Tipo de resultado', 'Emaitza mota'),
    ('CABECERA',  7, 'EJERCICIO',       'STR', 'TEXTO',      '',  'N', 'N',  4, 0,  4,  4,
     'Ejercicio', 'Ekitaldia'),
    ('CABECERA',  8, 'RESULTADO',       'CUR', 'IMPORTE',    '0', 'N', 'S',  2, 2, 15, 15,
     'Resultado', 'Emaitza'),
    ('CABECERA',  9, 'MODELO',          'STR', 'TEXTO',      '',  'N', 'N',  3, 0,  3,  3,
     'Modelo', 'Eredua'),
    ('CABECERA', 10, 'DEVENGADO',       'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'IVA devengado', 'Sortutako BEZa'),
    ('CABECERA', 11, 'DEDUCIBLE',       'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'IVA deducible', 'BEZ kengarria'),
    ('CABECERA', 12, 'PORC',            'CUR', 'PORCENTAJE', '0', 'N', 'N',  2, 2,  5,  5,
     'Porcentaje', 'Ehunekoa'),
    ('CABECERA', 13, 'CUOTA',           'CUR', 'IMPORTE',    '0', 'N', 'S',  2, 2, 15, 15,
     'Cuota', 'Kuota'),
    ('CABECERA', 14, 'COMPENSAR',       'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'A compensar', 'Konpentsatzeko'),
    ('CABECERA', 15, 'PERIODO',         'STR', 'TEXTO',      '',  'N', 'N',  2, 0,  2,  2,
     'Código de periodo', 'Aldiaren kodea'),
    ('CABECERA', 16, 'DEVOLVER',        'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'A devolver', 'Itzultzeko'),
    ('CABECERA', 17, 'INGRESAR',        'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'A ingresar', 'Sartzeko'),
    ('CABECERA', 18, 'SECUENCIA',       'LNG', 'ENTERO',     '0', 'N', 'N',  3, 0,  3,  3,
     'Secuencia', 'Sekuentzia'),
    ('CABECERA', 19, 'TOT_DEUDA',       'CUR', 'IMPORTE',    '0', 'N', 'N',  2, 2, 15, 15,
     'Deuda total', 'Zor osoa'),
    ('CABECERA', 20, 'DESTINO',         'STR', 'TEXTO',      '-', 'N', 'N', 20, 0, 20, 20,
     'Destino de la presentación', 'Aurkezpenaren helmuga'),
    ('CABECERA', 21, 'SIT_TRIB_CAS',    'STR', 'TEXTO',      '',  'N', 'N', 40, 0, 40, 40,
     'Situación tributaria', 'Zerga-egoera (gaztelaniaz)'),
    ('CABECERA', 22, 'SIT_TRIB_EUS',    'STR', 'TEXTO',      '',  'N', 'N', 40, 0, 40, 40,
     'Situación tributaria (euskera)', 'Zerga-egoera');

-- The key of a return: DEC_NIF, EJERCICIO, MODELO, PERIODO and SECUENCIA.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'DEC_NIF',         'S', 'CABECERA', 'NIF',             'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'EJERCICIO',       'S', 'CABECERA', 'EJERCICIO',       'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'MODELO',          'S', 'CABECERA', 'MODELO',          'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PERIODO',         'S', 'CABECERA', 'PERIODO',         'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'SECUENCIA',       'S', 'CABECERA', 'SECUENCIA',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PER_CAS',         'N', 'CABECERA', 'PER_CAS',         'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PER_EUS',         'N', 'CABECERA', 'PER_EUS',         'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PER_ORDEN_DESDE', 'N', 'CABECERA', 'PER_ORDEN_DESDE', 'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PER_ORDEN_HASTA', 'N', 'CABECERA', 'PER_ORDEN_HASTA', 'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'TIPO_RDO',        'N', 'CABECERA', 'TIPO_RDO',        'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'RESULTADO',       'N', 'CABECERA', 'RESULTADO',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'DESTINO',         'N', 'CABECERA', 'DESTINO',         'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'DEVENGADO',       'N', 'CABECERA', 'DEVENGADO',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'DEDUCIBLE',       'N', 'CABECERA', 'DEDUCIBLE',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'PORC',            'N', 'CABECERA', 'PORC',            'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'CUOTA',           'N', 'CABECERA', 'CUOTA',           'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'COMPENSAR',       'N', 'CABECERA', 'COMPENSAR',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'DEVOLVER',        'N', 'CABECERA', 'DEVOLVER',        'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'INGRESAR',        'N', 'CABECERA', 'INGRESAR',        'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'TOT_DEUDA',       'N', 'CABECERA', 'TOT_DEUDA',       'NUM'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'SIT_TRIB_CAS',    'N', 'CABECERA', 'SIT_TRIB_CAS',    'TXT'),
    ('LISTA_DECLARACIONES', 'LISTA_DECLARACIONES', 'SIT_TRIB_EUS',    'N', 'CABECERA', 'SIT_TRIB_EUS',    'TXT');
