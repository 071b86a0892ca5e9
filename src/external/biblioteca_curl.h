// libcurl, loaded the first time a download or an address check needs it.
//
// Linking libcurl would bring it and the thirty-odd libraries it depends on
// (TLS, Kerberos, LDAP, SSH...) into every start of both programs, although
// only the update search and the web downloads use it. The programs
// therefore open it with dlopen, by its soname, and call it through the few
// entry points below. When it cannot be opened, or lacks one of them, the
// caller gets a text saying which library and why; nothing is treated as
// done.
//
// KOVEL_LIBCURL names another library to open in place of libcurl.so.4 (a
// system whose libcurl carries another name).
#pragma once

#include <curl/curl.h>

#include <string>

namespace kovel::externo::curl {

// The entry points the programs use, with libcurl's own types.
struct Funciones {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_free) free = nullptr;
    // The polled form of a transfer: the caller drives it in short steps
    // and lets its own events run between them (the FTP transfer window).
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

// The soname opened unless KOVEL_LIBCURL names another.
inline constexpr const char* kBiblioteca = "libcurl.so.4";

// The entry points of the library the programs use, opened and globally
// initialised once per process (the library stays open until the end).
// Null, with `p_strError` saying which library and why, when it cannot be
// opened, lacks an entry point or fails its global initialisation; a later
// call tries again.
const Funciones* funciones(std::string& p_strError);

} // namespace kovel::externo::curl
