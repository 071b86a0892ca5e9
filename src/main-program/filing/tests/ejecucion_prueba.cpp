// The filing-run tests' set-up (see ejecucion_prueba.h).
#include "ejecucion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "filing/arbol_errores.h"
#include "filing/ventanas_gestor.h"
#include "main-program/commands/componentes.h"
#include "main-program/startup/carga_adelantada.h"
#include "main-program/taxpayers/declarante.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "vat/gestor_iva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pruebas_presentacion {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace fs = std::filesystem;

namespace {

// The groups the tree window was last shown with.
std::vector<std::string>& gruposVentanaArbol()
{
    // Filled by the tree window hook and read through gruposMostrados. It lives as long as the
    // process, so the fixture's constructor empties it before each test.
    static std::vector<std::string> grupos;
    return grupos;
}

// Keeps an empty argument visible in a journal line, where it would otherwise leave only a space.
std::string textoGuion(const std::string& s) { return s.empty() ? "-" : s; }

} // namespace

// ---- The scripted steps ----

bool PresentacionGuionada::booElegirParametrosImpresion(componentes::GesPresentacion*, const std::string& p_strTipo,
                                                        std::string& p_strImpresora, std::string& p_strLugar,
                                                        std::int32_t& p_lngDia, std::string& p_strMes,
                                                        std::int32_t& p_lngAno, std::int16_t& p_intInt,
                                                        std::int16_t& p_intAdm, std::string& p_strFicheroInternet,
                                                        std::string& p_strDeuda, std::string& p_strAplaza,
                                                        bool p_booHabilDeuda, bool& p_booPrev, bool p_booHabilPrev)
{
    // Recorded before the answer, so a cancelled window also appears in the journal. A paper run
    // with no internet file and the debt options enabled gives "opciones: P - deuda".
    diarioEjecucion.push_back("opciones: " + p_strTipo + " " + textoGuion(p_strFicheroInternet) +
                              (p_booHabilDeuda ? " deuda" : "") + (p_booHabilPrev ? " previsualizar" : ""));
    // A cancelled window leaves all the caller's values as they were.
    if (!guion.aceptarOpciones)
        return false;
    p_strImpresora = "PDF";
    p_booPrev = false;
    // Only the paper kind P sets the place and date of signature; for the others they stay as the
    // caller passed them, and the copies become 0. Without a scripted internet file the name
    // proposed by the caller also stays.
    if (p_strTipo == "P") {
        p_strLugar = "GASTEIZ";
        p_lngDia = 5;
        p_strMes = "Marzo";
        p_lngAno = 2010;
        p_intInt = guion.copiasInteresado;
        p_intAdm = guion.copiasAdministracion;
        p_strDeuda = guion.deuda;
        p_strAplaza = guion.aplaza;
        p_strFicheroInternet.clear();
    } else {
        p_intInt = 0;
        p_intAdm = 0;
        p_strDeuda.clear();
        p_strAplaza.clear();
        if (guion.ficheroInternet)
            p_strFicheroInternet = *guion.ficheroInternet;
    }
    return true;
}

std::string PresentacionGuionada::strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio,
                                                                  const std::string& p_strPeriodo,
                                                                  std::int32_t p_lngNumero,
                                                                  const std::string& p_strModelo, std::string& p_strNif)
{
    // The arguments only reach the journal; the name returned is the scripted one whatever they
    // are, and p_strNif is not changed.
    diarioEjecucion.push_back("nombre: " + std::to_string(p_lngEjercicio) + " " + p_strPeriodo + " " +
                              std::to_string(p_lngNumero) + " " + p_strModelo + " " + textoGuion(p_strNif));
    return guion.nombreInternet;
}

void PresentacionGuionada::CalcularFormaPago(std::int16_t& p_intDomi, std::int16_t& p_intCP, const CollectionPtr&)
{
    diarioEjecucion.push_back("forma de pago");
    p_intDomi = guion.domiciliaciones;
    p_intCP = guion.cartasPago;
}

