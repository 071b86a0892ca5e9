-- The boxes of the general-regime screens that the screen validations read
-- and the calculations do not: the bases of the boxes that mix rates
-- (intra-community acquisitions, reverse charge, modification of bases and
-- quotas), the prorrata marks and applied percentage of the additional
-- information, and the inventories and the zero-share mark of Norvela of
-- the annual summary, and the intra-community services of the special
-- operations of models 303 and 322 in the second half of 2010. Marks hold
-- "S" when set.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DECLARACION', 70, 'AI_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Adquisiciones intracomunitarias: base imponible', 'Erkidegoko eskuratzeak: zerga-oinarria'),
    ('DECLARACION', 71, 'ISP_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Inversión del sujeto pasivo: base imponible', 'Subjektu pasiboaren inbertsioa: zerga-oinarria'),
    ('DECLARACION', 72, 'MBC_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Modificación de bases y cuotas: base imponible', 'Oinarrien eta kuoten aldaketa: zerga-oinarria'),
    ('DEC_390', 200, 'AI_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Adquisiciones intracomunitarias: base imponible', 'Erkidegoko eskuratzeak: zerga-oinarria'),
    ('DEC_390', 201, 'ISP_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Inversión del sujeto pasivo: base imponible', 'Subjektu pasiboaren inbertsioa: zerga-oinarria'),
    ('DEC_390', 202, 'MBC_BI', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Modificación de bases y cuotas: base imponible', 'Oinarrien eta kuoten aldaketa: zerga-oinarria'),
    ('DEC_303', 100, 'PR_GNAL', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata general', 'Hainbanapen orokorra'),
    ('DEC_303', 101, 'PR_ESP', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata especial', 'Hainbanapen berezia'),
    ('DEC_303', 102, 'POR_PRORR', 'CUR', 'PORCENTAJE', '0', 'N', 'N', 4, 4, 8, 8,
     'Porcentaje de prorrata aplicado', 'Aplikatutako hainbanapen-ehunekoa'),
    ('DEC_303', 104, 'SERV_INTRA', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Prestaciones intracomunitarias de servicios', 'Erkidego barruko zerbitzu-emateak'),
    ('DEC_322', 104, 'SERV_INTRA', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Prestaciones intracomunitarias de servicios', 'Erkidego barruko zerbitzu-emateak'),
    ('DEC_322', 100, 'PR_GNAL', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata general', 'Hainbanapen orokorra'),
    ('DEC_322', 101, 'PR_ESP', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata especial', 'Hainbanapen berezia'),
    ('DEC_322', 102, 'POR_PRORR', 'CUR', 'PORCENTAJE', '0', 'N', 'N', 4, 4, 8, 8,
     'Porcentaje de prorrata aplicado', 'Aplikatutako hainbanapen-ehunekoa'),
    ('DEC_390', 210, 'PR_GNAL', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata general', 'Hainbanapen orokorra'),
    ('DEC_390', 211, 'PR_ESP', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Prorrata especial', 'Hainbanapen berezia'),
    ('DEC_390', 212, 'POR_PRORR', 'CUR', 'PORCENTAJE', '0', 'N', 'N', 4, 4, 8, 8,
     'Porcentaje de prorrata aplicado', 'Aplikatutako hainbanapen-ehunekoa'),
    ('DEC_390', 220, 'MARCA_EXIST', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'No existen existencias', 'Ez dago izakinik'),
    ('DEC_390', 221, 'IA_EXIS_INI', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Existencias a 1 de enero', 'Izakinak urtarrilaren 1ean'),
    ('DEC_390', 222, 'IA_EXIS_FIN', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Existencias a 31 de diciembre', 'Izakinak abenduaren 31n'),
    ('DEC_390', 223, 'MARCA_TR0_NORVELA', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'El porcentaje atribuible a Norvela es cero', 'Norvelari egozten zaion ehunekoa zero da');
