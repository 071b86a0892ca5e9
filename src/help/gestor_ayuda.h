// clsGestorAyuda: the help library's one published class. It opens a help
// page, a file named after a page, a language code and an extension in a help
// folder: HTML pages in the library's own help browser window, shown modally;
// any other page in the program that the desktop associates with it.
//
// The library links Qt Core at most, so the window itself lives in the
// window library (help/window) and reaches the manager through a factory
// that the window program installs at start-up (installHelpWindowFactory).
// Looking up the associated program and opening a document go through the
// platform layer by default; both can be replaced, which is how the tests
// watch what the manager would start.
#pragma once

#include "platform/value.h"

#include <functional>
#include <memory>
#include <string>

namespace kovel::help {

// The help browser window as the manager uses it: one per request, given its
// language and the address of the first page, shown modally (the call returns
// when the user has closed it) and then released.
class HelpWindow {
public:
    virtual ~HelpWindow() = default;
    virtual void setIdioma(const std::string& strIdioma) = 0;
    virtual void setURL(const std::string& strURL) = 0;
    virtual void showModal() = 0;
};

using HelpWindowFactory = std::function<std::unique_ptr<HelpWindow>()>;
// Installs the factory of help windows; returns the previous one. Without a
// factory an HTML page cannot be shown and the manager reports why.
HelpWindowFactory installHelpWindowFactory(HelpWindowFactory factory);

// Looks up the program associated with a file. The answer is a code: a
// value above 32 is success (the program goes to `program`), 32 or less
// names the failure (2 file not found, 31 no association, ...). The default
// asks the platform (process::associatedProgram). Returns the previous
// finder.
using ProgramFinder = std::function<long(const std::string& file, std::string& program)>;
ProgramFinder installProgramFinder(ProgramFinder finder);

// Opens a document: with empty parameters the file or address is opened in
// its associated program (process::shellOpen); otherwise `file` is a program
// started with `parameters` as its single argument. The result is handed
// back unexamined (above 32 meant success). Returns the previous opener.
using DocumentOpener = std::function<long(const std::string& file, const std::string& parameters)>;
DocumentOpener installDocumentOpener(DocumentOpener opener);

// The text shown for a failed lookup of the associated program.
std::string strTextoErrorBusqueda(long lngCodigo);

} // namespace kovel::help

class clsGestorAyuda {
public:
    // Folder of the help pages, used by MostrarAyuda.
    const std::string& strRuta() const { return m_strRuta; }
    void strRuta(const std::string& value) { m_strRuta = value; }

    // Opens page p_strNombre + "_" + p_strIdioma + "." + p_strExtenFichero of
    // folder p_strRuta. "HTML" and "HTM" (exactly so, upper case) open in the
    // help window at the bookmark, and the call returns when it is closed;
    // any other extension opens in the associated program. Failures are
    // reported to the user here. The result is always Empty.
    kovel::Value Ayuda(const std::string& p_strRuta, const std::string& p_strNombre,
                       const std::string& p_strIdioma, const std::string& p_strMarcador = "",
                       const std::string& p_strExtenFichero = "HTML");

    // Ayuda on the folder strRuta; never lets a failure reach the caller.
    void MostrarAyuda(const std::string& p_strNombre, const std::string& p_strIdioma,
                      const std::string& p_strMarcador = "", const std::string& p_strExtenFichero = "HTML");

private:
    long lngAbrirDocumento(const std::string& strFichero, const std::string& strParametros);

    std::string m_strRuta;
};
