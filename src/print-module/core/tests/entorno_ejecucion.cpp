// The in-process run of the tests: see entorno_ejecucion.h.
#include "entorno_ejecucion.h"

#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tormik::pruebas {

using kovel::CollectionPtr;
namespace t = kovel::testing;

namespace {

// A record type of the tests' own beside the shipped ones (lines a
// declaration carries that no check of the core reads), and the one property
// the chain reads itself (DECLARACION.RDM) where the shipped rows lack it.
const char* kFilasPrueba = R"SQL(
INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG,
                                OBLIGATORIO) VALUES
    ('ZZZ', 1, 'TIPO_REG', 'TXT', 'ZZZ', '0', 3, 'S', 'N'),
    ('ZZZ', 2, 'DATO', 'TXT', '', '0', 10, 'N', 'N');
CREATE TABLE IF NOT EXISTS MI_OBJETOS (
    OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE NOT NULL,
    TIPO TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE,
    OBLIGATORIO TEXT COLLATE NOCASE, ADMITE_NEG TEXT COLLATE NOCASE, SUBPARTIDA TEXT COLLATE NOCASE,
    NUM INTEGER NOT NULL DEFAULT 0, DECIMALES INTEGER, LON_EXT INTEGER NOT NULL DEFAULT 0,
    TIPO_EXT TEXT COLLATE NOCASE, LON_SAL INTEGER NOT NULL DEFAULT 0, TIPO_SAL TEXT COLLATE NOCASE,
    CONTADOR INTEGER NOT NULL DEFAULT 0, CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0, PARTIDA INTEGER,
    MODALIDAD TEXT COLLATE NOCASE, TAG TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE,
    DES_EUS TEXT COLLATE NOCASE, VAR_XML TEXT COLLATE NOCASE);
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, CONTADOR)
    SELECT 'DECLARACION', 9999, 'RDM', 'BOO', 'BOOLEANO', 1, 0
    WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS WHERE OBJETO = 'DECLARACION' AND CAMPO = 'RDM');
)SQL";

// Returns exactly n bytes: a short value is padded with spaces on the right and a long one is cut.
// With n = 4, "12" becomes "12" plus two spaces and "20234" becomes "2023". The count is in bytes,
// so an accented letter in UTF-8 takes two of them.
std::string relleno(std::string s, std::size_t n)
{
    s.resize(n, ' ');
    return s;
}

} // namespace

const std::string& PlantillaBDLectura()
{
    // The folder is declared before the path so that it exists when the database is built in it.
    // Both are static: the database is built on the first call only and is shared by the whole
    // process, so a test must work on a copy of it.
    static t::ScratchFolder carpeta;
    static const std::string ruta = t::buildReadDatabase(carpeta / "KOVELR09.MDB", {}, kFilasPrueba);
    return ruta;
}

void DeclaracionGuionizada::Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& e,
                                        std::shared_ptr<gmi::clsGestorMensajes>& m,
                                        std::shared_ptr<gmi::clsGestorParametros>&,
                                        std::shared_ptr<clsgestorObjetos>& o)
{
    errores = e;
    mensajes = m;
    m_objetos = o;
    // The model goes into the entry, as in "Inicializar:303", so a test can tell which of the
    // registered models was created.
    m_guion->llamadas.push_back("Inicializar:" + m_modelo);
}

// The call is logged before the result is decided, so a step scripted to fail still appears in
// llamadas.
bool DeclaracionGuionizada::paso(const std::string& p_strNombre)
{
    m_guion->llamadas.push_back(p_strNombre);
    return m_guion->fallan.count(p_strNombre) == 0;
}

bool DeclaracionGuionizada::booNuevo(CollectionPtr& p_colValores)
{
    auto declaracion = kovel::Collection::create();
    // The properties come from the object manager kept by Inicializar. Without one, the
    // declaration is added as an empty collection.
    if (m_objetos) m_objetos->booCrearObjeto("DECLARACION", declaracion);
    p_colValores->add(declaracion, "DECLARACION");
    // The declaration is already in p_colValores at this point, so a scripted failure of booNuevo
    // still leaves it there.
    return paso("booNuevo");
}

bool DeclaracionGuionizada::booValidar(CollectionPtr&, CollectionPtr& p_colErrores, bool& p_booNuevos)
{
    m_guion->llamadas.push_back(std::string("nuevosPorcentajes:") + (p_booNuevos ? "S" : "N"));
    // The hook may add to p_colErrores whatever the step then returns. It runs before paso reads
    // fallan, so it can also decide the result of this same call.
    if (m_guion->alValidar) m_guion->alValidar(*this, p_colErrores, m_numero);
    return paso("booValidar");
}

