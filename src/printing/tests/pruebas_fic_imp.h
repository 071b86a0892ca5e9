// The IMP container's private parts as its tests look at them.
#pragma once

#include "printing/fic_imp.h"

class PruebasFicIMP {
public:
    static kovel::CollectionPtr formato(const clsFicIMP& f) { return f.colFormato; }
    static std::string trazaSinClave(const std::string& linea) { return clsFicIMP::strTrazaSinClave(linea); }
    static std::string variable(const clsFicIMP& f, const std::string& nombre) { return f.strObtenerVariable(nombre); }
};
