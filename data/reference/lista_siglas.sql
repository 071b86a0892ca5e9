-- Street-type abbreviations of addresses: the code shown and stored in an
-- address (CODIGO) with its name in Spanish (TXT_CAS) and in Basque
-- (TXT_EUS). Loaded at start-up into the code list "SIGLAS".
CREATE TABLE LISTA_SIGLAS (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);

INSERT INTO LISTA_SIGLAS (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('AV', 'Avenida', 'Etorbidea'),
    ('BO', 'Barrio', 'Auzoa'),
    ('CL', 'Calle', 'Kalea'),
    ('CM', 'Camino', 'Bidea'),
    ('CR', 'Carretera', 'Errepidea'),
    ('PL', 'Polígono', 'Poligonoa'),
    ('PS', 'Paseo', 'Pasealekua'),
    ('PZ', 'Plaza', 'Plaza'),
    ('TR', 'Travesía', 'Zeharkalea'),
    ('UR', 'Urbanización', 'Urbanizazioa');
