// Whole runs of the built program, headless, for models 310, 391 and 353:
// the findings of the simplified-regime and group rules reach the error file
// in the run's language (a 391 amount named by its box, an entity by its
// tax number), and a group return of nineteen dependent entities printed on
// paper (development switch on) shows entity 19 on the annex page, while its
// barcode holds one entity record per entity of the group.
#include "external/tests/dcl_decoder.h"
#include "print-module/core/principal.h"

#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "records/procesador_ficheros.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace t = kovel::testing;
using kovel::Collection;
using kovel::Value;

// One finding as the error file reports it. The description can be the text of several file
// records joined by entradas().
struct EntradaProgramaSimplificadoGrupo {
    std::string codigo, tipo, descripcion;
};

// A personal tax number: eight digits and the letter at the number's remainder by 23. For n = 1
// the number is 10001013, whose remainder is 15, so the result is 10001013S. 1013 leaves remainder
// 1, so consecutive n also get consecutive letters.
std::string nif(int n)
{
    static const char* kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + n * 1013;
    return std::to_string(numero) + kLetras[numero % 23];
}

// One run of the program in a scratch folder of its own. A test first fills lineas through
// cabecera, entidad, importe and registro, then calls ejecutar once, and only after that reads the
// outcome with entradas, codigos, pdfs, paginas and codigoBarras. Expected messages come from the
// same database copy whose folder the program is given, so the tests hold codes and not message
// texts.
class EjecucionProgramaSimplificadoGrupo {
public:
    EjecucionProgramaSimplificadoGrupo()
    {
        // ejecutar hands each of these folders to the program through an environment variable, so
        // they must exist before the run.
        for (const char* sub : {"instalacion", "datos", "tmp", "pdf", "desarrollo"})
            std::filesystem::create_directories(m_carpeta / sub);
        // The program and this class work on a copy, which leaves the built database untouched.
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), m_carpeta / "instalacion/KOVELR09.MDB");
        m_bd = t::openOrFail(m_carpeta / "instalacion/KOVELR09.MDB", false, true);
        // Two record layouts are needed: one to compose the input lines, the other to cut the
        // error file into fields.
        EXPECT_TRUE(m_entrada.booFormatos_Cargar(m_bd, "MI_FORMATO_ENTRADA"));
        EXPECT_TRUE(m_log.booFormatos_Cargar(m_bd, "MI_FORMATO_LOG"));
    }

    // Composes one input record from its values, given in the order of the layout's fields. A
    // notice from the composition fails the test at once, since a badly formed record would
    // otherwise show up only as an unrelated finding of the program.
    std::string registro(const std::string& p_strTipo, std::initializer_list<std::string> p_valores)
    {
        auto lista = Collection::create();
        // The record type is both the name of the layout and the first value of the record.
        lista->add(Value(p_strTipo));
        for (const auto& v : p_valores) lista->add(Value(v));
        auto avisos = Collection::create();
        const std::string r = m_entrada.strCOL_FTO(p_strTipo, lista, avisos);
        EXPECT_EQ(avisos->count(), 0) << p_strTipo;
        return r;
    }
    // An amount record from a signed number of cents: -18000 becomes the sign "-" and the digits
    // 000000000018000. It returns the record without queueing it, so the caller has to add it to
    // lineas, unlike cabecera and entidad, which add theirs.
    std::string importe(const char* p_strPartida, long long p_centimos)
    {
        char cifras[32];
        // The sign is taken off first because it travels in a field of its own; left in, it would
        // use up one of the fifteen positions.
        std::snprintf(cifras, sizeof cifras, "%015lld", p_centimos < 0 ? -p_centimos : p_centimos);
        return registro("P00IM", {p_strPartida, p_centimos < 0 ? "-" : " ", cifras});
    }

    // Declarant, reference, situation and main activity of a return.
    void cabecera(const char* p_strModelo, const char* p_strEjercicio, const char* p_strPeriodo,
                  const char* p_strDesde, const char* p_strHasta, const char* p_strActividad, bool p_booGrupo)
    {
        lineas.push_back(registro("R01", {p_strModelo, p_strEjercicio, p_strPeriodo, "1"}));
        // The 353 tests give this same tax number to the dominant entity, so the declarant and the
        // head of the group agree.
        lineas.push_back(registro("R02", {"12345678Z", "GARCIA LOPEZ ANA", "KALE NAGUSIA", "3", "", "2", "A", "001",
                                          "GASTEIZ", "01001", "NORVELA", "", "945000000", ""}));
        lineas.push_back(registro("R04", {std::string("REF") + p_strModelo, ""}));
        // The fourth and fifth values exclude each other: an individual return marks the fourth, a
        // group return the fifth.
        lineas.push_back(registro("R05", {"", "", "", p_booGrupo ? "" : "X", p_booGrupo ? "X" : "", "", p_strDesde,
                                          p_strHasta, "", "", ""}));
        // A group return also carries the dominant mark, the group number and a contact person
        // with telephone; the other models leave them blank.
        lineas.push_back(registro("R06", {p_strActividad, "COMERCIO", p_booGrupo ? "X" : "", "", "",
                                          p_booGrupo ? "0123/2010" : "", "", p_booGrupo ? "ANA GARCIA" : "",
                                          p_booGrupo ? "945000000" : ""}));
    }
    // Queues one entity of the group, "X" for the dominant one and "D" for a dependent. The order
    // of the calls is the order of the entities in the file, and so the order their numbers in the
    // barcode are checked against.
    void entidad(const char* p_strTipo, const std::string& p_strNIF, const char* p_strParticip, long long p_centimos,
                 const std::string& p_strNumLiq)
    {
        char cifras[32];
        // Same form as in importe: sign apart, fifteen digits of cents.
        std::snprintf(cifras, sizeof cifras, "%015lld", p_centimos < 0 ? -p_centimos : p_centimos);
        lineas.push_back(registro("E01", {p_strTipo, p_strNIF, p_strParticip, p_centimos < 0 ? "-" : " ", cifras,
                                          p_strNumLiq}));
    }

    // Writes the data file, the parameter file and the development settings, runs the program and
    // returns its exit code, or -1 when the run yields none.
    int ejecutar(const std::string& p_strIdioma, bool p_booDesarrollo)
    {
        std::string texto;
        // Each record, the last one included, ends in CR LF. The text goes out in Windows-1252,
        // the code page entradas converts back from.
        for (const auto& l : lineas) texto += l + "\r\n";
        t::writeFile(m_carpeta / "ZEVDATOS.TXT",
                     kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252));
        // One copy for the interested party and one for the administration, which is why the group
        // test finds each entity on two pages. IDIOMA is the language the expected messages are
        // then looked up in.
        t::writeFile(m_carpeta / "ZEV0001.TMP",
                     "[Parametros]\r\nFICHERODATOS=" + (m_carpeta / "ZEVDATOS.TXT") + "\r\nFICHEROERRORES=" +
                         (m_carpeta / "ZEVERRORES.TXT") +
                         "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\n"
                         "ZEV=S\r\nIDIOMA=" + p_strIdioma + "\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        // The file is written in each run; whether the program is pointed at its folder is decided
        // by KOVEL_PRUEBA_DESARROLLO below.
        t::writeFile(m_carpeta / "desarrollo/TORMIK09.INI", "[Configuracion]\r\nIMPRESIONGRUPO=S\r\n");
        // These objects must be named variables: they keep their settings until the function ends,
        // after the program has finished. Unnamed temporaries would be destroyed at the end of
        // their own statement, before the program starts.
        t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", m_carpeta / "instalacion");
        t::ScopedEnv datos("KOVEL_DATA_DIR", m_carpeta / "datos");
        t::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta / "pdf");
        t::ScopedEnv tmp("TMPDIR", m_carpeta / "tmp");
        // Qt's offscreen platform lets the program draw without a display.
        t::ScopedEnv plataforma("QT_QPA_PLATFORM", std::string("offscreen"));
        t::ScopedEnv desarrollo("KOVEL_PRUEBA_DESARROLLO", p_booDesarrollo ? m_carpeta / "desarrollo" : std::string());
        return kovel::process::run({TORMIK09_PRUEBA_MODELOS, m_carpeta / "ZEV0001.TMP"}).value_or(-1);
    }

    // Reads the error file again on each call and cuts its lines with the log layout. A record
    // with code "000" continues the one before it, so its text is joined to that description with
    // a blank and adds no entry of its own.
    std::vector<EntradaProgramaSimplificadoGrupo> entradas() const
    {
        std::vector<EntradaProgramaSimplificadoGrupo> v;
        const std::string texto = kovel::codepage::toUtf8Lossy(t::readFile(m_carpeta / "ZEVERRORES.TXT"),
                                                               kovel::codepage::CodePage::Windows1252);
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            std::size_t fin = texto.find("\r\n", inicio);
            // A last line without CR LF still counts; inicio then passes the end of the text and
            // the loop stops.
            if (fin == std::string::npos) fin = texto.size();
            const std::string linea = texto.substr(inicio, fin - inicio);
            inicio = fin + 2;
            auto campo = [&](const char* nombre) { return m_log.strFTO_ExtraerCampo(linea, nombre, "", 0); };
            const std::string codigo = kovel::text::trim(campo("CODIGO"));
            const std::string descripcion = kovel::text::trim(campo("DESCRIPCION_ERROR"));
            // With nothing before it to continue, a "000" record is kept as an entry.
            if (codigo == "000" && !v.empty())
                v.back().descripcion += " " + descripcion;
            else
                v.push_back({codigo, kovel::text::trim(campo("TIPO_ERROR")), descripcion});
        }
        return v;
    }
    // Code and kind of each finding in file order, such as "716 GRV", to compare or to print when
    // a check fails.
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> c;
        for (const auto& e : entradas()) c.push_back(e.codigo + " " + e.tipo);
        return c;
    }
    // The message text the program is expected to write, trimmed like the descriptions from
    // entradas so that the two can be compared.
    std::string mensaje(const char* p_strCodigo, const char* p_strTipo, const std::string& p_strIdioma)
    {
        gmi::clsGestorMensajes m;
        m.booCargarMensajes(m_bd, "MI_MENSAJES");
        return kovel::text::trim(m.strMensaje(p_strCodigo, p_strTipo, p_strIdioma));
    }
    // The paths come in no particular order; the tests here look for a single file or for none.
    std::vector<std::string> pdfs() const
    {
        std::vector<std::string> v;
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) v.push_back(f.path().string());
        return v;
    }
    // The pages of a PDF as text.
    std::vector<std::string> paginas(const std::string& p_strPdf) const
    {
        // -layout keeps the columns of the form, so values printed side by side stay on one line
        // of text.
        const std::string salida = m_carpeta / "todo.txt";
        EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", p_strPdf, salida}).value_or(-1), 0);
        std::vector<std::string> v;
        std::string texto = t::readFile(salida), pagina;
        // pdftotext closes each page with a form feed, so a page is stored when its form feed
        // arrives and nothing is left over after the last one.
        for (char c : texto) {
            if (c == '\f') {
                v.push_back(pagina);
                pagina.clear();
            } else {
                pagina += c;
            }
        }
        return v;
    }
    // The barcode of a PDF page, expanded; empty when none decodes.
    std::string codigoBarras(const std::string& p_strPdf, int p_n) const
    {
        // Pages are counted from 1, as pdftoppm does. With -singlefile it adds only ".png" to this
        // name, without a page number.
        const std::string base = m_carpeta / ("pagina-" + std::to_string(p_n));
        EXPECT_EQ(kovel::process::run({"pdftoppm", "-r", "200", "-singlefile", "-png", "-f", std::to_string(p_n), "-l",
                                       std::to_string(p_n), p_strPdf, base})
                      .value_or(-1),
                  0);
        const QImage imagen(QString::fromStdString(base + ".png"));
        // An unreadable image, a page without a valid barcode and data that does not expand all
        // give an empty string, which the caller has to check.
        if (imagen.isNull()) return {};
        // One byte of brightness per pixel is what the Lum format below expects.
        const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints opciones;
        opciones.setFormats(ZXing::BarcodeFormat::PDF417);
        opciones.setTryHarder(true);
        // The reader works on the pixels of gris without copying them. The row length in bytes is
        // passed because QImage pads its rows, which would otherwise shift each row for widths
        // that are not a multiple of four.
        const auto r = ZXing::ReadBarcode(
            {gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum, int(gris.bytesPerLine())}, opciones);
        if (!r.isValid()) return {};
        return dcl::expand(std::string(r.bytes().begin(), r.bytes().end())).value_or("");
    }

    // A PNG of the page among the test artifacts, to look at.
    void guardarImagen(const std::string& p_strPdf, std::size_t p_n, const std::string& p_strNombre) const
    {
        const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
        const std::string carpeta = std::string(artefactos ? artefactos : "test-artifacts") + "/tormik09";
        std::filesystem::create_directories(carpeta);
        // The exit code is not looked at: the picture is an aid for a person and does not decide
        // the test.
        kovel::process::run({"pdftoppm", "-r", "80", "-singlefile", "-png", "-f", std::to_string(p_n), "-l",
                             std::to_string(p_n), p_strPdf, carpeta + "/" + p_strNombre});
    }

    // The input records in file order, without line ends; ejecutar adds those.
    std::vector<std::string> lineas;

