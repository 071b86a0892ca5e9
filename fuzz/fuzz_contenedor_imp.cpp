// Fuzz target: any bytes as a decoded document container, loaded with the
// shipped header layout (data/reference/formato_zev.sql). The first byte
// chooses whether the rest is sealed with the test key first, so that the
// readers behind the mark check are reached (and then, unless the byte
// also holds 4, which keeps the counts as written, the page-record block's
// counts are made to match the block, so that a page record a mutation
// lengthened or shortened reaches the record parser), and whether it is
// read by the IMP reader alone or packed as a document file (base64 in the
// library's own alphabet, one zip member) and loaded whole by the container
// manager (clsGesDocZEV::booCargar: unpacking, decoding, the IMP reader, the
// page records taken into a document, its backgrounds put in the library).
// Whatever the bytes: no fault; the container file is left as it was and
// nothing else appears beside it; a successful load's metafile copies lie in
// the private temporary folder and every working file is gone once the
// container object is released; the manager writes only into its library;
// the trace never shows a password.
//
// The seed "documento_entero" (remade by scripts/fuzz-seeds) is a whole
// container that the manager loads; its replay must reach the marks of the
// manager's load (CTest: fuzz_reach.fuzz_contenedor_imp).
//
// A URL variable would send the second form to the network: its name is
// altered in the input, so the second form always takes the manager's FTP
// job, which here is none.
#include "build_paths.h"
#include "external_fuzz_support.h"

#include "digest/cls_zev_md5.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "platform/value.h"
#include "digest/cls_b64.h"
#include "external/cls_compresor_zip.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fic_imp.h"
#include "printing/fichero_texto.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace kovel;

