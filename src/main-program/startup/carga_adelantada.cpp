// The read database's definitions, loaded ahead of their steps (see
// carga_adelantada.h).
#include "main-program/startup/carga_adelantada.h"
#include "main-program/startup/conf_instalacion.h"
#include "main-program/startup/listas.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "records/procesador_ficheros.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <sys/stat.h>

#include <array>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace KOVEL_MAIN {

Carga<clsGestorPantallas> CargarPantallas(clsInterfazAlmacDAO36& p_BDL)
{
    Carga<clsGestorPantallas> c{std::make_shared<clsGestorPantallas>()};
    c.bien = c.objeto->booCargarGestorPantallas(p_BDL);
    return c;
}

Carga<clsgestorObjetos> CargarObjetos(clsInterfazAlmacDAO36& p_BDL)
{
    Carga<clsgestorObjetos> c{std::make_shared<clsgestorObjetos>()};
    c.bien = c.objeto->booCargarGestorObjetos(p_BDL.Dtb, "OBJETOS");
    return c;
}

Carga<kovel::registros::clsProcesadorFicheros> CargarFormatos(clsInterfazAlmacDAO36& p_BDL)
{
    Carga<kovel::registros::clsProcesadorFicheros> c{std::make_shared<kovel::registros::clsProcesadorFicheros>()};
    c.bien = c.objeto->booFormatos_Cargar(p_BDL.Dtb, "MI_FORMATO_ENTRADA");
    return c;
}

Carga<clsGestorConexSQL> CargarConexionesSQL(const std::shared_ptr<clsInterfazAlmacDAO36>& p_BDL)
{
    Carga<clsGestorConexSQL> c{std::make_shared<clsGestorConexSQL>()};
    c.bien = c.objeto->booCargarConexiones(p_BDL);
    return c;
}

Carga<kovel::Collection> CargarListas(clsInterfazAlmacDAO36& p_BDL)
{
    Carga<kovel::Collection> c{kovel::Collection::create()};
    c.bien = booCargarListas(p_BDL, c.objeto);
    return c;
}

Carga<clsGestorErrores> CargarErrores(clsInterfazAlmacDAO36& p_BDL, const std::string& p_strRutaBDL)
{
    Carga<clsGestorErrores> c{std::make_shared<clsGestorErrores>()};
    c.objeto->strTablaErrores("LISTA_ERRORES");
    c.objeto->strTablaMaestroObjetos("MAESTRO_OBJETOS");
    c.objeto->strTablaObjetos("OBJETOS");
    c.objeto->strBDL(p_strRutaBDL);
    c.bien = c.objeto->booInicializar(p_BDL.Dtb);
    return c;
}

namespace carga_adelantada {

namespace {

// About what a worker's loads take from the heap: the objects' some
// three megabytes, the other two workers' under two.
constexpr std::size_t kMemoriaObjetos = 3 << 20;
constexpr std::size_t kMemoriaTrabajador = 2 << 20;

// Which file a path names, and as it was: two equal identities are the
// same file, unchanged in between (as far as its size and time tell).
struct Identidad {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    off_t tamaño = 0;
    long long modificado = 0;   // nanoseconds

    bool operator==(const Identidad&) const = default;
};

std::optional<Identidad> identidadDe(const std::string& ruta)
{
    struct stat s {};
    if (::stat(ruta.c_str(), &s) != 0) return std::nullopt;
    return Identidad{s.st_dev, s.st_ino, s.st_size,
                     static_cast<long long>(s.st_mtim.tv_sec) * 1000000000LL + s.st_mtim.tv_nsec};
}

enum Tipo { kPantallas, kObjetos, kFormatos, kConexionesSQL, kListas, kErrores, kTipos };

// A worker's result: the loaded object, or null when it is not to be taken,
// and the identity of the file it was read from.
struct Hecho {
    std::shared_ptr<void> objeto;
    Identidad identidad;
};

class Adelanto {
public:
    Adelanto(std::string ruta, std::string rutaTrabajo) : m_ruta(std::move(ruta))
    {
        // One worker for the largest load, two for the rest, in the order
        // the steps take them, and one that opens files for other steps.
        m_hilos.reserve(4);
        trabajador({kObjetos}, kMemoriaObjetos);
        trabajador({kPantallas, kFormatos, kListas}, kMemoriaTrabajador);
        trabajador({kConexionesSQL, kErrores}, kMemoriaTrabajador);
        if (!rutaTrabajo.empty()) abridor(std::move(rutaTrabajo));
    }

