// The host's service object that the document container manager is handed
// (its objInterfaz), and the one implementation the system ships: the "ZIP"
// service over the external-services library's zip archives, for hosts that
// have no service of their own, and for tests.
//
// Operations of service "ZIP" (parameters by key, texts):
//   "COMPRIMIR"            FICHERO into the archive FIC_ZIP, as its one entry.
//                          The archive is written beside its place and
//                          renamed onto it only when whole.
//   "DESCOMPRIMIR"         the archive FIC_ZIP's one member into the file
//                          FICHERO (an archive of more or fewer members is
//                          refused), which is likewise replaced only when
//                          whole.
//   "DESCOMPRIMIR_CARPETA" every member of FIC_ZIP into the folder CARPETA,
//                          made when missing.
// An unknown service or operation, a missing parameter or a failed step
// gives False and an error line in the trace collection (while the print
// engine's trace switch is on).
#pragma once

#include "platform/collection.h"

#include <string>

class InterfazServiciosZEV {
public:
    virtual ~InterfazServiciosZEV() = default;
    virtual bool booEjecutarServicio(const std::string& p_strServicio, const std::string& p_strOperacion,
                                     kovel::CollectionPtr& p_colParametros, kovel::CollectionPtr& p_colErrores) = 0;
};

class clsServicioZip : public InterfazServiciosZEV {
public:
    bool booEjecutarServicio(const std::string& p_strServicio, const std::string& p_strOperacion,
                             kovel::CollectionPtr& p_colParametros, kovel::CollectionPtr& p_colErrores) override;

private:
    bool booComprimir(const std::string& p_strFichero, const std::string& p_strZip, kovel::CollectionPtr& p_colErrores);
    bool booDescomprimir(const std::string& p_strZip, const std::string& p_strFichero, kovel::CollectionPtr& p_colErrores);
    bool booDescomprimirCarpeta(const std::string& p_strZip, const std::string& p_strCarpeta,
                                kovel::CollectionPtr& p_colErrores);
};
