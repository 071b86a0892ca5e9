// Compression through the pklib "implode"/"explode" functions that StormLib
// exports (without a header of their own, so they are declared here with the
// library's calling convention: plain C on this platform).
#include "external/cls_compresor_pkware.h"

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
unsigned int implode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);
}

namespace {

// The library's work areas are 36312 bytes for compression and 12596 for
// expansion; one comfortable size serves both.
constexpr std::size_t kAreaTrabajo = 64 * 1024;

// The library refuses a stream of 4 bytes or fewer, although that is exactly
// what compressing an empty file gives; such a stream is handed over padded
// with zeros, which the decoder never reaches after the end mark.
constexpr std::size_t kMinimoExpansion = 5;

struct Flujo {
    // Source: a file or a memory block.
    std::FILE* fin = nullptr;
    const std::string* min = nullptr;
    std::size_t pos = 0;
    std::size_t relleno = 0; // zeros still to hand over after the source
    // Destination: a file or a memory block.
    std::FILE* fout = nullptr;
    std::string* mout = nullptr;
    bool falloEscritura = false;
    bool falloLectura = false;
    // Expansion limit (0: none) and bytes written so far.
    unsigned long long limite = 0;
    unsigned long long escritos = 0;
    bool excedido = false;
};

unsigned int leer(char* buf, unsigned int* size, void* param)
{
    auto* f = static_cast<Flujo*>(param);
    std::size_t n = 0;
    // Past the limit the source is made to end, which ends the expansion.
    if (f->excedido)
        return 0;
    if (f->fin) {
        n = std::fread(buf, 1, *size, f->fin);
        if (n < *size && std::ferror(f->fin))
            f->falloLectura = true;
    } else if (f->min) {
        n = std::min<std::size_t>(*size, f->min->size() - f->pos);
        std::memcpy(buf, f->min->data() + f->pos, n);
        f->pos += n;
    }
    if (n < *size && f->relleno > 0) {
        const std::size_t r = std::min<std::size_t>(f->relleno, *size - n);
        std::memset(buf + n, 0, r);
        f->relleno -= r;
        n += r;
    }
    return static_cast<unsigned int>(n);
}

void escribir(char* buf, unsigned int* size, void* param)
{
    auto* f = static_cast<Flujo*>(param);
    if (f->limite > 0 && (f->excedido || f->escritos + *size > f->limite)) {
        f->excedido = true;
        return;
    }
    f->escritos += *size;
    if (f->fout) {
        if (std::fwrite(buf, 1, *size, f->fout) != *size)
            f->falloEscritura = true;
    } else if (f->mout) {
        f->mout->append(buf, *size);
    }
}

struct Cerrar {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichero = std::unique_ptr<std::FILE, Cerrar>;

std::string nativa(const std::string& p)
{
    return kovel::paths::nativePath(kovel::text::trim(p));
}

// Creates (or empties) the destination, private to the user.
Fichero crear(const std::string& ruta)
{
    const int fd = kovel::files::openFile(ruta, O_WRONLY | O_CREAT | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !kovel::files::setMode(fd, 0600)
        || (st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f)
        ::close(fd);
    return Fichero(f);
}

} // namespace

namespace kovel::pkware {

unsigned comprimir(const std::string& datos, std::string& salida, unsigned tipo, unsigned diccionario)
{
    salida.clear();
    std::vector<char> area(kAreaTrabajo);
    Flujo f;
    f.min = &datos;
    f.mout = &salida;
    return implode(leer, escribir, area.data(), &f, &tipo, &diccionario);
}

unsigned expandir(const std::string& datos, std::string& salida)
{
    salida.clear();
    std::vector<char> area(kAreaTrabajo);
    Flujo f;
    f.min = &datos;
    f.mout = &salida;
    if (datos.size() < kMinimoExpansion)
        f.relleno = kMinimoExpansion - datos.size();
    return explode(leer, escribir, area.data(), &f);
}

} // namespace kovel::pkware

bool clsCompresorPkware::bPKWCompress(const std::string& sSource, const std::string& sDestiny)
{
    try {
        Fichero salida = crear(nativa(sDestiny));
        Fichero entrada(std::fopen(nativa(sSource).c_str(), "rb"));
        if (!salida || !entrada)
            return false;
        std::vector<char> area(kAreaTrabajo);
        Flujo f;
        f.fin = entrada.get();
        f.fout = salida.get();
        unsigned tipo = kovel::pkware::kTipoAscii, diccionario = 4096;
        const unsigned estado = implode(leer, escribir, area.data(), &f, &tipo, &diccionario);
        const bool cerrado = std::fclose(salida.release()) == 0;
        booLimiteExcedido = f.excedido;
        return estado == 0 && cerrado && !f.falloEscritura && !f.falloLectura;
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", e.what());
        return false;
    }
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny)
{
    booLimiteExcedido = false;
    try {
        Fichero entrada(std::fopen(nativa(sSource).c_str(), "rb"));
        if (!entrada)
            return false;
        std::fseek(entrada.get(), 0, SEEK_END);
        const long tamano = std::ftell(entrada.get());
        std::fseek(entrada.get(), 0, SEEK_SET);
        Fichero salida = crear(nativa(sDestiny));
        if (!salida)
            return false;
        std::vector<char> area(kAreaTrabajo);
        Flujo f;
        f.fin = entrada.get();
        f.fout = salida.get();
        if (tamano >= 0 && static_cast<std::size_t>(tamano) < kMinimoExpansion)
            f.relleno = kMinimoExpansion - static_cast<std::size_t>(tamano);
        if (lngLimiteExpansion > 0)
            f.limite = static_cast<unsigned long long>(lngLimiteExpansion);
        const unsigned estado = explode(leer, escribir, area.data(), &f);
        const bool cerrado = std::fclose(salida.release()) == 0;
        booLimiteExcedido = f.excedido;
        return estado == 0 && cerrado && !f.falloEscritura && !f.falloLectura && !f.excedido;
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", e.what());
        return false;
    }
}
