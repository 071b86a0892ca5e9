// The additional information of model 390 offscreen: its rows and box
// numbers (77 on, inventories 75 and 76, prorrata 128 to 130) held to the
// open window and to the 390 box table in both languages; "No existen
// existencias"; clearing the last prorrata mark with and without prorrata
// rows (PAN 65 answered Yes and No); the whole-number percentage; the
// warnings that tick or clear a prorrata mark before the acceptance runs
// again; the group labels hidden outside a group.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/window/eleccion_pantalla.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/databases.h"
#include "platform/testing/window_picture.h"
#include "vat/validaciones_pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace pruebas390 {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;
using pruebas303::importeDe;

class InfoAdicionalPantalla390 : public Entorno390 {
protected:
    QCheckBox* marcaInfa(FrmPantallaModelo& f, int i) { return qobject_cast<QCheckBox*>(ctl::tryFind(&f, "chk", i)); }
    QPushButton* botonInfa(FrmPantallaModelo& f, int i) { return qobject_cast<QPushButton*>(ctl::tryFind(&f, "cmd", i)); }
    kovel::CollectionPtr nueva390() { return nueva("390", 2009, "0"); }
    void prorratas(std::initializer_list<const char*> tipos)
    {
        int orden = 0;
        for (const char* t : tipos)
            kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb,
                                "INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, TIPO) VALUES ('" +
                                    std::string(pruebas303::kNif) + "', '2009', " +
                                    std::to_string(m_decl->lngSecuencia()) + ", " + std::to_string(++orden) + ", '" +
                                    t + "')");
    }
    std::string filasProrrata() { return consulta("SELECT COUNT(*) FROM PRORRATA"); }
};

TEST_F(InfoAdicionalPantalla390, RowsAndBoxNumbersFollowThe390BoxTableInBothLanguages)
{
    // The form's numbers of the additional information, boxes 75 to 130 in
    // form order, as the 390's box table carries them (box 130 as the
    // stored percentage).
    static const char* const enOrden[] = {
        "IA_EXIS_INI", "IA_EXIS_FIN", "IA_BC_BI4", "IA_BC_CS4", "IA_BC_CD4", "IA_BC_BI7", "IA_BC_CS7",
        "IA_BC_CD7", "IA_BC_BI16", "IA_BC_CS16", "IA_BC_CD16", "IA_BC_BI45", "IA_BC_CS45", "IA_BC_CD45",
        "IA_BC_BI", "IA_BC_CS", "IA_BC_CD", "IA_BC_BI_TOT", "IA_BC_CS_TOT", "IA_BC_CD_TOT", "IA_GS_BI4",
        "IA_GS_CS4", "IA_GS_CD4", "IA_GS_BI7", "IA_GS_CS7", "IA_GS_CD7", "IA_GS_BI16", "IA_GS_CS16",
        "IA_GS_CD16", "IA_GS_BI", "IA_GS_CS", "IA_GS_CD", "IA_GS_BI_TOT", "IA_GS_CS_TOT", "IA_GS_CD_TOT",
        "IA_BI_BI4", "IA_BI_CS4", "IA_BI_CD4", "IA_BI_BI7", "IA_BI_CS7", "IA_BI_CD7", "IA_BI_BI16",
        "IA_BI_CS16", "IA_BI_CD16", "IA_BI_BI", "IA_BI_CS", "IA_BI_CD", "IA_BI_BI_TOT", "IA_BI_CS_TOT",
        "IA_BI_CD_TOT", "IA_TOT_BI", "IA_TOT_CS", "IA_TOT_CD", "PR_GNAL", "PR_ESP", "POR_PRORR_ENT"
    };
    std::map<std::string, std::string> tabla;
    int numero = 75;
    for (const char* propiedad : enOrden) tabla[std::string("DEC_390.") + propiedad] = std::to_string(numero++);
    EXPECT_EQ(numero, 131);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        m_cajas.clear();
        auto f = abrir("F390_INFA", nueva390(), true, idioma);
        ASSERT_TRUE(f);
        EXPECT_EQ(cajas(), std::vector<std::string>{});
        pruebas303::comprobarFilasDeVentana(f.get(), "F390_INFA", idioma, {"lbl", "lblCab", "cmd", "chk"});
        const auto mostrados = pruebas303::numerosMostrados(f.get(), "F390_INFA", {"txt", "chk"});
        for (const auto& [prop, numero] : tabla) EXPECT_EQ(mostrados.count(prop) ? mostrados.at(prop) : "", numero) << prop;
        EXPECT_EQ(mostrados.size(), tabla.size());
        // Outside a group the group line is hidden.
        for (int i : {26, 27, 28}) EXPECT_FALSE(ctl::find(f.get(), "lbl", i)->isVisibleTo(f.get())) << i;
        EXPECT_FALSE(botonInfa(*f, 5)->isEnabled());
        EXPECT_EQ(kovel::testing::captionsCut(f.get()), std::vector<std::string>{});
        kovel::testing::saveWindowPicture(f.get(), std::string("F390_INFA_") + idioma);
    }
}

