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
// flock() on its presence file for its life, and beside it an exclusive
// open-file-description lock (a byte-range lock, the kind the engine's own
// locks are, which no other descriptor's close lets go of); the kernel
// lets go of both when the process ends, however it ends. Shares pass the
// two kinds on apart, so the second tells another machine whether the
// engine's locks of this one reach it. But on an office share mounted without
// working locks another workstation's lock is never seen, so a lock alone
// never makes a file ours: each run also keeps on this machine an entry,
// locked for its life, naming the presence file it holds
// (registro_puestos.h). Registration takes, from number 1 on, a name no
// file holds yet, by an exclusive create of a new file, and takes an
// existing file only when it is the very file that an ended run of this
// machine held; a copy removes only its own file when it ends. Liveness of
// a holder: its file missing, the holder is gone; a file that is this
// machine's ended run's is removed (under both locks) and the holder is
// gone; any other is taken as a live holder's, held or not.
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
#include <sys/types.h>
#include <vector>

namespace kovel::db {
class Database;
}
namespace registro_puestos {
class Entrada;
}

class clsGestorRed {
public:
    // Reads the switch from the INI files of `p_strCarpetaINI` (the folder of
    // the program's INI files), in name order; the first whose Habilitado
    // is "SI" or "NO" decides. `p_colNombres`, when given, are the names a
    // listing of that folder just read (the start's sweep of it): the
    // folder is then not listed again, only those INI names asked about.
    explicit clsGestorRed(const std::string& p_strCarpetaINI, const std::vector<std::string>* p_colNombres = nullptr);
    // Whether a name is one of an INI file, as the switch is looked for.
    static bool booNombreINI(const std::string& p_strNombre);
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
    // Whether the locks database's connection still reaches the file at its
    // name (false after its disk went, also once the disk is back).
    bool booAlcanzaSuBD() const;
    bool booActivo() const;

    bool booInicializar(std::string& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    bool booConectarAccesoExclusivo();
    bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor);
    void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor);

    // This copy's presence-file name (empty until registered).
    const std::string& strUsuario() const { return m_usuario; }

    // The first presence file in `p_strCarpetaUsuarios` other than
    // `p_strPropio` (this copy's own name, empty before it registers) that
    // may be another workstation's in the middle of a change. A file that
    // a run of this machine holds or held (registro_puestos.h) does not
    // count: on this machine locks are seen, so the engine itself tells
    // such a writer's journal from a dead one's. Nor does a file whose
    // byte-range lock this machine sees held: its holder's engine locks,
    // byte-range locks too, are then seen here as well. Any other file
    // counts, held or not: on a share whose locks this machine does not
    // see a free lock proves nothing, and a flock seen held says the holder
    // runs but not that the engine's own test would see its change (shares
    // pass on the two kinds of lock apart). A file whose flock is seen held
    // is named before a free one, and `p_booSostenido` (when given) says
    // so. With `p_booEnMarcha` only a file whose lock is held counts (or
    // one that cannot be opened to be tried, as the liveness test counts
    // it). Empty when there is none.
    static std::string strOtroPuesto(const std::string& p_strCarpetaUsuarios, const std::string& p_strPropio,
                                     bool p_booEnMarcha = false, bool* p_booSostenido = nullptr);

    // Removes another workstation's presence file `p_strRuta` only while no
    // lock holds it: it is taken under both its locks, still the file at
    // that name, before it goes. Gone already counts as removed.
    enum class Retirada { Quitada, Sostenida, Fallida };
    static Retirada QuitarPresenciaLibre(const std::string& p_strRuta, std::string& p_strError);

    // Tests: what runs between letting go of the shared connection and
    // asking for the exclusive one (two copies asking at the same moment).
    static inline void (*prueba_trasSoltar)() = nullptr;

private:
    bool booRegistrarComo(const std::string& p_strNombre, mode_t p_modo);
    bool esPropioTrasMontarDeNuevo(const std::string& p_strRuta) const;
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
    std::unique_ptr<registro_puestos::Entrada> m_entrada;   // this run's, naming m_usuario
    std::string m_errorRegistro;   // why this machine's entry could not be written, told once
    long m_errorApertura = 0;   // the engine's number of the last refused open
    std::shared_ptr<kovel::db::Database> m_base;
};
