// The print rows of the three documents, held to what the print run and the
// engine rely on: every field prints a print counter of its document's
// object, with its box-master row, inside the sheet; a detail is at least
// one character wide; each list that overflows names an annex page of its
// own, used by no other list, whose first list is the same list with as
// many lines a sheet as the normal page counts; the engine starts on each
// document without a box and finds every page's background; the options
// window's texts exist in both languages.
#include "attachments/documento.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/value.h"
#include "printing/campo_impresion.h"
#include "printing/lista_impresion.h"
#include "printing/pagina_impresion.h"
#include "printing/procesador_impresion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace adjuntos::pruebas {
namespace {

using kovel::testing::scalar;

// A result that is no number becomes -1, which no COUNT can return, so it fails the checks for 0,
// for 1 and for more than 10 alike.
long cuentaImpresion(kovel::db::Database& bd, const std::string& sql)
{
    return scalar(bd, sql).toLong().value_or(-1);
}

// The text goes in as it stands, with no doubling of inner quotes, so it suits the codes and
// object names of the document types, not free text.
std::string qi(const std::string& s) { return "'" + s + "'"; }

// Each rule is a query that counts the rows breaking it, so 0 is the good answer. The count of
// more than 10 fields comes first because an empty table would also give 0 everywhere.
TEST(DatosImpresionAdjuntos, EveryFieldPrintsACounterOfItsDocumentsObjectInsideTheSheet)
{
    auto bd = kovel::testing::openBuilt("_DA/ZE09.MDB");
    for (const TipoDocumento* t : {&kRequerimiento, &kRectificacion, &kRecurso}) {
        SCOPED_TRACE(t->strCodigo);
        const std::string doc = qi(t->strCodigo);
        EXPECT_GT(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS WHERE ID_DOCUMENTO = " + doc), 10);
        // A counter of 0 never counts as a match, even when the object has a row with that
        // counter.
        EXPECT_EQ(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS c WHERE c.ID_DOCUMENTO = " + doc +
                                           " AND NOT EXISTS (SELECT 1 FROM OBJETOS o WHERE o.OBJETO = " +
                                           qi(t->strObjeto) + " AND o.CONTADOR = c.CONTADORPARTIDA AND o.CONTADOR <> 0)"),
                  0);
        EXPECT_EQ(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS c WHERE c.ID_DOCUMENTO = " + doc +
                                           " AND NOT EXISTS (SELECT 1 FROM [PARTIDAS MAESTRO] m WHERE m.CONTADOR = "
                                           "c.CONTADORPARTIDA)"),
                  0);
        // A field is taken as 96 units wide per character. With PX 1000, NUM 113 ends at 11848 and
        // passes, while NUM 114 ends at 11944, beyond 11906, and is counted. Down the sheet only
        // the field's start, PY, is checked.
        EXPECT_EQ(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS WHERE ID_DOCUMENTO = " + doc +
                                           " AND (NUM < 1 OR PX < 0 OR PY < 0 OR PX + 96 * NUM > 11906 OR PY > 16838)"),
                  0);
        // The place and date of signature prints.
        EXPECT_EQ(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_CAMPOS c JOIN OBJETOS o ON o.CONTADOR = "
                                           "c.CONTADORPARTIDA AND o.OBJETO = " +
                                           qi(t->strObjeto) + " WHERE c.ID_DOCUMENTO = " + doc + " AND o.CAMPO = " +
                                           qi(std::string(t->strPrefijo) + "FIRMA_FEC")),
                  1);
        EXPECT_EQ(cuentaImpresion(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = " + doc +
                                           " AND ANEXO NOT IN ('N', 'S')"),
                  0);
        // Each page's background in both languages.
        const fs::path fondos = kovel::testing::builtDatabase("_DA/_WMF");
        for (const char* columna : {"FIC_CAS", "FIC_EUS"})
            for (int orden = 1; orden <= 3; ++orden) {
                const std::string fichero =
                    scalar(*bd, std::string("SELECT ") + columna + " FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = " + doc +
                                    " AND ORDEN = " + std::to_string(orden))
                        .toText();
                // The empty name is tested apart because fondos joined with "" names the folder
                // itself, which exists.
                EXPECT_TRUE(!fichero.empty() && fs::exists(fondos / fichero)) << columna << " " << orden;
            }
    }
}

// An amount prints with its sign, a point every three whole digits and its
// decimals: the field is as wide as the widest amount its box accepts, so
// no character is dropped on paper.
TEST(DatosImpresionAdjuntos, EveryPrintedAmountFieldHoldsTheWidestAmountItsBoxAccepts)
{
    auto bd = kovel::testing::openBuilt("_DA/ZE09.MDB");
    // Counts the amount fields over all three documents, so that the loop can't pass by finding no
    // rows.
    int importes = 0;
    for (const TipoDocumento* t : {&kRequerimiento, &kRectificacion, &kRecurso}) {
        kovel::db::DbError err;
        // Two of the columns are called NUM, the box's own and the print field's, so the fields
        // are read by position: 1 is the digits the box takes, 3 the width on paper.
        auto filas = bd->openRecordset("SELECT o.CAMPO, o.NUM, o.DECIMALES, c.NUM FROM MI_DEFIMP_CAMPOS c JOIN OBJETOS o "
                                       "ON o.CONTADOR = c.CONTADORPARTIDA AND o.OBJETO = " +
                                       qi(t->strObjeto) + " WHERE c.ID_DOCUMENTO = " + qi(t->strCodigo) +
                                       " AND o.TIPO_DATO = 'IMPORTE'",
                                       kovel::db::RecordsetType::Snapshot, err);
        ASSERT_TRUE(filas) << err.description;
        for (; !filas->eof(); filas->moveNext()) {
            const std::string campo = filas->field(0).toText();
            const long digitos = filas->field(1).toLong().value_or(0);
            const long decimales = filas->field(2).toLong().value_or(0);
            const long enteros = digitos - decimales;
            // Sign, whole digits, points, then comma and decimals. For NUM 15 with 2 decimals: 13
            // whole digits, (13 - 1) / 3 = 4 points, so 1 + 13 + 4 + 3 = 21, the length of
            // -9.999.999.999.999,99. Taking 1 off before dividing keeps three digits without a
            // point and gives four digits one.
            const long mas_ancho = 1 + enteros + (enteros - 1) / 3 + (decimales > 0 ? 1 + decimales : 0);
            EXPECT_GE(filas->field(3).toLong().value_or(0), mas_ancho) << t->strCodigo << " " << campo;
            ++importes;
        }
    }
    // A new printed amount field in any of the three documents changes this total.
    EXPECT_EQ(importes, 2);
}

