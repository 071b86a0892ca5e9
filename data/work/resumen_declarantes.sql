-- The summary of a work database that the backup contents report shows
-- before a restore: one row per taxpayer with the number of returns stored
-- for it. Its fields stand in the order of the report's column definitions
-- (COPIASEGURIDAD_CAMPOS of the read database), one field per definition;
-- the restore refuses a one-file backup whose database lacks this query, as
-- not being of this year.
CREATE VIEW RESUMEN_DECLARANTES AS
SELECT P.NIF AS NIF,
       P.NOMBRE AS NOMBRE,
       (SELECT COUNT(*) FROM DECLARACIONES D WHERE D.DEC_NIF = P.NIF) AS DECLARACIONES
FROM PERSONAS P
ORDER BY P.NIF;
