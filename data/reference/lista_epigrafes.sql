-- Activity headings: the six-character code (section digit and the
-- five-character heading), its description in Spanish and Basque, and the
-- marks that classify it, each set when it reads "X" (any case, blanks
-- ignored):
--   MARCA_SIMP       non-agricultural simplified regime
--   MARCA_SIMP_AGR   agricultural simplified regime
--   MARCA_SIMP_ESP   special heading, with subheadings chosen by extension
--                    ("Y": special and also normal)
--   MARCA_REP_TRIM   seasonal heading of model 310
--   MARCA_REP_AN     seasonal heading of model 391
-- The heading catalogue loads every row at start-up and the main program
-- builds its "EPIGRAFES" list from it.
--
-- The rows below are only the headings the program itself names; their
-- descriptions name the code alone. The official list of headings, their
-- descriptions and which of them the simplified regime covers are supplied
-- by the installation with the same columns.
CREATE TABLE LISTA_EPIGRAFES (
    CODIGO         TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIC        TEXT COLLATE NOCASE,
    DESCRIE        TEXT COLLATE NOCASE,
    MARCA_REP_TRIM TEXT COLLATE NOCASE,
    MARCA_REP_AN   TEXT COLLATE NOCASE,
    MARCA_SIMP     TEXT COLLATE NOCASE,
    MARCA_SIMP_AGR TEXT COLLATE NOCASE,
    MARCA_SIMP_ESP TEXT COLLATE NOCASE
);

INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR, MARCA_SIMP_ESP) VALUES
    -- No main activity.
    ('000000', 'Sin actividad principal', 'Jarduera nagusirik ez', NULL, NULL, NULL, NULL, NULL),
    -- Agricultural headings, kept in section 0.
    ('006910', 'Epígrafe 06910', '06910 epigrafea', NULL, NULL, NULL, 'X', NULL),
    ('006920', 'Epígrafe 06920', '06920 epigrafea', NULL, NULL, NULL, 'X', NULL),
    ('006930', 'Epígrafe 06930', '06930 epigrafea', NULL, NULL, NULL, 'X', NULL),
    ('006940', 'Epígrafe 06940', '06940 epigrafea', NULL, NULL, NULL, 'X', NULL),
    -- Special headings: the taxpayer picks the extension of 45300, 69190
    -- and 72200; 68320 gets its extension without asking.
    ('145300', 'Epígrafe 45300', '45300 epigrafea', NULL, NULL, 'X', NULL, 'X'),
    ('168320', 'Epígrafe 68320', '68320 epigrafea', NULL, NULL, 'X', NULL, 'X'),
    ('169190', 'Epígrafe 69190', '69190 epigrafea', NULL, NULL, 'X', NULL, 'X'),
    ('172200', 'Epígrafe 72200', '72200 epigrafea', NULL, NULL, 'X', NULL, 'X');
