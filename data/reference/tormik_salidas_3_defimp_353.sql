-- Print document of model 353: our own layout, written by
-- src/print-module/salidas/documentos/generar_documentos.py (run it again
-- after a change of the box tables or of MI_OBJETOS; do not edit by hand).
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('353', 'Modelo 353', '353 eredua', 'NET,GRP');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('353', 'M353_DEC', 1, 'Modelo 353: Grupo de entidades, régimen especial', '353 eredua: Erakunde taldea, araubide berezia', 'm353_dec_c.svg', 'm353_dec_e.svg', '1', 'V', '', 'N', 'S', '', 'NET=S,GRP=N'),
    ('353', 'M353_CA1', 2, 'Modelo 353: casillas (1)', '353 eredua: laukiak (1)', 'm353_ca1_c.svg', 'm353_ca1_e.svg', '2', 'V', '', 'N', 'S', 'ANTERIOR', 'NET=S,GRP=N'),
    ('353', 'M353_CN1', 3, 'Modelo 353: casillas (1)', '353 eredua: laukiak (1)', 'm353_cn1_c.svg', 'm353_cn1_e.svg', '3', 'V', '', 'N', 'S', 'NUEVO', 'NET=S,GRP=N'),
    ('353', 'M353_ENT', 4, 'Modelo 353: entidades del grupo', '353 eredua: taldeko erakundeak', 'm353_ent_c.svg', 'm353_ent_e.svg', '4', 'V', '', 'N', 'S', '', 'NET=S,GRP=S'),
    ('353', 'M353_ANX', 5, 'Modelo 353: anexo de entidades', '353 eredua: erakundeen eranskina', 'm353_anx_c.svg', 'm353_anx_e.svg', '5', 'V', 'S', 'N', 'N', '', 'NET=S,GRP=S');

