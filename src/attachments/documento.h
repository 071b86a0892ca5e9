// The three attached documents: the answer to a requirement
// (clsRequerimiento, "REQ", object CONTESTACION), the rectification letter
// (clsRectificacion, "REC", RECTIFICACION) and the appeal for reversal
// (clsRecurso, "REP", RECURSO). One class, clsDocumento, carries what they
// share; each kind differs only by its row of TipoDocumento (names of its
// object, table, connections, screens, messages and titles).
//
// A document's life: the caller hands over the taxpayer it knows
// (Asignar...), then the show operation starts the library, numbers a new
// document (highest SECUENCIA + 1, any taxpayer), shows the document's main
// window modally and releases the library. While the window is open its
// section windows load, check and store their part of the document through
// the same instance: booNuevo (an empty object), booBAS_MEM (the stored
// document of lngSecuencia), booMEM_BAS (one connection's part), booValidar
// (the checks of one window, or of the whole document when p_strForm is "").
//
// booPrimeraVez stays True until a stored document is chosen from the list
// or a person save succeeds; the persons window then reads the persons from
// the database instead of the collections handed in.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace adjuntos {

class clsGestorPeriodos;

struct TipoDocumento {
    const char* strCodigo;          // "REQ", "REC", "REP"
    const char* strObjeto;          // CONTESTACION, RECTIFICACION, RECURSO
    const char* strPrefijo;         // CONT_, RECT_, RECU_
    const char* strPrefijoPersona;  // taxpayer (appellant) property prefix
    const char* strPrefijoRepresentante;
    const char* strTabla;           // table holding one row per document
    std::vector<const char*> colConexiones;  // in loading order; the last two are the persons'
    const char* strFormPersonas;    // the persons window's screen
    std::int32_t lngMensajeTitulo;  // "CLS" code that titles the check messages
    bool booRecurso;                // bank, act and guarantee checks; marks in print
    const char* strPropAlegacion;
    const char* strPropDocumentacion;
    // Titles of the boxes of trapped failures.
    const char* strTituloMostrar;
    const char* strTituloNuevo;
    const char* strTituloBAS_MEM;
    const char* strTituloMEM_BAS;
    const char* strTituloValidar;
    const char* strTituloTratar;
};

extern const TipoDocumento kRequerimiento;
extern const TipoDocumento kRectificacion;
extern const TipoDocumento kRecurso;

class clsDocumento {
public:
    explicit clsDocumento(const TipoDocumento& p_tipo);
    virtual ~clsDocumento();
    clsDocumento(const clsDocumento&) = delete;
    clsDocumento& operator=(const clsDocumento&) = delete;

    const TipoDocumento& tipo() const { return m_tipo; }

    bool booPrimeraVez = true;
    std::int32_t lngSecuencia = 0;
    bool booVariosModelos = false;
    std::string strBDProgramaAyuda;
    std::shared_ptr<clsGestorPeriodos> objPeriodo;

    // Each hands its key and value to AsignarCampo: the taxpayer's
    // collection, or the representative's with p_booRepre. A key given twice
    // keeps its first value (the collection refuses the second; its message
    // is shown) and the flag is set all the same.
    void AsignarNIF(const std::string& p_str, bool p_booRepre = false);
    void AsignarNombre(const std::string& p_str, bool p_booRepre = false);
    void AsignarDomicilio(const std::string& p_str, bool p_booRepre = false);
    void AsignarNumero(const std::string& p_str, bool p_booRepre = false);
    void AsignarPiso(const std::string& p_str, bool p_booRepre = false);
    void AsignarEscalera(const std::string& p_str, bool p_booRepre = false);
    void AsignarPuerta(const std::string& p_str, bool p_booRepre = false);
    void AsignarCPO(const std::string& p_str, bool p_booRepre = false);
    void AsignarMunicipio(const std::string& p_str, bool p_booRepre = false);
    void AsignarProvincia(const std::string& p_str, bool p_booRepre = false);
    void AsignarTelefono(const std::string& p_str, bool p_booRepre = false);
    void AsignarEmail(const std::string& p_str, bool p_booRepre = false);

    const kovel::CollectionPtr& colContribuyente() const { return m_colContribuyente; }
    const kovel::CollectionPtr& colRepresentante() const { return m_colRepresentante; }

    bool booNuevo(const kovel::CollectionPtr& p_colDatos);
    bool booBAS_MEM(const kovel::CollectionPtr& p_colDatos);
    bool booMEM_BAS(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                    const std::string& p_strConexion, bool p_booAlta, bool p_booPersona);
    bool booValidar(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma, std::string& p_strCampo,
                    const std::string& p_strForm);

    // Prepares a loaded document for printing: period, office and concept
    // descriptions in p_strIdioma; in the appeal the S/N marks become "X"
    // or "", and the office stays as stored for models 200 and 220 unless
    // the first act is marked.
    void Tratar(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma);

    // The model given to the last show operation (kept by the appeal).
    const std::string& strModelo() const { return m_strModelo; }

    // Highest stored SECUENCIA + 1 into lngSecuencia; 0 when the query fails.
    void CalcularSecuencia();

protected:
    // The show operation: start-up, numbering, the main window, release.
    void Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas);

private:
    void AsignarCampo(const char* p_strTitulo, const char* p_strClave, const std::string& p_str, bool p_booRepre);
    void BooleanToCheck(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_objRecurso);

    const TipoDocumento& m_tipo;
    kovel::CollectionPtr m_colContribuyente;
    kovel::CollectionPtr m_colRepresentante;
    bool m_booContribuyenteAsignado = false;
    bool m_booRepresentanteAsignado = false;
    std::string m_strModelo;
};

class clsRequerimiento : public clsDocumento {
public:
    clsRequerimiento();
    void MostrarRequerimiento(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas);
};

class clsRectificacion : public clsDocumento {
public:
    clsRectificacion();
    void MostrarRectificacion(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas);
};

class clsRecurso : public clsDocumento {
public:
    clsRecurso();
    void MostrarRecurso(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas);
};

} // namespace adjuntos
