-- The applied prorrata percentage of the additional information of model
-- 322 as its box 123 shows it, a whole number; the screen keeps it in step
-- with POR_PRORR, the percentage the rest of the program reads.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DEC_322', 96, 'POR_PRORR_ENT', 'LNG', 'ENTERO', '0', 'N', 'N', 3, 0, 3, 3,
     'Porcentaje de prorrata aplicado (entero)', 'Aplikatutako hainbanapen-ehunekoa (osoa)');
