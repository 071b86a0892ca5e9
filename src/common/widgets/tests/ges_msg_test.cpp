// Tests of the form message table: loading MI_MENSAJES_PROIMP from the
// generated read database and from small databases of the test's own,
// texts by code and language, and the labelling of a real window from the
// "MSG:" tags and "TTT:" tool tips of its controls.
#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "ventanas_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;
namespace db = kovel::db;

// Loads the real message table with the default column names. A failed load is noted as a test
// failure but the object is still returned. The callers create their RecordingMessageBoxes first,
// so that boxes raised during the load are recorded too.
std::unique_ptr<clsGesMSG> tablaCargada()
{
    auto t = std::make_unique<clsGesMSG>();
    t->strTabla = "MI_MENSAJES_PROIMP";
    auto dtb = kovel::testing::openBuilt("KOVELR09.MDB");
    EXPECT_TRUE(t->booCargar(dtb));
    return t;
}

TEST(GesMSG, ValoresDeConstruccion)
{
    clsGesMSG t;
    EXPECT_EQ(t.strIdioma, "C");
    EXPECT_EQ(t.strCampoCodigo, "CODIGO");
    EXPECT_EQ(t.strCampoCas, "DES_CAS");
    EXPECT_EQ(t.strCampoEus, "DES_EUS");
    EXPECT_EQ(t.strTabla, "MENSAJES");
    // Stops the test here if there is no collection, since the next line dereferences it.
    ASSERT_TRUE(t.colMensajes);
    EXPECT_TRUE(t.colMensajes->empty());
}

TEST(GesMSG, LaTablaDelMotorDeImpresionTieneTodosSusCodigosEnLosDosIdiomas)
{
    RecordingMessageBoxes cajas;
    auto t = tablaCargada();
    for (const char* codigo : {"PREVISUALIZACION", "TITULO_OPCIONES_IMPRESION", "VISOR_IMPRESOS",
                               "TITULO_LISTA_PAGINAS", "IMPRIMIR", "CERRAR", "CANCELAR", "DEBE_SELECCIONAR_PAGINA"}) {
        // The language is looked at on each lookup, so one loaded table serves both languages
        // without loading again.
        t->strIdioma = "C";
        const std::string cas = t->strMensaje(codigo);
        t->strIdioma = "E";
        const std::string eus = t->strMensaje(codigo);
        EXPECT_FALSE(cas.empty()) << codigo;
        EXPECT_FALSE(eus.empty()) << codigo;
        // Equal texts would mean that one language had been copied into the other column.
        EXPECT_NE(cas, eus) << codigo;
    }
    // A failed lookup shows a box, so an empty record confirms that every code was found.
    EXPECT_TRUE(cajas.boxes().empty());
    t->strIdioma = "C";
    EXPECT_EQ(t->strMensaje("IMPRIMIR"), "Imprimir");
    EXPECT_EQ(t->strMensaje("imprimir"), "Imprimir");   // codes compare without case
    t->strIdioma = "E";
    EXPECT_EQ(t->strMensaje("IMPRIMIR"), "Inprimatu");
}

TEST(GesMSG, UnIdiomaDesconocidoOUnCodigoQueFaltaDanUnAvisoYTextoVacio)
{
    RecordingMessageBoxes cajas;
    auto t = tablaCargada();
    // First a code that exists in a language that does not, then the reverse. Both give an empty
    // text and one box that names the code and the language asked for.
    t->strIdioma = "X";
    EXPECT_EQ(t->strMensaje("CERRAR"), "");
    t->strIdioma = "C";
    EXPECT_EQ(t->strMensaje("NOEXISTE"), "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo encontrar el mensaje 'CERRAR' en el idioma 'X'.");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo encontrar el mensaje 'NOEXISTE' en el idioma 'C'.");
}

