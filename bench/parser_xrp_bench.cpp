// The XRP field-list reader and the conversion into page records.
// Budgets: reading at 50 MB/s or more, over a form of 300 boxes (the size of
// a three-page return) and over a 20 MB form; a three-page form of 300
// boxes converted in 10 ms or less.
#include "platform/testing/scratch_folder.h"
#include "printing/conversor_formatos.h"
#include "printing/parser_xrp.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Writes one generated form to disk and reads it back whole in each iteration through
// colObtenerDatosXRP, so the measured rate includes the file access as well as the parsing.
void BM_LeerXRP(benchmark::State& state)
{
    kovel::testing::ScratchFolder carpeta;
    std::string xrp = "<?xml version=\"1.0\"?>\r\n<FORM>\r\n<FIELDS>\r\n";
    const auto tamano = static_cast<std::size_t>(state.range(0));
    // The size, not a field count, ends the loop. The last field and the closing tags take the
    // text somewhat past the requested size, which is why the throughput below is worked out from
    // xrp.size() and not from tamano.
    for (int i = 0; xrp.size() < tamano; ++i)
        xrp += "\t<FIELD NAME=\"C" + std::to_string(i) + "\" TYPE=\"T\">\r\n\t\t<VALUE>Valor del campo " +
               std::to_string(i) + " con algo de texto</VALUE>\r\n\t</FIELD>\r\n";
    xrp += "</FIELDS>\r\n</FORM>\r\n";
    const std::string ruta = carpeta.write("form.xrp", xrp);
    for (auto _ : state) {
        kovel::CollectionPtr errores;
        auto col = clsParserXML().colObtenerDatosXRP(ruta, errores);
        if (!col || col->empty())
            state.SkipWithError("nothing read");
        benchmark::DoNotOptimize(col);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(xrp.size()));
    state.counters["budget_MBps"] = 50;
}
BENCHMARK(BM_LeerXRP)->Arg(30 * 1024)->Arg(20 * 1024 * 1024)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Makes a form and its four description tables that agree with one another, then times the
// complete conversion. The tables are written once, before the loop.
void BM_ConvertirFormulario(benchmark::State& state)
{
    kovel::testing::ScratchFolder carpeta;
    std::string xrp = "<FIELDS>\r\n", cpos = "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM;ALINEACION;TAG;VITAL;PARTIDA_NUMERO;"
                       "PARTIDA_TIPO;TABLA;LST_ID;LST_TIPO;LST_FTO_COMUN\r\n",
                fxml = "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\n";
    for (int i = 1; i <= 300; ++i) {
        const std::string n = std::to_string(i);
        xrp += "<FIELD NAME=\"C" + n + "\"><VALUE>" + std::to_string(i * 1234) + "</VALUE></FIELD>\r\n";
        // Box n carries the same number in CONTADORPARTIDA here, in CONTADOR of the FXML table and
        // in its field name Cn; changing one means changing all three. The page is (i - 1) / 100 +
        // 1, so box 100 falls on P1, box 101 on P2 and box 300 on P3, the last page listed in
        // PAGS.TXT.
        cpos += "M303;P" + std::to_string((i - 1) / 100 + 1) + ";" + std::to_string(100 + i) + ";200;N;" + n +
                ";12;D;;S;" + n + ";N;N;;;\r\n";
        fxml += "RP303;" + n + ";C" + n + ";N\r\n";
    }
    xrp += "</FIELDS>\r\n";
    const std::string fXrp = carpeta.write("f.xrp", xrp);
    const std::string fDocs = carpeta.write("DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\n");
    const std::string fPags = carpeta.write(
        "PAGS.TXT", "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                    "M303;P1;A.WMF;A.WMF;1;1;1;V\r\nM303;P2;B.WMF;B.WMF;2;2;2;V\r\nM303;P3;C.WMF;C.WMF;3;3;3;V\r\n");
    const std::string fCpos = carpeta.write("CPOS.TXT", cpos);
    const std::string fFxml = carpeta.write("FXML.TXT", fxml);
    for (auto _ : state) {
        // A new converter and an empty record collection per iteration keep the count checked
        // below from growing between iterations.
        clsConversorFormatos c;
        auto registros = kovel::Collection::create();
        kovel::CollectionPtr errores;
        std::string rim;
        bool falta = false;
        // Success alone is not enough: the record count must be exactly 304, four more than the
        // 300 boxes, so a lost box shows as a failure.
        if (!c.booXRP_to_RIM(fXrp, fDocs, fPags, fCpos, fFxml, rim, "AB", "R2", "M303", "C", true, registros, errores,
                             falta) ||
            registros->count() != 304)
            state.SkipWithError("conversion failed");
    }
    state.counters["budget_ms"] = 10;
}
BENCHMARK(BM_ConvertirFormulario)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
