// Reading and checking the update descriptor.
#include "external/cls_actualizacion.h"

#include "external_fixture.h"

namespace {

// These digits must match the CHECK line that descriptor() writes; changing one alone makes each
// load that is meant to pass fail its check.
const char* kMarca = "4821";

std::string descriptor(const std::string& version, const std::string& extra = "",
                       const std::string& informes = "[INF/C]\r\nNotas\r\n\r\nfin\r\n[INF/E]\r\nOharrak\r\n")
{
    // The stray key before the first section and the blanks around the FILE address are there on
    // purpose: a descriptor with both must still load.
    return "previo=1\r\n[CURRENT VERSION]\r\nCHECK=4821\r\n" + version +
           "FILE= https://act.example.org/k/SETUP.BIN \r\nSIZE=100\r\nCONTROL=ABC\r\nDATE=01/02/2026\r\n" + extra +
           informes;
}

} // namespace

class Descriptor : public ExternalTest {
protected:
    // Loads the text through a real file and checks the result, printing the object's own message
    // on a mismatch. The object is returned so that the caller can look at its fields, also after
    // a refused load.
    clsActualizacion cargar(const std::string& contenido, bool esperado)
    {
        clsActualizacion a;
        a.strMarcaEsperada = kMarca;
        EXPECT_EQ(a.booCargarArchivoIAV(put("d.iav", contenido)), esperado) << a.strMensajeError;
        return a;
    }
};

TEST_F(Descriptor, ReadsSectionsAndKeysWithoutCase)
{
    // Windows-1252 on disk; keys with blanks and any case.
    auto a = cargar("[current version]\r\n check =4821\r\nAppMajor=1\r\nappminor = 2\r\nAPPREVISION=3\r\n"
               "file = https://act.example.org/k/SETUP.BIN \r\nsize=1.5\r\nDATE= 01/02/2026\r\n"
               "[inf/c]\r\nL\xEDnea 1\r\n\r\n[Nota]\r\nignorada\r\n[INF/E]\r\nLerroa\r\n",
               true);
    EXPECT_EQ(a.strFile, "https://act.example.org/k/SETUP.BIN");
    EXPECT_EQ(a.lngSize, 2);
    // Unlike FILE, which loses its blanks, DATE keeps the one after the equals sign.
    EXPECT_EQ(a.strDate, " 01/02/2026");
    EXPECT_EQ(a.strDescripcionVersion_Numero(), "1.2.3");
    // Major counts 10000, minor 100 and revision 1, so 1.2.3 gives 10000 + 200 + 3 = 10203.
    EXPECT_EQ(a.lngVersionUnica(), 10203);
    // Byte ED on disk becomes the UTF-8 letter. The blank line belongs to the report, while an
    // unknown section such as [Nota] ends it and its lines are dropped.
    EXPECT_EQ(*a.colInforme("C"), (std::vector<std::string>{"Línea 1", ""}));
    EXPECT_EQ(*a.colInforme("e"), (std::vector<std::string>{"Lerroa"}));
}

TEST_F(Descriptor, Checks)
{
    // Each row is a refused descriptor with its exact message. Blanks after the equals sign count
    // in CHECK, so " 4821" fails; the last blank inside the quotes comes from the message itself,
    // as the row without any CHECK shows.
    struct Caso {
        std::string contenido, error;
    } casos[] = {
        {"[CURRENT VERSION]\r\nCHECK= 4821\r\n", "Check incorrecto : ' 4821 '."},
        {"nada\r\n", "Check incorrecto : ' '."},
        {descriptor("APPMAJOR=1\r\n", "", "[INF/C]\r\nx\r\n"), "Número de informes incorrecto: '1'."},
        {descriptor("APPMAJOR=1\r\n", "", "[INF/C]\r\n[INF/C]\r\n"),
         "Error de Ejecución: This key is already associated with an element of this collection"},
        {descriptor("APPMAJOR=0\r\nAPPMINOR=0\r\nAPPREVISION=5\r\n"), "Versión incorrecta: 0.0.5"},
        {descriptor("APPMAJOR=1\r\n", "DATE=\r\n"), "No se pudo recuperar el campo fecha."},
        {descriptor("APPMAJOR=1\r\n", "SIZE=99999999999\r\n"), "Error de Ejecución: Overflow"},
    };
    for (const auto& c : casos) {
        auto a = cargar(c.contenido, false);
        EXPECT_EQ(a.strMensajeError, c.error);
    }
    // Major may be zero as long as minor is not: 0.1 loads, whereas 0.0.5 was refused above.
    cargar(descriptor("APPMAJOR=0\r\nAPPMINOR=1\r\n"), true);
    // Without a mark set in the installation no descriptor passes.
    clsActualizacion sinMarca;
    EXPECT_FALSE(sinMarca.booCargarArchivoIAV(put("e.iav", descriptor("APPMAJOR=1\r\n"))));
    EXPECT_EQ(sinMarca.strMensajeError, "Check incorrecto : '4821 '.");
}

