// The barcode images of a data file: control record, compressed copy and
// PDF417 symbols written as 1-bit BMP files.
#include "external/cls_pdf.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "digest/cls_fic_temporal.h"
#include "external/cls_compresor_pkware.h"
#include "external/fichero_privado.h"
#include "external/pdf417_simbolos.h"
#include "external/zeg_fic_externo.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/unique_temp_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using kovel::MsgButtons;
using kovel::MsgIcon;

namespace {

// The control record is 100 bytes: the start label at 0-8, the type at 9-10 and the file length at
// 11-19; type A1 adds vowels at 20-28, digits at 29-37 and blanks at 38-46. Spaces fill up to 96
// and the end label takes 97-99. The 9 and 3 in strConstruirRegistro and the offsets in
// booExtraerRC repeat these lengths, so they must change together.
constexpr const char* kEtiquetaInicio = "ZEVKORVAN";
constexpr const char* kEtiquetaFin = "ZEV";
constexpr std::size_t kLongitudRegistro = 100;

std::string nativaPdf(const std::string& ruta)
{
    return kovel::paths::nativePath(kovel::text::trim(ruta));
}

// A file without a known length gives -1, which keeps it apart from an empty one.
std::int64_t tamano(const std::string& ruta)
{
    return kovel::files::fileLength(nativaPdf(ruta)).value_or(-1);
}

// "###,###,###,##0" with the Spanish thousands separator.
std::string miles(std::int64_t n)
{
    std::string d = std::to_string(n < 0 ? -n : n), out;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // A point goes in wherever the digits still to come are a multiple of three: for 1234567
        // that is before the 2 (six left) and before the 5 (three left), giving "1.234.567".
        if (i > 0 && (d.size() - i) % 3 == 0)
            out += '.';
        out += d[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string strCampoNumericoControl(std::int64_t n)
{
    char buf[32];
    // Nine is a minimum width: 1234 becomes "000001234", but a number of ten digits takes ten
    // places. The record then has the wrong length and strConstruirRegistro refuses it.
    std::snprintf(buf, sizeof buf, "%09lld", static_cast<long long>(n < 0 ? -n : n));
    return buf;
}

// Deletes a temporary file of our own: it was made writable by its owner,
// so no attribute needs clearing first.
void borrarTemporal(const std::string& ruta)
{
    if (!kovel::text::trim(ruta).empty())
        kovel::files::removeFile(nativaPdf(ruta));
}

// A new temporary file named as ZEG_FIC::strNombreFicheroTemporal names it
// (the temporary folder, the three-letter prefix, ".TMP"), handed over open
// for writing; "" and a notice on failure, as there.
std::string strTemporalAbierto(const char* prefijo, int& descriptor)
{
    std::string error;
    // In the working folder ("").
    const auto nombre = kovel::files::createUniqueTempFile("", prefijo, ".TMP", descriptor, &error);
    if (!nombre) {
        kovel::showInformation("", error);
        return std::string();
    }
    return *nombre;
}

// The whole content of a file; false when it cannot be opened or read.
bool leerFichero(const std::string& rutaNativa, std::string& bytes)
{
    bytes.clear();
    const int fd = kovel::files::openFile(rutaNativa, O_RDONLY);
    if (fd < 0)
        return false;
    // The size only reserves memory. The loop below reads until the end of the file is reported,
    // so a size that is zero or out of date does not cut the content.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char pieza[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, pieza, sizeof pieza);
        // A read interrupted by a signal has failed without being an error of the file, and is
        // repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file and a success; a negative count is a failure, even if
            // earlier pieces are already in the buffer.
            ok = n == 0;
            break;
        }
        bytes.append(pieza, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok;
}

// Writes a private (0600) copy of a file; errors are ignored by the callers.
void copiaPrivada(const std::string& origen, const std::string& destino)
{
    // Whole under its name, or the earlier copy.
    std::string bytes;
    if (leerFichero(nativaPdf(origen), bytes))
        kovel::files::writeFileAtomically(destino, bytes, 0600);
}

} // namespace

namespace kovel::pdf417 {

// Counts bytes, not characters, and adds to what the caller's record already holds. Accented
// letters are not counted as vowels. The counts become part of the A1 record and are calculated
// again by booExtraerRC, so a change here would make files written earlier fail their check.
void lngVocales(const std::string& p_strLinea, Recuento& p_rec)
{
    for (unsigned char c : p_strLinea) {
        switch (c) {
        case 'A': case 'E': case 'I': case 'O': case 'U':
        case 'a': case 'e': case 'i': case 'o': case 'u':
            ++p_rec.vocales;
            break;
        case ' ':
            ++p_rec.blancos;
            break;
        default:
            if (c >= '0' && c <= '9')
                ++p_rec.digitos;
        }
    }
}

} // namespace kovel::pdf417

clsPDF::clsPDF() = default;

clsPDF::~clsPDF()
{
    // After a successful generation the block images last no longer than this object when
    // m_booBorrarBMPsCreados is set, so they must be used before it goes.
    if (m_booGenerado)
        Borrar();
}

void clsPDF::strNF_Origen(const std::string& p_strNF)
{
    m_strNF_Origen = kovel::text::trim(p_strNF);
    if (m_strNF_Origen.empty())
        return;
    // What belongs to the previous source must go before the new name is stored: Borrar deletes
    // the file m_strNF_Comprimido names, and in the other order that would be the new one.
    Borrar();
    m_strNF_Comprimido = clsFicTemporal().strCrear();
    m_booComprimidoEnDisco = !m_strNF_Comprimido.empty();
    // Set even when no temporary file could be created; booComprimir then finds the name empty and
    // fails the generation.
    m_booIniciado = true;
}

// Only forgets the blocks and deletes no file. Borrar therefore calls it last, after using the
// count and the names.
void clsPDF::Reiniciar()
{
    m_intNum_Bloques = 0;
    m_strNF_Bloques.assign(1, std::string());
    m_intContador = 0;
    m_booGenerado = false;
}

void clsPDF::Borrar()
{
    if (m_booIniciado)
        BorrarComprimido();
    if (m_booBorrarBMPsCreados) {
        // Blocks count from 1 and the vector from 0. The second limit keeps the index inside the
        // vector should the count and the names disagree.
        for (int i = 1; i <= m_intNum_Bloques && i <= static_cast<int>(m_strNF_Bloques.size()); ++i) {
            borrarTemporal(m_strNF_Bloques[i - 1]);
            m_strNF_Bloques[i - 1].clear();
        }
    }
    Reiniciar();
}

void clsPDF::BorrarComprimido()
{
    // Its file is removed once: after the encoding or here, not both.
    if (m_booComprimidoEnDisco && !m_strNF_Comprimido.empty())
        borrarTemporal(m_strNF_Comprimido);
    m_booComprimidoEnDisco = false;
}

// Takes the block number from 1: with three blocks, 1 to 3 give a name, and 0 or 4 give an empty
// Value instead of an error.
kovel::Value clsPDF::strNF_Bloque(std::int16_t p_intInd) const
{
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || p_intInd > static_cast<int>(m_strNF_Bloques.size()))
        return kovel::Value();
    return kovel::Value(m_strNF_Bloques[p_intInd - 1]);
}

void clsPDF::EscribirLog(const std::string& p_strLinea) const
{
    if (!m_booDebug)
        return;
    const std::string log = nativaPdf(ZEG_FIC::strComponerRuta(ZEG_FIC::strDirectorioWindows(), "Zev.log"));
    // The log is created as a private file before the stream opens it to append. When that fails
    // the line is dropped without a notice, so logging does not stop a generation.
    if (!kovel::files::exists(log) && !kovel::files::createPrivateFile(log))
        return;
    std::ofstream out(log, std::ios::binary | std::ios::app);
    out << p_strLinea << "\r\n";
}

// Joins the pieces and empties the caller's list. The joined length must match the one expected
// for the type, since a field that grew would shift those after it.
std::string clsPDF::strConstruirRegistro(std::vector<std::string>& p_piezas, std::size_t p_lngEsperada)
{
    std::string datos;
    for (const auto& p : p_piezas)
        datos += p;
    p_piezas.clear();
    if (datos.size() != p_lngEsperada) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "",
                           "Error de longitud en el área de datos al generar el registro de control.");
        return std::string();
    }
    // What the labels and data leave of the 100 bytes: 100 - 9 - 3 - 38 = 50 spaces for type A1,
    // and 77 for type A0 with its 11 bytes of data.
    const long blancos = static_cast<long>(kLongitudRegistro) - 9 - 3 - static_cast<long>(datos.size());
    std::string registro = std::string(kEtiquetaInicio) + datos + std::string(blancos > 0 ? blancos : 0, ' ')
                           + kEtiquetaFin;
    // Data of more than 88 bytes leaves no room for spaces and makes the record too long; that
    // case is caught here.
    if (registro.size() != kLongitudRegistro) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "",
                           "Error al crear el registro de control del código de barras.");
        return std::string();
    }
    return registro;
}

