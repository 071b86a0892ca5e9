// The internet filing file: body, printed pages, mark, ENVIO, copy and zip.
#include "print-support/cls_gestor_xml.h"

#include "digest/cls_zev_md5.h"
#include "external/cls_compresor_zip.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/fun_imagen.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
namespace text = kovel::text;

namespace {

// No group value can equal it: group values are trimmed.
const std::string kSinGrupo = " \x01";

// Cuts the folder off first, taking both slash kinds as separators, so a dot in a folder name is
// never read as the start of the extension. "/datos/a.b/decl.v1.zip" gives "decl.v1" and the
// extension "zip"; a name with no dot comes back whole with an empty extension.
std::string nombreSinExtension(const std::string& ruta, std::string& extension)
{
    const auto barra = ruta.find_last_of("/\\");
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    const auto punto = nombre.find_last_of('.');
    extension = punto == std::string::npos ? std::string() : nombre.substr(punto + 1);
    return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

// The finished text's name in the working folder, which is also the name of
// the archive's one entry: the net file's name without its extension, "_",
// its extension and ".tmp". A net file's name that the system takes (up to
// 255 bytes) can give one up to four bytes longer; the stem is then
// shortened, never inside a UTF-8 character, so that the file can be made
// and the entry extracted under its name. A name that fits is unchanged.
std::string nombreTerminado(const std::string& ruta)
{
    constexpr std::size_t kMaximo = 255;
    std::string extension;
    std::string nombre = nombreSinExtension(ruta, extension);
    const std::string cola = "_" + extension + ".tmp";
    // texto[n] is the first byte that would be dropped. While it is a UTF-8 continuation byte the
    // cut moves left, so the character it belongs to goes as a whole. "añ" takes three bytes: cut
    // at 2, the byte there is the second half of the "ñ", so n falls to 1 and "a" is left.
    const auto cortar = [](std::string texto, std::size_t bytes) {
        if (texto.size() <= bytes)
            return texto;
        std::size_t n = bytes;
        while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80)
            --n;
        texto.resize(n);
        return texto;
    };
    // "DECL.ZIP" has the stem "DECL" and the tail "_ZIP.tmp", which give "DECL_ZIP.tmp".
    if (nombre.size() + cola.size() <= kMaximo)
        return nombre + cola;
    // An extension too long to leave any stem: the whole is shortened
    // before ".tmp".
    if (cola.size() >= kMaximo)
        return cortar(nombre + "_" + extension, kMaximo - 4) + ".tmp";
    // The tail is kept whole and the stem pays for the excess. A stem of 251 bytes with the
    // extension "ZIP" would come to 259, so the stem is cut to 247 and the name has exactly 255.
    return cortar(nombre, kMaximo - cola.size()) + cola;
}

// A new file, private, created exclusively: an earlier file of the name is
// removed first, and a link is never followed.
bool crearExclusivo(const std::string& ruta)
{
    // lstat looks at the name itself, so a link found there is removed as a link and its target is
    // not touched. A name that exists and cannot be removed ends the attempt.
    struct stat st;
    if (::lstat(ruta.c_str(), &st) == 0 && ::unlink(ruta.c_str()) != 0)
        return false;
    // O_EXCL makes the call fail if something takes the name again after the removal. Mode 0600
    // keeps the text private to its user while it lies in the working folder.
    const int fd = kovel::files::openFile(ruta, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The file is made empty and closed at once; booCrearFicNet opens it again by name through
    // AbrirFichero. A failed close counts as a file not made.
    return ::close(fd) == 0;
}

} // namespace

// Used for page records, which are already Windows-1252. Passing them through the UTF-8 conversion
// that the prefix and suffix need would alter their accented characters.
bool clsGestor_XML::EscribirCopia(Salida& fichero, const std::string& prefijo, const std::string& bytes,
                                  const std::string& sufijo)
{
    ErrorTrap trap;
    return trap.step("Escribir linea", [&] {
        if (!fichero.f)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "El fichero no está abierto.");
        // The line is put together in memory first, so one length check on the write covers the
        // prefix, the record, the suffix and the CR LF.
        const std::string linea = kovel::codepage::fromUtf8Lossy(prefijo, kovel::codepage::CodePage::Windows1252) + bytes
                                  + kovel::codepage::fromUtf8Lossy(sufijo, kovel::codepage::CodePage::Windows1252) + "\r\n";
        if (std::fwrite(linea.data(), 1, linea.size(), fichero.f) != linea.size())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo escribir en el fichero.");
    });
}