TEST_F(Descriptor, SizesVersionsAndReports)
{
    // Halves round to the even neighbour, so 1.5 and 2.5 both give 2. Text that is no number gives
    // 0 rather than an error.
    struct Caso {
        std::string size;
        std::int32_t esperado;
    } tamanos[] = {{"1.5", 2}, {"2.5", 2}, {"letras", 0}, {" 12 ", 12}};
    for (const auto& t : tamanos)
        EXPECT_EQ(cargar(descriptor("APPMAJOR=1\r\n", "SIZE=" + t.size + "\r\n"), true).lngSize, t.esperado);

    auto a = cargar(descriptor("APPMAJOR=1\r\nAPPMINOR=2\r\nAPPREVISION=0\r\n"), true);
    // A revision of zero is left out of the text, so 1.2.0 reads 1.2.
    EXPECT_EQ(a.strDescripcionVersion_Numero(), "1.2");
    EXPECT_EQ(a.strDescripcionVersion(), "v1.2 01/02/2026");
    // The parts are not held below 100: 1.100.0 gives 10000 + 100 * 100 = 20000, the same number
    // as 2.0.0.
    EXPECT_EQ(clsActualizacion::lngVersion(1, 100, 0), clsActualizacion::lngVersion(2, 0, 0));
    // 300000 * 10000 is 3000000000, beyond a signed 32-bit number, and the answer is 0 instead of
    // an overflow error.
    EXPECT_EQ(clsActualizacion::lngVersion(300000, 0, 0), 0);

    auto x = cargar(descriptor("APPMAJOR=1\r\n", "", "[INF/X]\r\nequis\r\n[INF/C]\r\nce\r\n"), true);
    // A language without a report falls back to C, even when another report comes first in the
    // file; with no C either, the first report is used, as the next case shows.
    EXPECT_EQ(*x.colInforme("E"), std::vector<std::string>{"ce"});
    auto solo = cargar(descriptor("APPMAJOR=1\r\n", "", "[INF/X]\r\nequis\r\n[INF/Y]\r\ny\r\n"), true);
    EXPECT_EQ(*solo.colInforme("E"), std::vector<std::string>{"equis"});
}

TEST_F(Descriptor, MissingAndOversizedFiles)
{
    clsActualizacion a;
    // The old text shows that a missing file is told in a box only and leaves the message field as
    // it was.
    a.strMensajeError = "antes";
    EXPECT_FALSE(a.booCargarArchivoIAV(data + "/no-existe.iav"));
    EXPECT_EQ(a.strMensajeError, "antes");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "No se encuentra el archivo '" + data + "/no-existe.iav'.");

    clsActualizacion grande;
    grande.strMarcaEsperada = kMarca;
    // One byte over 1 MiB is enough to be refused. The check below compares just the start of the
    // message, as rfind from position 0 can match nowhere else.
    EXPECT_FALSE(grande.booCargarArchivoIAV(put("g.iav", std::string(1024 * 1024 + 1, 'x'))));
    EXPECT_EQ(grande.strMensajeError.rfind("Error de Ejecución: ", 0), 0u);
}
