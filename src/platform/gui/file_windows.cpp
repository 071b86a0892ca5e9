// The program's file windows (see file_windows.h).
#include "platform/gui/file_windows.h"

#include "platform/volumes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kovel::file_windows {

namespace {

constexpr const char* kListadas = "kovelCarpetasListadas";

// A list of files set aside, and the folders whose answer it waits for.
struct Apartada {
    QFileSystemModel* modelo;
    std::vector<std::string> carpetas;
};
// Never destroyed: what is still set aside when the program ends goes with
// it, rather than the end waiting for it.
auto* const g_apartadas = new std::vector<Apartada>();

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

bool algunaSinRespuesta(const std::vector<std::string>& p_colCarpetas, std::chrono::milliseconds p_espera)
{
    const auto respuestas = volumes::askAll(p_colCarpetas, p_espera);
    return std::any_of(respuestas.begin(), respuestas.end(),
                       [](volumes::Answer a) { return a == volumes::Answer::NotAnswering; });
}

// Now and then, the lists set aside whose folders answer again are
// destroyed.
void mirarApartadas()
{
    static QTimer* reloj = nullptr;
    if (!reloj && qApp) {
        reloj = new QTimer(qApp);
        reloj->setInterval(5000);
        QObject::connect(reloj, &QTimer::timeout, reloj, [] {
            for (auto it = g_apartadas->begin(); it != g_apartadas->end();) {
                if (algunaSinRespuesta(it->carpetas, std::chrono::milliseconds(50))) {
                    ++it;
                    continue;
                }
                delete it->modelo;
                it = g_apartadas->erase(it);
            }
            if (g_apartadas->empty()) reloj->stop();
        });
    }
    if (reloj && !g_apartadas->empty() && !reloj->isActive()) reloj->start();
}

void notarListada(QFileDialog* p_dialogo, const QString& p_strCarpeta)
{
    QStringList listadas = p_dialogo->property(kListadas).toStringList();
    if (!listadas.contains(p_strCarpeta)) listadas << p_strCarpeta;
    p_dialogo->setProperty(kListadas, listadas);
}

} // namespace

QFileDialog* make(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta, const QString& p_strFiltro)
{
    auto* dialogo = new QFileDialog(p_padre, p_strTitulo, p_strCarpeta, p_strFiltro);
    dialogo->setOption(QFileDialog::DontUseNativeDialog, true);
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
    notarListada(p_dialogo, p_dialogo->directory().absolutePath());
    // Qt also lists the folders of the window's history (kept from one
    // window to the next) and of its places.
    QStringList listadas = p_dialogo->property(kListadas).toStringList() + p_dialogo->history();
    for (const QUrl& lugar : p_dialogo->sidebarUrls())
        if (lugar.isLocalFile()) listadas << lugar.toLocalFile();
    const auto carpetas = carpetasQueEsperan(listadas);
    if (auto* modelo = p_dialogo->findChild<QFileSystemModel*>();
        modelo && algunaSinRespuesta(carpetas, volumes::kBound)) {
        // The dialog's icons go with it: the list set aside, whose listing
        // goes on, takes icons of its own that never go.
        static auto* const iconos = new QFileIconProvider();
        modelo->setIconProvider(iconos);
        modelo->setParent(nullptr);
        g_apartadas->push_back({modelo, carpetas});
        mirarApartadas();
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
