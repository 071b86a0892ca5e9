-- Seasonal-activity types of the simplified regime, for models 310 and 391:
-- the season code (CODIGO, a number), its description in Spanish and Basque,
-- the mark printed on the form (MARCA_PDF) and, for model 391, the season's
-- correction index (IND_CORR, with a decimal point). The rows are the
-- simplified-regime screens' to supply.
CREATE TABLE LISTA_TEMPORADA_310 (
    CODIGO    INTEGER NOT NULL PRIMARY KEY,
    TXT_CAS   TEXT COLLATE NOCASE,
    TXT_EUS   TEXT COLLATE NOCASE,
    MARCA_PDF INTEGER
);

CREATE TABLE LISTA_TEMPORADA_391 (
    CODIGO    INTEGER NOT NULL PRIMARY KEY,
    TXT_CAS   TEXT COLLATE NOCASE,
    TXT_EUS   TEXT COLLATE NOCASE,
    MARCA_PDF INTEGER,
    IND_CORR  TEXT
);
