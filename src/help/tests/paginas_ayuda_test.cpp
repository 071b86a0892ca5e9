// The shipped help pages as files: present in the help folder of the build
// exactly as in data/help, plain HTML (no scripts, frames or objects), every
// bookmark of the system's windows present once in each language with its
// heading, and every link of the page leading to a bookmark that exists.
#include "help/tests/anclas_ayuda.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>

#include <string>

using kovel::help::testing::anclasAyuda;

namespace {

// Gives a null string both when the file cannot be opened and when its content is not valid UTF-8,
// so callers test isEmpty() for either failure. The raw bytes are handed over before decoding:
// they arrive even if decoding fails, and stay untouched if the file does not open.
QString leer(const QString& ruta, QByteArray* bytes = nullptr)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    if (bytes) *bytes = b;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError() means something only after
    // this line.
    QString texto = utf8(b);
    return utf8.hasError() ? QString() : texto;
}

QString pagina(const char* nombre)
{
    return QStringLiteral(KOVEL_HELP_PAGES_DIR "/") + QLatin1String(nombre);
}

TEST(PaginasAyuda, InstalledAsShipped)
{
    for (const char* nombre : {"IVA_C.HTML", "IVA_E.HTML", "NORMATIVA_C.HTML"}) {
        QByteArray instalada;
        QByteArray fuente;
        ASSERT_FALSE(leer(pagina(nombre), &instalada).isEmpty()) << nombre << " missing or not UTF-8";
        // A source that cannot be opened leaves fuente empty; the installed bytes are known not to
        // be empty here, so the comparison then fails instead of passing.
        leer(QStringLiteral(KOVEL_HELP_SOURCES_DIR "/") + QLatin1String(nombre), &fuente);
        EXPECT_EQ(instalada, fuente) << nombre;
    }
}

TEST(PaginasAyuda, PlainHtmlWithATitle)
{
    // Besides the tags, the pattern takes any word starting with "on" and followed by "=", such as
    // "onclick =". It runs over the running text as well as the markup.
    const QRegularExpression prohibido(QStringLiteral("<\\s*(script|frame|frameset|iframe|object|embed|applet)\\b|"
                                                      "\\bon[a-z]+\\s*=|javascript:"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression titulo(QStringLiteral("<title>\\s*\\S[^<]*</title>"));
    for (const char* nombre : {"IVA_C.HTML", "IVA_E.HTML", "NORMATIVA_C.HTML"}) {
        // An unreadable page comes back empty and passes the first check below, but fails the
        // title and charset checks.
        const QString html = leer(pagina(nombre));
        EXPECT_FALSE(prohibido.match(html).hasMatch()) << nombre << ": " << prohibido.match(html).captured().toStdString();
        EXPECT_TRUE(titulo.match(html).hasMatch()) << nombre;
        EXPECT_TRUE(html.contains(QStringLiteral("charset=utf-8"))) << nombre;
    }
}

TEST(PaginasAyuda, EveryBookmarkOnceWithItsHeading)
{
    for (const char* nombre : {"IVA_C.HTML", "IVA_E.HTML"}) {
        const bool euskera = QLatin1String(nombre) == QLatin1String("IVA_E.HTML");
        const QString html = leer(pagina(nombre));
        for (const auto& a : anclasAyuda()) {
            // The closing quote is part of the searched text, so looking for DATDEC does not count
            // DATDECS as well.
            const QString ancla = QStringLiteral("<a name=\"%1\">").arg(QLatin1String(a.ancla));
            EXPECT_EQ(html.count(ancla), 1) << nombre << " " << a.ancla;
            // The bookmark is a section heading carrying the expected text.
            const QString encabezado = QStringLiteral("<h2>") + ancla +
                                       QString::fromUtf8(euskera ? a.tituloE : a.tituloC) + QStringLiteral("</a></h2>");
            // The match is literal, with no blanks allowed between the tags: <h2><a
            // name="DEVENGADO">IVA devengado</a></h2>.
            EXPECT_TRUE(html.contains(encabezado)) << nombre << " " << a.ancla;
        }
    }
}

TEST(PaginasAyuda, LinksLeadToBookmarksOfThePage)
{
    const QRegularExpression enlace(QStringLiteral("<a href=\"([^\"]*)\""));
    const QRegularExpression nombreAncla(QStringLiteral("<a name=\"([^\"]+)\""));
    for (const char* nombre : {"IVA_C.HTML", "IVA_E.HTML", "NORMATIVA_C.HTML"}) {
        const QString html = leer(pagina(nombre));
        QSet<QString> anclas;
        for (auto it = nombreAncla.globalMatch(html); it.hasNext();) anclas.insert(it.next().captured(1));
        int enlaces = 0;
        for (auto it = enlace.globalMatch(html); it.hasNext();) {
            const QString href = it.next().captured(1);
            ++enlaces;
            // Stops the test at the first link that leaves the page. A bare "#" passes here but
            // fails below, since the set holds no empty name.
            ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << nombre << " links out: " << href.toStdString();
            EXPECT_TRUE(anclas.contains(href.mid(1))) << nombre << " " << href.toStdString();
        }
        if (QLatin1String(nombre) != QLatin1String("NORMATIVA_C.HTML")) {
            // The index links every bookmark.
            for (const auto& a : anclasAyuda())
                EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"#%1\">").arg(QLatin1String(a.ancla))))
                    << nombre << " " << a.ancla;
            // The index alone accounts for 13 links, one for each entry of the table, so at least
            // 14 are needed: the text must hold links of its own too.
            EXPECT_GT(enlaces, int(anclasAyuda().size()));
        }
    }
}

} // namespace
