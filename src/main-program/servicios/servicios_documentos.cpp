// Registration of the attached-documents library: one adapter per kind of
// document between the main program's interface and the library's class.
#include "main-program/servicios/servicios_documentos.h"

#include "attachments/documento.h"
#include "main-program/commands/abrir_documentos.h"
#include "main-program/commands/documentos_anexos.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"

#include <memory>

namespace servicios_documentos {

namespace {

// The interface's members, forwarded to the library's document.
template <class Interfaz, class Documento>
class Adaptador : public Interfaz {
public:
    void AsignarNIF(bool p_booRepresentante, const std::string& p_strNif) override
    {
        // The argument order changes here: the interface puts the representative flag first, the
        // library puts it last.
        m_doc.AsignarNIF(p_strNif, p_booRepresentante);
    }
    void AsignarNombre(bool p_booRepresentante, const std::string& p_strNombre) override
    {
        m_doc.AsignarNombre(p_strNombre, p_booRepresentante);
    }
    void booVariosModelos(bool p_boo) override { m_doc.booVariosModelos = p_boo; }
    void strBDProgramaAyuda(const std::string& p_str) override { m_doc.strBDProgramaAyuda = p_str; }

protected:
    // Protected rather than private because each derived adapter calls its own show method on it.
    // The data assigned through this base and the later show call therefore work on one and the
    // same document.
    Documento m_doc;
};

// The show method has a different name for each kind of document, in the interface and in the
// library alike, so the shared template cannot forward it and each derived class adds just that
// one.
class Requerimiento : public Adaptador<componentes::Requerimiento, adjuntos::clsRequerimiento> {
public:
    void MostrarRequerimiento(const std::string& p_strIdioma, const std::string& p_strModelo,
                              bool p_booPruebas) override
    {
        m_doc.MostrarRequerimiento(p_strIdioma, p_strModelo, p_booPruebas);
    }
};

class Rectificacion : public Adaptador<componentes::Rectificacion, adjuntos::clsRectificacion> {
public:
    void MostrarRectificacion(const std::string& p_strIdioma, const std::string& p_strModelo,
                              bool p_booPruebas) override
    {
        m_doc.MostrarRectificacion(p_strIdioma, p_strModelo, p_booPruebas);
    }
};

class Recurso : public Adaptador<componentes::Recurso, adjuntos::clsRecurso> {
public:
    void MostrarRecurso(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas) override
    {
        m_doc.MostrarRecurso(p_strIdioma, p_strModelo, p_booPruebas);
    }
};

} // namespace

void Registrar()
{
    // Each factory is registered under its own interface and returns a new adapter per call, so a
    // NIF or name assigned to one document does not linger in the next.
    componentes::RegistrarRequerimiento([] { return std::make_unique<Requerimiento>(); });
    componentes::RegistrarRectificacion([] { return std::make_unique<Rectificacion>(); });
    componentes::RegistrarRecurso([] { return std::make_unique<Recurso>(); });
    F_DECLARANTE_LISTA::RegistrarDocumentosAnexos(
        [](int p_intIndice, const std::string& p_strIdioma, const std::string& p_strNif,
           const std::string& p_strNombre) {
            // The index chooses the command: 2, for example, opens the answer to a requerimiento
            // with the NIF and name received. An index outside 1 to 3 does nothing.
            switch (p_intIndice) {
            case 1: KOVEL_MAIN::MostrarEscritoRectificacion(p_strIdioma, p_strNif, p_strNombre); break;
            case 2: KOVEL_MAIN::MostrarContestacionRequerimiento(p_strIdioma, p_strNif, p_strNombre); break;
            case 3: KOVEL_MAIN::MostrarRecursoReposicion(p_strIdioma, p_strNif, p_strNombre); break;
            default: break;
            }
        },
        [](int p_intIndice) {
            // Must keep the same numbering as the switch above, or an entry would be judged by
            // another document's registration: 2 asks about Requerimiento here and opens it there.
            // The registry is consulted when the callback runs, not while registering. An unknown
            // index such as 0 or 4 answers false.
            switch (p_intIndice) {
            case 1: return componentes::booRegistrado<componentes::Rectificacion>();
            case 2: return componentes::booRegistrado<componentes::Requerimiento>();
            case 3: return componentes::booRegistrado<componentes::Recurso>();
            default: return false;
            }
        });
}

} // namespace servicios_documentos
