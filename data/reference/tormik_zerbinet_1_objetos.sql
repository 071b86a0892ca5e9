-- The INTERNET object of the print module: the values of a declaration that
-- the internet filing file, the filing sheet and its listing read. Counters:
-- the object's base (9000) plus ORDEN, from 500 up as for every later row.
-- NUM of XML_NOM_FIC_AJUSTADO is how long the sheet's shortened path may be.
-- VAR_XML marks the values that the declaration's number and a name stand
-- for in the file ("($0001$NAME$)") until a later step writes them; the
-- presenter's NIF and the filing date keep theirs: the tax office's upload
-- fills them in.
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, SUBPARTIDA, NUM,
                        DECIMALES, LON_EXT, TIPO_EXT, LON_SAL, TIPO_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA,
                        MODALIDAD, TAG, DES_CAS, DES_EUS, VAR_XML)
SELECT n.OBJETO, n.ORDEN, n.CAMPO, n.TIPO, n.TIPO_DATO, n.VAL_DEF, 'N', 'N', 'N', n.NUM, 0, n.NUM, '', n.NUM, '',
       9000 + n.ORDEN, 0, 0, '', '', n.DES_CAS, n.DES_EUS, n.VAR_XML
FROM (SELECT NULL AS OBJETO, NULL AS ORDEN, NULL AS CAMPO, NULL AS TIPO, NULL AS TIPO_DATO, NULL AS VAL_DEF,
             NULL AS NUM, NULL AS DES_CAS, NULL AS DES_EUS, NULL AS VAR_XML WHERE 0
      UNION ALL VALUES
        ('INTERNET', 500, 'XML_MODELO', 'STR', 'TEXTO', '', 3, 'Modelo', 'Eredua', ''),
        ('INTERNET', 501, 'XML_EJERCICIO', 'LNG', 'ENTERO', '0', 4, 'Ejercicio', 'Ekitaldia', ''),
        ('INTERNET', 502, 'XML_ORIGEN', 'STR', 'TEXTO', '', 8, 'Origen del fichero', 'Fitxategiaren jatorria', ''),
        ('INTERNET', 503, 'XML_PERIODO', 'STR', 'TEXTO', '', 40, 'Periodo', 'Aldia', ''),
        ('INTERNET', 504, 'XML_NIF', 'STR', 'TEXTO', '', 9, 'NIF', 'IFZ', ''),
        ('INTERNET', 505, 'XML_NOMBRE', 'STR', 'TEXTO', '', 60, 'Apellidos y nombre o razón social',
         'Abizenak eta izena edo sozietatearen izena', ''),
        ('INTERNET', 506, 'XML_COD_PERIODO', 'STR', 'TEXTO', '', 3, 'Código del periodo', 'Aldiaren kodea', ''),
        ('INTERNET', 507, 'XML_VERSION', 'STR', 'TEXTO', '', 30, 'Versión', 'Bertsioa', ''),
        ('INTERNET', 508, 'XML_SELLO', 'STR', 'TEXTO', '', 40, 'Sello digital', 'Zigilu digitala', ''),
        ('INTERNET', 509, 'XML_ELEM', 'STR', 'TEXTO', '', 9, 'Número, piso y mano', 'Zenbakia, solairua eta eskua',
         'ELEM'),
        ('INTERNET', 510, 'NUM_GRUPO', 'STR', 'TEXTO', '', 10, 'Número de grupo', 'Talde-zenbakia', ''),
        ('INTERNET', 511, 'PRES_DEC', 'BOO', 'LOGICO', 'N', 1, 'Presentada con las del grupo',
         'Taldekoekin batera aurkeztua', ''),
        ('INTERNET', 512, 'PRES_IND', 'BOO', 'LOGICO', 'N', 1, 'Presentada individualmente',
         'Banaka aurkeztua', ''),
        ('INTERNET', 513, 'NOMPC', 'STR', 'TEXTO', '', 60, 'Persona de contacto', 'Harremanetarako pertsona', 'NOMPC'),
        ('INTERNET', 514, 'TELEFONO', 'STR', 'TEXTO', '', 9, 'Teléfono de contacto', 'Harremanetarako telefonoa',
         'TELEFONO'),
        ('INTERNET', 515, 'NUM_ENTIDADES', 'STR', 'TEXTO', '0', 3, 'Número de entidades', 'Erakunde kopurua', ''),
        ('INTERNET', 516, 'RUTA_INT', 'STR', 'TEXTO', '', 255, 'Fichero de presentación', 'Aurkezpen-fitxategia', ''),
        ('INTERNET', 517, 'XML_NOM_FIC_AJUSTADO', 'STR', 'TEXTO', '', 60, 'Fichero de presentación',
         'Aurkezpen-fitxategia', ''),
        ('INTERNET', 518, 'FECHA_INT', 'STR', 'TEXTO', '', 10, 'Fecha del fichero', 'Fitxategiaren data', ''),
        ('INTERNET', 519, 'TAMANO_INT', 'STR', 'TEXTO', '', 11, 'Tamaño del fichero (bytes)',
         'Fitxategiaren tamaina (byteak)', ''),
        ('INTERNET', 520, 'NUM_DECL', 'LNG', 'ENTERO', '0', 3, 'Número de declaraciones', 'Aitorpen kopurua', ''),
        ('INTERNET', 521, 'NUM_LIST', 'LNG', 'ENTERO', '0', 3, 'Número de orden', 'Hurrenkera-zenbakia', ''),
        ('INTERNET', 522, 'XML_NIF_PRES', 'STR', 'TEXTO', '', 30, 'NIF del presentador', 'Aurkezlearen IFZ',
         'NIFPRES'),
        ('INTERNET', 523, 'XML_FEC_PRES', 'STR', 'TEXTO', '', 30, 'Fecha de presentación', 'Aurkezpen-data',
         'FECPRES')) n
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS m WHERE m.OBJETO = n.OBJETO AND m.CAMPO = n.CAMPO);
