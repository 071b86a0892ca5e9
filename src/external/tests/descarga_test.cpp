// Downloads of one file and the update search, download and start, against
// a loopback server.
#include "external/biblioteca_curl.h"
#include "external/cls_ges_actualiz.h"
#include "external/cls_zev_ftp.h"
#include "external/proceso_zev_ftp.h"
#include "external/textos_externos.h"

#include "external_fixture.h"
#include "servidor_actualizaciones.h"

#include "platform/end_request.h"
#include "platform/ini_file.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"
#include "platform/value.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Records the progress reports; can ask for a cancellation once bytes flow.
struct Registro : ControlProcesoReceptor {
    std::vector<std::pair<int, int>> informes;
    clsZEV_FTP* cancelarEn = nullptr;
    void ControlProceso(kovel::CollectionPtr& c) override
    {
        const int estado = *c->item("ESTADO").asLong();
        const int bytes = *c->item("BYTES_LEIDOS").asLong();
        informes.emplace_back(estado, bytes);
        if (cancelarEn && estado == 4 && bytes > 0) {
            cancelarEn->Socilitud_CancelarProceso();
            cancelarEn = nullptr;
        }
    }
};

unsigned permisos(const std::string& ruta)
{
    struct stat st{};
    ::stat(ruta.c_str(), &st);
    return st.st_mode & 0777;
}

} // namespace

class Descargas : public ExternalTest {
protected:
    ServidorActualizaciones servidor{scratch / "srv"};
    std::shared_ptr<clsGesMsgDll> mensajes = std::make_shared<clsGesMsgDll>();
    std::string local = work + "/descarga.bin";

    void SetUp() override
    {
        ASSERT_TRUE(servidor.enMarcha());
        kovel::externo::CargarMensajesGESACTS(*mensajes);
        kovel::ini::write(zevIni(), "ACTUALIZACIONES", "Marca", kMarcaPruebas);
    }
    bool bajar(const std::string& url, std::string& error, ControlProcesoReceptor* c = nullptr,
               clsZEV_FTP* ftp = nullptr)
    {
        clsZEV_FTP propio;
        clsZEV_FTP& f = ftp ? *ftp : propio;
        if (!f.objGesMensajes)
            f.objGesMensajes = mensajes;
        std::int32_t estado = 0;
        const bool r = f.booDescargarFicheroFTP(url, local, error, c, estado);
        EXPECT_EQ(estado, 5);
        return r;
    }
};

TEST_F(Descargas, FoundFileWithItsProgress)
{
    const std::string contenido(10000, 'k');
    servidor.publicar("A.BIN", contenido);
    kovel::testing::writeFile(local, "viejo");
    ::chmod(local.c_str(), 0400);   // an old read-only copy is still replaced
    Registro r;
    std::string error;
    ASSERT_TRUE(bajar(servidor.url("A.BIN"), error, &r)) << error;
    EXPECT_EQ(kovel::testing::readFile(local), contenido);
    EXPECT_EQ(permisos(local), 0600u);
    ASSERT_GE(r.informes.size(), 7u);
    EXPECT_EQ(r.informes[0], std::make_pair(1, 0));
    EXPECT_EQ(r.informes[1], std::make_pair(2, 0));
    EXPECT_EQ(r.informes[2], std::make_pair(3, 0));
    EXPECT_EQ(r.informes[3], std::make_pair(4, 0));   // before the local file is made
    EXPECT_EQ(r.informes[4], std::make_pair(4, 0));   // before the first block
    EXPECT_EQ(r.informes.back(), std::make_pair(5, 10000));
    EXPECT_EQ(r.informes[r.informes.size() - 2], std::make_pair(4, 10000));
    for (std::size_t i = 5; i + 1 < r.informes.size(); ++i)
        EXPECT_LE(r.informes[i].second - r.informes[i - 1].second, 4096);

    servidor.publicar("VACIO.BIN", "");
    ASSERT_TRUE(bajar(servidor.url("VACIO.BIN"), error));
    EXPECT_EQ(fs::file_size(local), 0u);
}

