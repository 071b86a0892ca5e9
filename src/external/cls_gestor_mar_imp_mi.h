// clsGestorMarImpMI: a list of marked identifiers, loaded from the marks
// file that a parameters INI file names ([ZEV] FicheroMarcasImportacion), one
// identifier a line. Identifiers are compared upper-cased and trimmed; each
// is held once.
#pragma once

#include <set>
#include <string>

class clsGestorMarImpMI {
public:
    // Replaces the list with the identifiers of the marks file; a missing
    // key gives True and an empty list; a file that cannot be read gives its
    // message, False and an empty list.
    bool booCargarFicheroMarcas(const std::string& p_strFicheroParametros);
    bool booMarcado(const std::string& p_strID) const;
    void AgregarIdentificador(const std::string& p_strID);

private:
    std::set<std::string> m_col;
};
