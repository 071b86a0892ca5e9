// The general-regime container window on returns stored through the record
// in a generated work database: its result block by result type, amounts,
// model and no-activity mark; the screen each button opens by model,
// mid-2010 flag and group, with two containers of both halves of 2010 open
// at once; header lines, print button and group result by model; the
// prorrata rule of a 390; the state picture; pictures of each window.
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/declarations/window/tests/ventana_prueba.h"

#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QApplication>

namespace {

using namespace pruebas_ventana;
using kovel::CollectionPtr;
using kovel::Value;
namespace ctl = kovel::controls;

// Opens container windows on given data; the tests then click their buttons directly and read
// captions, values and states from the controls.
class Contenedor : public ConVentanas {
protected:
    // Collection and language are set before the window is shown, and the pending events are run
    // so that what showing it queued is done before a test looks at the controls.
    std::unique_ptr<F_DECLARACION> abrir(const CollectionPtr& datos, const std::string& idioma = "C")
    {
        auto v = std::make_unique<F_DECLARACION>();
        v->colDatos(datos);
        v->strIdioma(idioma);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    // Lets pending repaints and layout changes finish first. The tests ignore the result, so the
    // returned value alone does not fail them.
    bool foto(QWidget* w, const std::string& nombre)
    {
        QCoreApplication::processEvents();
        return kovel::testing::saveWindowPicture(w, nombre);
    }
};

// ---- Result block ----

struct CasoBloque {
    // Amounts are written as text and parsed to Currency; tipo goes to CABECERA.TIPO_RDO and
    // sinActividad to SIN_ACT of the model's own object.
    const char* nombre;
    const char* modelo;
    const char* tipo;
    const char* compensar;
    const char* devolver;
    const char* ingresar;
    const char* deuda;
    bool sinActividad;
    // Expected: visible captions and their texts ("" hidden).
    const char* lbl15;
    const char* lbl16;
    int ancho16;  // twips, 0 when not checked
    const char* lbl28;
    const char* lbl29;
    bool valorDevolver;
};

// The same amounts can show differently by model: type D with 200 to return and a debt of 50 hides
// lbl(16) and its value on a 303 or 390, but keeps them on a 322. With type Z, lbl(16) is taken by
// the zero-result text, so an amount of 10 to return gets its caption in lbl(15) instead.
const CasoBloque kBloque[] = {
    {"a compensar", "303", "C", "100", "0", "0", "0", false, "A compensar:", "", 0, "", "", false},
    {"a devolver", "303", "D", "0", "200", "0", "0", false, "", "A devolver:", 1290, "", "", true},
    {"a ingresar", "303", "I", "0", "0", "300", "300", false, "", "", 0, "A ingresar:", "T.Deuda:", false},
    {"devolver con deuda 303", "303", "D", "0", "200", "0", "50", false, "", "", 0, "", "T.Deuda:", false},
    {"devolver con deuda 390", "390", "D", "0", "200", "0", "50", false, "", "", 0, "", "T.Deuda:", false},
    {"devolver con deuda 322", "322", "D", "0", "200", "0", "50", false, "", "A devolver:", 1290, "", "T.Deuda:",
     true},
    {"cero", "303", "Z", "0", "0", "0", "0", false, "", "Resultado cero", 1290, "", "", false},
    {"cero con devolver", "303", "Z", "0", "10", "0", "0", false, "A devolver:", "Resultado cero", 1290, "", "",
     true},
    {"sin actividad 390", "390", "S", "0", "0", "0", "0", true, "", "Sin actividad", 2000, "", "", false},
    {"sin actividad con deuda", "303", "S", "0", "0", "0", "20", true, "", "", 0, "", "T.Deuda:", false},
    {"vacio", "303", "", "0", "0", "0", "0", false, "", "", 0, "", "", false},
};

TEST_F(Contenedor, BloqueDeResultadosPorTipoImportesModeloYSinActividad)
{
    // One window for each model serves all the cases, so every case has to write the type, the
    // four amounts and the no-activity mark again; otherwise values of the case before would
    // decide its result.
    auto d303 = stored("303", 2009, "1");
    auto d322 = stored("322", 2009, "E", {}, {{"NUM_GRP", "0001"}, {"SIT_TRIB_GRUPO", "S"}});
    auto d390 = stored("390", 2009, "0");
    auto v303 = abrir(d303);
    auto v322 = abrir(d322);
    auto v390 = abrir(d390);
    for (const CasoBloque& c : kBloque) {
        SCOPED_TRACE(c.nombre);
        F_DECLARACION& v = std::string(c.modelo) == "303" ? *v303 : std::string(c.modelo) == "322" ? *v322 : *v390;
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        auto cab = v.colDatos()->collection("CABECERA");
        auto importe = [&](const char* p, const char* t) {
            o.AsignarValor("CABECERA", p, Value(*kovel::Currency::parse(t)), cab);
        };
        o.AsignarValor("CABECERA", "TIPO_RDO", Value(c.tipo), cab);
        importe("COMPENSAR", c.compensar);
        importe("DEVOLVER", c.devolver);
        importe("INGRESAR", c.ingresar);
        importe("TOT_DEUDA", c.deuda);
        const std::string objModelo = std::string("DEC_") + c.modelo;
        o.AsignarValor(objModelo, "SIN_ACT", Value(c.sinActividad ? "X" : ""), v.colDatos()->collection(objModelo));
        // The data was changed behind the window's back. The bound values are put on the screen
        // first, then AlmacenarEtiquetas settles which captions and values of the block are seen.
        auto interfaz = KOVEL_MAIN::objGestorPantallas->Interfaces()->item("F_DECLARACION").objectAs<clsInterfazPantalla>();
        interfaz->booMEM_PAN(&v, v.colDatos(), o, "C");
        v.AlmacenarEtiquetas(c.modelo);
        auto comprobar = [&](long i, const char* esperado) {
            SCOPED_TRACE("lbl(" + std::to_string(i) + ")");
            // An empty expected text stands for a hidden label, whose caption is then not
            // compared.
            EXPECT_EQ(Visible(&v, "lbl", i), *esperado != 0);
            if (*esperado) {
                EXPECT_EQ(Texto(&v, "lbl", i), esperado);
            }
        };
        comprobar(15, c.lbl15);
        comprobar(16, c.lbl16);
        comprobar(28, c.lbl28);
        comprobar(29, c.lbl29);
        if (c.ancho16) {
            // Twips to pixels at 15 to the pixel, with 7 added to round to the nearest: 1290 gives
            // 1297 / 15 = 86 and 2000 gives 2007 / 15 = 133.
            EXPECT_EQ(ctl::find(&v, "lbl", 16)->width(), (c.ancho16 + 7) / 15);
        }
        EXPECT_EQ(Visible(&v, "lblDat", 11), c.valorDevolver);
        // The debt's value must appear and disappear together with its caption lbl(29).
        EXPECT_EQ(Visible(&v, "lblDat", 18), *c.lbl29 != 0);
    }
}

// ---- Screens by button ----

class PantallasPorBoton : public Contenedor {
protected:
    // Each maker notes its form's name and returns nullptr, so a click shows which screen was
    // chosen without a modal dialog opening. The makers hold this fixture's address and may run
    // only while it lives; the next SetUp replaces them with its own.
    void SetUp() override
    {
        for (const char* f : {"F_DEVEN", "F303_DEVEN", "F322_DEVEN", "F322_DEVENGADO", "F_DEDU", "F322_DEDU",
                              "F303_OTROS_DATOS", "F322_OTROS_DATOS", "F390_OTROS_DATOS", "F303_RESUL",
                              "F303_RESULTADO", "F322_RESUL", "F390_RESUL", "F303_INFA", "F303_INF_ADIC",
                              "F322_INFA", "F322_INF_ADIC", "F390_INFA", "F322_OPERESP", "F390_OPER_ESP", "F_LIBFAC"})
            pantallas_modelo::Registrar(f, [this, f]() -> std::unique_ptr<FrmPantallaModelo> {
                abiertas.push_back(f);
                return nullptr;
            });
    }
    std::vector<std::string> abiertas;
};

TEST_F(PantallasPorBoton, CadaContenedorAbreLasPantallasDeSuPropioSemestre)
{
    // Periods 2 and 3 of 2010 lie on either side of the change at mid-year, so the same model
    // needs different screens in the two windows.
    auto primero = abrir(stored("303", 2010, "2"));
    auto segundo = abrir(stored("303", 2010, "3"));
    EXPECT_TRUE(KOVEL_MAIN::boo2Semestre2010) << "the last container loaded set it";
    // The global flag still holds the second window's true here. F_DEVEN instead of F303_DEVEN
    // proves that a click sets the flag from its own return before choosing the screen.
    for (std::int16_t b : {3, 6, 7}) primero->cmd_Click(b);
    EXPECT_EQ(abiertas, (std::vector<std::string>{"F_DEVEN", "F303_RESUL", "F303_INFA"}));
    abiertas.clear();
    for (std::int16_t b : {3, 6, 7}) segundo->cmd_Click(b);
    EXPECT_EQ(abiertas, (std::vector<std::string>{"F303_DEVEN", "F303_RESULTADO", "F303_INF_ADIC"}));
    abiertas.clear();
    // A redisplay sets the flag as well, so it turns false although the second window was the last
    // one clicked.
    primero->MEM_PAN();
    EXPECT_FALSE(KOVEL_MAIN::boo2Semestre2010) << "each recalculation describes its own return";
    // The clicks now alternate between the windows; buttons 8 and 4 lead a 303 to the same forms
    // in both halves of the year.
    segundo->cmd_Click(8);
    primero->cmd_Click(4);
    EXPECT_EQ(abiertas, (std::vector<std::string>{"F322_OPERESP", "F_DEDU"}));
    foto(primero.get(), "f_declaracion_303_primer_semestre_2010");
    foto(segundo.get(), "f_declaracion_303_segundo_semestre_2010");
}

TEST_F(PantallasPorBoton, Un390DeUnMiembroDeGrupoAbreLasPantallasDel322)
{
    // The group number and situation make the 390 a member's return, which turns buttons 3 and 4
    // to the 322 forms; MR_DOMINANTE supplies the role text checked in lblDat(20).
    auto v = abrir(stored("390", 2009, "0", {}, {{"NUM_GRP", "0007"}, {"SIT_TRIB_GRUPO", "S"}, {"MR_DOMINANTE", "S"}}));
    for (std::int16_t b : {3, 4, 5, 8, 9}) v->cmd_Click(b);
    EXPECT_EQ(abiertas,
              (std::vector<std::string>{"F322_DEVEN", "F322_DEDU", "F390_OTROS_DATOS", "F390_OPER_ESP", "F_LIBFAC"}));
    EXPECT_TRUE(Visible(v.get(), "lbl", 24));
    EXPECT_EQ(Texto(v.get(), "lblDat", 19), "0007");
    EXPECT_EQ(Texto(v.get(), "lblDat", 20), "Entidad dominante del grupo");
    // In a 390 with group lines, lbl(31) must stand at the same height as lbl(5).
    EXPECT_EQ(ctl::find(v.get(), "lbl", 31)->y(), ctl::find(v.get(), "lbl", 5)->y());
    EXPECT_FALSE(ctl::find(v.get(), "cmd", 11)->isEnabled());
    EXPECT_FALSE(ctl::find(v.get(), "lbl", 26)->isEnabled());
    foto(v.get(), "f_declaracion_390_grupo");
}

TEST_F(PantallasPorBoton, LosBotonesSinPantallaNiAccionQuedanDeshabilitados)
{
    // Drops the makers from SetUp and leaves one that returns nothing: a button is enabled because
    // its form is registered, whatever the maker would give.
    pantallas_modelo::Vaciar();
    pantallas_modelo::Registrar("F_DEVEN", [] { return nullptr; });
    auto v = abrir(stored("303", 2009, "1"));
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 3)->isEnabled());
    // Buttons 4 to 8 lack a registered screen, while 0 and 11 lack the action that the next test
    // registers.
    for (long b : {4, 5, 6, 7, 8, 0, 11, 2, 12}) EXPECT_FALSE(ctl::find(v.get(), "cmd", b)->isEnabled()) << b;
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 1)->isEnabled());
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 10)->isEnabled());
    // Only the boxes of the coming click should count. Button 9 has no form for a 303, so clicking
    // it shows the untreated-model message and opens nothing.
    m_cajas.clear();
    v->cmd_Click(9);
    EXPECT_EQ(cajas(), std::vector<std::string>{"|Modelo no tratado:303"});
}