TEST_F(Descargas, RefusedAddressesLeaveNoFile)
{
    servidor.publicar("A.BIN", "datos");
    const std::string otroPuerto = "http://127.0.0.1:" + std::to_string(servidor.puerto() + 1) + "/A.BIN";
    struct Caso {
        std::string url, detalle;
    } casos[] = {
        {servidor.url("NO-EXISTE.BIN"), ""},
        {servidor.url("REDIRIGE/A.BIN"), ""},
        {"http://usuario:clave@127.0.0.1:" + std::to_string(servidor.puerto()) + "/A.BIN",
         "La dirección no puede llevar usuario ni contraseña."},
        {"file://" + servidor.carpeta() + "/A.BIN", "Sólo se admiten direcciones http, https, ftp y ftps."},
        {"", ""},
    };
    for (const auto& c : casos) {
        kovel::testing::writeFile(local, "viejo");
        std::string error;
        EXPECT_FALSE(bajar(c.url, error));
        EXPECT_EQ(error.rfind("No se pudo conectar con el archivo.\r\n\r\n", 0), 0u) << error;
        EXPECT_EQ(error.find("clave"), std::string::npos) << "no password is ever shown";
        if (!c.detalle.empty())
            EXPECT_NE(error.find(c.detalle), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(local)) << c.url;
    }
    std::string error;
    EXPECT_FALSE(bajar(otroPuerto, error));
    EXPECT_NE(error.find("No se pudo conectar con el archivo"), std::string::npos);
}

