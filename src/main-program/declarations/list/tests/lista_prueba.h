// The declaration-list tests' set-up: the real start-up (read database
// from the build, a private data folder), the main window with the
// taxpayer and declaration windows registered, a taxpayer of our own, and a
// script of steps that answers the modal dialogs and the containers as a
// user would, one step per window that comes up.
#pragma once

#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class Mdi;
class F_DECLARACION_LISTA;

namespace pruebas_lista {

inline const char* kNif = "12345678Z";

// Lets the event loop run until `hecho` holds or five seconds pass.
bool esperar(const std::function<bool()>& hecho);

class ConPrograma : public ::testing::Test {
protected:
    ConPrograma();
    ~ConPrograma() override;

    // Runs the start-up; false when it failed.
    bool arrancar();
    // A taxpayer in the work database: general regime, no monthly refunds.
    void declarante(const std::string& nif, const std::string& nombre, const std::string& marcas = "RES");
    // The declaration list opened for the taxpayer directly (as the taxpayer
    // list does).
    F_DECLARACION_LISTA* abrirLista(const std::string& nif = kNif, const std::string& idioma = "C");

    void ejecutar(const std::string& sql);
    std::string valor(const std::string& sql);

    // A step of the script: runs when `ventana` finds its window (a modal
    // dialog, a container...), taken off the script before it runs so that
    // a step that opens a further window lets the next step answer it.
    struct Paso {
        std::string nombre;
        std::function<QWidget*()> ventana;
        std::function<void(QWidget*)> accion;
    };
    void paso(const std::string& nombre, std::function<QWidget*()> ventana, std::function<void(QWidget*)> accion);
    // The modal dialog of that class now on top, if any.
    template <typename T>
    static std::function<QWidget*()> modal()
    {
        return [] { return static_cast<QWidget*>(qobject_cast<T*>(QApplication::activeModalWidget())); };
    }
    // The open container, once its load has run.
    static std::function<QWidget*()> contenedor();
    // True when every step has run.
    bool guionTerminado() const { return m_guion.empty(); }
    std::vector<std::string> pendientes() const;

    std::vector<std::string> cajas() const;

    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::RecordingMessageBoxes m_cajas;

private:
    std::vector<std::pair<std::string, std::string>> m_entorno;
    std::deque<Paso> m_guion;
    QTimer m_vigia;
};

} // namespace pruebas_lista
