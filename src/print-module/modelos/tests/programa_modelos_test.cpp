// Whole print-module runs on data files written with the shipped record
// formats and read back from the error file: a clean 303 and a clean 390 end
// the run well and reach printing; a failing one ends it with the model's
// findings, in the run's language, and prints nothing; a group member's 322
// is refused on paper and accepted by internet.
//
// Each run goes twice. In this process, with the record checks, the loading
// and the model classes plugged in as the program plugs them; the steps of
// the libraries this test does not link stand in: the period conversion (the
// internet filing's library; it turns the data file's codes "1T", "0A",
// "1M" into the program's "1", "0", "E"), and the computed values, barcode
// and printing steps (the outputs' library), whose stand-ins take the
// model's two value maps, as the real ones do, and note what would print.
// Then the built program, headless, with all of its steps: its clean returns
// must print a PDF that names the declarant.
#include "print-module/comun/registro_comun.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/modelos/registro_modelos.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"

#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <map>

namespace {

namespace t = kovel::testing;
using kovel::Collection;
using kovel::Value;

struct Entrada {
    std::string codigo, tipo, descripcion;
};

class Ejecucion {
public:
    Ejecucion()
    {
        for (const char* sub : {"instalacion", "datos", "tmp", "pdf"}) std::filesystem::create_directories(m_carpeta / sub);
        m_rutaBD = m_carpeta / "instalacion/KOVELR09.MDB";
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), m_rutaBD);
        m_bd = t::openOrFail(m_rutaBD, false, true);
        EXPECT_TRUE(m_entrada.booFormatos_Cargar(m_bd, "MI_FORMATO_ENTRADA"));
        EXPECT_TRUE(m_log.booFormatos_Cargar(m_bd, "MI_FORMATO_LOG"));
        parametros = {{"FICHERODATOS", m_carpeta / "ZEVDATOS.TXT"}, {"FICHEROERRORES", m_carpeta / "ZEVERRORES.TXT"},
                      {"FICHEROINTERNET", ""}, {"COPIASINTERESADO", "1"}, {"COPIASADMINISTRACION", "1"},
                      {"IMPRESORA", "PDF"}, {"ZEV", "S"}, {"IDIOMA", "C"}, {"TIPO_ORIGEN", "I"},
                      {"PREVISUALIZAR", ""}};
    }

    // A record of the type from its field values in order (after TIPO_REG).
    std::string registro(const std::string& p_strTipo, std::initializer_list<std::string> p_valores)
    {
        auto lista = Collection::create();
        lista->add(Value(p_strTipo));
        for (const auto& v : p_valores) lista->add(Value(v));
        auto avisos = Collection::create();
        const std::string r = m_entrada.strCOL_FTO(p_strTipo, lista, avisos);
        EXPECT_EQ(avisos->count(), 0) << p_strTipo;
        return r;
    }
    // A box: amounts in cents with their sign, percentages "ddd.dd", marks "X".
    std::string importe(const char* p_strPartida, long long p_centimos)
    {
        char cifras[32];
        std::snprintf(cifras, sizeof cifras, "%015lld", p_centimos < 0 ? -p_centimos : p_centimos);
        return registro("P00IM", {p_strPartida, p_centimos < 0 ? "-" : " ", cifras});
    }
    std::string porcentaje(const char* p_strTipo, const char* p_strPartida, const char* p_strEntero,
                           const char* p_strDecimal)
    {
        return registro(p_strTipo, {p_strPartida, p_strEntero, ".", p_strDecimal});
    }
    std::string marca(const char* p_strPartida) { return registro("P00MR", {p_strPartida, "X"}); }

    // The records every return carries: declarant, reference, situation and activity.
    std::vector<std::string> cabecera(const char* p_strModelo, const char* p_strEjercicio, const char* p_strPeriodo,
                                      const char* p_strReferencia, const char* p_strDesde, const char* p_strHasta,
                                      bool p_booGrupo = false)
    {
        return {registro("R01", {p_strModelo, p_strEjercicio, p_strPeriodo, "1"}),
                registro("R02", {"12345678Z", "GARCIA LOPEZ ANA", "KALE NAGUSIA", "3", "", "2", "A", "001", "GASTEIZ",
                                 "01001", "NORVELA", "", "945000000", ""}),
                registro("R04", {p_strReferencia, ""}),
                registro("R05", {"", "", "", p_booGrupo ? "" : "X", p_booGrupo ? "X" : "", "", p_strDesde, p_strHasta,
                                 "", "", ""}),
                registro("R06", {"1165910", "COMERCIO", p_booGrupo ? "X" : "", "", "", p_booGrupo ? "0123/2010" : "",
                                 "", p_booGrupo ? "ANA GARCIA" : "", p_booGrupo ? "945000000" : ""})};
    }

    // Writes the files and runs the program, in this process or built; its
    // exit code.
    int ejecutar(const std::vector<std::string>& p_lineas, bool p_booEnProceso)
    {
        impresas.clear();
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) std::filesystem::remove(f.path());
        std::filesystem::remove(parametros["FICHEROERRORES"]);
        std::string texto;
        for (const auto& l : p_lineas) texto += l + "\r\n";
        t::writeFile(parametros["FICHERODATOS"],
                     kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252));
        std::string ini = "[Parametros]\r\n";
        for (const auto& [clave, valor] : parametros) ini += clave + "=" + valor + "\r\n";
        const std::string rutaParametros = m_carpeta / "ZEV0001.TMP";
        t::writeFile(rutaParametros, ini);
        t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", m_carpeta / "instalacion");
        t::ScopedEnv datos("KOVEL_DATA_DIR", m_carpeta / "datos");
        t::ScopedEnv temporal("TMPDIR", m_carpeta / "tmp");
        t::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta / "pdf");
        t::ScopedEnv plataforma("QT_QPA_PLATFORM", std::string("offscreen"));
        if (p_booEnProceso) return ejecutarEnProceso(rutaParametros);
        const std::string salida = m_carpeta / "salida.txt";
        const auto codigo = kovel::process::run({"sh", "-c", std::string("\"$0\" \"$1\" 2>\"$2\""), TORMIK09_RUTA,
                                                 rutaParametros, salida});
        EXPECT_TRUE(codigo.has_value()) << t::readFile(salida);
        return codigo.value_or(-1);
    }

    // The error file's entries (continuation lines joined to their entry).
    std::vector<Entrada> entradas() const
    {
        std::vector<Entrada> v;
        const std::string texto = kovel::codepage::toUtf8Lossy(t::readFile(parametros.at("FICHEROERRORES")),
                                                               kovel::codepage::CodePage::Windows1252);
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            std::size_t fin = texto.find("\r\n", inicio);
            if (fin == std::string::npos) fin = texto.size();
            const std::string linea = texto.substr(inicio, fin - inicio);
            inicio = fin + 2;
            auto campo = [&](const char* nombre) {
                return m_log.strFTO_ExtraerCampo(linea, nombre, "", 0);
            };
            const std::string codigo = kovel::text::trim(campo("CODIGO"));
            const std::string descripcion = kovel::text::trim(campo("DESCRIPCION_ERROR"));
            if (codigo == "000" && !v.empty())
                v.back().descripcion += " " + descripcion;
            else
                v.push_back({codigo, kovel::text::trim(campo("TIPO_ERROR")), descripcion});
        }
        return v;
    }
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> c;
        for (const auto& e : entradas()) c.push_back(e.codigo + " " + e.tipo);
        return c;
    }
    // The PDF files printed, as text.
    std::vector<std::string> textosPdf() const
    {
        std::vector<std::string> textos;
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
            const std::string salida = f.path().string() + ".txt";
            kovel::process::run({"pdftotext", "-layout", f.path().string(), salida});
            textos.push_back(t::readFile(salida));
            std::filesystem::remove(salida);
        }
        return textos;
    }
    std::string mensaje(const char* p_strCodigo, const char* p_strTipo, const char* p_strIdioma)
    {
        gmi::clsGestorMensajes m;
        m.booCargarMensajes(m_bd, "MI_MENSAJES");
        return m.strMensaje(p_strCodigo, p_strTipo, p_strIdioma);
    }

    std::map<std::string, std::string> parametros;

    // The references the printing step was handed, in this process.
    std::vector<std::string> impresas;

