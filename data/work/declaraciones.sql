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
    -- Header of the return as the declaration list shows it (view
    -- LISTA_DECLARACIONES): period texts and month order, result type and
    -- amounts, and where it was presented ("-" while it was not).
    PER_CAS         TEXT COLLATE NOCASE,
    PER_EUS         TEXT COLLATE NOCASE,
    PER_ORDEN_DESDE INTEGER,
    PER_ORDEN_HASTA INTEGER,
    TIPO_RDO        TEXT COLLATE NOCASE,
    RESULTADO       CURRENCY_TEXT,
    DESTINO         TEXT COLLATE NOCASE,
    DEVENGADO       CURRENCY_TEXT,
    DEDUCIBLE       CURRENCY_TEXT,
    PORC            CURRENCY_TEXT,
    CUOTA           CURRENCY_TEXT,
    COMPENSAR       CURRENCY_TEXT,
    DEVOLVER        CURRENCY_TEXT,
    INGRESAR        CURRENCY_TEXT,
    TOT_DEUDA       CURRENCY_TEXT,
    PRIMARY KEY (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA)
);
