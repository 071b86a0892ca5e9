// The appeal's main window (see f_recurso.h).
#include "attachments/windows/f_recurso.h"

#include "ui_f_recurso.h"

#include "attachments/documento.h"
#include "attachments/principal.h"
#include "attachments/windows/f_aleg_docu.h"
#include "attachments/windows/f_identificacion.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/f_sol_suspension.h"
#include "attachments/windows/ventana_comun.h"

#include "platform/error_trap.h"

#include <QAbstractButton>
#include <QStyle>

using kovel::Collection;
using kovel::ErrorTrap;

namespace adjuntos {

// Runs an appeal as a hub dialog: cmd_Click turns a button index into a section window, which runs
// modally, and its booAceptar then decides which further buttons Habilitar opens. Inicializar has
// to come before the first show, because showEvent loads the captions in the language it sets and
// the sections receive the document it keeps. m_booAlta is handed to each section, so a later one
// knows whether the appeal has been stored yet.
F_RECURSO::F_RECURSO(QWidget* parent)
    : QDialog(parent), colRecurrente(Collection::create()), colRepresentante(Collection::create())
{
    Ui::F_RECURSO ui;
    ui.setupUi(this);
    setObjectName("F_RECURSO");
    // Comes before the boton lookups, which find a button by array name and index; the .ui file
    // must hold cmd 0 to 7.
    PrepararVentana(this, true);
    boton(this, "cmd", 7)->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    boton(this, "cmd", 5)->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    for (int i = 0; i <= 7; ++i)
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
}

F_RECURSO::~F_RECURSO() = default;

// Keeps the pointer without owning it, so the document has to outlive the window.
void F_RECURSO::Inicializar(clsDocumento* p_objRecurso, const kovel::CollectionPtr& p_colRecurrente,
                            const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                            const std::string& p_strModelo)
{
    ErrorTrap trap;
    trap.step("Inicializar", [&] {
        objDocumento = p_objRecurso;
        colRecurrente = p_colRecurrente;
        colRepresentante = p_colRepresentante;
        strIdioma = p_strIdioma;
        strModelo = p_strModelo;
    });
}

void F_RECURSO::showEvent(QShowEvent* event)
{
    // Cargar disables buttons 1 to 5, so running it again on a later show would close sections the
    // user had already opened.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_RECURSO::Cargar()
{
    ErrorTrap trap;
    trap.step("Form_Load", [&] { AplicarDefinicion(this, "F_RECURSO", strIdioma, false); });
    trap.step("Form_Load", [&] {
        for (int i = 1; i <= 5; ++i) boton(this, "cmd", i)->setEnabled(false);
    });
}

void F_RECURSO::Habilitar(int p_intDesde, int p_intHasta)
{
    // Both ends are included: Habilitar(2, 5) enables 2, 3, 4 and 5.
    for (int i = p_intDesde; i <= p_intHasta; ++i) boton(this, "cmd", i)->setEnabled(true);
}

void F_RECURSO::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("cmd_Click", [&] {
        switch (p_intIndice) {
        case 0: MostrarDatosIdentificativos(); break;
        case 1: MostrarIdentificacion(); break;
        case 2: MostrarTexto(true, "RECU_ALEGACION", "RECURSO_ALEGACION"); break;
        case 3: MostrarTexto(false, "RECU_DOC", "RECURSO_DOCUMENTACION"); break;
        case 4: MostrarSuspension(); break;
        case 5: ImprimirDocumento(); break;
        case 6: close(); break;
        case 7:
            RecuperarDatos(colRecurrente, this, *objDocumento, m_booAlta, strIdioma);
            // m_lngSecuencia starts at 0 and is written through the lngSecuencia setter or
            // property; while it is still 0 the buttons stay as they were.
            if (m_lngSecuencia >= 1) Habilitar(1, 5);
            break;
        default: break;
        }
    });
}

void F_RECURSO::MostrarDatosIdentificativos()
{
    ErrorTrap trap;
    trap.step("Mostrar datos identificativos", [&] {
        F_PERSONAS personas(this);
        personas.Inicializar(objDocumento, "RECURSO", strIdioma, m_booAlta, "PERSONA_RECURRENTE_RECURSO",
                             "PERSONA_REPRESENTANTE_RECURSO", "RECURSO_REPOSICION", "F_RECU_PERSONAS", "RECU_REC_",
                             "RECU_REP_", true, colRecurrente, colRepresentante);
        personas.exec();
        if (personas.booAceptar) {
            m_booAlta = false;
            // The persons alone open just the identification; the range from 2 on waits until that
            // is accepted too.
            Habilitar(1, 1);
        }
    });
}

void F_RECURSO::MostrarIdentificacion()
{
    ErrorTrap trap;
    trap.step("Mostrar identificacion", [&] {
        F_IDENTIFICACION identificacion(this);
        identificacion.Inicializar(objDocumento, strIdioma, strModelo, m_booAlta);
        identificacion.exec();
        if (identificacion.booAceptar) {
            m_booAlta = false;
            Habilitar(2, 5);
        }
    });
}

void F_RECURSO::MostrarTexto(bool p_booAlegacion, const std::string& p_strPropiedad, const std::string& p_strConexion)
{
    // There is no booAceptar to read here: m_booAlta goes along as an argument, and no button
    // depends on the text.
    MostrarVentanaTexto(this, p_booAlegacion, p_strPropiedad, p_strConexion, "RECURSO", *objDocumento, strIdioma,
                        m_booAlta);
}

void F_RECURSO::MostrarSuspension()
{
    ErrorTrap trap;
    trap.step("Mostrar suspensión", [&] {
        F_SOL_SUSPENSION suspension(this);
        suspension.Inicializar(objDocumento, strIdioma, m_booAlta);
        suspension.exec();
        // Nothing to enable: this button opens together with 2, 3 and 5, so they are already
        // available.
        if (suspension.booAceptar) m_booAlta = false;
    });
}

void F_RECURSO::ImprimirDocumento()
{
    // The namespace has to be written out, since the bare name would find this member, which takes
    // no arguments.
    adjuntos::ImprimirDocumento(this, *objDocumento, objImpresion, strIdioma);
}

} // namespace adjuntos
