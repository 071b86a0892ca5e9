// F_PREVIEW: the preview of a page-record file, one page at a time as it
// will look on paper. Three modes: free (0: print and close), draft (1:
// close only) and declaration (2: obtain the declaration or cancel, no draft
// print). The user pages through the file, pushes the page with the move
// pad or drags it, picks a page from the page picker, prints chosen pages as
// drafts, and closes the window; booImprimir tells whether the first top
// button closed it. Only the page on screen is held: every page shown or
// printed is read afresh from the file through the page index.
//
// Positions of the page picture are kept in twips, 15 to a pixel, as the
// page pictures are drawn.
#pragma once

#include "printing/fun_imagen.h"
#include "printing/salidas_impresion.h"
#include "printing/windows/vista_pagina.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class clsGesMSG;
class ClsProcesadorImpresion;

namespace impresion {

class F_PREVIEW : public QWidget {
    Q_OBJECT
public:
    explicit F_PREVIEW(QWidget* p_padre = nullptr);
    ~F_PREVIEW() override;

    ClsProcesadorImpresion* objPI = nullptr;
    std::string strFichero;
    std::string strReferencia;
    std::string strImpresora;
    std::int32_t lngTipoPreview = 0;
    bool booMostrarEjemplarNoValido = false;
    bool booImprimir = false;
    bool booActivo = false;

    void CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar);
    void cmd_Click(int p_intIndex);
    void cmdPaginacion_Click(int p_intIndex);
    void imgMover_Click(int p_intIndex);
    void MarcarReferenciaBorrador(std::vector<B_FUN_IMAGEN::ListaPropiedadesPtr>& p_colCampos);

    // What the window shows, for whoever drives it.
    std::int32_t lngPaginaActual() const { return m_lngPaginaActual; }
    std::int32_t lngNumeroPaginas() const { return m_colIndice ? static_cast<std::int32_t>(m_colIndice->size()) : 0; }
    bool booPaginaCargada() const { return m_colPagina != nullptr; }
    std::int32_t lngIzquierdaPagina() const;
    std::int32_t lngArribaPagina() const;

signals:
    // The window has unloaded (booActivo is False from then on).
    void descargada();

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    void Form_Load();
    void Form_Activate();
    void ActualizarNumeroPagina();
    void ImprimirBorrador();
    void BuscarPagina();
    void txtPagina_Enter();
    std::string strMensaje(const std::string& p_strCodigo);
    void Descargar();

    bool m_booCargado = false;
    bool m_booOcupado = false;
    bool m_booDescargado = false;
    std::optional<B_FUN_IMAGEN::IndicePaginas> m_colIndice;
    B_FUN_IMAGEN::ListaPropiedadesPtr m_colDOC;
    B_FUN_IMAGEN::PaginaRegistroPtr m_colPagina;
    std::int32_t m_lngPaginaActual = 0;
    // The page area, move pad and page bar, shared with the document viewer.
    VistaPagina* m_vista = nullptr;
};

// Makes F_PREVIEW the preview window that print processors open. While it
// is shown, Mostrar runs a local event loop that ends when it unloads.
void instalarVentanaPreview();

} // namespace impresion
