-- The taxpayer's bank account as the filing reads and stores it through the
-- connection DATOS_BANCARIOS: the four parts of PERSONAS under the names the
-- filing reads (CTA_ENT entity, CTA_SUC branch, CTA_DC check digits, CTA_NUM
-- account number), keyed by NIF. Writing the view writes the taxpayer's row.
CREATE VIEW DATOS_BANCARIOS AS
    SELECT NIF, CODENT AS CTA_ENT, CODSUC AS CTA_SUC, DIGCON AS CTA_DC, NUMCTA AS CTA_NUM
    FROM PERSONAS;

CREATE TRIGGER DATOS_BANCARIOS_GRABAR INSTEAD OF UPDATE ON DATOS_BANCARIOS
BEGIN
    UPDATE PERSONAS
       SET CODENT = NEW.CTA_ENT, CODSUC = NEW.CTA_SUC, DIGCON = NEW.CTA_DC, NUMCTA = NEW.CTA_NUM
     WHERE NIF = OLD.NIF;
END;
