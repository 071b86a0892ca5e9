-- The draft listing's sections: APARTADOS_MODELOS (and APARTADOS_MODELOS_AUX
-- for the forms of the second half of 2010) name the sections of each
-- model, in both languages; every box of the box tables is placed in one
-- section (APARTADO), with its description (DES_CAS, DES_EUS, the texts of
-- its property) and its place in the section (ORDEN_BORRADOR, the box's
-- form order). The sections follow the blocks of each form. This file runs
-- after every box row and every object definition.
CREATE TABLE APARTADOS_MODELOS (
    MODELO   TEXT COLLATE NOCASE NOT NULL,
    APARTADO INTEGER,
    DES_CAS  TEXT COLLATE NOCASE,
    DES_EUS  TEXT COLLATE NOCASE
);
CREATE TABLE APARTADOS_MODELOS_AUX (
    MODELO   TEXT COLLATE NOCASE NOT NULL,
    APARTADO INTEGER,
    DES_CAS  TEXT COLLATE NOCASE,
    DES_EUS  TEXT COLLATE NOCASE
);

INSERT INTO APARTADOS_MODELOS (MODELO, APARTADO, DES_CAS, DES_EUS) VALUES
    ('303', 1, 'IVA devengado', 'Sortutako BEZa'),
    ('303', 2, 'IVA deducible', 'BEZ kengarria'),
    ('303', 3, 'Resultado de la liquidación', 'Likidazioaren emaitza'),
    ('303', 4, 'Información adicional', 'Informazio gehigarria'),
    ('322', 1, 'IVA devengado', 'Sortutako BEZa'),
    ('322', 2, 'IVA deducible', 'BEZ kengarria'),
    ('322', 3, 'Resultado de la liquidación', 'Likidazioaren emaitza'),
    ('322', 4, 'Información adicional', 'Informazio gehigarria'),
    ('353', 1, 'Liquidación del grupo de entidades', 'Erakunde-taldearen likidazioa'),
    ('310', 1, 'Actividades en régimen simplificado', 'Araubide erraztuko jarduerak'),
    ('310', 2, 'Actividades agrícolas, ganaderas y forestales', 'Nekazaritza, abeltzaintza eta baso jarduerak'),
    ('310', 3, 'Liquidación del régimen simplificado', 'Araubide erraztuaren likidazioa'),
    ('310', 4, 'Régimen general', 'Araubide orokorra'),
    ('310', 5, 'Resultado de la liquidación', 'Likidazioaren emaitza'),
    ('391', 1, 'Actividades en régimen simplificado', 'Araubide erraztuko jarduerak'),
    ('391', 2, 'Actividades agrícolas, ganaderas y forestales', 'Nekazaritza, abeltzaintza eta baso jarduerak'),
    ('391', 3, 'Liquidación del régimen simplificado', 'Araubide erraztuaren likidazioa'),
    ('391', 4, 'Régimen general', 'Araubide orokorra'),
    ('391', 5, 'Resultado de la liquidación', 'Likidazioaren emaitza'),
    ('390', 1, 'IVA devengado', 'Sortutako BEZa'),
    ('390', 2, 'IVA deducible', 'BEZ kengarria'),
    ('390', 3, 'Volumen de operaciones y porcentajes por territorio', 'Eragiketen bolumena eta ehunekoak lurraldeka'),
    ('390', 4, 'Resultado de las liquidaciones', 'Likidazioen emaitza'),
    ('390', 5, 'Información adicional', 'Informazio gehigarria'),
    ('390', 6, 'Operaciones específicas', 'Eragiketa bereziak');

-- The newer forms exist for the models whose boxes the second-half table
-- numbers; their sections are the same.
INSERT INTO APARTADOS_MODELOS_AUX (MODELO, APARTADO, DES_CAS, DES_EUS)
    SELECT MODELO, APARTADO, DES_CAS, DES_EUS FROM APARTADOS_MODELOS
     WHERE MODELO IN (SELECT DISTINCT MODELO FROM MODELO_PARTIDAS_AUX);

ALTER TABLE MODELO_PARTIDAS ADD COLUMN APARTADO INTEGER;
ALTER TABLE MODELO_PARTIDAS ADD COLUMN DES_CAS TEXT COLLATE NOCASE;
ALTER TABLE MODELO_PARTIDAS ADD COLUMN DES_EUS TEXT COLLATE NOCASE;
ALTER TABLE MODELO_PARTIDAS ADD COLUMN ORDEN_BORRADOR INTEGER;
ALTER TABLE MODELO_PARTIDAS_AUX ADD COLUMN APARTADO INTEGER;
ALTER TABLE MODELO_PARTIDAS_AUX ADD COLUMN DES_CAS TEXT COLLATE NOCASE;
ALTER TABLE MODELO_PARTIDAS_AUX ADD COLUMN DES_EUS TEXT COLLATE NOCASE;
ALTER TABLE MODELO_PARTIDAS_AUX ADD COLUMN ORDEN_BORRADOR INTEGER;

