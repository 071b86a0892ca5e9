// Tests of the INI procedures: ZEG_FINI (values trimmed and cut at 255
// characters, the shared network folder through ZEV.INI) and the
// B_Utilidades_Comun forms (folder and file name, the "($WINDIR)" token,
// values up to 1,023 characters as the INI layer gives them).
#include "common/b_utilidades_comun.h"
#include "common/zeg_fini.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"
#include "platform/runtime_error.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using kovel::testing::readFile;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;
using kovel::testing::writeFile;

class ConCarpetaWindows : public ::testing::Test {
protected:
    ScratchFolder m_windows;
    ScratchFolder m_tmp;
    ScopedEnv m_carpetaWindows{"KOVEL_WINDOWS_DIR", m_windows.path()};
};

TEST_F(ConCarpetaWindows, LeerINIGivesTheTrimmedValueOrDefault)
{
    const std::string ini = m_tmp.path() + "\\PROGRAMA.INI";
    writeFile(m_tmp / "PROGRAMA.INI", "[General]\r\nIdioma =  E  \r\n");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "general", "IDIOMA", "C"), "E");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "General", "Falta", "  X  "), "X");
    EXPECT_EQ(ZEG_FINI::strLeerINI(m_tmp.path() + "\\NADA.INI", "General", "Idioma", "C"), "C");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "General", "Falta", ""), "");
}

TEST_F(ConCarpetaWindows, LeerINICutsALongValueAt255ThenTrims)
{
    const std::string valor = std::string(250, 'a') + "     " + std::string(45, 'b');
    writeFile(m_tmp / "L.INI", "[S]\nK=" + valor + "\n");
    EXPECT_EQ(ZEG_FINI::strLeerINI(m_tmp / "L.INI", "S", "K", ""), std::string(250, 'a'));
    // The other form reads up to 1,023 characters.
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(m_tmp.path(), "L.INI", "S", "K", ""), valor);
    writeFile(m_tmp / "M.INI", "[S]\nK=" + std::string(1100, 'c') + "\n");
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(m_tmp.path(), "M.INI", "S", "K", ""), std::string(1023, 'c'));
}

TEST_F(ConCarpetaWindows, EscribirINIWritesWhatLeerINIReads)
{
    const std::string ini = m_tmp.path() + "\\NUEVO.INI";
    ZEG_FINI::booEscribirINI(ini, "Sección", "Clave", "Valor con ñ");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "SECCIÓN", "clave", ""), "Valor con ñ");
    ZEG_FINI::booEscribirINI(ini, "Sección", "Clave", "otro");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Sección", "Clave", ""), "otro");
}

