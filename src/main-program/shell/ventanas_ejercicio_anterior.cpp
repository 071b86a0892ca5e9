// The windows of last year's data (see ventanas_ejercicio_anterior.h).
#include "main-program/shell/ventanas_ejercicio_anterior.h"

#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "main-program/startup/ejercicio_anterior.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/gui/file_windows.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <QVBoxLayout>

namespace {

namespace text = kovel::text;
namespace ctl = kovel::controls;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string nombreFichero(const std::string& ruta)
{
    return ZEG_FIC::strExtraerNombreFichero(ruta);
}

} // namespace

// ---------------------------------------------------------------------------

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // Only what does not depend on the caller is built here. strAplicacion and strBDE are filled
    // in after construction, so the texts made from them wait for showEvent.
    setObjectName("F_BUSCAR_BD");
    setModal(true);
    auto* l = new QVBoxLayout(this);
    m_instruccion = new QLabel(this);
    m_instruccion->setObjectName("lblInstruccion");
    m_instruccion->setWordWrap(true);
    m_instruccion->setMinimumWidth(420);
    l->addWidget(m_instruccion);
    auto* nota = new QLabel("Nota: sólo podrá ejecutar este proceso en este momento. ", this);
    nota->setObjectName("lblNota");
    QFont f = nota->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 0.9);
    nota->setFont(f);
    l->addWidget(nota);
    auto* fila = new QHBoxLayout;
    m_ruta = new QLineEdit(this);
    m_ruta->setObjectName("txtRuta");
    fila->addWidget(m_ruta, 1);
    auto* examinar = new QPushButton("Examinar", this);
    examinar->setObjectName("cmdExaminar");
    fila->addWidget(examinar);
    l->addLayout(fila);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    auto* aceptar = new QPushButton("&Aceptar", this);
    aceptar->setObjectName("cmdAceptar");
    auto* cancelar = new QPushButton("&Cancelar", this);
    cancelar->setObjectName("cmdCancelar");
    pie->addWidget(aceptar);
    pie->addWidget(cancelar);
    l->addLayout(pie);
    // Qt makes the push buttons of a dialog auto-default; with that off, Return typed in the path
    // box presses none of them.
    for (QPushButton* b : {examinar, aceptar, cancelar}) b->setAutoDefault(false);

    // Examinar calls whatever function this member holds, so the file window can be replaced by
    // another way of choosing. `ruta` goes in as the starting path and is overwritten only when
    // the function returns true; cancelling gives an empty name, returns false and leaves it as it
    // was.
    fnElegirFichero = [this](std::string& ruta) {
        QString filtro = "Archivos de Base de Datos  (*.mdb *.MDB)";
        const QString r = kovel::file_windows::openFileName(this, windowTitle(), q(ruta),
                                                            "Todos los archivos (*)" ";;" + filtro, &filtro);
        if (r.isEmpty()) return false;
        ruta = r.toStdString();
        return true;
    };
    connect(examinar, &QPushButton::clicked, this, &F_BUSCAR_BD::Examinar);
    connect(aceptar, &QPushButton::clicked, this, &F_BUSCAR_BD::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void F_BUSCAR_BD::showEvent(QShowEvent* event)
{
    // Show events can come more than once in a window's life; loading again would put strBDE back
    // over a path the user has typed.
    if (!m_cargado) {
        m_cargado = true;
        kovel::ErrorTrap trap;
        trap.step("Form Load", [&] {
            booAceptado = false;
            // The instruction gives just the file's name, while the path box below starts with the
            // whole of strBDE.
            m_instruccion->setText(q("Indique la ubicación del archivo " + nombreFichero(strBDE) +
                                     " si desea importar los datos que tenía grabados en la versión anterior."));
            setWindowTitle(q(strAplicacion + " - Recuperación de datos de la versión anterior."));
            m_ruta->setText(q(strBDE));
            // The instruction wraps, so its height is known only once its text is set.
            adjustSize();
        });
    }
    QDialog::showEvent(event);
}

void F_BUSCAR_BD::Examinar()
{
    kovel::ErrorTrap trap;
    trap.step("Buscar Base de Datos", [&] {
        std::string ruta = m_ruta->text().toStdString();
        // An empty function counts as nothing chosen, and the text box keeps its path.
        if (fnElegirFichero && fnElegirFichero(ruta)) m_ruta->setText(q(ruta));
    });
}

void F_BUSCAR_BD::Aceptar()
{
    kovel::ErrorTrap trap;
    trap.step("Buscar Base de Datos", [&] {
        const std::string ruta = m_ruta->text().toStdString();
        const std::string titulo = windowTitle().toStdString();
        // Existence is checked first, then the name. Each refusal tells the user, puts the focus
        // back on the path and returns from the step, so the window stays open with strBDE
        // untouched.
        if (!ZEG_FIC::booExisteFichero(ruta)) {
            kovel::showInformation(titulo, "No existe el fichero.");
            m_ruta->setFocus();
            return;
        }
        // Only file names are compared, both trimmed and in capitals: with strBDE "/a/DATOS.MDB",
        // the file "/b/datos.mdb" is accepted and "/a/OTROS.MDB" is not. strBDE still holds the
        // caller's path here, since it is replaced only after both checks pass.
        const std::string esperado = text::ucaseTrim(nombreFichero(strBDE));
        if (text::ucaseTrim(nombreFichero(ruta)) != esperado) {
            kovel::showInformation(titulo, "Nombre de Fichero incorrecto. '" + esperado + "'");
            m_ruta->setFocus();
            return;
        }
        // strBDE carries the answer back as well as the question in. It and booAceptado are set
        // before accept(), which ends the exec() the caller is waiting in.
        strBDE = ruta;
        booAceptado = true;
        accept();
    });
}

// ---------------------------------------------------------------------------

F_IMPORTAR::F_IMPORTAR(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("F_IMPORTAR");
    auto* l = new QVBoxLayout(this);
    auto* banda = new QWidget(this);
    banda->setAutoFillBackground(true);
    banda->setStyleSheet("background-color: #000080;");
    auto* bl = new QHBoxLayout(banda);
    auto* escudo = new QLabel(banda);
    escudo->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(24, 24));
    m_cabecera = new QLabel("Vavide ZID - Ejercicios_", banda);
    m_cabecera->setObjectName("lblCabecera");
    QFont fc = m_cabecera->font();
    fc.setPointSize(12);
    fc.setBold(true);
    m_cabecera->setFont(fc);
    m_cabecera->setStyleSheet("color: white;");
    bl->addWidget(escudo);
    bl->addWidget(m_cabecera, 1);
    l->addWidget(banda);

    auto* pregunta = new QLabel("¿ Desea recuperar los datos del ejercicio anterior ? _", this);
    pregunta->setObjectName("lblPregunta");
    QFont fb = pregunta->font();
    fb.setBold(true);
    pregunta->setFont(fb);
    l->addWidget(pregunta);

    // The position is the option number that Opcion receives: 0 taxpayers and returns, 1 taxpayers
    // only, 2 nothing.
    const char* textos[] = {"SÍ, deseo recuperar los datos de los declarantes y de las declaraciones:_",
                            "SÍ, pero sólo deseo recuperar los datos de los declarantes del ejercicio anterior. _",
                            "NO deseo recuperarlos. _"};
    auto* rejilla = new QGridLayout;
    // Kept apart from `i` because the note under the first option takes a row of its own: the
    // buttons fall in rows 0, 2 and 3, the note in row 1.
    int fila = 0;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton("...", this);
        b->setObjectName("cmdOpcion");
        // All three buttons share one object name, so the index is what tells them apart when one
        // is looked up, as the unattended run does.
        ctl::setIndex(b, i);
        b->setAutoDefault(false);
        b->setFixedWidth(40);
        auto* e = new QLabel(textos[i], this);
        e->setObjectName("lblOpcion");
        ctl::setIndex(e, i);
        e->setWordWrap(true);
        e->setMinimumWidth(420);
        rejilla->addWidget(b, fila, 0, Qt::AlignTop);
        rejilla->addWidget(e, fila, 1);
        ++fila;
        if (i == 0) {
            auto* nota = new QLabel("Del modelo 390 NO se recuperará ninguna declaración_", this);
            nota->setObjectName("lblNota");
            nota->setStyleSheet("color: #800000;");
            rejilla->addWidget(nota, fila++, 1);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { Opcion(i); });
    }
    l->addLayout(rejilla);
}