bool clsGestor_XML::booLineaCopiable(const std::string& linea, const std::string& titulo)
{
    if (linea.find_first_of("\r\n") == std::string::npos)
        return true;
    // The mark outlives this call: booGenerarFichero reads it at its end and answers False even if
    // the writing that followed went well.
    m_booLineaRechazada = true;
    kovel::showInformation(titulo, "Un registro tiene saltos de línea y no se puede copiar al fichero.");
    return false;
}

// Appends the bytes of origen to destino unchanged. A caller that has destino open for writing
// must close it first, or its buffered lines could land after the appended ones.
bool clsGestor_XML::booConcatenarFicheros(const std::string& destino, const std::string& origen)
{
    // Both streams are declared outside the step so that they can be closed below whichever throw
    // ended it.
    std::FILE* in = nullptr;
    std::FILE* out = nullptr;
    ErrorTrap trap;
    trap.step("Concatenar Ficheros", [&] {
        in = std::fopen(origen.c_str(), "rb");
        if (!in)
            throw kovel::RuntimeError(kovel::err::FileNotFound, "No se puede abrir '" + origen + "'.");
        // Without O_CREAT the destination must already exist, and O_NOFOLLOW refuses a link in its
        // place.
        const int fd = kovel::files::openFile(destino, O_WRONLY | O_APPEND | O_NOFOLLOW);
        if (fd < 0)
            throw kovel::RuntimeError(kovel::err::FileNotFound, "No se puede abrir '" + destino + "'.");
        out = ::fdopen(fd, "ab");
        // When fdopen fails the descriptor still belongs to this function and must be closed here.
        // Once it succeeds, fclose on the stream closes both.
        if (!out) {
            ::close(fd);
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se puede abrir '" + destino + "'.");
        }
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
            if (std::fwrite(buf, 1, n, out) != n)
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo escribir en '" + destino + "'.");
        // fread answers 0 at the end of the file and also on an error. Without this test a
        // half-read source would pass for a complete one.
        if (std::ferror(in))
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo leer '" + origen + "'.");
        // Flushed while a failure can still be thrown. The fclose below gives its result to
        // nobody, so a full disk noticed there would go unreported.
        if (std::fflush(out) != 0)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo escribir en '" + destino + "'.");
    });
    if (out)
        std::fclose(out);
    if (in)
        std::fclose(in);
    return trap.ok();
}

// Reads the source whole into memory before touching the destination, so a read error leaves the
// file at the destination as it was. It gives no answer: a caller that needs the copy has to look
// for it.
void clsGestor_XML::CopiarFichero(const std::string& origen, const std::string& destino)
{
    std::FILE* in = std::fopen(origen.c_str(), "rb");
    if (!in)
        return;
    std::string bytes;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        bytes.append(buf, n);
    const bool ok = !std::ferror(in);
    std::fclose(in);
    // booCarpetaZEVNET bears on the strZEVNET copy alone; for a different destination the folder
    // flush is always asked for.
    if (ok)
        booGuardarCopiaEntera(destino, bytes, destino != strZEVNET || booCarpetaZEVNET, nullptr);
}

