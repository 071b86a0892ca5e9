-- The data file's records (MI_FORMATO_ENTRADA): what the main program's
-- filing writes and the print module reads back, one format per record
-- type, identified by TIPO_REG.
--
--   R01 the declaration's model, year, period and sequence; R02 the
--   declarant; R03 the bank-debit account (only when it applies); R04 the
--   reference (REFERENCIA, which the print module takes as the
--   declaration's reference) and the footer; R05 the tax situation (exactly
--   one per declaration), with what the filing run sets on the return for
--   the print module: the deferment and debt-recognition marks, the run's
--   language, the program's mark and the place and date of signature; R06 the main activity (ACT_EPI, set by the filing
--   from the class and the heading), the group, the contact person and the
--   descriptions of the agricultural activities of 310 and 391 (the engine
--   names them from their headings; the print module refuses an activity
--   with amounts and no name).
--   P00xx one box each: type, box number (5), then the value, as wide as
--   its kind (IM 16, N0 15, P2 6, P3 7, D2 14, D3 15, MR 1, EP 7, TX 40,
--   FE 10); amounts in cents with their sign first.
--   E01 one entity of a group (353): the sign field before the result.
--   F01 one invoice series: book (E/R), series, first and last number.
--   T01 one prorrata row (390): amounts in cents, percentage as a number.
--
-- CONTADOR ties the fields of R01-R06 and E01 to the main program's
-- properties (OBJETOS): their counters are set below, unique across
-- DECLARACION and DECLARANTE, and those of ENTIDAD_353 among themselves. The
-- class and the heading of the main activity are counters 26 and 27, which
-- the filing joins into ACT_EPI. OBJETO and PROPIEDAD name where the print
-- module loads each field (MI_OBJETOS): the contact person and telephone
-- (CON_NOMBRE, CON_TELEFONO) become PER_CONT and TEL_CONT, the telephone
-- TFNO, and the entity fields go to DEC_353, whose currency values the
-- print module reads with their implied decimals. Box, invoice and
-- prorrata records are read by position.

-- The main program's file counters of the properties these records carry.
UPDATE OBJETOS SET CONTADOR = CASE CAMPO
    WHEN 'MODELO' THEN 1
    WHEN 'EJERCICIO' THEN 2
    WHEN 'PERIODO' THEN 3
    WHEN 'SECUENCIA' THEN 4
    WHEN 'PIE_PAG' THEN 5
    WHEN 'RDM' THEN 6
    WHEN 'ST_SIMP' THEN 7
    WHEN 'ST_GRANEMP' THEN 8
    WHEN 'ST_RES' THEN 9
    WHEN 'ST_GRUPO' THEN 40
    WHEN 'DEVEN_MANUAL' THEN 41
    WHEN 'FEC_INI' THEN 42
    WHEN 'FEC_FIN' THEN 43
    WHEN 'SIT_TRIB_CAS' THEN 44
    WHEN 'SIT_TRIB_EUS' THEN 45
    WHEN 'PER_DES' THEN 46
    WHEN 'IDIOMA' THEN 47
    WHEN 'MARCA_FACT' THEN 48
    WHEN 'FIRMA_LOC' THEN 49
    WHEN 'FIRMA_DIA' THEN 50
    WHEN 'FIRMA_MES' THEN 51
    WHEN 'FIRMA_ANO' THEN 52
    WHEN 'REC_DEUDA' THEN 53
    WHEN 'SOL_APLAZ' THEN 54
    WHEN 'ACTIVIDAD_1' THEN 55
    WHEN 'ACTIVIDAD_2' THEN 56
    WHEN 'ACTIVIDAD_3' THEN 57
    ELSE CONTADOR END
WHERE OBJETO = 'DECLARACION' AND CAMPO IN ('MODELO', 'EJERCICIO', 'PERIODO', 'SECUENCIA', 'PIE_PAG', 'RDM', 'ST_SIMP', 'ST_GRANEMP', 'ST_RES', 'ST_GRUPO', 'DEVEN_MANUAL', 'FEC_INI', 'FEC_FIN', 'SIT_TRIB_CAS', 'SIT_TRIB_EUS', 'PER_DES',
                                           'IDIOMA', 'MARCA_FACT', 'FIRMA_LOC', 'FIRMA_DIA', 'FIRMA_MES', 'FIRMA_ANO', 'REC_DEUDA', 'SOL_APLAZ',
                                           'ACTIVIDAD_1', 'ACTIVIDAD_2', 'ACTIVIDAD_3');

