// The filing file: a declaration added with its page-record file, the check
// that the declarations belong in one file, and the generation's failures
// turned into the run's entries with no file left behind.
#include "entorno_internet.h"

#include "objects/gestor_objetos.h"
#include "platform/files.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/core/cls_main.h"
#include "print-module/internet/operaciones_internet.h"
#include "print-support/cls_gestor_xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using internet_prueba::Entorno;
namespace Q = tormik::QORIKA;

namespace {

// A declaration whose INTERNET holds what the file check reads.
CollectionPtr declaracion(Entorno& e, const char* nif, const char* periodo = "1er Trimestre",
                          std::int32_t ejercicio = 2010, const char* modelo = "303")
{
    CollectionPtr v = e.nueva();
    e.poner(v, "INTERNET", "XML_NIF", Value(nif));
    e.poner(v, "INTERNET", "XML_PERIODO", Value(periodo));
    e.poner(v, "INTERNET", "XML_EJERCICIO", Value(ejercicio));
    e.poner(v, "INTERNET", "XML_MODELO", Value(modelo));
    // The period code stays "1" whatever periodo is passed, so the cases with different periods
    // must be told apart by XML_PERIODO.
    e.poner(v, "INTERNET", "XML_COD_PERIODO", Value("1"));
    // The origin follows the model: 303 gives TMK30310, and a test that changes the model changes
    // the origin with it.
    e.poner(v, "INTERNET", "XML_ORIGEN", Value(std::string("TMK") + modelo + "10"));
    return v;
}

TEST(ComprobacionFichero, DeclaracionesQueVanJuntasDanLaCabecera)
{
    Entorno e;
    declaracion(e, "12345678Z");
    declaracion(e, "B12345674");
    // nueva only adds to the collection; the processor has to be told the number of declarations
    // separately, and the two must agree.
    e.q.lngNumeroDeclaracionProceso(2);
    CollectionPtr xml = Collection::create();
    // The collection does not start empty, yet exactly the four header values must be in it
    // afterwards.
    xml->add(Value("viejo"), "K_1");
    ASSERT_TRUE(Q::booValidarModeloEjercicioPeriodoXML(e.q, e.declaraciones, e.errores, xml));
    EXPECT_TRUE(e.entradas().empty());
    ASSERT_EQ(xml->count(), 4);
    EXPECT_EQ(xml->item(e.clave("XML_MODELO")).toText(), "303");
    EXPECT_EQ(xml->item(e.clave("XML_EJERCICIO")).toLong(), 2010);
    EXPECT_EQ(xml->item(e.clave("XML_COD_PERIODO")).toText(), "1");
    EXPECT_EQ(xml->item(e.clave("XML_ORIGEN")).toText(), "TMK30310");
}

TEST(ComprobacionFichero, HallazgosYParadaTrasLaPrimeraDeclaracionConHallazgos)
{
    // One dash longer than the reference the generation tests expect, so the two texts cannot be
    // interchanged.
    const std::string ref = "|-----------|";
    struct Caso {
        const char* nombre;
        std::vector<std::tuple<const char*, const char*, std::int32_t, const char*>> declaraciones;
        std::vector<std::string> esperadas;   // code type|ref|text
    };
    // This Entorno supplies message texts only; each case builds its own, so its entries and
    // declarations start empty.
    Entorno m;
    const std::string t110 = m.mensaje("110"), t109 = m.mensaje("109"), t108 = m.mensaje("108"),
                      t005 = m.mensaje("005");
    // In the first case " 12345678z " matches "12345678Z": blanks and case do not count in the
    // comparison, but the entry quotes the NIF as written, hence the two blanks before it. Its
    // third declaration differs in period and year too, and adds nothing, because the check stops
    // after the second. The last case fixes the order within one declaration: 110, 005, 109, 108.
    // Entry 109 ends in a bare blank, and 108 quotes the model, not the year.
    const Caso casos[] = {
        {"mismo NIF en otra caja y con blancos",
         {{"12345678Z", "1T", 2010, "303"}, {" 12345678z ", "1T", 2010, "303"}, {"12345678Z", "2T", 2009, "303"}},
         {"110 GRV" + ref + t110 + "  12345678z "}},
        {"periodos distintos",
         {{"A", "1T", 2010, "303"}, {"B", "2T", 2010, "303"}, {"C", "3T", 2010, "303"}},
         {"109 GRV" + ref + t109 + " "}},
        {"ejercicios distintos", {{"A", "1T", 2010, "303"}, {"B", "1T", 2009, "303"}}, {"108 GRV" + ref + t108 + " 303"}},
        {"todo a la vez en la misma declaracion",
         {{"A", "1T", 2010, "303"}, {"a", "2T", 2009, "999"}},
         {"110 GRV" + ref + t110 + " a", "005 GRV" + ref + t005 + " 999", "109 GRV" + ref + t109 + " ",
          "108 GRV" + ref + t108 + " 999"}},
    };
    for (const auto& c : casos) {
        Entorno e;
        for (const auto& [nif, periodo, ejercicio, modelo] : c.declaraciones)
            declaracion(e, nif, periodo, ejercicio, modelo);
        e.q.lngNumeroDeclaracionProceso(static_cast<std::int32_t>(c.declaraciones.size()));
        CollectionPtr xml = Collection::create();
        EXPECT_FALSE(Q::booValidarModeloEjercicioPeriodoXML(e.q, e.declaraciones, e.errores, xml)) << c.nombre;
        EXPECT_EQ(e.entradas(), c.esperadas) << c.nombre;
        // Findings leave no header behind, so a caller cannot go on to generate with half of one.
        EXPECT_TRUE(xml->empty()) << c.nombre;
        EXPECT_TRUE(e.cajas.titles().empty()) << c.nombre;
    }
}

TEST(ComprobacionFichero, SinDeclaracionesFallaSinEntradas)
{
    Entorno e;
    CollectionPtr xml = Collection::create();
    EXPECT_FALSE(Q::booValidarModeloEjercicioPeriodoXML(e.q, e.declaraciones, e.errores, xml));
    EXPECT_TRUE(e.entradas().empty());
    // The reverse of the findings above: with nothing to check, the failure shows as a message box
    // and leaves no entry.
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"Validar Modelo, Ejercicio y Período XML"});
}

