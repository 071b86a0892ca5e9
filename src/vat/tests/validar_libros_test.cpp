// The invoice books of the annual summaries: rows from 01 without gaps,
// series of 1 to 8 characters, numbers from 1 to 999,999,999, repeated
// series in either book, the books against the amounts of 390 and 391, and
// a return without books.
#include "pantallas_prueba.h"

#include "vat/validaciones_libros.h"

#include <cstdio>

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Checks the invoice-book screen of 390 and 391 with tables of cases built from small pieces.
// nombre composes a box name from book, column and two-digit row, such as EMI_SERIE_01; filaLibros
// uses it for the three boxes of a row, and conLibros joins rows, marks and amounts into one case.
// libfac then hands the table to probar, which runs the screen with the shared lista. Several
// cases carry more than one irregularity, so the expected findings also fix where the screen stops
// looking.
std::string nombre(const char* libro, const char* columna, int filaLibros)
{
    // Room for three digits and the terminator; snprintf would cut a longer row number instead of
    // writing past the end.
    char f[4];
    std::snprintf(f, sizeof f, "%02d", filaLibros);
    return std::string(libro) + "_" + columna + "_" + f;
}

// One row of a book.
Casillas filaLibros(const char* libro, int n, const char* serie, const char* inicio = "1", const char* fin = "10")
{
    // With the default numbers 1 and 10 a row is complete as soon as it has a series, so a case
    // spells out numbers only when they are what it tests.
    return {fac(nombre(libro, "SERIE", n), serie), fac(nombre(libro, "INICIO", n), inicio),
            fac(nombre(libro, "FIN", n), fin)};
}