    ~Adelanto()
    {
        for (auto& h : m_hilos) h.join();
    }

    std::shared_ptr<void> tomar(Tipo tipo, const std::string& ruta)
    {
        if (ruta != m_ruta || !m_futuros[tipo].valid()) return nullptr;
        Hecho hecho;
        try {
            hecho = m_futuros[tipo].get();
        } catch (const std::future_error&) {
            return nullptr;   // its worker could not be started
        }
        if (!hecho.objeto || identidadDe(m_ruta) != hecho.identidad) return nullptr;
        return hecho.objeto;
    }

private:
    void trabajador(std::vector<Tipo> tipos, std::size_t memoria)
    {
        std::vector<std::promise<Hecho>> promesas(tipos.size());
        for (std::size_t i = 0; i < tipos.size(); ++i) m_futuros[tipos[i]] = promesas[i].get_future();
        auto trabajo = [ruta = m_ruta, tipos, memoria, promesas = std::move(promesas)]() mutable {
            // Nothing a worker does is shown: a box asked for means the
            // step loads again itself, where its boxes can be seen.
            kovel::UnshownBoxes cajas;
            // A worker builds some megabytes of definitions: its heap is
            // made ready in one go first.
            kovel::memory::makeReady(kovel::memory::reserveHeap(memoria));
            const auto antes = identidadDe(ruta);
            auto bdl = std::make_shared<clsInterfazAlmacDAO36>();
            bool abierta = false;
            kovel::ErrorTrap::silent().step("", [&] { abierta = bdl->booConectar(ruta, false, true); });
            // Replaced while it was being opened: which file was read is
            // then unknown.
            abierta = abierta && antes && identidadDe(ruta) == antes;
            for (std::size_t i = 0; i < tipos.size(); ++i) {
                Hecho hecho;
                if (abierta && cajas.count() == 0) {
                    hecho.identidad = *antes;
                    kovel::ErrorTrap::silent().step("", [&] { hecho.objeto = cargar(tipos[i], bdl, ruta); });
                    if (cajas.count() != 0) hecho.objeto.reset();
                }
                promesas[i].set_value(std::move(hecho));
            }
            // The read database stays open for step 20 to take, but for the
            // SQL connections' worker: what it loaded goes on using its
            // connection.
            if (abierta && tipos.front() != kConexionesSQL)
                kovel::db::Database::keepForNextOpen(std::move(bdl->Dtb));
        };
        // A thread that cannot be started leaves its promises broken: its
        // steps then load themselves.
        try {
            m_hilos.emplace_back(std::move(trabajo));
        } catch (const std::system_error&) {
        }
    }

    // Opens ahead, read-only, the work database whose version steps 9 (twice)
    // and 21 read, once for each reading, for their opens to take. (The
    // empty work database step 9 reads first is asked for too soon to be
    // opened here in time.)
    void abridor(std::string ruta)
    {
        auto trabajo = [ruta = std::move(ruta)] {
            // A file with a change cut short beside it is left to the steps,
            // which tell the user what undoing it meets.
            for (int i = 0; i < 3 && !kovel::db::Database::mayHaveCutShortChange(ruta); ++i) {
                kovel::db::DbError err;
                kovel::db::Database::keepForNextOpen(kovel::db::Database::open(ruta, false, true, err));
            }
        };
        try {
            m_hilos.emplace_back(std::move(trabajo));
        } catch (const std::system_error&) {
        }
    }

