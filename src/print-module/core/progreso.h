// The run's progress window as the core sees it: texts, a progress value and
// the user's cancel request. The program installs the real window
// (gpro::clsGestorProgreso) behind this interface; without one the run keeps
// the values and never reports a cancel, so libraries and tests run without
// any window code.
#pragma once

#include "platform/currency.h"

#include <memory>
#include <string>

namespace tormik {

class Progreso {
public:
    virtual ~Progreso() = default;
    virtual void strIdioma(const std::string& p_strIdioma) = 0;
    virtual void strTituloProceso(const std::string& p_strTitulo) = 0;
    virtual void strProcesoGeneral(const std::string& p_strTexto) = 0;
    virtual void strProcesoEnCurso(const std::string& p_strTexto) = 0;
    virtual void strMensajeCancelacion(const std::string& p_strTexto) = 0;
    virtual void curProgreso(kovel::Currency p_curValor) = 0;
    virtual kovel::Currency curProgreso() = 0;
    virtual void Mostrar() = 0;
    virtual bool booCancelado() const = 0;
};

// Keeps what it is told and shows nothing; never cancelled.
class ProgresoSinVentana : public Progreso {
public:
    void strIdioma(const std::string& p_str) override { idioma = p_str; }
    void strTituloProceso(const std::string& p_str) override { titulo = p_str; }
    void strProcesoGeneral(const std::string& p_str) override { procesoGeneral = p_str; }
    void strProcesoEnCurso(const std::string& p_str) override { procesoEnCurso = p_str; }
    void strMensajeCancelacion(const std::string& p_str) override { mensajeCancelacion = p_str; }
    void curProgreso(kovel::Currency p_cur) override { progreso = p_cur; }
    kovel::Currency curProgreso() override { return progreso; }
    void Mostrar() override { mostrada = true; }
    bool booCancelado() const override { return false; }

    std::string idioma, titulo, procesoGeneral, procesoEnCurso, mensajeCancelacion;
    kovel::Currency progreso;
    bool mostrada = false;
};

// Makes the progress window of a run. The program installs the factory of
// the real window; the default makes a ProgresoSinVentana.
using FabricaProgreso = std::shared_ptr<Progreso> (*)();
void InstalarFabricaProgreso(FabricaProgreso p_fabrica);
std::shared_ptr<Progreso> CrearProgreso();

// Lets the window system work (pending events, the cancel button). The
// program installs Qt's event processing; the default does nothing.
using ProcesarEventos = void (*)();
void InstalarProcesarEventos(ProcesarEventos p_procesar);
void DoEvents();

} // namespace tormik
