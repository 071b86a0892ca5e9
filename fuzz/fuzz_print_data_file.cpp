// Arbitrary bytes as the print module's data file, through the whole loop of
// a run (line ends, code pages, host characters, grouping by R01, references,
// the declaration chain with steps that always succeed, the error file).
// Byte 0 chooses the options: bit 0 an OEM data file (TIPO_CARACTERES
// "ASCII"), bit 1 an internet run (F_INTERNET ends in ".303"). Properties: the
// run never crashes; the error file's every line is one whole record ended
// by CR LF; the first entry is "094", the last "715" exactly when the run
// answered True, else "716" of type "GRV"; every declaration that entered
// the chain got one closing entry "098" or "099".
#include "fuzz_support.h"

#include "periods/control_partidas.h"
#include "periods/control_periodo.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/text.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_main.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "objects/gestor_objetos.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace kovel;

namespace {

const std::string kFuente = KOVEL_SOURCE_DIR;

std::string carpeta()
{
    static const std::string c = [] {
        auto p = std::filesystem::temp_directory_path() / ("kovel-fuzz-datos-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return c;
}

std::string leer(const std::string& ruta)
{
    std::ifstream in(ruta, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tables a run reads, from the project's own sources, and small record
// layouts for the data file.
std::shared_ptr<db::Database> BaseLectura()
{
    static std::shared_ptr<db::Database> base = [] {
        const std::string ruta = carpeta() + "/KOVELR09.MDB";
        std::filesystem::remove(ruta);
        db::DbError err;
        auto b = db::Database::create(ruta, err);
        fuzz::check(bool(b), "scratch database", err.description);
        for (const char* f : {"mi_formato.sql", "mi_formato_log.sql", "mi_formato_xml.sql", "mi_mensajes.sql",
                              "mi_mensajes_ejecucion.sql", "mi_parametros.sql", "mi_parametros_ejecucion.sql"}) {
            const bool ok = b->execute(leer(kFuente + "/data/reference/" + f), err);
            fuzz::check(ok, f, err.description);
        }
        const bool ok = b->execute(R"SQL(
INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG,
                                OBLIGATORIO) VALUES
    ('R01', 1, 'TIPO_REG', 'TXT', 'R01', '0', 3, 'S', 'N'), ('R01', 2, 'MODELO', 'TXT', '', '0', 3, 'N', 'N'),
    ('R01', 3, 'EJERCICIO', 'TXT', '', '0', 4, 'N', 'N'), ('R01', 4, 'PERIODO', 'TXT', '', '0', 3, 'N', 'N'),
    ('R04', 1, 'TIPO_REG', 'TXT', 'R04', '0', 3, 'S', 'N'), ('R04', 2, 'REFERENCIA', 'TXT', '', '0', 20, 'N', 'N');
CREATE TABLE MI_OBJETOS (OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, VAL_DEF TEXT,
    OBLIGATORIO TEXT, ADMITE_NEG TEXT, SUBPARTIDA TEXT, NUM INTEGER DEFAULT 0, DECIMALES INTEGER,
    LON_EXT INTEGER DEFAULT 0, TIPO_EXT TEXT, LON_SAL INTEGER DEFAULT 0, TIPO_SAL TEXT, CONTADOR INTEGER DEFAULT 0,
    CONTADOR_ALTERNATIVO INTEGER DEFAULT 0, PARTIDA INTEGER, MODALIDAD TEXT, TAG TEXT, DES_CAS TEXT, DES_EUS TEXT,
    VAR_XML TEXT);
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM) VALUES ('DECLARACION', 1, 'RDM', 'BOO', 'B', 1);
)SQL",
                                   err);
        fuzz::check(ok, "test rows", err.description);
        b->close();
        db::DbError e2;
        auto lectura = db::Database::open(ruta, false, true, e2);
        fuzz::check(bool(lectura), "read database", e2.description);
        return lectura;
    }();
    return base;
}

class Modelo : public tormik::clsDeclaracionModelo {
public:
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>&, std::shared_ptr<gmi::clsGestorMensajes>&,
                     std::shared_ptr<gmi::clsGestorParametros>&, std::shared_ptr<clsgestorObjetos>& o) override
    {
        m_objetos = o;
    }
    bool booNuevo(CollectionPtr& v) override
    {
        auto d = Collection::create();
        m_objetos->booCrearObjeto("DECLARACION", d);
        v->add(d, "DECLARACION");
        return true;
    }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(CollectionPtr&, CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(CollectionPtr&, CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(CollectionPtr&, CollectionPtr&) override { return true; }
    bool booFormaPagoResultadoXML(CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&, std::string&,
                                  std::string&, std::string&) override
    {
        return true;
    }
    void DebugValores(const std::string&, CollectionPtr&) override {}

private:
    std::shared_ptr<clsgestorObjetos> m_objetos;
};

int g_declaraciones = 0;

void Preparar()
{
    static const bool hecho = [] {
        for (const char* m : {"303", "310", "322", "353", "390", "391"})
            tormik::RegistrarModelo(m, [] { return std::make_shared<Modelo>(); });
        auto& p = tormik::Pasos();
        p.booComprobarFormatoRegistros = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&, std::string&) {
            ++g_declaraciones;
            return true;
        };
        p.booComprobarCondicionesRegistros = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&, std::string&) {
            return true;
        };
        p.booCargarDeclaracion = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&, std::string&, CollectionPtr&,
                                    const std::string&) { return true; };
        p.booConvertirPeriodo = [](tormik::clsQORIKA&, CollectionPtr&, bool&) { return true; };
        p.booObtenerValoresCalculados = [](tormik::clsQORIKA&, CollectionPtr&, bool, bool, const std::string&) {
            return true;
        };
        p.booValidarImpMaxIngresar = [](tormik::clsQORIKA&, CollectionPtr&) { return true; };
        p.booObtenerFicheroPDF = [](tormik::clsQORIKA&, CollectionPtr&, bool, bool, std::shared_ptr<clsPDF>&,
                                    CollectionPtr&, const std::string&) { return true; };
        p.booAcumularDeclaracionInternet = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&, std::string&,
                                              const std::string&) { return true; };
        p.booImprimirDeclaracion = [](tormik::clsQORIKA&, CollectionPtr&, std::string&, bool&, std::string&,
                                      const std::string&) { return true; };
        p.booValidarModeloEjercicioPeriodoXML = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&) {
            return true;
        };
        p.booGenerarFicheroInternet = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&, CollectionPtr&) {
            return true;
        };
        p.booImprimirHojaInternet = [](tormik::clsQORIKA&, CollectionPtr&, std::string&, CollectionPtr&,
                                       const std::string&) { return true; };
        setenv("KOVEL_DATA_DIR", (carpeta() + "/datos").c_str(), 1);
        return true;
    }();
    (void)hecho;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    Preparar();
    if (size == 0) return 0;
    const bool oem = data[0] & 1, internet = data[0] & 2;
    const std::string datos = fuzz::input(data + 1, size - 1);

    const std::string rutaDatos = carpeta() + "/datos.txt";
    const std::string rutaErrores = carpeta() + "/errores.txt";
    const std::string rutaParametros = carpeta() + "/par.ini";
    std::ofstream(rutaDatos, std::ios::binary | std::ios::trunc) << datos;
    std::ofstream(rutaParametros, std::ios::binary | std::ios::trunc)
        << "[Parametros]\r\nFICHERODATOS=" << rutaDatos << "\r\nFICHEROERRORES=" << rutaErrores
        << "\r\nFICHEROINTERNET=" << (internet ? carpeta() + "/envio.303" : "") << "\r\nIDIOMA=C\r\n"
        << (oem ? "TIPO_CARACTERES=ASCII\r\n" : "");
    // The parameter definitions take TIPO_CARACTERES from their default only
    // when the file has none; the file's entry is read all the same.

    tormik::Principal::dtbLectura = BaseLectura();
    tormik::Principal::objControlPartidas = std::make_shared<periods::clsControlPartidas>();
    tormik::Principal::objControlPeriodo = std::make_shared<periods::clsControlPeriodo>();
    tormik::Principal::objProgreso.reset();
    g_declaraciones = 0;

    bool resultado = false;
    {
        tormik::clsMain run;
        run.strLineaComandos = rutaParametros;
        resultado = run.booRealizarDeclaraciones();
        fuzz::check(run.Resultado() != tormik::ResultadoEjecucion::NoInicializado, "the run initialised");
    }

    const std::string bytes = leer(rutaErrores);
    const std::string texto = codepage::toUtf8Lossy(bytes, codepage::CodePage::Windows1252);
    std::vector<std::pair<std::string, std::string>> entradas;   // code, type
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        fuzz::check(fin != std::string::npos, "every line ends in CR LF");
        const std::string linea = texto.substr(inicio, fin - inicio);
        fuzz::check(text::len(linea) == 121, "a whole record", linea);
        const std::string codigo = text::mid(linea, 30, 3), tipo = text::trim(text::mid(linea, 34, 7));
        fuzz::check(tipo == "GRV" || tipo == "AVI" || tipo == "MEN" || tipo == "-----", "a known type", linea);
        if (codigo != "000") entradas.emplace_back(codigo, tipo);
        inicio = fin + 2;
    }
    fuzz::check(entradas.size() >= 2, "an opening and a closing entry");
    fuzz::check(entradas.front().first == "094", "the first entry is 094");
    const auto& ultima = entradas.back();
    fuzz::check(resultado ? ultima == std::make_pair(std::string("715"), std::string("MEN"))
                          : ultima == std::make_pair(std::string("716"), std::string("GRV")),
                "the closing entry tells the result");
    int cierres = 0;
    for (const auto& [codigo, tipo] : entradas) cierres += codigo == "098" || codigo == "099";
    fuzz::check(cierres == g_declaraciones, "one closing entry per declaration");
    return 0;
}