// Builds the record from a file on disk. booExtraerRC uses it to calculate again the record of the
// extracted content, so reading and writing share one definition.
std::string clsPDF::strRegistroControl(const std::string& p_strTipo, const std::string& p_strFichero)
{
    if (!ZEG_FIC::booExisteFichero(p_strFichero)) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "strRegistroControl",
                           "No se encuentra el archivo '" + p_strFichero + "'.");
        return std::string();
    }
    // Only type A1 counts the content; a file that cannot be read counts
    // nothing.
    std::string datos;
    if (p_strTipo == "A1")
        leerFichero(nativaPdf(p_strFichero), datos);
    return strRegistroDeDatos(p_strTipo, tamano(p_strFichero), datos);
}

// An A1 record for the seven bytes "Casa 12" carries "A1", then 000000007 for the size, 000000002
// for the vowels, 000000002 for the digits and 000000001 for the blanks.
std::string clsPDF::strRegistroDeDatos(const std::string& p_strTipo, std::int64_t p_lngTamano,
                                       const std::string& p_strDatos)
{
    std::vector<std::string> piezas{p_strTipo, strCampoNumericoControl(p_lngTamano)};
    // A0 is the type and one number, 2 + 9 = 11; A1 is the type and four numbers, 2 + 4 x 9 = 38.
    // Any other type keeps 0 here, which no data matches, so it gives no record.
    std::size_t esperada = 0;
    if (p_strTipo == "A0") {
        esperada = 11;
    } else if (p_strTipo == "A1") {
        esperada = 38;
        // Counted over the text lines: line ends are neither vowels, digits
        // nor blanks, so the whole content counts the same.
        kovel::pdf417::Recuento rec;
        kovel::pdf417::lngVocales(p_strDatos, rec);
        piezas.push_back(strCampoNumericoControl(rec.vocales));
        piezas.push_back(strCampoNumericoControl(rec.digitos));
        piezas.push_back(strCampoNumericoControl(rec.blancos));
    }
    const std::string registro = strConstruirRegistro(piezas, esperada);
    if (registro.size() != kLongitudRegistro) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "",
                           "No se pudo generar el registro de control del PDF");
        return std::string();
    }
    return registro;
}