namespace {

std::shared_ptr<db::Database> baseFormatoIMP()
{
    static const std::shared_ptr<db::Database> base = [] {
        const std::string ruta = fuzz::scratchFolder() + "/data/formato_zev.db";
        db::DbError error;
        auto b = db::Database::create(ruta, error);
        if (!b)
            fuzz::broken("cannot make the layout database");
        std::ifstream fuente(std::string(KOVEL_SOURCE_DIR) + "/data/reference/formato_zev.sql");
        std::stringstream sql;
        sql << fuente.rdbuf();
        for (const auto& sentencia : db::splitStatements(sql.str()))
            if (!b->execute(sentencia, error))
                fuzz::broken("the shipped layout does not load", sentencia);
        return b;
    }();
    return base;
}

std::vector<std::string> listaFicherosIMP(const std::string& carpeta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta, ec))
        r.push_back(e.path().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Where a field of a header record lies in its line, by the layout.
struct CampoCabecera {
    std::size_t desde = 0, ancho = 0;
};

CampoCabecera campoCabecera(const std::shared_ptr<db::Database>& base, const char* registro, const char* campo)
{
    db::DbError error;
    auto filas = base->openRecordset("SELECT CAMPO, LONGITUD FROM FORMATO_ZEV WHERE REGISTRO = ? ORDER BY ORDEN",
                                     db::RecordsetType::ForwardOnly, error, {Value(registro)});
    if (!filas)
        fuzz::broken("the shipped layout cannot be read", error.description);
    CampoCabecera c;
    for (; !filas->eof(); filas->moveNext()) {
        c.ancho = static_cast<std::size_t>(kovel::leadingNumber(filas->field(1).toText()));
        if (filas->field(0).toText() == campo)
            return c;
        c.desde += c.ancho;
    }
    fuzz::broken("a header field is missing from the shipped layout", campo);
}

// A count or size of a header line, as a whole number not above `tope`.
std::optional<std::int64_t> cuentaCabecera(const std::string& linea, const CampoCabecera& c, std::int64_t tope)
{
    if (linea.size() < c.desde + c.ancho)
        return std::nullopt;
    const double v = kovel::leadingNumber(text::trim(linea.substr(c.desde, c.ancho)));
    if (!(v >= 0 && v <= static_cast<double>(tope)))
        return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// The page records of a block, counted as the loader counts them: the lines
// that hold more than blanks.
std::int64_t registrosDeBloque(const std::string& bloque)
{
    const std::string ruta = fuzz::scratchFolder() + "/bloque.rim";
    fuzz::writeBytes(ruta, bloque);
    std::int64_t n = 0;
    impresion::FicheroTexto f;
    f.abrir(ruta, impresion::FicheroTexto::Modo::Lectura);
    for (std::string linea; f.leerLinea(linea);)
        if (!text::trim(linea).empty())
            ++n;
    f.cerrar();
    std::filesystem::remove(ruta);
    return n;
}

// A first-form container's CF1 counts of its page-record block (LONG_RIM,
// NUM_RIM) made to match the block as it stands, all the bytes after the
// header lines and the backgrounds, as the harness seals what it is given:
// a mutation that changes a page record's length then reaches the record
// parser instead of failing the byte count. The header is read with the
// loader's own line reader; a container whose header does not read so, or
// whose new count would not fit its field, is left as it is.
void recontarBloqueRegistros(const std::shared_ptr<db::Database>& base, std::string& contenedor)
{
    static const CampoCabecera numWMF = campoCabecera(base, "CF1", "NUM_WMF"),
                               longRIM = campoCabecera(base, "CF1", "LONG_RIM"),
                               numRIM = campoCabecera(base, "CF1", "NUM_RIM"),
                               numVars = campoCabecera(base, "CF1", "NUM_VARS"),
                               lonWMF = campoCabecera(base, "CAW", "LON_WMF");
    const auto tope = static_cast<std::int64_t>(contenedor.size());
    const std::string ruta = fuzz::scratchFolder() + "/cabecera.imp";
    fuzz::writeBytes(ruta, contenedor);
    std::int64_t inicioCF1 = 0;
    std::string cf1;
    // Where the block starts: after the header lines and the backgrounds.
    const std::optional<std::int64_t> inicioBloque = [&]() -> std::optional<std::int64_t> {
        impresion::FicheroTexto f;
        f.abrir(ruta, impresion::FicheroTexto::Modo::Lectura);
        std::string linea;
        const auto leida = [&](const char* registro) { return f.leerLinea(linea) && linea.rfind(registro, 0) == 0; };
        if (!leida("DEF"))
            return std::nullopt;
        inicioCF1 = f.posicion() - 1;
        if (!leida("CF1"))
            return std::nullopt;
        cf1 = linea;
        const auto fondos = cuentaCabecera(cf1, numWMF, tope), variables = cuentaCabecera(cf1, numVars, tope);
        if (!fondos || !variables)
            return std::nullopt;
        std::int64_t bytesFondos = 0;
        for (std::int64_t i = 0; i < *fondos; ++i) {
            const auto bytes = leida("CAW") ? cuentaCabecera(linea, lonWMF, tope) : std::nullopt;
            if (!bytes)
                return std::nullopt;
            bytesFondos += *bytes;
        }
        for (std::int64_t i = 0; i < *variables; ++i)
            if (!f.leerLinea(linea))
                return std::nullopt;
        return f.posicion() - 1 + bytesFondos;
    }();
    std::filesystem::remove(ruta);
    // Past the end, or a header line the reader changed (a byte past ASCII).
    if (!inicioBloque || *inicioBloque > tope ||
        contenedor.compare(static_cast<std::size_t>(inicioCF1), cf1.size(), cf1) != 0)
        return;
    const auto escribir = [&](const CampoCabecera& c, std::int64_t valor) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%0*lld", static_cast<int>(c.ancho), static_cast<long long>(valor));
        if (std::strlen(texto) == c.ancho && c.desde + c.ancho <= cf1.size())
            contenedor.replace(static_cast<std::size_t>(inicioCF1) + c.desde, c.ancho, texto);
    };
    const std::string bloque = contenedor.substr(static_cast<std::size_t>(*inicioBloque));
    escribir(longRIM, static_cast<std::int64_t>(bloque.size()));
    escribir(numRIM, registrosDeBloque(bloque));
}

// The trace lines never show a password's value.
void sinClaves(const std::vector<std::string>& lineas)
{
    // A variable's name and value are two trace lines of their own; a name
    // line is the whole line, so a value that merely reads like one (a
    // variable whose value ends in "- Nombre: PASSWORD") is not taken for it.
    static const std::string kLineaNombreClave = "[INF]:[booCargarVariable]:- Nombre: PASSWORD";
    static const std::string kLineaValorClave = "[INF]:[booCargarVariable]:- Valor: ****";
    bool nombreClave = false;
    for (const std::string& linea : lineas) {
        if (nombreClave)
            fuzz::check(linea == kLineaValorClave, "a password value in the trace", linea);
        nombreClave = linea == kLineaNombreClave;
        // The record line of the password variable shows "****" for its value.
        static const std::string kRegistro = "[INF]:[booCargarRegistro]:Registro='VR:";
        if (linea.rfind(kRegistro, 0) == 0) {
            const std::string registro = linea.substr(kRegistro.size());
            const std::size_t igual = registro.find('=');
            if (igual != std::string::npos && text::ucaseTrim(registro.substr(0, igual)) == "PASSWORD")
                fuzz::check(registro.substr(igual + 1) == "****'.", "a password value in the trace", linea);
        }
    }
}

// The decoded container as a document file: base64 in the library's own
// alphabet, the one member of a zip archive at `zev`.
void empaquetar(const std::string& contenedor, const std::string& zev)
{
    const std::string miembro = fuzz::scratchFolder() + "/DOCUMENTO.B64";
    clsB64 b64;
    std::string texto;  // an empty container is an empty member
    if (!b64.booInicializarModoKorvan() ||
        (!contenedor.empty() && !b64.booCodificarBytes(contenedor, texto, true, "fuzz")))
        fuzz::broken("the container cannot be encoded");
    fuzz::writeBytes(miembro, texto);
    std::filesystem::remove(zev);
    clsCompresorZip zip;
    zip.AddFile(miembro);
    if (!zip.booComprimir(zev))
        fuzz::broken("the document file cannot be packed", zip.strError);
    std::filesystem::remove(miembro);
}

// The container loaded whole by the manager, as a host loads a document file.
void cargarConGestor(const std::shared_ptr<db::Database>& base, const std::string& contenedor)
{
    const std::string carpeta = fuzz::scratchFolder();
    const std::string zev = carpeta + "/windows/entrada.zev";
    const std::string biblioteca = carpeta + "/biblioteca";
    std::filesystem::remove_all(biblioteca);
    std::filesystem::create_directories(biblioteca);
    empaquetar(contenedor, zev);
    const std::string antes = fuzz::readBytes(zev);
    const auto fuera = listaFicherosIMP(carpeta + "/windows");
    const std::string temporal = paths::tempFolder();
    const auto dentro = listaFicherosIMP(temporal);
    {
        clsGesDocZEV gestor;
        gestor.objInterfaz = std::make_shared<clsServicioZip>();
        gestor.objDTB = base;
        gestor.strBiblioteca = biblioteca;
        // A background the container lacks would be fetched: from nowhere.
        gestor.objFTP = std::make_shared<clsFTP>();
        gestor.objFTP->strURL = "127.0.0.1:1";
        gestor.objFTP->intSegundosEspera = 1;
        std::vector<std::shared_ptr<clsDocZEV>> documentos;
        B_FUN_IMAGEN::booLogActivo(true);
        const bool bien = gestor.booCargar(zev, documentos);
        B_FUN_IMAGEN::booLogActivo(false);
        if (bien) {
            fuzz::reached("document file loaded by the manager");
            fuzz::check(!documentos.empty(), "a load without its document");
        }
        for (const auto& d : documentos) {
            fuzz::check(d != nullptr, "every document is made");
            if (d->lngNumRegsRIM() > 0)
                fuzz::reached("page records taken into a document");
            if (!d->colPaginas.empty())
                fuzz::reached("pages taken into a document");
        }
    }
    fuzz::check(fuzz::readBytes(zev) == antes, "the document file was changed");
    fuzz::check(listaFicherosIMP(carpeta + "/windows") == fuera, "a file appeared beside the document file");
    fuzz::check(listaFicherosIMP(temporal) == dentro, "a working file was left in the temporary folder");
    fuzz::check(fuzz::onlyPlainEntriesUnder(biblioteca), "a link or device in the library");
    // The manager's trace file, in the library's own base64.
    const std::string log = carpeta + "/data/ZEV-LOAD.LOG";
    clsB64 b64;
    std::string traza;
    fuzz::check(b64.booInicializarModoKorvan() && b64.booDecodificarBytes(fuzz::readBytes(log), traza, "fuzz"),
                "the load's trace file does not decode");
    sinClaves(text::split(traza, "\r\n"));
    std::filesystem::remove(log);
    std::filesystem::remove(zev);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string carpeta = fuzz::scratchFolder();
    ::setenv("KOVEL_ZEV_KEY", "CLAVEDEFUZZKOVEL000043", 1);
    const auto base = baseFormatoIMP();
    const std::string temporal = paths::tempFolder();
    const std::string entrada = carpeta + "/windows/entrada.imp";

    std::string bytes = fuzz::input(data, size);
    const bool sellar = !bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 1) != 0;
    const bool conGestor = !bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 2) != 0;
    const bool cuentasEscritas = !bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 4) != 0;
    if (!bytes.empty())
        bytes.erase(0, 1);
    for (std::size_t p = 0; p + 3 <= bytes.size(); ++p)
        if (text::ucase(bytes.substr(p, 3)) == "URL")
            bytes[p + 2] = 'X';
    if (sellar && !cuentasEscritas)
        recontarBloqueRegistros(base, bytes);
    fuzz::writeBytes(entrada, bytes);
    if (sellar) {
        clsZevMD5 marca;
        marca.booUtilizarTemporal = false;
        fuzz::check(marca.booCodificarFichero(entrada), "the input cannot be sealed");
    }
    if (conGestor) {
        cargarConGestor(base, fuzz::readBytes(entrada));
        std::filesystem::remove(entrada);
        return 0;
    }
    const std::string antes = fuzz::readBytes(entrada);
    const auto fuera = listaFicherosIMP(carpeta + "/windows");
    const auto dentro = listaFicherosIMP(temporal);

    B_FUN_IMAGEN::booLogActivo(true);
    CollectionPtr informe;
    {
        clsGesDocZEV gestor;
        clsFicIMP fic;
        fuzz::check(fic.booCargarFormato(base, informe, "FORMATO_ZEV"), "the shipped layout does not load");
        bool guardar = false;
        const bool bien = fic.booCargar(entrada, gestor, guardar, informe);
        if (bien && fic.colArchivosWMF)
            for (const auto& e : *fic.colArchivosWMF) {
                const std::string copia = e.value.objectAs<Collection>()->item("ARCHIVO").toText();
                fuzz::check(paths::isInside(temporal, copia), "a metafile copy outside the temporary folder", copia);
                fuzz::check(std::filesystem::exists(copia), "a metafile copy is missing", copia);
            }
        fuzz::check(!bien || fic.colRegsRIM != nullptr, "a load without its records");
    }
    B_FUN_IMAGEN::booLogActivo(false);

    fuzz::check(fuzz::readBytes(entrada) == antes, "the container file was changed");
    fuzz::check(listaFicherosIMP(carpeta + "/windows") == fuera, "a file appeared beside the container");
    fuzz::check(listaFicherosIMP(temporal) == dentro, "a working file was left in the temporary folder");
    std::vector<std::string> lineas;
    if (informe)
        for (const auto& l : *informe)
            lineas.push_back(l.value.toText());
    sinClaves(lineas);
    std::filesystem::remove(entrada);
    return 0;
}
