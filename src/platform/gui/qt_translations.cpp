// Qt's translations of its own dialogs (see qt_translations.h).
#include "platform/gui/qt_translations.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTranslator>

#include <memory>

namespace kovel {

namespace {

// The texts of Qt's file dialogs that Qt's own translation files lack.
class TraduccionComplementaria : public QTranslator {
public:
    bool booEuskera = false;

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return booEuskera ? QStringLiteral("Karpeta") : QStringLiteral("Carpeta");
        if (qstrcmp(sourceText, "Drive") == 0)
            return booEuskera ? QStringLiteral("Unitatea") : QStringLiteral("Unidad");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The file dialog writes a file's date in the system's locale, whatever
// the program's: this delegate writes it in the program's own.
class FechaEnIdioma : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QModelIndex fuente = index;
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(fuente.model()))
            fuente = proxy->mapToSource(fuente);
        const auto* modelo = qobject_cast<const QFileSystemModel*>(fuente.model());
        if (modelo && fuente.column() == 3)
            option->text = QLocale().toString(modelo->lastModified(fuente), QLocale::ShortFormat);
    }
};

// Gives every file dialog the delegate above as it is shown.
class VigiaDialogos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto);
                dialogo && !dynamic_cast<FechaEnIdioma*>(dialogo->itemDelegate()))
                dialogo->setItemDelegate(new FechaEnIdioma(dialogo));
        return false;
    }
};

} // namespace

bool installQtTranslations(const std::string& p_strIdioma)
{
    // One translator of each kind for the program's life, replaced on every switch.
    static std::unique_ptr<QTranslator> instalado;
    static std::unique_ptr<TraduccionComplementaria> complementaria;
    if (complementaria) {
        QCoreApplication::removeTranslator(complementaria.get());
        complementaria.reset();
    }
    if (instalado) {
        QCoreApplication::removeTranslator(instalado.get());
        instalado.reset();
    }
    if (qApp && qobject_cast<QApplication*>(qApp)) {
        static VigiaDialogos* vigia = nullptr;
        if (!vigia) {
            vigia = new VigiaDialogos(qApp);
            qApp->installEventFilter(vigia);
        }
    }
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto nuevo = std::make_unique<QTranslator>();
    const QStringList idiomas = p_strIdioma == "E" ? QStringList{"eu", "es"} : QStringList{"es"};
    for (const QString& idioma : idiomas) {
        if (nuevo->load(QLocale(idioma), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
            if (!QCoreApplication::installTranslator(nuevo.get())) return false;
            instalado = std::move(nuevo);
            // Dates, month names and file types of Qt's dialogs follow the
            // language of the texts, and so do the few texts Qt lacks.
            const bool euskera = idioma == QStringLiteral("eu");
            QLocale::setDefault(euskera ? QLocale(QLocale::Basque, QLocale::Spain)
                                        : QLocale(QLocale::Spanish, QLocale::Spain));
            complementaria = std::make_unique<TraduccionComplementaria>();
            complementaria->booEuskera = euskera;
            QCoreApplication::installTranslator(complementaria.get());
            return true;
        }
    }
    return false;
}

} // namespace kovel
