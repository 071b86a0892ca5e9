// The screens of model 390 returns on the model-screen frame:
// - FrmOtrosDatos390 ("F390_OTROS_DATOS"): the volume and share of each
//   administration, the quota attributable to Norvela and the amounts paid
//   to and refunded by its tax administration, boxes 45 to 62. Totals and
//   derived quotas are computed by the VAT engine and disabled.
#pragma once

#include "main-program/model303/pantalla_303.h"

#include "platform/collection.h"

#include <memory>
#include <string>

namespace Ui {
class F390_OTROS_DATOS;
} // namespace Ui

class FrmOtrosDatos390 : public FrmPantalla303 {
    Q_OBJECT
public:
    explicit FrmOtrosDatos390(QWidget* parent = nullptr);
    ~FrmOtrosDatos390() override;

    // The help line shows message INF 0 in boxes 59, 61 and 62 only.
    void txt_GotFocus(int p_intIndice);

protected:
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F390_OTROS_DATOS> ui;
};

namespace model390 {
// Registers the screens with the opener of model screens.
void RegistrarPantallas();
// Shows the header's group line (number, kind of entity, special regime)
// only for a member of a group of entities; the kind of entity is the
// screen's to fill.
void LineaGrupo(QWidget* p_Form, const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                int p_intEtiquetaNumero);
} // namespace model390
