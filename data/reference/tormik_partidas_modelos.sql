-- The box tables of models 310, 322, 353 and 391: every box their forms number,
-- with the property that carries it, so that the main program writes a box
-- record for each of them and the print module reads it back into the same
-- property, and no box record of these models is ever looked up in the
-- shared box numbers of the definitions (a 322 box 5118 would otherwise land
-- in a 391 amount). A box the form shows without a number has no row.
--
-- The print module's definitions (MI_OBJETOS) number the model's own boxes
-- too, so that a finding can name a box: PARTIDA is a base plus the box on
-- the form, the bases keeping the numbers of the six models apart in the
-- one index the definitions build:
--   310  4000 + box on the older form (a property the newer form numbers
--        otherwise keeps the older number);
--   391  5000 + box (its amounts were numbered first; its rows are made
--        here from those numbers, so the two cannot differ);
--   322  6000 + box, or 7000 + box for a property of the 8/18 % forms of the
--        second half of 2010 alone (the same box, another property);
--   353  8000 + box (the total debt is box 13 on the older form and box 21
--        on the newer one: it keeps the older number).
-- The properties of DECLARACION that 322 shares with 303 keep PARTIDA 0:
-- their boxes differ between the two forms, and the tables map them.
-- This file runs after the print module's definitions (tormik_objetos*.sql)
-- and before the outputs and the internet file, which read the tables.

