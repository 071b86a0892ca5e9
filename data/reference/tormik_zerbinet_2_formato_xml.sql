-- Sections R0, RI and RP<model> of the internet filing file, in both tables
-- (MI_FORMATO_XML and MI_FORMATO_XML_AUX, the second-half variant); RC is
-- the writer's. Our own layout, not an official format of the tax office:
--   R0       the file's header, from the first declaration: model, year,
--            period code and origin (the run's header map);
--   RI       each declaration's identification (INTERNET values);
--   RP<m>    the declaration's own values: the model's boxes (element
--            "P" + box number, from MODELO_PARTIDAS, or MODELO_PARTIDAS_AUX
--            in the second-half table where the model has rows there), for
--            322 and 353 their amounts by name (the 322's boxes of
--            DECLARACION too), the group's data, and for
--            353 the table ENTIDAD of the 53 entity rows (numbered from 2).
-- CONTADOR names the key "K_<counter>" of the declaration's print map: the
-- counter of the MI_OBJETOS property the element is taken from.
CREATE TEMP TABLE FXML (ORDEN INTEGER, TIPO_REG TEXT, NOMBRE TEXT, OBJETO TEXT, PROPIEDAD TEXT,
                        IMPRIMIBLE TEXT, TIPO_DATO TEXT, TABLA TEXT, FTO TEXT, VARIANTE TEXT);

-- R0 and RI.
INSERT INTO FXML VALUES
    (10, 'R0', 'MODELO', 'INTERNET', 'XML_MODELO', 'N', 'TXT', '', '', ''),
    (11, 'R0', 'EJERCICIO', 'INTERNET', 'XML_EJERCICIO', 'N', 'NUM', '', '', ''),
    (12, 'R0', 'PERIODO', 'INTERNET', 'XML_COD_PERIODO', 'N', 'TXT', '', '', ''),
    (13, 'R0', 'ORIGEN', 'INTERNET', 'XML_ORIGEN', 'N', 'TXT', '', '', ''),
    (100, 'RI', 'NIF', 'INTERNET', 'XML_NIF', 'N', 'TXT', '', '', ''),
    (101, 'RI', 'NOMBRE', 'INTERNET', 'XML_NOMBRE', 'N', 'TXT', '', '', ''),
    (102, 'RI', 'ELEM', 'INTERNET', 'XML_ELEM', 'N', 'TXT', '', '', ''),
    (103, 'RI', 'MODELO', 'INTERNET', 'XML_MODELO', 'N', 'TXT', '', '', ''),
    (104, 'RI', 'EJERCICIO', 'INTERNET', 'XML_EJERCICIO', 'N', 'NUM', '', '', ''),
    (105, 'RI', 'PERIODO', 'INTERNET', 'XML_COD_PERIODO', 'N', 'TXT', '', '', ''),
    (106, 'RI', 'DES_PERIODO', 'INTERNET', 'XML_PERIODO', 'N', 'TXT', '', '', ''),
    (107, 'RI', 'VERSION', 'INTERNET', 'XML_VERSION', 'N', 'TXT', '', '', ''),
    (108, 'RI', 'SELLO', 'INTERNET', 'XML_SELLO', 'N', 'TXT', '', '', ''),
    (109, 'RI', 'FORMA_PAGO', 'INTERNET', 'XML_FP_XML', 'N', 'NUM', '', '', ''),
    (110, 'RI', 'TEXTO_PAGO', 'INTERNET', 'FORMA_PAGO', 'N', 'TXT', '', '', ''),
    (111, 'RI', 'RESULTADO', 'INTERNET', 'XML_RDO_XML', 'N', 'NUM', '', '', ''),
    (112, 'RI', 'TIPO_RESULTADO', 'INTERNET', 'TIPO_RESULTADO', 'N', 'TXT', '', '', ''),
    (113, 'RI', 'IMPORTE_RESULTADO', 'INTERNET', 'RESULTADO', 'N', 'IMP', '', '', ''),
    (114, 'RI', 'IMPORTE', 'INTERNET', 'XML_IMP_TOT', 'N', 'IMP', '', '', ''),
    (115, 'RI', 'CONTACTO', 'INTERNET', 'NOMPC', 'N', 'TXT', '', '', ''),
    (116, 'RI', 'TELEFONO', 'INTERNET', 'TELEFONO', 'N', 'TXT', '', '', ''),
    (117, 'RI', 'NIF_PRESENTADOR', 'INTERNET', 'XML_NIF_PRES', 'N', 'TXT', '', '', ''),
    (118, 'RI', 'FECHA_PRESENTACION', 'INTERNET', 'XML_FEC_PRES', 'N', 'TXT', '', '', '');

-- The model's own section: its model code first, then its values.
INSERT INTO FXML
SELECT b.BASE, 'RP' || b.MODELO, 'MODELO', 'INTERNET', 'XML_MODELO', 'N', 'TXT', '', '', ''
FROM (SELECT '303' AS MODELO, 1000 AS BASE UNION ALL SELECT '310', 2000 UNION ALL SELECT '322', 3000
      UNION ALL SELECT '353', 4000 UNION ALL SELECT '390', 5000 UNION ALL SELECT '391', 6000) b;

-- Boxes of 303, 310, 390 and 391, in the box table's order; the second-half
-- table takes MODELO_PARTIDAS_AUX where the model has rows there.
INSERT INTO FXML
SELECT b.BASE + p.ORDEN, 'RP' || p.MODELO, 'P' || p.PARTIDA, o.OBJETO, o.CAMPO, 'S',
       CASE UPPER(o.TIPO) WHEN 'CUR' THEN 'IMP' WHEN 'LNG' THEN 'NUM' ELSE 'TXT' END, '', '', 'PRIMERO'
FROM MODELO_PARTIDAS p
JOIN (SELECT '303' AS MODELO, 1000 AS BASE UNION ALL SELECT '310', 2000 UNION ALL SELECT '390', 5000
      UNION ALL SELECT '391', 6000) b ON b.MODELO = p.MODELO
JOIN MI_OBJETOS o ON o.OBJETO = COALESCE(p.MI_OBJETO, p.OBJETO) AND o.CAMPO = COALESCE(p.MI_PROPIEDAD, p.PROPIEDAD);
INSERT INTO FXML
SELECT b.BASE + p.ORDEN, 'RP' || p.MODELO, 'P' || p.PARTIDA, o.OBJETO, o.CAMPO, 'S',
       CASE UPPER(o.TIPO) WHEN 'CUR' THEN 'IMP' WHEN 'LNG' THEN 'NUM' ELSE 'TXT' END, '', '', 'SEGUNDO'
FROM MODELO_PARTIDAS_AUX p
JOIN (SELECT '303' AS MODELO, 1000 AS BASE UNION ALL SELECT '310', 2000 UNION ALL SELECT '390', 5000
      UNION ALL SELECT '391', 6000) b ON b.MODELO = p.MODELO
JOIN MI_OBJETOS o ON o.OBJETO = COALESCE(p.MI_OBJETO, p.OBJETO) AND o.CAMPO = COALESCE(p.MI_PROPIEDAD, p.PROPIEDAD);
INSERT INTO FXML
SELECT ORDEN, TIPO_REG, NOMBRE, OBJETO, PROPIEDAD, IMPRIMIBLE, TIPO_DATO, TABLA, FTO, 'SEGUNDO' FROM FXML f
WHERE f.VARIANTE = 'PRIMERO'
  AND NOT EXISTS (SELECT 1 FROM MODELO_PARTIDAS_AUX a WHERE 'RP' || a.MODELO = f.TIPO_REG);

-- 322 and 353: their amounts by name, then the group's data.
INSERT INTO FXML
SELECT CASE o.OBJETO WHEN 'DEC_322' THEN 3000 ELSE 4000 END + o.ORDEN, 'RP' || SUBSTR(o.OBJETO, 5), o.CAMPO,
       o.OBJETO, o.CAMPO, 'S', 'IMP', '', '', ''
FROM MI_OBJETOS o
WHERE o.OBJETO IN ('DEC_322', 'DEC_353') AND UPPER(o.TIPO) = 'CUR' AND o.CONTADOR > 0 AND o.ORDEN < 500;
-- 322: the boxes its form shares with the 303 (accrued and deductible VAT,
-- the territory shares and their quota), which DECLARACION carries, by name
-- too, each half of 2010 with its own: a 322 goes by internet only, and
-- without them it would reach the tax office without its VAT.
INSERT INTO FXML
SELECT 3500 + p.ORDEN, 'RP322', o.CAMPO, o.OBJETO, o.CAMPO, 'S',
       CASE UPPER(o.TIPO) WHEN 'CUR' THEN 'IMP' WHEN 'LNG' THEN 'NUM' ELSE 'TXT' END, '', '', 'PRIMERO'
FROM MODELO_PARTIDAS p JOIN MI_OBJETOS o ON o.OBJETO = p.OBJETO AND o.CAMPO = p.PROPIEDAD
WHERE p.MODELO = '322' AND p.OBJETO = 'DECLARACION';
INSERT INTO FXML
SELECT 3500 + p.ORDEN, 'RP322', o.CAMPO, o.OBJETO, o.CAMPO, 'S',
       CASE UPPER(o.TIPO) WHEN 'CUR' THEN 'IMP' WHEN 'LNG' THEN 'NUM' ELSE 'TXT' END, '', '', 'SEGUNDO'
FROM MODELO_PARTIDAS_AUX p JOIN MI_OBJETOS o ON o.OBJETO = p.OBJETO AND o.CAMPO = p.PROPIEDAD
WHERE p.MODELO = '322' AND p.OBJETO = 'DECLARACION';
INSERT INTO FXML VALUES
    (3900, 'RP322', 'NUM_GRUPO', 'INTERNET', 'NUM_GRUPO', 'S', 'TXT', '', '', ''),
    (3901, 'RP322', 'PRES_DEC', 'INTERNET', 'PRES_DEC', 'S', 'TXT', '', '', ''),
    (3902, 'RP322', 'PRES_IND', 'INTERNET', 'PRES_IND', 'S', 'TXT', '', '', ''),
    (4900, 'RP353', 'NUM_GRUPO', 'INTERNET', 'NUM_GRUPO', 'S', 'TXT', '', '', ''),
    (4901, 'RP353', 'NUM_ENTIDADES', 'INTERNET', 'NUM_ENTIDADES', 'S', 'NUM', '', '', '');
-- The entity rows: the values the group class writes for one entity into
-- DEC_353's "_XML" properties before it makes the entity's print map (the
-- entity's own properties where the class's rows are not there).
INSERT INTO FXML
SELECT e.ORDEN, 'RP353', e.NOMBRE, 'DEC_353', COALESCE(x.CAMPO, e.CAMPO), 'S', e.TIPO_DATO, 'ENTIDAD', '00', ''
FROM (SELECT 4910 AS ORDEN, 'NIF_ENT' AS NOMBRE, 'NIF' AS CAMPO, 'TXT' AS TIPO_DATO
      UNION ALL SELECT 4911, 'RDO_ENT', 'RDO_322', 'IMP'
      UNION ALL SELECT 4912, 'PART_ENT', 'PARTICIP', 'NUM'
      UNION ALL SELECT 4913, 'LIQ_ENT', 'NUM_LIQ', 'TXT') e
LEFT JOIN MI_OBJETOS x ON x.OBJETO = 'DEC_353' AND x.CAMPO = e.CAMPO || '_XML';

INSERT INTO MI_FORMATO_XML (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
                            TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE)
SELECT f.ORDEN, f.TIPO_REG, f.NOMBRE, CAST(o.CONTADOR AS TEXT), '', f.OBJETO, f.PROPIEDAD, 'N', f.IMPRIMIBLE,
       f.TIPO_DATO, CAST(o.NUM AS TEXT), f.TABLA, f.FTO, 'N', 'S'
FROM FXML f JOIN MI_OBJETOS o ON o.OBJETO = f.OBJETO AND o.CAMPO = f.PROPIEDAD
WHERE f.VARIANTE IN ('', 'PRIMERO');
INSERT INTO MI_FORMATO_XML_AUX (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
                                TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE)
SELECT f.ORDEN, f.TIPO_REG, f.NOMBRE, CAST(o.CONTADOR AS TEXT), '', f.OBJETO, f.PROPIEDAD, 'N', f.IMPRIMIBLE,
       f.TIPO_DATO, CAST(o.NUM AS TEXT), f.TABLA, f.FTO, 'N', 'S'
FROM FXML f JOIN MI_OBJETOS o ON o.OBJETO = f.OBJETO AND o.CAMPO = f.PROPIEDAD
WHERE f.VARIANTE IN ('', 'SEGUNDO');
DROP TABLE FXML;
