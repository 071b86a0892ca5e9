// The installation windows (see ventanas_instalacion.h).
#include "main-program/shell/ventanas_instalacion.h"

#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "main-program/startup/conf_instalacion.h"
#include "platform/error_trap.h"
#include "platform/gui/key_gestures.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/volumes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdlib>
#include <QVBoxLayout>

namespace {

namespace text = kovel::text;

QString qVentanasInstalacion(const std::string& s)
{
    return QString::fromStdString(s);
}

// The dark-blue band with the program's icon and the white bold title.
QWidget* banda(QWidget* padre)
{
    auto* b = new QWidget(padre);
    b->setAutoFillBackground(true);
    b->setStyleSheet("background-color: #000080;");
    auto* l = new QHBoxLayout(b);
    auto* icono = new QLabel(b);
    icono->setPixmap(padre->style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(24, 24));
    auto* t = new QLabel("Instalación en Red", b);
    t->setStyleSheet("color: white; font-weight: bold;");
    l->addWidget(icono);
    l->addWidget(t, 1);
    return b;
}

QGroupBox* panelGris(QWidget* padre)
{
    auto* p = new QGroupBox(padre);
    p->setStyleSheet("QGroupBox { background-color: #D4D0C8; border: 1px solid #808080; }");
    return p;
}

// A negative index leaves the button without one, so it is found by name alone. Auto-default is
// off because in a dialog Return would otherwise press such a button; F_RED makes its own
// "Continuar" the default explicitly.
QPushButton* boton(QWidget* padre, const char* nombre, long indice, const QString& texto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    if (indice >= 0) kovel::controls::setIndex(b, indice);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---------------------------------------------------------------------------

F_RED::F_RED(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("F_RED");
    setModal(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(banda(this));
    auto* panel = panelGris(this);
    auto* pl = new QVBoxLayout(panel);
    auto* titulo = new QLabel("Seleccione el tipo de Instalación", panel);
    QFont f("Arial");
    f.setPointSizeF(9.75);
    f.setBold(true);
    titulo->setFont(f);
    pl->addWidget(titulo);
    const char* textos[] = {"Instalación NO de Red", "Instalación en Red"};
    // Both buttons carry the same object name and are told apart by index: 0 is local, 1 is
    // network. The scripted answer in booRed() looks them up that way, and their common parent
    // makes them exclude each other.
    for (int i = 0; i < 2; ++i) {
        m_optRed[i] = new QRadioButton(textos[i], panel);
        m_optRed[i]->setObjectName("optRed");
        kovel::controls::setIndex(m_optRed[i], i);
        pl->addWidget(m_optRed[i]);
    }
    // One option is checked from the start, so "Continuar" can't be pressed with nothing chosen.
    m_optRed[0]->setChecked(true);
    l->addWidget(panel);
    auto* continuar = boton(this, "cmdContinuar", -1, "Continuar");
    continuar->setDefault(true);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(continuar);
    l->addLayout(pie);
    // accept() is the way this dialog ends, since reject() is overridden to do nothing. booRed is
    // written before it, so that the caller finds the choice once exec() returns.
    connect(continuar, &QPushButton::clicked, this, [this] {
        booRed = m_optRed[1]->isChecked();
        accept();
    });
}

// ---------------------------------------------------------------------------

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("F_RUTA_BD");
    setModal(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(banda(this));
    auto* panel = panelGris(this);
    auto* pl = new QVBoxLayout(panel);
    auto* etiqueta = new QLabel("Indique la Carpeta de Red donde el programa ubicará los datos compartidos", panel);
    etiqueta->setStyleSheet("font-weight: bold;");
    etiqueta->setWordWrap(true);
    pl->addWidget(etiqueta);
    auto* fila = new QHBoxLayout;
    m_txt = new QLineEdit(panel);
    m_txt->setObjectName("Txt");
    kovel::controls::setIndex(m_txt, 0);
    m_txt->setMinimumWidth(320);
    fila->addWidget(m_txt, 1);
    auto* examinar = boton(panel, "Cmd", 0, "Examinar");
    fila->addWidget(examinar);
    pl->addLayout(fila);
    l->addWidget(panel);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    auto* aceptar = boton(this, "Cmd", 1, "&Aceptar");
    auto* cancelar = boton(this, "Cmd", 2, "&Cancelar");
    pie->addWidget(aceptar);
    pie->addWidget(cancelar);
    l->addLayout(pie);
    // The three buttons share the name "Cmd" with indexes 0, 1 and 2. Each clears booAceptado
    // before acting, so the flag is true only when Aceptar() has run through to its end.
    connect(examinar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        Examinar();
    });
    connect(aceptar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        Aceptar();
    });
    connect(cancelar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        reject();
    });
}

