// A whole print-module run in the test process: a read database generated
// from the reference sources (with a record type of the tests' own),
// an install and a data folder of their own, a parameter file and a data
// file, model classes and chain steps that follow a script and record what
// the core asked of them, and the error file read back.
#pragma once

#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/progreso.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tormik::pruebas {

// One line of the error file, by field.
struct LineaError {
    long correlativo = 0;
    std::string referencia, codigo, tipo, descripcion;
};

class DeclaracionGuionizada;

// What the steps and the model objects were asked, as "name:declaration".
struct Guion {
    std::vector<std::string> llamadas;
    std::set<std::string> fallan;      // steps or model operations that answer False
    std::set<std::string> noPlugados;  // steps left empty
    // Called inside every step, with the step's name (tests act through it).
    std::function<void(const std::string&, clsQORIKA&)> alPaso;
    bool booColectivaVista = false;
    // Called inside the model's booValidar (tests enter findings through it).
    std::function<void(DeclaracionGuionizada&, kovel::CollectionPtr&, std::int32_t)> alValidar;
    // The print file the printing step hands back.
    std::string ficheroImpresion;
    // How many temporary print copies the internet sheet was handed.
    int temporalesVistos = -1;
    // The records of each declaration as the first step saw them.
    std::vector<std::vector<std::string>> registros;
};

// A model object that follows the script.
class DeclaracionGuionizada : public clsDeclaracionModelo {
public:
    DeclaracionGuionizada(std::shared_ptr<Guion> p_guion, std::string p_modelo)
        : m_guion(std::move(p_guion)), m_modelo(std::move(p_modelo)) {}
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& e, std::shared_ptr<gmi::clsGestorMensajes>& m,
                     std::shared_ptr<gmi::clsGestorParametros>& p, std::shared_ptr<clsgestorObjetos>& o) override;
    bool booNuevo(kovel::CollectionPtr& p_colValores) override;
    void lngNumeroDeclaracionProceso(std::int32_t p_lngNumero) override { m_numero = p_lngNumero; }
    bool booValidar(kovel::CollectionPtr& v, kovel::CollectionPtr& e, bool& n) override;
    bool booObtenerMAC_FIC(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booFormaPagoResultadoXML(kovel::CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&,
                                  std::string&, std::string&, std::string&) override
    {
        return true;
    }
    void DebugValores(const std::string&, kovel::CollectionPtr&) override {}

    std::shared_ptr<gmi::ClsGestorErrores> errores;
    std::shared_ptr<gmi::clsGestorMensajes> mensajes;

private:
    std::shared_ptr<clsgestorObjetos> m_objetos;
    bool paso(const std::string& p_strNombre);
    std::shared_ptr<Guion> m_guion;
    std::string m_modelo;
    std::int32_t m_numero = 0;
};

// Registers the scripted model classes and plugs every step in.
void InstalarGuion(const std::shared_ptr<Guion>& p_guion);

class EntornoEjecucion {
public:
    EntornoEjecucion();
    ~EntornoEjecucion();

    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::shared_ptr<Guion> guion = std::make_shared<Guion>();

    // Parameter-file entries of section "Parametros" (key -> value).
    std::map<std::string, std::string> parametros;
    std::string rutaParametros, rutaDatos, rutaErrores, rutaBD;

    // Data-file records in the shipped layouts, and a line of the tests' own
    // type "ZZZ".
    static std::string R01(const std::string& modelo, const std::string& ejercicio, const std::string& periodo);
    static std::string R04(const std::string& referencia);
    static std::string Linea(const std::string& dato);
    // Writes the data file: the lines joined by CR LF (Windows-1252, or CP850
    // with p_oem).
    void EscribirDatos(const std::vector<std::string>& p_lineas, const std::string& p_fin = "\r\n",
                       bool p_oem = false);
    void EscribirParametros();

    // Principal::Main with the parameter file (or the arguments given).
    int Ejecutar();
    int Ejecutar(const std::vector<std::string>& p_argumentos);

    std::vector<LineaError> Errores() const;
    // Each entry: its first record, with the continuations' pieces of the
    // description appended.
    std::vector<LineaError> Entradas() const;
    // The codes of the error file's first records ("094", "098", ...).
    std::vector<std::string> Codigos() const;
    // What the main program's check answers: some line has TIPO_ERROR "GRV".
    bool HayErrorGrave() const;
    std::string Copia(const std::string& p_strNombre) const;
    // The files left in the private temporary folder.
    std::vector<std::string> Temporales() const;

private:
    struct Entorno;
    std::unique_ptr<Entorno> m_entorno;
};

// The generated read database every run copies (built once per process).
const std::string& PlantillaBDLectura();

} // namespace tormik::pruebas
