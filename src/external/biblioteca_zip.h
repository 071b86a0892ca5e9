// libzip, loaded the first time an archive is written or extracted.
//
// Linking libzip would bring it and what it depends on (libcrypto for the
// AES of password archives, libbz2) into every start of both programs,
// although only the filing file and the content packages (the help pages
// among them) use archives. The programs therefore open it with dlopen, by its soname,
// and call it through the entry points below. When it cannot be opened, or
// lacks one of them, the caller gets a text saying which library and why;
// nothing is treated as done.
//
// KOVEL_LIBZIP names another library to open in place of libzip.so.4 (a
// system whose libzip carries another name).
#pragma once

#include <zip.h>

#include <string>

namespace kovel::externo::zip {

// The entry points the programs use, with libzip's own types.
struct Funciones {
    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_file_add) file_add = nullptr;
    decltype(&::zip_file_set_encryption) file_set_encryption = nullptr;
    decltype(&::zip_file_get_external_attributes) file_get_external_attributes = nullptr;
    decltype(&::zip_set_default_password) set_default_password = nullptr;
    decltype(&::zip_get_num_entries) get_num_entries = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_stat_index) stat_index = nullptr;
    decltype(&::zip_fopen_index) fopen_index = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    // An archive made in memory from members read from open files, whose
    // bytes the program then writes itself.
    decltype(&::zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&::zip_source_filep) source_filep = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
    decltype(&::zip_open_from_source) open_from_source = nullptr;
    decltype(&::zip_source_keep) source_keep = nullptr;
    decltype(&::zip_source_open) source_open = nullptr;
    decltype(&::zip_source_read) source_read = nullptr;
    decltype(&::zip_source_close) source_close = nullptr;
};

// The soname opened unless KOVEL_LIBZIP names another.
inline constexpr const char* kBiblioteca = "libzip.so.4";

// The entry points of the library the programs use, opened once per process
// (the library stays open until the end). Null, with `p_strError` saying
// which library and why, when it cannot be opened or lacks an entry point;
// a later call tries again.
const Funciones* funciones(std::string& p_strError);

} // namespace kovel::externo::zip
