// The properties of the declaration's object "CABECERA" that the common-
// format header reads, in the order it reads them. Header-only: shared by
// the print engine tests, the benchmarks and the fuzz targets.
#pragma once

namespace impresion_prueba {

inline constexpr const char* kPropiedadesCabeceraFtoComun[] = {
    "EJERCICIO",      "NIF_ENT",       "NOMBRE_ENT",   "NIF_CON",        "NOMBRE_CON",     "TELEFONO_CON",
    "EMAIL",          "FECHA_INI",     "FECHA_FIN",    "IDIOMA",         "DEC_COMP",       "RES_POS",
    "RES_DEV",        "RES_NEG",       "RENUNCIA_DEV", "IMPORTE_RES_POS", "IMPORTE_RES_DEV", "BANCO",
    "SUCURSAL",       "DIG_CONT",      "NUM_CTA",      "NOMBRE_REP_1",   "NIF_REP_1",      "FECHA_REP_1",
    "NOTARIA_REP_1",  "NOMBRE_REP_2",  "NIF_REP_2",    "FECHA_REP_2",    "NOTARIA_REP_2",  "NOMBRE_REP_3",
    "NIF_REP_3",      "FECHA_REP_3",   "NOTARIA_REP_3"};

} // namespace impresion_prueba