private:
    // Declared before the database so that it is destroyed after it: the open file lies inside
    // this folder.
    t::ScratchFolder m_carpeta;
    std::shared_ptr<kovel::db::Database> m_bd;
    kovel::registros::clsProcesadorFicheros m_entrada, m_log;
};

// The entry of the code, whose description is the message text in the
// language followed by the extra text.
void hayEntradaProgramaSimplificadoGrupo(EjecucionProgramaSimplificadoGrupo& e, const char* p_strCodigo, const char* p_strTipo, const std::string& p_strIdioma)
{
    // Only the first entry with the code is compared. Tests that need exactly one count them
    // themselves.
    for (const auto& en : e.entradas())
        if (en.codigo == p_strCodigo) {
            EXPECT_EQ(en.tipo, p_strTipo);
            const std::string texto = e.mensaje(p_strCodigo, p_strTipo, p_strIdioma);
            EXPECT_FALSE(texto.empty());
            // The description must begin with the message and may go on with extra text. An empty
            // message would match any description, hence the check before it.
            EXPECT_EQ(en.descripcion.rfind(texto, 0), 0u) << en.descripcion;
            return;
        }
    ADD_FAILURE() << p_strCodigo << " not in " << ::testing::PrintToString(e.codigos());
}

TEST(ProgramaSimplificado, Una310ConBaseYCuotaDeSignosOpuestosFallaEnAmbosIdiomas)
{
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EjecucionProgramaSimplificadoGrupo e;
        e.cabecera("310", "2010", "1T", "01-01-2010", "31-03-2010", "145300", false);
        // Base 1000.00 and amount due -180.00: the opposite signs give 070. No rate is sent, so
        // the missing rate adds the warning 071, and both must appear in the same run.
        e.lineas.push_back(e.importe("00075", 100000));
        e.lineas.push_back(e.importe("00077", -18000));
        EXPECT_EQ(e.ejecutar(idioma, false), tormik::SalidaFallida);
        hayEntradaProgramaSimplificadoGrupo(e, "070", "GRV", idioma);
        hayEntradaProgramaSimplificadoGrupo(e, "071", "AVI", idioma);
        // The tests of failed runs expect 716 as the closing entry, after the findings that caused
        // it.
        EXPECT_EQ(e.codigos().back(), "716 GRV");
        EXPECT_TRUE(e.pdfs().empty());
    }
}

