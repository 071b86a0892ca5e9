// FuncionesIVA: the only way the engine and the screen validations read
// single values of a return. Each accessor takes the instance that the data
// collection holds under an object name and asks the engine's object manager
// for one property into a variable of its own type, started empty; what the
// variable holds afterwards is the result. A property of another memory type,
// or missing from the instance, is reported by the object manager itself and
// reads as empty; an object missing from the collection (or no object
// manager yet) is shown in a box titled after the accessor and reads as
// empty too. Writing is not done here: calculations write through the object
// manager's AsignarValor.
//
// The message procedures pick a text of the message table through the
// engine's message manager and ignore every failure (the out text keeps what
// it held).
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>

namespace FuncionesIVA {

std::string strValor(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                     const std::string& p_strPropiedad);
kovel::Currency curValor(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                         const std::string& p_strPropiedad);
// The 32-bit value written as decimal text; "0" when it cannot be read.
std::string lngValor(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                     const std::string& p_strPropiedad);
// EJERCICIO of the common declaration object; 0 when it cannot be read.
std::int32_t lngEjercicio(const kovel::CollectionPtr& p_colDatos);
// PERIODO of the common declaration object as a whole number ("01" gives
// 1); a period that is not one (a month letter, an empty text) shows a box
// titled "strPeriodo" and gives 0.
std::int32_t strPeriodo(const kovel::CollectionPtr& p_colDatos);

// True when every character is a digit 0-9; the empty text gives True.
bool booSoloNumeros(const std::string& p_strTexto);

void ObtenerMensajeCas(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo);
void ObtenerMensajeEus(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo);
// Exactly "C" gives the Spanish text; any other code (lower-case "c", an
// empty one) the Basque text.
void ObtenerMensaje(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                    const std::string& p_strIdioma);

} // namespace FuncionesIVA
