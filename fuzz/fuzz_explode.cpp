// Expansion of compressed files: any input is refused or expanded without
// a fault, and whatever expands compresses and expands back to itself.
#include "fuzz_support.h"

#include "external/cls_compresor_pkware.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    std::string out;
    if (pkware::expandir(fuzz::input(data, size), out) != 0)
        return 0;
    std::string again, back;
    fuzz::check(pkware::comprimir(out, again) == 0, "an expanded text does not compress");
    fuzz::check(pkware::expandir(again, back) == 0 && back == out, "a round trip changes the bytes");
    return 0;
}
