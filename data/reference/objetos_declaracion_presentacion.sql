-- What a filing run writes into a return's DECLARACION for the print module
-- and nowhere else: the language of the run, the mark of the program that
-- filed it ("P"), the place and date of signature of a paper run, and the
-- debt-acknowledgement and deferral-request marks ("X"/"" from a return's
-- own container, "S"/"N" from the selection list; empty on an internet run).
-- Held in memory only: the run sets them on the return it files and the
-- data file carries them (record R05); they are never stored. Each is as
-- wide as its longest value (the longest month name is "Septiembre").
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, DECIMALES,
                     LON_EXT, LON_SAL, DES_CAS, DES_EUS) VALUES
    ('DECLARACION', 80, 'IDIOMA', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Idioma de la presentación', 'Aurkezpenaren hizkuntza'),
    ('DECLARACION', 81, 'MARCA_FACT', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Marca del programa que presenta', 'Aurkezten duen programaren marka'),
    ('DECLARACION', 82, 'FIRMA_LOC', 'STR', 'TEXTO', '', 'N', 'N', 30, 0, 30, 30,
     'Lugar de la firma', 'Sinaduraren lekua'),
    ('DECLARACION', 83, 'FIRMA_DIA', 'STR', 'TEXTO', '', 'N', 'N', 2, 0, 2, 2,
     'Día de la firma', 'Sinaduraren eguna'),
    ('DECLARACION', 84, 'FIRMA_MES', 'STR', 'TEXTO', '', 'N', 'N', 10, 0, 10, 10,
     'Mes de la firma', 'Sinaduraren hilabetea'),
    ('DECLARACION', 85, 'FIRMA_ANO', 'STR', 'TEXTO', '', 'N', 'N', 4, 0, 4, 4,
     'Año de la firma', 'Sinaduraren urtea'),
    ('DECLARACION', 86, 'REC_DEUDA', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Reconocimiento de deuda', 'Zorra onartzea'),
    ('DECLARACION', 87, 'SOL_APLAZ', 'STR', 'TEXTO', '', 'N', 'N', 1, 0, 1, 1,
     'Solicitud de aplazamiento o fraccionamiento', 'Gerorapen edo zatikatze eskaera');