// Generation: declarations accumulated through the step, their page-record
// files filled as the printing would.
class Generacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests also call SetUp by hand after replacing objGestorXML, since a new writer has none
        // of the format, path, limits or clock set here. It does not empty declaraciones or
        // errores; the test does that itself.
        ASSERT_TRUE(e.q.objGestorXML->booCargarFormato(e.db, "MI_FORMATO_XML"));
        e.q.objGestorXML->strZEVNET = carpeta / "ZEVNET.TXT";
        // The run's own limits.
        e.q.objGestorXML->lngMaxDeclaraciones = tormik::kMaxDeclaracionesInternet;
        e.q.objGestorXML->lngMaxTamaño = tormik::kMaxTamanoFicheroInternet;
        // A fixed date, so that files compared by size do not depend on the day of the run.
        e.q.objGestorXML->reloj = [] { return *kovel::Date::fromYmd(2010, 4, 20); };
        ruta = carpeta / "ENVIO.303";
    }
    std::string acumular(int n)
    {
        std::string ultimo;
        for (int i = 1; i <= n; ++i) {
            // declaracion also appends to e.declaraciones, so a second call to acumular in one
            // test needs that collection cleared first.
            CollectionPtr v = declaracion(e, ("NIF" + std::to_string(i)).c_str());
            CollectionPtr bloques = Collection::create();
            bloques->add(Value("PDFIVA" + std::to_string(i)));
            std::string fichero;
            EXPECT_TRUE(Q::booAcumularDeclaracionInternet(e.q, e.modelo.get(), v, bloques, fichero, "303"));
            EXPECT_NE(std::filesystem::path(fichero).filename().string().find("ZEI"), std::string::npos);
            // The step chooses the path and returns it in fichero; opening without append replaces
            // whatever the file held. The page text carries the number i, so each declaration has
            // its own.
            std::ofstream(fichero, std::ios::binary) << "DOC: R='" << i << "'\r\nPAG: GRUPO='1'\r\n";
            if (i == 1 && !relleno.empty())
                std::ofstream(fichero, std::ios::binary | std::ios::app) << "REL:" << relleno << "\r\n";
            // Raised on each turn, so the run ends with a count of n, equal to the page-record
            // files written.
            e.q.lngNumeroDeclaracionProceso(i);
            ultimo = fichero;
        }
        return ultimo;
    }
    bool generar()
    {
        CollectionPtr xml = Collection::create();
        // The generation takes its header from the xml this check fills, so the check must come
        // first.
        EXPECT_TRUE(Q::booValidarModeloEjercicioPeriodoXML(e.q, e.declaraciones, e.errores, xml));
        return Q::booGenerarFicheroInternet(e.q, ruta, e.declaraciones, e.errores, xml);
    }
    // A line the first page-record file carries besides its pages.
    std::string relleno;
    // The order of these members matters. carpeta comes first because temporal takes its path; e
    // comes after both variables, so it is destroyed while TMPDIR and the folder are still in
    // place.
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::ScopedEnv clave{"KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048")};
    kovel::testing::ScopedEnv temporal{"TMPDIR", carpeta.path()};
    Entorno e;
    std::string ruta;
};