bool booGuardarCopiaEntera(const std::string& destino, std::string_view bytes, bool carpeta, std::string* error)
{
    // The usual case is left to writeFileAtomically. The rest of the function does the same work
    // by hand because the folder flush has to be switched off on the NewFile.
    if (carpeta)
        return kovel::files::writeFileAtomically(destino, bytes, 0600, error);
    std::string error2, ruta;
    kovel::files::NewFile nuevo;
    nuevo.setFolderSync(false);
    // writeTarget puts the path really to be written in ruta, and begin makes the new file for
    // that path. If either fails the loop below is skipped.
    bool bien = kovel::files::writeTarget(kovel::paths::nativePath(destino), ruta, &error2) &&
                nuevo.begin(ruta, 0600, &error2);
    // write may take fewer bytes than it is given, so the loop goes on from where the last call
    // stopped. Empty content skips it and still gives a finished, empty file.
    for (std::size_t hechos = 0; bien && hechos < bytes.size();) {
        const ssize_t w = ::write(nuevo.fd(), bytes.data() + hechos, bytes.size() - hechos);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A write that answers 0 sets no errno, so it is reported as a full disk instead of
            // with a stale error number.
            error2 = kovel::files::failureText(w < 0 ? errno : ENOSPC, ruta);
            bien = false;
        } else {
            hechos += static_cast<std::size_t>(w);
        }
    }
    // finish is reached when the bytes were written in full. After a short write the file is not
    // given its final name.
    bien = bien && nuevo.finish(true, &error2);
    // The caller's error text is changed on failure alone; after a success it holds what it held
    // before.
    if (!bien && error) *error = error2;
    return bien;
}

namespace {

// The bytes of `origen` into the open file `fd`, emptied first.
bool booCopiarEn(const std::string& origen, int fd)
{
    std::FILE* in = std::fopen(origen.c_str(), "rb");
    if (!in)
        return false;
    // Both calls are needed. Truncating does not move the file position, so writing from an old
    // position would leave a run of zero bytes at the start. The descriptor stays open, as it
    // belongs to whoever passed it.
    bool ok = ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0;
    char buf[65536];
    std::size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        for (std::size_t hechos = 0; ok && hechos < n;) {
            const ssize_t w = ::write(fd, buf + hechos, n - hechos);
            if (w < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes counts as a failure, which also ends both loops; otherwise the
            // inner one could turn forever.
            ok = w > 0;
            if (ok)
                hechos += static_cast<std::size_t>(w);
        }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    return ok;
}

} // namespace

void clsGestor_XML::BorrarFicherosImpresos()
{
    // Paths are trimmed here just as booGenerarFichero trims them before reading, so the file
    // removed is the one that was read. Blank entries are skipped.
    for (const auto& f : m_colFicherosCoordenadas)
        if (!text::trim(f).empty())
            ::unlink(text::trim(f).c_str());
    // Emptied so that a later generation does not count or look for files that are already gone.
    m_colFicherosCoordenadas.clear();
}

// Copies one page-record file into IMPRESOS. Pages are gathered in REG blocks, by their GRUPO or
// one block a page, and the records become SUBREG lines numbered within the block. A block is
// closed when the next one opens, or after the loop.
bool clsGestor_XML::booAgregarInfoImpresos(Salida& fichero, const std::string& ruta, std::int32_t declaracion,
                                           bool unRegPorPag)
{
    if (!kovel::files::exists(ruta)) {
        kovel::showInformation("", "Error al agregar la generación de información de los impresos al fichero XML: "
                                   "No se encuentra '" + ruta + "'.");
        return false;
    }
    bool fallo = false;
    bool regAbierto = false;
    bool docOPag = false;
    ErrorTrap trap;
    trap.step("booAgregarInfoImpresos", [&] {
        std::FILE* in = std::fopen(ruta.c_str(), "rb");
        if (!in)
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se puede abrir '" + ruta + "'.");
        // Closes the input however the step ends: at the end of the file, by a break or by an
        // exception.
        struct Cierre {
            std::FILE* f;
            ~Cierre() { std::fclose(f); }
        } cierre{in};
        // With one REG a page, numbering starts at 1 for this file. Otherwise it starts at the
        // position of the declaration, and a further group in the same file takes the next number.
        std::int32_t r = unRegPorPag ? 1 : declaracion;
        // The starting value differs from a real group, an empty one included, so the first PAG
        // always opens a REG.
        std::string anterior = kSinGrupo, ultimoDoc;
        std::int32_t s = 0;
        std::string linea;
        int c = 0;
        // A last line without a line end is still handled: c is EOF but linea has text, so the
        // body runs once more and the loop then stops.
        while (!fallo && c != EOF) {
            linea.clear();
            while ((c = std::fgetc(in)) != EOF && c != '\n')
                linea += static_cast<char>(c);
            // After a final line end there is nothing left to read. Without this test an empty
            // line would go on to be parsed as a record.
            if (c == EOF && linea.empty())
                break;
            if (!linea.empty() && linea.back() == '\r')
                linea.pop_back();
            // The UTF-8 text serves the parsing and the messages. What is written is linea, with
            // its bytes as read, so a character lost in this conversion does not reach the filing.
            const std::string utf8 = kovel::codepage::toUtf8Lossy(linea, kovel::codepage::CodePage::Windows1252);
            std::string tipo, resto;
            if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(utf8, tipo, resto)) {
                kovel::showInformation("", "Error al descomponer el registro '" + utf8 + "'.");
                fallo = true;
                break;
            }
            std::vector<std::string> escribir;
            if (tipo == "DOC") {
                // A DOC record is held, not written here. It goes in as the first SUBREG of the
                // REG blocks opened after it, so a document whose pages fall in two groups has it
                // in both.
                ultimoDoc = linea;
                docOPag = true;
            } else if (tipo == "PAG") {
                docOPag = true;
                const auto pares = B_FUN_IMAGEN::colObtenerValoresRegistro(resto);
                if (!pares) {
                    kovel::showInformation("", "Error en el fichero de impresos: No se pudieron obtener los valores '"
                                                   + resto + "'.");
                    fallo = true;
                    break;
                }
                // With one REG a page the counter itself serves as the group. r has already moved
                // on since the last block, so the value always differs and each PAG opens a new
                // one.
                const std::string g = unRegPorPag ? std::to_string(r)
                                                  : text::ucaseTrim(B_FUN_IMAGEN::strPropiedadObjeto(pares.get(), "GRUPO"));
                // For declaration 2 with pages of groups A, A and B, the first page opens REG 2,
                // the second joins it and the third opens REG 3. Groups are compared with the
                // previous page alone, so an A after the B would open REG 4.
                if (g != anterior) {
                    if (regAbierto)
                        EscribirLinea(fichero, "</REG>", true);
                    EscribirLinea(fichero, "<REG NAME='" + std::to_string(r) + "'>", true);
                    regAbierto = true;
                    anterior = g;
                    ++r;
                    // ORDEN starts again at 1 in the new block, where the held DOC record takes
                    // that first number.
                    s = 0;
                    escribir.push_back(ultimoDoc);
                }
                escribir.push_back(linea);
            } else {
                escribir.push_back(linea);
            }
            for (const auto& l : escribir) {
                // The reading has split at LF and taken one CR off the end, so what can be refused
                // here is a CR left elsewhere in the line.
                if (!booLineaCopiable(l, "booAgregarInfoImpresos")) {
                    fallo = true;
                    break;
                }
                ++s;
                EscribirCopia(fichero, "<SUBREG ORDEN='" + std::to_string(s) + "'>", l, "</SUBREG>");
            }
        }
    });
    // Done outside the step so that a block left open by a failure is closed too.
    if (regAbierto)
        EscribirLinea(fichero, "</REG>", true);
    // A file with neither a DOC nor a PAG record, an empty one included, has no printed pages to
    // file and gives E3.
    if (!docOPag) {
        strCodigoError = "E3";
        fallo = true;
    }
    return !fallo && trap.ok();
}

