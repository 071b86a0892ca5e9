// clsInformeErrores (see informe_errores.h) and the processor's correction
// of a record of a named format.
#include "records/informe_errores.h"

#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace kovel::registros {

// Collects the problems found in one record and builds a corrected copy beside the original text.
// Inicializar sets both copies to the same text, each AgregarNota may rewrite part of the
// corrected one, and the counting and listing methods read the notes afterwards.
// strCorregirErroresFormato runs that sequence for a format looked up by its code.
void clsInformeErrores::Inicializar(const std::string& /*p_strFormato*/, const std::string& p_strRegistro)
{
    m_strRegistro = p_strRegistro;
    m_strRegistroCorregido = p_strRegistro;
    // A new collection, not a cleared one, so a caller still holding the previous record's notes
    // keeps them.
    m_colNotas = Collection::create();
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                                    std::int16_t p_intTipo, const std::string& p_strDescripcion,
                                    const std::string& p_strDescripcion2)
{
    auto nota = std::make_shared<clsInformeNota>();
    ErrorTrap trap;
    const char* titulo = "Agregar Nota";
    trap.step(titulo, [&] {
        nota->strCampo = p_objCampo.strNombreCampo();
        nota->strDescripcionCampo = p_objCampo.strCampoDescripcion();
        nota->lngContador = p_objCampo.lngContador();
        nota->lngFila = p_lngFila;
        nota->strValor = p_strValor;
        nota->lngError = p_intTipo;
        nota->strDesCas = text::trim(p_strDescripcion);
        nota->strDesEus = text::trim(p_strDescripcion2);
    });
    if (p_intTipo != kNotaFaltaObligatorio) {
        trap.step(titulo, [&] {
            // Positions apply to the copy as earlier notes left it, so a default whose length
            // differs from the span it replaces shifts everything after it.
            const std::string defecto = p_objCampo.strValorFichero_ValDefect();
            const std::int32_t inicio = p_objCampo.lngPosicionInicial(p_lngFila);
            const std::int32_t fin = p_objCampo.lngPosicionFinal(p_lngFila);
            // Thrown before the copy is touched, so the note keeps booCorregido False.
            if (inicio < 1 || fin < 1)
                throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
            // Positions count from 1: with inicio 5 and fin 8, characters 1 to 4 stay, the default
            // follows, and the old text resumes at character 8.
            m_strRegistroCorregido =
                text::left(m_strRegistroCorregido, inicio - 1) + defecto + text::mid(m_strRegistroCorregido, fin);
            nota->strValorCorregido = defecto;
            nota->booCorregido = true;
        });
    }
    trap.step(titulo, [&] { m_colNotas->add(Value::object(nota)); });
}

// Counts notes, not fields: two corrected notes on one field count as two.
std::int32_t clsInformeErrores::lngCorregidos() const
{
    std::int32_t n = 0;
    for (const auto& e : *m_colNotas)
        if (const auto nota = e.value.objectAs<clsInformeNota>(); nota && nota->booCorregido)
            ++n;
    return n;
}

void clsInformeErrores::InformeModificaciones(const CollectionPtr& p_colAvisos) const
{
    // One step covers the whole loop, so an error ends it and the changes already appended stay.
    ErrorTrap::silent().step("", [&] {
        for (const auto& e : *m_colNotas) {
            const auto nota = e.value.objectAs<clsInformeNota>();
            // lngCorregidos does count notes with counter 0, so a corrected record can come back
            // without a change item.
            if (!nota || !nota->booCorregido || nota->lngContador == 0)
                continue;
            auto cambio = Collection::create();
            cambio->add(Value("Contenido no numérico, se asume '" + nota->strValorCorregido + "'."),
                        "ERROR_DESCRIPCION");
            cambio->add(Value(nota->strDescripcionCampo), "CAMPO_DESCRIPCION");
            cambio->add(Value(nota->strValor), "CAMPO_VALOR");
            p_colAvisos->add(cambio);
        }
    });
}

std::string clsProcesadorFicheros::strCorregirErroresFormato(const std::string& p_strRegistro,
                                                             const std::string& p_strFormato,
                                                             const CollectionPtr& p_colModificaciones) const
{
    std::string registro = p_strRegistro;
    ErrorTrap trap;
    const char* titulo = "strCorregirErroresFormato";
    std::shared_ptr<ClsFormato> formato;
    trap.step(titulo, [&] { formato = objFormatoCodigo(p_strFormato); });
    if (formato) {
        clsInformeErrores informe;
        informe.Inicializar(formato->strNombre(), p_strRegistro);
        formato->booVerificarRegistro(p_strRegistro, Collection::create(), &informe, true);
        if (informe.lngCorregidos() >= 1) {
            registro = informe.strRegistroCorregido();
            trap.step(titulo, [&] { informe.InformeModificaciones(p_colModificaciones); });
        }
    }
    // With nothing corrected this is the caller's text unchanged; a failed format lookup gives an
    // empty string instead.
    return trap.ok() ? registro : std::string();
}

} // namespace kovel::registros
