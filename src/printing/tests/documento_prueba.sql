-- A test document with every form the print engine knows: page fields
-- (one without a box-master row, a picture), two simple lists continued on
-- repeats of their page, a simple list continued on its annex page, a
-- detailed list whose elements overflow onto their annex page, a page that
-- mixes both kinds of list, a landscape listing page, a column list, a
-- page row marked NULL: and a second document.
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES
    ('PRU', ' Documento de prueba ', ' Proba-dokumentua ', ' net , grp '),
    ('OTRO', 'Otro documento', 'Beste dokumentua', '');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
                               ID_PAG_FTO_COMUN, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('PRU', 'PRU1', 1, ' Hoja 1 ', '1. orria', 'pru1_c.svg', 'pru1_e.svg', '1', '', 'V', '', '', 'N', 'nuevo', 'Net = s'),
    ('PRU', 'NULL:PRU0', 0, 'Nula', 'Hutsa', 'X.SVG', 'X.SVG', '0', '', '', '', '', '', '', ''),
    ('PRU', 'PRU2', 2, 'Hoja 2', '2. orria', 'PRU2.SVG', 'PRU2.SVG', '2', 'FC2', '', '', 'NOIMPRIMIBLE', 'x', '', ''),
    ('PRU', 'PRU3', 3, 'Hoja 3', '3. orria', 'PRU3.SVG', 'PRU3.SVG', '3', '', '', '', '', 'N', '', ''),
    ('PRU', 'PRU3A', 4, 'Anexo 3', '3. eranskina', 'PRU3A.SVG', 'PRU3A.SVG', '3A', '', '', 'a', '', 'N', '', ''),
    ('PRU', 'PRU4', 5, 'Hoja 4', '4. orria', 'PRU4.SVG', 'PRU4.SVG', '4', '', '', '', '', 'N', '', ''),
    ('PRU', 'PRU4A', 6, 'Anexo 4', '4. eranskina', 'PRU4A.SVG', 'PRU4A.SVG', '4A', '', '', 'A', '', 'N', '', ''),
    ('PRU', 'PRU5', 7, 'Hoja 5', '5. orria', 'PRU5.SVG', 'PRU5.SVG', '5', '', '', '', '', 'N', '', ''),
    ('PRU', 'PRU5A', 8, 'Anexo 5', '5. eranskina', 'PRU5A.SVG', 'PRU5A.SVG', '5A', '', '', 'A', '', 'N', '', ''),
    ('PRU', 'PRU6', 9, 'Listado', 'Zerrenda', 'PRU6.SVG', 'PRU6.SVG', '6', '', ' h ', '', '', 'N', '', ''),
    ('PRU', 'PRU7', 10, 'Columnas', 'Zutabeak', 'PRU7.SVG', 'PRU7.SVG', '7', '', '', '', '', 'N', '', ''),
    ('OTRO', 'OTR1', 1, 'Otra hoja', 'Beste orria', 'OTR1.SVG', 'OTR1.SVG', '1', '', '', '', '', 'S', '', '');

INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA,
                              TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL) VALUES
    ('PRU', 'PRU1', 1000, 1000, 8, 1001, 'i', 'D', 'S', '', '', '', '', '', ''),
    ('PRU', 'PRU1', 1000, 2000, 5, 1002, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU1', 1000, 3000, 5, 1009, 'T', 'I', 'S', '', '', '', '', '', ''),
    ('PRU', 'PRU1', 1000, 500, 20, 1003, 'B', 'I', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU2', 1000, 1000, 10, 2004, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU2', 500, 3000, 10, 2001, 'T', 'I', '', '', '', 'LS', 'DETALLE', 'FCLS', ''),
    ('PRU', 'PRU2', 500, 6000, 10, 2002, 'N', 'D', '', '', '', 'LS', 'TOTAL', 'FCLS', ''),
    ('PRU', 'PRU2', 5000, 3000, 10, 2003, 'T', 'I', '', '', '', 'LT', 'DETALLE', '', ''),
    ('PRU', 'PRU3', 500, 6000, 10, 3001, 'T', 'I', '', '', '', 'LA', 'DETALLE', '', ''),
    ('PRU', 'PRU3', 2500, 6000, 10, 3002, 'T', 'I', '', '', '', 'LA', 'DETALLE', '', ''),
    ('PRU', 'PRU3', 500, 9000, 10, 3003, 'N', 'D', '', '', '', 'LA', 'TOTAL', '', ''),
    ('PRU', 'PRU3A', 500, 500, 10, 3004, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU4', 500, 500, 10, 4005, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU4', 500, 3000, 10, 4001, 'T', 'I', '', '', '', 'LD', 'DETALLE', '', ''),
    ('PRU', 'PRU4', 4000, 2500, 12, 4002, 'I', 'D', '', '', '', 'LD', 'TOTAL', '', ''),
    ('PRU', 'PRU4A', 4000, 500, 12, 4002, 'I', 'D', 'N', '', '', '', '', '', ''),
    ('PRU', 'PRU5', 500, 3000, 10, 5001, 'T', 'I', '', '', '', 'MX1', 'DETALLE', '', ''),
    ('PRU', 'PRU5', 500, 8000, 10, 5002, 'T', 'I', '', '', '', 'MX2', 'DETALLE', '', ''),
    ('PRU', 'PRU6', 500, 1000, 10, 6002, 'T', 'I', 'S', '', '', '', '', '', ''),
    ('PRU', 'PRU6', 500, 2000, 10, 6001, 'T', 'I', 'N', 'S', '', '', '', '', ''),
    ('PRU', 'PRU7', 1000, 2000, 10, 7001, 'T', 'I', '', '', '', 'LC', 'DETALLE', '', ''),
    ('PRU', 'PRU7', 1000, 9000, 10, 7002, 'T', 'I', '', '', '', 'LC', 'TOTAL', '', ''),
    ('OTRO', 'OTR1', 100, 100, 10, 1002, 'T', 'I', 'S', '', '', '', '', '', '');

INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
                              ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO,
                              CAMPO_LIBRE) VALUES
    ('PRU', 'PRU2', 'LS', 0, 2, 300, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
    ('PRU', 'PRU2', 'LT', NULL, 1, 300, 'F', 'NULL:', 0, 0, 0, 0, 0, 'SIMPLE', ''),
    ('PRU', 'PRU3', 'LA', 0, 2, 300, 'F', 'PRU3A', 700, 1200, 3, 0, 0, 'SIMPLE', ''),
    ('PRU', 'PRU4', 'LD', 0, 2, 300, 'F', 'PRU4A', 600, 1500, 2, 1, 3000, 'DETALLE', ''),
    ('PRU', 'PRU5', 'MX1', 0, 1, 300, 'F', 'PRU5A', 500, 1000, 5, 0, 0, 'SIMPLE', ''),
    ('PRU', 'PRU5', 'MX2', 0, 1, 300, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
    ('PRU', 'PRU7', 'LC', 0, 3, 1500, 'c', 'PRU7', 0, 0, 0, 1, 3000, 'SIMPLE', '');

-- The counters are the test's own: they replace the read database's box-master
-- rows of the same numbers, which this document's tests never print.
INSERT OR REPLACE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO) VALUES
    (1001, 1, 'IM'), (1002, 2, 'TX'), (1003, 3, 'TX'),
    (2001, 21, 'TX'), (2002, 22, 'N0'), (2003, 23, 'TX'), (2004, 24, 'TX'),
    (3001, 31, 'TX'), (3002, 32, 'TX'), (3003, 33, 'N0'), (3004, 34, 'TX'),
    (4001, 41, 'TX'), (4002, 42, 'IM'), (4005, 45, 'TX'),
    (5001, 51, 'TX'), (5002, 52, 'TX'),
    (6001, 61, 'TX'), (6002, 62, 'TX'),
    (7001, 71, 'TX'), (7002, 72, 'TX');

-- A pages table of its own for the mark cases: one page whose MARCAS a test
-- sets before each start.
CREATE TABLE PAGINAS_MARCAS AS SELECT * FROM MI_DEFIMP_PAGINAS WHERE ID_PAGINA = 'PRU1';

-- A pages table in which two documents use the same page code.
CREATE TABLE PAGINAS_REPETIDAS AS SELECT * FROM MI_DEFIMP_PAGINAS;
INSERT INTO PAGINAS_REPETIDAS SELECT * FROM MI_DEFIMP_PAGINAS WHERE ID_PAGINA = 'OTR1';
UPDATE PAGINAS_REPETIDAS SET ID_PAGINA = 'PRU1' WHERE ID_DOCUMENTO = 'OTRO' AND rowid = (SELECT MAX(rowid) FROM PAGINAS_REPETIDAS);

-- Old-style lists: table fields on the line of a guide field, in a fields
-- table that carries the box number and type itself.
CREATE TABLE CAMPOS_ANTIGUOS AS SELECT * FROM MI_DEFIMP_CAMPOS WHERE 0;
ALTER TABLE CAMPOS_ANTIGUOS ADD COLUMN PARTIDA_NUMERO INTEGER;
ALTER TABLE CAMPOS_ANTIGUOS ADD COLUMN PARTIDA_TIPO TEXT;
INSERT INTO CAMPOS_ANTIGUOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA, TAG,
                             LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL, PARTIDA_NUMERO, PARTIDA_TIPO) VALUES
    ('VIE', 'VIE1', 2000, 4000, 10, 8002, 'T', 'I', '', 'S', '', '', 'DETALLE', '', '', 82, 'TX'),
    ('VIE', 'VIE1', 500, 4000, 10, 8001, 'T', 'I', '', 'S', '', '', 'DETALLE', '', '', 81, 'TX'),
    ('VIE', 'VIE1', 500, 1000, 10, 8003, 'T', 'I', 'S', '', '', '', '', '', '', 83, 'TX'),
    ('VIE', 'VIE2', 500, 4000, 10, 8101, 'T', 'I', '', 'S', '', '', 'DETALLE', '', '', 91, 'TX'),
    ('VIE', 'VIE2', 500, 5000, 10, 8101, 'T', 'I', '', 'S', '', '', 'DETALLE', '', '', 91, 'TX');
