// The page backgrounds as data: every page row of a document has its two SVG
// files (one per language), an A4 sheet in the page's orientation whose
// viewBox is in twips, and every text cell the engine prints on the page
// lies inside one of its boxes.
#include "build_paths.h"
#include "apoyo_pdf.h"
#include "impresion_prueba.h"

#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/fun_imagen.h"

#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace impresion_prueba;
using kovel::Collection;
namespace text = kovel::text;

namespace {

struct Fondo {
    bool valido = false;
    QString viewBox;
    double anchoMm = 0;
    double altoMm = 0;
    std::vector<QRectF> cajas;
    // Where each text stands (its x and y), and what it says.
    std::vector<std::pair<QPointF, QString>> textos;
};

Fondo leerFondo(const std::string& ruta)
{
    Fondo f;
    QFile fichero(QString::fromStdString(ruta));
    if (!fichero.open(QIODevice::ReadOnly))
        return f;
    QXmlStreamReader xml(&fichero);
    bool raiz = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (raiz && xml.name() == QStringLiteral("svg")) {
            f.viewBox = a.value("viewBox").toString();
            f.anchoMm = a.value("width").toString().remove("mm").toDouble();
            f.altoMm = a.value("height").toString().remove("mm").toDouble();
            raiz = false;
        } else if (xml.name() == QStringLiteral("rect")) {
            f.cajas.emplace_back(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                                 a.value("height").toDouble());
        } else if (xml.name() == QStringLiteral("text")) {
            const QPointF donde(a.value("x").toDouble(), a.value("y").toDouble());
            f.textos.emplace_back(donde, xml.readElementText());
        }
    }
    f.valido = !xml.hasError() && QSvgRenderer(QString::fromStdString(ruta)).isValid();
    return f;
}

// Holds each page row of `base` (of the documents named by the condition,
// when one is given) to its two files in `carpeta`; the files found, by
// upper-case name.
std::map<std::string, Fondo> comprobarFilas(const std::shared_ptr<kovel::db::Database>& base,
                                           const std::string& carpeta, const std::string& condicion = {})
{
    std::map<std::string, Fondo> fondos;
    const auto filas = ZEG_BAS::colConsultaDAO(
        base, "SELECT ID_PAGINA, FIC_CAS, FIC_EUS, ORIENTACION FROM MI_DEFIMP_PAGINAS" + condicion, 0, "", true,
        false, false);
    EXPECT_NE(filas, nullptr);
    if (!filas)
        return fondos;
    for (int i = 1; i <= filas->count(); ++i) {
        const auto fila = filas->collection(i);
        const std::string pagina = fila->item("ID_PAGINA").toText();
        if (text::instr(text::ucase(pagina), "NULL:") > 0)
            continue;
        const bool apaisada = text::ucase(text::trim(fila->item("ORIENTACION").toText())) == "H";
        for (const char* columna : {"FIC_CAS", "FIC_EUS"}) {
            const std::string nombre = text::trim(fila->item(columna).toText());
            const auto ruta = B_FUN_IMAGEN::strFicheroImagen(carpeta + "/" + text::ucase(nombre));
            EXPECT_TRUE(ruta.has_value()) << pagina << " " << nombre;
            if (!ruta)
                continue;
            const Fondo f = leerFondo(*ruta);
            EXPECT_TRUE(f.valido) << nombre;
            EXPECT_EQ(f.viewBox, apaisada ? "0 0 16838 11906" : "0 0 11906 16838") << nombre;
            EXPECT_NEAR(f.anchoMm, apaisada ? 297 : 210, 0.2) << nombre;
            EXPECT_NEAR(f.altoMm, apaisada ? 210 : 297, 0.2) << nombre;
            fondos[text::ucase(nombre)] = f;
        }
    }
    return fondos;
}

TEST(FondosPagina, EveryPageOfTheReadDatabaseHasItsTwoBackgrounds)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    comprobarFilas(base, std::string(KOVEL_SOURCE_DIR) + "/data/wmf");
}

// A box is labelled once: no background of the read database or of the
// attached documents draws two texts at one place (a document's caption
// with the definitions' own box number under it).
TEST(FondosPagina, NoBackgroundDrawsTwoTextsAtOnePlace)
{
    const std::pair<const char*, const char*> documentos[] = {
        {"KOVELR09.MDB", "/data/wmf"}, {"_DA/ZE09.MDB", "/data/attachments/wmf"}};
    int textos = 0;
    for (const auto& [nombre, carpeta] : documentos) {
        const auto fondos = comprobarFilas(kovel::testing::openBuilt(nombre), std::string(KOVEL_SOURCE_DIR) + carpeta);
        EXPECT_FALSE(fondos.empty()) << nombre;
        for (const auto& [fichero, f] : fondos) {
            std::map<std::pair<double, double>, QString> vistos;
            for (const auto& [donde, texto] : f.textos) {
                ++textos;
                const auto [previo, nuevo] = vistos.emplace(std::pair(donde.x(), donde.y()), texto);
                EXPECT_TRUE(nuevo) << fichero << ": \"" << texto.toStdString() << "\" over \""
                                   << previo->second.toStdString() << "\" at " << donde.x() << ", " << donde.y();
            }
        }
    }
    EXPECT_GT(textos, 1000);
}