// Runs the folder chooser on top of this dialog and copies its result into the text field.
// Cancelling there leaves the typed text as it was, and nothing is checked or created until
// Aceptar().
void F_RUTA_BD::Examinar()
{
    kovel::ErrorTrap trap;
    trap.step("Buscar Base de Datos", [&] {
        F_SELECDIRECT elegir(this);
        elegir.exec();
        if (elegir.booAceptado) m_txt->setText(qVentanasInstalacion(text::trim(elegir.strPath)));
    });
}

// Checks the typed folder in stages: not blank, final separator dropped, admissible, created. Each
// early return leaves the dialog open with its text for another try; the result members are set
// only after the last stage.
void F_RUTA_BD::Aceptar()
{
    kovel::ErrorTrap trap;
    trap.step("Buscar Base de Datos", [&] {
        std::string ruta = text::trim(m_txt->text().toStdString());
        if (ruta.empty()) {
            kovel::showInformation("", "Debe especificar la ruta.");
            m_txt->setFocus();
            return;
        }
        // One final separator of either kind goes: "/srv/datos/" becomes "/srv/datos". The size
        // test keeps a lone "/", which would otherwise turn into an empty path.
        if (ruta.size() > 1 && (ruta.back() == '\\' || ruta.back() == '/')) ruta.pop_back();
        // Nothing is made for a folder the installation could not keep
        // whole; a relative one is kept against the current folder.
        std::string rechazo;
        if (!KOVEL_MAIN::booCarpetaRedAdmisible(ruta, rechazo)) {
            kovel::showInformation("Buscar Base de Datos", rechazo);
            m_txt->setFocus();
            return;
        }
        if (!ZEG_FIC::booCrearRuta(ruta)) {
            kovel::showInformation("Buscar Base de Datos", "No se ha podido crear la carpeta " + ruta);
            return;
        }
        // strRuta receives the path with spaces trimmed and separator dropped, not the raw text of
        // the field. Both members must be set before accept(), because the caller reads them when
        // exec() returns.
        booAceptado = true;
        strRuta = ruta;
        accept();
    });
}

