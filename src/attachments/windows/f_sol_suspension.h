// F_SOL_SUSPENSION: the appellant's request to suspend the execution of the
// appealed act, with the guarantee offered: any of four kinds and the
// guaranteed amount. Every box is bound by the screen "F_SOL_SUSPENSION".
// Aceptar checks that a marked kind has an amount (the focus then goes to
// the amount) and stores the request through "RECURSO_SOLICITUD";
// booAceptar tells the caller.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

namespace adjuntos {

class clsDocumento;

class F_SOL_SUSPENSION : public QDialog {
    Q_OBJECT
public:
    explicit F_SOL_SUSPENSION(QWidget* parent = nullptr);
    ~F_SOL_SUSPENSION() override;

    void Inicializar(clsDocumento* p_objRecurso, const std::string& p_strIdioma, bool p_booAlta);
    bool booAceptar = false;

    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void PAN_MEM(const kovel::CollectionPtr& p_colDatos);
    void MEM_PAN(const kovel::CollectionPtr& p_colDatos);
    void txt_LostFocus();

    clsDocumento* objDocumento = nullptr;
    std::string strIdioma = "C";
    bool booAlta = true;
    bool m_booCargado = false;
};

} // namespace adjuntos
