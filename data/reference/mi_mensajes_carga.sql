-- Messages of the record checks and the loading of a declaration: the record
-- conditions (an R01 first: "051", with the run's; exactly one R05: "124"),
-- box records (length "186" serious, "187" warning; box unknown "159"; kind
-- not accepted "183"), invoice series ("185") and group entities ("431",
-- "440"). Each entry's description is the text, a blank and the detail.
INSERT INTO MI_MENSAJES (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
    ('051', 'GRV', 'El primer registro de la declaración debe ser un R01.',
     'Aitorpenaren lehen erregistroak R01 izan behar du.'),
    ('124', 'GRV', 'La declaración debe tener un único registro R05.',
     'Aitorpenak R05 erregistro bakarra izan behar du.'),
    ('159', 'GRV', 'La casilla no existe en el modelo:',
     'Laukia ez dago ereduan:'),
    ('183', 'GRV', 'La casilla no admite ese tipo de registro (casilla -> tipos admitidos):',
     'Laukiak ez du erregistro mota hori onartzen (laukia -> onartutako motak):'),
    ('185', 'GRV', 'El registro F01 tiene un libro de facturas desconocido (se espera E o R).',
     'F01 erregistroaren faktura-liburua ezezaguna da (E edo R espero da).'),
    ('186', 'GRV', 'El valor de la casilla no tiene la longitud de su tipo (casilla (tipo-longitud)):',
     'Laukiaren balioak ez du bere motaren luzera (laukia (mota-luzera)):'),
    ('187', 'AVI', 'El valor de la casilla no tiene la longitud de su tipo (casilla (tipo-longitud)):',
     'Laukiaren balioak ez du bere motaren luzera (laukia (mota-luzera)):'),
    ('431', 'GRV', 'La declaración del grupo tiene dos entidades dominantes seguidas.',
     'Taldearen aitorpenak bi erakunde menderatzaile ditu jarraian.'),
    ('440', 'GRV', 'El NIF de la entidad está repetido en la declaración del grupo:',
     'Erakundearen IFZa errepikatuta dago taldearen aitorpenean:');