private:
    int ejecutarEnProceso(const std::string& p_strParametros)
    {
        tormik::RegistrarPasosComun();
        tormik::RegistrarModelos();
        auto& pasos = tormik::Pasos();
        pasos.booObtenerValoresCalculados = [](tormik::clsQORIKA&, kovel::CollectionPtr&, bool, bool,
                                               const std::string&) { return true; };
        pasos.booObtenerFicheroPDF = [](tormik::clsQORIKA& q, kovel::CollectionPtr& valores, bool, bool,
                                        std::shared_ptr<clsPDF>&, kovel::CollectionPtr&, const std::string&) {
            auto mapa = Collection::create();
            return q.objDeclaracion()->booObtenerMAC_FIC(valores, mapa) && mapa->contains("TABLA_PARTIDAS");
        };
        pasos.booImprimirDeclaracion = [this](tormik::clsQORIKA& q, kovel::CollectionPtr& valores,
                                              std::string& referencia, bool&, std::string&, const std::string&) {
            auto mapa = Collection::create();
            if (!q.objDeclaracion()->booObtenerMAC_IMP(valores, mapa) || mapa->empty()) return false;
            impresas.push_back(kovel::text::trim(referencia));
            return true;
        };
        pasos.booValidarImpMaxIngresar = [](tormik::clsQORIKA&, kovel::CollectionPtr&) { return true; };
        pasos.booAcumularDeclaracionInternet = [this](tormik::clsQORIKA&, kovel::CollectionPtr&,
                                                      kovel::CollectionPtr&, std::string&, const std::string&) {
            impresas.push_back("internet");
            return true;
        };
        pasos.booValidarModeloEjercicioPeriodoXML = [](tormik::clsQORIKA&, kovel::CollectionPtr&, kovel::CollectionPtr&,
                                                       kovel::CollectionPtr&) { return true; };
        pasos.booGenerarFicheroInternet = [](tormik::clsQORIKA&, kovel::CollectionPtr&, kovel::CollectionPtr&,
                                             kovel::CollectionPtr&) { return true; };
        pasos.booImprimirHojaInternet = [](tormik::clsQORIKA&, kovel::CollectionPtr&, std::string&,
                                           kovel::CollectionPtr&, const std::string&) { return true; };
        tormik::Pasos().booConvertirPeriodo = [](tormik::clsQORIKA& q, kovel::CollectionPtr& valores,
                                                 bool& trimestral) {
            static const std::map<std::string, std::string> codigos = {
                {"1T", "1"}, {"2T", "2"}, {"3T", "3"}, {"4T", "4"}, {"0A", "0"}, {"1M", "E"}, {"7M", "U"}, {"12M", "D"}};
            auto declaracion = valores->collection("DECLARACION");
            std::string periodo;
            q.objGestorObjetos->RecuperarValor("DECLARACION", "PERIODO", periodo, declaracion);
            const auto c = codigos.find(kovel::text::ucaseTrim(periodo));
            if (c != codigos.end()) periodo = c->second;
            q.objGestorObjetos->AsignarValor("DECLARACION", "PERIODO", Value(periodo), declaracion);
            trimestral = !periodo.empty() && periodo != "0" && std::isdigit(static_cast<unsigned char>(periodo[0]));
            return true;
        };
        const std::string idioma = tormik::Principal::strIdioma;
        const int codigo = tormik::Principal::Main({p_strParametros});
        tormik::Principal::strIdioma = idioma;
        tormik::OlvidarPasos();
        tormik::OlvidarModelos();
        return codigo;
    }

    t::ScratchFolder m_carpeta;

