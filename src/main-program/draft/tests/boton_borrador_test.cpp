// The draft listing from the declaration list's "Borrador", in the real
// program: the start-up, the list of a taxpayer with a stored 303 and the
// listing printed on the current printer (here the "PDF" printer), one
// sheet per listing page, its file named in a box.
#include "lista_prueba.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/draft/registro_borrador.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/declarante.h"

#include "objects/gestor_objetos.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pruebas_lista {
namespace {

// Builds a 303 in memory, stores it, then clicks button 6 of the list and reads the printed PDF
// back as text. The PDF folder is set before the start-up, and Registrar runs before the click,
// which needs the registered listing. The list loads the selected return afresh from storage, so
// booMEM_BAS has to succeed before the list is opened; the collection built here is not what gets
// printed.
class BotonBorrador : public ConPrograma {};

TEST_F(BotonBorrador, TheListsDraftButtonPrintsTheSelectedReturn)
{
    kovel::testing::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta / "pdf");
    std::filesystem::create_directories(m_carpeta / "pdf");
    ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
    borrador::Registrar();
    declarante(kNif, "Zubiaurre Torres, Ane");

    // A stored 303 of the taxpayer.
    auto datos = kovel::Collection::create();
    auto dte = kovel::Collection::create();
    clsDeclarante registro;
    ASSERT_TRUE(registro.booBAS_MEM(dte, kNif));
    // The taxpayer goes in before booNUEVA, which is handed the whole collection; the DECLARACION
    // part is read from it further down.
    datos->add(dte, "DECLARANTE");
    clsDeclaracion decl;
    decl.strModelo("303");
    decl.lngEjercicio(2009);
    decl.strPeriodo("1");
    decl.strNif(kNif);
    ASSERT_TRUE(decl.booNUEVA(datos));
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto dcion = datos->collection("DECLARACION");
    o.AsignarValor("DECLARACION", "MODELO", kovel::Value("303"), dcion);
    o.AsignarValor("DECLARACION", "EJERCICIO", kovel::Value(std::int32_t{2009}), dcion);
    o.AsignarValor("DECLARACION", "PERIODO", kovel::Value("1"), dcion);
    decl.CalcularSecuencia(datos);
    bool copia = false;
    ASSERT_TRUE(decl.booMEM_BAS(datos, true, "C", copia)) << ::testing::PrintToString(cajas());

    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    // Boxes shown up to here are dropped, so the one counted below can only come from the click.
    m_cajas.clear();
    lista->cmd_Click(6);

    std::vector<std::filesystem::path> ficheros;
    for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
        ficheros.push_back(f.path());
    // One file means one print job for the click; the assert also protects ficheros[0] below.
    ASSERT_EQ(ficheros.size(), 1u) << ::testing::PrintToString(cajas());
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_NE(cajas()[0].find(ficheros[0].string()), std::string::npos) << cajas()[0];
    const std::string salida = m_carpeta / "borrador.txt";
    kovel::process::run({"pdftotext", "-layout", ficheros[0].string(), salida});
    std::ifstream in(salida);
    std::stringstream s;
    s << in.rdbuf();
    const std::string texto = s.str();
    EXPECT_NE(texto.find("1 / 2"), std::string::npos);
    EXPECT_NE(texto.find("2 / 2"), std::string::npos);
    EXPECT_NE(texto.find("Zubiaurre Torres, Ane"), std::string::npos);
    // pdftotext ends each page with a form feed, so a count of two also rules out a blank sheet
    // between the pages or after them.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 2);
}

} // namespace
} // namespace pruebas_lista
