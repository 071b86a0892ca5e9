// ctlTextBox: the formatted text box of the data-entry screens. It wraps one
// unnamed QLineEdit and adds what a typed field needs: it refuses the
// keystrokes its format does not allow, turns letters to capitals where the
// field asks for it, shows the field that has the focus in blue with its
// whole text selected, cuts an over-long number down to the field's digits
// when the user leaves it, remembers the text the field had when it got the
// focus, and keeps a code behind the text it shows.
//
// Every member is a Qt property under the name the screens set it by
// (strFormato, lngMaxLength, booSigno, ...): the screen manager reaches the
// control only through them. Colours are 0x00BBGGRR values, red in the low
// byte, as the screen tables and callers give them.
//
// The host learns of the lost focus through LostFocus(), emitted only after
// the number cut, so a handler reads the final text; Change() follows every
// change of the text, typed, pasted, written or cut. Neither LostFocus nor
// GotFocus comes while the box's window is hidden, closed or destroyed, or
// once the program has been asked to end (kovel::focusHandlersMayRun): the
// focus its window takes with it reaches no host handler.
//
// A closed box (Enabled false) takes neither the focus, by a click or by
// Tab, nor a keystroke.
//
// A paste (the paste keys, the context menu, a drop) is typed: its tabs and
// non-breaking spaces become blanks, then each character goes through the
// keystroke filter as if typed (kovel::routePastes).
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;

class ctlTextBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strValorGotFocus MEMBER m_strValorGotFocus)
    Q_PROPERTY(int lngNumeroMaximoDigitos MEMBER m_lngNumeroMaximoDigitos)
    Q_PROPERTY(int lngDecimales MEMBER m_lngDecimales)
    Q_PROPERTY(bool booCualquierCaracter MEMBER m_booCualquierCaracter)
    Q_PROPERTY(bool booAlfabeticos MEMBER m_booAlfabeticos)
    Q_PROPERTY(bool booDigitos MEMBER m_booDigitos)
    Q_PROPERTY(bool booEspacios MEMBER m_booEspacios)
    Q_PROPERTY(QString strOtrosCaracteres MEMBER m_strOtrosCaracteres)
    Q_PROPERTY(QString strProhibidos MEMBER m_strProhibidos)
    Q_PROPERTY(bool booTabStop READ booTabStop WRITE setBooTabStop)
    Q_PROPERTY(bool TabStop READ booTabStop WRITE setBooTabStop)
    Q_PROPERTY(QString strCaracteresAceptados READ strCaracteresAceptados)
    Q_PROPERTY(QString strCodigo READ strCodigo WRITE setStrCodigo)
    Q_PROPERTY(int lngCodigo READ lngCodigo)
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY Change)
    Q_PROPERTY(int lngMaxLength READ lngMaxLength WRITE setLngMaxLength)
    Q_PROPERTY(QString strToolTipText READ strToolTipText WRITE setStrToolTipText)
    Q_PROPERTY(int intAlineacion READ intAlineacion WRITE setIntAlineacion)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledBox)
    Q_PROPERTY(int lngBackColor READ lngBackColor WRITE setLngBackColor)
    Q_PROPERTY(bool booSigno READ booSigno WRITE setBooSigno)
    Q_PROPERTY(QString strFormato READ strFormato WRITE setStrFormato)
    Q_PROPERTY(bool booMayusculas READ booMayusculas WRITE setBooMayusculas)

public:
    explicit ctlTextBox(QWidget* parent = nullptr);

    // Colours as the screens give them (0x00BBGGRR).
    static constexpr int kBlanco = 0xFFFFFF;
    static constexpr int kAmarilloClaro = 0xC0FFFF;

    QString strValorGotFocus() const { return m_strValorGotFocus; }
    void setStrValorGotFocus(const QString& v) { m_strValorGotFocus = v; }
    int lngNumeroMaximoDigitos() const { return m_lngNumeroMaximoDigitos; }
    void setLngNumeroMaximoDigitos(int v) { m_lngNumeroMaximoDigitos = v; }
    int lngDecimales() const { return m_lngDecimales; }
    void setLngDecimales(int v) { m_lngDecimales = v; }
    void setBooCualquierCaracter(bool v) { m_booCualquierCaracter = v; }
    void setBooAlfabeticos(bool v) { m_booAlfabeticos = v; }
    void setBooDigitos(bool v) { m_booDigitos = v; }
    void setBooEspacios(bool v) { m_booEspacios = v; }
    void setStrOtrosCaracteres(const QString& v) { m_strOtrosCaracteres = v; }
    void setStrProhibidos(const QString& v) { m_strProhibidos = v; }

    bool booTabStop() const;
    void setBooTabStop(bool on);
    // The characters the current format accepts; empty places no limit.
    QString strCaracteresAceptados() const;
    // Gives the inner box the focus and applies the got-focus behaviour at once.
    void Enfocar();
    QString strCodigo() const { return m_strCodigo; }
    void setStrCodigo(const QString& v);
    int lngCodigo() const;
    QString Text() const;
    void setText(const QString& v);
    int lngMaxLength() const { return m_lngMaxLength; }
    void setLngMaxLength(int v);
    QString strToolTipText() const;
    void setStrToolTipText(const QString& v);
    int intAlineacion() const { return m_intAlineacion; }
    void setIntAlineacion(int v);
    bool Enabled() const;
    void setEnabledBox(bool on);
    int lngBackColor() const { return m_lngBackColor; }
    void setLngBackColor(int colour);
    bool booSigno() const { return m_booSigno; }
    void setBooSigno(bool v) { m_booSigno = v; }
    QString strFormato() const { return m_strFormato; }
    void setStrFormato(const QString& v);
    bool booMayusculas() const { return m_booMayusculas; }
    void setBooMayusculas(bool v) { m_booMayusculas = v; }

    // The inner box, for tests and for hosts that need its selection.
    QLineEdit* cuadro() const { return m_edit; }
    // Whether the whole text shows in the box (the font narrows to make it).
    bool booTextoCabe() const;

signals:
    void Change();
    void LostFocus();
    void GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AjustarFuente();
    // The keystroke filter: the character to insert, or a null QChar when it
    // is refused.
    QChar filtrar(QChar c) const;
    // Types a text as its keys would, one character after the other through
    // the filter; a pasted text comes here too.
    void Teclear(const QString& p_strTexto);
    void alRecibirFoco();
    void alPerderFoco();
    void aplicarColores(int fondo, int texto);

    QLineEdit* m_edit = nullptr;
    QString m_strValorGotFocus;
    int m_lngNumeroMaximoDigitos = 0;
    int m_lngDecimales = 0;
    bool m_booCualquierCaracter = true;
    bool m_booAlfabeticos = false;
    bool m_booDigitos = false;
    bool m_booEspacios = false;
    QString m_strOtrosCaracteres;
    QString m_strProhibidos;
    QString m_strCodigo;
    bool m_booMayusculas = false;
    bool m_booSigno = false;
    QString m_strFormato = QStringLiteral("TEXTO");
    int m_lngMaxLength = 0;
    int m_intAlineacion = 0;
    int m_lngBackColor = kBlanco;
    int m_lngForeColor = 0;
};
