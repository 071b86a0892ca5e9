-- Texts of the draft listing (object BOR): 0 the listing's title, 1 to 5
-- the labels of the page header (model, exercise and period, taxpayer,
-- date and time, page), 6 to 8 the column headings above the box numbers,
-- the descriptions and the values, 9 the box that names the PDF file a
-- listing printed on the "PDF" printer went to. Title and labels fit in 24 characters,
-- since the header fills each, with a blank after it, to 25.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('BOR', 0, 'BORRADOR DECLARACIÓN IVA', 'BEZ AITORPEN ZIRRIBORROA'),
    ('BOR', 1, 'Modelo', 'Eredua'),
    ('BOR', 2, 'Ejercicio y periodo', 'Ekitaldia eta aldia'),
    ('BOR', 3, 'Declarante', 'Aitortzailea'),
    ('BOR', 4, 'Fecha y hora', 'Data eta ordua'),
    ('BOR', 5, 'Página', 'Orrialdea'),
    ('BOR', 6, 'Casilla', 'Laukia'),
    ('BOR', 7, 'Descripción', 'Deskribapena'),
    ('BOR', 8, 'Valor', 'Balioa'),
    ('BOR', 9, 'El borrador se ha guardado en el fichero PDF:', 'Zirriborroa PDF fitxategi honetan gorde da:');
