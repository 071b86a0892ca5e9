-- The print definitions the print engine starts on for each document code:
-- one document row each, so that the engine loads; the pages, fields and
-- lists of the printed documents come with their printing.
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES
    ('REQ', 'Contestación a requerimiento', 'Errekerimenduari erantzuna', ''),
    ('REC', 'Escrito de rectificación', 'Zuzenketa idazkia', ''),
    ('REP', 'Recurso de reposición', 'Berraztertzeko errekurtsoa', '');
