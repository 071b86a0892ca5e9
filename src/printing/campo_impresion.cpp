// clsCampoImpresion (see campo_impresion.h).
#include "printing/campo_impresion.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/b_impresion.h"
#include "printing/definiciones_impresion.h"
#include "printing/lista_impresion.h"
#include "printing/procesador_impresion.h"

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using namespace impresion_detalle;

namespace impresion_detalle {

std::string tipoNormalizado(const std::string& p_strTipo)
{
    const std::string t = text::ucase(text::trim(p_strTipo));
    if (t == "T" || t == "TXT")
        return "TXT";
    if (t == "N" || t == "%" || t == "Q" || t == "NUM")
        return "NUM";
    if (t == "I" || t == "$" || t == "IMP")
        return "IMP";
    if (t == "B" || t == "BMP")
        return "BMP";
    return "";
}

bool booValorMarcado(const std::string& p_strValor)
{
    if (p_strValor.empty() || text::len(p_strValor) < 7)
        return false;
    if (p_strValor.compare(0, 2, "($") != 0 || p_strValor.compare(p_strValor.size() - 2, 2, "$)") != 0)
        return false;
    bool cifras = false;
    for (std::size_t i = 2; i + 2 < p_strValor.size(); ++i) {
        const char c = p_strValor[i];
        if (c == '$')
            return cifras;
        if (c < '0' || c > '9')
            return false;
        cifras = true;
    }
    return false;
}

} // namespace impresion_detalle

namespace {

// The width as the alignment procedures take it; a width they cannot take
// fails the fitting.
std::int16_t anchura(std::int32_t p_lngLongitud)
{
    if (p_lngLongitud < 0 || p_lngLongitud > 32767)
        throw RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int16_t>(p_lngLongitud);
}

bool esCifra(const std::string& p_strTipo)
{
    return p_strTipo == "NUM" || p_strTipo == "IMP";
}

// A number cut to its width would print another figure on a filed form:
// it is printed whole, and the user is told.
void avisarNoCabe(const char* p_strTitulo, std::int32_t p_lngContador, const std::string& p_strValor,
                  std::int32_t p_lngLongitud)
{
    kovel::showInformation(p_strTitulo, "El valor no cabe en la casilla y se imprime completo.\r\nContador: " +
                                            decimal(p_lngContador) + "\r\nValor: '" + p_strValor +
                                            "'\r\nLongitud: " + decimal(p_lngLongitud));
}

} // namespace

std::string clsCampoImpresion::strClave() const
{
    return "K_" + decimal(lngContador);
}

bool clsCampoImpresion::AsignarPropiedades(const CollectionPtr& p_colFila, bool p_booSilencioso)
{
    if (!p_colFila)
        return false;
    ErrorTrap trap = p_booSilencioso ? ErrorTrap::silent() : ErrorTrap();
    const char* titulo = "Asignar Propiedades";
    bool tipoIncorrecto = false;
    trap.step(titulo, [&] {
        lngPx = numero(p_colFila, "PX");
        lngPy = numero(p_colFila, "PY");
        lngLongitud = numero(p_colFila, "NUM");
        lngContador = numero(p_colFila, "CONTADORPARTIDA");
    });
    trap.step(titulo, [&] {
        strTag = codigo(p_colFila, "TAG");
        strVital = codigo(p_colFila, "VITAL");
    });
    trap.step(titulo, [&] {
        lngPartida_Numero = numero(p_colFila, "PARTIDA_NUMERO");
        strPartida_Tipo = codigo(p_colFila, "PARTIDA_TIPO");
    });
    trap.step(titulo, [&] {
        const std::string a = codigo(p_colFila, "ALINEACION");
        strAlineacion = (a == "I" || a == "D" || a == "C") ? a : "I";
    });
    trap.step(titulo, [&] { booTabla = marca(codigo(p_colFila, "TABLA")); });
    trap.step(titulo, [&] {
        const std::string leido = codigo(p_colFila, "TIPO");
        strTipo = tipoNormalizado(leido);
        if (strTipo.empty()) {
            strTipo = "TXT";
            tipoIncorrecto = true;
            kovel::showPlain("", "Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto '" +
                                     leido + "'.");
        }
    });
    strObjeto.clear();
    strPropiedad.clear();
    strDescripcion.clear();
    trap.step(titulo, [&] {
        strLST_ID = codigo(p_colFila, "LST_ID");
        strLST_Tipo = codigo(p_colFila, "LST_TIPO");
        strLST_FtoComun = codigo(p_colFila, "LST_FTO_COMUN");
    });
    if (tipoIncorrecto)
        return false;
    return p_booSilencioso || trap.ok();
}

