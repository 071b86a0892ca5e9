-- Code lists that the main program loads at start-up and hands to its
-- windows and to the VAT engine: each row a code (CODIGO) with its text in
-- Spanish and in Basque.

-- Provinces: the territory the program serves. The taxpayer window stores
-- the text, and the province check compares it in the user's language, so
-- both texts hold the territory's own name.
CREATE TABLE LISTA_PROVINCIAS (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_PROVINCIAS (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('1', 'NORVELA', 'NORVELA');

-- Countries, by their ISO 3166 numeric code (leading zeros are part of it).
CREATE TABLE LISTA_PAISES (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_PAISES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('032', 'Argentina', 'Argentina'),
    ('040', 'Austria', 'Austria'),
    ('056', 'Bélgica', 'Belgika'),
    ('208', 'Dinamarca', 'Danimarka'),
    ('246', 'Finlandia', 'Finlandia'),
    ('250', 'Francia', 'Frantzia'),
    ('276', 'Alemania', 'Alemania'),
    ('300', 'Grecia', 'Grezia'),
    ('372', 'Irlanda', 'Irlanda'),
    ('380', 'Italia', 'Italia'),
    ('442', 'Luxemburgo', 'Luxenburgo'),
    ('484', 'México', 'Mexiko'),
    ('528', 'Países Bajos', 'Herbehereak'),
    ('620', 'Portugal', 'Portugal'),
    ('724', 'España', 'Espainia'),
    ('752', 'Suecia', 'Suedia'),
    ('826', 'Reino Unido', 'Erresuma Batua'),
    ('840', 'Estados Unidos', 'Ameriketako Estatu Batuak');

-- Months of the year.
CREATE TABLE LISTA_MESES (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_MESES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('01', 'Enero', 'Urtarrila'),
    ('02', 'Febrero', 'Otsaila'),
    ('03', 'Marzo', 'Martxoa'),
    ('04', 'Abril', 'Apirila'),
    ('05', 'Mayo', 'Maiatza'),
    ('06', 'Junio', 'Ekaina'),
    ('07', 'Julio', 'Uztaila'),
    ('08', 'Agosto', 'Abuztua'),
    ('09', 'Septiembre', 'Iraila'),
    ('10', 'Octubre', 'Urria'),
    ('11', 'Noviembre', 'Azaroa'),
    ('12', 'Diciembre', 'Abendua');

-- Variable texts of the screens: an installation supplies its rows.
CREATE TABLE LISTA_TEXTO_VARIABLE (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXTCAS TEXT COLLATE NOCASE,
    TXTEUS TEXT COLLATE NOCASE
);

-- Result types of a return, as the result boxes store them: the list the
-- screens offer (LISTA_RES) and the one the declaration list filters by
-- (TIPO_RES).
CREATE TABLE LISTA_RES (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_RES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('I', 'A ingresar', 'Ordaintzeko'),
    ('D', 'A devolver', 'Itzultzeko'),
    ('C', 'A compensar', 'Konpentsatzeko'),
    ('S', 'Sin actividad', 'Jarduerarik gabe');

CREATE TABLE TIPO_RES (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO TIPO_RES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('I', 'A ingresar', 'Ordaintzeko'),
    ('D', 'A devolver', 'Itzultzeko'),
    ('C', 'A compensar', 'Konpentsatzeko'),
    ('S', 'Sin actividad', 'Jarduerarik gabe');

-- Economic activities (CNAE-2009). SAMPLE ROWS ONLY: an installation
-- supplies the complete classification.
CREATE TABLE LISTA_CNAE (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_CNAE (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('0111', 'Cultivo de cereales (excepto arroz), leguminosas y semillas oleaginosas (muestra)',
             'Zerealak (arroza izan ezik), lekaleak eta hazi oliotsuak haztea (lagina)'),
    ('4520', 'Mantenimiento y reparación de vehículos de motor (muestra)',
             'Ibilgailu motordunen mantentze-lanak eta konponketa (lagina)'),
    ('5610', 'Restaurantes y puestos de comidas (muestra)',
             'Jatetxeak eta janari-postuak (lagina)'),
    ('6920', 'Actividades de contabilidad, teneduría de libros, auditoría y asesoría fiscal (muestra)',
             'Kontabilitate, kontu-liburu, ikuskaritza eta zerga-aholkularitzako jarduerak (lagina)');

-- Prorrata types: general or special.
CREATE TABLE LISTA_TIPO_PRORRATA (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE
);
INSERT INTO LISTA_TIPO_PRORRATA (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('G', 'General', 'Orokorra'),
    ('E', 'Especial', 'Berezia');
