// PDF417 encoding and 1-bit BMP output.
#include "external/pdf417_simbolos.h"

#include "external/fichero_privado.h"

#include <zint.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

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
    static std::mt19937 g{std::random_device{}()};
    std::uniform_int_distribution<int> d(0, 899);
    char buf[16];
    const int a = d(g), b = d(g), c = d(g);
    std::snprintf(buf, sizeof buf, "%03d%03d%03d", a, b, c);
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
        // A piece whose data and correction codewords alone pass what a
        // symbol of these rows holds (30 columns, 928 codewords) cannot fit:
        // no need to ask the encoder.
        const std::size_t necesarias = palabrasDatos(pieza) + (std::size_t{2} << nivelCorreccion(pieza));
        if (necesarias > std::min<std::size_t>(static_cast<std::size_t>(filas) * 30, 928))
            continue;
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

bool escribirBmp(const Simbolo& simbolo, externo::FicheroPrivado& fichero, int ppp)
{
    if (!simbolo || simbolo->rows <= 0 || simbolo->width <= 0 || !fichero.abierto())
        return false;
    // Drawn straight from the symbol's module matrix: each module is
    // kPixelesModulo pixels wide, each row kAltoFila modules high, with a
    // quiet zone of kMargen modules around.
    const int modulos = simbolo->width + 2 * kMargen;
    const int ancho = modulos * kPixelesModulo;
    const int altoFila = kAltoFila * kPixelesModulo;
    const int alto = simbolo->rows * altoFila + 2 * kMargen * kPixelesModulo;
    const int fila = ((ancho + 31) / 32) * 4;
    const std::uint32_t imagen = static_cast<std::uint32_t>(fila * alto);
    const std::uint32_t cabecera = 14 + 40 + 8;
    const auto ppm = static_cast<std::uint32_t>(std::lround(ppp / 0.0254));

    std::string b;
    b.reserve(cabecera + imagen);
    auto u16 = [&](std::uint16_t v) { b += char(v & 0xFF); b += char(v >> 8); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF); };
    b += "BM";
    u32(cabecera + imagen); u16(0); u16(0); u32(cabecera);
    u32(40); u32(static_cast<std::uint32_t>(ancho)); u32(static_cast<std::uint32_t>(alto));
    u16(1); u16(1); u32(0); u32(imagen); u32(ppm); u32(ppm); u32(2); u32(2);
    u32(0x00000000); // palette 0: black
    u32(0x00FFFFFF); // palette 1: white

    // Bit 1 is white: a blank row is all ones up to the image's width. The
    // pixel rows are laid straight into the file's buffer, every row first
    // blank.
    std::string blanca(static_cast<std::size_t>(fila), '\0');
    for (int x = 0; x < ancho; ++x)
        blanca[static_cast<std::size_t>(x / 8)] = static_cast<char>(blanca[static_cast<std::size_t>(x / 8)] | (0x80 >> (x % 8)));
    b.resize(cabecera + imagen);
    auto* const pixelesImagen = reinterpret_cast<unsigned char*>(b.data()) + cabecera;
    for (int y = 0; y < alto; ++y)
        std::memcpy(pixelesImagen + static_cast<std::size_t>(y) * static_cast<std::size_t>(fila), blanca.data(),
                    static_cast<std::size_t>(fila));
    const int margen = kMargen * kPixelesModulo;
    // BMP rows run from the bottom up; a dark module clears its pixels.
    // Eight modules at a time: each byte of a symbol row (its first module
    // in the lowest bit) becomes the sixteen pixel bits of those modules,
    // first module in the highest bit, laid over the row from the module's
    // pixel onwards.
    static_assert(kPixelesModulo == 2, "two pixels per module");
    static const auto pixeles = [] {
        std::array<std::uint16_t, 256> t{};
        for (unsigned m = 0; m < 256; ++m)
            for (unsigned k = 0; k < 8; ++k)
                if (m & (1u << k))
                    t[m] = static_cast<std::uint16_t>(t[m] | (0xC000u >> (2 * k)));
        return t;
    }();
    const auto largoFila = static_cast<std::size_t>(fila);
    for (int r = simbolo->rows - 1; r >= 0; --r) {
        // The first of this symbol row's pixel rows (counted from the
        // bottom); the others repeat it.
        const int primera = margen + (simbolo->rows - 1 - r) * altoFila;
        unsigned char* const linea = pixelesImagen + static_cast<std::size_t>(primera) * largoFila;
        for (int k = 0; k * 8 < simbolo->width; ++k) {
            unsigned m = simbolo->encoded_data[r][k];
            const int resto = simbolo->width - k * 8;
            if (resto < 8)
                m &= (1u << resto) - 1;
            if (m == 0)
                continue;
            const int x = (k * 8 + kMargen) * kPixelesModulo;   // the first pixel
            // The sixteen bits, placed at x within a 32-bit window that
            // starts at x's byte.
            const std::uint32_t oscuro = static_cast<std::uint32_t>(pixeles[m]) << (16 - x % 8);
            for (int j = 0; j < 3; ++j) {
                const auto byte = static_cast<std::size_t>(x / 8 + j);
                const auto parte = static_cast<unsigned char>(oscuro >> (24 - 8 * j));
                if (parte != 0 && byte < largoFila)
                    linea[byte] = static_cast<unsigned char>(linea[byte] & ~parte);
            }
        }
        for (int i = 1; i < altoFila; ++i)
            std::memcpy(linea + static_cast<std::size_t>(i) * largoFila, linea, largoFila);
    }

    return fichero.escribir(b) && fichero.cerrar();
}

} // namespace kovel::pdf417
