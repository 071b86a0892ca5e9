-- Definition tables of the read database: OBJETOS describes every property
-- of every object (one row per property), INTERFACES_BAS binds table columns
-- to object properties (one row per column of a connection table). The
-- loaders themselves find duplicate rows and report them, so no unique key
-- is declared here.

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
    NUM                  INTEGER,
    DECIMALES            INTEGER,
    LON_EXT              INTEGER,
    TIPO_EXT             TEXT COLLATE NOCASE,
    LON_SAL              INTEGER,
    TIPO_SAL             TEXT COLLATE NOCASE,
    CONTADOR             INTEGER,
    CONTADOR_ALTERNATIVO INTEGER,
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
