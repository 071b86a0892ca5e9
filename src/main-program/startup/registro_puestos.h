// What this machine keeps of its own runs on a users folder, so that a
// workstation knows its own presence file.
//
// A presence file stays empty and its lock cannot be trusted across
// machines (an office share mounted without working locks shows every lock
// of another workstation as free). So each run also keeps, on this machine,
// an entry of its own: a small file in a machine-local folder, named after
// a key made of the machine's identity and the users folder, and after the
// presence file's name; the run holds an exclusive lock on it for its whole
// life, and the kernel lets go of that lock when the process ends, however
// it ends (here the lock is on a local disk: it is always seen). The entry
// says which presence file the run holds, and which file that was (its
// inode number and its time, taken when the run made or took it): a run
// has ended when its entry's lock is free, and a presence file is this
// machine's own only when an entry of this machine names it and it is
// still the very file the entry recorded.
//
// An entry is made whole on the disk before the run relies on it: its text
// is flushed, and so is the folder that holds its name (else a power cut
// can lose the entry, and the next start takes the run's own presence file
// for another workstation's). An entry that cannot be made or written (a
// full or read-only disk) is told to the caller, for the start to say once.
//
// The machine is named by its identity and its host name together
// (kovel::machine::name()), so that machines cloned with one machine id and
// one record each keep entries of their own where their host names differ.
//
// The folder is KOVEL_RUNS_DIR when set (the tests), else
// /var/tmp/kovel-<uid>: on this machine's own disk (never the shared
// folder, never a home folder that may itself be on the network), and kept
// across a reboot, since a machine that died with the program open must
// find its entry at its next start. It is used only while it is a real
// folder of the user's own that no other account can reach, as the
// working folder is judged: another account able to write there could
// plant an entry naming a live workstation's file as ours.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace registro_puestos {

// The machine-local folder, made when missing; empty when it is not the
// user's own private folder (its path in `error` when given) or cannot be
// made (then also the system's reason in `razon`, when given).
std::string strCarpeta(std::string* error = nullptr, std::string* razon = nullptr);

// Which file a presence file was when its run made or took it.
struct Identidad {
    dev_t dispositivo = 0;
    ino_t inodo = 0;
    long long segundos = 0;
    long nanosegundos = 0;
    // False on a file system that numbers its files anew at each mount
    // (FUSE ones such as sshfs, SMB shares without server inode numbers):
    // there an inode says nothing of which file it is once mounted again.
    bool inodoEstable = true;
};
// True when `presente` is the file `anotada` recorded. A presence file is
// never written, so its time is the time it was made; its inode tells it
// apart on the same mount, but a disk or share mounted again (a removable
// FUSE disk plugged back, a machine started again) gives every file another
// device and inode, and there the time alone tells. So does a file system
// that renumbers its inodes at each mount while keeping its device number
// (sshfs). Limit: there a presence file made anew in the very time step of
// the one recorded passes for it, and sshfs carries whole seconds only.
bool booMismaIdentidad(const Identidad& anotada, const Identidad& presente);
// The identity of the file at `ruta` (not followed when a link).
bool booIdentidadDe(const std::string& ruta, Identidad& id);
// The identity of the open file `fd`; false when it cannot be read.
bool booIdentidad(int fd, Identidad& id);

// A run's entry for one presence file of one users folder.
class Entrada {
public:
    Entrada() = default;
    ~Entrada();   // the lock is let go; the entry stays
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    // Takes the entry for the presence file `nombre` of `usuarios` (its
    // lock, without waiting). False when a live run of this machine holds
    // it (ocupada()) or when there is no usable machine-local folder.
    bool booTomar(const std::string& usuarios, const std::string& nombre);
    bool ocupada() const { return m_ocupada; }
    // What the entry held says, once taken: the identity of the presence
    // file its earlier run (now ended) held; false when it names none.
    bool booAnterior(Identidad& id) const;
    // Records that this run holds the presence file open as `fd`, the
    // entry and its folder flushed to the disk.
    bool booAnotar(int fd);
    // Why the entry could not be taken or written (the system's reason),
    // when it was for want of a disk that takes it; empty otherwise.
    const std::string& error() const { return m_error; }
    // Forgets what the entry says (its presence file is not ours any more).
    void Olvidar();
    // Removes the entry, under its lock, and lets go of it.
    void Quitar();

private:
    int m_fd = -1;
    bool m_ocupada = false;
    std::string m_ruta;
    std::string m_clave;   // what the entry's text must begin with
    std::string m_error;
};

// Whose the presence file `nombre` of `usuarios` is, as this machine's
// entries tell: a run of this machine still running, one that has ended, or
// nobody this machine knows (another workstation, another account, an
// earlier build).
enum class Dueno { Ajeno, EnMarcha, Terminado };
Dueno QuienLoTiene(const std::string& usuarios, const std::string& nombre);

} // namespace registro_puestos