bool clsGestor_XML::booGenerarFichero(const std::string& p_strFichero, const CollectionPtr& p_colDatos,
                                      bool p_booGenerarUnRegPorPag, std::int32_t p_lngNumDeclaraciones,
                                      bool p_booComprimir)
{
    // m_colPDF has one entry for each return added. With the default limit of 100, a hundred
    // returns pass and 101 give E1, before a temporary file is made.
    if (static_cast<std::int64_t>(m_colPDF.size()) > lngMaxDeclaraciones) {
        strCodigoError = "E1";
        if (!m_strFicheroDeclaraciones.empty())
            ::unlink(m_strFicheroDeclaraciones.c_str());
        return false;
    }
    bool fallo = false;
    ErrorTrap trap;
    std::string cuerpo;
    trap.step("Generar fichero", [&] {
        cuerpo = m_objFicTemporal.strCrear();
        if (cuerpo.empty())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo crear un fichero temporal.");
        Salida f;
        if (!AbrirFichero(cuerpo, f)) {
            fallo = true;
            return;
        }
        EscribirSeccion("R0", f, p_colDatos, nullptr, true, "", 1);
        EscribirLinea(f, "<RD NUMERO='" + std::to_string(m_colPDF.size()) + "'>", true);
        // Closed before the declarations are appended by name, so that R0 and the RD opening are
        // on disk ahead of them. The file is then opened again to go on after them.
        CerrarFichero(f);
        if (!booConcatenarFicheros(cuerpo, m_strFicheroDeclaraciones)) {
            fallo = true;
            return;
        }
        if (!AbrirFichero(cuerpo, f)) {
            fallo = true;
            return;
        }
        EscribirLinea(f, "</RD>", true);
        EscribirLinea(f, "<DATOS>", true);
        for (std::size_t i = 0; i < m_colPDF.size(); ++i) {
            EscribirLinea(f, "<REG NAME='" + std::to_string(i + 1) + "'>", true);
            std::int32_t j = 0;
            for (const auto& reg : *m_colPDF[i]) {
                const std::string registro = reg.value.toText();
                // A refused record fails the generation (booLineaCopiable).
                if (!booLineaCopiable(registro, "Generar fichero"))
                    continue;
                // The number goes up for accepted records alone, so the ORDEN values written have
                // no gaps.
                EscribirLinea(f, "<SUBREG ORDEN='" + std::to_string(++j) + "'>" + registro + "</SUBREG>", true);
            }
            EscribirLinea(f, "</REG>", true);
        }
        EscribirLinea(f, "</DATOS>", true);
        // The caller says how many returns it printed, and as many page-record files must have
        // been left. Zero on both sides is valid and simply gives a body without IMPRESOS.
        if (static_cast<std::int64_t>(m_colFicherosCoordenadas.size()) != p_lngNumDeclaraciones) {
            fallo = true;
            strCodigoError = "E3";
        }
        if (!m_colFicherosCoordenadas.empty() && !fallo) {
            EscribirLinea(f, "<IMPRESOS>", true);
            for (std::size_t k = 0; k < m_colFicherosCoordenadas.size(); ++k) {
                const std::string ruta = text::trim(m_colFicherosCoordenadas[k]);
                // A file that fails does not stop the loop, so the problems of the later ones are
                // shown in the same run. A blank path is passed over, but its place still counts:
                // the third entry is declaration 3 even if the second is blank.
                if (!ruta.empty() && !booAgregarInfoImpresos(f, ruta, static_cast<std::int32_t>(k + 1), p_booGenerarUnRegPorPag))
                    fallo = true;
            }
            // Left without its line end, so the body ends right at the tag. booCrearFicNet writes
            // an empty line after the body, which supplies the end of this one.
            EscribirLinea(f, "</IMPRESOS>", false);
            BorrarFicherosImpresos();
        }
        // The body must be closed before booCrearFicNet, which reads it by name to compute the
        // mark and again to append it.
        CerrarFichero(f);
        if (!booCrearFicNet(cuerpo, p_strFichero, p_booComprimir))
            fallo = true;
    });
    // Outside the step, so the temporary body goes away after an exception as well.
    if (!cuerpo.empty())
        ::unlink(cuerpo.c_str());
    return !fallo && trap.ok() && !m_booLineaRechazada;
}