// A database of the test's own with a message table in it.
std::shared_ptr<db::Database> baseConTabla(const std::string& ruta, const std::string& filas)
{
    // The rows are pasted in as the whole VALUES list. NOCASE makes the database itself treat
    // 'UNO' and 'uno' as equal.
    return kovel::testing::makeDatabase(ruta, "CREATE TABLE MIS_TEXTOS (COD TEXT COLLATE NOCASE, CAS TEXT, EUS TEXT);"
                                              "INSERT INTO MIS_TEXTOS (COD, CAS, EUS) VALUES " + filas);
}

TEST(GesMSG, OtrasColumnasNulosYUnCodigoRepetido)
{
    ventanas_test::CarpetaTemporal carpeta;
    RecordingMessageBoxes cajas;
    // The third row repeats the first code in lower case, and 'TRES' stands after it to show what
    // happens to the rows that follow a repeat.
    auto dtb = baseConTabla(carpeta / "textos.db",
                            "('UNO', 'uno', 'bat'), ('DOS', NULL, 'bi'), ('uno', 'otra vez', 'berriz'), "
                            "('TRES', 'tres', 'hiru')");
    clsGesMSG t;
    t.strTabla = "MIS_TEXTOS";
    t.strCampoCodigo = "COD";
    // Lower case on purpose: the column is CAS, and its name must be found without regard to case.
    t.strCampoCas = "cas";
    t.strCampoEus = "EUS";
    // The repeated code ends the load with false. 'UNO' and 'DOS' were already stored and stay,
    // the first 'UNO' keeps its text, and 'TRES' is not reached, hence a count of 2.
    EXPECT_FALSE(t.booCargar(dtb));
    ASSERT_EQ(t.colMensajes->count(), 2);
    EXPECT_EQ(t.strMensaje("UNO"), "uno");
    EXPECT_EQ(t.strMensaje("DOS"), "");   // a Null text is an empty text, no box
    // The one box comes from the load. The lookup of the Null text added none.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_FALSE(cajas.boxes()[0].text.empty());

    // A second load starts again from nothing.
    cajas.clear();
    db::DbError error;
    // The row is picked by its text because COD = 'uno' would match 'UNO' as well and delete both.
    ASSERT_TRUE(dtb->execute("DELETE FROM MIS_TEXTOS WHERE CAS = 'otra vez'", error));
    // If the texts of the first load were kept, 'UNO' would now be a repeat and this would return
    // false.
    EXPECT_TRUE(t.booCargar(dtb));
    EXPECT_EQ(t.colMensajes->count(), 3);
    t.strIdioma = "E";
    EXPECT_EQ(t.strMensaje("TRES"), "hiru");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(GesMSG, UnaTablaQueNoExisteNoSeCarga)
{
    RecordingMessageBoxes cajas;
    clsGesMSG t;
    t.strTabla = "NO_EXISTE";
    auto dtb = kovel::testing::openBuilt("KOVELR09.MDB");
    // A failed query is reported in a box of its own and leaves an empty collection, not a null
    // one.
    EXPECT_FALSE(t.booCargar(dtb));
    EXPECT_TRUE(t.colMensajes->empty());
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "Consulta Base Datos");
}

// A window such as the print engine's page list.
struct Ventana {
    // Must stay the first member: members are built in the order declared, and the controls below
    // take &f as their parent when they are created. The window also deletes them, so the pointers
    // are not freed here.
    QWidget f;
    // Lower case and stray blanks on purpose: the prefix and the code must be recognised all the
    // same.
    QPushButton* imprimir = nuevo<QPushButton>("cmdImprimir", "msg: imprimir ");
    QPushButton* cerrar = nuevo<QPushButton>("cmdCerrar", "IMPRIMIR");
    QLabel* aviso = nuevo<QLabel>("lblAviso", "MSG:NOEXISTE");
    QLineEdit* texto = nuevo<QLineEdit>("txtPagina", "MSG:CERRAR");   // no caption: passed over
    QCheckBox* sinTag = nuevo<QCheckBox>("chkTodas", "");

