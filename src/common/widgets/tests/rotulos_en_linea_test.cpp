// A fixed-position header laid out for its texts: a line whose texts fit
// stays as designed; a value longer than its label ("Hirugarren
// hiruhilekoa") widens it and moves the captions after it, the values of the
// lines staying in one column while the line fits so, closing up from the
// end of the line back when it does not; what still does not fit is cut at
// the panel's edge. A list column widened to its texts (a period's name)
// gains what its widest text needs and never narrows.
#include "common/widgets/ancho_columnas.h"
#include "common/widgets/rotulos_en_linea.h"

#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ctl = kovel::controls;

// The model screens' period line: caption, value, two captions with their
// dates, as designed.
struct Cabecera {
    QFrame panel;
    std::vector<QLabel*> linea;

    Cabecera(int ancho, const std::vector<std::pair<QString, QRect>>& rotulos)
    {
        panel.setGeometry(0, 0, ancho, 40);
        panel.setFrameShape(QFrame::StyledPanel);
        for (const auto& [texto, r] : rotulos) {
            auto* l = new QLabel(texto, &panel);
            l->setGeometry(r);
            linea.push_back(l);
        }
        panel.show();
        QApplication::processEvents();
    }
    std::vector<int> lefts() const
    {
        std::vector<int> x;
        for (const QLabel* l : linea) x.push_back(l->x());
        return x;
    }
};

std::vector<std::pair<QString, QRect>> lineaPeriodo(const QString& periodo, const QString& inicio, const QString& fin)
{
    return {{QStringLiteral("Aldia:"), QRect(8, 10, 130, 16)},    {periodo, QRect(140, 10, 114, 16)},
            {inicio, QRect(254, 10, 96, 16)},                      {QStringLiteral("01/07/2010"), QRect(352, 10, 72, 16)},
            {fin, QRect(424, 10, 90, 16)},                         {QStringLiteral("30/09/2010"), QRect(516, 10, 76, 16)}};
}

TEST(RotulosEnLinea, ALineWhoseTextsFitStaysAsDesigned)
{
    Cabecera c(640, {{QStringLiteral("Aldia:"), QRect(8, 10, 130, 16)}, {QStringLiteral("Urtekoa"), QRect(140, 10, 114, 16)},
                     {QStringLiteral("Hasi:"), QRect(300, 10, 96, 16)}});
    const auto antes = c.lefts();
    ctl::fitLabelLines(&c.panel);
    EXPECT_EQ(c.lefts(), antes);
    EXPECT_EQ(c.linea[1]->width(), 114);
}

TEST(RotulosEnLinea, ALongValueMovesTheCaptionsAfterItAndEveryTextReadsWhole)
{
    const struct {
        int ancho;           // the panel's
        bool columnaValores; // the value keeps the designed column
        const char* nombre;
    } casos[] = {
        {700, true, "rotulos_en_linea_ancha"},
        {592, false, "rotulos_en_linea_justa"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Cabecera c(caso.ancho, lineaPeriodo(QStringLiteral("Hirugarren hiruhilekoa"), QStringLiteral("Hasiera-data:"),
                                            QStringLiteral("Amaiera-data:")));
        EXPECT_NE(kovel::testing::captionsCut(&c.panel), std::vector<std::string>{}) << "cut as designed";
        ctl::fitLabelLines(&c.panel);
        EXPECT_EQ(kovel::testing::captionsCut(&c.panel), std::vector<std::string>{});
        EXPECT_EQ(c.linea[1]->x() == 140, caso.columnaValores);
        for (std::size_t i = 1; i < c.linea.size(); ++i) {
            const QLabel* a = c.linea[i - 1];
            const int finTexto = a->x() + a->fontMetrics().horizontalAdvance(a->text());
            EXPECT_GT(c.linea[i]->x(), finTexto + 4) << "a blank or two after " << a->text().toStdString();
        }
        EXPECT_LE(c.linea.back()->geometry().right(), c.panel.contentsRect().right());
        kovel::testing::saveWindowPicture(&c.panel, caso.nombre);
    }
}

TEST(RotulosEnLinea, WhatDoesNotFitEvenClosedUpIsCutAtTheEdge)
{
    Cabecera c(300, lineaPeriodo(QStringLiteral("Hirugarren hiruhilekoa"), QStringLiteral("Hasiera-data:"),
                                 QStringLiteral("Amaiera-data:")));
    ctl::fitLabelLines(&c.panel);
    for (const QLabel* l : c.linea)
        if (l->width() > 0) EXPECT_LE(l->x() + l->width(), c.panel.contentsRect().right() + 1) << l->text().toStdString();
    EXPECT_NE(kovel::testing::captionsCut(&c.panel), std::vector<std::string>{});
}

TEST(AnchoColumnas, AColumnGainsWhatItsWidestTextNeedsAndNeverNarrows)
{
    QTreeWidget lista;
    lista.setColumnCount(2);
    lista.setHeaderLabels({QStringLiteral("Aldia"), QStringLiteral("Urtea")});
    lista.resize(400, 200);
    for (const char* periodo : {"Lehen hiruhilekoa", "Hirugarren hiruhilekoa"})
        lista.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(periodo), QStringLiteral("2010")}));
    lista.header()->setStretchLastSection(false);
    lista.setColumnWidth(0, 60);
    lista.setColumnWidth(1, 150);
    lista.show();
    QApplication::processEvents();
    EXPECT_EQ(kovel::testing::cellsCut(&lista, 0).size(), 2u);
    const int gana = ctl::widenColumnToTexts(&lista, lista.header(), 0);
    EXPECT_GT(gana, 0);
    EXPECT_EQ(lista.columnWidth(0), 60 + gana);
    EXPECT_EQ(kovel::testing::cellsCut(&lista, 0), std::vector<std::string>{});
    // Wide enough already: it keeps its width.
    EXPECT_EQ(ctl::widenColumnToTexts(&lista, lista.header(), 1), 0);
    EXPECT_EQ(lista.columnWidth(1), 150);
}

} // namespace