public:
    const t::ScratchFolder& carpeta() const { return m_carpeta; }

private:
    std::string m_rutaBD;
    std::shared_ptr<kovel::db::Database> m_bd;
    kovel::registros::clsProcesadorFicheros m_entrada, m_log;
};

// A 303 of the first quarter of 2010 to pay 160.
std::vector<std::string> limpia303(Ejecucion& e, const char* referencia)
{
    auto l = e.cabecera("303", "2010", "1T", referencia, "01-01-2010", "31-03-2010");
    for (const auto& r : {e.importe("00007", 100000), e.importe("00008", 16000), e.importe("00023", 16000),
                          e.importe("00030", 16000), e.porcentaje("P00P3", "00031", "100", "000"), e.importe("00032", 16000),
                          e.importe("00034", 16000), e.importe("00038", 16000), e.importe("00041", 16000),
                          e.importe("00044", 16000)})
        l.push_back(r);
    return l;
}

// Both ways of running.
template <class F>
void enAmbos(F&& p_comprobar)
{
    for (bool enProceso : {true, false}) {
        SCOPED_TRACE(enProceso ? "en proceso" : "programa construido");
        p_comprobar(enProceso);
    }
}

// An entry of the code with exactly the message text (the classes add no extra text).
void hayEntrada(Ejecucion& e, const char* p_strCodigo, const char* p_strTipo, const char* p_strIdioma)
{
    for (const auto& en : e.entradas())
        if (en.codigo == p_strCodigo) {
            EXPECT_EQ(en.tipo, p_strTipo);
            EXPECT_EQ(en.descripcion, kovel::text::trim(e.mensaje(p_strCodigo, p_strTipo, p_strIdioma)));
            return;
        }
    ADD_FAILURE() << p_strCodigo << " not in " << ::testing::PrintToString(e.codigos());
}

