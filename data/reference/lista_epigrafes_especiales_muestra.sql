-- SAMPLE extensions of the special headings 45300, 69190 and 72200, not
-- official ones: they let the simplified-regime screens offer an extension
-- list and find the modules of the heading it completes. Each extension's
-- module rows copy those of its heading (epig_valores_muestra.sql) under the
-- full key, heading followed by extension. An installation replaces them.
INSERT INTO LISTA_EPIGRAFES_ESPECIALES (EPI6, CODIGO, EPIGRAFE, EXTENSION, DESCRIC, DESCRIE, MARCA_SIMP_AGR) VALUES
    ('145300', '1453001', '45300', '1', 'Epígrafe 45300, extensión 1 (muestra)', '45300 epigrafea, 1 luzapena (adibidea)', NULL),
    ('145300', '1453002', '45300', '2', 'Epígrafe 45300, extensión 2 (muestra)', '45300 epigrafea, 2 luzapena (adibidea)', NULL),
    ('169190', '1691901', '69190', '1', 'Epígrafe 69190, extensión 1 (muestra)', '69190 epigrafea, 1 luzapena (adibidea)', NULL),
    ('172200', '1722001', '72200', '1', 'Epígrafe 72200, extensión 1 (muestra)', '72200 epigrafea, 1 luzapena (adibidea)', NULL);

INSERT INTO EPIG_310
SELECT E.EJERCICIO, E.PERIODO, E.EPIGRAFE || X.EXTENSION, E.MOD1, E.MOD2, E.MOD3, E.MOD4, E.MOD5, E.MOD6, E.MOD7,
       E.PORC1, E.PORC2, E.PORC3, E.PORC4, E.PORC5, E.PORC6, E.PORC7,
       E.COD1, E.COD2, E.COD3, E.COD4, E.COD5, E.COD6, E.COD7, E.MARCA_CORR, E.MARCA_COMIS
  FROM EPIG_310 E JOIN LISTA_EPIGRAFES_ESPECIALES X ON X.EPI6 = E.EPIGRAFE AND X.EPIGRAFE <> '68320';

INSERT INTO EPIG_391
SELECT E.EJERCICIO, E.PERIODO, E.EPIGRAFE || X.EXTENSION, E.MOD1, E.MOD2, E.MOD3, E.MOD4, E.MOD5, E.MOD6, E.MOD7,
       E.PORC1, E.PORC2, E.PORC3, E.PORC4, E.PORC5, E.PORC6, E.PORC7,
       E.COD1, E.COD2, E.COD3, E.COD4, E.COD5, E.COD6, E.COD7, E.MARCA_CORR
  FROM EPIG_391 E JOIN LISTA_EPIGRAFES_ESPECIALES X ON X.EPI6 = E.EPIGRAFE AND X.EPIGRAFE <> '68320';
