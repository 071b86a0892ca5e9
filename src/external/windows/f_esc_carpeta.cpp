// The folder chooser.
#include "external/windows/f_esc_carpeta.h"

#include "common/widgets/controls.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// Lets the user pick a folder from a tree of the file system. The caller sets strIdioma and
// strCarpeta before showing it; the first showEvent runs Cargar, which sets the captions and
// selects that folder. Afterwards the caller must look at booAceptar, because both buttons end in
// close() and the result of exec() does not tell them apart. On acceptance strCarpeta holds the
// chosen path.
F_ESC_CARPETA::F_ESC_CARPETA(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ESC_CARPETA");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QHBoxLayout(this);
    m_modelo = new QFileSystemModel(this);
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_modelo->setRootPath("/");
    m_arbol = new QTreeView(this);
    m_arbol->setObjectName("dirCarpetas");
    m_arbol->setModel(m_modelo);
    // Column 0 holds the name; the model's other columns are hidden to leave a plain tree.
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        m_arbol->hideColumn(c);
    m_arbol->setHeaderHidden(true);
    raiz->addWidget(m_arbol, 1);
    auto* botones = new QVBoxLayout;
    const char* textos[2] = {"&Aceptar", "&Cancelar"};
    QPushButton* cmd[2];
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmd[i]->setObjectName("cmd");
        kovel::controls::setIndex(cmd[i], i);
        botones->addWidget(cmd[i]);
    }
    botones->addStretch(1);
    raiz->addLayout(botones);
    connect(cmd[0], &QPushButton::clicked, this, &F_ESC_CARPETA::Aceptar);
    connect(cmd[1], &QPushButton::clicked, this, [this] {
        booAceptar = false;
        close();
    });
    resize(420, 400);
}

void F_ESC_CARPETA::Cargar()
{
    if (m_cargado)
        return;
    m_cargado = true;
    // "E" selects Basque; any other value gives Spanish.
    const bool euskera = strIdioma == "E";
    setWindowTitle(euskera ? "Karpeta aukeratu" : "Seleccionar Carpeta");
    auto* aceptar = kovel::controls::find(this, "cmd", 0);
    auto* cancelar = kovel::controls::find(this, "cmd", 1);
    kovel::controls::setCaption(aceptar, euskera ? "&Onartu" : "&Aceptar");
    kovel::controls::setCaption(cancelar, euskera ? "&Ezeztatu" : "&Cancelar");
    Seleccionar(strCarpeta);
}

// Moves the tree to the given folder, or to the home folder when the path is empty. A path the
// model cannot find leaves the tree without a new selection.
void F_ESC_CARPETA::Seleccionar(const std::string& carpeta)
{
    QString nativa = QString::fromStdString(kovel::paths::nativePath(carpeta));
    // Strips trailing slashes but stops at one character: "/datos/red//" becomes "/datos/red",
    // while the root "/" is kept.
    while (nativa.size() > 1 && nativa.endsWith('/'))
        nativa.chop(1);
    const QModelIndex i = m_modelo->index(nativa.isEmpty() ? QDir::homePath() : nativa);
    if (!i.isValid())
        return;
    m_arbol->setCurrentIndex(i);
    m_arbol->scrollTo(i);
    m_arbol->expand(i);
}

void F_ESC_CARPETA::Aceptar()
{
    const QModelIndex i = m_arbol->currentIndex();
    // With nothing selected, strCarpeta keeps the value the caller gave, and the answer still
    // counts as accepted.
    if (i.isValid())
        strCarpeta = m_modelo->filePath(i).toStdString();
    booAceptar = true;
    close();
}

void F_ESC_CARPETA::showEvent(QShowEvent* e)
{
    Cargar();
    QDialog::showEvent(e);
}
