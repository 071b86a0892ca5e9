-- What the simplified-regime activity screens add to the model objects: the
-- mark that the taxpayer did not carry on the main activity in the period
-- (NO_ACT_PPAL, "S" when set) and the text of each heading's seasonal type
-- (DES_TEMP_n, shown beside the code ACT_TEMP_n that travels with it); and
-- the list objects of the module windows (LST_310, LST_391), one row per
-- module of a heading, read through the connections LIST_MOD_EP1-6 and
-- LISTA_MOD_EP1-5 from the work view of the same design. Their columns
-- after the amounts are the conditions of the window's query.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS)
WITH M (OBJETO, BASE) AS (VALUES ('DEC_310', 160), ('DEC_391', 210)),
     N (N) AS (VALUES (1), (2), (3), (4), (5))
SELECT OBJETO, BASE + N, 'DES_TEMP_' || N, 'STR', 'TEXTO', '', 'N', 'N', 50, 0, 50, 50,
       'Actividad de temporada ' || N || ' (descripción)', N || '. denboraldiko jarduera (deskripzioa)'
  FROM M, N
UNION ALL
SELECT OBJETO, BASE + 6, 'NO_ACT_PPAL', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
       'No ha realizado la actividad principal en el período', 'Ez du jarduera nagusia egin aldian'
  FROM M;

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('LST_310', 1, 'MODULO', 'LNG', 'ENTERO', '0', 'N', 'N', 1, 0, 1, 1, 'Nº', 'Zk.'),
    ('LST_310', 2, 'DES_CAS', 'STR', 'TEXTO', '', 'N', 'N', 60, 0, 60, 60, 'Módulo', 'Modulua'),
    ('LST_310', 3, 'DES_EUS', 'STR', 'TEXTO', '', 'N', 'N', 60, 0, 60, 60, 'Módulo', 'Modulua'),
    ('LST_310', 4, 'TABLA_CAS', 'STR', 'TEXTO', '', 'N', 'N', 40, 0, 40, 40, 'Valores de', 'Balioen aldia'),
    ('LST_310', 5, 'TABLA_EUS', 'STR', 'TEXTO', '', 'N', 'N', 40, 0, 40, 40, 'Valores de', 'Balioen aldia'),
    ('LST_310', 6, 'CORRECTOR', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1, 'I.Corr.', 'I.Zuz.'),
    ('LST_310', 7, 'VALOR', 'CUR', 'REAL', '0', 'N', 'N', 3, 3, 15, 15, 'Valor', 'Balioa'),
    ('LST_310', 8, 'PORC', 'CUR', 'PORCENTAJE', '0', 'N', 'N', 2, 2, 8, 8, 'Porcentaje', 'Ehunekoa'),
    ('LST_310', 9, 'CODIGO', 'STR', 'TEXTO', '', 'N', 'N', 4, 0, 4, 4, 'Código', 'Kodea'),
    ('LST_310', 10, 'COMISION', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1, 'Comisión', 'Komisioa'),
    ('LST_310', 11, 'EPIGRAFE', 'STR', 'CODIGO', '', 'N', 'N', 7, 0, 7, 7, 'Epígrafe', 'Epigrafea'),
    ('LST_310', 12, 'NIF', 'STR', 'TEXTO', '', 'N', 'N', 9, 0, 9, 9, 'NIF', 'IFZ'),
    ('LST_310', 13, 'PERIODO', 'STR', 'TEXTO', '', 'N', 'N', 2, 0, 2, 2, 'Período', 'Aldia'),
    ('LST_310', 14, 'EJERCICIO', 'STR', 'TEXTO', '', 'N', 'N', 4, 0, 4, 4, 'Ejercicio', 'Ekitaldia'),
    ('LST_391', 1, 'MODULO', 'LNG', 'ENTERO', '0', 'N', 'N', 1, 0, 1, 1, 'Nº', 'Zk.'),
    ('LST_391', 2, 'DES_CAS', 'STR', 'TEXTO', '', 'N', 'N', 60, 0, 60, 60, 'Módulo', 'Modulua'),
    ('LST_391', 3, 'DES_EUS', 'STR', 'TEXTO', '', 'N', 'N', 60, 0, 60, 60, 'Módulo', 'Modulua'),
    ('LST_391', 4, 'TABLA_CAS', 'STR', 'TEXTO', '', 'N', 'N', 40, 0, 40, 40, 'Valores de', 'Balioen aldia'),
    ('LST_391', 5, 'TABLA_EUS', 'STR', 'TEXTO', '', 'N', 'N', 40, 0, 40, 40, 'Valores de', 'Balioen aldia'),
    ('LST_391', 6, 'CORRECTOR', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1, 'I.Corr.', 'I.Zuz.'),
    ('LST_391', 7, 'VALOR', 'CUR', 'REAL', '0', 'N', 'N', 3, 3, 15, 15, 'Valor', 'Balioa'),
    ('LST_391', 8, 'PORC', 'CUR', 'PORCENTAJE', '0', 'N', 'N', 2, 2, 8, 8, 'Porcentaje', 'Ehunekoa'),
    ('LST_391', 9, 'CODIGO', 'STR', 'TEXTO', '', 'N', 'N', 4, 0, 4, 4, 'Código', 'Kodea'),
    ('LST_391', 10, 'EPIGRAFE', 'STR', 'CODIGO', '', 'N', 'N', 7, 0, 7, 7, 'Epígrafe', 'Epigrafea'),
    ('LST_391', 11, 'NIF', 'STR', 'TEXTO', '', 'N', 'N', 9, 0, 9, 9, 'NIF', 'IFZ'),
    ('LST_391', 12, 'EJERCICIO', 'STR', 'TEXTO', '', 'N', 'N', 4, 0, 4, 4, 'Ejercicio', 'Ekitaldia');

-- The module windows' connections: the same view for every heading number.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS)
WITH C (CONEXION, TABLA, OBJETO, N) AS (
         VALUES ('LIST_MOD_EP', 'MODULOS_EPIGRAFE_310', 'LST_310', 6),
                ('LISTA_MOD_EP', 'MODULOS_EPIGRAFE_391', 'LST_391', 5)),
     H (H) AS (VALUES (1), (2), (3), (4), (5), (6))
SELECT C.CONEXION || H.H, C.TABLA, O.CAMPO,
       CASE WHEN O.CAMPO IN ('EPIGRAFE', 'NIF', 'PERIODO', 'EJERCICIO', 'MODULO') THEN 'S' ELSE 'N' END,
       O.OBJETO, O.CAMPO, CASE WHEN O.TIPO IN ('CUR', 'LNG') THEN 'NUM' ELSE 'TXT' END
  FROM C JOIN H ON H.H <= C.N JOIN OBJETOS O ON O.OBJETO = C.OBJETO
 ORDER BY C.CONEXION, H.H, O.ORDEN;

-- The grid cells of the module windows, formatted by the list object's own
-- screen interface.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION)
SELECT OBJETO, OBJETO, CAMPO, printf('COL%02d', ORDEN), -1, 'TEXTBOX',
       CASE CAMPO WHEN 'MODULO' THEN 'NUMERO' WHEN 'VALOR' THEN 'NUMERO' WHEN 'PORC' THEN 'NUMERO_DECIMAL'
                  ELSE 'TEXTO' END, ''
  FROM OBJETOS WHERE OBJETO IN ('LST_310', 'LST_391') ORDER BY OBJETO, ORDEN;
