// Shared set-up of the declaration tests: the program's managers loaded
// once per process from the generated read database (objects, connections,
// messages, code lists and the VAT engine, as the start-up loads them) and,
// per test, a private copy of the empty work database holding one
// taxpayer. Helpers build new returns, fill every property of a return's
// objects with distinct values and compare two returns property by
// property.
#pragma once

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pruebas_declaraciones {

inline const char* kNif = "12345678Z";

class ConDeclaraciones : public ::testing::Test {
protected:
    ConDeclaraciones();
    ~ConDeclaraciones() override;

    // A DECLARANTE instance of the test's taxpayer (stored in PERSONAS).
    kovel::CollectionPtr declarante(const std::string& nif = kNif);
    // A new return of the model, year and period, numbered, not yet saved;
    // `decl` receives its key. The return belongs to `dte`'s taxpayer when
    // given, else to the test's taxpayer.
    kovel::CollectionPtr nueva(clsDeclaracion& decl, const std::string& modelo, std::int32_t ejercicio,
                               const std::string& periodo, const kovel::CollectionPtr& dte = nullptr);
    // booMEM_BAS of a new return; fails the test when it does not save.
    void guardar(clsDeclaracion& decl, const kovel::CollectionPtr& datos, bool alta = true);
    // Loads the stored return of the record's key.
    kovel::CollectionPtr cargar(clsDeclaracion& decl, const kovel::CollectionPtr& datos, bool& bien);

    // Runs action SQL on the work database; a failure fails the test.
    void ejecutar(const std::string& sql);
    // The first column of the first row of a query on the work database.
    std::string valor(const std::string& sql);
    long filas(const std::string& tabla);

    // The titles and texts of the boxes shown, "title|text".
    std::vector<std::string> cajas() const;

    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::RecordingMessageBoxes m_cajas;
    std::string m_trabajo;
};

// The properties of a return that are held in memory only, with the reason.
struct SoloEnMemoria {
    const char* objeto;
    const char* propiedad;
    const char* porque;
};
inline const SoloEnMemoria kSoloMemoria[] = {
    {"DECLARACION", "PIE_PAG", "the filing writes it afresh whenever the bank account goes on the form"},
    {"DECLARACION", "IDIOMA", "set by a filing run for the data file only"},
    {"DECLARACION", "MARCA_FACT", "set by a filing run for the data file only"},
    {"DECLARACION", "FIRMA_LOC", "set by a filing run for the data file only"},
    {"DECLARACION", "FIRMA_DIA", "set by a filing run for the data file only"},
    {"DECLARACION", "FIRMA_MES", "set by a filing run for the data file only"},
    {"DECLARACION", "FIRMA_ANO", "set by a filing run for the data file only"},
    {"DECLARACION", "REC_DEUDA", "set by a filing run for the data file only"},
    {"DECLARACION", "SOL_APLAZ", "set by a filing run for the data file only"},
    {"PRORRATA", "MODELO", "always 390"},
    {"PRORRATA", "PERIODO", "always 0"},
};
bool SoloMemoria(const std::string& objeto, const std::string& propiedad);

// Every stored property of the object set to a value of its own (amounts
// of 13 digits, negative where the property admits it, texts with a quote,
// as long as the property allows), seeded so that two objects differ. The
// key of the return is left alone.
void Rellenar(const kovel::CollectionPtr& datos, const std::string& objeto, int semilla);
// The properties whose values differ between two instances, "OBJ.PROP:a/b".
std::vector<std::string> Diferencias(const kovel::CollectionPtr& a, const kovel::CollectionPtr& b,
                                     const std::string& objeto);

// A currency amount from its text ("12.34").
kovel::Currency Importe(const std::string& texto);

// One series in each invoice book of a 390 or 391, as its books screen
// takes them: issued "A" 1 to 120, received "R" 1 to 80.
void SeriesFacturas(const kovel::CollectionPtr& datos);

} // namespace pruebas_declaraciones
