// Records of a data file: building by counter and in order, and reading
// (recognition across a dozen formats shaped like the data file's,
// verification, the split by position and the split into triples).
// Budget: each at 100 MB/s of record text or more on one core, with
// accented texts among the values (the bytes counted are the records' UTF-8
// bytes).
#include "records/procesador_ficheros.h"
#include "records/formato.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/message_box.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace kovel;
using registros::clsProcesadorFicheros;

// Measures building and reading records over one shared Banco, which is built on first use and
// then serves all six benchmarks. Its constructor turns the list from formatos() into rows of a
// layout table, has clsProcesadorFicheros load that table, and builds one sample record per
// format. The building benchmarks start from the stored values and the reading ones from the
// finished records. Each reports its speed from the same byte total.
struct Campo {
    const char* nombre;
    const char* tipo;
    int longitud;
};

// A dozen formats: the six declaration records, box records, an invoice,
// a prorrata and an entity record, each led by its 5-character type.
struct Formato {
    const char* tipo;
    std::vector<Campo> campos;
};

// Banco calls this twice, once to write the layout table and once to make the values, and relies
// on getting the same formats in the same order. The names are pointers to string literals, so
// copying a format is cheap and they never dangle.
std::vector<Formato> formatos()
{
    std::vector<Formato> r;
    const char* tipos[] = {"R01", "R02", "R03", "R04", "R05", "R06"};
    for (int i = 0; i < 6; ++i) {
        Formato f{tipos[i], {}};
        for (int k = 0; k < 14; ++k) {
            static const Campo modelo[] = {{"NIF", "TXT", 9},     {"NOMBRE", "TXT", 40},  {"IMPORTE", "CENT+-", 15},
                                           {"FECHA", "NUM", 8},   {"DOMICILIO", "TXT", 50}, {"MARCA", "TXT", 1},
                                           {"CUOTA", "NE+-", 15}};
            // Rotates the seven model fields by the record number, so each of the six records
            // holds every model field twice, in a different order but with the same total length.
            // R01 starts at NIF, R02 at NOMBRE.
            f.campos.push_back(modelo[(k + i) % 7]);
        }
        r.push_back(f);
    }
    r.push_back({"P00IM", {{"PARTIDA", "NUM", 5}, {"SIGNO", "TXT", 1}, {"IMPORTE", "NUM", 15}}});
    r.push_back({"P00TX", {{"PARTIDA", "NUM", 5}, {"TEXTO", "TXT", 40}}});
    r.push_back({"P00P3", {{"PARTIDA", "NUM", 5}, {"ENTERO", "NUM", 3}, {"PUNTO", "TXT", 1}, {"DECIMAL", "NUM", 3}}});
    r.push_back({"F01", {{"LIBRO", "TXT", 1}, {"SERIE", "TXT", 10}, {"FECHA", "NUM", 8}, {"NIF", "TXT", 9},
                         {"NOMBRE", "TXT", 40}, {"BASE", "CENT+-", 15}, {"TIPO", "DEC3+-", 8}, {"CUOTA", "CENT+-", 15}}});
    r.push_back({"T01", {{"ACTIVIDAD", "TXT", 40}, {"PRORRATA", "NUM", 3}, {"BASE", "CENT+-", 15}}});
    r.push_back({"E01", {{"NIF", "TXT", 9}, {"NOMBRE", "TXT", 40}, {"RESULTADO", "CENT+-", 15}}});
    return r;
}

