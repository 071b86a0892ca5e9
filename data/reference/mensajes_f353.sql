-- Texts of the group return's windows (object "PAN"): the titles of the
-- entity list's columns, the kinds of the group's result, the deletion
-- question and refusals, the states of a member's row in the import and
-- its closing messages. The complementary banner (67), the state picture's
-- tool tips (80 to 82) and the group roles (118, 119) are the general
-- container's.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 86, 'NIF', 'IFZ'),
    ('PAN', 87, 'Resultado 322', '322 emaitza'),
    ('PAN', 88, 'Participación', 'Partaidetza'),
    ('PAN', 89, 'Nº liquidación', 'Likidazio zk.'),
    ('PAN', 101, 'A ingresar', 'Ordaintzeko'),
    ('PAN', 102, 'A compensar', 'Konpentsatzeko'),
    ('PAN', 103, 'Sin importe', 'Zenbatekorik gabe'),
    ('PAN', 104, '¿Desea eliminar la entidad del grupo?', 'Entitatea taldetik ezabatu nahi duzu?'),
    ('PAN', 105, 'Entidad', 'Entitatea'),
    ('PAN', 106, 'La entidad dominante no se puede eliminar del grupo.', 'Entitate menderatzailea ezin da taldetik ezabatu.'),
    ('PAN', 107, 'Entidad nueva en el grupo', 'Taldeko entitate berria'),
    ('PAN', 108, 'El resultado ha cambiado', 'Emaitza aldatu da'),
    ('PAN', 109, 'El resultado no ha cambiado', 'Emaitza ez da aldatu'),
    ('PAN', 110, 'No se ha importado nada: el resultado del modelo 322 no es un importe válido. Entidad',
                 'Ez da ezer inportatu: 322 ereduaren emaitza ez da zenbateko zuzena. Entitatea'),
    ('PAN', 111, 'No hay ninguna entidad seleccionada para importar.', 'Ez dago inportatzeko entitaterik hautatuta.'),
    ('PAN', 112, 'Los resultados de las entidades seleccionadas se han importado correctamente.',
                 'Hautatutako entitateen emaitzak ondo inportatu dira.'),
    ('PAN', 113, 'NIF', 'IFZ'),
    ('PAN', 114, 'Resultado modelo 322', '322 ereduaren emaitza'),
    ('PAN', 115, 'La entidad ya existe en el grupo.', 'Entitatea dagoeneko taldean dago.'),
    ('PAN', 117, 'A devolver', 'Itzultzeko');
