// clsListView::Imprimir: the list as a plain-text listing with fixed-width
// columns, on a line printer or in a text file. What is printed is what the
// control shows: the column captions (sort mark included) and every row in
// its current order. Columns are laid out by counting characters: each cell
// is its text fitted to the column's width (cut, or padded after, before or
// around it for left, right and centre alignment) and one blank. A column of
// width 0 is left out. The block of lines:
//
//   rule / empty / [bold] extra titles, "Listado", "Fecha", "Hora" [bold off]
//   / empty / rule / header / rule / empty / rows / empty / rule
//
// No page numbers and no repeated header: a long listing simply goes on on
// the next page.
#include "common/widgets/cls_list_view.h"

#include "common/widgets/line_printer.h"
#include "common/zeg_adicionales.h"
#include "common/zeg_str.h"
#include "platform/date.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdio>
#include <vector>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;

namespace {

using kovel::listview::kRolAlineacion;
using kovel::listview::kRolTag;

// The justification code of a column header's alignment.
std::int16_t codigoJustificacion(int alineacion)
{
    switch (alineacion) {
    case 1: return ZEG_STR::kAlinearDerecha;
    case 2: return ZEG_STR::kAlinearCentro;
    default: return ZEG_STR::kAlinearIzquierda;
    }
}

std::string justificar(const std::string& texto, std::int16_t alineacion, std::int32_t ancho)
{
    const Value v = ZEG_STR::varJustificarTexto(texto, alineacion, ancho);
    const std::string* s = v.asString();
    return s ? *s : std::string();
}

std::string dosDigitos(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

void clsListView::Imprimir(const std::string& p_strTitulo, const CollectionPtr& p_colAnchos,
                           std::int32_t p_lngOrientacion, const std::string& p_strFont, std::int32_t p_lngTama,
                           const CollectionPtr& p_colTitulos, std::string& p_strFichero)
{
    imprimir(p_strTitulo, p_colAnchos, p_lngOrientacion, p_strFont, p_lngTama, p_colTitulos, p_strFichero,
             Edicion::Actual);
}

void clsListView::imprimir(const std::string& p_strTitulo, const CollectionPtr& p_colAnchos,
                           std::int32_t p_lngOrientacion, const std::string& p_strFont, std::int32_t p_lngTama,
                           const CollectionPtr& p_colTitulos, const std::string& p_strFichero, Edicion p_edicion)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Imprimir";
    const bool actual = p_edicion == Edicion::Actual;
    const bool aFichero = actual && !p_strFichero.empty();
    bool cursor = false;

    // 1. The hourglass while the listing is written.
    if (actual)
        trap.step(titulo, [&] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            cursor = true;
        });

    // 2. Widths, by column header position.
    std::vector<std::int32_t> anchos;
    QTreeWidget* t = nullptr;
    trap.step(titulo, [&] {
        t = control();
        for (int c = 0; c < t->columnCount(); ++c) {
            if (p_colAnchos || !actual) {
                if (!p_colAnchos)
                    throw RuntimeError(91, "Object variable or With block variable not set");
                const auto ancho = p_colAnchos->item(c + 1).toLong();
                if (!ancho)
                    throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
                anchos.push_back(*ancho);
            } else {
                const double tag = kovel::leadingNumber(t->headerItem()->data(c, kRolTag).toString().toStdString());
                anchos.push_back(Value(tag).toLong().value_or(0));
            }
        }
    });

    // 3. Destination.
    std::unique_ptr<kovel::LinePrinter> destino;
    trap.step(titulo, [&] {
        if (aFichero) {
            destino = std::make_unique<kovel::TextFileLinePrinter>(kovel::paths::nativePath(p_strFichero));
            destino->begin();
        } else {
            destino = fnImpresora ? fnImpresora() : nullptr;
            if (!destino)
                throw RuntimeError(482, "Printer error");
        }
    });

    // 4. Nothing is written after a failure of the steps above.
    if (trap.ok()) {
        // 5. Page settings of the printer.
        if (!aFichero) {
            trap.step(titulo, [&] { destino->setOrientation(p_lngOrientacion); });
            trap.step(titulo, [&] { destino->setFont(p_strFont, p_lngTama); });
        }

        // 6. Header and rule.
        std::string cabecera, regla;
        trap.step(titulo, [&] {
            cabecera = text::space(5);
            for (int c = 0; c < t->columnCount(); ++c) {
                const std::int32_t ancho = c < static_cast<int>(anchos.size()) ? anchos[c] : 0;
                if (ancho > 0)
                    cabecera += justificar(t->headerItem()->text(c).toStdString(), ZEG_STR::kAlinearIzquierda, ancho)
                                + " ";
            }
            cabecera += text::space(5);
            regla = text::space(5) + text::string(text::len(cabecera), "-");
        });

        // 7. The lines.
        trap.step(titulo, [&] {
            kovel::LinePrinter& p = *destino;
            const std::string margen = text::space(5);
            const kovel::Date ahora = kovel::Date::now();
            p.printLine(regla);
            p.printLine("");
            if (!aFichero)
                p.setBold(true);
            if (actual && p_colTitulos)
                for (const auto& linea : *p_colTitulos)
                    p.printLine(text::space(10) + linea.value.toText());
            if (actual) {
                p.printLine(margen + "     Listado     : " + p_strTitulo);
                p.printLine(margen + "     Fecha       : " + ahora.toDmy('/'));
                p.printLine(margen + "     Hora        : " + dosDigitos(ahora.hour()) + ":" + dosDigitos(ahora.minute())
                            + ":" + dosDigitos(ahora.second()));
            } else {
                p.printLine(margen + "     Listado: " + p_strTitulo);
                p.printLine(margen + "     Fecha  : " + ahora.toDmy('/'));
                p.printLine(margen + "     Hora   : " + dosDigitos(ahora.hour()) + ":" + dosDigitos(ahora.minute())
                            + ":" + dosDigitos(ahora.second()));
            }
            if (!aFichero)
                p.setBold(false);
            p.printLine("");
            p.printLine(regla);
            p.printLine(margen + cabecera);
            p.printLine(regla);
            p.printLine("");
            auto anchoDe = [&](int c) { return c < static_cast<int>(anchos.size()) ? anchos[c] : 0; };
            auto celda = [&](const QTreeWidgetItem* fila, int c) {
                const int alineacion = t->headerItem()->data(c, kRolAlineacion).toInt();
                return justificar(fila->text(c).toStdString(), codigoJustificacion(alineacion), anchoDe(c)) + " ";
            };
            for (int i = 0; i < t->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* fila = t->topLevelItem(i);
                std::string linea = text::space(10);
                if (anchoDe(0) > 0)
                    linea += celda(fila, 0);
                for (int k = 1; k < fila->columnCount(); ++k)
                    if (anchoDe(k) > 0)
                        linea += celda(fila, k);
                p.printLine(linea);
            }
            p.printLine("");
            p.printLine(regla);
        });
    }

    // 8. Finish: the document goes to the printer, the file is closed.
    if (destino)
        trap.step(titulo, [&] { destino->end(); });
    if (cursor)
        QApplication::restoreOverrideCursor();
}