INSERT OR REPLACE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO) VALUES (8001, 81, 'TX'), (8002, 82, 'TX'), (8003, 83, 'TX');
CREATE TABLE DOCUMENTOS_ANTIGUOS AS SELECT * FROM MI_DEFIMP_DOCUMENTOS WHERE 0;
INSERT INTO DOCUMENTOS_ANTIGUOS VALUES ('VIE', 'Antiguo', 'Zaharra', '');
CREATE TABLE PAGINAS_ANTIGUAS AS SELECT * FROM MI_DEFIMP_PAGINAS WHERE 0;
INSERT INTO PAGINAS_ANTIGUAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
                              ID_PAG_FTO_COMUN, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('VIE', 'VIE1', 1, 'Antigua', 'Zaharra', 'VIE1.SVG', 'VIE1.SVG', '1', '', '', '', '', 'S', '', ''),
    ('VIE', 'VIE2', 2, 'Guía doble', 'Gida bikoitza', 'VIE2.SVG', 'VIE2.SVG', '2', '', '', '', '', 'S', '', '');
CREATE TABLE LISTAS_ANTIGUAS AS SELECT * FROM MI_DEFIMP_LISTAS WHERE 0;
INSERT INTO LISTAS_ANTIGUAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
                             ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO,
                             CAMPO_LIBRE) VALUES
    ('VIE', 'VIE1', 'LV', 8001, 3, 250, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', '');
CREATE TABLE LISTAS_GUIA_DOBLE AS SELECT * FROM LISTAS_ANTIGUAS;
INSERT INTO LISTAS_GUIA_DOBLE (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
                               ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO,
                               CAMPO_LIBRE) VALUES
    ('VIE', 'VIE2', 'LG', 8101, 3, 250, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', '');
CREATE TABLE CAMPOS_ANTIGUOS_SIN AS
    SELECT ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA, TAG, LST_ID, LST_TIPO,
           LST_FTO_COMUN, LST_VITAL FROM CAMPOS_ANTIGUOS;

-- A document printed to an XML box file, in tables of its own: converted
-- and reinvestment boxes on its first page, an ordinary list continued on a
-- repeat of its page, and the TFI list on page 25, which repeats as well.
CREATE TABLE CAJAS_DOCUMENTOS AS SELECT * FROM MI_DEFIMP_DOCUMENTOS WHERE 0;
INSERT INTO CAJAS_DOCUMENTOS VALUES ('CAJ', 'Documento de cajas', 'Kutxen dokumentua', '');
CREATE TABLE CAJAS_PAGINAS AS SELECT * FROM MI_DEFIMP_PAGINAS WHERE 0;
INSERT INTO CAJAS_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
                           ID_PAG_FTO_COMUN, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
    ('CAJ', 'CAJ1', 1, 'Hoja 1', '1. orria', 'pru1_c.svg', 'pru1_e.svg', '1', '1', 'V', '', '', 'N', '', ''),
    ('CAJ', 'CAJ2', 2, 'Lista', 'Zerrenda', 'PRU2.SVG', 'PRU2.SVG', '2', '2', '', '', '', 'N', '', ''),
    ('CAJ', 'CAJ25', 3, 'Entidades', 'Erakundeak', 'PRU3.SVG', 'PRU3.SVG', '25', '25', '', '', '', 'N', '', '');
CREATE TABLE CAJAS_CAMPOS AS SELECT * FROM MI_DEFIMP_CAMPOS WHERE 0;
INSERT INTO CAJAS_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA, TAG,
                          LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL) VALUES
    ('CAJ', 'CAJ1', 1000, 1000, 30, 990001, 'T', 'I', 'S', '', '', '', '', '', ''),
    ('CAJ', 'CAJ1', 1000, 2000, 10, 990002, 'N', 'D', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ1', 1000, 3000, 10, 990003, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ1', 1000, 4000, 12, 990004, 'I', 'D', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ1', 1000, 5000, 12, 990005, 'I', 'D', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ2', 500, 1000, 30, 990006, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ2', 500, 3000, 20, 990007, 'T', 'I', '', 'S', '', 'LO', 'DETALLE', '', ''),
    ('CAJ', 'CAJ2', 3000, 3000, 12, 990008, 'I', 'D', '', 'S', '', 'LO', 'DETALLE', '', ''),
    ('CAJ', 'CAJ25', 500, 500, 30, 990009, 'T', 'I', 'N', '', '', '', '', '', ''),
    ('CAJ', 'CAJ25', 500, 2000, 9, 990010, 'T', 'I', '', 'S', '', 'TF', 'DETALLE', 'TFI', ''),
    ('CAJ', 'CAJ25', 1500, 2000, 30, 990011, 'T', 'I', '', 'S', '', 'TF', 'DETALLE', 'TFI', ''),
    ('CAJ', 'CAJ25', 5000, 2000, 30, 990012, 'T', 'I', '', 'S', '', 'TF', 'DETALLE', 'TFI', '');
CREATE TABLE CAJAS_LISTAS AS SELECT * FROM MI_DEFIMP_LISTAS WHERE 0;
INSERT INTO CAJAS_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
                          ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO,
                          CAMPO_LIBRE) VALUES
    ('CAJ', 'CAJ2', 'LO', 0, 2, 300, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
    ('CAJ', 'CAJ25', 'TF', 0, 3, 300, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', '');
-- Box 1700 and 2325 are renumbered and 6000 retyped by the common numbering;
-- 1821 and 1825 are reinvestment boxes of one row; 4174 is an administrator.
INSERT OR REPLACE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO) VALUES
    (990001, 1700, 'TX'), (990002, 2325, 'N0'), (990003, 6000, 'TX'), (990004, 1821, 'IM'), (990005, 1825, 'IM'),
    (990006, 300, 'TX'), (990007, 310, 'TX'), (990008, 311, 'IM'),
    (990009, 4000, 'TX'), (990010, 4170, 'TX'), (990011, 4171, 'TX'), (990012, 4174, 'TX');
