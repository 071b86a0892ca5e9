-- The footer of the printed form of every return: the label before the
-- taxpayer's bank account (message 1 of object "IMP") and the account as
-- 0000-0000-00-0000000000, which the VAT engine writes when the account
-- goes on the form.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DECLARACION', 60, 'PIE_PAG', 'STR', 'TEXTO', '', 'N', 'N', 80, 0, 80, 80,
     'Pie de página', 'Orri-oina');
