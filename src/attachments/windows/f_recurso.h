// F_RECURSO: the main window of an appeal for reversal, the hub of the
// document. Five section buttons (persons, identification of the act,
// allegations, documentation, request for suspension), two picture buttons
// (stored-documents list, print) and exit. The window holds no data: each
// section window stores itself through the appeal's class.
//
// States (buttons enabled besides persons, the list and exit):
//   new document              none
//   persons accepted          identification
//   identification accepted   allegations, documentation, suspension, print
//   stored appeal chosen      all of them
// Buttons are only ever enabled, never disabled again; cancelling a section
// window changes nothing. booAlta (not stored yet) turns False when the
// persons, identification or suspension window is accepted, a text is
// stored or read from a stored appeal, or a stored appeal is chosen. Print
// runs the document's print command (attachments/impresion.h) on the
// stored appeal.
#pragma once

#include "attachments/impresion.h"

#include "platform/collection.h"

#include <QDialog>

#include <string>

namespace adjuntos {

class clsDocumento;

class F_RECURSO : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngSecuencia READ lngSecuencia WRITE lngSecuencia)
public:
    explicit F_RECURSO(QWidget* parent = nullptr);
    ~F_RECURSO() override;

    void Inicializar(clsDocumento* p_objRecurso, const kovel::CollectionPtr& p_colRecurrente,
                     const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                     const std::string& p_strModelo);
    int lngSecuencia() const { return m_lngSecuencia; }
    void lngSecuencia(int p_lng) { m_lngSecuencia = p_lng; }
    bool booAlta() const { return m_booAlta; }

    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void MostrarDatosIdentificativos();
    void MostrarIdentificacion();
    void MostrarTexto(bool p_booAlegacion, const std::string& p_strPropiedad, const std::string& p_strConexion);
    void MostrarSuspension();
    void ImprimirDocumento();
    void Habilitar(int p_intDesde, int p_intHasta);

    clsDocumento* objDocumento = nullptr;
    kovel::CollectionPtr colRecurrente;
    kovel::CollectionPtr colRepresentante;
    clsImpresion objImpresion;
    std::string strIdioma = "C";
    std::string strModelo;
    bool m_booAlta = true;
    int m_lngSecuencia = 0;
    bool m_booCargado = false;
};

} // namespace adjuntos
