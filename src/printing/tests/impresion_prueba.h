// Support of the print engine tests: the test document's database (built
// once from the reference sources and documento_prueba.sql), recording
// doubles of the page generator and the printer output that write every call
// as one line, a started processor and its file-mode copy, and short ways
// to write page values and list data.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace impresion_prueba {

// The test document's database, built once per test program; read-only.
const std::string& baseDocumentoPrueba();
std::shared_ptr<kovel::db::Database> abrirDocumentoPrueba();
// A private writable copy in `folder`.
std::shared_ptr<kovel::db::Database> copiaDocumentoPrueba(const kovel::testing::ScratchFolder& folder);

// Every call a generator or printer received, one line each, shared with the
// test after the processor has dropped its generator.
struct Registro {
    std::vector<std::string> lineas;
    // The application title in force at each recorded background.
    std::vector<std::string> titulos;
    // The lines that start with `prefijo`.
    std::vector<std::string> con(const std::string& prefijo) const;
};

class GeneradorGrabador : public impresion::GeneradorPaginas {
public:
    GeneradorGrabador(std::shared_ptr<Registro> r, bool xml) : m_r(std::move(r)), m_xml(xml) {}
    bool booModoGeneracionFicXML() const override { return m_xml; }
    std::string strFicheroDOC() const override { return m_fichero; }
    bool booIniciarDOC(const std::string& p_strCarpeta, const std::string& p_strTipoEjemplar,
                       const std::string& p_strReferencia, std::int32_t p_lngModo, ClsProcesadorImpresion*,
                       const std::string&, const kovel::CollectionPtr&) override;
    void NuevaPagina() override { m_r->lineas.push_back("NuevaPagina"); }
    void FinDocumento() override { m_r->lineas.push_back("FinDocumento"); }
    bool booCargarPreimpreso(const std::string& p_strRuta, const std::string& p_strNumHoja,
                             const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                             const std::string& p_strEspecial, const std::string& p_strCodigo,
                             const std::string& p_strIdPagFtoComun) override;
    bool booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strValor,
                          const std::string& p_strTipo, const std::string& p_strContador, std::int32_t p_lngSecuencia,
                          bool, std::int32_t p_lngPartidaNumero, const std::string& p_strPartidaTipo,
                          const std::string& p_strListaMarca, const std::string& p_strListaId,
                          const std::string& p_strListaTipo, const std::string& p_strListaFtoComun, bool) override;
    void Cerrar() override { m_r->lineas.push_back("Cerrar"); }

private:
    std::shared_ptr<Registro> m_r;
    bool m_xml;
    std::string m_fichero;
};

class ImpresoraGrabadora : public impresion::SalidaImpresora {
public:
    explicit ImpresoraGrabadora(std::shared_ptr<Registro> r) : m_r(std::move(r)) {}
    bool booSeleccionarImpresora(const std::string& p) override;
    bool booInicializarImpresora(const std::string& p, std::int32_t o) override;
    void EstablecerOrientacion(std::int32_t o) override;
    void Impresora_ImprimirPreimpreso(const std::string& p) override;
    void Impresora_ImprimirPictureConTransparencia(const impresion::Imagen& pic, std::int32_t x, std::int32_t y) override;
    void Impresora_ImprimirValor(ClsProcesadorImpresion&, std::int32_t x, std::int32_t y, const std::string& t,
                                 const std::string& v) override;
    void Impresora_NuevaPagina() override { m_r->lineas.push_back("Impresora_NuevaPagina"); }
    void Impresora_FinDocumento() override { m_r->lineas.push_back("Impresora_FinDocumento"); }
    bool booHayImpresora = true;

private:
    std::shared_ptr<Registro> m_r;
};

// Installs the recording doubles (and a fixed random source) for one test,
// points the temporary folder into a scratch folder, answers boxes, and
// starts a parent processor on the test document.
class Impresion : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts `pi` on the test database with the given document and tables.
    bool iniciar(ClsProcesadorImpresion& pi, const std::string& documento = "PRU", const std::string& idioma = "C",
                 const std::vector<std::string>& tablas = {}, std::int32_t revision = 0);
    // A started parent and its file-mode copy (the boxes of the start cleared).
    std::shared_ptr<ClsProcesadorImpresion> copiaFichero(bool xml = false);
    std::shared_ptr<ClsProcesadorImpresion> copiaImpresora();

    // The recorded value lines ("Valor|x|y|text|...") and page lines.
    std::vector<std::string> valores() const { return registro->con("Valor|"); }
    std::vector<std::string> fondos() const { return registro->con("Preimpreso|"); }
    std::vector<std::string> textosCajas() const;

    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
    std::shared_ptr<ImpresoraGrabadora> impresora;
    std::shared_ptr<kovel::db::Database> base;
    ClsProcesadorImpresion padre;
    bool xml = false;
    double aleatorio = 0.5;

private:
    std::optional<kovel::testing::ScopedEnv> m_tmp;
    impresion::FabricaGeneradorPaginas m_fabricaAnterior;
    std::shared_ptr<impresion::SalidaImpresora> m_salidaAnterior;
    impresion::FuenteAleatoria m_fuenteAnterior;
};

// The same with file-mode printing installed (the engine's own file
// services, no page generator factory), all of it put back afterwards.
class ImpresionConFichero : public Impresion {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    impresion::ServiciosFicheroImpresion m_serviciosFichero;
    impresion::FabricaGeneradorPaginas m_fabricaFichero;
};

// Page values {"K_1001", "12"} and a list row alike.
kovel::CollectionPtr valoresDe(std::initializer_list<std::pair<const char*, const char*>> pares);
// The data of a simple list: rows keyed "K_<contador>" with the given texts.
kovel::CollectionPtr listaSimple(std::int32_t contador, const std::vector<std::string>& filas,
                                 kovel::CollectionPtr totales = nullptr);
// One element of a detailed list: its rows (one counter) and its totals.
kovel::CollectionPtr elemento(std::int32_t contador, const std::vector<std::string>& filas,
                              kovel::CollectionPtr totales);

} // namespace impresion_prueba