std::string clsCampoImpresion::strAjustarValorImpresion(const std::string& p_strValor, ClsProcesadorImpresion* p_objPi,
                                                        bool p_booAvisar)
{
    std::string resultado = p_strValor;
    ErrorTrap trap;
    trap.step("strAjustarValorImpresion", [&] {
        if (strTipo == "BMP")
            return;
        if (booValorMarcado(p_strValor)) {
            resultado = text::ucase(text::trim(p_strValor));
            return;
        }
        const long largo = text::len(p_strValor);
        if (largo > lngLongitud && p_objPi && p_objPi->booModoGeneracionFicXML())
            return;
        const std::int16_t ancho = anchura(lngLongitud);
        if (largo > ancho && esCifra(strTipo)) {
            if (p_booAvisar)
                avisarNoCabe("strAjustarValorImpresion", lngContador, p_strValor, lngLongitud);
            return;
        }
        const std::string alineacion = text::ucase(text::trim(strAlineacion));
        if (alineacion == "D")
            resultado = B_Impresion::strAlinearDerecha(p_strValor, ancho);
        else if (alineacion == "C")
            resultado = B_Impresion::strAlinearCentro(p_strValor, ancho);
        else
            resultado = B_Impresion::strAlinearIzquierda(p_strValor, ancho);
    });
    return trap.ok() ? resultado : p_strValor;
}

std::string clsCampoImpresion::strValor(const CollectionPtr& p_Datos, ClsProcesadorImpresion* p_objPi,
                                        bool p_booAvisar)
{
    std::string resultado;
    ErrorTrap trap;
    try {
        if (!p_Datos)
            throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        const std::string valor = p_Datos->item(strClave()).toText();
        resultado = strAjustarValorImpresion(valor, p_objPi, p_booAvisar);
    } catch (const std::exception& e) {
        trap.fail("Valor Campo", 0, std::string(e.what()) + " Contador '" + decimal(lngContador) + "'");
        resultado.clear();
    }
    return resultado;
}

void clsCampoImpresion::ImprimirEnCoordenadas(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto,
                                              std::int32_t p_lngX, std::int32_t p_lngY,
                                              std::int32_t p_lngNumElemento)
{
    if (text::trim(p_strTexto).empty())
        return;
    auto trap = ErrorTrap::silent();
    trap.step("ImprimirEnCoordenadas", [&] {
        switch (p_objPi.lngModoImpresion()) {
        case 1:
            if (auto* generador = p_objPi.frmProcesadorDOC())
                generador->booImprimirValor(p_lngX, p_lngY, p_strTexto, strTipo, decimal(lngContador),
                                            p_lngNumElemento, false, lngPartida_Numero, strPartida_Tipo,
                                            booTabla ? "S" : "", strLST_ID, strLST_Tipo, strLST_FtoComun, true);
            break;
        case 2:
            B_PRINTER::Impresora_ImprimirValor(p_objPi, p_lngX, p_lngY, strTipo, p_strTexto);
            break;
        default:
            break;
        }
    });
}

void clsCampoImpresion::ImprimirEnPosicion(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto)
{
    ImprimirEnCoordenadas(p_objPi, p_strTexto, lngPx, lngPy, 0);
}

void clsCampoImpresion::ImprimirEnFila(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto,
                                       std::int32_t p_lngFila)
{
    ImprimirEnCoordenadas(p_objPi, p_strTexto, lngPx, lngPy + (p_lngFila - 1) * lngSalto, p_lngFila);
}

