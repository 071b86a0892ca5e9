-- The settlement number of an entity's own 322 in this territory ("W" and
-- eight digits) or the administration where the entity files.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('ENTIDAD_353', 6, 'NUM_LIQ', 'STR', 'TEXTO', '', 'N', 'N', 9, 0, 9, 9,
     'Número de liquidación o administración', 'Likidazio-zenbakia edo administrazioa');