void F_IMPORTAR::showEvent(QShowEvent* event)
{
    // The year range is added to the header's current text, so a second pass would append it
    // twice.
    if (!m_cargado) {
        m_cargado = true;
        kovel::ErrorTrap trap;
        trap.step("Carga de Pantalla", [&] {
            // Comes before the range is appended, so that the range follows whatever header text
            // the definition leaves.
            KOVEL_MAIN::pantallas::AplicarDefinicion(this, "F_IMPORTAR", strIdioma, false);
            m_cabecera->setText(m_cabecera->text() + " " + QString::number(KOVEL_MAIN::kPrimerEjercicioImportado) +
                                "-" + QString::number(programa::kEjercicioVigente));
        });
    }
    QDialog::showEvent(event);
}

void F_IMPORTAR::Opcion(int p_intIndice)
{
    try {
        const std::string titulo = m_cabecera->text().toStdString();
        // Set when the import has no database to work on; the window then stays open for another
        // choice. Option 2 never touches it, so that button goes straight on to closing.
        bool sinBD = false;
        if (p_intIndice < 2) {
            using KOVEL_MAIN::ResultadoImportacion;
            // The third argument asks for the returns as well as the taxpayers, so it is true for
            // option 0 alone. Any result but Hecha shows a message, 55 when the taxpayers failed
            // and 56 otherwise, and the window still closes after it unless sinBD is set.
            const auto r = KOVEL_MAIN::RecuperarDatosAnteriores(strNFBDAnterior, strBaseDestino, p_intIndice == 0, sinBD);
            if (r != ResultadoImportacion::Hecha)
                kovel::showInformation(titulo, KOVEL_MAIN::strObtenerMensaje(
                                                   "PAN", r == ResultadoImportacion::FallanDeclarantes ? 55 : 56,
                                                   strIdioma));
        }
        // An exception from the import skips this line too, so the window stays open and its
        // buttons can be pressed again.
        if (!sinBD) Descargar();
    } catch (...) {
        // Failures inside the buttons pass silently; the procedures have
        // shown their own.
    }
}

