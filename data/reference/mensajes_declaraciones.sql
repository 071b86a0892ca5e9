-- Texts of the declaration record (object "CLS") and of the declaration
-- procedures of the main program (object "PAN"): the duplicate return, the
-- stored return that has vanished, the refund turned into an amount to
-- compensate by a copy, and the roles in a group of entities.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CLS', 2,
     'Ya existe una declaración con el mismo modelo, ejercicio, periodo y secuencia. No se ha grabado la declaración.',
     'Badago eredu, ekitaldi, aldi eta sekuentzia bereko aitorpen bat. Aitorpena ez da grabatu.'),
    ('CLS', 3,
     'La declaración ya no está grabada (se ha borrado o cambiado de periodo). No se han grabado los cambios.',
     'Aitorpena ez dago grabatuta (ezabatu egin da edo aldiz aldatu da). Aldaketak ez dira grabatu.'),
    ('PAN', 44,
     'El contribuyente no está inscrito en el registro de devolución mensual: el importe a devolver de la declaración copiada pasa a ser cuota a compensar.',
     'Zergadunak ez du hileko itzulketen erregistroan izena emanda: kopiatutako aitorpenaren itzultzeko zenbatekoa konpentsatzeko kuota bihurtu da.'),
    ('PAN', 45, 'Importe a devolver', 'Itzultzeko zenbatekoa'),
    ('PAN', 48,
     'El grupo no está inscrito en el registro de devolución mensual: fuera de diciembre, el importe a devolver de la declaración copiada pasa a ser cuota a compensar.',
     'Taldeak ez du hileko itzulketen erregistroan izena emanda: abendutik kanpo, kopiatutako aitorpenaren itzultzeko zenbatekoa konpentsatzeko kuota bihurtu da.'),
    ('PAN', 118, 'Entidad dominante del grupo', 'Taldeko erakunde menderatzailea'),
    ('PAN', 119, 'Entidad dependiente del grupo', 'Taldeko menpeko erakundea');
