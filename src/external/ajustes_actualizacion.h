// The installation's update settings, section [ACTUALIZACIONES] of the
// shared ZEV.INI (else of the installed default data/ZEV.INI). None has a
// built-in value that names a server or a mark:
//   Marca              the descriptor mark (CHECK) the publisher writes
//   PrefijoProduccion  test mode: the update server's prefix to replace
//   ServidorPruebas    test mode: the test server when ZEVFTP.INI names none
//   SegundosConexion   connect time-out of a download (15)
//   SegundosSinDatos   a download slower than 1 byte a second for this long
//                      is abandoned (30)
#pragma once

#include <string>

namespace kovel::externo {
std::string strAjusteActualizacion(const char* clave);
long lngSegundosActualizacion(const char* clave, long defecto);
} // namespace kovel::externo
