-- Texts that the print engine asks for by code beside those of its windows:
-- the preview button that asks for the return's print, the draft
-- mark, the page-range check and the page selection of the draft options.
INSERT INTO MI_MENSAJES_PROIMP (CODIGO, DES_CAS, DES_EUS) VALUES
    ('OBTENER_DECLARACION', 'Obtener declaración', 'Aitorpena lortu'),
    ('BORRADOR', 'Borrador', 'Zirriborroa'),
    ('ERROR_RANGO_IMPRESION', 'El intervalo de páginas indicado no es correcto.', 'Adierazitako orrialde-tartea ez da zuzena.'),
    ('DEBE_SELECCIONAR_PAGINAS', 'Debe seleccionar las páginas que desea imprimir.', 'Inprimatu nahi dituzun orrialdeak hautatu behar dituzu.');
