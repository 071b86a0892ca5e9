// The XML box records of printed pages (see registro_xml.h).
#include "printing/registro_xml.h"

#include "common/zeg_adicionales.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/procesador_impresion.h"
#include "printing/texto_xml.h"

#include <utility>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {
FabricaFicFC_XML& fabricaXML()
{
    static FabricaFicFC_XML f;
    return f;
}
} // namespace

FabricaFicFC_XML installFabricaFicFC_XML(FabricaFicFC_XML p_fabrica)
{
    return std::exchange(fabricaXML(), std::move(p_fabrica));
}

std::unique_ptr<clsFicFC_XML> nuevoFicFC_XML()
{
    return fabricaXML() ? fabricaXML()() : nullptr;
}

} // namespace impresion

namespace B_FUN_IMAGEN {

namespace {

const char* const kCRLF = "\r\n";

std::string sin(const std::string& p_str, const char* p_strQuitar)
{
    return text::replace(p_str, p_strQuitar, "");
}

// A property's value; a missing property is a failure.
const std::string& propiedad(const ListaPropiedades* p_col, const char* p_strNombre)
{
    const PropiedadItem* i = p_col ? p_col->buscar(p_strNombre) : nullptr;
    if (!i)
        throw kovel::RuntimeError(kovel::err::InvalidArgument, std::string("No se encontró la propiedad '") +
                                                                    p_strNombre + "'.");
    return i->VALOR;
}

std::string linea(const char* p_strEtiqueta, const std::string& p_strValor)
{
    return std::string("      <") + p_strEtiqueta + ">" + p_strValor + "</" + p_strEtiqueta + ">";
}

} // namespace

bool booConversionValorTipoXML(const std::string& p_strTipoPartida, const std::string& p_strValor,
                               std::string& p_strTipoValor, std::string& p_strValorXML)
{
    const char* titulo = "booConversionValorTipoXML";
    ErrorTrap trap;
    p_strTipoValor.clear();
    p_strValorXML.clear();
    std::string tipo;
    trap.step(titulo, [&] {
        tipo = text::ucaseTrim(p_strTipoPartida);
        const std::string valor = text::trim(p_strValor);
        const char* fallo = nullptr;
        if (tipo == "MR") {
            p_strTipoValor = "MAR";
            p_strValorXML = valor;
        } else if (tipo == "EP") {
            p_strTipoValor = "TXT";
            p_strValorXML = sin(valor, " ");
        } else if (tipo == "TX") {
            p_strTipoValor = "TXT";
            p_strValorXML = valor;
        } else if (tipo == "N0") {
            p_strTipoValor = "ENT";
            p_strValorXML = text::trim(sin(sin(valor, "."), ","));
        } else if (tipo == "IM") {
            p_strTipoValor = "IMP";
            p_strValorXML = sin(text::trim(text::replace(sin(valor, "."), ",", ".")), ".");
        } else if (tipo == "N3" || tipo == "PR") {
            p_strTipoValor = tipo == "N3" ? "DEC" : "PCT";
            p_strValorXML = text::trim(text::replace(sin(valor, "."), ",", "."));
        } else if (tipo == "FE") {
            p_strTipoValor = "FEC";
            if (valor.size() == 8)
                p_strValorXML = valor.substr(4, 4) + valor.substr(2, 2) + valor.substr(0, 2);
            else if (valor.size() == 10)
                p_strValorXML = valor.substr(6, 4) + valor.substr(3, 2) + valor.substr(0, 2);
            else if (valor.empty())
                p_strValorXML.clear();
            else {
                p_strValorXML = valor;
                fallo = "Error al generar partida XML: Valor incorrecto en partida tipo fecha.";
            }
        } else {
            fallo = "Error al generar partida XML: Tipo de partida desconocido.";
        }
        if (fallo) {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                               std::string(fallo) + kCRLF + kCRLF + "Valor: " + p_strValor + kCRLF + kCRLF +
                                   "Tipo:  " + tipo);
            trap.markFailed();
        }
    });
    return trap.ok();
}

bool booPaginaEsAnexo(ClsProcesadorImpresion* p_objPi, const ListaPropiedades* p_colPagina)
{
    if (!p_objPi || !p_colPagina)
        return false;
    const PropiedadItem* id = p_colPagina->buscar("IDENTIFICATIVO");
    return id && p_objPi->booEsPaginaAnexo(text::ucaseTrim(id->VALOR));
}

