-- The internet filing sheet's pages in each of the six print documents: the
-- individual sheet (special mark "I", one declaration), the collective sheet
-- ("C", several declarations) and the listing of the declarations ("L",
-- list COLINTERNET, continued on repeats of itself; landscape, so that a
-- row holds the whole name, 60 characters as the taxpayer's is stored, and
-- the longest payment method, "Diru-sarrera erakunde laguntzailean", with
-- the group's two columns beside them). Mark NET "N": they are
-- never part of a declaration's own printed copy. Our own layout; the
-- backgrounds (net_*.svg in data/wmf; the group models' listing has
-- two more columns, net_lg_*.svg) are drawn from these rows by
-- src/printing/fondos/dibujar_fondos.py.
CREATE TEMP TABLE DOCUMENTOS_INTERNET (ID_DOCUMENTO TEXT, GRUPO INTEGER);
INSERT INTO DOCUMENTOS_INTERNET VALUES ('303', 0), ('310', 0), ('322', 1), ('353', 1), ('390', 0), ('391', 0);

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
                               ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS)
SELECT d.ID_DOCUMENTO, 'M' || d.ID_DOCUMENTO || '_' || p.ID_PAGINA, p.ORDEN, p.DES_CAS, p.DES_EUS,
       CASE WHEN p.ESPECIAL = 'L' AND d.GRUPO = 1 THEN 'net_lg_c.svg' ELSE p.FIC_CAS END,
       CASE WHEN p.ESPECIAL = 'L' AND d.GRUPO = 1 THEN 'net_lg_e.svg' ELSE p.FIC_EUS END, '1',
       CASE WHEN p.ESPECIAL = 'L' THEN 'H' ELSE 'V' END, '', p.ESPECIAL,
       'S', '', 'NET=N,GRP=N'
FROM DOCUMENTOS_INTERNET d,
     (SELECT 'NETI' AS ID_PAGINA, 90 AS ORDEN, 'Hoja de presentación por Internet' AS DES_CAS,
             'Interneteko aurkezpen-orria' AS DES_EUS, 'net_i_c.svg' AS FIC_CAS, 'net_i_e.svg' AS FIC_EUS,
             'I' AS ESPECIAL
      UNION ALL SELECT 'NETC', 91, 'Hoja de presentación colectiva por Internet',
             'Interneteko aurkezpen kolektiboaren orria', 'net_c_c.svg', 'net_c_e.svg', 'C'
      UNION ALL SELECT 'NETL', 92, 'Relación de declaraciones del fichero de Internet',
             'Interneteko fitxategiko aitorpenen zerrenda', 'net_l_c.svg', 'net_l_e.svg', 'L') p;

-- Fields: the counter of each is its property's, found by name. GRUPO 1:
-- only in the documents of the group models (322 and 353).
CREATE TEMP TABLE CAMPOS_INTERNET (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, NUM INTEGER, PROPIEDAD TEXT, TIPO TEXT,
                                   ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT, GRUPO INTEGER);