TEST_F(InfoAdicionalPantalla390, TheDeclarationWindowsButton7OpensItForA390)
{
    PantallaBoton p;
    ASSERT_TRUE(booPantallaBoton(7, "390", false, false, p));
    EXPECT_EQ(p.strFormulario, "F390_INFA");
    EXPECT_EQ(p.intAnterior, 6);
    EXPECT_EQ(p.intSiguiente, 8);
    // Registered, so the window enables the button and the walk goes through it.
    EXPECT_TRUE(pantallas_modelo::booRegistrada("F390_INFA"));
    auto f = pantallas_modelo::Crear("F390_INFA");
    EXPECT_TRUE(dynamic_cast<FrmInfoAdicional390*>(f.get()));
}

TEST_F(InfoAdicionalPantalla390, NoInventoriesZeroesAndClosesBothBoxes)
{
    auto datos = nueva390();
    auto f = abrir("F390_INFA", datos);
    teclear(*f, "DEC_390", "IA_EXIS_INI", "500");
    m_cajas.clear();
    marcaInfa(*f, 1)->setChecked(true);
    EXPECT_EQ(cajas(), std::vector<std::string>{});
    for (const char* p : {"IA_EXIS_INI", "IA_EXIS_FIN"}) {
        EXPECT_EQ(texto(*f, "DEC_390", p), "0,00") << p;
        EXPECT_FALSE(habilitada(*f, "DEC_390", p)) << p;
    }
    marcaInfa(*f, 1)->setChecked(false);
    for (const char* p : {"IA_EXIS_INI", "IA_EXIS_FIN"}) {
        EXPECT_EQ(texto(*f, "DEC_390", p), "0,00") << p;
        EXPECT_TRUE(habilitada(*f, "DEC_390", p)) << p;
    }
    f->reject();
    // Stored ticked, the screen opens with both boxes zero and closed.
    asignar(datos, "DEC_390", "MARCA_EXIST", Value("S"));
    asignar(datos, "DEC_390", "IA_EXIS_FIN", Value(importeDe("7")));
    auto g = abrir("F390_INFA", datos);
    EXPECT_TRUE(marcaInfa(*g, 1)->isChecked());
    EXPECT_EQ(texto(*g, "DEC_390", "IA_EXIS_FIN"), "0,00");
    EXPECT_FALSE(habilitada(*g, "DEC_390", "IA_EXIS_FIN"));
}

TEST_F(InfoAdicionalPantalla390, ClearingTheLastProrrataMark)
{
    struct Caso {
        bool filas;
        kovel::MsgAnswer respuesta;
        std::size_t preguntas;
        bool marcada;            // chk(2) afterwards
        const char* quedan;      // prorrata rows left
    } casos[] = {
        {false, kovel::MsgAnswer::No, 0, false, "0"},
        {true, kovel::MsgAnswer::No, 1, true, "2"},
        {true, kovel::MsgAnswer::Yes, 1, false, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.filas) + " " + std::to_string(static_cast<int>(c.respuesta)));
        kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb, "DELETE FROM PRORRATA");
        auto datos = nueva390();
        if (c.filas) prorratas({"G", "E"});
        asignar(datos, "DEC_390", "PR_GNAL", Value("S"));
        asignar(datos, "DEC_390", "POR_PRORR", Value(importeDe("40")));
        auto f = abrir("F390_INFA", datos);
        EXPECT_TRUE(botonInfa(*f, 5)->isEnabled());
        EXPECT_TRUE(habilitada(*f, "DEC_390", "POR_PRORR_ENT"));
        m_cajas.clear();
        if (c.preguntas) m_cajas.answer(c.respuesta);
        marcaInfa(*f, 2)->setChecked(false);
        EXPECT_EQ(m_cajas.boxes().size(), c.preguntas) << ::testing::PrintToString(cajas());
        if (c.preguntas) EXPECT_NE(cajas().front().find("prorratas"), std::string::npos) << cajas().front();
        EXPECT_EQ(marcaInfa(*f, 2)->isChecked(), c.marcada);
        EXPECT_EQ(botonInfa(*f, 5)->isEnabled(), c.marcada);
        EXPECT_EQ(habilitada(*f, "DEC_390", "POR_PRORR_ENT"), c.marcada);
        EXPECT_EQ(texto(*f, "DEC_390", "POR_PRORR_ENT"), c.marcada ? "40" : "");
        // A Yes deletes the rows at once, even if the screen is then cancelled.
        f->reject();
        EXPECT_EQ(filasProrrata(), c.quedan);
    }
}

