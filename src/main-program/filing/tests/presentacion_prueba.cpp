// The filing tests' set-up (see presentacion_prueba.h).
#include "presentacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pruebas_presentacion {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Prepares what the tests share: the record formats, loaded once for the whole program, and a file
// path and an empty m_cajas for each test.
ConPresentacion::ConPresentacion()
{
    // The static keeps the result of the single load, which reads the formats through
    // KOVEL_MAIN::objBDLectura; that must be connected before the first fixture is built. Checking
    // the kept result in each constructor makes a failed load fail each test, not just the first.
    static const bool cargado = [] {
        KOVEL_MAIN::objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        return KOVEL_MAIN::objProcesadorFicheros->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb,
                                                                      "MI_FORMATO_ENTRADA");
    }();
    EXPECT_TRUE(cargado) << "MI_FORMATO_ENTRADA";
    m_fichero = m_carpeta.path() + "/ZEVDAT.TXT";
    m_cajas.clear();
}

// Clears the program-wide state that loading boxes leaves behind or that a test sets. The formats
// stay, since they are not loaded a second time.
ConPresentacion::~ConPresentacion()
{
    KOVEL_MAIN::objControlPartidas.reset();
    KOVEL_MAIN::boo2Semestre2010 = false;
}

// Besides creating the return, this sets the model that m_presentacion works with. In a test with
// several returns, the model of the latest call is the one in force.
CollectionPtr ConPresentacion::declaracion(const std::string& modelo, std::int32_t ejercicio,
                                           const std::string& periodo)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, modelo, ejercicio, periodo);
    m_presentacion.strModeloEjecucion(modelo);
    return datos;
}

// Fills in the declarant's details, the dates and the marks on top of declaracion. desde and hasta
// are stored as given, not worked out from periodo, so the caller must keep them in step.
CollectionPtr ConPresentacion::limpia(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                      const char* desde, const char* hasta)
{
    auto datos = declaracion(modelo, ejercicio, periodo);
    const std::pair<const char*, const char*> declarante[] = {
        {"NOMBRE", "GARCIA LOPEZ ANA"}, {"VIA", "KALE NAGUSIA"}, {"LETRA", "3"},      {"PISO", "2"},
        {"MANO", "A"},                 {"MUN_COD", "001"},       {"MUN_DES", "GASTEIZ"}, {"COD_POS", "01001"},
        {"PROVINCIA", "NORVELA"},      {"TELEFONO", "945000000"}, {"ACT_CL", "1"},     {"ACT_EPI", "165910"},
        {"ACT_DES", "COMERCIO"},
    };
    for (const auto& [p, v] : declarante)
        poner(datos, "DECLARANTE", p, Value(v));
    poner(datos, "DECLARACION", "ST_RES", Value("S"));
    poner(datos, "DECLARACION", "FEC_INI", Value(desde));
    poner(datos, "DECLARACION", "FEC_FIN", Value(hasta));
    poner(datos, "DECLARACION", "IDIOMA", Value("C"));
    poner(datos, "DECLARACION", "MARCA_FACT", Value("P"));
    return datos;
}

