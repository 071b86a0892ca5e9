// End to end, in the real program offscreen: the main window's
// "Contestación a Requerimiento" and "Escrito de Rectificación" items open
// the attached-documents library (the appeal's stays disabled until its
// window exists), and the taxpayer list's "Otras Opciones" pop-up hands the
// selected taxpayer's NIF and name to the persons window.
#include "ventanas_prueba.h"

#include "main-program/servicios/servicios_documentos.h"
#include "main-program/shell/mdi.h"

#include "attachments/windows/f_cab_req.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/f_requer.h"
#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/controls/ctrl_lista.h"
#include "platform/collection.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs fn on the modal window of type T once it shows.
template <class T>
void alAbrirseDocumentoAnexo(std::function<void(T*)> p_fn)
{
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_fn] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        p_fn(w);
    });
    reloj->start();
}

class DocumentosAnexosMenu : public pruebas_ventanas::ConPrograma {
protected:
    DocumentosAnexosMenu() { servicios_documentos::Registrar(); }
};

TEST_F(DocumentosAnexosMenu, MenuItemsAndTheTaxpayerPopUpOpenTheDocuments)
{
    ASSERT_TRUE(arrancar());
    EXPECT_TRUE(kovel::controls::findAction(m_mdi, "mnuRequer", 0)->isEnabled());
    EXPECT_TRUE(kovel::controls::findAction(m_mdi, "mnuEscrito", 0)->isEnabled());
    EXPECT_FALSE(kovel::controls::findAction(m_mdi, "mnuRecurso", 0)->isEnabled());

    for (const char* item : {"mnuRequer", "mnuEscrito"}) {
        std::string abierta;
        alAbrirseDocumentoAnexo<adjuntos::F_REQUER>([&](adjuntos::F_REQUER* w) {
            abierta = w->objectName().toStdString();
            kovel::testing::saveWindowPicture(w, std::string("desde_menu_") + item);
            w->close();
        });
        kovel::controls::findAction(m_mdi, item, 0)->trigger();
        ASSERT_TRUE(esperar([&] { return !abierta.empty() && !QApplication::activeModalWidget(); })) << item;
        EXPECT_EQ(abierta, std::string(item) == "mnuRequer" ? "F_REQUER" : "F_RECTIF");
    }

    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS, MR_RDM) VALUES "
             "('12345678Z', 'GARAI URRUTIA, ANE', 'Régimen general', 'Araubide orokorra', 'N')");
    kovel::controls::findAction(m_mdi, "mnuDec", 1)->trigger();
    F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(kovel::controls::find(lista, "cmd", 11)->isEnabled());
    const auto items = lista->mnuOtrasOpciones()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_EQ(items[1]->text().toStdString(), "Contestación a Requerimiento");

    std::string nif, nombre;
    bool recorrido = false;
    alAbrirseDocumentoAnexo<adjuntos::F_REQUER>([&](adjuntos::F_REQUER* principal) {
        alAbrirseDocumentoAnexo<adjuntos::F_CAB_REQ>([&](adjuntos::F_CAB_REQ* cab) {
            qobject_cast<ctlTextBox*>(kovel::controls::find(cab, "txt", 2))->setText("R-1");
            cab->cmd_Click(0);
        });
        principal->cmd_Click(0);
        alAbrirseDocumentoAnexo<adjuntos::F_PERSONAS>([&](adjuntos::F_PERSONAS* per) {
            nif = qobject_cast<ctlTextBox*>(kovel::controls::find(per, "txt", 4))->Text().toStdString();
            nombre = qobject_cast<ctlTextBox*>(kovel::controls::find(per, "txt", 5))->Text().toStdString();
            kovel::testing::saveWindowPicture(per, "F_PERSONAS_desde_lista_declarantes");
            per->cmd_Click(1);
        });
        principal->cmd_Click(1);
        principal->close();
        recorrido = true;
    });
    items[1]->trigger();
    ASSERT_TRUE(esperar([&] { return recorrido && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(nif, "12345678Z");
    EXPECT_EQ(nombre, "GARAI URRUTIA, ANE");
    for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
}

} // namespace
