-- Version table of the work database: the design version of a work database
-- is the largest NUMERO. The empty work database of this edition is at
-- version 4; the program itself never writes this table.

CREATE TABLE T_VERSION (
    NUMERO INTEGER NOT NULL
);
INSERT INTO T_VERSION (NUMERO) VALUES (4);
