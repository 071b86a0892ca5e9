// Validation of the invoice books of the annual summaries 390 and 391: the
// book of issued invoices ("EMI") and of received invoices ("REC"), each up
// to twelve rows of a series with its first and last number, in the
// properties of FACTURAS named book + "_SERIE_" / "_INICIO_" / "_FIN_" + the
// row written with two digits.
//
// A valid book is filled from row 01 without a gap; every filled row has a
// series of 1 to 8 characters, numbers from 1 to 999,999,999 and a first
// number not above the last; no two rows of one book carry the same series
// (compared exactly: "A1" and "a1" differ). A repeated issued series stops
// the book (27); a repeated received series does not (78). Then, for 390 and
// 391, a return without book data needs the no-books mark or the
// no-activity mark (56, on the model object), and the books are compared
// with the return's amounts.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

bool Validar_F_LIBFAC(const kovel::CollectionPtr& p_colDatos,
                      const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// One book's rows; the walk stops at the first row error or gap (61).
bool booValidarFacturas(const std::string& p_strLibro, const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// True when it found and reported (27) a repeated issued series.
bool booSerieRepetida(const kovel::CollectionPtr& p_colDatos,
                      const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// True when the received book has no repeated series; else 78 and False.
bool booSerieUnica(const kovel::CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// A row exists when its series is not blank or either number is above 0.
bool booExisteFilaFactura(int p_intFila, const std::string& p_strLibro, const kovel::CollectionPtr& p_colDatos);
// The first broken rule of a row: 28, 29, 30, 31 or 32.
bool booValidarFilaFactura(int p_intFila, const std::string& p_strLibro, const kovel::CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Whether any property of FACTURAS but EX_EM and EX_REC holds a value.
bool booExistenLibrosFacturas(const kovel::CollectionPtr& p_colDatos);
// The books against the amounts of DEC_390: False only when an accrued
// quota has no issued book (53); the warnings 86, 88, 89, 90 and 55.
bool booFacturasCorrectas390(const kovel::CollectionPtr& p_colDatos,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The books against the amounts of DEC_391: the warnings 59 and 60 only.
bool booFacturasCorrectas391(const kovel::CollectionPtr& p_colDatos,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The property, read straight from the instance, trimmed and in capitals,
// is "X" or "S". Shows no box: a value that cannot be read is no mark.
bool booCampoMarcado(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto,
                     const std::string& p_strPropiedad);

} // namespace ValidacionesIVA
