/*
 * Converts between the braced text of a small record and a collection of its field texts.
 * Splitting walks the characters once through three states and gathers text only while a field is
 * open; composing wraps each value in braces and sets commas between them. Both raise their errors
 * inside a trap step, so the caller sees false or an empty text and no exception.
 */
#include "records/registro_delimitado.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace kovel::registros {

namespace {
constexpr const char* kTituloDescomponer = "Descomponer Registro";
constexpr const char* kTituloComponer = "Componer Registro";

// Only the comma leads out of TrasCampo, so in "{a}{b},{c}" the "{b}" is passed over and the
// fields are a and c.
enum class Estado { EntreCampos, EnCampo, TrasCampo };
} // namespace

bool booDescomponerRegistroDelimitado(const std::string& p_strRegistro, const CollectionPtr& p_colCampos)
{
    ErrorTrap trap;
    if (!trap.step(kTituloDescomponer, [&] {
            if (!p_colCampos) throw RuntimeError(91, "Object variable or With block variable not set");
            p_colCampos->clear();
        }))
        return false;
    Estado estado = Estado::EntreCampos;
    std::string campo;
    for (const char c : p_strRegistro) {
        switch (estado) {
        case Estado::EntreCampos:
            if (c == '{') estado = Estado::EnCampo;
            break;
        case Estado::EnCampo:
            if (c == '}') {
                p_colCampos->add(Value(text::trim(campo)));
                // Without this the next field would begin with the text of the one just stored.
                campo.clear();
                estado = Estado::TrasCampo;
            } else {
                campo += c;
            }
            break;
        case Estado::TrasCampo:
            if (c == ',') estado = Estado::EntreCampos;
            break;
        }
    }
    return trap.ok();
}

std::string strComponerRegistroDelimitado(const CollectionPtr& p_colValores)
{
    ErrorTrap trap;
    std::string registro;
    trap.step(kTituloComponer, [&] {
        if (!p_colValores) throw RuntimeError(91, "Object variable or With block variable not set");
        for (const auto& [clave, v] : *p_colValores) {
            // An object has no text to put between braces, so one such value fails the whole
            // record.
            if (v.objectRef()) throw RuntimeError(13, "Type mismatch");
            // The text built so far serves as the test for the first value: even an empty value
            // leaves "{}", so two empty values give "{},{}".
            if (!registro.empty()) registro += ',';
            registro += '{';
            registro += text::trim(v.toText());
            registro += '}';
        }
    });
    // A failure halfway leaves some fields already joined; they are dropped so that a partial
    // record cannot pass for a whole one.
    return trap.ok() ? registro : std::string();
}

} // namespace kovel::registros
