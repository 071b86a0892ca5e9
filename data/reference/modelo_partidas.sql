-- Box tables: for each model, the numbered boxes of its official form in form
-- order (ORDEN), with the object and property of the return that carry each
-- box, for the main program (OBJETO, PROPIEDAD) and for the print module
-- (MI_OBJETO, MI_PROPIEDAD; empty where the print module uses the main
-- program's pair). TIPO is the box's kind of value on the form, carried with
-- the box and read by no rule. MODELO_PARTIDAS numbers the boxes of the
-- forms in force up to the mid-2010 rate change and of the annual models;
-- MODELO_PARTIDAS_AUX those of the newer forms of the second half of 2010.
-- Every pair named here needs its definition row in OBJETOS and MI_OBJETOS1.
-- The model screens add the boxes of their own forms; those of 310, 322,
-- 353 and 391 are in tormik_partidas_modelos.sql, which runs after the print
-- module's definitions.
CREATE TABLE MODELO_PARTIDAS (
    MODELO       TEXT COLLATE NOCASE NOT NULL,
    ORDEN        INTEGER NOT NULL,
    PARTIDA      TEXT COLLATE NOCASE NOT NULL,
    TIPO         TEXT COLLATE NOCASE,
    OBJETO       TEXT COLLATE NOCASE,
    PROPIEDAD    TEXT COLLATE NOCASE,
    MI_OBJETO    TEXT COLLATE NOCASE,
    MI_PROPIEDAD TEXT COLLATE NOCASE,
    PRIMARY KEY (MODELO, ORDEN)
);

CREATE TABLE MODELO_PARTIDAS_AUX (
    MODELO       TEXT COLLATE NOCASE NOT NULL,
    ORDEN        INTEGER NOT NULL,
    PARTIDA      TEXT COLLATE NOCASE NOT NULL,
    TIPO         TEXT COLLATE NOCASE,
    OBJETO       TEXT COLLATE NOCASE,
    PROPIEDAD    TEXT COLLATE NOCASE,
    MI_OBJETO    TEXT COLLATE NOCASE,
    MI_PROPIEDAD TEXT COLLATE NOCASE,
    PRIMARY KEY (MODELO, ORDEN)
);

