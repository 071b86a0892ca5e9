// ClsProcesadorImpresion: creation, start, copies and their outputs,
// settings, page lookups, previews and temporary folders (see
// procesador_impresion.h). The definitions are loaded in
// carga_definiciones.cpp, pages are printed in impresion_paginas.cpp.
#include "printing/procesador_impresion.h"

#include "common/regional_settings.h"
#include "common/widgets/cls_ges_msg.h"
#include "common/zeg_fic.h"
#include "database/sql_literal.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/definiciones_impresion.h"
#include "printing/pagina_impresion.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace impresion_detalle;

namespace {

// A number written in the user's format ("8,5"); nothing when the text is
// no number.
std::optional<double> numeroUsuario(const std::string& p_strTexto)
{
    // With a comma as the user's decimal separator, "8,5" becomes "8.5" and then 8.5. An empty
    // separator or a dot leaves the text as it is.
    std::string t = text::trim(p_strTexto);
    const std::string& decimalUsuario = kovel::regionalSettings().decimalSeparator;
    if (!decimalUsuario.empty() && decimalUsuario != ".")
        t = text::replace(t, decimalUsuario, ".");
    // This check comes before strtod, which gives 0 for text that is no number and accepts a
    // numeric start such as "8x". Callers can thus tell a real 0 from text they must ignore.
    if (!kovel::sqltext::isPlainNumber(t))
        return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

// Pads with zeros but cuts nothing: 7 gives "07", 123 gives "123". Sixteen characters hold any
// 32-bit number with its sign.
std::string dosCifras(std::int32_t p_lngNumero)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", p_lngNumero);
    return buf;
}

// 7 gives "007" and 1000 gives "1000", so the result can be longer than three characters.
std::string tresCifras(std::int32_t p_lngNumero)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", p_lngNumero);
    return buf;
}

// Blocks the calling thread for the whole time and handles Qt events only afterwards. Event
// handlers can therefore run inside this call, before the caller goes on.
void esperar(int p_intMilisegundos)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(p_intMilisegundos));
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

ClsProcesadorImpresion::ClsProcesadorImpresion() = default;
ClsProcesadorImpresion::~ClsProcesadorImpresion() = default;

// False as well when no generator is held, so the answer goes back to false after Cerrar_DOC.
bool ClsProcesadorImpresion::booModoGeneracionFicXML() const
{
    return m_frmProcesadorDOC && m_frmProcesadorDOC->booModoGeneracionFicXML();
}

// Major 3 and minor 7 give "V0307"; the revision takes no part.
std::string ClsProcesadorImpresion::strVersionAplicacion() const
{
    return "V" + dosCifras(m_lngMajor) + dosCifras(m_lngMinor);
}

// ---------------------------------------------------------------------------
// Start

bool ClsProcesadorImpresion::booIniciar(std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strIdioma,
                                        const std::string& p_strDocumento, const std::string& p_strCarpetaWMF,
                                        const std::string& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
                                        std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                        const std::string& p_strTablaImpresosDocumentos,
                                        const std::string& p_strTablaImpresosPaginas,
                                        const std::string& p_strTablaImpresosCampos,
                                        const std::string& p_strTablaImpresosListas,
                                        const std::string& p_strTablaMensajes)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booIniciar", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        // The null collections make booIniciarObjeto load the definitions from the database, and
        // the null message manager makes it load the messages too. booIniciarCopia takes the other
        // way and hands both over.
        resultado = booIniciarObjeto(p_Dtb, p_strIdioma, p_strDocumento, nullptr, nullptr, nullptr, nullptr,
                                     p_strCarpetaWMF, p_strCodigoAplicacion, p_lngAppMajor, p_lngAppMinor,
                                     p_lngAppRevision, p_strTablaImpresosDocumentos, p_strTablaImpresosPaginas,
                                     p_strTablaImpresosCampos, p_strTablaImpresosListas, p_strTablaMensajes);
    });
    return trap.ok() && resultado;
}

