// libcurl through dlopen (see biblioteca_curl.h).
#include "external/biblioteca_curl.h"

#include "external/biblioteca_dinamica.h"

#include <memory>

namespace kovel::externo::curl {

namespace {

// Opens libcurl, fills a table of function pointers and runs the library's global initialisation.
// funciones hands abrir to dinamica::unaVez, which calls it under a lock and keeps the finished
// table for later callers. A failure at any of the three steps returns null with a text in error,
// and as nothing is kept, the next request goes through all of them again.
std::shared_ptr<void> abrir(const std::string& nombre, std::string& error)
{
    void* biblioteca = dinamica::abrir(nombre, "Internet", error);
    if (!biblioteca)
        return nullptr;
    auto f = std::make_shared<Funciones>();
    std::string faltan;
    // Missing names gather in faltan instead of stopping at the first, so one error lists them
    // all: without curl_url and curl_free it ends in "no ofrece curl_url, curl_free".
    dinamica::entrada(biblioteca, "curl_global_init", f->global_init, faltan);
    dinamica::entrada(biblioteca, "curl_easy_init", f->easy_init, faltan);
    dinamica::entrada(biblioteca, "curl_easy_setopt", f->easy_setopt, faltan);
    dinamica::entrada(biblioteca, "curl_easy_getinfo", f->easy_getinfo, faltan);
    dinamica::entrada(biblioteca, "curl_easy_perform", f->easy_perform, faltan);
    dinamica::entrada(biblioteca, "curl_easy_cleanup", f->easy_cleanup, faltan);
    dinamica::entrada(biblioteca, "curl_easy_strerror", f->easy_strerror, faltan);
    dinamica::entrada(biblioteca, "curl_url", f->url, faltan);
    dinamica::entrada(biblioteca, "curl_url_cleanup", f->url_cleanup, faltan);
    dinamica::entrada(biblioteca, "curl_url_set", f->url_set, faltan);
    dinamica::entrada(biblioteca, "curl_url_get", f->url_get, faltan);
    dinamica::entrada(biblioteca, "curl_free", f->free, faltan);
    dinamica::entrada(biblioteca, "curl_multi_init", f->multi_init, faltan);
    dinamica::entrada(biblioteca, "curl_multi_add_handle", f->multi_add_handle, faltan);
    dinamica::entrada(biblioteca, "curl_multi_remove_handle", f->multi_remove_handle, faltan);
    dinamica::entrada(biblioteca, "curl_multi_perform", f->multi_perform, faltan);
    dinamica::entrada(biblioteca, "curl_multi_poll", f->multi_poll, faltan);
    dinamica::entrada(biblioteca, "curl_multi_info_read", f->multi_info_read, faltan);
    dinamica::entrada(biblioteca, "curl_multi_cleanup", f->multi_cleanup, faltan);
    // One missing entry point is enough to refuse the library, so callers need not test the
    // pointers of a table they receive. Closing is possible here because no libcurl function has
    // been called yet.
    if (!faltan.empty()) {
        ::dlclose(biblioteca);
        error = "La biblioteca de Internet " + nombre + " no ofrece " + faltan;
        return nullptr;
    }
    // Global initialisation comes before any other libcurl call, and the lock held by unaVez keeps
    // two threads from running it at once through this path.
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
    // The cast back from void is valid because abrir builds a Funciones; the caller borrows the
    // pointer and must not delete it.
    return static_cast<const Funciones*>(dinamica::unaVez("KOVEL_LIBCURL", kBiblioteca, abrir, p_strError));
}

} // namespace kovel::externo::curl
