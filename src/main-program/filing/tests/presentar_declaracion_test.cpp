// The print and file buttons of the real general-regime container, offscreen:
// a refused return shows every reason and is neither saved nor filed; an
// accepted one is saved and handed to a filing run, also when its save
// fails; the window is redrawn and its picture taken.
#include "ejecucion_prueba.h"

#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/filing/presentar_declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "objects/gestor_objetos.h"
#include "common/widgets/controls.h"
#include "platform/gui/focus_rules.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <gmock/gmock.h>

using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_presentacion;

namespace {

class BotonesPresentar : public ConEjecucion {
protected:
    BotonesPresentar()
    {
        static const bool pantallas = [] {
            KOVEL_MAIN::pantallas::CrearGestorPantallas();
            return KOVEL_MAIN::pantallas::booCargarGestorPantallas();
        }();
        EXPECT_TRUE(pantallas) << "screens";
        acciones_declaracion::RegistrarPresentar(KOVEL_MAIN::PresentarDeclaracion);
    }
    ~BotonesPresentar() override { acciones_declaracion::Vaciar(); }

    // A stored clean 303 of the quarter, to pay.
    CollectionPtr almacenada(const std::string& periodo, const char* desde, const char* hasta)
    {
        auto datos = correcta("303", 2010, periodo, desde, hasta);
        poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
        poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
        poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
        recalcular(datos);
        guardarConDeclarante(datos);
        return datos;
    }
    std::unique_ptr<F_DECLARACION> abrir(const CollectionPtr& datos)
    {
        auto v = std::make_unique<F_DECLARACION>();
        v->colDatos(datos);
        v->strIdioma("C");
        v->show();
        QCoreApplication::processEvents();
        m_cajas.clear();
        return v;
    }
    std::string base(const std::string& periodo)
    {
        return valor("SELECT RG_BI16 FROM DECLARACIONES WHERE PERIODO = '" + periodo + "'");
    }
};

TEST_F(BotonesPresentar, ARefusedReturnShowsEveryReasonAndIsNeitherSavedNorFiled)
{
    auto datos = almacenada("4", "01-10-2010", "31-12-2010");
    const std::string antes = base("4");
    auto v = abrir(datos);
    poner(v->colDatos(), "DECLARACION", "RG_BI16", dinero("2000"));
    v->cmd_Click(11);
    EXPECT_EQ(cajas(), std::vector<std::string>{"ERROR|" + KOVEL_MAIN::strObtenerMensaje("VAL", 14, "C")});
    EXPECT_EQ(base("4"), antes) << "not saved";
    EXPECT_THAT(diarioEjecucion, ::testing::IsEmpty()) << "no filing run";
    QCoreApplication::processEvents();
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "presentar_rechazada"));
    EXPECT_THAT(kovel::testing::captionsCut(v.get()), ::testing::IsEmpty());
}

TEST_F(BotonesPresentar, AnAcceptedReturnIsSavedAndFiledAndTheWindowGetsTheFocusBack)
{
    auto datos = almacenada("1", "01-01-2010", "31-03-2010");
    auto v = abrir(datos);
    poner(v->colDatos(), "DECLARACION", "RG_BI16", dinero("2000"));
    // The internet button has the focus, as when the user pressed it with
    // the keyboard.
    QApplication::setActiveWindow(v.get());
    QWidget* boton = kovel::controls::find(v.get(), "cmd", 0);
    boton->setFocus();
    v->cmd_Click(0);
    EXPECT_THAT(base("1"), ::testing::StartsWith("2000")) << "saved before the run";
    // The run starts with its own manager; the options are not accepted,
    // so nothing reaches the print module.
    EXPECT_THAT(pasos("progreso: Mostrar"), ::testing::SizeIs(1));
    EXPECT_THAT(pasos("modulo: "), ::testing::IsEmpty());
    EXPECT_EQ(diarioEjecucion.back(), "gestor: Cerrar");
    // The focus given back to the container's control that started the
    // run, not to the window itself (no control would show it, and Tab
    // would start again from the first control).
    EXPECT_EQ(v->focusWidget(), boton) << "the focus given back to the control that started the run";
    // Nothing focused when the run started: the window's first control.
    v->setFocus();
    v->cmd_Click(11);
    ASSERT_NE(v->focusWidget(), nullptr);
    EXPECT_NE(v->focusWidget(), v.get());
    EXPECT_EQ(v->focusWidget(), kovel::firstTabStop(v.get()));
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "presentar_aceptada"));
    EXPECT_THAT(kovel::testing::captionsCut(v.get()), ::testing::IsEmpty());
}

