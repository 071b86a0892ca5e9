-- The view LST01 of the taxpayer list, one row per taxpayer (the letters of
-- its name filters are the table ABECEDARIO, column CODIGO). NOMBRE_DESDE
-- and NOMBRE_HASTA are the name itself, so the filter "up to D", which the
-- list writes as NOMBRE_HASTA<='E', keeps every name that begins with D. RDM
-- shows "*" for a taxpayer in the register of monthly refunds (the list's
-- legend explains the mark).
CREATE VIEW LST01 AS
SELECT NIF,
       NOMBRE,
       NOMBRE AS NOMBRE_DESDE,
       NOMBRE AS NOMBRE_HASTA,
       COALESCE(SIT_TRIB_CAS, '') AS SIT_TRIB_CAS,
       COALESCE(SIT_TRIB_EUS, '') AS SIT_TRIB_EUS,
       CASE WHEN UPPER(TRIM(COALESCE(MR_RDM, ''))) IN ('S', 'X') THEN '*' ELSE '' END AS RDM
FROM PERSONAS;
