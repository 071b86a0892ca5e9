-- The fixed-width header layout of document container files (IMP
-- containers): one row per field, the fields of a record in ORDEN order.
-- This layout is our own; containers written by other systems are not
-- promised to read with it. Every record opens with a type-defining field
-- REG (DEFINE_REG 'S') holding the record's own name, so that a line is told
-- apart whatever order the records are tried in. Sizes take 10 digits,
-- counts 6; VARIABLE runs to the end of the line (width 0).
--   DEF  the container's form: TIPO "IMP" or "XML", SUBTIPO "WMF+RIM" or "XML:RP"
--   CF1  first form: metafiles, RIM block size, RIM records, variables
--   CF2  second form: XML block size, variables
--   CAW  one metafile: its code and size
--   VR:  one variable: NAME=VALUE
CREATE TABLE FORMATO_ZEV (
    REGISTRO    TEXT NOT NULL,
    ORDEN       INTEGER NOT NULL,
    CAMPO       TEXT NOT NULL,
    TIPO        TEXT NOT NULL,
    LONGITUD    TEXT NOT NULL,
    VAL_DEFECTO TEXT,
    DEFINE_REG  TEXT,
    PRIMARY KEY (REGISTRO, ORDEN)
);

INSERT INTO FORMATO_ZEV (REGISTRO, ORDEN, CAMPO, TIPO, LONGITUD, VAL_DEFECTO, DEFINE_REG) VALUES
    ('CAW', 1, 'REG', 'TXT', '3', 'CAW', 'S'),
    ('CAW', 2, 'COD_WMF', 'TXT', '40', '', 'N'),
    ('CAW', 3, 'LON_WMF', 'NUM', '10', '', 'N'),
    ('CF1', 1, 'REG', 'TXT', '3', 'CF1', 'S'),
    ('CF1', 2, 'NUM_WMF', 'NUM', '6', '', 'N'),
    ('CF1', 3, 'LONG_RIM', 'NUM', '10', '', 'N'),
    ('CF1', 4, 'NUM_RIM', 'NUM', '6', '', 'N'),
    ('CF1', 5, 'NUM_VARS', 'NUM', '6', '', 'N'),
    ('CF2', 1, 'REG', 'TXT', '3', 'CF2', 'S'),
    ('CF2', 2, 'LON_XML', 'NUM', '10', '', 'N'),
    ('CF2', 3, 'NUM_VARS', 'NUM', '6', '', 'N'),
    ('DEF', 1, 'REG', 'TXT', '3', 'DEF', 'S'),
    ('DEF', 2, 'TIPO', 'TXT', '5', '', 'N'),
    ('DEF', 3, 'SUBTIPO', 'TXT', '10', '', 'N'),
    ('VR:', 1, 'REG', 'TXT', '3', 'VR:', 'S'),
    ('VR:', 2, 'VARIABLE', 'TXT', '0', '', 'N');