TEST(ProgramaSimplificado, Una391ConTipoDevengadoSobre100FallaEnAmbosIdiomas)
{
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EjecucionProgramaSimplificadoGrupo e;
        e.cabecera("391", "2009", "0A", "01-01-2009", "31-12-2009", "145300", false);
        // The rate goes in three pieces, whole part, separator and decimals: 150.00, above the
        // limit of 100.
        e.lineas.push_back(e.registro("P00P2", {"00109", "150", ".", "00"}));
        EXPECT_EQ(e.ejecutar(idioma, false), tormik::SalidaFallida);
        hayEntradaProgramaSimplificadoGrupo(e, "152", "GRV", idioma);
        EXPECT_EQ(e.codigos().back(), "716 GRV");
    }
}

TEST(ProgramaSimplificado, Un391ConUnImporteFueraDeLimiteNombraSuCasillaEnAmbosIdiomas)
{
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EjecucionProgramaSimplificadoGrupo e;
        e.cabecera("391", "2009", "0A", "01-01-2009", "31-12-2009", "145300", false);
        e.lineas.push_back(e.importe("00112", 100000000000));   // 1.000.000.000,00 of box 112
        EXPECT_EQ(e.ejecutar(idioma, false), tormik::SalidaFallida);
        hayEntradaProgramaSimplificadoGrupo(e, "182", "GRV", idioma);
        std::vector<std::string> hallazgos;
        for (const auto& en : e.entradas())
            if (en.codigo == "182") hallazgos.push_back(en.descripcion);
        // Checked with ASSERT because the next line reads the first element.
        ASSERT_EQ(hallazgos.size(), 1u) << ::testing::PrintToString(e.codigos());
        // The record says 00112, but the message names the box without its leading zeros.
        EXPECT_TRUE(hallazgos[0].ends_with(" 112")) << hallazgos[0];
        EXPECT_EQ(e.codigos().back(), "716 GRV");
    }
}

