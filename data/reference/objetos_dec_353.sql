-- The group return 353: the properties of the model object DEC_353 and of
-- one entity of the group (ENTIDAD_353) that the VAT engine reads and
-- writes. LISTA_ENTIDADES is no definition: it is the collection of the
-- group's ENTIDAD_353 instances, keyed "ENTIDAD_" and the entity's NIF.
-- The group total, the result, the result to pay and the total debt can
-- come out negative (a supplementary refund that grew), and so can a
-- member's own result; AUT_COMP is "N" by default. An entity's share is
-- kept to the thousandth of a point (49.999 is not 50).

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DEC_353', 1, 'TOTAL_ENTIDADES', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Suma de los resultados de las entidades', 'Erakundeen emaitzen batura'),
    ('DEC_353', 2, 'SIN_ACT', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1,
     'Sin actividad', 'Jarduerarik gabe'),
    ('DEC_353', 3, 'COMP_ANTERIOR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Cuotas a compensar de periodos anteriores', 'Aurreko aldietako konpentsatzeko kuotak'),
    ('DEC_353', 4, 'RESULTADO', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Resultado', 'Emaitza'),
    ('DEC_353', 5, 'TIPO_RES', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Tipo de resultado', 'Emaitza mota'),
    ('DEC_353', 6, 'COMPENSAR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'A compensar', 'Konpentsatzeko'),
    ('DEC_353', 7, 'DEVOLVER', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'A devolver', 'Itzultzeko'),
    ('DEC_353', 8, 'INGRESAR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'A ingresar', 'Sartzeko'),
    ('DEC_353', 9, 'RECARGO', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Recargo', 'Errekargua'),
    ('DEC_353', 10, 'INTERESES', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Intereses de demora', 'Berandutze-interesak'),
    ('DEC_353', 11, 'AUT_COMP', 'STR', 'MARCA', 'N', 'N', 'N', 1, 0, 1, 1,
     'Autoliquidación complementaria', 'Aitorpen osagarria'),
    ('DEC_353', 12, 'INGRESADO_ANTERIOR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Ingresado en la autoliquidación anterior', 'Aurreko aitorpenean sartutakoa'),
    ('DEC_353', 13, 'DEVUELTO_ANTERIOR', 'CUR', 'IMPORTE', '0', 'N', 'N', 2, 2, 15, 15,
     'Devuelto por la autoliquidación anterior', 'Aurreko aitorpenagatik itzulitakoa'),
    ('DEC_353', 14, 'RDO_INGRESAR', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Resultado a ingresar', 'Sartzeko emaitza'),
    ('DEC_353', 15, 'TOTAL_DEUDA', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Total deuda tributaria', 'Zerga-zorra guztira'),

    ('ENTIDAD_353', 1, 'NIF', 'STR', 'TEXTO', '', 'S', 'N', 9, 0, 9, 9,
     'NIF', 'IFZ'),
    ('ENTIDAD_353', 2, 'DOMINANTE', 'STR', 'MARCA', '', 'N', 'N', 1, 0, 1, 1,
     'Entidad dominante', 'Erakunde nagusia'),
    ('ENTIDAD_353', 3, 'PARTICIP', 'CUR', 'IMPORTE', '0', 'N', 'N', 3, 3, 7, 7,
     'Participación en el grupo (%)', 'Taldeko partaidetza (%)'),
    ('ENTIDAD_353', 4, 'RDO_322', 'CUR', 'IMPORTE', '0', 'N', 'S', 2, 2, 15, 15,
     'Resultado de la autoliquidación individual', 'Banakako aitorpenaren emaitza'),
    ('ENTIDAD_353', 5, 'SIGNO_RDO322', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Signo del resultado individual', 'Banakako emaitzaren zeinua');
