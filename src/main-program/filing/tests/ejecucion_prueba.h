// What the tests of a whole filing run share: the program's folders in the
// test's scratch folder (install folder with the read database, data folder
// with the work database, temporary folder), the error manager, the real
// filing manager whose run windows, error tree window and print-module start
// are recorded, and a presentation object whose options, internet name,
// payment decisions and completion answer as each test scripts them.
#pragma once

#include "presentacion_prueba.h"

#include "filing/gestor_presentacion.h"
#include "main-program/commands/ventanas_presentacion.h"
#include "platform/testing/scratch_folder.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pruebas_presentacion {

// Every recorded step of a run, in order ("progreso: Mostrar", "modulo: ...").
inline std::vector<std::string> diarioEjecucion;

// The filing-run window, recording; a window of its own, shown and hidden
// as the real one is, so that what a run does with it while a notice is up
// can be seen. Mostrar records the step text it comes up with, if any.
class ProgresoGrabado : public QWidget, public componentes::Progreso {
public:
    bool booHabilitarCancelar() const override { return false; }
    void booHabilitarCancelar(bool) override {}
    std::int32_t lngIncremento() const override { return m_incremento; }
    void lngIncremento(std::int32_t p) override { m_incremento = p; }
    bool booCancelarPulsado() const override { return false; }
    void booCancelarPulsado(bool) override {}
    std::int32_t lngTotal() const override { return m_total; }
    void lngTotal(std::int32_t p) override { m_total = p; }
    void strTitulo(const std::string&) override {}
    void strProceso(const std::string&) override {}
    void strCancelar(const std::string&) override {}
    void strMensaje(const std::string& p) override { m_mensaje = p; }
    void Avanzar(std::string& p) override
    {
        m_mensaje = p;
        diarioEjecucion.push_back("progreso: Avanzar " + p);
    }
    void Descargar() override
    {
        diarioEjecucion.push_back("progreso: Descargar");
        hide();
    }
    void Incrementar(std::int32_t, std::string&) override {}
    void Clear() override {}
    void Mostrar() override
    {
        diarioEjecucion.push_back("progreso: Mostrar " + std::to_string(m_total) +
                                  (m_mensaje.empty() ? "" : " [" + m_mensaje + "]"));
        show();
    }

private:
    std::int32_t m_incremento = 0;
    std::int32_t m_total = 0;
    std::string m_mensaje;
};

// The print options dialog, closed with Cancel at once.
class OpcionesCanceladas : public componentes::OpcionesImpresion {
public:
    bool booAceptarPulsado() const override { return false; }
    void booAceptarPulsado(bool) override {}
    std::string strIdioma() const override { return "C"; }
    void strIdioma(const std::string&) override {}
    bool booImpresion() const override { return true; }
    void booImpresion(bool) override {}
    bool booHabilImpHojasInternas() const override { return false; }
    void booHabilImpHojasInternas(bool) override {}
    bool booHabilDeudaAplaza() const override { return false; }
    void booHabilDeudaAplaza(bool) override {}
    bool booHabilCompleSustit() const override { return false; }
    void booHabilCompleSustit(bool) override {}
    bool booAdministracion() const override { return false; }
    void booAdministracion(bool) override {}
    bool booHabilPrevisualizacion() const override { return false; }
    void booHabilPrevisualizacion(bool) override {}
    std::string strValorParametro(const std::string&) const override { return {}; }
    void strValorParametro(const std::string&, const std::string&) override {}
    void Mostrar() override { diarioEjecucion.push_back("opciones: canceladas"); }
};

// The bar window the error tree shows while it prunes its groups.
class AvanceGrabado : public componentes::Avance {
public:
    std::int32_t lngMinimo() const override { return 0; }
    void lngMinimo(std::int32_t) override {}
    std::int32_t lngMaximo() const override { return 0; }
    void lngMaximo(std::int32_t) override {}
    std::int32_t lngIncremento() const override { return 0; }
    void lngIncremento(std::int32_t) override {}
    bool booHabilitarCancelar() const override { return false; }
    void booHabilitarCancelar(bool) override {}
    bool booAutoReverse() const override { return false; }
    void booAutoReverse(bool) override {}
    bool booAutoIncremento() const override { return false; }
    void booAutoIncremento(bool) override {}
    double dblSegundos() const override { return 0; }
    void dblSegundos(double) override {}
    bool booCancelarPulsado() const override { return false; }
    void booCancelarPulsado(bool) override {}
    void strTitulo(const std::string&) override {}
    void strCancelar(const std::string&) override {}
    void strMensaje(const std::string&) override {}
    void Avanzar(std::string&) override {}
    void Incrementar(std::int32_t, std::string&) override {}
    void Descargar(bool&) override {}
    void Clear() override {}
    void Mostrar() override {}
};

// The real filing manager with the print module's start recorded (and
// answered as scripted) and its closing recorded.
class GestorGrabado : public gpre::clsGesPresentacion {
public:
    // Runs instead of starting the program; none: started really.
    inline static std::function<bool(const std::string&)> alLlamarModulo;
    inline static bool cancelarMensajePago = false;