// Runs as a chain of steps: pages, messages, picture folder, remaining settings. Each later step
// runs only while the trap is still good, so the first failure ends the start and gives false.
// Members set by the steps before it keep their new values, so an object whose start failed should
// not be used for printing.
bool ClsProcesadorImpresion::booIniciarObjeto(
    std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strIdioma, const std::string& p_strDocumento,
    const CollectionPtr& p_colPaginas, const CollectionPtr& p_colPaginasNormales, const CollectionPtr& p_colPaginasAnexo,
    const std::shared_ptr<clsGesMSG>& p_objGesMensajes, const std::string& p_strCarpetaWMF,
    const std::string& p_strCodigoAplicacion, std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor,
    std::int32_t p_lngAppRevision, const std::string& p_strTablaDocumentos, const std::string& p_strTablaPaginas,
    const std::string& p_strTablaCampos, const std::string& p_strTablaListas, const std::string& p_strTablaMensajes)
{
    ErrorTrap trap;
    const char* titulo = "booIniciarObjeto";
    // Mode 0 means no output chosen yet. booIniciarDOC_ModoFichero sets 1 and
    // booIniciarDOC_ModoImpresora sets 2, so either must follow a start and not precede it.
    m_lngModoImpresion = 0;
    strGrupo.clear();
    strIDContenido.clear();
    m_objGesMensajes.reset();

    trap.step(titulo, [&] {
        // The page collection alone decides between loading and sharing; the other two collections
        // are not looked at.
        if (!p_colPaginas) {
            if (!booCargarDefinicionImpresos(p_Dtb, p_strIdioma, p_strDocumento, p_strTablaDocumentos,
                                             p_strTablaPaginas, p_strTablaCampos, p_strTablaListas)) {
                kovel::showInformation("", "Error en la carga de la definición de los impresos de '" +
                                               (p_Dtb ? p_Dtb->path() : std::string()) + "'.");
                trap.markFailed();
            }
        } else {
            // Only the pointers are taken over, so a copy and its origin work on the same page
            // collections, and a change made through one shows in the other.
            m_colPaginas = p_colPaginas;
            m_colPaginasNormales = p_colPaginasNormales;
            m_colPaginasAnexo = p_colPaginasAnexo;
            m_objGesMensajes = p_objGesMensajes;
        }
    });
    // Also covers pages handed over without a message manager: the definitions are then shared but
    // the messages are read from the table.
    if (trap.ok() && !p_objGesMensajes) {
        trap.step(titulo, [&] {
            auto mensajes = std::make_shared<clsGesMSG>();
            mensajes->strTabla = p_strTablaMensajes;
            mensajes->strIdioma = p_strIdioma;
            // The table name stands unbracketed in the messages query, so only
            // a plain name is taken.
            std::shared_ptr<kovel::db::Database> base = p_Dtb;
            if (!booNombreSimple(p_strTablaMensajes) || !mensajes->booCargar(base)) {
                kovel::showInformation("", "No se pudo cargar el gestor de mensajes");
                trap.markFailed();
                return;
            }
            // Set only after a full load. On failure the member stays null from the reset at the
            // start, not pointing to a half-filled manager.
            m_objGesMensajes = mensajes;
        });
    }
    if (trap.ok()) {
        trap.step(titulo, [&] {
            if (!ZEG_FIC::booEsCarpeta(p_strCarpetaWMF)) {
                kovel::showInformation("", "No se encuentra la carpeta '" + p_strCarpetaWMF + "'.");
                trap.markFailed();
                return;
            }
            m_strCarpetaWMF = p_strCarpetaWMF;
        });
    }
    if (trap.ok()) {
        trap.step(titulo, [&] {
            // From here on the arguments are kept so that booIniciarCopia can pass them back
            // unchanged for a copy. A new argument of the start needs a member here and a place in
            // that call, or copies will lack it.
            m_strCodigoAplicacion = text::ucase(text::trim(p_strCodigoAplicacion));
            m_lngMajor = p_lngAppMajor;
            m_lngMinor = p_lngAppMinor;
            m_lngRevision = p_lngAppRevision;
            m_dtbDefiniciones = p_Dtb;
            m_strTablaDocumentos = p_strTablaDocumentos;
            m_strTablaPaginas = p_strTablaPaginas;
            m_strTablaCampos = p_strTablaCampos;
            m_strTablaListas = p_strTablaListas;
            m_strTablaMensajes = p_strTablaMensajes;
            m_strIdioma = p_strIdioma;
            m_strDocumento = p_strDocumento;
        });
    }
    return trap.ok();
}

