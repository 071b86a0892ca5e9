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

-- Captions the page backgrounds carry (read by dibujar_fondos.py; not stored).
CREATE TEMP TABLE IF NOT EXISTS ROTULOS_FONDO (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO ROTULOS_FONDO VALUES
    ('M390_DEC', 590, 1635, 'NIF', 'IFZ'),
    ('M390_DEC', 1990, 1635, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
    ('M390_DEC', 590, 2235, 'Domicilio', 'Helbidea'),
    ('M390_DEC', 590, 2835, 'Ejercicio', 'Ekitaldia'),
    ('M390_DEC', 1390, 2835, 'Periodo', 'Aldia'),
    ('M390_DEC', 590, 3435, 'Tipo de declaración', 'Aitorpen mota'),
    ('M390_DEC', 6990, 2835, 'Complementaria', 'Osagarria'),
    ('M390_DEC', 590, 4035, 'Teléfono', 'Telefonoa'),
    ('M390_DEC', 590, 4935, 'Código de barras', 'Barra-kodea'),
    ('M390_DEC', 590, 14535, 'Lugar y fecha', 'Lekua eta data'),
    ('M390_DEC', 590, 16035, 'Versión', 'Bertsioa'),
    ('M390_C1', 1290, 1235, 'Casilla 45', '45. laukia'),
    ('M390_C1', 1290, 1665, 'Casilla 46', '46. laukia'),
    ('M390_C1', 1290, 2095, 'Casilla 47', '47. laukia'),
    ('M390_C1', 1290, 2525, 'Casilla 48', '48. laukia'),
    ('M390_C1', 1290, 2955, 'Casilla 49', '49. laukia'),
    ('M390_C1', 1290, 3385, 'Casilla 50', '50. laukia'),
    ('M390_C1', 1290, 3815, 'Casilla 51', '51. laukia'),
    ('M390_C1', 1290, 4245, 'Casilla 52', '52. laukia'),
    ('M390_C1', 1290, 4675, 'Casilla 53', '53. laukia'),
    ('M390_C1', 1290, 5105, 'Casilla 54', '54. laukia'),
    ('M390_C1', 1290, 5535, 'Casilla 55', '55. laukia'),
    ('M390_C1', 1290, 5965, 'Casilla 56', '56. laukia'),
    ('M390_C1', 1290, 6395, 'Casilla 57', '57. laukia'),
    ('M390_C1', 1290, 6825, 'Casilla 58', '58. laukia'),
    ('M390_C1', 1290, 7255, 'Casilla 59', '59. laukia'),
    ('M390_C1', 1290, 7685, 'Casilla 60', '60. laukia'),
    ('M390_C1', 1290, 8115, 'Casilla 61', '61. laukia'),
    ('M390_C1', 1290, 8545, 'Casilla 62', '62. laukia'),
    ('M390_C1', 1290, 8975, 'Casilla 63', '63. laukia'),
    ('M390_C1', 1290, 9405, 'Casilla 64', '64. laukia'),
    ('M390_C1', 1290, 9835, 'Casilla 65', '65. laukia'),
    ('M390_C1', 1290, 10265, 'Casilla 66', '66. laukia'),
    ('M390_C1', 1290, 10695, 'Casilla 67', '67. laukia'),
    ('M390_C1', 1290, 11125, 'Casilla 68', '68. laukia'),
    ('M390_C1', 1290, 11555, 'Casilla 69', '69. laukia'),
    ('M390_C1', 1290, 11985, 'Casilla 70', '70. laukia'),
    ('M390_C1', 1290, 12415, 'Casilla 73', '73. laukia'),
    ('M390_C1', 1290, 12845, 'Casilla 131', '131. laukia'),
    ('M390_C1', 1290, 13275, 'Casilla 132', '132. laukia'),
    ('M390_C1', 1290, 13705, 'Casilla 133', '133. laukia'),
    ('M390_C1', 1290, 14135, 'Casilla 134', '134. laukia'),
    ('M390_C1', 1290, 14565, 'Casilla 135', '135. laukia'),
    ('M390_C1', 1290, 14995, 'Casilla 136', '136. laukia'),
    ('M390_C1', 1290, 15425, 'Casilla 137', '137. laukia'),
    ('M390_C1', 6690, 1235, 'Casilla 138', '138. laukia'),
    ('M390_C1', 6690, 1665, 'Casilla 139', '139. laukia'),
    ('M390_C1', 6690, 2095, 'Casilla 140', '140. laukia'),
    ('M390_C1', 6690, 2525, 'Casilla 141', '141. laukia'),
    ('M390_C1', 6690, 2955, 'Casilla 142', '142. laukia'),
    ('M390_C1', 6690, 3385, 'Casilla 143', '143. laukia');
