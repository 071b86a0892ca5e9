// The main window of the answer to a requirement and of the rectification
// letter (see f_requer.h).
#include "attachments/windows/f_requer.h"

#include "ui_f_requer.h"

#include "attachments/documento.h"
#include "attachments/principal.h"
#include "attachments/windows/f_aleg_docu.h"
#include "attachments/windows/f_cab_req.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/ventana_comun.h"

#include "platform/collection.h"
#include "platform/error_trap.h"

#include <QAbstractButton>
#include <QStyle>

using kovel::Collection;
using kovel::ErrorTrap;

namespace adjuntos {

namespace {

// Gives two kinds of document one main window, with the differences in screen, property,
// connection and prefix names held in a constant description. F_REQUER and F_RECTIF differ only in
// the description they pass to the shared constructor; from then on the methods read m_desc
// instead of asking which class they are in, save for the window title and the header window,
// which follow booRectificacion. Inicializar comes before the first show, and cmd_Click then leads
// from header to persons to texts, each accepted window opening the next buttons.
const DescripcionPrincipal kPrincipalRequerimiento{
    "F_REQUER", "CONTESTACION", "CONT_CON_ALEG", "REQ_ALEGACION", "CONT_CON_DOC", "REQ_DOCUMENTACION",
    "PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ", "CONTESTACION_REQUERIMIENTO", "F_REQ_PERSONAS",
    "CONT_CON_", "CONT_REP_", "Pasar Clase", false};

// Values are matched to the fields of DescripcionPrincipal by position, and nearly all are plain
// strings, so two swapped entries would still compile and send data to the wrong connection or
// property.
const DescripcionPrincipal kPrincipalRectificacion{
    "F_RECTIF", "RECTIFICACION", "RECT_CON_ALEG", "REC_ALEGACION", "RECT_CON_DOC", "REC_DOCUMENTACION",
    "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC", "ESCRITO_RECTIFICACION", "F_REC_PERSONAS",
    "RECT_CON_", "RECT_REP_", "Inicializar", true};

} // namespace

F_REQUER::F_REQUER(QWidget* parent) : F_REQUER(kPrincipalRequerimiento, parent) {}

// m_desc is a reference, so the description must live as long as the window; the two constants
// above last for the whole run.
F_REQUER::F_REQUER(const DescripcionPrincipal& p_desc, QWidget* parent)
    : QDialog(parent), m_desc(p_desc), colContribuyente(Collection::create()), colRepresentante(Collection::create())
{
    Ui::F_REQUER ui;
    ui.setupUi(this);
    setObjectName(m_desc.strPantalla);
    // Both documents are built from the same .ui file, so the rectification needs its title set in
    // code.
    if (m_desc.booRectificacion) setWindowTitle(QStringLiteral("Escrito de Rectificación_"));
    PrepararVentana(this, true);
    boton(this, "cmd", 6)->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    boton(this, "cmd", 4)->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // Button numbers are not those of F_RECURSO: here 0 is the header, 1 the persons, 4 print, 5
    // exit and 6 the stored-documents list.
    for (int i = 0; i <= 6; ++i)
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
}

F_REQUER::~F_REQUER() = default;

F_RECTIF::F_RECTIF(QWidget* parent) : F_REQUER(kPrincipalRectificacion, parent) {}

void F_REQUER::Inicializar(clsDocumento* p_objReq, const kovel::CollectionPtr& p_colContribuyente,
                           const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                           const std::string& p_strModelo)
{
    ErrorTrap trap;
    // The step title comes from the description, as the two documents use different ones.
    trap.step(m_desc.strTituloInicializar, [&] {
        objDocumento = p_objReq;
        colContribuyente = p_colContribuyente;
        colRepresentante = p_colRepresentante;
        strIdioma = p_strIdioma;
        strModelo = p_strModelo;
    });
}

void F_REQUER::showEvent(QShowEvent* event)
{
    // Loads on the first show only; a second Cargar would disable buttons 1 to 4 again after they
    // had been opened.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_REQUER::Cargar()
{
    ErrorTrap trap;
    trap.step("Form_Load", [&] { AplicarDefinicion(this, m_desc.strPantalla, strIdioma, false); });
    trap.step("Form_Load", [&] {
        for (int i = 1; i <= 4; ++i) boton(this, "cmd", i)->setEnabled(false);
    });
}

void F_REQUER::Habilitar(int p_intDesde, int p_intHasta)
{
    for (int i = p_intDesde; i <= p_intHasta; ++i) boton(this, "cmd", i)->setEnabled(true);
}

void F_REQUER::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("cmd_Click", [&] {
        switch (p_intIndice) {
        case 0: MostrarCabecera(); break;
        case 1: MostrarDatosIdentificativos(); break;
        case 2: MostrarTexto(true, m_desc.strPropAlegacion, m_desc.strConAlegacion); break;
        case 3: MostrarTexto(false, m_desc.strPropDocumentacion, m_desc.strConDocumentacion); break;
        case 4: ImprimirDocumento(); break;
        case 5: close(); break;
        case 6:
            RecuperarDatos(colContribuyente, this, *objDocumento, m_booAlta, strIdioma);
            // Any sequence from 1 up counts as a chosen document and opens persons, both texts and
            // print in one go, without passing through the header.
            if (m_lngSecuencia >= 1) Habilitar(1, 4);
            break;
        default: break;
        }
    });
}

void F_REQUER::ImprimirDocumento()
{
    // Qualified so that the call reaches the shared function and not this member of the same name.
    adjuntos::ImprimirDocumento(this, *objDocumento, objImpresion, strIdioma);
}

void F_REQUER::MostrarCabecera()
{
    ErrorTrap trap;
    trap.step("Mostrar cabecera", [&] {
        // Held through the base class, so the calls below serve both header windows. The window
        // also has this one as its Qt parent, but the unique_ptr destroys it at the end of the
        // step and Qt then drops it from the parent's children, so it is deleted once.
        std::unique_ptr<F_CAB_REQ> cabecera;
        if (m_desc.booRectificacion) cabecera = std::make_unique<F_CAB_REC>(this);
        else cabecera = std::make_unique<F_CAB_REQ>(this);
        cabecera->Inicializar(objDocumento, strIdioma, strModelo, m_booAlta);
        cabecera->exec();
        if (cabecera->booAceptar) {
            // Accepting the header is what ends the new-document state here; the persons window
            // opened next already receives False.
            m_booAlta = false;
            Habilitar(1, 1);
        }
    });
}

void F_REQUER::MostrarDatosIdentificativos()
{
    ErrorTrap trap;
    trap.step("Mostrar datos identificativos", [&] {
        F_PERSONAS personas(this);
        // The false before the collections leaves out the bank account, which belongs to appeals
        // only.
        personas.Inicializar(objDocumento, m_desc.strObjeto, strIdioma, m_booAlta, m_desc.strConPersona,
                             m_desc.strConRepresentante, m_desc.strConDocumento, m_desc.strPantallaPersonas,
                             m_desc.strPrefijoPersona, m_desc.strPrefijoRepresentante, false, colContribuyente,
                             colRepresentante);
        personas.exec();
        // m_booAlta is left alone, because a new document gets here only after its header was
        // accepted and the flag cleared. Buttons 2 to 4 are the two texts and print.
        if (personas.booAceptar) Habilitar(2, 4);
    });
}

void F_REQUER::MostrarTexto(bool p_booAlegacion, const std::string& p_strPropiedad, const std::string& p_strConexion)
{
    MostrarVentanaTexto(this, p_booAlegacion, p_strPropiedad, p_strConexion, m_desc.strObjeto, *objDocumento, strIdioma,
                        m_booAlta);
}

} // namespace adjuntos