// What a page prints, from its definition rows: the text cell of every
// field (PX, PY - 40, 96 x NUM wide, 211 high), a list field's on every row
// of its list, and the corner of every picture field (a barcode, which
// prints its picture from there down, or nothing).
struct ContenidoPagina {
    std::vector<QRectF> celdas;
    std::vector<QPointF> imagenes;
};

ContenidoPagina contenidoPagina(const std::shared_ptr<kovel::db::Database>& p_base, const std::string& p_strDocumento,
                                const std::string& p_strPagina)
{
    ContenidoPagina c;
    const std::string donde =
        " WHERE C.ID_DOCUMENTO = '" + p_strDocumento + "' AND C.ID_PAGINA = '" + p_strPagina + "'";
    const auto campos = ZEG_BAS::colConsultaDAO(
        p_base,
        "SELECT C.PX, C.PY, C.NUM, UPPER(TRIM(C.TIPO)) AS TIPO, IFNULL(L.NUM_LINEAS, 1) AS FILAS, "
        "IFNULL(L.SALTO, 0) AS SALTO, IFNULL(UPPER(TRIM(L.ORIENTACION)), 'F') AS ORIENTACION, "
        "IFNULL(UPPER(TRIM(L.ID_PAGINA_ADICIONAL)), '') AS ADICIONAL FROM MI_DEFIMP_CAMPOS C "
        "LEFT JOIN MI_DEFIMP_LISTAS L ON L.ID_DOCUMENTO = C.ID_DOCUMENTO AND L.ID_PAGINA = C.ID_PAGINA AND "
        "L.ID_LISTA = C.LST_ID" + donde,
        0, "", true, false, false);
    EXPECT_NE(campos, nullptr);
    for (int i = 1; campos && i <= campos->count(); ++i) {
        const auto f = campos->collection(i);
        const auto numero = [&](const char* p_strColumna) {
            return kovel::leadingNumber(f->item(p_strColumna).toText());
        };
        const double x = numero("PX");
        const double y = numero("PY");
        const std::string tipo = f->item("TIPO").toText();
        if (tipo == "B" || tipo == "BMP") {
            c.imagenes.emplace_back(x, y);
            continue;
        }
        // These documents continue a list on repeats of its own page only.
        const std::string adicional = f->item("ADICIONAL").toText();
        EXPECT_TRUE(adicional.empty() || adicional == text::ucase(p_strPagina)) << p_strPagina << " " << adicional;
        const double salto = numero("SALTO");
        const bool columnas = f->item("ORIENTACION").toText() == "C";
        for (int fila = 0; fila < numero("FILAS"); ++fila)
            c.celdas.emplace_back(x + (columnas ? fila * salto : 0), y - 40 + (columnas ? 0 : fila * salto),
                                  96.0 * numero("NUM"), 211);
    }
    return c;
}

// Every page of the read database as its background draws it, in both
// languages: each frame holds a cell that prints (no empty frame where a
// barcode goes, or that a barcode's picture would overlap), no frame stands
// at a picture field's corner, and every caption stands over a frame (no
// "Código de barras" over the nothing of the interested party's copy).
TEST(FondosPagina, EveryFrameHoldsACellThatPrintsAndEveryCaptionAFrame)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    const std::string carpeta = std::string(KOVEL_SOURCE_DIR) + "/data/wmf";
    const auto paginas = ZEG_BAS::colConsultaDAO(
        base, "SELECT ID_DOCUMENTO, ID_PAGINA, FIC_CAS, FIC_EUS FROM MI_DEFIMP_PAGINAS WHERE UPPER(ID_PAGINA) NOT LIKE "
              "'%NULL:%'",
        0, "", true, false, false);
    ASSERT_NE(paginas, nullptr);
    int marcos = 0;
    int imagenes = 0;
    for (int i = 1; i <= paginas->count(); ++i) {
        const auto fila = paginas->collection(i);
        const std::string pagina = fila->item("ID_PAGINA").toText();
        const ContenidoPagina contenido = contenidoPagina(base, fila->item("ID_DOCUMENTO").toText(), pagina);
        imagenes += static_cast<int>(contenido.imagenes.size());
        for (const char* columna : {"FIC_CAS", "FIC_EUS"}) {
            const std::string nombre = text::trim(fila->item(columna).toText());
            SCOPED_TRACE(pagina + " " + nombre);
            const auto ruta = B_FUN_IMAGEN::strFicheroImagen(carpeta + "/" + text::ucase(nombre));
            ASSERT_TRUE(ruta.has_value());
            const Fondo f = leerFondo(*ruta);
            // The sheet and its border come first.
            ASSERT_GE(f.cajas.size(), 2u);
            const std::vector<QRectF> cajas(f.cajas.begin() + 2, f.cajas.end());
            for (const QRectF& caja : cajas) {
                ++marcos;
                EXPECT_TRUE(std::any_of(contenido.celdas.begin(), contenido.celdas.end(),
                                        [&](const QRectF& celda) { return caja.contains(celda); }))
                    << "a frame with nothing in it at " << caja.x() << ", " << caja.y();
                for (const QPointF& imagen : contenido.imagenes)
                    EXPECT_FALSE(caja.contains(imagen)) << "a frame at the picture's corner " << imagen.x() << ", "
                                                        << imagen.y();
            }
            // The page's title first, then the captions: each just above a
            // frame (a list's column heading above its first row).
            ASSERT_FALSE(f.textos.empty());
            for (auto t = f.textos.begin() + 1; t != f.textos.end(); ++t) {
                const QPointF donde = t->first;
                EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [&](const QRectF& caja) {
                    return std::abs(caja.x() - donde.x()) < 1 && caja.y() > donde.y() && caja.y() - donde.y() <= 200;
                })) << "\"" << t->second.toStdString() << "\" over no frame at " << donde.x() << ", " << donde.y();
            }
        }
    }
    EXPECT_GT(marcos, 1000);
    EXPECT_EQ(imagenes, 12) << "the two barcode pictures of each model's cover page";
}

