-- A sample data-entry screen for the screen-manager tests, bound to
-- properties of DECLARANTE and CABECERA: formatted text boxes of several
-- formats, a standard text box, a label, a combo box, a check box, an option
-- button, and captions for labels, a frame, a button, a menu entry and the
-- window itself.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_PRUEBA', 'DECLARANTE', 'NIF',             'txtNIF',       -1, 'CUSTOM_TEXTBOX', 'TEXTO_NIF',    ''),
    ('F_PRUEBA', 'DECLARANTE', 'NOMBRE',          'txtNombre',    -1, 'CUSTOM_TEXTBOX', 'TEXTO_NOMBRE', ''),
    ('F_PRUEBA', 'DECLARANTE', 'COD_POS',         'txtCodPos',    -1, 'TEXTBOX',        'CODIGO',       'cen'),
    ('F_PRUEBA', 'DECLARANTE', 'EMAIL',           'txtEmail',     -1, 'CUSTOM_TEXTBOX', '',             ''),
    ('F_PRUEBA', 'DECLARANTE', 'RDM',             'chkRDM',       -1, 'CHECK',          '',             ''),
    ('F_PRUEBA', 'DECLARANTE', 'REG_ESPECIAL',    'optRegimen',    1, 'OPTION',         '',             ''),
    ('F_PRUEBA', 'CABECERA',   'RESULTADO',       'txtResultado', -1, 'CUSTOM_TEXTBOX', 'IMPORTE',      'DER'),
    ('F_PRUEBA', 'CABECERA',   'PER_ORDEN_DESDE', 'txtDesde',     -1, 'CUSTOM_TEXTBOX', 'NUMERO',       'DER'),
    ('F_PRUEBA', 'CABECERA',   'PER_ORDEN_HASTA', 'cboHasta',     -1, 'COMBO',          '',             ''),
    ('F_PRUEBA', 'CABECERA',   'MODELO',          'lblModelo',    -1, 'LABEL',          '',             '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_PRUEBA', 'F_PRUEBA',    -1, 'Datos del declarante',  'Aitorpen-egilearen datuak', 'FORM'),
    ('F_PRUEBA', 'fraDatos',    -1, 'Identificación',        'Identifikazioa',            'FRAME'),
    ('F_PRUEBA', 'lblNIF',      -1, 'NIF',                   'IFZ',                       'LABEL'),
    ('F_PRUEBA', 'lblNombre',   -1, 'Apellidos y nombre',    'Abizenak eta izena',        'LABEL'),
    ('F_PRUEBA', 'lblResultado',-1, 'Resultado',             'Emaitza',                   'LABEL'),
    ('F_PRUEBA', 'chkRDM',      -1, 'Devolución mensual',    'Hileko itzulketa',          'CHECK'),
    ('F_PRUEBA', 'optRegimen',   1, 'Régimen especial',      'Araubide berezia',          'OPTION'),
    ('F_PRUEBA', 'cmdAceptar',  -1, '&Aceptar',              '&Onartu',                   'BOTON'),
    ('F_PRUEBA', 'mnuArchivo',  -1, '&Archivo',              '&Fitxategia',               'MENU'),
    ('F_PRUEBA', 'lblCodPos',   -1, 'Código postal',         'Posta-kodea',               'LABEL'),
    ('F_PRUEBA', 'lblEmail',    -1, 'Correo electrónico',    'Posta elektronikoa',        'LABEL'),
    ('F_PRUEBA', 'lblDesde',    -1, 'Desde el mes',          'Hilabetetik',               'LABEL'),
    ('F_PRUEBA', 'lblHasta',    -1, 'Hasta el mes',          'Hilabetera',                'LABEL'),
    ('F_PRUEBA', 'lblModeloT',  -1, 'Modelo',                'Eredua',                    'LABEL'),
    ('F_PRUEBA', 'optRegimen',   0, 'Régimen general',       'Araubide orokorra',         'OPTION'),
    ('F_PRUEBA', 'txtNIF',      -1, 'no se muestra',         'ez da erakusten',           'CUSTOM_TEXTBOX');

-- An object of the tests alone, for the working formats of the transfers.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('PRUEBA', 1, 'CANTIDAD', 'CUR', 'IMPORTE', '0', 'N', 'S',  5, 2,  5,  5, 'Cantidad', 'Kopurua'),
    ('PRUEBA', 2, 'IMPORTE',  'CUR', 'IMPORTE', '0', 'N', 'S', 13, 2, 13, 13, 'Importe',  'Zenbatekoa'),
    ('PRUEBA', 3, 'NOMBRE',   'STR', 'TEXTO',   '',  'N', 'N', 40, 0, 40, 40, 'Nombre',   'Izena'),
    ('PRUEBA', 4, 'MARCA',    'BOO', 'MARCA',   'N', 'N', 'N',  1, 0,  1,  1, 'Marca',    'Marka'),
    ('PRUEBA', 5, 'ENTERO',   'LNG', 'ENTERO',  '0', 'N', 'N',  6, 0,  6,  6, 'Entero',   'Osoa');