void clsCampoImpresion::ImprimirCampo(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos)
{
    try {
        ImprimirEnPosicion(p_objPi, strValor(p_Datos, &p_objPi));
    } catch (const std::exception& e) {
        ErrorTrap().fail("Imprimir Campo", 0, std::string(e.what()) + " Contador '" + decimal(lngContador) + "'");
    }
}

void clsCampoImpresion::ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos,
                                             std::int32_t p_lngFila, std::int32_t p_lngSalto)
{
    try {
        lngSalto = p_lngSalto;
        ImprimirEnFila(p_objPi, strValor(p_Datos, &p_objPi), p_lngFila);
    } catch (const std::exception& e) {
        ErrorTrap().fail("Imprimir Campo", 0, std::string(e.what()) + " Contador '" + decimal(lngContador) + "'");
    }
}

void clsCampoImpresion::ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi, const clsListaImpresion& p_objLista,
                                                    std::int32_t p_lngNumSubLista, std::int32_t p_lngNumElemento,
                                                    const std::string& p_strValor,
                                                    bool p_booRecuperarValorColeccion, const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = "ImprimirCampoListaImpresion";
    std::string valor;
    trap.step(titulo, [&] {
        valor = p_booRecuperarValorColeccion ? strValor(p_colDatos, &p_objPi)
                                             : strAjustarValorImpresion(p_strValor, &p_objPi);
    });
    std::int32_t x = lngPx;
    std::int32_t y = lngPy;
    trap.step(titulo, [&] {
        if (strLST_Tipo == "TOTAL") {
            y = lngPy + p_lngNumSubLista * p_objLista.lngSublista_Salto;
        } else {
            x = lngPx + (p_lngNumElemento - 1) * p_objLista.lngIncrementoX();
            y = lngPy + (p_lngNumElemento - 1) * p_objLista.lngIncrementoY() +
                p_lngNumSubLista * p_objLista.lngSublista_Salto;
        }
    });
    trap.step(titulo, [&] { ImprimirEnCoordenadas(p_objPi, valor, x, y, p_lngNumElemento); });
}

void clsCampoImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos)
{
    ErrorTrap trap;
    trap.step("Imprimir Anexo", [&] {
        if (!p_Datos)
            throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        auto fila = kovel::Collection::create();
        fila->add(p_Datos->item("K_PX"), "PX");
        fila->add(p_Datos->item("K_PY"), "PY");
        fila->add(p_Datos->item("K_ALIN"), "ALINEACION");
        fila->add(p_Datos->item("K_LON"), "NUM");
        fila->add(p_Datos->item("K_TIP"), "TIPO");
        fila->add(kovel::Value("S"), "VITAL");
        fila->add(kovel::Value("N"), "TABLA");
        fila->add(kovel::Value("0"), "CONTADORPARTIDA");
        fila->add(kovel::Value(""), "TAG");
        if (!AsignarPropiedades(fila, true))
            return;
        std::string valor = p_Datos->item("K_VALOR").toText();
        if (strTipo != "BMP") {
            const std::int16_t ancho = anchura(lngLongitud);
            if (esCifra(strTipo) && text::len(valor) > ancho)
                avisarNoCabe("Imprimir Anexo", lngContador, valor, lngLongitud);
            else
                valor = B_Impresion::Alinear(strAlineacion, valor, ancho);
        }
        ImprimirEnPosicion(p_objPi, valor);
    });
}

void clsCampoImpresion::ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi)
{
    ImprimirEnPosicion(p_objPi, StrDatoPrueba());
}

std::string clsCampoImpresion::StrDatoPrueba() const
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("Valor Prueba", [&] {
        const std::string c = decimal(lngContador);
        const long n = static_cast<long>(c.size());
        if (lngLongitud < 0)
            throw RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
        if (n == lngLongitud)
            resultado = c;
        else if (n > lngLongitud)
            resultado = std::string(static_cast<std::size_t>(lngLongitud), 'X');
        else
            resultado = c + std::string(static_cast<std::size_t>(lngLongitud - n), 'X');
    });
    return resultado;
}

std::string clsCampoImpresion::strPropiedadesGrid() const
{
    return strDescripcion + "\t" + decimal(lngPx) + "\t" + decimal(lngPy) + "\t" + decimal(lngContador) + "\t" +
           (booVital() ? "S" : "N");
}
