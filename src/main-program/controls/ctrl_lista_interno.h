// What the files of the paged list and its dialogs share and nobody else
// needs: the standard error box of the list ("Error", the description and
// "en <owner>.<procedure>."), a step run under it, a step whose failure is
// passed over, twips to pixels, and the pictures of the buttons and marks.
#pragma once

#include <QIcon>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

namespace kovel::lista::interno {

// The list's error box: title "Error", information icon, the description,
// a line break, "en " + p_strDonde + ".", and a line break.
void cajaError(const std::string& p_strDonde, const std::string& p_strDescripcion);

// Runs f; a failure is shown in the list's error box naming p_strDonde.
template <class F>
bool paso(const std::string& p_strDonde, F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        cajaError(p_strDonde, e.what());
    } catch (...) {
        cajaError(p_strDonde, "Unknown error");
    }
    return false;
}

// Runs f; a failure is passed over without a message.
template <class F>
bool silencioso(F&& f)
{
    try {
        f();
        return true;
    } catch (...) {
    }
    return false;
}

// Makes a caption fit the place the design gives it: the font of a label,
// button or drop-down list is made smaller, a point at a time down to 6
// points, while its text does not fit (texts in Basque run longer than the
// Spanish ones the places were drawn for).
void encajarTexto(QWidget* p_Control);

inline int px(std::int32_t twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The pictures: "BUSCAR", "ORDENAR", "IMPRIMIR", "PRIMERO", "ANTERIOR",
// "SIGUIENTE", "ULTIMO", "MARCA_NIF", "MARCA_ERR", "ASC", "DESC",
// "CABECERA_DESC", "CABECERA_ASC", "TODOS_DERECHA", "UNO_DERECHA",
// "UNO_IZQUIERDA", "TODOS_IZQUIERDA".
QIcon icono(const std::string& p_strNombre);

} // namespace kovel::lista::interno
