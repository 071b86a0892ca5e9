// The backup file's index: fitting fields, writing the text part and
// reading it back with its checks (see indice_copia.h).
#include "backup/indice_copia.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::backup {

namespace {

namespace cp = kovel::codepage;

// A field of `ancho` characters as bytes of the code page.
bool campoIndice(const std::string& valor, std::size_t ancho, std::string& salida)
{
    std::string bytes;
    // The width is counted in characters and the code page uses one byte for each, so the field
    // takes exactly `ancho` bytes: an "ñ" is two bytes in UTF-8 but one here. On false nothing has
    // been added to `salida`.
    if (!cp::fromUtf8(strAjustar(valor, ancho), cp::CodePage::Windows1252, bytes)) return false;
    salida += bytes;
    return true;
}

// Digits, then blanks only: the sizes the writer puts in the index.
std::optional<std::int64_t> numeroSimple(const std::string& campo)
{
    // Blanks before the digits are accepted as well: "  42  " gives 42, while an empty field, "4
    // 2", "-5" and "12a" give nothing.
    std::size_t i = 0;
    std::int64_t n = 0;
    bool digitos = false;
    while (i < campo.size() && campo[i] == ' ') ++i;
    while (i < campo.size() && std::isdigit(static_cast<unsigned char>(campo[i]))) {
        // Tested before multiplying, so that n * 10 plus a digit of up to 9 cannot pass the
        // largest 64-bit value.
        if (n > (INT64_MAX - 9) / 10) return std::nullopt;
        n = n * 10 + (campo[i] - '0');
        digitos = true;
        ++i;
    }
    while (i < campo.size() && campo[i] == ' ') ++i;
    if (!digitos || i != campo.size()) return std::nullopt;
    return n;
}

std::string textoCampo(const std::string& bytes)
{
    return cp::toUtf8Lossy(bytes, cp::CodePage::Windows1252);
}

// The next line from `pos`, without its CR LF; nullopt when no CR LF follows.
std::optional<std::string> siguienteLinea(const std::string& datos, std::size_t& pos, std::size_t maximo)
{
    const std::size_t fin = datos.find("\r\n", pos);
    // A line longer than `maximo` is refused like one without an end, and `pos` does not move in
    // either case.
    if (fin == std::string::npos || fin - pos > maximo) return std::nullopt;
    std::string linea = datos.substr(pos, fin - pos);
    // Steps over the CR LF, so after the last line `pos` is the first byte past the index, which
    // LeerIndice compares with the start of the data.
    pos = fin + 2;
    return linea;
}

// An empty part passes, so an empty sub-folder or a doubled separator is accepted. Callers trim
// the part first, or ".. " would not be recognised.
bool componenteSeguro(const std::string& parte)
{
    return parte != "." && parte != "..";
}

} // namespace

// Trims, then cuts or fills with blanks to the exact width: with width 5, "ABC" becomes "ABC" and
// two blanks, and "ABCDEF" becomes "ABCDE".
std::string strAjustar(const std::string& p_strTexto, std::size_t p_lngAncho)
{
    const std::string t = text::trim(p_strTexto);
    const long n = text::len(t);
    const long ancho = static_cast<long>(p_lngAncho);
    if (n >= ancho) return text::left(t, ancho);
    return t + std::string(static_cast<std::size_t>(ancho - n), ' ');
}

std::optional<std::string> TextoIndice(const std::string& p_strClave, const std::string& p_strFecha,
                                       const std::string& p_strHora, const std::vector<EntradaCopia>& p_entradas)
{
    // The first field tells where the data begins, so both constants must match the widths written
    // below. The header takes 10+40+12+10+40+6 bytes and CR LF, 120 in all, and each entry
    // 30+15+9+9 and CR LF, 65; with two files the data starts at 250.
    const std::size_t longitud = kLongitudCabecera + kLongitudEntrada * p_entradas.size();
    std::string salida;
    salida.reserve(longitud);
    bool bien = campoIndice(std::to_string(longitud), 10, salida) && campoIndice(p_strClave, 40, salida) &&
                campoIndice(p_strFecha, 12, salida) && campoIndice(p_strHora, 10, salida) &&
                campoIndice("Comentario", 40, salida) && campoIndice(std::to_string(p_entradas.size()), 6, salida);
    salida += "\r\n";
    for (const auto& e : p_entradas) {
        if (!bien) break;
        bien = campoIndice(e.SUBRUTINA, 30, salida) && campoIndice(e.NOMBRE, 15, salida) &&
               campoIndice(e.TAMCOMP, 9, salida) && campoIndice(e.TAMORIG, 9, salida);
        salida += "\r\n";
    }
    // One field that cannot be written voids the whole text, so a partly filled index never
    // reaches the caller.
    if (!bien) return std::nullopt;
    return salida;
}

