// clsOpcionesDesarrollo: the developer overrides of the main program. A
// second INI file beside the program's own (base name + "_DESA.INI", in the
// data folder) can switch them on: [Configuracion] ACTIVO "S" switches them
// on, "?" asks at start-up, anything else leaves them off. The active flag is
// fixed at creation; each option query reads the file afresh, so a change of
// the file during the run is seen by later queries.
#pragma once

#include <string>

class clsOpcionesDesarrollo {
public:
    // Reads the file at once (asking the user when ACTIVO is "?"). Errors
    // leave the options inactive, silently.
    explicit clsOpcionesDesarrollo(std::string p_strFichero);

    // Active: [Opciones] <variable upper-cased and trimmed>, "" when absent.
    // Inactive: p_strValorInactivo unchanged.
    std::string strValorVariable(const std::string& p_strVariable, const std::string& p_strValorInactivo) const;
    // Active: true exactly when that value, upper-cased and trimmed, is "X",
    // "S" or "Y". Inactive: p_booValorInactivo.
    bool booValorVariable(const std::string& p_strVariable, bool p_booValorInactivo) const;

    bool booActivo() const { return m_booActivo; }
    const std::string& strFichero() const { return m_strFichero; }

private:
    std::string m_strFichero;
    bool m_booActivo = false;
};
