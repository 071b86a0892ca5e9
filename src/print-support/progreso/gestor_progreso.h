// The caller's only way to the progress window: texts, the progress value
// and whether the user asked to cancel. Nothing here waits for the user.
#pragma once

#include "platform/currency.h"

#include <memory>
#include <string>

namespace gpro {

class frmProgreso;

class clsGestorProgreso {
public:
    clsGestorProgreso();
    ~clsGestorProgreso();   // closes the window, gives the pointer back
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void strIdioma(const std::string& p_strIdioma);
    // Shows the window modeless, with the busy pointer until release.
    void Mostrar();
    void strProcesoEnCurso(const std::string& p_strProceso);
    void strIconoAplicacion(const std::string& p_strIcono);
    void curProgreso(kovel::Currency p_curProgreso);
    kovel::Currency curProgreso();
    void strTituloProceso(const std::string& p_strTituloProceso);
    void strProcesoGeneral(const std::string& p_strProcesoGeneral);
    void strMensajeCancelacion(const std::string& p_strMensaje);
    bool booCancelado() const;

    frmProgreso* ventana() const { return m_frm.get(); }

private:
    frmProgreso& construida();

    std::unique_ptr<frmProgreso> m_frm;
    bool m_booCursor = false;
};

} // namespace gpro
