// Validations of the taxpayer record (screen F_DECLARANTE) and of the period
// data of a return (screen F_PERIODO, also the head of every whole-return
// chain), with the small checks only they use.
//
// Validar_F_DECLARANTE reports on DECLARANTE, in this order: the first empty
// mandatory property (1); an invalid tax number (2), which stops the name
// and kind rules; a natural person's name of too few words (10: three for an
// ordinary number, two for the other kinds); under the simplified regime a
// legal entity other than kinds E, G and J (47); contact name and telephone
// given together (135), the name of two words (132), the telephone of nine
// digits (133); the monthly-refund register without bank entity (74); a bank
// account whose check digits do not match (5, on its first malformed part,
// else on DIGCON); the section (6) and the heading within it (7; section
// "0" has no heading check); under the simplified regime the served
// territory (49) and a simplified main activity (64); the group rules
// 127-131, 134, and 146 for any group number. Every rule that reports fails
// the screen.
//
// Validar_F_PERIODO reports the first empty mandatory property of
// DECLARACION (1), which hides every other error; under the simplified
// regime the territory (49) and the main activity (64); the warnings 8, 9
// and 172, which never fail the screen; and a period that does not fit the
// model: the annual summaries need the year period "0", the periodic
// returns must not have it (16, 17/170, 168, 169, 171).
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

bool Validar_F_DECLARANTE(const kovel::CollectionPtr& p_colDatos,
                          const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// The model compared is the one given, not DECLARACION.MODELO.
bool Validar_F_PERIODO(const kovel::CollectionPtr& p_colDatos,
                       const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strModelo);

// Whether the name (trimmed; runs of spaces are one separator) has at least
// the minimum number of words; otherwise the code is reported on the object
// (DECLARANTE when empty) and field. A trapped failure counts as too few.
bool booValidarNombre(const std::string& p_strNombre, std::int32_t p_intMinimo,
                      const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strObjeto,
                      const std::string& p_strCampo, std::int32_t p_lngCodigo);
// Exactly nine characters, each a digit 0-9; not trimmed.
bool booSoloDigitos(const std::string& p_strTexto);
// Every character a digit, a capital A-Z, "Ñ", "/" or "-" (characters of
// the UTF-8 text: "Ñ" is one, no other accented letter is allowed). The
// empty text passes.
bool booCaracteresValidos(const std::string& p_strTexto);
// Whether the number is a valid tax number; otherwise 130 is reported on
// DECLARANTE with the given field.
bool booNifDominanteCorrecto(const std::string& p_strNIF, const std::string& p_strCampo,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The province, trimmed and in capitals, is the served territory's name in
// Basque ("NORVELA") or Spanish ("NORVELIA").
bool booProvinciaNorvela(const std::string& p_strProvincia);

} // namespace ValidacionesIVA
