// B_Degub: the trace switch set from the command line ("DEBUG" anywhere in
// it) and the trace procedures that the record classes call with the SQL
// they are about to run. The traces end in a sink that writes nothing, with
// the switch on or off: SQL texts hold taxpayer data, which must not end up
// in a file or on a terminal. The switch is kept, and read by nothing.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <memory>
#include <string>

class clsgestorObjetos;

namespace B_Degub {

void ActivarDepuracion(bool p_booActivar);
bool booDepuracion();

// Kind 1: a text (an SQL statement) under a category and a title.
kovel::Value DepurarTexto(const std::string& p_strCategoria, const std::string& p_strTitulo,
                          const kovel::Value& p_varTexto, const std::string& p_strIdioma);
// Kind 2: the printable property list of an object instance, made by the
// object manager.
kovel::Value DepurarObjeto(const std::string& p_strTitulo, const std::string& p_strObjeto,
                           const kovel::CollectionPtr& p_colValores, const std::string& p_strIdioma,
                           const std::shared_ptr<clsgestorObjetos>& p_objGestorObjetos);
// The sink: does nothing.
void DepurarSalida(const std::string& p_strNombre, const std::string& p_strTitulo, const kovel::Value& p_varContenido,
                   const std::string& p_strIdioma, int p_intTipo);

} // namespace B_Degub
