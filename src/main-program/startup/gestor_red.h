// clsGestorRed: several running copies of the program sharing one work
// folder. Each copy registers as a user by holding a presence file
// "_Usuarios/Usuario_NNNN.TXT" for its whole life; locks on taxpayers are
// rows (OBJETO, VALOR, USUARIO) of table BLOQUEOS in the network database
// KOVELN09.MDB, the pair (OBJETO, VALOR) unique; whole-database work takes the
// network database exclusively, which succeeds only while no other copy has
// it open.
//
// Holding a presence file. Linux lets anybody delete an open file, so a
// deletion proves nothing about its holder. A copy holds an exclusive
// flock() on its presence file for its life; the kernel lets go of it when
// the process ends, however it ends. Registration takes the first number
// whose file it can lock and then checks that the path still names the file
// it locked (another copy may have removed a stale file in between).
// Liveness of a holder: try its lock. Refused: the holder runs. Taken: the
// holder is gone; its file is removed under that lock and its rows deleted.
//
// States: created (switch read) -> registered (presence file held) ->
// connected shared | connected exclusive (every switch first drops this
// copy's locks; an exclusive connection empties BLOQUEOS, since no other copy
// can be connected) -> released (rows and presence file gone).
// With [Configuracion Red] Habilitado = "NO" every operation succeeds and
// touches nothing but the users folder, which is still created.
//
// In a network installation's shared folder (booCarpetaCompartida) the users
// folder and the presence files take the group access of the folder that
// holds them, so that a copy run by another user account of that group
// registers beside the others and can clear a dead copy's file and rows;
// otherwise they are made as the umask has them.
#pragma once

#include <memory>
#include <string>

namespace kovel::db {
class Database;
}

class clsGestorRed {
public:
    // Reads the switch from the INI files of `p_strCarpetaINI` (the folder of
    // the program's INI files), in name order; the first whose Habilitado
    // is "SI" or "NO" decides.
    explicit clsGestorRed(const std::string& p_strCarpetaINI);
    ~clsGestorRed();
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    const std::string& strBD_RED() const { return m_bdRed; }
    void strBD_RED(const std::string& p_str) { m_bdRed = p_str; }
    const std::string& strUsuarioenLinea() const { return m_usuarioEnLinea; }
    void strUsuarioenLinea(const std::string& p_str) { m_usuarioEnLinea = p_str; }
    // Set before booInicializar.
    bool booCarpetaCompartida() const { return m_compartida; }
    void booCarpetaCompartida(bool p_boo) { m_compartida = p_boo; }
    bool booConectado() const;
    bool booActivo() const;

    bool booInicializar(std::string& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    bool booConectarAccesoExclusivo();
    bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor);
    void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor);

    // This copy's presence-file name (empty until registered).
    const std::string& strUsuario() const { return m_usuario; }

    // The first presence file in `p_strCarpetaUsuarios` other than
    // `p_strPropio` (this copy's own name, empty before it registers): a
    // copy that may be running, or one that crashed and left it. On a share
    // whose locks this machine does not see the lock of such a file cannot
    // tell the two apart, so there only its being there counts; with
    // `p_booEnMarcha` only a file whose lock is held counts (or one that
    // cannot be opened to be tried, as the liveness test counts it). Empty
    // when there is none.
    static std::string strOtroPuesto(const std::string& p_strCarpetaUsuarios, const std::string& p_strPropio,
                                     bool p_booEnMarcha = false);

    // Tests: what runs between letting go of the shared connection and
    // asking for the exclusive one (two copies asking at the same moment).
    static inline void (*prueba_trasSoltar)() = nullptr;

private:
    bool booConectar(bool p_booExclusivo);
    bool booOtraCopiaEnMarcha() const;
    void Desconectar();
    bool booUsuarioEnLinea(const std::string& p_strUsuario);
    bool booInsertar(const std::string& objeto, const std::string& valor, bool& duplicado);
    std::string strTitular(const std::string& objeto, const std::string& valor);
    void BorrarFilasDe(const std::string& usuario);
    std::string strRutaUsuario(const std::string& usuario) const;

    bool m_activa = true;
    bool m_compartida = false;
    std::string m_iniDecisivo;
    std::string m_carpetaUsuarios;
    bool m_carpetaRechazada = false;   // the INI's users folder, too long to be read whole
    std::string m_bdRed;
    std::string m_usuarioEnLinea;
    std::string m_usuario;
    int m_fd = -1;
    long m_errorApertura = 0;   // the engine's number of the last refused open
    std::shared_ptr<kovel::db::Database> m_base;
};