// A clean run: its entries, its exit code, and what reached printing.
void comprobarLimpia(Ejecucion& e, const std::vector<std::string>& p_lineas, bool p_booEnProceso,
                     const char* p_strReferencia)
{
    t::RecordingMessageBoxes cajas;
    const int codigo = e.ejecutar(p_lineas, p_booEnProceso);
    EXPECT_EQ(e.codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "715 MEN"}));
    EXPECT_EQ(codigo, tormik::SalidaCorrecta);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
    if (p_booEnProceso) {
        EXPECT_EQ(e.impresas, std::vector<std::string>{p_strReferencia});
    } else {
        const auto pdf = e.textosPdf();
        ASSERT_FALSE(pdf.empty());
        EXPECT_NE(pdf.front().find("12345678Z"), std::string::npos);
    }
}

// A failing run: the findings expected among its entries, exit 1, nothing
// printed.
void comprobarFallida(Ejecucion& e, const std::vector<std::string>& p_lineas, bool p_booEnProceso,
                      const std::vector<std::pair<const char*, const char*>>& p_hallazgos, const char* p_strIdioma = "C")
{
    t::RecordingMessageBoxes cajas;
    const int codigo = e.ejecutar(p_lineas, p_booEnProceso);
    EXPECT_EQ(codigo, tormik::SalidaFallida);
    for (const auto& [c, tipo] : p_hallazgos) hayEntrada(e, c, tipo, p_strIdioma);
    EXPECT_EQ(e.codigos().back(), "716 GRV");
    EXPECT_TRUE(e.impresas.empty());
    EXPECT_TRUE(e.textosPdf().empty());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
}

// A 390 of 2009 without activity, all of it in the served territory.
std::vector<std::string> limpia390(Ejecucion& e, const char* referencia)
{
    auto l = e.cabecera("390", "2009", "0A", referencia, "01-01-2009", "31-12-2009");
    for (const auto& r : {e.marca("00064"), e.porcentaje("P00P3", "00052", "100", "000"),
                          e.porcentaje("P00P3", "00056", "100", "000")})
        l.push_back(r);
    return l;
}

