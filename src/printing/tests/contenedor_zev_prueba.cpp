// Support of the document container tests; see contenedor_zev_prueba.h.
#include "contenedor_zev_prueba.h"
#include "gestor_zev_prueba.h"
#include "linea_registro_prueba.h"
#include "pruebas_fic_imp.h"

#include "build_paths.h"
#include "digest/cls_b64.h"
#include "digest/cls_zev_md5.h"
#include "external/cls_compresor_zip.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "printing/fun_imagen.h"
#include "printing/traza.h"
#include "printing/zeg_for_fic.h"

#include <algorithm>
#include <filesystem>

namespace contenedor_prueba {

namespace {

namespace fi = B_FUN_IMAGEN;

// The shipped layout, read once from the generated read database by the
// container class itself.
const kovel::CollectionPtr& formatoPrueba()
{
    // Built on the first call and shared by every later one. If the layout fails to load, the
    // EXPECT_TRUE is reported only in the test that made that first call; later tests get the same
    // result with no new message.
    static const kovel::CollectionPtr formato = [] {
        clsFicIMP fic;
        kovel::CollectionPtr informe;
        EXPECT_TRUE(fic.booCargarFormato(kovel::testing::openBuilt("KOVELR09.MDB"), informe, "FORMATO_ZEV"));
        return PruebasFicIMP::formato(fic);
    }();
    return formato;
}

} // namespace

std::string lineaDOC(const std::string& codigo, const std::string& version)
{
    return lineaRegistro("DOC", fi::colDefinicionRegistroDOC(),
                               {{"CODIGO_APLICACION", codigo}, {"VERSION_APLICACION", version}, {"REFERENCIA", "REF1"}});
}

std::string lineaPAG(const std::string& codigo, const std::string& preimpreso)
{
    // Only the code and the background vary. DESCRIPCION follows the code (P1 gives "Hoja P1"),
    // while NUM_HOJA stays "1" even when a document has several pages.
    return lineaRegistro("PAG", fi::colDefinicionRegistroPAG(),
                               {{"COD_PAGINA", codigo}, {"PREIMPRESO_WMF", preimpreso}, {"NUM_HOJA", "1"},
                                {"DESCRIPCION", "Hoja " + codigo}, {"ORIENTACION", "V"}});
}

std::string lineaCAM(const std::string& px, const std::string& py, const std::string& valor)
{
    return lineaRegistro("CAM", fi::colDefinicionRegistroCAM(),
                               {{"PX", px}, {"PY", py}, {"VALOR", valor}, {"TIPO", "TXT"}});
}

std::string lineaIMP(const std::string& registro, const std::map<std::string, std::string>& valores)
{
    auto v = kovel::Collection::create();
    // The map yields the fields in alphabetical order, whatever order the test wrote them in; each
    // value is stored under its field name.
    for (const auto& [campo, valor] : valores)
        v->add(kovel::Value(valor), campo);
    return ZEG_FOR_FIC::strGenerarRegistro(ZEG_FOR_FIC::colRecuperarRegistro(formatoPrueba(), registro), v);
}

std::string contenedorIMP(const std::vector<std::string>& cabecera, const std::string& datos, bool sellar)
{
    kovel::testing::ScratchFolder aparte;
    std::string bytes;
    for (const auto& l : cabecera)
        bytes += l + "\r\n";
    // The data follows the last CR LF directly and gets no line end of its own: headers "A" and
    // "B" with data "xyz" give "A\r\nB\r\nxyz" before sealing.
    bytes += datos;
    const std::string ruta = aparte.write("CONTENEDOR.IMP", bytes);
    if (sellar) {
        clsZevMD5 md5;
        md5.booUtilizarTemporal = false;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a
        // failed seal the test is marked as failed, but the file's current bytes are still
        // returned.
        EXPECT_TRUE(md5.booCodificarFichero(ruta));
    }
    return kovel::testing::readFile(ruta);
}

void empaquetarZEV(const std::string& bytes, const std::string& zev)
{
    kovel::testing::ScratchFolder aparte;
    clsB64 b64;
    // A failed ASSERT leaves only this function; the calling test goes on, possibly without a
    // document file, unless it checks HasFatalFailure.
    ASSERT_TRUE(b64.booInicializarModoKorvan());
    std::string texto;
    ASSERT_TRUE(b64.booCodificarBytes(bytes, texto, true, "prueba"));
    clsCompresorZip zip;
    zip.AddFile(aparte.write("DOCUMENTO.B64", texto));
    // Clears a document left at this path by an earlier call, so the archive starts from nothing.
    // A missing file is not an error here.
    std::filesystem::remove(zev);
    ASSERT_TRUE(zip.booComprimir(zev));
}

std::optional<std::string> abrirZEVSinPrograma(const std::string& zev)
{
    kovel::testing::ScratchFolder aparte;
    const std::string salida = aparte / "decodificado";
    // Decoding outside clsB64 keeps a mistake shared by its encoder and decoder from cancelling
    // out. Needs python3 to be runnable; a failed start and a non-zero exit both end as nullopt,
    // whereas an empty decoded document is still a value.
    const auto codigo = kovel::process::run(
        {"python3", std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/decodificar_zev.py", zev, salida});
    if (!codigo || *codigo != 0)
        return std::nullopt;
    return kovel::testing::readFile(salida);
}

// The tables refer to each other by key, so change them together: CONTADORPARTIDA 1 on page P1
// matches CONTADOR 1 of RP303, which is NIF, and 2 on page P2 matches NOMBRE. PAGS.TXT also names
// P1E.WMF and P2E.WMF, which are not members of this list.
const std::vector<std::pair<std::string, std::string>> kDefinicionesRIM = {
    {"DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\n"},
    {"PAGS.TXT", "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                 "M303;P1;P1C.WMF;P1E.WMF;Uno;Bat;1;V\r\nM303;P2;P2C.WMF;P2E.WMF;Dos;Bi;2;V\r\n"},
    {"CPOS.TXT", "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM\r\nM303;P1;10;20;T;1;8\r\n"
                 "M303;P2;10;20;T;2;8\r\n"},
    {"FXML.TXT", "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP303;1;NIF;N\r\nRP303;2;NOMBRE;N\r\n"},
    {"P1C.WMF", "fondo uno"},
    {"P2C.WMF", "fondo dos"},
};

void empaquetarBiblioteca(const std::vector<std::pair<std::string, std::string>>& miembros,
                          const std::string& trabajo, const std::string& zel)
{
    std::filesystem::create_directories(trabajo);
    std::filesystem::create_directories(std::filesystem::path(zel).parent_path());
    clsB64 b64;
    ASSERT_TRUE(b64.booInicializarModoKorvan());
    clsCompresorZip zip;
    for (const auto& [nombre, contenido] : miembros) {
        std::string texto;
        ASSERT_TRUE(b64.booCodificarBytes(contenido, texto, true, "prueba"));
        kovel::testing::writeFile(trabajo + "/" + nombre, texto);
        // Only the path is handed over, so the encoded files stay in place under trabajo until
        // booComprimir has run.
        zip.AddFile(trabajo + "/" + nombre);
    }
    ASSERT_TRUE(zip.booComprimir(zel));
}

std::string trazaGuardada(const std::string& nombre)
{
    const std::string ruta = kovel::paths::dataFolder() + "/" + nombre + ".LOG";
    clsB64 b64;
    std::string texto;
    // The existence check comes first so that a missing file is never read. A missing trace and
    // one that cannot be decoded both give an empty string.
    if (!std::filesystem::exists(ruta) || !b64.booDecodificarCadena(kovel::testing::readFile(ruta), texto))
        return std::string();
    return texto;
}

void EntornoZEV::SetUp()
{
    // The folders and variables come before any use of kovel::paths, so that the paths fetched
    // below fall inside the scratch folder.
    std::filesystem::create_directories(carpeta / "tmp");
    m_entorno.push_back(std::make_unique<kovel::testing::ScopedEnv>("TMPDIR", carpeta / "tmp"));
    m_entorno.push_back(std::make_unique<kovel::testing::ScopedEnv>("KOVEL_DATA_DIR", carpeta / "datos"));
    // Made as a program's start makes it: nothing later does.
    kovel::paths::prepareDataFolder();
    m_entorno.push_back(std::make_unique<kovel::testing::ScopedEnv>("KOVEL_ZEV_KEY", std::string(kClavePrueba)));
    tmp = kovel::paths::tempFolder();
    biblioteca = carpeta / "biblioteca";
    std::filesystem::create_directories(biblioteca);
    gestorSobreBiblioteca(gestor, biblioteca);
    B_FUN_IMAGEN::booLogActivo(true);
}

void EntornoZEV::TearDown()
{
    // The switch is not a member of the fixture, so it would stay on for later tests in the same
    // process. The environment entries last until the fixture is destroyed, and go before the
    // manager and the scratch folder because m_entorno is declared last.
    B_FUN_IMAGEN::booLogActivo(false);
}

std::shared_ptr<clsDocZEV> EntornoZEV::documento(const std::vector<std::string>& lineas,
                                                 const std::vector<std::pair<std::string, std::string>>& variables)
{
    auto d = std::make_shared<clsDocZEV>();
    for (const auto& [nombre, valor] : variables) {
        auto v = kovel::Collection::create();
        v->add(kovel::Value(nombre), "NOMBRE");
        v->add(kovel::Value(valor), "VALOR");
        d->colVariablesInternet->add(v, nombre);
    }
    for (const auto& l : lineas)
        d->booAgregarRegistroImpresion(l);
    return d;
}

std::shared_ptr<clsDocZEV> EntornoZEV::documentoHabitual(
    const std::vector<std::pair<std::string, std::string>>& variables)
{
    // The two backgrounds differ clearly in size, 3009 bytes against 9, as well as in content.
    fondo("P1.WMF", std::string(3000, 'a') + "fondo uno");
    fondo("P2.WMF", "fondo dos");
    // The same P1.WMF is named once by a full Windows path in lower case and once by its bare
    // name, and P2.WMF in lower case. Finding them in the library therefore takes dropping the
    // folder and ignoring case. Each CAM line follows the PAG line of its page.
    return documento({lineaDOC("AB", "R2"), lineaPAG("P1", "C:\\FONDOS\\p1.wmf"), lineaCAM("100", "200", "12345678Z"),
                      lineaPAG("P1", "P1.WMF"), lineaCAM("100", "300", "Ana Etxeberria"), lineaPAG("P2", "p2.wmf"),
                      lineaCAM("100", "200", "Cuota 4321")},
                     variables);
}

std::string EntornoZEV::fondo(const std::string& nombre, const std::string& bytes)
{
    // The folder is fixed to AB/R2, matching the DOC line of documentoHabitual; a document with
    // another code or version does not correspond to it.
    std::filesystem::create_directories(biblioteca + "/AB/R2");
    const std::string ruta = biblioteca + "/AB/R2/" + nombre;
    kovel::testing::writeFile(ruta, bytes);
    return ruta;
}

std::vector<std::string> EntornoZEV::ficheros(const std::string& raiz)
{
    std::vector<std::string> r;
    // A missing folder gives the same empty list as an empty one, and subfolders without files do
    // not show.
    if (std::filesystem::exists(raiz))
        for (const auto& e : std::filesystem::recursive_directory_iterator(raiz))
            if (!e.is_directory())
                r.push_back(std::filesystem::relative(e.path(), raiz).string());
    // Directory iteration has no guaranteed order, so sorting is what lets tests compare the list
    // directly.
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<std::string> EntornoZEV::temporales() const
{
    // Relies on tmp, which SetUp fills in.
    return ficheros(tmp);
}

} // namespace contenedor_prueba
