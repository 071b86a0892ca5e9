// The model 303 screen tests' environment: the program's managers loaded
// once per process from the generated read database (objects, connections,
// messages, code lists, screens, errors and the VAT engine, as the start-up
// loads them), the screens registered with the opener, and per test a
// private copy of the empty work database holding one taxpayer. Helpers
// create a return, open one of its screens offscreen, type into a box and
// leave it, and read boxes and properties.
#pragma once

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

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

} // namespace pruebas303
