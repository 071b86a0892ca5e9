-- Texts of the completion of a filing (object FIC, from 20): the print
-- module's run did not end clean (a serious error, or no closing entry),
-- so nothing was stamped; and a stamp that
-- found no stored return. Each names, after the text, the file or the
-- return.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('FIC', 20,
     'La presentación no se ha completado: el módulo de impresión terminó con errores graves o no terminó su trabajo. Ninguna declaración se ha marcado como presentada. Fichero de errores:',
     'Aurkezpena ez da osatu: inprimatze-moduluak errore larriekin amaitu du edo ez du bere lana amaitu. Ez da aitorpenik aurkeztutzat markatu. Errore-fitxategia:'),
    ('FIC', 21,
     'No se ha marcado como presentada ninguna declaración guardada con estos datos (puede haberse borrado o cambiado). Declaración:',
     'Ez da datu hauekin gordetako aitorpenik aurkeztutzat markatu (ezabatu edo aldatu egin daiteke). Aitorpena:');