// Hands the origin's pages and messages to booIniciarObjeto, so a started origin is copied without
// reading the definitions again. An origin with no pages sends the copy down the loading path
// instead. Printer, orientation, font, size and number of copies are not passed on; they must be
// set on the copy itself.
bool ClsProcesadorImpresion::booIniciarCopia(ClsProcesadorImpresion& p_objOrigen)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booIniciar", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        resultado = booIniciarObjeto(
            p_objOrigen.m_dtbDefiniciones, p_objOrigen.m_strIdioma, p_objOrigen.m_strDocumento,
            p_objOrigen.m_colPaginas, p_objOrigen.m_colPaginasNormales, p_objOrigen.m_colPaginasAnexo,
            p_objOrigen.m_objGesMensajes, p_objOrigen.m_strCarpetaWMF, p_objOrigen.m_strCodigoAplicacion,
            p_objOrigen.m_lngMajor, p_objOrigen.m_lngMinor, p_objOrigen.m_lngRevision,
            p_objOrigen.m_strTablaDocumentos, p_objOrigen.m_strTablaPaginas, p_objOrigen.m_strTablaCampos,
            p_objOrigen.m_strTablaListas, p_objOrigen.m_strTablaMensajes);
    });
    return trap.ok() && resultado;
}

// ---------------------------------------------------------------------------
// Copies and their outputs

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objCopiaProcesadorImpresion()
{
    std::shared_ptr<ClsProcesadorImpresion> copia;
    ErrorTrap trap;
    trap.step("objCopiaProcesadorImpresion", [&] {
        auto nueva = std::make_shared<ClsProcesadorImpresion>();
        const bool iniciada = nueva->booIniciarCopia(*this);
        // The list is shared, not duplicated: a folder that the copy creates later also appears in
        // the original's list, and DestruirCarpetasTemporales on either object removes the folders
        // of both.
        nueva->colCarpetasTemporales = colCarpetasTemporales;
        if (iniciada)
            copia = nueva;
    });
    return trap.ok() ? copia : nullptr;
}

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoFichero(
    const std::string& p_strTipoEjemplar, const std::string& p_strReferenciaDocumento, bool p_booSoloDatos,
    const std::string& p_strFicheroImpresionXML, const CollectionPtr& p_colValoresObjetoPropiedad)
{
    std::shared_ptr<ClsProcesadorImpresion> copia;
    ErrorTrap trap;
    trap.step("objProcesadorImpresion_ModoFichero", [&] {
        // The work is done on a copy, so this object keeps its own mode and generator. If the copy
        // cannot be made or its document cannot be started, the caller gets null.
        auto nueva = objCopiaProcesadorImpresion();
        if (nueva && nueva->booIniciarDOC_ModoFichero(p_strTipoEjemplar, p_strReferenciaDocumento, p_booSoloDatos,
                                                      p_strFicheroImpresionXML, p_colValoresObjetoPropiedad))
            copia = nueva;
    });
    return trap.ok() ? copia : nullptr;
}

