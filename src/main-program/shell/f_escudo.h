// F_ESCUDO: the start-up notice. It greets every start, before any work can
// begin, with the same notice in Basque (left) and Spanish (right): the tax
// and the years the program covers, what it is for, that the regulations in
// force prevail, and (in blue) that it should be kept up to date. Its only
// button closes it, and so does Enter; Esc does not.
//
// The eight texts are public members holding their values at creation; the
// caller changes some before showing the window, and showing copies them
// into the labels.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui { class F_ESCUDO; }

class F_ESCUDO : public QDialog {
    Q_OBJECT
public:
    explicit F_ESCUDO(QWidget* parent = nullptr);
    ~F_ESCUDO() override;

    std::string strTituloEus = "Ereduaren Deskripzioa - XXX";
    std::string strMsgEus1 = "Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.";
    std::string strMsgEus2 = "Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.";
    std::string strMsgEus3 = "Beharrezkoa da eskuragarri dagoen programaren azken bertsioarekin eguneratzea, "
                             "arazoak eta erroreak ekiditeko.";
    std::string strTituloCas = "Descripción Modelo - XXX";
    std::string strMsgCas1 = "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su "
                             "declaración de .... - Modelo ....";
    std::string strMsgCas2 = "Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo "
                             "caso, prevalecerá ésta.";
    std::string strMsgCas3 = "Es necesario actualizar a la última versión disponible del programa para evitar "
                             "problemas y errores.";

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cargar();

    std::unique_ptr<Ui::F_ESCUDO> ui;
    bool m_booCargado = false;
};
