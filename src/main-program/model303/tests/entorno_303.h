// The model 303 screen tests' environment: the program's managers loaded
// once per process from the generated read database (objects, connections,
// messages, code lists, screens, errors and the VAT engine, as the start-up
// loads them; again when a whole-program test of the same executable has
// ended the program, which releases them), the screens registered with the
// opener, and per test a private copy of the empty work database holding
// one taxpayer. Helpers create a return, open one of its screens offscreen,
// type into a box and leave it, and read boxes and properties.
#pragma once

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace pruebas303 {

inline const char* kNif = "12345678Z";

class Entorno303 : public ::testing::Test {
protected:
    Entorno303();
    ~Entorno303() override;

    // A new return of the model, year and period, numbered, not yet saved.
    kovel::CollectionPtr nueva(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                               bool rdm = false);
    // The screen of the form on the return, shown (its set-up has run).
    std::unique_ptr<FrmPantallaModelo> abrir(const std::string& formulario, const kovel::CollectionPtr& datos,
                                             bool alta = true, const std::string& idioma = "C");

    // Types the text into the box bound to object.property and leaves it.
    void teclear(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad,
                 const std::string& texto);
    // The control bound to object.property on the open screen.
    QWidget* control(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad);
    std::string texto(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad);
    bool habilitada(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad);

    kovel::Currency importe(const kovel::CollectionPtr& datos, const std::string& objeto,
                            const std::string& propiedad);
    std::string valor(const kovel::CollectionPtr& datos, const std::string& objeto, const std::string& propiedad);
    void asignar(const kovel::CollectionPtr& datos, const std::string& objeto, const std::string& propiedad,
                 const kovel::Value& v);

    // The first column of the first row of a query on the work database.
    std::string consulta(const std::string& sql);
    // "title|text" of every box shown since the last clear.
    std::vector<std::string> cajas() const;

    std::shared_ptr<clsDeclaracion> m_decl;
    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::RecordingMessageBoxes m_cajas;
    std::string m_trabajo;
};

kovel::Currency importeDe(const char* texto);

// The screen rows' tests: the rows of a query on the read database (column
// name to text), a text quoted for SQL, and the number a screen shows beside
// each bound box ("OBJECT.PROPERTY" to the box-number label on the box's
// line, the nearest to its left), of the bound controls of those names when
// any are given.
using Fila = std::map<std::string, std::string>;
std::vector<Fila> filas(const std::string& sql);
std::string q(const std::string& s);
std::map<std::string, std::string> numerosMostrados(QWidget* f, const std::string& clave,
                                                    const std::vector<std::string>& controles = {});
// The rows of the screen key held to its open window in the language:
// every bound control and every captioned control exists, and every
// visible control of the names given that shows a text shows its caption
// row's (one row, both languages written) unless it is a bound value; the
// names in p_Rotulados carry a caption although they are bound.
void comprobarFilasDeVentana(QWidget* f, const std::string& clave, const std::string& idioma,
                             const std::vector<std::string>& conRotulo,
                             const std::vector<std::string>& rotulados = {});

} // namespace pruebas303
