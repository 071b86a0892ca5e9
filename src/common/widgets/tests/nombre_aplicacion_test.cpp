// The display name shown while a list prints goes back as it was: a name
// that was never set goes back as none, so no window title gains the
// application's name afterwards.
#include "common/widgets/nombre_aplicacion.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(NombreAplicacionTemporal, ShowsTheNameWhileItLastsAndPutsBackWhatWasSet)
{
    const struct {
        const char* caso;
        QString antes;      // null: none set (Qt answers the application name)
        QString durante;
        QString esperadoDurante;
    } casos[] = {
        {"none set", QString(), "Relación de declarantes", "Relación de declarantes"},
        {"one of its own", "Mi programa", "Listado", "Listado"},
        {"a blank name changes nothing", "Mi programa", "  ", "Mi programa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QGuiApplication::setApplicationDisplayName(c.antes.isNull() ? QCoreApplication::applicationName() : c.antes);
        {
            const kovel::NombreAplicacionTemporal nombre(c.durante);
            EXPECT_EQ(QGuiApplication::applicationDisplayName(), c.esperadoDurante);
            EXPECT_EQ(kovel::strNombreVisibleAplicacion(), c.esperadoDurante);
        }
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), c.antes.isNull() ? QString("") : c.antes);
    }
    // With none, a print job is named after the program.
    QGuiApplication::setApplicationDisplayName(QString());
    EXPECT_EQ(kovel::strNombreVisibleAplicacion(), QCoreApplication::applicationName());
}

} // namespace
