// Base64 decoding of outside text, as a text and as a file: any input
// decodes without a fault, the file gives the same bytes as the text when
// the text holds no stray line ends (blocks split only between CR LF pairs
// the encoder writes), and what decodes re-encodes to text that decodes back
// to the same bytes.
#include "external_fuzz_support.h"

#include "digest/cls_b64.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    const std::string texto = fuzz::input(data, size);
    clsB64 b;
    std::string bytes;
    const bool ok = b.booDecodificarBytes(texto, bytes, "fuzz");
    fuzz::check(ok || b.colErrores->count() == 1, "a refused text does not leave exactly one entry");
    if (ok) {
        std::string otra, vuelta;
        fuzz::check(bytes.empty() || b.booCodificarBytes(bytes, otra, true, "fuzz"), "decoded bytes do not encode");
        fuzz::check(bytes.empty() || (b.booDecodificarBytes(otra, vuelta, "fuzz") && vuelta == bytes),
                    "a re-encoded text decodes to other bytes");
    }
    const std::string in = folder + "/in.b64", out = folder + "/out.bin";
    fuzz::writeBytes(in, texto);
    clsB64 f;
    const bool okFichero = f.booDecodificarFichero(in, out);
    if (okFichero && ok && texto.find('\r') == std::string::npos)
        fuzz::check(fuzz::readBytes(out) == bytes, "the file decodes to other bytes than its text");
    return 0;
}
