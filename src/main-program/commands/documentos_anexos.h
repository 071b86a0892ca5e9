// The attached-documents library as its three openers drive it: one class
// per kind of document (rectification letter, answer to a requirement,
// appeal for reversal), all alike but for the name of their show operation.
// Each object starts the library for one showing and is released after it.
#pragma once

#include "main-program/commands/componentes.h"

#include <string>

namespace componentes {

class DocumentoAnexo {
public:
    virtual ~DocumentoAnexo() = default;
    // With p_booRepresentante False: the taxpayer's tax number and name
    // shown by the document window.
    virtual void AsignarNIF(bool p_booRepresentante, const std::string& p_strNif) = 0;
    virtual void AsignarNombre(bool p_booRepresentante, const std::string& p_strNombre) = 0;
    // True lets the document window offer several models.
    virtual void booVariosModelos(bool p_boo) = 0;
    // The main program's read database, read for models, years and periods.
    virtual void strBDProgramaAyuda(const std::string& p_str) = 0;
};

// Each show operation starts the library, shows the document window
// modally and returns when it has closed (at once when the library cannot
// start); p_booPruebas is the test-build flag.
class Rectificacion : public DocumentoAnexo {
public:
    virtual void MostrarRectificacion(const std::string& p_strIdioma, const std::string& p_strModelo,
                                      bool p_booPruebas) = 0;
};

class Requerimiento : public DocumentoAnexo {
public:
    virtual void MostrarRequerimiento(const std::string& p_strIdioma, const std::string& p_strModelo,
                                      bool p_booPruebas) = 0;
};

class Recurso : public DocumentoAnexo {
public:
    virtual void MostrarRecurso(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas) = 0;
};

void RegistrarRectificacion(Fabrica<Rectificacion> p_fabrica);
void RegistrarRequerimiento(Fabrica<Requerimiento> p_fabrica);
void RegistrarRecurso(Fabrica<Recurso> p_fabrica);
// New objects; nullptr while none is registered.
std::unique_ptr<Rectificacion> CrearRectificacion();
std::unique_ptr<Requerimiento> CrearRequerimiento();
std::unique_ptr<Recurso> CrearRecurso();

} // namespace componentes
