// clsParserXML: reads an XRP file, the field list of one filled-in form,
// into a keyed collection of fields (by name, in file order). Each field is
// a collection {"NOMBRE": the NAME attribute upper-cased, "VALOR": the value
// with every double quote and apostrophe turned into "#", "PROPIEDADES": the
// element's attributes, each {"NOMBRE", "VALOR"} upper-cased}.
//
// The file is Windows-1252 bytes; NUL, tab, CR and LF are dropped wherever
// they stand. A scanner with three states (before, inside, after the
// section) gathers a pending text, character by character, and acts when it
// ends with "<FIELDS>", "</FIELDS>" or "</FIELD>" in any case; inside one
// field's text the markers "<FIELD", ">", "<VALUE>", "</VALUE>" and
// "</FIELD>" are matched exactly, upper case. Only the pending text of one
// field is held, and each character costs the same whatever came before, so
// a huge value or a missing end tag reads in linear time.
//
// The first of two fields of one name (names compared upper-cased) stays;
// the second is reported and dropped. No "<FIELDS>" gives an empty
// collection; an unreadable file gives nothing.
#pragma once

#include "platform/collection.h"

#include <string>

class clsParserXML {
public:
    kovel::CollectionPtr colObtenerDatosXRP(const std::string& p_strFichero, kovel::CollectionPtr& p_colErrores);

private:
    friend class PruebasParserXML;

    // True when the text ends with the tag (case aside) and holds it nowhere
    // earlier.
    static bool booTerminaEn(const std::string& p_strTexto, const std::string& p_strTag);
    void AgregarCampoXRP(const std::string& p_strCampo, const kovel::CollectionPtr& p_colCampos,
                         kovel::CollectionPtr& p_colErrores);
};
