// The box that tells what the look-up of a commit in doubt found, in the
// user's language: stored only when that commit was found; a raised change
// counter alone (another workstation's save) is told as not known, asking
// the user to check, in Spanish and in Basque.
#include "main-program/taxpayers/reapertura_bd.h"

#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace reapertura_bd_prueba {

using Found = kovel::db::Database::CommitFound;

TEST(ReaperturaBD, ElCuadroDeUnaGrabacionSinConfirmarDiceSoloLoQueSabe)
{
    const std::string bd = "/media/disco/KOVEL/DEDIVE09.MDB";
    const struct {
        const char* idioma;
        Found hallado;
        const char* texto;
    } casos[] = {
        {"C", Found::Stored,
         "Se ha comprobado: lo que no se pudo confirmar está grabado en la base de datos '/media/disco/KOVEL/"
         "DEDIVE09.MDB'."},
        {"C", Found::NotStored,
         "Se ha comprobado: lo que no se pudo confirmar no está grabado en la base de datos '/media/disco/KOVEL/"
         "DEDIVE09.MDB'. Vuelva a grabarlo."},
        {"C", Found::Unknown,
         "No se ha podido comprobar si lo que no se pudo confirmar está en la base de datos '/media/disco/KOVEL/"
         "DEDIVE09.MDB'. Revise los datos y vuelva a grabarlos si hace falta."},
        {"E", Found::Stored,
         "Egiaztatu da: berretsi ezin izan zen grabaketa '/media/disco/KOVEL/DEDIVE09.MDB' datu-basean dago."},
        {"E", Found::NotStored,
         "Egiaztatu da: berretsi ezin izan zen grabaketa ez dago '/media/disco/KOVEL/DEDIVE09.MDB' datu-basean. "
         "Grabatu berriro."},
        {"E", Found::Unknown,
         "Ezin izan da egiaztatu berretsi ezin izan zen grabaketa '/media/disco/KOVEL/DEDIVE09.MDB' datu-basean "
         "dagoen. Begiratu datuak, eta grabatu berriro behar bada."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + " " + std::to_string(static_cast<int>(caso.hallado)));
        kovel::setMessageLanguage(caso.idioma);
        EXPECT_EQ(reapertura_bd::strTextoSinConfirmar(caso.hallado, bd), caso.texto);
    }
    kovel::setMessageLanguage("C");
}

} // namespace reapertura_bd_prueba
