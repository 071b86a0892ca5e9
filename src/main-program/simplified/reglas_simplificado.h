// The rules the simplified-regime activity screens apply to a heading, kept
// apart from the windows so they are tested without one:
// - the special headings: 45300, 69190 and 72200 take an extension the user
//   chooses; 68320 takes "1" when it is typed or picked and "0" when a stored
//   row lacks one; any other heading has none;
// - the extension of a typed or picked heading, and whether the heading is
//   the one the row already holds (nothing is written again);
// - the module boxes of a row after the heading's module table: a module
//   without a row keeps its state, and from the first module worth zero on
//   every later module is disabled.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace reglas_simplificado {

enum class Especial { Ninguno, Elegida, Fija };

// The kind of heading by its five-character code.
Especial TipoEspecial(const std::string& p_strCodigo);
// The extension a stored row with this code and no extension gets when it
// is shown again: "0" for 68320, "" otherwise.
std::string strExtensionGuardada(const std::string& p_strCodigo);
// The full heading key: the section "1", the code and the extension.
std::string strClave(const std::string& p_strCodigo, const std::string& p_strExtension);

struct EpigrafeTecleado {
    bool booSeguir = true;        // False: the extension choice was abandoned
    std::string strExtension;
    bool booSinCambios = false;   // the row already holds this heading
};

// The extension of a heading typed (or picked) in a row whose box held
// p_strAnterior when it got the focus and whose stored extension is
// p_strGuardada. A chosen-extension heading asks (p_fnElegir) when it is a
// new code, and also, with p_booPedirSiFalta, when the row has no extension
// yet; never while the screen loads, which keeps the stored one.
EpigrafeTecleado Extension(const std::string& p_strCodigo, const std::string& p_strAnterior,
                           const std::string& p_strGuardada, bool p_booCargando, bool p_booPedirSiFalta,
                           const std::function<std::string()>& p_fnElegir);

enum class EstadoModulo { SinCambio, Habilitado, Deshabilitado };

struct Modulo {
    bool booEncontrado = false;   // the module table has the heading's row
    bool booCero = false;         // the module is worth zero
};

// The state of each module box of a row, in module order.
std::vector<EstadoModulo> EstadosModulos(const std::vector<Modulo>& p_Modulos);

} // namespace reglas_simplificado
