// The check of the print module's error file: a serious entry, or anything
// short of a finished file, answers True; a file closed by "715" with only
// warnings and notices answers False.
#include "presentacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/filing/fichero_errores.h"
#include "main-program/startup/kovel_main.h"
#include "platform/codepage.h"
#include "platform/testing/databases.h"
#include "records/procesador_ficheros.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

using kovel::Collection;
using kovel::Value;
using namespace pruebas_presentacion;

namespace {

// The fixture writes error files through the MI_FORMATO_LOG formats and hands them to
// booHayErrorGrave, so a test only chooses which entries stand in the file and in what order.
class ErrorGrave : public ConPresentacion {
protected:
    ErrorGrave()
    {
        m_log = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        EXPECT_TRUE(m_log->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb, "MI_FORMATO_LOG"));
        // Only the path is set here and no file is created, so a test that never calls fichero()
        // starts without an error file.
        m_errores = m_carpeta.path() + "/ZEVERR.TXT";
    }

    // One line of the error file as the print module writes it.
    std::string linea(const char* codigo, const char* tipo, const char* texto = "Texto del mensaje")
    {
        // The values go in by position: the fifth is the message code, the seventh its type and
        // the ninth its text. A value moved to another place would land in another field of the
        // record.
        auto v = Collection::create();
        for (const char* x : {"1", "", "REF0000001", "", codigo, "", tipo, "", texto})
            v->add(Value(std::string(x)));
        auto avisos = Collection::create();
        // The formatter reports a value it had to adjust in avisos. Expecting none makes a badly
        // built line fail here and not later as a puzzling verdict.
        const std::string r = m_log->strCOL_FTO("ERROR", v, avisos);
        EXPECT_TRUE(avisos->empty());
        EXPECT_FALSE(r.empty());
        return r;
    }
    void fichero(const std::vector<std::string>& lineas, const char* fin = "\r\n")
    {
        // Each call replaces the whole file, so the cases can share one path. Lines are converted
        // to Windows-1252, where the "ó" of "errónea" takes one byte and not the two of UTF-8.
        std::ofstream f(m_errores, std::ios::binary | std::ios::trunc);
        for (const auto& l : lineas)
            f << kovel::codepage::fromUtf8Lossy(l, kovel::codepage::CodePage::Windows1252) << fin;
    }
    bool grave(bool& cierre) { return m_presentacion.booHayErrorGrave(m_errores, cierre); }

    std::shared_ptr<kovel::registros::clsProcesadorFicheros> m_log;
    std::string m_errores;
};

TEST_F(ErrorGrave, AnswersByTheFileItself)
{
    const auto ini = linea("094", "MEN", "Inicio del proceso");
    const auto avi = linea("187", "AVI", "Una casilla con una longitud distinta");
    const auto men = linea("098", "MEN");
    const auto grv = linea("186", "GRV", "Longitud de casilla errónea");
    const auto cierre = linea("715", "MEN", "Proceso terminado");
    const auto fallo = linea("716", "GRV", "Proceso terminado con errores");
    // Code 000 with a type of dashes continues the entry above it and is no entry of its own:
    // after the 715 entry the file still counts as closed, after a warning it still counts as
    // unclosed.
    const auto sigue = linea("000", "-----", "continuación de la descripción");
    // In these rows cierre is the opposite of grave. It does not merely tell that 715 was found:
    // "serious first" ends with 715 and still expects False.
    const struct {
        const char* caso;
        std::vector<std::string> lineas;
        bool grave;
        bool cierre;
    } casos[] = {
        {"clean run", {ini, men, cierre}, false, true},
        {"warnings and notices closed by 715", {ini, avi, sigue, men, cierre}, false, true},
        {"continuation of the closing entry", {ini, cierre, sigue}, false, true},
        {"blank lines between records", {"", ini, "   ", avi, "", cierre, ""}, false, true},
        {"failing run", {ini, grv, fallo}, true, false},
        {"serious first", {grv, ini, cierre}, true, false},
        {"serious last", {ini, cierre, grv}, true, false},
        {"only the closing entry of a failed run", {fallo}, true, false},
        {"unclosed warnings", {ini, avi, men}, true, false},
        {"closing entry not last", {ini, cierre, avi}, true, false},
        {"a continuation line last of an unclosed file", {ini, avi, sigue}, true, false},
        {"empty", {}, true, false},
        {"blank lines only", {"", "  "}, true, false},
        {"a line no format reads", {ini, cierre, "basura"}, true, false},
    };
    for (const auto& c : casos) {
        fichero(c.lineas);
        // The flag starts as the opposite of what is expected, so the check passes only if the
        // call really writes it.
        bool cerrado = !c.cierre;
        EXPECT_EQ(grave(cerrado), c.grave) << c.caso;
        EXPECT_EQ(cerrado, c.cierre) << c.caso;
    }
    // Lines ended by LF alone read the same.
    fichero({ini, avi, cierre}, "\n");
    bool cerrado = false;
    EXPECT_FALSE(grave(cerrado));
    EXPECT_TRUE(cerrado);
}

TEST_F(ErrorGrave, NoFileOrAFolderIsSeriousAndSaidSo)
{
    bool cerrado = true;
    EXPECT_TRUE(grave(cerrado));
    EXPECT_FALSE(cerrado);
    // A folder of that name exists but cannot be read as a file, which must give the same answer
    // as no file. Each of the two calls shows one box.
    ASSERT_EQ(::mkdir(m_errores.c_str(), 0700), 0);
    EXPECT_TRUE(grave(cerrado));
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_THAT(cajas()[0], ::testing::HasSubstr("No se ha podido leer el fichero de errores"));
    EXPECT_THAT(cajas()[0], ::testing::HasSubstr(m_errores));
}

TEST_F(ErrorGrave, FormatsThatCannotLoadCountAsSerious)
{
    // The file is first shown to be a good one, so the True answers further down can only come
    // from the formats.
    fichero({linea("094", "MEN"), linea("715", "MEN")});
    bool cerrado = false;
    ASSERT_FALSE(grave(cerrado));
    const auto lectura = KOVEL_MAIN::objBDLectura;
    // The table is dropped from a copy, and base goes out of scope before the program's connection
    // opens that copy.
    const std::string ruta = kovel::testing::copyOfReadDatabase(m_carpeta);
    {
        auto base = kovel::testing::openOrFail(ruta);
        kovel::testing::run(*base, "DROP TABLE MI_FORMATO_LOG");
    }
    KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(ruta, false, true));
    EXPECT_TRUE(grave(cerrado));
    EXPECT_FALSE(cerrado);
    // With no read database object at all the answer is still True, and the call must not fail on
    // the null pointer.
    KOVEL_MAIN::objBDLectura.reset();
    EXPECT_TRUE(grave(cerrado));
    KOVEL_MAIN::objBDLectura = lectura;
}

} // namespace
