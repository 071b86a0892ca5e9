// Round trip of each model: a return built through clsDeclaracion with a
// value in every stored property (negative amounts, marks, headings, texts),
// recalculated by the VAT engine, with full invoice books, prorrata rows
// and a group of 20 entities where its model has them, written to the data
// file and read back by the print module's own record checks and loading.
// Every property the print module loads must equal the one it came from.
#include "presentacion_prueba.h"

#include "entorno.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/recordset.h"
#include "platform/currency.h"
#include "platform/text.h"
#include "print-module/core/funciones_basicas.h"
#include "vat/gestor_iva.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_presentacion;
namespace text = kovel::text;
using ::testing::IsEmpty;

namespace {

// A text as the print module ends up holding it: host characters, trimmed.
std::string comoHost(std::string t)
{
    // t is a by-value copy, so the in-place conversion never reaches the caller's string. Only
    // expected values pass through here; what the print module loaded is compared as it stands.
    tormik::FuncionesBasicas::booConvertirHostTodo(t);
    return text::trim(t);
}

Currency abs(Currency c)
{
    return c < Currency() ? *c.negated() : c;
}

// One fixture object serves one test: idaYVuelta drives the trip, llena builds the data, grupo
// reads the written lines back and igual compares one property and counts it.
class IdaVuelta : public ConPresentacion {
protected:
    using Par = std::pair<std::string, std::string>;