void InstalarGuion(const std::shared_ptr<Guion>& g)
{
    // Clearing comes first because plugar leaves the steps named in noPlugados untouched; a
    // function from an earlier installation could otherwise remain in them.
    OlvidarModelos();
    OlvidarPasos();
    // Each creation gives a new declaration, but all of them share the one script. The name is
    // copied into a string owned by the lambda, and the captured pointer keeps the script alive
    // while the model is registered.
    for (const char* modelo : {"303", "310", "322", "353", "390", "391"})
        RegistrarModelo(modelo, [g, m = std::string(modelo)] { return std::make_shared<DeclaracionGuionizada>(g, m); });

    // Common body of the plugged steps. The entry carries the declaration number, as in
    // "booConvertirPeriodo:2", and the hook runs before fallan is read, so a hook can make its own
    // step fail.
    auto paso = [g](const std::string& nombre, clsQORIKA& q) {
        g->llamadas.push_back(nombre + ":" + std::to_string(q.lngNumeroDeclaracionProceso()));
        if (g->alPaso) g->alPaso(nombre, q);
        return g->fallan.count(nombre) == 0;
    };
    // noPlugados is read here, at installation, while fallan and the hooks are read at each call.
    // A test that changes noPlugados after the fixture is constructed must therefore call
    // InstalarGuion again. The parameters are generic because the steps have different signatures.
    auto plugar = [g](const char* nombre, auto& destino, auto funcion) {
        if (g->noPlugados.count(nombre) == 0) destino = funcion;
    };
    auto& p = Pasos();
    plugar("booComprobarFormatoRegistros", p.booComprobarFormatoRegistros,
           [paso, g](clsQORIKA& q, CollectionPtr& registros, CollectionPtr&, std::string&) {
               // The records are copied as text, one list per call, so later changes to the
               // collection do not alter what the test sees.
               std::vector<std::string> lineas;
               for (const auto& r : *registros) lineas.push_back(r.value.toText());
               g->registros.push_back(lineas);
               return paso("booComprobarFormatoRegistros", q);
           });
    plugar("booComprobarCondicionesRegistros", p.booComprobarCondicionesRegistros,
           [paso](clsQORIKA& q, CollectionPtr&, CollectionPtr&, std::string&) {
               return paso("booComprobarCondicionesRegistros", q);
           });
    plugar("booCargarDeclaracion", p.booCargarDeclaracion,
           [paso, g](clsQORIKA& q, CollectionPtr&, CollectionPtr&, std::string& ref, CollectionPtr&,
                     const std::string& modelo) {
               // The reference and the model are logged ahead of the step's own entry, so one load
               // gives three entries in that order.
               g->llamadas.push_back("ref:" + kovel::text::trim(ref));
               g->llamadas.push_back("modelo:" + modelo);
               g->booColectivaVista = q.booColectiva;
               return paso("booCargarDeclaracion", q);
           });
    plugar("booConvertirPeriodo", p.booConvertirPeriodo,
           [paso](clsQORIKA& q, CollectionPtr&, bool&) { return paso("booConvertirPeriodo", q); });
    plugar("booObtenerValoresCalculados", p.booObtenerValoresCalculados,
           [paso](clsQORIKA& q, CollectionPtr&, bool, bool, const std::string&) {
               return paso("booObtenerValoresCalculados", q);
           });
    plugar("booValidarImpMaxIngresar", p.booValidarImpMaxIngresar,
           [paso](clsQORIKA& q, CollectionPtr&) { return paso("booValidarImpMaxIngresar", q); });
    // A null pdf or bloques ends the expression early: the step returns false with no entry in
    // llamadas and no call to the hook.
    plugar("booObtenerFicheroPDF", p.booObtenerFicheroPDF,
           [paso](clsQORIKA& q, CollectionPtr&, bool, bool, std::shared_ptr<clsPDF>& pdf, CollectionPtr& bloques,
                  const std::string&) { return pdf && bloques && paso("booObtenerFicheroPDF", q); });
    plugar("booAcumularDeclaracionInternet", p.booAcumularDeclaracionInternet,
           [paso](clsQORIKA& q, CollectionPtr&, CollectionPtr&, std::string&, const std::string&) {
               return paso("booAcumularDeclaracionInternet", q);
           });
    plugar("booImprimirDeclaracion", p.booImprimirDeclaracion,
           [paso, g](clsQORIKA& q, CollectionPtr&, std::string&, bool&, std::string& fichero, const std::string&) {
               // The file name is handed back before the result is known, so the caller receives
               // it even when the step is scripted to fail.
               fichero = g->ficheroImpresion;
               return paso("booImprimirDeclaracion", q);
           });
    plugar("booValidarModeloEjercicioPeriodoXML", p.booValidarModeloEjercicioPeriodoXML,
           [paso](clsQORIKA& q, CollectionPtr&, CollectionPtr&) {
               return paso("booValidarModeloEjercicioPeriodoXML", q);
           });
    plugar("booGenerarFicheroInternet", p.booGenerarFicheroInternet,
           [paso](clsQORIKA& q, CollectionPtr&, CollectionPtr&, CollectionPtr&) {
               return paso("booGenerarFicheroInternet", q);
           });
    plugar("booImprimirHojaInternet", p.booImprimirHojaInternet,
           [paso, g](clsQORIKA& q, CollectionPtr&, std::string&, CollectionPtr& ficheros, const std::string&) {
               // -1 marks a null collection, which keeps it apart from an empty one, counted as 0.
               g->temporalesVistos = ficheros ? ficheros->count() : -1;
               return paso("booImprimirHojaInternet", q);
           });
}

