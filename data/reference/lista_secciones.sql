-- Activity sections: the first character of a six-character heading code.
-- Section 0 holds the "no main activity" heading 000000 and the
-- agricultural headings; section 1 is the digit with which every
-- simplified-regime key is built. An installation adds the remaining
-- sections of the official list with the same columns.
CREATE TABLE LISTA_SECCIONES (
    CODIGO  INTEGER NOT NULL PRIMARY KEY,
    DESCRIC TEXT COLLATE NOCASE,
    DESCRIE TEXT COLLATE NOCASE
);

INSERT INTO LISTA_SECCIONES (CODIGO, DESCRIC, DESCRIE) VALUES
    (0, 'Sección 0', '0 atala'),
    (1, 'Sección 1', '1 atala');
