// A running copy of the program as far as the network manager goes, driven
// over a pipe by the multi-process tests: it reads one command a line from
// standard input and answers one line on standard output.
//
//   INICIAR <ini folder> <users folder> <network db>  -> "OK <user>" | "NO"
//   COMPARTIDO | EXCLUSIVO                            -> "SI" | "NO"
//   BLOQUEAR <object> <value>                         -> "SI" | "NO <holder>"
//   DESBLOQUEAR <object> <value>                      -> "OK"
//   FIN                                               -> releases and ends
#include "main-program/startup/gestor_red.h"

#include "platform/message_box.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

int main()
{
    // Boxes go nowhere: the tests read answers, not boxes.
    std::unique_ptr<clsGestorRed> red;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        std::istringstream in(linea);
        std::string orden, a, b, c;
        in >> orden >> a >> b >> c;
        if (orden == "INICIAR") {
            red = std::make_unique<clsGestorRed>(a);
            bool bien = red->booInicializar(b);
            red->strBD_RED(c);
            std::cout << (bien ? "OK " + red->strUsuario() : std::string("NO")) << std::endl;
        } else if (orden == "COMPARTIDO") {
            std::cout << (red->booConectarAccesoCompartido() ? "SI" : "NO") << std::endl;
        } else if (orden == "EXCLUSIVO") {
            std::cout << (red->booConectarAccesoExclusivo() ? "SI" : "NO") << std::endl;
        } else if (orden == "BLOQUEAR") {
            bool bien = red->booBloquear(a, b);
            std::cout << (bien ? std::string("SI") : "NO " + red->strUsuarioenLinea()) << std::endl;
        } else if (orden == "DESBLOQUEAR") {
            red->Desbloquear(a, b);
            std::cout << "OK" << std::endl;
        } else if (orden == "FIN") {
            red.reset();
            std::cout << "OK" << std::endl;
            return 0;
        }
    }
    return 0;
}