TEST_F(Contenedor, LasAccionesRegistradasSeHabilitanYRecibenElModo)
{
    std::vector<std::string> modos;
    acciones_declaracion::RegistrarPresentar(
        [&](const std::string& modo, QWidget*, const std::shared_ptr<clsDeclaracion>& d, const std::string& pantalla) {
            modos.push_back(modo + " " + d->strModelo() + " " + pantalla);
        });
    auto v = abrir(stored("303", 2009, "1"));
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 0)->isEnabled());
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 11)->isEnabled());
    v->cmd_Click(0);
    v->cmd_Click(11);
    EXPECT_EQ(modos, (std::vector<std::string>{"I 303 F_DECLARACION", "P 303 F_DECLARACION"}));
}

// ---- Header by model ----

TEST_F(Contenedor, ElRegistroMensualDeUn303DeshabilitaLaImpresion)
{
    // With the action registered, cmd(11) can only be disabled by the monthly-register mark;
    // cmd(0), which uses the same action, stays enabled and confirms it.
    acciones_declaracion::RegistrarPresentar([](auto&&...) {});
    auto v = abrir(stored("303", 2009, "E", {{"DECLARACION.RDM", "S"}}, {{"RDM", "S"}}));
    EXPECT_FALSE(ctl::find(v.get(), "cmd", 11)->isEnabled());
    EXPECT_TRUE(ctl::find(v.get(), "cmd", 0)->isEnabled());
    EXPECT_EQ(Texto(v.get(), "lblDat", 22), "Si");
    EXPECT_FALSE(Visible(v.get(), "lbl", 24)) << "no group lines for a 303";
    EXPECT_FALSE(Visible(v.get(), "lbl", 17)) << "no annual frame outside 390";
    EXPECT_FALSE(Visible(v.get(), "fraPanelRdo322", -1));
}

