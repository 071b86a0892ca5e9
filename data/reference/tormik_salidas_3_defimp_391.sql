-- Print document of model 391: our own layout, written by
-- src/print-module/salidas/documentos/generar_documentos.py (run it again
-- after a change of the box tables or of MI_OBJETOS; do not edit by hand).
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('391', 'Modelo 391', '391 eredua', 'NET,GRP');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('391', 'M391_DEC', 1, 'Modelo 391: Resumen anual, régimen simplificado', '391 eredua: Urteko laburpena, araubide erraztua', 'm391_dec_c.svg', 'm391_dec_e.svg', '1', 'V', '', 'N', 'S', '', 'NET=S,GRP=N'),
    ('391', 'M391_C1', 2, 'Modelo 391: casillas (1)', '391 eredua: laukiak (1)', 'm391_c1_c.svg', 'm391_c1_e.svg', '2', 'V', '', 'N', 'S', '', 'NET=S,GRP=N');

-- Fields: the counter of each is its property's, found by name.
CREATE TEMP TABLE CAMPOS_DOCUMENTO (ID_DOCUMENTO TEXT, ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, OBJETO TEXT, PROPIEDAD TEXT, TIPO TEXT, ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT);
INSERT INTO CAMPOS_DOCUMENTO VALUES
    ('391', 'M391_DEC', 600, 900, 40, 'OTROS', 'EJEMPLAR', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 1700, 9, 'DECLARANTE', 'NIF', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 2000, 1700, 60, 'DECLARANTE', 'NOMBRE', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 2300, 60, 'DECLARANTE', 'DOMICILIO', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 2900, 4, 'DECLARACION', 'EJERCICIO', 'T', 'D', '', ''),
    ('391', 'M391_DEC', 1400, 2900, 40, 'DECLARACION', 'PER_DES', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 3500, 60, 'OTROS', 'TIPO_DECL', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 7000, 2900, 1, 'OTROS', 'AUT_COMPL', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 4100, 9, 'OTROS', 'IMP_TELEFONO', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 5000, 1, 'OTROS', 'PDF_BMP_01', 'B', 'I', '', ''),
    ('391', 'M391_DEC', 600, 8600, 1, 'OTROS', 'PDF_BMP_02', 'B', 'I', '', ''),
    ('391', 'M391_DEC', 600, 14600, 50, 'DECLARACION', 'FIRMA_FEC', 'T', 'I', '', ''),
    ('391', 'M391_DEC', 600, 16100, 30, 'OTROS', 'VERSION_ORIGEN', 'T', 'I', '', ''),
    ('391', 'M391_C1', 1300, 1300, 21, 'DEC_391', 'BASE_IVA_DEVENGADO', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 1730, 23, 'DEC_391', 'TIPO_IVA_DEVENGADO', 'N', 'D', '', ''),
    ('391', 'M391_C1', 1300, 2160, 21, 'DEC_391', 'CUOTA_IVA_DEVENGADO', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 2590, 21, 'DEC_391', 'IVA_DED_OPER_INT', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 3020, 21, 'DEC_391', 'IVA_DED_IMPORT', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 3450, 21, 'DEC_391', 'IVA_DED_ADQ_INTR', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 3880, 21, 'DEC_391', 'REGUL_BIENES_INV', 'I', 'D', '', ''),
    ('391', 'M391_C1', 1300, 4310, 21, 'DEC_391', 'RESULTADO_REG_GEN', 'I', 'D', '', '');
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
    ('M391_DEC', 590, 1635, 'NIF', 'IFZ'),
    ('M391_DEC', 1990, 1635, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
    ('M391_DEC', 590, 2235, 'Domicilio', 'Helbidea'),
    ('M391_DEC', 590, 2835, 'Ejercicio', 'Ekitaldia'),
    ('M391_DEC', 1390, 2835, 'Periodo', 'Aldia'),
    ('M391_DEC', 590, 3435, 'Tipo de declaración', 'Aitorpen mota'),
    ('M391_DEC', 6990, 2835, 'Complementaria', 'Osagarria'),
    ('M391_DEC', 590, 4035, 'Teléfono', 'Telefonoa'),
    ('M391_DEC', 590, 4935, 'Código de barras', 'Barra-kodea'),
    ('M391_DEC', 590, 14535, 'Lugar y fecha', 'Lekua eta data'),
    ('M391_DEC', 590, 16035, 'Versión', 'Bertsioa'),
    ('M391_C1', 1290, 1235, 'Casilla 108', '108. laukia'),
    ('M391_C1', 1290, 1665, 'Casilla 109', '109. laukia'),
    ('M391_C1', 1290, 2095, 'Casilla 110', '110. laukia'),
    ('M391_C1', 1290, 2525, 'Casilla 111', '111. laukia'),
    ('M391_C1', 1290, 2955, 'Casilla 112', '112. laukia'),
    ('M391_C1', 1290, 3385, 'Casilla 113', '113. laukia'),
    ('M391_C1', 1290, 3815, 'Casilla 114', '114. laukia'),
    ('M391_C1', 1290, 4245, 'Casilla 115', '115. laukia');
