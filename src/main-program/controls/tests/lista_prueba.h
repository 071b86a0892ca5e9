// What the window tests of the paged list share: a read database copy with
// the column definitions of a test list over PERSONAS, a work database copy
// seeded with taxpayers, the data folder in a scratch folder, a host window
// with dependent buttons, and waits that keep the event loop running.
#pragma once

#include "main-program/controls/ctrl_lista.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace kovel::lista::prueba {

inline const char* const kLista = "PRUEBA_PERSONAS";

// Four columns: NIF (the key), the full name, the town, and a hidden postcode.
inline const char* const kDefiniciones = R"(
INSERT INTO DefGListas VALUES ('PRUEBA_PERSONAS', 1, 'I', 9, 1500, 'NIF', 'TX', 'PERSONAS', 'X', 'NIF', 'IFZ');
INSERT INTO DefGListas VALUES ('PRUEBA_PERSONAS', 2, 'I', 40, 3300, 'NOMBRE', 'TX', 'PERSONAS', '', 'Nombre completo', 'Izen osoa');
INSERT INTO DefGListas VALUES ('PRUEBA_PERSONAS', 3, 'I', 30, 1800, 'MUN_DES', 'TX', 'PERSONAS', '', 'Municipio', 'Udalerria');
INSERT INTO DefGListas VALUES ('PRUEBA_PERSONAS', 4, 'C', 5, 0, 'COD_POS', 'TX', 'PERSONAS', '', 'Código postal', 'Posta kodea');
)";

// Twenty taxpayers "00000001A" ... "00000020A", whose names do not sort like
// their tax numbers.
inline const char* const kNombres[20] = {
    "Zubizarreta Arana, Miren", "Agirre Etxeberria, Jon", "López García, Ana", "Bengoetxea Uribe, Itziar",
    "Martínez Ruiz, Carlos", "Etxebarria Goikoetxea, Ane", "Fernández Soto, Lucía", "Gorostiaga Larrañaga, Iker",
    "Hernández Gil, Pablo", "Ibarra Mendizabal, Nerea", "Jiménez Vega, Sara", "Kortabarria Olabe, Unai",
    "Lasa Zabala, Maite", "Moreno Díaz, Javier", "Núñez Prieto, Elena", "Olaizola Bilbao, Gorka",
    "Pérez Castro, Marta", "Quintana Rey, Luis", "Ruiz de Azua, Amaia", "Sánchez Mora, Diego"};
inline const char* const kMunicipios[3] = {"Bilbao", "Getxo", "Barakaldo"};

std::string nif(int i);

class Entorno {
public:
    // `personas` taxpayers in the work database (at most 20 named ones; more
    // get numbered names).
    explicit Entorno(int personas = 20);

    testing::ScratchFolder dir;
    std::unique_ptr<testing::ScopedEnv> datos;
    std::shared_ptr<db::Database> lectura;
    std::shared_ptr<db::Database> trabajo;
    std::string ini;
};

// A host window with the dependent buttons "Cmd" 1 and 2 and the list.
struct Anfitrion {
    QWidget form;
    QPushButton* cmd1 = nullptr;
    QPushButton* cmd2 = nullptr;
    ctrlLista* lista = nullptr;
    int cambios = 0;   // ItemSelChange heard

    // Prepares the list as the host windows do, FilasPagina rows a page.
    Anfitrion(Entorno& e, int filasPagina, const std::string& idioma = "C");
};

// Lets the event loop run until the condition holds (at most five seconds).
bool esperar(const std::function<bool()>& condicion);
// Runs `accion` from the event loop once `listo` holds.
void cuando(std::function<bool()> listo, std::function<void()> accion, int intentos = 0);

} // namespace kovel::lista::prueba