// Every spelling of a path that a server could read as leaving its folder:
// escapes decoded as often as they nest, "\" as "/", "..;x", a control
// character, the root and a drive; a byte past ASCII (overlong and
// full-width dots and slashes, a correctly encoded letter too) and a "%u"
// escape; without a scheme, the first step as well. Each is named as
// written, a byte past ASCII as its escape.
TEST(RutasInseguras, EverySpellingOfLeavingTheFolderIsRefusedAndNamed)
{
    struct Caso {
        std::string ruta;   // after `servidor`
        bool insegura;
        std::string servidor = "http://127.0.0.1:8000";
    } casos[] = {
        {"/kovel/../SETUP.BIN", true},
        {"/kovel/..%2fSETUP.BIN", true},
        {"/kovel/..%5cSETUP.BIN", true},
        {"/kovel/%2e%2e%5cSETUP.BIN", true},
        {"/kovel/%2E%2e/SETUP.BIN", true},
        {"/kovel/%252e%252e/SETUP.BIN", true},
        {"/kovel/%25252e%25252e%25255cSETUP.BIN", true},
        {"/kovel\\..\\SETUP.BIN", true},
        {"/kovel/..;/SETUP.BIN", true},
        {"/kovel/..;jsessionid=1/SETUP.BIN", true},
        {"/kovel/..%3b/SETUP.BIN", true},
        {"/kovel/.. /SETUP.BIN", true},
        {"/kovel/.../SETUP.BIN", true},
        {"/kovel/..", true},
        {"/kovel/%00../SETUP.BIN", true},
        {"/kovel/SETUP.BIN%00.txt", true},
        {"/kovel/SETUP%0d%0a.BIN", true},
        {"/kovel/SETUP%7f.BIN", true},
        {std::string("/kovel/\x01/SETUP.BIN"), true},
        {std::string("/kovel/\0../SETUP.BIN", 20), true},
        {"//etc/SETUP.BIN", true},
        {"/%2fetc/SETUP.BIN", true},
        {"/%5cetc/SETUP.BIN", true},
        {"/%252fetc/SETUP.BIN", true},
        {"/C:/SETUP.BIN", true},
        {"/c%3a/SETUP.BIN", true},
        {"/kovel/D:SETUP.BIN", true},
        // a ':' anywhere: an NTFS stream, a name a server may split
        {"/kovel/..::$DATA/SETUP.BIN", true},
        {"/kovel/..:/SETUP.BIN", true},
        {"/kovel/SETUP.BIN::$DATA", true},
        {"/kovel/v:2/SETUP.BIN", true},
        {"/kovel/v%3a2/SETUP.BIN", true},
        {"/kovel/v%253A2/SETUP.BIN", true},
        // a "+" read as a blank
        {"/kovel/..+/SETUP.BIN", true},
        {"/kovel/..%2b/SETUP.BIN", true},
        {"/kovel/..%252B/SETUP.BIN", true},
        {"/kovel/.+./SETUP.BIN", true},
        {"/kovel/..+./SETUP.BIN", true},
        {"/kovel/+..+/SETUP.BIN", true},
        // dots and slashes a server may fold into "." and "/": overlong
        // UTF-8, full width, "%u" escapes, also encoded once more
        {"/kovel/%c0%ae%c0%ae/SETUP.BIN", true},
        {"/kovel/%e0%80%ae%e0%80%ae/SETUP.BIN", true},
        {"/kovel/%u002e%u002e/SETUP.BIN", true},
        {"/kovel/%U002E%U002E/SETUP.BIN", true},
        {"/kovel/%ef%bc%8e%ef%bc%8e/SETUP.BIN", true},
        {"/kovel/\xef\xbc\x8e\xef\xbc\x8e/SETUP.BIN", true},   // "．．" as written
        {"/kovel/..%c0%afSETUP.BIN", true},
        {"/kovel/..%c0%80SETUP.BIN", true},
        {"/kovel/..%u2215SETUP.BIN", true},
        {"/kovel/..%ef%bc%8fSETUP.BIN", true},
        {"/kovel/%25c0%25ae%25c0%25ae/SETUP.BIN", true},
        {"/kovel/%25u002e%25u002e/SETUP.BIN", true},
        // any byte past ASCII, a correctly encoded letter too
        {"/kovel/se%c3%b1or/SETUP.BIN", true},
        {"/kovel/se\xc3\xb1or/SETUP.BIN", true},
        {"/kovel/SETUP%ff.BIN", true},
        // without a scheme the first step is examined too
        {"..", true, ""},
        {"../SETUP.BIN", true, ""},
        {"%2e%2e%2fSETUP.BIN", true, ""},
        {"..\\SETUP.BIN", true, ""},
        {"C:\\x", true, ""},
        {"c%3a/x", true, ""},
        {"%c0%ae%c0%ae/SETUP.BIN", true, ""},
        {"../SETUP.BIN?a=http://127.0.0.1/", true, ""},   // a "://" in the query is no scheme
        {"..:80/SETUP.BIN", true, ""},                     // no server: ".." with a stream
        {"C:80/SETUP.BIN", true, ""},
        {"127.0.0.1:8000/kovel/..:/SETUP.BIN", true, ""},
        {"127.0.0.1:8000/kovel:/SETUP.BIN", true, ""},
        // sound paths pass
        {"/kovel/SETUP.BIN", false},
        {"/SETUP.BIN", false},
        {"/kovel/./v2..0/SETUP..BIN", false},
        {"/kovel/v%202/SETUP.BIN", false},
        {"/kovel/v_1-2~3+4/SETUP.BIN", false},
        {"/kovel/SETUP.BIN?a=../b", false},
        {"/kovel/SETUP.BIN?a=%c0%ae%u002e", false},
        {"/kovel/100%/SETUP.BIN", false},
        {"/kovel/100%u/SETUP.BIN", false},
        {"/kovel/%75002e/SETUP.BIN", false},
        {"", false},
        {"kovel/SETUP.BIN", false, ""},
        {"SETUP.BIN", false, ""},
        {"127.0.0.1:8000/kovel/SETUP.BIN", false, ""},
        {"localhost:8000/kovel/SETUP.BIN", false, ""},
        {"/kovel/v+2/SETUP+.BIN", false},
        {"/kovel/SETUP.BIN?a=b:c", false},
    };
    for (const auto& c : casos) {
        const std::string direccion = c.servidor + c.ruta;
        std::string nombrada = "<sin nombrar>";
        EXPECT_EQ(kovel::externo::booRutaInsegura(direccion, &nombrada), c.insegura) << direccion;
        if (!c.insegura) {
            EXPECT_EQ(nombrada, "<sin nombrar>") << direccion;
            continue;
        }
        std::string esperada;
        for (char ch : c.ruta.substr(0, c.ruta.find('?'))) {
            const auto u = static_cast<unsigned char>(ch);
            static const char kHex[] = "0123456789ABCDEF";
            esperada += u >= 0x20 && u < 0x7f ? std::string(1, ch) : std::string{'%', kHex[u >> 4], kHex[u & 0xf]};
        }
        EXPECT_EQ(nombrada, esperada) << direccion;
        kovel::externo::OrigenDireccion origen;
        kovel::externo::booOrigenDireccion(direccion, origen);
        EXPECT_TRUE(origen.rutaSube) << direccion;
    }
}

