-- SAMPLE module texts, not official ones: the texts of the module codes the
-- sample module values use (reference/epig_valores_muestra.sql), so that
-- the simplified-regime screens show a tool tip and the module windows a
-- description. An installation replaces them.
INSERT INTO MOD_SS (CODIGO, DES_CAS, DES_EUS) VALUES
    ('1', 'Personal asalariado (muestra)', 'Langile soldatapekoak (adibidea)'),
    ('2', 'Personal no asalariado (muestra)', 'Soldatapekoak ez diren langileak (adibidea)'),
    ('3', 'Comisiones (muestra)', 'Komisioak (adibidea)'),
    ('5', 'Índice de cuota (muestra)', 'Kuota-indizea (adibidea)');
