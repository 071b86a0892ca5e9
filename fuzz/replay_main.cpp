// A replay driver for the fuzz targets: runs a target's entry once for each
// file named on the command line, or for every file of a folder named there,
// in name order, without libFuzzer. With it the default compiler builds
// every target, so none stops compiling unseen, and CTest replays each
// target's seeds and the inputs of earlier findings: a property that no
// longer holds aborts, and the test fails. No input at all is a failure too.
//
// "--expect MARK" (any number of them, before or among the inputs) asks that
// the inputs got where the target is for: each mark must have been left
// (fuzz_support.h, reached) by at least one input, or the replay fails
// naming it, so a seed that no longer gets past a reader's first checks is
// seen.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> entradas;
    std::vector<std::string> esperadas;
    std::set<std::string> alcanzadas;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--expect") {
            if (++i == argc) {
                std::fprintf(stderr, "--expect needs a mark\n");
                return 1;
            }
            esperadas.push_back(argv[i]);
            continue;
        }
        const fs::path ruta(argv[i]);
        if (fs::is_directory(ruta)) {
            std::vector<fs::path> carpeta;
            for (const auto& e : fs::directory_iterator(ruta))
                if (e.is_regular_file()) carpeta.push_back(e.path());
            std::sort(carpeta.begin(), carpeta.end());
            entradas.insert(entradas.end(), carpeta.begin(), carpeta.end());
        } else if (fs::is_regular_file(ruta)) {
            entradas.push_back(ruta);
        } else {
            std::fprintf(stderr, "no input at %s\n", argv[i]);
            return 1;
        }
    }
    if (entradas.empty()) {
        std::fprintf(stderr, "nothing to replay\n");
        return 1;
    }
    for (const fs::path& e : entradas) {
        std::ifstream in(e, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", e.c_str(), bytes.size());
        kovel::fuzz::marksReached().clear();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        for (const std::string& m : kovel::fuzz::marksReached()) {
            std::fprintf(stderr, "  reached: %s\n", m.c_str());
            alcanzadas.insert(m);
        }
    }
    std::fprintf(stderr, "%zu inputs replayed\n", entradas.size());
    int faltan = 0;
    for (const std::string& m : esperadas)
        if (!alcanzadas.count(m)) {
            std::fprintf(stderr, "no input reached: %s\n", m.c_str());
            ++faltan;
        }
    return faltan == 0 ? 0 : 1;
}
