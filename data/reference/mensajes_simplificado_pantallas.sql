-- Messages of the simplified-regime screens: the heading typed in the
-- commission row that is not a commission activity (PAN 42), and the
-- caption the containers ask for beside the invoice-book state (PAN 99), and
-- the question before the additional information of a 390 deletes the
-- return's prorrata rows (PAN 65).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 42, 'El epígrafe no corresponde a una actividad por comisión.',
     'Epigrafe hori ez dagokio komisio bidezko jarduera bati.'),
    ('PAN', 99, 'Libros de facturas:', 'Fakturen liburuak:'),
    ('PAN', 65, 'Se borrarán las prorratas introducidas para esta declaración. ¿Desea continuar?',
     'Aitorpen honetarako sartutako hainbanapenak ezabatuko dira. Jarraitu nahi duzu?');
