// The keyed mark check on arbitrary files: never a fault; a file either
// checks, fails with -2 (mark does not match) or with a positive error
// number, and whatever the file, once marked here it checks.
#include "external_fuzz_support.h"

#include "digest/cls_zev_md5.h"

#include <cstdlib>

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    ::setenv("KOVEL_ZEV_KEY", "CLAVEDEFUZZKOVEL000043", 1);
    const std::string f = folder + "/in.bin";
    fuzz::writeBytes(f, fuzz::input(data, size));
    clsZevMD5 check;
    const bool ok = check.booDecodificarFichero(f);
    fuzz::check(ok == (check.intError() == 0), "the result and the error number disagree");
    fuzz::check(ok || check.intError() == -2 || check.intError() > 0, "an unexpected error number");
    fuzz::check(size >= 35 || !ok, "a file shorter than its mark checks");

    clsZevMD5 mark;
    mark.booUtilizarTemporal = false;
    fuzz::check(mark.booCodificarFichero(f), "a readable file cannot be marked");
    clsZevMD5 again;
    fuzz::check(again.booDecodificarFichero(f), "a file marked here does not check");
    return 0;
}
