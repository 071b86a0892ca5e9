// Folders, names and version of the main program.
#include "main-program/startup/programa.h"

#include "common/zeg_fic.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QStringList>

namespace programa {

namespace {

// Parts count from 0 and the text is split again at each call, so the application's version must
// be set before the first one.
int parteVersion(int n)
{
    const QStringList partes = QCoreApplication::applicationVersion().split('.');
    // A part that is absent or not a number counts as 0: with "4.1", positions 0, 1 and 2 give 4,
    // 1 and 0, so a short version has revision 0.
    return n < partes.size() ? partes[n].toInt() : 0;
}

} // namespace

std::string strCarpetaPrograma()
{
    return kovel::paths::installFolder();
}

std::string strCarpetaDatos()
{
    return kovel::paths::dataFolder();
}

std::string strRuta(const std::string& p_strCarpeta, const std::string& p_strNombre)
{
    return kovel::paths::nativePath(ZEG_FIC::strComponerRuta(p_strCarpeta, p_strNombre));
}

std::string strFicheroINI()
{
    return strRuta(strCarpetaDatos(), std::string(kNombre) + ".INI");
}

std::string strFicheroDesarrollo()
{
    return strRuta(strCarpetaDatos(), std::string(kNombre) + "_DESA.INI");
}

int lngMajor() { return parteVersion(0); }
int lngMinor() { return parteVersion(1); }
int lngRevision() { return parteVersion(2); }

} // namespace programa
