-- The applied prorrata percentage of the additional information of models
-- 303, 322 and 390 as its box shows it, a whole number; the screen keeps it in
-- step with POR_PRORR, the percentage the rest of the program reads.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DEC_303', 103, 'POR_PRORR_ENT', 'LNG', 'ENTERO', '0', 'N', 'N', 3, 0, 3, 3,
     'Porcentaje de prorrata aplicado (entero)', 'Aplikatutako hainbanapen-ehunekoa (osoa)'),
    ('DEC_322', 103, 'POR_PRORR_ENT', 'LNG', 'ENTERO', '0', 'N', 'N', 3, 0, 3, 3,
     'Porcentaje de prorrata aplicado (entero)', 'Aplikatutako hainbanapen-ehunekoa (osoa)'),
    ('DEC_390', 213, 'POR_PRORR_ENT', 'LNG', 'ENTERO', '0', 'N', 'N', 3, 0, 3, 3,
     'Porcentaje de prorrata aplicado (entero)', 'Aplikatutako hainbanapen-ehunekoa (osoa)');
