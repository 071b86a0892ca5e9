// The exchange window (F_PROC_DEC) as the export and import commands drive
// it: put in one mode, then shown modally.
#pragma once

#include "main-program/commands/componentes.h"

#include <memory>
#include <string>

namespace kovel::db {
class Database;
}

namespace componentes {

class ProcDec {
public:
    virtual ~ProcDec() = default;
    // Export mode over the open read and work databases ("E" kept, any
    // other language taken as "C").
    virtual void IniciarModoExportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbLectura,
                                        std::shared_ptr<kovel::db::Database> p_dtbEscritura) = 0;
    // Import mode: the window works on the named work database file, which
    // the caller has closed and reconnects afterwards.
    virtual void IniciarModoImportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbLectura,
                                        const std::string& p_strBDEscritura) = 0;
    // Shows the window modally; returns when it has closed.
    virtual void MostrarModal() = 0;
};

void RegistrarProcDec(Fabrica<ProcDec> p_fabrica);
// A new exchange window; nullptr while none is registered.
std::unique_ptr<ProcDec> CrearProcDec();

} // namespace componentes
