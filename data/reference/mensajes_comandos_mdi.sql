-- Texts of the main window's commands: the outcome of a backup and of its
-- restore ("PAN" 33 is followed by a blank and the backup file's path), the
-- title of the filing selection window, and the addresses of the help menu's
-- web pages ("AYUDA_WEB"), one per language, under the reserved example
-- domain. "PAN" 6 (exclusive access refused) is the taxpayer register's.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 33,
     'Se ha realizado la copia de seguridad en el fichero:',
     'Segurtasun-kopia fitxategi honetan egin da:'),
    ('PAN', 34,
     'La copia de seguridad se ha recuperado correctamente.',
     'Segurtasun-kopia behar bezala berreskuratu da.'),
    ('PAN', 35,
     'No se ha podido realizar la copia de seguridad.',
     'Ezin izan da segurtasun-kopia egin.'),
    ('PAN', 36,
     'No se ha podido recuperar la copia de seguridad.',
     'Ezin izan da segurtasun-kopia berreskuratu.'),
    ('PAN', 37,
     'Selección de declaraciones para imprimir o presentar por Internet',
     'Inprimatu edo Internet bidez aurkezteko aitorpenen hautaketa'),
    ('AYUDA_WEB', 1,
     'https://www.norvela.example/es/normativa-tributaria',
     'https://www.norvela.example/eu/zerga-araudia'),
    ('AYUDA_WEB', 2,
     'https://www.norvela.example/es/normativa-tributaria/iva',
     'https://www.norvela.example/eu/zerga-araudia/bez'),
    ('AYUDA_WEB', 3,
     'https://www.norvela.example/es/iva/modelos',
     'https://www.norvela.example/eu/bez/ereduak'),
    ('AYUDA_WEB', 5,
     'https://www.norvela.example/es/iva/preguntas-frecuentes',
     'https://www.norvela.example/eu/bez/ohiko-galderak');
