// The print module's run parameters: definitions, values from the
// parameter file or the entry window, and their checking.
#include "print-support/gmi/gestor_parametros.h"
#include "print-support/gmi/ventana_parametros.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

using namespace kovel;
using namespace kovel::testing;

namespace {

// F_DATOS is inserted before IDIOMA but has the higher SECUENCIA, so insertion order and sequence
// order differ. The blanks around num and $(printer) check that both are recognized after
// trimming.
const char* kDefiniciones = R"(
CREATE TABLE MI_PARAMETROS (NOMBRE TEXT, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,
    OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT, SECUENCIA INTEGER, OTRA TEXT);
INSERT INTO MI_PARAMETROS VALUES
    ('F_DATOS', 'Parametros', 'FICHERODATOS', 'ZEVDAT.TXT', 'S', 'TXT', 'SFC', 2, 'x'),
    ('IDIOMA', 'Parametros', 'IDIOMA', 'C', 'S', 'TXT', 'TXT', 1, NULL),
    ('COP_INT', 'Parametros', 'COPIASINTERESADO', '1', 'S', 'NUM', 'TXT', 3, NULL),
    ('COP_ADM', 'Parametros', 'COPIASADMINISTRACION', '', 'N', ' num ', 'TXT', 4, NULL),
    ('IMPRESORA', 'Parametros', 'IMPRESORA', ' $(printer) ', 'N', 'TXT', 'PRI', 5, NULL);
)";

// Stands in for the window side. While ventana is unset it hands out a null window, the same as a
// library used without windows.
class Impresoras : public gmi::ServiciosVentanas {
public:
    std::string predeterminada;
    std::function<std::unique_ptr<gmi::VentanaParametros>()> ventana;
    std::unique_ptr<gmi::VentanaParametros> crearVentanaParametros() override { return ventana ? ventana() : nullptr; }
    std::string strImpresoraPredeterminada() override { return predeterminada; }
};

class ParametrosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The installed services are one slot for the whole process, so the earlier ones are kept
        // here and put back in TearDown; otherwise later tests would run with this fixture's
        // services.
        anteriores = gmi::instalarServiciosVentanas(servicios);
        base = makeDatabase(carpeta / "r.mdb", kDefiniciones);
    }
    void TearDown() override { gmi::instalarServiciosVentanas(anteriores); }

    // Writes the same file name at each call, so a later call replaces the content behind a path
    // the manager has already loaded.
    std::string fichero(const std::string& contenido) { return carpeta.write("ZEVPAR.TXT", contenido); }

    ScratchFolder carpeta;
    std::shared_ptr<db::Database> base;
    RecordingMessageBoxes cajas;
    std::shared_ptr<Impresoras> servicios = std::make_shared<Impresoras>();
    std::shared_ptr<gmi::ServiciosVentanas> anteriores;
    gmi::clsGestorParametros gestor;
};

TEST_F(ParametrosTest, DefinitionsComeInSequenceOrder)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    auto defs = gestor.colDefiniciones();
    ASSERT_EQ(defs->count(), 5);
    // Positions count from 1.
    EXPECT_EQ(defs->keyAt(1), "IDIOMA");
    EXPECT_EQ(defs->keyAt(2), "F_DATOS");
    // A column the manager has no use for is still kept in the row.
    EXPECT_EQ(defs->collection("F_DATOS")->item("OTRA").toText(), "x");
}

