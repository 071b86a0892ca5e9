// Whatever makes a working file, given a working folder that no longer
// holds (swapped for a link while the program ran, by another user who can
// write where it lies): the step is refused, with one box naming the
// folder where the step shows its failures (none where the helper fails
// quietly and its caller tells), and nothing is written elsewhere, neither
// where the path now leads nor in "/".
#include "entorno_intercambio.h"

#include "common/zeg_fic.h"
#include "digest/cls_fic_temporal.h"
#include "external/cls_instalacion_cin.h"
#include "filing/operaciones_presentacion.h"
#include "main-program/exchange/imp_declaraciones.h"
#include "main-program/startup/procesador_tareas.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/lost_working_folder.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "print-support/cls_gestor_xml.h"
#include "printing/carpeta_temporal.h"
#include "printing/generador_fto_comun.h"
#include "validation/general.h"
#include "validation/unique_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

// What a helper left: whether it did what was asked, and the reason it
// gave where it gives one instead of a box.
struct Resultado {
    bool hecho = true;
    std::string motivo;
};

struct Fila {
    const char* ayudante;
    // Run as its callers run it (a trap's step where they trap it).
    std::function<Resultado(const std::string& p_strCarpeta)> paso;
    bool caja;   // the refusal shows its box (else the helper fails quietly)
};

// A helper that raises its failure, run as its callers run it: in a step
// of their trap, which shows it.
Resultado enPaso(const std::function<void()>& p_f)
{
    kovel::ErrorTrap trap;
    return {trap.step("Paso", p_f), {}};
}

const Fila kFilas[] = {
    {"FuncionesBasicas::strGetTempPath", [](const std::string&) { return enPaso([] { FuncionesBasicas::strGetTempPath(); }); },
     true},
    {"General::strGetTempPath", [](const std::string&) { return enPaso([] { General::strGetTempPath(); }); }, true},
    {"clsFicheroTemporal::strCrear",
     [](const std::string&) { return Resultado{!clsFicheroTemporal().strCrear("", "ZEV").empty(), {}}; }, false},
    {"clsFicTemporal::strCrear", [](const std::string&) { return Resultado{!clsFicTemporal().strCrear().empty(), {}}; },
     false},
    {"clsFicTemporal::strCrear, left open",
     [](const std::string&) {
         int fd = -1;
         return Resultado{!clsFicTemporal().strCrear(fd).empty() || fd >= 0, {}};
     },
     false},
    {"ZEG_FIC::strNombreFicheroTemporal",
     [](const std::string&) { return Resultado{!ZEG_FIC::strNombreFicheroTemporal("ZEV").empty(), {}}; }, true},
    {"ZEG_FIC::strDirectorioTemporal", [](const std::string&) { return enPaso([] { ZEG_FIC::strDirectorioTemporal(); }); },
     true},
    {"kovel::files::uniqueTempName, the folder named",
     [](const std::string& p_strCarpeta) {
         std::string error;
         const bool hecho = kovel::files::uniqueTempName(p_strCarpeta, "ZEV", ".TMP", &error).has_value();
         return Resultado{hecho, error};
     },
     false},
    {"impresion::CarpetaTemporal",
     [](const std::string&) {
         const impresion::CarpetaTemporal carpeta;
         return Resultado{!carpeta.ruta().empty(), carpeta.error()};
     },
     false},
    {"GeneradorFtoComun::booGenerarFichero",
     [](const std::string&) {
         const t::ScratchFolder otra;
         return Resultado{impresion::GeneradorFtoComun().booGenerarFichero(otra.write("DATOS.TXT", "<T3030>\r\n")), {}};
     },
     true},
    {"clsGestor_XML::booCrearFicNet",
     [](const std::string&) {
         const t::ScratchFolder otra;
         return Resultado{clsGestor_XML().booCrearFicNet(otra.write("cuerpo.txt", "<DATOS>\r\n"), otra / "NET.303", false),
                          {}};
     },
     true},
    {"clsImpDeclaraciones::booCargarDatosImportacion",
     [](const std::string&) {
         const t::ScratchFolder otra;
         pruebas_intercambio::ControlPrueba control;
         return Resultado{clsImpDeclaraciones().booCargarDatosImportacion(otra.write("O.MDB", "x"),
                                                                          otra.write("D.MDB", "x"), &control),
                          {}};
     },
     true},
    {"gpre::booLlamarModuloImpresion",
     [](const std::string&) {
         const t::ScratchFolder otra;
         const std::string marca = otra / "arrancado";
         const bool hecho = gpre::booLlamarModuloImpresion("/usr/bin/touch " + marca);
         return Resultado{hecho || fs::exists(marca), {}};
     },
     true},
    {"clsProcesadorTareas, the installers' folders",
     [](const std::string&) {
         const t::ScratchFolder datos;
         t::writeFile(datos / "PROG_TASKS.TXT", "DELETE_WZSE_FOLDERS\r\n");
         fs::permissions(datos / "PROG_TASKS.TXT", fs::perms::owner_read | fs::perms::owner_write);
         clsProcesadorTareas(datos.path()).PA_ProcesarTareasPendientes();
         return Resultado{false, {}};
     },
     true},
    {"clsInstalacionCIN::booInstalarPaquete_CIN",
     [](const std::string&) {
         const t::ScratchFolder otra;
         return Resultado{clsInstalacionCIN().booInstalarPaquete_CIN(otra.write("_HTML.CIN", "x")), {}};
     },
     true},
};

TEST(CarpetaTrabajoPerdida, EveryHelperRefusesAWorkingFolderThatNoLongerHolds)
{
    for (const t::LostFolder como : {t::LostFolder::UserFolderSwappedForLink, t::LostFolder::FolderSwappedForLink}) {
        for (const Fila& fila : kFilas) {
            SCOPED_TRACE(std::string(fila.ayudante) + ", " + t::describe(como));
            const t::ScratchFolder tmp;
            const t::ScopedEnv entorno("TMPDIR", tmp.path());
            const std::string propia = kovel::paths::tempFolder();
            ASSERT_FALSE(propia.empty());
            // The installers' folders looked for in the user's folder, one
            // of them laid where the path now leads.
            const t::LostWorkingFolder perdida(como, propia);
            t::RecordingMessageBoxes cajas;
            const std::string texto = kovel::paths::lostTempFolderText();
            const Resultado r = fila.paso(propia);
            EXPECT_FALSE(r.hecho);
            if (fila.caja) {
                std::string todas;
                for (const auto& c : cajas.boxes()) todas += c.title + ": " + c.text + "\n";
                EXPECT_EQ(cajas.boxes().size(), 1u) << todas;
                if (!cajas.boxes().empty()) EXPECT_EQ(cajas.boxes()[0].text, texto);
            } else {
                EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes()[0].text;
                if (!r.motivo.empty()) EXPECT_EQ(r.motivo, texto);
            }
            EXPECT_NE(texto.find("'" + propia + "'"), std::string::npos) << texto;
            EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        }
    }
}

} // namespace
