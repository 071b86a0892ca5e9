// F_CAB_REQ and F_CAB_REC: the header of an answer to a requirement (with
// the requirement's number) and of a rectification letter: tax concept,
// fiscal year and period chained through the period service (a new concept
// reloads the years, a new year the periods), and the tax office, read-only
// on a pale yellow ground, filled from the period service only when blank.
// Aceptar checks the header's mandatory properties and stores it (insert
// for a new document, update otherwise); booAceptar tells the caller.
// The appeal's identification window (f_identificacion.h) is this window
// with its own layout, its marks and its own rule for the office.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

namespace adjuntos {

class clsDocumento;

struct DescripcionCabecera {
    void (*montar)(QDialog*);  // builds the window's own layout
    const char* strPantalla;
    const char* strObjeto;
    const char* strPrefijo;
    const char* strConexion;
    const char* strTituloInicializar;
    const char* strTituloMEM_PAN;
    const char* strTituloCombo;
};

class F_CAB_REQ : public QDialog {
    Q_OBJECT
public:
    explicit F_CAB_REQ(QWidget* parent = nullptr);
    ~F_CAB_REQ() override;

    void Inicializar(clsDocumento* p_objRequerimiento, const std::string& p_strIdioma, const std::string& p_strModelo,
                     bool p_booAlta);
    bool booAceptar = false;

    void cmd_Click(int p_intIndice);
    void cbo_Click(int p_intIndice);

protected:
    F_CAB_REQ(const DescripcionCabecera& p_desc, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Load's office step: the period service's office text into a blank
    // office box, which is then locked.
    virtual void CargarOrgano();

    clsDocumento* objDocumento = nullptr;
    std::string strIdioma = "C";
    std::string strModelo;
    const DescripcionCabecera& m_desc;
    std::string p(const char* p_strSufijo) const { return std::string(m_desc.strPrefijo) + p_strSufijo; }

private:
    void Cargar();
    void PAN_MEM(const kovel::CollectionPtr& p_colDatos);
    void MEM_PAN(const kovel::CollectionPtr& p_colDatos);
    void txt_LostFocus();

    bool booAlta = true;
    std::string strConcepto;
    std::string strEjercicio;
    std::string strPeriodo;
    bool m_booCargado = false;
};

class F_CAB_REC : public F_CAB_REQ {
    Q_OBJECT
public:
    explicit F_CAB_REC(QWidget* parent = nullptr);
};

} // namespace adjuntos