bool booGenerarRegistroXML(ClsProcesadorImpresion* p_objPi, const std::string& p_strTipoRegistro,
                           std::vector<std::string>& p_colLineas, const ListaPropiedades* p_colPagina,
                           const ListaPropiedades* p_colCampo, bool p_booCierre, impresion::clsFicFC_XML& p_objXML)
{
    const char* titulo = "booGenerarRegistroXML";
    ErrorTrap trap;
    const bool anexo = booPaginaEsAnexo(p_objPi, p_colPagina);

    if (p_strTipoRegistro == "PAG") {
        trap.step(titulo, [&] {
            if (anexo)
                return;
            p_colLineas.push_back(p_booCierre
                                      ? std::string("   </PAGINA>")
                                      : "   <PAGINA NUM='" + impresion::strEscaparXML(propiedad(p_colPagina, "ID_PAG_FTO_COMUN")) + "'>");
        });
        return trap.ok();
    }

    // One field.
    bool marca = false, agrupar = false, secuenciaCero = false;
    std::string listaId, tipoPartida, valorCampo;
    std::int32_t partida = 0;
    if (!trap.step(titulo, [&] {
            marca = text::ucaseTrim(propiedad(p_colCampo, "LISTA_MARCA")) == "S";
            listaId = text::ucaseTrim(propiedad(p_colCampo, "LISTA_ID"));
            partida = lngCoordenada(propiedad(p_colCampo, "PARTIDA_NUMERO"));
            tipoPartida = propiedad(p_colCampo, "PARTIDA_TIPO");
            valorCampo = propiedad(p_colCampo, "VALOR");
            const std::string indicadores = text::ucaseTrim(propiedad(p_colCampo, "LISTA_FTO_COMUN"));
            if (!listaId.empty()) {
                agrupar = indicadores.find("NO_AGRUPAR") == std::string::npos;
                secuenciaCero = indicadores.find("PONER_SECUENCIA_CERO") != std::string::npos;
                if (indicadores.find("TFI") != std::string::npos)
                    listaId = "TFI";
            }
        }))
        return false;
    if (listaId.empty() && partida < 1)
        return true;   // a field without box: nothing to transmit

    std::string tipoValor, valor;
    if (!booConversionValorTipoXML(tipoPartida, valorCampo, tipoValor, valor))
        // The page fails; an empty box is not handed to the list registry,
        // where it would outlive the failed page.
        return false;

    impresion::BloquePartidaXML bloque;
    bool transmitir = true;
    trap.step(titulo, [&] {
        const std::int32_t secuencia = secuenciaCero ? 0 : lngCoordenada(propiedad(p_colCampo, "PARTIDA_SECUENCIA"));
        std::int32_t partidaComun = partida, secuenciaComun = secuencia;
        std::string tipoComun, valorSustituto;
        p_objXML.objGeneradorFtoComun().ConversionNorvela_Comun(partida, secuencia, partidaComun, secuenciaComun,
                                                                 tipoComun, valorSustituto);
        if (!tipoComun.empty()) {
            tipoValor = tipoComun;
            if (tipoComun == "ENT" && !ZEG_STR::booTodoDigitos(valor).toBool().value_or(false))
                valor = valorSustituto;
        }
        if (partidaComun < 0) {
            transmitir = false;
            return;
        }
        bloque.lineas = {
            {"", "   <PARTIDA>"},
            {"CODIGO", linea("CODIGO", std::to_string(partidaComun))},
            {"SECUENCIA", linea("SECUENCIA", std::to_string(secuenciaComun))},
            {"VALOR", linea("VALOR", impresion::strEscaparXML(valor))},
            {"TIPO", linea("TIPO", impresion::strEscaparXML(tipoValor))},
            {"PX", linea("PX", impresion::strEscaparXML(propiedad(p_colCampo, "PX")))},
            {"PY", linea("PY", impresion::strEscaparXML(propiedad(p_colCampo, "PY")))},
            {"", "   </PARTIDA>"},
        };
    });
    if (!trap.ok() || !transmitir)
        return trap.ok();

    trap.step(titulo, [&] {
        if (marca && agrupar) {
            auto& listas = p_objXML.objInfoListasXML();
            if (!listas.booListaRegistrada(listaId))
                p_colLineas.push_back(">>>LIST-BOOKMARK<<<" + listaId);
            // A box the registry refuses would be missing from the file.
            if (!listas.booAgregarDatosLista(listaId, bloque))
                throw kovel::RuntimeError(0, "No se pudo agregar la partida a la lista '" + listaId + "'.");
        } else if (!agrupar && !anexo) {
            for (const auto& l : bloque.lineas)
                p_colLineas.push_back(l.second);
        }
    });
    return trap.ok();
}

} // namespace B_FUN_IMAGEN
