-- Texts of the general-regime container window and its screens (object
-- "PAN"): the captions of the result block, shown beside a value only; the
-- no-activity and zero-result notes; the complementary-return banner; the
-- compensation warning after a screen; the tool tips of the state picture;
-- the texts of the error-list window.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 23, 'Total cuota:',            'Kuota guztira:'),
    ('PAN', 24, '% tributación Norvela:',  'Norvelako tributazio %:'),
    ('PAN', 25, 'Cuota Norvela:',          'Norvelako kuota:'),
    ('PAN', 26, 'A compensar:',            'Konpentsatzeko:'),
    ('PAN', 27, 'A devolver:',             'Itzultzeko:'),
    ('PAN', 28, 'A ingresar:',             'Ordaintzeko:'),
    ('PAN', 29, 'T.Deuda:',                'Zorra guztira:'),
    ('PAN', 30, 'Total base:',             'Oinarria guztira:'),
    ('PAN', 31, 'Vol.operaciones:',        'Eragiketen bolumena:'),
    ('PAN', 58,
     'La declaración ya no tiene importe a compensar, pero la declaración siguiente ya ha incorporado el importe a compensar de ésta. Revise la declaración siguiente.',
     'Aitorpenak ez du konpentsatzeko zenbatekorik jada, baina hurrengo aitorpenak honen konpentsatzeko zenbatekoa hartu du. Berrikusi hurrengo aitorpena.'),
    ('PAN', 60, 'Sin actividad',           'Jarduerarik gabe'),
    ('PAN', 61, 'Resultado cero',          'Emaitza zero'),
    ('PAN', 67, '*** COMPLEMENTARIA ***',  '*** OSAGARRIA ***'),
    ('PAN', 80, 'La declaración no tiene errores ni avisos.', 'Aitorpenak ez du akatsik ez oharrik.'),
    ('PAN', 81, 'La declaración tiene avisos. Pulse "Lista de mensajes" para verlos.',
                'Aitorpenak oharrak ditu. Sakatu "Mezuen zerrenda" ikusteko.'),
    ('PAN', 82, 'La declaración tiene errores graves. Pulse "Lista de mensajes" para verlos.',
                'Aitorpenak akats larriak ditu. Sakatu "Mezuen zerrenda" ikusteko.'),
    ('PAN', 83, 'Errores, avisos y mensajes de la última comprobación de la declaración',
                'Aitorpenaren azken egiaztapeneko akatsak, oharrak eta mezuak'),
    ('PAN', 84, 'Lista de mensajes',       'Mezuen zerrenda'),
    ('PAN', 85, 'Número de mensajes',      'Mezu kopurua');
