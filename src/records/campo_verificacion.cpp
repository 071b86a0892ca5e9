// ClsCampo's check of its text in a record: a missing mandatory value, a
// wrong prefix or suffix, and content that its formatting kind does not
// accept. Each problem adds one text to the caller's list, in that order,
// and a note to the report when there is one; the check never stops early.
#include "records/campo.h"
#include "records/informe_errores.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace kovel::registros {

namespace {

struct PruebaContenido {
    bool (*prueba)(const std::string&);
    const char* cabecera;
    const char* descripcion;
};

bool decimalConSigno3(const std::string& s)
{
    return ClsCampo::booDecimalConSigno(s, 3);
}

bool decimalSinSigno3(const std::string& s)
{
    return ClsCampo::booDecimalSinSigno(s, 3);
}

// The content test of each kind; text and the implied-point kinds have none.
const PruebaContenido* pruebaDe(Formateo f)
{
    static const PruebaContenido num{&ClsCampo::booTodoNumerico, "Contenido Alfanumerico en un Campo numérico ",
                                     "Contenido incorrecto en campo numérico"};
    static const PruebaContenido numSigno{&ClsCampo::booNumeroConSigno,
                                          "Contenido Erroneo en un Campo numérico con signo",
                                          "Contenido incorrecto en campo numérico con signo"};
    static const PruebaContenido numN{&ClsCampo::booNumeroTipoN, "Contenido Erroneo en un Campo numérico con signo",
                                      "Contenido incorrecto en campo numérico con signo"};
    static const PruebaContenido dec3{&decimalConSigno3, "Contenido Erroneo en un Campo numérico con 3 decimales",
                                      "Contenido incorrecto en campo numérico con 3 decimales"};
    static const PruebaContenido dec3Mas{&decimalSinSigno3, "Contenido Erroneo en un Campo numérico con 3 decimales",
                                         "Contenido incorrecto en campo numérico con 3 decimales sin signo"};
    switch (f) {
    case Formateo::Num: return &num;
    case Formateo::NumSigno: return &numSigno;
    case Formateo::NumN: return &numN;
    case Formateo::Dec3: return &dec3;
    case Formateo::Dec3Mas: return &dec3Mas;
    default: return nullptr;
    }
}

} // namespace

bool ClsCampo::booVerificarRegistro(const std::string& p_strRegistro, std::int32_t p_lngFila,
                                    const CollectionPtr& p_Errores, clsInformeErrores* p_objInforme,
                                    bool p_booValidarNum) const
{
    bool correcto = true;
    ErrorTrap trap;
    const char* titulo = "Verificar Registro_Campo";
    std::string texto;
    trap.step(titulo, [&] { texto = strExtraerValor(p_strRegistro, p_lngFila); });
    // The position only goes into the text of a problem.
    auto posicion = [&] { return std::to_string(lngPosicionInicial(p_lngFila)); };
    // One problem: its text in the list, its note in the report.
    auto anotar = [&](const std::string& mensaje, std::int16_t tipo, const std::string& descripcion,
                      const std::string& valor) {
        correcto = false;
        trap.step(titulo, [&] {
            if (!p_Errores)
                throw RuntimeError(err::ObjectRequired, "Object required");
            p_Errores->add(Value(mensaje));
        });
        if (p_objInforme)
            trap.step(titulo, [&] { p_objInforme->AgregarNota(*this, p_lngFila, valor, tipo, descripcion, "@"); });
    };

    if (!booCumpleObligatorio(texto))
        anotar("El campo " + m_strNombreCampo + "es obligatorio. No tiene valor.", kNotaFaltaObligatorio,
               "Falta dato obligatorio", texto);

    const std::string_view prefijo = m_tipo ? m_tipo->prefijo : "";
    const std::string_view sufijo = m_tipo ? m_tipo->sufijo : "";
    const long largoPrefijo = text::len(prefijo);
    const std::string partePrefijo = prefijo.empty() ? std::string() : text::left(texto, largoPrefijo);
    const std::string parteSufijo = sufijo.empty() ? std::string() : text::right(texto, text::len(sufijo));
    const std::string valor = text::mid(texto, largoPrefijo + 1, std::max<long>(m_intLongCampo, 0));

    if (partePrefijo != prefijo)
        anotar("El prefijo de campo no es correcto " + m_strNombreCampo + " " + posicion(), kNotaPrefijoSufijo,
               "El prefijo del campo no es correcto", valor);
    if (parteSufijo != sufijo)
        anotar("El sufijo de campo no es correcto " + m_strNombreCampo + " " + posicion(), kNotaPrefijoSufijo,
               "El sufijo del campo no es correcto", valor);

    const Formateo f = formateo();
    // The plain numeric type alone can be let through unchecked; the NE
    // family always has its digits checked.
    const bool comprobar = f != Formateo::Num || m_strTipoCampo != "NUM" || p_booValidarNum;
    const PruebaContenido* prueba = pruebaDe(f);
    if (prueba && comprobar && !prueba->prueba(valor))
        anotar(prueba->cabecera + m_strNombreCampo + " " + posicion(), kNotaContenido, prueba->descripcion, valor);

    return correcto && trap.ok();
}

} // namespace kovel::registros