TEST_F(Contenedor, Un322MuestraElResultadoDeGrupoConMiles)
{
    auto v = abrir(stored("322", 2009, "E", {}, {{"NUM_GRP", "0001"}, {"SIT_TRIB_GRUPO", "S"}, {"MR_DEPENDIENTE", "S"}}));
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    EXPECT_FALSE(Visible(v.get(), "lblRdo322", -1)) << "a group result of 0 is hidden";
    // AlmacenarEtiquetas alone brings the group result to its label, without a new transfer of the
    // bound values. The text has points between thousands, a decimal comma and two decimals:
    // -1234567.5 becomes -1.234.567,50.
    o.AsignarValor("DEC_322", "RDO_AUTOLIQ", Value(*kovel::Currency::parse("-1234567.5")),
                   v->colDatos()->collection("DEC_322"));
    v->AlmacenarEtiquetas("322");
    EXPECT_TRUE(Visible(v.get(), "lblRdo322", -1));
    EXPECT_EQ(Texto(v.get(), "lblRdo322", -1), "-1.234.567,50");
    EXPECT_FALSE(Visible(v.get(), "lbl", 31));
    EXPECT_FALSE(ctl::find(v.get(), "cmd", 11)->isEnabled());
    foto(v.get(), "f_declaracion_322");
}