// A path longer than an installer's needs is refused for its length before
// it is decoded, however deep its escapes nest, and named cut; one just
// within the limit is read through, escapes and all. The address a box or
// a log shows is cut the same way, its user and password taken out first.
TEST(RutasInseguras, ALongPathIsRefusedForItsLengthBeforeItIsRead)
{
    using kovel::externo::kLongitudMaximaRuta;
    const std::string servidor = "http://127.0.0.1:8000";
    // "%25" nested `n` times around "2e": a "." once every layer is decoded.
    const auto anidado = [](std::size_t largo) {
        std::string r = "%";
        while (r.size() + 4 <= largo)
            r += "25";
        return r + "2e";
    };
    const std::string limite = "/kovel/" + std::string(kLongitudMaximaRuta - 17, 'a') + "/SETUP.BIN";
    const std::string puntos = "/" + anidado((kLongitudMaximaRuta - 2) / 2) + anidado((kLongitudMaximaRuta - 2) / 2) + "/";
    const std::string mega = "/kovel/" + anidado(1 << 20) + anidado(1 << 20) + "/SETUP.BIN";
    struct Caso {
        std::string ruta;
        bool insegura;
        std::size_t largo;   // given as the reason
    } casos[] = {
        {limite, false, 0},
        {limite + "x", true, kLongitudMaximaRuta + 1},
        {puntos, true, 0},
        {"/kovel/" + anidado(kLongitudMaximaRuta - 7), false, 0},   // "/kovel/."
        {"/kovel/" + std::string(300000, 'a') + "?a=b", true, 300007},
        {mega, true, mega.size()},
    };
    ASSERT_EQ(limite.size(), kLongitudMaximaRuta);
    ASSERT_LE(puntos.size(), kLongitudMaximaRuta);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.size());
        std::string nombrada = "<sin nombrar>";
        std::size_t largo = 99;
        EXPECT_EQ(kovel::externo::booRutaInsegura(servidor + c.ruta, &nombrada, &largo), c.insegura);
        EXPECT_EQ(largo, c.largo);
        const std::string escrita = c.ruta.substr(0, c.ruta.find('?'));
        if (!c.insegura)
            EXPECT_EQ(nombrada, "<sin nombrar>");
        else if (c.largo == 0)
            EXPECT_EQ(nombrada, escrita);
        else
            EXPECT_EQ(nombrada, escrita.substr(0, kLongitudMaximaRuta) + "...");
        kovel::externo::OrigenDireccion origen;
        kovel::externo::booOrigenDireccion(servidor + c.ruta, origen);
        EXPECT_EQ(origen.rutaSube, c.insegura);
    }

    struct Visible {
        std::string direccion, visible;
    } visibles[] = {
        {servidor + limite, servidor + limite},
        {servidor + mega, servidor + mega.substr(0, kLongitudMaximaRuta) + "..."},
        {"http://ana:clave@127.0.0.1:8000" + mega, servidor + mega.substr(0, kLongitudMaximaRuta) + "..."},
        {"http://" + std::string(3000, 's') + limite,
         "http://" + std::string(kLongitudMaximaRuta - 7, 's') + "..." + limite},
        // not cut inside a character
        {std::string(kLongitudMaximaRuta - 1, 'a') + "\xc3\xb1" + "b", std::string(kLongitudMaximaRuta - 1, 'a') + "..."},
        {std::string(kLongitudMaximaRuta, 'a') + "\xc3\xb1", std::string(kLongitudMaximaRuta, 'a') + "..."},
    };
    for (const auto& v : visibles)
        EXPECT_EQ(kovel::externo::strDireccionVisible(v.direccion), v.visible) << v.direccion.size();
}

