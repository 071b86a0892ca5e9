// A running copy of the program as far as the network manager and the
// shared folder go, driven over a pipe by the multi-process tests: it reads
// one command a line from standard input and answers one line on standard
// output.
//
//   INICIAR <ini folder> <users folder> <network db> [COMPARTIDA]
//                                                     -> "OK <user>" | "NO"
//   COMPARTIDO | EXCLUSIVO                            -> "SI" | "NO"
//   PAUSA <ms>                                        -> "OK"
//       (each later exclusive request waits that long between letting go
//       of the shared connection and asking, as a slow lock call does)
//   BLOQUEAR <object> <value>                         -> "SI" | "NO <holder>"
//   DESBLOQUEAR <object> <value>                      -> "OK"
//   INSTALAR <shared folder> <file> <file>            -> "SI" | "NO"
//       (the first workstation's copies of the shared databases, as the
//       installation makes them)
//   GUARDAR <work db> <NIF>                           -> "SI" | "NO <error>"
//       (the database opened for writing, a taxpayer saved)
//   SALVAR <work folder> <backup file>                -> "SI" | "NO"
//   RESTAURAR <work folder> <backup file> <read db> <empty work db>
//                                                     -> "SI <numbered copy>" | "NO"
//       (the work folder taken as the shared network folder)
//   RESTAURAR_PARADA <work folder> <backup file> <read db> -> "ELIGIENDO"
//       (the same, stopped for good while the backup is being chosen, as
//       a copy killed there is)
//   RESTAURAR_ESPERA <work folder> <backup file> <read db> -> "ELIGIENDO",
//       then, after any line, as RESTAURAR (the backup chosen only then)
//   CAJA                                              -> the last box's text
//       ("" when none was shown), then forgotten
//   LEER <file>                                       -> "SI <bytes>" | "NO"
//   FIN                                               -> releases and ends
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/instalacion_local.h"

#include "backup/gestor_copia_seguridad.h"
#include "backup/ventanas_copia.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/shared_folder.h"
#include "platform/value.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The backup manager as the backup and restore commands set it, its file
// windows answering `fichero`.
void prepararCopia(clsGestorCopiaSeguridad& g, const std::string& trabajo, const std::string& fichero)
{
    g.strIdioma = "C";
    g.strClave = "IFE_KSD_2010";
    g.strModelo = "IVA";
    g.intEjercicio = 2010;
    g.strEjercicio = "2010";
    g.strCarpetaTrabajo = trabajo;
    g.strCarpetaSeleccionArchivos = trabajo;
    auto& v = kovel::backup::Ventanas();
    v.guardar = [fichero](const std::string&, const std::string&, const std::string&) {
        return kovel::backup::EleccionFichero{true, fichero};
    };
    v.elegir = [fichero](const std::string&, const std::string&, const std::vector<kovel::backup::ExtensionFichero>&) {
        return kovel::backup::EleccionFichero{true, fichero};
    };
    v.relojArena = nullptr;
}

// Boxes are answered OK (a question, Cancel); the last one's text is kept,
// on one line, for the tests that ask.
class UltimaCaja : public kovel::MessageBoxHandler {
public:
    kovel::MsgAnswer show(const kovel::MessageRequest& request) override
    {
        texto = request.text;
        for (char& c : texto)
            if (c == '\r' || c == '\n') c = ' ';
        return request.buttons == kovel::MsgButtons::OK ? kovel::MsgAnswer::OK : kovel::MsgAnswer::Cancel;
    }
    std::string texto;
};

} // namespace

