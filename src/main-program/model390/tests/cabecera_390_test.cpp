// The header of every model 390 screen reads whole in both languages, for
// a taxpayer alone and for a group member (whose group line shows): each
// caption and value has the room its text needs and none runs under the
// next caption, with the annual period's name and with the longest names a
// period takes ("Hirugarren hiruhilekoa"). A picture of each screen is left
// in both languages.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "main-program/model322/pantallas_322.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

namespace pruebas390 {
namespace {

class Cabecera390 : public Entorno390 {
protected:
    // A group member's 390 borrows the 322's accrued and deductible pages.
    Cabecera390() { model322::RegistrarPantallas(); }
};

TEST_F(Cabecera390, ThePeriodAndTheDatesReadWholeInEveryScreenAndLanguage)
{
    const struct {
        const char* cas;
        const char* eus;
    } periodos[] = {{"Anual", "Urtekoa"}, {"Tercer trimestre", "Hirugarren hiruhilekoa"},
                    {"Cuarto trimestre", "Laugarren hiruhilekoa"}};
    for (const char* formulario : {"F_DEVEN", "F_DEDU", "F390_OTROS_DATOS", "F390_RESUL", "F390_OPER_ESP", "F390_INFA",
                                   "F_LIBFAC"})
        for (const bool grupo : {false, true})
            for (std::size_t n = 0; n < std::size(periodos); ++n)
                for (const char* idioma : {"C", "E"}) {
                    const std::string nombre = std::string(formulario) + "_390_cabecera_" + std::to_string(n) +
                                               (grupo ? "_grupo_" : "_") + idioma;
                    SCOPED_TRACE(nombre);
                    const bool eus = std::string(idioma) == "E";
                    auto datos = nueva("390", 2009, "0");
                    asignar(datos, "DECLARACION", "PER_DES", kovel::Value(eus ? periodos[n].eus : periodos[n].cas));
                    if (grupo) {
                        asignar(datos, "DECLARANTE", "NUM_GRP", kovel::Value("0012"));
                        asignar(datos, "DECLARANTE", "SIT_TRIB_GRUPO", kovel::Value("S"));
                    }
                    auto f = abrir(formulario, datos, true, idioma);
                    ASSERT_TRUE(f);
                    auto* cabecera = f->findChild<QWidget*>("pnlRetenedor");
                    ASSERT_NE(cabecera, nullptr);
                    EXPECT_EQ(kovel::controls::caption(kovel::controls::find(f.get(), "lblDat", 4)),
                              eus ? periodos[n].eus : periodos[n].cas);
                    EXPECT_EQ(kovel::testing::captionsCut(cabecera), std::vector<std::string>{});
                    kovel::testing::saveWindowPicture(f.get(), nombre);
                }
}

} // namespace
} // namespace pruebas390
