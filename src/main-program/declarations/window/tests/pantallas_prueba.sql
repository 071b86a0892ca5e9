-- Definition rows of the test screens built on the model-screen frame: two
-- screens under the keys of the accrued and deductible VAT screens (the
-- deductible one also for 390), each with three boxes, two header labels
-- and the five buttons. Rows already present under these keys are replaced,
-- so the tests do not depend on the real screens' rows. Also three error
-- codes of the tests' own validations.
DELETE FROM INTERFACES_PAN WHERE PANTALLA IN ('F_DEVEN', 'F_DEDU', 'F_DEDU_390');
DELETE FROM DEFINICIONES_PAN WHERE PANTALLA IN ('F_DEVEN', 'F_DEDU', 'F_DEDU_390');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_DEVEN',    'DECLARACION', 'RG_BI4', 'txt',    1, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEVEN',    'DECLARACION', 'RG_CT4', 'txt',    2, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEVEN',    'DECLARACION', 'TOT_CT', 'txt',    3, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEVEN',    'DECLARANTE',  'NIF',    'lblDat', 1, 'LABEL',          'TEXTO',   ''),
    ('F_DEVEN',    'DECLARANTE',  'NOMBRE', 'lblDat', 2, 'LABEL',          'TEXTO',   ''),
    ('F_DEDU',     'DECLARACION', 'ID_OI',  'txt',    1, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU',     'DECLARACION', 'ID_IM',  'txt',    2, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU',     'DECLARACION', 'ID_TOT', 'txt',    3, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU',     'DECLARANTE',  'NIF',    'lblDat', 1, 'LABEL',          'TEXTO',   ''),
    ('F_DEDU',     'DECLARANTE',  'NOMBRE', 'lblDat', 2, 'LABEL',          'TEXTO',   ''),
    ('F_DEDU_390', 'DEC_390',     'ID_OI',  'txt',    1, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU_390', 'DEC_390',     'ID_IM',  'txt',    2, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU_390', 'DEC_390',     'ID_TOT', 'txt',    3, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der'),
    ('F_DEDU_390', 'DECLARANTE',  'NIF',    'lblDat', 1, 'LABEL',          'TEXTO',   ''),
    ('F_DEDU_390', 'DECLARANTE',  'NOMBRE', 'lblDat', 2, 'LABEL',          'TEXTO',   '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL)
SELECT p.PANTALLA, d.CONTROL, d.INDICE, d.DES_CAS, d.DES_EUS, d.TIPOCONTROL
FROM (SELECT 'F_DEVEN' AS PANTALLA UNION ALL SELECT 'F_DEDU' UNION ALL SELECT 'F_DEDU_390') p,
     (SELECT 'lblCab' AS CONTROL, 1 AS INDICE, 'Declarante:' AS DES_CAS, 'Aitortzailea:' AS DES_EUS, 'LABEL' AS TIPOCONTROL
      UNION ALL SELECT 'lblCab', 3, 'Situación tributaria:', 'Zerga-egoera:', 'LABEL'
      UNION ALL SELECT 'lblCab', 7, 'Reg. devol. mensuales:', 'Hileko itzul. erreg.:', 'LABEL'
      UNION ALL SELECT 'lbl', 1, 'Primera casilla', 'Lehen laukia', 'LABEL'
      UNION ALL SELECT 'lbl', 2, 'Segunda casilla', 'Bigarren laukia', 'LABEL'
      UNION ALL SELECT 'lbl', 3, 'Total', 'Guztira', 'LABEL'
      UNION ALL SELECT 'cmd', 0, 'Aceptar', 'Onartu', 'BOTON'
      UNION ALL SELECT 'cmd', 1, 'Cancelar', 'Utzi', 'BOTON'
      UNION ALL SELECT 'cmd', 2, 'Anterior', 'Aurrekoa', 'BOTON'
      UNION ALL SELECT 'cmd', 3, 'Siguiente', 'Hurrengoa', 'BOTON'
      UNION ALL SELECT 'cmd', 4, 'Ayuda', 'Laguntza', 'BOTON') d;
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DEVEN',    'F_DEVEN', -1, 'IVA devengado (prueba)',  'Sortutako BEZa (proba)', 'FORM'),
    ('F_DEDU',     'F_DEDU',  -1, 'IVA deducible (prueba)',  'BEZ kengarria (proba)',  'FORM'),
    ('F_DEDU_390', 'F_DEDU',  -1, 'IVA deducible 390 (prueba)', 'BEZ kengarria 390 (proba)', 'FORM');

INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
    (99901, 'La cuota deducible no es correcta', 'Kuota kengarria ez da zuzena', 'GRAVE', 1),
    (99902, 'Compruebe la cuota deducible', 'Egiaztatu kuota kengarria', 'AVISO', 2),
    (99903, 'Se ha recalculado el total', 'Guztizkoa berriro kalkulatu da', 'MENSAJE', 3);
