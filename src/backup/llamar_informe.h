// ClsLLamarInforme: shows the contents report of a backup (F_INFORME_CS, an
// installed window) and hands back whether the user accepted it. The
// restore sets the paths, the language and the stored query names, calls
// MostrarFormularioInforme, which returns when the window has closed, and
// reads booAceptar.
#pragma once

#include "platform/collection.h"

#include <string>

class ClsLLamarInforme {
public:
    ClsLLamarInforme();

    std::string strIdioma;
    bool booAceptar = false;
    std::string strBDE;
    std::string strBDL;
    std::string strConfiguracion;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;
    std::string strRutaCs;

    // Adds a stored query name under itself; a name already there shows a
    // box titled "Agregar Consultas" and gives False.
    bool booAgregarConsultas(const std::string& p_strNombreConsultas);
    void MostrarFormularioInforme();

    const kovel::CollectionPtr& colConsultas() const { return m_colConsultas; }

private:
    kovel::CollectionPtr m_colConsultas;
};
