-- The error file's record: one line for each stretch of an entry, written by the print
-- module and read back by the main program, which looks at TIPO_ERROR
-- ("GRV" marks a serious error). Nine fields, 121 characters: the entry's
-- number, its declaration reference (as wide as the data file's R04
-- REFERENCIA and never narrower than the ten hyphens of a run entry), the
-- message code, the type ("GRV", "AVI", "MEN", or "-----" on a continuation
-- line) and a stretch of the description, with single blanks between them.
-- There is no identifying field and no other format, so every line of the
-- file is read as an ERROR record.
INSERT INTO MI_FORMATO_LOG (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, DESCRIPCION, OBJETO, PROPIEDAD, TIPO_VISOR,
                            CONTADOR, LONGITUD, DEFINE_REG, OBLIGATORIO) VALUES
    ('ERROR', 1, 'CORRELATIVO',       'NUM', '',       'Número de la declaración',        '', '', '',        '0', 7,  'N', 'N'),
    ('ERROR', 2, 'BLANCO_1',          'TXT', 'FILLER', 'Separador',                       '', '', 'FILLER,', '0', 1,  'N', 'N'),
    ('ERROR', 3, 'REFERENCIA',        'TXT', '',       'Referencia de la declaración',    '', '', '',        '0', 20, 'N', 'N'),
    ('ERROR', 4, 'BLANCO_2',          'TXT', 'FILLER', 'Separador',                       '', '', 'FILLER,', '0', 1,  'N', 'N'),
    ('ERROR', 5, 'CODIGO',            'TXT', '',       'Código del mensaje',              '', '', '',        '0', 3,  'N', 'N'),
    ('ERROR', 6, 'BLANCO_3',          'TXT', 'FILLER', 'Separador',                       '', '', 'FILLER,', '0', 1,  'N', 'N'),
    ('ERROR', 7, 'TIPO_ERROR',        'TXT', '',       'Tipo: GRV, AVI, MEN o -----',     '', '', '',        '0', 7,  'N', 'N'),
    ('ERROR', 8, 'BLANCO_4',          'TXT', 'FILLER', 'Separador',                       '', '', 'FILLER,', '0', 1,  'N', 'N'),
    ('ERROR', 9, 'DESCRIPCION_ERROR', 'TXT', '',       'Descripción del error (un trozo)', '', '', '',       '0', 80, 'N', 'N');
