-- The general-regime container window F_DECLARACION: the value labels of
-- its header and of its result block bound to their properties (the
-- window's code fills the tax situation, the group role, the monthly-refund
-- register, the banner and the group result itself), and its captions in
-- Spanish and Basque. The result-block captions come from messages PAN 23
-- to 31 and show only beside a value.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_DECLARACION', 'DECLARANTE', 'NIF', 'lblDat', 0, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARANTE', 'NOMBRE', 'lblDat', 1, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARANTE', 'NUM_GRP', 'lblDat', 19, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARANTE', 'REG_ESPECIAL', 'lblDat', 21, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARANTE', 'ACT_EPI', 'lblDat', 23, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARANTE', 'ACT_DES', 'lblDat', 24, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARACION', 'FEC_INI', 'lblDat', 4, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARACION', 'FEC_FIN', 'lblDat', 5, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARACION', 'EJERCICIO', 'lblDat', 25, 'LABEL', 'NUMERO', ''),
    ('F_DECLARACION', 'DECLARACION', 'PER_DES', 'lblDat', 3, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'CABECERA', 'DEVENGADO', 'lblDat', 6, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'DEDUCIBLE', 'lblDat', 7, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'PORC', 'lblDat', 8, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'CUOTA', 'lblDat', 9, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'COMPENSAR', 'lblDat', 10, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'DEVOLVER', 'lblDat', 11, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'INGRESAR', 'lblDat', 17, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'CABECERA', 'TOT_DEUDA', 'lblDat', 18, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'DECLARACION', 'IA_TBI_PAN', 'lblDat', 12, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'DECLARACION', 'IA_TCT_PAN', 'lblDat', 13, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'DECLARACION', 'VOL_OPER_PAN', 'lblDat', 14, 'LABEL', 'IMPORTE', 'der'),
    ('F_DECLARACION', 'DECLARACION', 'EX_SUB_PAN', 'lblDat', 15, 'LABEL', 'TEXTO', ''),
    ('F_DECLARACION', 'DECLARACION', 'FACT_PAN', 'lblDat', 16, 'LABEL', 'TEXTO', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DECLARACION', 'F_DECLARACION', -1, 'Declaración de IVA', 'BEZaren aitorpena', 'FORM'),
    ('F_DECLARACION', 'lblTitulo', 0, 'Declaración', 'Aitorpena', 'LABEL'),
    ('F_DECLARACION', 'lbl', 0, 'Declarante:', 'Aitortzailea:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 1, 'Situación tributaria:', 'Zerga-egoera:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 24, 'Nº grupo:', 'Talde zk.:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 25, 'Tipo de entidad:', 'Erakunde mota:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 30, 'Régimen especial:', 'Araubide berezia:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 5, 'Actividad principal:', 'Jarduera nagusia:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 3, 'Fecha de inicio:', 'Hasiera-data:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 4, 'Fecha de fin:', 'Amaiera-data:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 31, 'Reg. devol. mensuales:', 'Hileko itzul. erreg.:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 2, 'Ejercicio - Período', 'Ekitaldia - Aldia', 'LABEL'),
    ('F_DECLARACION', 'lbl', 6, 'OPERACIONES REALIZADAS', 'EGINDAKO ERAGIKETAK', 'LABEL'),
    ('F_DECLARACION', 'lbl', 7, 'Iva Devengado', 'Sortutako BEZa', 'LABEL'),
    ('F_DECLARACION', 'lbl', 9, 'Iva Deducible', 'BEZ kengarria', 'LABEL'),
    ('F_DECLARACION', 'lbl', 11, 'Otros datos e ingresos anteriores', 'Beste datu batzuk eta aurreko sarrerak', 'LABEL'),
    ('F_DECLARACION', 'lbl', 14, 'Resultado:', 'Emaitza:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 17, 'RESUMEN ANUAL', 'URTEKO LABURPENA', 'LABEL'),
    ('F_DECLARACION', 'lbl', 18, 'Información Adicional:', 'Informazio gehigarria:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 21, 'Operaciones específicas:', 'Eragiketa bereziak:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 23, 'Libros de facturas:', 'Fakturen liburuak:', 'LABEL'),
    ('F_DECLARACION', 'lbl', 26, 'Imprimir la declaración', 'Aitorpena inprimatu', 'LABEL'),
    ('F_DECLARACION', 'lbl', 27, 'Obtener fichero para presentar por INTERNET', 'INTERNET bidez aurkezteko fitxategia lortu', 'LABEL'),
    ('F_DECLARACION', 'lbl', 38, 'Lista de mensajes', 'Mezuen zerrenda', 'LABEL'),
    ('F_DECLARACION', 'cmd', 12, 'Borrador', 'Zirriborroa', 'BOTON'),
    ('F_DECLARACION', 'cmd', 1, 'Salir', 'Irten', 'BOTON');
