-- Definitions of the simplified-regime headings of model 310, one row per
-- fiscal year, period and heading or special subheading (EPIGRAFE: the
-- section digit, the five-character heading and, for a subheading, its
-- extension). PERIODO "-" marks a definition valid for every period of its
-- year. MOD1-MOD7, PORC1-PORC7 and COD1-COD7 are the value, percentage and
-- code of each module, MARCA_CORR "X" when the taxpayer may type a
-- correction index, MARCA_COMIS the number of the module that holds the
-- commission rate (empty or 0 when there is none).
--
-- Each heading below is defined for every year the program handles, so
-- that the catalogue finds every simplified heading defined; 68320 through
-- its two subheadings only, as a heading defined both by itself and by its
-- subheadings is ambiguous. The module values are left empty: they are
-- official figures that the installation supplies in these same columns.
CREATE TABLE EPIG_310 (
    EJERCICIO   TEXT COLLATE NOCASE NOT NULL,
    PERIODO     TEXT COLLATE NOCASE NOT NULL,
    EPIGRAFE    TEXT COLLATE NOCASE NOT NULL,
    MOD1        CURRENCY_TEXT,
    MOD2        CURRENCY_TEXT,
    MOD3        CURRENCY_TEXT,
    MOD4        CURRENCY_TEXT,
    MOD5        CURRENCY_TEXT,
    MOD6        CURRENCY_TEXT,
    MOD7        CURRENCY_TEXT,
    PORC1       CURRENCY_TEXT,
    PORC2       CURRENCY_TEXT,
    PORC3       CURRENCY_TEXT,
    PORC4       CURRENCY_TEXT,
    PORC5       CURRENCY_TEXT,
    PORC6       CURRENCY_TEXT,
    PORC7       CURRENCY_TEXT,
    COD1        TEXT COLLATE NOCASE,
    COD2        TEXT COLLATE NOCASE,
    COD3        TEXT COLLATE NOCASE,
    COD4        TEXT COLLATE NOCASE,
    COD5        TEXT COLLATE NOCASE,
    COD6        TEXT COLLATE NOCASE,
    COD7        TEXT COLLATE NOCASE,
    MARCA_CORR  TEXT COLLATE NOCASE,
    MARCA_COMIS INTEGER,
    PRIMARY KEY (EJERCICIO, PERIODO, EPIGRAFE)
);

INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE)
WITH EJERCICIOS (EJERCICIO) AS (VALUES ('2006'), ('2007'), ('2008'), ('2009'), ('2010')),
     EPIGRAFES (EPIGRAFE) AS (VALUES ('006910'), ('006920'), ('006930'), ('006940'),
                                     ('145300'), ('1683200'), ('1683201'), ('169190'), ('172200'))
SELECT EJERCICIO, '-', EPIGRAFE FROM EJERCICIOS, EPIGRAFES;
