-- The boxes of model 390 as its screens number them: the territory shares
-- and other data in boxes 45 to 62, the result in boxes 63 to
-- 70 and 73, the special operations in boxes 131 to 143. Both programs load the table, so every
-- property named here is copied from OBJETOS into the print module's
-- MI_OBJETOS1 where that table lacks it (this file runs after every object
-- definition).
INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD) VALUES
    ('390', 1, '45', 'IMPORTE', 'DEC_390', 'VOL_OPER_TC', NULL, NULL),
    ('390', 2, '46', 'PORCENTAJE', 'DEC_390', 'POR_RES', NULL, NULL),
    ('390', 3, '47', 'IMPORTE', 'DEC_390', 'VOL_OPER_ZE', NULL, NULL),
    ('390', 4, '48', 'PORCENTAJE', 'DEC_390', 'POR_ZELT', NULL, NULL),
    ('390', 5, '49', 'IMPORTE', 'DEC_390', 'VOL_OPER_KA', NULL, NULL),
    ('390', 6, '50', 'PORCENTAJE', 'DEC_390', 'POR_KRD', NULL, NULL),
    ('390', 7, '51', 'IMPORTE', 'DEC_390', 'VOL_OPER_NV', NULL, NULL),
    ('390', 8, '52', 'PORCENTAJE', 'DEC_390', 'POR_NORV', NULL, NULL),
    ('390', 9, '53', 'IMPORTE', 'DEC_390', 'VOL_OPER_OS', NULL, NULL),
    ('390', 10, '54', 'PORCENTAJE', 'DEC_390', 'POR_OSM', NULL, NULL),
    ('390', 11, '55', 'IMPORTE', 'DEC_390', 'VOL_OPER_TT', NULL, NULL),
    ('390', 12, '56', 'PORCENTAJE', 'DEC_390', 'POR_TOT', NULL, NULL),
    ('390', 13, '57', 'IMPORTE', 'DEC_390', 'ID_DIF', NULL, NULL),
    ('390', 14, '58', 'IMPORTE', 'DEC_390', 'CTA_NORV', NULL, NULL),
    ('390', 15, '59', 'IMPORTE', 'DEC_390', 'CTA_COMP', NULL, NULL),
    ('390', 16, '60', 'IMPORTE', 'DEC_390', 'CTA_DIF', NULL, NULL),
    ('390', 17, '61', 'IMPORTE', 'DEC_390', 'ING_ZRV', NULL, NULL),
    ('390', 18, '62', 'IMPORTE', 'DEC_390', 'DEV_ZRV', NULL, NULL),
    ('390', 19, '63', 'IMPORTE', 'DEC_390', 'RES', NULL, NULL),
    ('390', 20, '64', 'MARCA', 'DEC_390', 'SIN_ACT', NULL, NULL),
    ('390', 21, '65', 'IMPORTE', 'DEC_390', 'A_COMP', NULL, NULL),
    ('390', 22, '66', 'IMPORTE', 'DEC_390', 'A_DEV', NULL, NULL),
    ('390', 23, '67', 'IMPORTE', 'DEC_390', 'A_ING', NULL, NULL),
    ('390', 24, '68', 'IMPORTE', 'DEC_390', 'AC_ING_ANT', NULL, NULL),
    ('390', 25, '69', 'IMPORTE', 'DEC_390', 'AC_DEV_ANT', NULL, NULL),
    ('390', 26, '70', 'IMPORTE', 'DEC_390', 'AC_RES_ING', NULL, NULL),
    ('390', 27, '73', 'IMPORTE', 'DEC_390', 'TOT_DT', NULL, NULL),
    ('390', 28, '131', 'IMPORTE', 'DEC_390', 'OE_EN_INT', NULL, NULL),
    ('390', 29, '132', 'IMPORTE', 'DEC_390', 'OE_RG_VI', NULL, NULL),
    ('390', 30, '133', 'IMPORTE', 'DEC_390', 'OE_EX_DEF', NULL, NULL),
    ('390', 31, '134', 'IMPORTE', 'DEC_390', 'OE_EN_DEF', NULL, NULL),
    ('390', 32, '135', 'IMPORTE', 'DEC_390', 'OE_AR_EX', NULL, NULL),
    ('390', 33, '136', 'IMPORTE', 'DEC_390', 'OE_DER_DED', NULL, NULL),
    ('390', 34, '137', 'IMPORTE', 'DEC_390', 'OE_SIN_DER_DED', NULL, NULL),
    ('390', 35, '138', 'IMPORTE', 'DEC_390', 'OE_INV_SP', NULL, NULL),
    ('390', 36, '139', 'IMPORTE', 'DEC_390', 'OE_TOT', NULL, NULL),
    ('390', 37, '140', 'IMPORTE', 'DEC_390', 'OE_RE_AGR', NULL, NULL),
    ('390', 38, '141', 'IMPORTE', 'DEC_390', 'OE_RE_EQ', NULL, NULL),
    ('390', 39, '142', 'IMPORTE', 'DEC_390', 'OE_SB_EX', NULL, NULL),
    ('390', 40, '143', 'IMPORTE', 'DEC_390', 'OE_SB_PER', NULL, NULL);

INSERT INTO MI_OBJETOS1 (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                         LON_EXT, LON_SAL, DES_CAS, DES_EUS)
SELECT DISTINCT o.OBJETO, o.ORDEN, o.CAMPO, o.TIPO, o.TIPO_DATO, o.VAL_DEF, o.OBLIGATORIO, o.ADMITE_NEG,
       COALESCE(o.NUM, 0), o.DECIMALES, COALESCE(o.LON_EXT, 0), COALESCE(o.LON_SAL, 0), o.DES_CAS, o.DES_EUS
FROM OBJETOS o
JOIN (SELECT OBJETO, PROPIEDAD FROM MODELO_PARTIDAS WHERE MODELO = '390') b
  ON b.OBJETO = o.OBJETO AND b.PROPIEDAD = o.CAMPO
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS1 m WHERE m.OBJETO = o.OBJETO AND m.CAMPO = o.CAMPO);
