-- Texts of the completion of a filing (object FIC, from 20): the print
-- module's run did not end clean (a serious error, or no closing entry),
-- so nothing was stamped; and a stamp that
-- found no stored return; and an internet file written by a run that did
-- not end clean, which stays but files nothing; the PDF files a paper run
-- on the "PDF" printer wrote, and the information sheets an internet run
-- wrote there. Each names, after the text, the file or the return (the PDF
-- files one a line). 27 is the title of the box that names the PDF files.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('FIC', 20,
     'La presentación no se ha completado: el módulo de impresión terminó con errores graves o no terminó su trabajo. Ninguna declaración se ha marcado como presentada. Fichero de errores:',
     'Aurkezpena ez da osatu: inprimatze-moduluak errore larriekin amaitu du edo ez du bere lana amaitu. Ez da aitorpenik aurkeztutzat markatu. Errore-fitxategia:'),
    ('FIC', 21,
     'No se ha marcado como presentada ninguna declaración guardada con estos datos (puede haberse borrado o cambiado). Declaración:',
     'Ez da datu hauekin gordetako aitorpenik aurkeztutzat markatu (ezabatu edo aldatu egin daiteke). Aitorpena:'),
    ('FIC', 22,
     'Las declaraciones del fichero de Internet siguiente NO se han presentado: el fichero no debe enviarse a la oficina virtual. Fichero de Internet:',
     'Ondoko Interneteko fitxategiko aitorpenak EZ dira aurkeztu: fitxategia ez da bulego birtualera bidali behar. Interneteko fitxategia:'),
    ('FIC', 23,
     'La declaración impresa se ha guardado en el fichero PDF:',
     'Inprimatutako aitorpena PDF fitxategi honetan gorde da:'),
    ('FIC', 24,
     'Las declaraciones impresas se han guardado en los ficheros PDF:',
     'Inprimatutako aitorpenak PDF fitxategi hauetan gorde dira:'),
    ('FIC', 25,
     'La hoja informativa se ha guardado en el fichero PDF:',
     'Informazio orria PDF fitxategi honetan gorde da:'),
    ('FIC', 26,
     'Las hojas informativas se han guardado en los ficheros PDF:',
     'Informazio orriak PDF fitxategi hauetan gorde dira:'),
    ('FIC', 27, 'Ficheros PDF', 'PDF fitxategiak');
