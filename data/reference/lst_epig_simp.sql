-- The four lists of simplified-regime headings that the VAT engine loads at
-- set-up, drawn from the marks of LISTA_EPIGRAFES. Each gives, as its first
-- three columns, the five-character code the taxpayer types (the heading
-- without its section), its Spanish and its Basque description, in code
-- order.

-- Agricultural headings.
CREATE VIEW LST_EPIG_SIMP_AGR AS
SELECT substr(CODIGO, 2, 5) AS CODIGO, DESCRIC AS DES_CAS, DESCRIE AS DES_EUS
FROM LISTA_EPIGRAFES
WHERE upper(trim(MARCA_SIMP_AGR)) = 'X'
ORDER BY substr(CODIGO, 2, 5);

-- Non-agricultural headings of the annual summary.
CREATE VIEW LST_EPIG_SIMP_NO_AGR_391 AS
SELECT substr(CODIGO, 2, 5) AS CODIGO, DESCRIC AS DES_CAS, DESCRIE AS DES_EUS
FROM LISTA_EPIGRAFES
WHERE upper(trim(MARCA_SIMP)) = 'X'
ORDER BY substr(CODIGO, 2, 5);

-- Non-agricultural headings of the quarterly return.
CREATE VIEW LST_EPIG_SIMP_NO_AGR_310 AS
SELECT substr(CODIGO, 2, 5) AS CODIGO, DESCRIC AS DES_CAS, DESCRIE AS DES_EUS
FROM LISTA_EPIGRAFES
WHERE upper(trim(MARCA_SIMP)) = 'X'
ORDER BY substr(CODIGO, 2, 5);

-- Headings of the quarterly return's commission row: the non-agricultural
-- headings whose 310 definition (the heading itself or a subheading of it)
-- names a commission module.
CREATE VIEW LST_EPIG_SIMP_NO_AGR_310_COM AS
SELECT substr(E.CODIGO, 2, 5) AS CODIGO, E.DESCRIC AS DES_CAS, E.DESCRIE AS DES_EUS
FROM LISTA_EPIGRAFES AS E
WHERE upper(trim(E.MARCA_SIMP)) = 'X'
  AND EXISTS (SELECT 1 FROM EPIG_310 AS D
              WHERE substr(D.EPIGRAFE, 1, 6) = E.CODIGO AND D.MARCA_COMIS > 0)
ORDER BY substr(E.CODIGO, 2, 5);
