-- Captions of the window F_IMPORTAR, which offers to copy last year's
-- taxpayers and returns; the window adds the years to the header.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_IMPORTAR', 'F_IMPORTAR',  -1, 'Recuperación de datos del ejercicio anterior', 'Aurreko ekitaldiko datuak berreskuratzea', 'FORM'),
    ('F_IMPORTAR', 'lblCabecera', -1, 'Vavide ZID - Ejercicios', 'Vavide ZID - Ekitaldiak', 'LABEL'),
    ('F_IMPORTAR', 'lblPregunta', -1, '¿ Desea recuperar los datos del ejercicio anterior ?', 'Aurreko ekitaldiko datuak berreskuratu nahi dituzu?', 'LABEL'),
    ('F_IMPORTAR', 'lblOpcion',    0, 'SÍ, deseo recuperar los datos de los declarantes y de las declaraciones:', 'BAI, aitortzaileen eta aitorpenen datuak berreskuratu nahi ditut:', 'LABEL'),
    ('F_IMPORTAR', 'lblNota',     -1, 'Del modelo 390 NO se recuperará ninguna declaración', '390 ereduko aitorpenik EZ da berreskuratuko', 'LABEL'),
    ('F_IMPORTAR', 'lblOpcion',    1, 'SÍ, pero sólo deseo recuperar los datos de los declarantes del ejercicio anterior.', 'BAI, baina aurreko ekitaldiko aitortzaileen datuak bakarrik berreskuratu nahi ditut.', 'LABEL'),
    ('F_IMPORTAR', 'lblOpcion',    2, 'NO deseo recuperarlos.', 'EZ ditut berreskuratu nahi.', 'LABEL');