std::string ClsProcesadorImpresion::strNombreCarpetaTemporal(const std::string& p_strBase, std::int32_t p_lngIntento)
{
    // A fraction from 0 up to but not including 1 gives a number from 1 to 999. For example, 0.5
    // gives 500.5, cut to 500; with attempt 2 the folder is "P500002" inside "ZEV" under the base.
    const auto aleatorio = static_cast<std::int32_t>(std::floor(impresion::fraccionAleatoria() * 999 + 1));
    return ZEG_FIC::strComponerRuta(ZEG_FIC::strComponerRuta(p_strBase, "ZEV"),
                                    "P" + tresCifras(aleatorio) + tresCifras(p_lngIntento));
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoFichero(const std::string& p_strTipoEjemplar,
                                                       const std::string& p_strReferenciaDocumento, bool p_booSoloDatos,
                                                       const std::string& p_strFicheroImpresionXML,
                                                       const CollectionPtr& p_colValoresObjetoPropiedad)
{
    ErrorTrap trap;
    trap.step("booIniciarDOC_ModoFichero", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        const std::string base = ZEG_FIC::strDirectorioTemporal();
        std::int32_t intento = 0;
        std::string carpeta = strNombreCarpetaTemporal(base, intento);
        // The folders of every process that prints share one parent: a name is
        // taken by creating its folder, which fails when another process (or
        // an earlier copy) holds it, so that no two copies ever write, and
        // later empty, the same folder.
        const std::string padre = carpeta.substr(0, carpeta.find_last_of("/\\"));
        // The parent must exist before the loop, which creates just the last folder of the path.
        if (!ZEG_FIC::booCrearRuta(padre)) {
            kovel::showInformation("", "No se pudo crear '" + padre + "'.");
            trap.markFailed();
            return;
        }
        while (!ZEG_FIC::booCrearCarpeta(carpeta)) {
            // Creation failed and yet no such folder exists, so the name was not taken: the cause
            // is something else, and trying further names would not help.
            if (!ZEG_FIC::booEsCarpeta(carpeta)) {
                kovel::showInformation("", "No se pudo crear '" + carpeta + "'.");
                trap.markFailed();
                return;
            }
            // Attempts count from 0, so the loop gives up when attempt 1000 also meets a taken
            // name, after 1001 names. That last name carries four attempt digits, as tresCifras
            // does not cut. The random part is drawn anew each time.
            if (intento > 999) {
                kovel::showInformation("", "Iniciar impresión a fichero: No se pudo crear la carpeta temporal.");
                trap.markFailed();
                return;
            }
            ++intento;
            carpeta = strNombreCarpetaTemporal(base, intento);
        }
        // Listed before the generator starts, so the folder is still removed by
        // DestruirCarpetasTemporales when a later step fails and this copy is thrown away; the
        // original shares the list.
        colCarpetasTemporales->add(kovel::Value(carpeta));
        // Any earlier generator is let go before a new one is asked for, so the two are not held
        // at the same time.
        m_frmProcesadorDOC.reset();
        m_frmProcesadorDOC = impresion::nuevoGeneradorPaginas();
        if (!m_frmProcesadorDOC)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "No hay generador de páginas a fichero.");
        // Data only gives mode 1, otherwise 2; this number is the generator's own and is unrelated
        // to m_lngModoImpresion. The generator receives a plain pointer to this object and must
        // not be used after the object is gone.
        if (!m_frmProcesadorDOC->booIniciarDOC(carpeta, p_strTipoEjemplar, p_strReferenciaDocumento,
                                               p_booSoloDatos ? 1 : 2, this, p_strFicheroImpresionXML,
                                               p_colValoresObjetoPropiedad)) {
            trap.markFailed();
            return;
        }
        // Set last, so a document that failed to start leaves the mode as it was, which is 0 on a
        // fresh copy, and FinalizarDocumento then has nothing to end.
        m_lngModoImpresion = 1;
    });
    return trap.ok();
}

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoImpresion(
    const std::string& p_strImpresora)
{
    std::shared_ptr<ClsProcesadorImpresion> copia;
    ErrorTrap trap;
    trap.step("objProcesadorImpresion_ModoImpresion", [&] {
        auto nueva = objCopiaProcesadorImpresion();
        // As in file mode, only a copy whose printer was both selected and initialised is
        // returned; otherwise the caller gets null.
        if (nueva && nueva->booIniciarDOC_ModoImpresora(p_strImpresora))
            copia = nueva;
    });
    return trap.ok() ? copia : nullptr;
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoImpresora(const std::string& p_strImpresora)
{
    ErrorTrap trap;
    trap.step("booIniciarDOC_ModoImpresora", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        strImpresora(p_strImpresora);
        // The order matters: initialising is tried only once the selection has succeeded. It uses
        // this object's orientation at this moment; a later change goes through
        // EstablecerOrientacion.
        if (!B_PRINTER::booSeleccionarImpresora(m_strImpresora) ||
            !B_PRINTER::booInicializarImpresora(p_strImpresora, m_lngOrientacion)) {
            trap.markFailed();
            return;
        }
        m_lngModoImpresion = 2;
    });
    return trap.ok();
}

void ClsProcesadorImpresion::EstablecerOrientacion(std::int32_t p_lngOrientacion)
{
    ErrorTrap trap;
    trap.step("Establecer Orientación", [&] {
        // -1 stands for the orientation set through lngOrientacion; other values are passed on
        // unchecked. In file mode, or before a mode is chosen, the call does nothing.
        if (m_lngModoImpresion == 2)
            B_PRINTER::EstablecerOrientacion(p_lngOrientacion == -1 ? m_lngOrientacion : p_lngOrientacion);
    });
}

void ClsProcesadorImpresion::FinalizarDocumento()
{
    auto trap = ErrorTrap::silent();
    trap.step("FinalizarDocumento", [&] {
        // Mode 1 ends the page-record file and mode 2 the printer job; in mode 0 nothing happens.
        // This belongs before Cerrar_DOC, which drops the generator and leaves nothing here to
        // end.
        if (m_lngModoImpresion == 1 && m_frmProcesadorDOC)
            m_frmProcesadorDOC->FinDocumento();
        else if (m_lngModoImpresion == 2)
            B_PRINTER::Impresora_FinDocumento();
    });
}

