// Qt's translations of its own dialogs (see qt_translations.h).
#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kovel {

bool installQtTranslations(const std::string& p_strIdioma)
{
    // One translator for the program's life, replaced on every switch.
    static std::unique_ptr<QTranslator> instalado;
    if (instalado) {
        QCoreApplication::removeTranslator(instalado.get());
        instalado.reset();
    }
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto nuevo = std::make_unique<QTranslator>();
    const QStringList idiomas = p_strIdioma == "E" ? QStringList{"eu", "es"} : QStringList{"es"};
    for (const QString& idioma : idiomas) {
        if (nuevo->load(QLocale(idioma), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
            if (!QCoreApplication::installTranslator(nuevo.get())) return false;
            instalado = std::move(nuevo);
            return true;
        }
    }
    return false;
}

} // namespace kovel
