// Qt's translations of its own dialogs (see qt_translations.h).
#include "platform/gui/qt_translations.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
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

// The Basque texts of Qt's file windows and standard buttons, from a
// translation file in Qt's own format (the "TS" form, read here as it
// stands, so no compiler of translations is needed). A text it lacks is
// left to the translators below it: Qt's Spanish one.
class TraduccionEuskera : public QTranslator {
public:
    // False when the file cannot be read or holds no text.
    bool cargar(const QString& p_strFichero)
    {
        QFile fichero(p_strFichero);
        if (!fichero.open(QIODevice::ReadOnly)) return false;
        QXmlStreamReader xml(&fichero);
        QString contexto, origen, comentario, traduccion;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == QLatin1String("message") && !traduccion.isEmpty())
                    m_textos.insert(clave(contexto, origen, comentario), traduccion);
                continue;
            }
            const auto nombre = xml.name();
            if (nombre == QLatin1String("name")) contexto = xml.readElementText();
            else if (nombre == QLatin1String("message")) origen.clear(), comentario.clear(), traduccion.clear();
            else if (nombre == QLatin1String("source")) origen = xml.readElementText();
            else if (nombre == QLatin1String("comment")) comentario = xml.readElementText();
            else if (nombre == QLatin1String("translation")) traduccion = xml.readElementText();
        }
        return !xml.hasError() && !m_textos.isEmpty();
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int /*n*/) const override
    {
        const QString contexto = QString::fromUtf8(context), origen = QString::fromUtf8(sourceText);
        if (disambiguation && *disambiguation) {
            const auto it = m_textos.constFind(clave(contexto, origen, QString::fromUtf8(disambiguation)));
            if (it != m_textos.cend()) return *it;
        }
        return m_textos.value(clave(contexto, origen, QString()));
    }
    bool isEmpty() const override { return m_textos.isEmpty(); }

private:
    static QString clave(const QString& contexto, const QString& origen, const QString& comentario)
    {
        return contexto + QChar(u'\x1F') + origen + QChar(u'\x1F') + comentario;
    }
    QHash<QString, QString> m_textos;
};

// The program's short date and time with the year in four digits: the
// short Basque form puts a two-digit year first ("26/12/19"), which reads
// as a day.
QString formatoFechaCorta(const QLocale& p_idioma)
{
    QString formato = p_idioma.dateTimeFormat(QLocale::ShortFormat);
    static const QRegularExpression kAnoCorto(QStringLiteral("(?<!y)yy(?!y)"));
    formato.replace(kAnoCorto, QStringLiteral("yyyy"));
    return formato;
}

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
            option->text = QLocale().toString(modelo->lastModified(fuente), formatoFechaCorta(QLocale()));
    }
};

// The file dialog's list of places is as wide as Qt makes it, whatever
// the language: it is widened to show its names whole ("Ordenagailua").
void anchoLugares(QFileDialog* dialogo)
{
    auto* lugares = dialogo->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* divisor = dialogo->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!lugares || !divisor || divisor->count() != 2) return;
    const int necesita = lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() + 4;
    QList<int> anchos = divisor->sizes();
    if (anchos[0] >= necesita || anchos[1] <= necesita - anchos[0]) return;
    anchos[1] -= necesita - anchos[0];
    anchos[0] = necesita;
    divisor->setSizes(anchos);
}

// The headings of the file list show whole in either language ("Última
// modificación"), as the window opens and once the folder is read, and so
// do the dates below them;
// the other texts are elided as Qt does.
void anchoColumnas(QFileDialog* dialogo)
{
    auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* modelo = dialogo->findChild<QFileSystemModel*>();
    if (!vista || !modelo || dialogo->property("kovelColumnas").isValid()) return;
    dialogo->setProperty("kovelColumnas", true);
    auto ajustar = [vista] {
        QHeaderView* cabecera = vista->header();
        for (int c = 0; c < cabecera->count(); ++c)
            if (cabecera->sectionSize(c) < cabecera->sectionSizeHint(c))
                cabecera->resizeSection(c, cabecera->sectionSizeHint(c));
        // The dates show whole too, their year in four digits, measured on
        // the widest date and time; the names, whose column is the widest,
        // give up the room, so that the dates stand in the view.
        constexpr int kFecha = 3;
        if (cabecera->count() <= kFecha) return;
        const QString muestra = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)),
                                                   formatoFechaCorta(QLocale()));
        const int necesita = vista->fontMetrics().horizontalAdvance(muestra) +
                             2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 4);
        const int falta = std::max(0, necesita - cabecera->sectionSize(kFecha));
        const int sobra = cabecera->length() + falta - vista->viewport()->width();
        if (sobra > 0)
            cabecera->resizeSection(0, std::max(cabecera->sectionSize(0) - sobra, cabecera->sectionSize(0) / 2));
        if (falta > 0) cabecera->resizeSection(kFecha, necesita);
    };
    QObject::connect(modelo, &QFileSystemModel::directoryLoaded, vista, ajustar);
    // And at once: a folder whose listing waits (a mount point in it that
    // does not answer) is never loaded.
    QTimer::singleShot(0, vista, ajustar);
}

// Gives every file dialog the delegate above, and the room for its places
// and columns, as it is shown.
class VigiaDialogos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto)) {
                if (!dynamic_cast<FechaEnIdioma*>(dialogo->itemDelegate()))
                    dialogo->setItemDelegate(new FechaEnIdioma(dialogo));
                anchoLugares(dialogo);
                anchoColumnas(dialogo);
            }
        return false;
    }
};

} // namespace

bool installQtTranslations(const std::string& p_strIdioma)
{
    // One translator of each kind for the program's life, replaced on every switch.
    static std::unique_ptr<QTranslator> instalado;
    static std::unique_ptr<TraduccionComplementaria> complementaria;
    static std::unique_ptr<TraduccionEuskera> euskera;
    if (euskera) {
        QCoreApplication::removeTranslator(euskera.get());
        euskera.reset();
    }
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
            // The file windows' texts in Basque, over the Spanish ones.
            if (p_strIdioma == "E") {
                auto propia = std::make_unique<TraduccionEuskera>();
                if (propia->cargar(QStringLiteral(":/kovel/qtbase_eu.ts"))) euskera = std::move(propia);
            }
            const bool booEuskera = idioma == QStringLiteral("eu") || euskera;
            QLocale::setDefault(booEuskera ? QLocale(QLocale::Basque, QLocale::Spain)
                                           : QLocale(QLocale::Spanish, QLocale::Spain));
            complementaria = std::make_unique<TraduccionComplementaria>();
            complementaria->booEuskera = booEuskera;
            QCoreApplication::installTranslator(complementaria.get());
            // Installed last, so asked first.
            if (euskera) QCoreApplication::installTranslator(euskera.get());
            return true;
        }
    }
    return false;
}

} // namespace kovel