// ---------------------------------------------------------------------------

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("F_SELECDIRECT");
    setModal(true);
    auto* l = new QHBoxLayout(this);
    auto* panel = panelGris(this);
    m_panel = panel;
    auto* pl = new QVBoxLayout(panel);
    // This label and lbl2 are created without text: Cargar() finds them by name and index and
    // fills them in the language set by then. Changing an index here means changing it there too.
    auto* lbl0 = new QLabel(panel);
    lbl0->setObjectName("Lbl");
    kovel::controls::setIndex(lbl0, 0);
    m_lblRuta = new QLabel(panel);
    m_lblRuta->setObjectName("Lbl");
    kovel::controls::setIndex(m_lblRuta, 1);
    QFont pequena = m_lblRuta->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    m_lblRuta->setFont(pequena);
    m_dir = new QListWidget(panel);
    m_dir->setObjectName("Dir");
    m_dir->setMinimumSize(260, 200);
    auto* lbl2 = new QLabel(panel);
    lbl2->setObjectName("Lbl");
    kovel::controls::setIndex(lbl2, 2);
    m_unidades = new QComboBox(panel);
    m_unidades->setObjectName("DriveListBox");
    pl->addWidget(lbl0);
    pl->addWidget(m_lblRuta);
    pl->addWidget(m_dir, 1);
    pl->addWidget(lbl2);
    pl->addWidget(m_unidades);
    l->addWidget(panel, 1);
    auto* botones = new QVBoxLayout;
    auto* crear = boton(this, "Cmd", 2, "Crear Carpeta");
    auto* seleccionar = boton(this, "Cmd", 0, "Seleccionar");
    auto* cancelar = boton(this, "Cmd", 1, "Cancelar");
    // Wide enough for the longer caption of either language.
    for (QPushButton* b : {crear, seleccionar, cancelar}) b->setMinimumWidth(120);
    botones->addWidget(crear);
    botones->addWidget(seleccionar);
    botones->addWidget(cancelar);
    botones->addStretch(1);
    l->addLayout(botones);

    // The row's user data holds the full path, while its text is only a folder name or "..". The
    // path is copied out as a string before Entrar() runs, because Entrar() clears the list and so
    // deletes the item.
    connect(m_dir, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        kovel::ErrorTrap trap;
        trap.step("Dir List Box", [&] { Entrar(item->data(Qt::UserRole).toString().toStdString()); });
    });
    connect(m_dir, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        kovel::ErrorTrap trap;
        trap.step("Dir List Box", [&] { Entrar(item->data(Qt::UserRole).toString().toStdString()); });
    });
    // Return on a highlighted folder opens it and stops there: the folder
    // chosen is the open one, taken by "Seleccionar" only.
    kovel::openRowOnReturn(m_dir, [this](const QModelIndex& fila) {
        kovel::ErrorTrap trap;
        trap.step("Dir List Box", [&] { Entrar(fila.data(Qt::UserRole).toString().toStdString()); });
    });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex() call in
    // Cargar() doesn't trigger CambiarUnidad() and move the list to the bare root.
    connect(m_unidades, qOverload<int>(&QComboBox::activated), this, &F_SELECDIRECT::CambiarUnidad);
    // The result is the open folder, m_carpeta, whatever row is highlighted.
    connect(seleccionar, &QPushButton::clicked, this, [this] {
        booAceptado = true;
        strPath = m_carpeta;
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(crear, &QPushButton::clicked, this, &F_SELECDIRECT::CrearCarpeta);
}

// Loading waits for the first showing, so that the caller can set strIdioma and strArchivoDefecto
// after construction. The flag is raised before Cargar() runs: a load that fails is not repeated
// when the window is shown again.
void F_SELECDIRECT::showEvent(QShowEvent* event)
{
    if (!m_cargado) {
        m_cargado = true;
        kovel::ErrorTrap trap;
        trap.step("Form Load", [&] { Cargar(); });
    }
    QDialog::showEvent(event);
}

void F_SELECDIRECT::Cargar()
{
    // "C" in either case gives Spanish; any other value gives Basque.
    const bool cas = text::ucase(strIdioma) == "C";
    setWindowTitle(cas ? "Seleccionar directorio" : "Aukeratu Direktorioa");
    kovel::controls::setCaption(kovel::controls::find(this, "Lbl", 0), cas ? "Unidad o carpeta destino:" : "Destinoko unitatea edo karpeta:");
    kovel::controls::setCaption(kovel::controls::find(this, "Lbl", 2), cas ? "Unidades" : "Unitateak");
    kovel::controls::setCaption(kovel::controls::find(this, "Cmd", 0), cas ? "Seleccionar" : "Aukeratu");
    kovel::controls::setCaption(kovel::controls::find(this, "Cmd", 1), cas ? "Cancelar" : "Utzi");
    kovel::controls::setCaption(kovel::controls::find(this, "Cmd", 2), cas ? "Crear Carpeta" : "Sortu Karpeta");

    // The roots stand for drives: the file system's root, the home folder
    // and the mounted volumes that hold user data, from the mount table
    // without asking them (one that does not answer would hold the window
    // up); the one the user picks is asked then.
    QStringList raices{"/", QDir::homePath()};
    // Of the mounted volumes only those under the four listed prefixes are added, and one already
    // in the list, such as a home folder that is itself a mount point, is not repeated.
    for (const std::string& punto : kovel::volumes::mountPoints()) {
        const QString r = QString::fromStdString(punto);
        if (!raices.contains(r) &&
            (r.startsWith("/media") || r.startsWith("/mnt") || r.startsWith("/run/media") || r.startsWith("/srv")))
            raices << r;
    }
    m_unidades->clear();
    // The path goes in twice, as text and as data. CambiarUnidad() may append a notice to the
    // text, so the data is what it reads the path from.
    for (const QString& r : raices) m_unidades->addItem(r, r);
    const std::string inicio = text::trim(strArchivoDefecto).empty() ? std::string("/")
                                                                       : kovel::paths::nativePath(strArchivoDefecto);
    // Picks the longest root that begins the starting path. With the roots "/", "/home/u" and
    // "/media/usb" and the start "/media/usb/datos", "/" matches first at index 0, then the longer
    // "/media/usb" takes over, giving index 2. "/" begins every absolute path, so index 0 is the
    // fallback.
    int indice = 0;
    for (int i = 0; i < raices.size(); ++i)
        if (QString::fromStdString(inicio).startsWith(raices[i]) && raices[i].size() > raices[indice].size()) indice = i;
    m_unidades->setCurrentIndex(indice);
    // The window is sized before Entrar(), whose MostrarRuta() measures the path against the
    // panel's width.
    adjustSize();
    Entrar(inicio);
}

// Moves the list to the root picked in the combo box. A root that doesn't answer or doesn't exist
// raises error 68 before Entrar() is reached, so the list goes on showing the earlier folder.
void F_SELECDIRECT::CambiarUnidad(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Drive Change ", [&] {
        const std::string raiz = m_unidades->itemData(p_intIndice).toString().toStdString();
        if (kovel::volumes::ask(raiz) == kovel::volumes::Answer::NotAnswering) {
            // The entry is marked with the notice in the window's language, while the error thrown
            // below carries the untranslated constant.
            m_unidades->setItemText(p_intIndice, qVentanasInstalacion(raiz + " (" +
                                                                      kovel::runTimeTextForUser(
                                                                          kovel::volumes::kNotAnswering,
                                                                          text::ucase(strIdioma) != "C") +
                                                                      ")"));
            throw kovel::RuntimeError(68, std::string(kovel::volumes::kNotAnswering) + ": " + raiz);
        }
        // The root has answered this time, so a notice left by an earlier attempt is taken off
        // again.
        m_unidades->setItemText(p_intIndice, qVentanasInstalacion(raiz));
        if (!QDir(qVentanasInstalacion(raiz)).exists()) throw kovel::RuntimeError(68, "Dispositivo no disponible: " + raiz);
        Entrar(raiz);
    });
}

