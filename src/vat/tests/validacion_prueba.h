// Test support of the screen validations: the engine set up as the main
// program sets it up, with the real object manager over the generated read
// database (or over a fixture database built from it and rows of a test's
// own), every code list loaded as the main program loads it at start-up,
// the real error manager
// and a fresh error list per test. Every message box a test does not expect
// fails it: a report that the error list would refuse shows one.
//
// Entries of the list are written "code OBJECT.FIELD" (with "/EXTRA" for an
// extra field), so tables of cases stay short.
#pragma once

#include "motor_prueba.h"

#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"

#include <memory>
#include <string>
#include <vector>

namespace validacion_prueba {

using kovel::Collection;
using kovel::CollectionPtr;
using motor_prueba::Casilla;
using motor_prueba::Casillas;

// The managers of a read database.
struct Base {
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<clsInterfazAlmacDAO36> lectura;
    std::shared_ptr<clsGestorMensajes> mensajes;
    std::shared_ptr<clsGestorErrores> errores;
    // The eight lists of booPasarObjetos, by their names.
    CollectionPtr listas;
};
// The generated KOVELR09.MDB, loaded once per test program.
const Base& baseGenerada();
// The generated database plus the rows of datos_actividad.sql: the model
// objects of 310 and 391 and a catalogue of headings of every kind.
const Base& baseActividad();
// baseActividad plus the rows of datos_simplificado.sql: headings that may
// repeat, a commission mark of 2 and a 391 first module of code 75.
const Base& baseSimplificado();
// The generated database plus, where it does not define them yet, the
// properties of DEC_391 that the invoice-book checks read (the no-activity
// mark and the quota and deduction amounts).
const Base& baseLibros391();

// A code-list entry as the main program builds it, keyed "K_" + code.
CollectionPtr entradaLista(const std::string& codigo, const std::string& desCas, const std::string& desEus);

// The engine set up on a base, a recorder of boxes and an error list.
class Validacion : public ::testing::Test {
protected:
    explicit Validacion(const Base& (*base)() = baseGenerada) : m_base(base) {}
    void SetUp() override;
    void TearDown() override;

    // A new return of the model with the objects of its definitions.
    CollectionPtr nueva(const std::string& modelo, const std::vector<std::string>& objetos = {});
    // The entries of the list, in recording order.
    std::vector<std::string> errores() const;
    // Whether the list holds an entry whose code is GRAVE.
    bool hayGrave() const;
    // The invariant of every screen validation: unless a failure was trapped
    // (a box was shown), the result is False exactly when a GRAVE entry was
    // recorded.
    void comprobarInvariante(bool resultado) const;
    // The boxes shown, as "title: text", and forgets them.
    std::vector<std::string> tomarCajas();
    // A new list in place of the test's list.
    void nuevaLista();

    const Base& base() const { return m_base(); }

    kovel::testing::RecordingMessageBoxes cajas;
    std::unique_ptr<clsGestorIVA> motor;
    std::shared_ptr<clsListaErrores> lista;

private:
    const Base& (*m_base)();
};

// A table case of a screen validation: boxes over a base return, and the
// result and entries expected.
struct CasoValidacion {
    const char* nombre;
    Casillas entrada;
    bool resultado;
    std::vector<std::string> errores;
};

} // namespace validacion_prueba
