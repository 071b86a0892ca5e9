-- The view LST01 of the taxpayer list, one row per taxpayer (the letters of
-- its name filters are the table ABECEDARIO, column CODIGO). NOMBRE_DESDE
-- and NOMBRE_HASTA are the name with its first letter folded to the letter
-- of ABECEDARIO it is filed under, so the filter "up to D", which the list
-- writes as NOMBRE_HASTA<='E', keeps every name that begins with D, and
-- "ÁLVAREZ" is filed under A (the database compares bytes, folding only
-- ASCII letters, so an accented capital would otherwise sort after Z). Ñ is
-- a letter of its own after N: it becomes N followed by the highest
-- character, after every name in N and before O. RDM shows "*" for a
-- taxpayer in the register of monthly refunds (the list's legend explains
-- the mark).
CREATE VIEW LST01 AS
SELECT NIF,
       NOMBRE,
       (LETRA || SUBSTR(NOMBRE, 2)) COLLATE NOCASE AS NOMBRE_DESDE,
       (LETRA || SUBSTR(NOMBRE, 2)) COLLATE NOCASE AS NOMBRE_HASTA,
       SIT_TRIB_CAS,
       SIT_TRIB_EUS,
       RDM
FROM (SELECT NIF,
       NOMBRE,
       CASE
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Á', 'À', 'Â', 'Ä', 'á', 'à', 'â', 'ä') THEN 'A'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('É', 'È', 'Ê', 'Ë', 'é', 'è', 'ê', 'ë') THEN 'E'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Í', 'Ì', 'Î', 'Ï', 'í', 'ì', 'î', 'ï') THEN 'I'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Ó', 'Ò', 'Ô', 'Ö', 'ó', 'ò', 'ô', 'ö') THEN 'O'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Ú', 'Ù', 'Û', 'Ü', 'ú', 'ù', 'û', 'ü') THEN 'U'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Ç', 'ç') THEN 'C'
        WHEN SUBSTR(NOMBRE, 1, 1) IN ('Ñ', 'ñ') THEN 'N' || CHAR(1114111)
        ELSE SUBSTR(NOMBRE, 1, 1)
       END AS LETRA,
       COALESCE(SIT_TRIB_CAS, '') AS SIT_TRIB_CAS,
       COALESCE(SIT_TRIB_EUS, '') AS SIT_TRIB_EUS,
       CASE WHEN UPPER(TRIM(COALESCE(MR_RDM, ''))) IN ('S', 'X') THEN '*' ELSE '' END AS RDM
FROM PERSONAS);
