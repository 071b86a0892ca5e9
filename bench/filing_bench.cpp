// The internet filing file and its codecs.
// Budgets: the file digest at 200 MB/s or more without a progress receiver,
// base64 (encoding and decoding) at 100 MB/s or more, and a run of 100
// declarations of two printed pages each finished (body, mark, copy, zip)
// within 0.5 s.
#include "digest/cls_b64.h"
#include "digest/cls_md5.h"
#include "platform/database.h"
#include "print-support/cls_gestor_xml.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Measures the MD5 digest of a file, base64 in memory and through files, and the production of a
// filing file from 100 declarations. The codec benchmarks work on the repeatable pattern from
// bytes(), and those that need files put them into the folder made by carpeta(), which also points
// the environment variables at it. CienDeclaraciones writes page files with the clock stopped,
// then loads the format table from formato(), adds the declarations one by one and generates the
// file in a single call.
fs::path carpeta()
{
    // Runs once, on the first call; the variables are therefore set only from that moment on, and
    // a benchmark has to go through carpeta() before it starts code that reads them.
    static const fs::path c = [] {
        fs::path p = fs::temp_directory_path() / ("kovel-bench-filing-" + std::to_string(::getpid()));
        fs::create_directories(p);
        setenv("TMPDIR", p.c_str(), 1);
        setenv("KOVEL_WINDOWS_DIR", p.c_str(), 1);
        setenv("KOVEL_DATA_DIR", p.c_str(), 1);
        setenv("KOVEL_ZEV_KEY", "CLAVEDEMEDIDAKOVEL0043", 1);
        return p;
    }();
    return c;
}

