-- The declaration list: one row per stored return with the header values
-- the list shows, read through the connection LISTA_DECLARACIONES into
-- instances of object CABECERA. A view, so it always shows what
-- DECLARACIONES holds.
CREATE VIEW LISTA_DECLARACIONES AS
SELECT DEC_NIF, EJERCICIO, MODELO, PERIODO, SECUENCIA,
       PER_CAS, PER_EUS, PER_ORDEN_DESDE, PER_ORDEN_HASTA,
       TIPO_RDO, RESULTADO, DESTINO,
       DEVENGADO, DEDUCIBLE, PORC, CUOTA, COMPENSAR, DEVOLVER, INGRESAR, TOT_DEUDA
FROM DECLARACIONES;
