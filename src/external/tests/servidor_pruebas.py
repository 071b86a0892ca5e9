#!/usr/bin/env python3
"""Loopback HTTP server of the update tests.

Serves the files of a folder on 127.0.0.1 at a free port, which it writes
to a file once it listens, and adds the path of every request it gets, one
a line, to PORT_FILE.peticiones. Some paths behave on purpose like a bad server:
  /CORTADO/<name>   announces the whole file but closes after half of it
  /REDIRIGE/<name>  answers 302 to /<name>
  /LENTO/<name>     sends the file at 16 KiB a second
  /MUDO/<name>      takes the request and never answers
A slow or silent answer ends when the client goes, and after a minute in
any case.
Usage: servidor_pruebas.py FOLDER PORT_FILE
"""
import http.server
import os
import socket
import sys
import time

carpeta, fichero_puerto = sys.argv[1], sys.argv[2]
LIMITE = 60.0
BYTES_POR_SEGUNDO = 16 * 1024
TROZO = 1024


class Manejador(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **k):
        super().__init__(*a, directory=carpeta, **k)

    def log_message(self, *a):
        pass

    def do_GET(self):
        with open(fichero_puerto + '.peticiones', 'a', encoding='utf-8', errors='backslashreplace') as f:
            f.write(self.path + '\n')
        if self.path.startswith('/CORTADO/'):
            ruta = os.path.join(carpeta, self.path[len('/CORTADO/'):])
            with open(ruta, 'rb') as f:
                datos = f.read()
            self.send_response(200)
            self.send_header('Content-Length', str(len(datos)))
            self.end_headers()
            self.wfile.write(datos[: len(datos) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if self.path.startswith('/LENTO/'):
            ruta = os.path.join(carpeta, self.path[len('/LENTO/'):])
            with open(ruta, 'rb') as f:
                datos = f.read()
            self.send_response(200)
            self.send_header('Content-Length', str(len(datos)))
            self.end_headers()
            fin = time.monotonic() + LIMITE
            try:
                for i in range(0, len(datos), TROZO):
                    if time.monotonic() > fin:
                        break
                    self.wfile.write(datos[i:i + TROZO])
                    self.wfile.flush()
                    time.sleep(TROZO / BYTES_POR_SEGUNDO)
            except OSError:
                pass
            self.close_connection = True
            return
        if self.path.startswith('/MUDO/'):
            self.connection.settimeout(0.2)
            fin = time.monotonic() + LIMITE
            while time.monotonic() < fin:
                try:
                    if not self.connection.recv(4096):
                        break
                except socket.timeout:
                    continue
                except OSError:
                    break
            self.close_connection = True
            return
        if self.path.startswith('/REDIRIGE/'):
            self.send_response(302)
            self.send_header('Location', '/' + self.path[len('/REDIRIGE/'):])
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        super().do_GET()


servidor = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Manejador)
with open(fichero_puerto + '.tmp', 'w') as f:
    f.write(str(servidor.server_address[1]))
os.rename(fichero_puerto + '.tmp', fichero_puerto)
servidor.serve_forever()
