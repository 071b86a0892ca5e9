// Arbitrary bytes as the print module's data file, through the whole loop of
// a run (line ends, code pages, host characters, grouping by R01, references,
// the record checks and the loading of each declaration into its twelve
// objects with the shipped record formats, object definitions, box rules and
// messages, the later steps of the chain always succeeding, the error file).
// Byte 0 chooses the options: bit 0 an OEM data file (TIPO_CARACTERES
// "ASCII"), bit 1 an internet run (F_INTERNET ends in ".303"). Properties: the
// run never crashes; the error file's every line is one whole record ended
// by CR LF; the first entry is "094", the last "715" exactly when the run
// answered True, else "716" of type "GRV"; every declaration that entered
// the chain got one closing entry "098" or "099"; a load that succeeds takes
// every record of its declaration, one that fails at least the failing one.
#include "build_paths.h"
#include "fuzz_support.h"

#include "periods/control_partidas.h"
#include "periods/control_periodo.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/text.h"
#include "platform/db_build.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/cls_entidad.h"
#include "print-module/comun/registro_comun.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_main.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "objects/gestor_objetos.h"

#include <algorithm>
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
        const std::string p = fuzz::scratchFolder() + "/datos";
        std::filesystem::create_directories(p);
        return p;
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

// The read database as the build makes it, from every reference source.
std::shared_ptr<db::Database> BaseLectura()
{
    static std::shared_ptr<db::Database> base = [] {
        const std::string ruta = carpeta() + "/KOVELR09.MDB";
        std::filesystem::remove(ruta);
        std::vector<std::string> fuentes;
        for (const auto& f : std::filesystem::directory_iterator(kFuente + "/data/reference"))
            if (f.path().extension() == ".sql") fuentes.push_back(f.path().string());
        std::sort(fuentes.begin(), fuentes.end());
        std::string mensaje;
        fuzz::check(db::buildDatabase(ruta, fuentes, mensaje), "read database", mensaje);
        db::DbError e2;
        auto lectura = db::Database::open(ruta, false, true, e2);
        fuzz::check(bool(lectura), "read database", e2.description);
        return lectura;
    }();
    return base;
}

// The run's box rules, loaded once.
std::shared_ptr<periods::clsControlPartidas> Partidas()
{
    static std::shared_ptr<periods::clsControlPartidas> partidas = [] {
        auto p = std::make_shared<periods::clsControlPartidas>();
        fuzz::check(p->booCargar(BaseLectura(), "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"),
                    "box rules");
        return p;
    }();
    return partidas;
}

// A model class with the twelve objects of clsComun; it keeps the entities
// of a group return it is handed.
class Modelo : public tormik::clsDeclaracionModelo {
public:
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& e, std::shared_ptr<gmi::clsGestorMensajes>& m,
                     std::shared_ptr<gmi::clsGestorParametros>& p, std::shared_ptr<clsgestorObjetos>& o) override
    {
        m_comun.objGestorErrores = e;
        m_comun.objGestorMensajes = m;
        m_comun.objGestorParametros = p;
        m_comun.objGestorObjetos = o;
    }
    bool booNuevo(CollectionPtr& v) override { return m_comun.booNuevo(v, ""); }
    bool booAddEntidad(std::shared_ptr<tormik::clsEntidad>&) override
    {
        ++m_entidades;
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
    tormik::clsComun m_comun;
    long m_entidades = 0;
};

int g_declaraciones = 0;

void Preparar()
{
    static const bool hecho = [] {
        for (const char* m : {"303", "310", "322", "353", "390", "391"})
            tormik::RegistrarModelo(m, [] { return std::make_shared<Modelo>(); });
        // The real record checks and loading, counted and watched.
        tormik::RegistrarPasosComun();
        auto& p = tormik::Pasos();
        p.booComprobarFormatoRegistros = [formato = p.booComprobarFormatoRegistros](
                                             tormik::clsQORIKA& q, CollectionPtr& r, CollectionPtr& e, std::string& f) {
            ++g_declaraciones;
            return formato(q, r, e, f);
        };
        p.booCargarDeclaracion = [cargar = p.booCargarDeclaracion](tormik::clsQORIKA& q, CollectionPtr& r,
                                                                 CollectionPtr& v, std::string& f, CollectionPtr& e,
                                                                 const std::string& m) {
            const int antes = r ? r->count() : 0;
            const bool bien = cargar(q, r, v, f, e, m);
            if (r && bien) fuzz::check(r->empty(), "a good load takes every record");
            if (r && !bien && antes > 0) fuzz::check(r->count() < antes, "a failed load takes the failing record");
            return bien;
        };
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
        p.booValidarModeloEjercicioPeriodoXML = [](tormik::clsQORIKA&, CollectionPtr&, CollectionPtr&,
                                                   CollectionPtr&) { return true; };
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
    tormik::Principal::objControlPartidas = Partidas();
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
