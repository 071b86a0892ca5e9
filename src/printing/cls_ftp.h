// clsFTP: one FTP retrieval job: plain files to fetch from a server into
// local folders, plus at most one compressed package that replaces the whole
// list when anything is missing. The transfer runs through F_FTP; when it
// fails, the package can be copied from the library folder ("ZEL") of an
// installed program of the family, found through the shared "ZEV.INI".
//
// The user name and password come from the job's owner and are used only to
// log in: no error line, trace line or report repeats them.
#pragma once

#include "external/sesion_ftp.h"
#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class F_FTP;

class clsFTP {
public:
    std::string strURL;
    std::string strUsuario;
    std::string strPassword;
    // The limit of one FTP operation, in seconds, handed to the window.
    std::int32_t intSegundosEspera = 30;
    // The largest file a download takes, handed to the window (1 GiB).
    std::int64_t lngTamanoMaximo = kovel::externo::SesionFTP::kTamanoMaximoDescarga;

    void NuevaTransferencia();
    void AgregarArchivo(const std::string& p_strNombreArchivo, const std::string& p_strSubCarpetaFTP,
                        const std::string& p_strCarpetaDestino, bool p_booFicheroComprimido);
    bool booRecuperarArchivos(bool p_booMostrarVentana, bool& p_booFTP_Realizado,
                              const std::string& p_strCodigoProgramaLocal, kovel::CollectionPtr& p_colErrores);
    std::int32_t lngNumArchivos() const { return static_cast<std::int32_t>(m_colArchivos.size()); }
    // Writes the error report, one entry a line, private to the user;
    // "" means "FTP_ERR.TXT" in the data folder.
    void GuardarInformeErrores(const std::string& p_strFichero);
    bool booLocalizarLibreriaEnProgramaAyuda(const std::string& p_strCodigoProgramaLocal,
                                             const std::string& p_strLibreria, kovel::CollectionPtr& p_colErrores);

private:
    struct Entrada {
        std::string ARCHIVO, SC_FTP, CARPETA_DESTINO;
    };
    bool booRecuperarBibliotecaLocal(const std::string& p_strCodigoProgramaLocal, const std::string& p_strLibreria,
                                     kovel::CollectionPtr& p_colErrores);

    std::vector<Entrada> m_colArchivos;
    std::unique_ptr<Entrada> m_comprimido;
    std::vector<std::string> m_colInforme;
};
