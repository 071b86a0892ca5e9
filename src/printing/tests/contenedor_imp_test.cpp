// The IMP container written and read back: a golden container byte for
// byte, sealed with the test key; the values its header cannot hold refused;
// bad containers from outside refused with a clear trace line, leaving no
// working file and the caller's file as it was; the password kept out of
// every trace line.
#include "pruebas_fic_imp.h"

#include "build_paths.h"
#include "digest/cls_zev_md5.h"
#include "platform/paths.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fic_imp.h"
#include "printing/fichero_texto.h"
#include "printing/traza.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using kovel::CollectionPtr;
namespace fs = std::filesystem;

// The fixture puts this in the environment for the code under test, and marcaIndependienteIMP uses
// it to work out the same mark by another route. It must stay within 64 characters, since that
// helper resizes it to exactly that block.
constexpr const char* kClaveContenedor = "CLAVEDEPRUEBAKOVEL0048";
// An unusual text, so that finding it anywhere in a trace can only mean that the password got
// through.
constexpr const char* kSecretoContenedor = "Zq7-no-se-ve-91";

// The header lines as the shipped layout lays them out, written here by
// hand: REG (3), then the fields at their widths, numbers zero-padded.
std::string numeroIMP(long long n, int ancho)
{
    // Pads on the left: 45 at width 6 gives "000045". A number wider than its field is returned
    // whole, not cut, so the line would grow rather than hide the mistake.
    std::string t = std::to_string(n);
    return std::string(static_cast<std::size_t>(std::max<int>(0, ancho - static_cast<int>(t.size()))), '0') + t;
}
std::string textoIMP(const std::string& t, std::size_t ancho)
{
    // Pads on the right and leaves a longer text whole. The comparison comes first because the
    // sizes are unsigned and the subtraction would wrap round.
    return t + std::string(ancho > t.size() ? ancho - t.size() : 0, ' ');
}
std::string lineaDEF(const std::string& tipo, const std::string& subtipo)
{
    // 3 + 5 + 10 characters and the line end: 20 bytes. The tests below that work with offsets
    // rely on these line lengths.
    return "DEF" + textoIMP(tipo, 5) + textoIMP(subtipo, 10) + "\r\n";
}
std::string lineaCF1(long long wmf, long long rim, long long registros, long long vars)
{
    // Number of metafiles, bytes of the RIM block, RIM records and variables, in that order: 33
    // bytes with the line end, as long as each value fits its width.
    return "CF1" + numeroIMP(wmf, 6) + numeroIMP(rim, 10) + numeroIMP(registros, 6) + numeroIMP(vars, 6) + "\r\n";
}
std::string lineaCF2(long long xml, long long vars)
{
    // The counterpart of CF1 in the second form: the bytes of the XML block and the number of
    // variables, 21 bytes with the line end.
    return "CF2" + numeroIMP(xml, 10) + numeroIMP(vars, 6) + "\r\n";
}
std::string lineaCAW(const std::string& codigo, const std::string& largo)
{
    // Takes the size as text so that a test can write one that zero padding would not produce,
    // such as "-000000005". The overload below pads a number and ends here. A line with a
    // ten-character size is 55 bytes.
    return "CAW" + textoIMP(codigo, 40) + largo + "\r\n";
}
std::string lineaCAW(const std::string& codigo, long long largo)
{
    return lineaCAW(codigo, numeroIMP(largo, 10));
}
std::string lineaVR(const std::string& variable)
{
    return "VR:" + variable + "\r\n";
}

// The keyed mark line of content, made with a plain MD5: the key block (the
// key padded with spaces to 64) then the content. The system's digest is the
// plain one when the content's length mod 64 is 1 to 55.
std::string marcaIndependienteIMP(const std::string& contenido)
{
    std::string clave = kClaveContenedor;
    clave.resize(64, ' ');
    const std::string todo = clave + contenido;
    const QByteArray d =
        QCryptographicHash::hash(QByteArray(todo.data(), static_cast<qsizetype>(todo.size())), QCryptographicHash::Md5);
    // "Z", 32 hexadecimal digits and the line end make 35 bytes, which is the 35 added or taken
    // off in the size checks of the tests.
    return "Z" + d.toHex().toUpper().toStdString() + "\r\n";
}

// A null collection gives no lines, so a report that was never created shows up as a missing
// message and not as a crash.
std::vector<std::string> lineasIMP(const CollectionPtr& col)
{
    std::vector<std::string> r;
    if (col)
        for (const auto& e : *col)
            r.push_back(e.value.toText());
    return r;
}

