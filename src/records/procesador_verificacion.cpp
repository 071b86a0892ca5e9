// clsProcesadorFicheros: which format of the set describes a record, and the
// checks of a record that put the texts of its problems into the caller's
// list. None of them compares the record's length with the format's: a
// short record shows only through the fields it no longer reaches.
#include "records/procesador_ficheros.h"

#include "records/formato.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"

namespace kovel::registros {

namespace {

// The missing list is raised as an error here so that it surfaces in the caller's trap step and
// not as a null access on the add below.
void agregar(const CollectionPtr& p_Errores, const std::string& p_strTexto)
{
    if (!p_Errores)
        throw RuntimeError(err::ObjectRequired, "Object required");
    p_Errores->add(Value(p_strTexto));
}

} // namespace

// The formats are asked in the set's own order and the first that recognises the record wins, so
// when two would accept it the earlier one hides the later. The result is null when no format
// recognises the record, and also when the step fails before a match, so callers have to test it.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormato(const std::string& p_strRegistro) const
{
    std::shared_ptr<ClsFormato> encontrado;
    ErrorTrap trap;
    trap.step("objFormato", [&] {
        for (const auto& f : *m_colFormatos) {
            auto formato = f.value.objectAs<ClsFormato>();
            if (formato && formato->booIdentificarRegistro(p_strRegistro)) {
                encontrado = formato;
                // This leaves only the lambda; the search ends here and the method still returns
                // through its last line.
                return;
            }
        }
    });
    return encontrado;
}

// An empty name stands for a record that no format recognises.
std::string clsProcesadorFicheros::strFormato(const std::string& p_strReg) const
{
    const auto formato = objFormato(p_strReg);
    return formato ? formato->strNombre() : std::string();
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                                     std::string& p_strFormato, bool p_booValidarNum) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_Validar", [&] {
        // Emptied before the search, so a name left from an earlier call cannot pass for the
        // format of this record when none is found.
        p_strFormato.clear();
        const auto formato = objFormato(p_strRegistro);
        if (!formato) {
            // A record without a format is a normal result: its text goes into the list and the
            // step ends without an error, with the result still false.
            agregar(p_Errores, kRegistroSinFormato);
            return;
        }
        // The name is handed back before the check, so the caller knows the format even when the
        // record turns out wrong.
        p_strFormato = formato->strNombre();
        correcto = formato->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, p_booValidarNum);
    });
    return correcto;
}

bool clsProcesadorFicheros::booFTO_Validar(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                           bool p_booValidarNum) const
{
    std::string formato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato, p_booValidarNum);
}

bool clsProcesadorFicheros::booVerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                                 bool p_booValidarNum) const
{
    bool correcto = false;
    ErrorTrap::silent().step("", [&] { correcto = booFTO_Validar(p_strRegistro, p_Errores, p_booValidarNum); });
    return correcto;
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const std::string& p_strRegistro,
                                                           const CollectionPtr& p_Errores,
                                                           std::string& p_strFormato) const
{
    // The name works both ways: empty, it is filled with the format found for the record; given,
    // it picks the format directly, is left as it was, and the record is not searched for among
    // the others.
    if (p_strFormato.empty())
        return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato, true);
    bool correcto = false;
    ErrorTrap trap;
    trap.step("booVerificarRegistro_Extendida: '" + p_strFormato + "'", [&] {
        correcto = objFormatoCodigo(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, true);
    });
    return correcto;
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                                     const std::string& p_strFormato) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_VerificarRegistro", [&] {
        correcto = objFormatoCodigo(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, true);
    });
    // The text is added for a record that the named format refuses too, so it can stand in the
    // list after the problems which the format's own check has put there.
    if (!correcto)
        trap.step("FTO_VerificarRegistro", [&] { agregar(p_Errores, kRegistroSinFormato); });
    return correcto;
}

} // namespace kovel::registros