// Decoding once, left to right, reads a path as decoding it again and
// again until nothing changes: escapes that nest, that a decoded "%" or a
// decoded digit completes, and any mix of such bytes.
TEST(RutasInseguras, OneReadingDecodesAsDecodingUntilNothingChanges)
{
    const auto unaVez = [](const std::string& t) {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        std::string r;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '%' && i + 2 < t.size() && hex(t[i + 1]) && hex(t[i + 2])) {
                r += static_cast<char>(std::stoi(t.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                r += t[i];
            }
        }
        return r;
    };
    const auto hastaElFinal = [&](std::string t) {
        for (std::string s = unaVez(t); s != t; s = unaVez(t))
            t = s;
        return t;
    };
    struct Caso {
        std::string escrita, leida;
    } casos[] = {
        {"", ""},
        {"abc", "abc"},
        {"%2e%2E", ".."},
        {"%252e", "."},
        {"%25252e%25252E", ".."},
        {"%%32%65", "."},       // the digits decoded complete the escape
        {"%2%35", "%"},         // "%25" once the "5" is decoded
        {"%25%32%35", "%"},
        {"%%%32%35%32%65", "%."},
        {"%252", "%2"},
        {"%", "%"},
        {"%%", "%%"},
        {"%g0%0g", "%g0%0g"},
        {"100%", "100%"},
        {"%2500", std::string(1, '\0')},
        {"%25c0%25ae", "\xc0\xae"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(kovel::externo::strDecodificadoCompleto(c.escrita), c.leida) << c.escrita;
        EXPECT_EQ(hastaElFinal(c.escrita), c.leida) << c.escrita;
    }
    // Any mix of the bytes escapes are made of.
    const std::string letras = "%%%2255eEa0g/";
    unsigned x = 20261219u;
    for (int n = 0; n < 20000; ++n) {
        std::string t;
        const int largo = n % 24;
        for (int i = 0; i < largo; ++i) {
            x = x * 1103515245u + 12345u;
            t += letras[(x >> 16) % letras.size()];
        }
        ASSERT_EQ(kovel::externo::strDecodificadoCompleto(t), hastaElFinal(t)) << t;
    }
}

// The download itself refuses such a path, in the user's language, naming
// it: nothing is asked of the server and no file is left.
TEST_F(Descargas, AnUnsafePathIsNeverFetched)
{
    servidor.publicar("SETUP.BIN", "instalador");
    fs::create_directories(servidor.carpeta() + "/kovel");
    servidor.publicar("kovel/SETUP.BIN", "instalador");
    struct Caso {
        std::string ruta, idioma, texto;
    } casos[] = {
        {"kovel/..%2fSETUP.BIN", "C", "La ruta de la dirección no es segura: '/kovel/..%2fSETUP.BIN'."},
        {"kovel/%252e%252e/SETUP.BIN", "E", "Helbideko bidea ez da segurua: '/kovel/%252e%252e/SETUP.BIN'."},
        {"kovel/..;/SETUP.BIN", "C", "La ruta de la dirección no es segura: '/kovel/..;/SETUP.BIN'."},
        {"%2fSETUP.BIN", "E", "Helbideko bidea ez da segurua: '/%2fSETUP.BIN'."},
        {"kovel/..::$DATA/SETUP.BIN", "C", "La ruta de la dirección no es segura: '/kovel/..::$DATA/SETUP.BIN'."},
        {"kovel/..%2b/SETUP.BIN", "E", "Helbideko bidea ez da segurua: '/kovel/..%2b/SETUP.BIN'."},
        // refused for its length, the address shown cut
        {"kovel/" + std::string(3000, 'a') + "/SETUP.BIN", "E", "Helbideko bidea luzeegia da: 3017 byte (gehienez 2048)."},
        {"kovel/%" + std::string(300000, '5') + "/SETUP.BIN", "C",
         "La ruta de la dirección es demasiado larga: 300018 bytes (como máximo 2048)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        mensajes = std::make_shared<clsGesMsgDll>();
        mensajes->strIdioma = c.idioma;
        kovel::externo::CargarMensajesGESACTS(*mensajes);
        kovel::testing::writeFile(local, "viejo");
        std::string error;
        EXPECT_FALSE(bajar(servidor.url(c.ruta), error));
        const std::string ruta = "/" + c.ruta;
        const std::string servidorVisto = servidor.url(c.ruta).substr(0, servidor.url(c.ruta).size() - ruta.size());
        EXPECT_EQ(error, (c.idioma == "E" ? "Ezin izan da fitxategiarekin konektatu.\r\n\r\n"
                                          : "No se pudo conectar con el archivo.\r\n\r\n") +
                             servidorVisto + (ruta.size() > 2048 ? ruta.substr(0, 2048) + "..." : ruta) + "\r\n\r\n" +
                             c.texto);
        EXPECT_FALSE(fs::exists(local));
    }
    EXPECT_TRUE(servidor.peticiones().empty());
    // A sound path in a folder is fetched.
    std::string error;
    EXPECT_TRUE(bajar(servidor.url("kovel/SETUP.BIN"), error)) << error;
    EXPECT_EQ(kovel::testing::readFile(local), "instalador");
    EXPECT_EQ(servidor.peticiones(), std::vector<std::string>{"/kovel/SETUP.BIN"});
}

TEST_F(Descargas, TruncatedTransferAndSizeLimitFail)
{
    servidor.publicar("G.BIN", std::string(200000, 'g'));
    std::string error;
    EXPECT_FALSE(bajar(servidor.url("CORTADO/G.BIN"), error));
    EXPECT_EQ(error.rfind("Error de Ejecución: ", 0), 0u) << error;

    clsZEV_FTP limitado;
    limitado.lngTamanoMaximo = 1000;
    EXPECT_FALSE(bajar(servidor.url("G.BIN"), error, nullptr, &limitado));
    EXPECT_EQ(error, "Error de Ejecución: El archivo es mayor que el tamaño esperado");
}

// What failed is told in the user's language, never in libcurl's English.
TEST_F(Descargas, FailuresAreToldInTheUsersLanguage)
{
    servidor.publicar("G.BIN", std::string(200000, 'g'));
    const std::string sinServidor = "http://127.0.0.1:" + std::to_string(servidor.puerto() + 1) + "/A.BIN";
    struct Caso {
        std::string url, idioma, texto;
    } casos[] = {
        {servidor.url("CORTADO/G.BIN"), "C", "Error de Ejecución: La transferencia se cortó: el archivo llegó incompleto."},
        {servidor.url("CORTADO/G.BIN"), "E",
         "Exekuzio-errorea: Transferentzia eten egin da: fitxategia osatu gabe iritsi da."},
        {sinServidor, "C", "No se pudo conectar con el servidor."},
        {sinServidor, "E", "Ezin izan da zerbitzariarekin konektatu."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.url + " " + c.idioma);
        mensajes->strIdioma = c.idioma;
        std::string error;
        EXPECT_FALSE(bajar(c.url, error));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        for (const char* ingles : {"Failed", "transfer closed", "Couldn't", "bytes remaining"})
            EXPECT_EQ(error.find(ingles), std::string::npos) << error;
    }
}

TEST_F(Descargas, CancelAnsweredNoThenYes)
{
    servidor.publicar("G.BIN", std::string(300000, 'g'));
    clsZEV_FTP ftp;
    Registro r;
    r.cancelarEn = &ftp;
    boxes.answer(kovel::MsgAnswer::No);
    std::string error;
    EXPECT_TRUE(bajar(servidor.url("G.BIN"), error, &r, &ftp));
    EXPECT_EQ(fs::file_size(local), 300000u);

    r.cancelarEn = &ftp;
    boxes.answer(kovel::MsgAnswer::Yes);
    EXPECT_FALSE(bajar(servidor.url("G.BIN"), error, &r, &ftp));
    EXPECT_EQ(error, "Descarga cancelada por el usuario");
    EXPECT_LT(fs::file_size(local), 300000u);   // the partial file stays
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "¿Desea cancelar la descarga del archivo?");
}

TEST_F(Descargas, WithoutMessageTableAndTestModeRewrite)
{
    clsZEV_FTP ftp;
    std::string error;
    std::int32_t estado = 0;
    EXPECT_FALSE(ftp.booDescargarFicheroFTP(servidor.url("NADA"), local, error, nullptr, estado));
    EXPECT_EQ(error.rfind("$No se pudo conectar con el archivo.", 0), 0u);

    // Without settings the address is only upper-cased.
    EXPECT_EQ(clsZEV_FTP::strDireccionPruebas("ftp://prod.example.org/act/a.iav"), "FTP://PROD.EXAMPLE.ORG/ACT/A.IAV");
    kovel::ini::write(zevIni(), "ACTUALIZACIONES", "PrefijoProduccion", "ftp://prod.example.org");
    kovel::ini::write(zevIni(), "ACTUALIZACIONES", "ServidorPruebas", "ftp://pruebas.example.org");
    EXPECT_EQ(clsZEV_FTP::strDireccionPruebas("ftp://prod.example.org/act/a.iav"),
              "ftp://pruebas.example.org/ACT/A.IAV");
    kovel::ini::write(windows + "/ZEVFTP.INI", "FTP_PA", "PRUEBAS", " " + servidor.url("X").substr(0, servidor.url("X").size() - 2) + " ");
    std::filesystem::create_directories(servidor.carpeta() + "/ACT");
    servidor.publicar("ACT/A.IAV", "prueba");
    ftp.booPruebas = true;
    ftp.objGesMensajes = mensajes;
    EXPECT_TRUE(ftp.booDescargarFicheroFTP("ftp://prod.example.org/act/a.iav", local, error, nullptr, estado)) << error;
    EXPECT_EQ(kovel::testing::readFile(local), "prueba");
}

// libcurl is opened on first use: one that cannot be opened, or that lacks
// an entry point, is a failure that says which library and why, never a
// download done or an address read.
TEST_F(Descargas, LibcurlThatCannotBeLoadedIsAClearFailure)
{
    servidor.publicar("A.BIN", "datos");
    {
        kovel::testing::ScopedEnv otra("KOVEL_LIBCURL", "libkovel-sin-internet.so.4");
        std::string error;
        Registro r;
        EXPECT_FALSE(bajar(servidor.url("A.BIN"), error, &r));
        EXPECT_EQ(error.rfind("No se pudo realizar la conexión a Internet.\r\n\r\nNo se pudo cargar la biblioteca de "
                              "Internet libkovel-sin-internet.so.4: ", 0), 0u) << error;
        EXPECT_FALSE(fs::exists(local));
        ASSERT_FALSE(r.informes.empty());
        EXPECT_EQ(r.informes.back().first, 5);
        for (const auto& [estado, bytes] : r.informes)
            EXPECT_NE(estado, 4) << "no transfer was started";

        kovel::externo::OrigenDireccion origen;
        std::string motivo;
        EXPECT_FALSE(kovel::externo::booOrigenDireccion(servidor.url("A.BIN"), origen, &motivo));
        EXPECT_NE(motivo.find("libkovel-sin-internet.so.4"), std::string::npos) << motivo;
    }
    {
        // A library that is there but is no libcurl.
        kovel::testing::ScopedEnv otra("KOVEL_LIBCURL", "libz.so.1");
        std::string error;
        EXPECT_EQ(kovel::externo::curl::funciones(error), nullptr);
        EXPECT_EQ(error.rfind("La biblioteca de Internet libz.so.1 no ofrece curl_global_init, curl_easy_init", 0), 0u)
            << error;
    }
    // The library itself loads once and serves every later call.
    std::string error;
    const auto* una = kovel::externo::curl::funciones(error);
    ASSERT_NE(una, nullptr) << error;
    EXPECT_EQ(kovel::externo::curl::funciones(error), una);
    EXPECT_TRUE(bajar(servidor.url("A.BIN"), error)) << error;
    EXPECT_EQ(kovel::testing::readFile(local), "datos");
}

// A request to end the program (here SIGTERM) stops a transfer within about
// a second, whether blocks are flowing slowly or the server never answers,
// with or without a window following it; one noted before the transfer
// starts asks the server nothing. Nothing of the file is kept. Each case
// runs in a process of its own: the request is the process's for good.
TEST_F(Descargas, AnEndRequestStopsTheTransferAtOnceAndKeepsNothing)
{
    servidor.publicar("G.BIN", std::string(2 * 1024 * 1024, 'g'));
    const struct {
        const char* ruta;
        bool antes;   // the request noted before the transfer starts
        bool conVentana;
        const char* idioma = "C";
    } casos[] = {
        {"LENTO/G.BIN", false, true}, {"LENTO/G.BIN", false, false}, {"MUDO/G.BIN", false, true},
        {"MUDO/G.BIN", false, false, "E"}, {"G.BIN", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ruta) + (c.antes ? ", noted before" : "") + (c.conVentana ? ", followed" : "") +
                     ", " + c.idioma);
        const auto antes = servidor.peticiones().size();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            kovel::ending::installEndRequest({});
            const pid_t yo = ::getpid();
            if (c.antes)
                ::kill(yo, SIGTERM);
            std::thread([yo] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                ::kill(yo, SIGTERM);
            }).detach();
            Registro r;
            clsZEV_FTP ftp;
            ftp.objGesMensajes = mensajes;
            mensajes->strIdioma = c.idioma;
            const std::string esperado = std::string(c.idioma) == "E"
                                             ? "Deskarga eten egin da, programa ixteko eskatu delako."
                                             : "La descarga se interrumpió porque se pidió el cierre del programa.";
            std::string error;
            std::int32_t estado = 0;
            const bool bien = ftp.booDescargarFicheroFTP(servidor.url(c.ruta), local, error,
                                                         c.conVentana ? &r : nullptr, estado);
            int codigo = 0;
            if (bien || kovel::ending::endRequested() == 0)
                codigo = 10;
            else if (error != esperado)
                codigo = 11;
            else if (estado != 5 || fs::exists(local))
                codigo = 12;
            else if (c.conVentana && (r.informes.empty() || r.informes.back().first != 5))
                codigo = 13;
            if (codigo != 0)
                std::fprintf(stderr, "%s\n", error.c_str());
            ::_exit(codigo);
        }
        const auto inicio = std::chrono::steady_clock::now();
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        // The request comes 1.5 s after the start.
        const auto duracion = std::chrono::steady_clock::now() - inicio;
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0);
        if (c.antes) {
            EXPECT_LT(duracion, std::chrono::seconds(1));
            EXPECT_EQ(servidor.peticiones().size(), antes) << "nothing asked of the server";
        } else {
            // Within about a second of the request, with room for a loaded
            // machine; far below the 30 s a silent server would hold it.
            EXPECT_LT(duracion, std::chrono::milliseconds(4500));
            EXPECT_EQ(servidor.peticiones().size(), antes + 1);
        }
    }
}
