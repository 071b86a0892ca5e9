-- Texts of the VAT engine's filing services: the label in front of the
-- taxpayer's bank account in the footer of the form ("IMP" 1) and the
-- filing limit of an amount to pay ("VAL" 33), which the filing's check of
-- a selection lists with the return's identification under it.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('IMP', 1, 'Cuenta bancaria:', 'Banku-kontua:'),
    ('VAL', 33,
     'El importe a ingresar supera 99.999.999,99 euros: la declaración debe compensar un importe o el declarante debe tener una cuenta bancaria.',
     'Sartu beharreko zenbatekoa 99.999.999,99 eurotik gorakoa da: aitorpenak zenbateko bat konpentsatu behar du edo aitortzaileak banku-kontu bat izan behar du.');