// Opens a folder and rebuilds the list from it. Both failures, 68 for no answer and 76 for a
// missing folder, are thrown before m_carpeta or the list changes, so the former folder stays
// open. The calls in this class run inside an ErrorTrap step; a new caller has to expect the
// exceptions too.
void F_SELECDIRECT::Entrar(const std::string& p_strCarpeta)
{
    // A folder that does not answer within the bound is not entered.
    if (kovel::volumes::ask(p_strCarpeta) == kovel::volumes::Answer::NotAnswering)
        throw kovel::RuntimeError(68, std::string(kovel::volumes::kNotAnswering) + ": " + p_strCarpeta);
    QDir dir(qVentanasInstalacion(p_strCarpeta));
    if (!dir.exists()) throw kovel::RuntimeError(76, "No se ha encontrado la ruta de acceso: " + p_strCarpeta);
    // Kept absolute and without "." or ".." parts: "/srv/datos/../red" is stored as "/srv/red".
    // CrearCarpeta() appends to this value and "Seleccionar" returns it.
    m_carpeta = QDir::cleanPath(dir.absolutePath()).toStdString();
    m_dir->clear();
    QDir actual(qVentanasInstalacion(m_carpeta));
    if (!actual.isRoot()) {
        auto* arriba = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), "..");
        // The row shows ".." but carries the parent already resolved: in "/srv/datos" it holds
        // "/srv". The root has no parent and gets no such row.
        arriba->setData(Qt::UserRole, QDir::cleanPath(actual.absoluteFilePath("..")));
        m_dir->addItem(arriba);
    }
    // Hidden folders are left out, since the filter doesn't ask for them. The order ignores letter
    // case.
    for (const QFileInfo& fi : actual.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), fi.fileName());
        item->setData(Qt::UserRole, fi.absoluteFilePath());
        m_dir->addItem(item);
    }
    MostrarRuta(m_carpeta);
}

// Shortens only the label; m_carpeta keeps the whole path. For "/srv/datos/red/comun" the head is
// "/" and the rest "srv/datos/red/comun". One pass gives "/../datos/red/comun", the next
// "/../../red/comun". The loop stops when the text fits or a single folder is left, which is then
// shown even if too wide.
void F_SELECDIRECT::MostrarRuta(const std::string& p_strRuta)
{
    // Too wide for the panel: the head stays and the rest loses its first
    // folders, marked "../", until it fits.
    const QFontMetrics fm(m_lblRuta->font());
    // The floor of 60 pixels keeps the limit positive however narrow the panel is.
    const int ancho = std::max(60, m_panel->width() - 20);
    QString ruta = qVentanasInstalacion(p_strRuta);
    if (fm.horizontalAdvance(ruta) > ancho) {
        const int corte = ruta.indexOf('/');
        QString cabeza = ruta.left(corte + 1);
        QString resto = ruta.mid(corte + 1);
        while (fm.horizontalAdvance(cabeza + resto) > ancho && resto.contains('/')) {
            resto = resto.mid(resto.indexOf('/') + 1);
            cabeza += "../";
        }
        ruta = cabeza + resto;
    }
    m_lblRuta->setText(ruta);
}

