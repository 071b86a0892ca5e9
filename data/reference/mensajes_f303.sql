-- The hint under the boxes of the quotas to compensate, the surcharge and
-- the interest.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('INF', 0, 'Indique el importe que corresponda a esta casilla según las instrucciones del modelo (botón ?).',
               'Adierazi laukitxo honi dagokion zenbatekoa, ereduaren jarraibideen arabera (? botoia).');
