// Period codes, the internet format of a declaration, the digital stamp, the
// model registry and the group-only operations of the model classes.
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_main.h"
#include "print-module/core/cls_referencia.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <regex>

namespace tormik {
namespace {

TEST(Periodos, DataFileCodesBecomeOneCharacter)
{
    struct Caso { const char* fichero; const char* codigo; };
    // The twelve months get twelve different letters, so March keeps M while May is Y, and June
    // keeps J while July is U. Quarters become 1 to 4 and the whole year 0. Known codes are
    // matched without regard to case or outer blanks and with at most one leading zero; anything
    // else comes back untouched, blanks included, as " 5T " does.
    const Caso casos[] = {
        {"1M", "E"},  {"01M", "E"},  {"2M", "F"},  {"02M", "F"},   {"3M", "M"},    {"03M", "M"}, {"4M", "B"},
        {"04M", "B"}, {"5M", "Y"},   {"05M", "Y"}, {"6M", "J"},    {"06M", "J"},   {"7M", "U"},  {"07M", "U"},
        {"8M", "G"},  {"08M", "G"},  {"9M", "S"},  {"09M", "S"},   {"10M", "O"},   {"11M", "N"}, {"12M", "D"},
        {"0A", "0"},  {"1T", "1"},   {"01T", "1"}, {"2T", "2"},    {"02T", "2"},   {"3T", "3"},  {"03T", "3"},
        {"4T", "4"},  {"04T", "4"},  {" 1t ", "1"}, {"08m", "G"},  {"13M", "13M"}, {" 5T ", " 5T "}, {"", ""},
        {"010M", "010M"}};
    for (const auto& c : casos) EXPECT_EQ(clsMain::strUnificarPeriodo(c.fichero), c.codigo) << "'" << c.fichero << "'";
}

TEST(Periodos, TheSecondHalfOf2010UsesTheAuxiliaryInternetFormat)
{
    struct Caso { const char* modelo; const char* ejercicio; const char* periodo; bool aux; };
    // Three conditions must hold together: one of the models 303, 310, 322 or 353, the year 2010,
    // and a period from July on. Periods are the one-character codes of the test above, so U
    // (July) qualifies and J (June) does not. Case and outer blanks do not matter.
    const Caso casos[] = {
        {"303", "2010", "G", true},  {"303", "2010", "2", false}, {"303", "2010", "3", true},
        {"303", "2010", "4", true},  {"303", "2010", "J", false}, {"303", "2010", "U", true},
        {"310", "2010", "3", true},  {"322", "2010", "D", true},  {"353", "2010", "o", true},
        {"390", "2010", "0", false}, {"391", "2010", "0", false}, {"390", "2010", "4", false},
        {"303", "2009", "4", false}, {"303", "2010", " S ", true}, {"304", "2010", "3", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strFormatoInternet(c.modelo, c.ejercicio, c.periodo), c.aux ? "MI_FORMATO_XML_AUX" : "MI_FORMATO_XML")
            << c.modelo << " " << c.ejercicio << " " << c.periodo;
}

std::tm Momento(int anyo, int mes, int dia, int hora, int minuto, int segundo)
{
    // std::tm counts years from 1900 and months from 0, so December 2010 is stored as 110 and 11.
    // The empty braces set the remaining fields to zero.
    std::tm t{};
    t.tm_year = anyo - 1900;
    t.tm_mon = mes - 1;
    t.tm_mday = dia;
    t.tm_hour = hora;
    t.tm_min = minuto;
    t.tm_sec = segundo;
    return t;
}

TEST(Sello, PrefixMomentAndRandomCharacters)
{
    // A fixed seed and a replaced clock make the stamp repeatable.
    clsReferencia r(7);
    r.reloj = [] { return Momento(2010, 12, 31, 23, 59, 58); };
    const std::string sello = r.strValor();
    // Four characters of prefix, six for the moment and three random ones. The check is fatal
    // because the code below cuts and indexes the stamp by position.
    ASSERT_EQ(sello.size(), 13u);
    EXPECT_EQ(sello.substr(0, 4), "ZEV ");
    EXPECT_TRUE(std::regex_match(sello.substr(4), std::regex("[A-Z0-9]{9}"))) << sello;

    // Each moment character is the part's letter or digit.
    const int partes[] = {2010, 12, 31, 23, 59, 58};
    for (int i = 0; i < 6; ++i) {
        const char c = sello[4 + i];
        EXPECT_TRUE(c == 'A' + partes[i] % 26 || c == '0' + partes[i] % 10) << i << " " << c;
    }
}

TEST(Sello, TheSameSeedGivesTheSameStampsAndStampsDiffer)
{
    auto sellos = [](std::uint32_t semilla) {
        // A new object on every call restarts the random sequence from the seed, and the clock
        // stands still, so differences between stamps come from the generator alone.
        clsReferencia r(semilla);
        r.reloj = [] { return Momento(2010, 7, 1, 9, 0, 0); };
        std::vector<std::string> v;
        for (int i = 0; i < 20; ++i) v.push_back(r.strValor());
        return v;
    };
    EXPECT_EQ(sellos(42), sellos(42));
    const auto v = sellos(42);
    // Random characters may repeat, so the test asks for more than ten different stamps out of
    // twenty, not for twenty.
    EXPECT_GT(std::set<std::string>(v.begin(), v.end()).size(), 10u);
    EXPECT_NE(sellos(42), sellos(43));
}

TEST(Sello, PrefixAndLengthRules)
{
    clsReferencia r(1);
    r.strPrefijo("AB");
    EXPECT_EQ(r.strValor().substr(0, 4), "AB  ");
    // An empty prefix is ignored and the previous one stays; a short one is padded with blanks to
    // four characters and a long one is cut to four.
    r.strPrefijo("");
    EXPECT_EQ(r.strValor().substr(0, 4), "AB  ");
    r.strPrefijo("ABCDEFG");
    EXPECT_EQ(r.strValor().substr(0, 4), "ABCD");
    // A length of 10 does not shorten the stamp, which keeps its 13 characters; 15 does lengthen
    // it, leaving eleven after the prefix.
    r.intLongitud(10);
    EXPECT_EQ(r.strValor().size(), 13u);
    r.intLongitud(15);
    const std::string sello = r.strValor();
    EXPECT_EQ(sello.size(), 15u);
    EXPECT_TRUE(std::regex_match(sello.substr(4), std::regex("[A-Z0-9]{11}"))) << sello;
}

// Overrides none of the group operations, so calls to them reach the base class, which is what the
// last test checks.
class ModeloMinimo : public clsDeclaracionModelo {
public:
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>&, std::shared_ptr<gmi::clsGestorMensajes>&,
                     std::shared_ptr<gmi::clsGestorParametros>&, std::shared_ptr<clsgestorObjetos>&) override {}
    bool booNuevo(kovel::CollectionPtr&) override { return true; }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(kovel::CollectionPtr&, kovel::CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booFormaPagoResultadoXML(kovel::CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&,
                                  std::string&, std::string&, std::string&) override { return true; }
    void DebugValores(const std::string&, kovel::CollectionPtr&) override {}
};

TEST(Modelos, TheRegistryMakesAnObjectPerCodeAndRefusesAnUnknownOne)
{
    // The registry is shared by the whole process, so it is emptied before the test and again at
    // the end to keep this class from reaching other tests.
    OlvidarModelos();
    RegistrarModelo("353", [] { return std::make_shared<ModeloMinimo>(); });
    EXPECT_TRUE(booModeloRegistrado("353"));
    EXPECT_FALSE(booModeloRegistrado("303"));
    auto a = CrearDeclaracion("353"), b = CrearDeclaracion("353");
    // Two requests for one code must give separate objects, so no state passes from one
    // declaration to another.
    EXPECT_NE(a, b);
    try {
        CrearDeclaracion("303");
        // Reached only if the call above did not throw.
        ADD_FAILURE() << "no class for 303";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), 429);
    }
    OlvidarModelos();
}

TEST(Modelos, GroupOnlyOperationsAreNotSupportedByOtherModels)
{
    ModeloMinimo m;
    kovel::CollectionPtr c = kovel::Collection::create();
    std::shared_ptr<clsEntidad> entidad;
    // Runs the call and returns the number of the error raised, or 0 if there was none. The 0L has
    // to match the type of number(), since all returns of a lambda must deduce the same type.
    auto numero = [](auto&& f) {
        try {
            f();
        } catch (const kovel::RuntimeError& e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(numero([&] { m.lngTotEntidades(); }), 438);
    EXPECT_EQ(numero([&] { m.booObtenerMAC_FIC_Ent(1, c, c); }), 438);
    EXPECT_EQ(numero([&] { m.booObtenerMAC_IMP_Ent(1, c, c); }), 438);
    EXPECT_EQ(numero([&] { m.booCargar_Listado_Entidades(c, "P"); }), 438);
    // The entity pointer is still null here; the operation must be refused with the same number
    // all the same.
    EXPECT_EQ(numero([&] { m.booAddEntidad(entidad); }), 438);
}

} // namespace
} // namespace tormik
