-- SAMPLE seasons, not official ones: two seasonal-activity types for each
-- model so that the simplified-regime screens can be tried; an installation
-- replaces them. The 391 season index is written with a decimal point.
INSERT INTO LISTA_TEMPORADA_310 (CODIGO, TXT_CAS, TXT_EUS, MARCA_PDF) VALUES
    (1, 'Temporada de verano (muestra)', 'Udako denboraldia (adibidea)', 1),
    (2, 'Temporada de invierno (muestra)', 'Neguko denboraldia (adibidea)', 2);

INSERT INTO LISTA_TEMPORADA_391 (CODIGO, TXT_CAS, TXT_EUS, MARCA_PDF, IND_CORR) VALUES
    (1, 'Temporada de verano (muestra)', 'Udako denboraldia (adibidea)', 1, '0.60'),
    (2, 'Temporada de invierno (muestra)', 'Neguko denboraldia (adibidea)', 2, '1.25');
