// A bank-data object for tests: it records every value it is given and each
// store it is asked for, in order, and answers the store as scripted.
#pragma once

#include "main-program/commands/gestor_presentacion.h"

#include <string>
#include <vector>

namespace prueba_banco {

class GrabadorDatosBanco : public componentes::GrabDatosBanco {
public:
    void strNif(const std::string& s) override { llamadas.push_back("strNif=" + s); }
    void strCuenta(const std::string& s) override { llamadas.push_back("strCuenta=" + s); }
    void strDC(const std::string& s) override { llamadas.push_back("strDC=" + s); }
    void strEntidad(const std::string& s) override { llamadas.push_back("strEntidad=" + s); }
    void strSucursal(const std::string& s) override { llamadas.push_back("strSucursal=" + s); }
    void strIdioma(const std::string& s) override { llamadas.push_back("strIdioma=" + s); }
    bool booMEM_BAS() override
    {
        llamadas.push_back("booMEM_BAS");
        return respuesta;
    }

    std::vector<std::string> llamadas;
    bool respuesta = true;
};

// A known account whose check digits are right: 2100-0418-45-0200051332.
inline constexpr const char* kEntidad = "2100";
inline constexpr const char* kSucursal = "0418";
inline constexpr const char* kDC = "45";
inline constexpr const char* kCuenta = "0200051332";

} // namespace prueba_banco
