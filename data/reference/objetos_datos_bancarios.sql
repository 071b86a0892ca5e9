-- The connection DATOS_BANCARIOS: the taxpayer's bank account (DECLARANTE
-- CODENT, CODSUC, DIGCON, NUMCTA) over the work database's view of
-- PERSONAS by NIF, whose columns carry the names the filing reads back.
-- Its SELECT and its one UPDATE are generated from these rows.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES
    ('DATOS_BANCARIOS', 'DATOS_BANCARIOS', 'NIF',     'S', 'DECLARANTE', 'NIF',    'TXT'),
    ('DATOS_BANCARIOS', 'DATOS_BANCARIOS', 'CTA_ENT', 'N', 'DECLARANTE', 'CODENT', 'TXT'),
    ('DATOS_BANCARIOS', 'DATOS_BANCARIOS', 'CTA_SUC', 'N', 'DECLARANTE', 'CODSUC', 'TXT'),
    ('DATOS_BANCARIOS', 'DATOS_BANCARIOS', 'CTA_DC',  'N', 'DECLARANTE', 'DIGCON', 'TXT'),
    ('DATOS_BANCARIOS', 'DATOS_BANCARIOS', 'CTA_NUM', 'N', 'DECLARANTE', 'NUMCTA', 'TXT');
