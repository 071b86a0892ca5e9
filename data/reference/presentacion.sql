-- The selection list of stored returns for printing and internet filing
-- (configuration name PRESENTACION): its columns, its filters and the texts
-- of its windows. The list reads the work database's view LST03.
--
-- PRESENTACION_CAMPOS: one list column per row, in ORDEN order. CAMPO names
-- the column (its key in the user's kept settings); CAMPO_TABLA_CAS/_EUS the
-- view column read for each language (empty: CAMPO, or the Spanish one);
-- TIPO "STR" for a text column (its filter value is quoted), anything else a
-- number column; LONGITUD its width in the printed list; ALINEACION "I"
-- left, "C" centre, "D" right; VISIBLE and ORDENABLE "S" or "N";
-- ORDEN_INICIAL its place in the first sort order (0: none); FORMATEO
-- "IMPORTE" for an amount shown in its screen form. Hidden columns carry the
-- keys every selected row needs in both languages (tax number, name, year,
-- period and its texts, model, sequence, tax situation, RDM, result type,
-- bank account, payment method texts).
CREATE TABLE PRESENTACION_CAMPOS (
    ORDEN           INTEGER NOT NULL PRIMARY KEY,
    CAMPO           TEXT NOT NULL,
    TIPO            TEXT,
    LONGITUD        INTEGER,
    ALINEACION      TEXT,
    DES_CAS         TEXT,
    DES_EUS         TEXT,
    VISIBLE         TEXT,
    ORDENABLE       TEXT,
    ORDEN_INICIAL   INTEGER,
    CAMPO_TABLA_CAS TEXT,
    CAMPO_TABLA_EUS TEXT,
    TIT_CAS         TEXT,
    TIT_EUS         TEXT,
    FORMATEO        TEXT
);
INSERT INTO PRESENTACION_CAMPOS VALUES
    (1,  'NIF',          'STR', 10, 'I', 'NIF',                   'IFZ',                   'S', 'S', 3, 'NIF',            'NIF',            'NIF',         'IFZ',          ''),
    (2,  'NOMBRE',       'STR', 25, 'I', 'Nombre',                'Izena',                 'S', 'S', 0, 'NOMBRE',         'NOMBRE',         'Nombre',      'Izena',        ''),
    (3,  'MODELO',       'STR', 6,  'C', 'Modelo',                'Eredua',                'S', 'S', 2, 'MODELO',         'MODELO',         'Modelo',      'Eredua',       ''),
    (4,  'EJERCICIO',    'NUM', 9,  'C', 'Ejercicio',             'Ekitaldia',             'S', 'S', 1, 'EJERCICIO',      'EJERCICIO',      'Ejercicio',   'Ekitaldia',    ''),
    (5,  'DES_PERIODO',  'STR', 22, 'I', 'Periodo (texto)',       'Aldia (testua)',        'S', 'N', 0, 'PER_CAS',        'PER_EUS',        'Periodo',     'Aldia',        ''),
    (6,  'RESULTADO',    'STR', 16, 'I', 'Resultado',             'Emaitza',               'S', 'S', 0, 'RDO_CAS',        'RDO_EUS',        'Resultado',   'Emaitza',      ''),
    (7,  'IMPORTE',      'NUM', 14, 'D', 'Importe',               'Zenbatekoa',            'S', 'N', 0, 'IMPORTE',        'IMPORTE',        'Importe',     'Zenbatekoa',   'IMPORTE'),
    (8,  'FECHA',        'STR', 10, 'C', 'Fecha presentación',    'Aurkezpen-data',        'S', 'S', 0, 'FECHA',          'FECHA',          'Fecha pres.', 'Aurk. data',   ''),
    (9,  'DESTINO',      'STR', 7,  'C', 'Destino',               'Helmuga',               'S', 'S', 0, 'DESTINO',        'DESTINO',        'Destino',     'Helmuga',      ''),
    (10, 'PERIODO',      'STR', 4,  'I', 'Periodo',               'Aldia',                 'N', 'S', 4, 'PERIODO',        'PERIODO',        'Periodo',     'Aldia',        ''),
    (11, 'SECUENCIA',    'NUM', 4,  'D', 'Secuencia',             'Sekuentzia',            'N', 'S', 5, 'SECUENCIA',      'SECUENCIA',      'Sec.',        'Sek.',         ''),
    (12, 'SIT_TRIB_RES', 'STR', 1,  'I', 'Régimen general',       'Araubide orokorra',     'N', 'N', 0, 'SIT_TRIB_RES',   'SIT_TRIB_RES',   'R.G.',        'A.O.',         ''),
    (13, 'RDM',          'STR', 1,  'I', 'RDM',                   'RDM',                   'N', 'N', 0, 'RDM',            'RDM',            'RDM',         'RDM',          ''),
    (14, 'TIPO_RDO',     'STR', 1,  'I', 'Tipo de resultado',     'Emaitza mota',          'N', 'N', 0, 'TIPO_RDO',       'TIPO_RDO',       'T.',          'M.',           ''),
    (15, 'ENTIDAD',      'STR', 4,  'I', 'Entidad',               'Erakundea',             'N', 'N', 0, 'ENTIDAD',        'ENTIDAD',        'Ent.',        'Erak.',        ''),
    (16, 'SUCURSAL',     'STR', 4,  'I', 'Sucursal',              'Sukurtsala',            'N', 'N', 0, 'SUCURSAL',       'SUCURSAL',       'Suc.',        'Suk.',         ''),
    (17, 'DC',           'STR', 2,  'I', 'Dígito de control',     'Kontrol-digitua',       'N', 'N', 0, 'DC',             'DC',             'DC',          'KD',           ''),
    (18, 'CUENTA',       'STR', 10, 'I', 'Cuenta',                'Kontua',                'N', 'N', 0, 'CUENTA',         'CUENTA',         'Cuenta',      'Kontua',       ''),
    (19, 'FORMA_PAGO_CAS', 'STR', 15, 'I', 'Forma de pago',       'Ordainketa modua',      'N', 'N', 0, 'FORMA_PAGO_CAS', 'FORMA_PAGO_CAS', 'F. pago',     'O. modua',     ''),
    (20, 'FORMA_PAGO_EUS', 'STR', 15, 'I', 'Forma de pago (eus.)', 'Ordainketa modua (eus.)', 'N', 'N', 0, 'FORMA_PAGO_EUS', 'FORMA_PAGO_EUS', 'F. pago', 'O. modua',  ''),
    (21, 'DES_CAS',      'STR', 12, 'I', 'Periodo (castellano)',  'Aldia (gaztelaniaz)',   'N', 'N', 0, 'DES_CAS',        'DES_CAS',        'Periodo',     'Aldia',        ''),
    (22, 'DES_EUS',      'STR', 12, 'I', 'Periodo (euskera)',     'Aldia (euskaraz)',      'N', 'N', 0, 'DES_EUS',        'DES_EUS',        'Periodo',     'Aldia',        '');

-- PRESENTACION_COMBOS: one filter of the selection window per row, left to
-- right in ORDEN order. CAMPO_CODIGO names the list column (CAMPO) whose
-- value the filter sets; CAMPO_DESCRIPCION the list column whose value each
-- entry shows; OPCION_TODOS "S" offers the "all" entry first; ANCHURA the
-- width of the box and its caption in twips (0: as designed).
CREATE TABLE PRESENTACION_COMBOS (
    ORDEN             INTEGER NOT NULL PRIMARY KEY,
    NOMBRE            TEXT NOT NULL,
    DES_CAS           TEXT,
    DES_EUS           TEXT,
    CAMPO_CODIGO      TEXT,
    CAMPO_DESCRIPCION TEXT,
    OPCION_TODOS      TEXT,
    ANCHURA           INTEGER
);
INSERT INTO PRESENTACION_COMBOS VALUES
    (1, 'MODELO',    'Modelo',    'Eredua',    'MODELO',    'MODELO',      'S', 1600),
    (2, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'EJERCICIO', 'EJERCICIO',   'S', 1600),
    (3, 'PERIODO',   'Periodo',   'Aldia',     'PERIODO',   'DES_PERIODO', 'S', 2700),
    (4, 'DESTINO',   'Destino',   'Helmuga',   'DESTINO',   'DESTINO',     'S', 1600);

-- PRESENTACION_MENSAJES: the texts of the selection window, the sort-order
-- dialog, the dialogs of a presentation run and the error tree, by code.
CREATE TABLE PRESENTACION_MENSAJES (
    CODIGO  TEXT NOT NULL PRIMARY KEY,
    DES_CAS TEXT,
    DES_EUS TEXT
);
INSERT INTO PRESENTACION_MENSAJES VALUES
    ('M_ZERBINET_PREGUNTA', '¿Desea conectarse ahora a la oficina virtual para presentar el fichero?',
                            'Bulego birtualera konektatu nahi duzu orain fitxategia aurkezteko?'),
    ('M_ZERBINET_CHECK', 'No volver a preguntar', 'Ez galdetu berriro'),
    ('M_ZERBINET_AVISO', 'Recuerde que el fichero obtenido debe presentarse en la oficina virtual.',
                         'Gogoratu lortutako fitxategia bulego birtualean aurkeztu behar dela.'),
    ('M_TRANSMISION', 'Procesando las declaraciones...', 'Aitorpenak prozesatzen...'),
    ('M_CANCELAR', '&Cancelar', '&Utzi'),
    ('M_MENTITULO', 'Forma de pago', 'Ordainketa modua'),
    ('M_MENSAJE1', 'Declaraciones con domiciliación bancaria: ', 'Banku-helbideratzea duten aitorpenak: '),
    ('M_MENSAJE2', 'Declaraciones con carta de pago: ', 'Ordainketa-gutuna duten aitorpenak: '),
    ('M_MENTITULO2', 'Forma de pago', 'Ordainketa modua'),
    ('M_MENSAJE3', 'La forma de pago sólo se puede cambiar en las declaraciones con resultado a ingresar.',
                   'Ordainketa modua ordaintzeko emaitza duten aitorpenetan bakarrik alda daiteke.'),
    ('M_MENSAJE4', 'La devolución se hará por transferencia a la cuenta del declarante. Para cambiarla, modifique los datos bancarios del declarante.',
                   'Itzulketa aitortzailearen kontura egingo da transferentzia bidez. Aldatzeko, aldatu aitortzailearen banku-datuak.'),
    ('M_MENSAJE5', 'El declarante no tiene cuenta bancaria para la devolución. Indíquela en los datos del declarante.',
                   'Aitortzaileak ez du itzulketarako banku-konturik. Adierazi aitortzailearen datuetan.'),
    ('M_IMPRESO_TITULO', 'Relación de declaraciones', 'Aitorpenen zerrenda'),
    ('M_IMPRESO_NUMERO', 'Número de declaraciones', 'Aitorpen kopurua'),
    ('M_FP_SELUNA', 'Seleccione una sola declaración para cambiar su forma de pago.',
                    'Hautatu aitorpen bakar bat haren ordainketa modua aldatzeko.'),
    ('M_IMPRIMIR_LISTA', 'Imprimir la lista de declaraciones', 'Aitorpenen zerrenda inprimatu'),
    ('M_SELECCIONAR_TODAS', 'Seleccionar todas las declaraciones de la lista', 'Zerrendako aitorpen guztiak hautatu'),
    ('(TODOS)', '(TODOS)', '(GUZTIAK)'),
    ('M_SALIR', '&Salir', '&Irten'),
    ('M_SEL_TODAS', 'Seleccionar todas', 'Guztiak hautatu'),
    ('M_LISTA', 'Imprimir lista', 'Zerrenda inprimatu'),
    ('M_TECLAS', 'Para seleccionar varias declaraciones, pulse sobre ellas con la tecla Ctrl (una a una) o Mayús (un intervalo) pulsada.',
                 'Hainbat aitorpen hautatzeko, egin klik haien gainean Ctrl (banan-banan) edo Maius (tarte bat) tekla sakatuta.'),
    ('M_ORDENAR', 'Ordenar por ...', 'Ordenatu ...'),
    ('M_FORMA_PAGO', 'Modificar forma de pago', 'Ordainketa modua aldatu'),
    ('M_INTERNET', 'Obtener fichero para presentar por INTERNET', 'INTERNET bidez aurkezteko fitxategia lortu'),
    ('M_IMPRIMIR', 'IMPRIMIR declaraciones', 'Aitorpenak INPRIMATU'),
    ('M_FORM_ORDEN', 'Orden de la lista', 'Zerrendaren ordena'),
    ('M_LISTA_ORDEN', 'Campos por los que se ordenará la lista', 'Ordenatzeko eremuak'),
    ('M_LISTA_DISP', 'Campos disponibles', 'Eremu erabilgarriak'),
    ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda'),
    ('M_CARGA_ERRORES', 'Cargando los errores...', 'Akatsak kargatzen...'),
    ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...'),
    ('M_GENERANDO_INFORME', 'Generando el informe...', 'Txostena sortzen...');
