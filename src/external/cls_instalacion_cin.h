// clsInstalacionCIN: installation content packages (".CIN"). A package is a
// zip archive of an index "A00000.DAT" (lines "ALIAS | NOMBRE | SUBRUTA" in
// Windows-1252, CR LF) and numbered copies "A00001.DAT"... of the files of a
// content folder, the folder beside the package that bears its name
// (".../_HTML.CIN" fills ".../_HTML").
//
// Installing replaces the whole content folder and then records the
// package's stamp (modification time and length) in the stamp file beside
// it (".../_HTML.ini", [CIN] HASH), so an unchanged package is installed
// once. An index line that would put a file outside the content folder
// (SUBRUTA, NOMBRE) or take one from outside the work folder (ALIAS) fails
// the installation. Work folders live in the private temporary folder.
//
// Generating is a developer's tool, open only when the configuration folder
// holds "DESA/GENERAR_CIN.INI".
#pragma once

#include <string>

class clsInstalacionCIN {
public:
    clsInstalacionCIN();

    bool booInstalarPaquete_CIN(const std::string& p_strArchivoCIN);
    bool booGenerarPaquete_CIN(const std::string& p_strArchivoCIN);
    // Installs the package when it exists, else runs the generator; nothing
    // is reported.
    void GestionarArchivoCIN(const std::string& p_strArchivoCIN);

    // The package's stamp: "YYYYMMDD-HHMMSS-" and the length in 12 digits;
    // 20000101-000000-000000000000 for a file that cannot be read.
    static std::string strSelloPaquete(const std::string& p_strArchivoCIN);

    // One index record as read back: the line split at "|", pieces trimmed;
    // false for a blank line.
    struct Registro {
        std::string alias, nombre, subruta;
    };
    static bool booLeerRegistro(const std::string& p_strLinea, Registro& p_reg);
};