-- Sections by the box's number on its form (the same rule for both tables:
-- the deductible block of 303 is told by its properties, since the newer
-- form put one more box in it).
UPDATE MODELO_PARTIDAS SET APARTADO = CASE
    WHEN MODELO = '303' AND CAST(PARTIDA AS INTEGER) >= 50 THEN 4
    WHEN MODELO = '303' AND substr(PROPIEDAD, 1, 3) = 'ID_' THEN 2
    WHEN MODELO = '303' AND CAST(PARTIDA AS INTEGER) <= 23 THEN 1
    WHEN MODELO = '303' THEN 3
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) >= 70 THEN 4
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) <= 33 THEN 1
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) <= 41 THEN 2
    WHEN MODELO = '322' THEN 3
    WHEN MODELO = '353' THEN 1
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 55 THEN 1
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 67 THEN 2
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 74 THEN 3
    WHEN MODELO = '310' AND PROPIEDAD IN ('BASE_IMP', 'TIPO', 'CUOTA_IVA_DEV', 'CUOTA_IVA_DEDU', 'CUOTA_RES_REG_GEN',
                                          'ENTREGAS_INTRA') THEN 4
    WHEN MODELO = '310' THEN 5
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 80 THEN 1
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 98 THEN 2
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 107 THEN 3
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 116 THEN 4
    WHEN MODELO = '391' THEN 5
    WHEN MODELO = '390' AND substr(PROPIEDAD, 1, 3) = 'ID_' AND CAST(PARTIDA AS INTEGER) <= 34 THEN 2
    WHEN MODELO = '390' AND (CAST(PARTIDA AS INTEGER) <= 23 OR substr(PROPIEDAD, 1, 3) = 'OI_') THEN 1
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 56 THEN 3
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 73 THEN 4
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 130 THEN 5
    WHEN MODELO = '390' THEN 6
    END,
    ORDEN_BORRADOR = ORDEN,
    DES_CAS = (SELECT O.DES_CAS FROM OBJETOS O WHERE O.OBJETO = MODELO_PARTIDAS.OBJETO
                                                AND O.CAMPO = MODELO_PARTIDAS.PROPIEDAD),
    DES_EUS = (SELECT O.DES_EUS FROM OBJETOS O WHERE O.OBJETO = MODELO_PARTIDAS.OBJETO
                                                AND O.CAMPO = MODELO_PARTIDAS.PROPIEDAD);

UPDATE MODELO_PARTIDAS_AUX SET APARTADO = CASE
    WHEN MODELO = '303' AND CAST(PARTIDA AS INTEGER) >= 50 THEN 4
    WHEN MODELO = '303' AND substr(PROPIEDAD, 1, 3) = 'ID_' THEN 2
    WHEN MODELO = '303' AND CAST(PARTIDA AS INTEGER) <= 23 THEN 1
    WHEN MODELO = '303' THEN 3
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) >= 70 THEN 4
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) <= 33 THEN 1
    WHEN MODELO = '322' AND CAST(PARTIDA AS INTEGER) <= 41 THEN 2
    WHEN MODELO = '322' THEN 3
    WHEN MODELO = '353' THEN 1
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 55 THEN 1
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 67 THEN 2
    WHEN MODELO = '310' AND CAST(PARTIDA AS INTEGER) <= 74 THEN 3
    WHEN MODELO = '310' AND PROPIEDAD IN ('BASE_IMP', 'TIPO', 'CUOTA_IVA_DEV', 'CUOTA_IVA_DEDU', 'CUOTA_RES_REG_GEN',
                                          'ENTREGAS_INTRA') THEN 4
    WHEN MODELO = '310' THEN 5
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 80 THEN 1
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 98 THEN 2
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 107 THEN 3
    WHEN MODELO = '391' AND CAST(PARTIDA AS INTEGER) <= 116 THEN 4
    WHEN MODELO = '391' THEN 5
    WHEN MODELO = '390' AND substr(PROPIEDAD, 1, 3) = 'ID_' AND CAST(PARTIDA AS INTEGER) <= 34 THEN 2
    WHEN MODELO = '390' AND (CAST(PARTIDA AS INTEGER) <= 23 OR substr(PROPIEDAD, 1, 3) = 'OI_') THEN 1
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 56 THEN 3
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 73 THEN 4
    WHEN MODELO = '390' AND CAST(PARTIDA AS INTEGER) <= 130 THEN 5
    WHEN MODELO = '390' THEN 6
    END,
    ORDEN_BORRADOR = ORDEN,
    DES_CAS = (SELECT O.DES_CAS FROM OBJETOS O WHERE O.OBJETO = MODELO_PARTIDAS_AUX.OBJETO
                                                AND O.CAMPO = MODELO_PARTIDAS_AUX.PROPIEDAD),
    DES_EUS = (SELECT O.DES_EUS FROM OBJETOS O WHERE O.OBJETO = MODELO_PARTIDAS_AUX.OBJETO
                                                AND O.CAMPO = MODELO_PARTIDAS_AUX.PROPIEDAD);
