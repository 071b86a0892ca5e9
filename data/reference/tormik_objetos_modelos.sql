-- The properties that the declaration classes of models 303, 322 and 390 (and
-- the payment form of all six) read or write, as the print module's object
-- definitions (MI_OBJETOS) must hold them: a row is added only where the
-- loading and the common checks have not already defined the property. The
-- print module holds every mark as a Boolean and the invoice numbers as
-- longs; amounts that a rule expects below zero admit negatives.
--
-- Two properties exist only in the print module: the number of boxes of a
-- model-390 return (NUM_PART_INF) and its mark of more than 98 boxes
-- (MR_EXC_PART, which the barcode data carry before their 98 boxes: a 390
-- may hold more than its barcode's blocks can take), under their counters (the
-- object's counter base 4000 plus ORDEN, from 900 on so that the outputs'
-- rows from 500 on never meet them). The payment form and result of a
-- return for the internet filing file are stored by the run in five values
-- of INTERNET beside FORMA_PAGO (base 9000). This file runs after the
-- loading's definitions (tormik_objetos.sql) so that it adds only what they
-- lack.

CREATE TABLE IF NOT EXISTS MI_OBJETOS (
    OBJETO               TEXT COLLATE NOCASE NOT NULL,
    ORDEN                INTEGER,
    CAMPO                TEXT COLLATE NOCASE NOT NULL,
    TIPO                 TEXT COLLATE NOCASE,
    TIPO_DATO            TEXT COLLATE NOCASE,
    VAL_DEF              TEXT COLLATE NOCASE,
    OBLIGATORIO          TEXT COLLATE NOCASE,
    ADMITE_NEG           TEXT COLLATE NOCASE,
    SUBPARTIDA           TEXT COLLATE NOCASE,
    NUM                  INTEGER NOT NULL DEFAULT 0,
    DECIMALES            INTEGER,
    LON_EXT              INTEGER NOT NULL DEFAULT 0,
    TIPO_EXT             TEXT COLLATE NOCASE,
    LON_SAL              INTEGER NOT NULL DEFAULT 0,
    TIPO_SAL             TEXT COLLATE NOCASE,
    CONTADOR             INTEGER NOT NULL DEFAULT 0,
    CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0,
    PARTIDA              INTEGER,
    MODALIDAD            TEXT COLLATE NOCASE,
    TAG                  TEXT COLLATE NOCASE,
    DES_CAS              TEXT COLLATE NOCASE,
    DES_EUS              TEXT COLLATE NOCASE,
    VAR_XML              TEXT COLLATE NOCASE
);

