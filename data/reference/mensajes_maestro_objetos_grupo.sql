-- The object an error list names for one entity of a group return; its
-- entries carry the entity's position as object index. (PRORRATA comes with
-- the prorrata window's messages.)
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('ENTIDAD_353', 'Entidad del grupo', 'Taldeko erakundea', 12);
