// A record line (its bytes taken as Windows-1252) against fixed formats of
// all 15 field types and a table: recognition, verification, the four
// splits, field reads, correction and the delimited split. No crash and
// nothing read outside the record (the sanitizers watch); a record of full
// length corrected by its format verifies clean.
#include "fuzz_support.h"
#include "registros_fuzz_support.h"

#include "records/formato.h"

#include "platform/codepage.h"
#include "platform/text.h"

using namespace kovel;
using registros::clsProcesadorFicheros;

namespace {

// A type's place here, counted from 1, names its field in format A01: TXT is C1, NUM+- is C3, INE+
// is C15. The entry reads C1 to C15 by that count, so a type added here needs that loop's bound
// raised too.
const char* const kTipos[] = {"TXT", "NUM",  "NUM+-", "NUMN", "DEC3", "DEC3+-", "CENT", "CENT+-",
                              "CENT3", "CENT3+-", "NE+", "NE+-", "NNE+", "NNE+-", "INE+"};

clsProcesadorFicheros& procesador()
{
    // Declared before the processor so that it is destroyed after it: the definitions database
    // outlives its user.
    static fuzz::BaseDefiniciones base;
    static clsProcesadorFicheros p;
    static const bool cargado = [] {
        std::vector<fuzz::FilaDefinicion> filas{{"A01", "TIPO_REG", "TXT", "A01", "", "", "1", "3", "S", "N"}};
        int n = 0;
        for (const char* tipo : kTipos) {
            ++n;
            // Lengths run from 3 to 8 and every fourth field is mandatory: C4 gets place 5, length
            // 3 + 4 % 6 = 7 and an S.
            filas.push_back({"A01", "C" + std::to_string(n), tipo, "", "OBJ", "P" + std::to_string(n),
                             std::to_string(n + 1), std::to_string(3 + n % 6), "N", n % 4 == 0 ? "S" : "N"});
        }
        filas.push_back({"A01", "T", "3", "", "", "", "TAB", "2", "", ""});
        filas.push_back({"A01", "TT", "TXT", "", "FILA", "TT", "0", "2", "N", "S"});
        filas.push_back({"A01", "TN", "NE+-", "", "FILA", "TN", "0", "3", "N", "N"});
        // The entry puts A01 or B02 in front of records, so these codes must stay the same in both
        // places.
        filas.push_back({"B02", "TIPO_REG", "TXT", "B02", "", "", "1", "3", "S", "N"});
        filas.push_back({"B02", "RESTO", "DEC3", "", "OBJ", "R", "2", "9", "N", "N"});
        return base.cargar(filas, p);
    }();
    // Without its formats the run would test next to nothing, so a failed load stops it.
    if (!cargado) std::abort();
    return p;
}

} // namespace

// The first byte stays in the record and also picks the prefix: 'D' (68) gives A01, 'B' (66) gives
// B02, 'A' (65) none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    clsProcesadorFicheros& p = procesador();
    std::string registro;
    if (!codepage::toUtf8(fuzz::input(data, size), codepage::CodePage::Windows1252, registro)) return 0;
    // Most inputs should reach a format: put a type in front of half of them.
    if (size > 0 && data[0] % 2 == 0) registro = (data[0] % 4 == 0 ? "A01" : "B02") + registro;

    const std::string formato = p.strFormato(registro);
    (void)p.booVerificarRegistro(registro, Collection::create());
    // One collection goes through all four splits and the delimited ones, so the later calls also
    // meet what earlier ones left in it.
    auto datos = Collection::create();
    (void)p.booFTO_COL(registro, datos);
    (void)p.booFTO_MAP(registro, datos);
    std::string nombre;
    (void)p.booFTO_MAC(registro, datos, nombre);
    // Set whatever format was recognised, so a B02 record is also split under the name A01.
    nombre = "A01";
    (void)p.booFTO_MAO(registro, datos, nombre);
    // Each field goes through all five readers whatever its type, and B02 records are asked for
    // names their format lacks.
    for (int n = 1; n <= 15; ++n) {
        const std::string campo = "C" + std::to_string(n);
        (void)p.strFTO_ExtraerCampo(registro, campo, "", 0);
        (void)p.lngFTO_ExtraerCampo(registro, campo, "", 0);
        (void)p.curFTO_ExtraerCampo(registro, campo, "", 0, Currency::fromRaw(10000));
        (void)p.curFTO_ExtraerCampoDecimal(registro, campo, "", 0);
        (void)p.booFTO_ExtraerCampo(registro, campo, "", 0);
    }
    // Row numbers start below zero and run past the 3 given in the table's row.
    for (std::int16_t fila = -1; fila <= 4; ++fila) (void)p.strFTO_ExtraerCampo(registro, "TN", "T", fila, "A01");
    (void)p.booFTO_CamposValoresCOL(registro, Collection::create());
    (void)p.booFSP_COL(registro, datos, ",", 3);
    (void)p.booFSP_COL(registro, datos, ";;", 0);

    if (!formato.empty()) {
        const auto f = p.objFormatoCodigo(formato);
        const std::string corregido = p.strCorregirErroresFormato(registro, formato, Collection::create());
        // Shorter or longer records are still corrected, but only full-length ones must keep their
        // length and verify.
        if (text::len(registro) == f->lnglongitud()) {
            fuzz::check(text::len(corregido) == f->lnglongitud(), "a correction changed the record's length",
                        registro + " -> " + corregido);
            auto errores = Collection::create();
            fuzz::check(p.booFTO_VerificarRegistro(corregido, errores, formato),
                        "a corrected record does not verify clean", registro + " -> " + corregido);
        }
        // The assignment works on a copy. Its value, up to 8 bytes, can be longer than C3, whose
        // length is 3 + 3 % 6 = 6.
        std::string copia = registro;
        std::string mensaje;
        (void)p.booFTO_AsignarValor(copia, registro.substr(0, 8), "C3", "", 0, formato, false, mensaje);
    }
    return 0;
}