TEST_F(Generacion, CienDeclaracionesSeGeneranYLaCientoUnoDa105)
{
    const std::string zei = acumular(100);
    EXPECT_TRUE(generar());
    EXPECT_TRUE(e.entradas().empty());
    EXPECT_TRUE(kovel::files::exists(ruta));
    // The writer removed the page-record files it read.
    EXPECT_FALSE(kovel::files::exists(zei));

    // The second round needs a new writer and an emptied declaraciones, or the 101 declarations
    // would join the 100 already there.
    e.q.objGestorXML = std::make_shared<clsGestor_XML>();
    SetUp();
    std::filesystem::remove(ruta);
    e.declaraciones->clear();
    acumular(101);
    // With an old file at the path, the check below shows that a failure also clears what was
    // there before, not just that nothing new is written.
    std::ofstream(ruta) << "antiguo";
    EXPECT_FALSE(generar());
    EXPECT_EQ(e.entradas(), std::vector<std::string>{"105 GRV|----------|" + e.mensaje("105") + " "});
    EXPECT_FALSE(kovel::files::exists(ruta));
}

TEST_F(Generacion, ElTamanoMaximoSeAdmiteYUnByteMasDa106)
{
    acumular(2);
    ASSERT_TRUE(generar());
    const auto tamano = kovel::files::fileLength(ruta);
    ASSERT_TRUE(tamano);
    // The limit is taken from a file really made: if it has 1500 bytes, a limit of 1500 must pass
    // and 1499 must fail.
    for (std::int64_t maximo : {*tamano, *tamano - 1}) {
        SCOPED_TRACE(maximo);
        e.q.objGestorXML = std::make_shared<clsGestor_XML>();
        e.declaraciones->clear();
        e.errores->clear();
        SetUp();
        // Must follow SetUp, which puts the run's own limit back.
        e.q.objGestorXML->lngMaxTamaño = static_cast<std::int32_t>(maximo);
        acumular(2);
        const bool generado = generar();
        EXPECT_EQ(generado, maximo == *tamano);
        EXPECT_EQ(kovel::files::exists(ruta), generado);
        if (!generado)
            EXPECT_EQ(e.entradas(), std::vector<std::string>{"106 GRV|----------|" + e.mensaje("106") + " "});
        else
            EXPECT_EQ(kovel::files::fileLength(ruta), tamano);
    }
}