UPDATE OBJETOS SET CONTADOR = CASE CAMPO
    WHEN 'NIF' THEN 10
    WHEN 'NOMBRE' THEN 11
    WHEN 'VIA' THEN 12
    WHEN 'LETRA' THEN 13
    WHEN 'ESCALERA' THEN 14
    WHEN 'PISO' THEN 15
    WHEN 'MANO' THEN 16
    WHEN 'MUN_COD' THEN 17
    WHEN 'MUN_DES' THEN 18
    WHEN 'COD_POS' THEN 19
    WHEN 'PROVINCIA' THEN 20
    WHEN 'PAIS_COD' THEN 21
    WHEN 'TELEFONO' THEN 22
    WHEN 'EMAIL' THEN 23
    WHEN 'ACT_CL' THEN 26
    WHEN 'ACT_EPI' THEN 27
    WHEN 'ACT_DES' THEN 28
    WHEN 'MR_DOMINANTE' THEN 29
    WHEN 'MR_DEPENDIENTE' THEN 30
    WHEN 'NIF_DOM' THEN 31
    WHEN 'NUM_GRP' THEN 32
    WHEN 'REG_ESPECIAL' THEN 33
    WHEN 'CON_NOMBRE' THEN 34
    WHEN 'CON_TELEFONO' THEN 35
    WHEN 'CODENT' THEN 36
    WHEN 'CODSUC' THEN 37
    WHEN 'DIGCON' THEN 38
    WHEN 'NUMCTA' THEN 39
    ELSE CONTADOR END
WHERE OBJETO = 'DECLARANTE' AND CAMPO IN ('NIF', 'NOMBRE', 'VIA', 'LETRA', 'ESCALERA', 'PISO', 'MANO', 'MUN_COD', 'MUN_DES', 'COD_POS', 'PROVINCIA', 'PAIS_COD', 'TELEFONO', 'EMAIL', 'ACT_CL', 'ACT_EPI', 'ACT_DES', 'MR_DOMINANTE', 'MR_DEPENDIENTE', 'NIF_DOM', 'NUM_GRP', 'REG_ESPECIAL', 'CON_NOMBRE', 'CON_TELEFONO', 'CODENT', 'CODSUC', 'DIGCON', 'NUMCTA');

UPDATE OBJETOS SET CONTADOR = CASE CAMPO
    WHEN 'NIF' THEN 201
    WHEN 'DOMINANTE' THEN 202
    WHEN 'PARTICIP' THEN 203
    WHEN 'RDO_322' THEN 204
    WHEN 'SIGNO_RDO322' THEN 205
    WHEN 'NUM_LIQ' THEN 206
    ELSE CONTADOR END
WHERE OBJETO = 'ENTIDAD_353' AND CAMPO IN ('NIF', 'DOMINANTE', 'PARTICIP', 'RDO_322', 'SIGNO_RDO322', 'NUM_LIQ');

INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, DESCRIPCION, OBJETO, PROPIEDAD,
                                TIPO_VISOR, CONTADOR, LONGITUD, DEFINE_REG, OBLIGATORIO) VALUES
    -- R01: Identificación de la declaración
    ('R01', 1, 'TIPO_REG', 'TXT', 'R01', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R01', 2, 'MODELO', 'TXT', '', 'Modelo', 'DECLARACION', 'MODELO', '', '1', 3, 'N', 'N'),
    ('R01', 3, 'EJERCICIO', 'NUM', '', 'Ejercicio', 'DECLARACION', 'EJERCICIO', '', '2', 4, 'N', 'N'),
    ('R01', 4, 'PERIODO', 'TXT', '', 'Periodo (1M a 12M, 1T a 4T, 0A)', 'DECLARACION', 'PERIODO', '', '3', 3, 'N', 'N'),
    ('R01', 5, 'SECUENCIA', 'NUM', '', 'Secuencia', 'DECLARACION', 'SECUENCIA', '', '4', 3, 'N', 'N'),
    -- R02: Datos identificativos del declarante
    ('R02', 1, 'TIPO_REG', 'TXT', 'R02', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R02', 2, 'NIF', 'TXT', '', 'NIF', 'DECLARANTE', 'NIF', '', '10', 9, 'N', 'N'),
    ('R02', 3, 'NOMBRE', 'TXT', '', 'Apellidos y nombre o razón social', 'DECLARANTE', 'NOMBRE', '', '11', 60, 'N', 'N'),
    ('R02', 4, 'VIA', 'TXT', '', 'Vía pública', 'DECLARANTE', 'VIA', '', '12', 50, 'N', 'N'),
    ('R02', 5, 'LETRA', 'TXT', '', 'Número o letra', 'DECLARANTE', 'LETRA', '', '13', 2, 'N', 'N'),
    ('R02', 6, 'ESCALERA', 'TXT', '', 'Escalera', 'DECLARANTE', 'ESCALERA', '', '14', 2, 'N', 'N'),
    ('R02', 7, 'PISO', 'TXT', '', 'Piso', 'DECLARANTE', 'PISO', '', '15', 3, 'N', 'N'),
    ('R02', 8, 'MANO', 'TXT', '', 'Mano', 'DECLARANTE', 'MANO', '', '16', 2, 'N', 'N'),
    ('R02', 9, 'MUN_COD', 'TXT', '', 'Código del municipio', 'DECLARANTE', 'MUN_COD', '', '17', 3, 'N', 'N'),
    ('R02', 10, 'MUN_DES', 'TXT', '', 'Municipio', 'DECLARANTE', 'MUN_DES', '', '18', 40, 'N', 'N'),
    ('R02', 11, 'COD_POS', 'TXT', '', 'Código postal', 'DECLARANTE', 'COD_POS', '', '19', 5, 'N', 'N'),
    ('R02', 12, 'PROVINCIA', 'TXT', '', 'Provincia', 'DECLARANTE', 'PROVINCIA', '', '20', 20, 'N', 'N'),
    ('R02', 13, 'PAIS_COD', 'TXT', '', 'Código del país', 'DECLARANTE', 'PAIS_COD', '', '21', 3, 'N', 'N'),
    ('R02', 14, 'TELEFONO', 'TXT', '', 'Teléfono', 'DECLARANTE', 'TFNO', '', '22', 9, 'N', 'N'),
    ('R02', 15, 'EMAIL', 'TXT', '', 'Correo electrónico', 'DECLARANTE', 'EMAIL', '', '23', 60, 'N', 'N'),
    -- R03: Domiciliación bancaria
    ('R03', 1, 'TIPO_REG', 'TXT', 'R03', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R03', 2, 'CODENT', 'TXT', '', 'Entidad', 'DECLARANTE', 'CODENT', '', '36', 4, 'N', 'N'),
    ('R03', 3, 'CODSUC', 'TXT', '', 'Sucursal', 'DECLARANTE', 'CODSUC', '', '37', 4, 'N', 'N'),
    ('R03', 4, 'DIGCON', 'TXT', '', 'Dígitos de control', 'DECLARANTE', 'DIGCON', '', '38', 2, 'N', 'N'),
    ('R03', 5, 'NUMCTA', 'TXT', '', 'Número de cuenta', 'DECLARANTE', 'NUMCTA', '', '39', 10, 'N', 'N'),
    -- R04: Referencia y pie de página
    ('R04', 1, 'TIPO_REG', 'TXT', 'R04', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R04', 2, 'REFERENCIA', 'TXT', '', 'Referencia de la declaración', 'DECLARACION', 'REF_DECL', '', '0', 20, 'N', 'N'),
    ('R04', 3, 'PIE_PAG', 'TXT', '', 'Pie de página', 'DECLARACION', 'PIE_PAG', '', '5', 80, 'N', 'N'),
    -- R05: Situación tributaria de la declaración
    ('R05', 1, 'TIPO_REG', 'TXT', 'R05', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R05', 2, 'RDM', 'TXT', '', 'Registro de devolución mensual', 'DECLARACION', 'RDM', '', '6', 1, 'N', 'N'),
    ('R05', 3, 'ST_SIMP', 'TXT', '', 'Régimen simplificado', 'DECLARACION', 'ST_SIMP', '', '7', 1, 'N', 'N'),
    ('R05', 4, 'ST_GRANEMP', 'TXT', '', 'Gran empresa', 'DECLARACION', 'ST_GRANEMP', '', '8', 1, 'N', 'N'),
    ('R05', 5, 'ST_RES', 'TXT', '', 'Resto de situaciones', 'DECLARACION', 'ST_RES', '', '9', 1, 'N', 'N'),
    ('R05', 6, 'ST_GRUPO', 'TXT', '', 'Grupo de entidades', 'DECLARACION', 'ST_GRUPO', '', '40', 1, 'N', 'N'),
    ('R05', 7, 'DEVEN_MANUAL', 'TXT', '', 'Devengo manual', 'DECLARACION', 'DEVEN_MANUAL', '', '41', 1, 'N', 'N'),
    ('R05', 8, 'FEC_INI', 'TXT', '', 'Fecha de inicio del periodo', 'DECLARACION', 'FEC_INI', '', '42', 10, 'N', 'N'),
    ('R05', 9, 'FEC_FIN', 'TXT', '', 'Fecha de fin del periodo', 'DECLARACION', 'FEC_FIN', '', '43', 10, 'N', 'N'),
    ('R05', 10, 'PER_DES', 'TXT', '', 'Descripción del periodo', 'DECLARACION', 'PER_DES', '', '46', 40, 'N', 'N'),
    ('R05', 11, 'SIT_TRIB_CAS', 'TXT', '', 'Situación tributaria en castellano', 'DECLARACION', 'SIT_TRIB_CAS', '', '44', 60, 'N', 'N'),
    ('R05', 12, 'SIT_TRIB_EUS', 'TXT', '', 'Situación tributaria en euskera', 'DECLARACION', 'SIT_TRIB_EUS', '', '45', 60, 'N', 'N'),
    ('R05', 13, 'SOL_APLAZ', 'TXT', '', 'Solicitud de aplazamiento o fraccionamiento', 'DECLARACION', 'SOL_APLAZ', '', '54', 1, 'N', 'N'),
    ('R05', 14, 'REC_DEUDA', 'TXT', '', 'Reconocimiento de deuda', 'DECLARACION', 'REC_DEUDA', '', '53', 1, 'N', 'N'),
    ('R05', 15, 'IDIOMA', 'TXT', '', 'Idioma de la presentación', 'DECLARACION', 'IDIOMA', '', '47', 1, 'N', 'N'),
    ('R05', 16, 'MARCA_FACT', 'TXT', '', 'Marca del programa que presenta', 'DECLARACION', 'MARCA_FACT', '', '48', 1, 'N', 'N'),
    ('R05', 17, 'FIRMA_LOC', 'TXT', '', 'Lugar de la firma', 'DECLARACION', 'FIRMA_LOC', '', '49', 30, 'N', 'N'),
    ('R05', 18, 'FIRMA_DIA', 'TXT', '', 'Día de la firma', 'DECLARACION', 'FIRMA_DIA', '', '50', 2, 'N', 'N'),
    ('R05', 19, 'FIRMA_MES', 'TXT', '', 'Mes de la firma', 'DECLARACION', 'FIRMA_MES', '', '51', 10, 'N', 'N'),
    ('R05', 20, 'FIRMA_ANO', 'TXT', '', 'Año de la firma', 'DECLARACION', 'FIRMA_ANO', '', '52', 4, 'N', 'N'),
    -- R06: Actividad, grupo y persona de contacto
    ('R06', 1, 'TIPO_REG', 'TXT', 'R06', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('R06', 2, 'ACT_EPI', 'TXT', '', 'Clave y epígrafe de la actividad principal', 'DECLARANTE', 'ACT_EPI', '', '0', 7, 'N', 'N'),
    ('R06', 3, 'ACT_DES', 'TXT', '', 'Descripción de la actividad principal', 'DECLARANTE', 'ACT_DES', '', '28', 100, 'N', 'N'),
    ('R06', 4, 'MR_DOMINANTE', 'TXT', '', 'Entidad dominante del grupo', 'DECLARANTE', 'MR_DOMINANTE', '', '29', 1, 'N', 'N'),
    ('R06', 5, 'MR_DEPENDIENTE', 'TXT', '', 'Entidad dependiente del grupo', 'DECLARANTE', 'MR_DEPENDIENTE', '', '30', 1, 'N', 'N'),
    ('R06', 6, 'NIF_DOM', 'TXT', '', 'NIF de la entidad dominante', 'DECLARANTE', 'NIF_DOM', '', '31', 9, 'N', 'N'),
    ('R06', 7, 'NUM_GRP', 'TXT', '', 'Número de grupo', 'DECLARANTE', 'NUM_GRP', '', '32', 10, 'N', 'N'),
    ('R06', 8, 'REG_ESPECIAL', 'TXT', '', 'Régimen especial del grupo', 'DECLARANTE', 'REG_ESPECIAL', '', '33', 1, 'N', 'N'),
    ('R06', 9, 'PER_CONT', 'TXT', '', 'Persona de contacto', 'DECLARANTE', 'PER_CONT', '', '34', 60, 'N', 'N'),
    ('R06', 10, 'TEL_CONT', 'TXT', '', 'Teléfono de contacto', 'DECLARANTE', 'TEL_CONT', '', '35', 9, 'N', 'N'),
    ('R06', 11, 'ACTIVIDAD_1', 'TXT', '', 'Descripción de la actividad agrícola 1', 'DECLARACION', 'ACTIVIDAD_1', '', '55', 100, 'N', 'N'),
    ('R06', 12, 'ACTIVIDAD_2', 'TXT', '', 'Descripción de la actividad agrícola 2', 'DECLARACION', 'ACTIVIDAD_2', '', '56', 100, 'N', 'N'),
    ('R06', 13, 'ACTIVIDAD_3', 'TXT', '', 'Descripción de la actividad agrícola 3', 'DECLARACION', 'ACTIVIDAD_3', '', '57', 100, 'N', 'N'),
    -- E01: Entidad del grupo
    ('E01', 1, 'TIPO_REG', 'TXT', 'E01', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('E01', 2, 'TIPO_ENT', 'TXT', '', 'Tipo de entidad (X: dominante)', 'DEC_353', 'TIPO_ENT', '', '202', 1, 'N', 'N'),
    ('E01', 3, 'NIF', 'TXT', '', 'NIF de la entidad', 'DEC_353', 'NIF', '', '201', 9, 'N', 'N'),
    ('E01', 4, 'PARTICIP', 'NUM', '', 'Participación (milésimas de punto)', 'DEC_353', 'PARTICIP', '', '203', 6, 'N', 'N'),
    ('E01', 5, 'SIGNO_RDO_322', 'TXT', '', 'Signo del resultado del modelo 322', 'DEC_353', 'SIGNO_RDO_322', '', '205', 1, 'N', 'N'),
    ('E01', 6, 'RDO_322', 'NUM', '', 'Resultado del modelo 322 en céntimos', 'DEC_353', 'RDO_322', '', '204', 15, 'N', 'N'),
    ('E01', 7, 'NUM_LIQ', 'TXT', '', 'Número de liquidación o administración', 'DEC_353', 'NUM_LIQ', '', '206', 9, 'N', 'N'),
    -- F01: Serie de facturas
    ('F01', 1, 'TIPO_REG', 'TXT', 'F01', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('F01', 2, 'TIPO', 'TXT', '', 'Libro: E emitidas, R recibidas', '', '', '', '0', 1, 'N', 'N'),
    ('F01', 3, 'SERIE', 'TXT', '', 'Serie', '', '', '', '0', 8, 'N', 'N'),
    ('F01', 4, 'INICIO', 'NUM', '', 'Primer número', '', '', '', '0', 9, 'N', 'N'),
    ('F01', 5, 'FIN', 'NUM', '', 'Último número', '', '', '', '0', 9, 'N', 'N'),
    -- T01: Prorrata
    ('T01', 1, 'TIPO_REG', 'TXT', 'T01', 'Tipo de registro', '', '', '', '0', 3, 'S', 'S'),
    ('T01', 2, 'CNAE', 'TXT', '', 'Actividad (CNAE)', 'PRORRATA', 'PR_CNAE_', '', '0', 7, 'N', 'N'),
    ('T01', 3, 'IMP_TOT', 'NUM', '', 'Importe total de las operaciones en céntimos', 'PRORRATA', 'PR_IM_OP_', '', '0', 15, 'N', 'N'),
    ('T01', 4, 'IMP_DED', 'NUM', '', 'Importe con derecho a deducción en céntimos', 'PRORRATA', 'PR_IM_DED_', '', '0', 15, 'N', 'N'),
    ('T01', 5, 'TIPO', 'TXT', '', 'Tipo de prorrata', 'PRORRATA', 'PR_TIPO_', '', '0', 1, 'N', 'N'),
    ('T01', 6, 'PORC', 'TXT', '', 'Porcentaje', 'PRORRATA', 'PR_POR_', '', '0', 3, 'N', 'N'),
    ('T01', 7, 'OBS', 'TXT', '', 'Observaciones', 'PRORRATA', 'PR_OBS_', '', '0', 30, 'N', 'N'),
    -- P00IM: Casilla de importe
    ('P00IM', 1, 'TIPO_REG', 'TXT', 'P00IM', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00IM', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00IM', 3, 'SIGNO', 'TXT', '', 'Signo', '', '', '', '0', 1, 'N', 'N'),
    ('P00IM', 4, 'IMPORTE', 'NUM', '', 'Importe en céntimos', '', '', '', '0', 15, 'N', 'N'),
    -- P00N0: Casilla de número entero
    ('P00N0', 1, 'TIPO_REG', 'TXT', 'P00N0', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00N0', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00N0', 3, 'SIGNO', 'TXT', '', 'Signo', '', '', '', '0', 1, 'N', 'N'),
    ('P00N0', 4, 'NUMERO', 'NUM', '', 'Número', '', '', '', '0', 14, 'N', 'N'),
    -- P00P2: Casilla de porcentaje con dos decimales
    ('P00P2', 1, 'TIPO_REG', 'TXT', 'P00P2', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00P2', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00P2', 3, 'ENTERO', 'NUM', '', 'Parte entera', '', '', '', '0', 3, 'N', 'N'),
    ('P00P2', 4, 'PUNTO', 'TXT', '.', 'Punto decimal', '', '', '', '0', 1, 'N', 'N'),
    ('P00P2', 5, 'DECIMAL', 'NUM', '', 'Decimales', '', '', '', '0', 2, 'N', 'N'),
    -- P00P3: Casilla de porcentaje con tres decimales
    ('P00P3', 1, 'TIPO_REG', 'TXT', 'P00P3', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00P3', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00P3', 3, 'ENTERO', 'NUM', '', 'Parte entera', '', '', '', '0', 3, 'N', 'N'),
    ('P00P3', 4, 'PUNTO', 'TXT', '.', 'Punto decimal', '', '', '', '0', 1, 'N', 'N'),
    ('P00P3', 5, 'DECIMAL', 'NUM', '', 'Decimales', '', '', '', '0', 3, 'N', 'N'),
    -- P00D2: Casilla de número real con dos decimales
    ('P00D2', 1, 'TIPO_REG', 'TXT', 'P00D2', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00D2', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00D2', 3, 'SIGNO', 'TXT', '', 'Signo', '', '', '', '0', 1, 'N', 'N'),
    ('P00D2', 4, 'ENTERO', 'NUM', '', 'Parte entera', '', '', '', '0', 10, 'N', 'N'),
    ('P00D2', 5, 'PUNTO', 'TXT', '.', 'Punto decimal', '', '', '', '0', 1, 'N', 'N'),
    ('P00D2', 6, 'DECIMAL', 'NUM', '', 'Decimales', '', '', '', '0', 2, 'N', 'N'),
    -- P00D3: Casilla de número real con tres decimales
    ('P00D3', 1, 'TIPO_REG', 'TXT', 'P00D3', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00D3', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00D3', 3, 'SIGNO', 'TXT', '', 'Signo', '', '', '', '0', 1, 'N', 'N'),
    ('P00D3', 4, 'ENTERO', 'NUM', '', 'Parte entera', '', '', '', '0', 10, 'N', 'N'),
    ('P00D3', 5, 'PUNTO', 'TXT', '.', 'Punto decimal', '', '', '', '0', 1, 'N', 'N'),
    ('P00D3', 6, 'DECIMAL', 'NUM', '', 'Decimales', '', '', '', '0', 3, 'N', 'N'),
    -- P00MR: Casilla de marca
    ('P00MR', 1, 'TIPO_REG', 'TXT', 'P00MR', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00MR', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00MR', 3, 'MARCA', 'TXT', '', 'Marca', '', '', '', '0', 1, 'N', 'N'),
    -- P00EP: Casilla de epígrafe
    ('P00EP', 1, 'TIPO_REG', 'TXT', 'P00EP', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00EP', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00EP', 3, 'EPIGRAFE', 'TXT', '', 'Clave y epígrafe', '', '', '', '0', 7, 'N', 'N'),
    -- P00TX: Casilla de texto
    ('P00TX', 1, 'TIPO_REG', 'TXT', 'P00TX', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00TX', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00TX', 3, 'TEXTO', 'TXT', '', 'Texto', '', '', '', '0', 40, 'N', 'N'),
    -- P00FE: Casilla de fecha
    ('P00FE', 1, 'TIPO_REG', 'TXT', 'P00FE', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
    ('P00FE', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
    ('P00FE', 3, 'FECHA', 'TXT', '', 'Fecha', '', '', '', '0', 10, 'N', 'N');
