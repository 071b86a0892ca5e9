-- The internet filing sheet's pages in each of the six print documents: the
-- individual sheet (special mark "I", one declaration), the collective sheet
-- ("C", several declarations) and the listing of the declarations ("L",
-- list COLINTERNET, continued on repeats of itself). Mark NET "N": they are
-- never part of a declaration's own printed copy. Our own layout; the
-- backgrounds (net_*.svg in data/wmf; the group models' listing has
-- two more columns, net_lg_*.svg) are drawn from these rows by
-- src/printing/fondos/dibujar_fondos.py.
CREATE TEMP TABLE DOCUMENTOS_INTERNET (ID_DOCUMENTO TEXT, GRUPO INTEGER);
INSERT INTO DOCUMENTOS_INTERNET VALUES ('303', 0), ('310', 0), ('322', 1), ('353', 1), ('390', 0), ('391', 0);

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
                               ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS)
SELECT d.ID_DOCUMENTO, p.ID_PAGINA, p.ORDEN, p.DES_CAS, p.DES_EUS,
       CASE WHEN p.ESPECIAL = 'L' AND d.GRUPO = 1 THEN 'net_lg_c.svg' ELSE p.FIC_CAS END,
       CASE WHEN p.ESPECIAL = 'L' AND d.GRUPO = 1 THEN 'net_lg_e.svg' ELSE p.FIC_EUS END, '1', 'V', '', p.ESPECIAL,
       'S', '', 'NET=N,GRP=N'
FROM DOCUMENTOS_INTERNET d,
     (SELECT 'NET_I' AS ID_PAGINA, 90 AS ORDEN, 'Hoja de presentación por Internet' AS DES_CAS,
             'Interneteko aurkezpen-orria' AS DES_EUS, 'net_i_c.svg' AS FIC_CAS, 'net_i_e.svg' AS FIC_EUS,
             'I' AS ESPECIAL
      UNION ALL SELECT 'NET_C', 91, 'Hoja de presentación colectiva por Internet',
             'Interneteko aurkezpen kolektiboaren orria', 'net_c_c.svg', 'net_c_e.svg', 'C'
      UNION ALL SELECT 'NET_L', 92, 'Relación de declaraciones del fichero de Internet',
             'Interneteko fitxategiko aitorpenen zerrenda', 'net_l_c.svg', 'net_l_e.svg', 'L') p;

-- Fields: the counter of each is its property's, found by name. GRUPO 1:
-- only in the documents of the group models (322 and 353).
CREATE TEMP TABLE CAMPOS_INTERNET (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, PROPIEDAD TEXT, TIPO TEXT,
                                   ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT, GRUPO INTEGER);
INSERT INTO CAMPOS_INTERNET VALUES
    ('NET_I', 600, 1500, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NET_I', 2000, 1500, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NET_I', 3400, 1500, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NET_I', 600, 2300, 9, 'XML_NIF', 'T', 'I', '', '', 0),
    ('NET_I', 2000, 2300, 60, 'XML_NOMBRE', 'T', 'I', '', '', 0),
    ('NET_I', 600, 3100, 40, 'FORMA_PAGO', 'T', 'I', '', '', 0),
    ('NET_I', 5000, 3100, 1, 'TIPO_RESULTADO', 'T', 'I', '', '', 0),
    ('NET_I', 6000, 3100, 18, 'RESULTADO', 'T', 'D', '', '', 0),
    ('NET_I', 600, 4300, 60, 'XML_NOM_FIC_AJUSTADO', 'T', 'I', '', '', 0),
    ('NET_I', 600, 5100, 10, 'FECHA_INT', 'T', 'I', '', '', 0),
    ('NET_I', 2600, 5100, 11, 'TAMANO_INT', 'T', 'D', '', '', 0),
    ('NET_I', 4600, 5100, 3, 'NUM_DECL', 'N', 'D', '', '', 0),
    ('NET_I', 600, 5900, 40, 'XML_SELLO', 'T', 'I', '', '', 0),
    ('NET_C', 600, 1500, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NET_C', 2000, 1500, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NET_C', 3400, 1500, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NET_C', 600, 2300, 60, 'XML_NOM_FIC_AJUSTADO', 'T', 'I', '', '', 0),
    ('NET_C', 600, 3100, 10, 'FECHA_INT', 'T', 'I', '', '', 0),
    ('NET_C', 2600, 3100, 11, 'TAMANO_INT', 'T', 'D', '', '', 0),
    ('NET_C', 4600, 3100, 3, 'NUM_DECL', 'N', 'D', '', '', 0),
    ('NET_L', 600, 1100, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NET_L', 2000, 1100, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NET_L', 3400, 1100, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NET_L', 400, 2000, 3, 'NUM_LIST', 'N', 'D', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 900, 2000, 9, 'XML_NIF', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 2000, 2000, 30, 'XML_NOMBRE', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 5000, 2000, 24, 'FORMA_PAGO', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 7500, 2000, 1, 'TIPO_RESULTADO', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 7800, 2000, 18, 'RESULTADO', 'T', 'D', 'COLINTERNET', 'DETALLE', 0),
    ('NET_L', 9700, 2000, 10, 'NUM_GRUPO', 'T', 'I', 'COLINTERNET', 'DETALLE', 1),
    ('NET_L', 10800, 2000, 3, 'NUM_ENTIDADES', 'T', 'D', 'COLINTERNET', 'DETALLE', 1);
INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION,
                              VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL)
SELECT d.ID_DOCUMENTO, c.ID_PAGINA, c.PX, c.PY, c.NUM, o.CONTADOR, c.TIPO, c.ALINEACION,
       CASE WHEN c.LST_ID = '' THEN 'N' ELSE '' END, '', '', c.LST_ID, c.LST_TIPO, '', ''
FROM DOCUMENTOS_INTERNET d
JOIN CAMPOS_INTERNET c ON c.GRUPO = 0 OR d.GRUPO = 1
JOIN MI_OBJETOS o ON o.OBJETO = 'INTERNET' AND o.CAMPO = c.PROPIEDAD;

INSERT OR IGNORE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO)
SELECT o.CONTADOR, 0, CASE UPPER(o.TIPO_DATO) WHEN 'ENTERO' THEN 'N0' ELSE 'TX' END
FROM CAMPOS_INTERNET c JOIN MI_OBJETOS o ON o.OBJETO = 'INTERNET' AND o.CAMPO = c.PROPIEDAD;

INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
                              ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO,
                              CAMPO_LIBRE)
