-- The print module's run parameters: one row per parameter, read in
-- SECUENCIA order. The value stands in the parameter file under key
-- ENTRADA_INI of section SECCION_INI (also the row's caption in the entry
-- window); VALOR_DEFECTO is taken when the file gives none ("$(PRINTER)":
-- the system's default printer); OBLIGATORIO "S" makes it mandatory;
-- TIPO_DATO "NUM" or "TXT" is checked; TIPO_CONTROL_PANTALLA is the entry
-- window's input ("TXT", "SFC" file, "PRI" printer). Names are unique
-- without case and "ZEV" is reserved (a data test holds both). The rows
-- come in files after this one (mi_parametros_*.sql).
CREATE TABLE MI_PARAMETROS (
    NOMBRE                TEXT NOT NULL,
    SECCION_INI           TEXT,
    ENTRADA_INI           TEXT,
    VALOR_DEFECTO         TEXT,
    OBLIGATORIO           TEXT,
    TIPO_DATO             TEXT,
    TIPO_CONTROL_PANTALLA TEXT,
    SECUENCIA             INTEGER
);