bool PresentacionGuionada::MostrarAvisoInternetDBancarios(componentes::GesPresentacion*,
                                                          const CollectionPtr& p_colDatos, bool& p_booCancelado,
                                                          bool& p_booModificado, componentes::Progreso*)
{
    diarioEjecucion.push_back("aviso bancario");
    p_booCancelado = guion.cancelarAvisoBancario;
    p_booModificado = false;
    // The account is written into the caller's own return, so the steps after the notice see it.
    // An empty cuentaAviso leaves CODENT alone.
    if (!guion.cuentaAviso.empty())
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "CODENT", Value(guion.cuentaAviso),
                                                   p_colDatos->collection("DECLARANTE"));
    return guion.avisoBancario;
}

bool PresentacionGuionada::booFinalizarImpresion(const std::string& p_strTipo, componentes::GesPresentacion*,
                                                 const std::string& p_strFicheroErrores, bool p_booConjunta,
                                                 const CollectionPtr&, bool& p_booRefrescar,
                                                 const std::string& p_strEntidad)
{
    diarioEjecucion.push_back("finalizar: " + p_strTipo + (p_booConjunta ? " conjunta " : " individual ") +
                              textoGuion(p_strEntidad));
    // The content is copied at this moment so that a test can still look at it after the run,
    // whatever becomes of the file. A file that cannot be opened leaves erroresLeidos empty.
    std::ifstream f(p_strFicheroErrores, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    erroresLeidos = s.str();
    bool cierre = false;
    errorGrave = booHayErrorGrave(p_strFicheroErrores, cierre);
    // Only a successful completion asks for a refresh; otherwise the caller's flag keeps its
    // value.
    if (guion.finalizar)
        p_booRefrescar = true;
    return guion.finalizar;
}

// ---- The fixture ----

ConEjecucion::ConEjecucion()
    : m_instalacion(m_carpeta.path() + "/instalacion"),
      m_datos(m_carpeta.path() + "/datos"),
      m_temporal(m_carpeta.path() + "/tmp"),
      m_envInstalacion("KOVEL_INSTALL_DIR", m_instalacion),
      m_envDatos("KOVEL_DATA_DIR", m_datos),
      m_envTemporal("TMPDIR", m_temporal)
{
    // The initialiser list has already pointed the three environment variables at these folders,
    // but nothing has made them yet. They must exist before the links below can be placed in them.
    for (const auto& carpeta : {m_instalacion, m_datos, m_temporal})
        fs::create_directories(carpeta);
    // Replaces the mode instead of adding to it, so group and others have no access whatever the
    // process's default mask gave them.
    fs::permissions(m_temporal, fs::perms::owner_all, fs::perm_options::replace);
    // Links rather than copies: the program finds both databases under the names it expects, and
    // what it writes to DEDIVE09.MDB reaches the test's own work database.
    fs::create_symlink(kovel::testing::builtDatabase("KOVELR09.MDB"), m_instalacion + "/KOVELR09.MDB");
    fs::create_symlink(m_trabajo, m_datos + "/DEDIVE09.MDB");

    // A static initialiser runs once per process, so the errors are loaded by the first fixture
    // and shared by the later ones. The destructor leaves this manager in place for that reason.
    static const bool errores = [] {
        KOVEL_MAIN::objGestorErrores =
            KOVEL_MAIN::CargarErrores(*KOVEL_MAIN::objBDLectura, kovel::testing::builtDatabase("KOVELR09.MDB")).objeto;
        return KOVEL_MAIN::objGestorErrores != nullptr;
    }();
    EXPECT_TRUE(errores) << "the error manager did not load";

    // The journal and the hooks below are global, so each test starts by clearing what the one
    // before it recorded or scripted.
    diarioEjecucion.clear();
    gruposVentanaArbol().clear();
    GestorGrabado::alLlamarModulo = [](const std::string&) { return true; };
    GestorGrabado::cancelarMensajePago = false;
    auto& ventanas = gpre::Ventanas();
    ventanas.progreso = [] { return std::make_shared<ProgresoGrabado>(); };
    ventanas.avance = [] { return std::make_shared<AvanceGrabado>(); };
    ventanas.impresora = [] { return std::make_shared<OpcionesCanceladas>(); };
    // Stands in for the error tree window. A group with key A, text B and two errors is kept as
    // "A|B|2", and each of its errors adds an "error: " line to the journal. Entries that are not
    // groups are passed over.
    ventanas.arbolErrores = [](clsGesMSG*, const CollectionPtr& grupos, const std::string& modelo) {
        diarioEjecucion.push_back("arbol: " + modelo);
        for (const auto& e : *grupos) {
            auto grupo = e.value.objectAs<componentes::GrupoErrores>();
            if (!grupo)
                continue;
            gruposVentanaArbol().push_back(grupo->strClave() + "|" + grupo->strDescripcion() + "|" +
                                           std::to_string(grupo->colErrores()->count()));
            for (const auto& error : *grupo->colErrores())
                diarioEjecucion.push_back("error: " + error.value.objectAs<Collection>()->item(1).toText());
        }
    };
    // Whoever asks for a filing manager by way of the registry now gets a recording one, new on
    // each request.
    componentes::RegistrarGesPresentacion([] { return std::make_unique<GestorGrabado>(); });
    m_objeto.strIdioma("C");
    // The old folder has to be saved before it is replaced, as the destructor puts it back from
    // m_carpetaTrabajo.
    m_carpetaTrabajo = KOVEL_MAIN::strCarpetaTrabajo;
    KOVEL_MAIN::strCarpetaTrabajo = m_datos;
}

ConEjecucion::~ConEjecucion()
{
    // Undoes the global changes of the constructor; otherwise later tests in the same process
    // would get the recording windows and a work folder that belonged to this test.
    componentes::RegistrarGesPresentacion(nullptr);
    KOVEL_MAIN::strCarpetaTrabajo = m_carpetaTrabajo;
    auto& ventanas = gpre::Ventanas();
    ventanas.progreso = nullptr;
    ventanas.avance = nullptr;
    ventanas.impresora = nullptr;
    ventanas.arbolErrores = nullptr;
    GestorGrabado::alLlamarModulo = nullptr;
}

CollectionPtr ConEjecucion::correcta(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                     const char* desde, const char* hasta)
{
    // The heading is set before recalculating, so that the calculation sees the return as it will
    // be used.
    auto datos = limpia(modelo, ejercicio, periodo, desde, hasta);
    poner(datos, "DECLARANTE", "ACT_EPI", Value("68320"));
    recalcular(datos);
    return datos;
}

void ConEjecucion::recalcular(const CollectionPtr& datos)
{
    // Works on the collection it is given and returns nothing; callers go on with the same datos.
    KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P", KOVEL_MAIN::colCargarProrrata(datos), false);
}

CollectionPtr ConEjecucion::guardada(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                     const char* desde, const char* hasta)
{
    // Returns the very collection that was stored, so a test can build its list row from it with
    // fila.
    auto datos = correcta(modelo, ejercicio, periodo, desde, hasta);
    guardarConDeclarante(datos);
    return datos;
}

void ConEjecucion::guardarConDeclarante(const CollectionPtr& datos)
{
    auto& objetos = *KOVEL_MAIN::objGestorObjetos;
    // The key of the stored return is read from the return itself, the NIF from DECLARANTE and the
    // other four values from DECLARACION, so that the two cannot disagree.
    std::string nif, modelo, periodo;
    std::int32_t ejercicio = 0, secuencia = 0;
    objetos.RecuperarValor("DECLARANTE", "NIF", nif, datos->collection("DECLARANTE"));
    objetos.RecuperarValor("DECLARACION", "MODELO", modelo, datos->collection("DECLARACION"));
    objetos.RecuperarValor("DECLARACION", "PERIODO", periodo, datos->collection("DECLARACION"));
    objetos.RecuperarValor("DECLARACION", "EJERCICIO", ejercicio, datos->collection("DECLARACION"));
    objetos.RecuperarValor("DECLARACION", "SECUENCIA", secuencia, datos->collection("DECLARACION"));
    clsDeclaracion decl;
    decl.strModelo(modelo);
    decl.strNif(nif);
    decl.lngEjercicio(ejercicio);
    decl.strPeriodo(periodo);
    decl.lngSecuencia(secuencia);
    guardar(decl, datos);
    // The taxpayer's data the selection's loading reads back.
    EXPECT_TRUE(clsDeclarante().booMEM_BAS(datos, false, "C"));
}

CollectionPtr ConEjecucion::fila(const CollectionPtr& datos, const std::string& tipoRdo)
{
    // The object's name is also the key of its collection within the return, so one name serves
    // for both.
    auto texto = [&](const char* objeto, const char* propiedad) {
        std::string v;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, v, datos->collection(objeto));
        return v;
    };
    std::int32_t ejercicio = 0, secuencia = 0;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "EJERCICIO", ejercicio,
                                                 datos->collection("DECLARACION"));
    KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "SECUENCIA", secuencia,
                                                 datos->collection("DECLARACION"));
    // Items are keyed by column name and hold text, numbers too: year 2010 is added as "2010".
    auto f = Collection::create();
    f->add(Value(texto("DECLARANTE", "NIF")), "NIF");
    f->add(Value(texto("DECLARANTE", "NOMBRE")), "NOMBRE");
    f->add(Value(std::to_string(ejercicio)), "EJERCICIO");
    f->add(Value(texto("DECLARACION", "PERIODO")), "PERIODO");
    f->add(Value(texto("DECLARACION", "MODELO")), "MODELO");
    f->add(Value(std::to_string(secuencia)), "SECUENCIA");
    f->add(Value(texto("DECLARANTE", "SIT_TRIB_RES")), "SIT_TRIB_RES");
    f->add(Value(texto("DECLARANTE", "RDM")), "RDM");
    f->add(Value(tipoRdo), "TIPO_RDO");
    // The bank and payment columns are present but empty, so that a lookup by name finds an item.
    for (const char* c : {"ENTIDAD", "SUCURSAL", "DC", "CUENTA", "FORMA_PAGO_CAS", "FORMA_PAGO_EUS"})
        f->add(Value(""), c);
    // The descriptions are built here and not read from a table: period 1T gives "Periodo 1T" and
    // "Aldia 1T".
    f->add(Value("Periodo " + texto("DECLARACION", "PERIODO")), "DES_CAS");
    f->add(Value("Aldia " + texto("DECLARACION", "PERIODO")), "DES_EUS");
    return f;
}