// Looks for a part of a line, so the tests can check a message without the path or detail that
// follows it.
bool contieneIMP(const CollectionPtr& informe, const std::string& texto)
{
    for (const auto& l : lineasIMP(informe))
        if (l.find(texto) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> ficherosIMP(const std::string& carpeta)
{
    // A folder that doesn't exist gives an empty list, the same as an empty one. The names are
    // sorted because the order of a directory walk is unspecified, and the tests compare whole
    // lists.
    std::vector<std::string> r;
    if (fs::is_directory(carpeta))
        for (const auto& e : fs::recursive_directory_iterator(carpeta))
            r.push_back(fs::relative(e.path(), carpeta).string());
    std::sort(r.begin(), r.end());
    return r;
}

// Builds one entry of the metafile or variable lists, each value stored under its field name.
CollectionPtr entradaIMP(std::initializer_list<std::pair<const char*, std::string>> valores)
{
    auto c = kovel::Collection::create();
    for (const auto& [k, v] : valores)
        c->add(kovel::Value(v), k);
    return c;
}

class ContenedorIMPPrueba : public ::testing::Test {
protected:
    // Members are built in the order written and destroyed in reverse. The scratch folder has to
    // come first because TMPDIR points into it, and the two environment values are set before the
    // database and the document manager are created.
    kovel::testing::ScratchFolder carpeta;
    // The private temporary folder lies in the scratch folder, so that every
    // working file can be seen.
    kovel::testing::ScopedEnv tmp{"TMPDIR", carpeta / "tmp"};
    kovel::testing::ScopedEnv clave{"KOVEL_ZEV_KEY", std::string(kClaveContenedor)};
    kovel::testing::RecordingMessageBoxes cajas;
    // Carries the FORMATO_ZEV table from which cargarFormato takes the record layout.
    std::shared_ptr<kovel::db::Database> db = kovel::testing::openBuilt("KOVELR09.MDB");
    clsGesDocZEV gestor;
    std::string datos = carpeta / "datos";

    void SetUp() override
    {
        fs::create_directories(carpeta / "tmp");
        fs::create_directories(datos);
        // The tests read the outcome from trace lines, so the trace is on for each of them and
        // TearDown switches it off again for whatever runs next.
        B_FUN_IMAGEN::booLogActivo(true);
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    std::string temporal() const { return kovel::paths::tempFolder(); }

    void cargarFormato(clsFicIMP& fic)
    {
        CollectionPtr informe;
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with an object that has no layout.
        ASSERT_TRUE(fic.booCargarFormato(db, informe, "FORMATO_ZEV"));
    }

    // A fresh load of the container into fic, its layout loaded first.
    bool cargar(clsFicIMP& fic, const std::string& ruta, CollectionPtr& carga, bool& guardar)
    {
        // The layout goes first, as the container's records are read by it. guardar and carga are
        // handed back to the caller as booCargar leaves them.
        cargarFormato(fic);
        return fic.booCargar(ruta, gestor, guardar, carga);
    }

    // A container from these bytes, sealed with the test key or not.
    std::string contenedor(const std::string& nombre, const std::string& bytes, bool sellado)
    {
        // Writes the bytes and, if asked, has the digest class add the mark to that same file. The
        // check is an EXPECT because an ASSERT can't be used in a function that returns a value.
        const std::string ruta = carpeta.write("datos/" + nombre, bytes);
        if (sellado) {
            clsZevMD5 marca;
            marca.booUtilizarTemporal = false;
            EXPECT_TRUE(marca.booCodificarFichero(ruta));
        }
        return ruta;
    }
};

// The golden container: two metafiles (one with line ends and NUL bytes
// inside), a RIM file with a blank line, three variables, the password among
// them.
struct ContenidoGoldenIMP {
    // The length is given because the NUL after "WMF" would otherwise end the string at three
    // bytes. The literal has 13 bytes, and the 14th is its closing NUL, so the metafile also ends
    // in one.
    std::string wmf1 = std::string("WMF\0\x01\r\nfondo\r", 14);
    std::string wmf2 = std::string(300, '\xA5');
    // Windows-1252, as the document writes it.
    std::string rim = "DOC NOMBRE='M303' IDIOMA='C'\r\nPAG NUM='1'\r\n\r\nCAM X='10' Y='20' TEXTO='A\xF1o'\r\n";
};

TEST_F(ContenedorIMPPrueba, TheGoldenContainerIsWrittenByteForByteAndReadsBack)
{
    const ContenidoGoldenIMP g;
    const std::string wmf1 = carpeta.write("datos/p1.wmf", g.wmf1);
    const std::string wmf2 = carpeta.write("datos/p2.wmf", g.wmf2);
    const std::string rim = carpeta.write("datos/doc.rim", g.rim);
    auto metafiles = kovel::Collection::create();
    metafiles->add(entradaIMP({{"CODIGO", "PAG_303_01"}, {"FICHERO", wmf1}}));
    // The code is in lower case on purpose: it must reach the CAW line and the loaded entry as
    // given. The first variable has spaces round its name and value, which must be gone from its
    // VR line.
    metafiles->add(entradaIMP({{"CODIGO", "pag_303_02"}, {"FICHERO", wmf2}}));
    auto variables = kovel::Collection::create();
    variables->add(entradaIMP({{"NOMBRE", " version "}, {"VALOR", " V0100 "}}));
    variables->add(entradaIMP({{"NOMBRE", "password"}, {"VALOR", kSecretoContenedor}}));
    variables->add(entradaIMP({{"NOMBRE", "IDIOMA"}, {"VALOR", "C"}}));

    std::string fichero;
    // The writer lives in a block of its own, so the container is examined after the object that
    // made it is gone and must outlast it.
    CollectionPtr informe;
    {
        clsFicIMP fic;
        cargarFormato(fic);
        // The path is empty, which makes the writer choose a temporary file. The count is 3
        // although the RIM text has four lines, because the blank one is no record.
        ASSERT_TRUE(fic.booGenerarFichero(rim, 3, metafiles, variables, fichero, informe)) << lineasIMP(informe).size();
    }
    // A new "ZEV" temporary file in the private temporary folder, 0600.
    EXPECT_EQ(fs::path(fichero).parent_path(), fs::path(temporal()));
    EXPECT_EQ(fs::path(fichero).filename().string().substr(0, 3), "ZEV");
    struct stat st {};
    ASSERT_EQ(::stat(fichero.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The header describes the blocks in the order in which they follow it: DEF, CF1, one CAW for
    // each metafile, one VR for each variable, then the metafiles and the RIM text. The sizes in
    // CF1 and CAW are the only thing that separates the blocks.
    const std::string cabecera = lineaDEF("IMP", "WMF+RIM") + lineaCF1(2, static_cast<long long>(g.rim.size()), 3, 3) +
                                 lineaCAW("PAG_303_01", 14) + lineaCAW("pag_303_02", 300) +
                                 lineaVR("version=V0100") + lineaVR(std::string("password=") + kSecretoContenedor) +
                                 lineaVR("IDIOMA=C");
    const std::string contenido = cabecera + g.wmf1 + g.wmf2 + g.rim;
    // Guards the range in which marcaIndependienteIMP is valid. The content is now 223 + 14 + 300
    // + 76 = 613 bytes, and 613 mod 64 is 37. A change to the texts that leaves the range stops
    // here, instead of failing below as a wrong mark.
    ASSERT_GE(contenido.size() % 64, 1u);
    ASSERT_LE(contenido.size() % 64, 55u);
    const std::string escrito = kovel::testing::readFile(fichero);
    EXPECT_EQ(escrito, contenido + marcaIndependienteIMP(contenido));
    EXPECT_EQ(escrito.size(), cabecera.size() + 14 + 300 + g.rim.size() + 35);

    // The writer's trace shows the password as "****" only.
    EXPECT_TRUE(contieneIMP(informe, "[INF]:[booGenerarFichero]:Grabar: 'VR:password=****'."));
    EXPECT_TRUE(contieneIMP(informe, "[INF]:[booGenerarFichero]:Fichero generado correctamente."));
    // Searches the whole report, so the password may not appear in a line that no other check
    // looks at.
    EXPECT_FALSE(contieneIMP(informe, kSecretoContenedor));

    // Read back.
    std::vector<std::string> copias;
    {
        clsFicIMP fic;
        CollectionPtr carga;
        // Starts as true so that the false expected after the load shows that booCargar set it.
        bool guardar = true;
        ASSERT_TRUE(cargar(fic, fichero, carga, guardar));
        EXPECT_FALSE(guardar);
        EXPECT_TRUE(contieneIMP(carga, "[INF]:[booCargar]:MD5 comprobado correctamente."));
        EXPECT_TRUE(contieneIMP(carga, "[INF]:[booCargar]:Carga realizada"));
        EXPECT_TRUE(contieneIMP(carga, "[INF]:[booCargarVariable]:- Valor: ****"));
        // The password could reach the trace twice, once as a variable's value and once in the
        // echo of its record, so each form is checked for the mask.
        EXPECT_TRUE(contieneIMP(carga, "Registro='VR:password=****'."));
        EXPECT_FALSE(contieneIMP(carga, kSecretoContenedor));
        // The blank line is gone, which leaves the three records CF1 announces. The single
        // Windows-1252 byte of the "ñ" comes back as UTF-8, the encoding of the text compared
        // here.
        EXPECT_EQ(lineasIMP(fic.colRegsRIM), (std::vector<std::string>{"DOC NOMBRE='M303' IDIOMA='C'", "PAG NUM='1'",
                                                                        "CAM X='10' Y='20' TEXTO='Año'"}));
        ASSERT_EQ(fic.colArchivosWMF->count(), 2);
        const std::vector<std::pair<std::string, std::string>> esperados = {{"PAG_303_01", g.wmf1},
                                                                            {"pag_303_02", g.wmf2}};
        // The collection counts from 1 and the vector from 0. The entries keep the order of the
        // CAW lines, which is also the order of the blocks.
        for (int i = 1; i <= 2; ++i) {
            const auto entrada = fic.colArchivosWMF->collection(i);
            EXPECT_EQ(fic.colArchivosWMF->keyAt(i), esperados[i - 1].first);
            EXPECT_EQ(entrada->item("COD_WMF").toText(), esperados[i - 1].first);
            // The size stays as the text of the field, zeros included: "0000000014" for the first
            // metafile.
            EXPECT_EQ(entrada->item("LON_WMF").toText(), numeroIMP(static_cast<long long>(esperados[i - 1].second.size()), 10));
            const std::string copia = entrada->item("ARCHIVO").toText();
            EXPECT_EQ(kovel::testing::readFile(copia), esperados[i - 1].second);
            EXPECT_EQ(fs::path(copia).parent_path(), fs::path(temporal()));
            ASSERT_EQ(::stat(copia.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            // Noted to check later that the files go when the object loads again or is destroyed.
            copias.push_back(copia);
        }
        // The lookup ignores case and outer spaces: the file says "password" and the entry is
        // stored as "PASSWORD".
        EXPECT_EQ(PruebasFicIMP::variable(fic, " password "), kSecretoContenedor);
        EXPECT_EQ(PruebasFicIMP::variable(fic, "version"), "V0100");
        EXPECT_EQ(PruebasFicIMP::variable(fic, "ONLINE"), "S");   // the default
        EXPECT_EQ(PruebasFicIMP::variable(fic, "NO_HAY"), "");
        // Three from the file and the default for ONLINE. VERSION was in the file, so its default
        // adds no entry.
        EXPECT_EQ(fic.colVariables->count(), 4);
        EXPECT_EQ(fic.colVariables->collection("PASSWORD")->item("NOMBRE").toText(), "PASSWORD");
        // Only the container and the copies: the RIM working file is gone.
        EXPECT_EQ(ficherosIMP(temporal()).size(), 3u);

        // A second load into the same object drops the first one's copies.
        ASSERT_TRUE(fic.booCargar(fichero, gestor, guardar, carga));
        for (const auto& c : copias)
            EXPECT_FALSE(fs::exists(c));
        // The list is filled again with the second load's files; without this the check after the
        // block would look at files that were already gone.
        copias.clear();
        for (int i = 1; i <= fic.colArchivosWMF->count(); ++i)
            copias.push_back(fic.colArchivosWMF->collection(i)->item("ARCHIVO").toText());
        EXPECT_EQ(ficherosIMP(temporal()).size(), 3u);
    }
    // The copies went with the object; the container was only read.
    for (const auto& c : copias)
        EXPECT_FALSE(fs::exists(c));
    EXPECT_EQ(kovel::testing::readFile(fichero), escrito);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ContenedorIMPPrueba, AChangedByteRefusesTheFirstFormOnly)
{
    const std::string rim = carpeta.write("datos/doc.rim", "DOC NOMBRE='M303'\r\n");
    const std::string wmf = carpeta.write("datos/p1.wmf", "fondo");
    auto metafiles = kovel::Collection::create();
    metafiles->add(entradaIMP({{"CODIGO", "P1"}, {"FICHERO", wmf}}));
    // A path is given here, so the container is written there and not to a new temporary file. The
    // private temporary folder can then be expected to be empty after each refusal.
    std::string fichero = carpeta / "datos/bueno.imp";
    CollectionPtr informe;
    {
        clsFicIMP fic;
        cargarFormato(fic);
        ASSERT_TRUE(fic.booGenerarFichero(rim, 1, metafiles, nullptr, fichero, informe));
    }
    const std::string bueno = kovel::testing::readFile(fichero);
    // 20 + 33 + 55 = 108 bytes of header. The metafile takes bytes 108 to 112, the RIM text 113 to
    // 131 and the mark 132 to 166, which is where the positions below come from.
    const std::size_t cabecera = lineaDEF("IMP", "WMF+RIM").size() + lineaCF1(1, 19, 1, 0).size() +
                                 lineaCAW("P1", 5).size();
    ASSERT_EQ(bueno.size(), cabecera + 5 + 19 + 35);
    struct CambioIMP {
        const char* donde;
        std::size_t posicion;
    };
    // One byte for each part of the file. Position 30 falls in the RIM size of the CF1 line, and
    // the last one, 167 - 5 = 162, is a digit of the mark and not its line end.
    for (const CambioIMP& c : {CambioIMP{"the header", 30}, CambioIMP{"a metafile", cabecera + 2},
                              CambioIMP{"the RIM block", cabecera + 9}, CambioIMP{"the mark", bueno.size() - 5}}) {
        SCOPED_TRACE(c.donde);
        std::string malo = bueno;
        // Writes "7", or "8" where a "7" already stands, so the byte does change in each case.
        // Both are hexadecimal digits, so the altered mark keeps its form.
        malo[c.posicion] = malo[c.posicion] == '7' ? '8' : '7';
        // Written without sealing: a new mark would agree with the altered bytes and there would
        // be nothing to refuse.
        const std::string ruta = contenedor("cambiado.imp", malo, false);
        clsFicIMP fic;
        CollectionPtr carga;
        bool guardar = true;
        EXPECT_FALSE(cargar(fic, ruta, carga, guardar));
        EXPECT_FALSE(guardar);
        EXPECT_TRUE(contieneIMP(carga, "[ERR]:[booCargar]:Error MD5: La clave del fichero no coincide con su contenido."));
        EXPECT_TRUE(contieneIMP(
            carga, "[ERR]:[booCargar]:Error de comprobación MD5: La clave del fichero no coincide con su contenido."));
        // The mark is judged before the content is taken in, so no record has been loaded.
        EXPECT_TRUE(fic.colRegsRIM->empty());
        EXPECT_EQ(ficherosIMP(temporal()), std::vector<std::string>{});
    }
    // Marked with another key: refused the same way.
    {
        // Hides the fixture's key until the end of the block. The container loaded here is the
        // unaltered one, so the key is the only difference.
        kovel::testing::ScopedEnv otra("KOVEL_ZEV_KEY", std::string("OTRACLAVEDEPRUEBA00048"));
        clsFicIMP fic;
        CollectionPtr carga;
        bool guardar = false;
        EXPECT_FALSE(cargar(fic, fichero, carga, guardar));
        EXPECT_TRUE(contieneIMP(carga, "Error de comprobación MD5"));
    }
    // The second form loads with a bad mark: it goes on to the definitions
    // (here no FTP job at all).
    {
        // The 35 "x" stand where the mark would be, at its length but with no valid content. The
        // mismatch is traced as an error, yet it doesn't end the load as it does in the first
        // form.
        const std::string ruta =
            contenedor("xml.imp", lineaDEF("XML", "XML:RP") + lineaCF2(6, 1) + lineaVR("CODIGO=AB") + "<A></A>" +
                                      std::string(35, 'x'),
                       false);
        clsFicIMP fic;
        CollectionPtr carga;
        bool guardar = false;
        EXPECT_FALSE(cargar(fic, ruta, carga, guardar));
        // The opposite of the first form, which leaves it false; it started as false, so the load
        // set it.
        EXPECT_TRUE(guardar);
        EXPECT_TRUE(contieneIMP(carga, "[ERR]:[booCargar]:Error MD5: "));
        EXPECT_FALSE(contieneIMP(carga, "Error de comprobación MD5"));
        EXPECT_TRUE(contieneIMP(carga, "[ERR]:[booGenerarArchivoRIM]:El objeto FTP no está creado."));
        EXPECT_TRUE(contieneIMP(carga, "[ERR]:[booCargarFichero_Formato2]:Error al generar registros RIM"));
        EXPECT_TRUE(contieneIMP(carga, "[INF]:[booCargarFichero_Formato2]:Se utilizan los datos FTP del programa."));
        EXPECT_EQ(ficherosIMP(temporal()), std::vector<std::string>{});
    }
}

TEST_F(ContenedorIMPPrueba, AValueItsHeaderFieldCannotHoldIsRefused)
{
    // 120 characters and the line end are 122 bytes, and the metafile below has 100. Both sizes
    // need three digits, one more than the narrowed fields can hold.
    const std::string rim = carpeta.write("datos/doc.rim", std::string(120, 'R') + "\r\n");
    const std::string wmf = carpeta.write("datos/p1.wmf", std::string(100, 'W'));
    struct CasoAnchoIMP {
        const char* nombre;
        // Empty means that the case runs with the layout as shipped.
        std::string campoEstrecho;   // a field of the layout narrowed to 2
        std::int32_t numRIM;
        std::string codigo;
        std::string valor;
        std::string error;
    };
    // Each case has one value that doesn't fit and the rest valid, so the message can only come
    // from that field. The line break matters because the text after it would be read as another
    // VR record; the last case has characters that can't be written in the container's encoding.
    const std::vector<CasoAnchoIMP> casos = {
        {"a size wider than LON_WMF", "LON_WMF", 1, "P1", "C",
         "El valor del campo LON_WMF del registro CAW tiene 3 caracteres y el campo sólo 2."},
        {"a size wider than LONG_RIM", "LONG_RIM", 1, "P1", "C",
         "El valor del campo LONG_RIM del registro CF1 tiene 3 caracteres y el campo sólo 2."},
        {"a count wider than NUM_RIM", "", 1234567, "P1", "C",
         "El valor del campo NUM_RIM del registro CF1 tiene 7 caracteres y el campo sólo 6."},
        {"a code wider than COD_WMF", "", 1, std::string(41, 'P'), "C",
         "El valor del campo COD_WMF del registro CAW tiene 41 caracteres y el campo sólo 40."},
        {"a value that splits its line", "", 1, "P1", "C\r\nVR:URL=otro",
         "El valor del campo VARIABLE del registro VR: contiene un salto de línea."},
        {"characters Windows-1252 lacks", "", 1, "P1", "Łódź Ωmega 中",
         "El valor 'IDIOMA=Łódź Ωmega 中' del campo VARIABLE del registro VR: tiene caracteres que Windows-1252 no "
         "puede guardar."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto base = kovel::testing::openBuilt("KOVELR09.MDB");
        std::shared_ptr<kovel::db::Database> copia = base;
        // The narrowed layout is made in a database of its own, from the reference SQL, so the
        // built one is not altered. Any file of an earlier case is removed first, since the cases
        // share the path.
        if (!c.campoEstrecho.empty()) {
            const std::string ruta = carpeta / "estrecho.db";
            fs::remove(ruta);
            std::ifstream fuente(std::string(KOVEL_SOURCE_DIR) + "/data/reference/formato_zev.sql");
            std::stringstream sql;
            sql << fuente.rdbuf();
            copia = kovel::testing::makeDatabase(ruta, sql.str());
            kovel::testing::run(*copia, "UPDATE FORMATO_ZEV SET LONGITUD='2' WHERE CAMPO='" + c.campoEstrecho + "'");
        }
        auto metafiles = kovel::Collection::create();
        metafiles->add(entradaIMP({{"CODIGO", c.codigo}, {"FICHERO", wmf}}));
        auto variables = kovel::Collection::create();
        variables->add(entradaIMP({{"NOMBRE", "IDIOMA"}, {"VALOR", c.valor}}));
        // The target already holds an older file. Its absence after the refusal shows that the
        // caller is not left with an old container that could pass for the new one.
        std::string fichero = carpeta.write("datos/anterior.imp", "anterior");
        clsFicIMP fic;
        CollectionPtr informe;
        ASSERT_TRUE(fic.booCargarFormato(copia, informe, "FORMATO_ZEV"));
        EXPECT_FALSE(fic.booGenerarFichero(rim, c.numRIM, metafiles, variables, fichero, informe));
        EXPECT_TRUE(contieneIMP(informe, "[ERR]:[booGenerarFichero]:" + c.error)) << c.error;
        EXPECT_FALSE(contieneIMP(informe, "Fichero generado correctamente."));
        // Nothing was written.
        EXPECT_FALSE(fs::exists(fichero));
        EXPECT_EQ(ficherosIMP(temporal()), std::vector<std::string>{});
    }
    // The widest values the shipped layout holds are written.
    {
        // The other side of the limits above: a code of exactly 40 characters and a count of
        // exactly six digits. The RIM file has a single record, so this also shows that the writer
        // takes the count from its caller and doesn't compare it with the file.
        clsFicIMP fic;
        cargarFormato(fic);
        auto metafiles = kovel::Collection::create();
        metafiles->add(entradaIMP({{"CODIGO", std::string(40, 'P')}, {"FICHERO", wmf}}));
        std::string fichero = carpeta / "datos/ancho.imp";
        CollectionPtr informe;
        EXPECT_TRUE(fic.booGenerarFichero(rim, 999999, metafiles, nullptr, fichero, informe));
    }
}

TEST_F(ContenedorIMPPrueba, WritingWithoutItsRimFileOrAMetafileFails)
{
    const std::string rim = carpeta.write("datos/doc.rim", "DOC A='1'\r\n");
    clsFicIMP fic;
    cargarFormato(fic);
    {
        // The path starts empty and must stay so: without the RIM file no temporary container is
        // named.
        std::string fichero;
        CollectionPtr informe;
        EXPECT_FALSE(fic.booGenerarFichero(carpeta / "datos/no_hay.rim", 1, nullptr, nullptr, fichero, informe));
        EXPECT_EQ(fichero, "");
        EXPECT_TRUE(contieneIMP(informe, "[ERR]:[booGenerarFichero]:No se encuentra el archivo RIM '"));
    }
    {
        auto metafiles = kovel::Collection::create();
        // The RIM file is there and the metafile is not. The failure must leave no file under the
        // name that was asked for.
        metafiles->add(entradaIMP({{"CODIGO", "P1"}, {"FICHERO", carpeta / "datos/no_hay.wmf"}}));
        std::string fichero = carpeta / "datos/sin_fondo.imp";
        CollectionPtr informe;
        EXPECT_FALSE(fic.booGenerarFichero(rim, 1, metafiles, nullptr, fichero, informe));
        EXPECT_TRUE(contieneIMP(informe, "[ERR]:[booGenerarFichero]:[EJEC]:"));
        EXPECT_FALSE(fs::exists(fichero));
    }
    // A disk that fills while the header is written: a failure, not a
    // container without its header.
    {
        std::string fichero = carpeta / "datos/lleno.imp";
        CollectionPtr informe;
        // The limit is set on the class, not on one object, so it would also hit later writes. It
        // is lifted before the first check, and the result is kept in a variable meanwhile.
        impresion::FicheroTexto::simularDiscoLleno(25);
        const bool escrito = fic.booGenerarFichero(rim, 1, nullptr, nullptr, fichero, informe);
        impresion::FicheroTexto::simularDiscoLleno(-1);
        EXPECT_FALSE(escrito);
        EXPECT_TRUE(contieneIMP(informe, "[ERR]:[booGenerarFichero]:[EJEC]:"));
        // The writer stopped at the header and didn't go on to add the RIM block.
        EXPECT_FALSE(contieneIMP(informe, "Agregamos fichero RIM"));
    }
    // No metafiles, no variables: DEF, CF1, the RIM block and the mark.
    {
        std::string fichero = carpeta / "datos/solo_rim.imp";
        CollectionPtr informe;
        // An empty collection and a null one both mean none, and each gives a zero in CF1.
        ASSERT_TRUE(fic.booGenerarFichero(rim, 1, kovel::Collection::create(), nullptr, fichero, informe));
        // 20 + 33 + 11 = 64 bytes, whose remainder by 64 is 0 and so outside the range of
        // marcaIndependienteIMP. That is why only the content and the total size are compared
        // here, and not the mark itself.
        const std::string contenido = lineaDEF("IMP", "WMF+RIM") + lineaCF1(0, 11, 1, 0) + "DOC A='1'\r\n";
        EXPECT_EQ(kovel::testing::readFile(fichero).substr(0, contenido.size()), contenido);
        EXPECT_EQ(kovel::testing::readFile(fichero).size(), contenido.size() + 35);
    }
}

TEST_F(ContenedorIMPPrueba, BadContainersAreRefusedWithoutLeavingAnything)
{
    const std::string rim2 = "DOC A='1'\r\nPAG N='1'\r\n";   // 22 bytes, 2 records
    const std::string def1 = lineaDEF("IMP", "WMF+RIM");
    // The messages of a case must all appear in the report, in any order. cortados is applied
    // after sealing, so it can take away the mark or part of the data before it.
    struct CasoMaloIMP {
        const char* nombre;
        std::string bytes;
        bool sellado;
        std::vector<std::string> mensajes;
        std::size_t cortados = 0;   // bytes cut from the end once sealed
    };
    // A valid container of 20 + 33 + 55 + 5 + 22 = 135 bytes, 170 once sealed. The cases that cut
    // it or leave the mark off start from it.
    const std::string bueno = def1 + lineaCF1(1, 22, 2, 0) + lineaCAW("P1", 5) + "fondo" + rim2;
    // Most cases are sealed, so that the mark agrees and the refusal comes from the rule under
    // test. In the one that reaches into the mark, 10 bytes are asked for where the data has 5:
    // the file is long enough, but the mark is not data. The cut inside the header removes 135 +
    // 35 - 30 = 140 bytes and leaves 30, which ends within the CF1 line.
    const std::vector<CasoMaloIMP> casos = {
        {"an empty file", "", false, {"[ERR]:[booCargar]:Error MD5: ", "[ERR]:[booCargarRegistro]:Fin de fichero no esperado"}},
        {"no DEF line", lineaCF1(0, 22, 2, 0) + rim2, true,
         {"[ERR]:[booCargarRegistro]:El tipo de registro: 'CF1' no es el esperado."}},
        {"a line of no record", "XYZ cualquier cosa\r\n" + rim2, true,
         {"[ERR]:[booCargarRegistro]:No se pudo identificar el registro."}},
        {"a form of no kind", lineaDEF("IMP", "XML:RP") + rim2, true, {"[ERR]:[booCargar]:Tipo de fichero no tratable."}},
        {"a type in lower case", lineaDEF("imp", "WMF+RIM") + rim2, true,
         {"[ERR]:[booCargar]:Tipo de fichero no tratable."}},
        {"more metafiles than lines", def1 + lineaCF1(2, 22, 2, 1) + lineaCAW("P1", 5) + lineaVR("A=1") + "fondo" + rim2,
         true, {"[ERR]:[booCargarRegistro]:El tipo de registro: 'VR:' no es el esperado."}},
        {"a count far too large", def1 + lineaCF1(999999, 22, 2, 0) + lineaCAW("P1", 5) + "fondo" + rim2, true,
         {"[ERR]:[booCargarRegistro]:No se pudo identificar el registro.",
          "[ERR]:[booCargar]:Error al cargar Fichero Formato1"}},
        {"more variables than lines", def1 + lineaCF1(0, 22, 2, 3) + lineaVR("A=1") + rim2, true,
         {"[ERR]:[booCargarRegistro]:No se pudo identificar el registro.",
          "[ERR]:[booCargarFichero_Formato1]:Error añ cargar la variables"}},
        {"a metafile past the end", def1 + lineaCF1(1, 22, 2, 0) + lineaCAW("P1", 5000) + "fondo" + rim2, true,
         {"[ERR]:[booCargarFichero_Formato1]:El bloque de 5000 bytes",
          "[ERR]:[booCargarFichero_Formato1]:Error al extraer el metafile."}},
        {"a metafile reaching into the mark", def1 + lineaCF1(1, 0, 0, 0) + lineaCAW("P1", 10) + "fondo", true,
         {"[ERR]:[booCargarFichero_Formato1]:Error al extraer el metafile."}},
        {"a size below zero", def1 + lineaCF1(1, 22, 2, 0) + lineaCAW("P1", "-000000005") + "fondo" + rim2, true,
         {"[ERR]:[booCargarFichero_Formato1]:El bloque de -5 bytes",
          "[ERR]:[booCargarFichero_Formato1]:Error al extraer el metafile."}},
        {"a RIM block past the end", def1 + lineaCF1(1, 23, 2, 0) + lineaCAW("P1", 5) + "fondo" + rim2, true,
         {"[ERR]:[booCargarFichero_Formato1]:Error al extraer los registros RIM."}},
        {"another number of RIM records", def1 + lineaCF1(1, 22, 3, 0) + lineaCAW("P1", 5) + "fondo" + rim2, true,
         {"[ERR]:[booCargarFichero_Formato1]:El número de registros RIM cargados 2 no es el esperado."}},
        {"a repeated variable", def1 + lineaCF1(0, 22, 2, 2) + lineaVR("IDIOMA=C") + lineaVR("idioma = E") + rim2, true,
         {"[ERR]:[booCargarVariable]:[EJEC]:La variable 'IDIOMA' está repetida.",
          "[ERR]:[booCargarFichero_Formato1]:Error añ cargar la variables"}},
        {"a repeated metafile code", def1 + lineaCF1(2, 22, 2, 0) + lineaCAW("P1", 5) + lineaCAW("p1", 5) + "fondo" +
                                         "fondo" + rim2,
         true, {"[ERR]:[booCargarFichero_Formato1]:[EJEC]:"}},
        {"cut data", bueno, true, {"[ERR]:[booCargar]:Error de comprobación MD5"}, 4},
        {"cut inside the header", bueno, true, {"[ERR]:[booCargar]:Error de comprobación MD5"}, bueno.size() + 35 - 30},
        {"no mark", bueno, false, {"[ERR]:[booCargar]:Error de comprobación MD5"}},
        {"a second form with more variables than lines", lineaDEF("XML", "XML:RP") + lineaCF2(6, 3) + lineaVR("A=1"),
         false, {"[ERR]:[booCargarRegistro]:Fin de fichero no esperado", "[ERR]:[booCargar]:Error al cargar Fichero Formato2"}},
        {"an XML block past the end", lineaDEF("XML", "XML:RP") + lineaCF2(8, 0) + "<A></A>", true,
         {"[ERR]:[booCargarFichero_Formato2]:Error al extraer los campos XML."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = contenedor("malo.imp", c.bytes, c.sellado);
        if (c.cortados > 0)
            fs::resize_file(ruta, fs::file_size(ruta) - c.cortados);
        // Read after the cut, so the later comparison is with the file that was given to the load.
        const std::string antes = kovel::testing::readFile(ruta);
        {
            // The object is destroyed at the end of this block, before the folders are listed,
            // because it owns the copies it has extracted until then.
            clsFicIMP fic;
            CollectionPtr carga;
            bool guardar = false;
            EXPECT_FALSE(cargar(fic, ruta, carga, guardar));
            for (const auto& m : c.mensajes)
                EXPECT_TRUE(contieneIMP(carga, m)) << m;
            EXPECT_FALSE(contieneIMP(carga, "Carga realizada"));
        }
        // Nothing left in the temporary folder, nothing new beside the
        // container, which is as it was.
        EXPECT_EQ(ficherosIMP(temporal()), std::vector<std::string>{});
        EXPECT_EQ(ficherosIMP(datos), std::vector<std::string>{"malo.imp"});
        EXPECT_EQ(kovel::testing::readFile(ruta), antes);
        fs::remove(ruta);
    }
    // A missing file is not opened.
    clsFicIMP fic;
    CollectionPtr carga;
    bool guardar = true;
    EXPECT_FALSE(cargar(fic, carpeta / "datos/no_hay.imp", carga, guardar));
    EXPECT_FALSE(guardar);
    EXPECT_TRUE(contieneIMP(carga, "[ERR]:[booCargar]:No se encuentra '"));
    // The load ends before the mark is tried, so the report speaks of the missing file and not of
    // a wrong mark.
    EXPECT_FALSE(contieneIMP(carga, "Error MD5"));
}

TEST_F(ContenedorIMPPrueba, VariablesAndTheirDefaults)
{
    struct CasoVariablesIMP {
        const char* nombre;
        std::vector<std::string> lineas;
        std::map<std::string, std::string> esperadas;
        // Number of variables after the load, counting the defaults for VERSION and ONLINE. It is
        // 2 when the file adds no other name and 3 with URL.
        int cuantas;
    };
    const std::vector<CasoVariablesIMP> casos = {
        {"none: the defaults", {}, {{"VERSION", "V0100"}, {"ONLINE", "S"}}, 2},
        {"the file's own win", {"version=V0200", "Online = n"}, {{"VERSION", "V0200"}, {"ONLINE", "n"}}, 2},
        {"an empty VERSION", {"VERSION="}, {{"VERSION", "V0100"}}, 2},
        {"no = adds nothing", {"SOLO NOMBRE", "=SIN NOMBRE"}, {{"SOLO NOMBRE", ""}}, 2},
        {"the value keeps its inner =", {"URL=ftp://a=b"}, {{"URL", "ftp://a=b"}}, 3},
    };
    const std::string rim = "DOC A='1'\r\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // CF1 announces as many variables as the case has lines, including those that add nothing,
        // since the count is of records read and not of variables kept.
        std::string cabecera =
            lineaDEF("IMP", "WMF+RIM") + lineaCF1(0, static_cast<long long>(rim.size()), 1, static_cast<long long>(c.lineas.size()));
        for (const auto& l : c.lineas)
            cabecera += lineaVR(l);
        const std::string ruta = contenedor("vars.imp", cabecera + rim, true);
        clsFicIMP fic;
        CollectionPtr carga;
        bool guardar = false;
        ASSERT_TRUE(cargar(fic, ruta, carga, guardar));
        for (const auto& [nombre, valor] : c.esperadas)
            EXPECT_EQ(PruebasFicIMP::variable(fic, nombre), valor) << nombre;
        EXPECT_EQ(fic.colVariables->count(), c.cuantas);
    }
}

TEST_F(ContenedorIMPPrueba, ThePasswordIsMaskedInEveryTraceForm)
{
    // The mask needs the whole word PASSWORD followed by "=", in either case and with spaces
    // allowed between. What stands before the value is kept as written, while PASSWORDS and a
    // PASSWORD with no "=" after it are left alone. The last case shows that the word also counts
    // when it isn't the variable's name.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"VR:PASSWORD=abc", "VR:PASSWORD=****"},
        {"VR:password = a b c", "VR:password =****"},
        {"VR:PASSWORDS=abc", "VR:PASSWORDS=abc"},
        {"VR:PASSWORD", "VR:PASSWORD"},
        {"VR:USUARIO=PASSWORD", "VR:USUARIO=PASSWORD"},
        {"VR:X=PASSWORD=abc", "VR:X=PASSWORD=****"},
    };
    for (const auto& [linea, traza] : casos)
        EXPECT_EQ(PruebasFicIMP::trazaSinClave(linea), traza) << linea;
}

} // namespace
