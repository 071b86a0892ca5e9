-- What the taxpayer list reads from the work database: the letters of its
-- two name filters (ABECEDARIO, column CODIGO) and the view LST01, one row
-- per taxpayer. NOMBRE_DESDE and NOMBRE_HASTA are the name itself, so the
-- filter "up to D", which the list writes as NOMBRE_HASTA<='E', keeps every
-- name that begins with D. RDM shows "*" for a taxpayer in the register of
-- monthly refunds (the list's legend explains the mark).
CREATE TABLE ABECEDARIO (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT INTO ABECEDARIO (CODIGO) VALUES
    ('A'), ('B'), ('C'), ('D'), ('E'), ('F'), ('G'), ('H'), ('I'), ('J'), ('K'), ('L'), ('M'),
    ('N'), ('O'), ('P'), ('Q'), ('R'), ('S'), ('T'), ('U'), ('V'), ('W'), ('X'), ('Y'), ('Z');

CREATE VIEW LST01 AS
SELECT NIF,
       NOMBRE,
       NOMBRE AS NOMBRE_DESDE,
       NOMBRE AS NOMBRE_HASTA,
       COALESCE(SIT_TRIB_CAS, '') AS SIT_TRIB_CAS,
       COALESCE(SIT_TRIB_EUS, '') AS SIT_TRIB_EUS,
       CASE WHEN UPPER(TRIM(COALESCE(MR_RDM, ''))) IN ('S', 'X') THEN '*' ELSE '' END AS RDM
FROM PERSONAS;
