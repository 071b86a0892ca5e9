-- Message and error-definition tables of the read database: MENSAJES holds
-- the texts of message boxes by object and code, LISTA_ERRORES the error
-- codes of the error lists with their type and display order, and
-- MAESTRO_OBJETOS the objects of a return with their descriptions and order.
-- The managers that load them report repeated codes themselves, so no
-- unique key is declared here.

CREATE TABLE MENSAJES (
    OBJETO  TEXT COLLATE NOCASE NOT NULL,
    CODIGO  INTEGER NOT NULL,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
CREATE INDEX MENSAJES_OBJETO_CODIGO ON MENSAJES (OBJETO, CODIGO);

CREATE TABLE LISTA_ERRORES (
    CODIGO  INTEGER NOT NULL,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE,
    TIPO    TEXT COLLATE NOCASE,
    ORDEN   INTEGER
);
CREATE INDEX LISTA_ERRORES_ORDEN ON LISTA_ERRORES (ORDEN);

CREATE TABLE MAESTRO_OBJETOS (
    OBJETO  TEXT COLLATE NOCASE NOT NULL,
    DES_CAS TEXT COLLATE NOCASE,
    DES_EUS TEXT COLLATE NOCASE,
    ORDEN   INTEGER
);
CREATE INDEX MAESTRO_OBJETOS_ORDEN ON MAESTRO_OBJETOS (ORDEN);