// A setting whose loss harms nothing (a list's columns and order, a
// notice's check box) is written without a word when it cannot be: a full
// disk shows no box at each of them. One that a step relies on throws the
// reason, the file named, for that step to tell once.
TEST_F(ConCarpetaWindows, ASettingThatCannotBeWrittenIsSilentUnlessAStepReliesOnIt)
{
    kovel::testing::RecordingMessageBoxes boxes;
    const std::string sinCarpeta = m_tmp.path() + "\\NO_EXISTE\\X.INI";
    ZEG_FINI::booEscribirINI(sinCarpeta, "S", "K", "v");
    EXPECT_TRUE(boxes.boxes().empty());
    std::string error;
    EXPECT_FALSE(ZEG_FINI::booEscribirINI(sinCarpeta, "S", "K", "v", error));
    EXPECT_NE(error.find(m_tmp / "NO_EXISTE"), std::string::npos) << error;
    EXPECT_THROW(ZEG_FINI::EscribirINIExigido(sinCarpeta, "S", "K", "v"), kovel::RuntimeError);
    EXPECT_TRUE(boxes.boxes().empty());

    kovel::testing::FullDisk disco(m_tmp / "disco", 1 << 20);
    if (disco.usable()) {
        const std::string ini = m_tmp / "disco/KOVEL09.INI";
        ZEG_FINI::booEscribirINI(ini, "LtDeclarantes", "Columnas", "6");
        const std::string antes = readFile(ini);
        disco.fill();
        for (int c = 1; c <= 7; ++c)
            ZEG_FINI::booEscribirINI(ini, "LtDeclarantes - Columna" + std::to_string(c), "Ancho",
                                     std::to_string(1000 + c));
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
        EXPECT_EQ(readFile(ini), antes);
        try {
            ZEG_FINI::EscribirINIExigido(ini, "Instalacion", "TipoInstalacion", "LOCAL");
            ADD_FAILURE() << "a write on a full disk was taken";
        } catch (const kovel::RuntimeError& e) {
            EXPECT_EQ(e.description(), "Cannot write \"" + ini + "\": No space left on device");
        }
        disco.release();
        ZEG_FINI::EscribirINIExigido(ini, "Instalacion", "TipoInstalacion", "LOCAL");
        EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", ""), "LOCAL");
    } else {
        std::cerr << "the full disk is left out: " << kovel::testing::kFullDiskSkipped << "\n";
    }

    // The other module's remembered options are silent too; only the
    // presentation's parameter file, which the print module then reads,
    // tells its failure.
    B_Utilidades_Comun::booEscribirINI(m_tmp.path() + "/NO_EXISTE", "X.INI", "S", "K", "v");
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
    EXPECT_FALSE(B_Utilidades_Comun::booEscribirINIDirecto(sinCarpeta, "S", "K", "v"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Leer INI");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
    EXPECT_FALSE(fs::exists(m_tmp / "NO_EXISTE"));
}

TEST_F(ConCarpetaWindows, TheWindirTokenStandsForTheWindowsFolder)
{
    B_Utilidades_Comun::booEscribirINI(" ($windir) ", "ZEV.INI", "Idioma", "Actual", "E");
    EXPECT_TRUE(fs::exists(m_windows / "ZEV.INI"));
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI("($WINDIR)", "ZEV.INI", "Idioma", "Actual", "C"), "E");
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI("($WINDIR)", "ZEV.INI", "Idioma", "Falta", "C"), "C");
}

TEST_F(ConCarpetaWindows, EscribirINIDirectoMakesAPrivateFile)
{
    const std::string ruta = m_tmp / "ZEVPAR.TXT";
    EXPECT_TRUE(B_Utilidades_Comun::booEscribirINIDirecto(ruta, "Parametros", "Fichero", "datos"));
    EXPECT_EQ(fs::status(ruta).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ruta, "Parametros", "Fichero", ""), "datos");
}

TEST_F(ConCarpetaWindows, ExpandirRuta)
{
    const std::string actual = kovel::files::currentFolder().value();
    EXPECT_EQ(B_Utilidades_Comun::strExpandirRuta("  ($windir)  ", "A.INI"), m_windows.path() + "\\A.INI");
    EXPECT_EQ(B_Utilidades_Comun::strExpandirRuta("", "A.INI"), actual + "\\A.INI");
    EXPECT_EQ(B_Utilidades_Comun::strExpandirRuta("C:\\X\\", "A.INI"), "C:\\X\\A.INI");
    EXPECT_EQ(B_Utilidades_Comun::strExpandirRuta("($WINDIR)\\SUB", "A.INI"), "($WINDIR)\\SUB\\A.INI");
    EXPECT_EQ(B_Utilidades_Comun::strExpandirRuta("/tmp/", " A.INI "), "/tmp/A.INI");
    EXPECT_EQ(B_Utilidades_Comun::strDirectorioWindows(), m_windows.path());
}

TEST(CortarBuffer, Table)
{
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer("ABCDEF", 0), "");
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer("ABCDEF", -2), "");
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer("ABCDEF", 3), "ABC");
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer("ÁBC", 1), "Á");
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer("AB", 5), "AB");
}

// A program of the authority registered in ZEV.INI with the path of its
// executable; its own INI file says whether it is a network installation.
class CarpetaRedTest : public ConCarpetaWindows {
protected:
    void registrar(const std::string& tipo)
    {
        const std::string programa = m_tmp / "P";
        fs::create_directories(programa);
        writeFile(m_windows / "ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nPROG=" + programa + "\\P.EXE\r\n");
        writeFile(programa + "/P.INI",
                  "[Instalacion]\r\nTipoInstalacion=" + tipo + "\r\nCarpetaRed=\\\\S\\D\r\n");
    }
};

