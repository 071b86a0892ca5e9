// Recording stand-ins of the components, the network access and the main
// window that the command drivers talk to. Every call goes into one journal
// (`diario`), with the state of the work database connection where the
// order of the two matters, so that a test reads the whole conversation of
// a command in order. Answers are scripted per test; a step told to throw
// throws a run-time error as a failing component would.
#pragma once

#include "main-program/commands/documentos_anexos.h"
#include "main-program/commands/gestor_actualizaciones.h"
#include "main-program/commands/gestor_copia_seguridad.h"
#include "main-program/commands/gestor_parametros.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/commands/proc_dec.h"
#include "main-program/commands/ventana_principal.h"
#include "main-program/taxpayers/red_declarantes.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "platform/database.h"
#include "platform/runtime_error.h"

#include <functional>
#include <string>
#include <vector>

namespace falsos {

inline std::vector<std::string> diario;
inline void anotar(const std::string& s) { diario.push_back(s); }

// "abierta" or "cerrada": the work database connection right now.
inline std::string bd()
{
    return KOVEL_MAIN::objBDEscritura && KOVEL_MAIN::objBDEscritura->Dtb ? "abierta" : "cerrada";
}

[[noreturn]] inline void fallar() { throw kovel::RuntimeError(5, "Invalid procedure call or argument"); }

// How a scripted operation ends.
enum class Fin { Hecho, Cancelado, Fallido, Error };

struct Guion {
    bool concedeExclusivo = true;
    bool agregarFichero = true;
    Fin salvar = Fin::Hecho;
    Fin restaurar = Fin::Hecho;
    bool cargarConfiguracion = true;
    bool terminar = false;
    bool lanzarCopia = false;
    bool ventanaFallaAlDeshabilitar = false;
    std::function<void()> alMostrarIntercambio;
    std::function<void()> alRestaurar;   // the boxes the manager shows on its way
};
inline Guion guion;

class Red : public red_declarantes::Red {
public:
    bool booBloquear(const std::string&, const std::string&) override { return true; }
    void Desbloquear(const std::string&, const std::string&) override {}
    bool booConectarAccesoExclusivo() override
    {
        anotar("red: exclusivo " + std::string(guion.concedeExclusivo ? "concedido" : "negado"));
        exclusivo = guion.concedeExclusivo;
        return exclusivo;
    }
    bool booConectarAccesoCompartido() override
    {
        anotar("red: compartido");
        exclusivo = false;
        return true;
    }
    bool exclusivo = false;
};

class Ventana : public comandos::VentanaPrincipal {
public:
    std::string idioma = "C";
    bool habilitada = true;
    std::string strIdioma() const override { return idioma; }
    std::string strTitulo() const override { return "Título de la ventana"; }
    void Habilitar(bool p_boo) override
    {
        anotar(p_boo ? "ventana: habilitada" : "ventana: deshabilitada");
        if (!p_boo && guion.ventanaFallaAlDeshabilitar) fallar();
        habilitada = p_boo;
    }
    void Enfocar() override { anotar("ventana: enfocada"); }
    void Descargar() override { anotar("ventana: descargar"); }
    void RefrescarListas() override { anotar("ventana: listas refrescadas"); }
};

class Copia : public componentes::GestorCopiaSeguridad {
public:
    ~Copia() override { anotar("copia: liberada"); }
    void strIdioma(const std::string& s) override { anotar("copia: strIdioma=" + s); }
    void strClave(const std::string& s) override { anotar("copia: strClave=" + s); }
    void strModelo(const std::string& s) override { anotar("copia: strModelo=" + s); }
    void intEjercicio(std::int16_t i) override { anotar("copia: intEjercicio=" + std::to_string(i)); }
    void strEjercicio(const std::string& s) override { anotar("copia: strEjercicio=" + s); }
    void strCarpetaTrabajo(const std::string& s) override { anotar("copia: strCarpetaTrabajo=" + s); }
    // Noted only when set, as a local installation never has it.
    void booCarpetaCompartida(bool b) override
    {
        if (b) anotar("copia: booCarpetaCompartida");
    }
    void strCarpetaSeleccionArchivos(const std::string& s) override
    {
        anotar("copia: strCarpetaSeleccionArchivos=" + s);
    }
    void strBDLectura(const std::string& s) override { anotar("copia: strBDLectura=" + s); }
    void strBDPlantilla(const std::string& s) override { anotar("copia: strBDPlantilla=" + s); }
    void strFIni(const std::string& s) override { anotar("copia: strFIni=" + s); }
    kovel::CollectionPtr colConsultas() override { return consultas; }
    void objConversorBD(std::shared_ptr<ClsConversionBD> c) override
    {
        anotar(std::string("copia: objConversorBD=") + (c && c == KOVEL_MAIN::objConversionBD ? "el del programa" : "otro"));
    }
    bool booAgregarFichero(const std::string& sub, const std::string& f) override
    {
        anotar("copia: booAgregarFichero(" + sub + "," + f + ")");
        return guion.agregarFichero;
    }
    bool booSalvar(std::string& f, bool& cancelado) override
    {
        anotar("copia: booSalvar, bd " + bd());
        return terminar(guion.salvar, cancelado, [&] { f = "/copias/Copia Seguridad IVA 2010.ZIP"; });
    }
    bool booRestaurar(bool& cancelado, bool conversor) override
    {
        std::string consultasTexto;
        for (const auto& e : *consultas) consultasTexto += e.value.toText() + ";";
        anotar("copia: booRestaurar(" + std::string(conversor ? "conversor" : "sin conversor") + "), bd " + bd() +
               ", consultas " + consultasTexto);
        if (guion.alRestaurar) guion.alRestaurar();
        return terminar(guion.restaurar, cancelado, [] {});
    }