TEST_F(InfoAdicionalPantalla390, TheStoredPercentageShowsAsAWholeNumber)
{
    for (auto [guardado, muestra] : {std::pair{"33.5", "34"}, {"34.5", "34"}, {"12.5", "12"}, {"80", "80"}}) {
        SCOPED_TRACE(guardado);
        auto datos = nueva390();
        asignar(datos, "DEC_390", "PR_ESP", Value("S"));
        asignar(datos, "DEC_390", "POR_PRORR", Value(importeDe(guardado)));
        auto f = abrir("F390_INFA", datos);
        EXPECT_EQ(texto(*f, "DEC_390", "POR_PRORR_ENT"), muestra);
        EXPECT_EQ(importe(datos, "DEC_390", "POR_PRORR"), importeDe(muestra));
    }
}

// The validation of the screen reporting one prorrata warning while the
// return's marks contradict its rows, and nothing once they agree.
class AvisoProrrata390 {
public:
    AvisoProrrata390() : m_anterior(validacionIVA("booValidar_F_INFA"))
    {
        validacionIVA("booValidar_F_INFA") = [](const ArgumentosValidacion& a) {
            auto& o = *KOVEL_MAIN::objGestorObjetos;
            std::string general, especial;
            o.RecuperarValor("DEC_390", "PR_GNAL", general, a.colDatos->collection("DEC_390"));
            o.RecuperarValor("DEC_390", "PR_ESP", especial, a.colDatos->collection("DEC_390"));
            std::string objeto = "DEC_390", campo = general != "S" ? "PR_GNAL" : "PR_ESP";
            if (general != "S") a.objListaErrores->booAgregarError(95, objeto, 0, campo);
            else if (especial == "S") a.objListaErrores->booAgregarError(98, objeto, 0, campo);
            return true;
        };
    }
    ~AvisoProrrata390() { validacionIVA("booValidar_F_INFA") = m_anterior; }

private:
    ValidacionIVA m_anterior;
};

TEST_F(InfoAdicionalPantalla390, WarningsTickOrClearTheirMarkAndTheAcceptanceRunsAgain)
{
    AvisoProrrata390 aviso;
    {
        auto datos = nueva390();
        asignar(datos, "DEC_390", "PR_ESP", Value("S"));
        auto f = abrir("F390_INFA", datos);
        m_cajas.clear();
        // 95 first (general not ticked): Yes ticks it; then 98 (special
        // ticked without its rows): Yes clears it; then nothing: it saves.
        m_cajas.answer(kovel::MsgAnswer::Yes);
        m_cajas.answer(kovel::MsgAnswer::Yes);
        botonInfa(*f, 0)->click();
        QApplication::processEvents();
        EXPECT_EQ(m_cajas.boxes().size(), 2u) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(f->booAceptar);
        EXPECT_EQ(valor(datos, "DEC_390", "PR_GNAL"), "S");
        EXPECT_EQ(valor(datos, "DEC_390", "PR_ESP"), "N");
        EXPECT_EQ(consulta("SELECT PR_GNAL || PR_ESP FROM DEC_390"), "SN");
    }
    {
        // No keeps the screen open and ticks nothing.
        auto datos = nueva("390", 2008, "0");
        auto f = abrir("F390_INFA", datos);
        m_cajas.clear();
        m_cajas.answer(kovel::MsgAnswer::No);
        botonInfa(*f, 0)->click();
        QApplication::processEvents();
        EXPECT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_FALSE(f->booAceptar);
        EXPECT_FALSE(marcaInfa(*f, 2)->isChecked());
    }
}

} // namespace
} // namespace pruebas390
