// Fixed-width record layouts; see zeg_for_fic.h.
#include "printing/zeg_for_fic.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;

namespace ZEG_FOR_FIC {

namespace {

// A null collection and a failed lookup end alike: the exception is swallowed, the message is
// shown and null comes back, so a null result has already been reported.
CollectionPtr miembro(const CollectionPtr& p_col, const char* p_strClave, const char* p_strMensaje)
{
    try {
        if (p_col)
            return p_col->collection(p_strClave);
    } catch (...) {
    }
    kovel::showInformation("", p_strMensaje);
    return nullptr;
}

// The members of a field, a record and a layout stand where their makers
// put them: looked for there first, by key otherwise. Header lines are built
// and read by the hundred thousand, where the lookups are most of the work.
// The members of a field, a record and a layout stand where their makers
// put them: looked for there first, by key otherwise. Header lines are built
// and read by the hundred thousand, where the lookups are most of the work.
struct Miembro {
    const char* clave;
    int lugar;
};
// Each number is the 1-based turn in which the maker adds that key: CPO_LON is the third add in
// colNuevoCampo, and POS_INI and POS_FIN follow its five in ObtenerValoresCalculados. If those
// adds are reordered the members are still found, but through the slower key lookup.
constexpr Miembro CPO_NOM{"CPO_NOM", 1}, CPO_TIP{"CPO_TIP", 2}, CPO_LON{"CPO_LON", 3}, CPO_VAL{"CPO_VAL", 4},
    CPO_DEFINE_TIPO{"CPO_DEFINE_TIPO", 5}, POS_INI{"POS_INI", 6}, POS_FIN{"POS_FIN", 7}, REG_NOM{"REG_NOM", 1},
    REG_CPOS{"REG_CPOS", 2}, REG_CPOS_TIPO{"REG_CPOS_TIPO", 3}, FTO_REGS{"FTO_REGS", 2};

const Value& miembroEn(const CollectionPtr& p_col, Miembro p_m)
{
    return p_col->keyIs(p_m.lugar, p_m.clave) ? p_col->item(p_m.lugar) : p_col->item(p_m.clave);
}

CollectionPtr coleccionEn(const CollectionPtr& p_col, Miembro p_m)
{
    return p_col->keyIs(p_m.lugar, p_m.clave) ? p_col->collection(p_m.lugar) : p_col->collection(p_m.clave);
}

// A member that does not convert to a number counts as 0, so such a CPO_LON acts as a
// variable-length field.
std::int32_t entero(const CollectionPtr& p_col, Miembro p_m)
{
    return miembroEn(p_col, p_m).toLong().value_or(0);
}

std::string texto(const CollectionPtr& p_col, Miembro p_m)
{
    return miembroEn(p_col, p_m).toText();
}

bool defineTipo(const CollectionPtr& p_col)
{
    return miembroEn(p_col, CPO_DEFINE_TIPO).toBool().value_or(false);
}

} // namespace

CollectionPtr colNuevoFormato(const std::string& p_strNombre)
{
    CollectionPtr r;
    kovel::ErrorTrap().step("colNuevoFormato", [&] {
        auto f = kovel::Collection::create();
        f->add(Value(text::ucaseTrim(p_strNombre)), "FTO_NOM");
        f->add(kovel::Collection::create(), "FTO_REGS");
        // Assigned last, so a step that fails returns null and not a half-filled layout.
        r = f;
    });
    return r;
}

CollectionPtr colNuevoRegistro(const std::string& p_strNombre)
{
    CollectionPtr r;
    kovel::ErrorTrap().step("colNuevoRegistro", [&] {
        auto g = kovel::Collection::create();
        g->add(Value(text::ucaseTrim(p_strNombre)), "REG_NOM");
        g->add(kovel::Collection::create(), "REG_CPOS");
        g->add(kovel::Collection::create(), "REG_CPOS_TIPO");
        r = g;
    });
    return r;
}

// The finished field is also put into p_colRegistro, so the caller must not add it again; if that
// add fails the result is null. The type is trimmed and upper-cased here, which lets strValorCampo
// compare it with "NUM" directly.
CollectionPtr colNuevoCampo(const std::string& p_strNombre, const std::string& p_strTipo, std::int32_t p_lngLongitud,
                            const std::string& p_strValor, bool p_booDefineTipo, const CollectionPtr& p_colRegistro)
{
    CollectionPtr r;
    kovel::ErrorTrap().step("colNuevoCampo", [&] {
        auto c = kovel::Collection::create();
        c->add(Value(text::ucaseTrim(p_strNombre)), "CPO_NOM");
        c->add(Value(text::ucaseTrim(p_strTipo)), "CPO_TIP");
        c->add(Value(p_lngLongitud), "CPO_LON");
        c->add(Value(text::ucaseTrim(p_strValor)), "CPO_VAL");
        c->add(Value(p_booDefineTipo), "CPO_DEFINE_TIPO");
        if (booAgregarCampo(p_colRegistro, c))
            r = c;
    });
    return r;
}

CollectionPtr colRegistrosFormato(const CollectionPtr& p_colFormato)
{
    return miembro(p_colFormato, "FTO_REGS", "No se encontró la colección de registros del formato.");
}

CollectionPtr colCamposRegistro(const CollectionPtr& p_colRegistro)
{
    return miembro(p_colRegistro, "REG_CPOS", "No se encontró la colección de campos del registro.");
}

CollectionPtr colCamposTipoRegistro(const CollectionPtr& p_colRegistro)
{
    return miembro(p_colRegistro, "REG_CPOS_TIPO", "No se encontró la colección de campos tipo del registro.");
}

// The name is normalised as in colNuevoRegistro, whose REG_NOM is the key: " cab " finds "CAB".
CollectionPtr colRecuperarRegistro(const CollectionPtr& p_colFormato, const std::string& p_strNombre)
{
    try {
        return colRegistrosFormato(p_colFormato)->collection(text::ucaseTrim(p_strNombre));
    } catch (const std::exception& e) {
        kovel::showInformation("", "Error al recuperar el registro '" + p_strNombre + "' del formato. Error: " + e.what());
        return nullptr;
    }
}

bool booAgregarRegistro(const CollectionPtr& p_colFormato, const CollectionPtr& p_colRegistro)
{
    return kovel::ErrorTrap().step("booAgregarRegistro", [&] {
        auto regs = p_colFormato->collection("FTO_REGS");
        regs->add(p_colRegistro, texto(p_colRegistro, REG_NOM));
    });
}

// Positions are later written through REG_CPOS and read through REG_CPOS_TIPO, so a type-defining
// field must be the same object in both.
bool booAgregarCampo(const CollectionPtr& p_colRegistro, const CollectionPtr& p_colCampo)
{
    return kovel::ErrorTrap().step("booAgregarCampo", [&] {
        const std::string nombre = texto(p_colCampo, CPO_NOM);
        p_colRegistro->collection("REG_CPOS")->add(p_colCampo, nombre);
        if (defineTipo(p_colCampo))
            p_colRegistro->collection("REG_CPOS_TIPO")->add(p_colCampo, nombre);
    });
}

// Must run after the last field is added and before a line is identified or split;
// strGenerarRegistro needs only widths and order. Widths 3, 5 and 0 give 1 to 3, 4 to 8 and 9 to
// 8, an end that strExtraerCampoRegistro replaces with the end of the line.
void ObtenerValoresCalculados(const CollectionPtr& p_colFormato)
{
    kovel::ErrorTrap().step("ObtenerValoresCalculados", [&] {
        for (const auto& r : *p_colFormato->collection("FTO_REGS")) {
            std::int32_t posicion = 1;
            for (const auto& c : *r.value.objectAs<kovel::Collection>()->collection("REG_CPOS")) {
                auto campo = c.value.objectAs<kovel::Collection>();
                const std::int32_t fin = posicion + entero(campo, CPO_LON) - 1;
                // Old positions go first so that the calculation can be repeated. Both are removed
                // before either is appended, which puts them back at places 6 and 7.
                for (const char* clave : {"POS_INI", "POS_FIN"})
                    if (campo->contains(clave))
                        campo->remove(clave);
                campo->add(Value(posicion), "POS_INI");
                campo->add(Value(fin), "POS_FIN");
                posicion = fin + 1;
            }
        }
    });
}

// With a width of 1 or more the result has exactly that width. NUM keeps only the digits 0 to 9:
// "12,50" becomes "001250" in width 6 and "250" in width 3. Other types are trimmed, then cut on
// the right or filled with blanks. Width 0 neither cuts nor fills.
std::string strValorCampo(const CollectionPtr& p_colCampo, const std::string& p_strValor)
{
    std::string r;
    kovel::ErrorTrap().step("strValorCampo", [&] {
        const std::int32_t ancho = entero(p_colCampo, CPO_LON);
        if (texto(p_colCampo, CPO_TIP) == "NUM") {
            std::string digitos;
            for (char c : p_strValor)
                if (c >= '0' && c <= '9')
                    digitos += c;
            if (ancho >= 1) {
                if (static_cast<std::int32_t>(digitos.size()) > ancho)
                    digitos = digitos.substr(digitos.size() - static_cast<std::size_t>(ancho));
                else
                    digitos = std::string(static_cast<std::size_t>(ancho) - digitos.size(), '0') + digitos;
            }
            r = digitos;
        } else {
            std::string t = text::trimBlanks(p_strValor);
            if (ancho >= 1) {
                const long n = text::len(t);
                t = n > ancho ? text::left(t, ancho) : t + std::string(static_cast<std::size_t>(ancho - n), ' ');
            }
            r = t;
        }
    });
    return r;
}

// Joins the fields in REG_CPOS order without separators, so each piece must have its full width
// for the next to start in its column. A null record gives an empty line.
std::string strGenerarRegistro(const CollectionPtr& p_colRegistro, const CollectionPtr& p_colValores)
{
    std::string linea;
    kovel::ErrorTrap().step("strGenerarRegistro", [&] {
        const CollectionPtr campos = p_colRegistro ? coleccionEn(p_colRegistro, REG_CPOS) : nullptr;
        if (!campos)
            return;
        for (const auto& c : *campos) {
            auto campo = c.value.objectAs<kovel::Collection>();
            const std::string nombre = texto(campo, CPO_NOM);
            std::string valor;
            // A type-defining field writes its own CPO_VAL; an entry of that name in p_colValores
            // is ignored.
            if (defineTipo(campo)) {
                valor = texto(campo, CPO_VAL);
            } else {
                const Value* v = p_colValores ? p_colValores->find(nombre) : nullptr;
                if (v) {
                    valor = v->toText();
                } else {
                    // After the report the line goes on with an empty value, which becomes zeros
                    // in a NUM field and blanks in others, so later fields keep their columns.
                    kovel::showInformation("strGenerarRegistro", "Invalid procedure call or argument");
                    kovel::showInformation("", "No se pudo recuperar el valor del campo '" + nombre + "'.");
                }
            }
            linea += strValorCampo(campo, valor);
        }
    });
    return linea;
}

// Both positions are inclusive. On a line of 6 characters a field at 4 to 8 is cut to 4 to 6; a
// line that stops before the field gives the empty text without a message.
std::string strExtraerCampoRegistro(const std::string& p_strLinea, const CollectionPtr& p_colCampo)
{
    std::string r;
    kovel::ErrorTrap().step("strExtraerCampoRegistro", [&] {
        const long largo = text::len(p_strLinea);
        const long inicio = entero(p_colCampo, POS_INI);
        // For width 0 the stored POS_FIN lies one before POS_INI, so the line's length serves as
        // the end.
        long fin = entero(p_colCampo, CPO_LON) == 0 ? largo : entero(p_colCampo, POS_FIN);
        if (largo < inicio)
            return;
        if (largo < fin)
            fin = largo;
        if (fin >= inicio)
            r = text::trimBlanks(text::mid(p_strLinea, inicio, fin - inicio + 1));
    });
    return r;
}

// Records are tried in layout order. One without type-defining fields skips the inner loop and so
// matches whatever line reaches it; it belongs after the specific ones. p_strRegistro is written
// only on a match.
bool booIdentificarRegistro(const CollectionPtr& p_colFormato, const std::string& p_strLinea, std::string& p_strRegistro)
{
    bool encontrado = false;
    kovel::ErrorTrap().step("booIdentificarRegistro", [&] {
        for (const auto& r : *coleccionEn(p_colFormato, FTO_REGS)) {
            auto registro = r.value.objectAs<kovel::Collection>();
            bool coincide = true;
            for (const auto& c : *coleccionEn(registro, REG_CPOS_TIPO)) {
                auto campo = c.value.objectAs<kovel::Collection>();
                if (strExtraerCampoRegistro(p_strLinea, campo) != texto(campo, CPO_VAL)) {
                    coincide = false;
                    break;
                }
            }
            if (coincide) {
                p_strRegistro = texto(registro, REG_NOM);
                encontrado = true;
                return;
            }
        }
    });
    return encontrado;
}

// Values stay text, so "00125" keeps its zeros, and each is keyed by CPO_NOM, the key under which
// strGenerarRegistro looks values up.
CollectionPtr colValoresRegistro(const std::string& p_strLinea, const CollectionPtr& p_colRegistro)
{
    CollectionPtr r;
    kovel::ErrorTrap().step("colValoresRegistro", [&] {
        auto valores = kovel::Collection::create();
        for (const auto& c : *coleccionEn(p_colRegistro, REG_CPOS)) {
            auto campo = c.value.objectAs<kovel::Collection>();
            valores->add(Value(strExtraerCampoRegistro(p_strLinea, campo)), texto(campo, CPO_NOM));
        }
        r = valores;
    });
    return r;
}

bool booExtraerCadenadeFichero(const std::string& p_strOrigen, std::int64_t p_lngInicio, std::int64_t p_lngLongitud,
                               std::string& p_strDestino)
{
    constexpr std::size_t kBloque = 5000;
    std::FILE* origen = nullptr;
    std::FILE* destino = nullptr;
    std::string rutaDestino;
    kovel::ErrorTrap trap;
    trap.step("booExtraerCadenadeFichero", [&] {
        // The generated name is written back to p_strDestino, which is how the caller learns where
        // the copy is.
        if (text::trim(p_strDestino).empty())
            p_strDestino = ZEG_FIC::strNombreFicheroTemporal("ZEV");
        const std::string rutaOrigen = kovel::paths::nativePath(text::trim(p_strOrigen));
        rutaDestino = kovel::paths::nativePath(text::trim(p_strDestino));
        const auto tamano = kovel::files::fileLength(rutaOrigen);
        if (!tamano)
            throw kovel::RuntimeError(53, "File not found");
        // In a file of 10 bytes, start 3 with length 8 just fits (2 + 8 = 10) and start 4 fails;
        // start 11 with length 0 gives an empty file.
        if (p_lngInicio < 1 || p_lngLongitud < 0 || p_lngInicio - 1 + p_lngLongitud > *tamano)
            throw kovel::RuntimeError(62, "Input past end of file");
        origen = std::fopen(rutaOrigen.c_str(), "rb");
        if (!origen)
            throw kovel::RuntimeError(75, "Path/File access error");
        ZEG_FIC::booBorrarFichero(p_strDestino);
        // Created before it is opened for writing, so the private access is in place before the
        // first byte is copied.
        if (!kovel::files::createPrivateFile(rutaDestino))
            throw kovel::RuntimeError(75, "Path/File access error");
        destino = std::fopen(rutaDestino.c_str(), "wb");
        if (!destino || std::fseek(origen, static_cast<long>(p_lngInicio - 1), SEEK_SET) != 0)
            throw kovel::RuntimeError(75, "Path/File access error");
        std::vector<char> bloque(kBloque);
        for (std::int64_t queda = p_lngLongitud; queda > 0;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(queda, kBloque));
            if (std::fread(bloque.data(), 1, n, origen) != n)
                throw kovel::RuntimeError(62, "Input past end of file");
            if (std::fwrite(bloque.data(), 1, n, destino) != n)
                throw kovel::RuntimeError(61, "Disk full");
            queda -= static_cast<std::int64_t>(n);
        }
    });
    // Closing stands outside the step so that an exception inside it cannot leave a file open, and
    // comes before the removal because Windows refuses to delete a file opened this way.
    if (origen)
        std::fclose(origen);
    // fclose writes out what is still buffered, so a full disk may show only here; recording it in
    // the trap makes the check below remove the file.
    if (destino && std::fclose(destino) != 0)
        trap.fail("booExtraerCadenadeFichero", 61, "Disk full");
    // A failed copy leaves nothing that could pass for the range.
    if (!trap.ok() && !rutaDestino.empty())
        std::remove(rutaDestino.c_str());
    return trap.ok();
}

} // namespace ZEG_FOR_FIC
