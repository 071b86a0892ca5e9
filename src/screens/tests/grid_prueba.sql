-- A list of the grid tests alone: the object each row becomes, the
-- connection that reads it from the table GRID_PRUEBA of a work database,
-- and the screen interface, named after the object, that formats a row (one
-- field per property; the rows of a screen arrive ordered by control name, so
-- the controls are named COL01, COL02... in property order). Amounts carry thousands points;
-- CUOTA is shorter than its amounts, so they widen its column.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('LST_GRID_PRUEBA', 1, 'NIF',       'STR', 'TEXTO',   '',  'N', 'N',  9, 0,  9,  9, 'NIF',       'IFZ'),
    ('LST_GRID_PRUEBA', 2, 'EJERCICIO', 'LNG', 'ENTERO',  '0', 'N', 'N',  4, 0,  4,  4, 'Ejercicio', 'Ekitaldia'),
    ('LST_GRID_PRUEBA', 3, 'NUMERO',    'LNG', 'ENTERO',  '0', 'N', 'N',  3, 0,  3,  3, 'Número',    'Zenbakia'),
    ('LST_GRID_PRUEBA', 4, 'NOMBRE',    'STR', 'TEXTO',   '',  'N', 'N', 12, 0, 12, 12, 'Nombre',    'Izena'),
    ('LST_GRID_PRUEBA', 5, 'IMPORTE',   'CUR', 'IMPORTE', '0', 'N', 'S', 10, 2, 10, 10, 'Importe',   'Zenbatekoa'),
    ('LST_GRID_PRUEBA', 6, 'CUOTA',     'CUR', 'IMPORTE', '0', 'N', 'S',  6, 2,  6,  6, 'Cuota',     'Kuota'),
    ('LST_GRID_PRUEBA', 7, 'OCULTO',    'STR', 'TEXTO',   '',  'N', 'N',  6, 0,  6,  6, 'Oculto',    'Ezkutukoa');

INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'NIF',       'S', 'LST_GRID_PRUEBA', 'NIF',       'TXT'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'EJERCICIO', 'N', 'LST_GRID_PRUEBA', 'EJERCICIO', 'NUM'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'NUMERO',    'N', 'LST_GRID_PRUEBA', 'NUMERO',    'NUM'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'NOMBRE',    'N', 'LST_GRID_PRUEBA', 'NOMBRE',    'TXT'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'IMPORTE',   'N', 'LST_GRID_PRUEBA', 'IMPORTE',   'NUM'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'CUOTA',     'N', 'LST_GRID_PRUEBA', 'CUOTA',     'NUM'),
    ('LIST_GRID_PRUEBA', 'GRID_PRUEBA', 'OCULTO',    'N', 'LST_GRID_PRUEBA', 'OCULTO',    'TXT');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'NIF',       'COL01',        -1, 'TEXTBOX', 'TEXTO_NIF', ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'EJERCICIO', 'COL02',        -1, 'TEXTBOX', 'NUMERO',    ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'NUMERO',    'COL03',        -1, 'TEXTBOX', 'NUMERO',    ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'NOMBRE',    'COL04',        -1, 'TEXTBOX', 'TEXTO',     ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'IMPORTE',   'COL05',        -1, 'TEXTBOX', 'IMPORTE',   ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'CUOTA',     'COL06',        -1, 'TEXTBOX', 'IMPORTE',   ''),
    ('LST_GRID_PRUEBA', 'LST_GRID_PRUEBA', 'OCULTO',    'COL07',        -1, 'TEXTBOX', 'TEXTO',     '');
