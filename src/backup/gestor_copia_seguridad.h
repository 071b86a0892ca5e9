// clsGestorCopiaSeguridad: one backup file made of the registered files of
// the work folder, and its restore.
//
// Save: the user names the file (F_GUARDAR), each registered file is
// compressed into a block, and the index and the blocks are written to a new
// file beside the chosen one; that new file is read back and every block
// expanded and compared with its source, and only then renamed over the
// chosen name. A save that fails or is killed half-way leaves the backup it
// would have replaced whole; a new file that fails its check stays beside it
// for the user to look at.
//
// Restore: the user picks a file (F_ELEGIR); its index is read and checked
// (key, lines, sizes, blocks inside the file, plain relative names) before
// anything is expanded; the blocks are expanded into the folder _TMPCS of
// the work folder (a real folder, emptied first, removed at the end), each
// expansion stopped past a limit; a one-file backup is shown to the user
// (the contents report) before it goes on. The expanded database must carry
// no view, trigger or virtual table of its own, name its design version in
// a plain T_VERSION and, when it is of the work database's design version
// (and so goes in whole), have the program's own design (strBDPlantilla)
// object by object, and nothing more: these are checked from its catalogue
// before the report (with the tables and columns the report reads,
// whatever the version) and again before the work folder changes, where it
// must then also pass the engine's integrity check. Then the work folder changes only by one rename (the
// converter's transfer, or the swap of booReemplazarBD). Every other
// outcome leaves the work database as it was. Numbered copies of what an
// expansion would overwrite go to the folder _bak of the work folder and
// are never removed. They are private to the user (the folder 0700, the
// copies 0600), unless the work folder is the network folder that the
// office's user accounts share (booCarpetaCompartida): then they take that
// folder's group access, as the databases in it do.
//
// Paths keep their case; names of the index are found in the work folder
// without regard to case, as they were on the system that wrote them.
#pragma once

#include "backup/indice_copia.h"
#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClsConversionBD;

class clsGestorCopiaSeguridad {
public:
    clsGestorCopiaSeguridad();

    std::string strClave;
    std::string strCarpetaTrabajo;
    bool booCarpetaCompartida = false;
    std::string strCarpetaSeleccionArchivos;
    std::shared_ptr<ClsConversionBD> objConversorBD;
    std::string strModelo;
    std::int16_t intEjercicio = 0;
    std::string strIdioma = "C";
    std::string strBDLectura;
    // The empty work database the program ships: the design a backup of the
    // work database's version must have to go in whole.
    std::string strBDPlantilla;
    std::string strFIni;
    kovel::CollectionPtr colConsultas;
    std::string strFicheroBAK;
    std::string strEjercicio;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;

    // Registers one file of the work folder; no check, a file registered
    // twice is saved twice.
    bool booAgregarFichero(const std::string& p_strSubRuta, const std::string& p_strArchivo);
    // True when no failure occurred, also when the user cancelled
    // (p_booCancelado). p_strFichero: the backup written; empty when it could
    // not be written; the new file beside it when that failed its check.
    bool booSalvar(std::string& p_strFichero, bool& p_booCancelado);
    // True when no failure occurred, also when the user cancelled or refused
    // the backup's contents (p_booCancelado).
    bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);

    // The registered files, in order ("SUBRUTINA", "NOMBRE").
    const kovel::CollectionPtr& colFicheros() const { return m_colFicheros; }
    // The entries of the last backup written or read.
    const std::vector<kovel::backup::EntradaCopia>& colCabeceras() const { return m_colCabeceras; }

    // The name of the folder the restore expands into (in the office's
    // shared folder, after the account's name), and of its numbered copies,
    // inside the work folder.
    static constexpr const char* kCarpetaTemporal = "_TMPCS";
    static constexpr const char* kCarpetaCopias = "_bak";
    // The default limit of one expansion, and where a setting changes it
    // (ZEV.INI, section "COPIA SEGURIDAD", key "LimiteBytes").
    static constexpr long long kLimiteExpansion = 1024LL * 1024 * 1024;

private:
    // Save.
    std::string strNombreCopiaDefecto() const;
    // Into the open temporary `p_fd` (named `p_strFichero`).
    bool booCrearFichero(const std::string& p_strDatos, const std::string& p_strFichero, int p_fd);
    bool booComprobarCopia(const std::string& p_strFichero);
    bool booComprobarArchivo(const std::string& p_strBloque, const std::string& p_strFuente);
    // Read and split.
    bool booRecuperarCabeceras(const std::string& p_strFichero);
    bool booRecomponerFicheros(const std::string& p_strFichero, bool p_booComprobar, bool& p_booCancelado,
                               const std::string& p_strCarpeta, std::string& p_strExpandido);
    // Restore.
    bool booPasoBloque(const std::string& p_strCopia, const std::string& p_strBloque, const std::string& p_strDestino,
                       bool& p_booCancelado);
    bool booDescomprimirFichero(const std::string& p_strDestino, const std::string& p_strBloque);
    bool booAceptarContenido(const std::string& p_strCopia, const std::string& p_strBloque);
    bool booBaseIntegra(const std::string& p_strBD);
    long long lngLimiteExpansion() const;

    kovel::CollectionPtr m_colFicheros;
    std::vector<kovel::backup::EntradaCopia> m_colCabeceras;
    kovel::backup::IndiceLeido m_indice;
    std::string m_strCopiaEnCurso; // the backup being restored (A)
};