void ClsProcesadorImpresion::Cerrar_DOC()
{
    auto trap = ErrorTrap::silent();
    trap.step("Cerrar_DOC", [&] {
        // The mode stays 1 after closing, so the pointer check is what makes a second call do
        // nothing. Afterwards strFicheroDOC gives an empty path: a caller that still needs the
        // path must read it first.
        if (m_lngModoImpresion == 1 && m_frmProcesadorDOC) {
            m_frmProcesadorDOC->Cerrar();
            m_frmProcesadorDOC.reset();
        }
    });
}

std::string ClsProcesadorImpresion::strFicheroDOC() const
{
    return m_frmProcesadorDOC ? m_frmProcesadorDOC->strFicheroDOC() : std::string();
}

// ---------------------------------------------------------------------------
// Settings

void ClsProcesadorImpresion::strImpresora(const std::string& p_strImpresora)
{
    m_strImpresora = text::trim(p_strImpresora);
}

void ClsProcesadorImpresion::lngOrientacion(std::int32_t p_lngOrientacion)
{
    // Any other value is reported and the earlier orientation stays in force.
    if (p_lngOrientacion == 1 || p_lngOrientacion == 2)
        m_lngOrientacion = p_lngOrientacion;
    else
        kovel::showInformation("", "Código de orientación de página incorrecto: " + decimal(p_lngOrientacion));
}

void ClsProcesadorImpresion::TipoLetra(const std::string& p_strTipoLetra)
{
    m_strTipoLetra = text::trim(p_strTipoLetra);
}

std::string ClsProcesadorImpresion::strTipoLetra() const
{
    // The default is applied on reading, so setting a blank name through TipoLetra goes back to
    // COURIER.
    return m_strTipoLetra.empty() ? "COURIER" : m_strTipoLetra;
}

void ClsProcesadorImpresion::TamañoLetra(const std::string& p_strTamano)
{
    // Blank text resets the size to 0, while text that is no number keeps the previous size
    // without a message.
    if (text::trim(p_strTamano).empty()) {
        m_dblTamanoLetra = 0;
        return;
    }
    if (auto n = numeroUsuario(p_strTamano))
        m_dblTamanoLetra = *n;
}

void ClsProcesadorImpresion::Copias(const std::string& p_strCopias)
{
    if (text::trim(p_strCopias).empty()) {
        m_lngCopias = 0;
        return;
    }
    // The range is checked before the cast, since converting a double that does not fit an int32
    // is undefined. In the usual rounding mode halves go to the even number: 2.5 gives 2 and 3.5
    // gives 4. Text that is no number or is too large keeps the earlier value.
    if (auto n = numeroUsuario(p_strCopias); n && std::fabs(*n) < 2147483647.0)
        m_lngCopias = static_cast<std::int32_t>(std::nearbyint(*n));
}

// ---------------------------------------------------------------------------
// Pages

std::int32_t ClsProcesadorImpresion::lngNumCampos(const std::string& p_strCodigo)
{
    const CollectionPtr campos = colCamposPagina(p_strCodigo);
    // 0 means either a page without fields or one that could not be read; in the second case
    // colCamposPagina has dealt with the error already.
    return campos ? campos->count() : 0;
}

std::string ClsProcesadorImpresion::strCodigoPagina(std::int16_t p_intPagina) const
{
    // Pages count from 1. With three pages, 0 and 4 both give an empty code without a message, so
    // a caller can walk the pages until the code is empty.
    if (!m_colPaginas || p_intPagina < 1 || p_intPagina > m_colPaginas->count())
        return std::string();
    const auto pagina = m_colPaginas->item(p_intPagina).objectAs<clsPaginaImpresion>();
    return pagina ? pagina->strCodigo : std::string();
}