-- ---------------------------------------------------------------------------
-- 322: accrued VAT 07-33, deductible VAT 34-40 and 55, other data 41-44,
-- result 49-52 and 60, additional information 70-123. MODELO_PARTIDAS holds
-- the 4/7/16 % forms, MODELO_PARTIDAS_AUX the 4/8/18 % ones. Box 123, the
-- applied prorrata the screen shows as a whole number, travels as the
-- stored percentage POR_PRORR that the screen keeps in step with it and
-- that the print module's prorrata checks read.
CREATE TEMP TABLE CASILLAS_322 (CASILLA INTEGER, TIPO TEXT, OBJETO TEXT, PRIMERA TEXT, SEGUNDA TEXT);
INSERT INTO CASILLAS_322 VALUES
    (7, 'IMPORTE', 'DEC_322', 'OI_BI4', 'OI_BI4'),
    (8, 'IMPORTE', 'DEC_322', 'OI_CT4', 'OI_CT4'),
    (9, 'IMPORTE', 'DEC_322', 'OI_BI7', 'OI_BI8'),
    (10, 'IMPORTE', 'DEC_322', 'OI_CT7', 'OI_CT8'),
    (11, 'IMPORTE', 'DEC_322', 'OI_BI16', 'OI_BI18'),
    (12, 'IMPORTE', 'DEC_322', 'OI_CT16', 'OI_CT18'),
    (13, 'IMPORTE', 'DECLARACION', 'RG_BI4', 'RG_BI4'),
    (14, 'IMPORTE', 'DECLARACION', 'RG_CT4', 'RG_CT4'),
    (15, 'IMPORTE', 'DECLARACION', 'RG_BI7', 'RG_BI8'),
    (16, 'IMPORTE', 'DECLARACION', 'RG_CT7', 'RG_CT8'),
    (17, 'IMPORTE', 'DECLARACION', 'RG_BI16', 'RG_BI18'),
    (18, 'IMPORTE', 'DECLARACION', 'RG_CT16', 'RG_CT18'),
    (19, 'IMPORTE', 'DECLARACION', 'RE_BI05', 'RE_BI05'),
    (20, 'IMPORTE', 'DECLARACION', 'RE_CT05', 'RE_CT05'),
    (21, 'IMPORTE', 'DECLARACION', 'RE_BI1', 'RE_BI1'),
    (22, 'IMPORTE', 'DECLARACION', 'RE_CT1', 'RE_CT1'),
    (23, 'IMPORTE', 'DECLARACION', 'RE_BI4', 'RE_BI4'),
    (24, 'IMPORTE', 'DECLARACION', 'RE_CT4', 'RE_CT4'),
    (25, 'IMPORTE', 'DECLARACION', 'RE_BI175', 'RE_BI175'),
    (26, 'IMPORTE', 'DECLARACION', 'RE_CT175', 'RE_CT175'),
    (27, 'IMPORTE', 'DECLARACION', 'AI_BI', 'AI_BI'),
    (28, 'IMPORTE', 'DECLARACION', 'AI_CT', 'AI_CT'),
    (29, 'IMPORTE', 'DECLARACION', 'ISP_BI', 'ISP_BI'),
    (30, 'IMPORTE', 'DECLARACION', 'ISP_CT', 'ISP_CT'),
    (31, 'IMPORTE', 'DECLARACION', 'MBC_BI', 'MBC_BI'),
    (32, 'IMPORTE', 'DECLARACION', 'MBC_CT', 'MBC_CT'),
    (33, 'IMPORTE', 'DECLARACION', 'TOT_CT', 'TOT_CT'),
    (34, 'IMPORTE', 'DEC_322', 'ID_OGRP', 'ID_OGRP'),
    (35, 'IMPORTE', 'DECLARACION', 'ID_OI', 'ID_OI'),
    (36, 'IMPORTE', 'DECLARACION', 'ID_IM', 'ID_IM'),
    (37, 'IMPORTE', 'DECLARACION', 'ID_AI', 'ID_AI'),
    (38, 'IMPORTE', 'DECLARACION', 'ID_RE', 'ID_RE'),
    (39, 'IMPORTE', 'DECLARACION', 'ID_RI', 'ID_RI'),
    (40, 'IMPORTE', 'DECLARACION', 'ID_TOT', 'ID_TOT'),
    (41, 'IMPORTE', 'DECLARACION', 'ID_DIF', 'ID_DIF'),
    (42, 'PORCENTAJE', 'DECLARACION', 'POR_NRV', 'POR_NRV'),
    (43, 'IMPORTE', 'DECLARACION', 'CUOTA_NRV', 'CUOTA_NRV'),
    (44, 'IMPORTE', 'DECLARACION', 'CUOTA_COMP', 'CUOTA_COMP'),
    (49, 'IMPORTE', 'DEC_322', 'RDO_INICIAL', 'RDO_INICIAL'),
    (50, 'MARCA', 'DEC_322', 'AUT_COMP', 'AUT_COMP'),
    (51, 'IMPORTE', 'DEC_322', 'RDOS_ANT', 'RDOS_ANT'),
    (52, 'IMPORTE', 'DEC_322', 'RDO_AUTOLIQ', 'RDO_AUTOLIQ'),
    (55, 'IMPORTE', 'DEC_322', 'ID_REG_PROR', 'ID_REG_PROR'),
    (60, 'IMPORTE', 'DEC_322', 'RES_REG_AN', 'RES_REG_AN'),
    (121, 'MARCA', 'DEC_322', 'PR_GNAL', 'PR_GNAL'),
    (122, 'MARCA', 'DEC_322', 'PR_ESP', 'PR_ESP'),
    (123, 'PORCENTAJE', 'DEC_322', 'POR_PRORR', 'POR_PRORR');
-- The additional information: three columns (base, quota borne, deductible
-- quota) for each row of purchases of current goods (70-87), expenses
-- (88-102) and capital goods (103-117), and the grand totals (118-120).
CREATE TEMP TABLE FILAS_INFA_322 (PRIMERA INTEGER, CLASE TEXT, FILA_1 TEXT, FILA_2 TEXT);
INSERT INTO FILAS_INFA_322 VALUES
    (70, 'BC', '4', '4'), (73, 'BC', '7', '8'), (76, 'BC', '16', '18'), (79, 'BC', '45', '45'),
    (82, 'BC', '', ''), (85, 'BC', '_TOT', '_TOT'),
    (88, 'GS', '4', '4'), (91, 'GS', '7', '8'), (94, 'GS', '16', '18'), (97, 'GS', '', ''),
    (100, 'GS', '_TOT', '_TOT'),
    (103, 'BI', '4', '4'), (106, 'BI', '7', '8'), (109, 'BI', '16', '18'), (112, 'BI', '', ''),
    (115, 'BI', '_TOT', '_TOT');
INSERT INTO CASILLAS_322
SELECT f.PRIMERA + c.N, 'IMPORTE', 'DEC_322', 'IA_' || f.CLASE || '_' || c.COLUMNA || f.FILA_1,
       'IA_' || f.CLASE || '_' || c.COLUMNA || f.FILA_2