INSERT INTO CAMPOS_INTERNET VALUES
    ('NETI', 600, 1500, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NETI', 2000, 1500, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NETI', 3400, 1500, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NETI', 600, 2300, 9, 'XML_NIF', 'T', 'I', '', '', 0),
    ('NETI', 2000, 2300, 60, 'XML_NOMBRE', 'T', 'I', '', '', 0),
    ('NETI', 600, 3100, 40, 'FORMA_PAGO', 'T', 'I', '', '', 0),
    ('NETI', 5000, 3100, 1, 'TIPO_RESULTADO', 'T', 'I', '', '', 0),
    ('NETI', 6000, 3100, 18, 'RESULTADO', 'T', 'D', '', '', 0),
    ('NETI', 600, 4300, 60, 'XML_NOM_FIC_AJUSTADO', 'T', 'I', '', '', 0),
    ('NETI', 600, 5100, 10, 'FECHA_INT', 'T', 'I', '', '', 0),
    ('NETI', 2600, 5100, 11, 'TAMANO_INT', 'T', 'D', '', '', 0),
    ('NETI', 4600, 5100, 3, 'NUM_DECL', 'N', 'D', '', '', 0),
    ('NETI', 600, 5900, 40, 'XML_SELLO', 'T', 'I', '', '', 0),
    ('NETC', 600, 1500, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NETC', 2000, 1500, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NETC', 3400, 1500, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NETC', 600, 2300, 60, 'XML_NOM_FIC_AJUSTADO', 'T', 'I', '', '', 0),
    ('NETC', 600, 3100, 10, 'FECHA_INT', 'T', 'I', '', '', 0),
    ('NETC', 2600, 3100, 11, 'TAMANO_INT', 'T', 'D', '', '', 0),
    ('NETC', 4600, 3100, 3, 'NUM_DECL', 'N', 'D', '', '', 0),
    ('NETL', 600, 1100, 3, 'XML_MODELO', 'T', 'I', '', '', 0),
    ('NETL', 2000, 1100, 4, 'XML_EJERCICIO', 'T', 'I', '', '', 0),
    ('NETL', 3400, 1100, 40, 'XML_PERIODO', 'T', 'I', '', '', 0),
    ('NETL', 400, 2000, 3, 'NUM_LIST', 'N', 'D', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 800, 2000, 9, 'XML_NIF', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 1800, 2000, 60, 'XML_NOMBRE', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 7700, 2000, 35, 'FORMA_PAGO', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 11200, 2000, 1, 'TIPO_RESULTADO', 'T', 'I', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 11500, 2000, 15, 'RESULTADO', 'T', 'D', 'COLINTERNET', 'DETALLE', 0),
    ('NETL', 13100, 2000, 10, 'NUM_GRUPO', 'T', 'I', 'COLINTERNET', 'DETALLE', 1),
    ('NETL', 14200, 2000, 3, 'NUM_ENTIDADES', 'T', 'D', 'COLINTERNET', 'DETALLE', 1);
INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION,
                              VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL)
SELECT d.ID_DOCUMENTO, 'M' || d.ID_DOCUMENTO || '_' || c.ID_PAGINA, c.PX, c.PY, c.NUM, o.CONTADOR, c.TIPO, c.ALINEACION,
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
SELECT d.ID_DOCUMENTO, 'M' || d.ID_DOCUMENTO || '_NETL', 'COLINTERNET', 0, 22, 430, 'F',
       'M' || d.ID_DOCUMENTO || '_NETL', 0, 0, 0, 0, 0, 'SIMPLE', ''
FROM DOCUMENTOS_INTERNET d;
DROP TABLE CAMPOS_INTERNET;

-- Captions the page backgrounds carry (read by dibujar_fondos.py; not stored).
CREATE TEMP TABLE IF NOT EXISTS ROTULOS_FONDO (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, DES_EUS TEXT);
CREATE TEMP TABLE ROTULOS_INTERNET (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, DES_EUS TEXT, GRUPO INTEGER);
INSERT INTO ROTULOS_INTERNET (ID_PAGINA, PX, PY, DES_CAS, DES_EUS, GRUPO) VALUES
    ('NETI', 590, 1435, 'Modelo', 'Eredua', 0),
    ('NETI', 1990, 1435, 'Ejercicio', 'Ekitaldia', 0),
    ('NETI', 3390, 1435, 'Periodo', 'Aldia', 0),
    ('NETI', 590, 2235, 'NIF', 'IFZ', 0),
    ('NETI', 1990, 2235, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 0),
    ('NETI', 590, 3035, 'Forma de pago', 'Ordainketa modua', 0),
    ('NETI', 4990, 3035, 'Tipo', 'Mota', 0),
    ('NETI', 5990, 3035, 'Resultado', 'Emaitza', 0),
    ('NETI', 590, 4235, 'Fichero de presentación', 'Aurkezpen-fitxategia', 0),
    ('NETI', 590, 5035, 'Fecha', 'Data', 0),
    ('NETI', 2590, 5035, 'Tamaño (bytes)', 'Tamaina (byteak)', 0),
    ('NETI', 4590, 5035, 'Declaraciones', 'Aitorpenak', 0),
    ('NETI', 590, 5835, 'Sello digital', 'Zigilu digitala', 0),
    ('NETC', 590, 1435, 'Modelo', 'Eredua', 0),
    ('NETC', 1990, 1435, 'Ejercicio', 'Ekitaldia', 0),
    ('NETC', 3390, 1435, 'Periodo', 'Aldia', 0),
    ('NETC', 590, 2235, 'Fichero de presentación', 'Aurkezpen-fitxategia', 0),
    ('NETC', 590, 3035, 'Fecha', 'Data', 0),
    ('NETC', 2590, 3035, 'Tamaño (bytes)', 'Tamaina (byteak)', 0),
    ('NETC', 4590, 3035, 'Declaraciones', 'Aitorpenak', 0),
    ('NETL', 590, 1035, 'Modelo', 'Eredua', 0),
    ('NETL', 1990, 1035, 'Ejercicio', 'Ekitaldia', 0),
    ('NETL', 3390, 1035, 'Periodo', 'Aldia', 0),
    ('NETL', 390, 1800, 'Nº', 'Zk.', 0),
    ('NETL', 790, 1800, 'NIF', 'IFZ', 0),
    ('NETL', 1790, 1800, 'Nombre o razón social', 'Izena edo sozietatearen izena', 0),
    ('NETL', 7690, 1800, 'Forma de pago', 'Ordainketa modua', 0),
    ('NETL', 11190, 1800, 'Tipo', 'Mota', 0),
    ('NETL', 11490, 1800, 'Resultado', 'Emaitza', 0),
    ('NETL', 13090, 1800, 'Grupo', 'Taldea', 1),
    ('NETL', 14190, 1800, 'Entidades', 'Erakundeak', 1);
INSERT INTO ROTULOS_FONDO
SELECT 'M' || d.ID_DOCUMENTO || '_' || r.ID_PAGINA, r.PX, r.PY, r.DES_CAS, r.DES_EUS
FROM DOCUMENTOS_INTERNET d JOIN ROTULOS_INTERNET r ON r.GRUPO = 0 OR d.GRUPO = 1;
DROP TABLE ROTULOS_INTERNET;
DROP TABLE DOCUMENTOS_INTERNET;
