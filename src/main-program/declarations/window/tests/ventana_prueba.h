// Shared set-up of the container and screen tests: the program's managers
// loaded once per process from a read database generated from the reference
// sources plus the test screens' rows (objects, connections, messages, error
// manager, screen manager, code lists and the VAT engine, as the start-up
// loads them); per test a private copy of the empty work database holding
// one taxpayer, the test screens registered, boxes recorded. Helpers store a
// return through the declaration record and load it as the declaration
// list hands it to its container, and answer modal screens one by one.
#pragma once

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/startup/kovel_main.h"

#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ctlTextBox;

namespace pruebas_ventana {

inline const char* kNif = "12345678Z";

// A model screen on the frame with three boxes txt(1..3), two header
// labels, the five buttons; it counts its screen-to-data transfers.
class PantallaPrueba : public FrmPantallaModelo {
public:
    PantallaPrueba(const std::string& formulario, bool dosModelos);
    void PAN_MEM() override;
    ctlTextBox* caja(int indice) const;
    int intTransferencias = 0;

protected:
    // A screen serving models 303 and 390 takes its 390 key and object.
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    void PrepararCasillas() override;

private:
    bool m_booDosModelos;
};

class ConVentanas : public ::testing::Test {
protected:
    ConVentanas();
    ~ConVentanas() override;

    // Stores a new return of the model, year and period with the values
    // given ("OBJ.PROP" -> text of an amount or a text), as the record saves
    // it, and loads it back as the declaration list gives it to a container.
    kovel::CollectionPtr stored(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                const std::vector<std::pair<std::string, std::string>>& valores = {},
                                const std::vector<std::pair<std::string, std::string>>& declarante = {});
    // Runs SQL on the work database.
    void ejecutar(const std::string& sql);
    std::string valor(const std::string& sql);

    // The titles and texts of the boxes shown, "title|text".
    std::vector<std::string> cajas() const;

    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::RecordingMessageBoxes m_cajas;
    std::string m_trabajo;
};

// Answers the model screens that open modally, one action per screen in
// order; a screen beyond the actions is cancelled. The names of the screens
// shown, in order, are kept.
class Respuestas {
public:
    explicit Respuestas(std::vector<std::function<void(PantallaPrueba&)>> acciones);
    ~Respuestas();
    std::vector<std::string> vistas;

private:
    void Mirar();
    std::deque<std::function<void(PantallaPrueba&)>> m_acciones;
    QTimer m_reloj;
};

// Types the text into the box and leaves it with Enter.
void Teclear(ctlTextBox* caja, const QString& texto);

// A label's text and whether it would show.
std::string Texto(QWidget* ventana, const char* nombre, long indice);
bool Visible(QWidget* ventana, const char* nombre, long indice);

} // namespace pruebas_ventana
