-- Texts of the print engine's own windows and boxes (print preview, print
-- options, form viewer, page list): one row per message code (CODIGO) with
-- its Spanish (DES_CAS) and Basque (DES_EUS) text. The print engine loads the
-- whole table into its message table when a print job starts; its windows
-- take their titles from it and label controls tagged "MSG:<code>".
CREATE TABLE MI_MENSAJES_PROIMP (
    CODIGO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT COLLATE NOCASE,
    DES_EUS TEXT COLLATE NOCASE
);

INSERT INTO MI_MENSAJES_PROIMP (CODIGO, DES_CAS, DES_EUS) VALUES
    ('PREVISUALIZACION', 'Vista preliminar', 'Aurrebista'),
    ('TITULO_OPCIONES_IMPRESION', 'Opciones de impresión', 'Inprimatzeko aukerak'),
    ('VISOR_IMPRESOS', 'Visor de impresos', 'Inprimakien ikustailea'),
    ('TITULO_LISTA_PAGINAS', 'Lista de páginas', 'Orrialdeen zerrenda'),
    ('IMPRIMIR', 'Imprimir', 'Inprimatu'),
    ('CERRAR', 'Cerrar', 'Itxi'),
    ('CANCELAR', 'Cancelar', 'Utzi'),
    ('DEBE_SELECCIONAR_PAGINA', 'Debe seleccionar al menos una página.', 'Gutxienez orrialde bat hautatu behar duzu.');
