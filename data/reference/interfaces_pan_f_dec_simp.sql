-- The simplified-regime container window F_DEC_SIMP: the value labels of its
-- header and of its result line bound to their properties (the window's
-- code fills the tax situation, the complementary mark, the results of both
-- regimes with their sum and the captions of the result line itself), and
-- its captions in Spanish and Basque. The result-line captions come from
-- messages PAN 26 to 29, 60 and 61 and show only beside a value.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_DEC_SIMP', 'DECLARANTE', 'NIF', 'lblDat', 0, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARANTE', 'NOMBRE', 'lblDat', 1, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARANTE', 'ACT_EPI', 'lblDat', 23, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARANTE', 'ACT_DES', 'lblDat', 24, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARACION', 'FEC_INI', 'lblDat', 4, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARACION', 'FEC_FIN', 'lblDat', 5, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'DECLARACION', 'EJERCICIO', 'lblDat', 25, 'LABEL', 'NUMERO', ''),
    ('F_DEC_SIMP', 'DECLARACION', 'PER_DES', 'lblDat', 3, 'LABEL', 'TEXTO', ''),
    ('F_DEC_SIMP', 'CABECERA', 'COMPENSAR', 'lblDat', 19, 'LABEL', 'IMPORTE', 'der'),
    ('F_DEC_SIMP', 'CABECERA', 'DEVOLVER', 'lblDat', 20, 'LABEL', 'IMPORTE', 'der'),
    ('F_DEC_SIMP', 'CABECERA', 'INGRESAR', 'lblDat', 22, 'LABEL', 'IMPORTE', 'der'),
    ('F_DEC_SIMP', 'CABECERA', 'TOT_DEUDA', 'lblDat', 21, 'LABEL', 'IMPORTE', 'der'),
    ('F_DEC_SIMP', 'DECLARACION', 'FACT_PAN', 'lblDat', 16, 'LABEL', 'TEXTO', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DEC_SIMP', 'F_DEC_SIMP', -1, 'Declaración de IVA en régimen simplificado', 'BEZaren aitorpena araubide erraztuan', 'FORM'),
    ('F_DEC_SIMP', 'lblTitulo', 0, 'Declaración', 'Aitorpena', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 0, 'Declarante:', 'Aitortzailea:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 1, 'Situación tributaria:', 'Zerga-egoera:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 3, 'Actividad principal:', 'Jarduera nagusia:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 4, 'Fecha de inicio:', 'Hasiera-data:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 5, 'Ejercicio - Período', 'Ekitaldia - Aldia', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 6, 'Fecha de fin:', 'Amaiera-data:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 7, 'RÉGIMEN SIMPLIFICADO', 'ARAUBIDE ERRAZTUA', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 8, 'Actividades en régimen simplificado', 'Araubide erraztuko jarduerak', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 9, 'Actividades en régimen general - Arrendamiento de bienes inmuebles',
     'Araubide orokorreko jarduerak - Ondasun higiezinen errentamendua', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 10, 'Otros datos e ingresos anteriores', 'Beste datu batzuk eta aurreko sarrerak', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 37, 'T.Actividades', 'Jarduerak guztira', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 11, 'Resultado', 'Emaitza', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 12, 'RESUMEN ANUAL', 'URTEKO LABURPENA', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 13, 'Libros de facturas:', 'Fakturen liburuak:', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 26, 'Imprimir la declaración', 'Aitorpena inprimatu', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 27, 'Obtener fichero para presentar por INTERNET', 'INTERNET bidez aurkezteko fitxategia lortu', 'LABEL'),
    ('F_DEC_SIMP', 'lbl', 38, 'Lista de mensajes', 'Mezuen zerrenda', 'LABEL'),
    ('F_DEC_SIMP', 'cmd', 12, 'Borrador', 'Zirriborroa', 'BOTON'),
    ('F_DEC_SIMP', 'cmd', 1, 'Salir', 'Irten', 'BOTON');
