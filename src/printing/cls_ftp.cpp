// One FTP retrieval job and its fallback to an installed program's copy;
// see cls_ftp.h.
#include "printing/cls_ftp.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/f_ftp.h"
#include "printing/traza.h"

#include <cstdio>
#include <fstream>

namespace text = kovel::text;

void clsFTP::NuevaTransferencia()
{
    m_colArchivos.clear();
    m_comprimido.reset();
    m_colInforme.clear();
}

void clsFTP::AgregarArchivo(const std::string& p_strNombreArchivo, const std::string& p_strSubCarpetaFTP,
                            const std::string& p_strCarpetaDestino, bool p_booFicheroComprimido)
{
    try {
        Entrada e{p_strNombreArchivo, p_strSubCarpetaFTP, p_strCarpetaDestino};
        if (p_booFicheroComprimido)
            m_comprimido = std::make_unique<Entrada>(std::move(e));
        else
            m_colArchivos.push_back(std::move(e));
    } catch (const std::exception& ex) {
        kovel::showInformation("AgregarArchivo", ex.what());
    }
}

bool clsFTP::booRecuperarArchivos(bool /*p_booMostrarVentana: the window shows in every case*/,
                                  bool& p_booFTP_Realizado, const std::string& p_strCodigoProgramaLocal,
                                  kovel::CollectionPtr& p_colErrores)
{
    p_booFTP_Realizado = false;
    if (m_colArchivos.empty())
        return true;
    bool resultado = false;
    F_FTP ventana;
    try {
        ventana.strURL = strURL;
        ventana.strUsuario = strUsuario;
        ventana.strPassword = strPassword;
        ventana.intSegundosEspera = intSegundosEspera;
        ventana.lngTamanoMaximo = lngTamanoMaximo;
        ventana.Mostrar();
        for (const auto& e : m_colArchivos)
            ventana.AgregarArchivo(e.ARCHIVO, e.SC_FTP, e.CARPETA_DESTINO, false);
        if (m_comprimido)
            ventana.AgregarArchivo(m_comprimido->ARCHIVO, m_comprimido->SC_FTP, m_comprimido->CARPETA_DESTINO, true);
        if (ventana.booTransferirArchivos(false, p_booFTP_Realizado)) {
            resultado = true;
        } else {
            B_FUN_IMAGEN::LogAgregarErrores("FTP", ventana.colErrores(), p_colErrores);
            const std::string codigo = text::ucaseTrim(p_strCodigoProgramaLocal);
            if (m_comprimido && !codigo.empty())
                resultado = booLocalizarLibreriaEnProgramaAyuda(
                    codigo, ZEG_FIC::strComponerRuta(m_comprimido->CARPETA_DESTINO, m_comprimido->ARCHIVO), p_colErrores);
        }
    } catch (const std::exception& ex) {
        kovel::showInformation("booRecuperarArchivos", ex.what());
        resultado = false;
    }
    ventana.Descargar();
    return resultado;
}

bool clsFTP::booLocalizarLibreriaEnProgramaAyuda(const std::string& p_strCodigoProgramaLocal,
                                                 const std::string& p_strLibreria, kovel::CollectionPtr& p_colErrores)
{
    try {
        const std::string codigo = text::ucaseTrim(p_strCodigoProgramaLocal);
        const std::string libreria = text::trim(p_strLibreria);
        if (libreria.empty())
            return false;
        const std::string nombre = ZEG_FIC::strExtraerNombreFichero(libreria);
        const std::string ini = ZEG_FIC::strComponerRuta(ZEG_FIC::strDirectorioWindows(), "ZEV.INI");

        std::vector<std::string> candidatas;
        const std::string modulo = ZEG_FINI::strLeerINI(ini, "Módulos de impresión", codigo, "");
        if (!modulo.empty()) {
            const std::string carpeta = ZEG_FIC::strExtraerRuta(modulo, true);
            candidatas.push_back(carpeta);
            candidatas.push_back(ZEG_FIC::strExtraerRuta(carpeta, true));
        }
        const std::string ayuda = ZEG_FINI::strLeerINI(ini, "Programas de Ayuda", codigo, "");
        if (!ayuda.empty())
            candidatas.push_back(ZEG_FIC::strExtraerRuta(ayuda, true));

        for (const auto& c : candidatas) {
            const std::string carpetaZEL = ZEG_FIC::strComponerRuta(c, "ZEL");
            const std::string origen = ZEG_FIC::strComponerRuta(carpetaZEL, nombre);
            if (!ZEG_FIC::booEsCarpeta(carpetaZEL) || !ZEG_FIC::booExisteFichero(origen))
                continue;
            // The copy lands beside the library file and takes its place
            // only when whole.
            const std::string destino = kovel::paths::nativePath(libreria);
            const std::string carpetaDestino = kovel::paths::nativePath(ZEG_FIC::strExtraerRuta(libreria, true));
            const auto temporal = kovel::files::uniqueTempName(carpetaDestino.empty() ? "." : carpetaDestino, ".~FTP", ".TMP");
            if (!temporal)
                continue;
            bool copiado = ZEG_FIC::booCopiarFichero(origen, *temporal);
            if (copiado)
                copiado = std::rename(temporal->c_str(), destino.c_str()) == 0;
            if (!copiado)
                std::remove(temporal->c_str());
            if (copiado && ZEG_FIC::booExisteFichero(libreria))
                return true;
        }
    } catch (const std::exception& ex) {
        B_FUN_IMAGEN::LogAgregarError(ex.what(), "booLocalizarLibreriaEnProgramaAyuda", p_colErrores, true);
    }
    return false;
}

bool clsFTP::booRecuperarBibliotecaLocal(const std::string& p_strCodigoProgramaLocal, const std::string& p_strLibreria,
                                         kovel::CollectionPtr& p_colErrores)
{
    try {
        return booLocalizarLibreriaEnProgramaAyuda(p_strCodigoProgramaLocal, p_strLibreria, p_colErrores);
    } catch (const std::exception& ex) {
        B_FUN_IMAGEN::LogAgregarError(ex.what(), "booRecuperarBibliotecaLocal", p_colErrores, true);
        return false;
    }
}

void clsFTP::GuardarInformeErrores(const std::string& p_strFichero)
{
    const std::string fichero = text::trim(p_strFichero).empty()
                                    ? kovel::paths::dataFolder() + "/FTP_ERR.TXT"
                                    : kovel::paths::nativePath(text::trim(p_strFichero));
    // Whole under its name or the earlier report: a report cut in the
    // middle would read as one with fewer failures.
    std::string texto;
    for (const auto& linea : m_colInforme)
        texto += linea + "\r\n";
    std::string error;
    if (!kovel::files::writeFileAtomically(fichero, texto, 0600, &error))
        kovel::showInformation("Guardar Informe de Errores", "No se pudo escribir '" + fichero + "': " + error);
}
