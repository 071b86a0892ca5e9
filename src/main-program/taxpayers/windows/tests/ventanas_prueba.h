// What the window tests of the taxpayer register share: a real start-up of
// the program in a scratch data folder (the start-up notice answered), the
// main window's taxpayer commands registered, taxpayers written into the work
// database, the taxpayer list opened through the main window, and modal
// windows driven from the event loop.
#pragma once

#include "main-program/taxpayers/windows/f_declarante_lista.h"

#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class Mdi;
class QWidget;

namespace pruebas_ventanas {

// A key pressed and let go on `w` as the keyboard sends it, with its text.
void enviarTecla(QWidget* w, int clave, Qt::KeyboardModifiers modificadores, const QString& texto);

class ConPrograma : public ::testing::Test {
protected:
    ConPrograma();
    ~ConPrograma() override;

    // Runs the start-up; false when it failed.
    bool arrancar();
    void ejecutar(const std::string& sql);
    std::string valor(const std::string& sql);
    // Opens the taxpayer list as the main window's "Abrir" does.
    F_DECLARANTE_LISTA* abrirLista(const std::string& idioma = "C");
    // Runs `accion` on the modal window of class T once it shows.
    template <class T>
    void cuandoModal(std::function<void(T*)> accion)
    {
        m_pendiente = [accion](QWidget* w) {
            if (auto* t = qobject_cast<T*>(w)) {
                accion(t);
                return true;
            }
            return false;
        };
    }
    bool esperar(const std::function<bool()>& hecho);

    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::ScopedEnv m_datos;
    kovel::testing::ScopedEnv m_programa;
    kovel::testing::RecordingMessageBoxes m_cajas;
    QTimer m_vigia;
    std::function<bool(QWidget*)> m_pendiente;
    Mdi* m_mdi = nullptr;
    bool m_escudos = false;
};

// The first texts of the list's rows, column by column ("NIF|NOMBRE|...").
std::vector<std::string> filas(F_DECLARANTE_LISTA* lista);

} // namespace pruebas_ventanas
