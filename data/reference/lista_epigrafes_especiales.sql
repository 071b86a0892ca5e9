-- Special subheadings: EPI6 is the six-character heading they belong to,
-- CODIGO the subheading's own code (the heading followed by the extension,
-- as the definition tables carry it in EPIGRAFE), EPIGRAFE the
-- five-character heading and EXTENSION the character the taxpayer picks or
-- the program sets; MARCA_SIMP_AGR "X" offers the extension on the
-- agricultural screens.
--
-- Only the extensions the program sets by itself are here ("0" for a stored
-- 68320 without extension, "1" when 68320 is typed). The extensions of the
-- other special headings (45300, 69190, 72200) and their descriptions are
-- supplied by the installation with the same columns.
CREATE TABLE LISTA_EPIGRAFES_ESPECIALES (
    EPI6           TEXT COLLATE NOCASE NOT NULL REFERENCES LISTA_EPIGRAFES (CODIGO),
    CODIGO         TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    EPIGRAFE       TEXT COLLATE NOCASE NOT NULL,
    EXTENSION      TEXT COLLATE NOCASE NOT NULL,
    DESCRIC        TEXT COLLATE NOCASE,
    DESCRIE        TEXT COLLATE NOCASE,
    MARCA_SIMP_AGR TEXT COLLATE NOCASE
);

INSERT INTO LISTA_EPIGRAFES_ESPECIALES (EPI6, CODIGO, EPIGRAFE, EXTENSION, DESCRIC, DESCRIE, MARCA_SIMP_AGR) VALUES
    ('168320', '1683200', '68320', '0', 'Epígrafe 68320, extensión 0', '68320 epigrafea, 0 luzapena', NULL),
    ('168320', '1683201', '68320', '1', 'Epígrafe 68320, extensión 1', '68320 epigrafea, 1 luzapena', NULL);
