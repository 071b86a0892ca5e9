-- Column definitions of the paged lists: one row per column of a list,
-- selected by the list's name (dgNombre) and read in dgPosicion order. A row
-- names the table (dgTabla) and field (dgOrigenDato) of the list's query,
-- its caption in Spanish and Basque, its width in twips (greater than 0 a
-- visible column, 0 a hidden one), alignment ("I" left, "D" right, "C"
-- centre), the maximum length of its values, its type code and, with "X" in
-- dgClave, that it is a key column. Each list's rows are written by the
-- window that shows the list.
CREATE TABLE DefGListas (
    dgNombre     TEXT COLLATE NOCASE NOT NULL,
    dgPosicion   INTEGER NOT NULL DEFAULT 0,
    dgAlineacion TEXT COLLATE NOCASE,
    dgMaxLong    INTEGER NOT NULL DEFAULT 0,
    dgAncho      INTEGER NOT NULL DEFAULT 0,
    dgOrigenDato TEXT COLLATE NOCASE,
    dgTipoDato   TEXT,
    dgTabla      TEXT COLLATE NOCASE,
    dgClave      TEXT COLLATE NOCASE,
    dgTextoCAS   TEXT,
    dgTextoEUS   TEXT
);
CREATE INDEX DefGListas_Nombre ON DefGListas (dgNombre, dgPosicion);