// Writes the record and then the source's bytes into the open destination. A null p_strDatos means
// that the source could not be read, which is reported here. The file is closed by the end of the
// inner block, before its size is asked for.
bool clsPDF::booAgregarRC(const std::string& p_strOrigen, const std::string& p_strRegistro,
                          const std::string* p_strDatos, const std::string& p_strDestino, int p_intDescriptor)
{
    bool fallo = false;
    if (p_strRegistro.size() != kLongitudRegistro)
        EscribirLog("Error: La longitud del registro RC no es correcto.");
    {
        // The destination was just created empty and is still open.
        kovel::externo::FicheroPrivado out(kovel::externo::FicheroPrivado::Abierto{p_intDescriptor});
        if (!p_strDatos || !out.abierto()) {
            // The barcode data file lies in the working folder: once that no
            // longer holds, the folder is what went wrong.
            kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "booAgregarRC",
                               kovel::paths::workingFolderLost() ? kovel::paths::lostTempFolderText()
                                                                 : std::string("File not found"));
            fallo = true;
        } else {
            const bool escrito = out.escribir(p_strRegistro) && out.escribir(*p_strDatos);
            // Closing comes first in the condition so that it also happens after a failed write,
            // and because a write error may only show up at closing.
            if (!out.cerrar() || !escrito) {
                kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "booAgregarRC", "Device I/O error");
                fallo = true;
            }
        }
    }
    // Compares the sizes on disk: a source of 250 bytes must give 350. A source that changed size
    // after it was read fails here too.
    if (tamano(p_strDestino) != tamano(p_strOrigen) + static_cast<std::int64_t>(kLongitudRegistro)) {
        EscribirLog("  Error: La longitud del fichero PDF codificado no es la esperada.");
        fallo = true;
    }
    // The two copies are made even when the step has failed, so both files can be compared
    // afterwards.
    if (m_booCopia) {
        const std::string datos = kovel::paths::dataFolder();
        copiaPrivada(p_strOrigen, datos + "/ZEVPDF_SIN_RC.TXT");
        copiaPrivada(p_strDestino, datos + "/ZEVPDF_CON_RC.TXT");
    }
    return !fallo;
}