SELECT d.ID_DOCUMENTO, 'NET_L', 'COLINTERNET', 0, 30, 430, 'F', 'NET_L', 0, 0, 0, 0, 0, 'SIMPLE', ''
FROM DOCUMENTOS_INTERNET d;
DROP TABLE CAMPOS_INTERNET;
DROP TABLE DOCUMENTOS_INTERNET;

-- Captions the page backgrounds carry (read by dibujar_fondos.py; not stored).
CREATE TEMP TABLE IF NOT EXISTS ROTULOS_FONDO (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO ROTULOS_FONDO VALUES
    ('NET_I', 590, 1435, 'Modelo', 'Eredua'),
    ('NET_I', 1990, 1435, 'Ejercicio', 'Ekitaldia'),
    ('NET_I', 3390, 1435, 'Periodo', 'Aldia'),
    ('NET_I', 590, 2235, 'NIF', 'IFZ'),
    ('NET_I', 1990, 2235, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
    ('NET_I', 590, 3035, 'Forma de pago', 'Ordainketa modua'),
    ('NET_I', 4990, 3035, 'Tipo', 'Mota'),
    ('NET_I', 5990, 3035, 'Resultado', 'Emaitza'),
    ('NET_I', 590, 4235, 'Fichero de presentación', 'Aurkezpen-fitxategia'),
    ('NET_I', 590, 5035, 'Fecha', 'Data'),
    ('NET_I', 2590, 5035, 'Tamaño (bytes)', 'Tamaina (byteak)'),
    ('NET_I', 4590, 5035, 'Declaraciones', 'Aitorpenak'),
    ('NET_I', 590, 5835, 'Sello digital', 'Zigilu digitala'),
    ('NET_C', 590, 1435, 'Modelo', 'Eredua'),
    ('NET_C', 1990, 1435, 'Ejercicio', 'Ekitaldia'),
    ('NET_C', 3390, 1435, 'Periodo', 'Aldia'),
    ('NET_C', 590, 2235, 'Fichero de presentación', 'Aurkezpen-fitxategia'),
    ('NET_C', 590, 3035, 'Fecha', 'Data'),
    ('NET_C', 2590, 3035, 'Tamaño (bytes)', 'Tamaina (byteak)'),
    ('NET_C', 4590, 3035, 'Declaraciones', 'Aitorpenak'),
    ('NET_L', 590, 1035, 'Modelo', 'Eredua'),
    ('NET_L', 1990, 1035, 'Ejercicio', 'Ekitaldia'),
    ('NET_L', 3390, 1035, 'Periodo', 'Aldia'),
    ('NET_L', 390, 1800, 'Nº', 'Zk.'),
    ('NET_L', 890, 1800, 'NIF', 'IFZ'),
    ('NET_L', 1990, 1800, 'Nombre o razón social', 'Izena edo sozietatearen izena'),
    ('NET_L', 4990, 1800, 'Forma de pago', 'Ordainketa modua'),
    ('NET_L', 7490, 1800, 'Tipo', 'Mota'),
    ('NET_L', 7790, 1800, 'Resultado', 'Emaitza'),
    ('NET_L', 9690, 1800, 'Grupo', 'Taldea'),
    ('NET_L', 10790, 1800, 'Entidades', 'Erakundeak');
