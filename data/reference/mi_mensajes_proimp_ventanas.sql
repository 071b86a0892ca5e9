-- Texts of the preview's page bar and move pad (tool tips), the page list's
-- columns and buttons, and the draft print options.
INSERT INTO MI_MENSAJES_PROIMP (CODIGO, DES_CAS, DES_EUS) VALUES
    ('PRIMERA_PAGINA', 'Primera página', 'Lehen orrialdea'),
    ('PAGINA_ANTERIOR', 'Página anterior', 'Aurreko orrialdea'),
    ('PAGINA_SIGUIENTE', 'Página siguiente', 'Hurrengo orrialdea'),
    ('ULTIMA_PAGINA', 'Última página', 'Azken orrialdea'),
    ('BUSCAR_PAGINA', 'Buscar página en la lista', 'Bilatu orrialdea zerrendan'),
    ('IMPRESION_BORRADOR', 'Imprimir borradores', 'Inprimatu zirriborroak'),
    ('MOVER', 'Mover la página', 'Mugitu orrialdea'),
    ('CENTRAR', 'Centrar la página', 'Erdiratu orrialdea'),
    ('POS', 'Pos.', 'Pos.'),
    ('PAG', 'Hoja', 'Orria'),
    ('DESCRIPCION', 'Descripción', 'Deskribapena'),
    ('ACEPTAR_BOTON', '&Aceptar', '&Onartu'),
    ('CANCELAR_BOTON', '&Cancelar', '&Utzi'),
    ('NUM_COPIAS', 'Número de copias', 'Kopia kopurua'),
    ('IMPRESORA', 'Impresora', 'Inprimagailua'),
    ('BORRADOR_PAGINA', 'Imprimir BORRADOR de la página actual', 'Uneko orrialdearen ZIRRIBORROA inprimatu'),
    ('BORRADOR_TODAS', 'Imprimir BORRADORES de todas las páginas', 'Orrialde guztien ZIRRIBORROAK inprimatu'),
    ('BORRADOR_SELECCION', 'Imprimir BORRADORES de las páginas seleccionadas', 'Hautatutako orrialdeen ZIRRIBORROAK inprimatu'),
    ('RANGO', 'Indique las páginas y los rangos separados por comas, p. ej.: 1, 5, 4-8', 'Adierazi orrialdeak eta tarteak komaz bereizita, adib.: 1, 5, 4-8'),
    ('SELECCION_LISTA', 'Elegir las páginas de la lista', 'Aukeratu orrialdeak zerrendatik');
