-- The network database KOVELN09.MDB: the lock table that workstations of a
-- shared installation use to keep two users off one taxpayer at a time. A
-- lock is the object locked (OBJETO, e.g. "DECLARANTE"), its key value (VALOR,
-- e.g. the tax number) and the user who holds it (USUARIO); one object value
-- is held by one user at most.
CREATE TABLE BLOQUEOS (
    OBJETO  TEXT COLLATE NOCASE NOT NULL,
    VALOR   TEXT COLLATE NOCASE NOT NULL,
    USUARIO TEXT COLLATE NOCASE NOT NULL,
    UNIQUE (OBJETO, VALOR)
);