// Runs the chain of record, copy with the record, compression and symbols, each link only if the
// one before succeeded. The settings are read again on each call. p_booGenerarRC is only an output
// and is set to true even when no source was given and the call ends at once.
bool clsPDF::booGenerar(bool& p_booGenerarRC)
{
    Reiniciar();
    m_booCopia = false;
    const std::string ini = ZEG_FIC::strFicheroINIAutoridad();
    auto leer = [&](const char* clave, const char* defecto) {
        return kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(ini, "PDF", clave, defecto));
    };
    m_booDebug = leer("Debug", "N") == "S";
    m_booCopia = leer("CopiaRC", "N") == "S";
    // Only "A0", in either case and with or without blanks around it, selects the short record;
    // any other value counts as A1.
    const std::string tipo = leer("TipoRC", "A1") == "A0" ? "A0" : "A1";
    p_booGenerarRC = true;
    if (!m_booIniciado)
        return false;

    try {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        char hora[16], fecha[16];
        std::strftime(hora, sizeof hora, "%H:%M:%S", &tm);
        std::strftime(fecha, sizeof fecha, "%d/%m/%Y", &tm);
        EscribirLog(std::string("Proceso de codificación iniciado a las ") + hora + " del día " + fecha + ".");
        EscribirLog("");
        EscribirLog("  Generación de registro de control (RC): Sí.");
        EscribirLog("  Tipo de RC: " + tipo);

        // The file to compress always carries the record in front: without
        // it nothing is compressed and the generation fails. The source is
        // read once; the record, the copy with the record and the
        // compression all work from those bytes. The copy with the record
        // is still written to its file: the debug setting keeps it, and a
        // copy that cannot be written fails the generation.
        std::string fuente, conRC;
        // Stays null until the record has been added, and so decides below whether there is
        // anything to compress.
        const std::string* aComprimir = nullptr;
        std::string registro;
        bool leida = false;
        if (ZEG_FIC::booExisteFichero(m_strNF_Origen)) {
            // A read that failed halfway may leave part of the content, so the buffer is emptied;
            // booAgregarRC is then given no data and shows the notice.
            leida = leerFichero(nativaPdf(m_strNF_Origen), fuente);
            if (!leida)
                fuente.clear();
            registro = strRegistroDeDatos(tipo, tamano(m_strNF_Origen), fuente);
        } else {
            // Called for a source that does not exist: it shows the notice naming the file and
            // gives an empty record.
            registro = strRegistroControl(tipo, m_strNF_Origen);
        }
        if (!registro.empty()) {
            EscribirLog("  Generación del RC: Ok");
            int descriptor = -1;
            conRC = strTemporalAbierto("PDF", descriptor);
            if (booAgregarRC(m_strNF_Origen, registro, leida ? &fuente : nullptr, conRC, descriptor)) {
                EscribirLog("  RC agregado correctamente.");
                // The sizes are only asked for when the log is written.
                if (m_booDebug) {
                    const std::int64_t antes = tamano(m_strNF_Origen), despues = tamano(conRC);
                    EscribirLog("    Tamaño del fichero original:   " + miles(antes) + " bytes.");
                    EscribirLog("    Tamaño del fichero nuevo:      " + miles(despues) + " bytes.");
                    EscribirLog("    Diferencia:                    " + miles(despues - antes) + " bytes.");
                }
                // Done only after booAgregarRC has written the copy, because that call puts the
                // record in front itself; earlier, the file would carry it twice. From here the
                // buffer holds the same bytes as the copy.
                fuente.insert(0, registro);
                aComprimir = &fuente;
            } else {
                EscribirLog("  Error: No se pudo agregar el RC al principio del fichero origen.");
            }
        } else {
            EscribirLog("  Generación del RC: Error");
        }

        std::string comprimido;
        if (aComprimir && booComprimir(*aComprimir, comprimido)) {
            EscribirLog("  Fichero comprimido correctamente.");
            if (m_booDebug)
                EscribirLog("    Tamaño del fichero comprimido: " + miles(static_cast<std::int64_t>(comprimido.size()))
                            + " bytes.");
            const bool preparado = booPrepararCodificador();
            EscribirLog(preparado ? "  Funcion SetupEncoder: Ok" : "  Funcion SetupEncoder: Error");
            if (preparado) {
                if (booCodificar(comprimido)) {
                    EscribirLog("  Funcion Codificación: Ok");
                    // The only place where success is set. It is the result of the call and also
                    // what makes the destructor delete the images.
                    m_booGenerado = true;
                } else {
                    EscribirLog("  Funcion Codificación: Error");
                }
            }
            // The reserved file is no longer needed whether or not the symbols could be made. The
            // flag it clears keeps a later Borrar from removing the file again.
            BorrarComprimido();
        } else {
            EscribirLog("  Error: No se pudo comprimir correctamente el fichero.");
        }
        if (!conRC.empty())
            borrarTemporal(conRC);
    } catch (const std::exception& e) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "Generar PDF", e.what());
        // An exception in any step becomes a notice, error 200 and a false result; it does not
        // reach the caller.
        m_intError = 200;
        m_booGenerado = false;
    }
    m_intContador = 0;
    EscribirLog("");
    return m_booGenerado;
}

