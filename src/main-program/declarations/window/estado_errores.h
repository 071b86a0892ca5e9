// The validation state of a container window: its error list reduced to two
// flags, and the state picture (imgEstado, a label with a Tag and a tool
// tip) set from the window's image list "ImageList1" under the keys "BIEN",
// "AVISOS" and "MAL", with messages PAN 80, 81 and 82 as tool tips. Also
// the caption of one line of a container's result block (strMsgDato).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class clsListaErrores;

namespace KOVEL_MAIN {

// booGraves: a serious error is listed; booAvisos: another entry is. A list
// that cannot be asked (none) gives both True.
void ObtenerEstadoErrores(const std::shared_ptr<clsListaErrores>& listaErrores, bool& booGraves, bool& booAvisos);
// Serious errors win over warnings; frm's public strIdioma chooses the
// tool tip's language.
void MostrarImagenEstado(const std::shared_ptr<clsListaErrores>& listaErrores, QWidget* frm);

// The caption of a result-block line: when the value label bound to the
// object's property on the screen frm (key strInterfaz) shows a value, the
// label is shown and the answer is message PAN intCodigo in frm's language
// with booVisible True; otherwise the label is hidden, the answer is empty
// and booVisible False.
std::string strMsgDato(const std::string& strObjeto, const std::string& strPropiedad, std::int32_t intCodigo,
                       bool& booVisible, QWidget* frm, const std::string& strInterfaz);

} // namespace KOVEL_MAIN

namespace imagenes_estado {
// The three state pictures drawn by the program, keyed "BIEN", "AVISOS",
// "MAL", for a window's "ImageList1".
void AsignarImagenes(QWidget* p_frm);
// The pictures of a group's entity lists, keyed "DOMINANTE" (the dominant
// entity) and "DEPENDIENTE", attached to the list as its "ImageList".
void AsignarImagenesEntidades(QWidget* p_lista);
} // namespace imagenes_estado
