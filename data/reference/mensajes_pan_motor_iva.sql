-- Texts of object "PAN" that the VAT engine writes into a return for the
-- windows to show: the tax-situation texts of a return and of its taxpayer
-- (20 large company, 22 general regime, 32 simplified regime, 78 group of
-- entities), the invoice-book notices of the annual summaries (15 to 18,
-- two of them joined by one blank) and the subsidies notice (19). Each text
-- fits the 60 characters of the property that receives it.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 15, 'Hay libro de facturas emitidas.',    'Jaulkitako fakturen liburua dago.'),
    ('PAN', 16, 'No hay libro de facturas emitidas.', 'Ez dago jaulkitako fakturen libururik.'),
    ('PAN', 17, 'Hay libro de facturas recibidas.',   'Jasotako fakturen liburua dago.'),
    ('PAN', 18, 'No hay libro de facturas recibidas.', 'Ez dago jasotako fakturen libururik.'),
    ('PAN', 19, 'Se han declarado subvenciones.',     'Diru-laguntzak aitortu dira.'),
    ('PAN', 20, 'Gran empresa',                        'Enpresa handia'),
    ('PAN', 22, 'Régimen general',                     'Araubide orokorra'),
    ('PAN', 32, 'RÉGIMEN SIMPLIFICADO',                'Araubide erraztua'),
    ('PAN', 78, 'Grupo de entidades',                  'Erakunde-taldea');
