// The program's file windows (see file_windows.h).
#include "platform/gui/file_windows.h"

#include "platform/message_box.h"
#include "platform/volumes.h"

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace kovel::file_windows {

namespace {

constexpr const char* kListadas = "kovelCarpetasListadas";

class VentanaFichero;

// A file window set aside, the folders its listing may wait on, and those
// of them that did not answer.
struct Apartada {
    VentanaFichero* dialogo;
    std::vector<std::string> carpetas;
    std::vector<std::string> sinRespuesta;
};
// Never destroyed: what is still set aside when the program ends goes with
// it, rather than the end waiting for it.
auto* const g_apartadas = new std::vector<Apartada>();
// The folder the last file window showed as it went: Qt lists it first in
// every new window (its "last visited" folder), whatever folder that one is
// asked to show.
auto* const g_ultimaVisitada = new QString();

// What a dialog's listing of these folders may wait on: each folder, and
// every mount point right inside it or inside one of the folders above it
// (Qt looks at each entry it lists, and lists the folders above the one it
// shows too).
std::vector<std::string> carpetasQueEsperan(const QStringList& p_colListadas)
{
    std::vector<std::string> r;
    auto anadir = [&r](const std::string& c) {
        if (!c.empty() && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
    };
    const auto puntos = volumes::mountPoints();
    for (const QString& listada : p_colListadas) {
        if (listada.isEmpty()) continue;
        const std::filesystem::path carpeta = QDir::cleanPath(listada).toStdString();
        anadir(carpeta.string());
        for (const std::string& p : puntos) {
            const std::filesystem::path punto(p);
            if (punto == carpeta) continue;
            for (std::filesystem::path arriba = carpeta;; arriba = arriba.parent_path()) {
                if (punto.parent_path() == arriba) {
                    anadir(p);
                    break;
                }
                if (arriba == arriba.parent_path()) break;
            }
        }
    }
    return r;
}

std::vector<std::string> sinRespuesta(const std::vector<std::string>& p_colCarpetas, std::chrono::milliseconds p_espera)
{
    const auto respuestas = volumes::askAll(p_colCarpetas, p_espera);
    std::vector<std::string> r;
    for (std::size_t i = 0; i < respuestas.size(); ++i)
        if (respuestas[i] == volumes::Answer::NotAnswering) r.push_back(p_colCarpetas[i]);
    return r;
}

void notarListada(QFileDialog* p_dialogo, const QString& p_strCarpeta)
{
    QStringList listadas = p_dialogo->property(kListadas).toStringList();
    if (!listadas.contains(p_strCarpeta)) listadas << p_strCarpeta;
    p_dialogo->setProperty(kListadas, listadas);
}

// The folders of the history Qt gives a new file window (kept by Qt in its
// own settings from one window to the next), which it lists too.
QStringList historiaDeQt()
{
    QSettings ajustes(QSettings::UserScope, QStringLiteral("QtProject"));
    QStringList r;
    for (const QString& u : ajustes.value(QStringLiteral("FileDialog/history")).toStringList())
        if (const QUrl url(u); url.isLocalFile()) r << url.toLocalFile();
    if (const QUrl ultima(ajustes.value(QStringLiteral("FileDialog/lastVisited")).toString()); ultima.isLocalFile())
        r << ultima.toLocalFile();
    return r;
}

// The folder a window is asked to show (the one holding the file it names),
// or, for none, the current folder, which Qt may list.
QStringList carpetasDePartida(const QString& p_strCarpeta)
{
    if (p_strCarpeta.isEmpty()) return {QDir::currentPath()};
    const QFileInfo fi(p_strCarpeta);
    return {fi.isDir() ? p_strCarpeta : fi.absolutePath()};
}

// The answers about the names typed in a window, given by a thread of its
// own.
struct Respuestas {
    std::mutex m;
    bool dadas = false;
    std::vector<volumes::NameAnswer> respuestas;
};

// Qt's own file window, but for the file name box: Qt asks the file system
// about what is typed on the window's thread (its completer, its handlers
// of each change, its accept()), which waits for as long as a mount does
// not answer. Here the names typed are asked with the bound on a thread of
// their own, which feeds the OK button and the view's selection; accept()
// asks them first and tells a name that does not answer in a box.
class VentanaFichero : public QFileDialog {
public:
    VentanaFichero(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta,
                   const QString& p_strFiltro)
        : QFileDialog(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro), m_booTituloDeQt(p_strTitulo.isEmpty())
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        m_strNombreInicial = objectName();
        m_filtroInicial = filter();
        m_colFiltrosIniciales = nameFilters();
        m_nombre = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        m_lista = findChild<QListView*>(QStringLiteral("listView"));
        m_modelo = findChild<QFileSystemModel*>();
        if (m_nombre) {
            m_nombre->setCompleter(nullptr);
            // Qt's completer is also told of every folder shown, and then
            // lists each folder above it: it is left with nothing to list.
            for (QCompleter* c : findChildren<QCompleter*>()) c->setModel(new QStringListModel(c));
            QObject::disconnect(m_nombre, &QLineEdit::textChanged, this, nullptr);
            QObject::connect(m_nombre, &QLineEdit::textChanged, this, [this](const QString& t) { nombreCambiado(t); });
        }
        if (m_lista && m_lista->selectionModel()) {
            QItemSelectionModel* seleccion = m_lista->selectionModel();
            QObject::disconnect(seleccion, nullptr, this, nullptr);
            QObject::connect(seleccion, &QItemSelectionModel::selectionChanged, this, [this] { seleccionCambiada(); });
            QObject::connect(seleccion, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
                preguntar();
                emit currentChanged(i.data(QFileSystemModel::FilePathRole).toString());
            });
        }
        m_reloj = new QTimer(this);
        m_reloj->setInterval(20);
        QObject::connect(m_reloj, &QTimer::timeout, this, [this] { mirarRespuestas(); });
    }

    // What is typed is forgotten (as the window is set aside).
    void olvidarNombre()
    {
        if (m_lista && m_lista->selectionModel()) m_lista->selectionModel()->clear();
        if (m_nombre) m_nombre->clear();
        m_pregunta.reset();
        m_reloj->stop();
    }

    // Made again for another use, as the constructor makes it.
    void rehacer(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta, const QString& p_strFiltro)
    {
        // The name box first: Qt asks the file system about what it holds
        // as the modes change.
        if (m_lista && m_lista->selectionModel()) m_lista->selectionModel()->clear();
        if (m_nombre) m_nombre->clear();
        setParent(p_padre, windowFlags());
        setObjectName(m_strNombreInicial);
        setResult(0);
        setOptions(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        setDefaultSuffix(QString());
        if (p_strFiltro.isEmpty()) setNameFilters(m_colFiltrosIniciales);
        else setNameFilter(p_strFiltro);
        setFilter(m_filtroInicial);
        m_booTituloDeQt = p_strTitulo.isEmpty();
        setWindowTitle(p_strTitulo);
        // The places named again, in the language of now.
        setSidebarUrls(sidebarUrls());
        if (!p_strCarpeta.isEmpty()) {
            const QFileInfo fi(p_strCarpeta);
            if (fi.isDir()) {
                setDirectory(p_strCarpeta);
            } else {
                setDirectory(fi.absolutePath());
                selectFile(fi.fileName());
            }
        }
        // What it listed before is still listed (its listing waits on it).
        notarListada(this, directory().absolutePath());
    }

    void accept() override
    {
        const QString titulo = windowTitle();
        for (const QString& n : nombresEscritos()) {
            if (volumes::askName(n.toStdString()).answered) continue;
            // A name that does not answer is not handed to Qt, which would
            // wait for it on the window's thread.
            m_pregunta.reset();
            if (QPushButton* boton = botonAceptar()) boton->setEnabled(true);
            showMessage(MsgIcon::Information, MsgButtons::OK, titulo.toStdString(),
                        std::string(volumes::kNotAnswering) + ": " + n.toStdString());
            return;
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* p_evento) override
    {
        // The title Qt gives a window that has none of its own.
        if (m_booTituloDeQt)
            setWindowTitle(acceptMode() == AcceptSave     ? QFileDialog::tr("Save As")
                           : fileMode() == Directory ? QFileDialog::tr("Find Directory")
                                                     : QFileDialog::tr("Open"));
        QFileDialog::showEvent(p_evento);
        preguntar();
    }

private:
    // The names in the file name box as Qt reads them: one, or several in
    // quotes; "~" for the home folder, "$NAME" for a variable's value; each
    // in the folder shown unless whole.
    QStringList nombresEscritos() const
    {
        const QString texto = m_nombre ? m_nombre->text() : QString();
        QStringList escritos;
        if (texto.contains(u'"')) {
            const QStringList partes = texto.split(u'"');
            for (int i = 1; i < partes.size(); i += 2)
                if (!partes[i].isEmpty()) escritos << partes[i];
        } else if (!texto.isEmpty()) {
            escritos << texto;
        }
        QStringList r;
        for (QString n : escritos) {
            if (n == u'~' || n.startsWith(QStringLiteral("~/"))) n = QDir::homePath() + n.mid(1);
            if (QDir::isRelativePath(n)) {
                r << directory().absolutePath() + u'/' + n;
                // Qt also reads a name that is not there as a variable.
                if (n.size() > 1 && n.startsWith(u'$')) {
                    const QString valor = qEnvironmentVariable(n.mid(1).toLatin1().constData());
                    if (!valor.isEmpty()) r << (QDir::isRelativePath(valor) ? directory().absolutePath() + u'/' + valor : valor);
                }
            } else {
                r << n;
            }
        }
        return r;
    }

    QPushButton* botonAceptar() const
    {
        auto* caja = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!caja) return nullptr;
        return caja->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
    }

    // The listed entries of the folder shown that bear these names, found
    // in the list itself (asking the file system nothing).
    QModelIndexList listadas(const QStringList& p_colNombres) const
    {
        QModelIndexList r;
        if (!m_lista || !m_lista->model()) return r;
        const QModelIndex raiz = m_lista->rootIndex();
        const QString carpeta = directory().absolutePath();
        QAbstractItemModel* modelo = m_lista->model();
        for (const QString& n : p_colNombres) {
            const qsizetype barra = n.lastIndexOf(u'/');
            if (barra < 0 || QDir::cleanPath(n.left(std::max<qsizetype>(barra, 1))) != QDir::cleanPath(carpeta)) continue;
            const QString nombre = n.mid(barra + 1);
            for (int i = 0; i < modelo->rowCount(raiz); ++i)
                if (const QModelIndex e = modelo->index(i, 0, raiz); e.data().toString() == nombre) r << e;
        }
        return r;
    }

    void nombreCambiado(const QString& p_strTexto)
    {
        // What is typed is what is chosen: the list shows it chosen when it
        // lists it, and what was chosen before is not any more.
        if (m_lista && m_lista->selectionModel() && !m_booSeleccionando &&
            !(p_strTexto.startsWith(QStringLiteral("//")) || p_strTexto.startsWith(u'\\'))) {
            m_booSeleccionando = true;
            QItemSelection nueva;
            for (const QModelIndex& e : listadas(nombresEscritos())) nueva.select(e, e);
            if (m_nombre && m_nombre->hasFocus())
                m_lista->selectionModel()->select(nueva, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else if (!nueva.isEmpty())
                m_lista->selectionModel()->select(nueva, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            m_booSeleccionando = false;
        }
        preguntar();
    }

    // What the list has chosen goes into the file name box, as Qt does.
    void seleccionCambiada()
    {
        if (m_booSeleccionando) return;
        if (!m_lista || !m_modelo) {
            preguntar();
            return;
        }
        QStringList todos;
        for (const QModelIndex& e : m_lista->selectionModel()->selectedRows()) {
            if (fileMode() != Directory && m_modelo->isDir(e)) continue;
            todos << e.data().toString();
        }
        if (todos.size() > 1)
            for (QString& t : todos) t = u'"' + t + u'"';
        const QString juntos = todos.join(u' ');
        if (m_nombre && !juntos.isEmpty() && !m_nombre->hasFocus() && m_nombre->isVisible()) {
            m_booSeleccionando = true;
            m_nombre->setText(juntos);
            m_booSeleccionando = false;
        } else {
            preguntar();
        }
    }

    // The names typed asked on a thread of their own; the answer comes to
    // mirarRespuestas().
    void preguntar()
    {
        const QStringList nombres = nombresEscritos();
        m_pregunta.reset();
        if (nombres.isEmpty()) {
            aplicar({});
            return;
        }
        auto p = std::make_shared<Respuestas>();
        std::vector<std::string> colNombres;
        for (const QString& n : nombres) colNombres.push_back(n.toStdString());
        try {
            std::thread([p, colNombres] {
                std::vector<volumes::NameAnswer> r;
                for (const std::string& n : colNombres) r.push_back(volumes::askName(n));
                std::lock_guard lock(p->m);
                p->respuestas = std::move(r);
                p->dadas = true;
            }).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the OK button lets accept() ask.
            aplicar(std::vector<volumes::NameAnswer>(colNombres.size()));
            return;
        }
        m_pregunta = p;
        m_inicioPregunta = std::chrono::steady_clock::now();
        m_reloj->start();
    }

    void mirarRespuestas()
    {
        if (!m_pregunta) {
            m_reloj->stop();
            return;
        }
        std::vector<volumes::NameAnswer> r;
        {
            std::lock_guard lock(m_pregunta->m);
            if (!m_pregunta->dadas) {
                // An answer that is slow to come: OK lets accept() ask, and
                // tell why nothing opens.
                if (std::chrono::steady_clock::now() - m_inicioPregunta > std::chrono::milliseconds(100))
                    if (QPushButton* boton = botonAceptar()) boton->setEnabled(true);
                return;
            }
            r = m_pregunta->respuestas;
        }
        m_pregunta.reset();
        m_reloj->stop();
        aplicar(r);
    }

    // The OK button as Qt sets it for the names typed, or chosen in the
    // list: enabled for a name that does not answer too, so that pressing
    // it tells why nothing opens.
    void aplicar(const std::vector<volumes::NameAnswer>& p_colRespuestas)
    {
        QPushButton* boton = botonAceptar();
        if (!boton) return;
        bool habilitar = !p_colRespuestas.empty();
        for (const volumes::NameAnswer& r : p_colRespuestas) {
            if (!r.answered) continue;
            switch (fileMode()) {
            case ExistingFile:
            case ExistingFiles: habilitar = habilitar && r.exists; break;
            case Directory: habilitar = habilitar && r.exists && r.folder; break;
            default: break;
            }
        }
        if (p_colRespuestas.empty() && m_lista && m_lista->selectionModel())
            habilitar = m_lista->selectionModel()->hasSelection();
        boton->setEnabled(habilitar);
    }

    bool m_booTituloDeQt;
    QString m_strNombreInicial;
    QDir::Filters m_filtroInicial;
    QStringList m_colFiltrosIniciales;
    QLineEdit* m_nombre = nullptr;
    QListView* m_lista = nullptr;
    QFileSystemModel* m_modelo = nullptr;
    QTimer* m_reloj = nullptr;
    std::shared_ptr<Respuestas> m_pregunta;
    std::chrono::steady_clock::time_point m_inicioPregunta;
    bool m_booSeleccionando = false;
};

// Now and then, the windows set aside whose folders answer again are
// destroyed.
void mirarApartadas()
{
    static QTimer* reloj = nullptr;
    if (!reloj && qApp) {
        reloj = new QTimer(qApp);
        reloj->setInterval(1000);
        QObject::connect(reloj, &QTimer::timeout, reloj, [] {
            for (auto it = g_apartadas->begin(); it != g_apartadas->end();) {
                if (!sinRespuesta(it->sinRespuesta, std::chrono::milliseconds(50)).empty()) {
                    ++it;
                    continue;
                }
                VentanaFichero* d = it->dialogo;
                it = g_apartadas->erase(it);
                delete d;
            }
            if (g_apartadas->empty()) reloj->stop();
        });
    }
    if (reloj && !g_apartadas->empty() && !reloj->isActive()) reloj->start();
}

} // namespace

QFileDialog* make(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta, const QString& p_strFiltro)
{
    // A window set aside whose listing waits on a mount that this one would
    // list too is taken again, its listing waiting already, rather than a
    // new window adding a listing that waits for the same mount.
    if (!g_apartadas->empty()) {
        QStringList listaria = historiaDeQt() + carpetasDePartida(p_strCarpeta);
        if (!g_ultimaVisitada->isEmpty()) listaria << *g_ultimaVisitada;
        const auto esperaria = carpetasQueEsperan(listaria);

        for (auto it = g_apartadas->rbegin(); it != g_apartadas->rend(); ++it) {
            const bool misma = std::any_of(it->sinRespuesta.begin(), it->sinRespuesta.end(), [&](const std::string& c) {
                return std::find(esperaria.begin(), esperaria.end(), c) != esperaria.end();
            });
            if (!misma) continue;
            VentanaFichero* dialogo = it->dialogo;
            g_apartadas->erase(std::next(it).base());
            dialogo->rehacer(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro);
            return dialogo;
        }
    }
    auto* dialogo = new VentanaFichero(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro);
    if (!g_ultimaVisitada->isEmpty()) notarListada(dialogo, *g_ultimaVisitada);
    for (const QString& c : carpetasDePartida(p_strCarpeta)) notarListada(dialogo, c);
    notarListada(dialogo, dialogo->directory().absolutePath());
    QObject::connect(dialogo, &QFileDialog::directoryEntered, dialogo,
                     [dialogo](const QString& c) { notarListada(dialogo, c); });
    if (auto* modelo = dialogo->findChild<QFileSystemModel*>())
        QObject::connect(modelo, &QFileSystemModel::rootPathChanged, dialogo,
                         [dialogo](const QString& c) { notarListada(dialogo, c); });
    return dialogo;
}

void release(QFileDialog* p_dialogo)
{
    if (!p_dialogo) return;
    *g_ultimaVisitada = p_dialogo->directory().absolutePath();
    notarListada(p_dialogo, *g_ultimaVisitada);
    // Qt also lists the folders of the window's history (kept from one
    // window to the next) and of its places.
    QStringList listadas = p_dialogo->property(kListadas).toStringList() + p_dialogo->history();
    for (const QUrl& lugar : p_dialogo->sidebarUrls())
        if (lugar.isLocalFile()) listadas << lugar.toLocalFile();
    const auto carpetas = carpetasQueEsperan(listadas);
    auto* nuestra = dynamic_cast<VentanaFichero*>(p_dialogo);
    if (nuestra) {
        if (auto faltan = sinRespuesta(carpetas, volumes::kBound); !faltan.empty()) {
            // Destroying the window would wait for its listing: it is kept,
            // hidden and on its own (its owner may go), until those folders
            // answer or another window would list them.
            nuestra->hide();
            nuestra->olvidarNombre();
            nuestra->setParent(nullptr, nuestra->windowFlags());
            g_apartadas->push_back({nuestra, carpetas, std::move(faltan)});
            mirarApartadas();
            return;
        }
    }
    delete p_dialogo;
}

namespace {

QString elegir(QFileDialog* p_dialogo, QString* p_strFiltroElegido)
{
    if (p_strFiltroElegido && !p_strFiltroElegido->isEmpty()) p_dialogo->selectNameFilter(*p_strFiltroElegido);
    QString elegido;
    if (p_dialogo->exec() == QDialog::Accepted && !p_dialogo->selectedFiles().isEmpty()) {
        elegido = p_dialogo->selectedFiles().first();
        if (p_strFiltroElegido) *p_strFiltroElegido = p_dialogo->selectedNameFilter();
    }
    release(p_dialogo);
    return elegido;
}

} // namespace

QString openFileName(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta,
                     const QString& p_strFiltro, QString* p_strFiltroElegido)
{
    QFileDialog* dialogo = make(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    return elegir(dialogo, p_strFiltroElegido);
}

QString saveFileName(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta,
                     const QString& p_strFiltro, QString* p_strFiltroElegido)
{
    QFileDialog* dialogo = make(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    return elegir(dialogo, p_strFiltroElegido);
}

int keptAside()
{
    return static_cast<int>(g_apartadas->size());
}

} // namespace kovel::file_windows

