// Arbitrary bytes as the print module's error file, through the main
// program's check of it (its own record processor loaded with the shipped
// MI_FORMATO_LOG, the file read from disk). Properties: any bytes get an
// answer; an answer of "no serious error" comes only with the closing entry;
// a file without "715" in it is never clean; blank lines change nothing; a
// line of another entry after the closing one takes the closing away.
#include "build_paths.h"
#include "fuzz_support.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/filing/presentacion.h"
#include "main-program/startup/kovel_main.h"
#include "platform/codepage.h"
#include "platform/db_build.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kovel;

namespace {

class Presentacion : public ClsPresentacion {
public:
    using ClsPresentacion::booHayErrorGrave;
};

std::string carpeta()
{
    static const std::string c = [] {
        const std::string p = fuzz::scratchFolder() + "/errores";
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

void Preparar()
{
    static const bool hecho = [] {
        fuzz::silenceBoxes();
        const std::string ruta = carpeta() + "/KOVELR09.MDB";
        const std::string fuente = std::string(KOVEL_SOURCE_DIR) + "/data/reference/";
        std::string mensaje;
        fuzz::check(db::buildDatabase(ruta, {fuente + "mi_formato.sql", fuente + "mi_formato_log.sql"}, mensaje),
                    "read database", mensaje);
        KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        fuzz::check(KOVEL_MAIN::objBDLectura->booConectar(ruta, false, true), "read database open");
        return true;
    }();
    (void)hecho;
}

struct Respuesta {
    bool grave;
    bool cierre;
};

Respuesta Comprobar(const std::string& bytes)
{
    const std::string ruta = carpeta() + "/ZEVERR.TXT";
    {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    Presentacion p;
    bool cierre = false;
    const bool grave = p.booHayErrorGrave(ruta, cierre);
    return {grave, cierre};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Preparar();
    const std::string bytes = fuzz::input(data, size);
    const Respuesta r = Comprobar(bytes);
    fuzz::check(r.grave || r.cierre, "clean without its closing entry");
    fuzz::check(!(r.grave && r.cierre), "closed and serious at once");
    if (codepage::toUtf8Lossy(bytes, codepage::CodePage::Windows1252).find("715") == std::string::npos)
        fuzz::check(!r.cierre && r.grave, "closed without any 715");

    // Blank lines after the file change nothing.
    const Respuesta blancos = Comprobar(bytes + "\r\n   \r\n\r\n");
    fuzz::check(blancos.grave == r.grave && blancos.cierre == r.cierre, "a blank line changed the answer");

    // Another entry after it: never closed.
    const std::string otra = "0000001 " + std::string("REF0000001") + std::string(10, ' ') + " 098 MEN     Otra entrada";
    const Respuesta despues = Comprobar(bytes + "\r\n" + otra + "\r\n");
    fuzz::check(!despues.cierre && despues.grave, "closed with another entry last");
    return 0;
}