std::shared_ptr<clsPaginaImpresion> ClsProcesadorImpresion::objPagina(const std::string& p_strCodigo)
{
    std::shared_ptr<clsPaginaImpresion> pagina;
    if (m_colPaginas) {
        // The code is trimmed and put in capitals before the search, so " p1 " looks for "P1".
        // Pages must be stored under keys of that form to be found.
        if (const kovel::Value* v = m_colPaginas->find(text::ucase(text::trim(p_strCodigo))))
            pagina = v->objectAs<clsPaginaImpresion>();
    }
    // A missing collection, an unknown code and an entry of another type all end here, with one
    // message and a null result that callers must check.
    if (!pagina)
        kovel::showPlain("", "No se pudo recuperar la página '" + p_strCodigo + "'.");
    return pagina;
}

CollectionPtr ClsProcesadorImpresion::colCamposPagina(const std::string& p_strCodigo)
{
    CollectionPtr campos;
    ErrorTrap trap;
    trap.step("colCamposPagina", [&] {
        const auto pagina = objPagina(p_strCodigo);
        // objPagina has already told the user, so a second message is avoided.
        if (!pagina)
            return;
        campos = pagina->colCampos(*this);
        if (!campos)
            kovel::showInformation("", "No se pudo recuperar la lista de campos de la página '" + p_strCodigo + "'.");
    });
    return trap.ok() ? campos : nullptr;
}

bool ClsProcesadorImpresion::booEsPaginaAnexo(const std::string& p_strCodigoPagina) const
{
    // Uses the same trimmed capitals as objPagina, but a code that is not found is an ordinary
    // answer here and shows nothing.
    return m_colPaginasAnexo && m_colPaginasAnexo->contains(text::ucase(text::trim(p_strCodigoPagina)));
}

std::string ClsProcesadorImpresion::strPaginaGrid(std::int16_t p_intPagina)
{
    std::string linea;
    ErrorTrap trap;
    trap.step("Grid Página", [&] {
        const auto pagina = m_colPaginas->item(p_intPagina).objectAs<clsPaginaImpresion>();
        // Thrown into the trap, so the caller of the grid gets an empty line and not an exception.
        if (!pagina)
            throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
        linea = pagina->strPropiedadesGrid();
    });
    return trap.ok() ? linea : std::string();
}

std::string ClsProcesadorImpresion::strCamposGrid(ClsProcesadorImpresion& p_objPi, const std::string& p_strPagina,
                                                  std::int32_t p_lngNumCampo)
{
    std::string linea;
    ErrorTrap trap;
    trap.step("Grid Campos", [&] {
        // The key is used just as given, without the trimming and capitals that objPagina applies.
        const auto pagina = m_colPaginas->item(p_strPagina).objectAs<clsPaginaImpresion>();
        if (!pagina)
            throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
        linea = pagina->strPropiedadesCampos(p_objPi, p_lngNumCampo);
    });
    return trap.ok() ? linea : std::string();
}

// ---------------------------------------------------------------------------
// Previews, page-record files, temporary folders

void ClsProcesadorImpresion::Preview_ModoBorrador(const std::string& p_strReferenciaDocumento,
                                                  const std::string& p_strIdioma, const std::string& p_strImpresora)
{
    // The answer is dropped, so a caller of the draft preview does not learn whether printing was
    // requested.
    bool solicitada = false;
    Preview(true, p_strReferenciaDocumento, p_strIdioma, p_strImpresora, 1, solicitada);
}

void ClsProcesadorImpresion::Preview_ModoDeclaracion(const std::string& p_strReferenciaDocumento,
                                                     const std::string& p_strIdioma, const std::string& p_strImpresora,
                                                     bool& p_booImpresionSolicitada)
{
    Preview(true, p_strReferenciaDocumento, p_strIdioma, p_strImpresora, 2, p_booImpresionSolicitada);
}

void ClsProcesadorImpresion::Preview_ModoLibre(const std::string& p_strIdioma, const std::string& p_strImpresora,
                                               bool& p_booImpresionSolicitada)
{
    // The free preview differs from the other two in passing no reference and turning the marking
    // flag off.
    Preview(false, "", p_strIdioma, p_strImpresora, 0, p_booImpresionSolicitada);
}

