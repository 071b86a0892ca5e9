// Fixtures of the backup tests: a work folder holding a copy of the empty
// work database, the backup manager set up as the main program sets it, the
// file windows answered by the test (the chosen file, or a cancel), the
// report answered by the test, and the boxes recorded.
#pragma once

#include "backup/gestor_copia_seguridad.h"
#include "backup/ventanas_copia.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace copia_prueba {

namespace fs = std::filesystem;

// The windows of the library, answered by the test for its length.
class VentanasRespondidas {
public:
    VentanasRespondidas() : m_antes(kovel::backup::Ventanas())
    {
        auto& v = kovel::backup::Ventanas();
        v.guardar = [this](const std::string&, const std::string&, const std::string& nombre) {
            nombrePropuesto = nombre;
            ++ventanasGuardar;
            return kovel::backup::EleccionFichero{fichero.has_value(), fichero.value_or("")};
        };
        v.elegir = [this](const std::string&, const std::string&, const std::vector<kovel::backup::ExtensionFichero>& e) {
            extensiones = e;
            return kovel::backup::EleccionFichero{fichero.has_value(), fichero.value_or("")};
        };
        v.informe = [this](const kovel::backup::DatosInforme& d) {
            ++informes;
            ultimoInforme = d;
            return aceptarInforme;
        };
        v.relojArena = nullptr;
    }
    ~VentanasRespondidas() { kovel::backup::Ventanas() = m_antes; }

    std::optional<std::string> fichero;   // nullopt: the window is cancelled
    bool aceptarInforme = true;
    int informes = 0;
    int ventanasGuardar = 0;
    std::string nombrePropuesto;
    kovel::backup::DatosInforme ultimoInforme;
    std::vector<kovel::backup::ExtensionFichero> extensiones;

private:
    kovel::backup::VentanasCopia m_antes;
};

struct CarpetaTrabajo {
    kovel::testing::ScratchFolder dir;
    std::string trabajo = dir / "trabajo";
    std::string bd = trabajo + "/DEDIVE09.MDB";

    CarpetaTrabajo()
    {
        fs::create_directories(trabajo);
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), bd);
        fs::permissions(bd, fs::perms::owner_read | fs::perms::owner_write);
    }

    // A manager as the main program sets it for a backup or a restore.
    void preparar(clsGestorCopiaSeguridad& g, bool conConsultas = false) const
    {
        g.strIdioma = "C";
        g.strClave = "IFE_KSD_2010";
        g.strModelo = "IVA";
        g.intEjercicio = 2010;
        g.strEjercicio = "2010";
        g.strCarpetaTrabajo = trabajo;
        g.strCarpetaSeleccionArchivos = trabajo;
        g.strBDLectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        if (conConsultas) g.colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")));
    }
};

// Every file under a folder with its bytes (links as their target text).
inline std::map<std::string, std::string> contenido(const std::string& carpeta)
{
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); it != fs::recursive_directory_iterator(); ++it) {
        const auto& p = it->path();
        if (fs::is_symlink(fs::symlink_status(p))) r[p.string()] = "->" + fs::read_symlink(p).string();
        else if (fs::is_regular_file(fs::symlink_status(p))) r[p.string()] = kovel::testing::readFile(p.string());
        else r[p.string()] = "<dir>";
    }
    return r;
}

} // namespace copia_prueba
