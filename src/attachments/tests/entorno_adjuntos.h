// A private install folder holding the built ZE09.MDB and its page
// backgrounds folder, a private data folder for the user's copy, the
// build's read database, recorded message boxes, and the library released
// after each test.
#pragma once

#include "attachments/documento.h"
#include "attachments/principal.h"

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace adjuntos::pruebas {

class EntornoAdjuntos : public ::testing::Test {
protected:
    EntornoAdjuntos();
    ~EntornoAdjuntos() override;

    // Starts the library for the document (read database of the build
    // unless the document names another).
    bool arrancar(clsDocumento& p_doc, const std::string& p_strIdioma = "C");
    // The user's copy, opened for a test's own reads and writes.
    std::shared_ptr<kovel::db::Database> bdUsuario();
    // The document object of a collection filled by booNuevo/booBAS_MEM.
    kovel::CollectionPtr objeto(const kovel::CollectionPtr& p_colDatos, const clsDocumento& p_doc);
    std::string valor(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj, const std::string& p_strProp);
    void asignar(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj, const std::string& p_strProp,
                 const kovel::Value& p_valor);
    // A document object filled with the given properties.
    kovel::CollectionPtr nuevo(clsDocumento& p_doc,
                               std::initializer_list<std::pair<std::string, kovel::Value>> p_valores);
    kovel::CollectionPtr datosDe(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj);

    kovel::testing::ScratchFolder instalacion;
    kovel::testing::ScratchFolder datos;
    kovel::testing::ScopedEnv envInstalacion;
    kovel::testing::ScopedEnv envDatos;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string rutaLectura;
};

} // namespace adjuntos::pruebas
