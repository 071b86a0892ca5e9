// A container-document manager as the container tests and benchmarks set it
// up: the ZIP service and the built read database over a library folder.
// Header-only so the benchmarks use it without the tests' library.
#pragma once

#include "platform/testing/databases.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/servicio_zip.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace contenedor_prueba {

inline void gestorSobreBiblioteca(clsGesDocZEV& gestor, const std::string& biblioteca)
{
    gestor.objInterfaz = std::make_shared<clsServicioZip>();
    gestor.objDTB = kovel::testing::openBuilt("KOVELR09.MDB");
    gestor.strBiblioteca = biblioteca;
}

// A benchmark's manager: the temporary files, data folder and container key
// set for the whole process (a benchmark's set-up lives as long as it),
// the library under `carpeta` with the AB/R2 application folder made, and
// an FTP job that is never reached because every background is at hand.
inline void gestorDeMedida(clsGesDocZEV& gestor, const std::filesystem::path& carpeta)
{
    setenv("TMPDIR", carpeta.c_str(), 1);
    setenv("KOVEL_DATA_DIR", carpeta.c_str(), 1);
    setenv("KOVEL_ZEV_KEY", "PRUEBAZEVCLAVE12345678", 1);
    gestorSobreBiblioteca(gestor, (carpeta / "biblioteca").string());
    gestor.objFTP = std::make_shared<clsFTP>();
    gestor.objFTP->strURL = "127.0.0.1:1";
    std::filesystem::create_directories(gestor.strBiblioteca + "/AB/R2");
}

} // namespace contenedor_prueba
