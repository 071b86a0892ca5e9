// F_IMPRESORA: the print options of an attached document, confirmed before
// it prints: the locality and date of signature, the copies and the
// printer. The locality, the copies and the printer are remembered in
// ZEV.INI, section "OPCIONES IMPRESION" (read on load, written on a
// successful Aceptar only); the date always starts as today, in the
// language's order (Basque year/month/day, else day/month/year), and is
// typed as digits only with its separators added while typing.
//
// The dialog values, under "LOC", "FEC", "IMP", "INT" and "ADM", are read
// and replaced through strValorParametro; a field left shows at once the
// value as handed back (locality upper case, copies as plain numbers, the
// taxpayer's copies at least 1). The administration copies show only with
// booAdministracion; the attached documents hide them.
//
// Aceptar checks, stopping at the first failure with the window's caption
// as title: a locality and a date (message "PAN" 26), a valid date (21),
// some copies (23, the hidden administration copies counting). With no
// printer the accept button stays disabled.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace adjuntos {

class F_IMPRESORA : public QDialog {
    Q_OBJECT
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);
    ~F_IMPRESORA() override;

    std::string strIdioma = "C";
    bool booAdministracion = true;
    bool booAceptarPulsado() const { return m_booAceptarPulsado; }

    std::string strValorParametro(const std::string& p_strParametro) const;
    void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor);

    void cmd_Click(int p_intIndice);

    // The INI file and section the options live in.
    static constexpr const char* kFicheroINI = "ZEV.INI";
    static constexpr const char* kSeccionINI = "OPCIONES IMPRESION";

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void CargarOpcionesImpresion();
    void GuardarOpcionesImpresion();
    void MostrarParametros();
    void RecogerParametros();
    bool booDatoObligatorio(const std::string& p_strClave, QLineEdit* p_txt);
    bool booValidarDatos();
    std::string strTextoMensaje(int p_intPosicion) const;
    void TeclearFecha();

    kovel::CollectionPtr colParametros;
    kovel::CollectionPtr colMensajes;
    bool m_booAceptarPulsado = false;
    bool m_booCargado = false;
};

} // namespace adjuntos
