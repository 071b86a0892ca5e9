// libzip through dlopen (see biblioteca_zip.h).
#include "external/biblioteca_zip.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace kovel::externo::zip {

namespace {

template <class F>
void entrada(void* biblioteca, const char* nombre, F& destino, std::string& faltan)
{
    destino = reinterpret_cast<F>(::dlsym(biblioteca, nombre));
    if (!destino)
        faltan += (faltan.empty() ? "" : ", ") + std::string(nombre);
}

std::unique_ptr<Funciones> abrir(const std::string& nombre, std::string& error)
{
    void* biblioteca = ::dlopen(nombre.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char* motivo = ::dlerror();
        error = "No se pudo cargar la biblioteca de archivos zip " + nombre +
                (motivo ? std::string(": ") + motivo : "");
        return nullptr;
    }
    auto f = std::make_unique<Funciones>();
    std::string faltan;
    entrada(biblioteca, "zip_open", f->open, faltan);
    entrada(biblioteca, "zip_close", f->close, faltan);
    entrada(biblioteca, "zip_discard", f->discard, faltan);
    entrada(biblioteca, "zip_source_file", f->source_file, faltan);
    entrada(biblioteca, "zip_source_free", f->source_free, faltan);
    entrada(biblioteca, "zip_file_add", f->file_add, faltan);
    entrada(biblioteca, "zip_file_set_encryption", f->file_set_encryption, faltan);
    entrada(biblioteca, "zip_file_get_external_attributes", f->file_get_external_attributes, faltan);
    entrada(biblioteca, "zip_set_default_password", f->set_default_password, faltan);
    entrada(biblioteca, "zip_get_num_entries", f->get_num_entries, faltan);
    entrada(biblioteca, "zip_stat_init", f->stat_init, faltan);
    entrada(biblioteca, "zip_stat_index", f->stat_index, faltan);
    entrada(biblioteca, "zip_fopen_index", f->fopen_index, faltan);
    entrada(biblioteca, "zip_fread", f->fread, faltan);
    entrada(biblioteca, "zip_fclose", f->fclose, faltan);
    if (!faltan.empty()) {
        ::dlclose(biblioteca);
        error = "La biblioteca de archivos zip " + nombre + " no ofrece " + faltan;
        return nullptr;
    }
    return f;
}

} // namespace

const Funciones* funciones(std::string& p_strError)
{
    // One entry per library name asked for; a library opened stays open, so
    // the pointers handed out stay valid.
    static std::mutex cerrojo;
    static std::map<std::string, std::unique_ptr<Funciones>> abiertas;
    const char* otra = std::getenv("KOVEL_LIBZIP");
    const std::string nombre = otra && *otra ? otra : kBiblioteca;
    std::lock_guard bloqueo(cerrojo);
    if (auto it = abiertas.find(nombre); it != abiertas.end())
        return it->second.get();
    auto f = abrir(nombre, p_strError);
    if (!f)
        return nullptr;
    return abiertas.emplace(nombre, std::move(f)).first->second.get();
}

} // namespace kovel::externo::zip
