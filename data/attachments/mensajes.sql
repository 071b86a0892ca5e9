-- Texts of the attached-documents library, in Spanish and Basque: the
-- document titles and the duplicate-number notice ("CLS"), the check
-- messages (serious errors "GRV" and the warning "AVI", each saying the
-- condition it reports) and the window texts ("PAN").
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CLS', 1, 'Ya existe un documento con este número: no se ha guardado.', 'Zenbaki hau duen agiri bat badago jada: ez da gorde.'),
    ('CLS', 2, 'Recurso de reposición', 'Berraztertzeko errekurtsoa'),
    ('CLS', 3, 'Contestación a requerimiento', 'Errekerimenduari erantzuna'),
    ('CLS', 4, 'Escrito de rectificación', 'Zuzenketa idazkia'),
    ('GRV', 1, 'Este dato es obligatorio y está vacío.', 'Datu hau derrigorrezkoa da eta hutsik dago.'),
    ('GRV', 2, 'El NIF no es correcto.', 'IFZ ez da zuzena.'),
    ('GRV', 3, 'La cuenta bancaria no es correcta.', 'Banku-kontua ez da zuzena.'),
    ('GRV', 4, 'Debe marcar uno, y sólo uno, de los actos recurridos.', 'Errekurritutako egintzetako bat, eta bakarra, markatu behar duzu.'),
    ('GRV', 5, 'Ha marcado un tipo de garantía: indique su importe.', 'Berme mota bat markatu duzu: adierazi haren zenbatekoa.'),
    ('GRV', 6, 'El NIF del representante no puede ser el del contribuyente.', 'Ordezkariaren IFZ ezin da zergadunarena izan.'),
    ('AVI', 1, 'El documento no tiene alegaciones ni documentación. ¿Desea continuar?', 'Agiriak ez du ez alegaziorik ez dokumentaziorik. Jarraitu nahi duzu?'),
    ('PAN', 3, '&Ordenar por NIF', '&IFZren arabera'),
    ('PAN', 4, '&Ordenar por nombre', '&Izenaren arabera'),
    ('PAN', 5, 'Listado de contestaciones a requerimientos', 'Errekerimenduei erantzunen zerrenda'),
    ('PAN', 6, 'Número de contestaciones:', 'Erantzun kopurua:'),
    ('PAN', 7, 'Listado de escritos de rectificación', 'Zuzenketa idazkien zerrenda'),
    ('PAN', 8, 'Número de escritos:', 'Idazki kopurua:'),
    ('PAN', 9, 'Listado de recursos de reposición', 'Berraztertzeko errekurtsoen zerrenda'),
    ('PAN', 10, 'Número de recursos:', 'Errekurtso kopurua:'),
    ('PAN', 11, 'Alegaciones', 'Alegazioak'),
    ('PAN', 12, 'Documentación aportada', 'Aurkeztutako dokumentazioa'),
    ('PAN', 13, '&Aceptar', '&Onartu'),
    ('PAN', 14, '&Cancelar', '&Utzi'),
    ('PAN', 25, 'Documentos anexos -', 'Agiri erantsiak -');