TEST(ProgramaGrupo, Un353DeDiecinueveDependientesImprimeLaEntidad19EnElAnexo)
{
    EjecucionProgramaSimplificadoGrupo e;
    e.cabecera("353", "2010", "1M", "01-01-2010", "31-01-2010", "165910", true);
    // The dominant entity goes first and is number 001 in the barcode.
    e.entidad("X", "12345678Z", "100000", 0, "W12345678");
    // Only dependent 19 has a result, -123.45, so its sign and digits can be recognised in the
    // barcode.
    for (int i = 1; i <= 19; ++i) e.entidad("D", nif(i), "075000", i == 19 ? -12345 : 0, "W" + std::to_string(10000000 + i));
    const int codigo = e.ejecutar("C", true);
    EXPECT_EQ(codigo, tormik::SalidaCorrecta) << ::testing::PrintToString(e.codigos());
    const auto pdfs = e.pdfs();
    ASSERT_EQ(pdfs.size(), 1u) << ::testing::PrintToString(e.codigos());
    const auto paginas = e.paginas(pdfs[0]);
    int anexos = 0, formularios = 0;
    for (const auto& p : paginas) {
        // Entity 19 must be on a page without entity 1, which shows that it moved to the annex and
        // was not squeezed into the form.
        if (p.find(nif(19)) != std::string::npos) {
            ++anexos;
            EXPECT_EQ(p.find(nif(1)), std::string::npos) << "entity 19 shares its page with entity 1";
        }
        // Entity 18 is the other side of the limit: it still shares its page with entity 1.
        if (p.find(nif(18)) != std::string::npos) {
            ++formularios;
            EXPECT_NE(p.find(nif(1)), std::string::npos);
        }
    }
    EXPECT_EQ(anexos, 2);       // administration and interested party
    EXPECT_EQ(formularios, 2);

    // The administration copy's first page carries the barcode: one entity
    // record per entity, the dominant one first.
    const std::string datos = e.codigoBarras(pdfs[0], 1);
    ASSERT_FALSE(datos.empty());
    std::size_t registros = 0;
    // Each entity record begins with PDF353, so counting the prefix counts entities: 1 dominant
    // and 19 dependent make 20.
    for (std::size_t p = datos.find("PDF353"); p != std::string::npos; p = datos.find("PDF353", p + 1)) ++registros;
    EXPECT_EQ(registros, 20u) << datos;
    EXPECT_NE(datos.find("12345678Z"), std::string::npos);
    // Entity 20 of the group (dependent 19): its number, kind, tax number,
    // the result's sign and its digits without the decimal point.
    EXPECT_NE(datos.find("PDF353020D" + nif(19) + "-12345 "), std::string::npos) << datos;
    // The dominant entity's zero result was sent with a blank sign, yet the barcode carries a
    // plus.
    EXPECT_NE(datos.find("PDF353001X12345678Z+"), std::string::npos) << datos;
    // The copies follow one another, so half the page count is the last page of the first copy:
    // page 2 of 4, the annex.
    e.guardarImagen(pdfs[0], paginas.size() / 2, "grupo-353-anexo");
}

