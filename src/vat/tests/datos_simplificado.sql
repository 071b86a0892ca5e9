-- Headings of the simplified-row tests, added after datos_actividad.sql:
-- one that may repeat in both kinds of return (150210), one that may repeat
-- only in a quarterly one (150215), one whose commission mark is 2 (150220),
-- one whose first 391 module has code 75 (150230), and an agricultural code
-- that may repeat (106920 for the code 06920).
INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR,
                             MARCA_SIMP_ESP) VALUES
    ('150210', 'Epígrafe 50210', '50210 epigrafea', 'X', 'X', 'X', NULL, NULL),
    ('150215', 'Epígrafe 50215', '50215 epigrafea', 'X', NULL, 'X', NULL, NULL),
    ('150220', 'Epígrafe 50220', '50220 epigrafea', NULL, NULL, 'X', NULL, NULL),
    ('150230', 'Epígrafe 50230', '50230 epigrafea', NULL, NULL, 'X', NULL, NULL),
    ('106920', 'Actividad 06920', '06920 jarduera', 'X', 'X', NULL, NULL, NULL);

INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MARCA_COMIS, MOD1, MOD2)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010')),
     EPIGRAFES (EPIGRAFE, MARCA) AS (VALUES ('150210', NULL), ('150215', NULL), ('150220', 2), ('150230', NULL))
SELECT EJERCICIO, '-', EPIGRAFE, MARCA, '100', '2.5' FROM EJERCICIOS, EPIGRAFES;

INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE, COD1)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010')),
     EPIGRAFES (EPIGRAFE, COD1) AS (VALUES ('150210', '01'), ('150215', '01'), ('150220', '01'), ('150230', '75'))
SELECT EJERCICIO, '-', EPIGRAFE, COD1 FROM EJERCICIOS, EPIGRAFES;

-- 50110 defines its first module in both models, so that the units typed
-- in it count (a module worth nothing is closed and holds nothing).
UPDATE EPIG_310 SET MOD1 = '1' WHERE EPIGRAFE = '150110';
UPDATE EPIG_391 SET MOD1 = '1' WHERE EPIGRAFE = '150110';
