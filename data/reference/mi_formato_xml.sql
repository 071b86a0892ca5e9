-- Elements of the internet filing file. One row per element; the rows, read
-- in ORDEN order, form sections from consecutive runs of TIPO_REG: RC (the
-- file's header: creation date, creation time and the keyed mark of the
-- body), R0 (the run), RI (each declaration's identification) and one
-- RP<model> per model (the declaration's own values, CONTADOR naming the key
-- "K_<n>" of the print classes' value map). MI_FORMATO_XML_AUX is the
-- variant for models 303, 310, 322 and 353 of 2010 with period 3, 4, U, G,
-- S, O, N or D. The layout of these sections is ours, not an official
-- format of the tax office: its acceptance there is not promised.
CREATE TABLE MI_FORMATO_XML (
    ORDEN      INTEGER NOT NULL PRIMARY KEY,
    TIPO_REG   TEXT COLLATE NOCASE,
    NOMBRE     TEXT COLLATE NOCASE,
    CONTADOR   TEXT,
    VALOR      TEXT,
    OBJETO     TEXT COLLATE NOCASE,
    PROPIEDAD  TEXT COLLATE NOCASE,
    TRATABLE   TEXT COLLATE NOCASE,
    IMPRIMIBLE TEXT COLLATE NOCASE,
    TIPO_DATO  TEXT COLLATE NOCASE,
    LONGITUD   TEXT,
    TABLA      TEXT COLLATE NOCASE,
    FTO        TEXT COLLATE NOCASE,
    BILING     TEXT COLLATE NOCASE,
    GENERABLE  TEXT COLLATE NOCASE
);

CREATE TABLE MI_FORMATO_XML_AUX (
    ORDEN      INTEGER NOT NULL PRIMARY KEY,
    TIPO_REG   TEXT COLLATE NOCASE,
    NOMBRE     TEXT COLLATE NOCASE,
    CONTADOR   TEXT,
    VALOR      TEXT,
    OBJETO     TEXT COLLATE NOCASE,
    PROPIEDAD  TEXT COLLATE NOCASE,
    TRATABLE   TEXT COLLATE NOCASE,
    IMPRIMIBLE TEXT COLLATE NOCASE,
    TIPO_DATO  TEXT COLLATE NOCASE,
    LONGITUD   TEXT,
    TABLA      TEXT COLLATE NOCASE,
    FTO        TEXT COLLATE NOCASE,
    BILING     TEXT COLLATE NOCASE,
    GENERABLE  TEXT COLLATE NOCASE
);

-- The header: the three values the generation fills itself (no CONTADOR).
INSERT INTO MI_FORMATO_XML (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
                            TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE) VALUES
    (1, 'RC', 'FCREAC', '0', '', '', '', 'N', 'N', 'FEC', '8',  '', '', 'N', 'S'),
    (2, 'RC', 'HCREAC', '0', '', '', '', 'N', 'N', 'HOR', '6',  '', '', 'N', 'S'),
    (3, 'RC', 'HASH',   '0', '', '', '', 'N', 'N', 'TXT', '32', '', '', 'N', 'S');

INSERT INTO MI_FORMATO_XML_AUX (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
                                TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE) VALUES
    (1, 'RC', 'FCREAC', '0', '', '', '', 'N', 'N', 'FEC', '8',  '', '', 'N', 'S'),
    (2, 'RC', 'HCREAC', '0', '', '', '', 'N', 'N', 'HOR', '6',  '', '', 'N', 'S'),
    (3, 'RC', 'HASH',   '0', '', '', '', 'N', 'N', 'TXT', '32', '', '', 'N', 'S');
