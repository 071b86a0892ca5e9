-- The invoice books of the annual summaries 390 and 391: the properties of
-- object FACTURAS that the VAT engine reads and writes: the last number of
-- the first series row of each book (a whole number) and the marks that
-- tell whether each book holds a series. The invoice-book screens add the
-- other rows and columns.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('FACTURAS', 1, 'EMI_FIN_01', 'LNG', 'ENTERO', '0', 'N', 'N', 7, 0, 7, 7,
     'Último número de la primera serie de facturas emitidas', 'Jaulkitako fakturen lehen seriearen azken zenbakia'),
    ('FACTURAS', 2, 'REC_FIN_01', 'LNG', 'ENTERO', '0', 'N', 'N', 7, 0, 7, 7,
     'Último número de la primera serie de facturas recibidas', 'Jasotako fakturen lehen seriearen azken zenbakia'),
    ('FACTURAS', 3, 'EX_EM', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1,
     'Hay libro de facturas emitidas', 'Jaulkitako fakturen liburua dago'),
    ('FACTURAS', 4, 'EX_REC', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1,
     'Hay libro de facturas recibidas', 'Jasotako fakturen liburua dago');