    template <class W>
    W* nuevo(const char* nombre, const char* tag)
    {
        auto* w = new W(&f);
        w->setObjectName(nombre);
        kovel::controls::setTag(w, tag);
        return w;
    }
    Ventana()
    {
        // Gives the window and its controls design texts that differ from those in the table, so a
        // test can tell a replaced text from one left alone.
        f.setObjectName("frmListaPaginas");
        f.setWindowTitle("Diseño");
        cerrar->setText("Cerrar (diseño)");
        cerrar->setToolTip("TTT:CERRAR");
        imprimir->setToolTip("Imprime la página");
        sinTag->setText("Todas");
        sinTag->setToolTip(" ttt: cancelar ");
    }
};

TEST(GesMSG, CargarMensajesConPrefijo)
{
    RecordingMessageBoxes cajas;
    auto t = tablaCargada();
    Ventana v;
    // True asks for the "MSG:" prefix in the tags. "msg: imprimir " loses its prefix and blanks,
    // and IMPRIMIR then gives "Imprimir".
    t->CargarMensajes(&v.f, "TITULO_LISTA_PAGINAS", true);
    EXPECT_EQ(v.f.windowTitle(), "Lista de páginas");
    EXPECT_EQ(v.imprimir->text(), "Imprimir");
    EXPECT_EQ(v.cerrar->text(), "Cerrar (diseño)");   // a tag without the prefix is no code
    EXPECT_EQ(v.cerrar->toolTip(), "Cerrar");
    EXPECT_EQ(v.imprimir->toolTip(), "Imprime la página");
    EXPECT_EQ(v.sinTag->text(), "Todas");
    EXPECT_EQ(v.sinTag->toolTip(), "Cancelar");
    // This form puts the missing code itself in the caption, besides showing the box.
    EXPECT_EQ(v.aviso->text(), "NOEXISTE");
    // CERRAR exists in the table, so the empty text proves that the line edit was skipped and not
    // that its lookup failed.
    EXPECT_EQ(v.texto->text(), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo encontrar el mensaje 'NOEXISTE' en el idioma 'C'.");
}

TEST(GesMSG, CargarMensajesSinPrefijoYEnEuskera)
{
    RecordingMessageBoxes cajas;
    auto t = tablaCargada();
    t->strIdioma = "E";
    Ventana v;
    // False makes the whole tag the code, so the plain "IMPRIMIR" that was ignored with the prefix
    // now names a message.
    t->CargarMensajes(&v.f, "", false);
    EXPECT_EQ(v.f.windowTitle(), "Diseño");   // no code: the title stays
    EXPECT_EQ(v.cerrar->text(), "Inprimatu");   // the whole tag is the code
    EXPECT_EQ(v.imprimir->text(), "MSG: IMPRIMIR");   // no such code: the code itself
    EXPECT_EQ(v.cerrar->toolTip(), "Itxi");   // tool tips always take their prefix
    // An empty tag is no code at all, and the caption stays.
    EXPECT_EQ(v.sinTag->text(), "Todas");
}

TEST(GesMSG, LaFormaCortaUsaElTagTalCual)
{
    RecordingMessageBoxes cajas;
    auto t = tablaCargada();
    Ventana v;
    // The short form does not strip a prefix, so the tag from the constructor would not be found.
    // It is replaced by the bare code.
    kovel::controls::setTag(v.imprimir, "IMPRIMIR");
    t->CargarMensajes(&v.f, "VISOR_IMPRESOS");
    EXPECT_EQ(v.f.windowTitle(), "Visor de impresos");
    EXPECT_EQ(v.imprimir->text(), "Imprimir");
    EXPECT_EQ(v.cerrar->text(), "Imprimir");
    EXPECT_EQ(v.aviso->text(), "");   // a missing code leaves an empty caption after the box
    EXPECT_EQ(v.cerrar->toolTip(), "TTT:CERRAR");   // tool tips are not touched
    // Only the label's code is missing. The line edit's "MSG:CERRAR" would not be found either in
    // this form, so a single box also shows that it was passed over.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo encontrar el mensaje 'MSG:NOEXISTE' en el idioma 'C'.");
}

} // namespace
