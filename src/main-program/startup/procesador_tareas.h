// clsProcesadorTareas: pending file-system work written as lines of
// "PROG_TASKS.TXT" and carried out at the next start: deleting a file, an
// empty folder, a folder of plain files, or the installer's empty leftover
// folders "WZSE*.TMP" of the temporary folder (after asking). A line whose
// task is not done stays in the file for the next start; the file goes when
// every task is done.
//
// A line is "COMMAND|argument", both trimmed, the command in any case, in
// the system's ANSI code page. The file lies in the data folder, which other
// users may reach on a shared installation: it runs only when it belongs to
// this user and nobody else may write it, so nobody can have this program
// delete files on their behalf.
#pragma once

#include "platform/collection.h"

#include <string>

class clsProcesadorTareas {
public:
    // `p_strCarpeta`: the folder of the task file (the data folder when empty).
    explicit clsProcesadorTareas(std::string p_strCarpeta = std::string());

    void PA_ProcesarTareasPendientes();
    void ACTZEV_RegistrarBorradoCarpetaEjecucion(const std::string& p_strCarpetaPrograma);
    bool booOLC_WZSE(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_colLista);

private:
    bool booProcesarTarea(const std::string& p_strLinea);
    static std::string strCampoTarea(const kovel::CollectionPtr& p_colCampos, long p_lngPosicion);
    static bool booBorrarCarpetaVacia(const std::string& p_strCarpeta);
    static bool booBorrarArchivo(const std::string& p_strArchivo);
    static void QuitarAtributos(const std::string& p_strArchivo);
    static bool booBorrarCarpetaSimple(const std::string& p_strCarpeta);
    void ProcesarCarpetasWZSE();

    std::string m_carpeta;
};
