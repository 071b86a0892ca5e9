-- Print definitions of the print module's documents: one row per document
-- (MI_DEFIMP_DOCUMENTOS), per page (MI_DEFIMP_PAGINAS, in ORDEN within its
-- document), per printed field of a page or a list (MI_DEFIMP_CAMPOS) and per
-- repeating list (MI_DEFIMP_LISTAS). The print engine reads codes trimmed and
-- in upper case and numbers as their leading number; page codes key the
-- loaded pages, so a code is used once across every document. The documents
-- themselves are added by one file each after this one (mi_defimp_<code>.sql),
-- with the box-master rows of their boxes.
CREATE TABLE MI_DEFIMP_DOCUMENTOS (
    ID_DOCUMENTO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS      TEXT,
    DES_EUS      TEXT,
    MARCAS       TEXT COLLATE NOCASE
);

CREATE TABLE MI_DEFIMP_PAGINAS (
    ID_DOCUMENTO     TEXT COLLATE NOCASE NOT NULL,
    ID_PAGINA        TEXT COLLATE NOCASE NOT NULL,
    ORDEN            INTEGER NOT NULL DEFAULT 0,
    DES_CAS          TEXT,
    DES_EUS          TEXT,
    FIC_CAS          TEXT COLLATE NOCASE,
    FIC_EUS          TEXT COLLATE NOCASE,
    NUM_HOJA         TEXT COLLATE NOCASE,
    ID_PAG_FTO_COMUN TEXT COLLATE NOCASE,
    ORIENTACION      TEXT COLLATE NOCASE,
    ANEXO            TEXT COLLATE NOCASE,
    ESPECIAL         TEXT COLLATE NOCASE,
    VITAL            TEXT COLLATE NOCASE,
    TAG              TEXT COLLATE NOCASE,
    MARCAS           TEXT COLLATE NOCASE
);
CREATE INDEX MI_DEFIMP_PAGINAS_DOCUMENTO ON MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ORDEN);

CREATE TABLE MI_DEFIMP_CAMPOS (
    ID_DOCUMENTO    TEXT COLLATE NOCASE NOT NULL,
    ID_PAGINA       TEXT COLLATE NOCASE NOT NULL,
    PX              INTEGER NOT NULL DEFAULT 0,
    PY              INTEGER NOT NULL DEFAULT 0,
    NUM             INTEGER NOT NULL DEFAULT 0,
    CONTADORPARTIDA INTEGER NOT NULL DEFAULT 0,
    TIPO            TEXT COLLATE NOCASE,
    ALINEACION      TEXT COLLATE NOCASE,
    VITAL           TEXT COLLATE NOCASE,
    TABLA           TEXT COLLATE NOCASE,
    TAG             TEXT COLLATE NOCASE,
    LST_ID          TEXT COLLATE NOCASE,
    LST_TIPO        TEXT COLLATE NOCASE,
    LST_FTO_COMUN   TEXT COLLATE NOCASE,
    LST_VITAL       TEXT COLLATE NOCASE
);
CREATE INDEX MI_DEFIMP_CAMPOS_PAGINA ON MI_DEFIMP_CAMPOS (ID_PAGINA, PY, PX);
CREATE INDEX MI_DEFIMP_CAMPOS_LISTA ON MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, LST_ID);

CREATE TABLE MI_DEFIMP_LISTAS (
    ID_DOCUMENTO        TEXT COLLATE NOCASE NOT NULL,
    ID_PAGINA           TEXT COLLATE NOCASE NOT NULL,
    ID_LISTA            TEXT COLLATE NOCASE NOT NULL,
    CONTADOR            INTEGER,
    NUM_LINEAS          INTEGER NOT NULL DEFAULT 0,
    SALTO               INTEGER NOT NULL DEFAULT 0,
    ORIENTACION         TEXT COLLATE NOCASE,
    ID_PAGINA_ADICIONAL TEXT COLLATE NOCASE,
    ADI_PX              INTEGER NOT NULL DEFAULT 0,
    ADI_PY              INTEGER NOT NULL DEFAULT 0,
    ADI_NUM_LINEAS      INTEGER NOT NULL DEFAULT 0,
    SUBL_NUMERO         INTEGER NOT NULL DEFAULT 0,
    SUBL_SALTO          INTEGER NOT NULL DEFAULT 0,
    SUBL_TIPO           TEXT COLLATE NOCASE,
    CAMPO_LIBRE         TEXT COLLATE NOCASE
);
CREATE INDEX MI_DEFIMP_LISTAS_PAGINA ON MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA);
CREATE INDEX MI_DEFIMP_LISTAS_ADICIONAL ON MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA_ADICIONAL);

-- The box master of the print definitions: one row per box counter that a
-- printed field names (MI_DEFIMP_CAMPOS.CONTADORPARTIDA), with the box
-- number (PARTIDA) and the box type (TIPO: IM amount, N0 whole number, N3
-- decimal number, PR percentage, FE date, TX text or code, EP activity
-- heading, MR mark). The counter is the print counter (CONTADOR) of exactly
-- one property of the print module's object definitions; a field whose
-- counter has no row here never prints. Rows come with the documents.
CREATE TABLE [PARTIDAS MAESTRO] (
    CONTADOR INTEGER NOT NULL PRIMARY KEY,
    PARTIDA  INTEGER,
    TIPO     TEXT COLLATE NOCASE
);