void ClsProcesadorImpresion::Preview(bool p_booMarcar, const std::string& p_strReferencia, const std::string&,
                                     const std::string& p_strImpresora, std::int32_t p_lngTipoPreview,
                                     bool& p_booSolicitada)
{
    // Cleared first, so that every early return and every trapped error below tells the caller
    // that no printing was requested.
    p_booSolicitada = false;
    ErrorTrap trap;
    trap.step("Preview", [&] {
        if (m_lngModoImpresion == 2) {
            kovel::showInformation("", "La función de previsualización solo está disponible en modo FICHERO");
            return;
        }
        // With no mode chosen there is no file to show, and the call ends without a message.
        if (m_lngModoImpresion != 1)
            return;
        const std::string fichero = strFicheroDOC();
        // The last pending page reaches the file only when the document ends, so
        // FinalizarDocumento should come before a preview.
        if (!ZEG_FIC::booExisteFichero(fichero)) {
            kovel::showInformation("", "Antes de previsualizar debe realizar la impresión a fichero.");
            return;
        }
        auto ventana = impresion::nuevaVentanaPreview();
        if (!ventana)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "No hay ventana de vista preliminar.");
        ventana->Configurar(p_strImpresora, text::ucase(text::trim(p_strReferencia)), p_booMarcar, this, fichero,
                            p_lngTipoPreview);
        // The window works with this object and its file while open, so this call stays here until
        // booActivo turns false; neither may go away in the meantime.
        ventana->Mostrar();
        // A request to end the program leaves the preview unanswered:
        // nothing is printed from it.
        kovel::ending::waitWhileOpen([&] { return ventana->booActivo(); });
        // The answer is held by the window and must be read before the window is released on the
        // next line.
        p_booSolicitada = ventana->booImprimir();
        ventana.reset();
        // The pause and the event handling after it let the closing of the window be processed
        // before the caller goes on, perhaps to print.
        esperar(100);
    });
}

bool ClsProcesadorImpresion::booImprimir_DocFichero(const std::string& p_strFichero, const std::string& p_strImpresora,
                                                    bool p_booEndDoc)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booImprimir_DocFichero", [&] {
        const auto& servicio = impresion::serviciosFicheroImpresion().booImprimirDocumentoFichero;
        // The service is a function installed at run time, by instalarImpresionFichero; until then
        // it is empty and this becomes a trapped error with a false result.
        if (!servicio)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "No se puede imprimir el archivo de páginas.");
        resultado = servicio(*this, p_strFichero, p_strImpresora, p_booEndDoc);
    });
    return trap.ok() && resultado;
}

void ClsProcesadorImpresion::FinImpresionDocFichero()
{
    // For callers that do not need the outcome; those that must know whether the pages were
    // printed call booFinImpresionDocFichero.
    booFinImpresionDocFichero();
}

bool ClsProcesadorImpresion::booFinImpresionDocFichero()
{
    auto trap = ErrorTrap::silent();
    trap.step("FinImpresionDocFichero", [&] { B_PRINTER::Impresora_FinDocumento(); });
    // Two conditions are needed: ending the job raised no error, and B_PRINTER reports no failure
    // for the document. The flag is read after the end, so a failure during the end itself can
    // count too.
    return trap.ok() && !B_PRINTER::FalloDocumento();
}

bool ClsProcesadorImpresion::booAgregarFicheroImpresion(const std::string& p_strFichero)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booAgregarFicheroImpresion", [&] {
        const auto& servicio = impresion::serviciosFicheroImpresion().booAgregarFicImpresion;
        if (!servicio)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "No se puede agregar el archivo de páginas.");
        // The first path is this copy's own page-record file, the one that grows. It is empty once
        // Cerrar_DOC has run, so files must be appended before closing.
        resultado = servicio(strFicheroDOC(), p_strFichero);
    });
    return trap.ok() && resultado;
}

void ClsProcesadorImpresion::DestruirCarpetasTemporales()
{
    if (!colCarpetasTemporales)
        return;
    // The list is shared between an original and its copies, so this also removes folders that
    // other copies have created. Call it only when none of them still needs its page-record file
    // or pictures.
    while (!colCarpetasTemporales->empty()) {
        // A fresh trap for each folder, so that an error on one does not stop the rest from being
        // removed.
        auto trap = ErrorTrap::silent();
        trap.step("DestruirCarpetasTemporales", [&] {
            const std::string carpeta = colCarpetasTemporales->item(1).toText();
            // The folder is emptied first and then deleted itself.
            ZEG_FIC::booVaciarCarpeta(carpeta, false);
            ZEG_FIC::booBorrarCarpeta(carpeta);
        });
        // Outside the trapped step on purpose of progress: the entry goes even if its folder could
        // not be deleted, so the list shrinks on each pass and the loop ends. Such a folder stays
        // on disk and is not tried again.
        colCarpetasTemporales->remove(1);
    }
}
