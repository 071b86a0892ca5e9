-- The work database holds exactly the tables that the start-up registers for
-- the transfer between designs (the transfer's table check counts them; views
-- are not counted). This file creates those that no other file of the work
-- database creates yet, each with its key only; the issues that use a table
-- add its columns. CAMBIO_VERSION, last, says for every table what an upgrade
-- from each earlier design does with it.

-- Identity of a work database: the exchange of returns between installations
-- accepts only a file whose one row names this database ("DEDIVE09", the work
-- database's file name without extension, compared exactly).
CREATE TABLE T_IMPORTACION (
    NOMBRE_BD TEXT NOT NULL PRIMARY KEY
);
INSERT INTO T_IMPORTACION (NOMBRE_BD) VALUES ('DEDIVE09');

-- Reference lists kept in the work database for its views and reports.
-- ABECEDARIO: the letters A to Z of the taxpayer list's name filters.
CREATE TABLE ABECEDARIO (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT INTO ABECEDARIO (CODIGO) VALUES
    ('A'), ('B'), ('C'), ('D'), ('E'), ('F'), ('G'), ('H'), ('I'), ('J'), ('K'), ('L'), ('M'),
    ('N'), ('O'), ('P'), ('Q'), ('R'), ('S'), ('T'), ('U'), ('V'), ('W'), ('X'), ('Y'), ('Z');
-- MOD_SS: the modules' texts, shown as the tool tips of the module boxes and
-- in the module windows; CODIGO is the whole number the module tables carry
-- in COD1-COD7.
CREATE TABLE MOD_SS (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT COLLATE NOCASE,
    DES_EUS TEXT COLLATE NOCASE
);
CREATE TABLE T_DESTINOS (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE TIPO_RES (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);

-- Returns carried over from the previous edition keep its export mark.
ALTER TABLE DECLARACIONES ADD COLUMN ST_EXP TEXT COLLATE NOCASE;
