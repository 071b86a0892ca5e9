-- LST03: the stored returns as the selection list for printing and internet
-- filing shows them (configuration PRESENTACION of the read database), one
-- row per return: the header values of LISTA_DECLARACIONES (period texts,
-- result type and result by model), the taxpayer's name and bank account
-- from PERSONAS, the return's RDM, general-regime mark, filing date and
-- destination from DECLARACIONES.
--
-- The account counts as given when the numeric values of its four parts add
-- up to more than 0; ENTIDAD is then the bank entity, else empty (a return
-- with an amount to pay and an ENTIDAD is paid by direct debit).
-- FORMA_PAGO_CAS/_EUS, the payment method by our rule:
--   result to pay ("I") with an account     Domiciliación / Helbideratzea
--   result to pay ("I") without an account  Carta de pago / Ordainketa-gutuna
--   result to refund ("D") with an account  Transferencia / Transferentzia
--   anything else                           empty
-- RDO_CAS/_EUS name the result type; IMPORTE is the result.
CREATE VIEW LST03 AS
SELECT L.DEC_NIF AS NIF, COALESCE(P.NOMBRE, '') AS NOMBRE, L.MODELO, L.EJERCICIO, L.PERIODO, L.SECUENCIA,
       COALESCE(L.PER_CAS, L.PERIODO) AS PER_CAS, COALESCE(L.PER_EUS, L.PERIODO) AS PER_EUS,
       COALESCE(L.PER_CAS, L.PERIODO) AS DES_CAS, COALESCE(L.PER_EUS, L.PERIODO) AS DES_EUS,
       COALESCE(D.ST_RES, '') AS SIT_TRIB_RES, COALESCE(D.RDM, '') AS RDM, COALESCE(L.TIPO_RDO, '') AS TIPO_RDO,
       CASE L.TIPO_RDO WHEN 'I' THEN 'A ingresar' WHEN 'D' THEN 'A devolver' WHEN 'C' THEN 'A compensar'
                       WHEN 'S' THEN 'Sin actividad' ELSE '' END AS RDO_CAS,
       CASE L.TIPO_RDO WHEN 'I' THEN 'Ordaintzeko' WHEN 'D' THEN 'Itzultzeko' WHEN 'C' THEN 'Konpentsatzeko'
                       WHEN 'S' THEN 'Jarduerarik gabe' ELSE '' END AS RDO_EUS,
       L.RESULTADO AS IMPORTE,
       CASE WHEN B.CON_CUENTA THEN TRIM(COALESCE(P.CODENT, '')) ELSE '' END AS ENTIDAD,
       TRIM(COALESCE(P.CODSUC, '')) AS SUCURSAL, TRIM(COALESCE(P.DIGCON, '')) AS DC,
       TRIM(COALESCE(P.NUMCTA, '')) AS CUENTA,
       CASE WHEN L.TIPO_RDO = 'I' AND B.CON_CUENTA THEN 'Domiciliación'
            WHEN L.TIPO_RDO = 'I' THEN 'Carta de pago'
            WHEN L.TIPO_RDO = 'D' AND B.CON_CUENTA THEN 'Transferencia' ELSE '' END AS FORMA_PAGO_CAS,
       CASE WHEN L.TIPO_RDO = 'I' AND B.CON_CUENTA THEN 'Helbideratzea'
            WHEN L.TIPO_RDO = 'I' THEN 'Ordainketa-gutuna'
            WHEN L.TIPO_RDO = 'D' AND B.CON_CUENTA THEN 'Transferentzia' ELSE '' END AS FORMA_PAGO_EUS,
       COALESCE(D.FECHA, '') AS FECHA, L.DESTINO
FROM LISTA_DECLARACIONES L
JOIN DECLARACIONES D ON D.DEC_NIF = L.DEC_NIF AND D.MODELO = L.MODELO AND D.EJERCICIO = L.EJERCICIO
                    AND D.PERIODO = L.PERIODO AND D.SECUENCIA = L.SECUENCIA
LEFT JOIN PERSONAS P ON P.NIF = L.DEC_NIF
LEFT JOIN (SELECT NIF, (COALESCE(CAST(CODENT AS INTEGER), 0) + COALESCE(CAST(CODSUC AS INTEGER), 0)
                       + COALESCE(CAST(DIGCON AS INTEGER), 0) + COALESCE(CAST(NUMCTA AS INTEGER), 0)) > 0 AS CON_CUENTA
           FROM PERSONAS) B ON B.NIF = L.DEC_NIF;
