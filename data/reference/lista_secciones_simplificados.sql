-- Sections offered to a simplified-regime taxpayer: the simplified headings
-- are all filed under section 1.
CREATE TABLE LISTA_SECCIONES_SIMPLIFICADOS (
    CODIGO  INTEGER NOT NULL PRIMARY KEY,
    DESCRIC TEXT COLLATE NOCASE,
    DESCRIE TEXT COLLATE NOCASE
);

INSERT INTO LISTA_SECCIONES_SIMPLIFICADOS (CODIGO, DESCRIC, DESCRIE) VALUES
    (1, 'Sección 1', '1 atala');
