-- The attached-documents database ZE09.MDB: its version, the three document
-- tables (one row per document, key SECUENCIA), the person table (key NIF)
-- and the period list. LISTA_PERIODOS holds the periods of the read
-- database's list, but numbers them with one ORDEN over all of them, since a
-- document keeps only that number and looks its period up by it alone.
CREATE TABLE T_VERSION (
    NUMERO INTEGER NOT NULL
);
INSERT INTO T_VERSION (NUMERO) VALUES (2);

CREATE TABLE REQUERIMIENTO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    ORGANO        TEXT,
    NUM_REQ       TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    CON_NIF       TEXT COLLATE NOCASE,
    CON_NOM       TEXT COLLATE NOCASE,
    REP_NIF       TEXT COLLATE NOCASE,
    REP_NOM       TEXT COLLATE NOCASE,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

CREATE TABLE RECTIFICACION (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    ORGANO        TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    CON_NIF       TEXT COLLATE NOCASE,
    CON_NOM       TEXT COLLATE NOCASE,
    REP_NIF       TEXT COLLATE NOCASE,
    REP_NOM       TEXT COLLATE NOCASE,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

CREATE TABLE RECURSO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    CON_NIF       TEXT COLLATE NOCASE,
    CON_NOM       TEXT COLLATE NOCASE,
    REP_NIF       TEXT COLLATE NOCASE,
    REP_NOM       TEXT COLLATE NOCASE,
    CODENT        TEXT,
    CODSUC        TEXT,
    DIGCON        TEXT,
    NUMCTA        TEXT,
    ORGANO        TEXT,
    NUM_LIQ       TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    LIQ_ING_DEV   TEXT,
    PROV_APRE     TEXT,
    EMBARGOS      TEXT,
    VALORACION    TEXT,
    COMPENSA      TEXT,
    SANCION       TEXT,
    OTROS         TEXT,
    IMPORTE       INTEGER,
    DEPOSITO      TEXT,
    AVAL          TEXT,
    FIANZA        TEXT,
    SEGURO        TEXT,
    IMP_GARAN     INTEGER,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

CREATE TABLE PERSONAS (
    NIF        TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE     TEXT,
    VIA        TEXT,
    NUMERO     TEXT,
    ESCALERA   TEXT,
    PISO       TEXT,
    PUERTA     TEXT,
    COD_POSTAL TEXT,
    MUNICIPIO  TEXT,
    PROVINCIA  TEXT,
    TELEFONO   TEXT,
    EMAIL      TEXT
);

CREATE TABLE LISTA_PERIODOS (
    TIPO_PERIODO TEXT COLLATE NOCASE NOT NULL,
    ORDEN        INTEGER NOT NULL PRIMARY KEY,
    VALOR        TEXT COLLATE NOCASE NOT NULL UNIQUE,
    TXTCAS       TEXT,
    TXTEUS       TEXT
);

INSERT INTO LISTA_PERIODOS (TIPO_PERIODO, ORDEN, VALOR, TXTCAS, TXTEUS) VALUES
    ('A',  1, '0', 'Anual', 'Urtekoa'),
    ('T',  2, '1', 'Primer trimestre', 'Lehen hiruhilekoa'),
    ('T',  3, '2', 'Segundo trimestre', 'Bigarren hiruhilekoa'),
    ('T',  4, '3', 'Tercer trimestre', 'Hirugarren hiruhilekoa'),
    ('T',  5, '4', 'Cuarto trimestre', 'Laugarren hiruhilekoa'),
    ('M',  6, 'E', 'Enero', 'Urtarrila'),
    ('M',  7, 'F', 'Febrero', 'Otsaila'),
    ('M',  8, 'M', 'Marzo', 'Martxoa'),
    ('M',  9, 'B', 'Abril', 'Apirila'),
    ('M', 10, 'Y', 'Mayo', 'Maiatza'),
    ('M', 11, 'J', 'Junio', 'Ekaina'),
    ('M', 12, 'U', 'Julio', 'Uztaila'),
    ('M', 13, 'G', 'Agosto', 'Abuztua'),
    ('M', 14, 'S', 'Septiembre', 'Iraila'),
    ('M', 15, 'O', 'Octubre', 'Urria'),
    ('M', 16, 'N', 'Noviembre', 'Azaroa'),
    ('M', 17, 'D', 'Diciembre', 'Abendua');
