-- What the print module's own checks of models 310, 391 and 353 read and
-- write beyond the loading's and the outputs' rows: the seasonal marks of
-- OTROS, the internet twins of the group entities' properties, the amounts
-- whose rules expect negatives, the other tax administrations a group
-- entity may file with, and the texts of the checks' findings.
--
-- MI_OBJETOS rows take ORDEN from 1200 in their object (counter = object
-- base + ORDEN) and step aside where another file already defines them.

CREATE TEMP TABLE PROPIEDADES_MODELOS (
    OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, VAL_DEF TEXT, NUM INTEGER, DECIMALES INTEGER,
    BASE INTEGER, DES_CAS TEXT, DES_EUS TEXT
);

INSERT INTO PROPIEDADES_MODELOS VALUES
    ('OTROS', 1200, 'PDF_TEMP_EP1', 'LNG', 'ENTERO', '0', 2, 0, 10000, 'Temporada del epígrafe 1', '1. epigrafearen denboraldia'),
    ('OTROS', 1201, 'PDF_TEMP_EP2', 'LNG', 'ENTERO', '0', 2, 0, 10000, 'Temporada del epígrafe 2', '2. epigrafearen denboraldia'),
    ('OTROS', 1202, 'PDF_TEMP_EP3', 'LNG', 'ENTERO', '0', 2, 0, 10000, 'Temporada del epígrafe 3', '3. epigrafearen denboraldia'),
    ('OTROS', 1203, 'PDF_TEMP_EP4', 'LNG', 'ENTERO', '0', 2, 0, 10000, 'Temporada del epígrafe 4', '4. epigrafearen denboraldia'),
    ('OTROS', 1204, 'PDF_TEMP_EP5', 'LNG', 'ENTERO', '0', 2, 0, 10000, 'Temporada del epígrafe 5', '5. epigrafearen denboraldia'),
    ('OTROS', 1205, 'TEMP1', 'STR', 'TEXTO', '', 3, 0, 10000, 'Marca de temporada del epígrafe 1', '1. epigrafearen denboraldi-marka'),
    ('OTROS', 1206, 'TEMP2', 'STR', 'TEXTO', '', 3, 0, 10000, 'Marca de temporada del epígrafe 2', '2. epigrafearen denboraldi-marka'),
    ('OTROS', 1207, 'TEMP3', 'STR', 'TEXTO', '', 3, 0, 10000, 'Marca de temporada del epígrafe 3', '3. epigrafearen denboraldi-marka'),
    ('OTROS', 1208, 'TEMP4', 'STR', 'TEXTO', '', 3, 0, 10000, 'Marca de temporada del epígrafe 4', '4. epigrafearen denboraldi-marka'),
    ('OTROS', 1209, 'TEMP5', 'STR', 'TEXTO', '', 3, 0, 10000, 'Marca de temporada del epígrafe 5', '5. epigrafearen denboraldi-marka'),
    ('OTROS', 1210, 'EX_ACT_TEMP', 'STR', 'TEXTO', '', 250, 0, 10000, 'Explicación de las actividades de temporada',
     'Denboraldiko jardueren azalpena'),
    ('DEC_353', 1200, 'TIPO_ENT_XML', 'STR', 'TEXTO', '', 1, 0, 7000, 'Tipo de entidad (internet)', 'Erakunde mota (Internet)'),
    ('DEC_353', 1201, 'NIF_XML', 'STR', 'TEXTO', '', 9, 0, 7000, 'NIF de la entidad (internet)', 'Erakundearen IFZ (Internet)'),
    ('DEC_353', 1202, 'PARTICIP_XML', 'CUR', 'PORCENTAJE', '0', 7, 3, 7000, 'Porcentaje de participación (internet)',
     'Partaidetza-ehunekoa (Internet)'),
    ('DEC_353', 1203, 'RDO_322_XML', 'STR', 'TEXTO', '', 20, 0, 7000, 'Resultado del modelo 322 (internet)',
     '322 ereduaren emaitza (Internet)'),
    ('DEC_353', 1204, 'NUM_LIQ_XML', 'STR', 'TEXTO', '', 9, 0, 7000, 'Número de liquidación o administración (internet)',
     'Likidazio-zenbakia edo administrazioa (Internet)'),
    ('DEC_353', 1205, 'SIGNO_RDO_322_XML', 'STR', 'TEXTO', '', 1, 0, 7000, 'Signo del resultado del modelo 322 (internet)',
     '322 ereduaren emaitzaren zeinua (Internet)');

INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, SUBPARTIDA, NUM,
                        DECIMALES, LON_EXT, TIPO_EXT, LON_SAL, TIPO_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA,
                        DES_CAS, DES_EUS)
SELECT p.OBJETO, p.ORDEN, p.CAMPO, p.TIPO, p.TIPO_DATO, p.VAL_DEF, 'N', 'N', 'N', p.NUM, p.DECIMALES, p.NUM, '', p.NUM,
       '', p.BASE + p.ORDEN, 0, 0, p.DES_CAS, p.DES_EUS
FROM PROPIEDADES_MODELOS p
WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS m WHERE m.OBJETO = p.OBJETO AND m.CAMPO = p.CAMPO)
ORDER BY p.OBJETO, p.ORDEN;

DROP TABLE PROPIEDADES_MODELOS;

-- Amounts whose rules take a negative value as a case of their own: the
-- simplified regime's accrued VAT and its four parts, the leasing activity's
-- base and quota (opposite signs are a finding, not a refusal) and the
-- group entities' results of their 322.
UPDATE MI_OBJETOS SET ADMITE_NEG = 'S'
WHERE (OBJETO = 'DEC_310' AND CAMPO IN ('TOT_IVA_DEV_SIMP', 'TOT_INGR_CTA', 'ADQ_INTR_BIENES', 'TRANS_ACT_FIJOS',
                                         'IVA_DEV_SUJ_PAS', 'BASE_IMP', 'CUOTA_IVA_DEV', 'RESULTADO', 'RES_REG_SIMPL',
                                         'CUOTA_RES_REG_GEN'))
   OR (OBJETO = 'DEC_353' AND CAMPO IN ('RDO_322', 'RDO_322_DOM', 'RESULTADO'))
   OR (OBJETO = 'DEC_391' AND CAMPO = 'RESULTADO');

-- The other tax administrations a group entity may file with instead of a
-- liquidation number of the served territory.
CREATE TABLE IF NOT EXISTS LISTA_ADMINISTRACIONES (
    ADMINISTRACION TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT OR IGNORE INTO LISTA_ADMINISTRACIONES (ADMINISTRACION) VALUES
    ('ZELTA'), ('KARDOBIA'), ('OSMUNDIA'), ('ESTADO');
