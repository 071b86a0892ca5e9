// clsDefinicionObjeto: loading of the property rows, the attribute queries,
// and the starting values of new instances. The output forms live in
// definicion_objeto_salida.cpp.
#include "objects/definicion_objeto.h"

#include "common/fcc.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace objetos_detalle;

namespace {

// The starting long of a default text: its leading number rounded to the
// nearest long, halves to even; 0 for an empty text.
std::int32_t longPorDefecto(const std::string& p_strTexto)
{
    if (p_strTexto.empty())
        return 0;
    return clng(Value(kovel::leadingNumber(p_strTexto)));
}

} // namespace

CollectionPtr clsDefinicionObjeto::fila(const std::string& p_strPropiedad) const
{
    return exigir(Propiedades)->collection(p_strPropiedad);
}

bool clsDefinicionObjeto::booCargarPropiedad(const CollectionPtr& p_colFila)
{
    ErrorTrap trap;
    trap.step("Cargar Propiedad", [&] {
        const std::string campo = celda(p_colFila, "CAMPO");
        exigir(Propiedades)->add(p_colFila, campo);
    });
    return trap.ok();
}

std::string clsDefinicionObjeto::textoColumna(const std::string& p_strPropiedad, const char* p_strColumna,
                                              const char* p_strTitulo)
{
    std::string resultado;
    ErrorTrap trap;
    trap.step(p_strTitulo, [&] { resultado = text::ucaseTrim(celda(fila(p_strPropiedad), p_strColumna)); });
    return resultado;
}

std::int32_t clsDefinicionObjeto::longColumna(const std::string& p_strPropiedad, const char* p_strColumna,
                                              const char* p_strTitulo)
{
    std::int32_t resultado = 0;
    ErrorTrap trap;
    trap.step(p_strTitulo,
              [&] { resultado = clng(Value(text::ucaseTrim(celda(fila(p_strPropiedad), p_strColumna)))); });
    return resultado;
}

bool clsDefinicionObjeto::marcaColumna(const std::string& p_strPropiedad, const char* p_strColumna,
                                       const char* p_strMarca, const char* p_strTitulo)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step(p_strTitulo,
              [&] { resultado = text::ucaseTrim(celda(fila(p_strPropiedad), p_strColumna)) == p_strMarca; });
    return resultado;
}

std::int32_t clsDefinicionObjeto::lngNumero(const std::string& p)
{
    return longColumna(p, "NUM", "Longitud del campo");
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p)
{
    return longColumna(p, "LON_EXT", "Longitud externa del campo");
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p)
{
    return longColumna(p, "LON_SAL", "Longitud salida del campo");
}

std::int32_t clsDefinicionObjeto::lngContador(const std::string& p)
{
    return longColumna(p, "CONTADOR", "Contador");
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p)
{
    return longColumna(p, "CONTADOR_ALTERNATIVO", "Contador");
}

std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p)
{
    return textoColumna(p, "TIPO", "Tipo Memoria");
}

std::string clsDefinicionObjeto::strTipoDato(const std::string& p)
{
    return textoColumna(p, "TIPO_DATO", "Tipo Dato");
}

std::string clsDefinicionObjeto::strTipoExterno(const std::string& p)
{
    return textoColumna(p, "TIPO_EXT", "Tipo Externo");
}

std::string clsDefinicionObjeto::strTipoSalida(const std::string& p)
{
    return textoColumna(p, "TIPO_SAL", "Tipo Salida");
}

std::string clsDefinicionObjeto::strModalidad(const std::string& p)
{
    return textoColumna(p, "MODALIDAD", "Modalidad");
}

std::string clsDefinicionObjeto::strTag(const std::string& p)
{
    return textoColumna(p, "TAG", "Tag");
}

std::string clsDefinicionObjeto::strPropiedad(std::int16_t p_intNdx)
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("Propiedad",
              [&] { resultado = text::ucaseTrim(celda(exigir(Propiedades)->collection(p_intNdx), "CAMPO")); });
    return resultado;
}

