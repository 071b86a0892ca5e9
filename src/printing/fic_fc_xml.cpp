// The XML box file of one document (see fic_fc_xml.h).
#include "printing/fic_fc_xml.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "printing/gen_dat_rein.h"
#include "printing/generador_fto_comun.h"
#include "printing/info_listas_xml.h"
#include "printing/pasada_fichero.h"

#include <cstdio>
#include <sys/stat.h>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// Writes one document's XML box file line by line and finishes it on closing. The order is
// booCrear, then the records, then booCerrar, which runs three steps on the closed file: list
// data, removal of repeated TFI pages, and the common format. booCopiar works only on a file that
// is not open. m_booAbierto guards that order, while m_booTemporal marks a file whose name was
// made here and which is deleted when the next file starts or the object goes. The two helper
// objects can be replaced by the caller before closing.
const char* const kCRLF = "\r\n";
// The page of the TFI entities: the finishing pass keeps its first block.
constexpr std::int32_t kPaginaTFI = 25;

// The getters below call this for a null helper; being noreturn, it lets them dereference right
// after the test.
[[noreturn]] void sinObjeto()
{
    throw kovel::RuntimeError(91, "Object variable or With block variable not set");
}

// Whether a line (trimmed, upper-cased) opens page block n: "NUM='" followed
// by n in two digits and an apostrophe, or by n's digits, whatever follows
// them ("250" counts as 25).
bool booAbrePagina(const std::string& p_strLinea, std::int32_t p_intPagina)
{
    // Searching backwards from position 0 tests only the start of the line, so a tag further along
    // does not count.
    if (p_strLinea.rfind("<PAGINA", 0) != 0)
        return false;
    // For page 5 the two forms are NUM='05' and the prefix NUM='5, which page 50 also meets.
    char dos[16];
    std::snprintf(dos, sizeof dos, "%02d", p_intPagina);
    return p_strLinea.find("NUM='" + std::string(dos) + "'") != std::string::npos ||
           p_strLinea.find("NUM='" + std::to_string(p_intPagina)) != std::string::npos;
}

} // namespace

EscritorFicFC_XML::EscritorFicFC_XML()
    : m_objInfoListasXML(std::make_shared<InfoListasXML>()),
      m_objGeneradorFtoComun(std::make_shared<GeneradorFtoComun>())
{
}

EscritorFicFC_XML::~EscritorFicFC_XML()
{
    // Release finishes a file still open, then removes a file of its own.
    try {
        // An exception leaving a destructor would end the program, so both stages swallow theirs.
        // They are separate so that a failed close does not prevent the removal of the temporary.
        booCerrar();
    } catch (...) {
    }
    try {
        if (m_booTemporal && ZEG_FIC::booExisteFichero(m_strFichero))
            ZEG_FIC::booBorrarFichero(m_strFichero);
    } catch (...) {
    }
}

clsInfoListasXML& EscritorFicFC_XML::objInfoListasXML()
{
    if (!m_objInfoListasXML)
        sinObjeto();
    return *m_objInfoListasXML;
}

void EscritorFicFC_XML::objInfoListasXML(std::shared_ptr<clsInfoListasXML> p_obj)
{
    // A null is accepted here and only shows as error 91 when the getter is next used.
    m_objInfoListasXML = std::move(p_obj);
}

clsGeneradorFtoComun& EscritorFicFC_XML::objGeneradorFtoComun()
{
    if (!m_objGeneradorFtoComun)
        sinObjeto();
    return *m_objGeneradorFtoComun;
}

void EscritorFicFC_XML::objGeneradorFtoComun(std::shared_ptr<clsGeneradorFtoComun> p_obj)
{
    m_objGeneradorFtoComun = std::move(p_obj);
}

bool EscritorFicFC_XML::booCrear(const std::string& p_strFichero, const kovel::CollectionPtr& p_colValoresObjetoPropiedad)
{
    // Starting another file now would replace m_strFichero, and the open one would never get its
    // finishing steps.
    if (m_booAbierto) {
        kovel::showInformation("", "No puede utilizar este objeto sin cerrar previamente.");
        return false;
    }
    // A temporary of an earlier file is done with once a new file starts.
    if (m_booTemporal && ZEG_FIC::booExisteFichero(m_strFichero))
        ZEG_FIC::booBorrarFichero(m_strFichero);
    // Must be cleared once the old temporary is dealt with; left set, the destructor would delete
    // the new file even when the caller named it.
    m_booTemporal = false;
    m_booAbierto = false;
    ErrorTrap trap;
    trap.step("booCrear", [&] {
        if (p_strFichero.empty()) {
            m_strFichero = ZEG_FIC::strNombreFicheroTemporal("ZAZA");
            m_booTemporal = true;
        } else {
            m_strFichero = p_strFichero;
        }
        m_fichero.abrir(m_strFichero, FicheroTexto::Modo::Salida);
        // The header will carry bank data: an existing file becomes private too.
        kovel::files::shareFile(kovel::paths::nativePath(m_strFichero), 0600);
        // Set before the generator receives its values: if that call throws, booCrear gives false
        // but the file counts as open, and booCerrar or the destructor still closes it.
        m_booAbierto = true;
        objGeneradorFtoComun().colValoresObjetoPropiedad(p_colValoresObjetoPropiedad);
    });
    return trap.ok();
}