using FondosDocumento = Impresion;

TEST_F(FondosDocumento, EveryTextCellOfTheTestDocumentLiesInABoxOfItsBackground)
{
    const auto fondos =
        comprobarFilas(base, impresion_pdf::carpetaFondos(), " WHERE ID_DOCUMENTO IN ('PRU', 'OTRO')");
    ASSERT_EQ(fondos.size(), 12u);

    for (const char* idioma : {"C", "E"}) {
        ClsProcesadorImpresion pi;
        ASSERT_TRUE(iniciar(pi, "PRU", idioma));
        auto copia = pi.objProcesadorImpresion_ModoFichero("A", "REF", false, "", nullptr);
        ASSERT_NE(copia, nullptr);
        registro->lineas.clear();
        // Every page, with lists filled to their last row and onto their annex pages.
        copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", "ABCDE"}, {"K_1003", ""}}), "PRU1", "T");
        auto ls = Collection::create();
        ls->add(listaSimple(2001, {"1234567890", "1234567890"}, valoresDe({{"K_2002", "1234567890"}})), "LS");
        ls->add(listaSimple(2003, {"1234567890"}), "LT");
        copia->booImprimirPagina_y_Anexos("PRU2", valoresDe({{"K_2004", "1234567890"}}), ls, true);
        auto la = listaSimple(3001, std::vector<std::string>(6, "1234567890"), valoresDe({{"K_3003", "1234567890"}}));
        for (int i = 1; i <= 6; ++i)
            la->collection("DATOS")->collection(i)->add(kovel::Value("1234567890"), "K_3002");
        auto l3 = Collection::create();
        l3->add(la, "LA");
        copia->booImprimirPagina_y_Anexos("PRU3", valoresDe({{"K_3004", "1234567890"}}), l3, false);
        auto elementos = Collection::create();
        for (int e = 0; e < 3; ++e)
            elementos->add(elemento(4001, std::vector<std::string>(4, "1234567890"),
                                    valoresDe({{"K_4002", "1.000,00"}})));
        auto l4 = Collection::create();
        l4->add(elementos, "LD");
        copia->booImprimirPagina_y_Anexos("PRU4", valoresDe({{"K_4005", "1234567890"}, {"K_4002", ""}}), l4, false);
        auto mx = Collection::create();
        mx->add(listaSimple(5001, {"1234567890"}), "MX1");
        mx->add(listaSimple(5002, {"1234567890"}), "MX2");
        copia->booImprimirPagina_y_Anexos("PRU5", Collection::create(), mx, false);
        auto listado = Collection::create();
        for (int i = 0; i < 45; ++i)
            listado->add(valoresDe({{"K_6001", "1234567890"}}));
        copia->MAC_ImprimirListado(valoresDe({{"K_6002", "1234567890"}}), listado, "PRU6", 40, "Listado");
        auto lc = Collection::create();
        lc->add(listaSimple(7001, std::vector<std::string>(6, "1234567890"), valoresDe({{"K_7002", "1234567890"}})),
                "LC");
        copia->booImprimirPagina_y_Anexos("PRU7", Collection::create(), lc, true);
        copia->FinalizarDocumento();

        std::string fondo;
        int celdas = 0;
        for (const auto& l : registro->lineas) {
            const auto partes = text::split(l, "|");
            if (partes[0] == "Preimpreso") {
                fondo = text::ucase(ZEG_FIC::strExtraerNombreFichero(partes[1]));
                ASSERT_TRUE(fondos.count(fondo)) << fondo;
            } else if (partes[0] == "Valor") {
                const double x = std::stod(partes[1]);
                const double y = std::stod(partes[2]);
                const QRectF celda(x, y - 40, 96.0 * text::len(partes[3]), 211);
                bool dentro = false;
                for (const auto& caja : fondos.at(fondo).cajas)
                    dentro = dentro || caja.contains(celda);
                EXPECT_TRUE(dentro) << idioma << " " << fondo << " " << l;
                ++celdas;
            }
        }
        EXPECT_GT(celdas, 60) << idioma;
    }
}

} // namespace
