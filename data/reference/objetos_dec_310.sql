-- The quarterly return of the simplified regime 310: the properties of the
-- model object DEC_310 that declaration management stores, carries over and
-- copies (result, result type, amount carried in from the previous
-- quarter, own amount to compensate, complementary mark and the amount paid
-- by the return it complements). The simplified-regime screens add their
-- activity boxes. AUT_COMP is "N" by default.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DEC_310', 1, 'SIN_ACT', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1,
     'Sin actividad', 'Jarduerarik gabe'),
    ('DEC_310', 2, 'CUOTA_COMPENSAR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Cuotas a compensar de periodos anteriores', 'Aurreko aldietako konpentsatzeko kuotak'),
    ('DEC_310', 3, 'RESULTADO', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Resultado', 'Emaitza'),
    ('DEC_310', 4, 'RES_COMPENSAR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'A compensar', 'Konpentsatzeko'),
    ('DEC_310', 5, 'A_DEVOLVER', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'A devolver', 'Itzultzeko'),
    ('DEC_310', 6, 'TOTAL_DEUDA', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Deuda total', 'Zor osoa'),
    ('DEC_310', 7, 'TIPO_RES', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Tipo de resultado', 'Emaitza mota'),
    ('DEC_310', 8, 'AUT_COMP', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Autoliquidación complementaria', 'Autolikidazio osagarria'),
    ('DEC_310', 9, 'AC_ING_ANT', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Ingresado en la autoliquidación anterior', 'Aurreko autolikidazioan sartua');
