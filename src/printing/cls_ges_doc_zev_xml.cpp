// The XML form of document files (extension ZEX): its decoded text is read
// line by line. A line that opens a section ("<R0...", "<IMPRESOS...") sets
// the section; inside IMPRESOS a "<REG" line starts a new document and a
// "<SUBREG" line gives it one page-record line, the text between the line's
// first ">" and the last "<" after it, taken as it stands (no entity is
// decoded). Every other line is passed over; "</IMPRESOS>" closes nothing.
#include "printing/cls_ges_doc_zev.h"

#include "common/zeg_fic.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "printing/cls_doc_zev.h"
#include "printing/fichero_texto.h"
#include "printing/traza.h"

namespace text = kovel::text;

std::string clsGesDocZEV::strTipoSeccionPrincipal(const std::string& p_strLinea) const
{
    try {
        const std::string linea = text::ucaseTrim(p_strLinea);
        for (const auto& seccion : colSecciones)
            if (linea.rfind("<" + seccion, 0) == 0)
                return seccion;
    } catch (const std::exception& e) {
        kovel::showInformation("strTipoSeccionPrincipal", e.what());
    }
    return std::string();
}

void clsGesDocZEV::DescomponerCampoHTML(const std::string& p_strLinea, std::string& p_strValor)
{
    p_strValor.clear();
    try {
        const std::size_t mayor = p_strLinea.find('>');
        const std::string resto = mayor == std::string::npos ? p_strLinea : p_strLinea.substr(mayor + 1);
        const std::size_t menor = resto.rfind('<');
        if (menor != std::string::npos)
            p_strValor = resto.substr(0, menor);
    } catch (const std::exception& e) {
        p_strValor.clear();
        kovel::showInformation("DescomponerCampoHTML", e.what());
    }
}

bool clsGesDocZEV::booCargarDeFicheroXML(const std::string& p_strFichero, Documentos& p_colDocumentos,
                                         kovel::CollectionPtr& p_colErrores)
{
    static const char* titulo = "booCargarDeFicheroXML";
    if (!ZEG_FIC::booExisteFichero(p_strFichero)) {
        kovel::showInformation("", "No se encuentra el archivo '" + p_strFichero + "'.");
        return false;
    }
    bool bien = true;
    impresion::FicheroTexto fichero;
    try {
        fichero.abrir(p_strFichero, impresion::FicheroTexto::Modo::Lectura);
        std::string seccion, linea;
        while (fichero.leerLinea(linea)) {
            const std::string nueva = strTipoSeccionPrincipal(linea);
            if (!nueva.empty()) {
                seccion = nueva;
                continue;
            }
            if (seccion != "IMPRESOS")
                continue;
            const std::string inicio = text::ucaseTrim(linea);
            if (inicio.rfind("<REG", 0) == 0) {
                p_colDocumentos.push_back(std::make_shared<clsDocZEV>());
            } else if (inicio.rfind("<SUBREG", 0) == 0 && !p_colDocumentos.empty()) {
                std::string valor;
                DescomponerCampoHTML(linea, valor);
                // A line that is no page record is refused without a word.
                p_colDocumentos.back()->booAgregarRegistroImpresion(valor);
            }
        }
    } catch (const std::exception& e) {
        kovel::showInformation(titulo, e.what());
        bien = false;
    }
    try {
        fichero.cerrar();
    } catch (...) {
    }
    if (bien)
        for (const auto& doc : p_colDocumentos)
            if (!booLocalizarPreimpresos(*doc, objFTP, p_colErrores))
                bien = false;
    return bien;
}