TEST(ProgramaGrupo, SinElInterruptorDeDesarrolloUn353EnPapelSeRechaza)
{
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EjecucionProgramaSimplificadoGrupo e;
        e.cabecera("353", "2010", "1M", "01-01-2010", "31-01-2010", "165910", true);
        e.entidad("X", "12345678Z", "100000", 0, "W12345678");
        // One dependent is enough here: the refusal comes from printing a group return on paper,
        // not from the size of the group.
        e.entidad("D", nif(1), "075000", 0, "W10000001");
        EXPECT_EQ(e.ejecutar(idioma, false), tormik::SalidaFallida);
        hayEntradaProgramaSimplificadoGrupo(e, "425", "GRV", idioma);
        EXPECT_EQ(e.codigos().back(), "716 GRV");
        EXPECT_TRUE(e.pdfs().empty());
    }
}

TEST(ProgramaGrupo, ElHallazgoDeUnaEntidadLaNombraEnElIdiomaDeLaEjecucion)
{
    // A dependent's own liquidation number with seven digits after the W.
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EjecucionProgramaSimplificadoGrupo e;
        e.cabecera("353", "2010", "1M", "01-01-2010", "31-01-2010", "165910", true);
        e.entidad("X", "12345678Z", "100000", 0, "W12345678");
        // W and seven digits, while the other dependent has the eight that are expected. The
        // finding must therefore appear once and name the first dependent.
        e.entidad("D", nif(1), "075000", 0, "W1000001");
        e.entidad("D", nif(2), "075000", 0, "W10000002");
        // With the switch on, the paper return is not refused with 425, so the finding on the
        // entity is what fails the run.
        EXPECT_EQ(e.ejecutar(idioma, true), tormik::SalidaFallida);
        hayEntradaProgramaSimplificadoGrupo(e, "439", "GRV", idioma);
        std::vector<std::string> hallazgos;
        for (const auto& en : e.entradas())
            if (en.codigo == "439") hallazgos.push_back(en.descripcion);
        // The words around the tax number change with the language too. In "C" the description
        // ends in " W1000001. (Entidad: 10001013S)".
        const std::string sufijo = idioma == "E" ? ". (Erakundea: " : ". (Entidad: ";
        ASSERT_EQ(hallazgos.size(), 1u) << ::testing::PrintToString(e.codigos());
        EXPECT_TRUE(hallazgos[0].ends_with(" W1000001" + sufijo + nif(1) + ")")) << hallazgos[0];
        EXPECT_EQ(e.codigos().back(), "716 GRV");
        EXPECT_TRUE(e.pdfs().empty());
    }
}

} // namespace
