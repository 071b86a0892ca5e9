-- What the attached documents offer in their headers: the models with their
-- fiscal years and period types (A annual, T quarterly, M monthly), the same
-- as the information window lists; one tax concept per model in both
-- languages, each holding its model's digits and no other digit; and the tax
-- office the documents are addressed to (one row).
CREATE TABLE DA_MOD_EJ_PER (
    MODELO       TEXT NOT NULL,
    EJERCICIO    INTEGER NOT NULL,
    TIPO_PERIODO TEXT NOT NULL CHECK (TIPO_PERIODO IN ('A', 'T', 'M')),
    PRIMARY KEY (MODELO, EJERCICIO, TIPO_PERIODO)
);
INSERT INTO DA_MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PERIODO) VALUES
    ('303', 2009, 'M'), ('303', 2009, 'T'), ('303', 2010, 'M'), ('303', 2010, 'T'),
    ('310', 2007, 'T'), ('310', 2008, 'T'), ('310', 2009, 'T'), ('310', 2010, 'T'),
    ('322', 2009, 'M'), ('322', 2010, 'M'),
    ('353', 2009, 'M'), ('353', 2010, 'M'),
    ('390', 2009, 'A'),
    ('391', 2006, 'A'), ('391', 2007, 'A'), ('391', 2008, 'A'), ('391', 2009, 'A');

CREATE TABLE DA_CONCEPTOS (
    [INDEX]  INTEGER NOT NULL PRIMARY KEY,
    CONC_CAS TEXT NOT NULL,
    CONC_EUS TEXT NOT NULL
);
INSERT INTO DA_CONCEPTOS ([INDEX], CONC_CAS, CONC_EUS) VALUES
    (1, 'IVA - Autoliquidación mensual o trimestral - Modelo 303', 'BEZ - Hileko edo hiruhileko autolikidazioa - 303 eredua'),
    (2, 'IVA - Régimen simplificado, autoliquidación trimestral - Modelo 310', 'BEZ - Araubide erraztua, hiruhileko autolikidazioa - 310 eredua'),
    (3, 'IVA - Grupo de entidades, autoliquidación individual - Modelo 322', 'BEZ - Erakunde taldea, banakako autolikidazioa - 322 eredua'),
    (4, 'IVA - Grupo de entidades, autoliquidación agregada - Modelo 353', 'BEZ - Erakunde taldea, autolikidazio bateratua - 353 eredua'),
    (5, 'IVA - Resumen anual - Modelo 390', 'BEZ - Urteko laburpena - 390 eredua'),
    (6, 'IVA - Régimen simplificado, resumen anual - Modelo 391', 'BEZ - Araubide erraztua, urteko laburpena - 391 eredua');

CREATE TABLE DA_ORGANO (
    [INDEX] INTEGER NOT NULL PRIMARY KEY,
    ORG_CAS TEXT NOT NULL,
    ORG_EUS TEXT NOT NULL
);
INSERT INTO DA_ORGANO ([INDEX], ORG_CAS, ORG_EUS) VALUES
    (1, 'Diputación Foral de Norvela - Departamento de Hacienda', 'Norvelako Foru Aldundia - Ogasun Saila');
