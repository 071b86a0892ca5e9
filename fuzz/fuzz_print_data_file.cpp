// Arbitrary data files through the print module's record checks and loading,
// with the shipped record formats, object definitions, box rules and
// messages (a read database built once per process from data/reference).
// The input is read as the run reads it: lines at LF (a CR before it
// dropped), Windows-1252 to UTF-8, host characters, a new declaration at
// every R01. Each declaration goes through the format check, its reference,
// the conditions, the twelve objects and the loading, and ends with its
// closing entry ("098" or "099"). Properties: nothing crashes or hangs
// (thousands of entities included); the loading takes every record of a
// good declaration, and at least the failing record of a bad one; every
// entry carries the declaration's number; every declaration ends with its
// closing entry.
#include "fuzz_support.h"

#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/db_build.h"
#include "platform/text.h"
#include "print-module/comun/carga_declaracion.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/cls_entidad.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/funciones_basicas.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "records/procesador_ficheros.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace kovel;
namespace fs = std::filesystem;

namespace {

// A group return's declaration object: it keeps the entities it is handed.
class DeclaracionGrupo : public tormik::clsDeclaracionModelo {
public:
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>&, std::shared_ptr<gmi::clsGestorMensajes>&,
                     std::shared_ptr<gmi::clsGestorParametros>&, std::shared_ptr<clsgestorObjetos>&) override {}
    bool booNuevo(CollectionPtr&) override { return true; }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(CollectionPtr&, CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(CollectionPtr&, CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(CollectionPtr&, CollectionPtr&) override { return true; }
    bool booFormaPagoResultadoXML(CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&, std::string&,
                                  std::string&, std::string&) override { return true; }
    void DebugValores(const std::string&, CollectionPtr&) override {}
    bool booAddEntidad(std::shared_ptr<tormik::clsEntidad>&) override
    {
        ++entidades;
        return true;
    }
    long entidades = 0;
};

struct Ejecucion {
    tormik::ServiciosCarga s;
    tormik::clsComun comun;
};

Ejecucion& ejecucion()
{
    static Ejecucion* e = [] {
        auto* r = new Ejecucion;
        const fs::path carpeta = fs::temp_directory_path() / ("kovel-fuzz-datos-" + std::to_string(::getpid()));
        fs::create_directories(carpeta);
        std::vector<std::string> fuentes;
        for (const auto& f : fs::directory_iterator(std::string(KOVEL_SOURCE_DIR) + "/data/reference"))
            if (f.path().extension() == ".sql")
                fuentes.push_back(f.path().string());
        std::sort(fuentes.begin(), fuentes.end());
        const std::string ruta = (carpeta / "KOVELR09.MDB").string();
        std::string mensaje;
        fs::remove(ruta);
        fuzz::check(db::buildDatabase(ruta, fuentes, mensaje), "read database", mensaje);
        db::DbError err;
        auto base = db::Database::open(ruta, false, true, err);
        fuzz::check(bool(base), "open read database");

        r->s.objProcesadorFicheros = std::make_shared<registros::clsProcesadorFicheros>();
        fuzz::check(r->s.objProcesadorFicheros->booFormatos_Cargar(base, "MI_FORMATO_ENTRADA"), "formats");
        r->s.objGestorObjetos = std::make_shared<clsgestorObjetos>();
        fuzz::check(r->s.objGestorObjetos->booCargarGestorObjetos(base, "MI_OBJETOS"), "objects");
        r->s.objGestorMensajes = std::make_shared<gmi::clsGestorMensajes>();
        fuzz::check(r->s.objGestorMensajes->booCargarMensajes(base, "MI_MENSAJES"), "messages");
        r->s.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
        r->s.objGestorErrores->lngNumMaximoErrores = 0;
        r->s.objGestorErrores->lngNumMaximoAvisos = 0;
        r->s.objControlPartidas = std::make_shared<periods::clsControlPartidas>();
        fuzz::check(r->s.objControlPartidas->booCargar(base, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD",
                                                       "MODELO_PARTIDAS"),
                    "box rules");
        tormik::Principal::objControlPartidas = r->s.objControlPartidas;
        tormik::Principal::strIdioma = "C";
        r->comun.objGestorErrores = r->s.objGestorErrores;
        r->comun.objGestorMensajes = r->s.objGestorMensajes;
        r->comun.objGestorObjetos = r->s.objGestorObjetos;
        return r;
    }();
    return *e;
}

void declaracion(Ejecucion& e, CollectionPtr grupo, std::int32_t numero)
{
    e.s.lngNumeroDeclaracionProceso = numero;
    auto modelo = std::make_shared<DeclaracionGrupo>();
    e.s.objDeclaracion = modelo;
    auto errores = Collection::create();
    std::string referencia = "REF" + std::to_string(numero);

    bool bien = tormik::QORIKA::booComprobarFormatoRegistros(e.s, grupo, errores, referencia);
    if (bien) {
        const std::string r04 = tormik::QORIKA::strExtraerValorCampo(e.s, grupo, "R04", "REFERENCIA");
        if (!text::trim(r04).empty())
            referencia = r04;
        bien = tormik::QORIKA::booComprobarCondicionesRegistros(e.s, grupo, errores, referencia);
    }
    auto valores = Collection::create();
    if (bien)
        bien = e.comun.booNuevo(valores, "");
    if (bien) {
        const std::string tipoModelo =
            text::trim(e.s.objProcesadorFicheros->strFTO_ExtraerCampo(grupo->item(1).toText(), "MODELO", "", 0));
        const int antes = grupo->count();
        bien = tormik::QORIKA::booCargarDeclaracion(e.s, grupo, valores, referencia, errores, tipoModelo);
        if (bien)
            fuzz::check(grupo->empty(), "a good load takes every record");
        else
            fuzz::check(grupo->count() < antes, "a failed load takes the failing record");
    }
    tormik::Principal::AlmacenarError(e.s.objGestorErrores, e.s.objGestorMensajes, bien ? "098" : "099", "MEN",
                                      numero, referencia, errores, "");
    fuzz::check(errores->count() > 0, "a closing entry");
    const std::string ultimo = errores->collection(errores->count())->item("CODIGO").toText();
    fuzz::check(ultimo == (bien ? "098" : "099"), "the declaration ends with its closing entry", ultimo);
    for (const auto& entrada : *errores)
        fuzz::check(entrada.value.objectAs<Collection>()->item("CORRELATIVO").toLong().value_or(-1) == numero,
                    "every entry carries the declaration's number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    Ejecucion& e = ejecucion();
    const std::string entrada = fuzz::input(data, size);

    CollectionPtr grupo;
    std::int32_t numero = 0;
    std::size_t inicio = 0;
    while (inicio < entrada.size()) {
        std::size_t fin = entrada.find('\n', inicio);
        if (fin == std::string::npos)
            fin = entrada.size();
        std::string linea = entrada.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        linea = codepage::toUtf8Lossy(linea, codepage::CodePage::Windows1252);
        tormik::FuncionesBasicas::booConvertirHostTodo(linea);
        if (linea.rfind("R01", 0) == 0 || !grupo) {
            if (grupo && !grupo->empty())
                declaracion(e, grupo, ++numero);
            grupo = Collection::create();
        }
        grupo->add(Value(linea));
    }
    if (grupo && !grupo->empty())
        declaracion(e, grupo, ++numero);
    return 0;
}
