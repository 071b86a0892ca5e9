#!/usr/bin/env python3
"""Writes the print documents of the six models (our own layout, not the
authority's forms) as rows of the print definition tables, one SQL file per
model, from the box tables and the print module's objects table.

    generar_documentos.py OUTPUT_FOLDER SQL_FILE...

The SQL files (the read database's sources, in order) are run into an
in-memory database that must hold MODELO_PARTIDAS, MODELO_PARTIDAS_AUX and
MI_OBJETOS. For each model it writes tormik_salidas_3_defimp_<model>.sql:

- a first page with the declarant, the period, the copy text, the two
  barcode pictures (PDF_BMP_01/02), the signature and the version line;
- the box pages: the boxes of MODELO_PARTIDAS, and where the model has
  boxes in MODELO_PARTIDAS_AUX too, those pages tagged "ANTERIOR" and the
  ones of the newer form tagged "NUEVO"; a simplified-regime heading box
  (EPIGRAFE_n of a 310 or 391) prints the heading's code EPI_COD_n, as the
  screen shows it, with its section EPI_SEC_n in a box of its own before it;
- for model 353 the entity list: the main page (list ENTIDADESREGESP, 18
  rows, mark GRP "S") and its continuation page (ANEXO "S", list
  ANEXOENTIDADES, continued on repeats of itself, not vital).

Every page carries the marks NET and GRP. Fields take their print counter
from MI_OBJETOS by object and property name when the database is built, and
the box-master rows are taken from the same rows. Then run
src/printing/fondos/dibujar_fondos.py on the same sources plus these files
to draw the backgrounds into data/wmf.
"""
import os
import sqlite3
import sys

MODELOS = ["303", "310", "322", "353", "390", "391"]
NOMBRES = {"303": ("Autoliquidación periódica", "Aldian aldiko autolikidazioa"),
           "310": ("Régimen simplificado, trimestral", "Araubide erraztua, hiruhilekoa"),
           "322": ("Grupo de entidades, autoliquidación individual", "Erakunde taldea, banako autolikidazioa"),
           "353": ("Grupo de entidades, régimen especial", "Erakunde taldea, araubide berezia"),
           "390": ("Declaración resumen anual", "Urteko laburpen-aitorpena"),
           "391": ("Resumen anual, régimen simplificado", "Urteko laburpena, araubide erraztua")}
ANCHO_CELDA = 96          # twips per character of a value
FILAS = 34                # boxes per column on a box page
PRIMERA_Y, SALTO_Y = 1300, 430
COLUMNAS_X = (1300, 6700)  # the box label sits left of the value
# A simplified-regime heading box carries the whole key (section, code and
# extension); the print module splits it into EPI_SEC_n and EPI_COD_n.
OBJETOS_EPIGRAFE = ("DEC_310", "DEC_391")
SECCION_ANTES = 500        # twips from the section's cell to the code's
ROTULO_SECCION = ("Sección", "Atala")


def epigrafe(objeto, propiedad):
    """The row n of a heading box EPIGRAFE_n of a simplified-regime model, or None."""
    prefijo = "EPIGRAFE_"
    if objeto.upper() in OBJETOS_EPIGRAFE and propiedad.upper().startswith(prefijo) \
            and propiedad[len(prefijo):].isdigit():
        return propiedad[len(prefijo):]
    return None


def tipo_campo(tipo_dato):
    t = (tipo_dato or "").upper()
    if t == "IMPORTE":
        return "I"
    if t in ("ENTERO", "ENTERO_EDIT", "REAL", "PORCENTAJE"):
        return "N"
    return "T"


def ancho(tipo_dato, num, decimales):
    t = (tipo_dato or "").upper()
    num = max(1, num or 1)
    if t == "IMPORTE":
        enteros = max(1, num - 2)
        return enteros + (enteros - 1) // 3 + 4      # sign, separators, comma, two decimals
    if t in ("ENTERO", "ENTERO_EDIT", "REAL", "PORCENTAJE"):
        return num + num // 3 + 3
    return min(max(num, 1), 40)


