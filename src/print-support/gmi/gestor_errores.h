// The print module's error manager: counts serious errors, warnings and
// notices against their limits, keeps the entries in the caller's list and
// writes them to the error file, one fixed-length "ERROR" record per part
// of the description, that the main program reads back with the same format.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "print-support/gmi/manejador_fichero.h"
#include "records/procesador_ficheros.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gmi {

class ClsGestorErrores {
public:
    ClsGestorErrores();

    // Limits: 0 or below means no limit. Entries past a limit are dropped.
    std::int32_t lngNumMaximoAvisos = 2500;
    std::int32_t lngNumMaximoErrores = 1000;
    std::int32_t lngNumMaximoMensajes = 0;
    std::string strCodigoErroresEjecucion;
    std::string strFicheroErrores;

    // Sets the serious-error count to 0 (only that one) and loads the
    // record formats of the table.
    bool booInicializar(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTablaFtoFicErrores);

    // List mode: each call appends to the error file (created 0600 when missing).
    bool booGrabarListaErrores(const kovel::CollectionPtr& p_Errores);
    bool booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef);
    bool booGrabarError(const kovel::CollectionPtr& p_Errores);
    // Flushes the error file to disk: a run's closing entry, once written,
    // must outlive a crash, since it decides whether the returns are stamped.
    bool booAsegurarFichero();
    bool booActualizarColeccionErrores(std::int32_t p_lngNumeroDeclaracion, const std::string& p_strCodigo,
                                       const std::string& p_strTipo, const std::string& p_strDescripcion,
                                       const std::string& p_strReferencia, const kovel::CollectionPtr& p_colErrores);

    // Open-file mode.
    bool booActualizarFicheroErrores(std::int32_t p_lngNumeroDeclaracion, const std::string& p_strCodigo,
                                     const std::string& p_strTipo, const std::string& p_strDescripcion,
                                     const std::string& p_strReferencia);
    bool booAbrirFicErrores();
    bool booCerrarFicErrores();

    std::int32_t lngErroresGraves() const { return m_lngErroresGraves; }
    std::int32_t lngAvisos() const { return m_lngAvisos; }
    std::int32_t lngMensajes() const { return m_lngMensajes; }
    bool booDemasiadosAvisos() const { return lngNumMaximoAvisos > 0 && m_lngAvisos > lngNumMaximoAvisos; }
    bool booDemasiadosErroresGraves() const { return lngNumMaximoErrores > 0 && m_lngErroresGraves > lngNumMaximoErrores; }
    bool booDemasiadosMensajes() const { return lngNumMaximoMensajes > 0 && m_lngMensajes > lngNumMaximoMensajes; }

    // The parts of a description for records whose description field is
    // the field DESCRIPCION_ERROR of type "ERROR". False when that length is
    // not known (no "ERROR" format loaded).
    bool DescomponerDescripcion(const std::string& p_strDescripcion, std::vector<std::string>& p_colTrozos) const;
    // The same splitting for a given length (> 0).
    static std::vector<std::string> trozosDescripcion(const std::string& p_strDescripcion, long p_lngLongitud);

    const kovel::registros::clsProcesadorFicheros& procesador() const { return m_objProcesador; }

private:
    // Counts the entry; true when it is to be recorded.
    bool booContar(const std::string& p_strTipo);
    static kovel::CollectionPtr nuevaEntrada(std::int32_t p_lngCorrelativo, const std::string& p_strCodigo,
                                             const std::string& p_strTipo, const std::string& p_strDescripcion,
                                             const std::string& p_strReferencia);
    // Builds every record of the entry first, so an entry is written whole or
    // not at all; then hands each record to p_escribir.
    bool booEscribirFicheroErrores(const kovel::CollectionPtr& p_Entrada,
                                   const std::function<void(const std::string&)>& p_escribir);
    bool booAnadir(const std::function<bool(std::FILE*)>& p_escribirEntradas);

    kovel::registros::clsProcesadorFicheros m_objProcesador;
    clsManejadorFichero m_objManejador;
    std::int32_t m_lngErroresGraves = 0;
    std::int32_t m_lngAvisos = 0;
    std::int32_t m_lngMensajes = 0;
};

} // namespace gmi
