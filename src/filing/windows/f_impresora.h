// F_IMPRESORA: the print and file options of one filing run, asked just
// before the print module starts. Print mode asks for the place and date of
// signature, the copies for the taxpayer and the administration, the
// printer, the preview and, where the caller enables them, one of the
// deferment/debt, complementary/substitute and internal-sheet marks.
// Internet mode shows the internet file's path and asks for the printer of
// the information sheet and the preview.
//
// The caller sets the language, the mode, the enabling flags and "FIN",
// shows it modally (Mostrar), then reads booAceptarPulsado and the result
// keys of the parameter set. The place, both copy counts and the printer are
// kept from one run to the next in ZEV.INI of the Windows folder, section
// "OPCIONES IMPRESION"; every showing reads them back and takes today's
// date, so what a caller puts in those five keys is not used.
//
// Every showing rebuilds the window from its design (positions, visible
// rows, cleared check boxes) before the load steps run.
#pragma once

#include "filing/impresoras.h"
#include "main-program/commands/ventanas_presentacion.h"
#include "platform/collection.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gpre {

class F_IMPRESORA : public QDialog, public componentes::OpcionesImpresion {
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);
    ~F_IMPRESORA() override;

    bool booAceptarPulsado() const override { return m_booAceptarPulsado; }
    void booAceptarPulsado(bool p_boo) override { m_booAceptarPulsado = p_boo; }
    std::string strIdioma() const override { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }
    bool booImpresion() const override { return m_booImpresion; }
    void booImpresion(bool p_boo) override { m_booImpresion = p_boo; }
    bool booHabilImpHojasInternas() const override { return m_booHabilImpHojasInternas; }
    void booHabilImpHojasInternas(bool p_boo) override { m_booHabilImpHojasInternas = p_boo; }
    bool booHabilDeudaAplaza() const override { return m_booHabilDeudaAplaza; }
    void booHabilDeudaAplaza(bool p_boo) override { m_booHabilDeudaAplaza = p_boo; }
    bool booHabilCompleSustit() const override { return m_booHabilCompleSustit; }
    void booHabilCompleSustit(bool p_boo) override { m_booHabilCompleSustit = p_boo; }
    bool booAdministracion() const override { return m_booAdministracion; }
    void booAdministracion(bool p_boo) override { m_booAdministracion = p_boo; }
    bool booHabilPrevisualizacion() const override { return m_booHabilPrevisualizacion; }
    void booHabilPrevisualizacion(bool p_boo) override { m_booHabilPrevisualizacion = p_boo; }
    kovel::CollectionPtr colMensajes() const { return m_colMensajes; }
    void colMensajes(kovel::CollectionPtr p_col) { m_colMensajes = std::move(p_col); }
    std::string strValorParametro(const std::string& p_strParametro) const override;
    void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor) override;

    // Shows the dialog modally; returns when it has closed.
    void Mostrar() override;
    // Rebuilds the window and runs the load steps without showing it
    // (Mostrar does this first; tests and pictures call it alone).
    void Cargar();

    // Called once the dialog is on screen, before the user acts (tests
    // answer it from here).
    std::function<void(F_IMPRESORA&)> alMostrar;

    QLineEdit* Txt(int p_intIndice) const { return m_Txt[p_intIndice]; }
    QLabel* Lbl(int p_intIndice) const;
    QLineEdit* txtFichero() const { return m_txtFichero; }
    QCheckBox* chk(int p_intIndice) const { return m_chk[p_intIndice]; }
    QCheckBox* ChkPreVi() const { return m_ChkPreVi; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }
    QFrame* Fra(int p_intIndice) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Disenar();
    void ColocarCasillasOpcionales();
    void Aceptar();
    void Cancelar();
    void LeerOpcionesINI();
    void EscribirOpcionesINI();
    void MEM_PAN();
    void PAN_MEM();
    bool booDatoObligatorio(const std::string& p_strClave, QWidget* p_Control);
    bool booValidarOpciones();
    std::string strTextoMensaje(int p_intPosicion) const;
    bool booCastellano() const;
    void chk_Click(int p_intIndice);
    void Informar(const std::string& p_strTexto);

    bool m_booAceptarPulsado = false;
    std::string m_strIdioma = "C";
    bool m_booImpresion = true;
    bool m_booHabilImpHojasInternas = false;
    bool m_booHabilDeudaAplaza = false;
    bool m_booHabilCompleSustit = false;
    bool m_booAdministracion = true;
    bool m_booHabilPrevisualizacion = true;
    kovel::CollectionPtr m_colMensajes;
    kovel::CollectionPtr m_colParametrosImpresion;

    QFrame* m_Fra[7] = {};
    QLineEdit* m_Txt[4] = {};
    QLabel* m_Lbl[6] = {};
    QLabel* m_LblInternet = nullptr;
    QLineEdit* m_txtFichero = nullptr;
    QCheckBox* m_chk[5] = {};
    QCheckBox* m_ChkPreVi = nullptr;
    QComboBox* m_cboImpresoras = nullptr;
    QPushButton* m_cmd[2] = {};
    bool m_booCargando = false;
};

} // namespace gpre