-- Fields: the counter of each is its property's, found by name.
CREATE TEMP TABLE CAMPOS_DOCUMENTO (ID_DOCUMENTO TEXT, ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, OBJETO TEXT, PROPIEDAD TEXT, TIPO TEXT, ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT);
INSERT INTO CAMPOS_DOCUMENTO VALUES
    ('353', 'M353_DEC', 600, 900, 40, 'OTROS', 'EJEMPLAR', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 1700, 9, 'DECLARANTE', 'NIF', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 2000, 1700, 60, 'DECLARANTE', 'NOMBRE', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 2300, 60, 'DECLARANTE', 'DOMICILIO', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 2900, 4, 'DECLARACION', 'EJERCICIO', 'T', 'D', '', ''),
    ('353', 'M353_DEC', 1400, 2900, 40, 'DECLARACION', 'PER_DES', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 3500, 60, 'OTROS', 'TIPO_DECL', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 7000, 2900, 1, 'OTROS', 'AUT_COMPL', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 4100, 9, 'OTROS', 'IMP_TELEFONO', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 2400, 4100, 4, 'DECLARANTE', 'CODENT', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 2900, 4100, 4, 'DECLARANTE', 'CODSUC', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 3400, 4100, 2, 'DECLARANTE', 'DIGCON', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 3700, 4100, 10, 'DECLARANTE', 'NUMCTA', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 5000, 1, 'OTROS', 'PDF_BMP_01', 'B', 'I', '', ''),
    ('353', 'M353_DEC', 600, 8600, 1, 'OTROS', 'PDF_BMP_02', 'B', 'I', '', ''),
    ('353', 'M353_DEC', 600, 14600, 50, 'DECLARACION', 'FIRMA_FEC', 'T', 'I', '', ''),
    ('353', 'M353_DEC', 600, 16100, 30, 'OTROS', 'VERSION_ORIGEN', 'T', 'I', '', ''),
    ('353', 'M353_CA1', 1300, 1300, 21, 'DEC_353', 'TOTAL_ENTIDADES', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 1730, 21, 'DEC_353', 'COMP_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 2160, 21, 'DEC_353', 'RESULTADO', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 2590, 1, 'DEC_353', 'SIN_ACT', 'T', 'I', '', ''),
    ('353', 'M353_CA1', 1300, 3020, 21, 'DEC_353', 'COMPENSAR', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 3450, 21, 'DEC_353', 'INGRESAR', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 3880, 21, 'DEC_353', 'INGRESADO_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 4310, 21, 'DEC_353', 'RDO_INGRESAR', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 4740, 21, 'DEC_353', 'RECARGO', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 5170, 21, 'DEC_353', 'INTERESES', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 5600, 21, 'DEC_353', 'TOTAL_DEUDA', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 6030, 21, 'DEC_353', 'DEVOLVER', 'I', 'D', '', ''),
    ('353', 'M353_CA1', 1300, 6460, 21, 'DEC_353', 'DEVUELTO_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 1300, 21, 'DEC_353', 'TOTAL_ENTIDADES', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 1730, 21, 'DEC_353', 'COMP_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 2160, 21, 'DEC_353', 'RESULTADO', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 2590, 1, 'DEC_353', 'SIN_ACT', 'T', 'I', '', ''),
    ('353', 'M353_CN1', 1300, 3020, 21, 'DEC_353', 'COMPENSAR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 3450, 21, 'DEC_353', 'INGRESAR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 3880, 21, 'DEC_353', 'INGRESADO_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 4310, 21, 'DEC_353', 'DEVOLVER', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 4740, 21, 'DEC_353', 'DEVUELTO_ANTERIOR', 'I', 'D', '', ''),
    ('353', 'M353_CN1', 1300, 5170, 21, 'DEC_353', 'TOTAL_DEUDA', 'I', 'D', '', ''),
    ('353', 'M353_ENT', 600, 1500, 9, 'DEC_353', 'NIF', 'T', 'I', 'ENTIDADESREGESP', 'DETALLE'),
    ('353', 'M353_ENT', 2000, 1500, 21, 'DEC_353', 'RDO_322', 'I', 'D', 'ENTIDADESREGESP', 'DETALLE'),
    ('353', 'M353_ENT', 5000, 1500, 12, 'DEC_353', 'PARTICIP', 'N', 'D', 'ENTIDADESREGESP', 'DETALLE'),
    ('353', 'M353_ENT', 7000, 1500, 9, 'DEC_353', 'NUM_LIQ', 'T', 'I', 'ENTIDADESREGESP', 'DETALLE'),
    ('353', 'M353_ANX', 600, 1500, 9, 'DEC_353', 'NIF', 'T', 'I', 'ANEXOENTIDADES', 'DETALLE'),
    ('353', 'M353_ANX', 2000, 1500, 21, 'DEC_353', 'RDO_322', 'I', 'D', 'ANEXOENTIDADES', 'DETALLE'),
    ('353', 'M353_ANX', 5000, 1500, 12, 'DEC_353', 'PARTICIP', 'N', 'D', 'ANEXOENTIDADES', 'DETALLE'),
    ('353', 'M353_ANX', 7000, 1500, 9, 'DEC_353', 'NUM_LIQ', 'T', 'I', 'ANEXOENTIDADES', 'DETALLE');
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

INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION, ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO, CAMPO_LIBRE) VALUES
    ('353', 'M353_ENT', 'ENTIDADESREGESP', 0, 18, 430, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
    ('353', 'M353_ANX', 'ANEXOENTIDADES', 0, 30, 430, 'F', 'M353_ANX', 0, 0, 0, 0, 0, 'SIMPLE', '');

-- Captions the page backgrounds carry (read by dibujar_fondos.py; not stored).
CREATE TEMP TABLE IF NOT EXISTS ROTULOS_FONDO (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO ROTULOS_FONDO VALUES
    ('M353_DEC', 590, 1635, 'NIF', 'IFZ'),
    ('M353_DEC', 1990, 1635, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
    ('M353_DEC', 590, 2235, 'Domicilio', 'Helbidea'),
    ('M353_DEC', 590, 2835, 'Ejercicio', 'Ekitaldia'),
    ('M353_DEC', 1390, 2835, 'Periodo', 'Aldia'),
    ('M353_DEC', 590, 3435, 'Tipo de declaración', 'Aitorpen mota'),
    ('M353_DEC', 6990, 2835, 'Complementaria', 'Osagarria'),
    ('M353_DEC', 590, 4035, 'Teléfono', 'Telefonoa'),
    ('M353_DEC', 2390, 4035, 'Cuenta de domiciliación', 'Helbideratze-kontua'),
    ('M353_DEC', 590, 14535, 'Lugar y fecha', 'Lekua eta data'),
    ('M353_DEC', 590, 16035, 'Versión', 'Bertsioa'),
    ('M353_CA1', 1290, 1235, 'Casilla 03', '03. laukia'),
    ('M353_CA1', 1290, 1665, 'Casilla 04', '04. laukia'),
    ('M353_CA1', 1290, 2095, 'Casilla 05', '05. laukia'),
    ('M353_CA1', 1290, 2525, 'Casilla 06', '06. laukia'),
    ('M353_CA1', 1290, 2955, 'Casilla 07', '07. laukia'),
    ('M353_CA1', 1290, 3385, 'Casilla 08', '08. laukia'),
    ('M353_CA1', 1290, 3815, 'Casilla 09', '09. laukia'),
    ('M353_CA1', 1290, 4245, 'Casilla 10', '10. laukia'),
    ('M353_CA1', 1290, 4675, 'Casilla 11', '11. laukia'),
    ('M353_CA1', 1290, 5105, 'Casilla 12', '12. laukia'),
    ('M353_CA1', 1290, 5535, 'Casilla 13', '13. laukia'),
    ('M353_CA1', 1290, 5965, 'Casilla 15', '15. laukia'),
    ('M353_CA1', 1290, 6395, 'Casilla 20', '20. laukia'),
    ('M353_CN1', 1290, 1235, 'Casilla 03', '03. laukia'),
    ('M353_CN1', 1290, 1665, 'Casilla 04', '04. laukia'),
    ('M353_CN1', 1290, 2095, 'Casilla 05', '05. laukia'),
    ('M353_CN1', 1290, 2525, 'Casilla 06', '06. laukia'),
    ('M353_CN1', 1290, 2955, 'Casilla 07', '07. laukia'),
    ('M353_CN1', 1290, 3385, 'Casilla 08', '08. laukia'),
    ('M353_CN1', 1290, 3815, 'Casilla 09', '09. laukia'),
    ('M353_CN1', 1290, 4245, 'Casilla 15', '15. laukia'),
    ('M353_CN1', 1290, 4675, 'Casilla 20', '20. laukia'),
    ('M353_CN1', 1290, 5105, 'Casilla 21', '21. laukia'),
    ('M353_ENT', 590, 1435, 'NIF', 'IFZ'),
    ('M353_ENT', 1990, 1435, 'Resultado 322', '322 emaitza'),
    ('M353_ENT', 4990, 1435, 'Participación', 'Partaidetza'),
    ('M353_ENT', 6990, 1435, 'Liquidación', 'Likidazioa'),
    ('M353_ANX', 590, 1435, 'NIF', 'IFZ'),
    ('M353_ANX', 1990, 1435, 'Resultado 322', '322 emaitza'),
    ('M353_ANX', 4990, 1435, 'Participación', 'Partaidetza'),
    ('M353_ANX', 6990, 1435, 'Liquidación', 'Likidazioa');