// The texts are fragments without capital or full stop, because booRecuperarCabeceras sets them
// after its own opening words and adds the stop.
std::string strDefectoIndice(DefectoIndice p_defecto, const std::string& p_strIdioma)
{
    const bool cas = p_strIdioma == "C";
    switch (p_defecto) {
    case DefectoIndice::Ninguno:
        return "";
    case DefectoIndice::SinCabecera:
        return cas ? "el fichero no tiene la cabecera de una copia de seguridad"
                   : "fitxategiak ez du segurtasun kopia baten goiburua";
    case DefectoIndice::NumeroEntradas:
        return cas ? "el número de ficheros de la cabecera no es válido"
                   : "goiburuko fitxategi kopurua ez da zuzena";
    case DefectoIndice::FaltanLineas:
        return cas ? "faltan líneas de la lista de ficheros" : "fitxategien zerrendako lerroak falta dira";
    case DefectoIndice::TamanoInvalido:
        return cas ? "un tamaño de la lista de ficheros no es un número válido"
                   : "fitxategien zerrendako tamaina bat ez da zenbaki zuzena";
    case DefectoIndice::FueraDelFichero:
        return cas ? "el fichero está incompleto: sus datos acaban antes de lo que indica la cabecera"
                   : "fitxategia osatu gabe dago: datuak goiburuak dioena baino lehenago amaitzen dira";
    case DefectoIndice::NombreInvalido:
        return cas ? "un nombre de fichero de la copia no es un nombre simple dentro de la carpeta"
                   : "kopiako fitxategi-izen bat ez da karpeta barruko izen soil bat";
    }
    return "";
}

std::optional<std::int64_t> DesplazamientoDatos(const std::string& p_strPrimerosBytes)
{
    // substr accepts a text shorter than ten bytes, and an empty one has no digits, so both are
    // handled without a test of their own.
    return numeroSimple(p_strPrimerosBytes.substr(0, 10));
}

// Accepts "DATOS\2023" with "a.mdb"; refuses "..\DATOS", "C:\DATOS", "\DATOS" and a name that
// itself contains a separator. The sub-folder may be empty, the name may not.
bool booNombreSeguro(const std::string& p_strSubRuta, const std::string& p_strNombre)
{
    const std::string sub = text::trim(p_strSubRuta);
    const std::string nombre = text::trim(p_strNombre);
    if (nombre.empty()) return false;
    for (const std::string* parte : {&sub, &nombre}) {
        // The colon is refused because it would let a drive such as "C:" in. Bytes from 0x80 up
        // pass, so accented names are accepted.
        for (unsigned char c : *parte)
            if (c < 0x20 || c == 0x7F || c == ':') return false;
    }
    if (!sub.empty() && (sub.front() == '\\' || sub.front() == '/')) return false;
    if (nombre.front() == '\\' || nombre.front() == '/') return false;
    // The name is one plain name; the sub-folder any number of plain names.
    if (nombre.find_first_of("\\/") != std::string::npos || !componenteSeguro(nombre)) return false;
    // Both kinds of slash separate folders, so they are made one before splitting; otherwise
    // "a/../b" would pass as a single part.
    for (const auto& parte : text::split(text::replace(sub, "/", "\\"), "\\")) {
        if (!componenteSeguro(text::trim(parte))) return false;
    }
    return true;
}

