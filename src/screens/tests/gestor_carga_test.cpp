// Tests of loading the screen manager from its three tables: empty tables,
// loading twice, a missing format, a duplicate field key, screen names that
// differ only in letter case, a failed read, and the format look-ups.
#include "screens/cls_gestor_pantallas.h"

#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_interfaz_pantalla.h"
#include "screens/tests/pantallas_fixture.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::testing::keys;
using kovel::testing::RecordingMessageBoxes;
using namespace pantallas_prueba;

// Loads the screen manager from an in-memory store and checks what its three collections hold
// afterwards. almacenBasico() gives the starting rows: two formats, three field bindings on two
// screens and three captions on two screens. A test may add a row, rename a table or make a read
// fail before it calls booCargarGestorPantallas. It then looks at the result, the collections, the
// tables listed in a.leidas and the message boxes caught.
AlmacenEnMemoria almacenBasico()
{
    AlmacenEnMemoria a;
    a.tablas["INTERFACES_PAN_FORMATOS"] = {formato("IMPORTE", "IMPORTE"), formato("NUMERO", "NUMERO")};
    // The rows mix letter case and stray blanks. "declarante" with " nombre " still gives the key
    // DECLARANTE_NOMBRE, "importe" finds the format IMPORTE, and a format of one blank counts as
    // none.
    a.tablas["INTERFACES_PAN"] = {enlace("F_A", "DECLARANTE", "NIF", "txtNIF", "CUSTOM_TEXTBOX", "importe"),
                                  enlace("F_A", "declarante", " nombre ", "txtNombre"),
                                  enlace("F_B", "CABECERA", "CUOTA", "txtCuota", "CUSTOM_TEXTBOX", " ")};
    // lblB stands before lblA, so a load that sorted the captions would be noticed.
    a.tablas["DEFINICIONES_PAN"] = {rotulo("F_A", "lblB", "B", "Bb"), rotulo("F_A", "lblA", "A", "Aa"),
                                    rotulo("F_C", "F_C", "Título", "Izenburua", "FORM")};
    return a;
}

TEST(CargaGestor, LoadsFormatsBindingsAndCaptionsInThatOrder)
{
    RecordingMessageBoxes cajas;
    AlmacenEnMemoria a = almacenBasico();
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    // The formats have to come first, because each binding's format is looked up while the
    // bindings load.
    EXPECT_EQ(a.leidas, (std::vector<std::string>{"INTERFACES_PAN_FORMATOS", "INTERFACES_PAN", "DEFINICIONES_PAN"}));
    EXPECT_EQ(keys(g.Formatos()), (std::vector<std::string>{"IMPORTE", "NUMERO"}));
    EXPECT_EQ(keys(g.Interfaces()), (std::vector<std::string>{"F_A", "F_B"}));
    // The key was stored as F_A; look-ups ignore letter case.
    auto fa = g.Interfaces()->item("f_a").objectAs<clsInterfazPantalla>();
    ASSERT_TRUE(fa);
    EXPECT_EQ(fa->GestorPantallas, &g);
    EXPECT_EQ(keys(fa->Controles), (std::vector<std::string>{"DECLARANTE_NIF", "DECLARANTE_NOMBRE"}));
    EXPECT_EQ(keys(g.Definiciones()), (std::vector<std::string>{"F_A", "F_C"}));
    auto da = g.Definiciones()->item("F_A").objectAs<clsDefinicionPantalla>();
    ASSERT_EQ(da->Controles->count(), 2);
    EXPECT_EQ(da->Controles->collection(1)->item(2).toText(), "lblB");   // table order kept, no keys
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CargaGestor, EmptyTablesLoadIntoEmptyCollections)
{
    AlmacenEnMemoria a;
    clsGestorPantallas g;
    // A table without rows is a success, not a failed read.
    EXPECT_TRUE(g.booCargarGestorPantallas(a));
    EXPECT_TRUE(g.Formatos()->empty());
    EXPECT_TRUE(g.Interfaces()->empty());
    EXPECT_TRUE(g.Definiciones()->empty());
}

TEST(CargaGestor, LoadingTwiceGivesWhatLoadingOnceGives)
{
    AlmacenEnMemoria a = almacenBasico();
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    // The second load has to start from emptied collections. Field keys left from the first would
    // clash and fail it, and captions, which have no keys, would pile up to 4 instead of 2.
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    EXPECT_EQ(keys(g.Formatos()), (std::vector<std::string>{"IMPORTE", "NUMERO"}));
    EXPECT_EQ(keys(g.Interfaces()), (std::vector<std::string>{"F_A", "F_B"}));
    EXPECT_EQ(g.Interfaces()->item("F_A").objectAs<clsInterfazPantalla>()->Controles->count(), 2);
    EXPECT_EQ(g.Definiciones()->item("F_A").objectAs<clsDefinicionPantalla>()->Controles->count(), 2);
}

