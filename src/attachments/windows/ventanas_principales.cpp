// Which main window each document opens (see ventanas_principales.h).
#include "attachments/windows/ventanas_principales.h"

#include "attachments/documento.h"
#include "attachments/windows/f_recurso.h"
#include "attachments/windows/f_requer.h"

#include <QApplication>

#include <memory>

namespace adjuntos {

// Picks the main window from the document's type code and runs it modally: "REP" opens the appeal,
// "REQ" the answer to a requirement and "REC" the rectification letter. Inicializar goes before
// exec because the first show already needs the language. The call returns when the window closes,
// so the document reference stays valid throughout.
void MostrarVentanaPrincipal(clsDocumento& p_objDocumento, const kovel::CollectionPtr& p_colContribuyente,
                             const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                             const std::string& p_strModelo)
{
    const std::string codigo = p_objDocumento.tipo().strCodigo;
    if (codigo == "REP") {
        F_RECURSO recurso(QApplication::activeWindow());
        recurso.Inicializar(&p_objDocumento, p_colContribuyente, p_colRepresentante, p_strIdioma, p_strModelo);
        recurso.exec();
        return;
    }
    std::unique_ptr<F_REQUER> ventana;
    if (codigo == "REQ") ventana = std::make_unique<F_REQUER>(QApplication::activeWindow());
    else if (codigo == "REC") ventana = std::make_unique<F_RECTIF>(QApplication::activeWindow());
    // An unknown code opens nothing and gives the caller no sign of it.
    if (!ventana) return;
    ventana->Inicializar(&p_objDocumento, p_colContribuyente, p_colRepresentante, p_strIdioma, p_strModelo);
    ventana->exec();
}

} // namespace adjuntos