-- (object, property, memory type, admits negatives) as the classes read them.
CREATE TEMP TABLE PROPIEDADES_MODELOS (OBJETO TEXT, CAMPO TEXT, TIPO TEXT, ADMITE_NEG TEXT);
INSERT INTO PROPIEDADES_MODELOS (OBJETO, CAMPO, TIPO, ADMITE_NEG) VALUES
    ('DECLARACION', 'RDM', 'BOO', 'N'),
    ('DECLARACION', 'PERIODO', 'STR', 'N'),
    ('DECLARACION', 'REF_DECL', 'STR', 'N'),
    ('DECLARACION', 'ID_DIF', 'CUR', 'S'),
    ('DECLARACION', 'POR_NRV', 'CUR', 'N'),
    ('DECLARACION', 'CUOTA_NRV', 'CUR', 'S'),
    ('DECLARACION', 'CUOTA_COMP', 'CUR', 'N'),
    ('DECLARACION', 'TOT_CT', 'CUR', 'S'),
    ('DECLARACION', 'ID_TOT', 'CUR', 'S'),
    ('DECLARACION', 'EXPOR', 'CUR', 'N'),
    ('DECLARACION', 'ENT_INT', 'CUR', 'N'),
    ('DECLARACION', 'OPER_SUJ', 'CUR', 'N'),
    ('DECLARACION', 'OPER_NO_SUJ', 'CUR', 'N'),
    ('DECLARANTE', 'NIF', 'STR', 'N'),
    ('DECLARANTE', 'NUM_GRP', 'STR', 'N'),
    ('DECLARANTE', 'REG_ESPECIAL', 'BOO', 'N'),
    ('DECLARANTE', 'CODENT', 'STR', 'N'),
    ('DECLARANTE', 'CODSUC', 'STR', 'N'),
    ('DECLARANTE', 'DIGCON', 'STR', 'N'),
    ('DECLARANTE', 'NUMCTA', 'STR', 'N'),
    ('INTERNET', 'FORMA_PAGO', 'STR', 'N'),
    ('DEC_303', 'RSDO_REGUL', 'CUR', 'S'),
    ('DEC_303', 'AC_RES_ING', 'CUR', 'S'),
    ('DEC_303', 'INT_DEM', 'CUR', 'N'),
    ('DEC_303', 'RECARGO', 'CUR', 'N'),
    ('DEC_303', 'RESULTADO', 'CUR', 'S'),
    ('DEC_303', 'INGRESAR', 'CUR', 'N'),
    ('DEC_303', 'TOTAL', 'CUR', 'S'),
    ('DEC_303', 'COMPENSAR', 'CUR', 'N'),
    ('DEC_303', 'DEVOLVER', 'CUR', 'N'),
    ('DEC_303', 'SIN_ACT', 'BOO', 'N'),
    ('DEC_303', 'AC_ING_ANT', 'CUR', 'N'),
    ('DEC_303', 'AC_DEV_ANT', 'CUR', 'N'),
    ('DEC_303', 'AUT_COMP', 'BOO', 'N'),
    ('DEC_390', 'RES', 'CUR', 'S'),
    ('DEC_390', 'A_COMP', 'CUR', 'N'),
    ('DEC_390', 'A_DEV', 'CUR', 'N'),
    ('DEC_390', 'A_ING', 'CUR', 'N'),
    ('DEC_390', 'TOT_DT', 'CUR', 'S'),
    ('DEC_390', 'AUT_COMP', 'BOO', 'N'),
    ('DEC_390', 'AC_ING_ANT', 'CUR', 'N'),
    ('DEC_390', 'AC_DEV_ANT', 'CUR', 'N'),
    ('DEC_390', 'AC_RES_ING', 'CUR', 'S'),
    ('DEC_390', 'SIN_ACT', 'BOO', 'N'),
    ('DEC_390', 'ID_DIF', 'CUR', 'S'),
    ('DEC_390', 'CTA_NORV', 'CUR', 'S'),
    ('DEC_390', 'CTA_COMP', 'CUR', 'N'),
    ('DEC_390', 'CTA_DIF', 'CUR', 'S'),
    ('DEC_390', 'VOL_OPER_NV', 'CUR', 'N'),
    ('DEC_390', 'POR_NORV', 'CUR', 'N'),
    ('DEC_390', 'VOL_OPER_ZE', 'CUR', 'N'),
    ('DEC_390', 'POR_ZELT', 'CUR', 'N'),
    ('DEC_390', 'VOL_OPER_KA', 'CUR', 'N'),
    ('DEC_390', 'POR_KRD', 'CUR', 'N'),
    ('DEC_390', 'VOL_OPER_OS', 'CUR', 'N'),
    ('DEC_390', 'POR_OSM', 'CUR', 'N'),
    ('DEC_390', 'VOL_OPER_TC', 'CUR', 'N'),
    ('DEC_390', 'POR_RES', 'CUR', 'N'),
    ('DEC_390', 'POR_TOT', 'CUR', 'N'),
    ('DEC_390', 'OE_RE_AGR', 'CUR', 'N'),
    ('DEC_390', 'TOT_CT', 'CUR', 'S'),
    ('DEC_390', 'ID_TOT', 'CUR', 'S'),
    ('DEC_390', 'OE_TOT', 'CUR', 'N'),
    ('DEC_390', 'OE_RE_EQ', 'CUR', 'N'),
    ('DEC_390', 'OE_SB_EX', 'CUR', 'S'),
    ('DEC_390', 'OE_SB_PER', 'CUR', 'S'),
    ('DEC_322', 'EXPOR', 'CUR', 'N'),
    ('DEC_322', 'ENT_INT', 'CUR', 'N'),
    ('DEC_322', 'OPER_SUJ', 'CUR', 'N'),
    ('DEC_322', 'OPER_NO_SUJ', 'CUR', 'N'),
    ('DEC_322', 'RDO_INICIAL', 'CUR', 'S'),
    ('DEC_322', 'RDOS_ANT', 'CUR', 'S'),
    ('DEC_322', 'OI_BI4', 'CUR', 'S'),
    ('DEC_322', 'OI_CT4', 'CUR', 'S'),
    ('DEC_322', 'OI_BI7', 'CUR', 'S'),
    ('DEC_322', 'OI_CT7', 'CUR', 'S'),
    ('DEC_322', 'OI_BI8', 'CUR', 'S'),
    ('DEC_322', 'OI_CT8', 'CUR', 'S'),
    ('DEC_322', 'OI_BI16', 'CUR', 'S'),
    ('DEC_322', 'OI_CT16', 'CUR', 'S'),
    ('DEC_322', 'OI_BI18', 'CUR', 'S'),
    ('DEC_322', 'OI_CT18', 'CUR', 'S'),
    ('DEC_322', 'ID_OGRP', 'CUR', 'S'),
    ('DEC_322', 'RES_REG_AN', 'CUR', 'S'),
    ('DEC_322', 'RDO_AUTOLIQ', 'CUR', 'S'),
    ('DEC_310', 'RES_COMPENSAR', 'CUR', 'N'),
    ('DEC_310', 'TOTAL_DEUDA', 'CUR', 'S'),
    ('DEC_310', 'SIN_ACT', 'BOO', 'N'),
    ('DEC_391', 'A_COMPENSAR', 'CUR', 'N'),
    ('DEC_391', 'A_DEVOLVER', 'CUR', 'N'),
    ('DEC_391', 'TOTAL_DEUDA_TRIBUTARIA', 'CUR', 'S'),
    ('DEC_391', 'SIN_ACT', 'BOO', 'N'),
    ('DEC_391', 'RESULTADO', 'CUR', 'S'),
    ('DEC_353', 'COMPENSAR', 'CUR', 'N'),
    ('DEC_353', 'DEVOLVER', 'CUR', 'N'),
    ('DEC_353', 'TOTAL_DEUDA', 'CUR', 'S'),
    ('DEC_353', 'SIN_ACT', 'BOO', 'N'),
    ('DEC_353', 'RESULTADO', 'CUR', 'S');

