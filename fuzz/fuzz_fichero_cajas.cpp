// Fuzz target: the finishing passes of the XML box file run over any file,
// in the order the writer runs them when it closes (list expansion, TFI
// clean-up with reinvestment boxes, conversion to the common format), each
// only when the one before succeeded. No input makes them fault; a pass
// that fails leaves the file exactly as it found it; a list expansion that
// succeeds leaves no bookmark, a clean-up that succeeds leaves at most one
// page 25; and no temporary file is ever left behind.
#include "external_fuzz_support.h"

#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/fic_fc_xml.h"
#include "printing/generador_fto_comun.h"
#include "printing/info_listas_xml.h"
#include "printing/tests/cabecera_fto_comun_prueba.h"

#include <filesystem>
#include <functional>

using namespace kovel;

namespace {

impresion::BloquePartidaXML partidaFuzz(const std::string& codigo, const std::string& secuencia,
                                        const std::string& valor)
{
    return {{{"", "   <PARTIDA>"},
             {"CODIGO", "      <CODIGO>" + codigo + "</CODIGO>"},
             {"SECUENCIA", "      <SECUENCIA>" + secuencia + "</SECUENCIA>"},
             {"VALOR", "      <VALOR>" + valor + "</VALOR>"},
             {"TIPO", "      <TIPO>TXT</TIPO>"},
             {"PX", "      <PX>0</PX>"},
             {"PY", "      <PY>0</PY>"},
             {"", "   </PARTIDA>"}}};
}

CollectionPtr valoresFuzz()
{
    auto cabecera = Collection::create();
    for (const char* p : impresion_prueba::kPropiedadesCabeceraFtoComun)
        cabecera->add(Value(std::string("v & <") + p + ">"), p);
    auto xml = Collection::create();
    for (const char* p : {"RDO", "IMPORTETOTAL", "FP"})
        xml->add(Value(std::string(p)), p);
    auto r = Collection::create();
    r->add(cabecera, "CABECERA");
    r->add(xml, "XML");
    return r;
}

std::vector<std::string> temporalesFuzz()
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(paths::tempFolder(), ec))
        r.push_back(e.path().string());
    return r;
}

// The lines of the file, read as the passes read them, that pass a test.
std::size_t contarLineas(const std::string& bytes1252, const std::function<bool(const std::string&)>& es)
{
    const std::string bytes = codepage::toUtf8Lossy(bytes1252, codepage::CodePage::Windows1252);
    std::size_t n = 0, a = 0;
    while (a <= bytes.size()) {
        std::size_t b = bytes.find_first_of("\r\n", a);
        if (b == std::string::npos)
            b = bytes.size();
        if (es(bytes.substr(a, b - a)))
            ++n;
        a = b + 1;
    }
    return n;
}

// A pass run over the file: true when it succeeded; when it failed, the
// file must be as it was.
template <class F>
bool pasada(const std::string& ruta, const char* nombre, F&& f)
{
    const std::string antes = fuzz::readBytes(ruta);
    const bool ok = f();
    if (!ok)
        fuzz::check(fuzz::readBytes(ruta) == antes, "a failed pass changed the box file", nombre);
    fuzz::check(temporalesFuzz().empty(), "a pass left a temporary file", nombre);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string ruta = fuzz::scratchFolder() + "/CAJAS.XML";
    const std::string entrada = fuzz::input(data, size);
    fuzz::writeBytes(ruta, entrada);

    impresion::InfoListasXML listas;
    for (const auto& [id, partidas] : std::vector<std::pair<std::string, std::vector<impresion::BloquePartidaXML>>>{
             {"LA", {partidaFuzz("31", "3", "a"), partidaFuzz("32", "3", "b"), partidaFuzz("31", "7", "c")}},
             {"TFI", {partidaFuzz("4170", "1", "x"), partidaFuzz("4174", "1", "y"), partidaFuzz("4170", "2", "x")}}})
        for (const auto& p : partidas)
            listas.booAgregarDatosLista(id, p);

    if (!pasada(ruta, "lists", [&] { return listas.booGenerarDatosListas(ruta); }))
        return 0;
    fuzz::check(contarLineas(fuzz::readBytes(ruta),
                             [](const std::string& l) { return l.rfind(">>>LIST-BOOKMARK<<<", 0) == 0; }) == 0,
                "a bookmark is left after the lists were written");

    if (!pasada(ruta, "TFI", [&] { return impresion::EscritorFicFC_XML::booEliminarSegundasPaginasTFI(ruta, 25); }))
        return 0;
    fuzz::check(contarLineas(fuzz::readBytes(ruta),
                             [](const std::string& l) {
                                 std::string u = text::ucaseTrim(l);
                                 return u.rfind("<PAGINA", 0) == 0 && u.find("NUM='25") != std::string::npos;
                             }) <= 1,
                "more than one page 25 is left after the clean-up");

    impresion::GeneradorFtoComun generador;
    generador.colValoresObjetoPropiedad(valoresFuzz());
    pasada(ruta, "conversion", [&] { return generador.booGenerarFichero(ruta); });
    return 0;
}
