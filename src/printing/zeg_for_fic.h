// ZEG_FOR_FIC: fixed-width text records described by a layout. A layout
// (FTO_NOM, FTO_REGS) holds records (REG_NOM, REG_CPOS, REG_CPOS_TIPO) in
// the order added; a record holds its fields (CPO_NOM, CPO_TIP, CPO_LON,
// CPO_VAL, CPO_DEFINE_TIPO, then POS_INI and POS_FIN once computed) in line
// order, its type-defining fields once more in REG_CPOS_TIPO. Fields lie one
// after another from position 1; a width of 0 is the variable-length last
// field, running to the end of the line. Positions and widths count
// characters, so that n characters are n bytes once written in Windows-1252.
//
// With a layout a record line is built from values, a line identified as
// one of the records (the first whose type-defining fields all match
// exactly) and split into its values; a byte range of a file is copied into
// another in blocks of 5000 bytes.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace ZEG_FOR_FIC {

kovel::CollectionPtr colNuevoFormato(const std::string& p_strNombre);
kovel::CollectionPtr colNuevoRegistro(const std::string& p_strNombre);
kovel::CollectionPtr colNuevoCampo(const std::string& p_strNombre, const std::string& p_strTipo,
                                   std::int32_t p_lngLongitud, const std::string& p_strValor, bool p_booDefineTipo,
                                   const kovel::CollectionPtr& p_colRegistro);
kovel::CollectionPtr colRegistrosFormato(const kovel::CollectionPtr& p_colFormato);
kovel::CollectionPtr colCamposRegistro(const kovel::CollectionPtr& p_colRegistro);
kovel::CollectionPtr colCamposTipoRegistro(const kovel::CollectionPtr& p_colRegistro);
kovel::CollectionPtr colRecuperarRegistro(const kovel::CollectionPtr& p_colFormato, const std::string& p_strNombre);
bool booAgregarRegistro(const kovel::CollectionPtr& p_colFormato, const kovel::CollectionPtr& p_colRegistro);
bool booAgregarCampo(const kovel::CollectionPtr& p_colRegistro, const kovel::CollectionPtr& p_colCampo);
void ObtenerValoresCalculados(const kovel::CollectionPtr& p_colFormato);
std::string strGenerarRegistro(const kovel::CollectionPtr& p_colRegistro, const kovel::CollectionPtr& p_colValores);
std::string strValorCampo(const kovel::CollectionPtr& p_colCampo, const std::string& p_strValor);
bool booIdentificarRegistro(const kovel::CollectionPtr& p_colFormato, const std::string& p_strLinea,
                            std::string& p_strRegistro);
kovel::CollectionPtr colValoresRegistro(const std::string& p_strLinea, const kovel::CollectionPtr& p_colRegistro);
std::string strExtraerCampoRegistro(const std::string& p_strLinea, const kovel::CollectionPtr& p_colCampo);
// Copies p_lngLongitud bytes from the 1-based p_lngInicio of the source into
// the destination (a new "ZEV" temporary when empty), private to the user.
// A range that passes the end of the source fails (box, False): the copy is
// never short or padded, and nothing is left at the destination.
bool booExtraerCadenadeFichero(const std::string& p_strOrigen, std::int64_t p_lngInicio, std::int64_t p_lngLongitud,
                               std::string& p_strDestino);

} // namespace ZEG_FOR_FIC