CollectionPtr ConEjecucion::filas(std::initializer_list<CollectionPtr> lista)
{
    auto r = Collection::create();
    for (const auto& f : lista)
        r->add(f);
    return r;
}

// Looks in the data folder because the constructor made it the program's work folder.
std::string ConEjecucion::guardado(const char* nombre) const { return m_datos + "/" + nombre; }

bool ConEjecucion::existe(const char* nombre) const { return fs::exists(guardado(nombre)); }

std::string ConEjecucion::leer(const std::string& ruta) const
{
    // Binary mode keeps line ends as written, so tests can compare exact bytes. A missing file
    // reads as empty text; existe tells the two cases apart.
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> ConEjecucion::temporalesZev() const
{
    std::vector<std::string> r;
    // Subfolders are searched as well, and the order of the paths found is not specified. The
    // rfind with position 0 is a test for the start of the name: ZEVDAT.TXT matches, AZEV.TXT does
    // not.
    for (const auto& e : fs::recursive_directory_iterator(m_temporal))
        if (e.path().filename().string().rfind("ZEV", 0) == 0)
            r.push_back(e.path().string());
    return r;
}

std::vector<std::string> ConEjecucion::gruposMostrados() const { return gruposVentanaArbol(); }

void ConEjecucion::configurar(GestorGrabado& gestor)
{
    // The language, work database and query are set before the configuration is loaded. Both paths
    // go through the links the constructor made, and a failed load prints cajas() with the
    // failure.
    gestor.strIdioma("C");
    gestor.strBD(m_datos + "/DEDIVE09.MDB");
    gestor.strConsulta("LST03");
    EXPECT_TRUE(gestor.booCargarConfiguracion(m_instalacion + "/KOVELR09.MDB")) << ::testing::PrintToString(cajas());
}

std::vector<std::string> ConEjecucion::pasos(const std::string& prefijo) const
{
    std::vector<std::string> r;
    // Keeps the journal's order, so a test can check the sequence of steps. The prefix "modulo: "
    // gives just the print module's commands, and an empty one gives the whole journal.
    for (const auto& p : diarioEjecucion)
        if (p.rfind(prefijo, 0) == 0)
            r.push_back(p);
    return r;
}

} // namespace pruebas_presentacion