// Keeps the parts in the order given and copies them, so the result does not depend on the
// temporary lists in the braces.
Casillas conLibros(std::initializer_list<Casillas> partes)
{
    Casillas r;
    for (const auto& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

class ValidarLibros : public Pantalla {
protected:
    ValidarLibros() : Pantalla(baseLibros391) {}

    void libfac(const std::string& modelo, const std::vector<CasoValidacion>& casos)
    {
        probar(modelo, casos, [&](const CollectionPtr& d) { return Validar_F_LIBFAC(d, lista); });
    }
};

TEST_F(ValidarLibros, RowsOfABook)
{
    // The mark goes into every case of this table, so that one book can be filled alone without
    // amounts or the other book bringing findings of their own.
    const Casillas sinLibros{fac("MARCA_NO_EXISTEN", "S")};
    // In the second case the received row has numbers but no series, yet only the 61 of the issued
    // book is expected: a gap there ends the check before the received book. A faulty row gives
    // one finding, the first that applies: with both numbers at 1,000,000,000 only INICIO is
    // named, and a last number of 0 after a first of 5 is 30, not 32.
    libfac("390", {
        {"a gap before a row", conLibros({sinLibros, filaLibros("EMI", 2, "A")}), false, {"61 FACTURAS.$GENERAL"}},
        {"a gap in the issued book leaves the received book alone",
         conLibros({sinLibros, filaLibros("EMI", 2, "A"), filaLibros("REC", 1, "")}), false, {"61 FACTURAS.$GENERAL"}},
        {"a first number and nothing else", conLibros({sinLibros, {fac("EMI_INICIO_01", "3")}}), false,
         {"28 FACTURAS.EMI_SERIE_01"}},
        {"a series of 8", conLibros({sinLibros, filaLibros("EMI", 1, "ABCDEFGH")}), true, {}},
        {"a series of 9", conLibros({sinLibros, filaLibros("EMI", 1, "ABCDEFGHI")}), false, {"29 FACTURAS.EMI_SERIE_01"}},
        {"numbers up to 999,999,999", conLibros({sinLibros, filaLibros("REC", 1, "R", "999999999", "999999999")}), true, {}},
        {"a first number of 1,000,000,000", conLibros({sinLibros, filaLibros("REC", 1, "R", "1000000000", "1000000000")}),
         false, {"31 FACTURAS.REC_INICIO_01"}},
        {"a last number of 1,000,000,000", conLibros({sinLibros, filaLibros("REC", 1, "R", "1", "1000000000")}), false,
         {"31 FACTURAS.REC_FIN_01"}},
        {"no last number", conLibros({sinLibros, filaLibros("REC", 1, "R", "5", "0")}), false, {"30 FACTURAS.REC_FIN_01"}},
        {"first above last", conLibros({sinLibros, filaLibros("REC", 1, "R", "5", "4")}), false, {"32 FACTURAS.REC_INICIO_01"}},
        {"first equal to last", conLibros({sinLibros, filaLibros("REC", 1, "R", "5", "5")}), true, {}},
        {"rows 01 to 04 and the rest empty",
         conLibros({sinLibros, filaLibros("EMI", 1, "A"), filaLibros("EMI", 2, "B"), filaLibros("EMI", 3, "C"), filaLibros("EMI", 4, "D")}), true,
         {}},
    });
}

TEST_F(ValidarLibros, RepeatedSeries)
{
    const Casillas sinLibros{fac("MARCA_NO_EXISTEN", "S")};
    // The repeated A1 is reported on the later row, 05, and hides both the gap at rows 03 and 04
    // and the one in the received book. A repeated received series is 78 and the rows are still
    // checked, so the empty row 02 adds its 61. Series are compared with their case.
    libfac("390", {
        {"a repeated issued series stops the books",
         conLibros({sinLibros, filaLibros("EMI", 1, "X"), filaLibros("EMI", 2, "A1"), filaLibros("EMI", 5, "A1"), filaLibros("REC", 3, "Z")}),
         false, {"27 FACTURAS.EMI_SERIE_05"}},
        {"A1 and a1 are different series", conLibros({sinLibros, filaLibros("EMI", 1, "A1"), filaLibros("EMI", 2, "a1")}), true, {}},
        {"a repeated received series does not stop the rows",
         conLibros({sinLibros, filaLibros("REC", 1, "R"), filaLibros("REC", 3, "R")}), false,
         {"78 FACTURAS.REC_SERIE_03", "61 FACTURAS.$GENERAL"}},
    });
}

TEST_F(ValidarLibros, AReturnWithoutBooks)
{
    // The mark of no books is enough even with an accrued quota of 100. SIN_ACT is accepted in
    // lower case here, and EX_EM and EX_REC alone count as an empty return, so 56 still comes.
    libfac("390", {
        {"no books, no mark", {}, false, {"56 DEC_390.$GENERAL"}},
        {"stated as none", {fac("MARCA_NO_EXISTEN", "S"), d390("TOT_CT", "100")}, true, {}},
        {"without activity", {d390("SIN_ACT", "x")}, true, {}},
        {"the marks the calculation sets are no book data", {fac("EX_EM", "X"), fac("EX_REC", "X")}, false,
         {"56 DEC_390.$GENERAL"}},
    });
    libfac("391", {{"no books, no mark", {}, false, {"56 DEC_391.$GENERAL"}}});
}

TEST_F(ValidarLibros, TheBooksAgainstTheAmountsOf390)
{
    // The two missing books weigh differently: an accrued quota without an issued book fails with
    // 53, deductible VAT without a received one only warns with 55. Each kind of base needs a
    // series of its own, so three kinds in two series give 90 and two kinds in one series give 88,
    // 89 or 86, depending on the pair. A modification of -5 counts as a kind, but a general base
    // of -100 does not, which leaves reverse charge alone in its series.
    libfac("390", {
        {"an accrued quota without an issued book", conLibros({filaLibros("REC", 1, "R"), {d390("TOT_CT", "16")}}), false,
         {"53 FACTURAS.$GENERAL"}},
        {"three kinds of bases and two issued series",
         conLibros({filaLibros("EMI", 1, "A"), filaLibros("EMI", 2, "B"), filaLibros("REC", 1, "R"),
              {d390("RG_BI16", "100"), d390("ISP_BI", "5"), d390("MBC_BI", "-5")}}),
         true, {"90 FACTURAS.$AVISO"}},
        {"negative general bases are none",
         conLibros({filaLibros("EMI", 1, "A"), filaLibros("REC", 1, "R"), {d390("RG_BI16", "-100"), d390("ISP_BI", "5")}}), true, {}},
        {"general bases and reverse charge in one series",
         conLibros({filaLibros("EMI", 1, "A"), filaLibros("REC", 1, "R"), {d390("RG_BI4", "100"), d390("ISP_BI", "5")}}), true,
         {"88 FACTURAS.$AVISO"}},
        {"general bases and modifications in one series",
         conLibros({filaLibros("EMI", 1, "A"), filaLibros("REC", 1, "R"), {d390("RG_BI4", "100"), d390("MBC_BI", "5")}}), true,
         {"89 FACTURAS.$AVISO"}},
        {"both special bases in one series",
         conLibros({filaLibros("EMI", 1, "A"), filaLibros("REC", 1, "R"), {d390("ISP_BI", "5"), d390("MBC_BI", "5")}}), true,
         {"86 FACTURAS.$AVISO"}},
        {"deductible VAT without a received book", conLibros({filaLibros("EMI", 1, "A"), {d390("ID_TOT", "10")}}), true,
         {"55 FACTURAS.$AVISO"}},
    });
}

TEST_F(ValidarLibros, TheBooksAgainstTheAmountsOf391)
{
    // One box stands for each side, the accrued quota and the deductions, so that the cases below
    // can add them separately.
    const Casilla cuota{"DEC_391", "CUOTA_IVA_DEVENGADO", "10"};
    const Casilla deduccion{"DEC_391", "ADQ_IMP_ACT_FIJOS", "10"};
    // Every mismatch in this table is a warning and the result stays true. The first case has
    // neither amount and gets 59; the third has the quota, which settles 59, and gets 60 because
    // its deduction lacks a received book.
    libfac("391", {
        {"issued books without quota or deduction", filaLibros("EMI", 1, "A"), true, {"59 FACTURAS.$AVISO"}},
        {"issued books with a quota", conLibros({filaLibros("EMI", 1, "A"), {cuota}}), true, {}},
        {"deductions without a received book", conLibros({filaLibros("EMI", 1, "A"), {cuota, deduccion}}), true,
         {"60 FACTURAS.$AVISO"}},
        {"deductions with one", conLibros({filaLibros("EMI", 1, "A"), filaLibros("REC", 1, "R"), {cuota, deduccion}}), true, {}},
    });
}

} // namespace