// Computes the mark over the body, then writes the finished text in the working folder: the ENVIO
// opening, section RC with the mark, the body and the closing tag. From that text come the plain
// copy and the net file. The mark covers the body alone, since RC has to carry it.
bool clsGestor_XML::booCrearFicNet(const std::string& p_strFic, const std::string& p_strFicNet, bool p_booComprimir)
{
    bool fallo = false;
    ErrorTrap trap;
    std::string marca;
    {
        clsZevMD5 zev;
        zev.booUtilizarTemporal = true;
        if (zev.booCodificarFichero(p_strFic)) {
            marca = zev.strMD5();
        } else {
            // Its copy goes to the working folder: one that no longer holds
            // is named.
            kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, "Generar fichero",
                               kovel::paths::tempFileFailure("Error al generar el MD5"));
            fallo = true;
        }
        // Without a working folder no copy was made: no second box that
        // says there is none to remove.
        if (!zev.strFicheroCodificado().empty() || !kovel::paths::tempFolder().empty())
            zev.DestruirFicheroTemporal();
    }
    if (!fallo) {
        std::string terminado;
        trap.step("Crear fichero", [&] {
            terminado = kovel::paths::workingFolder() + "/" + nombreTerminado(p_strFicNet);
            if (!crearExclusivo(terminado))
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo crear '" + terminado + "'.");
            Salida f;
            if (!AbrirFichero(terminado, f))
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo abrir '" + terminado + "'.");
            EscribirLinea(f, "<ENVIO>", true);
            EscribirSeccion("RC", f, nullptr, nullptr, true, marca, 1);
            CerrarFichero(f);
            if (!booConcatenarFicheros(terminado, p_strFic)) {
                // Leaves the step alone; the unlink after it still removes the unfinished text.
                fallo = true;
                return;
            }
            if (!AbrirFichero(terminado, f))
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo abrir '" + terminado + "'.");
            EscribirLinea(f, "", true);
            EscribirLinea(f, "</ENVIO>", true);
            CerrarFichero(f);
            // Made before the compression, so the plain copy is there even when the zip fails.
            CopiarFichero(terminado, strZEVNET);
            if (p_booComprimir) {
                clsCompresorZip zip;
                // It goes where the main program named it, "Zerbinet" of the
                // data folder, held as the data folder's other outputs (the
                // PDFs) are: its folder opened once and the file made new
                // there, no link followed. The folder's own mode is not
                // asked: a disk through FUSE (exFAT, NTFS) shows every folder
                // open to all while only its user reaches it.
                zip.AddFile(terminado);
                // The run's open temporary takes precedence over the path. The path is still
                // handed over so that messages name the file the user asked for.
                if (!(intFicheroDestino >= 0 ? zip.booComprimirEn(intFicheroDestino, p_strFicNet)
                                             : zip.booComprimir(p_strFicNet))) {
                    // A file that cannot be made under its name is told as
                    // such: nothing was being compressed.
                    const std::string que = zip.booFalloNombre ? "No se pudo crear '" + p_strFicNet + "'."
                                                               : std::string("Error al comprimir fichero");
                    kovel::showInformation("Crear Fichero",
                                           zip.strError.empty() ? que : que + "\r\n\r\n" + zip.strError);
                    fallo = true;
                }
            } else if (intFicheroDestino >= 0) {
                if (!booCopiarEn(terminado, intFicheroDestino))
                    throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo crear '" + p_strFicNet + "'.");
            } else {
                CopiarFichero(terminado, p_strFicNet);
            }
        });
        // terminado is set inside the step, so it is empty when the failure came before the name
        // was made and there is nothing to remove.
        if (!terminado.empty())
            ::unlink(terminado.c_str());
    }
    // The size limit judges the file this call made. After an earlier
    // failure there is none (a file at the path is an older one, which the
    // caller removes), and "too large" would send the user to split a
    // filing that never failed for its size.
    if (!fallo && trap.ok())
        trap.step("Crear fichero", [&] {
            struct stat hecho {};
            // With a run's temporary the size is asked of the descriptor, because a file at the
            // path would not be the one just written.
            const auto tamano = intFicheroDestino >= 0
                                    ? (::fstat(intFicheroDestino, &hecho) == 0
                                           ? std::optional<std::int64_t>(hecho.st_size)
                                           : std::nullopt)
                                    : kovel::files::fileLength(p_strFicNet);
            if (!tamano)
                throw kovel::RuntimeError(kovel::err::FileNotFound, "No se encuentra '" + p_strFicNet + "'.");
            // The size is in bytes and is that of the net file, so after zipping when it was
            // compressed. With the default of 10000, a file of exactly 10000 bytes passes and one
            // of 10001 gives E2.
            if (*tamano > lngMaxTamaño) {
                strCodigoError = "E2";
                // The run's temporary goes with its holder.
                if (intFicheroDestino < 0)
                    ::unlink(p_strFicNet.c_str());
                fallo = true;
            }
        });
    return !fallo && trap.ok();
}
