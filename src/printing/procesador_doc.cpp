// F_PROCESADOR_DOC, the page generator of file mode (see procesador_doc.h).
#include "printing/procesador_doc.h"

#include "common/regional_settings.h"
#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "printing/b_impresion.h"
#include "printing/fic_fc_xml.h"
#include "printing/procesador_impresion.h"

#include <cstdio>
#include <ctime>

using kovel::ErrorTrap;
namespace fi = B_FUN_IMAGEN;

namespace impresion {

namespace {

// Pads with a zero: 7 gives "07", 12 stays "12". The buffer has room for any 32-bit int, so
// nothing is cut.
std::string dosCifras(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

// The path is worked out at each call from the folder and the processor, so both must be set
// before it is asked for and stay the same until the document is finished. Without a processor the
// name is just ".TXT".
std::string F_PROCESADOR_DOC::strFicheroDOC() const
{
    const std::string codigo = m_objPi ? m_objPi->strCodigoAplicacion() : std::string();
    return ZEG_FIC::strComponerRuta(m_strCarpeta, codigo + ".TXT");
}

// Runs in stages, each tried only if the ones before succeeded: check the folder, fill in the
// document properties, start the text file, create the XML file if one is named, open the first
// page. The processor is kept as a plain pointer and used again for later pages, so it must
// outlive the document.
bool F_PROCESADOR_DOC::booIniciarDOC(const std::string& p_strCarpeta, const std::string& p_strTipoEjemplar,
                                     const std::string& p_strReferencia, std::int32_t, ClsProcesadorImpresion* p_objPi,
                                     const std::string& p_strFicheroXML,
                                     const kovel::CollectionPtr& p_colValoresObjetoPropiedad)
{
    const char* titulo = "IniciarDOC";
    ErrorTrap trap;
    // What an earlier document left is cleared first. With the counter at 0, NuevaPagina opens a
    // page even though nothing is pending.
    m_lngPaginas = 0;
    m_colPagina.reset();
    m_booPaginaPendiente = false;
    m_booFalloEscritura = false;
    m_objXML.reset();
    if (!ZEG_FIC::booEsCarpeta(p_strCarpeta)) {
        // A folder of the working folder that its path no longer leads to:
        // the working folder is lost, and that is what the box tells.
        kovel::showPlain("", kovel::paths::inLostTempFolder(p_strCarpeta)
                                 ? kovel::paths::lostTempFolderText()
                                 : "No se encuentra la carpeta '" + p_strCarpeta + "'.");
        return false;
    }
    trap.step(titulo, [&] {
        m_colDOC = fi::colDefinicionRegistroDOC();
        const std::time_t ahora = std::time(nullptr);
        std::tm t {};
        ::localtime_r(&ahora, &t);
        const auto& regional = kovel::regionalSettings();
        char anio[16];
        std::snprintf(anio, sizeof anio, "%04d", t.tm_year + 1900);
        fi::strPropiedadObjeto(m_colDOC.get(), "VERSION_LIBRERIA", fi::strVersionLibreria());
        // Day, month and year in that order, whatever the regional settings; only the separators
        // come from them. The C library counts months from 0 and years from 1900, so tm_mday 5,
        // tm_mon 2 and tm_year 124 with "/" give "05/03/2024".
        fi::strPropiedadObjeto(m_colDOC.get(), "FECHA",
                               dosCifras(t.tm_mday) + regional.dateSeparator + dosCifras(t.tm_mon + 1) +
                                   regional.dateSeparator + anio);
        fi::strPropiedadObjeto(m_colDOC.get(), "HORA",
                               dosCifras(t.tm_hour) + regional.timeSeparator + dosCifras(t.tm_min) +
                                   regional.timeSeparator + dosCifras(t.tm_sec));
        fi::strPropiedadObjeto(m_colDOC.get(), "CODIGO_APLICACION", p_objPi ? p_objPi->strCodigoAplicacion() : "");
        fi::strPropiedadObjeto(m_colDOC.get(), "VERSION_APLICACION", p_objPi ? p_objPi->strVersionAplicacion() : "");
        fi::strPropiedadObjeto(m_colDOC.get(), "TIPO_EJEMPLAR", p_strTipoEjemplar);
        fi::strPropiedadObjeto(m_colDOC.get(), "REFERENCIA", p_strReferencia);
        // Both must be set before the next stage, because strFicheroDOC builds the path of the
        // text file from them.
        m_strCarpeta = p_strCarpeta;
        m_objPi = p_objPi;
    });
    if (trap.ok() && !fi::booIniciarFicheroDOC(m_fichero, strFicheroDOC(), *m_colDOC))
        trap.markFailed();
    if (trap.ok() && !p_strFicheroXML.empty()) {
        // Refusing the start beats a return filed without its box file.
        auto escritor = nuevoFicFC_XML();
        if (!escritor)
            trap.fail(titulo, 0,
                      "No se puede generar el fichero XML de partidas '" + p_strFicheroXML +
                          "': el programa no tiene generador de ficheros XML.");
        else if (!escritor->booCrear(p_strFicheroXML, p_colValoresObjetoPropiedad))
            trap.fail(titulo, 0, "No se puede crear el fichero XML de partidas '" + p_strFicheroXML + "'.");
        else
            m_objXML = std::move(escritor);
    }
    if (trap.ok())
        NuevaPagina();
    return trap.ok();
}

// A page is written when the next one is opened or the document ends, not while it is being
// filled. Starting gives page 1; a second call with nothing printed leaves it at 1; a call after a
// value writes page 1 and opens page 2.
void F_PROCESADOR_DOC::NuevaPagina()
{
    ErrorTrap trap;
    trap.step("NuevaPagina", [&] {
        if (!m_booPaginaPendiente && m_lngPaginas != 0)
            return;   // the open page has received nothing: it serves as the new one
        // Must come before m_colPagina is replaced, or the page just filled would be lost. The
        // result is not needed here: a failure is remembered in m_booFalloEscritura, which
        // FinDocumento acts on.
        booGuardarPagina();
        ++m_lngPaginas;
        m_colPagina = fi::colNuevaPagina();
    });
}

// The order matters: the last page is saved while both the text file and the XML writer are still
// open, then the text file is closed, and the XML writer comes last.
void F_PROCESADOR_DOC::FinDocumento()
{
    auto trap = ErrorTrap::silent();
    trap.step("FinDocumento", [&] { booGuardarPagina(); });
    // A failed close counts as a failed write, since buffered text may reach the disk only at that
    // point.
    if (!trap.step("FinDocumento", [&] { m_fichero.cerrar(); }))
        m_booFalloEscritura = true;
    // One page that could not be written condemns the whole text file: it is removed rather than
    // left with pages missing.
    if (m_booFalloEscritura)
        trap.step("FinDocumento", [&] { ZEG_FIC::booBorrarFichero(strFicheroDOC()); });
    if (m_objXML)
        trap.step("FinDocumento", [&] { m_objXML->booCerrar(); });
}

bool F_PROCESADOR_DOC::booCargarPreimpreso(const std::string& p_strRuta, const std::string& p_strNumHoja,
                                           const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                                           const std::string& p_strEspecial, const std::string& p_strCodigo,
                                           const std::string& p_strIdPagFtoComun)
{
    const char* titulo = "booCargarPreimpreso";
    ErrorTrap trap;
    // Set before the page is checked. A background alone is therefore enough for the page to be
    // written, and if no page is open the next booGuardarPagina records the failure.
    m_booPaginaPendiente = true;
    if (!m_colPagina) {
        kovel::showInformation(titulo, "Error de Paginación");
        return false;
    }
    trap.step(titulo, [&] {
        fi::PaginaRegistro* p = m_colPagina.get();
        // The page code comes from the background's file name: a path ending in "P01.WMF" gives
        // "P01". The code passed by the caller goes to IDENTIFICATIVO instead.
        fi::strPropiedadPagina(p, "COD_PAGINA", ZEG_FIC::strExtraerNombreSinExtension(p_strRuta));
        fi::strPropiedadPagina(p, "PREIMPRESO_WMF", p_strRuta);
        fi::strPropiedadPagina(p, "DESCRIPCION", p_strDescripcion);
        fi::strPropiedadPagina(p, "NUM_HOJA", p_strNumHoja);
        fi::strPropiedadPagina(p, "GRUPO", m_objPi ? m_objPi->strGrupo : "");
        fi::strPropiedadPagina(p, "ID_CONTENIDO", m_objPi ? m_objPi->strIDContenido : "");
        fi::strPropiedadPagina(p, "ORIENTACION", p_strOrientacion);
        fi::strPropiedadPagina(p, "ESPECIAL", p_strEspecial);
        fi::strPropiedadPagina(p, "IDENTIFICATIVO", p_strCodigo);
        fi::strPropiedadPagina(p, "ID_PAG_FTO_COMUN", p_strIdPagFtoComun);
    });
    return trap.ok();
}

// Adds one field to the open page in memory; nothing reaches the file until booGuardarPagina. The
// two unnamed flags have no effect in this output mode.
bool F_PROCESADOR_DOC::booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strValor,
                                        const std::string& p_strTipo, const std::string& p_strContador,
                                        std::int32_t p_lngSecuencia, bool, std::int32_t p_lngPartidaNumero,
                                        const std::string& p_strPartidaTipo, const std::string& p_strListaMarca,
                                        const std::string& p_strListaId, const std::string& p_strListaTipo,
                                        const std::string& p_strListaFtoComun, bool)
{
    const char* titulo = "booImprimirValor";
    ErrorTrap trap;
    m_booPaginaPendiente = true;
    const std::string tipo = p_strTipo.empty() ? "TXT" : p_strTipo;
    if (!m_colPagina) {
        kovel::showInformation(titulo, "Error de paginación");
        return false;
    }
    std::string valor = p_strValor;
    if (tipo == "BMP") {
        // For a picture, the field holds the path of a copy made in the document's folder, not the
        // path given. If the copy fails no field is added, though the page still counts as
        // pending.
        valor = strCrearImagenTemporal(p_strValor);
        if (valor.empty())
            return false;
    }
    fi::AgregarCampo(*m_colPagina, p_lngX, p_lngY, valor, tipo, p_strContador, std::to_string(p_lngPartidaNumero),
                     p_lngSecuencia, p_strPartidaTipo, p_strListaMarca, p_strListaId, p_strListaTipo,
                     p_strListaFtoComun);
    return trap.ok();
}

// With nothing pending it returns true and writes nothing, so it can be called again without harm.
bool F_PROCESADOR_DOC::booGuardarPagina()
{
    const char* titulo = "booGuardarPagina";
    if (!m_booPaginaPendiente)
        return true;
    // Cleared before the attempt, so each page is tried once: a failed write is not repeated by
    // the next call.
    m_booPaginaPendiente = false;
    if (!m_colPagina) {
        kovel::showInformation(titulo, "Error de paginación");
        m_booFalloEscritura = true;
        return false;
    }
    ErrorTrap trap;
    bool escrita = false;
    // The flag stays false if the step throws, so an exception and a refusal are both recorded as
    // a failed write. The XML writer is passed as null when no XML file was asked for.
    trap.step(titulo, [&] { escrita = fi::booAgregarPagina(m_fichero, *m_colPagina, m_objXML.get(), m_objPi); });
    if (!escrita)
        m_booFalloEscritura = true;
    return trap.ok() && escrita;
}

// Empties and removes the document's folder, where the text file and the picture copies are, so
// whatever is to be kept must have been taken out before this call.
void F_PROCESADOR_DOC::Cerrar()
{
    auto trap = ErrorTrap::silent();
    trap.step("Cerrar", [&] { m_fichero.cerrar(); });
    trap.step("Cerrar", [&] {
        // Guards against a document that never got as far as setting its folder: the removal must
        // not run on an empty path.
        if (!m_strCarpeta.empty()) {
            ZEG_FIC::booVaciarCarpeta(m_strCarpeta, true);
            ZEG_FIC::BorrarCarpeta(m_strCarpeta);
        }
    });
}

// Number 12 with extension "BMP" gives "T0000012.BMP". Seven digits is a minimum width: 10000000
// is written with all eight.
std::string F_PROCESADOR_DOC::strNombreImagenTemporal(std::int32_t p_lngNumero, const std::string& p_strExtension)
{
    char b[32];
    std::snprintf(b, sizeof b, "T%07d", p_lngNumero);
    return std::string(b) + "." + p_strExtension;
}

std::string F_PROCESADOR_DOC::strCrearImagenTemporal(const std::string& p_strOrigen)
{
    std::string copia;
    ErrorTrap trap;
    trap.step("strCrearImagenTemporal", [&] {
        const std::string extension = ZEG_FIC::strExtraerExtension(p_strOrigen);
        // Counted before the copy is tried, so a failed copy leaves a gap in the numbers and its
        // name is not used for the next picture.
        ++m_lngImagenes;
        const std::string destino =
            ZEG_FIC::strComponerRuta(m_strCarpeta, strNombreImagenTemporal(m_lngImagenes, extension));
        if (ZEG_FIC::booCopiarFichero(p_strOrigen, destino))
            copia = destino;
    });
    return trap.ok() ? copia : std::string();
}

// Has to run before the first document is started: these factories supply the page generator and
// the XML writer, and booIniciarDOC refuses to start a document with an XML file when it gets no
// writer.
void instalarImpresionFichero()
{
    installFabricaGeneradorPaginas([] { return std::make_unique<F_PROCESADOR_DOC>(); });
    installFabricaFicFC_XML([] { return std::make_unique<EscritorFicFC_XML>(); });
    installServiciosFicheroImpresion(
        {&B_Impresion::booImprimirDocumentoFichero, [](const std::string& p_strDestino, const std::string& p_strOrigen) {
             // The service receives the destination first, while booAgregarFicImpresion takes the
             // origin first; the swap is intended and must be kept.
             return B_FUN_IMAGEN::booAgregarFicImpresion(p_strOrigen, p_strDestino);
         }});
}

} // namespace impresion