TEST_F(CarpetaRedTest, ANetworkInstallationGivesItsSharedFolder)
{
    registrar("red");
    EXPECT_EQ(ZEG_FINI::strCarpetaRed("prog", "P.INI"), "\\\\S\\D");
}

TEST_F(CarpetaRedTest, ALocalInstallationGivesTheProgramFolder)
{
    registrar("LOCAL");
    EXPECT_EQ(ZEG_FINI::strCarpetaRed("PROG", "P.INI"), (m_tmp / "P") + "\\");
}

TEST_F(CarpetaRedTest, AProgramNotRegisteredGivesNothing)
{
    registrar("RED");
    EXPECT_EQ(ZEG_FINI::strCarpetaRed("OTRO", "P.INI"), "");
}

// The other program's network folder is read whole: from 250 to 255
// characters (accented ones too, past 254 bytes) it is given whole; longer,
// it is refused with one box naming the key and its length, in the user's
// language, and nothing is given, never its first 255 characters, which
// name another folder.
TEST_F(CarpetaRedTest, ASharedFolderIsGivenWholeOrRefusedNeverCut)
{
    registrar("RED");
    const std::string p = m_tmp / "P/P.INI";
    struct Caso {
        long largo;
        const char* letra;
    } casos[] = {{250, "a"}, {254, "b"}, {255, "c"}, {256, "d"}, {200, "ñ"}, {255, "é"}, {256, "ü"}};
    for (const Caso& c : casos) {
        std::string carpeta = "/red";
        while (kovel::text::len(carpeta) < c.largo) carpeta += kovel::text::len(carpeta) % 100 == 0 ? "/" : c.letra;
        SCOPED_TRACE(std::to_string(c.largo) + c.letra + " " + std::to_string(carpeta.size()) + " bytes");
        ASSERT_TRUE(kovel::ini::write(p, "Instalacion", "CarpetaRed", carpeta));
        kovel::testing::RecordingMessageBoxes boxes;
        const std::string dada = ZEG_FINI::strCarpetaRed("PROG", "P.INI");
        if (c.largo <= 255) {
            EXPECT_EQ(dada, carpeta);
            EXPECT_TRUE(boxes.boxes().empty());
        } else {
            EXPECT_EQ(dada, "");
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, false),
                      "El valor de 'CarpetaRed' en '" + (m_tmp / "P") + "\\P.INI' tiene 256 caracteres, y no puede "
                      "pasar de 255: no se usa.");
            EXPECT_EQ(kovel::runTimeTextForUser(boxes.boxes()[0].text, true),
                      "'" + (m_tmp / "P") + "\\P.INI' fitxategiko 'CarpetaRed' balioak 256 karaktere ditu, eta "
                      "ezin ditu 255 baino gehiago izan: ez da erabiltzen.");
        }
    }
}

// Several keys in one write: all of them are kept, each as its own write
// would keep it, and when one cannot be, none is and the file stays as it
// was.
TEST_F(ConCarpetaWindows, SeveralKeysGoInOneWriteOrNone)
{
    const std::string ini = m_tmp / "V.INI";
    writeFile(ini, "; notas\r\n[Instalacion]\r\nPrimeraVez=N\r\ntipoinstalacion=LOCAL\r\n");
    ZEG_FINI::EscribirINIExigido(ini, {{"Instalacion", "TipoInstalacion", "RED"},
                                       {"Instalacion", "CarpetaRed", "/red/ñ"},
                                       {"CSA", "Activa", "S"},
                                       {"CSA", "Activa", "N"}});
    EXPECT_EQ(readFile(ini), "; notas\r\n[Instalacion]\r\nPrimeraVez=N\r\ntipoinstalacion=RED\r\n"
                             "CarpetaRed=/red/\xf1\r\n[CSA]\r\nActiva=N\r\n");
    const std::string antes = readFile(ini);
    EXPECT_THROW(ZEG_FINI::EscribirINIExigido(ini, {{"Instalacion", "TipoInstalacion", "LOCAL"},
                                                    {"Instalacion", "CarpetaRed", "línea\nrota"}}),
                 kovel::RuntimeError);
    EXPECT_EQ(readFile(ini), antes);
}

} // namespace
