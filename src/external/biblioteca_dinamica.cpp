// Libraries opened on first use (see biblioteca_dinamica.h).
#include "external/biblioteca_dinamica.h"

#include <map>
#include <mutex>

namespace kovel::externo::dinamica {

// Opens shared libraries with dlopen and keeps one table of entry points for each pair of
// environment variable and library name. unaVez chooses the name, then finds or builds the table
// under a lock; the builders for libcurl and libzip call abrir from inside it.
void* abrir(const std::string& nombre, const std::string& p_strDescripcion, std::string& p_strError)
{
    void* biblioteca = ::dlopen(nombre.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char* motivo = ::dlerror();
        p_strError = "No se pudo cargar la biblioteca de " + p_strDescripcion + " " + nombre +
                     (motivo ? std::string(": ") + motivo : "");
    }
    return biblioteca;
}

const void* unaVez(const char* p_szVariable, const char* p_szPorDefecto,
                   const std::function<std::shared_ptr<void>(const std::string&, std::string&)>& p_Abrir,
                   std::string& p_strError)
{
    // One entry per library name asked for, whatever library it is.
    static std::mutex cerrojo;
    static std::map<std::string, std::shared_ptr<void>> abiertas;
    const char* otra = std::getenv(p_szVariable);
    const std::string nombre = otra && *otra ? otra : p_szPorDefecto;
    // The lock stays held while p_Abrir runs, so simultaneous first requests open the library
    // once; p_Abrir must not call unaVez, as this mutex is not recursive.
    std::lock_guard bloqueo(cerrojo);
    // The variable is part of the key because each caller casts the result to its own table type;
    // two variables naming the same library must not share an entry.
    const std::string clave = std::string(p_szVariable) + "\n" + nombre;
    if (auto it = abiertas.find(clave); it != abiertas.end())
        return it->second.get();
    auto f = p_Abrir(nombre, p_strError);
    if (!f)
        return nullptr;
    return abiertas.emplace(clave, std::move(f)).first->second.get();
}

} // namespace kovel::externo::dinamica
