// F_REQUER and F_RECTIF: the main window of an answer to a requirement and
// of a rectification letter, the hub of the document. A column of buttons
// opens the section windows (header, persons, allegations, documentation);
// two picture buttons open the stored-documents list and print; the last
// closes. The window holds no data: each section window stores itself.
//
// States (buttons enabled besides the header, the list and exit):
//   new document          none
//   header accepted       persons
//   persons accepted      allegations, documentation (and print)
//   stored doc chosen     allegations, documentation, persons (and print)
// Buttons are only ever enabled, never disabled again. Print runs the
// document's print command (attachments/impresion.h) on the stored
// document.
#pragma once

#include "attachments/impresion.h"

#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <string>

namespace adjuntos {

class clsDocumento;

struct DescripcionPrincipal {
    const char* strPantalla;
    const char* strObjeto;
    const char* strPropAlegacion;
    const char* strConAlegacion;
    const char* strPropDocumentacion;
    const char* strConDocumentacion;
    const char* strConPersona;
    const char* strConRepresentante;
    const char* strConDocumento;
    const char* strPantallaPersonas;
    const char* strPrefijoPersona;
    const char* strPrefijoRepresentante;
    const char* strTituloInicializar;
    bool booRectificacion;
};

class F_REQUER : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngSecuencia READ lngSecuencia WRITE lngSecuencia)
public:
    explicit F_REQUER(QWidget* parent = nullptr);
    ~F_REQUER() override;

    void Inicializar(clsDocumento* p_objReq, const kovel::CollectionPtr& p_colContribuyente,
                     const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                     const std::string& p_strModelo);
    int lngSecuencia() const { return m_lngSecuencia; }
    void lngSecuencia(int p_lng) { m_lngSecuencia = p_lng; }
    bool booAlta() const { return m_booAlta; }

    void cmd_Click(int p_intIndice);

protected:
    F_REQUER(const DescripcionPrincipal& p_desc, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void MostrarCabecera();
    void MostrarDatosIdentificativos();
    void MostrarTexto(bool p_booAlegacion, const std::string& p_strPropiedad, const std::string& p_strConexion);
    void Habilitar(int p_intDesde, int p_intHasta);
    void ImprimirDocumento();

    const DescripcionPrincipal& m_desc;
    clsDocumento* objDocumento = nullptr;
    kovel::CollectionPtr colContribuyente;
    kovel::CollectionPtr colRepresentante;
    clsImpresion objImpresion;
    std::string strIdioma;
    std::string strModelo;
    bool m_booAlta = true;
    int m_lngSecuencia = 0;
    bool m_booCargado = false;
};

class F_RECTIF : public F_REQUER {
    Q_OBJECT
public:
    explicit F_RECTIF(QWidget* parent = nullptr);
};

} // namespace adjuntos
