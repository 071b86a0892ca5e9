// The earlier edition of the list view wrapper, kept by the backup library
// (its backup report, list name "LtCS"). It works as clsListView but:
// - Conectar always allows multiple selection;
// - booAgregarFila takes an image index (negative: no icon) and no colour;
//   further cells are plain texts, and a bold row is shown in dark blue;
// - booAgregarColumna has no print-width tag;
// - the layout file keeps only the column count and widths, never the sort
//   state;
// - Imprimir prints only on the printer, with the widths always given, no
//   extra title lines, shorter labels and no hourglass;
// - there is no column collection, no check-mark query, no selection by key
//   and no next-row-after-delete queries.
#pragma once

#include "common/widgets/cls_list_view.h"

namespace QELDA09_GCS {

class clsListView : private ::clsListView {
public:
    using ::clsListView::strFicheroConfiguracion;
    using ::clsListView::strNombre;

    using ::clsListView::AlineacionColumna;
    using ::clsListView::AnchoColumna;
    using ::clsListView::booElementosSeleccionados;
    using ::clsListView::booPermitirOrdenar;
    using ::clsListView::Clear;
    using ::clsListView::ColumnClick;
    using ::clsListView::fnImpresora;
    using ::clsListView::lngElementos;
    using ::clsListView::lngElementoSeleccionado;
    using ::clsListView::OrdenarPorColumna;
    using ::clsListView::SeleccionarFila;
    using ::clsListView::SeleccionarTodos;

    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar)
    {
        ::clsListView::Conectar(p_Control, p_booInicializar, p_booPermitirOrdenar, true);
    }

    bool booAgregarFila(const kovel::CollectionPtr& p_colFila, const std::string& p_strkey, std::int32_t p_lngIcono,
                        bool p_booBold, const std::string& p_strTag, bool p_booDetectarFtoNumerico)
    {
        Icono icono;
        if (p_lngIcono >= 0) {
            icono.tipo = Icono::Tipo::Indice;
            icono.indice = p_lngIcono;
        }
        return agregarFila(p_colFila, p_strkey, icono, p_booBold, p_strTag, p_booDetectarFtoNumerico, -1,
                           Edicion::Anterior);
    }

    bool booAgregarColumna(const std::string& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible, std::int32_t p_lngIcono)
    {
        return ::clsListView::booAgregarColumna(p_strTitulo, p_lngAncho, p_lngAlineacion, p_booVisible, p_lngIcono, "");
    }

    void GuardarConfiguracion(std::string& p_strFichero) { guardarConfiguracion(p_strFichero, Edicion::Anterior); }
    void CargarConfiguracion(std::string& p_strFichero) { cargarConfiguracion(p_strFichero, Edicion::Anterior); }

    void Imprimir(const std::string& p_strTitulo, const kovel::CollectionPtr& p_colAnchuras,
                  std::int32_t p_lngOrientacion, const std::string& p_strFont, std::int32_t p_lngTama)
    {
        imprimir(p_strTitulo, p_colAnchuras, p_lngOrientacion, p_strFont, p_lngTama, nullptr, "", Edicion::Anterior);
    }
};

} // namespace QELDA09_GCS