TEST_F(BotonesPresentar, AFailedSaveStillFiles)
{
    auto datos = almacenada("1", "01-01-2010", "31-03-2010");
    auto v = abrir(datos);
    // The common row is gone: the update is refused with its own box.
    ejecutar("DELETE FROM DECLARACIONES");
    v->cmd_Click(11);
    ASSERT_FALSE(cajas().empty());
    EXPECT_THAT(cajas().front(), ::testing::HasSubstr("ya no está grabada")) << "the save tells first";
    EXPECT_THAT(pasos("progreso: Mostrar"), ::testing::SizeIs(1)) << "the run followed";
    EXPECT_EQ(diarioEjecucion.back(), "gestor: Cerrar");
}

// A presentation object whose check accepts with three warnings and whose
// run is only recorded.
class PresentacionConAvisos : public ClsPresentacion {
public:
    bool booValidarSeleccion(const CollectionPtr&, const std::string&, const CollectionPtr& p_colErrores,
                             bool p_booIndividual) override
    {
        EXPECT_TRUE(p_booIndividual);
        for (const char* aviso : {"primero", "segundo", "tercero"})
            p_colErrores->add(Value(aviso));
        return true;
    }
    bool booRealizarPresentacion(const CollectionPtr&, const std::string& p_strTipo, bool&,
                                 componentes::GesPresentacion* p_obj) override
    {
        EXPECT_EQ(p_obj, nullptr);
        diarioEjecucion.push_back("presentada " + p_strTipo);
        return true;
    }
};

TEST_F(BotonesPresentar, WarningsAreAskedOneByOneAndNoStopsBeforeTheSave)
{
    auto datos = almacenada("1", "01-01-2010", "31-03-2010");
    const std::string antes = base("1");
    auto v = abrir(datos);
    poner(v->colDatos(), "DECLARACION", "RG_BI16", dinero("2000"));
    // Yes to the first, No to the second.
    m_cajas.answer(kovel::MsgAnswer::Yes);
    m_cajas.answer(kovel::MsgAnswer::No);
    PresentacionConAvisos objeto;
    presentacion::PresentarDeclaracion("P", v.get(), nullptr, "F_DECLARACION", objeto);
    EXPECT_EQ(cajas(), (std::vector<std::string>{"AVISO|primero", "AVISO|segundo"}));
    EXPECT_EQ(base("1"), antes) << "not saved";
    EXPECT_THAT(diarioEjecucion, ::testing::IsEmpty());

    // Yes to all: saved and filed.
    m_cajas.clear();
    for (int i = 0; i < 3; ++i)
        m_cajas.answer(kovel::MsgAnswer::Yes);
    auto decl = std::make_shared<clsDeclaracion>();
    decl->strModelo("303");
    decl->strNif(pruebas_declaraciones::kNif);
    decl->lngEjercicio(2010);
    decl->strPeriodo("1");
    std::int32_t secuencia = 0;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "SECUENCIA", secuencia,
                                                 datos->collection("DECLARACION"));
    decl->lngSecuencia(secuencia);
    diarioEjecucion.clear();
    presentacion::PresentarDeclaracion("P", v.get(), decl, "F_DECLARACION", objeto);
    EXPECT_EQ(cajas().size(), 3u);
    EXPECT_THAT(base("1"), ::testing::StartsWith("2000")) << "saved";
    EXPECT_EQ(diarioEjecucion, std::vector<std::string>{"presentada P"});
}

} // namespace