struct EntornoEjecucion::Entorno {
    t::ScopedEnv instalacion, datos, temporal;
    Entorno(const std::string& i, const std::string& d, const std::string& tmp)
        : instalacion("KOVEL_INSTALL_DIR", i), datos("KOVEL_DATA_DIR", d), temporal("TMPDIR", tmp)
    {
    }
};

EntornoEjecucion::EntornoEjecucion()
{
    // The template outlives this fixture, so its folder must not be created under a temporary
    // directory that belongs to the fixture.
    const std::string plantilla = PlantillaBDLectura();   // before TMPDIR moves
    std::filesystem::create_directories(carpeta / "instalacion");
    std::filesystem::create_directories(carpeta / "datos");
    std::filesystem::create_directories(carpeta / "tmp");
    m_entorno = std::make_unique<Entorno>(carpeta / "instalacion", carpeta / "datos", carpeta / "tmp");
    rutaBD = carpeta / "instalacion/KOVELR09.MDB";
    // Each fixture gets its own copy, so what a run writes to the database does not reach other
    // tests. The target folder must already exist, and copy_file throws if the file is already
    // there.
    std::filesystem::copy_file(plantilla, rutaBD);
    rutaParametros = carpeta / "ZEV0001.TMP";
    rutaDatos = carpeta / "ZEVDATOS.TXT";
    rutaErrores = carpeta / "ZEVERRORES.TXT";
    // Defaults only: the file is written by Ejecutar(), so a test can change or add entries until
    // then.
    parametros = {{"FICHERODATOS", rutaDatos}, {"FICHEROERRORES", rutaErrores}, {"FICHEROINTERNET", ""},
                  {"COPIASINTERESADO", "1"},   {"COPIASADMINISTRACION", "1"},   {"IMPRESORA", "PDF"},
                  {"ZEV", "S"},                {"IDIOMA", "C"},                  {"TIPO_ORIGEN", "I"},
                  {"PREVISUALIZAR", ""}};
    // The script is shared, not copied, so changes a test makes to its hooks or to fallan later
    // are still seen by the steps.
    InstalarGuion(guion);
    InstalarFabricaProgreso(nullptr);
}

EntornoEjecucion::~EntornoEjecucion()
{
    // The registrations live outside the fixture and hold its script, so they are removed here to
    // keep them from reaching the next test.
    OlvidarModelos();
    OlvidarPasos();
    InstalarFabricaProgreso(nullptr);
}

std::string EntornoEjecucion::R01(const std::string& modelo, const std::string& ejercicio, const std::string& periodo)
{
    // Fixed layout of 3 + 3 + 4 + 3 + 3 = 16 bytes: "303", "2023" and "1T" give "R0130320231T
    // 001".
    return "R01" + relleno(modelo, 3) + relleno(ejercicio, 4) + relleno(periodo, 3) + "001";
}

std::string EntornoEjecucion::R04(const std::string& referencia)
{
    // The record is 103 bytes long: 3 of type, 20 of reference and 80 blanks. A longer reference
    // is cut.
    return "R04" + relleno(referencia, 20) + std::string(80, ' ');
}

// The widths, 3 and 10, repeat those of the ZZZ rows in kFilasPrueba; change both together.
std::string EntornoEjecucion::Linea(const std::string& dato) { return "ZZZ" + relleno(dato, 10); }

