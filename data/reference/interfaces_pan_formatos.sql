-- The base input formats of screen fields. Lengths and decimals left at 0
-- are taken from the bound property's definition. Amounts show thousands
-- separators and read a lone point as the decimal comma; whole numbers show
-- none, because a LNG property reads "1.234" as 1. Codes are filled with
-- zeros on the left. Texts either accept any character or name the classes
-- they accept, never both.
--   IMPORTE           amount that may be negative
--   IMPORTE_POSITIVO  amount that may not
--   NUMERO            whole number, no sign
--   NUMERO_DECIMAL    number with two decimals, no sign
--   CODIGO            code of digits, zero-filled on the left
--   FECHA, HORA       date DD-MM-YYYY, time HH:MM:SS
--   TEXTO_NIF         tax number: capitals and digits
--   TEXTO_NOMBRE      names and addresses: capitals, digits, spaces and
--                     the punctuation of names
--   TEXTO             free text
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
    CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA, CUALQUIER_CARACTER, ALFABETICOS,
    DIGITOS, ESPACIOS, OTROS_CARACTERES, PROHIBIDOS) VALUES
    ('IMPORTE',          'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '',  ''),
    ('IMPORTE_POSITIVO', 'IMPORTE', 'S', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '',  ''),
    ('NUMERO',           'NUMERO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '',  ''),
    ('NUMERO_DECIMAL',   'NUMERO',  'N', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '',  ''),
    ('CODIGO',           'CODIGO',  'N', 'N', 0, 0, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '',  ''),
    ('FECHA',            'FECHA',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '',  ''),
    ('HORA',             'HORA',    'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '',  ''),
    ('TEXTO_NIF',        'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '',  ''),
    ('TEXTO_NOMBRE',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'S', ',.-/&()', ''),
    ('TEXTO',            'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',  '');