TEST_F(ParametrosTest, ReservedAndRepeatedNamesAreRefusedAndTheRestLoads)
{
    // Names are compared after trimming and without case: "zev " is the reserved ZEV, and
    // "f_datos" repeats F_DATOS.
    run(*base, "INSERT INTO MI_PARAMETROS VALUES ('zev ', 'Parametros', 'ZEV', '', 'N', 'TXT', 'TXT', 6, NULL),"
               " ('f_datos', 'Otra', 'OTRA', '', 'N', 'TXT', 'TXT', 7, NULL)");
    // Each refused row raises its own box and makes the result false, but the five good rows stay
    // loaded, and F_DATOS keeps the section of its first row.
    EXPECT_FALSE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se puede utilizar ZEV como parametro");
    EXPECT_EQ(cajas.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(cajas.boxes()[1].title, "Cargar Configuración");
    EXPECT_EQ(gestor.colDefiniciones()->count(), 5);
    EXPECT_EQ(gestor.colDefiniciones()->collection("F_DATOS")->item("SECCION_INI").toText(), "Parametros");
}

TEST_F(ParametrosTest, AMissingTableFailsTheLoad)
{
    EXPECT_FALSE(gestor.booCargarConfiguracion(base, "NO_EXISTE"));
    EXPECT_EQ(cajas.boxes().back().text, "Error al cargar la lista de parámetros.");
}

TEST_F(ParametrosTest, ValuesTakeTheDefaultWhenMissingOrEmptyAndThePrinterPlaceholder)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    // The file covers the different sources of a value: IDIOMA is given, FICHERODATOS is empty and
    // takes its default, COPIASINTERESADO has blanks to trim, and IMPRESORA is missing, so its
    // default placeholder becomes the default printer's name.
    const std::string ruta = fichero("[Parametros]\r\nIDIOMA=E\r\nFICHERODATOS=\r\nCOPIASINTERESADO= 2 \r\nZEV=s\r\n");
    bool aceptado = false;
    servicios->predeterminada = "Oficina 2";
    ASSERT_TRUE(gestor.booCargar_FicParametros(ruta, aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(gestor.strFicheroParametros, ruta);
    EXPECT_EQ(gestor.strParametro("idioma"), "E");
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "ZEVDAT.TXT");
    EXPECT_EQ(gestor.lngParametro("COP_INT"), 2);
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "Oficina 2");
    // Values by position follow the sequence from 1, so 3 is COP_INT. A position past the last
    // gives the empty string without a box.
    EXPECT_EQ(gestor.strParametroCont(3), "2");
    EXPECT_EQ(gestor.strParametroCont(9), "");
    EXPECT_EQ(gestor.strParametro(" Zev "), "S");
    // The file is rewritten without a new load, and the answer changes from S to N: ZEV is read
    // from the file when asked for, not kept from the load.
    fichero("[Parametros]\r\nZEV=N\r\n");
    EXPECT_EQ(gestor.strParametro("zev"), "N");
    EXPECT_TRUE(cajas.boxes().empty());

    // With no default printer the placeholder becomes empty; its literal text never reaches the
    // caller.
    servicios->predeterminada = "";
    ASSERT_TRUE(gestor.booCargar_FicParametros(ruta, aceptado));
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "");
}

// The reader gives at most 254 characters of a value; a file's name is read
// whole instead (cut, it would name another file), and told too long.
TEST_F(ParametrosTest, AFilesNameIsReadWholeAndToldTooLongWhileOtherValuesAreCut)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    const struct {
        std::size_t largo;
        bool largoDicho;
    } casos[] = {{254, false}, {255, true}, {281, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largo);
        // The slash, the run of e and the four characters "/E.T" add up to largo: 1 + 249 + 4 =
        // 254 in the first case.
        const std::string nombre = "/" + std::string(c.largo - 5, 'e') + "/E.T";
        const std::string impresora(c.largo, 'i');
        const std::string ruta =
            fichero("[Parametros]\r\nFICHERODATOS=" + nombre + "\r\nIMPRESORA=" + impresora + "\r\n");
        bool aceptado = false;
        ASSERT_TRUE(gestor.booCargar_FicParametros(ruta, aceptado));
        EXPECT_EQ(gestor.strParametro("F_DATOS"), nombre);
        // The printer's name is an ordinary value and is cut at 254, while the file's name above
        // comes back whole.
        EXPECT_EQ(gestor.strParametro("IMPRESORA"), impresora.substr(0, 254));
        // 254 characters still fit and 255 is the first length reported. The list pairs the
        // parameter's name with its full length.
        const auto largos = gestor.colFicherosDemasiadoLargos();
        if (c.largoDicho)
            EXPECT_EQ(largos, (std::vector<std::pair<std::string, long>>{{"F_DATOS", static_cast<long>(c.largo)}}));
        else
            EXPECT_TRUE(largos.empty());
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ParametrosTest, UnknownNamesAndNonNumbersGiveBoxes)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    bool aceptado = false;
    // An empty file still loads, with each value taken from its default.
    ASSERT_TRUE(gestor.booCargar_FicParametros(fichero(""), aceptado));
    EXPECT_EQ(gestor.strParametro("NADA"), "");
    // The value of COP_ADM is empty here, which is not a number: the result is 0 and a box says
    // so.
    EXPECT_EQ(gestor.lngParametro("COP_ADM"), 0);
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"strParametro", "lngParametro"}));
    // The form with two arguments sets the value, even for a name that has no definition.
    gestor.strParametro("NADA", "7");
    EXPECT_EQ(gestor.lngParametro("NADA"), 7);
    gmi::clsGestorParametros nuevo;
    cajas.clear();
    // Before any parameter file is loaded ZEV answers N, together with a box.
    EXPECT_EQ(nuevo.strParametro("ZEV"), "N");
    EXPECT_EQ(cajas.boxes().at(0).text, "No se puede recupera Zev antes de cargar el fichero de parámetros");
}

TEST_F(ParametrosTest, ANewDefaultKeepsItsPlaceInTheRow)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    gestor.FicheroDatosDefecto("/otro/ZEVDAT.TXT", "f_datos");
    auto fila = gestor.colDefiniciones()->collection("F_DATOS");
    // The row is also read by position, so the new default must take the place of the old one:
    // still fourth, and still nine columns. Appending it would shift the columns after it.
    EXPECT_EQ(fila->keyAt(4), "VALOR_DEFECTO");
    EXPECT_EQ(fila->item(4).toText(), "/otro/ZEVDAT.TXT");
    EXPECT_EQ(fila->count(), 9);
    bool aceptado = false;
    // The new default shows up as a value once a file without that entry is loaded.
    ASSERT_TRUE(gestor.booCargar_FicParametros(fichero(""), aceptado));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/otro/ZEVDAT.TXT");
    gestor.FicheroLOGDefecto("x", "NADA");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Establecer valor Parámetro"});
}

