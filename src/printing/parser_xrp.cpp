// The XRP field-list reader; see parser_xrp.h.
#include "printing/parser_xrp.h"

#include "common/zeg_adicionales.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/traza.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace text = kovel::text;

namespace {

// Only A to Z are folded, without the C library's locale: a Windows-1252 byte above 127, such as
// an accented letter, is equal only to itself.
char minusculaXRP(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text ends with the tag, case aside (the tags are ASCII).
bool acabaEnXRP(const std::string& p_strTexto, const std::string& p_strTag)
{
    // This test must come first: the sizes are unsigned, so subtracting a longer tag below would
    // wrap to a huge offset.
    if (p_strTexto.size() < p_strTag.size())
        return false;
    const std::size_t base = p_strTexto.size() - p_strTag.size();
    for (std::size_t i = 0; i < p_strTag.size(); ++i)
        if (minusculaXRP(p_strTexto[base + i]) != minusculaXRP(p_strTag[i]))
            return false;
    return true;
}

// ZEG_STR::strExtraerTextoDelimitado on the field's single-byte text: the
// markers are ASCII, so a byte search finds exactly what a character search
// would, without decoding a long value once per marker.
std::string cortarXRP(const std::string& p_strTexto, const std::string& p_strInicio, const std::string& p_strFin)
{
    // The result is empty both when a marker is missing and when nothing stands between the two,
    // so a caller can't tell these cases apart. Cutting "<VALUE>12</VALUE>" at its two markers
    // gives "12".
    const std::size_t inicio = p_strTexto.find(p_strInicio);
    if (inicio == std::string::npos)
        return {};
    const std::size_t desde = inicio + p_strInicio.size();
    // The search starts after the opening marker, so a closing marker that stands earlier in the
    // text is passed over.
    const std::size_t fin = p_strTexto.find(p_strFin, desde);
    if (fin == std::string::npos || fin == desde)
        return {};
    return p_strTexto.substr(desde, fin - desde);
}

// Takes pieces already cut out, so the marker search works on the raw bytes and only the value and
// the attribute text are decoded.
std::string desdeAnsiXRP(const std::string& p_strBytes)
{
    // Plain ASCII reads the same in both; most values are.
    if (text::isAscii(p_strBytes))
        return p_strBytes;
    return kovel::codepage::toUtf8Lossy(p_strBytes, kovel::codepage::CodePage::Windows1252);
}

} // namespace

bool clsParserXML::booTerminaEn(const std::string& p_strTexto, const std::string& p_strTag)
{
    // An empty tag is refused because every text ends with one.
    if (p_strTag.empty() || !acabaEnXRP(p_strTexto, p_strTag))
        return false;
    // Looked for only once the end matches: the scanner empties its text
    // right after, so every character is looked at a bounded number of times.
    const std::size_t fin = p_strTexto.size() - p_strTag.size();
    // Start positions stop short of the final copy of the tag, which also keeps i + k inside the
    // text. "a</FIELD>" gives true, "</FIELD>a</FIELD>" gives false.
    for (std::size_t i = 0; i < fin; ++i) {
        std::size_t k = 0;
        while (k < p_strTag.size() && minusculaXRP(p_strTexto[i + k]) == minusculaXRP(p_strTag[k]))
            ++k;
        if (k == p_strTag.size())
            return false;
    }
    return true;
}

// Null means that the file could not be opened or read to its end, or that an exception stopped
// the scan; the caller must test for it before using the collection. A field rejected by
// AgregarCampoXRP does not count as such a failure: it is only logged and the rest are still
// returned.
kovel::CollectionPtr clsParserXML::colObtenerDatosXRP(const std::string& p_strFichero, kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "colObtenerDatosXRP";
    auto campos = kovel::Collection::create();
    const std::string ruta = kovel::paths::nativePath(text::trim(p_strFichero));
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) {
        B_FUN_IMAGEN::LogAgregarError("No se encuentra '" + p_strFichero + "': " + std::strerror(errno), proc,
                                      p_colErrores, true);
        return nullptr;
    }
    static const std::string kSeccion = "<FIELDS>", kFinSeccion = "</FIELDS>", kFinCampo = "</FIELD>";
    enum class Estado { Antes, Dentro, Despues } estado = Estado::Antes;
    // Lives outside the read loop, so a tag or value that straddles two 1000-byte blocks is still
    // put together.
    std::string pendiente;
    char bloque[1000];
    bool fallo = false;
    try {
        for (;;) {
            const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, f);
            for (std::size_t i = 0; i < leidos; ++i) {
                const char c = bloque[i];
                // A dropped byte adds nothing, so a tag broken by a line end, "</FIE" then "LD>",
                // is still recognised. The switch runs for such a byte too, but a match has
                // already emptied the text and can't be acted on twice.
                if (c != 0 && c != 9 && c != 10 && c != 13)
                    pendiente += c;
                switch (estado) {
                case Estado::Antes:
                    if (booTerminaEn(pendiente, kSeccion)) {
                        estado = Estado::Dentro;
                        pendiente.clear();
                    }
                    break;
                case Estado::Dentro:
                    // Text of a field still without its end tag is thrown away when the section
                    // closes.
                    if (booTerminaEn(pendiente, kFinSeccion)) {
                        estado = Estado::Despues;
                        pendiente.clear();
                    } else if (booTerminaEn(pendiente, kFinCampo)) {
                        // The text handed over is all that was gathered since the last tag acted
                        // on, so blanks or other text may precede "<FIELD"; the cuts made there
                        // skip them.
                        AgregarCampoXRP(pendiente, campos, p_colErrores);
                        pendiente.clear();
                    }
                    break;
                case Estado::Despues:
                    // Emptied at each byte, so whatever follows the section takes no memory. The
                    // file is still read to its end, and a read error there fails the whole load.
                    pendiente.clear();
                    break;
                }
            }
            // A short block means end of file or an error, and only ferror tells which. A file of
            // exactly 2000 bytes takes a third read, which returns 0.
            if (leidos < sizeof bloque) {
                if (std::ferror(f)) {
                    B_FUN_IMAGEN::LogAgregarError("No se pudo leer '" + p_strFichero + "'.", proc, p_colErrores, true);
                    fallo = true;
                }
                break;
            }
        }
    } catch (const std::exception& e) {
        // Exceptions stop here so that the file below is closed on this path as well.
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
        fallo = true;
    }
    std::fclose(f);
    // After a failure the fields gathered so far are discarded, so a partial list is not taken for
    // a whole one.
    return fallo ? nullptr : campos;
}

