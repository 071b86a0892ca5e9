-- The period catalogue in the work database, so that the declaration list
-- (view LISTA_DECLARACIONES) shows each return's period texts and months.
-- Its rows are those of the read database's table of the same name; a data
-- test holds them equal.
CREATE TABLE LISTA_PERIODOS (
    TIPO_PERIODO TEXT COLLATE NOCASE NOT NULL,
    ORDEN        INTEGER NOT NULL,
    VALOR        TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    MESINI       INTEGER NOT NULL,
    MESFIN       INTEGER NOT NULL,
    DIAS         INTEGER NOT NULL,
    TXTCAS       TEXT COLLATE NOCASE,
    TXTEUS       TEXT COLLATE NOCASE,
    UNIQUE (TIPO_PERIODO, ORDEN)
);

INSERT INTO LISTA_PERIODOS (TIPO_PERIODO, ORDEN, VALOR, MESINI, MESFIN, DIAS, TXTCAS, TXTEUS) VALUES
    ('A', 1, '0', 1, 12, 31, 'Anual', 'Urtekoa'),
    ('T', 1, '1', 1, 3, 31, 'Primer trimestre', 'Lehen hiruhilekoa'),
    ('T', 2, '2', 4, 6, 30, 'Segundo trimestre', 'Bigarren hiruhilekoa'),
    ('T', 3, '3', 7, 9, 30, 'Tercer trimestre', 'Hirugarren hiruhilekoa'),
    ('T', 4, '4', 10, 12, 31, 'Cuarto trimestre', 'Laugarren hiruhilekoa'),
    ('M', 1, 'E', 1, 1, 31, 'Enero', 'Urtarrila'),
    ('M', 2, 'F', 2, 2, 28, 'Febrero', 'Otsaila'),
    ('M', 3, 'M', 3, 3, 31, 'Marzo', 'Martxoa'),
    ('M', 4, 'B', 4, 4, 30, 'Abril', 'Apirila'),
    ('M', 5, 'Y', 5, 5, 31, 'Mayo', 'Maiatza'),
    ('M', 6, 'J', 6, 6, 30, 'Junio', 'Ekaina'),
    ('M', 7, 'U', 7, 7, 31, 'Julio', 'Uztaila'),
    ('M', 8, 'G', 8, 8, 31, 'Agosto', 'Abuztua'),
    ('M', 9, 'S', 9, 9, 30, 'Septiembre', 'Iraila'),
    ('M', 10, 'O', 10, 10, 31, 'Octubre', 'Urria'),
    ('M', 11, 'N', 11, 11, 30, 'Noviembre', 'Azaroa'),
    ('M', 12, 'D', 12, 12, 31, 'Diciembre', 'Abendua');
