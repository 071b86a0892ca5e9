-- Texts that the print engine asks for by code beside those of its windows:
-- the question that asks for the return's print from the preview, the draft
-- mark, the page-range check and the page selection of the draft options.
INSERT INTO MI_MENSAJES_PROIMP (CODIGO, DES_CAS, DES_EUS) VALUES
    ('OBTENER_DECLARACION', '¿Desea obtener la impresión de la declaración?', 'Aitorpenaren inprimaketa lortu nahi duzu?'),
    ('BORRADOR', 'Borrador', 'Zirriborroa'),
    ('ERROR_RANGO_IMPRESION', 'El intervalo de páginas indicado no es correcto.', 'Adierazitako orrialde-tartea ez da zuzena.'),
    ('DEBE_SELECCIONAR_PAGINAS', 'Debe seleccionar las páginas que desea imprimir.', 'Inprimatu nahi dituzun orrialdeak hautatu behar dituzu.');
