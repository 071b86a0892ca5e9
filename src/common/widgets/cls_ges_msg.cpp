// clsGesMSG (see cls_ges_msg.h).
#include "common/widgets/cls_ges_msg.h"

#include "common/widgets/controls.h"
#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QWidget>

namespace text = kovel::text;
using kovel::CollectionPtr;

namespace {

// The code of a "MSG:" / "TTT:" text: upper case, without blanks; the
// prefix blanked out. "" when the text does not start with the prefix.
std::string codigoConPrefijo(const std::string& valor, const char* prefijo)
{
    // Upper case comes first, so prefijo must be given in upper case, and it must be four
    // characters long to equal the piece compared below.
    const std::string normal = text::ucase(text::trim(valor));
    if (text::left(normal, 4) != prefijo)
        return "";
    // Four blanks stand in for the prefix and are trimmed off with the others: "msg: ab1" becomes
    // "MSG: AB1", then " AB1", and comes back as "AB1".
    return text::ucase(text::trim(text::space(4) + text::mid(normal, 5)));
}

} // namespace

clsGesMSG::clsGesMSG() : colMensajes(kovel::Collection::create()) {}

clsGesMSG::~clsGesMSG()
{
    // The table goes before the events run; strMensaje and booCargar both accept the null pointer
    // this leaves.
    colMensajes.reset();
    // Lets the window system catch up once, as the class always did when it
    // was released while a window closed.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool clsGesMSG::booCargar(std::shared_ptr<kovel::db::Database>& p_Dtb)
{
    kovel::ErrorTrap trap;
    if (!colMensajes)
        colMensajes = kovel::Collection::create();
    // Emptied before the query, so a table that cannot be read leaves no messages from an earlier
    // load.
    ZEG_COL::VaciarColeccion(colMensajes);

    auto filas = kovel::Collection::create();
    const std::string sql = "SELECT " + strCampoCas + "," + strCampoEus + "," + strCampoCodigo + " FROM " + strTabla;
    if (!ZEG_BAS::booConsultaBaseDatos(p_Dtb, filas, sql, 0, "", false, false))
        return false;

    // Rows are keyed by their column names in upper case.
    const std::string cas = text::ucase(text::trim(strCampoCas));
    const std::string eus = text::ucase(text::trim(strCampoEus));
    const std::string codigo = text::ucase(text::trim(strCampoCodigo));
    // Takes the first row until none is left. A row is removed as the last act of its step, so one
    // that fails, such as a repeated code, stays in front; without the test of trap.ok() the loop
    // would meet it for ever.
    while (!filas->empty() && trap.ok()) {
        trap.step("", [&] {
            const CollectionPtr fila = filas->collection(1);
            auto entrada = kovel::Collection::create();
            entrada->add(kovel::Value(fila->item(cas).toText()), "C");
            entrada->add(kovel::Value(fila->item(eus).toText()), "E");
            colMensajes->add(entrada, fila->item(codigo).toText());
            filas->remove(1);
        });
    }
    return trap.ok();
}

std::string clsGesMSG::strMensaje(const std::string& p_strCodigo)
{
    if (colMensajes) {
        if (const kovel::Value* entrada = colMensajes->find(p_strCodigo)) {
            if (auto textos = entrada->objectAs<kovel::Collection>()) {
                // A code that exists but has no entry under strIdioma ends in the same box as an
                // unknown code. A stored empty text is returned as it is, without a box.
                if (const kovel::Value* mensaje = textos->find(strIdioma))
                    return mensaje->toText();
            }
        }
    }
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                       "No se pudo encontrar el mensaje '" + p_strCodigo + "' en el idioma '" + strIdioma + "'.");
    return "";
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const std::string& p_strCodigoCaption,
                               bool p_booCargarMensajesConPrefijoMSG)
{
    if (!p_Form)
        return;
    if (!p_strCodigoCaption.empty())
        p_Form->setWindowTitle(QString::fromStdString(strMensaje(p_strCodigoCaption)));

    // An empty text counts as missing here, so the window shows the code. For an unknown code
    // strMensaje has already shown its box by then.
    auto conRespaldo = [&](const std::string& codigo) {
        std::string texto = strMensaje(codigo);
        return texto.empty() ? codigo : texto;
    };
    for (QWidget* control : kovel::controls::controlsOf(p_Form)) {
        // A control without one of the properties is passed over for it.
        kovel::ErrorTrap::silent().step("", [&] {
            const std::string tag = kovel::controls::tagOf(control);
            // With the prefix required, a tag that lacks it gives "" and the control keeps its
            // caption; otherwise any tag that is not blank is taken as a code.
            const std::string codigo = p_booCargarMensajesConPrefijoMSG ? codigoConPrefijo(tag, "MSG:")
                                                                         : text::ucase(text::trim(tag));
            if (!codigo.empty() && kovel::controls::hasCaption(control))
                kovel::controls::setCaption(control, conRespaldo(codigo));
        });
        // A step of its own, so that a control whose caption fails still gets its tool tip.
        kovel::ErrorTrap::silent().step("", [&] {
            const std::string codigo = codigoConPrefijo(control->toolTip().toStdString(), "TTT:");
            if (!codigo.empty())
                control->setToolTip(QString::fromStdString(conRespaldo(codigo)));
        });
    }
}

// Unlike the longer form, the result of strMensaje is used directly: a code without text leaves an
// empty title or caption, and the code's letter case is not changed before the search.
void clsGesMSG::CargarMensajes(QWidget* p_Form, const std::string& p_strCodigoCaption)
{
    if (!p_Form)
        return;
    if (!p_strCodigoCaption.empty())
        p_Form->setWindowTitle(QString::fromStdString(strMensaje(p_strCodigoCaption)));
    for (QWidget* control : kovel::controls::controlsOf(p_Form)) {
        kovel::ErrorTrap::silent().step("", [&] {
            const std::string tag = kovel::controls::tagOf(control);
            if (!tag.empty() && kovel::controls::hasCaption(control))
                kovel::controls::setCaption(control, strMensaje(tag));
        });
    }
}
