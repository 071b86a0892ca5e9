-- The print module's texts for the printed forms: the declaration-type line
-- of a return with a deferment or debt-recognition request, the period
-- line of a return whose period has no description, and the copy line of
-- the administration's and the interested party's copy.
INSERT INTO MI_MENSAJES (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
    ('212', 'MEN', 'Solicitud de aplazamiento o fraccionamiento', 'Gerorapen edo zatikatze eskaera'),
    ('213', 'MEN', 'Solicitud de reconocimiento de deuda', 'Zorra onartzeko eskaera'),
    ('292', 'MEN', 'Periodo sin descripción', 'Deskribapenik gabeko aldia'),
    ('380', 'MEN', 'Ejemplar para la Administración', 'Administrazioarentzako alea'),
    ('381', 'MEN', 'Ejemplar para el interesado', 'Interesdunarentzako alea');
