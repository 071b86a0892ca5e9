// The information window's lines on which models and years this edition
// prepares (its captions in the read database, both languages) say what the
// model table of the period rules offers: each line names its models, and
// the years it lists are exactly the years those models accept.
#include "periodos_fixture.h"

#include "periods/exercise.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kovel::periods {
namespace {

using prueba::baseLectura;

std::set<int> numeros(const std::string& texto, const std::regex& patron)
{
    std::set<int> r;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), patron); it != std::sregex_iterator(); ++it)
        r.insert(std::stoi((*it)[1].str()));
    return r;
}

TEST(AvailableModels, TheInformationWindowListsTheYearsTheModelTableOffers)
{
    testing::RecordingMessageBoxes boxes;
    ASSERT_NE(baseLectura(), nullptr);
    clsControlPeriodo tabla;
    tabla.Inicializar(kEjercicioVigente, true, baseLectura(), "", true);
    // The lines of the window, each with the models it is about.
    struct Linea {
        int etiqueta;
        std::set<int> modelos;
    };
    const Linea lineas[] = {{1, {390}}, {2, {303}}, {5, {391}}, {6, {310}}, {4, {390}}, {7, {322, 353}}};
    // Numbers stand alone or run into a Basque ending ("2010eko").
    const std::regex anio("(?:^|[^0-9])(20[0-9][0-9])(?![0-9])"), modelo("(?:^|[^0-9])(3[0-9][0-9])(?![0-9])");
    for (const Linea& l : lineas) {
        std::set<int> esperados;
        for (int m : l.modelos)
            for (int a = 2000; a <= 2020; ++a)
                if (tabla.booValidarModeloEjercicio(m, a)) esperados.insert(a);
        ASSERT_FALSE(esperados.empty()) << l.etiqueta;
        db::DbError error;
        auto rs = baseLectura()->openRecordset(
            "SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = 'F_INFOR' AND CONTROL = 'lbl' AND "
            "INDICE = ?",
            db::RecordsetType::ForwardOnly, error, {Value(std::int32_t{l.etiqueta})});
        ASSERT_TRUE(rs && !rs->eof()) << l.etiqueta << " " << error.description;
        for (const char* idioma : {"DES_CAS", "DES_EUS"}) {
            const std::string texto = rs->field(idioma).toText();
            EXPECT_EQ(numeros(texto, anio), esperados) << "lbl(" << l.etiqueta << ") " << texto;
            EXPECT_EQ(numeros(texto, modelo), l.modelos) << "lbl(" << l.etiqueta << ") " << texto;
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
} // namespace kovel::periods
