// The commands of the main window's menus that other window groups supply.
// Every menu entry exists from the start; an entry whose command has not been
// registered is shown disabled, so that nothing looks usable that is not.
// A window group registers its commands before the main window is created
// (the program does it at start-up).
#pragma once

#include "platform/collection.h"

#include <functional>
#include <string>

class Mdi;

namespace comandos_mdi {

// The command of the entry <menu>(<indice>), run when it is clicked; the
// entry is enabled when the main window is created only while
// p_fnDisponible (when given) answers True: a command whose component is
// not built yet stays registered but disabled.
using Comando = std::function<void(Mdi&)>;
using Disponible = std::function<bool()>;
void Registrar(const std::string& p_strMenu, long p_lngIndice, Comando p_fn, Disponible p_fnDisponible = {});
// The command registered for the entry, or nullptr.
const Comando* Buscar(const std::string& p_strMenu, long p_lngIndice);
// Whether the entry has a command that can run now.
bool booDisponible(const std::string& p_strMenu, long p_lngIndice);

// Opens the taxpayer list (the taxpayer windows supply it): new flag,
// selected tax number and the list's filter collection (may be empty).
using AbrirListaDeclarantes =
    std::function<void(Mdi&, bool p_booNuevo, const std::string& p_strNif, const kovel::CollectionPtr& p_colAcotacion)>;
void RegistrarListaDeclarantes(AbrirListaDeclarantes p_fn);
const AbrirListaDeclarantes* ListaDeclarantes();

// Shows the information window with its check box, in the language (the
// information windows supply it).
using MostrarInformacion = std::function<void(Mdi&, const std::string& p_strIdioma)>;
void RegistrarInformacion(MostrarInformacion p_fn);
const MostrarInformacion* Informacion();

// Forgets every registration (tests).
void Vaciar();

} // namespace comandos_mdi