    // Every stored property filled; the taxpayer's NIF kept; the account
    // set; what the run sets for the print module set.
    CollectionPtr llena(const std::string& modelo)
    {
        auto datos = declaracion(modelo);
        const std::string objetoModelo = KOVEL_MAIN::objGestorIVA->strObjetoMod(modelo);
        int semilla = 1;
        // The seed grows by one per object, DECLARANTE 1, DECLARACION 2, the model's own object 3
        // and FACTURAS 4, so no two objects are filled from the same seed.
        for (const std::string objeto : {"DECLARANTE", "DECLARACION", objetoModelo.c_str()})
            pruebas_declaraciones::Rellenar(datos, objeto, semilla++);
        if (datos->contains("FACTURAS"))
            pruebas_declaraciones::Rellenar(datos, "FACTURAS", semilla++);
        // Units and indices (REAL) as a form holds them: three decimals go
        // with three integer digits, two with ten.
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        // One counter runs through both objects and both kinds of REAL, so it is not reset when
        // the object changes.
        int n = 0;
        for (const std::string objeto : {"DECLARACION", objetoModelo.c_str()}) {
            auto propiedades = Collection::create();
            o.ObtenerListaPropiedades(objeto, propiedades);
            for (const auto& p : *propiedades) {
                const std::string propiedad = p.value.toText();
                const std::string tipo = text::ucaseTrim(o.strTipoDato(objeto, propiedad));
                // Amounts the 391's sums keep within the form's 13 digits.
                if (tipo == "IMPORTE" && modelo == "391") {
                    // The remainder keeps the sign of the amount in C++, so negative amounts stay
                    // negative and only the magnitude of the raw value is cut to below
                    // 10000000000000.
                    const Currency c = *datos->collection(objeto)->item(propiedad).toCurrency();
                    poner(datos, objeto, propiedad, Value(Currency::fromRaw(c.raw() % 10000000000000LL)));
                }
                // Properties of other types keep the value Rellenar gave them, and an IMPORTE of
                // model 391 the one just cut down.
                if (tipo != "REAL")
                    continue;
                // With n at 1, a property of three decimals gets 1.125 and any other gets 37.25.
                // The moduli cap the whole part at 998 and 99998, and the fixed fractions .125 and
                // .25 use up the decimals, so a lost digit shows.
                const std::string valor = o.intDecimales(objeto, propiedad) == 3
                                              ? std::to_string(++n % 999) + ".125"
                                              : std::to_string(++n * 37 % 99999) + ".25";
                poner(datos, objeto, propiedad, Value(*Currency::parse(valor)));
            }
        }
        // These fixed values come after the filling loops, which would otherwise overwrite them.
        poner(datos, "DECLARANTE", "NIF", Value(pruebas_declaraciones::kNif));
        poner(datos, "DECLARANTE", "CODENT", Value("2095"));
        poner(datos, "DECLARANTE", "CODSUC", Value("0001"));
        poner(datos, "DECLARANTE", "DIGCON", Value("12"));
        poner(datos, "DECLARANTE", "NUMCTA", Value("0000123456"));
        poner(datos, "DECLARANTE", "ACT_CL", Value("1"));
        // idaYVuelta expects this back as the literal 1123456, a 1 followed by these six digits,
        // so the two places must change together.
        poner(datos, "DECLARANTE", "ACT_EPI", Value("123456"));
        const Par ejecucion[] = {{"IDIOMA", "C"},        {"MARCA_FACT", "P"},   {"FIRMA_LOC", "BILBAO"},
                                 {"FIRMA_DIA", "07"},    {"FIRMA_MES", "Junio"}, {"FIRMA_ANO", "2010"},
                                 {"REC_DEUDA", "X"},     {"SOL_APLAZ", ""}};
        for (const auto& [p, v] : ejecucion)
            poner(datos, "DECLARACION", p, Value(v));
        // Nine rows with alternating signs: row 1 has IMP_TOT -123456.5, IMP_DED 99 and PORC 7,
        // row 2 has 246912.5, 198 and 14. The negative totals are what make the unsigned
        // comparison in idaYVuelta mean something. They are inserted before the engine call below,
        // which is handed the result of colCargarProrrata.
        if (modelo == "390")
            for (int i = 1; i <= 9; ++i)
                ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, IMP_TOT, IMP_DED, TIPO, "
                         "PORC, OBS) VALUES ('" + std::string(pruebas_declaraciones::kNif) + "', '2009', 1, " +
                         std::to_string(i) + ", '" + std::to_string(1000 + i) + "', '" +
                         (i % 2 ? "-" : "") + std::to_string(123456 * i) + ".5', '" + std::to_string(99 * i) +
                         "', 'G', " + std::to_string(i * 7 % 101) + ", 'Fila " + std::to_string(i) + "')");
        if (modelo == "353")
            for (int i = 1; i <= 20; ++i) {
                auto e = Collection::create();
                o.booCrearObjeto("ENTIDAD_353", e);
                char nif[16];
                // The numbers grow with i, from B00007919 to B00158380, so they are all distinct
                // and the modulus never takes effect. Nine characters and the terminator fit in
                // the buffer.
                std::snprintf(nif, sizeof nif, "B%08d", (i * 7919) % 100000000);
                o.AsignarValor("ENTIDAD_353", "NIF", Value(std::string(nif)), e);
                // Exactly one entity is dominant, the 13th, with NIF B00102947. It sits inside the
                // list, so the loading can't pass by treating the first or the last entity as the
                // dominant one.
                o.AsignarValor("ENTIDAD_353", "DOMINANTE", Value(i == 13 ? "X" : ""), e);
                // Shares run from 4.125 to 80.125. The dominant entity gets 52.125 here, yet is
                // expected back with 100, which shows that its own share is not what the print
                // module ends up with.
                o.AsignarValor("ENTIDAD_353", "PARTICIP", Value(*Currency::parse(std::to_string(i * 4) + ".125")), e);
                // Every third result is positive and the rest negative: -98765.43 for the first,
                // 296295.43 for the third, -1283945.43 for the dominant one.
                o.AsignarValor("ENTIDAD_353", "RDO_322",
                               Value(*Currency::parse((i % 3 ? "-" : "") + std::to_string(i * 98765) + ".43")), e);
                o.AsignarValor("ENTIDAD_353", "NUM_LIQ", Value("L" + std::to_string(i)), e);
                // The key is built from the NIF, so the NIFs have to differ for the keys to
                // differ.
                datos->collection("LISTA_ENTIDADES")->add(e, std::string("ENTIDAD_") + nif);
            }
        // The engine runs last, over finished data. The file is written from datos, and the
        // comparisons read datos, as it stands after this call; a value set later would miss the
        // recalculation.
        KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P",
                                                         KOVEL_MAIN::colCargarProrrata(datos), false);
        return datos;
    }

    // The data file's lines as the print module's run reads them.
    CollectionPtr grupo()
    {
        auto g = Collection::create();
        // Each line is taken by copy because the conversion changes it in place. Their order in
        // the file is kept in the group.
        for (std::string l : lineas()) {
            tormik::FuncionesBasicas::booConvertirHostTodo(l);
            g->add(Value(l));
        }
        return g;
    }

    // What the loaded property must hold, from the main program's value.
    void igual(tormik::pruebas::Entorno& e, const std::string& donde, const std::string& objeto,
               const std::string& propiedad, const Value& origen)
    {
        // The type comes from the print module's own object manager, not the main program's,
        // because it describes how the loaded side holds the value.
        const std::string tipo = e.s.objGestorObjetos->strTipoMemoria(objeto, propiedad);
        const Value cargado = e.valor(objeto, propiedad);
        const std::string caso = donde + " -> " + objeto + "." + propiedad + ": " + origen.toText() + " / " +
                                 cargado.toText();
        ++m_comparados;
        if (tipo == "CUR") {
            EXPECT_EQ(cargado.toCurrency(), origen.toCurrency()) << caso;
        } else if (tipo == "LNG") {
            EXPECT_EQ(cargado.toLong(), origen.toLong()) << caso;
        } else if (tipo == "BOO") {
            // The main program holds a mark as text and the print module as a flag, so the text is
            // turned into a flag before comparing.
            EXPECT_EQ(cargado.toBool(), FCC::booValorMarcado(origen.toText())) << caso;
        } else {
            // Only the origin is converted and trimmed; the loaded text must already be in that
            // form.
            EXPECT_EQ(cargado.toText(), comoHost(origen.toText())) << caso;
        }
    }

    void idaYVuelta(const std::string& modelo)
    {
        SCOPED_TRACE(modelo);
        // Lines left by an earlier run must not be read as this one's. The result is ignored
        // because the file may well not exist yet.
        std::remove(m_fichero.c_str());
        auto datos = llena(modelo);
        // Boxes raised while the data was being built are dropped, so the checks below see only
        // those raised by the writing.
        m_cajas.clear();
        ASSERT_TRUE(escribir(datos)) << ::testing::PrintToString(cajas());
        EXPECT_THAT(cajas(), IsEmpty());

        tormik::pruebas::Entorno e;
        auto g = grupo();
        // Counted now because loading consumes the group, which is expected to be empty
        // afterwards.
        const int registros = g->count();
        // Format check, condition check and loading work in turn on the same group and error list.
        // Each is an assertion, since the comparisons further down mean nothing if one of them
        // fails.
        ASSERT_TRUE(tormik::QORIKA::booComprobarFormatoRegistros(e.s, g, e.errores, e.referencia))
            << ::testing::PrintToString(e.descripciones());
        ASSERT_TRUE(tormik::QORIKA::booComprobarCondicionesRegistros(e.s, g, e.errores, e.referencia));
        ASSERT_TRUE(e.cargar(g, modelo)) << ::testing::PrintToString(e.descripciones());
        EXPECT_THAT(e.descripciones(), IsEmpty());
        EXPECT_TRUE(g->empty());
        EXPECT_TRUE(e.cajas.boxes().empty());
        m_comparados = 0;

        auto& o = *KOVEL_MAIN::objGestorObjetos;
        const std::string objetoModelo = KOVEL_MAIN::objGestorIVA->strObjetoMod(modelo);
        // Without an R03 record in the file the account has no way across, and its four properties
        // are expected blank further down.
        const bool conCuenta = !deTipo("R03").empty();

        // Declaration records, field by field, from the property of each counter.
        std::map<std::string, Par> porContador;
        for (const std::string objeto : {"DECLARACION", "DECLARANTE", objetoModelo.c_str()}) {
            auto propiedades = Collection::create();
            o.ObtenerListaPropiedades(objeto, propiedades);
            // A counter of 0 means the property has none and is left out. If two objects shared a
            // counter, the one read later would replace the earlier.
            for (const auto& p : *propiedades)
                if (const auto c = o.lngContador(objeto, p.value.toText()); c != 0)
                    porContador[std::to_string(c)] = {objeto, p.value.toText()};
        }
        kovel::db::DbError error;
        auto campos = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(
            "SELECT TIPO_REG, NOMBRE, OBJETO, PROPIEDAD, CONTADOR FROM MI_FORMATO_ENTRADA WHERE TIPO_REG LIKE 'R0%'",
            kovel::db::RecordsetType::ForwardOnly, error);
        ASSERT_TRUE(campos);
        for (; !campos->eof(); campos->moveNext()) {
            const std::string contador = campos->field("CONTADOR").toText();
            const std::string destino = campos->field("OBJETO").toText();
            const std::string propiedad = campos->field("PROPIEDAD").toText();
            const std::string donde = campos->field("TIPO_REG").toText() + "." + campos->field("NOMBRE").toText();
            // Counter 0 gives no property to look up, so of these fields only ACT_EPI is compared,
            // against a literal; the rest are passed over.
            if (contador == "0") {
                if (propiedad == "ACT_EPI")
                    igual(e, donde, destino, propiedad, Value(text::trim("1" + std::string("123456"))));
                continue;
            }
            // at() throws when a field names a counter that no property of the three objects has,
            // so the test fails instead of skipping the field.
            const auto& [objeto, origen] = porContador.at(contador);
            Value valor = datos->collection(objeto)->item(origen);
            if (objeto == "DECLARANTE" && !conCuenta &&
                (origen == "CODENT" || origen == "CODSUC" || origen == "DIGCON" || origen == "NUMCTA"))
                valor = Value("");
            igual(e, donde, destino, propiedad, valor);
        }

        // Boxes, by the box table both programs load.
        auto cajasModelo = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(
            "SELECT P.PARTIDA, P.OBJETO, P.PROPIEDAD, COALESCE(NULLIF(P.MI_OBJETO, ''), P.OBJETO) AS MO, "
            "COALESCE(NULLIF(P.MI_PROPIEDAD, ''), P.PROPIEDAD) AS MP FROM MODELO_PARTIDAS P WHERE P.MODELO = '" +
                modelo + "' ORDER BY P.ORDEN",
            kovel::db::RecordsetType::ForwardOnly, error);
        ASSERT_TRUE(cajasModelo);
        int cajas = 0;
        for (; !cajasModelo->eof(); cajasModelo->moveNext(), ++cajas) {
            const std::string objeto = cajasModelo->field("OBJETO").toText();
            const std::string propiedad = cajasModelo->field("PROPIEDAD").toText();
            // This type comes from the main program and decides how the stored value changes on
            // its way through the file: amounts are rounded to cents (0.125 gives 0.13, -0.125
            // gives -0.13), three-decimal figures lose their sign, and a seven-character EPIGRAFE
            // keeps its first six. Any other value is expected unchanged.
            const std::string tipo = text::ucaseTrim(o.strTipoDato(objeto, propiedad));
            Value valor = datos->collection(objeto)->item(propiedad);
            if (tipo == "IMPORTE")
                valor = Value(valor.toCurrency()->rounded(2, Currency::Rounding::HalfAwayFromZero));
            else if (tipo == "REAL" && o.intDecimales(objeto, propiedad) == 3)
                valor = Value(abs(*valor.toCurrency()));
            else if (tipo == "EPIGRAFE" && text::len(text::trim(valor.toText())) == 7)
                valor = Value(text::left(text::trim(valor.toText()), 6));
            // MO and MP name the property on the print module's side. They fall back to OBJETO and
            // PROPIEDAD when the table's MI_ columns are null or empty, that is, when both
            // programs use the same name.
            igual(e, "box " + cajasModelo->field("PARTIDA").toText(), cajasModelo->field("MO").toText(),
                  cajasModelo->field("MP").toText(), valor);
        }
        // A model with no rows in the box table would otherwise go through the loop without
        // comparing anything.
        EXPECT_GT(cajas, 0);

        // Invoice books: every row filled, so row n comes back as row n.
        if (modelo == "390" || modelo == "391")
            for (const char* libro : {"EMI_", "REC_"})
                for (int fila = 1; fila <= 12; ++fila) {
                    char n[4];
                    std::snprintf(n, sizeof n, "%02d", fila);
                    for (const char* parte : {"SERIE_", "INICIO_", "FIN_"}) {
                        const std::string p = std::string(libro) + parte + n;
                        igual(e, "F01", "FACTURAS", p, datos->collection("FACTURAS")->item(p));
                    }
                }

        // Prorrata rows, in the database's order, unsigned amounts.
        if (modelo == "390") {
            auto filas = KOVEL_MAIN::colCargarProrrata(datos);
            auto rs = KOVEL_MAIN::objBDEscritura->Dtb->openRecordset(
                "SELECT CNAE, IMP_TOT, IMP_DED, TIPO, PORC, OBS FROM PRORRATA", kovel::db::RecordsetType::ForwardOnly,
                error);
            ASSERT_TRUE(rs);
            // Rows are matched by position: the first one read must have been loaded into the
            // properties ending in 01, the second into those ending in 02. The field numbers
            // follow the column order of the SELECT.
            for (int i = 1; !rs->eof(); rs->moveNext(), ++i) {
                char n[4];
                std::snprintf(n, sizeof n, "%02d", i);
                igual(e, "T01", "PRORRATA", std::string("PR_CNAE_") + n, rs->field(0));
                igual(e, "T01", "PRORRATA", std::string("PR_IM_OP_") + n, Value(abs(*rs->field(1).toCurrency())));
                igual(e, "T01", "PRORRATA", std::string("PR_IM_DED_") + n, Value(abs(*rs->field(2).toCurrency())));
                igual(e, "T01", "PRORRATA", std::string("PR_TIPO_") + n, rs->field(3));
                igual(e, "T01", "PRORRATA", std::string("PR_POR_") + n, rs->field(4));
                igual(e, "T01", "PRORRATA", std::string("PR_OBS_") + n, rs->field(5));
            }
        }

        // Entities: the dominant one in the return's own properties, with the
        // taxpayer's NIF and a whole share; the others in NIF order.
        if (modelo == "353") {
            std::vector<CollectionPtr> otras;
            CollectionPtr dominante;
            for (const auto& x : *datos->collection("LISTA_ENTIDADES")) {
                auto ent = x.value.objectAs<Collection>();
                if (KOVEL_MAIN::booEntidadDominante(ent))
                    dominante = ent;
                else
                    otras.push_back(ent);
            }
            // The NIFs all have the same length, so text order is also numeric order, and index i
            // here can be set against index i of the loaded entities.
            std::sort(otras.begin(), otras.end(), [](const CollectionPtr& a, const CollectionPtr& b) {
                return a->item("NIF").toText() < b->item("NIF").toText();
            });
            ASSERT_TRUE(dominante);
            igual(e, "E01", "DEC_353", "NIF_DOM", Value(pruebas_declaraciones::kNif));
            igual(e, "E01", "DEC_353", "PARTICIP_DOM", Value(*Currency::fromUnits(100)));
            igual(e, "E01", "DEC_353", "RDO_322_DOM", dominante->item("RDO_322"));
            igual(e, "E01", "DEC_353", "NUM_LIQ_DOM", dominante->item("NUM_LIQ"));
            // 19 entities are expected, the 20 less the dominant one. This has to stop the test on
            // a mismatch, as the loop indexes both lists with the same i.
            ASSERT_EQ(e.declaracion->entidades.size(), otras.size());
            for (std::size_t i = 0; i < otras.size(); ++i) {
                const auto& cargada = *e.declaracion->entidades[i];
                EXPECT_EQ(cargada.strValor("NIF"), comoHost(otras[i]->item("NIF").toText())) << i;
                // The print module keeps an entity's figures as text, so they are parsed here with
                // the decimals of each: three for the share, two for the result.
                EXPECT_EQ(FCC::curPAN_MEM(cargada.strValor("PARTICIP"), 3), otras[i]->item("PARTICIP").toCurrency())
                    << i << " " << cargada.strValor("PARTICIP");
                EXPECT_EQ(FCC::curPAN_MEM(cargada.strValor("RDO_322"), 2), otras[i]->item("RDO_322").toCurrency())
                    << i << " " << cargada.strValor("RDO_322");
                EXPECT_EQ(cargada.strValor("NUM_LIQ"), comoHost(otras[i]->item("NUM_LIQ").toText())) << i;
            }
        }
        // A floor that catches a run in which almost nothing was compared. Only calls to igual
        // count; the direct entity checks above do not.
        EXPECT_GT(m_comparados, 40) << registros;
    }

    int m_comparados = 0;
};

// Models 303, 310 and 322 need only the record and box comparisons; 353 adds the entities, 391 the
// invoice books, and 390 both the books and the prorrata rows.
TEST_F(IdaVuelta, Model303) { idaYVuelta("303"); }
TEST_F(IdaVuelta, Model310) { idaYVuelta("310"); }
TEST_F(IdaVuelta, Model322) { idaYVuelta("322"); }
TEST_F(IdaVuelta, Model353) { idaYVuelta("353"); }
TEST_F(IdaVuelta, Model390) { idaYVuelta("390"); }
TEST_F(IdaVuelta, Model391) { idaYVuelta("391"); }

} // namespace