TEST_F(Contenedor, Un390ComplementarioMuestraElRotuloYElResumenAnual)
{
    // AUT_COMP set to S brings up the supplementary notice in lblDat(29), and opening in language
    // E must give both the notice and the fixed captions in Basque. The annual frame lbl(17) and
    // button 9 are visible for this model.
    auto v = abrir(stored("390", 2009, "0", {{"DEC_390.AUT_COMP", "S"}, {"DEC_390.ID_OI", "1500.00"}}), "E");
    EXPECT_TRUE(Visible(v.get(), "lblDat", 29));
    EXPECT_EQ(Texto(v.get(), "lblDat", 29), "*** OSAGARRIA ***");
    EXPECT_TRUE(Visible(v.get(), "lbl", 17));
    EXPECT_TRUE(Visible(v.get(), "cmd", 9));
    EXPECT_EQ(Texto(v.get(), "lbl", 0), "Aitortzailea:");
    foto(v.get(), "f_declaracion_390_euskera");
}

TEST_F(Contenedor, LaInformacionAdicionalDeUn390SinProrrataBorraSusFilas)
{
    // The additional-information form is stood in for by a test screen working with the
    // definitions of F_DEDU; only its opening and closing matter here.
    pantallas_modelo::Registrar("F390_INFA", [] { return std::make_unique<PantallaPrueba>("F_DEDU", true); });
    struct Caso {
        const char* nombre;
        const char* general;  // nullptr: the object does not carry the marks
        const char* especial;
        long quedan;
    };
    // The rows go only when the marks are present and neither is S: N with an empty special mark
    // leaves 0 rows. S in either mark keeps the row, and so does an object without the marks,
    // since nothing then says that the prorrata does not apply.
    const Caso casos[] = {{"sin prorrata", "N", "", 0},
                          {"prorrata general", "S", "N", 1},
                          {"prorrata especial", "", "S", 1},
                          {"sin marcas en el objeto", nullptr, nullptr, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every round stores the same return again, so the rows of the round before are removed
        // first; the count at the end then sees this round's row alone.
        ejecutar("DELETE FROM PRORRATA; DELETE FROM LIBROS_FACTURAS; DELETE FROM DEC_390; DELETE FROM DECLARACIONES");
        auto datos = stored("390", 2009, "0");
        const std::string sec = datos->collection("DECLARACION")->item("SECUENCIA").toText();
        // The row is written straight to the table under the sequence number the stored return
        // received, so that it belongs to the return the window opens.
        ejecutar(std::string("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, TIPO) VALUES ('") + kNif +
                 "', '2009', " + sec + ", 1, 'G')");
        auto v = abrir(datos);
        auto dec390 = v->colDatos()->collection("DEC_390");
        // The collection may or may not carry the mark already: an existing item is overwritten, a
        // missing one is added under its key.
        auto poner = [&](const char* p, const char* t) {
            if (dec390->contains(p))
                dec390->item(p) = Value(t);
            else
                dec390->add(Value(t), p);
        };
        if (c.general) {
            poner("PR_GNAL", c.general);
            poner("PR_ESP", c.especial);
        } else {
            // The object definitions now carry the marks: take them away.
            for (const char* p : {"PR_GNAL", "PR_ESP"})
                if (dec390->contains(p)) dec390->remove(std::string_view(p));
        }
        // Set up before the click, because the click returns only once the modal screen has
        // closed. The scripted answer presses cmd(1), cancel, so the screen itself saves nothing.
        Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(1); }});
        v->cmd_Click(7);
        EXPECT_EQ(r.vistas.size(), 1u);
        // One row was inserted, so 1 means kept and 0 means deleted.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM PRORRATA"), std::to_string(c.quedan))
            << "decided also when the screen was cancelled";
    }
}