void F_IMPORTAR::Descargar()
{
    // Must be set before close(), because closeEvent refuses to close while it is false. Clearing
    // booActivo is what ends the wait in VentanasQt::Importar.
    m_descargando = true;
    booActivo = false;
    close();
}

void F_IMPORTAR::closeEvent(QCloseEvent* event)
{
    // Only the three buttons close it.
    if (!m_descargando) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void F_IMPORTAR::keyPressEvent(QKeyEvent* event)
{
    // QDialog would take Escape as a rejection and dismiss the window without going through
    // Descargar; booActivo would stay true and Importar would keep waiting.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

namespace shell {

namespace {

// Unattended runs (KOVEL_RESPUESTA_INSTALACION set) cancel the locate
// window and press the import window's button KOVEL_RESPUESTA_IMPORTAR
// (0 taxpayers and returns, 1 taxpayers, 2 nothing, the default).
// KOVEL_PARADA_IMPORTACION names a moment of the copy (1 before the
// taxpayers, 2 between taxpayers and returns, 3 before the commit, 4 after
// it) at which the run says so on standard error and waits until it is
// ended, so that a test may stop the program there.
bool desatendido()
{
    // Only the presence of the variable counts, not its value.
    return std::getenv("KOVEL_RESPUESTA_INSTALACION") != nullptr;
}

void pararImportacionEn(const char* p_strMomento)
{
    // No variable, text without a number, zero and negative values all come to 0 or less, and then
    // no stop is installed.
    const long momento = p_strMomento ? std::strtol(p_strMomento, nullptr, 10) : 0;
    if (momento <= 0) return;
    // The hook is called at the steps of the copy, after this function has returned, so it holds
    // the number by value. With "2" it lets step 1 pass, stops at step 2 and looks every 10 ms for
    // a request to end.
    KOVEL_MAIN::prueba::alPasoImportacion = [momento](KOVEL_MAIN::PasoImportacion p) {
        if (static_cast<long>(p) != momento) return;
        std::fprintf(stderr, "Importación parada en el momento %ld\n", momento);
        // The line has to be out before the wait begins, since a test can act only once it has
        // read it.
        std::fflush(stderr);
        while (kovel::ending::endRequested() == 0) ::usleep(10000);
    };
}

// The start-up asks its questions through this interface and knows nothing of the Qt windows. Each
// method builds its window on the stack, copies the arguments into its fields and returns only
// when the window is done with.
class VentanasQt : public KOVEL_MAIN::VentanasEjercicioAnterior {
public:
    bool booBuscarBD(const std::string& p_strAplicacion, std::string& p_strBDE) override
    {
        F_BUSCAR_BD v;
        v.strAplicacion = p_strAplicacion;
        v.strBDE = p_strBDE;
        // Queued before exec(), whose loop then fires it. Giving the window as context drops the
        // timer if the window goes first.
        if (desatendido())
            QTimer::singleShot(0, &v, [&v] { v.findChild<QPushButton*>("cmdCancelar")->click(); });
        v.exec();
        // The caller's path changes only on acceptance; after a cancel it keeps the one it passed
        // in.
        if (v.booAceptado) p_strBDE = v.strBDE;
        return v.booAceptado;
    }
    void Importar(const std::string& p_strIdioma, const std::string& p_strBaseDestino,
                  const std::string& p_strNFBDAnterior) override
    {
        F_IMPORTAR v;
        v.strIdioma = p_strIdioma;
        v.strBaseDestino = p_strBaseDestino;
        v.strNFBDAnterior = p_strNFBDAnterior;
        v.show();
        if (desatendido()) {
            // The stop is installed before the button press is queued, because that press runs the
            // whole import.
            pararImportacionEn(std::getenv("KOVEL_PARADA_IMPORTACION"));
            const char* r = std::getenv("KOVEL_RESPUESTA_IMPORTAR");
            // Without the variable the answer is button 2, so an unattended run imports nothing
            // unless told to; "0" or text without a number gives button 0.
            const long boton = r ? std::strtol(r, nullptr, 10) : 2;
            // Fires once the wait below yields to the event loop.
            QTimer::singleShot(0, &v, [&v, boton] {
                qobject_cast<QPushButton*>(kovel::controls::find(&v, "cmdOpcion", boton))->click();
            });
        }
        // Not modal: the start-up waits, yielding to the window system,
        // until a button closes it or the program is asked to end (nothing
        // imported then).
        kovel::ending::waitWhileOpen([&] { return v.booActivo; });
    }
};

} // namespace

void InstalarVentanasEjercicioAnterior()
{
    // One object serves all calls: it has no fields, so nothing passes from one window to the
    // next.
    KOVEL_MAIN::InstalarVentanasEjercicioAnterior(std::make_shared<VentanasQt>());
}

} // namespace shell
