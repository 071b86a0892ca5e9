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
    ~ClsGestorErrores();
    ClsGestorErrores(const ClsGestorErrores&) = delete;
    ClsGestorErrores& operator=(const ClsGestorErrores&) = delete;

    // Limits: 0 or below means no limit. Entries past a limit are dropped.
    std::int32_t lngNumMaximoAvisos = 2500;
    std::int32_t lngNumMaximoErrores = 1000;
    std::int32_t lngNumMaximoMensajes = 0;
    std::string strCodigoErroresEjecucion;
    std::string strFicheroErrores;

    // Sets the serious-error count to 0 (only that one) and loads the
    // record formats of the table.
    bool booInicializar(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTablaFtoFicErrores);

    // A run's error file made afresh: the folder of strFicheroErrores opened,
    // checked and held (a folder that is not safe is refused), and a file an
    // earlier run left at the name deleted, so that the file holds only this
    // run's entries, and the name taken at once by the run's own new, empty
    // file (a new name only, no link followed), held open for the entries
    // to come: nobody can take the name between the start and the first
    // entry. False, and why in p_strError, when the folder is refused, the
    // old file cannot be deleted, or another account holds the name (told
    // in the language of the program's boxes).
    bool booCrearFicheroErrores(std::string& p_strError);

    // List mode: each call appends to the error file, through the held file
    // (see above); without booCrearFicheroErrores the folder is held at the
    // first call and an existing file of the user's own appended to, or the
    // file made 0600.
    bool booGrabarListaErrores(const kovel::CollectionPtr& p_Errores);
    bool booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef);
    bool booGrabarError(const kovel::CollectionPtr& p_Errores);
    // Flushes the error file to disk: a run's closing entry, once written,
    // must outlive a crash, since it decides whether the returns are stamped.
    bool booAsegurarFichero();
    // What the held error file holds so far, read through it; false (and
    // why) when no error file was made.
    bool booLeerFicheroErrores(std::string& p_strContenido, std::string& p_strError) const;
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
    // Appends the lines p_escribirEntradas gives (in one write: an entry is
    // in the file whole or not at all) to the held error file.
    bool booAnadir(const std::function<bool(std::string&)>& p_escribirEntradas);
    // The held folder of strFicheroErrores (held anew when it changed).
    bool booRetenerCarpeta(std::string& p_strError);
    // The held error file, opened or made at the first call; -1 and why.
    int intFicheroRetenido(std::string& p_strError);
    void Soltar();

    kovel::registros::clsProcesadorFicheros m_objProcesador;
    clsManejadorFichero m_objManejador;
    std::int32_t m_lngErroresGraves = 0;
    std::int32_t m_lngAvisos = 0;
    std::int32_t m_lngMensajes = 0;
    // The error file's folder and the file itself, held for m_strRetenido;
    // m_booCreado: the run's own file was made at the start.
    int m_intCarpeta = -1;
    int m_intFichero = -1;
    std::string m_strRetenido, m_strNombre;
    bool m_booCreado = false;
};

} // namespace gmi