TEST_F(Contenedor, SalirTerminaLaVentanaYDevuelveLaColeccionGuardada)
{
    auto datos = stored("303", 2009, "1");
    auto v = abrir(datos);
    EXPECT_TRUE(v->booActivo());
    // The script types 1000 into the box bound to RG_BI4 and accepts, which saves the return and
    // lets the container take over the saved collection.
    Respuestas r({[](PantallaPrueba& p) {
        Teclear(p.caja(1), "1000");
        p.cmd_Click(0);
    }});
    v->cmd_Click(3);
    // The container must now hold another collection than the one it was opened with, and the
    // typed amount must be in it.
    EXPECT_NE(v->colDatos().get(), datos.get());
    EXPECT_EQ(v->colDatos()->collection("DECLARACION")->item("RG_BI4").toCurrency()->toFixed(2), "1000.00");
    // Leaving through cmd(1) marks the window as no longer active and lets go of its error list.
    v->cmd_Click(1);
    EXPECT_FALSE(v->booActivo());
    EXPECT_FALSE(v->objListaErrores());
}

// ---- State picture ----

TEST_F(Contenedor, ElEstadoSigueAlPeorRegistroYAlIdiomaDeLaVentana)
{
    auto v = abrir(stored("303", 2009, "1"));
    struct Caso {
        std::vector<std::int32_t> codigos;
        const char* clave;
        std::int32_t mensaje;
    };
    // The worst entry decides the picture: 99902 and 99903 count as warnings and 99901 as serious,
    // so one 99901 between two 99902 gives MAL. An empty list gives BIEN.
    const Caso casos[] = {{{}, "BIEN", 80}, {{99902, 99903}, "AVISOS", 81}, {{99902, 99901, 99902}, "MAL", 82}};
    for (const char* idioma : {"C", "E"}) {
        // The language changes on the open window, so the picture's tooltip must follow it without
        // the window being opened again.
        v->strIdioma(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.clave);
            auto lista = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
            for (auto codigo : c.codigos) {
                std::string objeto = "DECLARACION", campo = "ID_OI";
                ASSERT_TRUE(lista->booAgregarError(codigo, objeto, 0, campo));
            }
            bool graves = false, avisos = false;
            KOVEL_MAIN::ObtenerEstadoErrores(lista, graves, avisos);
            EXPECT_EQ(graves, std::string(c.clave) == "MAL");
            // Warnings are reported beside serious errors, not instead of them: the list 99902,
            // 99901, 99902 sets both flags. Only an empty list, or one holding nothing but a
            // 99901, would leave this one false.
            EXPECT_EQ(avisos, !c.codigos.empty() && !(c.codigos.size() == 1 && c.codigos[0] == 99901));
            KOVEL_MAIN::MostrarImagenEstado(lista, v.get());
            QWidget* img = ctl::find(v.get(), "imgEstado");
            EXPECT_TRUE(img->isVisibleTo(v.get()));
            // The picture is recognised by the key in its tag, which spares comparing images.
            EXPECT_EQ(ctl::tagOf(img), c.clave);
            EXPECT_EQ(img->toolTip().toStdString(), KOVEL_MAIN::strObtenerMensaje("PAN", c.mensaje, idioma));
        }
    }
    bool graves = false, avisos = false;
    // No list at all is treated as the worst state: both flags, false before the call, come back
    // true, and the picture shown is MAL.
    KOVEL_MAIN::ObtenerEstadoErrores(nullptr, graves, avisos);
    EXPECT_TRUE(graves);
    EXPECT_TRUE(avisos);
    KOVEL_MAIN::MostrarImagenEstado(nullptr, v.get());
    EXPECT_EQ(ctl::tagOf(ctl::find(v.get(), "imgEstado")), "MAL");
}

} // namespace
