// The application settings that the settings dialog F_APP_PARAM edits in
// the program's INI file, with their reading, the checks of Accept and
// their writing. Nothing is written before every check has passed; the
// program reads the keys at its next start.
//
//   Actualizacion/Automatica, Periodo    how often updates are searched for
//   Instalacion/TipoInstalacion, CarpetaRed   local or network installation
//   CSA/Activa                            the automatic backup copy
#pragma once

#include "external/cls_ges_msg_dll.h"

#include <cstdint>
#include <string>

namespace kovel::externo {

struct ParametrosAplicacion {
    // 0 at every start, 1 every so many days, 2 never.
    int intComprobar = 2;
    std::string strIntervalo;
    // 0 local, 1 network.
    int intTipoInstalacion = 0;
    std::string strCarpetaRed;
    bool booCSA = false;
};

ParametrosAplicacion CargarParametrosAplicacion(const std::string& p_strIni);

// The checks of Accept. False with the text to show and the option (page)
// to show it on. A network installation's folder is taken in here: made
// absolute against the current folder (joined to it as typed, ".." kept, no
// link followed), so that a later start from another folder finds the folder
// the user chose; the checks, its length among them, see that form, and it
// is the one left in `p` to be stored. A local installation's folder is
// left as typed.
bool booValidarParametrosAplicacion(ParametrosAplicacion& p, const clsGesMsgDll& p_objMsg,
                                    const std::string& p_strBaseDatosRed,
                                    const std::string& p_strBaseDatosEscritura, std::string& p_strTexto,
                                    int& p_intOpcion);

// All the settings in one write; false when it failed (its box shown).
bool GuardarParametrosAplicacion(const std::string& p_strIni, const ParametrosAplicacion& p);

// The interval box's text once it loses the focus: its leading number to
// the nearest whole number, empty for 0.
std::string strIntervaloNormalizado(const std::string& p_strTexto);

// The program's description: its file name, a line break, its date and
// version ("v1.2", ".3" added for a revision above 0); empty when the file
// does not exist.
std::string strDescripcionPrograma(const std::string& p_strExe, std::int32_t p_lngMajor, std::int32_t p_lngMinor,
                                   std::int32_t p_lngRevision);

// Deleting the automatic-backup file named in CSA/ArchivoCSA, with its
// question and answers (titled p_strTitulo).
void BorrarArchivoCopiaAutomatica(const std::string& p_strIni, const clsGesMsgDll& p_objMsg,
                                  const std::string& p_strTitulo);

} // namespace kovel::externo
