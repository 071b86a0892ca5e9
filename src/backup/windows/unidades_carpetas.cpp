// Drive, folder and file lists of the backup file windows (see
// unidades_carpetas.h).
#include "backup/windows/unidades_carpetas.h"

#include "backup/indice_copia.h"
#include "platform/run_time_texts.h"
#include "platform/volumes.h"

#include <QComboBox>
#include <QPalette>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kovel::backup::ventanas {

std::vector<Unidad> ListaUnidades()
{
    // From the mount table alone (which always offers "/"): no volume is
    // asked here, so one that does not answer never holds the window up; the
    // one the user picks is asked then (UnidadPreparada).
    std::vector<Unidad> unidades;
    for (const std::string& punto : kovel::volumes::mountPoints()) {
        const QString raiz = QString::fromStdString(punto);
        const bool repetida = std::any_of(unidades.begin(), unidades.end(), [&](const Unidad& u) { return u.raiz == raiz; });
        if (!repetida) unidades.push_back({raiz, raiz});
    }
    std::sort(unidades.begin(), unidades.end(), [](const Unidad& a, const Unidad& b) {
        if ((a.raiz == "/") != (b.raiz == "/")) return a.raiz == "/";
        return a.raiz < b.raiz;
    });
    return unidades;
}

void LlenarUnidades(QComboBox* p_cbo)
{
    p_cbo->clear();
    for (const auto& u : ListaUnidades()) p_cbo->addItem(u.nombre, u.raiz);
}

int UnidadDe(QComboBox* p_cbo, const QString& p_strRuta)
{
    int mejor = -1;
    int largo = -1;
    for (int i = 0; i < p_cbo->count(); ++i) {
        const QString raiz = p_cbo->itemData(i).toString();
        const bool dentro = raiz == "/" || p_strRuta == raiz || p_strRuta.startsWith(raiz + "/");
        if (dentro && raiz.size() > largo) {
            mejor = i;
            largo = static_cast<int>(raiz.size());
        }
    }
    return mejor;
}

bool UnidadPreparada(QComboBox* p_cbo, int p_intIndice, bool p_booEuskera)
{
    if (p_intIndice < 0 || p_intIndice >= p_cbo->count()) return false;
    const QString raiz = p_cbo->itemData(p_intIndice).toString();
    const auto respuesta = kovel::volumes::ask(raiz.toStdString());
    if (respuesta == kovel::volumes::Answer::NotAnswering) {
        p_cbo->setItemText(p_intIndice, raiz + " (" +
                                            QString::fromStdString(kovel::runTimeTextForUser(
                                                kovel::volumes::kNotAnswering, p_booEuskera)) +
                                            ")");
        return false;
    }
    // One that answers again shows as it did.
    p_cbo->setItemText(p_intIndice, raiz);
    return respuesta == kovel::volumes::Answer::Ready;
}

ListaCarpetas::ListaCarpetas(QWidget* parent) : QListWidget(parent) {}

QString ListaCarpetas::Destino(const QListWidgetItem* p_item)
{
    return p_item ? p_item->data(Qt::UserRole).toString() : QString();
}

bool ListaCarpetas::Abrir(const QString& p_strPath)
{
    // A folder that does not answer (a mount point of a share gone away) is
    // not opened, rather than the window waiting for it.
    if (kovel::volumes::ask(p_strPath.toStdString()) != kovel::volumes::Answer::Ready) return false;
    const QDir dir(p_strPath);
    if (!dir.exists() || !QFileInfo(p_strPath).isReadable()) return false;
    const QString ruta = QDir::cleanPath(dir.absolutePath());
    clear();
    auto* actual = new QListWidgetItem(ruta, this);
    QFont negrita = font();
    negrita.setBold(true);
    actual->setFont(negrita);
    actual->setData(Qt::UserRole, ruta);
    if (!dir.isRoot()) {
        QDir arriba(ruta);
        arriba.cdUp();
        auto* padre = new QListWidgetItem("  ..", this);
        padre->setData(Qt::UserRole, arriba.absolutePath());
    }
    const auto nombres =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& n : nombres) {
        if (!m_strOcultas.isEmpty() && n.endsWith(m_strOcultas, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem("  " + n, this);
        item->setData(Qt::UserRole, dir.absoluteFilePath(n));
    }
    setCurrentRow(0);
    const bool cambia = ruta != m_strPath;
    m_strPath = ruta;
    if (cambia) emit Change(m_strPath);
    return true;
}

void LlenarFicheros(QListWidget* p_lst, const QString& p_strCarpeta, const QString& p_strPatron)
{
    p_lst->clear();
    QDir dir(p_strCarpeta);
    // Without QDir::CaseSensitive the patterns match without regard to case.
    // A name that begins with a point is listed only where it is a backup:
    // one named with nothing before its first point is saved as ".ZEV", and
    // the window must offer back what the program saved, but never the
    // program's own locks and temporaries, nor any other hidden file.
    const auto nombres = dir.entryList(QStringList{p_strPatron}, QDir::Files | QDir::Hidden,
                                       QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& n : nombres)
        if (!n.startsWith('.') || kovel::backup::booEsCopia(dir.absoluteFilePath(n).toStdString())) p_lst->addItem(n);
}

} // namespace kovel::backup::ventanas

#include <QLayout>

namespace kovel::backup::ventanas {

void RehacerDisposicion(QWidget* p_ventana)
{
    for (auto* w : p_ventana->findChildren<QWidget*>())
        if (w->layout()) w->layout()->invalidate();
    if (p_ventana->layout()) {
        p_ventana->layout()->invalidate();
        p_ventana->layout()->activate();
    }
    for (auto* w : p_ventana->findChildren<QWidget*>())
        if (w->layout()) w->layout()->activate();
}

void FondoGris(QWidget* p_widget)
{
    p_widget->setAutoFillBackground(true);
    QPalette p = p_widget->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    p_widget->setPalette(p);
}

QPushButton* BotonCmd(QWidget* p_padre, int p_intIndice)
{
    auto* boton = new QPushButton(p_padre);
    boton->setObjectName("cmd");
    boton->setProperty("Index", p_intIndice);
    return boton;
}

void TextosBotones(QPushButton* p_cmdAceptar, QPushButton* p_cmdCancelar, bool p_booEuskera)
{
    p_cmdAceptar->setText(p_booEuskera ? "&Onartu" : "&Aceptar");
    p_cmdCancelar->setText(p_booEuskera ? "&Ezeztatu" : "&Cancelar");
}

void AbrirCarpetaInicial(QComboBox* p_cboUnidad, ListaCarpetas* p_lstCarpeta, const std::string& p_strPathDefecto)
{
    LlenarUnidades(p_cboUnidad);
    const QString inicio = p_strPathDefecto.empty() ? QDir::currentPath() : QString::fromStdString(p_strPathDefecto);
    if (!p_lstCarpeta->Abrir(inicio)) p_lstCarpeta->Abrir(QDir::currentPath());
    p_cboUnidad->setCurrentIndex(UnidadDe(p_cboUnidad, p_lstCarpeta->strPath()));
}

} // namespace kovel::backup::ventanas
