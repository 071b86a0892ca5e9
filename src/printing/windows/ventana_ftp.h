// The FTP transfer window: a small modeless window with a status picture
// (image 0 while checking, image 1 once a transfer starts) and one status
// line. It only shows what F_FTP does; instalarVentanaFTP() makes it the
// window every later transfer opens.
#pragma once

#include <QWidget>

class QLabel;

namespace impresion {

class VentanaFTP : public QWidget {
    Q_OBJECT
public:
    explicit VentanaFTP(QWidget* p_padre = nullptr);

    void MostrarEstado(const QString& p_strTexto);
    void MostrarTransferencia();

private:
    QLabel* m_imgProceso[2] = {};
    QLabel* m_lblMensaje = nullptr;
};

// Makes VentanaFTP the window of every later FTP transfer.
void instalarVentanaFTP();

} // namespace impresion
