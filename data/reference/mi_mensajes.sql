-- The print module's messages: one row per type (TIPO: MEN notice, GRV
-- serious error, AVI warning) and code (CODIGO, leading zeros included),
-- with the Spanish (DES_CAS) and Basque (DES_EUS) text. The print module
-- reads the whole table once at start-up; a type and code given twice
-- (after trimming, without case) fails that load, which a data test
-- prevents. The rows come in files after this one (mi_mensajes_*.sql).
CREATE TABLE MI_MENSAJES (
    CODIGO  TEXT COLLATE NOCASE NOT NULL,
    TIPO    TEXT COLLATE NOCASE NOT NULL,
    DES_CAS TEXT,
    DES_EUS TEXT
);