bool clsPDF::booPrepararCodificador()
{
    // The number of rows is checked here, before any image file is created. Error 20 is shared
    // with the failures of booCodificar, so the code alone does not tell them apart.
    if (m_intFormato < kovel::pdf417::kFilasMinimas || m_intFormato > kovel::pdf417::kFilasMaximas) {
        m_intError = 20;
        return false;
    }
    return true;
}

bool clsPDF::booComprimir(const std::string& p_strDatos, std::string& p_strComprimido)
{
    // The same bytes that clsCompresorPkware makes of a file (ASCII type,
    // 4096-byte dictionary), kept in memory for the encoder: no one reads
    // them from a file.
    // As with the file, there is nowhere for the copy when no name could be
    // reserved for it.
    if (m_strNF_Comprimido.empty())
        return false;
    return kovel::pkware::comprimir(p_strDatos, p_strComprimido) == 0;
}

bool clsPDF::booCodificar(const std::string& p_strComprimido)
{
    if (!m_booIniciado)
        return false;
    if (m_strNF_Comprimido.empty()) {
        m_intError = 40;
        return false;
    }
    const std::string& datos = p_strComprimido;
    kovel::pdf417::Simbolos simbolos;
    const auto resultado = kovel::pdf417::dividir(datos, m_intFormato, m_intNum_Maximo_Bloques, simbolos);
    // Too many blocks for m_intNum_Maximo_Bloques has its own code, 30; any other failure of the
    // division gives 20. Both leave before the first image is created.
    if (resultado == kovel::pdf417::Division::Demasiados) {
        m_intError = 30;
        return false;
    }
    if (resultado != kovel::pdf417::Division::Hecha) {
        m_intError = 20;
        return false;
    }
    const int n = static_cast<int>(simbolos.size());
    // The resolution follows from the number of rows, so one value serves all the symbols.
    const int ppp = intResolucion(m_intFormato);
    bool todas = true;
    for (int i = 1; i <= n; ++i) {
        // The count and the list grow before the block's file is created. If a later block fails,
        // Borrar still finds the images made so far.
        m_intNum_Bloques = static_cast<std::int16_t>(i);
        m_strNF_Bloques.resize(static_cast<std::size_t>(i));
        // Each image is written into its reserved file while it is open.
        int descriptor = -1;
        m_strNF_Bloques[i - 1] = clsFicTemporal().strCrear(descriptor);
        kovel::externo::FicheroPrivado imagen(kovel::externo::FicheroPrivado::Abierto{descriptor});
        // A failed block does not end the loop: the remaining ones are still written, and the
        // result is false at the end.
        if (m_strNF_Bloques[i - 1].empty() || !kovel::pdf417::escribirBmp(simbolos[i - 1], imagen, ppp)) {
            // Every block must print: one missing image fails the whole.
            todas = false;
            m_intError = 20;
        }
    }
    return todas;
}

