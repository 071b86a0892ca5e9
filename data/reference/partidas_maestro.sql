-- The box master of the print definitions: one row per box counter that a
-- printed field names (MI_DEFIMP_CAMPOS.CONTADORPARTIDA), with the box
-- number (PARTIDA) and the box type (TIPO: IM amount, N0 whole number, N3
-- decimal number, PR percentage, FE date, TX text or code, EP activity
-- heading, MR mark). The counter is the print counter (CONTADOR) of exactly
-- one property of the print module's object definitions; a field whose
-- counter has no row here never prints. Rows come with the documents.
CREATE TABLE [PARTIDAS MAESTRO] (
    CONTADOR INTEGER NOT NULL PRIMARY KEY,
    PARTIDA  INTEGER,
    TIPO     TEXT COLLATE NOCASE
);