FROM FILAS_INFA_322 f
CROSS JOIN (SELECT 0 AS N, 'BI' AS COLUMNA UNION ALL SELECT 1, 'CS' UNION ALL SELECT 2, 'CD') c;
INSERT INTO CASILLAS_322 VALUES
    (118, 'IMPORTE', 'DEC_322', 'IA_TOT_BI', 'IA_TOT_BI'),
    (119, 'IMPORTE', 'DEC_322', 'IA_TOT_CS', 'IA_TOT_CS'),
    (120, 'IMPORTE', 'DEC_322', 'IA_TOT_CD', 'IA_TOT_CD');
DROP TABLE FILAS_INFA_322;

INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '322', CASILLA, printf('%02d', CASILLA), TIPO, OBJETO, PRIMERA, NULL, NULL FROM CASILLAS_322;
INSERT INTO MODELO_PARTIDAS_AUX (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '322', CASILLA, printf('%02d', CASILLA), TIPO, OBJETO, SEGUNDA, NULL, NULL FROM CASILLAS_322;

UPDATE MI_OBJETOS SET PARTIDA = 6000 + (SELECT c.CASILLA FROM CASILLAS_322 c WHERE c.PRIMERA = MI_OBJETOS.CAMPO)
WHERE OBJETO = 'DEC_322' AND CAMPO IN (SELECT PRIMERA FROM CASILLAS_322 WHERE OBJETO = 'DEC_322');
UPDATE MI_OBJETOS SET PARTIDA = 7000 + (SELECT c.CASILLA FROM CASILLAS_322 c WHERE c.SEGUNDA = MI_OBJETOS.CAMPO)
WHERE OBJETO = 'DEC_322'
  AND CAMPO IN (SELECT SEGUNDA FROM CASILLAS_322 WHERE OBJETO = 'DEC_322')
  AND CAMPO NOT IN (SELECT PRIMERA FROM CASILLAS_322);
DROP TABLE CASILLAS_322;

-- ---------------------------------------------------------------------------
-- 353: the group's result. The older form (MODELO_PARTIDAS) ends in the
-- result to pay, surcharge, interest and total debt (10-13); the newer one
-- (MODELO_PARTIDAS_AUX) has only the total debt, in box 21.
CREATE TEMP TABLE CASILLAS_353 (CASILLA INTEGER, TIPO TEXT, CAMPO TEXT, ANTERIOR TEXT, NUEVO TEXT);
INSERT INTO CASILLAS_353 VALUES
    (3, 'IMPORTE', 'TOTAL_ENTIDADES', 'S', 'S'),
    (4, 'IMPORTE', 'COMP_ANTERIOR', 'S', 'S'),
    (5, 'IMPORTE', 'RESULTADO', 'S', 'S'),
    (6, 'MARCA', 'SIN_ACT', 'S', 'S'),
    (7, 'IMPORTE', 'COMPENSAR', 'S', 'S'),
    (8, 'IMPORTE', 'INGRESAR', 'S', 'S'),
    (9, 'IMPORTE', 'INGRESADO_ANTERIOR', 'S', 'S'),
    (10, 'IMPORTE', 'RDO_INGRESAR', 'S', 'N'),
    (11, 'IMPORTE', 'RECARGO', 'S', 'N'),
    (12, 'IMPORTE', 'INTERESES', 'S', 'N'),
    (13, 'IMPORTE', 'TOTAL_DEUDA', 'S', 'N'),
    (15, 'IMPORTE', 'DEVOLVER', 'S', 'S'),
    (20, 'IMPORTE', 'DEVUELTO_ANTERIOR', 'S', 'S'),
    (21, 'IMPORTE', 'TOTAL_DEUDA', 'N', 'S');
INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '353', CASILLA, printf('%02d', CASILLA), TIPO, 'DEC_353', CAMPO, NULL, NULL FROM CASILLAS_353
WHERE ANTERIOR = 'S';
INSERT INTO MODELO_PARTIDAS_AUX (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '353', CASILLA, printf('%02d', CASILLA), TIPO, 'DEC_353', CAMPO, NULL, NULL FROM CASILLAS_353
WHERE NUEVO = 'S';
UPDATE MI_OBJETOS SET PARTIDA = 8000 + (SELECT MIN(c.CASILLA) FROM CASILLAS_353 c WHERE c.CAMPO = MI_OBJETOS.CAMPO)
WHERE OBJETO = 'DEC_353' AND CAMPO IN (SELECT CAMPO FROM CASILLAS_353);
DROP TABLE CASILLAS_353;

-- ---------------------------------------------------------------------------
-- 391: beside the amounts, the form numbers the corrector index (9) and the
-- minimum-quota percentage (14) of each simplified-regime heading, the quota
-- index of each agricultural row (83, 89, 95), the rate of the general
-- regime (109) and the no-activity mark of the result (126). A heading's box
-- (1, 17, 33, 49, 65) carries its whole key EPIGRAFE_n (section, code and
-- extension, of which the screen shows the code EPI_COD_n) in a heading record, so that the print module has the
-- heading it checks and prints; the agricultural heading boxes (81, 87, 93)
-- carry EPI_ACT_n. A property has one row, so the code shown has none of its
-- own. The table is then every numbered property, in box order.
UPDATE MI_OBJETOS SET PARTIDA = 5109 WHERE OBJETO = 'DEC_391' AND CAMPO = 'TIPO_IVA_DEVENGADO';
UPDATE MI_OBJETOS SET PARTIDA = 5126 WHERE OBJETO = 'DEC_391' AND CAMPO = 'SIN_ACT';
UPDATE MI_OBJETOS SET PARTIDA = 5000 + 16 * (CAST(SUBSTR(CAMPO, 10) AS INTEGER) - 1) + 9
WHERE OBJETO = 'DEC_391' AND CAMPO IN ('IND_CORR_1', 'IND_CORR_2', 'IND_CORR_3', 'IND_CORR_4', 'IND_CORR_5');
UPDATE MI_OBJETOS SET PARTIDA = 5000 + 16 * (CAST(SUBSTR(CAMPO, 19) AS INTEGER) - 1) + 14
WHERE OBJETO = 'DEC_391' AND CAMPO IN ('PORCENT_CUOTA_MIN_1', 'PORCENT_CUOTA_MIN_2', 'PORCENT_CUOTA_MIN_3',
                                        'PORCENT_CUOTA_MIN_4', 'PORCENT_CUOTA_MIN_5');
UPDATE MI_OBJETOS SET PARTIDA = 5000 + 83 + 6 * (CAST(SUBSTR(CAMPO, 11) AS INTEGER) - 1)
WHERE OBJETO = 'DEC_391' AND CAMPO IN ('IND_CUOTA_1', 'IND_CUOTA_2', 'IND_CUOTA_3');
UPDATE MI_OBJETOS SET PARTIDA = 5000 + 16 * (CAST(SUBSTR(CAMPO, 10) AS INTEGER) - 1) + 1
WHERE OBJETO = 'DEC_391' AND CAMPO IN ('EPIGRAFE_1', 'EPIGRAFE_2', 'EPIGRAFE_3', 'EPIGRAFE_4', 'EPIGRAFE_5');
UPDATE MI_OBJETOS SET PARTIDA = 5000 + 81 + 6 * (CAST(SUBSTR(CAMPO, 9) AS INTEGER) - 1)
WHERE OBJETO = 'DEC_391' AND CAMPO IN ('EPI_ACT_1', 'EPI_ACT_2', 'EPI_ACT_3');

INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '391', m.PARTIDA - 5000, CAST(m.PARTIDA - 5000 AS TEXT), o.TIPO_DATO, m.OBJETO, m.CAMPO, NULL, NULL
FROM MI_OBJETOS m JOIN OBJETOS o ON o.OBJETO = m.OBJETO AND o.CAMPO = m.CAMPO
WHERE m.OBJETO = 'DEC_391' AND m.PARTIDA > 5000;

-- ---------------------------------------------------------------------------
-- 310: the quarterly simplified-regime return. Its activity screen numbers
-- five headings of ten boxes from box 2 (the heading code, then six modules,
-- the corrector index, the percentage and one box for the payment on account
-- of the heading, which frames the user's seasonal amount with it) and the
-- commission heading 52-55; the agricultural screen four boxes a row from 56;
-- the other data 68-74. A heading's box (2, 12, ... 42 and the commission
-- heading's 52) carries its whole key EPIGRAFE_n (section, code and
-- extension, of which the screen shows the code EPI_COD_n) in a heading
-- record; a property has one row, so the code shown has none of its own. The
-- agricultural headings, the calculated payment, the seasonal amount and the
-- per-rate bases and quotas of the newer general-regime screen stand without a
-- number and have no row. From box 75 on the two layouts differ: the newer
-- one has no rate box and no interest, surcharge or amount still to pay after
-- the earlier payment, so its general regime, other data and result are
-- numbered lower. MODELO_PARTIDAS holds the older layout, MODELO_PARTIDAS_AUX
-- the newer one.
CREATE TEMP TABLE CASILLAS_310 (CAMPO TEXT, PRIMERA INTEGER, SEGUNDA INTEGER);
INSERT INTO CASILLAS_310
SELECT 'MODULO_' || m.J || '_' || h.I, 2 + 10 * (h.I - 1) + m.J, 2 + 10 * (h.I - 1) + m.J
FROM (SELECT 1 AS I UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) h
CROSS JOIN (SELECT 1 AS J UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
            UNION ALL SELECT 6) m;
INSERT INTO CASILLAS_310
SELECT c.PREFIJO || h.I, 2 + 10 * (h.I - 1) + c.N, 2 + 10 * (h.I - 1) + c.N
FROM (SELECT 1 AS I UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) h
CROSS JOIN (SELECT 'IND_CORR_' AS PREFIJO, 7 AS N UNION ALL SELECT 'PORCEN_EPI_', 8
            UNION ALL SELECT 'INGR_EPI_', 9) c;
INSERT INTO CASILLAS_310
SELECT 'EPIGRAFE_' || h.I, 2 + 10 * (h.I - 1), 2 + 10 * (h.I - 1)
FROM (SELECT 1 AS I UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) h;
INSERT INTO CASILLAS_310 VALUES
    ('EPIGRAFE_6', 52, 52), ('IMP_TRIM_COM', 53, 53), ('PORCEN_EPI_6', 54, 54), ('INGR_EPI_6', 55, 55);
INSERT INTO CASILLAS_310
SELECT c.PREFIJO || r.N, 56 + 4 * (r.N - 1) + c.K, 56 + 4 * (r.N - 1) + c.K
FROM (SELECT 1 AS N UNION ALL SELECT 2 UNION ALL SELECT 3) r
CROSS JOIN (SELECT 'INGR_TRIM_' AS PREFIJO, 0 AS K UNION ALL SELECT 'IND_CUOTA_', 1
            UNION ALL SELECT 'PORCEN_ACT_', 2 UNION ALL SELECT 'INGR_ACT_', 3) c;
INSERT INTO CASILLAS_310 VALUES
    ('TOT_INGR_CTA', 68, 68), ('ADQ_INTR_BIENES', 69, 69), ('TRANS_ACT_FIJOS', 70, 70),
    ('IVA_DEV_SUJ_PAS', 71, 71), ('TOT_IVA_DEV_SIMP', 72, 72), ('IVA_DEDUCIBLE', 73, 73),
    ('RES_REG_SIMPL', 74, 74),
    ('BASE_IMP', 75, 75), ('TIPO', 76, NULL), ('CUOTA_IVA_DEV', 77, 76), ('CUOTA_IVA_DEDU', 78, 77),
    ('CUOTA_RES_REG_GEN', 79, 78), ('ENTREGAS_INTRA', 80, 79), ('CUOTA_COMPENSAR', 81, 80),
    ('RESULTADO', 82, 81), ('SIN_ACT', 83, 82), ('RES_COMPENSAR', 84, 83), ('RES_INGRESAR', 85, 84),
    ('AC_ING_ANT', 86, 85), ('AC_RES_ING', 87, NULL), ('RECARGO', 88, NULL), ('INT_DEMORA_1', 89, NULL),
    ('TOTAL_DEUDA', 90, 86);

INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '310', c.PRIMERA, CAST(c.PRIMERA AS TEXT), o.TIPO_DATO, 'DEC_310', c.CAMPO, NULL, NULL
FROM CASILLAS_310 c JOIN OBJETOS o ON o.OBJETO = 'DEC_310' AND o.CAMPO = c.CAMPO
WHERE c.PRIMERA IS NOT NULL;
INSERT INTO MODELO_PARTIDAS_AUX (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
SELECT '310', c.SEGUNDA, CAST(c.SEGUNDA AS TEXT), o.TIPO_DATO, 'DEC_310', c.CAMPO, NULL, NULL
FROM CASILLAS_310 c JOIN OBJETOS o ON o.OBJETO = 'DEC_310' AND o.CAMPO = c.CAMPO
WHERE c.SEGUNDA IS NOT NULL;
UPDATE MI_OBJETOS SET PARTIDA = 4000 + (SELECT c.PRIMERA FROM CASILLAS_310 c WHERE c.CAMPO = MI_OBJETOS.CAMPO)
WHERE OBJETO = 'DEC_310' AND CAMPO IN (SELECT CAMPO FROM CASILLAS_310);
DROP TABLE CASILLAS_310;

-- ---------------------------------------------------------------------------
-- Both programs read the tables: the print module's master rows of every
-- property named (MI_OBJETOS1, copied from the main program's OBJETOS) and
-- the kinds of box record each property accepts, the kind the main program
-- writes for its data type and decimals (for 390's boxes too, whose table
-- partidas_390.sql makes).
INSERT INTO MI_OBJETOS1 (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                         LON_EXT, LON_SAL, DES_CAS, DES_EUS)
SELECT DISTINCT o.OBJETO, o.ORDEN, o.CAMPO, o.TIPO, o.TIPO_DATO, o.VAL_DEF, o.OBLIGATORIO, o.ADMITE_NEG,
       COALESCE(o.NUM, 0), o.DECIMALES, COALESCE(o.LON_EXT, 0), COALESCE(o.LON_SAL, 0), o.DES_CAS, o.DES_EUS
FROM OBJETOS o
JOIN (SELECT OBJETO, PROPIEDAD FROM MODELO_PARTIDAS WHERE MODELO IN ('310', '322', '353', '391')
      UNION SELECT OBJETO, PROPIEDAD FROM MODELO_PARTIDAS_AUX WHERE MODELO IN ('310', '322', '353', '391')) b
  ON b.OBJETO = o.OBJETO AND b.PROPIEDAD = o.CAMPO
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS1 m WHERE m.OBJETO = o.OBJETO AND m.CAMPO = o.CAMPO);

UPDATE MI_OBJETOS SET TIPO_EXT = (
    SELECT CASE UPPER(o.TIPO_DATO)
               WHEN 'IMPORTE' THEN 'P00IM'
               WHEN 'MARCA' THEN 'P00MR'
               WHEN 'ENTERO' THEN 'P00N0'
               WHEN 'TEXTO' THEN 'P00TX'
               WHEN 'EPIGRAFE' THEN 'P00EP'
               WHEN 'PORCENTAJE' THEN CASE o.DECIMALES WHEN 2 THEN 'P00P2' ELSE 'P00P3' END
               WHEN 'REAL' THEN CASE o.DECIMALES WHEN 2 THEN 'P00D2' WHEN 3 THEN 'P00P3' ELSE '' END
               ELSE '' END
    FROM OBJETOS o WHERE o.OBJETO = MI_OBJETOS.OBJETO AND o.CAMPO = MI_OBJETOS.CAMPO)
WHERE COALESCE(TRIM(TIPO_EXT), '') = ''
  AND EXISTS (SELECT 1 FROM MODELO_PARTIDAS b WHERE b.MODELO IN ('310', '322', '353', '390', '391')
                  AND b.OBJETO = MI_OBJETOS.OBJETO AND b.PROPIEDAD = MI_OBJETOS.CAMPO
              UNION ALL
              SELECT 1 FROM MODELO_PARTIDAS_AUX b WHERE b.MODELO IN ('310', '322', '353', '390', '391')
                  AND b.OBJETO = MI_OBJETOS.OBJETO AND b.PROPIEDAD = MI_OBJETOS.CAMPO);
