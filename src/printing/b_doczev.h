// B_DOCZEV: the layout of the local pre-print library and the unpacking of
// a fetched library file.
//
//   library \ code \ version \ FILE          the background of a page
//   library \ code \ CODE_VERSION.ZEL        the library file of a version:
//                                            an archive of the host's "ZIP"
//                                            service, its members the
//                                            version's backgrounds in base64
//                                            (the library's own alphabet)
// On the server a background lies in code \ version, the library file in
// code.
//
// The names that build these paths come from containers, that is from
// outside: booNombresBiblioteca refuses any that is not one plain name or
// whose path would leave the library, before anything is fetched or written.
#pragma once

#include "platform/collection.h"

#include <string>
#include <vector>

class clsGesDocZEV;

namespace B_DOCZEV {

// The path rules; each gives "" when it fails.
std::string strNombreFicheroBiblioteca(const std::string& p_strCodigo, const std::string& p_strVersion);
std::string strRutaCarpetaAplicacion(const std::string& p_strBiblioteca, const std::string& p_strCodigo);
std::string strSubCarpetaFTP(const std::string& p_strCodigo);
std::string strRutaCarpetaVersion(const std::string& p_strBiblioteca, const std::string& p_strCodigo,
                                  const std::string& p_strVersion);
std::string strRutaFicheroBiblioteca(const std::string& p_strBiblioteca, const std::string& p_strCodigo,
                                     const std::string& p_strVersion);

// With the unpack flag, the library file of code and version is unpacked
// into its version folder through the manager (booDescomprimirCarpeta);
// without it nothing is done and the result is True.
bool booGestionarComprimidoBiblioteca(bool p_booDescomprimir, const std::string& p_strBiblioteca,
                                      const std::string& p_strCodigo, const std::string& p_strVersion,
                                      kovel::CollectionPtr& p_colErrores, clsGesDocZEV& p_objGesDoc);

// True when each name (trimmed) is one plain name (not empty, "." or "..",
// without "/", "\" or a control character) and the library \ names path
// stays inside the library on disk. Otherwise an error line under the
// procedure's name and False.
bool booNombresBiblioteca(const std::string& p_strBiblioteca, const std::vector<std::string>& p_colNombres,
                          const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colErrores);

} // namespace B_DOCZEV
