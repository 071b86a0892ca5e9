-- Print document of model 310: our own layout, written by
-- src/print-module/salidas/documentos/generar_documentos.py (run it again
-- after a change of the box tables or of MI_OBJETOS; do not edit by hand).
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('310', 'Modelo 310', '310 eredua', 'NET,GRP');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('310', 'M310_DEC', 1, 'Modelo 310: Régimen simplificado, trimestral', '310 eredua: Araubide erraztua, hiruhilekoa', 'm310_dec_c.svg', 'm310_dec_e.svg', '1', 'V', '', 'N', 'S', '', 'NET=S,GRP=N'),
    ('310', 'M310_CA1', 2, 'Modelo 310: casillas (1)', '310 eredua: laukiak (1)', 'm310_ca1_c.svg', 'm310_ca1_e.svg', '2', 'V', '', 'N', 'S', 'ANTERIOR', 'NET=S,GRP=N'),
    ('310', 'M310_CN1', 3, 'Modelo 310: casillas (1)', '310 eredua: laukiak (1)', 'm310_cn1_c.svg', 'm310_cn1_e.svg', '3', 'V', '', 'N', 'S', 'NUEVO', 'NET=S,GRP=N');

-- Fields: the counter of each is its property's, found by name.
CREATE TEMP TABLE CAMPOS_DOCUMENTO (ID_DOCUMENTO TEXT, ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, OBJETO TEXT, PROPIEDAD TEXT, TIPO TEXT, ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT);
INSERT INTO CAMPOS_DOCUMENTO VALUES
    ('310', 'M310_DEC', 600, 900, 40, 'OTROS', 'EJEMPLAR', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 1700, 9, 'DECLARANTE', 'NIF', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 2000, 1700, 60, 'DECLARANTE', 'NOMBRE', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 2300, 60, 'DECLARANTE', 'DOMICILIO', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 2900, 4, 'DECLARACION', 'EJERCICIO', 'T', 'D', '', ''),
    ('310', 'M310_DEC', 1400, 2900, 40, 'DECLARACION', 'PER_DES', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 3500, 60, 'OTROS', 'TIPO_DECL', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 7000, 2900, 1, 'OTROS', 'AUT_COMPL', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 4100, 9, 'OTROS', 'IMP_TELEFONO', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 5000, 1, 'OTROS', 'PDF_BMP_01', 'B', 'I', '', ''),
    ('310', 'M310_DEC', 600, 8600, 1, 'OTROS', 'PDF_BMP_02', 'B', 'I', '', ''),
    ('310', 'M310_DEC', 600, 14600, 50, 'DECLARACION', 'FIRMA_FEC', 'T', 'I', '', ''),
    ('310', 'M310_DEC', 600, 16100, 30, 'OTROS', 'VERSION_ORIGEN', 'T', 'I', '', ''),
    ('310', 'M310_CA1', 1300, 1300, 21, 'DEC_310', 'BASE_IMP', 'I', 'D', '', ''),
    ('310', 'M310_CA1', 1300, 1730, 23, 'DEC_310', 'TIPO', 'N', 'D', '', ''),
    ('310', 'M310_CA1', 1300, 2160, 21, 'DEC_310', 'CUOTA_IVA_DEV', 'I', 'D', '', ''),
    ('310', 'M310_CA1', 1300, 2590, 21, 'DEC_310', 'CUOTA_IVA_DEDU', 'I', 'D', '', ''),
    ('310', 'M310_CA1', 1300, 3020, 21, 'DEC_310', 'CUOTA_RES_REG_GEN', 'I', 'D', '', ''),
    ('310', 'M310_CN1', 1300, 1300, 21, 'DEC_310', 'BASE_IMP', 'I', 'D', '', ''),
    ('310', 'M310_CN1', 1300, 1730, 21, 'DEC_310', 'CUOTA_IVA_DEV', 'I', 'D', '', ''),
    ('310', 'M310_CN1', 1300, 2160, 21, 'DEC_310', 'CUOTA_IVA_DEDU', 'I', 'D', '', ''),
    ('310', 'M310_CN1', 1300, 2590, 21, 'DEC_310', 'CUOTA_RES_REG_GEN', 'I', 'D', '', '');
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
    ('M310_DEC', 590, 1635, 'NIF', 'IFZ'),
    ('M310_DEC', 1990, 1635, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
    ('M310_DEC', 590, 2235, 'Domicilio', 'Helbidea'),
    ('M310_DEC', 590, 2835, 'Ejercicio', 'Ekitaldia'),
    ('M310_DEC', 1390, 2835, 'Periodo', 'Aldia'),
    ('M310_DEC', 590, 3435, 'Tipo de declaración', 'Aitorpen mota'),
    ('M310_DEC', 6990, 2835, 'Complementaria', 'Osagarria'),
    ('M310_DEC', 590, 4035, 'Teléfono', 'Telefonoa'),
    ('M310_DEC', 590, 4935, 'Código de barras', 'Barra-kodea'),
    ('M310_DEC', 590, 14535, 'Lugar y fecha', 'Lekua eta data'),
    ('M310_DEC', 590, 16035, 'Versión', 'Bertsioa'),
    ('M310_CA1', 1290, 1235, 'Casilla 75', '75. laukia'),
    ('M310_CA1', 1290, 1665, 'Casilla 76', '76. laukia'),
    ('M310_CA1', 1290, 2095, 'Casilla 77', '77. laukia'),
    ('M310_CA1', 1290, 2525, 'Casilla 78', '78. laukia'),
    ('M310_CA1', 1290, 2955, 'Casilla 79', '79. laukia'),
    ('M310_CN1', 1290, 1235, 'Casilla 75', '75. laukia'),
    ('M310_CN1', 1290, 1665, 'Casilla 76', '76. laukia'),
    ('M310_CN1', 1290, 2095, 'Casilla 77', '77. laukia'),
    ('M310_CN1', 1290, 2525, 'Casilla 78', '78. laukia');