void clsParserXML::AgregarCampoXRP(const std::string& p_strCampo, const kovel::CollectionPtr& p_colCampos,
                                   kovel::CollectionPtr& p_colErrores)
{
    static const char* proc = "AgregarCampoXRP";
    std::string nombre;
    try {
        const std::string cuerpo = cortarXRP(p_strCampo, "<FIELD", "</FIELD>");
        std::string valor = desdeAnsiXRP(cortarXRP(cuerpo, "<VALUE>", "</VALUE>"));
        // Cut from the whole field and not from the body, so the name is found even when the body
        // came out empty. A field without a value is kept with an empty one.
        const std::string atributos = text::trim(desdeAnsiXRP(cortarXRP(p_strCampo, "<FIELD", ">")));

        // The attribute text cut at blanks (a run of blanks counts as one);
        // a piece is an attribute when it splits at "=" into exactly two
        // parts, the empty rest after a final "=" not counting as one (as
        // ZEG_STR::DescomponerCadena splits).
        auto propiedades = kovel::Collection::create();
        std::size_t desde = 0;
        while (desde < atributos.size()) {
            std::size_t hasta = atributos.find(' ', desde);
            if (hasta == std::string::npos)
                hasta = atributos.size();
            const std::string p = atributos.substr(desde, hasta - desde);
            desde = hasta + 1;
            const std::size_t igual = p.find('=');
            // The empty piece between two blanks has no "=" and is skipped here too. "A=1" passes;
            // "A", "A=" and "A=1=2" do not.
            if (igual == std::string::npos || p.find('=', igual + 1) != std::string::npos || igual + 1 == p.size())
                continue;
            const std::string n = ZEG_STR::strQuitarCaracterExtremos(text::ucaseTrim(p.substr(0, igual)));
            const std::string v = ZEG_STR::strQuitarCaracterExtremos(text::ucaseTrim(p.substr(igual + 1)));
            auto atributo = kovel::Collection::create();
            atributo->add(kovel::Value(n), "NOMBRE");
            atributo->add(kovel::Value(v), "VALOR");
            // The exception reaches the catch below, so a repeated attribute costs the whole
            // field, not just the second attribute.
            propiedades->add(atributo, n);   // the same attribute twice throws
            if (n == "NAME")
                nombre = v;
        }
        // A field without a usable NAME is left out with nothing logged.
        if (nombre.empty())
            return;
        // Replacing single bytes in UTF-8 text is sound here, since an ASCII byte never forms part
        // of a longer character.
        for (char& c : valor)
            if (c == '"')
                c = '#';
        for (char& c : valor)
            if (c == '\'')
                c = '#';
        auto entrada = kovel::Collection::create();
        entrada->add(kovel::Value(nombre), "NOMBRE");
        entrada->add(kovel::Value(valor), "VALOR");
        entrada->add(propiedades, "PROPIEDADES");
        // Tested before adding, so the report can name the field and the one stored first stays
        // untouched.
        if (p_colCampos->contains(nombre)) {
            B_FUN_IMAGEN::LogAgregarError("This key is already associated with an element of this collection", proc,
                                          p_colErrores, true);
            const std::string aviso = "Campo duplicado en el XML: '" + nombre + "' (se ignora).";
            B_FUN_IMAGEN::LogAgregarError(aviso, proc, p_colErrores, false);
            if (B_FUN_IMAGEN::booVersionDesarrollo())
                kovel::showInformation("Versión en desarrollo", aviso);
            return;
        }
        p_colCampos->add(entrada, nombre);
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
    }
}
