-- The taxpayer list "LST01_ITEM" over the view LST01 of the work database:
-- tax number (the key), name, tax situation (the Basque text, hidden, takes
-- the Spanish one's place in Basque) and the monthly-refund mark.
INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
    ('LST01_ITEM', 1, 'I',  9, 1300, 'NIF',          'TX', 'LST01', 'X', 'NIF', 'IFZ'),
    ('LST01_ITEM', 2, 'I', 60, 3200, 'NOMBRE',       'TX', 'LST01', '',  'Apellidos y Nombre o Razón Social',
                                                                                 'Izena edo sozietatea'),
    ('LST01_ITEM', 3, 'I', 60, 2300, 'SIT_TRIB_CAS', 'TX', 'LST01', '',  'Situación tributaria', 'Zerga-egoera'),
    ('LST01_ITEM', 4, 'C',  1,  300, 'RDM',          'TX', 'LST01', '',  '*', '*'),
    ('LST01_ITEM', 5, 'I', 60,    0, 'SIT_TRIB_EUS', 'TX', 'LST01', '',  'Situación tributaria (euskera)', 'Zerga-egoera (euskaraz)');