struct Banco {
    Banco()
    {
        installMessageBoxHandler(nullptr);
        ruta = "/tmp/kovel_bench_registros_" + std::to_string(::getpid()) + ".db";
        db::DbError e;
        auto base = db::Database::create(ruta, e);
        base->execute("CREATE TABLE F (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO TEXT, VAL_DEF TEXT,"
                      " DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, CONTADOR TEXT,"
                      " LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO TEXT)",
                      e);
        for (const Formato& f : formatos()) {
            int orden = 0;
            int contador = 0;
            // Adds one field row to the table. Both counters go up before the insert, so numbering
            // starts at 1 in each format. The bound values follow the order of the question marks;
            // the field name is given twice, as NOMBRE and as PROPIEDAD.
            auto fila = [&](const std::string& nombre, const std::string& tipo, int longitud, const std::string& def,
                            bool define) {
                ++orden;
                ++contador;
                base->execute("INSERT INTO F VALUES (?,?,?,?,?,'','DECL',?,'',?,?,?,'N')", e,
                              {Value(f.tipo), Value(orden), Value(nombre), Value(tipo), Value(def),
                               Value(nombre), Value(std::to_string(contador)), Value(longitud),
                               Value(define ? "S" : "N")});
            };
            // The type field comes first, with its own code as default value and marked as
            // defining the record. It takes counter 1, so the format's own fields start at 2.
            fila("TIPO_REG", "TXT", 5, f.tipo, true);
            // The suffix keeps names unique where a format repeats a field. It is read before fila
            // adds one: in R01 the first NIF becomes NIF1 and the second, seven fields later,
            // NIF8.
            for (const Campo& c : f.campos)
                fila(std::string(c.nombre) + std::to_string(orden), c.tipo, c.longitud, "", false);
        }
        // Runs only after all rows are written. Without formats the timings would mean nothing, so
        // the process stops.
        if (!p.booFormatos_Cargar(base, "F"))
            std::abort();
        // One record of each format from values with accents, in a cycle.
        for (const Formato& f : formatos()) {
            auto valores = Collection::create();
            // The keys are K_ plus the field's counter in the table: K_1 is the type and the
            // fields follow from K_2, in step with the numbering made by fila.
            valores->add(Value(f.tipo), "K_1");
            int contador = 1;
            for (const Campo& c : f.campos) {
                ++contador;
                std::string v;
                const std::string tipo = c.tipo;
                // Values are chosen to fit the field. A text field of 20 characters or fewer gets
                // a single letter that takes two bytes in UTF-8, so characters and bytes differ
                // even in a field of length 1. A number gets 777 when longer than 3, else 7: FECHA
                // gets 777 and ENTERO 7.
                if (tipo == "TXT")
                    v = c.longitud > 20 ? "Ñandú Eguzkiñe Álava, S.L. €" : "Ñ";
                else if (tipo == "NUM")
                    v = std::string(static_cast<std::size_t>(c.longitud > 3 ? 3 : 1), '7');
                else if (tipo == "DEC3+-")
                    v = "-16.5";
                else
                    v = "-1234.56";
                // NE+- has fallen into the last branch above and holds -1234.56; it is replaced
                // here by a whole number.
                if (tipo == "NE+-") v = "-42";
                valores->add(Value(v), "K_" + std::to_string(contador));
            }
            porContador.push_back({f.tipo, valores});
            std::string r = p.strMAC_FTO(f.tipo, valores);
            // An empty result means the record was not built, and the reading benchmarks would
            // have nothing real to work on.
            if (r.empty()) std::abort();
            registros.push_back(r);
            auto lista = Collection::create();
            // The same values without keys. They were added in counter order, so position k here
            // is the field with counter k, as strCOL_FTO is given them.
            for (int k = 1; k <= valores->count(); ++k) lista->add(valores->item(k));
            enOrden.push_back({f.tipo, lista});
        }
        // size() counts bytes, not characters. The sum is the text of one pass over all the
        // records.
        for (const auto& r : registros) bytes += static_cast<std::int64_t>(r.size());
    }
    ~Banco() { files::removeFile(ruta); }

    std::string ruta;
    clsProcesadorFicheros p;
    std::vector<std::pair<std::string, CollectionPtr>> porContador;
    std::vector<std::pair<std::string, CollectionPtr>> enOrden;
    // One record per format, in the same order as porContador and enOrden.
    std::vector<std::string> registros;
    std::int64_t bytes = 0;
};

Banco& banco()
{
    // Set up on the first call. The benchmarks call banco() before their loops, so that cost stays
    // out of the figures.
    static Banco b;
    return b;
}

void ConstruirPorContador(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state)
        for (const auto& [tipo, valores] : b.porContador) benchmark::DoNotOptimize(b.p.strMAC_FTO(tipo, valores));
    // One iteration goes through every format once, so it accounts for b.bytes of record text;
    // here that is text produced, in the reading benchmarks text consumed.
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

void ConstruirEnOrden(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state)
        for (const auto& [tipo, valores] : b.enOrden) benchmark::DoNotOptimize(b.p.strCOL_FTO(tipo, valores));
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

void Reconocer(benchmark::State& state)
{
    Banco& b = banco();
    // Each pass recognises one record of every format, so the figure averages over types found
    // early and late.
    for (auto _ : state)
        for (const auto& r : b.registros) benchmark::DoNotOptimize(b.p.strFormato(r));
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

void Verificar(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state)
        for (const auto& r : b.registros) {
            // A new collection per record keeps one record's errors from piling up on another's;
            // its creation is part of the time.
            auto errores = Collection::create();
            benchmark::DoNotOptimize(b.p.booVerificarRegistro(r, errores));
        }
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

void DividirPorPosicion(benchmark::State& state)
{
    Banco& b = banco();
    // One collection is handed to every call, so creating it is not timed, unlike in Verificar.
    auto datos = Collection::create();
    for (auto _ : state)
        for (const auto& r : b.registros) benchmark::DoNotOptimize(b.p.booFTO_COL(r, datos));
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

void DividirEnTernas(benchmark::State& state)
{
    Banco& b = banco();
    auto datos = Collection::create();
    for (auto _ : state)
        for (const auto& r : b.registros) benchmark::DoNotOptimize(b.p.booFTO_MAP(r, datos));
    state.SetBytesProcessed(state.iterations() * b.bytes);
}

BENCHMARK(ConstruirPorContador);
BENCHMARK(ConstruirEnOrden);
BENCHMARK(Reconocer);
BENCHMARK(Verificar);
BENCHMARK(DividirPorPosicion);
BENCHMARK(DividirEnTernas);

} // namespace

BENCHMARK_MAIN();
