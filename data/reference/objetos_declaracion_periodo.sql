-- The first and last day of a return's period ("1/4/2010", "30/6/2010"),
-- written into DECLARACION when a return is copied or moved to another
-- period.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DECLARACION', 61, 'FEC_INI', 'STR', 'TEXTO', '', 'N', 'N', 10, 0, 10, 10,
     'Primer día del periodo', 'Aldiko lehen eguna'),
    ('DECLARACION', 62, 'FEC_FIN', 'STR', 'TEXTO', '', 'N', 'N', 10, 0, 10, 10,
     'Último día del periodo', 'Aldiko azken eguna');
