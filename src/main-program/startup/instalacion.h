// clsInstalacion: copies of program files that the installer does not make,
// listed in the program INI file ([Configuracion] ArchivosInstalacion = n;
// sections "ArchivosInstalacion1".."n" with NombreOrigen and NombreDestino1..99).
// Each source goes to each listed destination that does not exist yet; an
// existing destination is never overwritten and no folder is created, so
// the list can stay in the INI file for good.
//
// A value may begin with ($APPPATH), ($SYSPATH) or ($WINPATH) in any case,
// standing for the program folder and the platform's stand-ins for the
// Windows system and Windows folders. The rest of the value keeps its
// letter case: a path is never upper-cased before it is opened.
#pragma once

#include "platform/collection.h"

#include <string>

class clsInstalacion {
public:
    // `p_strFicheroINI`: the program INI file.
    explicit clsInstalacion(std::string p_strFicheroINI);

    // The resolved path; the argument comes back trimmed, without its
    // placeholder.
    std::string strResolverFichero(std::string& p_strFichero);
    bool booCompletarInstalacion();

private:
    std::string m_ini;
    kovel::CollectionPtr m_marcas;
};
