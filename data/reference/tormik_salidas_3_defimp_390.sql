-- Print document of model 390: our own layout, written by
-- src/print-module/salidas/documentos/generar_documentos.py (run it again
-- after a change of the box tables or of MI_OBJETOS; do not edit by hand).
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('390', 'Modelo 390', '390 eredua', 'NET,GRP');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('390', 'M390_DEC', 1, 'Modelo 390: Declaración resumen anual', '390 eredua: Urteko laburpen-aitorpena', 'm390_dec_c.svg', 'm390_dec_e.svg', '1', 'V', '', 'N', 'S', '', 'NET=S,GRP=N'),
    ('390', 'M390_C1', 2, 'Modelo 390: casillas (1)', '390 eredua: laukiak (1)', 'm390_c1_c.svg', 'm390_c1_e.svg', '2', 'V', '', 'N', 'S', '', 'NET=S,GRP=N');

-- Fields: the counter of each is its property's, found by name.
CREATE TEMP TABLE CAMPOS_DOCUMENTO (ID_DOCUMENTO TEXT, ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, OBJETO TEXT, PROPIEDAD TEXT, TIPO TEXT, ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT);
INSERT INTO CAMPOS_DOCUMENTO VALUES
    ('390', 'M390_DEC', 600, 900, 40, 'OTROS', 'EJEMPLAR', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 1700, 9, 'DECLARANTE', 'NIF', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 2000, 1700, 60, 'DECLARANTE', 'NOMBRE', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 2300, 60, 'DECLARANTE', 'DOMICILIO', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 2900, 4, 'DECLARACION', 'EJERCICIO', 'T', 'D', '', ''),
    ('390', 'M390_DEC', 1400, 2900, 40, 'DECLARACION', 'PER_DES', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 3500, 60, 'OTROS', 'TIPO_DECL', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 7000, 2900, 1, 'OTROS', 'AUT_COMPL', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 4100, 9, 'OTROS', 'IMP_TELEFONO', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 5000, 1, 'OTROS', 'PDF_BMP_01', 'B', 'I', '', ''),
    ('390', 'M390_DEC', 600, 8600, 1, 'OTROS', 'PDF_BMP_02', 'B', 'I', '', ''),
    ('390', 'M390_DEC', 600, 14600, 50, 'DECLARACION', 'FIRMA_FEC', 'T', 'I', '', ''),
    ('390', 'M390_DEC', 600, 16100, 30, 'OTROS', 'VERSION_ORIGEN', 'T', 'I', '', ''),
    ('390', 'M390_C1', 1300, 1300, 21, 'DEC_390', 'VOL_OPER_TC', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 1730, 23, 'DEC_390', 'POR_RES', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 2160, 21, 'DEC_390', 'VOL_OPER_ZE', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 2590, 23, 'DEC_390', 'POR_ZELT', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 3020, 21, 'DEC_390', 'VOL_OPER_KA', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 3450, 23, 'DEC_390', 'POR_KRD', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 3880, 21, 'DEC_390', 'VOL_OPER_NV', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 4310, 23, 'DEC_390', 'POR_NORV', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 4740, 21, 'DEC_390', 'VOL_OPER_OS', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 5170, 23, 'DEC_390', 'POR_OSM', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 5600, 21, 'DEC_390', 'VOL_OPER_TT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 6030, 23, 'DEC_390', 'POR_TOT', 'N', 'D', '', ''),
    ('390', 'M390_C1', 1300, 6460, 21, 'DEC_390', 'ID_DIF', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 6890, 21, 'DEC_390', 'CTA_NORV', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 7320, 21, 'DEC_390', 'CTA_COMP', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 7750, 21, 'DEC_390', 'CTA_DIF', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 8180, 21, 'DEC_390', 'ING_ZRV', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 8610, 21, 'DEC_390', 'DEV_ZRV', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 9040, 21, 'DEC_390', 'RES', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 9470, 1, 'DEC_390', 'SIN_ACT', 'T', 'I', '', ''),
    ('390', 'M390_C1', 1300, 9900, 21, 'DEC_390', 'A_COMP', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 10330, 21, 'DEC_390', 'A_DEV', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 10760, 21, 'DEC_390', 'A_ING', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 11190, 21, 'DEC_390', 'AC_ING_ANT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 11620, 21, 'DEC_390', 'AC_DEV_ANT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 12050, 21, 'DEC_390', 'AC_RES_ING', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 12480, 21, 'DEC_390', 'TOT_DT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 12910, 21, 'DEC_390', 'OE_EN_INT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 13340, 21, 'DEC_390', 'OE_RG_VI', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 13770, 21, 'DEC_390', 'OE_EX_DEF', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 14200, 21, 'DEC_390', 'OE_EN_DEF', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 14630, 21, 'DEC_390', 'OE_AR_EX', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 15060, 21, 'DEC_390', 'OE_DER_DED', 'I', 'D', '', ''),
    ('390', 'M390_C1', 1300, 15490, 21, 'DEC_390', 'OE_SIN_DER_DED', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 1300, 21, 'DEC_390', 'OE_INV_SP', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 1730, 21, 'DEC_390', 'OE_TOT', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 2160, 21, 'DEC_390', 'OE_RE_AGR', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 2590, 21, 'DEC_390', 'OE_RE_EQ', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 3020, 21, 'DEC_390', 'OE_SB_EX', 'I', 'D', '', ''),
    ('390', 'M390_C1', 6700, 3450, 21, 'DEC_390', 'OE_SB_PER', 'I', 'D', '', '');
INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION,
                              VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL)
SELECT c.ID_DOCUMENTO, c.ID_PAGINA, c.PX, c.PY, c.NUM, o.CONTADOR, c.TIPO, c.ALINEACION,
       CASE WHEN c.LST_ID = '' THEN 'N' ELSE '' END, '', '', c.LST_ID, c.LST_TIPO, '', ''
FROM CAMPOS_DOCUMENTO c JOIN MI_OBJETOS o ON o.OBJETO = c.OBJETO AND o.CAMPO = c.PROPIEDAD;

INSERT OR IGNORE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO)
SELECT o.CONTADOR, IFNULL(o.PARTIDA, 0),
       CASE UPPER(o.TIPO_DATO) WHEN 'IMPORTE' THEN 'IM' WHEN 'ENTERO' THEN 'N0' WHEN 'ENTERO_EDIT' THEN 'N0'
            WHEN 'REAL' THEN 'N3' WHEN 'PORCENTAJE' THEN 'PR' WHEN 'FECHA' THEN 'FE' WHEN 'EPIGRAFE' THEN 'EP'
            WHEN 'MARCA' THEN 'MR' WHEN 'LOGICO' THEN 'MR' ELSE 'TX' END
FROM CAMPOS_DOCUMENTO c JOIN MI_OBJETOS o ON o.OBJETO = c.OBJETO AND o.CAMPO = c.PROPIEDAD;
DROP TABLE CAMPOS_DOCUMENTO;
