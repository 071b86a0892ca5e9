-- SAMPLE agricultural heading of section 1, not an official one: the annual
-- summary's agricultural rows are looked up as section 1 followed by the
-- heading, while the agricultural headings the program names (06910 to
-- 06940) are kept in section 0, so without it no agricultural row of a 391
-- could be calculated on the shipped catalogue. Its heading "06950", its
-- descriptions and its 310 percentage are ours; its quota indexes are those
-- of the worked examples of the agricultural screens (391: 0.020, so that
-- an income of 10,000 accrues 200.00; 310: 0.045 at 2 %). An installation
-- replaces it with the official catalogue.
INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR, MARCA_SIMP_ESP)
VALUES ('106950', 'Epígrafe agrícola 06950 (muestra)', '06950 nekazaritza-epigrafea (adibidea)', NULL, NULL, NULL, 'X', NULL);

INSERT INTO LISTA_EPIGRAFES_SIMPLIFICADOS (CODIGO, DESCRIC, DESCRIE)
VALUES ('06950', 'Epígrafe agrícola 06950 (muestra)', '06950 nekazaritza-epigrafea (adibidea)');

INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, PORC1, COD1)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010'))
SELECT EJERCICIO, '-', '106950', '0.045', '2', '5' FROM EJERCICIOS;

INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, COD1)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010'))
SELECT EJERCICIO, '-', '106950', '0.020', '5' FROM EJERCICIOS;
