// A file opened for writing private to the user (0600), created when
// missing and emptied only when it holds something: the temporary files of
// this library are reserved empty and then written once, and emptying an
// empty file would make some file systems flush it to disk on close. A link
// at the path is refused. The destructor closes the file.
#pragma once

#include "platform/held_file.h"

#include <cstddef>
#include <string>

namespace kovel::externo {

class FicheroPrivado {
public:
    explicit FicheroPrivado(const std::string& rutaNativa);
    // Takes over a file just created empty and open for writing (a reserved
    // temporary name): only its permissions are set, as for any other.
    struct Abierto {
        int descriptor;
    };
    explicit FicheroPrivado(Abierto abierto);
    ~FicheroPrivado();
    FicheroPrivado(const FicheroPrivado&) = delete;
    FicheroPrivado& operator=(const FicheroPrivado&) = delete;

    bool abierto() const { return m_fichero.isOpen(); }
    bool escribir(const void* datos, std::size_t n);
    bool escribir(const std::string& datos) { return escribir(datos.data(), datos.size()); }
    // Closes the file; false when a write or the close failed.
    bool cerrar();

private:
    kovel::files::HeldFile m_fichero;
    bool m_fallo = false;
};

} // namespace kovel::externo
