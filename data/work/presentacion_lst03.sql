-- LST03: the stored returns as the selection list for printing and internet
-- filing shows them (configuration PRESENTACION of the read database), one
-- row per return: tax number, name and bank account of the taxpayer
-- (PERSONAS), model, year, period and its texts (LISTA_PERIODOS), sequence,
-- RDM, general-regime mark, filing date and destination (DECLARACIONES),
-- and the result type and result of the return's own model row, read as
-- LISTA_DECLARACIONES reads them (303 RESULTADO, 310 RESULTADO, 322
-- RDO_AUTOLIQ, 353 RESULTADO, 390 RES, 391 RESULTADO; TIPO_RES; a 322 has
-- no result type). A 310 has no result-type box of its own: unless one is
-- stored, its type is read from the sign of its result (above 0 to pay,
-- below 0 to compensate, as its result screen splits it), so that the list
-- shows it and a joint run counts it among the returns to pay. Each model
-- row is joined only for returns of its model, so a list of thousands of
-- returns looks up one model row per return.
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
SELECT X.NIF, X.NOMBRE, X.MODELO, X.EJERCICIO, X.PERIODO, X.SECUENCIA, X.PER_CAS, X.PER_EUS,
       X.PER_CAS AS DES_CAS, X.PER_EUS AS DES_EUS, X.SIT_TRIB_RES, X.RDM, X.TIPO_RDO,
       CASE X.TIPO_RDO WHEN 'I' THEN 'A ingresar' WHEN 'D' THEN 'A devolver' WHEN 'C' THEN 'A compensar'
                       WHEN 'S' THEN 'Sin actividad' ELSE '' END AS RDO_CAS,
       CASE X.TIPO_RDO WHEN 'I' THEN 'Ordaintzeko' WHEN 'D' THEN 'Itzultzeko' WHEN 'C' THEN 'Konpentsatzeko'
                       WHEN 'S' THEN 'Jarduerarik gabe' ELSE '' END AS RDO_EUS,
       X.IMPORTE,
       CASE WHEN X.CON_CUENTA THEN X.CODENT ELSE '' END AS ENTIDAD,
       X.SUCURSAL, X.DC, X.CUENTA,
       CASE WHEN X.TIPO_RDO = 'I' AND X.CON_CUENTA THEN 'Domiciliación'
            WHEN X.TIPO_RDO = 'I' THEN 'Carta de pago'
            WHEN X.TIPO_RDO = 'D' AND X.CON_CUENTA THEN 'Transferencia' ELSE '' END AS FORMA_PAGO_CAS,
       CASE WHEN X.TIPO_RDO = 'I' AND X.CON_CUENTA THEN 'Helbideratzea'
            WHEN X.TIPO_RDO = 'I' THEN 'Ordainketa-gutuna'
            WHEN X.TIPO_RDO = 'D' AND X.CON_CUENTA THEN 'Transferentzia' ELSE '' END AS FORMA_PAGO_EUS,
       X.FECHA, X.DESTINO
FROM (
    SELECT D.DEC_NIF AS NIF, COALESCE(P.NOMBRE, '') AS NOMBRE, D.MODELO, D.EJERCICIO, D.PERIODO, D.SECUENCIA,
           COALESCE(LP.TXTCAS, D.PERIODO) AS PER_CAS, COALESCE(LP.TXTEUS, D.PERIODO) AS PER_EUS,
           COALESCE(D.ST_RES, '') AS SIT_TRIB_RES, COALESCE(D.RDM, '') AS RDM,
           COALESCE(M303.TIPO_RES,
                    CASE WHEN M310.DEC_NIF IS NULL THEN NULL
                         WHEN TRIM(COALESCE(M310.TIPO_RES, '')) <> '' THEN M310.TIPO_RES
                         WHEN CAST(M310.RESULTADO AS REAL) > 0 THEN 'I'
                         WHEN CAST(M310.RESULTADO AS REAL) < 0 THEN 'C' ELSE '' END,
                    M353.TIPO_RES, M390.TIPO_RES, M391.TIPO_RES, '') AS TIPO_RDO,
           COALESCE(M303.RESULTADO, M310.RESULTADO, M322.RDO_AUTOLIQ, M353.RESULTADO, M390.RES, M391.RESULTADO, '0')
               AS IMPORTE,
           TRIM(COALESCE(P.CODENT, '')) AS CODENT, TRIM(COALESCE(P.CODSUC, '')) AS SUCURSAL,
           TRIM(COALESCE(P.DIGCON, '')) AS DC, TRIM(COALESCE(P.NUMCTA, '')) AS CUENTA,
           COALESCE((COALESCE(CAST(P.CODENT AS INTEGER), 0) + COALESCE(CAST(P.CODSUC AS INTEGER), 0)
                     + COALESCE(CAST(P.DIGCON AS INTEGER), 0) + COALESCE(CAST(P.NUMCTA AS INTEGER), 0)) > 0, 0)
               AS CON_CUENTA,
           COALESCE(D.FECHA, '') AS FECHA, D.DESTINO
    FROM DECLARACIONES D
    LEFT JOIN PERSONAS P ON P.NIF = D.DEC_NIF
    LEFT JOIN LISTA_PERIODOS LP ON LP.VALOR = D.PERIODO
    LEFT JOIN DEC_303 M303 ON D.MODELO = '303' AND M303.DEC_NIF = D.DEC_NIF AND M303.MODELO = D.MODELO
              AND M303.EJERCICIO = D.EJERCICIO AND M303.PERIODO = D.PERIODO AND M303.SECUENCIA = D.SECUENCIA
    LEFT JOIN DEC_310 M310 ON D.MODELO = '310' AND M310.DEC_NIF = D.DEC_NIF AND M310.MODELO = D.MODELO
              AND M310.EJERCICIO = D.EJERCICIO AND M310.PERIODO = D.PERIODO AND M310.SECUENCIA = D.SECUENCIA
    LEFT JOIN DEC_322 M322 ON D.MODELO = '322' AND M322.DEC_NIF = D.DEC_NIF AND M322.MODELO = D.MODELO
              AND M322.EJERCICIO = D.EJERCICIO AND M322.PERIODO = D.PERIODO AND M322.SECUENCIA = D.SECUENCIA
    LEFT JOIN DEC_353 M353 ON D.MODELO = '353' AND M353.DEC_NIF = D.DEC_NIF AND M353.MODELO = D.MODELO
              AND M353.EJERCICIO = D.EJERCICIO AND M353.PERIODO = D.PERIODO AND M353.SECUENCIA = D.SECUENCIA
    LEFT JOIN DEC_390 M390 ON D.MODELO = '390' AND M390.DEC_NIF = D.DEC_NIF AND M390.MODELO = D.MODELO
              AND M390.EJERCICIO = D.EJERCICIO AND M390.PERIODO = D.PERIODO AND M390.SECUENCIA = D.SECUENCIA
    LEFT JOIN DEC_391 M391 ON D.MODELO = '391' AND M391.DEC_NIF = D.DEC_NIF AND M391.MODELO = D.MODELO
              AND M391.EJERCICIO = D.EJERCICIO AND M391.PERIODO = D.PERIODO AND M391.SECUENCIA = D.SECUENCIA
) X;
