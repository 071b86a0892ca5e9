-- Definition rows of the properties that the box tables (modelo_partidas.sql)
-- name, in the main program's objects table OBJETOS and in the print
-- module's MI_OBJETOS1: a box loads only when its object and property have
-- their row here. Rows another source already holds are not added again.
-- The box number column PARTIDA stays empty: the same property carries
-- different box numbers on the forms of different periods, and the box
-- tables are what maps them. The model screens add the other properties of
-- these objects. MI_OBJETOS1 is declared as OBJETOS is, so that the
-- object-definition manager loads either table: lengths and counters left out
-- by a row are 0, never empty.

CREATE TABLE IF NOT EXISTS MI_OBJETOS1 (
    OBJETO               TEXT COLLATE NOCASE NOT NULL,
    ORDEN                INTEGER,
    CAMPO                TEXT COLLATE NOCASE NOT NULL,
    TIPO                 TEXT COLLATE NOCASE,
    TIPO_DATO            TEXT COLLATE NOCASE,
    VAL_DEF              TEXT COLLATE NOCASE,
    OBLIGATORIO          TEXT COLLATE NOCASE,
    ADMITE_NEG           TEXT COLLATE NOCASE,
    SUBPARTIDA           TEXT COLLATE NOCASE,
    NUM                  INTEGER NOT NULL DEFAULT 0,
    DECIMALES            INTEGER,
    LON_EXT              INTEGER NOT NULL DEFAULT 0,
    TIPO_EXT             TEXT COLLATE NOCASE,
    LON_SAL              INTEGER NOT NULL DEFAULT 0,
    TIPO_SAL             TEXT COLLATE NOCASE,
    CONTADOR             INTEGER NOT NULL DEFAULT 0,
    CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0,
    PARTIDA              INTEGER,
    MODALIDAD            TEXT COLLATE NOCASE,
    TAG                  TEXT COLLATE NOCASE,
    DES_CAS              TEXT COLLATE NOCASE,
    DES_EUS              TEXT COLLATE NOCASE,
    VAR_XML              TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS MI_OBJETOS1_OBJETO_ORDEN ON MI_OBJETOS1 (OBJETO, ORDEN);

-- The rows, once, for both tables.
CREATE TEMP TABLE PROPIEDADES_PARTIDAS (
    OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, VAL_DEF TEXT, OBLIGATORIO TEXT,
    ADMITE_NEG TEXT, NUM INTEGER, DECIMALES INTEGER, DES_CAS TEXT, DES_EUS TEXT
);

INSERT INTO PROPIEDADES_PARTIDAS VALUES
    -- Model 310: general-regime activity.
    ('DEC_310', 101, 'BASE_IMP', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'Base imponible', 'Zerga-oinarria'),
    -- The rate of the older layouts comes with the object: the general rate
    -- of the older rate set; the screens only show it.
    ('DEC_310', 102, 'TIPO', 'CUR', 'PORCENTAJE', '16', 'N', 'N', 5, 2,
     'Tipo', 'Tasa'),
    ('DEC_310', 103, 'CUOTA_IVA_DEV', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'Cuota de IVA devengado', 'Sortutako BEZaren kuota'),
    ('DEC_310', 104, 'CUOTA_IVA_DEDU', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'IVA deducible', 'BEZ kengarria'),
    ('DEC_310', 105, 'CUOTA_RES_REG_GEN', 'CUR', 'IMPORTE', '0', 'N', 'S', 15, 2,
     'Resultado del régimen general', 'Araubide orokorraren emaitza'),
    -- Model 391: general-regime activity.
    ('DEC_391', 101, 'BASE_IVA_DEVENGADO', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'Base imponible del IVA devengado', 'Sortutako BEZaren zerga-oinarria'),
    ('DEC_391', 102, 'TIPO_IVA_DEVENGADO', 'CUR', 'PORCENTAJE', '16', 'N', 'N', 5, 2,
     'Tipo del IVA devengado', 'Sortutako BEZaren tasa'),
    ('DEC_391', 103, 'CUOTA_IVA_DEVENGADO', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'Cuota de IVA devengado', 'Sortutako BEZaren kuota'),
    ('DEC_391', 104, 'IVA_DED_OPER_INT', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'IVA deducible en operaciones interiores', 'Barne-eragiketetako BEZ kengarria'),
    ('DEC_391', 105, 'IVA_DED_IMPORT', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'IVA deducible en importaciones', 'Inportazioetako BEZ kengarria'),
    ('DEC_391', 106, 'IVA_DED_ADQ_INTR', 'CUR', 'IMPORTE', '0', 'N', 'N', 15, 2,
     'IVA deducible en adquisiciones intracomunitarias', 'Erkidego barruko eskuraketetako BEZ kengarria'),
    ('DEC_391', 107, 'REGUL_BIENES_INV', 'CUR', 'IMPORTE', '0', 'N', 'S', 15, 2,
     'Regularización de bienes de inversión', 'Inbertsio-ondasunen erregularizazioa'),
    ('DEC_391', 108, 'RESULTADO_REG_GEN', 'CUR', 'IMPORTE', '0', 'N', 'S', 15, 2,
     'Resultado del régimen general', 'Araubide orokorraren emaitza');

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     DES_CAS, DES_EUS)
SELECT p.OBJETO, p.ORDEN, p.CAMPO, p.TIPO, p.TIPO_DATO, p.VAL_DEF, p.OBLIGATORIO, p.ADMITE_NEG, p.NUM, p.DECIMALES,
       p.DES_CAS, p.DES_EUS
FROM PROPIEDADES_PARTIDAS p
WHERE NOT EXISTS (SELECT 1 FROM OBJETOS o WHERE o.OBJETO = p.OBJETO AND o.CAMPO = p.CAMPO);

INSERT INTO MI_OBJETOS1 (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                         DES_CAS, DES_EUS)
SELECT p.OBJETO, p.ORDEN, p.CAMPO, p.TIPO, p.TIPO_DATO, p.VAL_DEF, p.OBLIGATORIO, p.ADMITE_NEG, p.NUM, p.DECIMALES,
       p.DES_CAS, p.DES_EUS
FROM PROPIEDADES_PARTIDAS p
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS1 o WHERE o.OBJETO = p.OBJETO AND o.CAMPO = p.CAMPO);

DROP TABLE PROPIEDADES_PARTIDAS;
