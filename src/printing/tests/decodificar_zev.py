#!/usr/bin/env python3
"""Opens a document file (.zev) without the program: the archive must hold
exactly one entry, whose text is base64 in the library's own alphabet with
CR LF line breaks. Writes the decoded bytes to the second argument.
Exit status 2 when the archive does not hold exactly one entry."""
import sys
import zipfile

PROPIO = "IbPLGZjQUi5nCY3Mue4N1qEytrX0+mFh9W/A2gwxV6Rf8DalzpHdc7SKOvTJosBk"
ESTANDAR = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def main():
    with zipfile.ZipFile(sys.argv[1]) as z:
        nombres = z.namelist()
        if len(nombres) != 1:
            sys.exit(2)
        texto = z.read(nombres[0]).decode("ascii")
    texto = texto.replace("\r\n", "")
    valores = [PROPIO.index(c) for c in texto if c != "="]
    bits = 0
    n = 0
    salida = bytearray()
    for v in valores:
        bits = (bits << 6) | v
        n += 6
        if n >= 8:
            n -= 8
            salida.append((bits >> n) & 0xFF)
    with open(sys.argv[2], "wb") as f:
        f.write(bytes(salida))


if __name__ == "__main__":
    main()