    kovel::CollectionPtr consultas = kovel::Collection::create();

private:
    static bool terminar(Fin fin, bool& cancelado, const std::function<void()>& hecho)
    {
        cancelado = fin == Fin::Cancelado;
        if (fin == Fin::Error) fallar();
        if (fin == Fin::Hecho) hecho();
        // As the real manager: a cancel by the user is no failure.
        return fin == Fin::Hecho || fin == Fin::Cancelado;
    }
};

class Intercambio : public componentes::ProcDec {
public:
    ~Intercambio() override { anotar("intercambio: liberado"); }
    void IniciarModoExportacion(const std::string& idioma, std::shared_ptr<kovel::db::Database> lectura,
                                std::shared_ptr<kovel::db::Database> escritura) override
    {
        anotar("intercambio: exportacion " + idioma + (lectura && lectura == KOVEL_MAIN::objBDLectura->Dtb ? " lectura" : " ?") +
               (escritura && escritura == KOVEL_MAIN::objBDEscritura->Dtb ? " escritura" : " ?"));
    }
    void IniciarModoImportacion(const std::string& idioma, std::shared_ptr<kovel::db::Database> lectura,
                                const std::string& fichero) override
    {
        anotar("intercambio: importacion " + idioma + (lectura && lectura == KOVEL_MAIN::objBDLectura->Dtb ? " lectura " : " ? ") +
               fichero + ", bd " + bd());
    }
    void MostrarModal() override
    {
        anotar("intercambio: mostrar, bd " + bd());
        if (guion.alMostrarIntercambio) guion.alMostrarIntercambio();
    }
};

class Presentacion : public componentes::Presentacion {
public:
    ~Presentacion() override { anotar("presentacion: liberada"); }
    void strIdioma(const std::string& s) override { anotar("presentacion: strIdioma=" + s); }
    bool booValidarSeleccion(const kovel::CollectionPtr&, const std::string&, const kovel::CollectionPtr&, bool) override
    {
        return false;
    }
    bool booRealizarPresentacion(const kovel::CollectionPtr&, const std::string&, bool&,
                                 componentes::GesPresentacion*) override
    {
        return false;
    }
    bool booModificarFormaPago(componentes::GesPresentacion*, kovel::CollectionPtr&) override { return false; }
};

// The filing manager as the command drives it: what the command sets and
// calls is journaled; the rest of the interface answers neutrally.
class GesPresentacion : public componentes::GesPresentacion {
public:
    ~GesPresentacion() override { anotar("filing: liberado"); }
    std::string strNombre() const override { return "PRESENTACION"; }
    void strNombre(const std::string&) override {}
    std::string strIdioma() const override { return {}; }
    void strIdioma(const std::string& s) override { anotar("filing: strIdioma=" + s); }
    std::string strCaption() const override { return {}; }
    void strCaption(const std::string& s) override { anotar("filing: strCaption=" + s); }
    std::string strBD() const override { return {}; }
    void strBD(const std::string& s) override { anotar("filing: strBD=" + s); }
    std::shared_ptr<kovel::db::Database> dtbW() const override { return nullptr; }
    void dtbW(std::shared_ptr<kovel::db::Database>) override {}
    std::string strConsulta() const override { return {}; }
    void strConsulta(const std::string& s) override { anotar("filing: strConsulta=" + s); }
    bool booExclusivo() const override { return false; }
    void booExclusivo(bool b) override { anotar(std::string("filing: booExclusivo=") + (b ? "True" : "False")); }
    std::string strFicConfiguracion() const override { return {}; }
    void strFicConfiguracion(const std::string& s) override { anotar("filing: strFicConfiguracion=" + s); }
    std::shared_ptr<componentes::Presentacion> objPresentacion() const override { return nullptr; }
    void objPresentacion(std::shared_ptr<componentes::Presentacion> p) override
    {
        anotar(std::string("filing: objPresentacion=") + (p ? "dada" : "ninguna"));
    }
    bool booHabilitarFormaPago() const override { return false; }
    void booHabilitarFormaPago(bool) override {}
    bool booHabilitarInternet() const override { return true; }
    void booHabilitarInternet(bool) override {}
    std::shared_ptr<componentes::GrabDatosBanco> objGrabDatosBanco() const override { return nullptr; }
    void objGrabDatosBanco(std::shared_ptr<componentes::GrabDatosBanco>) override {}
    std::string strModelo() const override { return {}; }
    void strModelo(const std::string&) override {}
    kovel::CollectionPtr colCampos() const override { return nullptr; }
    kovel::CollectionPtr colCombos() const override { return nullptr; }
    kovel::CollectionPtr colDeclaraciones() const override { return nullptr; }
    kovel::CollectionPtr colOrden() const override { return nullptr; }
    componentes::OpcionesImpresion* frmImpresora() const override { return nullptr; }
    componentes::Avance* frmAvance() const override { return nullptr; }
    void frmAvance(std::shared_ptr<componentes::Avance>) override {}
    gpre::F_SELECCION* frmSeleccion() const override { return nullptr; }
    componentes::AvisoFormaPago* frmAvisoCartaPago() const override { return nullptr; }
    componentes::CambiarFormaPago* frmCambiarFP() const override { return nullptr; }
    componentes::Progreso* frmProgreso() const override { return nullptr; }
    clsGesMSG* objGestorMensajes() const override { return nullptr; }
    componentes::ArbolErrores* objArbolErrores() const override { return nullptr; }
    std::string strSQL_SELECT() override { return {}; }
    void CargarConfiguracionPersonal() override {}
    void GuardarConfiguracionPersonal() override {}
    bool booCargarDeclaraciones() override { return false; }
    std::string strListaOrdenacion() override { return {}; }
    bool booComprobarCampoComun(const std::string&, const kovel::CollectionPtr&) override { return false; }
    void MostrarFormularioAvance() override {}
    void MostrarFormularioImpresion() override {}
    void MostrarFormularioAvisoCartaPago(QWidget*) override {}
    void MostrarFormularioCambiarFP() override {}
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t, std::int16_t, bool&, QWidget*) override {}
    void MostrarMensajeSinOpcionCambioFP(const std::string&) override {}
    bool booLlamarModuloImpresion(const std::string&) override { return false; }
    void booMostrarFichero(const std::string&) override {}
    bool booActivarFormularioSeleccion() override { return false; }
    std::string strNombreFicheroInternet(std::int16_t, const std::string&, std::int16_t, std::int32_t,
                                         const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    void ActivarFormularioSeleccion() override {}
    bool booMostrarConexionZerbinet() override { return false; }
    void MostrarFormularioProgreso() override {}
    void ImprimirLista() override {}
    bool booCargarConfiguracion(const std::string& s) override
    {
        anotar("filing: booCargarConfiguracion(" + s + ")");
        return guion.cargarConfiguracion;
    }
    bool booMostrarPantallaSeleccion() override
    {
        anotar("filing: seleccion, bd " + bd());
        return true;
    }
    void Cerrar() override { anotar("filing: Cerrar"); }
};

class Actualiz : public componentes::GesActualiz {
public:
    ~Actualiz() override { anotar("actualiz: liberado"); }
    void GestionarActualizaciones(bool pruebas, const std::string& idioma, const std::string& ini, std::int32_t ma,
                                  std::int32_t mi, std::int32_t re, const std::string& carpeta, bool& terminar,
                                  bool& copia) override
    {
        anotar("actualiz: Gestionar(" + std::string(pruebas ? "True" : "False") + "," + idioma + "," + ini + "," +
               std::to_string(ma) + "." + std::to_string(mi) + "." + std::to_string(re) + "," + carpeta + ")");
        terminar = guion.terminar;
        copia = guion.lanzarCopia;
    }
    void booCarpetaCompartida(bool b) override
    {
        if (b) anotar("actualiz: booCarpetaCompartida");
    }
};

class ParamApp : public componentes::GesParamApp {
public:
    ~ParamApp() override { anotar("param: liberado"); }
    void Gestionar(const std::string& idioma, const std::string& ini, const std::string& bdw, const std::string& bdn,
                   const std::string& exe, std::int32_t ma, std::int32_t mi, std::int32_t re, bool& csa) override
    {
        anotar("param: Gestionar(" + idioma + "," + ini + "," + bdw + "," + bdn + "," + exe + "," + std::to_string(ma) +
               "." + std::to_string(mi) + "." + std::to_string(re) + "," + (csa ? "True" : "False") + ")");
    }
};

// The three document classes, recording under their own name.
template <class Base>
class Documento : public Base {
public:
    explicit Documento(std::string nombre) : m_nombre(std::move(nombre)) {}
    ~Documento() override { anotar(m_nombre + ": liberado"); }
    void AsignarNIF(bool r, const std::string& s) override
    {
        anotar(m_nombre + ": AsignarNIF(" + (r ? "True," : "False,") + s + ")");
    }
    void AsignarNombre(bool r, const std::string& s) override
    {
        anotar(m_nombre + ": AsignarNombre(" + (r ? "True," : "False,") + s + ")");
    }
    void booVariosModelos(bool b) override { anotar(m_nombre + ": booVariosModelos=" + (b ? "True" : "False")); }
    void strBDProgramaAyuda(const std::string& s) override { anotar(m_nombre + ": strBDProgramaAyuda=" + s); }

protected:
    void mostrar(const std::string& op, const std::string& idioma, const std::string& modelo, bool pruebas)
    {
        anotar(m_nombre + ": " + op + "(" + idioma + "," + modelo + "," + (pruebas ? "True" : "False") + ")");
    }
    std::string m_nombre;
};

class Rectificacion : public Documento<componentes::Rectificacion> {
public:
    Rectificacion() : Documento("rectificacion") {}
    void MostrarRectificacion(const std::string& i, const std::string& m, bool p) override
    {
        mostrar("MostrarRectificacion", i, m, p);
    }
};
class Requerimiento : public Documento<componentes::Requerimiento> {
public:
    Requerimiento() : Documento("requerimiento") {}
    void MostrarRequerimiento(const std::string& i, const std::string& m, bool p) override
    {
        mostrar("MostrarRequerimiento", i, m, p);
    }
};
class Recurso : public Documento<componentes::Recurso> {
public:
    Recurso() : Documento("recurso") {}
    void MostrarRecurso(const std::string& i, const std::string& m, bool p) override { mostrar("MostrarRecurso", i, m, p); }
};

// Registers every stand-in.
inline void RegistrarTodos()
{
    componentes::RegistrarGestorCopiaSeguridad([] { anotar("copia: creada"); return std::make_unique<Copia>(); });
    componentes::RegistrarProcDec([] { anotar("intercambio: creado"); return std::make_unique<Intercambio>(); });
    componentes::RegistrarGesPresentacion([] { anotar("filing: creado"); return std::make_unique<GesPresentacion>(); });
    componentes::RegistrarPresentacion([] { anotar("presentacion: creada"); return std::make_unique<Presentacion>(); });
    componentes::RegistrarGesActualiz([] { anotar("actualiz: creado"); return std::make_unique<Actualiz>(); });
    componentes::RegistrarGesParamApp([] { anotar("param: creado"); return std::make_unique<ParamApp>(); });
    componentes::RegistrarRectificacion([] { return std::make_unique<Rectificacion>(); });
    componentes::RegistrarRequerimiento([] { return std::make_unique<Requerimiento>(); });
    componentes::RegistrarRecurso([] { return std::make_unique<Recurso>(); });
}

} // namespace falsos