    static std::shared_ptr<void> cargar(Tipo tipo, const std::shared_ptr<clsInterfazAlmacDAO36>& bdl,
                                        const std::string& ruta)
    {
        auto siBien = [](auto carga) -> std::shared_ptr<void> { return carga.bien ? carga.objeto : nullptr; };
        switch (tipo) {
        case kPantallas: return siBien(CargarPantallas(*bdl));
        case kObjetos: return siBien(CargarObjetos(*bdl));
        case kFormatos: return siBien(CargarFormatos(*bdl));
        case kConexionesSQL: return siBien(CargarConexionesSQL(bdl));
        case kListas: return siBien(CargarListas(*bdl));
        case kErrores: return siBien(CargarErrores(*bdl, ruta));
        case kTipos: break;
        }
        return nullptr;
    }

    std::string m_ruta;
    std::array<std::future<Hecho>, kTipos> m_futuros;
    std::vector<std::thread> m_hilos;
};

// Main and FinalizarAplicacion run on the user-interface thread only; the
// mutex keeps a test that calls them from elsewhere honest.
std::mutex g_cerrojo;
std::unique_ptr<Adelanto> g_adelanto;

template <class T>
std::shared_ptr<T> tomar(Tipo tipo, const std::string& ruta)
{
    std::lock_guard bloqueo(g_cerrojo);
    if (!g_adelanto) return nullptr;
    return std::static_pointer_cast<T>(g_adelanto->tomar(tipo, ruta));
}

} // namespace

void Empezar(const std::string& p_strRutaBDL, const std::string& p_strRutaBDTrabajo)
{
    std::lock_guard bloqueo(g_cerrojo);
    g_adelanto.reset();
    kovel::db::Database::dropKept();
    g_adelanto = std::make_unique<Adelanto>(p_strRutaBDL, p_strRutaBDTrabajo);
}

std::string RutaBDTrabajoInstalada(const std::string& p_strFicheroINI)
{
    ClsConfInstalacion conf;
    conf.StrFicheroINI(p_strFicheroINI);
    std::string carpeta, rechazo;
    // A network installation without its folder given (or not read whole)
    // has no work folder yet.
    if (conf.booPrimeraVez() || !conf.booCarpetaTrabajo(carpeta, rechazo)) return {};
    return programa::strRuta(carpeta, programa::kBDEscritura);
}

std::shared_ptr<clsGestorPantallas> Pantallas(const std::string& p_strRutaBDL)
{
    return tomar<clsGestorPantallas>(kPantallas, p_strRutaBDL);
}

std::shared_ptr<clsgestorObjetos> Objetos(const std::string& p_strRutaBDL)
{
    return tomar<clsgestorObjetos>(kObjetos, p_strRutaBDL);
}

std::shared_ptr<kovel::registros::clsProcesadorFicheros> Formatos(const std::string& p_strRutaBDL)
{
    return tomar<kovel::registros::clsProcesadorFicheros>(kFormatos, p_strRutaBDL);
}

std::shared_ptr<clsGestorConexSQL> ConexionesSQL(const std::string& p_strRutaBDL)
{
    return tomar<clsGestorConexSQL>(kConexionesSQL, p_strRutaBDL);
}

kovel::CollectionPtr Listas(const std::string& p_strRutaBDL)
{
    return tomar<kovel::Collection>(kListas, p_strRutaBDL);
}

std::shared_ptr<clsGestorErrores> Errores(const std::string& p_strRutaBDL)
{
    return tomar<clsGestorErrores>(kErrores, p_strRutaBDL);
}

void Terminar()
{
    std::lock_guard bloqueo(g_cerrojo);
    g_adelanto.reset();
    kovel::db::Database::dropKept();
}

} // namespace carga_adelantada

} // namespace KOVEL_MAIN
