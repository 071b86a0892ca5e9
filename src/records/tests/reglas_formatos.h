// The rules that every row of the seven record-format tables must keep,
// whichever change adds the row: each rule reads a read database and gives
// one text per fault it finds (empty when it holds). The data test runs them
// on the generated read database, and on fixture rows that break each rule.
#pragma once

#include "platform/database.h"

#include <memory>
#include <string>
#include <vector>

namespace kovel::registros::reglas {

using Base = std::shared_ptr<db::Database>;
using Faltas = std::vector<std::string>;

// The seven definitions tables.
const std::vector<std::string>& tablasFormatos();

// Each table loads with True and without a box.
Faltas cargaLimpia(const Base& p_Dtb);
// Every field row's TIPO_DATO is one of the 15 types.
Faltas tiposConocidos(const Base& p_Dtb);
// Every field's default value encodes in its type without a message.
Faltas defectosCodificables(const Base& p_Dtb);
// A record of each format's defaults is recognised as that format, and by
// no format before it.
Faltas reconocimientoPorDefectos(const Base& p_Dtb);
// Within a format no two fields share a counter other than 0.
Faltas contadoresUnicos(const Base& p_Dtb);
// First and continuation error-file records built from the nine values are
// 121 characters, read as ERROR, check clean and give TIPO_ERROR back.
Faltas registrosError(const Base& p_Dtb);
// The error record's REFERENCIA holds the ten hyphens of a run entry and
// every reference the data file's R04 can carry.
Faltas anchoReferencia(const Base& p_Dtb);
// Every data-file format has a plain identifying TIPO_REG holding its code;
// R04 has REFERENCIA and R06 ACT_EPI.
Faltas identificacionFichero(const Base& p_Dtb);
// Every counter of R01-R06 is in every model's file map (a counter of
// DECLARACION, DECLARANTE, or of all six model objects) and every counter of
// E01 one of ENTIDAD_353.
Faltas contadoresEnMapa(const Base& p_Dtb);
// Every text and mark property that becomes a box fits the box records'
// widths (40 and 1), and F01's series takes every invoice series.
Faltas anchosCasillas(const Base& p_Dtb);

} // namespace kovel::registros::reglas
