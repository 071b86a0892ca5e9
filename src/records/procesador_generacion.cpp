// clsProcesadorFicheros: building records from values in the four modes,
// one value put into a record, and the fields of a record listed as name
// and value. A built record is returned only when it is exactly as long as
// its format, so a record is never filed with its fields out of place.
#include "records/procesador_ficheros.h"

#include "records/avisos.h"
#include "records/formato.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace kovel::registros {

// Shared path of the four building modes: the format is found by code, builds the text from
// p_Datos, and the text is handed over only if its length is right. Each failure gives an empty
// string, so callers must test for it. The public methods set up the collecting of boxes before
// they call this.
std::string clsProcesadorFicheros::strConstruir(const char* p_strTitulo, const std::string& p_strTipo,
                                                const CollectionPtr& p_Datos, const std::string& p_strModo,
                                                bool p_booSinDatosPermitido) const
{
    // Upper case without outer blanks, so " abc " and "ABC" look up the same code; the boxes below
    // show this form too.
    const std::string tipo = text::ucaseTrim(p_strTipo);
    // Null and empty lists are refused alike, before the lookup. VAC mode passes an empty list on
    // purpose and sets the flag that skips this test.
    if (!p_booSinDatosPermitido && (!p_Datos || p_Datos->empty())) {
        showInformation("Generar Registro", "Intenta generar un registro del tipo '" + tipo + "' sin datos.");
        return {};
    }
    std::string registro;
    ErrorTrap trap;
    std::shared_ptr<ClsFormato> formato;
    // The lookup throws for an unknown code. A step of its own gives that failure its own box, and
    // the return keeps the null pointer from the build below.
    if (!trap.step(p_strTitulo, [&] { formato = objFormatoCodigo(tipo); })) {
        showInformation("Generar registro", "No se encuentra el formato '" + tipo + "'.");
        return {};
    }
    trap.step(p_strTitulo, [&] {
        std::string construido = formato->strConstruirRegistro(p_Datos, p_strModo);
        // The result is filled as the last act, so an exception or a wrong length leaves it empty.
        // With a format of length 80, a text of length 79 or 81 is dropped without a box here.
        if (text::len(construido) == formato->lnglongitud())
            registro = std::move(construido);
    });
    return registro;
}

// Here p_strRegistro is the code of the format to build, not a record; the values are read in MAC
// mode.
std::string clsProcesadorFicheros::strGenerarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                                      const CollectionPtr& p_colAvisos) const
{
    return strMAC_FTO(p_strRegistro, p_Datos, p_colAvisos);
}

std::string clsProcesadorFicheros::strGenerarRegistroValDefecto(const std::string& p_strTipo,
                                                                const CollectionPtr& p_colAvisos) const
{
    return strMAVAC_FTO(p_strTipo, p_colAvisos);
}

std::string clsProcesadorFicheros::strMAVAC_FTO(const std::string& p_strTipo, const CollectionPtr& p_colAvisos) const
{
    // This must be a named local, so that it lives until strConstruir has returned; a temporary
    // would be gone before the first box.
    RecogidaAvisos avisos(p_colAvisos);
    return strConstruir("MAVAC_FTO", p_strTipo, Collection::create(), "VAC", true);
}

std::string clsProcesadorFicheros::strMAO_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                                              const CollectionPtr& p_colAvisos) const
{
    RecogidaAvisos avisos(p_colAvisos);
    return strConstruir("MAO_FTO", p_strTipo, p_Datos, "MAO", false);
}

std::string clsProcesadorFicheros::strMAC_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                                              const CollectionPtr& p_colAvisos) const
{
    RecogidaAvisos avisos(p_colAvisos);
    return strConstruir("MAC_FTO", p_strTipo, p_Datos, "MAC", false);
}

std::string clsProcesadorFicheros::strCOL_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                                              const CollectionPtr& p_colAvisos) const
{
    RecogidaAvisos avisos(p_colAvisos);
    return strConstruir("strCOL_FTO", p_strTipo, p_Datos, "COL", false);
}

// The flag decides, not the text, because callers differ on whether a code of blanks counts as a
// name. Recognition answers nullptr when it fails while the code lookup throws, so callers need
// both a null test and a trap step.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormatoElegido(const std::string& p_strRegistro,
                                                                     const std::string& p_strFormato,
                                                                     bool p_booPorNombre) const
{
    if (!p_booPorNombre)
        return objFormato(p_strRegistro);
    return objFormatoCodigo(p_strFormato);
}

bool clsProcesadorFicheros::booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                                                const std::string& p_strNombreCampo, const std::string& p_strTabla,
                                                std::int16_t p_intNumFila, const std::string& p_strFormato,
                                                bool p_booMostrarMensajeError) const
{
    std::string mensaje;
    return booFTO_AsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila, p_strFormato,
                               p_booMostrarMensajeError, mensaje);
}

bool clsProcesadorFicheros::booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                                                const std::string& p_strNombreCampo, const std::string& p_strTabla,
                                                std::int16_t p_intNumFila, const std::string& p_strFormato,
                                                bool p_booMostrarMensajeError, std::string& p_strMensajeError,
                                                const CollectionPtr& p_colAvisos) const
{
    RecogidaAvisos avisos(p_colAvisos);
    // Cleared before the lookup, so no text of an earlier call survives when no format is found.
    p_strMensajeError.clear();
    bool colocado = false;
    ErrorTrap trap;
    trap.step("FTO_AsignarValor", [&] {
        const auto formato = objFormatoElegido(p_strRegistro, p_strFormato, !p_strFormato.empty());
        if (!formato)
            return;
        // The value is placed in a copy, so a field that is not found or an exception leaves the
        // caller's record as it was.
        std::string registro = p_strRegistro;
        colocado = formato->BooAsignarValor(registro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila,
                                            p_booMostrarMensajeError, p_strMensajeError);
        // A value the field refuses is no failure: the zero text is
        // placed and its message handed back (and collected).
        if (colocado)
            p_strRegistro = std::move(registro);
        // A box that is shown reaches the list through avisos, and adding its text here would list
        // it twice. With boxes off, this is what records it.
        if (p_colAvisos && !p_booMostrarMensajeError && !p_strMensajeError.empty())
            p_colAvisos->add(Value(p_strMensajeError));
    });
    return colocado && trap.ok();
}

// p_Datos is not emptied first, unlike in the splits: new entries follow those it already holds.
bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                                    const std::string& p_strFormato) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_Campos ValoresCOL", [&] {
        const auto formato = objFormatoElegido(p_strRegistro, p_strFormato, !p_strFormato.empty());
        if (formato)
            correcto = formato->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
    });
    return correcto && trap.ok();
}

} // namespace kovel::registros
