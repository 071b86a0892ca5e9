// The program's start (Principal::Main): the read database of the install
// folder, the box rules and the heading catalogue, then the run; the exit
// code says how it ended. A start that cannot go on says why in a box and
// ends with SalidaSinArranque, so the main program never waits for an error
// file that will not come.
#include "print-module/core/principal.h"

#include "periods/actualizador.h"
#include "periods/control_partidas.h"
#include "periods/control_periodo.h"
#include "periods/exercise.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "print-module/core/cls_main.h"
#include "print-module/core/progreso.h"
#include "vat/headings/control_epigrafes.h"

namespace tormik::Principal {

namespace {

const char* const kTitulo = "TORMIK09";

// Start messages come before the run's language is known: both languages.
void AvisoArranque(const std::string& p_strCastellano, const std::string& p_strEuskera)
{
    kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, kTitulo,
                       p_strCastellano + "\r\n\r\n" + p_strEuskera);
}

void Liberar(std::unique_ptr<clsMain>& p_objMain)
{
    p_objMain.reset();
    objProgreso.reset();
    objControlEpigrafes.reset();
    objControlPeriodo.reset();
    objControlPartidas.reset();
    if (dtbLectura) dtbLectura->close();
    dtbLectura.reset();
    booPartidasSegundoSemestre = false;
}

int CodigoDe(ResultadoEjecucion p_resultado)
{
    switch (p_resultado) {
    case ResultadoEjecucion::Correcto: return SalidaCorrecta;
    case ResultadoEjecucion::Fallido: return SalidaFallida;
    case ResultadoEjecucion::Cancelado: return SalidaCancelada;
    case ResultadoEjecucion::NoInicializado: return SalidaNoInicializada;
    }
    return SalidaFallida;
}

} // namespace

int Main(const std::vector<std::string>& p_colArgumentos)
{
    if (p_colArgumentos.size() > 1) {
        AvisoArranque("Se espera un solo argumento: la ruta del fichero de parámetros.",
                      "Argumentu bakarra espero da: parametro-fitxategiaren bide-izena.");
        return SalidaNoInicializada;
    }

    std::unique_ptr<clsMain> objMain;
    int codigo = SalidaSinArranque;
    kovel::ErrorTrap trap;
    trap.step(kTitulo, [&] {
        objMain = std::make_unique<clsMain>();
        // A relative name is relative to the folder the module was run from.
        objMain->strLineaComandos =
            p_colArgumentos.empty() ? std::string() : kovel::paths::absolutePath(p_colArgumentos.front());
        objProgreso = CrearProgreso();
        booPartidasSegundoSemestre = false;

        const std::string ruta = strRutaBDLectura();
        if (!kovel::files::exists(ruta)) {
            AvisoArranque("No se encuentra la base de datos de lectura '" + ruta + "'.",
                          "Ez da aurkitu irakurketa-datu-basea: '" + ruta + "'.");
            return;
        }
        booModelo310 = Actualizador::booComprobarModelo310(ruta);
        kovel::db::DbError error;
        dtbLectura = kovel::db::Database::open(ruta, false, true, error);
        if (!dtbLectura) {
            AvisoArranque("No se puede abrir la base de datos de lectura '" + ruta + "': " + error.description,
                          "Ezin da ireki irakurketa-datu-basea '" + ruta + "': " + error.description);
            return;
        }

        objControlPartidas = std::make_shared<kovel::periods::clsControlPartidas>();
        if (!objControlPartidas->booCargar(dtbLectura, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS")) {
            AvisoArranque("No se pueden cargar las reglas de las casillas de la base de datos de lectura.",
                          "Ezin dira kargatu irakurketa-datu-baseko laukien arauak.");
            return;
        }
        objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
        if (!objControlEpigrafes->booCargar(dtbLectura, kovel::periods::kEjercicioVigente)) {
            AvisoArranque("No se puede cargar el catálogo de epígrafes de actividad de la base de datos de lectura.",
                          "Ezin da kargatu irakurketa-datu-baseko jarduera-epigrafeen katalogoa.");
            return;
        }
        objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();

        objMain->booRealizarDeclaraciones();
        codigo = CodigoDe(objMain->Resultado());
    });
    Liberar(objMain);
    return codigo;
}

} // namespace tormik::Principal
