-- Texts of the document viewer: its Save button, its boxes, the page
-- finder's title and its toolbar (tool tip "TLB_" and caption "TLB_CAP_"
-- followed by the button's key). The Close button, the title and the page
-- bar's tool tips are the preview's.
INSERT INTO MI_MENSAJES_PROIMP (CODIGO, DES_CAS, DES_EUS) VALUES
    ('GUARDAR', 'Guardar', 'Gorde'),
    ('ARCHIVO_EXISTENTE', 'El archivo ya existe. ¿Desea reemplazarlo?', 'Fitxategia badago lehendik. Ordeztu nahi duzu?'),
    ('ERROR_CARGA', 'No se pudo cargar el archivo:', 'Ezin izan da fitxategia kargatu:'),
    ('ERROR_GUARDADO', 'No se pudo guardar el archivo:', 'Ezin izan da fitxategia gorde:'),
    ('SELECCIONAR_PAG', 'Seleccione la página que desea ver', 'Hautatu ikusi nahi duzun orrialdea'),
    ('TLB_ABRIR', 'Abrir otro archivo de impresos', 'Ireki inprimakien beste fitxategi bat'),
    ('TLB_GUARDAR', 'Guardar el documento en un archivo de impresos', 'Gorde dokumentua inprimakien fitxategi batean'),
    ('TLB_BUSCAR', 'Buscar una página en la lista', 'Bilatu orrialde bat zerrendan'),
    ('TLB_IMPRIMIR', 'Imprimir páginas del documento', 'Inprimatu dokumentuaren orrialdeak'),
    ('TLB_SALIR', 'Cerrar el visor', 'Itxi ikustailea'),
    ('TLB_CAP_ABRIR', '&Abrir', 'I&reki'),
    ('TLB_CAP_GUARDAR', '&Guardar', '&Gorde'),
    ('TLB_CAP_BUSCAR', '&Buscar', '&Bilatu'),
    ('TLB_CAP_IMPRIMIR', '&Imprimir', 'I&nprimatu'),
    ('TLB_CAP_SALIR', '&Salir', '&Irten');