    bool booLlamarModuloImpresion(const std::string& p_strComando) override
    {
        diarioEjecucion.push_back("modulo: " + p_strComando);
        return alLlamarModulo ? alLlamarModulo(p_strComando)
                              : gpre::clsGesPresentacion::booLlamarModuloImpresion(p_strComando);
    }
    void Cerrar() override
    {
        if (!m_cerrado)
            diarioEjecucion.push_back("gestor: Cerrar");
        m_cerrado = true;
        gpre::clsGesPresentacion::Cerrar();
    }
    bool booActivarFormularioSeleccion() override
    {
        diarioEjecucion.push_back("gestor: seleccion de nuevo");
        return false;
    }
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario) override
    {
        diarioEjecucion.push_back("gestor: domiciliaciones " + std::to_string(p_intDomi) + " cartas " +
                                  std::to_string(p_intCP) +
                                  (dynamic_cast<ProgresoGrabado*>(p_Formulario) ? ", ventana de la ejecucion" : ""));
        p_booCancelado = cancelarMensajePago;
    }

private:
    bool m_cerrado = false;
};

// How the pending members answer in a test.
struct GuionPresentacion {
    bool aceptarOpciones = true;
    std::int16_t copiasInteresado = 1;
    std::int16_t copiasAdministracion = 1;
    std::string deuda = "S";
    std::string aplaza = "N";
    // The internet file the options window hands back; none: the proposed.
    std::optional<std::string> ficheroInternet;
    std::string nombreInternet = "/tmp/ZEVINTERNET.ZIP";
    bool avisoBancario = true;
    bool cancelarAvisoBancario = false;
    std::string cuentaAviso;  // CODENT written by the bank-data notice
    bool finalizar = true;
    std::int16_t domiciliaciones = 0;
    std::int16_t cartasPago = 0;
};

// The presentation object with the steps the run takes from elsewhere
// scripted, and its own steps open to the tests.
class PresentacionGuionada : public PresentacionPrueba {
public:
    using ClsPresentacion::ActualizarFicheroParametros;
    using ClsPresentacion::booComprobarDuplicados;
    using ClsPresentacion::booPresentacionConjunta;
    using ClsPresentacion::booPresentacionIndividual;
    using ClsPresentacion::booRecuperarDeclaracion;
    using ClsPresentacion::booTratamientoComunErrores;

    GuionPresentacion guion;
    // The data-file step answers True without writing a line.
    bool sinRegistros = false;
    // The error file as the completion found it, and whether it was serious.
    std::string erroresLeidos;
    std::optional<bool> errorGrave;

protected:
    bool booCrearFichero(const kovel::CollectionPtr& p_colDatos, const std::string& p_strFichero,
                         const std::string& p_strTipo) override
    {
        return sinRegistros || PresentacionPrueba::booCrearFichero(p_colDatos, p_strFichero, p_strTipo);
    }
    bool booElegirParametrosImpresion(componentes::GesPresentacion*, const std::string& p_strTipo,
                                      std::string& p_strImpresora, std::string& p_strLugar, std::int32_t& p_lngDia,
                                      std::string& p_strMes, std::int32_t& p_lngAno, std::int16_t& p_intInt,
                                      std::int16_t& p_intAdm, std::string& p_strFicheroInternet,
                                      std::string& p_strDeuda, std::string& p_strAplaza, bool p_booHabilDeuda,
                                      bool& p_booPrev, bool p_booHabilPrev) override;
    std::string strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio, const std::string& p_strPeriodo,
                                                std::int32_t p_lngNumero, const std::string& p_strModelo,
                                                std::string& p_strNif) override;
    void CalcularFormaPago(std::int16_t& p_intDomi, std::int16_t& p_intCP, const kovel::CollectionPtr&) override;
    bool MostrarAvisoInternetDBancarios(componentes::GesPresentacion*, const kovel::CollectionPtr& p_colDatos,
                                        bool& p_booCancelado, bool& p_booModificado,
                                        componentes::Progreso*) override;
    bool booFinalizarImpresion(const std::string& p_strTipo, componentes::GesPresentacion*,
                               const std::string& p_strFicheroErrores, bool p_booConjunta,
                               const kovel::CollectionPtr&, bool& p_booRefrescar,
                               const std::string& p_strEntidad) override;
};

class ConEjecucion : public ConPresentacion {
protected:
    ConEjecucion();
    ~ConEjecucion() override;

    // ConPresentacion::limpia with a heading the taxpayer check finds in
    // the catalogue, recalculated as a container holds it.
    kovel::CollectionPtr correcta(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                  const char* desde, const char* hasta);
    void recalcular(const kovel::CollectionPtr& datos);
    // That return for the test's taxpayer, stored with the taxpayer's data,
    // and its row of the selection list.
    kovel::CollectionPtr guardada(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                  const char* desde, const char* hasta);
    void guardarConDeclarante(const kovel::CollectionPtr& datos);
    kovel::CollectionPtr fila(const kovel::CollectionPtr& datos, const std::string& tipoRdo = "S");
    kovel::CollectionPtr filas(std::initializer_list<kovel::CollectionPtr> lista);

    // The file kept beside the program after a run ("ZEVDAT.TXT"...), and
    // whether it exists.
    std::string guardado(const char* nombre) const;
    bool existe(const char* nombre) const;
    std::string leer(const std::string& ruta) const;
    // Files of the temporary folder whose name starts with "ZEV".
    std::vector<std::string> temporalesZev() const;
    // The groups the error tree window was shown with, "KEY|text|errors".
    std::vector<std::string> gruposMostrados() const;
    // The selection's manager, configured as the menu's command does.
    void configurar(GestorGrabado& gestor);
    // Steps of the recorded journal that start with the prefix.
    std::vector<std::string> pasos(const std::string& prefijo) const;

    PresentacionGuionada m_objeto;
    std::string m_instalacion, m_datos, m_temporal;
    std::string m_carpetaTrabajo;

private:
    kovel::testing::ScopedEnv m_envInstalacion, m_envDatos, m_envTemporal;
};

} // namespace pruebas_presentacion
