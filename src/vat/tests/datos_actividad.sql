-- Rows of the main-activity tests, added to the read database (the model
-- objects are the real definitions, the main-activity mark among them):
-- headings of every kind: non-agricultural simplified (150110), with a commission module
-- (150120), with a mark that is no number (150160), both agricultural and
-- non-agricultural (150140), not simplified (150150), and one whose code
-- holds a quote (14'300), marked as a commission heading.
INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR,
                             MARCA_SIMP_ESP) VALUES
    ('150110', 'Epígrafe 50110', '50110 epigrafea', NULL, NULL, 'X', NULL, NULL),
    ('150120', 'Epígrafe 50120', '50120 epigrafea', NULL, NULL, 'X', NULL, NULL),
    ('150140', 'Epígrafe 50140', '50140 epigrafea', NULL, NULL, 'X', 'X', NULL),
    ('150150', 'Epígrafe 50150', '50150 epigrafea', NULL, NULL, NULL, NULL, NULL),
    ('150160', 'Epígrafe 50160', '50160 epigrafea', NULL, NULL, 'X', NULL, NULL),
    ('14''300', 'Epígrafe 4''300', '4''300 epigrafea', NULL, NULL, 'X', NULL, NULL);

INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MARCA_COMIS)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010')),
     EPIGRAFES (EPIGRAFE, MARCA) AS (VALUES ('150110', NULL), ('150120', 1), ('150140', 0), ('150160', 'X'),
                                            ('14''300', 1))
SELECT EJERCICIO, '-', EPIGRAFE, MARCA FROM EJERCICIOS, EPIGRAFES;

INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010')),
     EPIGRAFES (EPIGRAFE) AS (VALUES ('150110'), ('150120'), ('150140'), ('150160'), ('14''300'))
SELECT EJERCICIO, '-', EPIGRAFE FROM EJERCICIOS, EPIGRAFES;
