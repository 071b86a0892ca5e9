-- The connections that store a return in the work database, one column per
-- property of the return's objects (runs after every object definition):
--
--   DEC_COMUN          DECLARACION (and the key) -> DECLARACIONES
--   DEC_303 ... 391    the model object           -> table of the same name
--   DEC_390_C, _391_C  further columns of that same row (additional
--                      information of the 390, the user quotas of the 391)
--   LIBROS_FACTURAS    FACTURAS                   -> LIBROS_FACTURAS
--   ENTIDAD_353        the entity rows of a group return, read as a list
--   DATOS_ENTIDAD_353  one entity row            -> DEC_353_ENTIDADES
--
-- Every table is keyed by DEC_NIF (the taxpayer's NIF), MODELO, EJERCICIO
-- (a text), PERIODO and SECUENCIA. A column has the property's name except
-- where the carry-over reads a column by its own name: DECLARACIONES
-- CUOTA_COM holds CUOTA_COMP and ST_GE holds ST_GRANEMP; DEC_353 COMPENSAR
-- holds the amount carried in (COMP_ANTERIOR) and A_COMPENSAR its own;
-- DEC_310 COMP_ANT holds CUOTA_COMPENSAR; DEC_391 CUOTA_COMP holds
-- CUOTA_COMP_EJ_AN_ANT. DECLARACION's PIE_PAG is not stored: the filing
-- writes it afresh whenever the account goes on the form; nor are the
-- values a filing run sets for the print module alone (language, program
-- mark, signature, debt and deferral marks).

CREATE TEMP TABLE TMP_CONEXIONES_DEC (CONEXION TEXT, TABLA TEXT, OBJETO TEXT, FILTRO TEXT);
INSERT INTO TMP_CONEXIONES_DEC VALUES
    ('DEC_COMUN',         'DECLARACIONES',     'DECLARACION', 'TODO'),
    ('DEC_303',           'DEC_303',           'DEC_303',     'TODO'),
    ('DEC_310',           'DEC_310',           'DEC_310',     'TODO'),
    ('DEC_322',           'DEC_322',           'DEC_322',     'TODO'),
    ('DEC_353',           'DEC_353',           'DEC_353',     'TODO'),
    ('DEC_390',           'DEC_390',           'DEC_390',     'SIN_IA'),
    ('DEC_390_C',         'DEC_390',           'DEC_390',     'IA'),
    ('DEC_391',           'DEC_391',           'DEC_391',     'SIN_USU'),
    ('DEC_391_C',         'DEC_391',           'DEC_391',     'USU'),
    ('LIBROS_FACTURAS',   'LIBROS_FACTURAS',   'FACTURAS',    'TODO'),
    ('ENTIDAD_353',       'DEC_353_ENTIDADES', 'ENTIDAD_353', 'TODO'),
    ('DATOS_ENTIDAD_353', 'DEC_353_ENTIDADES', 'ENTIDAD_353', 'TODO');

-- The key of the return.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS)
SELECT C.CONEXION, C.TABLA, K.CAMPO, 'S', K.OBJETO, K.PROPIEDAD, K.TIPO_BAS
FROM TMP_CONEXIONES_DEC C,
     (SELECT 1 AS N, 'DEC_NIF' AS CAMPO, 'DECLARANTE' AS OBJETO, 'NIF' AS PROPIEDAD, 'TXT' AS TIPO_BAS
      UNION ALL SELECT 2, 'MODELO', 'DECLARACION', 'MODELO', 'TXT'
      UNION ALL SELECT 3, 'EJERCICIO', 'DECLARACION', 'EJERCICIO', 'TXT'
      UNION ALL SELECT 4, 'PERIODO', 'DECLARACION', 'PERIODO', 'TXT'
      UNION ALL SELECT 5, 'SECUENCIA', 'DECLARACION', 'SECUENCIA', 'NUM') K
ORDER BY C.ROWID, K.N;

-- One entity row is addressed by the entity's NIF too.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('DATOS_ENTIDAD_353', 'DEC_353_ENTIDADES', 'NIF', 'S', 'ENTIDAD_353', 'NIF', 'TXT'),
    ('ENTIDAD_353',       'DEC_353_ENTIDADES', 'NIF', 'N', 'ENTIDAD_353', 'NIF', 'TXT');

-- Every other property, in definition order.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS)
SELECT C.CONEXION, C.TABLA,
       CASE O.OBJETO || '.' || O.CAMPO
           WHEN 'DECLARACION.CUOTA_COMP' THEN 'CUOTA_COM'
           WHEN 'DECLARACION.ST_GRANEMP' THEN 'ST_GE'
           WHEN 'DEC_353.COMP_ANTERIOR' THEN 'COMPENSAR'
           WHEN 'DEC_353.COMPENSAR' THEN 'A_COMPENSAR'
           WHEN 'DEC_310.CUOTA_COMPENSAR' THEN 'COMP_ANT'
           WHEN 'DEC_391.CUOTA_COMP_EJ_AN_ANT' THEN 'CUOTA_COMP'
           ELSE O.CAMPO END,
       'N', O.OBJETO, O.CAMPO,
       CASE O.TIPO WHEN 'STR' THEN 'TXT' ELSE 'NUM' END
FROM TMP_CONEXIONES_DEC C JOIN OBJETOS O ON O.OBJETO = C.OBJETO
WHERE NOT (O.OBJETO = 'DECLARACION' AND O.CAMPO IN ('MODELO', 'EJERCICIO', 'PERIODO', 'SECUENCIA', 'PIE_PAG',
                                                    'IDIOMA', 'MARCA_FACT', 'FIRMA_LOC', 'FIRMA_DIA', 'FIRMA_MES',
                                                    'FIRMA_ANO', 'REC_DEUDA', 'SOL_APLAZ'))
  AND NOT (O.OBJETO = 'ENTIDAD_353' AND O.CAMPO = 'NIF')
  AND (C.FILTRO = 'TODO'
       OR (C.FILTRO = 'IA' AND substr(O.CAMPO, 1, 3) = 'IA_')
       OR (C.FILTRO = 'SIN_IA' AND substr(O.CAMPO, 1, 3) <> 'IA_')
       OR (C.FILTRO = 'USU' AND substr(O.CAMPO, 1, 4) = 'USU_')
       OR (C.FILTRO = 'SIN_USU' AND substr(O.CAMPO, 1, 4) <> 'USU_'))
ORDER BY C.ROWID, O.ORDEN;

DROP TABLE TMP_CONEXIONES_DEC;
