// F_INICIO: the start-up splash window. The main program fills its three
// labels before showing it, names each long start-up step through
// strMensaje (shown at once, the window redrawn) and closes it with
// Descargar.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

class F_INICIO : public QWidget {
    Q_OBJECT
public:
    explicit F_INICIO(QWidget* parent = nullptr);

    QString strCaption = QStringLiteral("Norvelako Zudu Rudaveda");
    QString strAplicacion;
    QString strEjercicio;

    // The text of the current step, shown followed by " ...".
    void strMensaje(const QString& p_strMensaje);
    void Descargar();

    QLabel* lblCaption = nullptr;
    QLabel* lblAplicacion = nullptr;
    QLabel* lblEjercicio = nullptr;
    QLabel* lblMensaje = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_booCargado = false;
};
