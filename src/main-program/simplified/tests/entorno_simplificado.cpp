/*
 * Lets a test drive screens that open modal pick lists, although the call that opens a list does
 * not return until the list closes. The constructor prepares the work database and starts a
 * repeating timer; its ticks still arrive in the modal list's event loop, where Atender finds the
 * list and clicks it shut. Test and timer meet in three members: the queue of answers, the titles
 * seen and the last row count. Answers must therefore be queued before the action that opens a
 * list, and titles read after it.
 */
#include "entorno_simplificado.h"

#include "common/widgets/flex_grid.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/databases.h"
#include "platform/testing/window_picture.h"
#include "screens/f_lista.h"

#include <QApplication>
#include <QPushButton>

namespace pruebas_simplificado {

EntornoSimplificado::EntornoSimplificado()
{
    simplificado::RegistrarPantallas();
    // The program copies the module tables into the work database at start.
    const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
    auto& bd = *KOVEL_MAIN::objBDEscritura->Dtb;
    kovel::testing::run(bd, "ATTACH DATABASE '" + lectura + "' AS LECTURA");
    // SELECT * pairs columns by position, so both databases must declare these tables with the
    // same columns in the same order.
    kovel::testing::run(bd, "INSERT INTO EPIG_310 SELECT * FROM LECTURA.EPIG_310");
    kovel::testing::run(bd, "INSERT INTO EPIG_391 SELECT * FROM LECTURA.EPIG_391");
    kovel::testing::run(bd, "DETACH DATABASE LECTURA");
    m_vigia.setInterval(10);
    QObject::connect(&m_vigia, &QTimer::timeout, [this] { Atender(); });
    m_vigia.start();
}

EntornoSimplificado::~EntornoSimplificado() { m_vigia.stop(); }

kovel::CollectionPtr EntornoSimplificado::nueva(const std::string& modelo, std::int32_t ejercicio,
                                                const std::string& periodo)
{
    auto datos = Entorno303::nueva(modelo, ejercicio, periodo);
    asignar(datos, "DECLARANTE", "ACT_CL", kovel::Value(std::string("1")));
    asignar(datos, "CABECERA", "EJERCICIO", kovel::Value(std::to_string(ejercicio)));
    asignar(datos, "CABECERA", "PERIODO", kovel::Value(periodo));
    return datos;
}

void EntornoSimplificado::responder(std::vector<std::string> p_Respuestas)
{
    // Replaces the queue, so answers left over from an earlier step are dropped.
    m_respuestas.assign(p_Respuestas.begin(), p_Respuestas.end());
}

std::vector<std::string> EntornoSimplificado::listas()
{
    auto r = std::move(m_listas);
    // A moved-from vector has no guaranteed content; clearing it makes the next call start from
    // empty.
    m_listas.clear();
    return r;
}

void EntornoSimplificado::salir(FrmPantallaModelo& f, const std::string& objeto, const std::string& propiedad)
{
    // LostFocus is called by name through Qt's meta-object, so renaming it still compiles but the
    // call no longer happens.
    if (QWidget* c = control(f, objeto, propiedad)) QMetaObject::invokeMethod(c, "LostFocus");
}

void EntornoSimplificado::comprobarTablasPartidas(const std::string& p_strClave,
                                                  const std::map<std::string, std::string>& p_colNumeros)
{
    // Characters 1 to 3 of the key are the model: "F310_ACT_RG" gives "310".
    const std::string modelo = p_strClave.substr(1, 3);
    std::vector<const char*> tablas = {"MODELO_PARTIDAS"};
    if (modelo == "310") {
        const bool nueva = p_strClave == "F310_ACT_RGENERAL" || p_strClave == "F310_OTROS_DATOS_NUEVOS" ||
                           p_strClave == "F310_RESULTADO";
        const bool antigua = p_strClave == "F310_ACT_RG" || p_strClave == "F310_OTROS_DATOS" ||
                             p_strClave == "F310_RESUL";
        tablas = nueva ? std::vector<const char*>{"MODELO_PARTIDAS_AUX"}
                 : antigua ? std::vector<const char*>{"MODELO_PARTIDAS"}
                           : std::vector<const char*>{"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"};
    }
    for (const auto& [nombre, numero] : p_colNumeros) {
        const auto punto = nombre.find('.');
        // "DEC_310.MODULO_1_1" splits into DEC_310 and MODULO_1_1.
        const std::string objeto = nombre.substr(0, punto), propiedad = nombre.substr(punto + 1);
        if (numero == "T" || propiedad.rfind("EPI_COD_", 0) == 0 || propiedad.rfind("EPI_ACT_", 0) == 0)
            continue;
        for (const char* tabla : tablas) {
            const auto r = pruebas303::filas(std::string("SELECT PARTIDA FROM ") + tabla + " WHERE MODELO = " +
                                             pruebas303::q(modelo) + " AND OBJETO = " + pruebas303::q(objeto) +
                                             " AND PROPIEDAD = " + pruebas303::q(propiedad));
            // A failed ASSERT leaves this function at once, which protects r[0] below but also
            // skips the remaining boxes.
            ASSERT_EQ(r.size(), 1u) << p_strClave << ": box " << numero << " (" << nombre << ") has no row in "
                                    << tabla;
            // Compared as numbers, so "07" matches "7"; text that does not start with a number
            // makes stol throw.
            EXPECT_EQ(std::stol(r[0].at("PARTIDA")), std::stol(numero)) << p_strClave << " " << nombre << " in "
                                                                        << tabla;
        }
    }
}

void EntornoSimplificado::Atender()
{
    auto* lista = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
    if (!lista || !lista->isVisible() || lista->property("atendida").toBool()) return;
    // Marked before any further work, so a later tick that finds the same list still open neither
    // records it twice nor takes a second answer.
    lista->setProperty("atendida", true);
    m_listas.push_back(lista->strTitulo);
    // The title shows as given, without a gap before it.
    EXPECT_EQ(lista->windowTitle().toStdString(), lista->strTitulo);
    // Every list shows whole, its title too.
    EXPECT_EQ(kovel::testing::captionsCut(lista), std::vector<std::string>{}) << lista->strTitulo;
    kovel::testing::saveWindowPicture(lista, "F_LISTA_" + lista->strTitulo);
    m_filas = lista->Lista ? lista->Lista->count() : -1;
    const std::string respuesta = m_respuestas.empty() ? std::string() : m_respuestas.front();
    // Each list uses up one answer, even when no row matches it.
    if (!m_respuestas.empty()) m_respuestas.pop_front();
    if (!respuesta.empty() && lista->grdLista) {
        for (int fila = 0; fila < lista->grdLista->rowCount(); ++fila) {
            QTableWidgetItem* celda = lista->grdLista->item(fila, 0);
            // The whole trimmed text of the first column must equal the answer; a partial code
            // selects nothing.
            if (celda && celda->text().trimmed().toStdString() == respuesta) {
                lista->grdLista->setCurrentCell(fila, 0);
                lista->grdLista->selectRow(fila);
                lista->cmd[0]->click();
                return;
            }
        }
    }
    // Reached with an empty answer, an exhausted queue or a code not in the list, so a mistyped
    // answer looks the same as a deliberate "".
    lista->cmd[1]->click();
}

} // namespace pruebas_simplificado
