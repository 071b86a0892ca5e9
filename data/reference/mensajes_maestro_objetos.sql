-- The objects of a return's data collection, as the error lists name them
-- when they show which part of the return an error belongs to.
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('DECLARANTE',      'Declarante',                   'Aitortzailea',                1),
    ('DECLARACION',     'Declaración',                  'Aitorpena',                   2),
    ('CABECERA',        'Cabecera de la declaración',   'Aitorpenaren goiburua',       3),
    ('DEC_303',         'Modelo 303',                   '303 eredua',                  4),
    ('DEC_310',         'Modelo 310',                   '310 eredua',                  5),
    ('DEC_322',         'Modelo 322',                   '322 eredua',                  6),
    ('DEC_353',         'Modelo 353',                   '353 eredua',                  7),
    ('DEC_390',         'Modelo 390',                   '390 eredua',                  8),
    ('DEC_391',         'Modelo 391',                   '391 eredua',                  9),
    ('LISTA_ENTIDADES', 'Entidades del grupo',          'Taldeko erakundeak',         10),
    ('FACTURAS',        'Facturas',                     'Fakturak',                   11);