void EntornoEjecucion::EscribirDatos(const std::vector<std::string>& p_lineas, const std::string& p_fin, bool p_oem)
{
    std::string texto;
    for (std::size_t i = 0; i < p_lineas.size(); ++i) {
        texto += p_lineas[i];
        // An empty p_fin means CR LF between lines and nothing after the last, so A and B give
        // "A\r\nB". Any other value also closes the last line: "\n" gives "A\nB\n".
        if (i + 1 < p_lineas.size() || !p_fin.empty()) texto += p_fin.empty() ? "\r\n" : p_fin;
    }
    // The text is built in UTF-8 and converted once at the end. The choice changes the bytes: ñ is
    // A4 in code page 850 and F1 in Windows-1252.
    t::writeFile(rutaDatos, kovel::codepage::fromUtf8Lossy(texto, p_oem ? kovel::codepage::CodePage::Cp850
                                                                      : kovel::codepage::CodePage::Windows1252));
}

void EntornoEjecucion::EscribirParametros()
{
    std::string texto = "[Parametros]\r\n";
    for (const auto& [clave, valor] : parametros) texto += clave + "=" + valor + "\r\n";
    t::writeFile(rutaParametros, texto);
}

int EntornoEjecucion::Ejecutar()
{
    // The parameter file is rewritten on each run, so changes made between two runs count. The
    // overload with arguments writes nothing and passes them on as they are.
    EscribirParametros();
    return Ejecutar({rutaParametros});
}

int EntornoEjecucion::Ejecutar(const std::vector<std::string>& p_argumentos)
{
    return Principal::Main(p_argumentos);
}

std::vector<LineaError> EntornoEjecucion::Errores() const
{
    std::vector<LineaError> lineas;
    const std::string bytes = t::readFile(rutaErrores);
    // An empty error file gives an empty list without opening the database.
    if (bytes.empty()) return lineas;
    const std::string texto = kovel::codepage::toUtf8Lossy(bytes, kovel::codepage::CodePage::Windows1252);
    kovel::registros::clsProcesadorFicheros procesador;
    auto bd = t::openOrFail(rutaBD, false, true);
    // Field positions come from the MI_FORMATO_LOG table of the fixture's own database, so the
    // parsing follows the layout stored there.
    EXPECT_TRUE(procesador.booFormatos_Cargar(bd, "MI_FORMATO_LOG"));
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "every line of the error file ends in CR LF";
        // EXPECT_NE records the failure but does not stop the loop. Without this break, npos + 2
        // would wrap round to 1 and the search would start again near the beginning, without end.
        if (fin == std::string::npos) break;
        const std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 2;
        auto campo = [&](const char* nombre) { return procesador.strFTO_ExtraerCampo(linea, nombre, "", 0); };
        LineaError l;
        l.correlativo = static_cast<long>(kovel::leadingNumber(campo("CORRELATIVO")));
        l.referencia = kovel::text::trim(campo("REFERENCIA"));
        l.codigo = kovel::text::trim(campo("CODIGO"));
        l.tipo = kovel::text::trim(campo("TIPO_ERROR"));
        // Left untrimmed, unlike the other text fields; Entradas trims where it joins the pieces.
        l.descripcion = campo("DESCRIPCION_ERROR");
        lineas.push_back(l);
    }
    return lineas;
}

std::vector<LineaError> EntornoEjecucion::Entradas() const
{
    std::vector<LineaError> entradas;
    for (const auto& l : Errores()) {
        // Code "000" marks a continuation line, whose text is joined to the entry before it with a
        // single space: "Falta el  " and "  campo" give "Falta el campo". A continuation with no
        // entry before it is dropped.
        if (l.codigo != "000")
            entradas.push_back(l);
        else if (!entradas.empty())
            entradas.back().descripcion = kovel::text::rtrim(entradas.back().descripcion) + " " + kovel::text::ltrim(l.descripcion);
    }
    return entradas;
}

std::vector<std::string> EntornoEjecucion::Codigos() const
{
    std::vector<std::string> codigos;
    // Codes keep the file's order and their repeats, one for each element Entradas would return.
    for (const auto& l : Errores())
        if (l.codigo != "000") codigos.push_back(l.codigo);
    return codigos;
}

bool EntornoEjecucion::HayErrorGrave() const
{
    for (const auto& l : Errores())
        if (l.tipo == "GRV") return true;
    return false;
}

std::vector<std::string> EntornoEjecucion::Temporales() const
{
    std::vector<std::string> ficheros;
    // Subfolders are searched too, but only bare file names are returned, in no guaranteed order;
    // sort them before comparing several.
    for (const auto& f : std::filesystem::recursive_directory_iterator(carpeta / "tmp"))
        if (f.is_regular_file()) ficheros.push_back(f.path().filename().string());
    return ficheros;
}

// Only builds the path, inside the folder given to the run as KOVEL_DATA_DIR; the file need not
// exist.
std::string EntornoEjecucion::Copia(const std::string& p_strNombre) const { return carpeta / ("datos/" + p_strNombre); }

} // namespace tormik::pruebas
