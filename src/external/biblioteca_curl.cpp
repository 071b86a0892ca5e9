// libcurl through dlopen (see biblioteca_curl.h).
#include "external/biblioteca_curl.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace kovel::externo::curl {

namespace {

template <class F>
bool entrada(void* biblioteca, const char* nombre, F& destino, std::string& faltan)
{
    destino = reinterpret_cast<F>(::dlsym(biblioteca, nombre));
    if (!destino)
        faltan += (faltan.empty() ? "" : ", ") + std::string(nombre);
    return destino != nullptr;
}

std::unique_ptr<Funciones> abrir(const std::string& nombre, std::string& error)
{
    void* biblioteca = ::dlopen(nombre.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char* motivo = ::dlerror();
        error = "No se pudo cargar la biblioteca de Internet " + nombre + (motivo ? std::string(": ") + motivo : "");
        return nullptr;
    }
    auto f = std::make_unique<Funciones>();
    std::string faltan;
    entrada(biblioteca, "curl_global_init", f->global_init, faltan);
    entrada(biblioteca, "curl_easy_init", f->easy_init, faltan);
    entrada(biblioteca, "curl_easy_setopt", f->easy_setopt, faltan);
    entrada(biblioteca, "curl_easy_getinfo", f->easy_getinfo, faltan);
    entrada(biblioteca, "curl_easy_perform", f->easy_perform, faltan);
    entrada(biblioteca, "curl_easy_cleanup", f->easy_cleanup, faltan);
    entrada(biblioteca, "curl_easy_strerror", f->easy_strerror, faltan);
    entrada(biblioteca, "curl_url", f->url, faltan);
    entrada(biblioteca, "curl_url_cleanup", f->url_cleanup, faltan);
    entrada(biblioteca, "curl_url_set", f->url_set, faltan);
    entrada(biblioteca, "curl_url_get", f->url_get, faltan);
    entrada(biblioteca, "curl_free", f->free, faltan);
    if (!faltan.empty()) {
        ::dlclose(biblioteca);
        error = "La biblioteca de Internet " + nombre + " no ofrece " + faltan;
        return nullptr;
    }
    if (const CURLcode r = f->global_init(CURL_GLOBAL_DEFAULT); r != CURLE_OK) {
        // Left open: a library that started its initialisation is not
        // unloaded under whatever it set up.
        error = "No se pudo iniciar la biblioteca de Internet " + nombre + " (código " +
                std::to_string(static_cast<int>(r)) + ")";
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
    const char* otra = std::getenv("KOVEL_LIBCURL");
    const std::string nombre = otra && *otra ? otra : kBiblioteca;
    std::lock_guard bloqueo(cerrojo);
    if (auto it = abiertas.find(nombre); it != abiertas.end())
        return it->second.get();
    auto f = abrir(nombre, p_strError);
    if (!f)
        return nullptr;
    return abiertas.emplace(nombre, std::move(f)).first->second.get();
}

} // namespace kovel::externo::curl