TEST_F(Generacion, ElLimiteDeLaEjecucionAdmiteDosMillonesDeBytesYUnoMasDa106)
{
    // Pins the figure itself, so that a change to the constant is noticed here and not only
    // followed.
    ASSERT_EQ(tormik::kMaxTamanoFicheroInternet, 2000000);
    const std::int64_t limite = tormik::kMaxTamanoFicheroInternet;
    // Bytes that compression cannot shrink much (no line break among them),
    // so that the finished file grows with the line that carries them.
    std::mt19937 azar(48);
    // The 100,000 bytes beyond the limit leave the search room: substr would silently give fewer
    // than n bytes if n ran past the end.
    std::string bytes(limite + 100000, ' ');
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(azar() & 0xFF);
        // A drawn 0x0A becomes 0xA0, as do 0x0D and 0. A line break left in would end the REL line
        // early and change the file's structure.
        c = static_cast<char>(b == '\r' || b == '\n' || b == 0 ? 0xA0 : b);
    }
    // One declaration carrying n of them, generated under a limit: the
    // size of the file made, or nothing when the generation failed.
    auto generarCon = [&](std::size_t n, std::int64_t maximo) -> std::optional<std::int64_t> {
        e.q.objGestorXML = std::make_shared<clsGestor_XML>();
        e.declaraciones->clear();
        e.errores->clear();
        SetUp();
        // After SetUp for the same reason as above. relleno in turn must be set before acumular,
        // which writes it into the first file. The entries are cleared at the start and not at the
        // end, so the caller can read those of the last generation.
        e.q.objGestorXML->lngMaxTamaño = static_cast<std::int32_t>(maximo);
        std::filesystem::remove(ruta);
        relleno = bytes.substr(0, n);
        acumular(1);
        if (!generar())
            return std::nullopt;
        return kovel::files::fileLength(ruta);
    };
    // The filler that makes a file of exactly the wanted size, sought with
    // no limit in the way.
    auto buscar = [&](std::int64_t tamano) -> std::optional<std::size_t> {
        // A first guess close below the target: 2,000,000 starts with 1,980,000 bytes of filler.
        // The wanted size must exceed 20,000, or the unsigned subtraction would wrap round.
        std::size_t n = static_cast<std::size_t>(tamano) - 20000;
        for (int intento = 0; intento < 40; ++intento) {
            const auto medido = generarCon(n, std::numeric_limits<std::int32_t>::max());
            if (!medido)
                return std::nullopt;
            if (*medido == tamano)
                return n;
            const std::int64_t paso = tamano - *medido;
            // A file 600 bytes short gets 600 more bytes of filler; one 3 bytes short gets a
            // single byte. The finished size need not follow the filler byte for byte, so the last
            // few bytes are sought one at a time.
            n = static_cast<std::size_t>(static_cast<std::int64_t>(n) + (std::abs(paso) > 4 ? paso : (paso > 0 ? 1 : -1)));
        }
        return std::nullopt;
    };
    const auto justo = buscar(limite);
    // Sought on its own and not taken as justo plus one, since one more byte of filler need not
    // make the file exactly one byte longer.
    const auto sobra = buscar(limite + 1);
    ASSERT_TRUE(justo) << "no filler gives a file of " << limite << " bytes";
    ASSERT_TRUE(sobra) << "no filler gives a file of " << limite + 1 << " bytes";

    // Under the run's own limit: 2,000,000 bytes are made and kept...
    EXPECT_EQ(generarCon(*justo, tormik::kMaxTamanoFicheroInternet), std::optional<std::int64_t>(limite));
    EXPECT_TRUE(e.entradas().empty());
    EXPECT_TRUE(kovel::files::exists(ruta));
    // ...one byte more is "106", and no file is left.
    EXPECT_EQ(generarCon(*sobra, tormik::kMaxTamanoFicheroInternet), std::nullopt);
    // These are the entries of the call just made, as generarCon cleared those of the earlier
    // ones.
    EXPECT_EQ(e.entradas(), std::vector<std::string>{"106 GRV|----------|" + e.mensaje("106") + " "});
    EXPECT_FALSE(kovel::files::exists(ruta));
}

TEST_F(Generacion, FicherosDeImpresionQueFaltanDan112YOtroFalloDa107)
{
    acumular(2);
    // The run counted three declarations: one page-record file is missing.
    e.q.lngNumeroDeclaracionProceso(3);
    // Both files that exist are sound; the count of 3 against 2 files is enough for the 112.
    EXPECT_FALSE(generar());
    EXPECT_EQ(e.entradas(), std::vector<std::string>{"112 GRV|----------|" + e.mensaje("112") + " "});
    EXPECT_FALSE(kovel::files::exists(ruta));

    e.errores->clear();
    e.q.objGestorXML = std::make_shared<clsGestor_XML>();
    e.declaraciones->clear();
    SetUp();
    // A value the file's line structure cannot carry: refused, no code.
    CollectionPtr v = declaracion(e, "A");
    e.poner(v, "INTERNET", "XML_NOMBRE", Value("GARCIA\nLOPEZ"));
    CollectionPtr bloques = Collection::create();
    std::string fichero;
    // The result is not asserted here: this half of the test looks for the refusal in generar.
    Q::booAcumularDeclaracionInternet(e.q, e.modelo.get(), v, bloques, fichero, "303");
    std::ofstream(fichero, std::ios::binary) << "DOC: R='1'\r\nPAG: GRUPO='1'\r\n";
    // Back from 3 to 1. As the first half shows, a count above the files present gives 112, which
    // would hide the 107 wanted here.
    e.q.lngNumeroDeclaracionProceso(1);
    EXPECT_FALSE(generar());
    EXPECT_EQ(e.entradas(), std::vector<std::string>{"107 GRV|----------|" + e.mensaje("107") + " "});
    EXPECT_FALSE(kovel::files::exists(ruta));
}

