// PDF417 encoding and 1-bit BMP output.
#include "external/pdf417_simbolos.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <zint.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>

namespace kovel::pdf417 {

namespace {

// Pixels per module and module rows per symbol row of zint's raster output.
constexpr int kPixelesModulo = 2;
constexpr int kAltoFila = 3;
// The widest symbol: 30 data columns and the start, stop and row indicators.
constexpr int kModulosMaximos = 17 * 30 + 69;
// Quiet zone on every side, in modules.
constexpr int kMargen = 2;

std::string identificador()
{
    // A file ID is up to ten triplets of digits, each 000 to 899.
    std::random_device rd;
    std::uniform_int_distribution<int> d(0, 899);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d%03d%03d", d(rd), d(rd), d(rd));
    return buf;
}

Simbolo codificar(const std::string& datos, std::size_t desde, std::size_t largo, int filas, int indice,
                  int cuenta, const std::string& id)
{
    Simbolo s(ZBarcode_Create());
    if (!s)
        return nullptr;
    s->symbology = BARCODE_PDF417;
    s->option_1 = nivelCorreccion(largo);
    s->option_2 = 0;
    s->option_3 = filas;
    s->whitespace_width = kMargen;
    s->whitespace_height = kMargen;
    s->input_mode = DATA_MODE;
    if (cuenta >= 2) {
        s->structapp.count = cuenta;
        s->structapp.index = indice;
        std::strncpy(s->structapp.id, id.c_str(), sizeof s->structapp.id - 1);
    }
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(datos.data()) + desde,
                                   static_cast<int>(largo));
    // A warning (such as rows increased) means the block does not fit.
    if (rc != 0 || s->rows != filas)
        return nullptr;
    return s;
}

} // namespace

void Borrar::operator()(zint_symbol* s) const
{
    ZBarcode_Delete(s);
}

std::size_t palabrasDatos(std::size_t bytes)
{
    return 2 + (bytes / 6) * 5 + bytes % 6;
}

int nivelCorreccion(std::size_t bytes)
{
    const std::size_t palabras = palabrasDatos(bytes);
    for (int l = 0; l < 8; ++l)
        if ((std::size_t{2} << l) * 10 >= palabras)
            return l;
    return 8;
}

int resolucion(int filas)
{
    const double ancho = kPixelesModulo * (kModulosMaximos + 2 * kMargen);
    const double alto = kPixelesModulo * (kAltoFila * filas + 2 * kMargen);
    const double ppp = std::max(ancho / (kAnchoCajaMm / 25.4), alto / (kAltoCajaMm / 25.4));
    return static_cast<int>(std::ceil(ppp));
}

Division dividir(const std::string& datos, int filas, int maximo, Simbolos& simbolos)
{
    simbolos.clear();
    if (filas < kFilasMinimas || filas > kFilasMaximas)
        return Division::Fallo;
    const std::string id = identificador();
    for (int cuenta = 1; cuenta <= maximo; ++cuenta) {
        if (static_cast<std::size_t>(cuenta) > std::max<std::size_t>(datos.size(), 1))
            break;
        const std::size_t pieza = (datos.size() + cuenta - 1) / cuenta;
        Simbolos intento;
        bool cabe = true;
        for (int i = 0; i < cuenta && cabe; ++i) {
            const std::size_t desde = std::min(datos.size(), static_cast<std::size_t>(i) * pieza);
            const std::size_t largo = std::min(pieza, datos.size() - desde);
            Simbolo s = codificar(datos, desde, largo, filas, i + 1, cuenta, id);
            cabe = s != nullptr;
            if (cabe)
                intento.push_back(std::move(s));
        }
        if (cabe) {
            simbolos = std::move(intento);
            return Division::Hecha;
        }
    }
    return Division::Demasiados;
}

bool escribirBmp(const Simbolo& simbolo, const std::string& ruta, int ppp)
{
    if (!simbolo || ZBarcode_Buffer(simbolo.get(), 0) != 0 || !simbolo->bitmap)
        return false;
    const int ancho = simbolo->bitmap_width, alto = simbolo->bitmap_height;
    const int fila = ((ancho + 31) / 32) * 4;
    const std::uint32_t imagen = static_cast<std::uint32_t>(fila * alto);
    const std::uint32_t cabecera = 14 + 40 + 8;
    const auto ppm = static_cast<std::uint32_t>(std::lround(ppp / 0.0254));

    std::string b;
    auto u16 = [&](std::uint16_t v) { b += char(v & 0xFF); b += char(v >> 8); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF); };
    b += "BM";
    u32(cabecera + imagen); u16(0); u16(0); u32(cabecera);
    u32(40); u32(static_cast<std::uint32_t>(ancho)); u32(static_cast<std::uint32_t>(alto));
    u16(1); u16(1); u32(0); u32(imagen); u32(ppm); u32(ppm); u32(2); u32(2);
    u32(0x00000000); // palette 0: black
    u32(0x00FFFFFF); // palette 1: white
    std::string pixeles(imagen, '\0');
    for (int y = 0; y < alto; ++y) {
        const unsigned char* origen = simbolo->bitmap + static_cast<std::size_t>(y) * ancho * 3;
        char* destino = pixeles.data() + static_cast<std::size_t>(alto - 1 - y) * fila;
        for (int x = 0; x < ancho; ++x)
            if (origen[3 * x] >= 128) // light pixel
                destino[x / 8] = static_cast<char>(destino[x / 8] | (0x80 >> (x % 8)));
    }
    b += pixeles;
    const std::string nativa = paths::nativePath(ruta);
    if (!files::createPrivateFile(nativa))
        return false;
    std::ofstream out(nativa, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace kovel::pdf417