int clsPDF::intResolucion(int p_intFilas)
{
    return kovel::pdf417::resolucion(p_intFilas);
}

int clsPDF::intNivelCorreccion(std::size_t p_lngBytes)
{
    return kovel::pdf417::nivelCorreccion(p_lngBytes);
}

// Checks and removes the record in front of a file. The error codes are "-" for a missing file,
// "C" when the copy could not be made, "F" for a bad type or length field, "L" for a length that
// does not match and "V" for a record that differs from the recalculated one. A file without a
// record is no error: it is handed over whole.
bool clsPDF::booExtraerRC(const std::string& p_strFicheroConRC, std::string& p_strFicheroSinRC,
                          std::string& p_strCodigoError)
{
    p_strFicheroSinRC.clear();
    p_strCodigoError.clear();
    if (!ZEG_FIC::booExisteFichero(p_strFicheroConRC)) {
        kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "",
                           "No se encontró el fichero para extraer el RC: '" + p_strFicheroConRC + "'.");
        p_strCodigoError = "-";
        return false;
    }
    p_strFicheroSinRC = ZEG_FIC::strNombreFicheroTemporal("LPDF");
    const std::int64_t total = tamano(p_strFicheroConRC);
    // A file shorter than 100 bytes cannot hold a record, so nothing is taken off it.
    const std::int32_t cabeza = total >= static_cast<std::int64_t>(kLongitudRegistro) ? kLongitudRegistro : 0;
    std::string cabecera;
    if (!ZEG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, cabeza, cabecera)) {
        p_strCodigoError = "C";
        return false;
    }
    // An empty file has nothing to check and counts as extracted.
    if (total == 0)
        return true;
    // Both labels must be in place, the end label at 97 = 100 - 3, before the first 100 bytes are
    // taken for a record and not for content.
    if (cabecera.size() == kLongitudRegistro && cabecera.compare(0, 9, kEtiquetaInicio) == 0
        && cabecera.compare(97, 3, kEtiquetaFin) == 0) {
        const std::string tipo = cabecera.substr(9, 2);
        const std::string longitud = cabecera.substr(11, 9);
        if (tipo != "A0" && tipo != "A1") {
            p_strCodigoError = "F";
        } else if (longitud.find_first_not_of("0123456789") != std::string::npos) {
            // Tested before the conversion below, because stoll throws on text without a number
            // and would accept digits followed by something else. Nine digits always fit.
            p_strCodigoError = "F";
        } else if (std::stoll(longitud.empty() ? "0" : longitud) != tamano(p_strFicheroSinRC)) {
            // The field holds the length without the record: a file of 350 bytes must say
            // 000000250.
            p_strCodigoError = "L";
        } else if (strRegistroControl(tipo, p_strFicheroSinRC) != cabecera) {
            // The whole record is built again from the extracted content and compared byte by
            // byte, so for A1 a changed count of vowels, digits or blanks shows, and so does
            // anything but spaces in the filling.
            p_strCodigoError = "V";
        }
        return p_strCodigoError.empty();
    }
    // Without the labels the first bytes belong to the content, so the file is extracted again
    // with nothing taken off and the result is the complete original.
    if (!ZEG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, 0, cabecera)) {
        p_strCodigoError = "C";
        return false;
    }
    return true;
}
