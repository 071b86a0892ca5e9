-- Simplified-regime headings as the taxpayer types them: the five-character
-- code without its section, with its description in Spanish and Basque. The
-- main program builds its "EPIGRAFES_SIMP" list from it. Only the headings
-- the program itself names; the installation supplies the official list.
CREATE TABLE LISTA_EPIGRAFES_SIMPLIFICADOS (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIC TEXT COLLATE NOCASE,
    DESCRIE TEXT COLLATE NOCASE
);

INSERT INTO LISTA_EPIGRAFES_SIMPLIFICADOS (CODIGO, DESCRIC, DESCRIE) VALUES
    ('06910', 'Epígrafe 06910', '06910 epigrafea'),
    ('06920', 'Epígrafe 06920', '06920 epigrafea'),
    ('06930', 'Epígrafe 06930', '06930 epigrafea'),
    ('06940', 'Epígrafe 06940', '06940 epigrafea'),
    ('45300', 'Epígrafe 45300', '45300 epigrafea'),
    ('68320', 'Epígrafe 68320', '68320 epigrafea'),
    ('69190', 'Epígrafe 69190', '69190 epigrafea'),
    ('72200', 'Epígrafe 72200', '72200 epigrafea');
