-- Definition tables of the read database: OBJETOS describes every property
-- of every object (one row per property), INTERFACES_BAS binds table columns
-- to object properties (one row per column of a connection table). The
-- loaders themselves find duplicate rows and report them, so no unique key
-- is declared here. The lengths and the print and file counters are read as
-- numbers whenever they are asked for, so they are never left empty: a row
-- that does not give them gets 0.

CREATE TABLE OBJETOS (
    OBJETO               TEXT COLLATE NOCASE NOT NULL,
    ORDEN                INTEGER,
    CAMPO                TEXT COLLATE NOCASE NOT NULL,
    TIPO                 TEXT COLLATE NOCASE,
    TIPO_DATO            TEXT COLLATE NOCASE,
    VAL_DEF              TEXT COLLATE NOCASE,
    OBLIGATORIO          TEXT COLLATE NOCASE,
    ADMITE_NEG           TEXT COLLATE NOCASE,
    SUBPARTIDA           TEXT COLLATE NOCASE,
    NUM                  INTEGER NOT NULL DEFAULT 0,
    DECIMALES            INTEGER,
    LON_EXT              INTEGER NOT NULL DEFAULT 0,
    TIPO_EXT             TEXT COLLATE NOCASE,
    LON_SAL              INTEGER NOT NULL DEFAULT 0,
    TIPO_SAL             TEXT COLLATE NOCASE,
    CONTADOR             INTEGER NOT NULL DEFAULT 0,
    CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0,
    PARTIDA              INTEGER,
    MODALIDAD            TEXT COLLATE NOCASE,
    TAG                  TEXT COLLATE NOCASE,
    DES_CAS              TEXT COLLATE NOCASE,
    DES_EUS              TEXT COLLATE NOCASE,
    VAR_XML              TEXT COLLATE NOCASE
);
CREATE INDEX OBJETOS_OBJETO_ORDEN ON OBJETOS (OBJETO, ORDEN);

CREATE TABLE INTERFACES_BAS (
    CONEXION  TEXT COLLATE NOCASE NOT NULL,
    TABLA     TEXT COLLATE NOCASE NOT NULL,
    CAMPO     TEXT COLLATE NOCASE NOT NULL,
    CLAVE     TEXT COLLATE NOCASE,
    OBJETO    TEXT COLLATE NOCASE,
    PROPIEDAD TEXT COLLATE NOCASE,
    TIPO_BAS  TEXT COLLATE NOCASE
);
CREATE INDEX INTERFACES_BAS_CONEXION ON INTERFACES_BAS (CONEXION, TABLA, CAMPO);
