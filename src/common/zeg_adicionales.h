// Further procedures of the general modules ZEG_STR, ZEG_FIC and ZEG_COL
// that the print engine, the document converter and the message-table and
// error-definition classes use beside the common set: a digits-only test,
// text alignment handed back as a value, the text between two delimiters,
// removal of surrounding double quotes, folder removal, file extensions,
// appending one file to another, and the loading of semicolon-separated work
// files into keyed collections. They live in the same namespaces as the
// common procedures of their modules, so callers name them the same way.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <cstdint>
#include <string>

namespace ZEG_STR {

// True (inside a value) when every character is a digit 0-9; an empty text
// gives True. A text longer than 32,767 characters is an overflow, shown in
// a box, and gives False.
kovel::Value booTodoDigitos(const std::string& p_strTexto);

// strJustificar of the text kind, handed back inside a value; silent.
kovel::Value varJustificarTexto(const std::string& p_strTexto, std::int16_t p_intAlineacion,
                                std::int32_t p_lngAncho);

// The text between the first opening delimiter and the first closing
// delimiter after it (searches are case-sensitive); empty when either is
// missing or nothing stands between them.
std::string strExtraerTextoDelimitado(const std::string& p_strTexto, const std::string& p_strInicio,
                                      const std::string& p_strFin);

// Removes double quotes from both ends, trimming after each one removed.
std::string strQuitarCaracterExtremos(const std::string& p_strTexto);

} // namespace ZEG_STR

namespace ZEG_FIC {

// Removes an empty folder; any failure is ignored.
void BorrarCarpeta(const std::string& p_strCarpeta);

// The extension of the file-name part of a path, in its own case; empty when
// the name has no "." or ends with one.
std::string strExtraerExtension(const std::string& p_strRuta);

// Appends the source file to the end of the destination file, which is
// created (private to the user) when missing. False after a box titled
// "booAgregarFichero" when the source cannot be read or the destination
// written.
bool booAgregarFichero(const std::string& p_strDestino, const std::string& p_strOrigen);

} // namespace ZEG_FIC

namespace ZEG_COL {

// Loads a text file of separated records (see zeg_adicionales.cpp for the
// shapes it gives). Failures add a text to p_colErrores and give nullptr.
kovel::CollectionPtr colCargarFicheroGenerico(const std::string& p_strFichero, const std::string& p_strSeparador,
                                              const std::string& p_strCampoGrupo, bool p_booCabecera,
                                              const std::string& p_strCampoClave, bool p_booCero,
                                              const std::string& p_strCampoFiltro,
                                              const std::string& p_strValorFiltro,
                                              const kovel::CollectionPtr& p_colErrores);

// Re-keys the values by the names at their positions, in the same order;
// values without a name at their position are dropped. Failures add a text
// to p_colErrores and the next position is taken.
void IndexarValores(const kovel::CollectionPtr& p_colValores, const kovel::CollectionPtr& p_colNombres,
                    const kovel::CollectionPtr& p_colErrores);

} // namespace ZEG_COL
