// The development options file: when it is active, what its queries answer,
// and the trace procedures, which leave nothing behind.
#include "main-program/startup/b_degub.h"
#include "main-program/startup/opciones_desarrollo.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using kovel::MsgAnswer;
using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScratchFolder;

// Writes a development options file, builds clsOpcionesDesarrollo on it and checks the active flag
// and the values given to callers. While the options are inactive, queries give back the caller's
// default; once active, they answer from the file, even when the file lacks the key. A row of this
// table holds the file, the answer to the question if one is asked, and the expected results. A
// separate test runs the trace procedures of B_Degub with the switch off and on.
struct Caso {
    const char* nombre;
    std::optional<std::string> fichero;   // nothing: no file
    std::optional<MsgAnswer> respuesta;   // the answer to the question, when one is asked
    bool activo;
    const char* rutaBDL;                  // strValorVariable("RUTA_BDL", "/programa")
    bool imprimirGrupo;                   // booValorVariable("IMPRIMIR_GRUPO", false)
};

TEST(OpcionesDesarrollo, ActiveOnlyWhenTheFileSaysSo)
{
    // A missing RUTA_BDL in an active file gives an empty text, not "/programa". For
    // IMPRIMIR_GRUPO, " y " and "X" count as yes, while "1" does not.
    const Caso casos[] = {
        {"sin fichero", std::nullopt, std::nullopt, false, "/programa", false},
        {"activo en minúscula", "[Configuracion]\r\nACTIVO= s \r\n[Opciones]\r\nRUTA_BDL=/otra\r\nIMPRIMIR_GRUPO= y\r\n",
         std::nullopt, true, "/otra", true},
        {"sin RUTA_BDL", "[Configuracion]\r\nACTIVO=S\r\n[Opciones]\r\nIMPRIMIR_GRUPO=1\r\n", std::nullopt, true, "",
         false},
        {"pregunta: sí", "[Configuracion]\r\nACTIVO=?\r\n[Opciones]\r\nIMPRIMIR_GRUPO=X\r\n", MsgAnswer::Yes, true, "",
         true},
        {"pregunta: no", "[Configuracion]\r\nACTIVO=?\r\n[Opciones]\r\nIMPRIMIR_GRUPO=X\r\n", MsgAnswer::No, false,
         "/programa", false},
        {"inactivo", "[Configuracion]\r\nACTIVO=N\r\n[Opciones]\r\nRUTA_BDL=/otra\r\n", std::nullopt, false,
         "/programa", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScratchFolder carpeta;
        RecordingMessageBoxes cajas;
        // File and answer must be ready before opciones is built, because the active flag is
        // settled at that point.
        if (c.respuesta) cajas.answer(*c.respuesta);
        if (c.fichero) carpeta.write("KOVEL09_DESA.INI", *c.fichero);
        clsOpcionesDesarrollo opciones(carpeta / "KOVEL09_DESA.INI");
        EXPECT_EQ(opciones.booActivo(), c.activo);
        // Only ACTIVO=? asks the user. With S, N or no file at all, the file decides and no box
        // appears.
        EXPECT_EQ(cajas.boxes().size(), c.respuesta ? 1u : 0u);
        if (c.respuesta) {
            EXPECT_EQ(cajas.boxes()[0].text, "¿Desea utilizar las opciones de desarrollo?");
        }
        // The name is given in mixed case with a blank at the end and must still find RUTA_BDL.
        EXPECT_EQ(opciones.strValorVariable("rutA_bdl ", "/programa"), c.rutaBDL);
        EXPECT_EQ(opciones.booValorVariable("IMPRIMIR_GRUPO", false), c.imprimirGrupo);
    }
}

TEST(OpcionesDesarrollo, LaterQueriesSeeTheFileChangedButNotTheActiveFlag)
{
    ScratchFolder carpeta;
    carpeta.write("KOVEL09_DESA.INI", "[Configuracion]\r\nACTIVO=S\r\n[Opciones]\r\nRUTA_BDL=/uno\r\n");
    clsOpcionesDesarrollo opciones(carpeta / "KOVEL09_DESA.INI");
    // After this rewrite the flag is still true, though the file now says N, but the path is /dos.
    // The flag is kept from construction, while values are read from the file when asked for.
    carpeta.write("KOVEL09_DESA.INI", "[Configuracion]\r\nACTIVO=N\r\n[Opciones]\r\nRUTA_BDL=/dos\r\n");
    EXPECT_TRUE(opciones.booActivo());
    EXPECT_EQ(opciones.strValorVariable("RUTA_BDL", "/programa"), "/dos");
}

TEST(Depuracion, TracesLeaveNoFileWithOrWithoutTheSwitch)
{
    ScratchFolder carpeta;
    const auto antes = std::filesystem::current_path();
    // A trace file written under a relative name would land in this empty folder and be found at
    // the end.
    std::filesystem::current_path(carpeta.path());
    for (bool activo : {false, true}) {
        B_Degub::ActivarDepuracion(activo);
        EXPECT_EQ(B_Degub::booDepuracion(), activo);
        EXPECT_TRUE(B_Degub::DepurarTexto("SQL", "SQL para grabar el Declarante", "DELETE FROM PERSONAS", "C").isEmpty());
        EXPECT_TRUE(B_Degub::DepurarObjeto("Datos del Declarante", "DECLARANTE", kovel::Collection::create(), "C",
                                           nullptr)
                        .isEmpty());
    }
    // The working folder belongs to the whole process, so it is put back before the scratch folder
    // is deleted. The checks in the loop are EXPECT, not ASSERT, so a failed one does not skip
    // this line.
    std::filesystem::current_path(antes);
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.path()));
}

} // namespace
