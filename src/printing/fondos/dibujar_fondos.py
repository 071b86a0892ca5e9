#!/usr/bin/env python3
"""Draws the page backgrounds of print documents as SVG files.

Our own drawings, not the authority's forms: an A4 sheet in the page's
orientation whose viewBox is in twips, so that coordinates are the print
definitions' own, with the page's title and a box around the text cell of
every field and every list row (PX .. PX + 96 x NUM, PY - 40 .. PY + 171),
each box labelled with its box number in the page's language. A picture
field (TIPO "B", a barcode) gets no box: what it prints is not a text cell.

    dibujar_fondos.py OUTPUT_FOLDER SQL_FILE...

The SQL files are run in order into an in-memory database that must end up
holding MI_DEFIMP_PAGINAS, MI_DEFIMP_CAMPOS, MI_DEFIMP_LISTAS and
[PARTIDAS MAESTRO]. One file is written per page and language, named by
FIC_CAS and FIC_EUS; a page whose two names are one file gets both titles.
A box whose number is 0 gets no number. Where the sources leave a temporary
table ROTULOS_FONDO (ID_PAGINA, PX, PY, DES_CAS, DES_EUS), its texts are
written on their pages too (captions a document's own script supplies). A
caption standing where a box's number would go is that box's label, alone:
the script names the box as its form does, while the box number of the
definitions is, for some models, the form's number plus a base that keeps
the models apart (4002 for box 2 of a 310), which no reader of the form
should see.
"""
import os
import sqlite3
import sys
from xml.sax.saxutils import escape

A4 = (11906, 16838)          # twips
MARGEN = 10                  # between a text cell and its box


# A picture field (a barcode) prints its picture from its corner down, as
# large as the picture is, or nothing at all (the interested party's copy):
# it has no text cell, and a box drawn for it would stand empty or stick out.
SIN_IMAGEN = "TRIM(UPPER(IFNULL(C.TIPO, ''))) NOT IN ('B', 'BMP')"


def celdas(db, doc, pagina):
    """Every text cell printed on a page: (x, y, characters, box number)."""
    r = []
    for px, py, num, partida, lst, lst_tipo, tabla in db.execute(
            "SELECT C.PX, C.PY, C.NUM, M.PARTIDA, TRIM(UPPER(IFNULL(C.LST_ID, ''))), "
            "TRIM(UPPER(IFNULL(C.LST_TIPO, ''))), TRIM(UPPER(IFNULL(C.TABLA, ''))) "
            "FROM MI_DEFIMP_CAMPOS C JOIN [PARTIDAS MAESTRO] M ON C.CONTADORPARTIDA = M.CONTADOR "
            "WHERE C.ID_DOCUMENTO = ? AND C.ID_PAGINA = ? AND " + SIN_IMAGEN, (doc, pagina)):
        if not lst:
            # A listing column (TABLA 'S') repeats down the sheet: one tall box.
            r.append((px, py, num, partida, tabla == "S"))
    # Lists defined on this page, and lists continued on it as their annex.
    for (lpag, lst, lineas, salto, orient, adicional, adi_px, adi_py, adi_lineas, subl_num,
         subl_salto) in db.execute(
            "SELECT ID_PAGINA, ID_LISTA, NUM_LINEAS, SALTO, TRIM(UPPER(ORIENTACION)), "
            "TRIM(UPPER(IFNULL(ID_PAGINA_ADICIONAL, ''))), ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO "
            "FROM MI_DEFIMP_LISTAS WHERE ID_DOCUMENTO = ? AND (ID_PAGINA = ? OR "
            "TRIM(UPPER(IFNULL(ID_PAGINA_ADICIONAL, ''))) = ?)", (doc, pagina, pagina.upper())):
        campos = db.execute(
            "SELECT C.PX, C.PY, C.NUM, M.PARTIDA, TRIM(UPPER(C.LST_TIPO)) FROM MI_DEFIMP_CAMPOS C "
            "JOIN [PARTIDAS MAESTRO] M ON C.CONTADORPARTIDA = M.CONTADOR "
            "WHERE C.ID_DOCUMENTO = ? AND C.ID_PAGINA = ? AND C.LST_ID = ? AND " + SIN_IMAGEN + " ORDER BY " +
            ("C.PY" if orient == "C" else "C.PX"), (doc, lpag, lst)).fetchall()
        if not campos:
            continue
        inc_x, inc_y = (salto, 0) if orient == "C" else (0, salto)
        colocaciones = []
        if lpag == pagina:
            colocaciones.append((0, 0, lineas))
        if adicional and adicional.upper() == pagina.upper() and adicional != lpag.upper():
            colocaciones.append((adi_px - campos[0][0], adi_py - campos[0][1], adi_lineas))
        for dx, dy, filas in colocaciones:
            for s in range(0, (subl_num or 0) + 1):
                for px, py, num, partida, tipo in campos:
                    if tipo == "TOTAL":
                        r.append((px + dx, py + dy + s * (subl_salto or 0), num, partida, False))
                    else:
                        for f in range(filas or 0):
                            r.append((px + dx + f * inc_x, py + dy + f * inc_y + s * (subl_salto or 0), num,
                                      partida, False))
    return sorted(set(r))