bool EscritorFicFC_XML::booEscribirRegistro(const std::string& p_strRegistro)
{
    if (!m_booAbierto) {
        kovel::showInformation("", "No se puede escribir en el archivo ya que no está abierto.");
        return false;
    }
    try {
        m_fichero.escribirLinea(p_strRegistro);
        return true;
    } catch (const std::exception& e) {
        kovel::showInformation("", std::string("Error de escritura en fichero.") + kCRLF + kCRLF + "Fichero: '" +
                                       m_strFichero + "'." + kCRLF + kCRLF + "Error:   '" + e.what() + "'." + kCRLF +
                                       kCRLF + "Registro: '" + p_strRegistro + "'.");
    }
    return false;
}

bool EscritorFicFC_XML::booEscribirColeccion(const std::vector<std::string>& p_colRegistros)
{
    bool escritas = true;
    ErrorTrap trap;
    trap.step("booEscribirColeccion", [&] {
        // Stops at the first record that fails; those before it stay in the file.
        for (const auto& r : p_colRegistros)
            if (!booEscribirRegistro(r)) {
                escritas = false;
                break;
            }
    });
    return trap.ok() && escritas;
}

bool EscritorFicFC_XML::booCerrar()
{
    if (!m_booAbierto)
        return true;
    // Its own failures show nothing; each pass shows its own.
    auto trap = ErrorTrap::silent();
    const bool cerrado = trap.step("booCerrar", [&] {
        // Cleared before closing, so a close that throws is not tried again by the destructor.
        m_booAbierto = false;
        m_fichero.cerrar();
    });
    bool bien = false;
    // A file that did not close whole is not finished.
    if (cerrado)
        trap.step("booCerrar", [&] {
            // The order is fixed by the && chain: each step takes the same file as the one before
            // left it, and a false result keeps the later ones from running.
            bien = objInfoListasXML().booGenerarDatosListas(m_strFichero) &&
                   booEliminarSegundasPaginasTFI(m_strFichero, kPaginaTFI) &&
                   objGeneradorFtoComun().booGenerarFichero(m_strFichero);
        });
    return trap.ok() && bien;
}

bool EscritorFicFC_XML::booCopiar(const std::string& p_strDestino)
{
    // An open file has not been through its finishing steps yet, so a copy would be of unfinished
    // content.
    if (m_booAbierto) {
        kovel::showInformation("", std::string("No se puede copiar el archivo ya que se encuentra abierto.") + kCRLF +
                                       kCRLF + "Fichero: '" + m_strFichero + "'.");
        return false;
    }
    bool copiado = false;
    ErrorTrap trap;
    trap.step("booCopiar", [&] {
        if (!ZEG_FIC::booExisteFichero(m_strFichero)) {
            kovel::showInformation("", "No se encuentra el archivo '" + m_strFichero + "'");
            return;
        }
        copiado = ZEG_FIC::booCopiarFichero(m_strFichero, p_strDestino);
    });
    return trap.ok() && copiado;
}

// Copies the file through, keeping the first block of page p_intPagina and dropping later ones
// whole. With pages 25, 25 and 26, the first 25 and the 26 remain. Boxes in the copied lines are
// also shown to the generator, which may add lines after them.
bool EscritorFicFC_XML::booEliminarSegundasPaginasTFI(const std::string& p_strFichero, std::int32_t p_intPagina)
{
    // One generator serves the whole pass, and its page record is cleared at each page end.
    clsGenDatRein generador;
    return booPasadaFichero("booEliminarSegundasPaginasTFI", p_strFichero, "TFI",
                            [&](FicheroTexto& entrada, FicheroTexto& salida, ErrorTrap&) {
        bool vista = false, saltando = false, enPartida = false;
        std::vector<std::string> partida, extras;
        std::string linea;
        while (entrada.leerLinea(linea)) {
            // Tags are recognised on a trimmed upper-case copy; the line written out is the
            // original, with its spacing and case.
            const std::string l = text::ucaseTrim(linea);
            if (booAbrePagina(l, p_intPagina)) {
                if (!vista)
                    vista = true;
                else
                    saltando = true;
            }
            if (!saltando) {
                // Collects the lines strictly between the opening and closing tags. A closing tag
                // without an opening one is copied but not handed to the generator.
                if (l.rfind("<PARTIDA>", 0) == 0) {
                    partida.clear();
                    enPartida = true;
                } else if (l.rfind("</PARTIDA", 0) == 0) {
                    if (enPartida) {
                        enPartida = false;
                        generador.ControlDatosReinvesion(partida, extras);
                    }
                    partida.clear();
                } else if (enPartida) {
                    partida.push_back(text::trim(linea));
                }
                salida.escribirLinea(linea);
                // Written after the current line, so the additions for a box follow its closing
                // tag; clearing them keeps them from being repeated after the next line.
                for (const auto& e : extras)
                    salida.escribirLinea(e);
                extras.clear();
            }
            // Tested after the writing step, so the closing tag of a dropped block is dropped with
            // it and copying resumes on the next line.
            if (l == "</PAGINA>") {
                saltando = false;
                generador.ClearRegistroPagina();
            }
        }
    });
}

} // namespace impresion