TEST(ProgramaModelos, Una303LimpiaTerminaBienYSeImprime)
{
    enAmbos([](bool enProceso) {
        Ejecucion e;
        comprobarLimpia(e, limpia303(e, "REF303LIMPIA"), enProceso, "REF303LIMPIA");
    });
}

TEST(ProgramaModelos, Una303LimpiaPorInternet)
{
    // The internet steps themselves stand in here (this process only).
    Ejecucion e;
    e.parametros["FICHEROINTERNET"] = std::string(e.carpeta() / "ENVIO.303");
    t::RecordingMessageBoxes cajas;
    const int codigo = e.ejecutar(limpia303(e, "REF303NET"), true);
    EXPECT_EQ(e.codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "715 MEN"}));
    EXPECT_EQ(codigo, tormik::SalidaCorrecta);
    EXPECT_EQ(e.impresas, (std::vector<std::string>{"internet", "REF303NET"}));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
}

TEST(ProgramaModelos, Una303QueFallaDejaSusHallazgosYNoSeImprime)
{
    enAmbos([](bool enProceso) {
        Ejecucion e;
        auto lineas = limpia303(e, "REF303MALA");
        lineas.push_back(e.importe("00036", 10000));   // to compensate as well as to pay
        comprobarFallida(e, lineas, enProceso, {{"157", "GRV"}});
    });
}

TEST(ProgramaModelos, EnEuskeraLosHallazgosLlevanSuTextoEnEuskera)
{
    enAmbos([](bool enProceso) {
        Ejecucion e;
        e.parametros["IDIOMA"] = "E";
        auto lineas = limpia303(e, "REF303EUS");
        lineas.push_back(e.importe("00036", 10000));
        comprobarFallida(e, lineas, enProceso, {{"157", "GRV"}}, "E");
    });
}

TEST(ProgramaModelos, Una390LimpiaTerminaBienYUnaConSeriesRepetidasFalla)
{
    enAmbos([](bool enProceso) {
        Ejecucion e;
        comprobarLimpia(e, limpia390(e, "REF390LIMPIA"), enProceso, "REF390LIMPIA");
    });
    enAmbos([](bool enProceso) {
        Ejecucion e;
        auto lineas = limpia390(e, "REF390MALA");
        lineas.push_back(e.registro("F01", {"E", "A", "1", "50"}));
        lineas.push_back(e.registro("F01", {"E", "A", "51", "90"}));
        comprobarFallida(e, lineas, enProceso, {{"165", "GRV"}});
    });
}

TEST(ProgramaModelos, Una322SeRechazaEnPapelYSeAdmitePorInternet)
{
    enAmbos([](bool enProceso) {
        Ejecucion e;
        comprobarFallida(e, e.cabecera("322", "2010", "1M", "REF322", "01-01-2010", "31-01-2010", true), enProceso,
                         {{"425", "GRV"}});
        // Refused before any other check: the refusal is the declaration's only finding.
        std::vector<std::string> propias;
        for (const auto& c : e.codigos())
            if (c != "094 MEN" && c != "099 MEN" && c != "716 GRV") propias.push_back(c);
        EXPECT_EQ(propias, std::vector<std::string>{"425 GRV"});
    });
    Ejecucion e;
    e.parametros["FICHEROINTERNET"] = std::string(e.carpeta() / "ENVIO.322");
    t::RecordingMessageBoxes cajas;
    const int codigo = e.ejecutar(e.cabecera("322", "2010", "1M", "REF322", "01-01-2010", "31-01-2010", true), true);
    // Nothing declared and no mark of no activity: only the warning.
    EXPECT_EQ(e.codigos(), (std::vector<std::string>{"094 MEN", "076 AVI", "098 MEN", "715 MEN"}));
    EXPECT_EQ(codigo, tormik::SalidaCorrecta);
    // The internet copy is accumulated, then printed.
    EXPECT_EQ(e.impresas, (std::vector<std::string>{"internet", "REF322"}));
}

} // namespace