TEST_F(ParametrosTest, ValidationReportsTheFirstProblemBySequence)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    const std::string mayor = "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada "
                              "'COPIASINTERESADO' de la sección 'Parametros'";
    const std::string numerico = "Error en Fichero de Parámetros. No hay un dato numérico en la entrada ";
    struct Caso { const char* contenido; std::string error; };   // an empty error: valid
    // The copies for COPIASINTERESADO must be a number above 0, and 0.4 passes, so the value is
    // not rounded before the check. COPIASADMINISTRACION is optional and may be empty, but when
    // given it must be numeric.
    const Caso casos[] = {
        {"COPIASINTERESADO=0", mayor},
        {"COPIASINTERESADO=-3", mayor},
        {"COPIASINTERESADO=0.4", ""},
        {"COPIASINTERESADO=abc", numerico + "'COPIASINTERESADO' de la sección 'Parametros'"},
        {"COPIASADMINISTRACION=x1", numerico + "'COPIASADMINISTRACION' de la sección 'Parametros'"},
        {"COPIASADMINISTRACION=", ""},
        // An empty IDIOMA takes its default; the numeric problem is the one reported.
        {"COPIASINTERESADO=abc\r\nIDIOMA= ", numerico + "'COPIASINTERESADO' de la sección 'Parametros'"},
    };
    for (const Caso& c : casos) {
        bool aceptado = false;
        ASSERT_TRUE(gestor.booCargar_FicParametros(fichero(std::string("[Parametros]\r\n") + c.contenido), aceptado));
        // Starts with a text so that a valid case proves the message is cleared, not just left
        // alone.
        std::string error = "previo";
        EXPECT_EQ(gestor.booValidarParametros(error), c.error.empty()) << c.contenido;
        EXPECT_EQ(error, c.error) << c.contenido;
    }
    // With the defaults of mandatory rows emptied, the lowest sequence is reported.
    run(*base, "UPDATE MI_PARAMETROS SET VALOR_DEFECTO = ''");
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    bool aceptado = false;
    // A path that does not exist loads like an empty file. With the defaults gone, IDIOMA, F_DATOS
    // and COP_INT all lack a mandatory value, and IDIOMA, with sequence 1, is the one named.
    ASSERT_TRUE(gestor.booCargar_FicParametros(carpeta / "no_existe.ini", aceptado));
    std::string error;
    EXPECT_FALSE(gestor.booValidarParametros(error));
    EXPECT_EQ(error, "Error en Fichero de Parámetros. Se espera un valor en la entrada 'IDIOMA' de la sección 'Parametros'");
    EXPECT_TRUE(cajas.boxes().empty());
}

// An entry window that shows nothing: the test decides through the constructor whether its
// controls can be built, whether the user accepts and which file it names.
class VentanaFalsa : public gmi::VentanaParametros {
public:
    VentanaFalsa(std::string ini, bool acepta, bool crea) : m_ini(std::move(ini)), m_acepta(acepta), m_crea(crea) {}
    void colPlantillaForm(const CollectionPtr& p) override { plantilla = p; }
    void booValdef(bool) override {}
    bool booCrearControles() override { return m_crea; }
    void MostrarModal() override { ++mostrada; }
    bool booAceptar() const override { return m_acepta; }
    std::string strFicheroINI() const override { return m_ini; }
    CollectionPtr plantilla;
    int mostrada = 0;

private:
    std::string m_ini;
    bool m_acepta, m_crea;
};

TEST_F(ParametrosTest, WithoutAFileTheEntryWindowAsksAndItsFileIsReadEvenAfterCancel)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    const std::string ini = carpeta.write("~FicPar.ini", "[Parametros]\nIDIOMA=E\n");
    bool acepta = false, crea = true;
    // The variables are captured by reference, so changing crea further down affects the next
    // window made.
    servicios->ventana = [&] { return std::make_unique<VentanaFalsa>(ini, acepta, crea); };
    // Starts as the opposite of the expected answer, so the check proves that the call wrote it.
    bool aceptado = true;
    ASSERT_TRUE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_EQ(gestor.strFicheroParametros, ini);

    crea = false;
    // When the controls cannot be built the load itself fails and aceptado is true, so a caller
    // must look at the return value before it reads aceptado as the user's answer.
    EXPECT_FALSE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_TRUE(aceptado);

    servicios->ventana = nullptr;
    // No window can be made, so the load fails with a box.
    EXPECT_FALSE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_EQ(cajas.titles().back(), "Cargar Parámetros");
}

} // namespace
