// Support of the document container tests: a manager as a host sets it up
// (the "ZIP" service, the generated read database's layouts, a library in a
// scratch folder, the test key of the mark, the private temporary folder and
// the data folder inside the scratch folder, the trace on), documents made
// of page-record lines, IMP containers written line by line with ZEG_FOR_FIC
// and sealed, and document files packed and opened without the manager.
#pragma once

#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace contenedor_prueba {

inline constexpr const char* kClavePrueba = "PRUEBAZEVCLAVE12345678";

// A page-record line: the type and the values of its record's properties
// (every other property empty), in the engine's own writing.
std::string lineaDOC(const std::string& codigo, const std::string& version);
std::string lineaPAG(const std::string& codigo, const std::string& preimpreso);
std::string lineaCAM(const std::string& px, const std::string& py, const std::string& valor);

// One header line of the shipped layout (records DEF, CF1, CF2, CAW, VR:).
std::string lineaIMP(const std::string& registro, const std::map<std::string, std::string>& valores);
// The container: header lines (CR LF each), then the bytes, sealed with
// the default key when asked.
std::string contenedorIMP(const std::vector<std::string>& cabecera, const std::string& datos, bool sellar = true);

// The bytes into a document file: base64 in the own alphabet with line
// breaks, packed as the one member of an archive.
void empaquetarZEV(const std::string& bytes, const std::string& zev);
// The document file opened by the independent script: its one member
// decoded; nothing when the script refuses it.
std::optional<std::string> abrirZEVSinPrograma(const std::string& zev);
// The definition files and backgrounds of application AB, version R2, form
// M303 (pages P1 and P2; fields NIF and NOMBRE), as a server holds them.
extern const std::vector<std::pair<std::string, std::string>> kDefinicionesRIM;
// The version's library file: every member base64 in the own alphabet,
// packed into the archive `zel` (members written under `trabajo`).
void empaquetarBiblioteca(const std::vector<std::pair<std::string, std::string>>& miembros,
                          const std::string& trabajo, const std::string& zel);

// The lines of a trace file (<data folder>/<nombre>.LOG) decoded.
std::string trazaGuardada(const std::string& nombre);

class EntornoZEV : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A document of the given lines (variables first).
    std::shared_ptr<clsDocZEV> documento(const std::vector<std::string>& lineas,
                                         const std::vector<std::pair<std::string, std::string>>& variables = {});
    // The usual one: AB / R2, pages P1 (twice the same background) and P2.
    std::shared_ptr<clsDocZEV> documentoHabitual(const std::vector<std::pair<std::string, std::string>>& variables = {});
    // Writes a background of the library, library / AB / R2 / name.
    std::string fondo(const std::string& nombre, const std::string& bytes);
    // Files left in the private temporary folder.
    std::vector<std::string> temporales() const;
    // Every file under a folder (relative paths, sorted).
    static std::vector<std::string> ficheros(const std::string& carpeta);

    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string biblioteca;
    std::string tmp;
    clsGesDocZEV gestor;

private:
    std::vector<std::unique_ptr<kovel::testing::ScopedEnv>> m_entorno;
};

} // namespace contenedor_prueba
