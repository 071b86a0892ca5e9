// PDF417 symbols of a compressed data file over libzint: cutting the file
// into blocks that each fit one symbol of a fixed row count, and writing a
// symbol as a 1-bit BMP file with a recorded resolution.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct zint_symbol;

namespace kovel::externo {
class FicheroPrivado;
}

namespace kovel::pdf417 {

inline constexpr int kFilasMinimas = 3;
inline constexpr int kFilasMaximas = 90;

// The forms' barcode box that the widest symbol of a row count must fit.
inline constexpr double kAnchoCajaMm = 180.0;
inline constexpr double kAltoCajaMm = 60.0;

struct Borrar {
    void operator()(zint_symbol* s) const;
};
using Simbolo = std::unique_ptr<zint_symbol, Borrar>;
using Simbolos = std::vector<Simbolo>;

enum class Division { Hecha, Demasiados, Fallo };

// Cuts `datos` into the fewest blocks (at most `maximo`) that each encode as
// one symbol of exactly `filas` rows, and gives the encoded symbols in block
// order. Two or more blocks carry structured-append data (index, count and
// one numeric file ID shared by the blocks).
Division dividir(const std::string& datos, int filas, int maximo, Simbolos& simbolos);

// The error-correction level for a block of `bytes` bytes: the smallest L
// whose 2^(L+1) correction codewords reach 10 % of its data codewords.
int nivelCorreccion(std::size_t bytes);
// Data codewords of a block of `bytes` bytes in byte compaction (length
// descriptor, mode latch and the bytes, five codewords per six bytes).
std::size_t palabrasDatos(std::size_t bytes);
// Dots per inch of the images of a row count.
int resolucion(int filas);

// Writes the symbol as a 1-bit BMP (black on white, quiet zone included)
// with `ppp` dots per inch recorded in its header into a new, empty private
// file, and closes it.
bool escribirBmp(const Simbolo& simbolo, externo::FicheroPrivado& fichero, int ppp);

} // namespace kovel::pdf417
