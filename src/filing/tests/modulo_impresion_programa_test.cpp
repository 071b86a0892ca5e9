// The built print module started through the filing manager's call, as the
// main program starts it: its path, a blank and the parameter file's path,
// in a folder whose name holds a blank. One clean 303 return is printed to
// the "PDF" printer: the call returns once the program has ended, the error
// file closes with "715" and the PDF is there.
#include "filing/operaciones_presentacion.h"

#include "build_paths.h"
#include "platform/collection.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace t = kovel::testing;
using kovel::Value;

const std::string kTormik = std::string(KOVEL_INSTALL_FOLDER) + "/MODIMP/TORMIK09";

// Gives the test its own installation, data, PDF and temporary folders, and the record formats
// used to write the data file.
class ProgramaImpresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders come first because copy_file does not create the folder it copies into.
        for (const char* c : {"instalacion", "datos", "pdf", "tmp"})
            std::filesystem::create_directories(carpeta + "/" + c);
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta + "/instalacion/KOVELR09.MDB");
        // The formats are loaded from the same built database that is copied for the program, so
        // the records are written by the definitions it is given. A failure here keeps the test
        // body from running.
        ASSERT_TRUE(formatos.booFormatos_Cargar(t::openBuilt("KOVELR09.MDB"), "MI_FORMATO_ENTRADA"));
    }

    // Lays out one record by its format. The type goes in as the first item of the list and the
    // values follow in order; a notice from the formatter fails the test and names the record
    // type.
    std::string registro(const std::string& tipo, std::initializer_list<std::string> valores)
    {
        auto lista = kovel::Collection::create();
        lista->add(Value(tipo));
        for (const auto& v : valores)
            lista->add(Value(v));
        auto avisos = kovel::Collection::create();
        const std::string r = formatos.strCOL_FTO(tipo, lista, avisos);
        EXPECT_TRUE(avisos->empty()) << tipo;
        return r;
    }

    // One 303 return of the third quarter of 2010 that every check accepts:
    // 1.000,00 at 18 % to pay.
    std::string datos()
    {
        std::vector<std::string> lineas{
            registro("R01", {"303", "2010", "3T", "1"}),
            registro("R02", {"B48123459", "CONSTRUCCIONES ARRATIA SL", "KALE NAGUSIA", "3", "", "2", "A", "001",
                             "GASTEIZ", "01001", "NORVELA", "", "945123456", ""}),
            registro("R04", {"REF-TERCERO", ""}),
            registro("R05", {"", "", "", "X", "", "", "01-07-2010", "30-09-2010", "", "Régimen general",
                             "Araubide orokorra"}),
            registro("R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}),
            registro("P00P3", {"00032", "100", ".", "000"})};
        // Amounts are in cents: 100000 is 1.000,00 and 18 % of it is 18000. The first pair becomes
        // "P00IM00007+000000000100000", that is, the box in five digits, a sign and fifteen
        // digits.
        for (const auto& [casilla, centimos] : std::initializer_list<std::pair<int, long long>>{
                 {7, 100000}, {8, 18000}, {23, 18000}, {31, 18000}, {33, 18000}, {36, 18000}, {40, 18000},
                 {43, 18000}}) {
            char p[8], i[24];
            // The widths are minimums and the "+" is fixed text, so this layout holds only for
            // boxes of up to five digits and amounts that are not negative.
            std::snprintf(p, sizeof p, "%05d", casilla);
            std::snprintf(i, sizeof i, "%015lld", centimos);
            lineas.push_back(std::string("P00IM") + p + "+" + i);
        }
        std::string texto;
        for (const auto& l : lineas)
            texto += l + "\r\n";
        return texto;
    }

    // Must stay declared before carpeta: members are initialised in order of declaration, and the
    // path is built from this folder.
    t::ScratchFolder raiz;
    const std::string carpeta = raiz / "carpeta de presentacion";
    kovel::registros::clsProcesadorFicheros formatos;
};

TEST_F(ProgramaImpresion, StartedAndWaitedForPrintsOneReturnToPdf)
{
    // Checked first so that a program that has not been built shows up here and not as a failed
    // start further down.
    ASSERT_TRUE(std::filesystem::exists(kTormik));
    const std::string ficheroDatos = carpeta + "/ZEVDAT.TXT";
    const std::string ficheroErrores = carpeta + "/ZEVERR.TXT";
    const std::string parametros = carpeta + "/ZEVPAR.TXT";
    t::writeFile(ficheroDatos, datos());
    t::writeFile(parametros, "[Parametros]\r\nFICHERODATOS=" + ficheroDatos + "\r\nFICHEROERRORES=" + ficheroErrores +
                                 "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                 "IMPRESORA=PDF\r\nZEV=N\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
    // A process receives its environment when it starts, so all of these must be set before the
    // call.
    t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta + "/instalacion");
    t::ScopedEnv datosUsuario("KOVEL_DATA_DIR", carpeta + "/datos");
    t::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta + "/pdf");
    t::ScopedEnv tmp("TMPDIR", carpeta + "/tmp");
    // Qt's offscreen platform needs no display, so the program can run where there is no screen.
    t::ScopedEnv plataforma("QT_QPA_PLATFORM", "offscreen");

    t::RecordingMessageBoxes cajas;
    // Both paths are quoted because the parameter file's folder holds blanks; without quotes the
    // path would be split into several arguments.
    ASSERT_TRUE(gpre::booLlamarModuloImpresion("\"" + kTormik + "\" \"" + parametros + "\""));
    EXPECT_TRUE(cajas.boxes().empty());

    // The call came back after the end: the error file is complete.
    const std::string errores = t::readFile(ficheroErrores);
    std::string ultima;
    // Splitting at "\n" leaves a "\r" on each line and an empty piece after the last line end, so
    // the last line that is not blank is the one kept.
    for (const std::string& linea : kovel::text::split(errores, "\n")) {
        std::string l = linea;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!kovel::text::trim(l).empty())
            ultima = l;
    }
    // The code is read from columns 30 to 32, so the line needs at least 32 characters; substr
    // throws when its start lies beyond the end.
    ASSERT_GE(ultima.size(), 32u) << errores;
    EXPECT_EQ(ultima.substr(29, 3), "715") << errores;

    std::vector<std::string> pdfs;
    // Empty files are not counted, so a PDF that was created but never written would not pass.
    for (const auto& e : std::filesystem::directory_iterator(carpeta + "/pdf"))
        if (e.path().extension() == ".pdf" && e.file_size() > 0)
            pdfs.push_back(e.path().string());
    EXPECT_EQ(pdfs.size(), 1u);
}

} // namespace