std::string escribir(const std::string& nombre, const std::string& bytes)
{
    const fs::path p = carpeta() / nombre;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

// Fills n bytes with a fixed pattern that uses the full byte range, zero included: index 1 gives
// 131 and index 7 gives 917 + 1 = 918, cut to 150. The i / 7 term shifts the sequence, which would
// otherwise repeat every 256 bytes.
std::string bytes(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return s;
}

void DigestFichero(benchmark::State& state)
{
    const std::size_t n = 32u << 20;
    const std::string f = escribir("md5.bin", bytes(n));
    clsMD5 md5;
    // The file is written once, before the loop, and DoNotOptimize keeps the unused digest from
    // being optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(md5.DigestFileToHexStr(f, 0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(DigestFichero)->Unit(benchmark::kMillisecond);

void Base64Codificar(benchmark::State& state)
{
    const std::string b = bytes(16u << 20);
    clsB64 c;
    std::string s;
    for (auto _ : state)
        c.booCodificarBytes(b, s, true, "bench");
    // The rate is in raw bytes, not in base64 characters, of which there are about a third more.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(Base64Codificar)->Unit(benchmark::kMillisecond);

void Base64Decodificar(benchmark::State& state)
{
    clsB64 c;
    std::string s, r;
    // Encoded once, outside the loop, so that only decoding is timed.
    c.booCodificarBytes(bytes(16u << 20), s, true, "bench");
    for (auto _ : state)
        c.booDecodificarBytes(s, r, "bench");
    // r still holds the last decoded result, so its size is the raw 16 MiB and the rate compares
    // directly with the encoding one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * r.size()));
}
BENCHMARK(Base64Decodificar)->Unit(benchmark::kMillisecond);

void Base64Ficheros(benchmark::State& state)
{
    const std::string in = escribir("b64.bin", bytes(16u << 20));
    const std::string out = (carpeta() / "b64.txt").string(), back = (carpeta() / "b64.back").string();
    clsB64 c;
    for (auto _ : state) {
        c.booCodificarFichero(in, out, true);
        c.booDecodificarFichero(out, back);
    }
    // Each pass handles the 16 MiB twice, once in each direction, hence the factor of 2.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * (16u << 20)));
}
BENCHMARK(Base64Ficheros)->Unit(benchmark::kMillisecond);

std::shared_ptr<kovel::db::Database> formato()
{
    const std::string ruta = (carpeta() / ("f" + std::to_string(::getpid()) + ".db")).string();
    // The benchmark library may call CienDeclaraciones several times while it settles the number
    // of iterations; the static pointer lets later calls reuse the finished table.
    static std::shared_ptr<kovel::db::Database> db;
    if (db)
        return db;
    fs::remove(ruta);
    kovel::db::DbError err;
    db = kovel::db::Database::create(ruta, err);
    db->execute("CREATE TABLE F (ORDEN INTEGER PRIMARY KEY, TIPO_REG TEXT, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT,"
                " OBJETO TEXT, PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, LONGITUD TEXT,"
                " TABLA TEXT, FTO TEXT, BILING TEXT, GENERABLE TEXT)", err);
    std::string filas = "INSERT INTO F (ORDEN, TIPO_REG, NOMBRE, CONTADOR, TRATABLE, IMPRIMIBLE) VALUES "
                        "(1,'RC','FCREAC','','',''),(2,'RC','HCREAC','','',''),(3,'RC','HASH','','',''),"
                        "(4,'R0','PROGRAMA','1','',''),(5,'RI','NIF','2','',''),(6,'RI','MODELO','3','','')";
    // Adds 60 printed-field rows after the six fixed ones, with ORDEN and CONTADOR running on from
    // them: i = 1 gives order 7 and counter 4, i = 60 gives order 66 and counter 63.
    for (int i = 1; i <= 60; ++i)
        filas += ",(" + std::to_string(6 + i) + ",'RP303','C" + std::to_string(i) + "','" + std::to_string(i + 3)
                 + "','S','S')";
    db->execute(filas, err);
    return db;
}

void CienDeclaraciones(benchmark::State& state)
{
    // One text serves all 100 declarations: a document line and then pages 303A and 303B with 60
    // fields each, the first field worth 1234,56.
    std::string paginas = "DOC: REFERENCIA='1' MODELO='303'\r\n";
    for (int p = 1; p <= 2; ++p) {
        paginas += "PAG: COD_PAGINA='303" + std::string(1, static_cast<char>('A' + p - 1)) + "' GRUPO='1'\r\n";
        for (int c = 1; c <= 60; ++c)
            paginas += "CAM: PX='" + std::to_string(100 * c) + "' PY='200' VALOR='" + std::to_string(c * 1234) + ",56'\r\n";
    }
    for (auto _ : state) {
        // The print engine writes the page-record files before.
        state.PauseTiming();
        // Written anew for each pass, so a pass does not depend on what the previous one did with
        // these files.
        for (int d = 1; d <= 100; ++d)
            escribir("pag" + std::to_string(d), paginas);
        state.ResumeTiming();
        // A new object for each pass, so no declarations carry over from the one before; loading
        // the format is part of the time measured.
        clsGestor_XML g;
        g.strZEVNET = (carpeta() / "ZEVNET.TXT").string();
        g.lngMaxTamaño = 2000000;
        g.booCargarFormato(formato(), "F");
        for (int d = 1; d <= 100; ++d) {
            auto datos = kovel::Collection::create();
            // The values differ between declarations: in the third, K_5 is 15.
            for (int k = 1; k <= 64; ++k)
                datos->add(kovel::Value(std::to_string(k * d)), "K_" + std::to_string(k));
            auto pdf = kovel::Collection::create();
            pdf->add(kovel::Value(std::string(100, 'P')));
            // Has to match the TIPO_REG of the 60 rows that formato() puts into table F.
            g.strNomRegistroP = "RP303";
            g.AddDeclaracion(datos, kovel::Collection::create(), pdf, false,
                             (carpeta() / ("pag" + std::to_string(d))).string(), 1);
        }
        auto run = kovel::Collection::create();
        run->add(kovel::Value("KOVEL"), "K_1");
        // The 100 is the number of declarations just added, so the two have to change together.
        if (!g.booGenerarFichero((carpeta() / "NET.TXT").string(), run, false, 100, true))
            state.SkipWithError("the file was not produced");
    }
}
BENCHMARK(CienDeclaraciones)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