TEST(CargaGestor, AMissingFormatIsShownAndTheLoadGoesOn)
{
    RecordingMessageBoxes cajas;
    AlmacenEnMemoria a = almacenBasico();
    // The index "2" appears in the message as txtNIF(2).
    a.tablas["INTERFACES_PAN"].push_back(enlace("F_B", "CABECERA", "NIF", "txtNIF", "TEXTBOX", "FALTA", "2"));
    clsGestorPantallas g;
    EXPECT_TRUE(g.booCargarGestorPantallas(a));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Interfaces");
    EXPECT_EQ(cajas.boxes()[0].text, "Error en el control 'txtNIF(2) de la pantalla 'F_B: Su formato 'FALTA' no "
                                     "está definido en la tabla INTERFACES_PAN_FORMATOS.");
    // The binding is kept although its format is missing, and the captions are still read after
    // it.
    EXPECT_TRUE(g.Interfaces()->item("F_B").objectAs<clsInterfazPantalla>()->Controles->contains("CABECERA_NIF"));
    EXPECT_EQ(g.Definiciones()->count(), 2);
}

TEST(CargaGestor, ADuplicateFieldKeyFailsTheLoad)
{
    RecordingMessageBoxes cajas;
    AlmacenEnMemoria a = almacenBasico();
    // Goes in right after the DECLARANTE/NIF row of the same screen. " Declarante" and "nif " are
    // trimmed and put in capitals, which gives DECLARANTE_NIF again. F_B comes later in the table,
    // so its absence below shows where the load stopped.
    a.tablas["INTERFACES_PAN"].insert(a.tablas["INTERFACES_PAN"].begin() + 1,
                                      enlace("F_A", " Declarante", "nif ", "txtOtro"));
    clsGestorPantallas g;
    EXPECT_FALSE(g.booCargarGestorPantallas(a));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Cargar Interfaces"});
    // No further row is taken and the captions are not read.
    EXPECT_EQ(keys(g.Interfaces()), std::vector<std::string>{"F_A"});
    EXPECT_EQ(a.leidas.size(), 2u);
    EXPECT_TRUE(g.Definiciones()->empty());
}

TEST(CargaGestor, ScreenNamesDifferingOnlyInCaseFailTheLoad)
{
    RecordingMessageBoxes cajas;
    AlmacenEnMemoria a = almacenBasico();
    // The name differs from F_B as written, so the row opens a new screen; its key then clashes
    // with F_B, because keys ignore case.
    a.tablas["INTERFACES_PAN"].push_back(enlace("f_b", "CABECERA", "OTRA", "txtOtra"));
    clsGestorPantallas g;
    EXPECT_FALSE(g.booCargarGestorPantallas(a));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Agregar elemento"});
    // The second screen's rows never join the first one.
    EXPECT_EQ(g.Interfaces()->item("F_B").objectAs<clsInterfazPantalla>()->Controles->count(), 1);
}

TEST(CargaGestor, AFailedReadStopsTheLaterTables)
{
    AlmacenEnMemoria a = almacenBasico();
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    // The first load has filled all three collections, so what is empty afterwards was emptied by
    // the second.
    a.fallan = {"INTERFACES_PAN"};
    EXPECT_FALSE(g.booCargarGestorPantallas(a));
    EXPECT_TRUE(g.Interfaces()->empty());
    // The captions of the earlier load stay as they were.
    EXPECT_EQ(g.Definiciones()->count(), 2);
}

TEST(CargaGestor, ReplacedListsChangeWhatTheNextLoadReads)
{
    AlmacenEnMemoria a;
    a.tablas["MIS_FORMATOS"] = {formato("FECHA", "FECHA")};
    clsGestorPantallas g;
    // The list of format tables has to be replaced before the load that should use it.
    g.Formatos_Tablas(kovel::testing::listOf({"MIS_FORMATOS"}));
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    EXPECT_EQ(a.leidas.front(), "MIS_FORMATOS");
    EXPECT_TRUE(g.Formatos()->contains("FECHA"));
}

TEST(Formatos, LookUpsTrimOrNot)
{
    RecordingMessageBoxes cajas;
    AlmacenEnMemoria a = almacenBasico();
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(a));
    EXPECT_TRUE(g.booExisteFormato(" importe "));
    // A blank name passes as an existing format, which is why a binding without a format loads
    // with no box.
    EXPECT_TRUE(g.booExisteFormato("   "));
    EXPECT_FALSE(g.booExisteFormato("FECHA"));
    clsFormato f;
    // Set beforehand to show that the copy leaves this field alone.
    f.lngNumeroMaximoDigitos = 7;
    g.CopiarFormato("importe", f);
    EXPECT_EQ(f.strFormato, "IMPORTE");
    EXPECT_EQ(f.lngLongitud, 21);
    EXPECT_EQ(f.lngNumeroMaximoDigitos, 7);   // never copied
    EXPECT_TRUE(cajas.boxes().empty());
    clsFormato g2;
    // Unlike booExisteFormato, CopiarFormato does not trim. The blanks make the look-up fail,
    // which shows one box and leaves the target's format name empty.
    g.CopiarFormato(" importe ", g2);   // looked up as given
    EXPECT_EQ(g2.strFormato, "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "");
}

TEST(Formatos, FieldKeys)
{
    clsGestorPantallas g;
    // Each part is trimmed and put in capitals, then the two are joined with an underscore. No
    // load is needed for this.
    EXPECT_EQ(g.strClaveCampoInterfaz(" decl ", " nif "), "DECL_NIF");
    EXPECT_EQ(g.strClaveCampoInterfaz("DECLARANTE", "NIF"), "DECLARANTE_NIF");
}

} // namespace
