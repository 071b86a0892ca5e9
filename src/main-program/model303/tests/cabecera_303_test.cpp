// The header of every model 303 screen reads whole in both languages with
// the longest period names ("Hirugarren hiruhilekoa", "Laugarren
// hiruhilekoa", the longest month): each caption and value has the room its
// text needs and none runs under the next caption ("Hasiera-data:"). A
// picture of each screen and period is left in both languages.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

namespace pruebas303 {
namespace {

struct Periodo {
    const char* codigo;
    const char* cas;
    const char* eus;
};

// The longest names of each kind in either language.
constexpr Periodo kPeriodos[] = {
    {"3", "Tercer trimestre", "Hirugarren hiruhilekoa"},
    {"4", "Cuarto trimestre", "Laugarren hiruhilekoa"},
    {"S", "Septiembre", "Iraila"},
    {"E", "Enero", "Urtarrila"},
};

class Cabecera303 : public Entorno303 {};

TEST_F(Cabecera303, ThePeriodAndTheDatesReadWholeInEveryScreenAndLanguage)
{
    const struct {
        const char* formulario;
        bool segundoSemestre;
    } pantallas[] = {
        {"F_DEVEN", false},          {"F_DEDU", false},        {"F303_OTROS_DATOS", false},
        {"F303_RESUL", false},       {"F303_INFA", false},     {"F303_DEVEN", true},
        {"F303_RESULTADO", true},    {"F303_INF_ADIC", true},
    };
    for (const auto& p : pantallas) {
        KOVEL_MAIN::boo2Semestre2010 = p.segundoSemestre;
        for (const auto& periodo : kPeriodos)
            for (const char* idioma : {"C", "E"}) {
                const std::string nombre = std::string(p.formulario) + "_cabecera_" + periodo.codigo + "_" + idioma;
                SCOPED_TRACE(nombre);
                const bool eus = std::string(idioma) == "E";
                auto datos = nueva("303", 2010, periodo.codigo);
                asignar(datos, "DECLARACION", "PER_DES", kovel::Value(eus ? periodo.eus : periodo.cas));
                auto f = abrir(p.formulario, datos, true, idioma);
                ASSERT_TRUE(f);
                auto* cabecera = f->findChild<QWidget*>("pnlRetenedor");
                ASSERT_NE(cabecera, nullptr);
                QWidget* valor = kovel::controls::tryFind(f.get(), "lblDat", 4);
                ASSERT_NE(valor, nullptr);
                EXPECT_EQ(kovel::controls::caption(valor), eus ? periodo.eus : periodo.cas);
                EXPECT_EQ(kovel::testing::captionsCut(cabecera), std::vector<std::string>{});
                kovel::testing::saveWindowPicture(f.get(), nombre);
            }
    }
}

} // namespace
} // namespace pruebas303
