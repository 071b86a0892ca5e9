// clsGesMSG: a small bilingual message table for the libraries that keep
// their own texts (the print engine's MI_MENSAJES_PROIMP). It loads every
// message of one table into memory, both languages at once, hands out the
// text of a code in the chosen language, and labels a window: its title, and
// the captions and tool tips of its controls chosen by codes written in
// their tags ("MSG:CODE" in the Tag property, "TTT:CODE" as the designed tool
// tip).
//
// Life: created, configured (table, columns, language), loaded once with
// booCargar (a second call reloads from scratch), then read. Changing
// strIdioma after loading switches the language of later calls.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <memory>
#include <string>

class QWidget;

class clsGesMSG {
public:
    clsGesMSG();
    ~clsGesMSG();
    clsGesMSG(const clsGesMSG&) = delete;
    clsGesMSG& operator=(const clsGesMSG&) = delete;

    // "C" Spanish, "E" Basque; used as a key, unchanged.
    std::string strIdioma = "C";
    // One entry per code (key: the code as read): the Spanish text under
    // "C" and the Basque text under "E".
    kovel::CollectionPtr colMensajes;
    std::string strCampoCodigo = "CODIGO";
    std::string strCampoCas = "DES_CAS";
    std::string strCampoEus = "DES_EUS";
    std::string strTabla = "MENSAJES";

    // Loads every message of strTabla. False when the table cannot be read
    // or a code occurs twice (the rows before it stay loaded).
    bool booCargar(std::shared_ptr<kovel::db::Database>& p_Dtb);

    // The text of a code in strIdioma; a box and "" when there is none.
    std::string strMensaje(const std::string& p_strCodigo);

    // Puts the text of p_strCodigoCaption (when not empty) in the window's
    // title, the text of each control's "MSG:" tag code in its caption (with
    // p_booCargarMensajesConPrefijoMSG False the whole tag is the code), and
    // the text of each "TTT:" tool tip code in its tool tip. A code without
    // text leaves the code itself.
    void CargarMensajes(QWidget* p_Form, const std::string& p_strCodigoCaption,
                        bool p_booCargarMensajesConPrefijoMSG);

    // The shorter form of the filing-manager and backup libraries: the
    // title, then the caption of every control with a tag from the tag
    // exactly as written; tool tips are left alone.
    void CargarMensajes(QWidget* p_Form, const std::string& p_strCodigoCaption);
};