def main():
    salida = sys.argv[1]
    db = sqlite3.connect(":memory:")
    for f in sys.argv[2:]:
        try:
            db.executescript(open(f, encoding="utf-8").read())
        except sqlite3.Error as e:
            # A source that needs what only the build's tool provides (the
            # stored queries) holds nothing this script reads.
            print(f"{f}: {e} (skipped)", file=sys.stderr)
    propiedades = {(o.upper(), c.upper()): (td, n, d) for o, c, td, n, d in db.execute(
        "SELECT OBJETO, CAMPO, TIPO_DATO, NUM, DECIMALES FROM MI_OBJETOS")}

    for modelo in MODELOS:
        doc = modelo
        paginas, campos, listas, textos = [], [], [], []

        def pagina(codigo, orden, des_cas, des_eus, hoja, tag="", grp="N", anexo="", vital="S"):
            paginas.append((doc, codigo, orden, des_cas, des_eus, f"{codigo.lower()}_c.svg",
                            f"{codigo.lower()}_e.svg", hoja, "V", anexo, "N", vital, tag, f"NET=S,GRP={grp}"))

        def campo(pag, x, y, objeto, propiedad, tipo=None, num=None, lista="", rol="", rotulo=None):
            td, n, d = propiedades.get((objeto.upper(), propiedad.upper()), ("TEXTO", 20, 0))
            if rotulo:
                textos.append((pag, x - 10, y - 65, rotulo[0], rotulo[1]))
            campos.append((doc, pag, x, y, num or ancho(td, n, d), objeto, propiedad, tipo or tipo_campo(td),
                           "D" if tipo_campo(td) != "T" else "I", lista, rol))

        # First page: who, what, when, the copy and the barcodes.
        p1 = f"M{modelo}_DEC"
        pagina(p1, 1, f"Modelo {modelo}: {NOMBRES[modelo][0]}", f"{modelo} eredua: {NOMBRES[modelo][1]}", "1")
        campo(p1, 600, 900, "OTROS", "EJEMPLAR", num=40)
        campo(p1, 600, 1700, "DECLARANTE", "NIF", rotulo=("NIF", "IFZ"))
        campo(p1, 2000, 1700, "DECLARANTE", "NOMBRE", num=60,
              rotulo=("Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena"))
        campo(p1, 600, 2300, "DECLARANTE", "DOMICILIO", num=60, rotulo=("Domicilio", "Helbidea"))
        campo(p1, 600, 2900, "DECLARACION", "EJERCICIO", tipo="T", num=4, rotulo=("Ejercicio", "Ekitaldia"))
        campo(p1, 1400, 2900, "DECLARACION", "PER_DES", num=40, rotulo=("Periodo", "Aldia"))
        campo(p1, 600, 3500, "OTROS", "TIPO_DECL", num=60, rotulo=("Tipo de declaración", "Aitorpen mota"))
        campo(p1, 7000, 2900, "OTROS", "AUT_COMPL", num=1, rotulo=("Complementaria", "Osagarria"))
        campo(p1, 600, 4100, "OTROS", "IMP_TELEFONO", num=9, rotulo=("Teléfono", "Telefonoa"))
        campo(p1, 2400, 4100, "DECLARANTE", "CODENT", num=4,
              rotulo=("Cuenta de domiciliación", "Helbideratze-kontua"))
        campo(p1, 2900, 4100, "DECLARANTE", "CODSUC", num=4)
        campo(p1, 3400, 4100, "DECLARANTE", "DIGCON", num=2)
        campo(p1, 3700, 4100, "DECLARANTE", "NUMCTA", num=10)
        # The barcode pictures: no caption, since the interested party's
        # copy prints none.
        campo(p1, 600, 5000, "OTROS", "PDF_BMP_01", tipo="B", num=1)
        campo(p1, 600, 8600, "OTROS", "PDF_BMP_02", tipo="B", num=1)
        campo(p1, 600, 14600, "DECLARACION", "FIRMA_FEC", num=50, rotulo=("Lugar y fecha", "Lekua eta data"))
        campo(p1, 600, 16100, "OTROS", "VERSION_ORIGEN", num=30, rotulo=("Versión", "Bertsioa"))

        # Box pages of each edition.
        ediciones = []
        for tabla, tag in (("MODELO_PARTIDAS", "ANTERIOR"), ("MODELO_PARTIDAS_AUX", "NUEVO")):
            filas = db.execute(
                f"SELECT PARTIDA, IFNULL(NULLIF(TRIM(MI_OBJETO), ''), OBJETO), "
                f"IFNULL(NULLIF(TRIM(MI_PROPIEDAD), ''), PROPIEDAD) FROM {tabla} WHERE MODELO = ? ORDER BY ORDEN",
                (modelo,)).fetchall()
            if filas:
                ediciones.append((tag, filas))
        if len(ediciones) == 1:
            ediciones = [("", ediciones[0][1])]
        orden = 2
        for tag, filas in ediciones:
            por_pagina = FILAS * len(COLUMNAS_X)
            for n, inicio in enumerate(range(0, len(filas), por_pagina), start=1):
                sufijo = {"ANTERIOR": "A", "NUEVO": "N", "": ""}[tag]
                codigo = f"M{modelo}_C{sufijo}{n}"
                pagina(codigo, orden, f"Modelo {modelo}: casillas ({n})", f"{modelo} eredua: laukiak ({n})",
                       str(orden), tag)
                orden += 1
                for i, (partida, objeto, propiedad) in enumerate(filas[inicio:inicio + por_pagina]):
                    x = COLUMNAS_X[i // FILAS]
                    y = PRIMERA_Y + (i % FILAS) * SALTO_Y
                    rotulo = (f"Casilla {partida}", f"{partida}. laukia")
                    fila = epigrafe(objeto, propiedad)
                    if fila:
                        # The box shows the code, as the screen does; the
                        # section stands in a box of its own before it.
                        campo(codigo, x, y, objeto, f"EPI_COD_{fila}", rotulo=rotulo)
                        campo(codigo, x - SECCION_ANTES, y, objeto, f"EPI_SEC_{fila}", rotulo=ROTULO_SECCION)
                    else:
                        campo(codigo, x, y, objeto, propiedad, rotulo=rotulo)

        # The group's entities.
        if modelo == "353":
            principal, anexo = "M353_ENT", "M353_ANX"
            pagina(principal, orden, "Modelo 353: entidades del grupo", "353 eredua: taldeko erakundeak",
                   str(orden), grp="S")
            pagina(anexo, orden + 1, "Modelo 353: anexo de entidades", "353 eredua: erakundeen eranskina",
                   str(orden + 1), grp="S", anexo="S", vital="N")
            for pag, lista, lineas in ((principal, "ENTIDADESREGESP", 18), (anexo, "ANEXOENTIDADES", 30)):
                listas.append((doc, pag, lista, lineas, 430, pag if pag == anexo else ""))
                for x, prop, num, rotulo in ((600, "NIF", 9, ("NIF", "IFZ")),
                                             (2000, "RDO_322", None, ("Resultado 322", "322 emaitza")),
                                             (5000, "PARTICIP", None, ("Participación", "Partaidetza")),
                                             (7000, "NUM_LIQ", 9, ("Liquidación", "Likidazioa"))):
                    campo(pag, x, 1500, "DEC_353", prop, num=num, lista=lista, rol="DETALLE", rotulo=rotulo)

        escribir(salida, modelo, paginas, campos, listas, textos)


def q(v):
    return "'" + str(v).replace("'", "''") + "'"


def escribir(salida, modelo, paginas, campos, listas, textos):
    lineas = [f"-- Print document of model {modelo}: our own layout, written by",
              "-- src/print-module/salidas/documentos/generar_documentos.py (run it again",
              "-- after a change of the box tables or of MI_OBJETOS; do not edit by hand).",
              f"INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES "
              f"({q(modelo)}, {q('Modelo ' + modelo)}, {q(modelo + ' eredua')}, 'NET,GRP');", "",
              "INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, "
              "NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES"]
    lineas.append(",\n".join("    (" + ", ".join(q(v) if not isinstance(v, int) else str(v) for v in p) + ")"
                             for p in paginas) + ";")
    lineas.append("")
    lineas.append("-- Fields: the counter of each is its property's, found by name.")
    lineas.append("CREATE TEMP TABLE CAMPOS_DOCUMENTO (ID_DOCUMENTO TEXT, ID_PAGINA TEXT, PX INTEGER, PY INTEGER, "
                  "NUM INTEGER, OBJETO TEXT, PROPIEDAD TEXT, TIPO TEXT, ALINEACION TEXT, LST_ID TEXT, LST_TIPO TEXT);")
    lineas.append("INSERT INTO CAMPOS_DOCUMENTO VALUES")
    lineas.append(",\n".join("    (" + ", ".join(q(v) if not isinstance(v, int) else str(v) for v in c) + ")"
                             for c in campos) + ";")
    lineas.append("""INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION,
                              VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL)
SELECT c.ID_DOCUMENTO, c.ID_PAGINA, c.PX, c.PY, c.NUM, o.CONTADOR, c.TIPO, c.ALINEACION,
       CASE WHEN c.LST_ID = '' THEN 'N' ELSE '' END, '', '', c.LST_ID, c.LST_TIPO, '', ''
FROM CAMPOS_DOCUMENTO c JOIN MI_OBJETOS o ON o.OBJETO = c.OBJETO AND o.CAMPO = c.PROPIEDAD;

INSERT OR IGNORE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO)
SELECT o.CONTADOR, IFNULL(o.PARTIDA, 0),
       CASE UPPER(o.TIPO_DATO) WHEN 'IMPORTE' THEN 'IM' WHEN 'ENTERO' THEN 'N0' WHEN 'ENTERO_EDIT' THEN 'N0'
            WHEN 'REAL' THEN 'N3' WHEN 'PORCENTAJE' THEN 'PR' WHEN 'FECHA' THEN 'FE' WHEN 'EPIGRAFE' THEN 'EP'
            WHEN 'MARCA' THEN 'MR' WHEN 'LOGICO' THEN 'MR' ELSE 'TX' END
FROM CAMPOS_DOCUMENTO c JOIN MI_OBJETOS o ON o.OBJETO = c.OBJETO AND o.CAMPO = c.PROPIEDAD;
DROP TABLE CAMPOS_DOCUMENTO;""")
    if listas:
        lineas.append("")
        lineas.append("INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, "
                      "ORIENTACION, ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, "
                      "SUBL_TIPO, CAMPO_LIBRE) VALUES")
        lineas.append(",\n".join(f"    ({q(d)}, {q(p)}, {q(l)}, 0, {n}, {s}, 'F', {q(a)}, 0, 0, 0, 0, 0, 'SIMPLE', '')"
                                 for d, p, l, n, s, a in listas) + ";")
    lineas.append("")
    lineas.append("-- Captions the page backgrounds carry (read by dibujar_fondos.py; not stored).")
    lineas.append("CREATE TEMP TABLE IF NOT EXISTS ROTULOS_FONDO (ID_PAGINA TEXT, PX INTEGER, PY INTEGER, DES_CAS TEXT, "
                  "DES_EUS TEXT);")
    lineas.append("INSERT INTO ROTULOS_FONDO VALUES")
    lineas.append(",\n".join("    (" + ", ".join(q(v) if not isinstance(v, int) else str(v) for v in t) + ")"
                             for t in textos) + ";")
    with open(os.path.join(salida, f"tormik_salidas_3_defimp_{modelo}.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(lineas) + "\n")


if __name__ == "__main__":
    main()
