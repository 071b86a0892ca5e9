// F_PERSONAS: who files an attached document: the taxpayer (the appellant
// in an appeal) and the representative, with the appellant's bank account
// in an appeal only (otherwise its row is hidden and the window is 30
// pixels shorter). One window serves the three documents; the caller names
// the object, prefixes, screen and the three connections that write the
// person, the representative and the document record.
//
// While the document's booPrimeraVez holds, the boxes show the persons the
// caller handed in; afterwards the stored document. A handed-in taxpayer
// locks the taxpayer's NIF box. Aceptar checks through the document class,
// then writes person, representative (when it has a NIF) and document, in
// that order, stopping at the first failure; booAceptar tells the caller.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

namespace adjuntos {

class clsDocumento;

class F_PERSONAS : public QDialog {
    Q_OBJECT
public:
    explicit F_PERSONAS(QWidget* parent = nullptr);
    ~F_PERSONAS() override;

    void Inicializar(clsDocumento* p_objClase, const std::string& p_strObjeto, const std::string& p_strIdioma,
                     bool p_booAlta, const std::string& p_strConPer, const std::string& p_strConRep,
                     const std::string& p_strConMod, const std::string& p_strNombre, const std::string& p_strCabPer,
                     const std::string& p_strCabRep, bool p_booDatosBancarios,
                     const kovel::CollectionPtr& p_colRecurrente, const kovel::CollectionPtr& p_colRepresentante);
    bool booAceptar = false;

    void cmd_Click(int p_intIndice);
    void txt_LostFocus(int p_intIndice);
    // Fills the postal code to five characters as it is stored ("48" gives
    // "48000", "7" gives "07000").
    static std::string strFormatearCodigoPostal(const std::string& p_strValor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void MEM_PAN();
    void PAN_MEM(const kovel::CollectionPtr& p_colDatos);
    void CargarDatosPersona(bool p_booRepresentante);
    void FormatearCodigoPostal(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_objDocumento);
    bool booGuardarPersona(const kovel::CollectionPtr& p_colDatos);
    bool booExistePersona(const std::string& p_strNif);

    clsDocumento* p_objClase = nullptr;
    std::string p_strObjeto, p_strIdioma = "C", p_strConPer, p_strConRep, p_strConMod, p_strNombre, p_strCabPer,
                             p_strCabRep;
    bool p_booAlta = true;
    bool p_booDatosBancarios = false;
    kovel::CollectionPtr p_colRecurrente;
    kovel::CollectionPtr p_colRepresentante;
    bool m_booCargado = false;
};

} // namespace adjuntos