def rotulos(db, pagina):
    """The captions a document's script left for the page."""
    if not db.execute("SELECT 1 FROM sqlite_temp_master WHERE name = 'ROTULOS_FONDO'").fetchone():
        return []
    return db.execute("SELECT PX, PY, DES_CAS, DES_EUS FROM temp.ROTULOS_FONDO WHERE ID_PAGINA = ?",
                      (pagina,)).fetchall()


def svg(ancho, alto, titulo, rotulo, cajas, textos=()):
    partes = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- Kovel: our own drawing of this page, not the authority\'s form. -->',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho * 25.4 / 1440:.1f}mm" '
        f'height="{alto * 25.4 / 1440:.1f}mm" viewBox="0 0 {ancho} {alto}">',
        f'<rect x="0" y="0" width="{ancho}" height="{alto}" fill="white"/>',
        f'<rect x="200" y="200" width="{ancho - 400}" height="{alto - 400}" fill="none" '
        'stroke="#5a7896" stroke-width="15"/>',
        f'<text x="400" y="420" font-family="Liberation Sans" font-size="180" fill="#30506e">'
        f'{escape(titulo)}</text>',
    ]
    rotuladas = set()
    rotulados = {(x, y) for x, y, _ in textos}
    for x, y, num, partida, columna in cajas:
        alto_caja = (alto - 300 - (y - 40)) if columna else 211
        partes.append(
            f'<rect x="{x - MARGEN}" y="{y - 40 - MARGEN}" width="{96 * num + 2 * MARGEN}" '
            f'height="{alto_caja + 2 * MARGEN}" fill="#f2f6fa" stroke="#5a7896" stroke-width="10"/>')
        # The box number once per box, above its first cell, unless the
        # page's own caption already labels that place.
        lugar = (x - MARGEN, y - 40 - MARGEN - 15)
        if partida and partida not in rotuladas:
            rotuladas.add(partida)
            if lugar not in rotulados:
                partes.append(
                    f'<text x="{lugar[0]}" y="{lugar[1]}" font-family="Liberation Sans" font-size="90" '
                    f'fill="#5a7896">{escape(rotulo)} {partida}</text>')
    for x, y, t in textos:
        partes.append(f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-size="90" fill="#30506e">'
                      f'{escape(t)}</text>')
    partes.append('</svg>')
    return "\n".join(partes) + "\n"


def main():
    salida = sys.argv[1]
    db = sqlite3.connect(":memory:")
    for f in sys.argv[2:]:
        db.executescript(open(f, encoding="utf-8").read())
    os.makedirs(salida, exist_ok=True)
    for doc, pagina, orient, des_cas, des_eus, fic_cas, fic_eus in db.execute(
            "SELECT ID_DOCUMENTO, ID_PAGINA, TRIM(UPPER(IFNULL(ORIENTACION, ''))), TRIM(DES_CAS), TRIM(DES_EUS), "
            "TRIM(FIC_CAS), TRIM(FIC_EUS) FROM MI_DEFIMP_PAGINAS WHERE UPPER(ID_PAGINA) NOT LIKE '%NULL:%'"):
        ancho, alto = (A4[1], A4[0]) if orient == "H" else A4
        cajas = celdas(db, doc, pagina)
        textos = rotulos(db, pagina)
        if fic_cas.lower() == fic_eus.lower():
            idiomas = [(fic_cas, f"{des_cas} / {des_eus}", "Casilla / Laukia",
                        [(x, y, f"{c} / {e}") for x, y, c, e in textos])]
        else:
            idiomas = [(fic_cas, des_cas, "Casilla", [(x, y, c) for x, y, c, e in textos]),
                       (fic_eus, des_eus, "Laukia", [(x, y, e) for x, y, c, e in textos])]
        for fichero, titulo, rotulo, t in idiomas:
            with open(os.path.join(salida, fichero), "w", encoding="utf-8") as f:
                f.write(svg(ancho, alto, titulo, rotulo, cajas, t))


if __name__ == "__main__":
    main()