-- The invoice books: twelve rows of series, first and last number each.
WITH RECURSIVE filas(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM filas WHERE n < 12),
     libros(l) AS (SELECT 'EMI' UNION ALL SELECT 'REC'),
     partes(p, t) AS (SELECT '_SERIE_', 'STR' UNION ALL SELECT '_INICIO_', 'LNG' UNION ALL SELECT '_FIN_', 'LNG')
INSERT INTO PROPIEDADES_MODELOS (OBJETO, CAMPO, TIPO, ADMITE_NEG)
SELECT 'FACTURAS', l || p || printf('%02d', n), t, 'N' FROM filas, libros, partes;

-- Those the main program defines: its row, with the classes' memory type.
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                        LON_EXT, LON_SAL, DES_CAS, DES_EUS)
SELECT o.OBJETO, 2000 + o.ORDEN, o.CAMPO, p.TIPO, o.TIPO_DATO,
       CASE WHEN p.TIPO = 'BOO' THEN 'N' WHEN p.TIPO IN ('CUR', 'LNG') THEN '0' ELSE o.VAL_DEF END,
       o.OBLIGATORIO, p.ADMITE_NEG, o.NUM, o.DECIMALES, o.LON_EXT, o.LON_SAL, o.DES_CAS, o.DES_EUS
FROM PROPIEDADES_MODELOS p
JOIN OBJETOS o ON o.OBJETO = p.OBJETO AND o.CAMPO = p.CAMPO
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS m WHERE m.OBJETO = p.OBJETO AND m.CAMPO = p.CAMPO);

-- Those only the print module has.
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                        CONTADOR, DES_CAS, DES_EUS)
SELECT n.OBJETO, n.ORDEN, n.CAMPO, n.TIPO, n.TIPO_DATO, n.VAL_DEF, 'N', 'N', n.NUM, 0, n.CONTADOR, n.DES_CAS, n.DES_EUS
FROM (SELECT NULL AS OBJETO, NULL AS ORDEN, NULL AS CAMPO, NULL AS TIPO, NULL AS TIPO_DATO, NULL AS VAL_DEF,
             NULL AS NUM, NULL AS CONTADOR, NULL AS DES_CAS, NULL AS DES_EUS WHERE 0
      UNION ALL VALUES
        ('DEC_390', 900, 'NUM_PART_INF', 'LNG', 'ENTERO', '0', 3, 4900,
         'Número de partidas informadas', 'Jakinarazitako partiden kopurua'),
        ('DEC_390', 901, 'MR_EXC_PART', 'STR', 'MARCA', '', 1, 4901,
         'Marca de exceso de partidas', 'Partida gehiegiren marka'),
        ('INTERNET', 900, 'XML_FP_XML', 'LNG', 'ENTERO', '0', 1, 9900,
         'Forma de pago (código)', 'Ordainketa-modua (kodea)'),
        ('INTERNET', 901, 'XML_RDO_XML', 'LNG', 'ENTERO', '0', 1, 9901,
         'Resultado de la declaración (código)', 'Aitorpenaren emaitza (kodea)'),
        ('INTERNET', 902, 'TIPO_RESULTADO', 'STR', 'TEXTO', '', 1, 9902,
         'Tipo de resultado', 'Emaitza mota'),
        ('INTERNET', 903, 'RESULTADO', 'STR', 'TEXTO', '', 18, 9903,
         'Importe del resultado', 'Emaitzaren zenbatekoa'),
        ('INTERNET', 904, 'XML_IMP_TOT', 'STR', 'TEXTO', '', 18, 9904,
         'Importe de la declaración', 'Aitorpenaren zenbatekoa')) n
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS m WHERE m.OBJETO = n.OBJETO AND m.CAMPO = n.CAMPO);

DROP TABLE PROPIEDADES_MODELOS;