void F_SELECDIRECT::CrearCarpeta()
{
    kovel::ErrorTrap trap;
    trap.step("Click Boton", [&] {
        const bool cas = text::ucase(strIdioma) == "C";
        bool ok = false;
        const std::string nombre =
            QInputDialog::getText(this, cas ? "Crear Carpeta" : "Sortu Karpeta",
                                  cas ? "Escriba el nombre de la nueva carpeta" : "Idatzi karpeta berriaren izena",
                                  QLineEdit::Normal, QString(), &ok)
                .toStdString();
        // Cancelling and accepting a blank name both end here without a message.
        if (!ok || text::trim(nombre).empty()) return;
        // One folder inside the current one: a name that climbs out or
        // holds a separator is refused.
        const std::string limpio = text::trim(nombre);
        if (limpio == "." || limpio == ".." || limpio.find('/') != std::string::npos)
            throw kovel::RuntimeError(52, "Nombre de carpeta no válido: " + limpio);
        // The root already ends in a separator: "/" and "datos" give "/datos", while "/srv" and
        // "datos" give "/srv/datos".
        const std::string nueva = m_carpeta + (m_carpeta.back() == '/' ? "" : "/") + limpio;
        ZEG_FIC::CrearCarpeta(nueva);
        // The new folder becomes the open one, so "Seleccionar" pressed next returns it.
        Entrar(nueva);
    });
}

// ---------------------------------------------------------------------------

namespace shell {

namespace {

// KOVEL_RESPUESTA_INSTALACION ("LOCAL", or "RED:" and a folder) answers the
// windows as a user would, once they are up: unattended runs of the built
// program (its tests, start-up measurements) go through the real dialogue.
std::string respuesta()
{
    // getenv() gives null for an unset variable, and a std::string can't be built from null. Unset
    // therefore reads as empty, which leaves the windows to the user.
    const char* r = std::getenv("KOVEL_RESPUESTA_INSTALACION");
    return r ? std::string(r) : std::string();
}

// Runs each dialog modally on the stack and copies its result out before the dialog is destroyed.
class VentanasQtVentanasInstalacion : public KOVEL_MAIN::VentanasInstalacion {
public:
    bool booRed() override
    {
        F_RED v;
        const std::string r = respuesta();
        if (!r.empty())
            QTimer::singleShot(0, &v, [&v, r] {
                // The rfind() call at position 0 tests for a prefix: "RED:/srv/datos" selects
                // index 1, and any other non-empty answer, "LOCAL" included, selects index 0.
                qobject_cast<QRadioButton*>(kovel::controls::find(&v, "optRed", r.rfind("RED:", 0) == 0 ? 1 : 0))
                    ->setChecked(true);
                qobject_cast<QPushButton*>(kovel::controls::find(&v, "cmdContinuar"))->click();
            });
        v.exec();
        return v.booRed;
    }
    bool booRutaBD(std::string& p_strRuta) override
    {
        F_RUTA_BD v;
        const std::string r = respuesta();
        // Only a "RED:" answer is given to this window; with any other value it waits for the
        // user.
        if (r.rfind("RED:", 0) == 0)
            QTimer::singleShot(0, &v, [&v, r] {
                // Four characters are cut off, the length of "RED:", so "RED:/srv/datos" types
                // "/srv/datos". Pressing the button then runs the same checks as for a user, and a
                // folder that is refused leaves the dialog open.
                qobject_cast<QLineEdit*>(kovel::controls::find(&v, "Txt", 0))->setText(QString::fromStdString(r.substr(4)));
                qobject_cast<QPushButton*>(kovel::controls::find(&v, "Cmd", 1))->click();
            });
        v.exec();
        // The caller's string is overwritten on cancel too, with the empty strRuta, so the
        // returned flag has to be looked at first.
        p_strRuta = v.strRuta;
        return v.booAceptado;
    }
};

} // namespace

void InstalarVentanasInstalacion()
{
    KOVEL_MAIN::InstalarVentanasInstalacion(std::make_shared<VentanasQtVentanasInstalacion>());
}

} // namespace shell
