// clsListadoBorrador: the draft listing of one stored return, a paged
// fixed-pitch text of its sections and boxes. Each page starts with an
// 11-line header (model, exercise and period, taxpayer, date and time of
// the listing, page "n / total"); then, section after section in ascending
// section number, a 3-line heading and one line per box: number, description
// and value written by its data type, right-aligned in 20 characters.
// Sections and boxes come from APARTADOS_MODELOS and MODELO_PARTIDAS of the
// read database (their "_AUX" twins under the mid-2010 flag); values from
// the return's data collection in memory.
//
// One object per listing: create, GenerarBorrador once, release.
//
// Pages: a page body holds 89 lines. A page is sent when its body is full;
// a section heading that would not fit whole in the lines left opens the
// next page, and the page count of the header is worked out with that same
// rule before the first page, so it is always true.
//
// Destinations: "IMPRESORA" prints on the current printer (the "PDF"
// printer when the system has none, whose file a box then names), portrait,
// Courier New 7 (Liberation Mono), without a dialog; the job is ended in
// every case. "FICHERO" writes the lines to the caller's open text stream,
// each ended by CR LF, with no page feed between pages.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace kovel {
class LinePrinter;
}

class clsListadoBorrador {
public:
    clsListadoBorrador();
    ~clsListadoBorrador();

    std::int32_t lngMargenIzquierdo() const { return m_lngMargenIzquierdo; }
    void lngMargenIzquierdo(std::int32_t p_lng) { m_lngMargenIzquierdo = p_lng; }
    std::int32_t lngMargenDerecho() const { return m_lngMargenDerecho; }
    void lngMargenDerecho(std::int32_t p_lng) { m_lngMargenDerecho = p_lng; }
    std::int32_t lngNumLineasPagina() const { return 100; }
    // 130 "-".
    std::string strLineaSeparacion() const;

    // p_strIdioma "E" Basque, anything else Spanish; p_strDestino
    // "IMPRESORA" or "FICHERO" (then p_intFile is the caller's open stream).
    void GenerarBorrador(const kovel::CollectionPtr& p_colDeclaracion, const std::string& p_strIdioma,
                         const std::string& p_strDestino, std::ostream* p_intFile = nullptr);

    // The printer of "IMPRESORA": the one named in strImpresora (one of
    // the printer list's names; empty: the current printer), unless
    // fnImpresora gives one (tests put a recording printer there).
    std::string strImpresora;
    std::function<std::unique_ptr<kovel::LinePrinter>()> fnImpresora;
    // Today's date "DD/MM/YYYY" and the time "HH:MM:SS"; by default the
    // clock's.
    std::function<void(std::string& p_strFecha, std::string& p_strHora)> fnReloj;

    // The PDF file the last "IMPRESORA" listing went to, when it went to the
    // "PDF" printer.
    const std::string& strFicheroPdf() const { return m_strFicheroPdf; }

    // The 20-character value of one box (public for its tests).
    std::string strValorIMP(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                            const kovel::CollectionPtr& p_objInstancia, const std::string& p_strIdioma);
    // The text cut or filled with p_strRelleno to p_lngAncho characters.
    static std::string strAjustarTexto(const std::string& p_strTexto, const std::string& p_strRelleno,
                                       std::int32_t p_lngAncho);

private:
    bool booCargarApartados(const kovel::CollectionPtr& p_colDeclaracion, const std::string& p_strIdioma);
    void GenerarCabecera(const kovel::CollectionPtr& p_colDeclaracion, std::int32_t p_lngPagina,
                         std::int32_t p_lngPaginas, const std::string& p_strFecha, const std::string& p_strHora,
                         const kovel::CollectionPtr& p_colLineas, const std::string& p_strIdioma);
    void GenerarLinea(const kovel::CollectionPtr& p_colLineas, std::int32_t& p_lngLineas);
    void EnviarPagina(const kovel::CollectionPtr& p_colLineas, const std::string& p_strDestino,
                      std::ostream* p_intFile);
    // Lines the next GenerarLinea appends: 3 for a heading, 1 for a box, 0
    // when nothing is left.
    std::int32_t lngLineasSiguiente() const;
    // Pages the body takes under the page rule.
    std::int32_t lngContarPaginas() const;

    static constexpr std::int32_t kLineasCabecera = 11;
    static constexpr std::int32_t kLineasCuerpo = 89;

    std::int32_t m_lngMargenIzquierdo = 3;
    std::int32_t m_lngMargenDerecho = 1;
    std::int32_t m_lngNumLineas = 0;
    kovel::CollectionPtr m_colListaApartados;
    kovel::CollectionPtr m_colApartados;
    std::int32_t m_lngApartadoActual = -1;
    std::string m_strDesApartadoActual;
    std::unique_ptr<kovel::LinePrinter> m_impresora;
    std::string m_strFicheroPdf;
    // The printer failed (its box shown): the listing's later pages are not
    // sent, so that one failure gives one box.
    bool m_booImpresoraFallida = false;
};
