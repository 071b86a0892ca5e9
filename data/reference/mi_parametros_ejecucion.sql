-- The parameters of a print-module run, under the keys the main program's
-- filing writes in section "Parametros" of the parameter file. The data and
-- error files are mandatory. The copies are plain text: an internet run
-- writes "0" copies, which a numeric check (a value above 0) would refuse.
-- TIPO_CARACTERES is never written by the main program: its value is the
-- default, empty (a data file in Windows-1252).
INSERT INTO MI_PARAMETROS (NOMBRE, SECCION_INI, ENTRADA_INI, VALOR_DEFECTO, OBLIGATORIO, TIPO_DATO,
                           TIPO_CONTROL_PANTALLA, SECUENCIA) VALUES
    ('F_DATOS',         'Parametros', 'FICHERODATOS',         '',           'S', 'TXT', 'SFC', 1),
    ('F_ERRORES',       'Parametros', 'FICHEROERRORES',       '',           'S', 'TXT', 'SFC', 2),
    ('F_INTERNET',      'Parametros', 'FICHEROINTERNET',      '',           'N', 'TXT', 'SFC', 3),
    ('COP_INT',         'Parametros', 'COPIASINTERESADO',     '',           'N', 'TXT', 'TXT', 4),
    ('COP_ADM',         'Parametros', 'COPIASADMINISTRACION', '',           'N', 'TXT', 'TXT', 5),
    ('IMPRESORA',       'Parametros', 'IMPRESORA',            '$(PRINTER)', 'N', 'TXT', 'PRI', 6),
    ('IDIOMA',          'Parametros', 'IDIOMA',               'C',          'N', 'TXT', 'TXT', 7),
    ('TIPO_ORIGEN',     'Parametros', 'TIPO_ORIGEN',          '',           'N', 'TXT', 'TXT', 8),
    ('PREVISUALIZAR',   'Parametros', 'PREVISUALIZAR',        '',           'N', 'TXT', 'TXT', 9),
    ('TIPO_CARACTERES', 'Parametros', 'TIPO_CARACTERES',      '',           'N', 'TXT', 'TXT', 10);