bool clsDefinicionObjeto::booObligatorio(const std::string& p)
{
    return marcaColumna(p, "OBLIGATORIO", "S", "Obligatorio");
}

bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p)
{
    return marcaColumna(p, "ADMITE_NEG", "S", "Admite Negativo");
}

bool clsDefinicionObjeto::booSubPartida(const std::string& p)
{
    return marcaColumna(p, "SUBPARTIDA", "X", "SubPartida");
}

std::string clsDefinicionObjeto::strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma)
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("Descripcion", [&] {
        const char* columna = text::ucaseTrim(p_strIdioma) == "E" ? "DES_EUS" : "DES_CAS";
        resultado = celda(fila(p_strPropiedad), columna);
    });
    return resultado;
}

std::int32_t clsDefinicionObjeto::lngPartida(const std::string& p_strPropiedad)
{
    std::int32_t resultado = 0;
    ErrorTrap trap;
    trap.step("Partida", [&] {
        const std::string texto = text::trim(celda(fila(p_strPropiedad), "PARTIDA"));
        resultado = texto.empty() ? 0 : clng(Value(texto));
    });
    return resultado;
}

std::int16_t clsDefinicionObjeto::intDecimales(const std::string& p_strPropiedad)
{
    std::int16_t resultado = 0;
    ErrorTrap trap;
    trap.step("Decimales", [&] {
        const std::string texto = text::trim(celda(fila(p_strPropiedad), "DECIMALES"));
        resultado = texto.empty() ? 0 : cint(kovel::leadingNumber(texto));
    });
    return resultado;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const CollectionPtr& p_colLista)
{
    // Failures here are ignored without a word: the list keeps what was
    // added before the failure.
    try {
        exigir(p_colLista)->clear();
        for (int i = 1; i <= exigir(Propiedades)->count(); ++i)
            p_colLista->add(Value(celda(Propiedades->collection(i), "CAMPO")));
    } catch (...) {
    }
}

Value clsDefinicionObjeto::varValorDefecto(const std::string& p_strPropiedad)
{
    Value resultado = std::string();
    ErrorTrap trap;
    trap.step("Valor por defecto", [&] {
        const std::string texto = text::trim(celda(fila(p_strPropiedad), "VAL_DEF"));
        const std::string tipo = strTipoMemoria(p_strPropiedad);
        if (tipo == "CUR")
            resultado = texto.empty() ? kovel::Currency() : FCC::curBAS_MEM(texto, intDecimales(p_strPropiedad));
        else if (tipo == "LNG")
            resultado = longPorDefecto(texto);
        else if (tipo == "BOO")
            resultado = texto == "S";   // exact here, unlike creation
        else if (tipo == "STR")
            resultado = texto;
        else
            resultado = std::string();
    });
    return resultado;
}

bool clsDefinicionObjeto::booCrearObjeto(const CollectionPtr& p_Objeto)
{
    ErrorTrap trap;
    if (!trap.step("Crear Objeto", [&] { exigir(p_Objeto)->clear(); }))
        return false;
    const int total = Propiedades ? Propiedades->count() : 0;
    for (int i = 1; i <= total; ++i) {
        // A property that fails is left out and creation goes on.
        trap.step("Crear Objeto", [&] {
            const CollectionPtr row = Propiedades->collection(i);
            const std::string campo = celda(row, "CAMPO");
            const std::string texto = text::trim(celda(row, "VAL_DEF"));
            const std::string tipo = strTipoMemoria(campo);
            Value valor;
            if (tipo == "LNG")
                valor = longPorDefecto(texto);
            else if (tipo == "CUR")
                valor = texto.empty() ? kovel::Currency() : FCC::curBAS_MEM(texto, intDecimales(campo));
            else if (tipo == "BOO")
                valor = text::ucase(texto) == "S";
            else if (tipo == "STR")
                valor = texto;
            else {
                kovel::showInformation("Crear Objeto", "Propiedad de tipo desconocido '" + tipo + "'");
                return;
            }
            p_Objeto->add(valor, campo);
        });
    }
    return trap.ok();
}
