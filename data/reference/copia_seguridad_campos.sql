-- The columns of the backup contents report, shown before a restore replaces
-- the user's data: one list column per row, in ORDEN order. The report reads
-- the rows of the stored query RESUMEN_DECLARANTES of the database expanded
-- from the backup (work database, view of that name), whose fields stand in
-- the same order, one field per row here. TIPO beginning with "IM" marks an
-- amount column (sorted by value, shown "##,##0.00"); LONGITUD is the
-- column's width in twips; ALINEACION "I" left, "C" centre, "D" right (the
-- first column is always left-aligned); VISIBLE is read but every column is
-- shown.
CREATE TABLE COPIASEGURIDAD_CAMPOS (
    ORDEN      INTEGER NOT NULL PRIMARY KEY,
    CAMPO      TEXT NOT NULL UNIQUE,
    TIPO       TEXT,
    LONGITUD   INTEGER,
    ALINEACION TEXT,
    DES_CAS    TEXT,
    DES_EUS    TEXT,
    VISIBLE    TEXT,
    TIT_CAS    TEXT,
    TIT_EUS    TEXT
);
INSERT INTO COPIASEGURIDAD_CAMPOS VALUES
    (1, 'NIF',            'STR', 1500, 'I', 'NIF del declarante',              'Aitortzailearen IFZ',          'S', 'NIF',              'IFZ'),
    (2, 'NOMBRE',         'STR', 3900, 'I', 'Nombre o razón social',           'Izena edo sozietate-izena',    'S', 'Nombre',           'Izena'),
    (3, 'DECLARACIONES',  'NUM', 1500, 'D', 'Número de declaraciones guardadas', 'Gordetako aitorpen kopurua', 'S', 'Declaraciones',    'Aitorpenak');