int main()
{
    auto caja = std::make_shared<UltimaCaja>();
    kovel::installMessageBoxHandler(caja);
    std::unique_ptr<clsGestorRed> red;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        std::istringstream in(linea);
        std::string orden, a, b, c, d;
        in >> orden >> a >> b >> c >> d;
        if (orden == "INICIAR") {
            red = std::make_unique<clsGestorRed>(a);
            red->booCarpetaCompartida(d == "COMPARTIDA");
            bool bien = red->booInicializar(b);
            red->strBD_RED(c);
            std::cout << (bien ? "OK " + red->strUsuario() : std::string("NO")) << std::endl;
        } else if (orden == "COMPARTIDO") {
            std::cout << (red->booConectarAccesoCompartido() ? "SI" : "NO") << std::endl;
        } else if (orden == "PAUSA") {
            static long pausa = 0;
            pausa = std::atol(a.c_str());
            clsGestorRed::prueba_trasSoltar = [] { ::usleep(static_cast<useconds_t>(pausa) * 1000); };
            std::cout << "OK" << std::endl;
        } else if (orden == "EXCLUSIVO") {
            std::cout << (red->booConectarAccesoExclusivo() ? "SI" : "NO") << std::endl;
        } else if (orden == "BLOQUEAR") {
            bool bien = red->booBloquear(a, b);
            std::cout << (bien ? std::string("SI") : "NO " + red->strUsuarioenLinea()) << std::endl;
        } else if (orden == "DESBLOQUEAR") {
            red->Desbloquear(a, b);
            std::cout << "OK" << std::endl;
        } else if (orden == "INSTALAR") {
            std::string error;
            const unsigned modo = kovel::files::sharedFileMode(a);
            bool bien = true;
            for (const std::string& origen : {b, c})
                bien = bien && instalacion_local::booCopiarPrivado(
                                   origen, a + "/" + std::filesystem::path(origen).filename().string(), error, modo);
            std::cout << (bien ? "SI" : "NO") << std::endl;
        } else if (orden == "GUARDAR") {
            kovel::db::DbError err;
            auto base = kovel::db::Database::open(a, false, false, err);
            const bool bien = base && base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, 'Contribuyente')",
                                                    err, std::vector<kovel::Value>{kovel::Value(b)});
            std::cout << (bien ? std::string("SI") : "NO " + err.description) << std::endl;
        } else if (orden == "SALVAR") {
            clsGestorCopiaSeguridad g;
            prepararCopia(g, a, b);
            g.booAgregarFichero("", "DEDIVE09.MDB");
            std::string fichero;
            bool cancelado = false;
            std::cout << (g.booSalvar(fichero, cancelado) && !cancelado ? "SI" : "NO") << std::endl;
        } else if (orden == "RESTAURAR" || orden == "RESTAURAR_PARADA" || orden == "RESTAURAR_ESPERA") {
            clsGestorCopiaSeguridad g;
            prepararCopia(g, a, b);
            const bool sigue = orden == "RESTAURAR_ESPERA";
            if (orden != "RESTAURAR")
                kovel::backup::Ventanas().elegir = [b, sigue](const std::string&, const std::string&,
                                                              const std::vector<kovel::backup::ExtensionFichero>&) {
                    std::cout << "ELIGIENDO" << std::endl;
                    std::string respuesta;
                    if (sigue && std::getline(std::cin, respuesta)) return kovel::backup::EleccionFichero{true, b};
                    for (;;) ::pause();
                };
            g.strBDLectura = c;
            g.strBDPlantilla = d;
            g.booCarpetaCompartida = true;
            bool cancelado = false;
            const bool bien = g.booRestaurar(cancelado, false) && !cancelado;
            std::cout << (bien ? "SI " + g.strFicheroBAK : std::string("NO")) << std::endl;
        } else if (orden == "LEER") {
            std::ifstream f(a, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            std::cout << (f.is_open() && !f.bad() ? "SI " + std::to_string(bytes.size()) : std::string("NO"))
                      << std::endl;
        } else if (orden == "CAJA") {
            std::cout << caja->texto << std::endl;
            caja->texto.clear();
        } else if (orden == "FIN") {
            red.reset();
            std::cout << "OK" << std::endl;
            return 0;
        }
    }
    return 0;
}
