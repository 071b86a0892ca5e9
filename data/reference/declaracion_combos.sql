-- The entries of the declaration list's filter lists, by TIPO, in ORDEN
-- order: the fiscal years, the six models, the months as period bounds in
-- each language and the result-type codes (shown by their description in
-- the code list RES_DEC). A period entry's ORDEN is the number of its month,
-- the number the list's rows carry as their first and last month
-- (PER_ORDEN_DESDE, PER_ORDEN_HASTA), so "from April" keeps the returns
-- that start in April or later and "to June" those that end by June.
CREATE TABLE DECLARACION_COMBOS (
    TIPO  TEXT COLLATE NOCASE NOT NULL,
    VALOR TEXT COLLATE NOCASE NOT NULL,
    ORDEN INTEGER NOT NULL,
    PRIMARY KEY (TIPO, ORDEN)
);

INSERT INTO DECLARACION_COMBOS (TIPO, VALOR, ORDEN) VALUES
    ('EJERCICIO', '2006', 1), ('EJERCICIO', '2007', 2), ('EJERCICIO', '2008', 3),
    ('EJERCICIO', '2009', 4), ('EJERCICIO', '2010', 5),
    ('MODELO', '303', 1), ('MODELO', '310', 2), ('MODELO', '322', 3),
    ('MODELO', '353', 4), ('MODELO', '390', 5), ('MODELO', '391', 6),
    ('PER_CAS', 'Enero', 1), ('PER_CAS', 'Febrero', 2), ('PER_CAS', 'Marzo', 3),
    ('PER_CAS', 'Abril', 4), ('PER_CAS', 'Mayo', 5), ('PER_CAS', 'Junio', 6),
    ('PER_CAS', 'Julio', 7), ('PER_CAS', 'Agosto', 8), ('PER_CAS', 'Septiembre', 9),
    ('PER_CAS', 'Octubre', 10), ('PER_CAS', 'Noviembre', 11), ('PER_CAS', 'Diciembre', 12),
    ('PER_EUS', 'Urtarrila', 1), ('PER_EUS', 'Otsaila', 2), ('PER_EUS', 'Martxoa', 3),
    ('PER_EUS', 'Apirila', 4), ('PER_EUS', 'Maiatza', 5), ('PER_EUS', 'Ekaina', 6),
    ('PER_EUS', 'Uztaila', 7), ('PER_EUS', 'Abuztua', 8), ('PER_EUS', 'Iraila', 9),
    ('PER_EUS', 'Urria', 10), ('PER_EUS', 'Azaroa', 11), ('PER_EUS', 'Abendua', 12),
    ('TIPO_RDO', 'I', 1), ('TIPO_RDO', 'D', 2), ('TIPO_RDO', 'C', 3), ('TIPO_RDO', 'S', 4);
