-- Texts of the completion of a filing (object FIC, from 20): the print
-- module's error file ended without its closing entry, and a stamp that
-- found no stored return. Each names, after the text, the file or the
-- return.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('FIC', 20,
     'El módulo de impresión no terminó su trabajo: ninguna declaración se ha marcado como presentada. Fichero de errores:',
     'Inprimatze-moduluak ez du bere lana amaitu: ez da aitorpenik aurkeztutzat markatu. Errore-fitxategia:'),
    ('FIC', 21,
     'No se ha marcado como presentada ninguna declaración guardada con estos datos (puede haberse borrado o cambiado). Declaración:',
     'Ez da datu hauekin gordetako aitorpenik aurkeztutzat markatu (ezabatu edo aldatu egin daiteke). Aitorpena:');
