// What the filing tests share: the program's managers loaded from the
// generated read database (the declaration tests' set-up, with the data
// file's record formats), a private work database holding the test's
// taxpayer, a presentation object whose data-file operations the tests
// call, returns built in memory and the data file read back.
#pragma once

#include "declaraciones_prueba.h"

#include "main-program/filing/presentacion.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <string>
#include <vector>

namespace pruebas_presentacion {

// An amount from its text ("-12.5").
inline kovel::Value dinero(const char* texto)
{
    return kovel::Value(*kovel::Currency::parse(texto));
}

// The presentation object with the operations a filing run calls.
class PresentacionPrueba : public ClsPresentacion {
public:
    using ClsPresentacion::booCargarFacturas;
    using ClsPresentacion::booCargarMAC;
    using ClsPresentacion::booCargarPartidas;
    using ClsPresentacion::booCargarProrratas;
    using ClsPresentacion::booCrearFichero;
    using ClsPresentacion::booGenerarRegistrosEntidades;
    using ClsPresentacion::booGuardarRegistros;
    using ClsPresentacion::booHayErrorGrave;
    using ClsPresentacion::booRecuperarFacturas;
    using ClsPresentacion::booRecuperarPartidas;
    using ClsPresentacion::booRecuperarProrratas;
    using ClsPresentacion::strModeloEjecucion;
    using ClsPresentacion::strObtenerRegistroEntidad;
};

class ConPresentacion : public pruebas_declaraciones::ConDeclaraciones {
protected:
    ConPresentacion();
    ~ConPresentacion() override;

    // A new return of the model for the test's taxpayer, in memory, with
    // the run's model code set to it.
    kovel::CollectionPtr declaracion(const std::string& modelo, std::int32_t ejercicio = 2009,
                                     const std::string& periodo = "0");
    // A return both programs' checks accept: a taxpayer of the served
    // territory with an ordinary heading, the period's dates.
    kovel::CollectionPtr limpia(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                const char* desde, const char* hasta);
    // The return of a member of a group of entities (322, with a quota) or
    // of the group (353, with three entities, the dominant one first).
    void enGrupo(const kovel::CollectionPtr& datos, const std::string& modelo);
    void poner(const kovel::CollectionPtr& datos, const std::string& objeto, const std::string& propiedad,
               const kovel::Value& valor);
    // booCrearFichero of the return into the test's data file.
    bool escribir(const kovel::CollectionPtr& datos, const std::string& tipo = "P");

    // The data file's lines (Windows-1252 read back), without their CR LF;
    // fails the test when a line does not end in CR LF.
    std::vector<std::string> lineas() const;
    // The record type of each line ("R01", "P00IM"...).
    std::vector<std::string> tipos() const;
    // The lines of one record type.
    std::vector<std::string> deTipo(const std::string& tipo) const;
    // One field of a record, trimmed, by the shared record processor.
    static std::string campo(const std::string& registro, const std::string& nombre);

    PresentacionPrueba m_presentacion;
    std::string m_fichero;
};

} // namespace pruebas_presentacion