TEST_F(Generacion, SinClaveDeMarcaDa107AunqueUnFicheroAnteriorSupereElTamano)
{
    // The file cannot be sealed: it is not made, and an older, larger file
    // at the path is not taken for it. The size code would tell the user to
    // split a filing whose size was never the trouble.
    kovel::testing::ScopedEnv sinClave("KOVEL_ZEV_KEY", std::nullopt);
    // Both folders point to a path this test does not create, so a configuration on the machine
    // cannot supply the key in place of the variable.
    kovel::testing::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta / "sin-configuracion");
    kovel::testing::ScopedEnv windows("KOVEL_WINDOWS_DIR", carpeta / "sin-configuracion");
    acumular(2);
    // The old file has 100 bytes against a limit of 10, so measuring it by mistake would give 106.
    // Getting 107 shows that the failure was told apart before the size was judged.
    e.q.objGestorXML->lngMaxTamaño = 10;
    std::ofstream(ruta) << std::string(100, 'x');
    EXPECT_FALSE(generar());
    EXPECT_EQ(e.entradas(), std::vector<std::string>{"107 GRV|----------|" + e.mensaje("107") + " "});
    EXPECT_FALSE(kovel::files::exists(ruta));
    const auto titulos = e.cajas.titles();
    // Searched for and not compared with the whole list, so other boxes shown on the way do not
    // fail the test.
    EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Generar fichero"), titulos.end());
}

TEST(AcumulacionInternet, ElGrupo353EntregaCincuentaYTresFilasDesdeLaSegunda)
{
    Entorno e;
    ASSERT_TRUE(e.q.objGestorXML->booCargarFormato(e.db, "MI_FORMATO_XML"));
    CollectionPtr v = declaracion(e, "A", "1T", 2010, "353");
    e.modelo->totalEntidades = 3;
    // The double must file its NIF under the counter the format gives to NIF_ENT, so the counter
    // is looked up in the loaded section and not written as a number.
    for (const auto& c : *e.q.objGestorXML->seccion("RP353"))
        if (c.strNombre == "NIF_ENT")
            e.modelo->contadorNIFEntidad = c.lngContador;
    // Still 0 if the section has no NIF_ENT; the checks on the text below would then fail without
    // showing why.
    ASSERT_NE(e.modelo->contadorNIFEntidad, 0);
    CollectionPtr bloques = Collection::create();
    std::string fichero;
    ASSERT_TRUE(Q::booAcumularDeclaracionInternet(e.q, e.modelo.get(), v, bloques, fichero, "353"));
    std::vector<std::int32_t> posiciones;
    for (std::int32_t i = 1; i <= 53; ++i)
        posiciones.push_back(i);
    // The model says it has 3 entities, yet positions 1 to 53 are asked for: the number of rows
    // does not follow lngTotEntidades.
    EXPECT_EQ(e.modelo->posicionesEntidad, posiciones);
    EXPECT_EQ(e.q.objGestorXML->strNomRegistroP, "RP353");
    std::ifstream in(e.q.objGestorXML->strFicheroDeclaraciones(), std::ios::binary);
    // The parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rows are numbered one above the position: position 1 lands in NIF_ENT02 and position 53 in
    // NIF_ENT54, so NIF_ENT55 must not appear.
    EXPECT_NE(texto.find("<CMP ID='NIF_ENT02' IMP='S' PRC='N'>NIF1</CMP>"), std::string::npos);
    EXPECT_NE(texto.find("<CMP ID='NIF_ENT54' IMP='S' PRC='N'>NIF53</CMP>"), std::string::npos);
    EXPECT_EQ(texto.find("NIF_ENT55"), std::string::npos);
}

TEST(AcumulacionInternet, UnMapaFallidoFallaPeroLaDeclaracionQuedaEntregada)
{
    Entorno e;
    ASSERT_TRUE(e.q.objGestorXML->booCargarFormato(e.db, "MI_FORMATO_XML"));
    CollectionPtr v = declaracion(e, "A");
    e.modelo->mapaCorrecto = false;
    CollectionPtr bloques = Collection::create();
    std::string fichero;
    e.q.objGestorXML->booDesarrollo = true;   // the empty map's elements unnamed
    EXPECT_FALSE(Q::booAcumularDeclaracionInternet(e.q, e.modelo.get(), v, bloques, fichero, "303"));
    // The writer owns the page-record file now and removes it when it ends.
    EXPECT_TRUE(kovel::files::exists(fichero));
    e.q.objGestorXML.reset();
    EXPECT_FALSE(kovel::files::exists(fichero));
}

} // namespace
