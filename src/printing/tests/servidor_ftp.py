# A loopback FTP server for the print engine's FTP tests and benchmarks
# (Debian's python3-pyftpdlib). Serves ROOT read-only to one user on
# 127.0.0.1 at a free port, written to PORT_FILE once it listens. Each command
# received goes to LOG_FILE as one line ("PASS" without its text), and
# "DESCONEXION" when a session ends. A file whose name holds "LENTO" is never
# answered; one whose name holds "CORTADO" is sent only half.
#
#   python3 servidor_ftp.py ROOT PORT_FILE LOG_FILE USER PASSWORD
import io
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FileProducer, FTPHandler
from pyftpdlib.servers import FTPServer

raiz, fichero_puerto, fichero_log, usuario, clave = sys.argv[1:6]
raiz = os.path.realpath(raiz)
registro = open(fichero_log, "a", buffering=1)


def relativa(ruta):
    ruta = str(ruta)
    if ruta.startswith(raiz):
        ruta = ruta[len(raiz):] or "/"
    return ruta


class Manejador(FTPHandler):
    def process_command(self, cmd, *args, **kwargs):
        arg = args[0] if args and cmd != "PASS" else ""
        registro.write((cmd + " " + relativa(arg)).rstrip() + "\n")
        return FTPHandler.process_command(self, cmd, *args, **kwargs)

    def on_disconnect(self):
        registro.write("DESCONEXION\n")

    def ftp_RETR(self, file):
        nombre = os.path.basename(file).upper()
        if "LENTO" in nombre:
            return
        if "CORTADO" in nombre:
            with open(file, "rb") as f:
                datos = f.read()
            mitad = io.BytesIO(datos[: len(datos) // 2])
            mitad.name = file
            self.push_dtp_data(FileProducer(mitad, self._current_type), isproducer=True, file=mitad, cmd="RETR")
            return
        return FTPHandler.ftp_RETR(self, file)


logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)
logging.getLogger("pyftpdlib").propagate = False
autorizador = DummyAuthorizer()
autorizador.add_user(usuario, clave, raiz, perm="elr")
Manejador.authorizer = autorizador
Manejador.banner = "Servidor de pruebas"
Manejador.auth_failed_timeout = 0.1
servidor = FTPServer(("127.0.0.1", 0), Manejador)
temporal = fichero_puerto + ".tmp"
with open(temporal, "w") as f:
    f.write(str(servidor.socket.getsockname()[1]))
os.rename(temporal, fichero_puerto)
servidor.serve_forever()
