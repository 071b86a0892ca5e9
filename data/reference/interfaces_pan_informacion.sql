-- Captions of the information window F_INFOR (which models, years and
-- periods this edition prepares, as the model table of the period rules
-- offers them, a data test holding the two equal; its note about the second
-- half of 2010 is never shown) and of the contacts window F_ATTCON (the tax-queries and
-- program-support services, their web addresses and the cost of calls).
-- The contact data are fictional: telephone numbers in the 555 range, mail
-- and web under the reserved example domain. The e-mail label of the
-- tax-queries service carries a remark after the address, which the window
-- leaves out of the address it opens.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_INFOR', 'F_INFOR', -1, 'Declaraciones válidas', 'Aitorpen baliodunak', 'FORM'),
    ('F_INFOR', 'lbl',  0, 'Con esta versión se pueden realizar las siguientes declaraciones:',
                           'Bertsio honekin honako aitorpen hauek egin daitezke:', 'LABEL'),
    ('F_INFOR', 'lbl', 21, 'Régimen General', 'Araubide Orokorra', 'LABEL'),
    ('F_INFOR', 'lbl',  1, 'Anuales del ejercicio 2009 (modelo 390)', '2009ko ekitaldiko urtekoak (390 eredua)', 'LABEL'),
    ('F_INFOR', 'lbl',  2, 'Mensuales y trimestrales de los ejercicios 2009 y 2010 (modelo 303)',
                           '2009 eta 2010eko ekitaldietako hilekoak eta hiruhilekoak (303 eredua)', 'LABEL'),
    ('F_INFOR', 'lbl', 22, 'Régimen Simplificado', 'Araubide Erraztua', 'LABEL'),
    ('F_INFOR', 'lbl',  5, 'Anuales de los ejercicios 2006, 2007, 2008 y 2009 (modelo 391)',
                           '2006, 2007, 2008 eta 2009ko ekitaldietako urtekoak (391 eredua)', 'LABEL'),
    ('F_INFOR', 'lbl',  6, 'Trimestrales de los ejercicios 2007, 2008, 2009 y 2010 (modelo 310)',
                           '2007, 2008, 2009 eta 2010eko ekitaldietako hiruhilekoak (310 eredua)', 'LABEL'),
    ('F_INFOR', 'lbl', 23, 'Grupos de Entidades', 'Erakunde Taldeak', 'LABEL'),
    ('F_INFOR', 'lbl',  4, 'Anuales del ejercicio 2009 (modelo 390)', '2009ko ekitaldiko urtekoak (390 eredua)', 'LABEL'),
    ('F_INFOR', 'lbl',  7, 'Mensuales de los ejercicios 2009 y 2010 (modelos 322 y 353)',
                           '2009 eta 2010eko ekitaldietako hilekoak (322 eta 353 ereduak)', 'LABEL'),
    ('F_INFOR', 'lbl',  8, 'Nota: Con este programa NO se podrán realizar declaraciones del segundo semestre del ejercicio 2010',
                           'Oharra: Programa honekin EZ da 2010eko ekitaldiko bigarren seihilekoko aitorpenik egin ahal izango', 'LABEL'),
    ('F_INFOR', 'chk',  0, 'No volver a mostrar esta pantalla', 'Ez erakutsi berriro pantaila hau', 'CHECK'),
    ('F_INFOR', 'cmd',  0, '&Aceptar', '&Onartu', 'BOTON'),

    ('F_ATTCON', 'F_ATTCON', -1, 'Atención a consultas', 'Kontsultei arreta', 'FORM'),
    ('F_ATTCON', 'Lbl',     0, 'Servicios de atención al contribuyente', 'Zergadunarentzako arreta-zerbitzuak', 'LABEL'),
    ('F_ATTCON', 'Lbl',     4, 'Consultas sobre el impuesto: Servicio de Información Tributaria',
                               'Zergari buruzko kontsultak: Zerga Informaziorako Zerbitzua', 'LABEL'),
    ('F_ATTCON', 'Lbl',     5, 'Horario de invierno:', 'Neguko ordutegia:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  0, 'Lunes a viernes, de 8:30 a 14:00 y de 16:00 a 18:00',
                               'Astelehenetik ostiralera, 8:30etik 14:00etara eta 16:00etatik 18:00etara', 'LABEL'),
    ('F_ATTCON', 'Lbl',    12, 'Horario de verano:', 'Udako ordutegia:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  8, 'Lunes a viernes, de 8:00 a 14:00', 'Astelehenetik ostiralera, 8:00etatik 14:00etara', 'LABEL'),
    ('F_ATTCON', 'Lbl',     2, 'Teléfono:', 'Telefonoa:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  2, '555 010 203', '555 010 203', 'LABEL'),
    ('F_ATTCON', 'Lbl',     3, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  3, 'zergak@norvela.example (respuesta en 48 horas)',
                               'zergak@norvela.example (erantzuna 48 ordutan)', 'LABEL'),
    ('F_ATTCON', 'Lbl',     7, 'Consultas sobre el programa: Servicio de Atención a Usuarios',
                               'Programari buruzko kontsultak: Erabiltzaileentzako Arreta Zerbitzua', 'LABEL'),
    ('F_ATTCON', 'Lbl',     9, 'Horario de invierno:', 'Neguko ordutegia:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  4, 'Lunes a viernes, de 9:00 a 14:00 y de 15:30 a 17:30',
                               'Astelehenetik ostiralera, 9:00etatik 14:00etara eta 15:30etik 17:30era', 'LABEL'),
    ('F_ATTCON', 'Lbl',    13, 'Horario de verano:', 'Udako ordutegia:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  9, 'Lunes a viernes, de 8:30 a 13:30', 'Astelehenetik ostiralera, 8:30etik 13:30era', 'LABEL'),
    ('F_ATTCON', 'Lbl',    11, 'Teléfono:', 'Telefonoa:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  6, '555 010 204', '555 010 204', 'LABEL'),
    ('F_ATTCON', 'Lbl',    10, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
    ('F_ATTCON', 'lblDat',  7, 'programas@norvela.example', 'programas@norvela.example', 'LABEL'),
    ('F_ATTCON', 'Lbl',    14, 'Internet:', 'Internet:', 'LABEL'),
    ('F_ATTCON', 'lblDat', 10, 'www.norvela.example', 'www.norvela.example', 'LABEL'),
    ('F_ATTCON', 'lblDat', 12, 'www.norvela.example/zerbinet', 'www.norvela.example/zerbinet', 'LABEL'),
    ('F_ATTCON', 'Lbl',     1, 'Las llamadas a estos teléfonos tienen el coste de una llamada local.',
                               'Telefono hauetarako deiek tokiko dei baten kostua dute.', 'LABEL'),
    ('F_ATTCON', 'lblDat', 11, 'Diputación Foral de Norvela', 'Norvelako Foru Aldundia', 'LABEL');
