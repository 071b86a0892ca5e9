// F_APP_PARAM: the application settings dialog. Four options on the left
// (automatic updates, installation type, automatic backup, configuration
// file), each with its page on the right; Accept checks the choices and
// only then writes them all to the program's INI file.
#pragma once

#include "external/cls_ges_msg_dll.h"
#include "external/parametros_aplicacion.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class F_APP_PARAM : public QDialog {
    Q_OBJECT
public:
    explicit F_APP_PARAM(QWidget* parent = nullptr);

    std::string strIni;
    bool booHabilitarCSA = true;
    std::string strArchivoExe;
    std::int32_t lngAppMajor = 0;
    std::int32_t lngAppMinor = 0;
    std::int32_t lngAppRevision = 0;
    std::string strBaseDatosRed;
    std::string strBaseDatosEscritura;
    std::shared_ptr<clsGesMsgDll> objGesMsg;

    // The load step: captions, description, the INI values into the
    // controls. Run once before the window is first shown.
    void Cargar();
    int intOpcionSeleccionada() const { return m_intOpcion; }
    // Accept's work: true when the settings were written.
    bool booAceptar();
    // The folder chooser's step of the "..." button, with the chooser's
    // answer handed in (tests, and the button after the chooser closes).
    void SeleccionarOpcion(int p_intOpcion);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ResaltarOpcion(int p_intOpcion);
    void ActualizarDependientes();
    kovel::externo::ParametrosAplicacion Valores() const;
    void cmdCarpetaRed_Click();
    std::string strTexto(std::int32_t codigo, const char* defecto) const;

    QLabel* m_lblPrograma = nullptr;
    QLabel* m_lblDescripcion = nullptr;
    QLabel* m_lblOpcion[4] = {};
    QLabel* m_imgOpcion[4] = {};
    QFrame* m_fraOpcion[4] = {};
    QRadioButton* m_optComprobar[3] = {};
    QLineEdit* m_txtIntervalo = nullptr;
    QRadioButton* m_optTipoInstalacion[2] = {};
    QLineEdit* m_txtCarpetaRed = nullptr;
    QPushButton* m_cmdCarpetaRed = nullptr;
    QCheckBox* m_chkCSA = nullptr;
    QPushButton* m_cmdCSA = nullptr;
    QPushButton* m_cmdArchivoConfiguracion = nullptr;
    QLabel* m_lblArchivoConfiguracion = nullptr;
    QPushButton* m_cmd[2] = {};
    std::string m_descripciones[4];
    int m_intOpcion = 0;
    bool m_cargado = false;
};
