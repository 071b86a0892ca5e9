-- SAMPLE module values, not official figures: they let the simplified-
-- regime screens be tried on the headings the program ships with, and an
-- installation replaces them with the official values of each year. They
-- fill the module columns of rows that epig_310.sql and epig_391.sql
-- create, and add one period row beside the "-" row of its year (a period
-- row wins over the "-" row); never a second row for one year, period and
-- heading.
--
-- 310: 45300 by two modules with a correction index; 69190 with its
-- commission in module 1 and 72200 in module 3 (the same in every year,
-- since the commission lookup has no year); 06910 and 06920 with their
-- quota index (three decimals) and percentage. A row defines all seven modules: the
-- unused ones are worth nothing at the heading's percentage, so that the
-- percentage the modules share is shown. 391: 45300 by two modules with a
-- correction index; 06910 with its quota index. Module codes are whole
-- numbers: the module texts (work table MOD_SS) are looked up by them.
UPDATE EPIG_310 SET MOD1 = '1.250', PORC1 = '100', COD1 = '1', MOD2 = '0.80', PORC2 = '100', COD2 = '2',
                    PORC3 = '100', PORC4 = '100', PORC5 = '100', PORC6 = '100', PORC7 = '100', MARCA_CORR = 'X'
 WHERE EPIGRAFE = '145300';
UPDATE EPIG_310 SET MOD1 = '0.05', COD1 = '3', MARCA_COMIS = 1 WHERE EPIGRAFE = '169190';
UPDATE EPIG_310 SET MOD1 = '1.00', PORC1 = '100', COD1 = '1', MOD3 = '0.04', COD3 = '3', MARCA_COMIS = 3
 WHERE EPIGRAFE = '172200';
UPDATE EPIG_310 SET MOD1 = '0.125', PORC1 = '50', COD1 = '5' WHERE EPIGRAFE = '006910';
UPDATE EPIG_310 SET MOD1 = '0.045', PORC1 = '2', COD1 = '5' WHERE EPIGRAFE = '006920';

INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, PORC1, COD1, MOD2, PORC2, COD2, MARCA_CORR)
VALUES ('2010', '3', '145300', '1.300', '100', '1', '0.85', '100', '2', 'X');
UPDATE EPIG_310 SET PORC3 = '100', PORC4 = '100', PORC5 = '100', PORC6 = '100', PORC7 = '100'
 WHERE EPIGRAFE = '145300' AND PERIODO = '3';

UPDATE EPIG_391 SET MOD1 = '100', PORC1 = '20', COD1 = '1', MOD2 = '50', PORC2 = '20', COD2 = '2',
                    PORC3 = '20', PORC4 = '20', PORC5 = '20', PORC6 = '20', PORC7 = '20', MARCA_CORR = 'X'
 WHERE EPIGRAFE = '145300';
UPDATE EPIG_391 SET MOD1 = '0.020', COD1 = '5' WHERE EPIGRAFE = '006910';
