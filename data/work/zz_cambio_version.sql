-- What an upgrade does with each table of the work database, by the design
-- version of the database being upgraded (V01-V03), with the statement that
-- copies its rows (SQL_V01-SQL_V03; an empty cell takes the previous
-- version's). "S" copies, "N" requires the table without copying, "-" leaves
-- the table alone. A statement runs on the upgraded copy: {TABLA} is the
-- table, and the form "INSERT INTO {TABLA} SELECT * FROM {TABLA}" (with an
-- optional WHERE) carries the old database's rows column by column by name.
-- PERSONAS comes first, so that returns always find their taxpayer.
-- Design history: version 1 had neither DEC_353_ENTIDADES nor PRORRATA,
-- version 2 added them, version 3 added T_IMPORTACION.
CREATE TABLE CAMBIO_VERSION (
    ORDEN   INTEGER NOT NULL,
    TABLA   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    V01     TEXT,
    V02     TEXT,
    V03     TEXT,
    SQL_V01 TEXT,
    SQL_V02 TEXT,
    SQL_V03 TEXT
);

INSERT INTO CAMBIO_VERSION (ORDEN, TABLA, V01, V02, V03, SQL_V01, SQL_V02, SQL_V03) VALUES
    (1, 'PERSONAS', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (2, 'DECLARACIONES', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (3, 'DEC_303', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (4, 'DEC_310', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (5, 'DEC_390', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (6, 'DEC_391', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (7, 'DEC_322', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (8, 'DEC_353', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (9, 'DEC_353_ENTIDADES', '-', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL),
    (10, 'LIBROS_FACTURAS', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (11, 'PRORRATA', '-', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL),
    (12, 'T_IMPORTACION', '-', NULL, 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}'),
    (13, 'ABECEDARIO', '-', NULL, NULL, NULL, NULL, NULL),
    (14, 'EPIG_310', '-', NULL, NULL, NULL, NULL, NULL),
    (15, 'EPIG_391', '-', NULL, NULL, NULL, NULL, NULL),
    (16, 'LISTA_PERIODOS', '-', NULL, NULL, NULL, NULL, NULL),
    (17, 'MOD_SS', '-', NULL, NULL, NULL, NULL, NULL),
    (18, 'T_DESTINOS', '-', NULL, NULL, NULL, NULL, NULL),
    (19, 'TIPO_RES', '-', NULL, NULL, NULL, NULL, NULL),
    (20, 'T_VERSION', 'N', NULL, NULL, NULL, NULL, NULL),
    (21, 'CAMBIO_VERSION', '-', NULL, NULL, NULL, NULL, NULL);
