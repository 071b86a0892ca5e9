// libzip through dlopen (see biblioteca_zip.h).
#include "external/biblioteca_zip.h"

#include "external/biblioteca_dinamica.h"

#include <memory>

namespace kovel::externo::zip {

namespace {

// Opens libzip and fills a table of function pointers through which the programs call it.
// funciones reaches abrir through dinamica::unaVez, which keeps a complete table for the rest of
// the process and hands the same pointer to later callers. A library that cannot be opened or
// lacks an entry point yields null and a text, and is tried afresh on the next request.
std::shared_ptr<void> abrir(const std::string& nombre, std::string& error)
{
    void* biblioteca = dinamica::abrir(nombre, "archivos zip", error);
    if (!biblioteca)
        return nullptr;
    // The table is returned as shared_ptr<void>, yet it is still destroyed as a Funciones, because
    // make_shared records the real type.
    auto f = std::make_shared<Funciones>();
    std::string faltan;
    // F is deduced from each member, so the address found by name takes the type libzip's header
    // declares; name and member must match, since the compiler cannot check the pair.
    dinamica::entrada(biblioteca, "zip_open", f->open, faltan);
    dinamica::entrada(biblioteca, "zip_close", f->close, faltan);
    dinamica::entrada(biblioteca, "zip_discard", f->discard, faltan);
    dinamica::entrada(biblioteca, "zip_source_free", f->source_free, faltan);
    dinamica::entrada(biblioteca, "zip_file_add", f->file_add, faltan);
    dinamica::entrada(biblioteca, "zip_file_set_encryption", f->file_set_encryption, faltan);
    dinamica::entrada(biblioteca, "zip_file_get_external_attributes", f->file_get_external_attributes, faltan);
    dinamica::entrada(biblioteca, "zip_set_default_password", f->set_default_password, faltan);
    dinamica::entrada(biblioteca, "zip_get_num_entries", f->get_num_entries, faltan);
    dinamica::entrada(biblioteca, "zip_stat_init", f->stat_init, faltan);
    dinamica::entrada(biblioteca, "zip_stat_index", f->stat_index, faltan);
    dinamica::entrada(biblioteca, "zip_fopen_index", f->fopen_index, faltan);
    dinamica::entrada(biblioteca, "zip_fread", f->fread, faltan);
    dinamica::entrada(biblioteca, "zip_fclose", f->fclose, faltan);
    dinamica::entrada(biblioteca, "zip_source_buffer_create", f->source_buffer_create, faltan);
    dinamica::entrada(biblioteca, "zip_source_filep", f->source_filep, faltan);
    dinamica::entrada(biblioteca, "zip_strerror", f->strerror, faltan);
    dinamica::entrada(biblioteca, "zip_open_from_source", f->open_from_source, faltan);
    dinamica::entrada(biblioteca, "zip_source_keep", f->source_keep, faltan);
    dinamica::entrada(biblioteca, "zip_source_open", f->source_open, faltan);
    dinamica::entrada(biblioteca, "zip_source_read", f->source_read, faltan);
    dinamica::entrada(biblioteca, "zip_source_close", f->source_close, faltan);
    // The pointers already stored in f stop being valid once the library is closed, so the table
    // is dropped with it and never handed out half filled.
    if (!faltan.empty()) {
        ::dlclose(biblioteca);
        error = "La biblioteca de archivos zip " + nombre + " no ofrece " + faltan;
        return nullptr;
    }
    return f;
}

} // namespace

// The returned table is shared and const; p_strError is written only when a table has to be built
// and that fails, so test the pointer and not the text.
const Funciones* funciones(std::string& p_strError)
{
    return static_cast<const Funciones*>(dinamica::unaVez("KOVEL_LIBZIP", kBiblioteca, abrir, p_strError));
}

} // namespace kovel::externo::zip
