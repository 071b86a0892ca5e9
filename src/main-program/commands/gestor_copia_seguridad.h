// The backup-copy manager (clsGestorCopiaSeguridad) as the backup and the
// restore commands drive it: one manager for one backup or one restore.
#pragma once

#include "main-program/commands/componentes.h"

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class ClsConversionBD;

namespace componentes {

class GestorCopiaSeguridad {
public:
    virtual ~GestorCopiaSeguridad() = default;

    // Language of its windows and messages.
    virtual void strIdioma(const std::string& p_str) = 0;
    // Tag written into every backup header and compared on restore.
    virtual void strClave(const std::string& p_str) = 0;
    // Model tag and year of the file name the save dialog proposes.
    virtual void strModelo(const std::string& p_str) = 0;
    virtual void intEjercicio(std::int16_t p_int) = 0;
    virtual void strEjercicio(const std::string& p_str) = 0;
    // Folder whose files are saved and restored; first folder of the file
    // dialogs.
    virtual void strCarpetaTrabajo(const std::string& p_str) = 0;
    // The work folder is the network folder: the restore's numbered copies
    // take its group access.
    virtual void booCarpetaCompartida(bool p_boo) = 0;
    virtual void strCarpetaSeleccionArchivos(const std::string& p_str) = 0;
    // Read database of the contents report; program INI file.
    virtual void strBDLectura(const std::string& p_str) = 0;
    // The empty work database the program ships: the design a restored
    // backup of the work database's version must have.
    virtual void strBDPlantilla(const std::string& p_str) = 0;
    virtual void strFIni(const std::string& p_str) = 0;
    // Queries the contents report runs after a restore.
    virtual kovel::CollectionPtr colConsultas() = 0;
    // Converter that moves restored data into the current design.
    virtual void objConversorBD(std::shared_ptr<ClsConversionBD> p_obj) = 0;

    // Registers one file of the work folder for the next backup.
    virtual bool booAgregarFichero(const std::string& p_strSubcarpeta, const std::string& p_strFichero) = 0;
    // Asks for the target file and writes the backup; the path chosen comes
    // back in p_strFichero, a cancelled dialog sets p_booCancelado.
    virtual bool booSalvar(std::string& p_strFichero, bool& p_booCancelado) = 0;
    // Lets the user pick a backup, checks its tag, restores it (through the
    // converter with p_booConversor); True when restored.
    virtual bool booRestaurar(bool& p_booCancelado, bool p_booConversor) = 0;
};

void RegistrarGestorCopiaSeguridad(Fabrica<GestorCopiaSeguridad> p_fabrica);
// A new backup manager; nullptr while none is registered.
std::unique_ptr<GestorCopiaSeguridad> CrearGestorCopiaSeguridad();

} // namespace componentes