// Stops at the first defect found, and p_indice may then be partly filled: callers must use the
// entries only on Ninguno. The key is the exception, set as soon as the header is read so that it
// can be compared whatever comes later.
DefectoIndice LeerIndice(const std::string& p_strInicio, std::int64_t p_lngTamanoFichero, IndiceLeido& p_indice)
{
    p_indice = IndiceLeido();
    std::size_t pos = 0;
    const auto cabecera = siguienteLinea(p_strInicio, pos, kAnchoCabecera * 4);
    // Fifty bytes are the first two fields, 10 for the data's position and 40 for the key; with
    // fewer the key could not be cut out.
    if (!cabecera || cabecera->size() < 50) return DefectoIndice::SinCabecera;
    p_indice.strClave = text::trim(textoCampo(cabecera->substr(10, 40)));
    // The count is taken from the end of the line, so it does not depend on the widths of the
    // fields between the key and it.
    const auto numero = numeroSimple(cabecera->size() >= 6 ? cabecera->substr(cabecera->size() - 6) : *cabecera);
    if (!numero || *numero > 32767) return DefectoIndice::NumeroEntradas;
    for (std::int64_t i = 0; i < *numero; ++i) {
        const auto linea = siguienteLinea(p_strInicio, pos, kAnchoEntrada * 4);
        if (!linea) return DefectoIndice::FaltanLineas;
        EntradaCopia e;
        e.SUBRUTINA = textoCampo(linea->substr(0, 30));
        // substr throws when it starts past the end, so a short line gives empty fields instead. A
        // line of 40 bytes has no TAMCOMP and ends as TamanoInvalido.
        e.NOMBRE = textoCampo(linea->size() > 30 ? linea->substr(30, 15) : std::string());
        e.TAMCOMP = textoCampo(linea->size() > 45 ? linea->substr(45, 9) : std::string());
        e.TAMORIG = textoCampo(linea->size() >= 9 ? linea->substr(linea->size() - 9) : *linea);
        const auto tamano = numeroSimple(e.TAMCOMP);
        if (!tamano) return DefectoIndice::TamanoInvalido;
        if (!booNombreSeguro(e.SUBRUTINA, e.NOMBRE)) return DefectoIndice::NombreInvalido;
        p_indice.entradas.push_back(std::move(e));
        p_indice.tamanos.push_back(*tamano);
    }
    const auto desplazamiento = DesplazamientoDatos(p_strInicio);
    if (!desplazamiento) return DefectoIndice::TamanoInvalido;
    // The blocks start after the index and must all end inside the file.
    if (*desplazamiento < static_cast<std::int64_t>(pos)) return DefectoIndice::FueraDelFichero;
    std::int64_t fin = *desplazamiento;
    for (auto t : p_indice.tamanos) {
        // A size field has nine characters, so at most 999,999,999 is added each time and the sum
        // stays far below the 64-bit limit.
        fin += t;
        if (fin > p_lngTamanoFichero) return DefectoIndice::FueraDelFichero;
    }
    // With no entries the loop does not run, and this is the test that keeps the start of the data
    // inside the file.
    if (fin > p_lngTamanoFichero) return DefectoIndice::FueraDelFichero;
    p_indice.lngDesplazamiento = *desplazamiento;
    return DefectoIndice::Ninguno;
}

bool booEsCopia(const std::string& p_strRuta)
{
    // O_NONBLOCK keeps the open from waiting on a pipe that nobody is writing to; the fstat below
    // then turns away anything but a regular file.
    const int fd = ::open(p_strRuta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    std::string inicio;
    bool bien = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (bien) {
        inicio.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaximoIndice));
        std::size_t leidos = 0;
        while (bien && leidos < inicio.size()) {
            // pread may give fewer bytes than asked, hence the loop. An interrupted call is
            // repeated, and 0 before the expected end means the file has become shorter, which
            // counts as not a backup.
            const ssize_t n = ::pread(fd, inicio.data() + leidos, inicio.size() - leidos, static_cast<off_t>(leidos));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) bien = false;
            else leidos += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    IndiceLeido indice;
    // The whole index is checked against the file's real size, but the key is not compared. An
    // empty file fails here for lack of a header.
    return bien && LeerIndice(inicio, st.st_size, indice) == DefectoIndice::Ninguno;
}

} // namespace kovel::backup