// Starts the real engine on each document and walks from the normal page to its lists, and from
// each list to its annex page, so the rows are checked as the engine has loaded them.
TEST(DatosImpresionAdjuntos, EachOverflowingListHasAnAnnexPageOfItsOwnWithTheSameCapacity)
{
    auto bd = kovel::testing::openBuilt("_DA/ZE09.MDB");
    const fs::path fondos = kovel::testing::builtDatabase("_DA/_WMF");
    for (const TipoDocumento* t : {&kRequerimiento, &kRectificacion, &kRecurso}) {
        SCOPED_TRACE(t->strCodigo);
        // Declared inside the loop, so the boxes reported at its end belong to this document
        // alone.
        kovel::testing::RecordingMessageBoxes cajas;
        ClsProcesadorImpresion motor;
        ASSERT_TRUE(motor.booIniciar(bd, "C", t->strCodigo, fondos.string(), "ZE09", 1, 0, 0));
        // Spans all pages of one document and starts empty for the next, so two documents may use
        // the same annex code.
        std::set<std::string> anexosUsados;
        int normales = 0, listasDetalle = 0;
        for (const auto& e : *motor.colPaginas()) {
            const auto pagina = e.value.objectAs<clsPaginaImpresion>();
            ASSERT_TRUE(pagina);
            // This and the check above hold for annex pages too; what follows the continue is for
            // normal pages.
            EXPECT_TRUE(motor.colCamposPagina(pagina->strCodigo)) << pagina->strCodigo;
            if (pagina->strAnexo != "N") continue;
            ++normales;
            for (const auto& el : *pagina->colListas()) {
                const auto lista = el.value.objectAs<clsListaImpresion>();
                int detalles = 0;
                for (const auto& ec : *lista->colCampos()) {
                    const auto campo = ec.value.objectAs<clsCampoImpresion>();
                    if (campo->strLST_Tipo == "DETALLE") {
                        ++detalles;
                        EXPECT_GE(campo->lngLongitud, 1) << lista->strID_Lista;
                    }
                }
                // Fields of other kinds may stand beside it, but a list has a single DETALLE
                // field.
                EXPECT_EQ(detalles, 1) << lista->strID_Lista;
                ++listasDetalle;
                ASSERT_FALSE(lista->strID_PaginaAnexo.empty()) << lista->strID_Lista;
                // insert gives false in second when the code is already there, that is, when
                // another list has taken the same annex page.
                EXPECT_TRUE(anexosUsados.insert(lista->strID_PaginaAnexo).second) << lista->strID_PaginaAnexo;
                const auto anexo = motor.objPagina(lista->strID_PaginaAnexo);
                ASSERT_TRUE(anexo) << lista->strID_PaginaAnexo;
                EXPECT_EQ(anexo->strAnexo, "S");
                ASSERT_GE(anexo->colListas()->count(), 1);
                // Collections count from 1, and the check above makes sure that there is a first
                // list.
                const auto primera = anexo->colListas()->item(1).objectAs<clsListaImpresion>();
                EXPECT_EQ(primera->strID_Lista, lista->strID_Lista);
                // Without this, two capacities of 0 would pass the comparison below.
                EXPECT_GE(lista->lngAdi_NumLineas, 1);
                EXPECT_EQ(lista->lngAdi_NumLineas, primera->lngCapacidad());
                // The annex's list names no further annex, so the chain of pages ends here.
                EXPECT_TRUE(primera->strID_PaginaAnexo.empty());
            }
        }
        EXPECT_EQ(normales, 1);
        // One normal page and two lists with an annex each make up the three pages whose
        // backgrounds the first test looks for.
        EXPECT_EQ(listasDetalle, 2);
        for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
    }
}

TEST(DatosImpresionAdjuntos, TheOptionsWindowsTextsExistInBothLanguages)
{
    auto bd = kovel::testing::openBuilt("_DA/ZE09.MDB");
    // The codes are written out because 25 isn't among those checked. The options window tests
    // compare against some of them: 16, 17, 21, 24 and 26.
    for (int codigo : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26})
        for (const char* columna : {"TXT_CAS", "TXT_EUS"})
            EXPECT_FALSE(scalar(*bd, std::string("SELECT ") + columna +
                                         " FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = " + std::to_string(codigo))
                             .toText()
                             .empty())
                << codigo << " " << columna;
}

} // namespace
} // namespace adjuntos::pruebas
