-- Stored returns: one row per return, keyed by the taxpayer's tax number,
-- model, fiscal year (as text), period code and sequence number. The ST_
-- columns hold "S" for the tax situation of the taxpayer when the return was
-- made: large company (ST_GE), general regime (ST_RES), simplified regime
-- (ST_SIMP), group of entities (ST_GRUPO).
CREATE TABLE DECLARACIONES (
    DEC_NIF   TEXT COLLATE NOCASE NOT NULL,
    MODELO    TEXT COLLATE NOCASE NOT NULL,
    EJERCICIO TEXT COLLATE NOCASE NOT NULL,
    PERIODO   TEXT COLLATE NOCASE NOT NULL,
    SECUENCIA INTEGER NOT NULL,
    ST_GE     TEXT COLLATE NOCASE,
    ST_RES    TEXT COLLATE NOCASE,
    ST_SIMP   TEXT COLLATE NOCASE,
    ST_GRUPO  TEXT COLLATE NOCASE,
    PRIMARY KEY (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA)
);