// Turns a return, such as one from limpia, into one of a group; the ST_RES "S" set there becomes
// "N". Model 322 gets amounts in its boxes, and any other model gets three entities, so it must
// have a LISTA_ENTIDADES.
void ConPresentacion::enGrupo(const CollectionPtr& datos, const std::string& modelo)
{
    poner(datos, "DECLARACION", "ST_RES", Value("N"));
    poner(datos, "DECLARACION", "ST_GRUPO", Value("S"));
    poner(datos, "DECLARANTE", "MR_DOMINANTE", Value("S"));
    poner(datos, "DECLARANTE", "SIT_TRIB_GRUPO", Value("S"));
    poner(datos, "DECLARANTE", "NUM_GRP", Value("0123/2010"));
    poner(datos, "DECLARANTE", "CON_NOMBRE", Value("ANA GARCIA"));
    poner(datos, "DECLARANTE", "CON_TELEFONO", Value("945000000"));
    if (modelo == "322") {
        poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
        poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
        poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
    } else {
        // In order: NIF, DOMINANTE, PARTICIP, RDO_322 and NUM_LIQ. The entities are not sorted by
        // NIF, and one has a negative result.
        const std::tuple<const char*, const char*, const char*, const char*, const char*> entidades[] = {
            {"B99999999", "X", "100", "0", "W12345678"},
            {"87654321X", "", "75", "0", "W10000001"},
            {"11111111H", "", "60", "-123.45", "W10000002"}};
        for (const auto& [nif, dominante, participacion, resultado, liquidacion] : entidades) {
            auto e = kovel::Collection::create();
            auto& o = *KOVEL_MAIN::objGestorObjetos;
            o.booCrearObjeto("ENTIDAD_353", e);
            o.AsignarValor("ENTIDAD_353", "NIF", Value(nif), e);
            o.AsignarValor("ENTIDAD_353", "DOMINANTE", Value(dominante), e);
            o.AsignarValor("ENTIDAD_353", "PARTICIP", dinero(participacion), e);
            o.AsignarValor("ENTIDAD_353", "RDO_322", dinero(resultado), e);
            o.AsignarValor("ENTIDAD_353", "NUM_LIQ", Value(liquidacion), e);
            datos->collection("LISTA_ENTIDADES")->add(e, std::string("ENTIDAD_") + nif);
        }
    }
}

// The property must already exist in the object, so a misspelt name is reported instead of being
// added unnoticed. The ASSERT leaves this helper but not the calling test, which goes on with the
// failure recorded.
void ConPresentacion::poner(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad,
                            const Value& valor)
{
    ASSERT_TRUE(datos->collection(objeto)->contains(propiedad)) << objeto << "." << propiedad;
    KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, valor, datos->collection(objeto));
}

// Writes to the one path of the fixture, the same that lineas reads, and passes on whether the
// file was created.
bool ConPresentacion::escribir(const CollectionPtr& datos, const std::string& tipo)
{
    return m_presentacion.booCrearFichero(datos, m_fichero, tipo);
}

// Splits the file at CR LF: "A\r\nB\r\n" gives A and B, with no empty line at the end. An empty or
// missing file gives an empty list.
std::vector<std::string> ConPresentacion::lineas() const
{
    // Binary mode keeps the line ends as written; text mode on Windows would turn CR LF into LF
    // and the checks below would fail.
    std::ifstream f(m_fichero, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    std::vector<std::string> r;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fin = bytes.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "a line without CR LF";
        // Without this break, npos + 2 would wrap round to 1 and the loop would read the file
        // again without end.
        if (fin == std::string::npos)
            break;
        // A lone LF inside a record is a failure too.
        EXPECT_EQ(bytes.substr(inicio, fin - inicio).find('\n'), std::string::npos);
        // The file holds Windows-1252 bytes, while the expected texts in the tests are UTF-8.
        r.push_back(kovel::codepage::toUtf8Lossy(bytes.substr(inicio, fin - inicio),
                                                 kovel::codepage::CodePage::Windows1252));
        inicio = fin + 2;
    }
    return r;
}

// The record kinds in file order, for tests of where a record stands.
std::vector<std::string> ConPresentacion::tipos() const
{
    std::vector<std::string> r;
    for (const auto& l : lineas())
        r.push_back(campo(l, "TIPO_REG"));
    return r;
}

std::vector<std::string> ConPresentacion::deTipo(const std::string& tipo) const
{
    std::vector<std::string> r;
    for (const auto& l : lineas())
        if (campo(l, "TIPO_REG") == tipo)
            r.push_back(l);
    return r;
}

// Reads a field by its name through the formats loaded in the constructor. Trimming removes the
// padding, so a blank field compares as an empty string.
std::string ConPresentacion::campo(const std::string& registro, const std::string& nombre)
{
    return kovel::text::trim(KOVEL_MAIN::objProcesadorFicheros->strFTO_ExtraerCampo(registro, nombre, "", 0));
}

} // namespace pruebas_presentacion
